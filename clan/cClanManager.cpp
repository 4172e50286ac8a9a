// @file The clan state.
#include "clan/cClanManager.h"

#include "clan/cFamilyMemberInfo.h"
#include "core/cCallTrace.h"

cClanManager::cClanManager() = default;

cClanManager::~cClanManager() {
    cCallTrace::record("~cClanManager");
    for (auto& entry : m_members) delete entry.second;
}

cFamilyMemberInfo* cClanManager::getMember(int64_t uid) const {
    auto found = m_members.find(uid);
    return found == m_members.end() ? nullptr : found->second;
}

void cClanManager::addMember(int64_t uid, cFamilyMemberInfo* member) {
    if (!member) return;
    auto found = m_members.find(uid);
    if (found != m_members.end()) {
        if (found->second != member) delete found->second;
        found->second = member;
        return;
    }
    m_members.emplace(uid, member);
}

void cClanManager::setFamilyRoomInviteTime(int64_t uid, int64_t time) {
    if (cFamilyMemberInfo* member = getMember(uid)) member->setRoomInviteTime(time);
}
