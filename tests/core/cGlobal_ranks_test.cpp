// @file Tests of the global state's ranking rules: rank records, the friend-rank reward, level texts and
// progress, the week renewal and applying a finished game.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/GlobalRulesFixture.h"
#include "core/cCallTrace.h"
#include "data/cAllRankInfo.h"
#include "data/cBookMarkFriendInfo.h"
#include "data/cFriendInfo.h"
#include "host/render/Q7Log.h"
#include "story/STORYMODE.h"

namespace {

// Supplies the friends, bookmarks, reward rows and ranking cache that the rank rules of the global
// state read. `rankThisWeek()` lays out a week with the player at a chosen place, and `range()`
// then asks which reward that place earns. The friend and bookmark maps hold plain pointers, so a
// test that refills them has to release the records and clear the map itself.
class GlobalRanksTest : public globalrules::GlobalRulesFixture {
protected:
    // An update time other than 0 means the friend has played this week. With 0 the week renewal
    // leaves the friend's score alone.
    cFriendInfo* addFriend(int64_t uid, bool isFriend, int64_t updateTime, int64_t score = 0) {
        cFriendInfo* f = new cFriendInfo();
        f->setUserUID(uid);
        f->setIsFriend(isFriend);
        f->setUpdateDateTime(updateTime);
        f->setScore(score);
        (*global->getFriendData())["sns" + std::to_string(uid)] = f;
        return f;
    }
    // Relation 4 is a mutual friend, who takes part in the week renewal and the ranking. A one-way
    // relation such as 2 does not.
    cBookMarkFriendInfo* addBookmark(int64_t uid, int relation, int64_t updateTime, int64_t weekScore) {
        cBookMarkFriendInfo* b = new cBookMarkFriendInfo();
        b->getInfo()->friendUserUID = uid;
        b->getInfo()->friendType = relation;
        b->getInfo()->weekScore = weekScore;
        b->setUpdateDateTime(updateTime);
        (*global->getBookMarkFriend())[uid] = b;
        return b;
    }
    // `low` and `high` bound the number of ranked players, not a rank, and a `high` of -1 leaves
    // the row open upwards. `limit` rewards a fixed number of places, `percent` a share of the
    // players.
    static _RANK_REWARD_INFO RewardRow(int low, int high, int limit, int percent, int first, int range) {
        _RANK_REWARD_INFO row{};
        row.nLowRank = low;
        row.nHighRank = high;
        row.nRankLimit = limit;
        row.nPercent = percent;
        row.nFirstReward = first;
        row.nRangeReward = range;
        return row;
    }
    void setRewardRows(const std::vector<_RANK_REWARD_INFO>& rows) {
        globalrules::ItemRows::rankRewards(tables->getTarnelItem()) = rows;
    }
    /// count - 1 ranked friends and the player (who played this week) at place myPlace (0: not in the cache).
    void rankThisWeek(int count, int myPlace) {
        global->GetMyPlayerInfo()->UI.userUID = 1;
        global->setMyUpdateDateTime(5);
        // The ranking cache is shared by the whole program, so places from an earlier case would
        // otherwise mix with these.
        cUtil::rankingMan.Clear();
        int place = 1;
        for (int i = 0; i < count - 1; ++i, ++place) {
            // Leaves the player's place free. For 4 players and place 2 the friends get 9990, 9970
            // and 9960, and the player fits in between with 9980.
            if (place == myPlace) ++place;
            addFriend(100 + i, true, 7);
            cUtil::rankingMan.AddScoreInfo(_RankSortInfo{10000 - place * 10, 100 + i});
        }
        if (myPlace > 0) cUtil::rankingMan.AddScoreInfo(_RankSortInfo{10000 - myPlace * 10, 1});
        // Places follow from the sorted order, so the sort has to come after the last score.
        cUtil::rankingMan.Sort();
    }
    struct Range {
        int limit, percent, reward;
    };
    Range range(bool lastWeek) {
        // The outputs start at -9, a value that no expectation uses, so one that GetRankRange
        // leaves unset shows up as a failure.
        Range r{-9, -9, -9};
        global->GetRankRange(r.limit, r.percent, r.reward, lastWeek);
        return r;
    }
};

TEST_F(GlobalRanksTest, RankRecordsAreFoundAndDeletedByUid) {
    auto* mine = new cAllRankInfo();
    (*global->getAllRankData())[7] = mine;
    (*global->getAllRankDataToMyLocation())[8] = new cAllRankInfo();
    EXPECT_EQ(mine, global->GetAllRankInfo(7));
    // The two maps are separate: record 8, kept for the player's own location, is not found
    // through the general lookup.
    EXPECT_EQ(nullptr, global->GetAllRankInfo(8));
    EXPECT_NE(nullptr, global->GetAllRankInfoToMyLocation(8));
    global->DeleteAllRankInfo(9);  // absent: nothing
    global->DeleteAllRankInfo(7);
    global->DeleteAllRankInfoToMyLocation(8);
    EXPECT_TRUE(global->getAllRankData()->empty());
    EXPECT_TRUE(global->getAllRankDataToMyLocation()->empty());
}

TEST_F(GlobalRanksTest, FewerRankedFriendsThanRowZeroGiveOnlyLastWeeksConsolation) {
    // Without reward rows the minimum falls back to 11. With rows it is the low bound of row zero,
    // here 3.
    EXPECT_EQ(11, global->GetRankRewardMinPlayer()) << "no rows";
    setRewardRows({RewardRow(3, 5, 2, 0, 100, 50)});
    EXPECT_EQ(3, global->GetRankRewardMinPlayer());
    // Two ranked players are fewer than the 3 that row zero needs, so no row applies and this
    // week's reward is -1, meaning none.
    rankThisWeek(2, 1);
    Range r = range(false);
    EXPECT_EQ(0, r.limit);
    EXPECT_EQ(0, r.percent);
    EXPECT_EQ(-1, r.reward);

    // The consolation of 10 needs both a game last week and a score above 0. The flag alone still
    // gives -1.
    global->setMyPlayLastWeek(true);
    global->setMyLastWeekRankScore(0);
    EXPECT_EQ(-1, range(true).reward) << "played last week without a score";
    global->setMyLastWeekRankScore(40);
    EXPECT_EQ(10, range(true).reward);
}

TEST_F(GlobalRanksTest, RankLimitAndPercentRowsDecideTheReward) {
    struct Case {
        const char* name;
        int percent;  ///< of the percent row
        int count, myPlace;
        Range expected;
    };
    // A limit of -1 marks a percent row. Place 3 of 10 is 30 percent, so it earns the range reward
    // at 30 but just the consolation of 10 at 29. In a limit row a place below the limit gets -1
    // instead.
    const Case cases[] = {
        {"limit row, within the limit", 30, 4, 2, {2, 0, 50}},
        {"limit row, below the limit", 30, 4, 3, {2, 0, -1}},
        {"limit row, first place", 30, 5, 1, {2, 0, 100}},
        {"limit row, not in the cache", 30, 4, 0, {2, 0, -1}},
        {"percent row, 3 of 10 at 30", 30, 10, 3, {-1, 30, 51}},
        {"percent row, 3 of 10 at 29", 29, 10, 3, {-1, 29, 10}},
        {"percent row, first place", 30, 10, 1, {-1, 30, 101}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case released its friends but left their pointers in the map, so the map is
        // emptied before new friends are added.
        global->getFriendData()->clear();
        // Both rows are present in each case and the number of players picks one: 4 or 5 players
        // take the first, 10 take the second.
        setRewardRows({RewardRow(3, 5, 2, 0, 100, 50), RewardRow(6, -1, 0, c.percent, 101, 51)});
        rankThisWeek(c.count, c.myPlace);
        const Range r = range(false);
        EXPECT_EQ(c.expected.limit, r.limit);
        EXPECT_EQ(c.expected.percent, r.percent);
        EXPECT_EQ(c.expected.reward, r.reward);
        for (auto& entry : *global->getFriendData()) entry.second->release();
    }
    global->getFriendData()->clear();
    setRewardRows({RewardRow(3, 5, 2, 0, 100, 50)});
    // Seven players are above the minimum of 3 but outside the row's 3 to 5, so the consolation
    // applies instead of -1.
    rankThisWeek(7, 2);
    EXPECT_EQ(10, range(false).reward) << "no row takes 7 players";
}

TEST_F(GlobalRanksTest, LevelBonusTextHasOnlyTheDecimalsItNeeds) {
    struct Case {
        int64_t option;
        int level;
        const char* text;
    };
    // The bonus is the option times (level - 1) / 100, held between 0 and 50. Option 150 at level
    // 3 gives 150 * 2 / 100 = 3, while level 40 would give 58.5 and is cut to 50.
    for (const Case& c : {Case{150, 2, "1.5"}, Case{125, 2, "1.25"}, Case{150, 3, "3"}, Case{150, 1, "0"},
                          Case{150, 0, "0"}, Case{150, -4, "0"}, Case{5000, 2, "50"}, Case{150, 40, "50"}}) {
        options()->SetOptionData(0, 36, c.option);
        EXPECT_EQ(c.text, global->GetLevelBonusPercentStr(c.level)) << c.option << " x level " << c.level;
    }
    loadRules({Level(0), Level(100), Level(300)});
    // Experience 120 lies between 100 and 300, which is level 2, so the bonus is 150 * 1 / 100 =
    // 1.5.
    global->GetMyPlayerInfo()->UI.exp = 120;
    options()->SetOptionData(0, 36, 150);
    EXPECT_FLOAT_EQ(1.5f, global->getMyRankingPointBonus());
}

TEST_F(GlobalRanksTest, LevelProgressRunsFromTheLevelStartToTheNext) {
    EXPECT_EQ(0.0f, global->getMyLevelPercent()) << "no level table";
    loadRules({Level(0), Level(100), Level(300), Level(600)});
    // Level 2 runs from 100 to 300, so 150 is (150 - 100) / (300 - 100) = 0.25 of the way.
    global->GetMyPlayerInfo()->UI.exp = 150;
    EXPECT_EQ(2, global->GetMyLevel());
    EXPECT_EQ(100, global->GetMyLevelToExp());
    EXPECT_EQ(300, global->GetMyNextExp());
    EXPECT_FLOAT_EQ(0.25f, global->getMyLevelPercent());
    global->GetMyPlayerInfo()->UI.exp = 700;  // the last level has no next one
    EXPECT_EQ(0.0f, global->getMyLevelPercent());
}

TEST_F(GlobalRanksTest, LeavingTheInstantItemLevelEndsTheChoicesAndOpensTheNewLevel) {
    loadRules({Level(0), Level(100), Level(300), Level(600)});
    // For seed 3, level 2 is the last one with free instant items, so the step from 2 to 3 is the
    // one that ends the choices. The room has to be of the same seed.
    options()->SetOptionData(3, 137, 2);
    enterRoom(3);
    // Tracing has to be on before the calls, because the checks below search the recorded calls.
    cCallTrace::setEnabled(true);
    auto choose = [this] {
        global->setUseODDItem(1);
        global->setUseDiceBooster(1);
        global->setUseWithDrawBooster(1);
        global->setRankingShield_flag(1);
    };
    choose();
    // Experience 150 and 250 both lie in level 2, so the choices stay and no new level is
    // reported.
    global->CheckVariableAfterLevelUp(150, 250);  // level 2 stays 2
    EXPECT_EQ(1, global->getUseODDItem());
    EXPECT_FALSE(cCallTrace::contains("smartPurchasingGuidance::updatePlayerAction(6,2)"));

    // From 150 to 700 is level 2 to 4. The new level is reported, but the choices stay because
    // they end just on the step from 2 to 3.
    global->CheckVariableAfterLevelUp(150, 700);  // 2 -> 4 skips the one-level step
    EXPECT_EQ(1, global->getUseODDItem());
    EXPECT_TRUE(cCallTrace::contains("smartPurchasingGuidance::updatePlayerAction(6,4)"));

    global->CheckVariableAfterLevelUp(150, 350);  // 2 -> 3
    // The choices still date from the single `choose()` above. The items go back to -1, their
    // value for nothing chosen, and the shield flag goes back to 0.
    EXPECT_EQ(-1, global->getUseODDItem());
    EXPECT_EQ(-1, global->getUseDiceBooster());
    EXPECT_EQ(-1, global->getUseWithDrawBooster());
    EXPECT_EQ(0, global->getRankingShield_flag());
    EXPECT_TRUE(cCallTrace::contains("smartPurchasingGuidance::updatePlayerAction(6,3)"));
    EXPECT_TRUE(cCallTrace::contains("STORYMODE::checkNewIcon(3,0)")) << "the phase content of the new level";
}

TEST_F(GlobalRanksTest, LevelUpTextListsTheCurrencyThenEveryRewardName) {
    loadTexts({{"k_gold", "##COMMA_AMOUNT## gold (##AMOUNT##)"}, {"k_skill", "Lucky Hat"}, {"k_item", "Big Dice"}});
    // Level 2 pays reward group 4 plus 1500 of currency 3, and level 3 pays group 5 without
    // currency. The last number of each reward row is either a skill store entry, such as 5, or an
    // item, such as 20001.
    loadRules({Level(0), Level(100, 4, 3, 1500), Level(300, 5)},
              {{4, 0, 5}, {4, 0, 20001}, {4, 0, 20002}, {4, 0, 6}, {5, 0, 20001}});
    addIcon(2, 3, "gold", "k_gold");
    addIcon(1, 77, "hat", "k_skill");
    // Reward 5 reaches its name in steps: store entry 5 holds probability index 77, the icon for
    // 77 holds the key k_skill, and that key reads "Lucky Hat".
    SKILL_STORE_INFO entry{};
    entry.storeIndex = 5;
    entry.probabilityIndex = 77;
    entry.skillUID = 900;
    globalrules::SkillRows::store(tables->getSkillItem())[5] = entry;
    _ITEM_INFO item = Item(20001, 1);
    std::strncpy(item.nameKey, "k_item", sizeof(item.nameKey) - 1);
    loadItems({item});

    // Store entry 6 and item 20002 are unknown: left out.
    EXPECT_EQ(cUtil::NumToMoney(1500, 0, nullptr) + " gold (1500)\nLucky Hat\nBig Dice", global->GetLevelUpItemText(2));
    EXPECT_EQ("Big Dice", global->GetLevelUpItemText(3)) << "no currency: the first name stands alone";
    EXPECT_EQ("", global->GetLevelUpItemText(4)) << "no row";
    // The plain id list keeps table order and includes the two unknown rewards that the text
    // leaves out.
    EXPECT_EQ((std::vector<int>{5, 20001, 20002, 6}), global->getPlayerLevelRewardItems(2));
    // The index counts from 0, so 2 is the third reward. An index of 4, one past the end, and a
    // negative one both give 0.
    EXPECT_EQ(20002, global->getPlayerLevelRewardItemId(2, 2));
    EXPECT_EQ(0, global->getPlayerLevelRewardItemId(2, 4));
    EXPECT_EQ(0, global->getPlayerLevelRewardItemId(2, -1));
}

TEST_F(GlobalRanksTest, RenewWeekMovesThisWeekToLastWeek) {
    // The four records cover the renewal's choices: a friend who played, one who did not, a mutual
    // bookmark and a one-way bookmark.
    cFriendInfo* played = addFriend(10, true, 5, 700);
    played->setLastWeekRank(3);
    cFriendInfo* idle = addFriend(11, true, 0, 20);
    cBookMarkFriendInfo* mutual = addBookmark(12, 4, 3, 400);
    cBookMarkFriendInfo* oneWay = addBookmark(13, 2, 3, 300);
    cPlayer* me = global->GetMyPlayerInfo();
    me->UI.userUID = 1;
    me->UI.weekRankScore = 1200;
    global->setMyUpdateDateTime(9);
    global->setMyCurrentAllRank(17);
    global->setMyCurrentAllRankTotalUser(300);
    global->setMyWeekwinNum(4);
    global->setMyWeekloseNum(2);
    global->setMyTeamWinNum(1);
    global->setMycurrentWeekScore2(8);
    (*global->getUserInfoList())[10] = _USER_POP_INFO();

    global->RenewWeek();
    // For a friend who played, the score moves to last week, and the score, update time and old
    // last-week rank go back to 0.
    EXPECT_TRUE(played->getPlayLastWeek());
    EXPECT_EQ(700, played->getLastWeekScore());
    EXPECT_EQ(0, played->getScore());
    EXPECT_EQ(0, played->getUpdateDateTime());
    EXPECT_EQ(0, played->getLastWeekRank());
    EXPECT_FALSE(idle->getPlayLastWeek());
    // The idle friend's update time was 0, so the score of 20 is neither moved nor cleared.
    EXPECT_EQ(20, idle->getScore());
    EXPECT_EQ(400, mutual->getLastWeekScore());
    // The unary plus hands the macro a plain value instead of a reference to the field.
    EXPECT_EQ(0, +mutual->getInfo()->weekScore);
    EXPECT_EQ(0, mutual->getUpdateDateTime());
    // A one-way bookmark is left out of the renewal and keeps its week score of 300.
    EXPECT_EQ(300, +oneWay->getInfo()->weekScore);
    EXPECT_TRUE(global->getMyPlayLastWeek());
    EXPECT_EQ(1200, global->getMyLastWeekRankScore());
    EXPECT_EQ(17, global->getMyLastWeekAllRank());
    EXPECT_EQ(300, global->getMyLastWeekAllRankTotalUser());
    EXPECT_EQ(4, global->getMyLastWeekAllRankWinNum());
    EXPECT_EQ(2, global->getMyLastWeekAllRankLoseNum());
    EXPECT_EQ(0, global->getMyUpdateDateTime());
    EXPECT_EQ(0, +me->UI.weekRankScore);
    EXPECT_EQ(0, global->getMyWeekwinNum() + global->getMyWeekloseNum() + global->getMyTeamWinNum());
    EXPECT_EQ(0, global->getMycurrentWeekScore2());
    EXPECT_TRUE(global->getUserInfoList()->empty());
    // The argument true asks for last week's ranking, which the renewal has just built: 1200, 700
    // and 400 give places 1, 2 and 3. The one-way bookmark is not in it and gives -1.
    EXPECT_EQ(1, cUtil::GetRank(1, true));
    EXPECT_EQ(2, cUtil::GetRank(10, true));
    EXPECT_EQ(3, cUtil::GetRank(12, true));
    EXPECT_EQ(-1, cUtil::GetRank(13, true));
}

TEST_F(GlobalRanksTest, RenewWeekKeepsLastWeekOfAPlayerWhoDidNotPlay) {
    global->setMyPlayLastWeek(false);
    global->setMyLastWeekRankScore(55);
    global->setMyLastWeekAllRank(9);
    global->setMySingleWinNum(3);
    global->setMycurrentWeekScore(70);
    // The player's update time was not set, which counts as not having played. Last week's figures
    // then stay, while this week's wins and score are still cleared.
    global->RenewWeek();
    EXPECT_FALSE(global->getMyPlayLastWeek());
    EXPECT_EQ(55, global->getMyLastWeekRankScore());
    EXPECT_EQ(9, global->getMyLastWeekAllRank());
    EXPECT_EQ(0, global->getMySingleWinNum());
    EXPECT_EQ(0, global->getMycurrentWeekScore());

    // The update time now says the player has played, so last week is overwritten. With a score of
    // 0 the place becomes 0 instead of 9, and the number of ranked users becomes 1.
    global->setMyUpdateDateTime(4);  // played without a score: no all-rank place
    global->GetMyPlayerInfo()->UI.weekRankScore = 0;
    global->RenewWeek();
    EXPECT_EQ(0, global->getMyLastWeekAllRank());
    EXPECT_EQ(1, global->getMyLastWeekAllRankTotalUser());
}

TEST_F(GlobalRanksTest, TestRenewalWithRandomScoresIsRefusedInTheLiveZone) {
    cFriendInfo* played = addFriend(10, true, 5, 700);
    cZoneManager::sharedClass()->setZone(cZoneManager::ZONE_REAL);
    Q7LogCapture::Start();
    // In the live zone the call returns false before it touches a score, and it leaves exactly one
    // log line that names the reason.
    EXPECT_FALSE(global->TestRenewWeek());
    const std::vector<std::string> lines = Q7LogCapture::Stop();
    ASSERT_EQ(1u, lines.size());
    EXPECT_NE(std::string::npos, lines[0].find("live zone"));
    EXPECT_EQ(700, played->getScore()) << "nothing renewed";

    cZoneManager::sharedClass()->setZone(cZoneManager::ZONE_DEV);
    // Elsewhere random scores are given out first and the normal renewal follows, so the random
    // value ends up as last week's score. The test can therefore check just its range.
    EXPECT_TRUE(global->TestRenewWeek());
    EXPECT_TRUE(played->getPlayLastWeek());
    EXPECT_EQ(0, played->getScore());
    EXPECT_GE(played->getLastWeekScore(), 0);
    EXPECT_LE(played->getLastWeekScore(), 999999);
}

TEST_F(GlobalRanksTest, ApplyResultDataTakesTheFiguresOfTheFinishedGame) {
    loadRules({Level(0), Level(100), Level(300), Level(600)});
    cPlayer* me = global->GetMyPlayerInfo();
    me->UI.userUID = 1;
    me->UI.MaxRankScore = 800;
    me->UI.MaxRankScore2 = 50;
    global->setMycurrentWeekScore2(60);
    cRoom* room = cRoom::sharedClass();
    room->getRoomInfo()->startUserNum = 2;
    // The player's own record is found by this seat number, so record 1 below has to carry the
    // same seat.
    room->setMyPosPNum(1);  // the player sits at server seat 1
    SGameSceneResultData& result = global->m_stGameSceneResultData;
    result.m_bRcvSC_PLAYER_EXP_RANKSCORE = true;
    result.m_totalRankScore = 900;
    // The level goes from 2 at 150 to 3 at 350, which is what makes the call below report level 3.
    result.m_nowExp = 150;
    result.m_nextExp = 350;
    result.m_bRcvSC_GAMEOVERRESULT = true;
    auto put = [&](int record, size_t offset, const void* value, size_t size) {
        // Fields are written by byte offset into the record. The 8-byte score at offset 407 is not
        // aligned, so it is copied with memcpy and not assigned through a pointer.
        std::memcpy(reinterpret_cast<uint8_t*>(&result.m_GOR.Gui[record]) + offset, value, size);
    };
    const uint8_t seat0 = 0, seat1 = 1;
    const int64_t otherScore = 999, myScore = 75;
    const int32_t a = 11, b = 12;
    // Record 0 belongs to the other player. Its score of 999 must not turn up in the player's
    // figures below.
    put(0, 73, &seat0, 1);
    put(0, 407, &otherScore, 8);
    put(1, 73, &seat1, 1);
    put(1, 407, &myScore, 8);
    put(1, 236, &a, 4);
    put(1, 240, &b, 4);
    cCallTrace::setEnabled(true);

    global->applyResultData();
    // The best score rises from 800 to 900 because the new total is higher, and the week score
    // takes the same total.
    EXPECT_EQ(900, +me->UI.MaxRankScore);
    EXPECT_EQ(900, +me->UI.weekRankScore);
    EXPECT_EQ(350, +me->UI.exp);
    EXPECT_EQ(900, global->getMycurrentWeekScore());
    EXPECT_TRUE(cCallTrace::contains("smartPurchasingGuidance::updatePlayerAction(6,3)"));
    // The second score comes from the player's game-over record: 75 beats both the old best of 50
    // and the week's 60.
    EXPECT_EQ(75, +me->UI.MaxRankScore2);
    EXPECT_EQ(11, +me->UI.rankRecordCount1);
    EXPECT_EQ(12, +me->UI.rankRecordCount2);
    EXPECT_EQ(75, global->getMycurrentWeekScore2());
    // Both flags are cleared once their data is applied, so calling again does not apply the same
    // game twice.
    EXPECT_FALSE(result.m_bRcvSC_PLAYER_EXP_RANKSCORE);
    EXPECT_FALSE(result.m_bRcvSC_GAMEOVERRESULT);
    // The update time marks the player as having played this week, which the week renewal and the
    // rank rewards rely on.
    EXPECT_EQ(global->getServerTime(), global->getMyUpdateDateTime());
    EXPECT_EQ(1, cUtil::GetRank(1, false));

    // Just one of the two flags is set again, so the old game-over records in `result` must be
    // ignored although they are still there.
    result.m_bRcvSC_PLAYER_EXP_RANKSCORE = true;  // a loss below zero
    result.m_totalRankScore = -40;
    result.m_nowExp = result.m_nextExp = 350;
    global->applyResultData();
    // The week score on the player stops at 0 and the best score keeps its 900, while the separate
    // current week score keeps the raw -40.
    EXPECT_EQ(0, +me->UI.weekRankScore);
    EXPECT_EQ(900, +me->UI.MaxRankScore);
    EXPECT_EQ(-40, global->getMycurrentWeekScore());
    EXPECT_EQ(75, +me->UI.MaxRankScore2) << "no game-over records this time";
}

}  // namespace
