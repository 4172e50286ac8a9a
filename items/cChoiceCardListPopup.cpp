// @file The card-choice popup of a choice-card mail (so far the member the navigation system calls).
#include "items/cChoiceCardListPopup.h"

#include "data/cMailBoxInfo.h"

bool cChoiceCardListPopup::init(int itemId, cMailBoxInfo* mail) {
    if (!gfx::Node::init()) return false;
    m_itemId = itemId;
    m_mailUid = mail ? mail->getUid() : 0;
    return true;
}
