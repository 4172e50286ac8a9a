// @file The rules tables: story weights, free charge, levels, bosses, festival settings and land-down conditions.
#include "rules/CRgnInfo.h"

#include <cstring>
#include <limits>

#include "data/DataFileBuffer.h"
#include "data/DataFileReaders.h"
#include "text/RandomValue.h"
#include "text/SaturatingMath.h"

namespace {

/// Reads at least `minCount` whole records of T; false for a missing, empty or partial file.
template <typename T>
bool ReadRecords(const char* path, size_t minCount, std::vector<T>& out) {
    // A failure at any check leaves `out` untouched, because it is resized only after the file has
    // passed them all.
    if (datafile::IsEmptyPath(path)) return false;
    DataFileBuffer file(path);
    if (!file.found() || file.size() == 0 || !file.isWholeRecords(sizeof(T))) return false;
    const size_t count = file.recordCount(sizeof(T));
    if (count < minCount) return false;
    out.resize(count);
    // Raw bytes become records here, so T must be trivially copyable and its layout must match the
    // file byte for byte.
    std::memcpy(out.data(), file.data(), count * sizeof(T));
    return true;
}

}  // namespace

// ---- Story weights and free charge ----

bool CRgnInfo::LoadStoryDicePercent(const char* path) {
    // Only the first row is used; further rows in the file are accepted and ignored.
    std::vector<stStoryDicePercent> rows;
    if (!ReadRecords(path, 1, rows)) return false;
    m_dicePercent = rows.front();
    // The weights are turned into running sums in place, so a draw can be compared with each entry
    // in turn: 10, 20, 30 become 10, 30, 60. The sum is kept in 64 bits and clamped on storing, so
    // large weights saturate instead of wrapping.
    int64_t sum = 0;
    for (int i = 0; i < STORY_DICE_PAIRS; ++i) {
        sum += m_dicePercent.iWeight[i];
        m_dicePercent.iWeight[i] = ClampToInt32(sum);
    }
    m_hasDicePercent = true;
    return true;
}

// Each column is summed down the rows, so a row ends up holding the upper bound of its own share,
// and the column's last sum is kept as the total that GetBokbulbokCard draws against. Rows beyond
// the fixed array are ignored.
bool CRgnInfo::LoadBokbulbokCard(const char* path) {
    std::vector<stBokbulbokCardPro> rows;
    if (!ReadRecords(path, BOKBULBOK_CARD_NUM, rows)) return false;
    std::memcpy(m_bokCard, rows.data(), sizeof(m_bokCard));
    for (int column = 0; column < BOKBULBOK_CARD_COLUMNS; ++column) {
        int64_t sum = 0;
        for (stBokbulbokCardPro& card : m_bokCard) {
            sum += card.iWeight[column];
            card.iWeight[column] = ClampToInt32(sum);
        }
        m_bokCardTotal[column] = ClampToInt32(sum);
    }
    // Set last, so the getters answer null or 0 until the sums and totals are complete.
    m_hasBokCard = true;
    return true;
}

// Same scheme as LoadBokbulbokCard: weights become running sums per column. A column here is not
// picked by the turn count but by the `iTargetColumn` of the drawn card.
bool CRgnInfo::LoadBokbulbokTarget(const char* path) {
    std::vector<stBokbulbokTargetPro> rows;
    if (!ReadRecords(path, BOKBULBOK_TARGET_NUM, rows)) return false;
    std::memcpy(m_bokTarget, rows.data(), sizeof(m_bokTarget));
    for (int column = 0; column < BOKBULBOK_TARGET_COLUMNS; ++column) {
        int64_t sum = 0;
        for (stBokbulbokTargetPro& target : m_bokTarget) {
            sum += target.iWeight[column];
            target.iWeight[column] = ClampToInt32(sum);
        }
        m_bokTargetTotal[column] = ClampToInt32(sum);
    }
    m_hasBokTarget = true;
    return true;
}

// The row returned holds running sums, not the weights of the file; a single weight is the
// difference from the row before. The unsigned comparison also turns away negative indexes.
const stBokbulbokCardPro* CRgnInfo::GetBokbulbokCardPro(int index) const {
    if (!m_hasBokCard || static_cast<unsigned>(index) >= static_cast<unsigned>(BOKBULBOK_CARD_NUM)) return nullptr;
    return &m_bokCard[index];
}

int CRgnInfo::GetBokbulbokCardTotal(int column) const {
    if (!m_hasBokCard || static_cast<unsigned>(column) >= static_cast<unsigned>(BOKBULBOK_CARD_COLUMNS)) return 0;
    return m_bokCardTotal[column];
}

const stBokbulbokTargetPro* CRgnInfo::GetBokbulbokTargetPro(int index) const {
    if (!m_hasBokTarget || static_cast<unsigned>(index) >= static_cast<unsigned>(BOKBULBOK_TARGET_NUM)) return nullptr;
    return &m_bokTarget[index];
}

int CRgnInfo::GetBokbulbokTargetTotal(int column) const {
    if (!m_hasBokTarget || static_cast<unsigned>(column) >= static_cast<unsigned>(BOKBULBOK_TARGET_COLUMNS)) return 0;
    return m_bokTargetTotal[column];
}

// Draws a card by weight: a number from 1 to the column's total picks the first card whose running
// sum reaches it. With sums 20, 50, 100 for cards 1 to 3, a draw of 20 gives card 1, 21 gives card
// 2 and 51 gives card 3. A result of 0 means no card.
int CRgnInfo::GetBokbulbokCard(int turnsPlayed) const {
    if (!m_hasBokCard) return 0;
    // The turn count selects the weight column: up to 8 turns use column 0, 9 to 16 use column 1,
    // and 17 or more use column 2.
    const int column = turnsPlayed <= 8 ? 0 : (turnsPlayed <= 16 ? 1 : 2);
    const int total = m_bokCardTotal[column];
    // A total outside 1..9999 yields no card; the lower bound also keeps the random range from
    // being empty.
    if (total < 1 || total > 9999) return 0;
    const int r = GetUniformRandomValue(1, total);
    // Row 0 is never a result, since 0 already means "none"; any weight it carries falls to card 1
    // through the running sum.
    for (int card = 1; card < BOKBULBOK_CARD_NUM; ++card)
        if (m_bokCard[card].iWeight[column] >= r) return card;
    return BOKBULBOK_CARD_NUM - 1;
}

// Second half of the draw: `card` is a result of GetBokbulbokCard, and both tables must be loaded.
// A card of 0 gives 0 again, so "no card" passes through.
int CRgnInfo::GetBokbulbokTarget(int card) const {
    if (!m_hasBokCard || !m_hasBokTarget || card < 1 || card >= BOKBULBOK_CARD_NUM) return 0;
    const int column = m_bokCard[card].iTargetColumn;
    // The column comes from the data file, so it is checked before it indexes the totals.
    if (column < 0 || column >= BOKBULBOK_TARGET_COLUMNS) return 0;
    const int total = m_bokTargetTotal[column];
    if (total < 1 || total > 9999) return 0;
    const int r = GetUniformRandomValue(1, total);
    for (int target = 1; target < BOKBULBOK_TARGET_NUM; ++target)
        if (m_bokTarget[target].iWeight[column] >= r) return target;
    return BOKBULBOK_TARGET_NUM - 1;
}

bool CRgnInfo::LoadFreeCharge(const char* path) {
    std::vector<stFreeChargeInfo> rows;
    if (!ReadRecords(path, 1, rows)) return false;
    m_freeCharge = rows.front();
    // The multiplication runs in 64 bits and is then clamped: 5 becomes 300000, while values from
    // 35792 up would pass the int32 range and saturate.
    m_freeCharge.iChargeTime = ClampToInt32(static_cast<int64_t>(m_freeCharge.iChargeTime) * 60000);
    m_hasFreeCharge = true;
    return true;
}

// ---- Levels ----

bool CRgnInfo::LoadPlayerLv(const char* path) {
    // A null path counts as success and keeps the levels already held.
    if (path == nullptr) return true;
    std::vector<stLevelTableInfo> rows;
    if (!ReadRecords(path, 1, rows)) return false;
    // Rows overwrite the existing entries and the vector grows only when needed, so it can be
    // longer than the loaded table. `m_levelCount`, not the vector's size, is the bound for every
    // lookup.
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i < m_levels.size())
            m_levels[i] = rows[i];
        else
            m_levels.push_back(rows[i]);
    }
    m_levelCount = static_cast<int>(rows.size());
    MAX_PLAYER_LEVEL = m_levelCount;
    return true;
}

bool CRgnInfo::LoadPlayerLvReward(const char* path) {
    if (path == nullptr) return true;
    // Cleared before the level check, so a call without a loaded level table leaves the lists
    // empty.
    for (std::vector<int>& list : m_levelRewards) list.clear();
    // LoadPlayerLv has to run first; without levels the reward file is not read at all, and that
    // is still a success.
    if (m_levelCount == 0) return true;
    std::vector<stLevelRewardTableInfo> rows;
    if (!LoadExcelDataToVector(&rows, path, false)) return false;
    for (const stLevelRewardTableInfo& row : rows) {
        if (static_cast<unsigned>(row.iListIndex) >= static_cast<unsigned>(MAX_LEVEL_REWARD_LIST)) return false;
        const int itemId = row.iItemId;  // packed field: copy before binding a reference
        // Rows with an item id of 0 or less add nothing, so a list can stay empty.
        if (itemId > 0) m_levelRewards[row.iListIndex].push_back(itemId);
    }
    return true;
}

bool CRgnInfo::LoadPlayerLvPoint(const char* path) {
    if (path == nullptr) return true;
    return LoadExcelDataToVector(&m_levelPoints, path, true);
}

// Levels count from 1 and rely on `iExp` rising from row to row. With thresholds 0, 100, 300, an
// exp of 50 gives level 1, 100 gives level 2, and 300 or more gives level 3. Without a table the
// answer is 0.
int CRgnInfo::GetExpToLevel(int64_t exp) const {
    if (m_levelCount <= 0) return 0;
    if (exp >= m_levels[m_levelCount - 1].iExp) return m_levelCount;
    for (int i = 1; i < m_levelCount; ++i)
        if (exp < m_levels[i].iExp) return i;
    return 0;
}

// `level` counts from 1 while rows count from 0. With thresholds 0, 100, 300, level 2 answers 100,
// the exp at which GetExpToLevel begins to return 2.
int64_t CRgnInfo::GetLevelToMaxExp(int level) const {
    if (level < 1 || level > m_levelCount) return 0;
    return m_levels[level - 1].iExp;
}

// Compares the levels reached, not the amounts, and the order of the two does not matter: with
// thresholds 0, 100, 300, the pair 10 and 90 gives false, 90 and 100 gives true.
bool CRgnInfo::CheckLevelUP(int64_t expA, int64_t expB) const { return GetExpToLevel(expA) != GetExpToLevel(expB); }

bool CRgnInfo::GetLevelTableInfo(int index, stLevelTableInfo& out) const {
    if (index < 0 || index >= m_levelCount) return false;
    out = m_levels[index];
    return true;
}

// Null means an index out of range; a valid index without rewards gives an empty list.
const std::vector<int>* CRgnInfo::GetLevelRewardTable(int index) const {
    if (static_cast<unsigned>(index) >= static_cast<unsigned>(MAX_LEVEL_REWARD_LIST)) return nullptr;
    return &m_levelRewards[index];
}

// The first matching row wins. The pointer leads into `m_levelPoints`, so do not keep it across a
// reload.
const GAME_RESULT_REWARD_INFO* CRgnInfo::GetGameResultRewardInfo(int key1, int key2) const {
    for (const GAME_RESULT_REWARD_INFO& row : m_levelPoints)
        if (row.iKey1 == key1 && row.iKey2 == key2) return &row;
    return nullptr;
}

// ---- Bosses ----

bool CRgnInfo::LoadBossAtt(const char* path) {
    if (datafile::IsEmptyPath(path)) return true;
    std::vector<BOSS_ATT> rows;
    if (!ReadRecords(path, 1, rows)) return false;
    for (const BOSS_ATT& row : rows) {
        const int index = row.index;  // packed field: copy before binding a reference
        // emplace keeps the row already stored, so the first of two rows with the same index wins.
        m_bossAtt.emplace(index, row);
    }
    return true;
}

bool CRgnInfo::LoadBossSkill(const char* path) {
    std::vector<BOSS_SKILL> rows;
    if (!ReadRecords(path, 1, rows)) return false;
    for (const BOSS_SKILL& row : rows) {
        const int boss = row.iBossIndex;  // packed field: copy before binding a reference
        // The `iList` field sorts rows into reward (1) or counter (0) lists per boss; other values
        // are skipped. Unlike the story tables, rows keep their own weights and the sum is held in
        // a separate map.
        if (row.iList == 1) {
            m_bossReward[boss].push_back(row);
            m_bossRewardSum[boss] = ClampToInt32(static_cast<int64_t>(m_bossRewardSum[boss]) + row.iWeight);
        } else if (row.iList == 0) {
            m_bossCounter[boss].push_back(row);
            m_bossCounterSum[boss] = ClampToInt32(static_cast<int64_t>(m_bossCounterSum[boss]) + row.iWeight);
        }
    }
    return true;
}

bool CRgnInfo::LoadBossDice(const char* path) { return ReadRecords(path, 1, m_bossDice); }

bool CRgnInfo::LoadUserAtt(const char* path) {
    std::vector<USER_ATT> rows;
    if (!ReadRecords(path, 1, rows)) return false;
    for (USER_ATT row : rows) {
        // Kind and value are packed into one key: kind 3 with value 25 gives 25003. GetUserAtt
        // builds the same key, so both formulas must change together. Keys stay distinct as long
        // as kinds lie within 0..999.
        const int64_t key = static_cast<int64_t>(row.iKind) + static_cast<int64_t>(row.iValue) * 1000;
        // A key that does not fit an int is skipped rather than truncated, which could make it
        // collide with another row.
        if (key < std::numeric_limits<int>::min() || key > std::numeric_limits<int>::max()) continue;
        row.iKey = static_cast<int32_t>(key);
        m_userAtt.emplace(static_cast<int>(key), row);
    }
    return true;
}

const BOSS_ATT* CRgnInfo::GetBossAtt(int index) const {
    auto it = m_bossAtt.find(index);
    return it == m_bossAtt.end() ? nullptr : &it->second;
}

const USER_ATT* CRgnInfo::GetUserAtt(int kind, int value) const {
    const int64_t key = static_cast<int64_t>(kind) + static_cast<int64_t>(value) * 1000;
    if (key < std::numeric_limits<int>::min() || key > std::numeric_limits<int>::max()) return nullptr;
    auto it = m_userAtt.find(static_cast<int>(key));
    return it == m_userAtt.end() ? nullptr : &it->second;
}

// Counts the stored rows of kind 3; rows dropped as duplicates while loading are not counted.
int CRgnInfo::GetUserAttPlayerLevelCount() const {
    int count = 0;
    for (const auto& entry : m_userAtt)
        if (entry.second.iKind == 3) ++count;
    return count;
}

// No row for the sum means no bonus, hence 0; among equal sums the first row counts.
int CRgnInfo::GetBossDiceAddDamagePer(int diceSum) const {
    for (const BOSS_DICE& row : m_bossDice)
        if (row.iDiceSum == diceSum) return row.iDamagePer;
    return 0;
}

// Null means that no row of this type was loaded for the boss, so a list that is returned is never
// empty.
const std::vector<BOSS_SKILL>* CRgnInfo::GetBossSkillList(int boss, bool reward) const {
    const std::map<int, std::vector<BOSS_SKILL>>& lists = reward ? m_bossReward : m_bossCounter;
    auto it = lists.find(boss);
    return it == lists.end() ? nullptr : &it->second;
}

int CRgnInfo::GetBossSkillWeightSum(int boss, bool reward) const {
    const std::map<int, int>& sums = reward ? m_bossRewardSum : m_bossCounterSum;
    auto it = sums.find(boss);
    return it == sums.end() ? 0 : it->second;
}

const BOSS_SKILL* CRgnInfo::GetBossAttackReward(int boss, int skillId) const {
    const std::vector<BOSS_SKILL>* rows = GetBossSkillList(boss, true);
    if (rows == nullptr) return nullptr;
    for (const BOSS_SKILL& row : *rows)
        if (row.iSkillId == skillId) return &row;
    return nullptr;
}

const BOSS_SKILL* CRgnInfo::GetBossAttackCounter(int boss, int skillId) const {
    const std::vector<BOSS_SKILL>* rows = GetBossSkillList(boss, false);
    if (rows == nullptr) return nullptr;
    for (const BOSS_SKILL& row : *rows)
        if (row.iSkillId == skillId) return &row;
    return nullptr;
}

// ---- Festival settings and land-down conditions ----

bool CRgnInfo::LoadFestivalBlockSetting(const char* path) {
    std::vector<stFestivalBlockSet> rows;
    if (!ReadRecords(path, 1, rows)) return false;
    // Emptied only after a successful read, so a failed load keeps the previous settings.
    m_festival.clear();
    for (const stFestivalBlockSet& row : rows) m_festival.emplace(MakeRgnKey(row.iSeed, row.iMapKind), row);
    return true;
}

// Appends to `multiplesOut` without clearing it, so the caller decides what it starts with. A pair
// may have several rows, and each contributes one multiple.
void CRgnInfo::GetFestivalBlockSetting(int seed, int mapKind, std::vector<int>& multiplesOut) const {
    auto range = m_festival.equal_range(MakeRgnKey(seed, mapKind));
    // Seed and map kind are compared again, so a row of another pair sharing the key would not
    // slip in.
    for (auto it = range.first; it != range.second; ++it)
        if (it->second.iSeed == seed && it->second.iMapKind == mapKind) {
            const int multiple = it->second.iMultiple;  // packed field: copy before binding a reference
            multiplesOut.push_back(multiple);
        }
}

bool CRgnInfo::LoadDownLandCondition(const char* path) {
    std::vector<stDownLandCondition> rows;
    if (!ReadRecords(path, DOWN_LAND_CONDITION_NUM, rows)) return false;
    std::memcpy(m_downLand, rows.data(), sizeof(m_downLand));
    m_hasDownLand = true;
    return true;
}

// Rows start at two players: 2, 3 and 4 players use rows 0, 1 and 2.
const stDownLandCondition* CRgnInfo::GetDownLandCondition(int players) const {
    if (!m_hasDownLand || players < 2 || players > 4) return nullptr;
    return &m_downLand[players - 2];
}
