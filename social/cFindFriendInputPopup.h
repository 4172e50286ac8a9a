// @file The friend search popup: the player types another player's friend code to ask for a friendship.
#pragma once

#include <string>

#include "ui/CCQ7PopupEx.h"
#include "ui/CTextField.h"
#include "ui/InitOnce.h"

/// The friend search popup ("spr/find_friend.q7spr", "findfriendpop") on the current popup layer under tag 131:
/// a code field over "<text>id", the player's own code in "<text>code", search, copy and close.
///
/// Made by `node()` (autoreleased; a bare popup without controls when the file does not load); owned by its
/// parent. The field is retained by the popup until replaced or the popup is destroyed.
///
/// Points of attention:
/// - A code is searched (15046) only when it is a non-zero decimal number divisible by 99 that fits 64 bits;
///   anything else shows the warning toast "mg1296" for 3 s.
/// - Closing the keyboard searches, unless one of the popup's buttons is held at that moment.
/// - Main thread only.
class cFindFriendInputPopup : public CCQ7PopupEx, public CustomIMEDelegate, public ITextFieldOwner {
public:
    static constexpr int kTag = 131;
    static constexpr int kInputLimit = 18;
    static constexpr float kKeyboardDelay = 0.5f;
    static constexpr float kWarningSeconds = 3.0f;

    static cFindFriendInputPopup* node();
    ~cFindFriendInputPopup() override;
    /// Builds the code field in place of "<text>id" and shows the own code; false (and the popup closes) when
    /// the layout has no place for the field; true and nothing for the bare popup of a missing layout.
    bool InitFindFriendInput();
    void onEnterTransitionDidFinish() override;
    void onScheduleKeyboardOpen(float dt);
    void OnCommand(gfx::Node* sender, void* command);
    /// Sends the typed code when it is a friend code, else `warningTextAction`.
    void checkInputText();
    /// Whether the popup's button is held now.
    bool checkButtonTouch(const char* control) const;
    void warningTextAction();
    void TextFieldAttachWithIME() override {}
    void TextFieldDetachWithIME() override;
    /// Hides the keyboard (without a search), then the popup's close.
    void closePopup(gfx::FiniteTimeAction* action = nullptr) override;
    /// The friend code a text gives, or 0 when it is none (empty, a non-digit, 0, too long, not divisible by 99).
    static long long codeOf(const std::string& text);

    const std::string& getFindCode() const { return m_findCode; }
    void setFindCode(const std::string& code) { m_findCode = code; }
    CTextField* getTextField() override { return m_textField; }
    /// Retains the field (null clears).
    void setTextField(CTextField* field);
    /// The factory's build (the layout, the command target, the code emptied), once; a later call answers the
    /// first's result.
    bool init() override;

protected:
    cFindFriendInputPopup() = default;
    bool initPopup();

private:
    InitOnce m_init;
    std::string m_findCode;               ///< the typed code, emptied at init
    CTextField* m_textField = nullptr;    ///< the input field, retained; null when none
};
