// @file The close confirmation of the package offers ("FirstBuyPack_CloseNoti").
#pragma once

#include "ui/CCQ7PopupEx.h"

/// The question whether to leave a package offer: "FirstBuyPack_CloseNoti" of "spr/pop_common.q7spr", dimmed,
/// modal, on the current popup layer under the caller's tag (replacing one there). "<btn>yesBtn" closes it and
/// the offer (when it is still shown); "<btn>noBtn" and "<btn>closeBtn" close only the question.
///
/// Points of attention:
/// - Main thread only.
class cPackageCloseNotice : public CCQ7PopupEx {
public:
    /// Shows the question under the tag for the offer (kept alive by the question); null when it cannot be made.
    static cPackageCloseNotice* show(int tag, CCQ7Popup* offer);
    void OnCommandClose(gfx::Node* sender, void* command);
    ~cPackageCloseNotice() override;

protected:
    cPackageCloseNotice() = default;

private:
    CCQ7Popup* m_offer = nullptr;  ///< closed on "<btn>yesBtn" (retained)
};
