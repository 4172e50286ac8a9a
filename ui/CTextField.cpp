// @file The text input layer of the UI (so far only what the keyboard bridge drives).
#include "ui/CTextField.h"

CTextField* CTextField::create() {
    CTextField* field = new CTextField();
    if (!field->init()) {
        delete field;
        return nullptr;
    }
    field->autorelease();
    return field;
}

std::string CTextField::title() { return m_text; }

void CTextField::onClickTrackMode(bool open) { m_showKeyboard = open; }

void CTextField::keyboardWillShow(gfx::IMEKeyboardNotificationInfo& /*info*/) {
    m_showKeyboard = true;
    m_isCalculatingKeyboardHeight = false;
}

void CTextField::keyboardWillHide(gfx::IMEKeyboardNotificationInfo& /*info*/) { m_showKeyboard = false; }

void CTextField::setTitle(const char* text) { m_text = text ? text : ""; }
