// @file The user's active buffs.
#include "data/UserBuffInfo.h"

// Owns one heap-allocated record per buff id. The constructor creates five, and additions change
// only ids that already exist, ignoring the rest.
UserBuffInfo::UserBuffInfo() {
    for (int id : {9, 8, 7, 10, 12}) CreateBuffInfo(id);
}

UserBuffInfo::~UserBuffInfo() {
    for (auto& entry : m_buffs) delete entry.second;
}

void UserBuffInfo::CreateBuffInfo(int id) {
    if (m_buffs.count(id)) return;
    BuffInfo* buff = new BuffInfo();
    buff->id = id;
    m_buffs.emplace(id, buff);
}

// Values add up while the later end time wins: 10 ending at 500 plus 5 ending at 300 gives 15
// ending at 500.
void UserBuffInfo::AddBuffInfo(const BuffInfo& buff) {
    BuffInfo* held = GetBuffInfo(buff.id);
    if (!held) return;
    held->value += buff.value;
    if (buff.endTime > held->endTime) held->endTime = buff.endTime;
}

void UserBuffInfo::AddBuffInfo(int id, int value) {
    if (BuffInfo* held = GetBuffInfo(id)) held->value += value;
}

BuffInfo* UserBuffInfo::GetBuffInfo(int id) const {
    auto found = m_buffs.find(id);
    return found == m_buffs.end() ? nullptr : found->second;
}

// Tests the values alone, not the end times.
bool UserBuffInfo::HaveBuff() const {
    for (const auto& entry : m_buffs)
        if (entry.second->value > 0) return true;
    return false;
}
