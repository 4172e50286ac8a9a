// @file The clan mission, mission, character collection, exchange and tutorial tables.
#include "rules/TarnelItemManager.h"

#include <algorithm>
#include <iterator>

#include "data/DataFileBuffer.h"
#include "data/DataFileReaders.h"
#include "host/render/Q7Log.h"

namespace {

/// The composite keys of the mission tables, in 64 bits.
int64_t MissionKey(int64_t code, int64_t step, int64_t subStep) { return code * 10000 + step * 100 + subStep; }
// Two decimal digits are left for the step, so code 12 with step 3 gives 1203. Codes stay apart
// only while the step lies in 0 to 99: code 11 with step 103 would give 1203 as well.
int64_t MissionStepKey(int64_t code, int64_t step) { return code * 100 + step; }

/// Equip counts of a character collection stop here.
constexpr int kMaxCollectionEquipCount = 3;

}  // namespace

// ---- Clan missions ----

const char* TarnelItemManager::LoadFamilyMissionTable(const char* levelPath, const char* rewardPath,
                                                      const char* memberPointPath) {
    // The tables load in order and the first failure ends the load. The caller gets the path of
    // the table that failed, and null once all three are in; nothing here undoes the tables read
    // before a failure.
    if (!AcceptPath(levelPath) || !LoadExcelDataToVector(&m_vecFamilyMissionLevel, levelPath, false)) return levelPath;
    // The three key columns are packed in the order GetFamilyMissionReward packs its arguments: 5,
    // 2 and 1 become 50201 on both sides.
    if (!AcceptPath(rewardPath) ||
        !LoadExcelDataToMap(&m_mapFamilyMissionReward, rewardPath,
                            [](const stFAMILY_MISSION_REWARD& row) { return MissionKey(row.nKey, row.cKey2, row.cKey3); }))
        return rewardPath;
    if (!AcceptPath(memberPointPath) || !LoadExcelDataToVector(&m_vecFamilyMissionMemberPoint, memberPointPath, false))
        return memberPointPath;
    return nullptr;
}

// Walks from the last row back and takes the first one whose nPoint is not above the points, so
// the rows must ascend by nPoint. With rows at 0, 100 and 300, 150 points skip 300 and get the
// level of the 100 row. An empty table, or points below every row, gives 0.
int TarnelItemManager::GetFamilyMissionLevel(int64_t points) const {
    for (auto row = m_vecFamilyMissionLevel.rbegin(); row != m_vecFamilyMissionLevel.rend(); ++row)
        if (row->nPoint <= points) return row->nLevel;
    return 0;
}

const stFAMILY_MISSION_REWARD* TarnelItemManager::GetFamilyMissionReward(int a, int b, int c) const {
    return datafile::FindRecord(m_mapFamilyMissionReward, MissionKey(a, b, c));
}

// Keeps the value of the last row reached. With rows for 5, 10 and 20 members, a count of 12
// returns the points of the 10 row, and a count of 4 returns 0.
int TarnelItemManager::GetFamilyMissionMemberPoint(int count) const {
    int points = 0;
    for (const stFAMILY_MISSION_MEMBER_POINT& row : m_vecFamilyMissionMemberPoint) {
        // Stopping here relies on rows ascending by nCount; a smaller count after a larger one
        // would not be seen.
        if (row.nCount > count) break;
        points = row.nPoint;
    }
    return points;
}

// ---- Missions ----

bool TarnelItemManager::LoadMissionTables(const char* missionPath, const char* itemPath, const char* rewardPath) {
    // Each later table hangs on this flag, so after a failure the remaining paths are neither
    // checked nor read.
    bool loaded = AcceptPath(missionPath) &&
                  LoadExcelDataToMap(&m_mapMission, missionPath, [](const _MISSION& row) { return row.nMissionId; });
    loaded = loaded && AcceptPath(itemPath) &&
             LoadExcelDataToMap(&m_mapMissionItem, itemPath,
                                [](const _MISSION_ITEM& row) { return MissionKey(row.nMissionCode, row.cStep, row.cSubStep); });
    loaded = loaded && AcceptPath(rewardPath) &&
             LoadExcelDataToMap(&m_mapMissionReward, rewardPath, [](const _MISSION_REWARD& row) { return row.nRewardId; });
    // The indexes point into the item map: they follow it whether or not a later table failed.
    RebuildMissionIndexes();
    return loaded;
}

// Both indexes hold pointers to the rows inside m_mapMissionItem, not copies. Code that erases or
// reloads those rows must call this afterwards, or the indexes point at rows that are gone.
// Clearing first keeps old pointers and double entries out.
void TarnelItemManager::RebuildMissionIndexes() {
    m_mapMissionStep.clear();
    m_mapMissionCode.clear();
    for (const auto& item : m_mapMissionItem) {
        const _MISSION_ITEM& row = item.second;
        // The sub step is left out of this key, so items 7/2/1 and 7/2/2 both go under 702.
        m_mapMissionStep.emplace(MissionStepKey(row.nMissionCode, row.cStep), &row);
        m_mapMissionCode.emplace(row.nMissionCode, &row);
    }
}

const _MISSION* TarnelItemManager::GetMission(int id) const { return datafile::FindRecord(m_mapMission, id); }

// The arguments are the code, step and sub step. Two-digit limits apply here too: 7, 1, 105 packs
// to 70205, which is the key of 7, 2, 5.
const _MISSION_ITEM* TarnelItemManager::GetMissionItem(int a, int b, int c) const {
    return datafile::FindRecord(m_mapMissionItem, MissionKey(a, b, c));
}

const _MISSION_REWARD* TarnelItemManager::GetMissionReward(int id) const {
    return datafile::FindRecord(m_mapMissionReward, id);
}

// The range runs over the index itself and holds good only until the next RebuildMissionIndexes.
// An unknown step gives an empty range, with both ends equal.
TarnelItemManager::MissionItemRange TarnelItemManager::GetMissionSteps(int code, int step) const {
    return m_mapMissionStep.equal_range(MissionStepKey(code, step));
}

TarnelItemManager::MissionItemRange TarnelItemManager::GetMissionByMissionCD(int code) const {
    return m_mapMissionCode.equal_range(code);
}

// Compares the packed keys, so the highest step wins and the sub step decides within it: of 70102,
// 70201 and 70203 the last is returned. A code without items gives 0.
int64_t TarnelItemManager::GetFamilyMissionLastStepKey(int code) const {
    int64_t last = 0;
    bool found = false;
    const MissionItemRange items = GetMissionByMissionCD(code);
    for (auto item = items.first; item != items.second; ++item) {
        const int64_t key = MissionKey(item->second->nMissionCode, item->second->cStep, item->second->cSubStep);
        // The flag makes the first key count whatever its value, so a negative key does not lose
        // to the starting 0.
        if (!found || key > last) last = key;
        found = true;
    }
    return last;
}

// ---- Character collections and the exchange ----

bool TarnelItemManager::LoadCharacterCollectionSub(const char* path) {
    if (!AcceptPath(path)) return false;
    return LoadExcelDataToMap(&m_mapCharacterCollection, path, [](const _CHARACTER_COLLECTION_DATA& row) { return row.nId; });
}

const _CHARACTER_COLLECTION_DATA* TarnelItemManager::GetCharacterCollectionSub(int id) const {
    return datafile::FindRecord(m_mapCharacterCollection, id);
}

bool TarnelItemManager::LoadCharcterCollectionEquip(const char* path) {
    if (!AcceptPath(path)) return false;
    return LoadExcelDataToVector(&m_vecCharacterCollectionEquip, path, false);
}

// Takes the last row whose nCollectCount is reached, which needs ascending rows, then applies the
// limit. If the row for 40 allowed 5, a count of 45 would still return 3.
int TarnelItemManager::GetCharacterCollectionEquipCount(int count) const {
    int equip = 0;
    for (const stCHARACTER_COLLECTION_EQUIP& row : m_vecCharacterCollectionEquip) {
        if (row.nCollectCount > count) break;
        equip = row.nEquipCount;
    }
    return std::min(equip, kMaxCollectionEquipCount);
}

bool TarnelItemManager::LoadNewCollection(const char* path) {
    if (!AcceptPath(path)) return false;
    // Tells a missing file from one that is present but does not load: the first returns true and
    // leaves the map as it was, the second passes on the loader's result.
    if (!DataFileBuffer(path).found()) {
        // Not an error (the exchange is optional content), but a missing table hides every exchange.
        Q7Log("LoadNewCollection: \"%s\" not found, no exchanges", path);
        return true;
    }
    return LoadExcelDataToMapOnoff(&m_mapNewCollection, path, false,
                                   [](const NEW_COLLECTION_INFO& row) { return row.collectID; });
}

const NEW_COLLECTION_INFO* TarnelItemManager::GetNewCollectionInfo(int id) const {
    return datafile::FindRecord(m_mapNewCollection, id);
}

// ---- Tutorials ----

bool TarnelItemManager::LoadTutorialReward(const char* path) {
    if (!AcceptPath(path)) return false;
    return LoadDataFileRecords<TutorialRewardInfo>(path, eDataFileSizeCheck::Minimum, [&](const TutorialRewardInfo& row) {
        // A repeated tutorialUID keeps the row already held and hands false to the record reader.
        return m_mapTutorial.emplace(row.tutorialUID, row).second;
    });
}

const TutorialRewardInfo* TarnelItemManager::GetTutorialInfo(int id) const { return datafile::FindRecord(m_mapTutorial, id); }

const TutorialRewardInfo* TarnelItemManager::GetIndexToTutorialInfo(int i) const {
    // The range check must come first, as stepping past the end of the map is undefined.
    if (i < 0 || i >= GetTutorialInfoSize()) return nullptr;
    // Here i is a position in the map's own order, not a tutorialUID, so 0 is the first entry
    // whatever its id.
    return &std::next(m_mapTutorial.begin(), i)->second;
}
