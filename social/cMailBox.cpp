// @file The mailbox cache (so far only its singleton).
#include "social/cMailBox.h"

#include "core/cCallTrace.h"
#include "data/cDummyData.h"
#include "data/cMailBoxInfo.h"

cMailBox::cMailBox() = default;

cMailBox::~cMailBox() {
    for (auto& entry : m_mails) delete entry.second;
    cCallTrace::record("~cMailBox");
}

void cMailBox::AddMailboxInfo(const _MailBoxInfo* record) {
    if (!record || record->mailUID == 0) return;
    const int64_t uid = record->mailUID;
    cMailBoxInfo*& held = m_mails[uid];
    if (!held) held = new cMailBoxInfo();
    held->SetInfo(record);
}

void cMailBox::receiveMailbox(int64_t mailUid) {
    auto found = m_mails.find(mailUid);
    if (found != m_mails.end()) {
        delete found->second;
        m_mails.erase(found);
    }
    cCallTrace::recordCall("cMailBox::receiveMailbox", std::to_string(mailUid));
}

void cMailBox::onReceiveHeart(int64_t friendUid) {
    cCallTrace::recordCall("cMailBox::onReceiveHeart", std::to_string(friendUid));
}

void cMailBox::onReceiveSpointSendList(const std::string&, int count) {
    cCallTrace::recordCall("cMailBox::onReceiveSpointSendList", std::to_string(count));
}

void cMailBox::onReceiveSpointReceiveList(const std::string& listBytes) {
    cCallTrace::recordCall("cMailBox::onReceiveSpointReceiveList", std::to_string(listBytes.size()));
}

cMailBoxInfo* cMailBox::getMailBoxInfo(int64_t mailUid) const {
    cDummyData* dummy = cSingleton<cDummyData>::getInstance();
    if (cMailBoxInfo* demo = dummy ? dummy->getMail(mailUid) : nullptr) return demo;
    auto found = m_mails.find(mailUid);
    return found == m_mails.end() ? nullptr : found->second;
}
