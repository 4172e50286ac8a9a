// @file The rank, tier and reward tables: all-rank grades, tiers, sleeping and new players, albums, daily gold.
#include "rules/TarnelItemManager.h"

#include <algorithm>
#include <cstring>

#include "data/DataFileBuffer.h"
#include "data/DataFileReaders.h"
#include "rules/TarnelItemWeightedWalk.h"
#include "text/RandomValue.h"

namespace {

/// The row at index i of a list, null outside it.
template <class T>
const T* RowAt(const std::vector<T>& rows, int64_t i) {
    // The index is 64 bits wide so that callers can add or subtract before the check without
    // overflow. Negative values are refused before the cast, which would turn -1 into a huge
    // index.
    if (i < 0 || i >= static_cast<int64_t>(rows.size())) return nullptr;
    return &rows[static_cast<size_t>(i)];
}

}  // namespace

// Empties the containers and zeroes the fixed records. Row pointers handed out earlier by the
// getters must not be used after this call.
void TarnelItemManager::ClearRewardTables() {
    m_vecRankReward.clear();
    // This is a fixed array, not a list: after the clear GetPlayRewardInfo still returns a row for
    // 0 to 5, with all its bytes zero.
    std::memset(m_playReward, 0, sizeof(m_playReward));
    m_vecAllRankRewardPro.clear();
    m_vecAllRankReward.clear();
    m_vecRankTier.clear();
    m_vecSleepUserReward.clear();
    std::memset(&m_returnRecommenderReward, 0, sizeof(m_returnRecommenderReward));
    m_vecNewPlayerReward.clear();
    std::memset(&m_firstLoginReward, 0, sizeof(m_firstLoginReward));
    m_mapOldVersionReward.clear();
    m_vecRewardThreeTimeGame.clear();
    // Zero also means "not set yet" to LoadRewardThreeTimeGame, which takes a new value only while
    // this is 0.
    m_nRewardThreeTimeGameValue = 0;
    m_mapAlbumReward.clear();
    m_vecGameRewardAddForAlbum.clear();
    m_vecInviteFriendReward.clear();
    m_vecDailyGoldReward.clear();
    // Must drop together with the rows, because GetDailyGoldReward hands both to the weighted
    // pick.
    m_nDailyGoldTotalWeight = 0;
    m_mapGameResultBonusRate.clear();
    m_mapPKWinnerReward.clear();
}

// ---- Rank rewards and play rewards ----

bool TarnelItemManager::LoadRankRewardInfo(const char* path) {
    if (!AcceptPath(path)) return false;
    return LoadDataFileRecordsToVector(&m_vecRankReward, path, eDataFileSizeCheck::Minimum);
}

const _RANK_REWARD_INFO* TarnelItemManager::GetRankRewardInfo(int i) const { return RowAt(m_vecRankReward, i); }

bool TarnelItemManager::LoadPlayRewardInfo(const char* path) {
    if (!AcceptPath(path)) return false;
    DataFileBuffer file(path);
    // The copy below takes sizeof(m_playReward) bytes whatever the file holds, so a shorter file
    // has to be refused first. A longer one passes if its size is accepted as whole records, and
    // its extra rows are ignored. A refused file leaves the present rows alone.
    if (!file.found() || file.size() < sizeof(m_playReward) || !file.isWholeRecords(sizeof(_PLAY_REWARD_INFO)))
        return false;
    std::memcpy(m_playReward, file.data(), sizeof(m_playReward));
    return true;
}

const _PLAY_REWARD_INFO* TarnelItemManager::GetPlayRewardInfo(int i) const {
    return i >= 0 && i < 6 ? &m_playReward[i] : nullptr;
}

// ---- All-rank grades ----

bool TarnelItemManager::LoadAllRankRewardInfo(const char* path, bool graded) {
    if (!AcceptPath(path)) return false;
    // The rows are read into a local list and moved in only after a full read, so a failed load
    // leaves the list in use unchanged. The graded flag chooses which of the two lists is
    // replaced.
    std::vector<_ALLRANK_REWARD_INFO> rows;
    if (!LoadDataFileRecordsToVector(&rows, path, eDataFileSizeCheck::Minimum)) return false;
    (graded ? m_vecAllRankRewardPro : m_vecAllRankReward) = std::move(rows);
    return true;
}

// Returns the index of the first row whose nMinScore is reached, so the rows must run from the
// highest minimum down. With minimums 3000, 2000 and 1000, a score of 2500 gives grade 1. If no
// row is reached, grade is -1 and the result is false.
bool TarnelItemManager::GetGrade_AllRankRewardInfoPro(int64_t score, int& grade) const {
    grade = -1;
    for (size_t i = 0; i < m_vecAllRankRewardPro.size(); ++i) {
        if (m_vecAllRankRewardPro[i].nMinScore <= score) {
            grade = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

// Takes the zero-based grade that GetGrade_AllRankRewardInfoPro gives out; its -1 for "no grade"
// comes back as null.
const _ALLRANK_REWARD_INFO* TarnelItemManager::GetAllRankRewardInfoProToGrade(int g) const {
    return RowAt(m_vecAllRankRewardPro, g);
}

const _ALLRANK_REWARD_INFO* TarnelItemManager::GetAllRankRewardInfoToGrade(int g) const {
    return RowAt(m_vecAllRankReward, g);
}

// The row is a moved on by b. One step past the end is still accepted and yields the last row:
// with 5 rows, 4 and 1 make 5 and return row 4, while 4 and 2 make 6 and return null.
const _ALLRANK_REWARD_INFO* TarnelItemManager::GetAllRankRewardInfoPro(int a, int b) const {
    // The empty check is needed for the clamp below, where count - 1 would otherwise be -1.
    if (a < 0 || m_vecAllRankRewardPro.empty()) return nullptr;
    const int64_t count = static_cast<int64_t>(m_vecAllRankRewardPro.size());
    // Widened before the addition, so two large ints cannot overflow.
    const int64_t i = static_cast<int64_t>(a) + b;
    if (i > count || i < 0) return nullptr;
    return &m_vecAllRankRewardPro[static_cast<size_t>(std::min(i, count - 1))];
}

// Each row covers the ranks up to its nMaxRank, and the first row that reaches the rank is taken.
// With limits 1, 3 and 10, rank 2 gets the row of 3. This needs rows ascending by nMaxRank.
const _ALLRANK_REWARD_INFO* TarnelItemManager::GetAllRankRewardInfo(int rank) const {
    // The last row sets the worst rank that is rewarded. An empty list makes the limit 0, which
    // turns every rank away.
    const int32_t last = m_vecAllRankReward.empty() ? 0 : m_vecAllRankReward.back().nMaxRank;
    if (rank <= 0 || rank > last) return nullptr;
    for (const _ALLRANK_REWARD_INFO& row : m_vecAllRankReward)
        if (row.nMaxRank >= rank) return &row;
    return nullptr;
}

// The largest rank number the third row covers, or 0 when there are fewer than three rows.
int TarnelItemManager::GetAllRankRewardMinRank() const {
    return m_vecAllRankReward.size() >= 3 ? m_vecAllRankReward[2].nMaxRank : 0;
}

// Reads the front row, which holds the highest minimum as long as the list keeps the descending
// order that the grade search needs.
int TarnelItemManager::GetAllRankRewardMaxMinPoint() const {
    return m_vecAllRankRewardPro.empty() ? 0 : m_vecAllRankRewardPro.front().nMinScore;
}

// Grades count from 1 here, unlike the zero-based index of the grade search: grade 1 reads row 0.
// No such row gives -1, which keeps a price of 0 distinct. The widening lets even the smallest int
// be lowered by one.
int TarnelItemManager::GetRankShieldprice(int grade) const {
    const _ALLRANK_REWARD_INFO* row = RowAt(m_vecAllRankRewardPro, static_cast<int64_t>(grade) - 1);
    return row != nullptr ? row->nShieldPrice : -1;
}

// ---- Tiers ----

bool TarnelItemManager::LoadRankTierInfo(const char* path) {
    if (!AcceptPath(path)) return false;
    return LoadExcelDataToVector(&m_vecRankTier, path, false);
}

namespace {

// Rows with a kind outside 1 to 6 or a tier outside 1 to 3 never count as reached, whatever the
// score. Both tier searches rely on this filter.
bool IsReachedTier(const _RANK_TIER_INFO& row, int64_t score) {
    return row.nRankKind >= 1 && row.nRankKind <= 6 && row.nTier >= 1 && row.nTier <= 3 && row.nMinScore <= score;
}

}  // namespace

// The lowest tier number reached within the kind wins, in whatever order the rows stand. With tier
// 3 from 0, tier 2 from 100 and tier 1 from 200, a score of 150 gives 2. An unknown kind, or no
// row reached, gives 3.
int TarnelItemManager::GetRankTierInfoByScore(int64_t score, int kind) const {
    if (kind < 1 || kind > 6) return 3;
    int tier = 3;
    for (const _RANK_TIER_INFO& row : m_vecRankTier)
        if (row.nRankKind == kind && IsReachedTier(row, score) && row.nTier < tier) tier = row.nTier;
    return tier;
}

const _RANK_TIER_INFO* TarnelItemManager::GetRankTierInfoByScore(int64_t score) const {
    // The leading colons are needed: without them the name would resolve to the member overloads,
    // not to the free function.
    return ::GetRankTierInfoByScore(m_vecRankTier, score);
}

// Among the reached rows the lowest nRankKind wins, and nTier only decides within the same kind:
// kind 2 tier 3 beats kind 3 tier 1. On a full tie the earlier row stays. The result points into
// the caller's list, or is null if no row is reached.
const _RANK_TIER_INFO* GetRankTierInfoByScore(const std::vector<_RANK_TIER_INFO>& rows, int64_t score) {
    const _RANK_TIER_INFO* best = nullptr;
    for (const _RANK_TIER_INFO& row : rows) {
        if (!IsReachedTier(row, score)) continue;
        if (best == nullptr || row.nRankKind < best->nRankKind ||
            (row.nRankKind == best->nRankKind && row.nTier < best->nTier))
            best = &row;
    }
    return best;
}

// ---- Sleeping, returning, new and old-version players ----

bool TarnelItemManager::LoadSleepPlayerRewardItem(const char* path) {
    if (!AcceptPath(path)) return false;
    // The old rows go before the read, so pointers from GetSleepUserReward are void from here on,
    // even if the read fails.
    m_vecSleepUserReward.clear();
    return LoadDataFileRecordsToVector(&m_vecSleepUserReward, path, eDataFileSizeCheck::Minimum);
}

// Searches from the back for an active row of this kind whose threshold is reached. With ascending
// thresholds 7, 14 and 30, a value of 20 returns the 14 row; rows in another order would not give
// the closest threshold.
const _SLEEPUSER_REWARD_INFO* TarnelItemManager::GetSleepUserReward(int value, int kind) const {
    for (auto row = m_vecSleepUserReward.rbegin(); row != m_vecSleepUserReward.rend(); ++row)
        if (row->nActive == 1 && row->nThreshold <= value && row->nKind == kind) return &*row;
    return nullptr;
}

bool TarnelItemManager::LoadReturnRecommenderRewardInfo(const char* path) {
    if (!AcceptPath(path)) return false;
    return LoadDataFileFirstRecord(path, &m_returnRecommenderReward);
}

bool TarnelItemManager::LoadNewPlayerRewardItem(const char* path) {
    if (!AcceptPath(path)) return false;
    return LoadDataFileRecordsToVector(&m_vecNewPlayerReward, path, eDataFileSizeCheck::Minimum);
}

// A linear search; when a key is repeated, the first row in the list is returned.
const _NEWPLAYER_REWARD_INFO* TarnelItemManager::GetNewPlayerReward(int key) const {
    for (const _NEWPLAYER_REWARD_INFO& row : m_vecNewPlayerReward)
        if (row.nKey == key) return &row;
    return nullptr;
}

bool TarnelItemManager::LoadFacebook_first_login_reward(const char* path) {
    if (!AcceptPath(path)) return false;
    return LoadDataFileFirstRecord(path, &m_firstLoginReward);
}

bool TarnelItemManager::LoadOLDVersionReward(const char* path) {
    if (!AcceptPath(path)) return false;
    return LoadDataFileRecords<_OLD_VERSION_REWARD>(path, eDataFileSizeCheck::Minimum,
                                                    [&](const _OLD_VERSION_REWARD& row) {
                                                        // Rows are appended in reading order under their
                                                        // client kind. The map should be empty before a
                                                        // load, as after ClearRewardTables, or the rows of
                                                        // both reads stand side by side.
                                                        m_mapOldVersionReward[row.nClientKind].push_back(row);
                                                    });
}

const std::vector<_OLD_VERSION_REWARD>* TarnelItemManager::Get_OLD_Version_Reward(int kind) const {
    // Only kinds 0 and 1 are served, even if the table holds rows of another kind.
    if (kind != 0 && kind != 1) return nullptr;
    return datafile::FindRecord(m_mapOldVersionReward, kind);
}

// ---- Three-games bonus, albums, invitations ----

bool TarnelItemManager::LoadRewardThreeTimeGame(const char* path) {
    if (!AcceptPath(path)) return false;
    return LoadDataFileRecords<_REWARD_THREE_TIME_GAME>(path, eDataFileSizeCheck::Minimum,
                                                        [&](const _REWARD_THREE_TIME_GAME& row) {
                                                            // The first nonzero held value is kept: 0, 5, 8
                                                            // leaves 5. This stands before the active test, so a
                                                            // row that is switched off can still supply it.
                                                            if (m_nRewardThreeTimeGameValue == 0)
                                                                m_nRewardThreeTimeGameValue = row.nHeldValue;
                                                            if (row.nActive == 1) m_vecRewardThreeTimeGame.push_back(row);
                                                        });
}

bool TarnelItemManager::LoadAlbumRewardInfo(const char* path) {
    if (!AcceptPath(path)) return false;
    return LoadDataFileRecords<_ALBUM_REWARD_INFO>(path, eDataFileSizeCheck::Minimum,
                                                   [&](const _ALBUM_REWARD_INFO& row) {
                                                       // A repeated album id keeps the row already held and
                                                       // reports false to the reader.
                                                       return m_mapAlbumReward.emplace(row.nAlbumId, row).second;
                                                   });
}

const _ALBUM_REWARD_INFO* TarnelItemManager::GetAlbuminfo(int id) const {
    return datafile::FindRecord(m_mapAlbumReward, id);
}

bool TarnelItemManager::Load_Game_Reward_Add_for_Album(const char* path) {
    if (!AcceptPath(path)) return false;
    return LoadExcelDataToVector(&m_vecGameRewardAddForAlbum, path, true);
}

bool TarnelItemManager::LoadInviteFriendRewardItemList(const char* path) {
    if (!AcceptPath(path)) return false;
    m_vecInviteFriendReward.clear();
    return LoadDataFileRecordsToVector(&m_vecInviteFriendReward, path, eDataFileSizeCheck::Minimum);
}

// ---- Daily gold, result bonus rates, rank reward items, arena winners ----

bool TarnelItemManager::LoadDailyReward(const char* path) {
    if (!AcceptPath(path)) return false;
    if (!LoadExcelDataToVector(&m_vecDailyGoldReward, path, false)) return false;
    // The total is the weight of the rows held: a second read replaces the rows, so it replaces the total too.
    m_nDailyGoldTotalWeight = 0;
    // GetDailyGoldReward depends on this sum matching the weights of the rows exactly, so a change
    // to the rows must bring the total along.
    for (const DAILY_GOLD_REWARD& row : m_vecDailyGoldReward) m_nDailyGoldTotalWeight += row.nWeight;
    return true;
}

// Draws twice: first a row by weight, then an amount from that row's limits. If no row is picked
// the result is 0 and kind keeps the caller's value, so kind means something only after a
// successful pick.
int TarnelItemManager::GetDailyGoldReward(int& kind) const {
    std::vector<const DAILY_GOLD_REWARD*> rows;
    // The pick works on pointers, which stay good because the list does not change during the
    // call.
    for (const DAILY_GOLD_REWARD& row : m_vecDailyGoldReward) rows.push_back(&row);
    const DAILY_GOLD_REWARD* row = tarnelitem::WeightedPick(rows, m_nDailyGoldTotalWeight,
                                                            [](const DAILY_GOLD_REWARD& r) { return r.nWeight; });
    if (row == nullptr) return 0;
    kind = row->nRewardKind;
    return GetBigRandomValue(row->nMinAmount, row->nMaxAmount);
}

bool TarnelItemManager::Load_reward_gameresult_bonus_rate(const char* path) {
    if (!AcceptPath(path)) return false;
    return LoadExcelDataToMap(&m_mapGameResultBonusRate, path);
}

// A missing key and a row with a rate of 0 look the same to the caller.
int TarnelItemManager::Get_reward_gameresult_bonus_rate(int key) const {
    const REWAR_GAMERESULT_BONUS_RATE* row = datafile::FindRecord(m_mapGameResultBonusRate, key);
    return row != nullptr ? row->nBonusRate : 0;
}

bool TarnelItemManager::LoadRankRewardItemList(const char* path, std::vector<int>& list) const {
    if (!AcceptPath(path)) return false;
    // Cleared only after the path is accepted: a refused path leaves the caller's list as it was,
    // while any later failure has already dropped the old content.
    list.clear();
    return LoadDataFileRecords<int32_t>(path, eDataFileSizeCheck::Minimum, [&](int32_t id) {
        // Each id must name a known item, so the item table has to be loaded first. An unknown id
        // reports false to the reader, and the ids added before it stay in the list.
        if (!FindItemInfo(id)) return false;
        list.push_back(id);
        return true;
    });
}

const _PK_WINNER_REWARD_INFO* TarnelItemManager::GetPKWinnerRewardInfo(int key) const {
    return datafile::FindRecord(m_mapPKWinnerReward, key);
}
