// @file Hearts the user sent and received.
#include "data/cSocialPointInfo.h"

#include <cstring>

#include "core/ServerClock.h"
#include "core/cGlobal.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"

namespace {

}  // namespace

cSendSocialPointInfo::cSendSocialPointInfo() { std::memset(&m_info, 0, sizeof(m_info)); }

void cSendSocialPointInfo::SetInfo(const _SendSPointTable* info) {
    if (info) std::memcpy(&m_info, info, sizeof(m_info));
}

// With a limitDatetime of 100, server time 100 gives false and 101 gives true.
bool cSendSocialPointInfo::isExpired() const { return m_info.limitDatetime < ServerTimeNow(); }

cReceiveSocialPointInfo::cReceiveSocialPointInfo() { std::memset(&m_info, 0, sizeof(m_info)); }

// Without another heart the record stays zeroed. The caller must delete the result.
cReceiveSocialPointInfo* cReceiveSocialPointInfo::create(const cReceiveSocialPointInfo* other) {
    cReceiveSocialPointInfo* heart = new cReceiveSocialPointInfo();
    if (other) heart->SetInfo(&other->m_info);
    return heart;
}

void cReceiveSocialPointInfo::SetInfo(const _ReceiveSPointTable* info) {
    if (info) std::memcpy(&m_info, info, sizeof(m_info));
}

int64_t cReceiveSocialPointInfo::getSenderUid() const {
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    // Without a global state the user cannot be recognised, so the recorded sender id is returned
    // as it is.
    if (global && m_info.sendUserUID == global->GetMyPlayerInfo()->getUserUid()) return SYSTEM_SENDER_USER_UID;
    return m_info.sendUserUID;
}

std::string cReceiveSocialPointInfo::getSenderName() const {
    // The length is bounded by the field, so a name without a terminator cannot lead to a read
    // past it.
    const std::string name(m_info.sendNickName, strnlen(m_info.sendNickName, sizeof(m_info.sendNickName) - 1));
    // Tests the translated sender id, not the recorded one, so a heart from the user also has its
    // name looked up as a key.
    if (!cUtil::getIsAIPlayer(getSenderUid())) return name;
    cStringTable* table = cSingleton<cStringTable>::getInstance();
    return table ? std::string(table->getText(name.c_str())) : name;
}

// With a timeOutDatetime of 100, server time 99 gives false and 100 gives true.
bool cReceiveSocialPointInfo::isExpired() const { return ServerTimeNow() >= m_info.timeOutDatetime; }
