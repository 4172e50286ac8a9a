// @file The clan tables: grade permissions, join grades, request items, donations, furniture, chests and chest keys.
#include "rules/TarnelItemManager.h"

#include <cstring>

#include "data/DataFileBuffer.h"
#include "data/DataFileReaders.h"
#include "host/render/Q7Log.h"

namespace {

/// Member grades 0..3 and permissions 1..7 of the clan permission file.
constexpr int kFamilyGrades = 4;
constexpr int kFamilyPermissions = 7;
// One byte for each pair of permission and grade, 4 x 7 = 28 bytes; LoadFamilyPermit takes a file
// of exactly this size.
constexpr size_t kFamilyPermitFileSize = kFamilyGrades * kFamilyPermissions;
// All 31 value bits are set, so a test of any single bit below the sign bit succeeds. The bits a
// file can set for the other grades are 1..7, which together make 254.
constexpr int32_t kFamilyMasterPermit = 2147483647;  // grade 0, the clan master: every permission

/// The composite keys of the clan tables, in 64 bits.
int64_t Key3(int64_t a, int64_t b, int64_t c) { return a * 10000 + b * 100 + c; }
// Each part after the first gets two decimal digits: Key3(1, 2, 3) is 10203 and Key2(4, 5) is 405.
// Distinct parts give distinct keys while those later parts stay within 0..99. A loader and its
// getter must build the key with the same function and the same order of parts.
int64_t Key2(int64_t a, int64_t b) { return a * 100 + b; }

/// Whether a request row's audience admits the flag: 1 only without it, 2 only with it, -1 never.
bool AdmitsAudience(int32_t audience, bool flag) {
    if (audience == 1) return !flag;
    if (audience == 2) return flag;
    // Values other than 1, 2 and -1, such as 0, admit a request with or without the flag.
    return audience != -1;
}

}  // namespace

// Empties the clan tables together with the mission, collection and tutorial tables. The two plain
// arrays have no clear() and are zeroed byte by byte. Afterwards GetFamilyPermit still gives grade
// 0 every permission, because it does not read the array for that grade.
void TarnelItemManager::ClearClanTables() {
    std::memset(m_nFamilyPermit, 0, sizeof(m_nFamilyPermit));
    m_mapFamilyJoinGrade.clear();
    m_vecFamilyRequestItem.clear();
    m_mapFamilyRequestCount.clear();
    m_mapFamilyDonateOnetime.clear();
    m_vecFamilyDailyDonateLimit.clear();
    m_mapFamilyFurniture.clear();
    m_mapFamilyChest.clear();
    m_vecChestKey.clear();
    std::memset(m_familyRankReward, 0, sizeof(m_familyRankReward));
    m_vecFamilyMissionLevel.clear();
    m_mapFamilyMissionReward.clear();
    m_vecFamilyMissionMemberPoint.clear();
    m_mapMission.clear();
    m_mapMissionItem.clear();
    m_mapMissionReward.clear();
    m_mapMissionStep.clear();
    m_mapMissionCode.clear();
    m_mapCharacterCollection.clear();
    m_vecCharacterCollectionEquip.clear();
    m_mapNewCollection.clear();
    m_mapTutorial.clear();
}

// ---- Grade permissions and join grades ----

bool TarnelItemManager::LoadFamilyPermit(const char* path) {
    if (!AcceptPath(path)) return false;
    DataFileBuffer file(path);
    // The master holds every permission whatever the file says; the other grades fail closed.
    if (!file.found()) {
        Q7Log("LoadFamilyPermit: \"%s\" cannot be read, only the master holds permissions", path);
        const int32_t masks[kFamilyGrades] = {kFamilyMasterPermit, 0, 0, 0};
        std::memcpy(m_nFamilyPermit, masks, sizeof(m_nFamilyPermit));
        return false;
    }
    // A file of another size is refused before the masks are touched, so the ones already held
    // stay in force.
    if (file.size() != kFamilyPermitFileSize) return false;
    int32_t masks[kFamilyGrades] = {0, 0, 0, 0};
    // The file is laid out by permission, with four grade bytes in each row. Index p = 0 sets bit
    // 1, so bit 0 stays clear in masks built from the file. For example, a nonzero byte 9 is p =
    // 2, g = 1 and adds 1 << 3 = 8 to the mask of grade 1.
    for (int p = 0; p < kFamilyPermissions; ++p)
        for (int g = 0; g < kFamilyGrades; ++g)
            if (file.data()[kFamilyGrades * p + g] != 0) masks[g] |= 1 << (p + 1);
    // Replaces whatever the grade 0 column of the file produced.
    masks[0] = kFamilyMasterPermit;
    std::memcpy(m_nFamilyPermit, masks, sizeof(m_nFamilyPermit));
    return true;
}

int TarnelItemManager::GetFamilyPermit(int grade) const {
    if (grade == 0) return kFamilyMasterPermit;  // the master, whatever was loaded (or nothing was)
    // A grade outside 0..3 gets no permission, and the range test also keeps the index inside the
    // array.
    return grade > 0 && grade < kFamilyGrades ? m_nFamilyPermit[grade] : 0;
}

bool TarnelItemManager::LoadFamilyJoinLimitedGrade(const char* path) {
    if (!AcceptPath(path)) return false;
    return LoadExcelDataToMap(&m_mapFamilyJoinGrade, path, [](const stFAMILY_JOIN_LIMITED_GRADE& row) { return row.nGrade; });
}

// The argument is looked up as a grade, the key under which the loader files the rows. The result
// is null for a grade without a row.
const stFAMILY_JOIN_LIMITED_GRADE* TarnelItemManager::GetFamilyJoinLimitedGrade(int type) const {
    return datafile::FindRecord(m_mapFamilyJoinGrade, type);
}

bool TarnelItemManager::IsFamilyJoinAllowedGrade(int grade, int level) const {
    const stFAMILY_JOIN_LIMITED_GRADE* row = datafile::FindRecord(m_mapFamilyJoinGrade, grade);
    // Both level limits are inclusive, and a grade without a row admits nobody.
    return row != nullptr && row->nMinLevel <= level && level <= row->nMaxLevel;
}

// Builds a mask with bit g set for each grade g that admits the level. If grades 1 and 3 admit it,
// the result is 2 + 8 = 10. The level test must stay the same as in IsFamilyJoinAllowedGrade, or
// the two will disagree.
int TarnelItemManager::GetFamilyJoinAllowedGradeBit(int level) const {
    uint32_t bits = 0;
    for (const auto& row : m_mapFamilyJoinGrade) {
        const int32_t grade = row.second.nGrade;
        // A shift by a negative count or by 32 and more is undefined for a 32-bit value, so such
        // grades have no bit. The unsigned type keeps grade 31 well defined.
        if (grade < 0 || grade >= 32) continue;
        if (row.second.nMinLevel <= level && level <= row.second.nMaxLevel) bits |= 1u << grade;
    }
    return static_cast<int>(bits);
}

// ---- Request items and donations ----

bool TarnelItemManager::LoadFamilyRequestItemList(const char* path) {
    if (!AcceptPath(path)) return false;
    return LoadExcelDataToVector(&m_vecFamilyRequestItem, path, false);
}

// Collects the rows at or after the position (major, minor) that also admit the flag, in table
// order. The pointers lead into m_vecFamilyRequestItem, so they must not be kept across a load or
// a clear of that table.
void TarnelItemManager::GetFamilyRequestItemList(int major, int minor, bool flag,
                                                 std::vector<const stFAMILY_REQUEST_ITEM_LIST*>& out) const {
    out.clear();
    for (const stFAMILY_REQUEST_ITEM_LIST& row : m_vecFamilyRequestItem) {
        if (row.nMajor < major) continue;
        // The minor number counts only within the same major, and -1 in a row means any minor. For
        // major 2, minor 5 the row (2, 4) is dropped, while (2, 5), (2, -1) and (3, 0) stay.
        if (row.nMinor != -1 && row.nMajor == major && row.nMinor < minor) continue;
        if (!AdmitsAudience(row.nAudience, flag)) continue;
        out.push_back(&row);
    }
}

// Runs the same filter as the list getter, so an item is accepted exactly when that list would
// hold it with this second key.
bool TarnelItemManager::CheckFamilyRequestItemList(int major, int minor, bool flag, int item, int key) const {
    std::vector<const stFAMILY_REQUEST_ITEM_LIST*> rows;
    GetFamilyRequestItemList(major, minor, flag, rows);
    for (const stFAMILY_REQUEST_ITEM_LIST* row : rows)
        if (row->nItemId == item && row->nSecondKey == key) return true;
    return false;
}

bool TarnelItemManager::LoadFamilyRequestItemCount(const char* path) {
    if (!AcceptPath(path)) return false;
    return LoadExcelDataToMap(&m_mapFamilyRequestCount, path, [](const stFAMILY_REQUEST_ITEM_COUNT& row) {
        return Key3(row.nKey1, row.nKey2, row.nKey3);
    });
}

int TarnelItemManager::GetFamilyRequestItemCount(int a, int b, int c) const {
    const stFAMILY_REQUEST_ITEM_COUNT* row = datafile::FindRecord(m_mapFamilyRequestCount, Key3(a, b, c));
    // A combination without a row counts as 0, which a caller cannot tell apart from a row whose
    // count is 0.
    return row != nullptr ? row->nCount : 0;
}

bool TarnelItemManager::LoadFamilyDonateOnetimeItem(const char* path) {
    if (!AcceptPath(path)) return false;
    return LoadExcelDataToMap(&m_mapFamilyDonateOnetime, path,
                              [](const stFAMILY_DONATE_ONETIME_ITEM& row) { return Key2(row.nKey1, row.nKey2); });
}

const stFAMILY_DONATE_ONETIME_ITEM* TarnelItemManager::GetFamilyDonateOnetimeItem(int a, int b) const {
    return datafile::FindRecord(m_mapFamilyDonateOnetime, Key2(a, b));
}

bool TarnelItemManager::LoadFamilyDailyDonateLimit(const char* path) {
    if (!AcceptPath(path)) return false;
    return LoadExcelDataToVector(&m_vecFamilyDailyDonateLimit, path, false);
}

// The first row of the kind whose level range holds the level decides, so with overlapping ranges
// the order of the rows matters. Without a matching row the limit is 0.
int TarnelItemManager::GetFamilyDailyDonateLimit(int kind, int level) const {
    for (const stFAMILY_DAILY_DONATE_LIMIT& row : m_vecFamilyDailyDonateLimit) {
        if (row.nKind != kind) continue;
        // A bound of -1 leaves that side open: a row with minimum 10 and maximum -1 covers level
        // 10 and everything above it.
        if ((row.nMinLevel == -1 || row.nMinLevel <= level) && (row.nMaxLevel == -1 || row.nMaxLevel >= level))
            return row.nLimit;
    }
    return 0;
}

// ---- Furniture, chests, chest keys, rank rewards ----

bool TarnelItemManager::LoadFamilyFurnitureInfo(const char* path) {
    if (!AcceptPath(path)) return false;
    return LoadExcelDataToMap(&m_mapFamilyFurniture, path, [](const FAMILY_FURNITURE_INFO& row) { return row.nId; });
}

const FAMILY_FURNITURE_INFO* TarnelItemManager::GetFamilyFurnitureInfo(int id) const {
    return datafile::FindRecord(m_mapFamilyFurniture, id);
}

bool TarnelItemManager::LoadFamilyChestInfo(const char* path) {
    if (!AcceptPath(path)) return false;
    // Rows are appended to their group in the order they arrive, and GetFamilyChest_Cube_Reward
    // depends on that order.
    return LoadDataFileRecords<stFAMILYCHESTINFO>(path, eDataFileSizeCheck::Minimum, [&](const stFAMILYCHESTINFO& row) {
        m_mapFamilyChest[row.nGroupKey].push_back(row);
    });
}

// Finds the reward of the highest step that the value has reached. With steps at 10, 20 and 30, a
// value of 25 gives the reward of step 20, and a value of 9 gives -1, as does an unknown kind.
int TarnelItemManager::GetFamilyChest_Cube_Reward(int kind, int64_t value) const {
    const std::vector<stFAMILYCHESTINFO>* rows = datafile::FindRecord(m_mapFamilyChest, kind);
    if (rows == nullptr) return -1;
    int reward = -1;
    for (const stFAMILYCHESTINFO& row : *rows) {
        // Stopping at the first step above the value is right only while the rows of a group
        // ascend by nTotal_Key_num.
        if (row.nTotal_Key_num > value) break;
        reward = row.nCube_Reward_ID;
    }
    return reward;
}

bool TarnelItemManager::LoadGetChestKey(const char* path) {
    if (!AcceptPath(path)) return false;
    return LoadExcelDataToVector(&m_vecChestKey, path, false);
}

// Takes the first row in which all three keys match; 0 stands for no match.
int TarnelItemManager::GetChestKey(int a, int b, int c) const {
    for (const stGETCHESTKEY& row : m_vecChestKey)
        if (row.nKey1 == a && row.nKey2 == b && row.nKey3 == c) return row.nResult;
    return 0;
}

// Takes a position in the array, not a rank; GetFamilyRankRewadPro is the lookup by rank. The row
// count comes from the array itself, so the bound follows a change of its size.
const FAMILY_RANK_REWARD_INFO* TarnelItemManager::GetFamilyRankRewad(int i) const {
    constexpr int kRows = static_cast<int>(sizeof(m_familyRankReward) / sizeof(m_familyRankReward[0]));
    return i >= 0 && i < kRows ? &m_familyRankReward[i] : nullptr;
}

// Returns the first row whose inclusive range holds the rank, with a maxRank of -1 meaning no
// lower end to the ranking. A row cleared to zeros covers rank 0 alone.
const FAMILY_RANK_REWARD_INFO* TarnelItemManager::GetFamilyRankRewadPro(int rank) const {
    for (const FAMILY_RANK_REWARD_INFO& row : m_familyRankReward)
        if (rank >= row.minRank && (row.maxRank == -1 || rank <= row.maxRank)) return &row;
    return nullptr;
}

bool TarnelItemManager::LoadFamilyRankReward(const char* path) {
    if (!AcceptPath(path)) return false;
    DataFileBuffer file(path);
    // The file must hold at least the whole array, since the copy below reads that many bytes.
    // Rows beyond the array are ignored, and a refused file leaves the held rewards unchanged.
    if (!file.found() || file.size() < sizeof(m_familyRankReward) || !file.isWholeRecords(sizeof(stFAMILY_RANK_REWARD)))
        return false;
    std::memcpy(m_familyRankReward, file.data(), sizeof(m_familyRankReward));
    return true;
}
