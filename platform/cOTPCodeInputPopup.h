// @file The one-time transfer code input popup: a digits-only field of 8 to 12 characters, checked before the SDK sees it.
#pragma once

#include <string>

#include "ui/CCQ7PopupEx.h"
#include "ui/CTextField.h"


/// "OTPInput" of "spr/Connection.q7spr" (tag 526): a text input in place of "<text>OTP" (limit 12). The code
/// is checked on "<btn>input" and whenever the keyboard closes (unless it closes because "<btn>input" or
/// "<btn>close" is being pressed): digits only ("s1974" otherwise), at least 8 characters ("s6388"
/// otherwise); a good code goes to the SDK (`cVelmoraS::checkOTPCode`), a refused one clears the field.
///
/// Made by `show()` (on the current scene's popup layer) or `node()` (an empty popup without its scene);
/// owned by its parent.
///
/// Points of attention:
/// - The typed code is a secret: it is never logged.
/// - The field is retained by the popup until it is replaced or the popup is destroyed.
/// - Main thread only.
class cOTPCodeInputPopup : public CCQ7PopupEx, public ITextFieldOwner {
public:
    static constexpr int kTag = 526;
    static constexpr int kMaxLength = 12;
    static constexpr int kMinLength = 8;

    static cOTPCodeInputPopup* node();
    static cOTPCodeInputPopup* show();
    /// The open input popup of the current scene, or null.
    static cOTPCodeInputPopup* get();
    /// Closes the open input popup (nothing when none).
    static void close();
    ~cOTPCodeInputPopup() override;

    /// The SDK refused the code: clears the field and shows "<text>Warning".
    void updateError();
    /// Checks the typed code and hands a good one to the SDK; false when it was refused.
    bool checkInput();
    /// Whether a code is well formed: digits only, 8 to 12 characters (UTF-8 characters counted).
    static bool isCodeWellFormed(const std::string& code, const char** refusalKey = nullptr);

    CTextField* getTextField() override { return m_textField; }
    /// Retains the field (null clears).
    void setTextField(CTextField* field);

protected:
    cOTPCodeInputPopup() = default;
    bool initInput();
    void onCommand(gfx::Node* sender, void* command);
    using CCQ7PopupEx::onCommand;
    void onCommand(gfx::Node* sender, char* command) { onCommand(sender, static_cast<void*>(command)); }
    /// The keyboard closed.
    void onKeyboardClosed();

private:
    bool isButtonPressed(const char* name) const;

    CTextField* m_textField = nullptr;            ///< the input field, retained; null when none
    CreateCustomIMEDelegate* m_imeDelegate = nullptr;  ///< owned
};
