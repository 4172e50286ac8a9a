// @file The client table holder's shop, package and gacha lookups, and its event, login-time and puzzle lookups.
#include <cstring>

#include "data/DataFileReaders.h"
#include "data/cDataFileManager.h"
#include "data/cRoom.h"
#include "data/cTarnelItemManager.h"
#include "text/SaturatingMath.h"

// ---- Packages ----

const _stPackageItem* cDataFileManager::getPackageItem(int id) const {
    return datafile::FindRecord(m_mapPackageItem, id);
}

const _stGrowPackageUIInfo* cDataFileManager::getGrowPackageUIInfo(int nStockID) const {
    return datafile::FindRecord(m_mapGrowPackageUIInfo, nStockID);
}

// Fills out with the rewards keyed by step, where the package's own reward takes step 0. An
// unknown package adds nothing, even if reward rows exist for its id.
void cDataFileManager::getPackageItemRewards(int id, std::map<int, _stPackageItemReward>& out) const {
    const _stPackageItem* package = getPackageItem(id);
    if (package == nullptr) return;
    // Since emplace never replaces an entry, this one goes in first and a table row with step 0
    // cannot displace it. For the same reason out should be empty on entry, or older entries would
    // hide the rewards of this package.
    out.emplace(0, _stPackageItemReward{package->id, 0, 0, package->rewardId});
    auto rows = m_multimapPackageItemReward.equal_range(id);
    // The braces make a temporary copy of the step, so emplace binds its reference to the copy and
    // not to the record's field. When two rows share a step, the first one is kept.
    for (auto row = rows.first; row != rows.second; ++row) out.emplace(int32_t{row->second.step}, row->second);
}

int cDataFileManager::getTotalRewardedDiaCount(int id) const {
    std::map<int, _stPackageItemReward> rewards;
    getPackageItemRewards(id, rewards);
    // The sum is kept in 64 bits and narrowed only on return, so large item values do not wrap
    // around. Rewards whose item is unknown count as nothing, and without the item manager the
    // result is 0.
    int64_t total = 0;
    for (const auto& reward : rewards) {
        const _ITEM_INFO* item = m_pTarnelItemMgr ? m_pTarnelItemMgr->GetItemInfo(reward.second.rewardId) : nullptr;
        if (item != nullptr) total = SaturatingAdd(total, item->itemValue);
    }
    return ClampToInt32(total);
}

// Only the table's reward rows are searched. The step 0 entry that getPackageItemRewards builds
// from the package itself is therefore not found here unless the table has such a row.
const _stPackageItemReward* cDataFileManager::getPackageItemRewrad(int id, int step) const {
    auto rows = m_multimapPackageItemReward.equal_range(id);
    for (auto row = rows.first; row != rows.second; ++row)
        if (row->second.step == step) return &row->second;
    return nullptr;
}

// The result has one entry per level, rebuilt from the package id and the level alone, so repeated
// rows of a level collapse into one.
void cDataFileManager::getPackageItemShows(int id, std::map<int, _stPackageItemShow>& out) const {
    auto rows = m_multimapPackageItemShow.equal_range(id);
    for (auto row = rows.first; row != rows.second; ++row)
        out.emplace(int32_t{row->second.level}, _stPackageItemShow{id, row->second.level});
}

// ---- Gacha ----

void cDataFileManager::getGachaBanners(std::multimap<int, _stGachaBanner>& out) const {
    // The multimap sorts the visible banners by sequence and, unlike a map, keeps banners that
    // share a number, in the order in which they were inserted.
    for (const auto& row : m_gachaBanner->getData())
        if (row.second.visible != 0) out.emplace(int32_t{row.second.sequence}, row.second);
}

// The subId narrows the result only for GACHA_TYPE_GRADE, where it is the grade; for other types
// it is ignored. Sort values 5 and 20 are stored under -5 and -20, so 20 is met first. INT32_MIN
// has its own case because negating it would overflow.
void cDataFileManager::getGachaItemsByType(std::multimap<int, _stGachaItem>& out, int type, int subId) const {
    for (const auto& row : m_gachaItem->getData()) {
        const _stGachaItem& item = row.second;
        if (item.enabled == 0 || item.gachaType != type) continue;
        if (type == GACHA_TYPE_GRADE && item.grade != subId) continue;
        // Negated so that the highest sort value comes first (INT_MIN stays last).
        out.emplace(item.sortValue == INT32_MIN ? INT32_MAX : -item.sortValue, item);
    }
}

// Disabled rows are skipped, so an item that is sold only by a disabled row gives null.
const _stGachaItem* cDataFileManager::getGachaItemsByItemUID(int itemId) const {
    for (const auto& row : m_gachaItem->getData())
        if (row.second.enabled != 0 && row.second.btn1_item == itemId) return &row.second;
    return nullptr;
}

const _stGachaItem* cDataFileManager::getLuckyGachaItemByGrade(int grade) const {
    for (const auto& row : m_gachaItem->getData())
        if (row.second.enabled != 0 && row.second.gachaType == GACHA_TYPE_LUCKY && row.second.grade == grade)
            return &row.second;
    return nullptr;
}

// Passing null for out asks only whether a row exists. When the result is false, out is left
// unchanged, so callers must not read it then.
bool cDataFileManager::getFirstBuyByType(int kind, _stFirstBuy* out) const {
    for (const _stFirstBuy& row : m_firstBuy->getData()) {
        if (row.attendKind != kind) continue;
        if (out != nullptr) *out = row;
        return true;
    }
    return false;
}

const _TOKENEFFECT_DATA* cDataFileManager::getTokenEffect(int grade) const {
    for (const _TOKENEFFECT_DATA& row : m_vecTokenEffect)
        if (row.grade == grade) return &row;
    return nullptr;
}

std::vector<int> cDataFileManager::getRoomItemInfoUID() const {
    std::vector<int> ids(4, 0);  // odd/even, withdraw booster, dice booster, ranking shield
    if (!m_pTarnelItemMgr) return ids;
    const int seedType = cRoom::sharedClass()->getSelectSeedType();
    for (const auto& row : m_pTarnelItemMgr->GetItemInfoMap()) {
        const _ITEM_INFO& item = row.second;
        // Only items of the seed type now selected in the room count, so the ids must be fetched
        // again when that selection changes. If several items share a type, the last one visited
        // wins; an id of 0 means that none was found.
        if (item.seedType != seedType) continue;
        if (item.itemType == 5) ids[0] = item.itemInfoUID;
        else if (item.itemType == 10) ids[1] = item.itemInfoUID;
        else if (item.itemType == 9) ids[2] = item.itemInfoUID;
    }
    return ids;
}

// ---- Events, login time, puzzles ----

_stEventFileName cDataFileManager::getEventFileName(int eventNo) const {
    const _stEventFileName* row = datafile::FindRecord(m_mapEventFileName, eventNo);
    if (row != nullptr) return *row;
    // The row is returned by value, so a missing event is reported as a record filled with zeros
    // and not as null. Text fields in it read as empty strings.
    _stEventFileName empty;
    std::memset(&empty, 0, sizeof(empty));
    return empty;
}

std::vector<_CumulativeLoginTime> cDataFileManager::GetCumulativeLoginTimeRewardBy(int seconds) const {
    std::vector<_CumulativeLoginTime> due;
    // Integer division rounds toward zero, so -30 seconds would become 0 minutes and match rewards
    // due at minute 0; negative times are therefore turned away first.
    if (seconds < 0) return due;
    // Only full minutes count: 119 seconds give 1 minute, so a reward due at minute 2 is not yet
    // included.
    const int minutes = seconds / 60;
    for (const _CumulativeLoginTime& row : m_vecCumulativeLoginTime)
        if (row.rewardTimeMin <= minutes) due.push_back(row);
    return due;
}

const PUZZLE_MAP_INFO* cDataFileManager::getPuzzleMapDataByIndex(int index) const {
    return datafile::FindRecord(m_mapPuzzleMap, index);
}

// The pieces are copied in table order, so the caller may change them without touching the table.
// An unknown map gives an empty vector.
std::vector<PUZZLE_PCS_INFO> cDataFileManager::getPuzzlePCSData(int mapIndex) const {
    std::vector<PUZZLE_PCS_INFO> pieces;
    for (const PUZZLE_PCS_INFO& piece : m_vecPuzzlePCS)
        if (piece.mapIndex == mapIndex) pieces.push_back(piece);
    return pieces;
}
