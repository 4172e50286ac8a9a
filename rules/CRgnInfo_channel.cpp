// @file The rules tables: channel guide, seed settings and achievements.
#include "rules/CRgnInfo.h"

#include "data/DataFileReaders.h"
#include "data/GlobalDataManager.h"

namespace {

/// The 64-bit channel-guide key: channel shifted left 16, OR the map kind sign-extended.
int64_t ChannelGuideKey(int channel, int mapKind) {
    // The channel is widened and made unsigned before the shift, so a negative channel shifts
    // without undefined behaviour. Channel 3 with map kind 2 gives 3 * 65536 + 2 = 196610. The two
    // parts stay separate for map kinds 0 to 65535; a negative kind sign-extends over the channel
    // bits.
    return static_cast<int64_t>(static_cast<uint64_t>(static_cast<int64_t>(channel)) << 16) |
           static_cast<int64_t>(mapKind);
}

}  // namespace

// ---- Channel guide ----

bool CRgnInfo::LoadChannelGuideInfo(const char* path) {
    // A null path counts as success and leaves the table as it was, so a caller may go without a
    // guide.
    if (path == nullptr) return true;
    return LoadExcelDataToMap(&m_channelGuide, path);
}

// The pointer refers to the row inside m_channelGuide, so the table keeps ownership. An unknown
// pair gives null.
const stChannelGuideInfo* CRgnInfo::GetChannelGuideInfo(int channel, int mapKind) const {
    auto it = m_channelGuide.find(ChannelGuideKey(channel, mapKind));
    return it == m_channelGuide.end() ? nullptr : &it->second;
}

// Copying form for callers that want their own row. On false, out keeps its earlier contents.
bool CRgnInfo::GetChannelGuideInfo(int channel, int mapKind, stChannelGuideInfo& out) const {
    const stChannelGuideInfo* row = GetChannelGuideInfo(channel, mapKind);
    if (row == nullptr) return false;
    out = *row;
    return true;
}

// ---- Seed settings ----

int CRgnInfo::GetSeedReviseTokenLevel(int seed) const {
    // One unsigned comparison covers both ends of the range: seed -1 becomes 4294967295 and fails
    // like any seed that is too large.
    if (m_globalDataManager == nullptr || static_cast<unsigned>(seed) >= static_cast<unsigned>(MAX_RULES_SEED))
        return -1;
    const int value = m_globalDataManager->GetSeedCfg(seed).ReviseTokenLevel;
    // A stored 0 or negative level is reported as -1, the same answer as for a bad seed, so
    // callers test for one value.
    return value > 0 ? value : -1;
}

int CRgnInfo::GetSeedMagicItemOnOff(int seed) const {
    if (m_globalDataManager == nullptr || static_cast<unsigned>(seed) >= static_cast<unsigned>(MAX_RULES_SEED))
        return 0;
    const int value = m_globalDataManager->GetSeedCfg(seed).MagicItemOnOff;
    // Here 0 is an ordinary setting, so just negatives are replaced. A result of 0 can therefore
    // also mean a bad seed or no data manager.
    return value >= 0 ? value : 0;
}

int CRgnInfo::GetSeedChannelWinRankScoreRate(int seed) const {
    if (m_globalDataManager == nullptr || static_cast<unsigned>(seed) >= static_cast<unsigned>(MAX_RULES_SEED))
        return 0;
    const int value = m_globalDataManager->GetSeedCfg(seed).ChannelWinRankScoreRate;
    return value >= 0 ? value : 0;
}

int CRgnInfo::GetSeedChannelLoseRankScoreRate(int seed) const {
    if (m_globalDataManager == nullptr || static_cast<unsigned>(seed) >= static_cast<unsigned>(MAX_RULES_SEED))
        return 0;
    const int value = m_globalDataManager->GetSeedCfg(seed).ChannelLoseRankScoreRate;
    return value >= 0 ? value : 0;
}

int CRgnInfo::GetSeedChannelGameMaxRankScore(int seed) const {
    if (m_globalDataManager == nullptr || static_cast<unsigned>(seed) >= static_cast<unsigned>(MAX_RULES_SEED))
        return 0;
    const int value = m_globalDataManager->GetSeedCfg(seed).ChannelGameMaxRankScore;
    return value >= 0 ? value : 0;
}

// ---- Achievements ----

bool CRgnInfo::LoadAchievementInfo(const char* path) {
    std::vector<_ACHIEVEMENT_INFO_DATA> rows;
    // Rows go into a local vector first, so a failed read leaves m_achievementInfo untouched.
    if (!LoadExcelDataToVector(&rows, path, false)) return false;
    for (const _ACHIEVEMENT_INFO_DATA& row : rows) {
        const int mapKind = row.iMapKind;  // packed field: copy before binding a reference
        // The first row of a map kind creates its vector. Nothing is cleared beforehand, so a
        // second load adds to the first, and the growth can invalidate row pointers handed out
        // earlier.
        m_achievementInfo[mapKind].push_back(row);
    }
    return true;
}

bool CRgnInfo::LoadAchievementGroup(const char* path) {
    std::vector<_ACHIEVEMENT_GROUP_DATA> rows;
    if (!LoadExcelDataToVector(&rows, path, false)) return false;
    for (const _ACHIEVEMENT_GROUP_DATA& row : rows) {
        const int box = row.iBoxIndex;  // packed field: copy before binding a reference
        // Groups are keyed by box index, which is what the achievement rows use to refer to them.
        m_achievementGroup[box].push_back(row);
    }
    return true;
}

const std::vector<_ACHIEVEMENT_INFO_DATA>* CRgnInfo::GetAchievementInfoVecData_MapKind(int mapKind) const {
    auto it = m_achievementInfo.find(mapKind);
    return it == m_achievementInfo.end() ? nullptr : &it->second;
}

// The table is keyed by map kind, so finding a box means scanning the rows of each kind. If
// several rows share the box, the first one met is returned.
const _ACHIEVEMENT_INFO_DATA* CRgnInfo::GetAchievementInfoData_BoxIndex(int box) const {
    for (const auto& entry : m_achievementInfo)
        for (const _ACHIEVEMENT_INFO_DATA& row : entry.second)
            if (row.iBoxIndex == box) return &row;
    return nullptr;
}

const std::vector<_ACHIEVEMENT_GROUP_DATA>* CRgnInfo::GetAchievementGroupData(int box) const {
    auto it = m_achievementGroup.find(box);
    return it == m_achievementGroup.end() ? nullptr : &it->second;
}

const _ACHIEVEMENT_GROUP_DATA* CRgnInfo::GetAchievementGroupData(const std::vector<_ACHIEVEMENT_GROUP_DATA>* rows,
                                                                int key) const {
    // Accepting null lets the result of the box lookup be passed straight in, as
    // GetAchievementGroupData_Box does.
    if (rows == nullptr) return nullptr;
    for (const _ACHIEVEMENT_GROUP_DATA& row : *rows)
        if (row.iAchievementKey == key) return &row;
    return nullptr;
}

const _ACHIEVEMENT_GROUP_DATA* CRgnInfo::GetAchievementGroupData_Box(int box, int key) const {
    return GetAchievementGroupData(GetAchievementGroupData(box), key);
}

// Joins the two tables: the map kind selects achievement rows, and each row's box index selects a
// group to search for the key. Boxes are tried in load order and the first hit wins.
const _ACHIEVEMENT_GROUP_DATA* CRgnInfo::GetAchievementGroupData_Map(int mapKind, int key) const {
    const std::vector<_ACHIEVEMENT_INFO_DATA>* rows = GetAchievementInfoVecData_MapKind(mapKind);
    if (rows == nullptr) return nullptr;
    for (const _ACHIEVEMENT_INFO_DATA& row : *rows) {
        const _ACHIEVEMENT_GROUP_DATA* found = GetAchievementGroupData_Box(row.iBoxIndex, key);
        if (found) return found;
    }
    return nullptr;
}
