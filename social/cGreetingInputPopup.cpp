// @file The greeting input popup (so far only its text field).
#include "social/cGreetingInputPopup.h"

#include "ui/CTextField.h"

cGreetingInputPopup* cGreetingInputPopup::node() {
    return gfx::init_autorelease(new cGreetingInputPopup(), [&](cGreetingInputPopup* made) { return made->init(); });
}

cGreetingInputPopup::~cGreetingInputPopup() {
    if (m_textField) m_textField->release();
}

void cGreetingInputPopup::setTextField(CTextField* field) {
    if (field == m_textField) return;
    if (field) field->retain();
    if (m_textField) m_textField->release();
    m_textField = field;
}
