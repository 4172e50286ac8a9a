// @file The one-time transfer code input popup.
#include "platform/cOTPCodeInputPopup.h"

#include <new>

#include "core/cSceneManager.h"
#include "ui/cUiPopupLayer.h"
#include "core/cSoundManager.h"
#include "host/engine/Menu.h"
#include "platform/PopupInputField.h"
#include "platform/cVelmoraS.h"
#include "progress/cNotice.h"
#include "text/STRINGUTIL.h"
#include "ui/CTextField.h"
#include "ui/create_func.h"

namespace {

// Lets the player type a one-time transfer code, checks its form locally and hands a good one to
// the SDK. `show` builds the popup from its scene file and adds it under a fixed tag, by which
// `get` and `close` find it again. Both the input button and the closing keyboard lead to
// `checkInput`; `updateError` serves a later refusal by the SDK. The popup holds a reference to
// the text field and owns the keyboard delegate, which points back at the popup.
constexpr const char* kFile = "spr/Connection.q7spr";

gfx::Node* popupLayer() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    return scenes ? scenes->getCurScenePopupLayer() : nullptr;
}

size_t utf8Length(const std::string& text) {
    size_t count = 0;
    // Counts every byte except UTF-8 continuation bytes (binary 10xxxxxx), so the two bytes C3 A9
    // count as one character.
    for (unsigned char c : text) count += (c & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

}  // namespace

cOTPCodeInputPopup* cOTPCodeInputPopup::node() {
    // Runs the plain layer's `init` in place of `initInput`, so there is no field and no command
    // target; `checkInput` on such a popup sees an empty code and refuses it.
    return init_autorelease(new (std::nothrow) cOTPCodeInputPopup(),
                            [](cOTPCodeInputPopup* popup) { return popup->CCQ7Layer::init(); });
}

cOTPCodeInputPopup* cOTPCodeInputPopup::show() {
    gfx::Node* layer = popupLayer();
    if (!layer) return nullptr;
    cOTPCodeInputPopup* popup = init_autorelease(new (std::nothrow) cOTPCodeInputPopup(),
                                                 [](cOTPCodeInputPopup* p) { return p->initInput(); });
    if (!popup) return nullptr;
    layer->addChild(popup, 0, kTag);
    return popup;
}

cOTPCodeInputPopup* cOTPCodeInputPopup::get() {
    gfx::Node* layer = popupLayer();
    // The cast gives null if a node of another type carries this tag.
    return layer ? dynamic_cast<cOTPCodeInputPopup*>(layer->getChildByTag(kTag)) : nullptr;
}

void cOTPCodeInputPopup::close() {
    if (cOTPCodeInputPopup* popup = get()) popup->closePopup();
}

cOTPCodeInputPopup::~cOTPCodeInputPopup() {
    if (m_textField) {
        // The field can outlive the popup if something else retains it, so it must let go of the
        // delegate before the delegate is deleted.
        m_textField->setCustomIMEDelegate(nullptr);
        m_textField->release();
    }
    delete m_imeDelegate;
}

bool cOTPCodeInputPopup::initInput() {
    if (!CCQ7PopupEx::initWithMultiSceneOfFile(kFile, "OTPInput", true, 1)) return false;
    setCommandTarget(this, &cOTPCodeInputPopup::onCommand);
    if (gfx::Node* warning = getControl("<text>Warning")) warning->setVisible(false);
    CTextField* field = popupinput::replaceControl(this, "<text>OTP", "mg1295", 30.0f, kMaxLength);
    // A missing field does not fail the popup: it opens without an input, and `m_textField` stays
    // null, which the other methods check for.
    if (!field) return true;
    field->setTextFieldAboveKeyBoard(true, false, kMaxLength, "s2741", "s2742");
    m_imeDelegate = new CreateCustomIMEDelegate([this]() { onKeyboardClosed(); });
    field->setCustomIMEDelegate(m_imeDelegate);
    setTextField(field);
    return true;
}

void cOTPCodeInputPopup::setTextField(CTextField* field) {
    if (field == m_textField) return;
    // The new field is retained before the old one is released, so it cannot be lost if the old
    // one held the last reference to it.
    if (field) field->retain();
    if (m_textField) m_textField->release();
    m_textField = field;
}

bool cOTPCodeInputPopup::isCodeWellFormed(const std::string& code, const char** refusalKey) {
    const char* refusal = nullptr;
    if (code.empty() || !STRINGUTIL::is_number(code)) {
        // `refusal` doubles as the result: null means well formed. The digit test comes first, so
        // "12ab" gives "s1974" although it is also too short, while "1234567" gives "s6388" and
        // "12345678" passes.
        refusal = "s1974";
    } else if (utf8Length(code) < static_cast<size_t>(kMinLength) || utf8Length(code) > static_cast<size_t>(kMaxLength)) {
        refusal = "s6388";
    }
    if (refusalKey) *refusalKey = refusal;
    return refusal == nullptr;
}

bool cOTPCodeInputPopup::checkInput() {
    const std::string code = m_textField ? m_textField->getContext() : std::string();
    const char* refusal = nullptr;
    if (!isCodeWellFormed(code, &refusal)) {
        if (m_textField) m_textField->setTitle("");
        cNotice::showNoticeToSceneCenterWithStringKey(refusal);
        return false;
    }
    cVelmoraS::checkOTPCode(code);
    // True means that the code was handed over, not that the SDK accepted it.
    return true;
}

void cOTPCodeInputPopup::updateError() {
    if (m_textField) m_textField->setTitle("");
    if (gfx::Node* warning = getControl("<text>Warning")) warning->setVisible(true);
}

bool cOTPCodeInputPopup::isButtonPressed(const char* name) const {
    auto* button = dynamic_cast<gfx::MenuItem*>(getControl(name));
    return button && button->isSelected();
}

void cOTPCodeInputPopup::onKeyboardClosed() {
    // The input button runs the check itself, so checking here as well would do it twice, and a
    // player pressing close should get neither a check nor a notice. Without a parent the popup
    // has already been taken off its layer.
    if (!getParent() || isButtonPressed("<btn>input") || isButtonPressed("<btn>close")) return;
    checkInput();
}

void cOTPCodeInputPopup::onCommand(gfx::Node*, void* command) {
    cSingleton<cSoundManager>::sharedClass()->PlaySE(7, false);
    const std::string name = command ? static_cast<const char*>(command) : "";
    // Closing can drop the last other reference to the popup, so this one keeps it alive until the
    // method returns.
    gfx::RefPtr<cOTPCodeInputPopup> keep(this);
    if (name == "<btn>input") {
        checkInput();
    } else if (name == "<btn>close") {
        closePopup();
    }
}
