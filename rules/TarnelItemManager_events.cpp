// @file The attendance, term-event, cube, free-box, map-event and achievement-kind tables.
#include "rules/TarnelItemManager.h"

#include "data/DataFileReaders.h"
#include "host/render/Q7Log.h"
#include "rules/TarnelItemWeightedWalk.h"

namespace {

/// Days of the attendance cycle.
constexpr int kAttendCycleDays = 28;

/// (high shifted left 32) OR low, both sign-extended (shifted as unsigned so negative keys stay defined).
int64_t HighLowKey(int32_t high, int32_t low) {
    // For high 2 and low 7 the key is 2 x 4294967296 + 7 = 8589934599. LoadRewardFreeBox and
    // GetRewardFreeBox both build their keys here, so a change of the layout reaches both sides.
    const uint64_t key = (static_cast<uint64_t>(static_cast<int64_t>(high)) << 32) |
                         static_cast<uint64_t>(static_cast<int64_t>(low));
    return static_cast<int64_t>(key);
}

/// The cube-reward group key: high word (+0 x 256) OR +4, low word +8.
int64_t CubeRewardKey(const _CUBE_REWARD_INFO& row) {
    // The sub key takes the low 8 bits, so it must lie within 0..255 to stay clear of nKey. With
    // nKey 3 and nSubKey 2 the high word is 3 x 256 + 2 = 770.
    const uint32_t high = (static_cast<uint32_t>(row.nKey) << 8) | static_cast<uint32_t>(row.nSubKey);
    // The low key passes through uint32_t first, so a negative one does not spread its sign over
    // the high word.
    return static_cast<int64_t>((static_cast<uint64_t>(high) << 32) | static_cast<uint32_t>(row.nLowKey));
}

/// The slot filter that marks a special map event.
constexpr int32_t kMapEventSpecialSlot = 99;
/// The largest block count of a map event's second currency reward.
constexpr int32_t kMapEventBlockLimit = 31;

}  // namespace

// The lists and the groups derived from them, for attendance, cube times and cube rewards, are
// cleared together so that no group outlives its list.
void TarnelItemManager::ClearEventTables() {
    m_vecAttendReward.clear();
    m_mapAttendRewardGroup.clear();
    m_mapMultiAttendReward.clear();
    m_mapTermDailyReward.clear();
    m_mapTermDailyRewardProbability.clear();
    m_mapCubeData.clear();
    m_vecCubeTime.clear();
    m_mapCubeTimeGroup.clear();
    m_vecCubeReward.clear();
    m_mapCubeRewardPer.clear();
    m_mapRewardFreeBox.clear();
    m_mapCumlativeLoginTime.clear();
    m_mapMapEvent.clear();
    m_vecAchievementKind.clear();
}

// ---- Attendance ----

bool TarnelItemManager::LoadAttendDataInfo(const char* path) {
    if (!AcceptPath(path)) return false;
    // On a failed read the function returns here, before the groups are touched.
    if (!LoadDataFileRecordsToVector(&m_vecAttendReward, path, eDataFileSizeCheck::Minimum)) return false;
    // The groups are made again from the whole list, so a second read does not repeat the rows of the first.
    m_mapAttendRewardGroup.clear();
    for (const _ATTEND_REWARD_INFO& row : m_vecAttendReward) {
        _ATTEND_REWARD_GROUP& group = m_mapAttendRewardGroup[row.nGroupId];
        group.nGroupId = row.nGroupId;
        group.rows.push_back(row);
    }
    return true;
}

// Searches by the day in the whole list, whatever the group; the overload with a group id searches
// by nGroupDay instead.
const _ATTEND_REWARD_INFO* TarnelItemManager::GetAttendRewardInfo(int day) const {
    for (const _ATTEND_REWARD_INFO& row : m_vecAttendReward)
        if (row.nDay == day) return &row;
    return nullptr;
}

const _ATTEND_REWARD_GROUP* TarnelItemManager::GetAttendRewardGroup(int id) const {
    return datafile::FindRecord(m_mapAttendRewardGroup, id);
}

const _ATTEND_REWARD_INFO* TarnelItemManager::GetAttendRewardInfo(int groupId, int day) const {
    const _ATTEND_REWARD_GROUP* group = GetAttendRewardGroup(groupId);
    // A group has no day beyond its row count, so day 8 of a group of 7 rows ends here. The cast
    // keeps the comparison signed; as an unsigned number, a negative day would look larger than
    // any group.
    if (group == nullptr || static_cast<int64_t>(group->rows.size()) < day) return nullptr;
    for (const _ATTEND_REWARD_INFO& row : group->rows)
        if (row.nGroupDay == day) return &row;
    return nullptr;
}

// Maps a running day onto the 28-day cycle and returns the group that holds it. The position of
// that day inside the group goes to start, which stays as the caller set it when no row has the
// day.
const _ATTEND_REWARD_GROUP* TarnelItemManager::GetAttendRewardGroup_StartTerm(int day, int& start) const {
    int cycleDay = day % kAttendCycleDays;
    // The days of the cycle are numbered 1..28, so a remainder of 0 stands for the last day: 28
    // and 56 become 28, while 29 becomes 1.
    if (cycleDay == 0) cycleDay = kAttendCycleDays;
    for (const _ATTEND_REWARD_INFO& row : m_vecAttendReward) {
        if (row.nDay != cycleDay) continue;
        start = row.nGroupDay;
        // Should a row's group not be found, the search moves on to the next row of the same cycle
        // day.
        if (const _ATTEND_REWARD_GROUP* group = GetAttendRewardGroup(row.nGroupId)) return group;
    }
    return nullptr;
}

bool TarnelItemManager::LoadMultiAttendDataInfo(const char* path) {
    if (!AcceptPath(path)) return false;
    return LoadDataFileRecordsToMap(&m_mapMultiAttendReward, path, eDataFileSizeCheck::Minimum,
                                    [](const _MULTI_ATTEND_REWARD_INFO& row) {
                                        return row.GetIndex();
                                    });
}

// The arguments go to MakeIndex in reverse order, with c first. The index has to equal what
// GetIndex gives for the row, so the two functions and this order must change together.
const _MULTI_ATTEND_REWARD_INFO* TarnelItemManager::GetMultiAttendReward(int a, int b, int c) const {
    return datafile::FindRecord(m_mapMultiAttendReward, _MULTI_ATTEND_REWARD_INFO::MakeIndex(c, b, a));
}

// ---- Term events ----

bool TarnelItemManager::LoadTermDailyRewardEventInfo(const char* path) {
    if (!AcceptPath(path)) return false;
    // Cleared before the read, so entries of an earlier file do not mix with the new ones. It also
    // means that a failed read does not bring the earlier entries back.
    m_mapTermDailyReward.clear();
    return LoadDataFileRecords<_TERM_DAILY_EVENT_REWARD_ROW>(path, eDataFileSizeCheck::Minimum,
                                                             [&](const _TERM_DAILY_EVENT_REWARD_ROW& row) {
                                                                 // Two levels of keys: the event first, then the item
                                                                 // key within it. Indexing creates the inner map when
                                                                 // the first row of an event arrives.
                                                                 m_mapTermDailyReward[row.nEventId].emplace(
                                                                     row.info.nItemKey, row.info);
                                                             });
}

// Counts the distinct entries held for the event, and gives 0 for an unknown one.
int TarnelItemManager::GetTermRewardItemInfoCount(int eventId) const {
    const auto* infos = datafile::FindRecord(m_mapTermDailyReward, eventId);
    return infos != nullptr ? static_cast<int>(infos->size()) : 0;
}

const _TERM_DAILY_EVENT_REWARD_ITEM_INFO* TarnelItemManager::GetTermDailyRewardItemInfo(int eventId, int key) const {
    const auto* infos = datafile::FindRecord(m_mapTermDailyReward, eventId);
    return infos != nullptr ? datafile::FindRecord(*infos, key) : nullptr;
}

bool TarnelItemManager::LoadTermDailyRewardEventProbabilityInfo(const char* path) {
    if (!AcceptPath(path)) return false;
    // Several rows may share an event key, so rows left from an earlier read would stand beside
    // the new ones and count twice in the range of that key.
    m_mapTermDailyRewardProbability.clear();
    return LoadDataFileRecordsToMultiMap(&m_mapTermDailyRewardProbability, path, eDataFileSizeCheck::Minimum,
                                         [](const _TERM_DAILY_REWARD_PROBABILITY_INFO& row) { return row.nEventKey; });
}

// The range holds all rows of the key and is empty, with both ends equal, when there are none. Its
// iterators end their life when the table is cleared or loaded again.
TarnelItemManager::TermRewardProbabilityRange TarnelItemManager::GetTermDailyRewardProbabilityInfo(int key) const {
    return m_mapTermDailyRewardProbability.equal_range(key);
}

// ---- Cubes ----

bool TarnelItemManager::LoadCubeDataInfo(const char* path) {
    if (!AcceptPath(path)) return false;
    return LoadDataFileRecordsToMap(&m_mapCubeData, path, eDataFileSizeCheck::Minimum,
                                    [](const _CUBE_DATA_INFO& row) { return row.nKey; });
}

// The map is keyed by nKey, not by the cube id, so this has to walk the rows and compare nCubeId.
const _CUBE_DATA_INFO* TarnelItemManager::GetCubeDataInfo(int cubeId) const {
    for (const auto& row : m_mapCubeData)
        if (row.second.nCubeId == cubeId) return &row.second;
    return nullptr;
}

bool TarnelItemManager::LoadCubeTimeInfo(const char* path) {
    if (!AcceptPath(path)) return false;
    if (!LoadDataFileRecordsToVector(&m_vecCubeTime, path, eDataFileSizeCheck::Minimum)) return false;
    // The groups are rebuilt from the whole list. Without this clear, a second load would add the
    // same amounts to nTotal again.
    m_mapCubeTimeGroup.clear();
    for (const _CUBE_TIME_INFO& row : m_vecCubeTime) {
        auto found = m_mapCubeTimeGroup.find(row.nCubeId);
        if (found == m_mapCubeTimeGroup.end()) {
            _CUBE_TIME_GROUP& group = m_mapCubeTimeGroup[row.nCubeId];
            group.nTotal = row.nAmount;
            // Only the first row of a cube decides this value. Amounts 30, 60 and 90 with a
            // positive flag on the first row give nFirstValue 30 and nTotal 180; with flag 0 on
            // that row nFirstValue is 0, whatever the later flags are.
            group.nFirstValue = row.nFlag > 0 ? row.nAmount : 0;
            group.rows.push_back(row);
        } else {
            found->second.nTotal += row.nAmount;
            found->second.rows.push_back(row);
        }
    }
    return true;
}

const _CUBE_TIME_INFO* TarnelItemManager::GetCubeTimeInfo(int key) const {
    for (const _CUBE_TIME_INFO& row : m_vecCubeTime)
        if (row.nKey == key) return &row;
    return nullptr;
}

bool TarnelItemManager::LoadCubeRewardInfo(const char* path) {
    if (!AcceptPath(path)) return false;
    if (!LoadDataFileRecordsToVector(&m_vecCubeReward, path, eDataFileSizeCheck::Minimum)) return false;
    m_mapCubeRewardPer.clear();
    for (const _CUBE_REWARD_INFO& row : m_vecCubeReward) {
        // Rows that agree in nKey, nSubKey and nLowKey share a group. Indexing creates a missing
        // group, and the weights then add up: 10 and 30 make a total of 40. The clear above keeps
        // a second load from counting them twice.
        _CUBE_REWARD_PER& group = m_mapCubeRewardPer[CubeRewardKey(row)];
        group.nTotalWeight += row.nWeight;
        group.rows.push_back(row);
    }
    return true;
}

// Compares nKey alone, not the full group key, and returns the reward of the first such row
// without a draw. The result is -1 when no row has the key.
int TarnelItemManager::GetCubeReward(int key) const {
    for (const _CUBE_REWARD_INFO& row : m_vecCubeReward)
        if (row.nKey == key) return row.nReward;
    return -1;
}

// ---- Free boxes and cumulative login time ----

bool TarnelItemManager::LoadRewardFreeBox(const char* path) {
    if (!AcceptPath(path)) return false;
    return LoadExcelDataToMultiMap(&m_mapRewardFreeBox, path,
                                   [](const _REWARD_FREE_BOX_TABLE& row) { return HighLowKey(row.nHighKey, row.nLowKey); });
}

// Draws one reward by weight among the rows filed under the pair. Here a is the low part of the
// key and b the high part, the reverse of the order in HighLowKey. The result is -1 when there are
// no rows or the draw yields none.
int TarnelItemManager::GetRewardFreeBox(int a, int b) const {
    const auto rows = m_mapRewardFreeBox.equal_range(HighLowKey(b, a));
    std::vector<const _REWARD_FREE_BOX_TABLE*> candidates;
    for (auto row = rows.first; row != rows.second; ++row) candidates.push_back(&row->second);
    if (candidates.empty()) return -1;
    // The same weight function serves the sum and the pick, so both work on the same numbers.
    auto weight = [](const _REWARD_FREE_BOX_TABLE& row) { return row.nWeight; };
    const _REWARD_FREE_BOX_TABLE* pick =
        tarnelitem::WeightedPick(candidates, tarnelitem::WeightSum(candidates, weight), weight);
    return pick != nullptr ? pick->nReward : -1;
}

bool TarnelItemManager::LoadMapCumlative_LoginTime_Table(const char* path) {
    if (!AcceptPath(path)) return false;
    return LoadExcelDataToMap(&m_mapCumlativeLoginTime, path, [](const _CUMLATIVE_LOGINTIME_TABLE& row) { return row.nIndex; });
}

// ---- Map events ----

bool TarnelItemManager::LoadMapEventInfo(const char* path) {
    if (!AcceptPath(path)) return false;
    // The checks below run over the filled map and affect the result alone; the rows that were
    // read stay in the map when one of them fails.
    if (!LoadExcelDataToMultiMap(&m_mapMapEvent, path, [](const MAP_EVENT_INFO& row) { return row.nMapKind; }))
        return false;
    size_t special = 0;
    for (const auto& row : m_mapMapEvent) {
        if (row.second.nSlot == kMapEventSpecialSlot) ++special;
        // Index 1 is the second currency reward. A block count of 31 passes and 32 fails.
        const int32_t blocks = row.second.stCurrencyInfo[1].iBlockCnt;
        if (blocks > kMapEventBlockLimit) {
            Q7Log("LoadMapEventInfo: event %d of map kind %d has %d above %d", row.second.nEventId,
                  row.second.nMapKind, blocks, kMapEventBlockLimit);
            return false;
        }
    }
    // Special events are not mixed with ordinary ones: of 5 events, 0 or 5 special ones pass and 2
    // fail. An empty table passes as well.
    if (special != 0 && special != m_mapMapEvent.size()) {
        Q7Log("LoadMapEventInfo: %zu of %zu events are special, all or none must be", special, m_mapMapEvent.size());
        return false;
    }
    return true;
}

const MAP_EVENT_INFO* TarnelItemManager::GetMapEventInfo(int eventId) const {
    for (const auto& row : m_mapMapEvent)
        if (row.second.nEventId == eventId) return &row.second;
    return nullptr;
}

// Draws one event by weight among those of the map kind that fit the phase and the slot, so
// repeated calls with equal arguments may give different events. Null means that nothing fits or
// that the draw yields nothing.
const MAP_EVENT_INFO* TarnelItemManager::GetMapEventInfo(int mapKind, int phase, int slot) const {
    // The argument counts phases from 0 and the table from 1, which frees 0 in the table to mean
    // any phase. The sum is made in 64 bits so that the largest int does not overflow.
    const int64_t phaseFilter = static_cast<int64_t>(phase) + 1;
    std::vector<const MAP_EVENT_INFO*> candidates;
    const auto rows = m_mapMapEvent.equal_range(mapKind);
    for (auto row = rows.first; row != rows.second; ++row) {
        const MAP_EVENT_INFO& event = row->second;
        if (event.nPhase != 0 && event.nPhase != phaseFilter) continue;
        // A slot of -1 in the row fits any slot. For phase 2 and slot 4, rows with phase and slot
        // (0, -1), (3, 4) and (3, -1) fit, while (2, 4) does not.
        if (event.nSlot != -1 && event.nSlot != slot) continue;
        candidates.push_back(&event);
    }
    if (candidates.empty()) return nullptr;
    auto weight = [](const MAP_EVENT_INFO& event) { return event.nWeight; };
    return tarnelitem::WeightedPick(candidates, tarnelitem::WeightSum(candidates, weight), weight);
}

// ---- Achievement kinds ----

bool TarnelItemManager::LoadAchievementInfo(const char* path) {
    if (!AcceptPath(path)) return false;
    return LoadDataFileRecordsToVector(&m_vecAchievementKind, path, eDataFileSizeCheck::Minimum);
}

// Several rows may have the same kind; this returns the first, and GetAllAchievementByKind
// collects them all.
const ACHIEVEMENT_INFO* TarnelItemManager::GetAchievementKind(int kind) const {
    for (const ACHIEVEMENT_INFO& row : m_vecAchievementKind)
        if (row.nKind == kind) return &row;
    return nullptr;
}

// Drops what the caller's vector held before. The pointers lead into m_vecAchievementKind and are
// valid until that list changes.
void TarnelItemManager::GetAllAchievementByKind(int kind, std::vector<const ACHIEVEMENT_INFO*>& out) const {
    out.clear();
    for (const ACHIEVEMENT_INFO& row : m_vecAchievementKind)
        if (row.nKind == kind) out.push_back(&row);
}
