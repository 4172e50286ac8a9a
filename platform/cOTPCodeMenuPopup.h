// @file The transfer-code menu: issue a code on this device or type one from another.
#pragma once

#include "ui/CCQ7PopupEx.h"

/// "OTPMenu" of "spr/Connection.q7spr" (tag 524), opened by the option popup's account button.
/// "<btn>Connect" asks the SDK for a new code, "<btn>Connected" opens the code input; both close the menu.
///
/// Points of attention:
/// - Main thread only.
class cOTPCodeMenuPopup : public CCQ7PopupEx {
public:
    static constexpr int kTag = 524;

    static cOTPCodeMenuPopup* show();

protected:
    cOTPCodeMenuPopup() = default;
    bool initMenu();
    void onCommand(gfx::Node* sender, void* command);
    using CCQ7PopupEx::onCommand;
    void onCommand(gfx::Node* sender, char* command) { onCommand(sender, static_cast<void*>(command)); }
};
