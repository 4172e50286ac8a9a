// @file The clan home's chat input (so far only its text field).
#include "clan/cClanChatInputController.h"

#include "ui/CTextField.h"

cClanChatInputController* cClanChatInputController::node() {
    return gfx::init_autorelease(new cClanChatInputController(),
                                 [&](cClanChatInputController* made) { return made->init(); });
}

cClanChatInputController::~cClanChatInputController() {
    if (m_textField) m_textField->release();
}

void cClanChatInputController::setTextField(CTextField* field) {
    if (field == m_textField) return;
    if (field) field->retain();
    if (m_textField) m_textField->release();
    m_textField = field;
}
