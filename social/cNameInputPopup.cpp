// @file The nickname input popup (so far only its text field).
#include "social/cNameInputPopup.h"

#include "ui/CTextField.h"

cNameInputPopup* cNameInputPopup::node() {
    cNameInputPopup* layer = new cNameInputPopup();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

cNameInputPopup::~cNameInputPopup() {
    if (m_textField) m_textField->release();
}

void cNameInputPopup::setTextField(CTextField* field) {
    if (field == m_textField) return;
    if (field) field->retain();
    if (m_textField) m_textField->release();
    m_textField = field;
}
