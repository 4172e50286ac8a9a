// @file The age question: under 13 switches the child settings on.
#pragma once

#include "ui/CCQ7PopupEx.h"

/// Scene "Age_screen_pop" of "spr/Popup.q7spr" (tag 291): "<btn>13down" sets coppa 2 and locks chat and
/// emoticons (and unlinks Facebook), "<btn>13up" sets coppa 3; either sends the four user-option bytes once and
/// closes.
///
/// Points of attention:
/// - The Back key opens the terminate box; closing refreshes the login scene's buttons when it is current.
/// - Main thread only.
class cCoppaconfirmPopup : public CCQ7PopupEx {
public:
    static constexpr int kTag = 291;

    /// Replaces an earlier age question of the current scene's popup layer; null without one.
    static cCoppaconfirmPopup* show();

    void onKeyReleased(int keyCode, gfx::Event* event) override;
    void onClosePopup() override;

protected:
    cCoppaconfirmPopup() = default;
    bool initQuestion();
    void onCommand(gfx::Node* sender, void* command);
    using CCQ7PopupEx::onCommand;
    void onCommand(gfx::Node* sender, char* command) { onCommand(sender, static_cast<void*>(command)); }

private:
    bool m_answered = false;  ///< the answer was sent
};
