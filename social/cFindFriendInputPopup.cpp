// @file The friend search input popup (so far only its text field).
#include "social/cFindFriendInputPopup.h"

#include "core/cCallTrace.h"
#include "ui/CTextField.h"

cFindFriendInputPopup* cFindFriendInputPopup::node() {
    return gfx::init_autorelease(new cFindFriendInputPopup(),
                                 [&](cFindFriendInputPopup* made) { return made->init(); });
}

cFindFriendInputPopup::~cFindFriendInputPopup() {
    if (m_textField) m_textField->release();
}

void cFindFriendInputPopup::setTextField(CTextField* field) {
    if (field == m_textField) return;
    if (field) field->retain();
    if (m_textField) m_textField->release();
    m_textField = field;
}

bool cFindFriendInputPopup::InitFindFriendInput() {
    cCallTrace::record("cFindFriendInputPopup::InitFindFriendInput");
    return true;
}
