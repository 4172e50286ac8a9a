// @file The issued transfer code with its remaining validity.
#pragma once

#include <string>

#include "ui/CCQ7PopupEx.h"

/// "OTPOutput" of "spr/Connection.q7spr" (tag 525): the code in "<text>OTP" and its remaining validity
/// (client option 35, seconds) in "<text>time" ("mg1288" with "##OTPMinute##" and "##OTPSecond##"), counted
/// down every frame. At zero the expiration box is shown and the popup closes.
///
/// Points of attention:
/// - Any command closes it; removed while time remains, the code is given up (`cVelmoraS::getOTPCode(1)`).
/// - The code is a secret: it is shown, never logged.
/// - Main thread only.
class cOTPCodeOutputPopup : public CCQ7PopupEx {
public:
    static constexpr int kTag = 525;

    /// Null when the scene cannot be loaded or no scene is shown.
    static cOTPCodeOutputPopup* show(const std::string& code);
    /// "mg1288" with the whole seconds left as minutes and seconds ("%02d").
    static std::string timeText(float secondsLeft);

    float getRemainTime() const { return m_remain; }
    void cleanup() override;

protected:
    cOTPCodeOutputPopup() = default;
    using CCQ7PopupEx::init;
    bool init(const std::string& code);
    void onCommand(gfx::Node* sender, void* command);
    using CCQ7PopupEx::onCommand;
    void onCommand(gfx::Node* sender, char* command) { onCommand(sender, static_cast<void*>(command)); }
    void tick(float dt);

private:
    float m_remain = 0.0f;  ///< seconds of validity left
    bool m_givenUp = false;
};
