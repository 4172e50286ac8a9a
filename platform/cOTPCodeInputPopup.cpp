// @file The one-time transfer code input popup (so far only its text field).
#include "platform/cOTPCodeInputPopup.h"

#include "ui/CTextField.h"

cOTPCodeInputPopup* cOTPCodeInputPopup::node() {
    cOTPCodeInputPopup* layer = new cOTPCodeInputPopup();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

cOTPCodeInputPopup::~cOTPCodeInputPopup() {
    if (m_textField) m_textField->release();
}

void cOTPCodeInputPopup::setTextField(CTextField* field) {
    if (field == m_textField) return;
    if (field) field->retain();
    if (m_textField) m_textField->release();
    m_textField = field;
}
