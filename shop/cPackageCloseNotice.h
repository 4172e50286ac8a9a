// @file The close confirmation of the package offers ("FirstBuyPack_CloseNoti").
#pragma once

#include <functional>

#include "ui/CCQ7PopupEx.h"

/// The question whether to leave a package offer: "FirstBuyPack_CloseNoti" of "spr/pop_common.q7spr", dimmed,
/// modal, on the current popup layer under the caller's tag (replacing one there). "<btn>yesBtn" closes it and
/// runs the caller's leave action; "<btn>noBtn" and "<btn>closeBtn" close only the question.
///
/// Points of attention:
/// - Main thread only.
class cPackageCloseNotice : public CCQ7PopupEx {
public:
    /// Shows the question under the tag; null when it cannot be made.
    static cPackageCloseNotice* show(int tag, std::function<void()> onLeave);
    void OnCommandClose(gfx::Node* sender, void* command);

protected:
    cPackageCloseNotice() = default;

private:
    std::function<void()> m_onLeave;  ///< runs on "<btn>yesBtn"
};
