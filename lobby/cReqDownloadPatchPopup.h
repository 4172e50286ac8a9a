// @file The prompt before a patch download: its size, yes downloads, no returns to the intro.
#pragma once

#include <cstdint>

#include "ui/CCQ7ResizablePopupEx.h"
#include "ui/create_func.h"

/// Asks whether to download a patch of the given size ("CommonPopup_reqDownload" of "spr/pop_common.q7spr").
/// The answer reaches `cPatchScene::startDownloadByAllow` 0.2 s after the popup closed, on the patch scene
/// when that is still the current scene. The Back key answers yes.
///
/// Made by `create` on the current scene's popup layer; owned by it.
class cReqDownloadPatchPopup : public CCQ7ResizablePopupEx {
public:
    friend struct create_func<cReqDownloadPatchPopup>;
    using CCQ7ResizablePopupEx::init;

    /// Seconds between the answer and its delivery.
    static constexpr float kAnswerDelay = 0.2f;

    /// A new prompt on the current scene's popup layer; null when it cannot be built or shown.
    static cReqDownloadPatchPopup* create(long long size);
    virtual bool init(long long size);

    void onCommand(gfx::Node* sender, void* command);
    using CCQ7ResizablePopupEx::onCommand;
    void onKeyReleased(int keyCode, gfx::Event* event) override;
    /// Closes the prompt and delivers the answer later.
    void answer(bool yes);

protected:
    cReqDownloadPatchPopup() = default;

private:
    bool m_answered = false;  ///< the answer was given
};
