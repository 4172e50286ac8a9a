// @file The popup that confirms a new character or a new nickname.
#pragma once

#include <string>

#include "ui/CCQ7PopupEx.h"

/// "nickname_1" of "spr/nickname.q7spr", modal; the Back key does not close it by itself. Made by `node()` /
/// `create()` (autoreleased); owned by the layer it is added to.
///
/// Points of attention:
/// - Its OK and close commands take effect only while `m_bChangeFlag` is set.
/// - Without the authored screen `node()` answers a bare popup.
/// - Main thread only.
class cCharCreateSuccessPopup : public CCQ7PopupEx {
public:
    static cCharCreateSuccessPopup* node();
    static cCharCreateSuccessPopup* create() { return node(); }

    /// "<text>id" shows "mgi1628" with the nickname; "<text>idtext1" for a first naming, "<text>idtext2" else.
    bool initPopup(bool second, const std::string& nickname);
    void onPopupCommand(gfx::Node* sender, void* command);
    void onKeyReleased(int keyCode, gfx::Event* event) override;
    const std::string& getNickname() const { return m_nickname; }

    bool m_bChangeFlag = false;   ///< the commands close the popup
    bool m_nextSceneFlag = false; ///< kept for scripts

protected:
    cCharCreateSuccessPopup() = default;
    bool initScreen();

private:
    std::string m_nickname;  ///< the nickname shown
};
