// @file The nickname input popup (so far only its text field).
#include "social/cNameInputPopup.h"

#include <string>

#include "core/cCallTrace.h"
#include "ui/CTextField.h"

cNameInputPopup* cNameInputPopup::node() {
    return gfx::init_autorelease(new cNameInputPopup(), [&](cNameInputPopup* made) { return made->init(); });
}

cNameInputPopup* cNameInputPopup::InitNameInput(bool change, int item, int price) {
    cCallTrace::recordCall("cNameInputPopup::InitNameInput",
                           std::to_string(change ? 1 : 0) + "," + std::to_string(item) + "," + std::to_string(price));
    return node();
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
