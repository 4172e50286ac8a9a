// @file The clan state.
#include "clan/cClanManager.h"

#include <algorithm>
#include <cstring>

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

void cClanManager::updateFamilyInfoToRankInfo(const stSC_FAMILY_RANK_INFO& row) {
    m_familyInfo.FamID = row.info.FamID;
    m_familyInfo.FamilyRank = row.info.FamilyRank;
    m_familyInfo.Family_RP = row.info.FamilyRankScore;
    m_familyInfo.FamilyRankTotCount = row.info.FamilyRankTotCount;
    m_familyInfo.MemberCount = row.info.MemberCount;
    m_familyInfo.MaxMemberCount = row.info.MaxMemberCount;
    m_familyInfo.EmblemInfo = row.EmblemInfo;
    std::memcpy(m_familyInfo.FamName, row.FamName, sizeof(m_familyInfo.FamName));
    m_familyInfo.FamName[sizeof(m_familyInfo.FamName) - 1] = '\0';
}

void cClanManager::addRankList(const stSC_FAMILY_RANK_INFO& row) {
    const auto placed = m_rankIndex.emplace(int64_t{row.info.FamID}, m_rankList.size());
    if (!placed.second) {
        m_rankList[placed.first->second] = row;
        return;
    }
    m_rankList.push_back(row);
}

void cClanManager::sortRankList() {
    std::stable_sort(m_rankList.begin(), m_rankList.end(), [](const stSC_FAMILY_RANK_INFO& a, const stSC_FAMILY_RANK_INFO& b) {
        return a.info.FamilyRank < b.info.FamilyRank;
    });
    for (std::size_t i = 0; i < m_rankList.size(); ++i) m_rankIndex[int64_t{m_rankList[i].info.FamID}] = i;
}
