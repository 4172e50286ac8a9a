// @file The clan home's chat input (so far only its text field).
#include "clan/cClanChatInputController.h"

#include "ui/CTextField.h"

cClanChatInputController* cClanChatInputController::node() {
    cClanChatInputController* layer = new cClanChatInputController();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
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
