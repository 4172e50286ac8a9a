// @file The global state's ranking rules: rank records, friend-rank rewards, level texts, the week renewal and
// the figures of a finished game.
#include <cstring>
#include <string>
#include <vector>

#include "core/IShopServices.h"
#include "core/cGlobal.h"
#include "core/cZoneManager.h"
#include "data/cAllRankInfo.h"
#include "data/cBookMarkFriendInfo.h"
#include "data/cDataFileManager.h"
#include "data/cFriendInfo.h"
#include "data/cRoom.h"
#include "host/engine/EngineLog.h"
#include "rules/CRgnInfo.h"
#include "rules/TarnelItemManager.h"
#include "text/RandomValue.h"
#include "text/STRINGUTIL.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "text/cUtilRank.h"

namespace {

/// Rank reward rows read by the friend-rank reward, and the answers around them.
constexpr int kRankRewardRows = 4;
// Used only when the first reward row cannot be read.
constexpr int kDefaultRankRewardMinPlayer = 11;
// Also the starting value of the reward result, kept when a fixed-range row applies but the
// player's rank is beyond its limit.
constexpr int kNoReward = -1;
constexpr int kConsolationReward = 10;

/// Balance options (group 0) of the ranking-point bonus per level and its cap in hundredths of a percent.
constexpr int kRankingPointBonusOption = 36;
// 5000 stands for 50 percent, as values are in hundredths of a percent.
constexpr int64_t kRankingPointBonusCap = 5000;
/// The level (balance option of the room's seed) after which the instant-item choices end.
constexpr int kInstantItemLevelOption = 137;
/// Purchase guidance action of a level change.
constexpr int kGuidanceLevelAction = 6;
/// The icon kind of currencies.
constexpr int kCurrencyIconKind = 2;
/// Highest random score of the test renewal.
constexpr int64_t kTestRenewMaxScore = 999999;

/// Bookmark relation of a mutual bookmark.
constexpr int32_t kMutualBookmark = 4;

/// Fields of a seat's game-over record read by the result: server seat, two game values, best single score.
constexpr size_t kResultServerSeat = 73;
// These are byte offsets into the raw record, so they must change together with its layout.
constexpr size_t kResultGameValue1 = 236;
constexpr size_t kResultGameValue2 = 240;
constexpr size_t kResultSingleScore = 407;

// Copies the bytes instead of casting the pointer, because an offset such as 407 is not aligned
// for an 8-byte value. The caller must keep the offset plus the size of T within the record.
template <class T>
T ReadAt(const GAMEOVERUSERINFO& record, size_t offset) {
    T value;
    std::memcpy(&value, reinterpret_cast<const uint8_t*>(&record) + offset, sizeof(value));
    return value;
}

// A missing map and a missing key both give null, so callers need a single test.
template <class Map>
typename Map::mapped_type FindIn(Map* map, int64_t uid) {
    if (!map) return nullptr;
    auto found = map->find(uid);
    return found == map->end() ? nullptr : found->second;
}

// The map owns its records: the object is deleted before its entry is erased, and pointers handed
// out earlier by the matching getter become invalid.
template <class Map>
void DeleteIn(Map* map, int64_t uid) {
    if (!map) return;
    auto found = map->find(uid);
    if (found == map->end()) return;
    delete found->second;
    map->erase(found);
}

/// The ranking-point bonus of a level in hundredths of a percent, capped.
int64_t RankingPointBonus(cGlobal* global, int level) {
    // Level 1 and below earn no bonus; each further level adds one step. With an option value of
    // 25, level 11 gives 250, which is 2.5 percent.
    const int64_t steps = level > 0 ? level - 1 : 0;
    const int64_t value = global->GetOptionData(0, kRankingPointBonusOption) * steps;
    return value > kRankingPointBonusCap ? kRankingPointBonusCap : value;
}

// Returns a copy of the text, so the caller can replace placeholders without touching the string
// table.
std::string TableText(const char* key) { return cSingleton<cStringTable>::sharedClass()->getText(key).c_str(); }

}  // namespace

// ---- All-rank records ----

cAllRankInfo* cGlobal::GetAllRankInfo(int64_t uid) { return FindIn(m_AllRankData, uid); }

cAllRankInfo* cGlobal::GetAllRankInfoToMyLocation(int64_t uid) { return FindIn(m_AllRankDataToMyLocation, uid); }

void cGlobal::DeleteAllRankInfo(int64_t uid) { DeleteIn(m_AllRankData, uid); }

void cGlobal::DeleteAllRankInfoToMyLocation(int64_t uid) { DeleteIn(m_AllRankDataToMyLocation, uid); }

// ---- Ranks and rewards ----

int cGlobal::GetRankRewardMinPlayer() {
    const TarnelItemManager* items = GetTarnelItemManager();
    const _RANK_REWARD_INFO* row = items ? items->GetRankRewardInfo(0) : nullptr;
    return row ? row->nLowRank : kDefaultRankRewardMinPlayer;
}

// Finds the reward row that fits the number of ranked players and reports its limit or percentage
// together with the player's reward. A fixed row sets outLimit; a percentage row sets outLimit to
// -1 and fills outPercent. The first usable row decides.
void cGlobal::GetRankRange(int& outLimit, int& outPercent, int& outReward, bool lastWeek) {
    int count = 0;
    if (lastWeek)
        count = GetAppFriendLastWeekRankCount() + (m_MyPlayLastWeek ? 1 : 0);
    else
        count = GetAppFriendRankCount() + (m_MyUpdateDateTime != 0 ? 1 : 0);
    const int myRank = cUtil::GetRank(m_MyPlayer.getUserUid(), lastWeek);
    // A player missing from the rank cache holds no rank and qualifies for no range.
    const bool ranked = myRank >= 1;

    outLimit = 0;
    outPercent = 0;
    outReward = kNoReward;
    if (count < GetRankRewardMinPlayer()) {
        if (m_MyPlayLastWeek && m_MyLastWeekRankScore > 0) outReward = kConsolationReward;
        return;
    }
    const TarnelItemManager* items = GetTarnelItemManager();
    for (int i = 0; i < kRankRewardRows && items; ++i) {
        const _RANK_REWARD_INFO* row = items->GetRankRewardInfo(i);
        // Rows meant for more players than are present are skipped.
        if (!row || count < row->nLowRank) continue;
        // A fixed-range row needs a real upper bound that covers the count. A row with neither
        // such a bound nor a percentage falls through to the next one.
        if (row->nHighRank != -1 && count <= row->nHighRank && row->nPercent <= 0) {
            outLimit = row->nRankLimit;
            if (ranked && myRank <= row->nRankLimit) outReward = row->nRangeReward;
        } else if (row->nPercent > 0) {
            outLimit = -1;
            outPercent = row->nPercent;
            // Scaled before the division so that an exact share (3 of 10 at 30 %) compares equal.
            const float place = static_cast<float>(myRank) * 100.0f / static_cast<float>(count);
            // With 10 players and 30 percent, rank 4 gives 40 and gets the consolation reward,
            // while rank 3 still qualifies.
            if (!ranked || place > static_cast<float>(row->nPercent)) {
                outReward = kConsolationReward;
                return;
            }
            outReward = row->nRangeReward;
        } else {
            continue;
        }
        // First place replaces the range reward of either kind of row, so this must run after both
        // branches.
        if (myRank == 1) outReward = row->nFirstReward;
        return;
    }
    outReward = kConsolationReward;
}

bool cGlobal::isUseRankingShield() {
    const TarnelItemManager* items = GetTarnelItemManager();
    // A price of zero still counts as available; only a negative price means that no shield is
    // offered for the grade.
    return items && items->GetRankShieldprice(cUtil::GetMyGrade_AllRankRewardInfo()) >= 0;
}

const _ALLRANK_REWARD_INFO* cGlobal::getMyAllRankRewardInfo() {
    const TarnelItemManager* items = GetTarnelItemManager();
    if (!items) return nullptr;
    // The row for the player's exact overall rank has priority. Without one, the score is turned
    // into a grade, with negative scores treated as 0, and that grade's row is used.
    if (const _ALLRANK_REWARD_INFO* row = items->GetAllRankRewardInfo(m_MyCurrentAllRank)) return row;
    const int64_t score = m_MyPlayer.UI.weekRankScore < 0 ? 0 : m_MyPlayer.UI.weekRankScore;
    int grade = -1;
    if (!items->GetGrade_AllRankRewardInfoPro(score, grade)) return nullptr;
    return items->GetAllRankRewardInfoPro(grade, 0);
}

float cGlobal::getMyRankingPointBonus() {
    // Converts hundredths of a percent to percent, so the cap of 5000 comes out as 50.
    return static_cast<float>(RankingPointBonus(this, GetMyLevel())) / 100.0f;
}

std::string cGlobal::GetLevelBonusPercentStr(int level) {
    const int64_t value = RankingPointBonus(this, level);
    // Shows only the decimals that are needed: 200 gives "2", 250 gives "2.5" and 225 gives
    // "2.25".
    const int decimals = value % 10 != 0 ? 2 : (value % 100 != 0 ? 1 : 0);
    std::string text;
    STRINGUTIL::stringToPrintf(text, "%.*f", decimals, static_cast<double>(value) / 100.0);
    return text;
}

// ---- Levels ----

int64_t cGlobal::GetMyLevelToExp() { return m_MyPlayer.GetLevelToExp(); }

int64_t cGlobal::GetMyNextExp() { return m_MyPlayer.GetNextExp(); }

// Returns a share from 0 to 1, not a figure out of 100. With a level running from 1000 to 1500 and
// 1200 points, the result is 0.4.
float cGlobal::getMyLevelPercent() {
    const int64_t start = GetMyLevelToExp();
    const int64_t span = GetMyNextExp() - start;
    // A level without a positive span would otherwise lead to a division by zero or a negative
    // share.
    if (span < 1) return 0.0f;
    const float ratio = static_cast<float>(m_MyPlayer.UI.exp - start) / static_cast<float>(span);
    return ratio < 0.0f ? 0.0f : (ratio > 1.0f ? 1.0f : ratio);
}

void cGlobal::CheckVariableAfterLevelUp(int oldExp, int newExp) {
    const CRgnInfo* rules = m_RgnInfo;
    if (!rules) return;
    const int oldLevel = rules->GetExpToLevel(oldExp);
    const int newLevel = rules->GetExpToLevel(newExp);
    if (oldLevel == newLevel) return;
    // This is the step out of the level range in which the boosters cost nothing. Choices made
    // there are dropped, because the cost calculation would start to charge for them at the new
    // level.
    if (oldLevel == GetOptionData(kInstantItemLevelOption) && newLevel == oldLevel + 1) {
        m_UseODDItem = -1;
        m_UseDiceBooster = -1;
        m_UseWithDrawBooster = -1;
        m_RankingShield_flag = 0;
    }
    // Reached for any change of level, after the choices have been reset.
    ShopServices().updatePlayerAction(kGuidanceLevelAction, newLevel);
    SetPhaseContent(newLevel);
}

std::vector<int> cGlobal::getPlayerLevelRewardItems(int levelRow) { return m_MyPlayer.getLevelRewardItems(levelRow); }

int cGlobal::getPlayerLevelRewardItemId(int levelRow, int index) {
    const std::vector<int> items = getPlayerLevelRewardItems(levelRow);
    // An index outside the list gives 0 instead of reading past its end.
    if (index < 0 || index >= static_cast<int>(items.size())) return 0;
    return items[static_cast<size_t>(index)];
}

// Builds one line for the currency reward, if there is one, and one for each reward item that has
// a name. It is empty when the level has no row.
std::string cGlobal::GetLevelUpItemText(int level) {
    const CRgnInfo* rules = m_RgnInfo;
    stLevelTableInfo row{};
    // The table is addressed from zero, so level 5 reads row 4.
    if (!rules || !rules->GetLevelTableInfo(level - 1, row)) return std::string();
    std::string text;
    const cDataFileManager* tables = cSingleton<cDataFileManager>::getInstance();
    if (row.iCurrencyAmount > 0 && tables) {
        if (const _IconInfo* icon = tables->GetIconInfo(kCurrencyIconKind, row.iCurrencyId)) {
            // The length is bounded by the array size, because a key that fills the whole field
            // may have no terminating zero.
            std::string key(icon->stringIndex, strnlen(icon->stringIndex, sizeof(icon->stringIndex)));
            text = TableText(key.c_str());
            STRINGUTIL::replace(text, "##AMOUNT##", row.iCurrencyAmount);
            STRINGUTIL::replace(text, "##COMMA_AMOUNT##", cUtil::NumToMoney(row.iCurrencyAmount, 0, nullptr));
        }
    }
    const std::vector<int>* items = rules->GetLevelRewardTable(row.iRewardIndex);
    if (!items) return text;
    for (int id : *items) {
        std::string name;
        if (isSkillItem(id)) {
            name = GetSkillNameFromSkillStoreList(id);
        } else if (const _ITEM_INFO* item = GetItemInfo(id)) {
            std::string key(item->nameKey, strnlen(item->nameKey, sizeof(item->nameKey)));
            name = TableText(key.c_str());
        }
        if (name.empty()) continue;
        // The line break goes before each name except the first text, so the result neither starts
        // nor ends with an empty line.
        text += text.empty() ? name : "\n" + name;
    }
    return text;
}

// ---- Weekly renewal ----

namespace {

/// The renewal over the scores the source gives (the real ones, or random ones for the test path).
template <class Score>
void RenewWeekWith(cGlobal* global, Score score) {
    cUtil::rankingMan.Clear();
    cUtil::lastWeekRankingMan.Clear();
    if (cGlobal::FriendDataMap* friends = global->getFriendData()) {
        for (auto& entry : *friends) {
            cFriendInfo* f = entry.second;
            if (!f || !f->getIsFriend() || f->getUpdateDateTime() == 0) continue;
            f->setPlayLastWeek(true);
            f->setLastWeekScore(score(f->getScore()));
            // Reads the stored score back rather than calling the source again, since the random
            // source would return a different number.
            cUtil::lastWeekRankingMan.AddScoreInfo(_RankSortInfo{f->getLastWeekScore(), f->getUserUID()});
            f->setScore(0);
            f->setUpdateDateTime(0);
            f->setLastWeekRank(0);
        }
    }
    if (cGlobal::BookMarkFriendMap* bookmarks = global->getBookMarkFriend()) {
        for (auto& entry : *bookmarks) {
            cBookMarkFriendInfo* b = entry.second;
            // Someone who is both a friend and a bookmark was already handled above and would
            // otherwise appear twice in the ranking.
            if (!b || global->GetFriendInfo(entry.first)) continue;
            BookMarkFriendInfo* record = b->getInfo();
            if (record->friendType != kMutualBookmark || b->getUpdateDateTime() == 0) continue;
            b->setPlayLastWeek(true);
            b->setLastWeekScore(score(record->weekScore));
            cUtil::lastWeekRankingMan.AddScoreInfo(_RankSortInfo{b->getLastWeekScore(), entry.first});
            record->weekScore = 0;
            b->setUpdateDateTime(0);
            b->setLastWeekRank(0);
        }
    }
    cPlayer* me = global->GetMyPlayerInfo();
    if (global->getMyUpdateDateTime() != 0) {
        global->setMyPlayLastWeek(true);
        // Taken once and reused, so that the stored score, the ranking entry and the test below
        // agree even with random scores.
        const int64_t mine = score(me->UI.weekRankScore);
        global->setMyLastWeekRankScore(mine);
        cUtil::lastWeekRankingMan.AddScoreInfo(_RankSortInfo{mine, me->getUserUid()});
        // Only a positive score carries the overall rank over; otherwise rank 0 among 1 user is
        // stored.
        if (mine > 0) {
            global->setMyLastWeekAllRank(global->getMyCurrentAllRank());
            global->setMyLastWeekAllRankTotalUser(global->getMyCurrentAllRankTotalUser());
        } else {
            global->setMyLastWeekAllRank(0);
            global->setMyLastWeekAllRankTotalUser(1);
        }
        // The win and loss counts must be copied before they are reset below.
        global->setMyLastWeekAllRankWinNum(global->getMyWeekwinNum());
        global->setMyLastWeekAllRankLoseNum(global->getMyWeekloseNum());
        global->setMyUpdateDateTime(0);
        me->UI.weekRankScore = 0;
    }
    // Sorted once, after all three groups have been added.
    cUtil::lastWeekRankingMan.Sort();
    global->setMyWeekwinNum(0);
    global->setMyWeekloseNum(0);
    global->setMySingleWinNum(0);
    global->setMySingleLoseNum(0);
    global->setMyTeamWinNum(0);
    global->setMyTeamLoseNum(0);
    global->setMycurrentWeekScore(0);
    global->setMycurrentWeekScore2(0);
    global->getUserInfoList()->clear();
}

}  // namespace

void cGlobal::RenewWeek() {
    RenewWeekWith(this, [](int64_t real) { return real; });
}

// Runs the same renewal as the real one but replaces every score with a random one, which
// overwrites the ranking data in memory. In the live zone it changes nothing and returns false.
bool cGlobal::TestRenewWeek() {
    if (cZoneManager::sharedClass()->checkZone(cZoneManager::ZONE_REAL)) {
        gfx::log("cGlobal: the test week renewal is refused in the live zone");
        return false;
    }
    RenewWeekWith(this, [](int64_t) { return RANDOM_VALUE::generate(0, kTestRenewMaxScore); });
    return true;
}

// ---- Game results ----

void cGlobal::applyResultData() {
    SGameSceneResultData& result = m_stGameSceneResultData;
    if (result.m_bRcvSC_PLAYER_EXP_RANKSCORE) {
        if (result.m_totalRankScore > m_MyPlayer.UI.MaxRankScore) m_MyPlayer.UI.MaxRankScore = result.m_totalRankScore;
        // The weekly score is held at 0 or above, while the separate current-week score below
        // keeps the value as received.
        m_MyPlayer.UI.weekRankScore = result.m_totalRankScore < 0 ? 0 : result.m_totalRankScore;
        m_MyPlayer.UI.exp = result.m_nextExp;
        // The experience is stored first, so whatever reacts to the level change already sees the
        // new value.
        CheckVariableAfterLevelUp(result.m_nowExp, result.m_nextExp);
        m_MycurrentWeekScore = result.m_totalRankScore;
        result.m_bRcvSC_PLAYER_EXP_RANKSCORE = false;
    }
    cRoom* room = cSingleton<cRoom>::getInstance();
    if (result.m_bRcvSC_GAMEOVERRESULT && room) {
        int seats = room->getRoomInfo()->startUserNum;
        // Limits the loop to four result records, whatever the room reports as its number of
        // starters.
        if (seats > 4) seats = 4;
        for (int i = 0; i < seats; ++i) {
            const GAMEOVERUSERINFO& record = result.m_GOR.Gui[i];
            // Seats in the record use server numbering; after conversion, local seat 0 is the
            // player's own, and the other records are skipped.
            if (room->GetPNum_ByServPN(ReadAt<uint8_t>(record, kResultServerSeat)) != 0) continue;
            const int64_t single = ReadAt<int64_t>(record, kResultSingleScore);
            if (single > m_MyPlayer.UI.MaxRankScore2) m_MyPlayer.UI.MaxRankScore2 = single;
            m_MyPlayer.UI.rankRecordCount1 = ReadAt<int32_t>(record, kResultGameValue1);
            m_MyPlayer.UI.rankRecordCount2 = ReadAt<int32_t>(record, kResultGameValue2);
            if (single > m_MycurrentWeekScore2) m_MycurrentWeekScore2 = single;
            break;
        }
        result.m_bRcvSC_GAMEOVERRESULT = false;
    }
    // A non-zero time marks the player as having played this week, which the rank count and the
    // week renewal both depend on.
    m_MyUpdateDateTime = getServerTime();
    cUtil::rankingMan.AddScoreInfo(_RankSortInfo{m_MyPlayer.UI.weekRankScore, m_MyPlayer.getUserUid()});
    // Drops the player's cached entry, which was stored before these new figures.
    cUtil::eraseUserInfoCacheData(m_MyPlayer.getUserUid());
}
