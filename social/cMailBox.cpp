// @file The mailbox cache (so far only its singleton).
#include "social/cMailBox.h"

#include "core/cCallTrace.h"
#include "data/cDummyData.h"

cMailBox::cMailBox() = default;

cMailBox::~cMailBox() { cCallTrace::record("~cMailBox"); }

cMailBoxInfo* cMailBox::getMailBoxInfo(int64_t mailUid) const {
    cDummyData* dummy = cSingleton<cDummyData>::m_pInstance;
    return dummy ? dummy->getMail(mailUid) : nullptr;
}
