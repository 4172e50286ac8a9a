// @file The chat layer of a scene (so far only its text field).
#include "ingame/scene/cChatUiLayer.h"

#include "ui/CTextField.h"

cChatUiLayer* cChatUiLayer::node() {
    cChatUiLayer* layer = new cChatUiLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

cChatUiLayer::~cChatUiLayer() {
    if (m_textField) m_textField->release();
}

void cChatUiLayer::setTextField(CTextField* field) {
    if (field == m_textField) return;
    if (field) field->retain();
    if (m_textField) m_textField->release();
    m_textField = field;
}

void cChatUiLayer::OnCommand(gfx::Ref* /*sender*/, const char* /*command*/) {}
