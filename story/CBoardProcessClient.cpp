// @file Story mode's local turn engine (the members the manager and the story events call).
#include "story/CBoardProcessClient.h"

#include <set>

namespace STORYMODE {

const stSTRUCT_INFO* CBoardProcessClient::GetStructInfo(int block) const {
    return validBlock(block) ? &m_struct[block] : nullptr;
}

void CBoardProcessClient::SetStructInfo(int block, const stSTRUCT_INFO& record) {
    if (validBlock(block)) m_struct[block] = record;
}

int CBoardProcessClient::GetStructCount(int seat, int kind) const {
    if (!validSeat(seat) || kind < 0 || kind >= PROPERTY_KIND_MAX) return 0;
    int count = 0;
    for (const stSTRUCT_INFO& record : m_struct)
        if (record.bOwnerFlag && record.OwnerServPNum == seat && record.stStruct.cCell[kind]) ++count;
    return count;
}

int CBoardProcessClient::GetPosType(int block) const { return validBlock(block) ? m_posType[block] : 0; }

void CBoardProcessClient::SetPosType(int block, int type) {
    if (validBlock(block)) m_posType[block] = type;
}

int CBoardProcessClient::GetBlockGroup(int block) const { return validBlock(block) ? m_group[block] - 1 : -1; }

void CBoardProcessClient::SetBlockGroup(int block, int group) {
    if (validBlock(block)) m_group[block] = group < 0 ? 0 : group + 1;
}

int CBoardProcessClient::GetMonopolyCount(int seat) const {
    if (!validSeat(seat)) return 0;
    std::set<int> groups, broken;
    for (int block = 0; block < MAX_STRUCT_INFO_NUM; ++block) {
        const int group = GetBlockGroup(block);
        if (group < 0) continue;
        groups.insert(group);
        const stSTRUCT_INFO& record = m_struct[block];
        if (!record.bOwnerFlag || record.OwnerServPNum != seat || !record.bMonopolyFlag) broken.insert(group);
    }
    return static_cast<int>(groups.size() - broken.size());
}

int64_t CBoardProcessClient::GetPlayerMoney(int seat) const { return validSeat(seat) ? m_money[seat] : 0; }

int64_t CBoardProcessClient::GetTotalAsset(int seat) const { return validSeat(seat) ? m_assets[seat] : 0; }

void CBoardProcessClient::SetMoney(int seat, int64_t money, int64_t assets) {
    if (!validSeat(seat)) return;
    m_money[seat] = money;
    m_assets[seat] = assets;
}

int CBoardProcessClient::GetDoubleCount(int seat) const { return validSeat(seat) ? m_doubles[seat] : 0; }

void CBoardProcessClient::SetDoubleCount(int seat, int count) {
    if (validSeat(seat)) m_doubles[seat] = count;
}

}  // namespace STORYMODE
