// @file Tests of the user-info record from each source (ranking row, recommended player, clan member, friend, room
// seat, computer player, the player's own record), the grade rule and the owned dice of a character record.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "UtilTablesFixture.h"
#include "core/cGlobal.h"
#include "data/cAllRankInfo.h"
#include "data/cFriendInfo.h"
#include "data/cInventory.h"
#include "data/cPlayer.h"
#include "data/cRoom.h"
#include "host/engine/Clock.h"
#include "text/cUtil.h"

namespace {

// Serves as both wall clock and server time, so a record's fill time can be compared for equality.
const int64_t kNow = 1800000000;

// Gives every test the same grade tables, the same own player and one server record, info. A test
// passes info beside its source object, so a figure the source lacks shows up with info's value,
// such as rank 70 or score 100.
class UserInfoSourcesTest : public utiltest::UtilTablesFixture {
protected:
    void SetUp() override {
        UtilTablesFixture::SetUp();
        gfx::Clock::setWallSeconds(kNow);  // a second passing on a loaded machine would move the request times
        global()->setServerTime(kNow);
        // The own-record test expects this score 2500 and connection id 3 back, while its rank and
        // win counts come from cGlobal.
        USERINFO me{};
        me.userUID = 500;
        me.DBConnectID = 3;
        me.weekRankScore = 2500;
        global()->SetMyPlayerInfo(&me, nullptr);
        // Grades by minimum score: 0 from 3000, 1 from 2000, 2 from 1000, 3 from 0; rank rows for ranks 1..10.
        std::vector<_ALLRANK_REWARD_INFO> rankRows(1), gradedRows;
        rankRows[0].nIndex = 0;
        rankRows[0].nMaxRank = 10;
        int grade = 0;
        // Minimums run downwards while grade counts up, so the first minimum a score reaches gives
        // its grade: 2200 misses 3000, reaches 2000 and is grade 1.
        for (int minimum : {3000, 2000, 1000, 0}) {
            _ALLRANK_REWARD_INFO row{};
            row.nIndex = grade++;
            row.nMaxRank = -1;
            row.nMinScore = minimum;
            gradedRows.push_back(row);
        }
        ASSERT_TRUE(writeRecords("Data/AllRankRewardInfo.dat", rankRows));
        ASSERT_TRUE(writeRecords("Data/AllRankRewardInfoPro.dat", gradedRows));
        // The flag picks the table: false loads the rows matched by rank, true the rows matched by
        // minimum score. Both files must be written before this point.
        ASSERT_TRUE(tables->getTarnelItem()->LoadAllRankRewardInfo("Data/AllRankRewardInfo.dat", false));
        ASSERT_TRUE(tables->getTarnelItem()->LoadAllRankRewardInfo("Data/AllRankRewardInfoPro.dat", true));
        info = _FRIEND_INFO{};
        info.userUID = 42;
        // The best grade so far, where a smaller number is better. The grade rule can replace this
        // 2 by 1 or 0.
        info.MaxRankGrade = 2;
        info.currentWeekRank = 70;
        info.currentScore = 100;
        info.weekWinNum = 1;
        // std::string::copy writes no terminator; the text ends properly because info was zeroed
        // just before.
        std::string("pic.png").copy(info.snsPic, 20);
    }
    void TearDown() override {
        // The room is shared by the whole process, so a seat filled in one test must not be found
        // by the next.
        cSingleton<cRoom>::purgeSharedClass();
        gfx::Clock::clearOverride();
        UtilTablesFixture::TearDown();
    }
    cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }
    /// The seven figures as one list: wins, losses, score, rank, team wins, team losses, connection id.
    static std::vector<int> figures(const _USER_POP_INFO& pop) {
        // The order here must match the literal lists in the tests, since a mismatch shows only as
        // two differing number lists.
        return {pop.currentWinNum,     pop.currentLoseNum,     pop.currentScore, pop.currentRank,
                pop.currentTeamWinNum, pop.currentTeamLoseNum, pop.dbConnID};
    }
    _FRIEND_INFO info{};
};

TEST_F(UserInfoSourcesTest, RankingRowRecommendedPlayerAndClanMemberGiveTheirFigures) {
    _USER_POP_INFO pop;
    cUtil::getUserInfoToAllRankInfo(nullptr, pop, info);
    // The unary plus yields a temporary, so EXPECT_EQ binds its reference to that and not to the
    // record's own field.
    EXPECT_EQ(+pop.stUserDetailInfo.userUID, 0) << "no ranking row: nothing";

    cAllRankInfo row;
    row.setRank(5), row.setScore(2100), row.setWeekSingleWinNum(6), row.setWeekSingleLoseNum(7);
    row.setWeekTeamWinNum(8), row.setWeekTeamLoseNum(9), row.setDBConnectID(11);
    cUtil::getUserInfoToAllRankInfo(&row, pop, info);
    EXPECT_EQ(figures(pop), (std::vector<int>{6, 7, 2100, 5, 8, 9, 11}));
    EXPECT_EQ(+pop.stUserDetailInfo.userUID, 42);
    EXPECT_EQ(pop.requestTime, kNow);
    EXPECT_EQ(pop.photoURL, "pic.png");
    // Rank 5 lies within the rank row up to 10, so applying the rule would have given grade 0; the
    // unchanged 2 shows that it was not applied.
    EXPECT_EQ(+pop.stUserDetailInfo.MaxRankGrade, 2) << "no grade rule for a ranking row";

    _stRECOMMAND_FRIEND_INFO recommend{};
    // Rank 300 is beyond the rank row, so the score decides the grade.
    recommend.rank = 300, recommend.DBConnectID = 12, recommend.weekRankScore = 2200;
    recommend.currentWeekTotalWin = 1, recommend.currentWeekTotalLose = 2;
    recommend.currentWeekTeamWin = 3, recommend.currentWeekTeamLose = 4;
    _USER_POP_INFO fromRecommend;
    cUtil::getUserInfoToPlayerInfoForRecommand(&recommend, fromRecommend, info);
    EXPECT_EQ(figures(fromRecommend), (std::vector<int>{1, 2, 2200, 300, 3, 4, 12}));
    EXPECT_EQ(+fromRecommend.stUserDetailInfo.MaxRankGrade, 1) << "score 2200 is grade 1, below the record's 2";

    // A clan member supplies just the connection id here; the win, score 100 and rank 70 are
    // info's, and its unset counts stay 0.
    stFAMILY_MEMBER_INFO member{};
    member.DBConnectID = 13;
    _USER_POP_INFO fromMember;
    cUtil::getUserInfoToClanMember(&member, fromMember, info);
    EXPECT_EQ(figures(fromMember), (std::vector<int>{1, 0, 100, 70, 0, 0, 13}));
    EXPECT_EQ(fromMember.requestTime, kNow);
}

TEST_F(UserInfoSourcesTest, TheGradeRuleOnlyLowersTheBestGrade) {
    // The rank is tried first: rank 5 gives grade 0 even with score 0, which alone would be grade
    // 3. With rank 0 the score decides, and the result is kept only where it betters the best
    // grade.
    const struct {
        int rank;
        int score;
        int best;
        int expected;
    } rows[] = {
        {5, 0, 2, 0},       // rank row of grade 0
        {0, 1500, 2, 2},    // grade 2: unchanged
        {0, 3500, 2, 0},    // grade 0
        {0, -5, 2, 2},      // no grade: the fallback row 5 does not exist
        {0, 0, -1, -1},     // the companion's -1 stays
    };
    for (const auto& row : rows) {
        _USER_POP_INFO pop;
        pop.currentRank = row.rank;
        pop.currentScore = row.score;
        pop.stUserDetailInfo.MaxRankGrade = row.best;
        cUtil::applyUserInfoGradeRule(pop);
        EXPECT_EQ(+pop.stUserDetailInfo.MaxRankGrade, row.expected) << row.rank << "/" << row.score;
    }
}

TEST_F(UserInfoSourcesTest, AFriendGivesItsScoresAndSmallPicture) {
    cFriendInfo* friendInfo = new cFriendInfo();
    friendInfo->setScore(1200), friendInfo->setWeekSingleWinNum(4), friendInfo->setWeekSingleLoseNum(5);
    friendInfo->setWeekTeamWinNum(6), friendInfo->setWeekTeamLoseNum(7), friendInfo->setDBConnectID(14);
    _USER_POP_INFO pop;
    cUtil::getUserInfoToFriend(friendInfo, pop, info);
    // Rank 70 comes from info, because the friend object is given no rank; the other six figures
    // are the friend's.
    EXPECT_EQ(figures(pop), (std::vector<int>{4, 5, 1200, 70, 6, 7, 14}));
    // The friend's own small picture takes the place of info's pic.png.
    EXPECT_EQ(pop.photoURL, friendInfo->getPictureSmall());
    EXPECT_EQ(+pop.stUserDetailInfo.MaxRankGrade, 2);
    // Created with new above, the friend is never put into a shared list, so the test gives up its
    // own reference.
    friendInfo->release();
}

TEST_F(UserInfoSourcesTest, RoomSeatsAndComputerPlayers) {
    cRoom* room = cSingleton<cRoom>::sharedClass();
    USERINFO seated{};
    // One below the companion's uid 9223372036854760000, in the range used for computer players.
    seated.userUID = 9223372036854759999LL;
    seated.DBConnectID = 0;
    seated.weekRankScore = 3100;
    seated.currentWeekTotalWin = 2, seated.currentWeekTotalLose = 3;
    seated.currentWeekTeamWin = 4, seated.currentWeekTeamLose = 5;
    // Only the computer-player path reads this rank: it reports 9, while the ordinary seat path
    // reports info's 70 for the same seat.
    seated.totUserRankThisWeek = 9;
    std::string("npc_name").copy(seated.NickName, 64);
    std::string("npc_hello").copy(seated.Greeting, 64);
    std::string("us").copy(seated.szNation, 4);
    std::string("http://ai").copy(seated.snsPicURL, 64);
    seated.stCharInfo.itemInfoUID = 50001;
    seated.skillSlotinfo[2].SkillUID = 702;
    PLAYSTATE state{};
    // Seat 2 is taken and seat 3 stays empty for the first lookup below.
    room->SetPlayerInfo(2, &seated, &state, nullptr);

    _USER_POP_INFO pop;
    // A leftover value, to show that the record is cleared even when the seat turns out to be
    // empty.
    pop.currentWinNum = 99;
    cUtil::getUserInfoToPlayerInfo(3, pop, info);
    EXPECT_EQ(pop.currentWinNum, 0) << "cleared, then nothing for an empty seat";
    EXPECT_EQ(+pop.stUserDetailInfo.userUID, 0);
    cUtil::getUserInfoToPlayerInfo(2, pop, info);
    EXPECT_EQ(figures(pop), (std::vector<int>{2, 3, 3100, 70, 4, 5, 0}));
    EXPECT_EQ(pop.requestTime, 0) << "no fill time";
    // Rank 70 has no rank row, so the score 3100 lowers info's grade 2 to 0.
    EXPECT_EQ(+pop.stUserDetailInfo.MaxRankGrade, 0) << "score 3100 is grade 0";

    _USER_POP_INFO ai;
    // This lookup goes by uid, not by seat number, and takes no server record: name, greeting,
    // nation, card, slots and picture must all come from the seat.
    cUtil::getUserInfoToAIPlayerInfo(ai, 12345);
    EXPECT_EQ(+ai.stUserDetailInfo.userUID, 0) << "no seat holds the uid";
    cUtil::getUserInfoToAIPlayerInfo(ai, seated.userUID);
    EXPECT_EQ(+ai.stUserDetailInfo.userUID, seated.userUID);
    EXPECT_STREQ(ai.stUserDetailInfo.NickName, "npc_name");
    EXPECT_STREQ(ai.stUserDetailInfo.Greeting, "npc_hello");
    EXPECT_STREQ(ai.stUserDetailInfo.nation, "us");
    EXPECT_EQ(+ai.stUserDetailInfo.charInfo.itemInfoUID, 50001);
    EXPECT_EQ(+ai.stUserDetailInfo.skillSlotinfo[2].SkillUID, 702);
    EXPECT_EQ(figures(ai), (std::vector<int>{2, 3, 3100, 9, 4, 5, 0}));
    EXPECT_EQ(ai.photoURL, "http://ai");
    EXPECT_EQ(ai.requestTime, 0);
}

TEST_F(UserInfoSourcesTest, MyOwnRecordTakesMyCardAccessoriesAndFigures) {
    cInventory* inventory = global()->getInventory();
    OWNED_SKILL_INFO owned{};
    // Slots are matched to the inventory by this owned uid, not by SkillUID.
    owned.ownedSkillUID = 900;
    owned.SkillUID = 705;
    owned.enchantNum = 3;
    inventory->AddSkillItem(&owned);
    USERINFO& me = global()->GetMyPlayerInfo()->UI;
    me.stCharInfo.itemInfoUID = 50009;
    global()->setMyCurrentAllRank(8);
    global()->setMySingleWinNum(5), global()->setMySingleLoseNum(6);
    global()->setMyTeamWinNum(7), global()->setMyTeamLoseNum(1);

    // The slot carries an outdated enchant number 1; the inventory's 3 must win, and SkillUID 705
    // is filled in although the slot had none.
    info.skillSlotinfo[0].ownedSkillUID = 900;  // still owned: the current record
    info.skillSlotinfo[0].enchantNum = 1;
    info.skillSlotinfo[1].ownedSkillUID = 901;  // no longer owned: zeroed
    info.skillSlotinfo[1].SkillUID = 706;
    _USER_POP_INFO pop;
    // A non-zero start value, so that the 0 expected later proves the clearing.
    pop.requestTime = 7;
    cUtil::getUserInfoToMyInfo(pop, info);
    EXPECT_EQ(+pop.stUserDetailInfo.charInfo.itemInfoUID, 50009);
    EXPECT_EQ(+pop.stUserDetailInfo.skillSlotinfo[0].enchantNum, 3);
    EXPECT_EQ(+pop.stUserDetailInfo.skillSlotinfo[0].SkillUID, 705);
    EXPECT_EQ(+pop.stUserDetailInfo.skillSlotinfo[1].SkillUID, 0);
    // Wins, losses and rank 8 come from the cGlobal setters, score 2500 and connection 3 from the
    // player record of SetUp.
    EXPECT_EQ(figures(pop), (std::vector<int>{5, 6, 2500, 8, 7, 1, 3}));
    EXPECT_EQ(pop.requestTime, 0) << "cleared, no fill time";
    EXPECT_EQ(pop.photoURL, "pic.png");
    EXPECT_EQ(+pop.stUserDetailInfo.MaxRankGrade, 0) << "rank 8 has the rank row of grade 0";
}

TEST_F(UserInfoSourcesTest, TheCharacterRecordTakesTheOwnedDice) {
    loadItems({Item(10001, 1), Item(10002, 1)});
    stTARNEL_ITEM dice{};
    dice.OwnedItemUID = 321;
    dice.ItemInfoUID = 10001;
    dice.MaxEnchantNum = 9;
    dice.EnchantNum = 4;
    global()->getInventory()->AddItem(&dice);
    // Card uid -1 is not in the inventory, which empties the card part but does not stop the dice
    // part from being filled.
    const stCHARINFO withDice = cUtil::getItemUIDToCharInfo(-1, 50001, 10001);
    EXPECT_EQ(+withDice.ownedItemUID, 0) << "the card is not owned";
    EXPECT_EQ(+withDice.EquipDiceOwnedItemUID, 321);
    EXPECT_EQ(+withDice.EquipDiceItemInfoUID, 10001);
    EXPECT_EQ(+withDice.EquipDiceMaxEnchantNum, 9);
    EXPECT_EQ(+withDice.EquipDiceEnchantNum, 4);
    EXPECT_EQ(+withDice.nUpgradeLevel, 0);
    // Item 10002 is in the item table but not in the inventory, so being a known item is not
    // enough.
    const stCHARINFO without = cUtil::getItemUIDToCharInfo(-1, 50001, 10002);
    EXPECT_EQ(+without.EquipDiceOwnedItemUID, 0);
}

}  // namespace
