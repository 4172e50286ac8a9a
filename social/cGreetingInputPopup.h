// @file The greeting input popup.
#pragma once

#include <string>

#include "ui/CCQ7PopupEx.h"
#include "ui/CTextField.h"
#include "ui/InitOnce.h"

/// The greeting input ("commonPopup8" of "spr/pop_common.q7spr", tag 54). Made by `node()` (autoreleased);
/// owned by the layer it is added to.
///
/// Points of attention:
/// - A greeting within 10 seconds of the last accepted one is refused before anything is stored or sent.
/// - Without the authored screen `node()` answers a bare popup with no field.
/// - The field is retained by the popup until it is replaced or the popup is destroyed. Main thread only.
class cGreetingInputPopup : public CCQ7PopupEx, public CustomIMEDelegate, public ITextFieldOwner {
public:
    static constexpr int kTag = 54;
    static constexpr int64_t kGapSeconds = 10;

    static cGreetingInputPopup* node();
    /// On the current popup layer, replacing one with tag 54.
    static cGreetingInputPopup* show();
    ~cGreetingInputPopup() override;

    bool CheckInputGreeting();
    using CCQ7PopupEx::onCommand;
    void onCommand(gfx::Node* sender, void* command);

    CTextField* getTextField() override { return m_textField; }
    /// Retains the field (null clears).
    void setTextField(CTextField* field);
    /// The factory's build (the layout, the field and the title), once; a later call answers the first's result.
    bool init() override;

protected:
    cGreetingInputPopup() = default;
    bool initInput();

private:
    InitOnce m_init;
    CTextField* m_textField = nullptr;  ///< the input field, retained; null when none
};
