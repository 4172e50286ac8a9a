// @file Tests of the rank, tier and reward tables: grades, rank rows, tiers, sleeping players, albums, daily gold.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "rules/TarnelItemManager.h"
#include "tests/rules/ContentTablesFixture.h"

using contenttest::ContentTablesTest;
using contenttest::Items;

namespace {

// Gives the path used both for writing a changed script file and for loading it, so the two can't
// drift apart.
std::string RewardsScript(const char* name) { return ContentFamilyTables::ScriptPath(name); }

/// The little-endian bytes of the int32 values.
std::string Ints(std::initializer_list<int32_t> values) {
    std::string bytes;
    // The value is made unsigned before the shift so that negative numbers also split into plain
    // bytes. For example, 500 is 0x1F4 and becomes F4 01 00 00.
    for (int32_t v : values)
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF));
    return bytes;
}

/// A text field of `size` bytes holding `text`.
std::string Text(const char* text, size_t size) {
    std::string field(text);
    // Pads with zero bytes up to the field width. A text as long as the field or longer would end
    // up without a terminator, so texts passed here must be shorter for the string comparisons to
    // work.
    field.resize(size, '\0');
    return field;
}

class RewardTablesTest : public ContentTablesTest {
protected:
    // A failed ASSERT returns only from this helper, not from the calling test, which then goes on
    // with whatever was loaded. The flag selects the list: true fills the graded rows, false the
    // rank rows.
    void LoadRanks() {
        ASSERT_TRUE(items.LoadAllRankRewardInfo("Data/AllRankRewardInfoPro.dat", true));
        ASSERT_TRUE(items.LoadAllRankRewardInfo("Data/AllRankRewardInfo.dat", false));
    }
    Items items;
};

}  // namespace

// ---- All-rank grades and rank rows ----

TEST_F(RewardTablesTest, GradesAreTheFirstGradedRowTheScoreReaches) {
    LoadRanks();
    struct Row {
        int64_t score;
        bool found;
        int grade;
    };
    for (const Row& row : {Row{2500, true, 1}, Row{3000, true, 0}, Row{99999999999, true, 0}, Row{0, true, 3},
                           Row{-5, false, -1}}) {
        SCOPED_TRACE(row.score);
        // 7 is not an expected result, so the check shows that the call writes the grade in both
        // outcomes. A score below every row returns false and sets the grade to -1.
        int grade = 7;
        EXPECT_EQ(row.found, items.GetGrade_AllRankRewardInfoPro(row.score, grade));
        EXPECT_EQ(row.grade, grade);
    }
    EXPECT_EQ(4, items.GetMaxRankGrade());
    EXPECT_EQ(3000, items.GetAllRankRewardMaxMinPoint());
    // Shield prices count grades from 1, so 1 and 4 are the ends and 0 and 5 give -1. The lookups
    // by grade further down count from 0, where 4 is already past the last row.
    EXPECT_EQ(400, items.GetRankShieldprice(1));
    EXPECT_EQ(100, items.GetRankShieldprice(4));
    EXPECT_EQ(-1, items.GetRankShieldprice(0));
    EXPECT_EQ(-1, items.GetRankShieldprice(5));
    EXPECT_STREQ("emblem2", items.GetAllRankRewardInfoProToGrade(2)->szEmblem);
    EXPECT_EQ(nullptr, items.GetAllRankRewardInfoProToGrade(4));
    EXPECT_EQ(nullptr, items.GetAllRankRewardInfoToGrade(-1));
    EXPECT_EQ(100, items.GetAllRankRewardInfoToGrade(2)->nMaxRank);
}

TEST_F(RewardTablesTest, GradedRowsByOffsetStopPastTheCount) {
    LoadRanks();
    struct Row {
        int a, b;
        int index;  // -1: null
    };
    // Four graded rows: a + b may reach the count (the last row answers) but not pass it.
    for (const Row& row : {Row{2, 3, -1}, Row{1, 3, 3}, Row{0, 4, 3}, Row{0, 0, 0}, Row{-1, 2, -1}, Row{1, -5, -1},
                           Row{2147483647, 2147483647, -1}}) {
        SCOPED_TRACE(std::to_string(row.a) + " + " + std::to_string(row.b));
        // Testing the sum alone would not do. -1 + 2 = 1 would be a valid row, but a negative part
        // is refused, and twice 2147483647 does not fit in 32 bits and could wrap to -2.
        const _ALLRANK_REWARD_INFO* found = items.GetAllRankRewardInfoPro(row.a, row.b);
        if (row.index < 0) {
            EXPECT_EQ(nullptr, found);
        } else {
            ASSERT_NE(nullptr, found);
            EXPECT_EQ(row.index, found->nIndex);
        }
    }
    Items empty;
    // With no rows, 0 + 0 equals the count, the case in which the last row would answer. There is
    // no last row, so the result must be null and not a read at index -1.
    EXPECT_EQ(nullptr, empty.GetAllRankRewardInfoPro(0, 0));
}

TEST_F(RewardTablesTest, RankRowsCoverRanksUpToTheirHighestRank) {
    LoadRanks();
    struct Row {
        int rank;
        int highest;  // 0: null
    };
    // The rows end at ranks 1, 10 and 100, and the first row whose end is not below the rank
    // answers. Rank 11 is past 10 and so gets the row of 100. Ranks below 1 need their own test,
    // because they would otherwise match the first row.
    for (const Row& row : {Row{10, 10}, Row{1, 1}, Row{11, 100}, Row{100, 100}, Row{101, 0}, Row{0, 0}, Row{-3, 0}}) {
        SCOPED_TRACE(row.rank);
        const _ALLRANK_REWARD_INFO* found = items.GetAllRankRewardInfo(row.rank);
        EXPECT_EQ(row.highest, found != nullptr ? found->nMaxRank : 0);
    }
    EXPECT_EQ(100, items.GetAllRankRewardMinRank());
    // The third row is needed: with two rows the answer is 0, not a read past the list.
    set.content.rankList.resize(2);
    Rewrite();
    ASSERT_TRUE(items.LoadAllRankRewardInfo("Data/AllRankRewardInfo.dat", false));
    EXPECT_EQ(0, items.GetAllRankRewardMinRank());
    // With the row of 100 gone the last row ends at rank 10, so rank 11 has no row left.
    EXPECT_EQ(nullptr, items.GetAllRankRewardInfo(11));
}

TEST_F(RewardTablesTest, AllRankListsAreReplacedOnlyByAGoodFile) {
    LoadRanks();
    set.content.gradedRanks.resize(2);
    Rewrite();
    ASSERT_TRUE(items.LoadAllRankRewardInfo("Data/AllRankRewardInfoPro.dat", true));
    EXPECT_EQ(2, items.GetMaxRankGrade());  // emptied, then filled
    EXPECT_EQ(100, items.GetAllRankRewardMinRank());  // the other list untouched
    set.WriteRelative("Data/AllRankRewardInfoPro.dat", std::string(137, '\x01'));
    EXPECT_FALSE(items.LoadAllRankRewardInfo("Data/AllRankRewardInfoPro.dat", true));
    set.RemoveRelative("Data/AllRankRewardInfoPro.dat");
    EXPECT_FALSE(items.LoadAllRankRewardInfo("Data/AllRankRewardInfoPro.dat", true));
    // Neither the wrong length nor the missing file has touched the list. It is emptied only once
    // the new file has been accepted.
    EXPECT_EQ(2, items.GetMaxRankGrade());
}

// ---- Tiers ----

TEST_F(RewardTablesTest, TiersAreTheBestReachedTierOfTheKind) {
    ASSERT_TRUE(items.LoadRankTierInfo("Data/TierInfoPro.dat"));
    struct Row {
        int64_t score;
        int kind;
        int tier;
    };
    // The best tier is the smallest number whose minimum the score reaches: in kind 1, 600 and 500
    // give tier 1 and 200 gives tier 2. Kinds 0 and 7 are outside the range and give 3, so an
    // answer of 3 does not prove that a row was reached.
    for (const Row& row : {Row{600, 1, 1}, Row{500, 1, 1}, Row{200, 1, 2}, Row{50, 1, 3}, Row{600, 7, 3},
                           Row{600, 0, 3}, Row{0, 2, 3}}) {
        SCOPED_TRACE(std::to_string(row.score) + " kind " + std::to_string(row.kind));
        EXPECT_EQ(row.tier, items.GetRankTierInfoByScore(row.score, row.kind));
    }
    // Over all kinds: the smallest kind first, then its smallest tier.
    EXPECT_EQ(1, items.GetRankTierInfoByScore(600)->nTier);
    EXPECT_EQ(2, items.GetRankTierInfoByScore(200)->nTier);
    EXPECT_EQ(2, items.GetRankTierInfoByScore(50)->nRankKind);  // kind 1 not reached, kind 2 from 0
    // Without a kind the result is a pointer, so a score below every minimum gives null here and
    // not the fallback tier 3.
    EXPECT_EQ(nullptr, items.GetRankTierInfoByScore(-1));
    // Rows outside kinds 1..6 or tiers 1..3 never count; of two equal rows the earlier wins.
    set.content.tiers = {{7, 1, 0}, {1, 4, 0}, {3, 2, 0}, {3, 2, 0}};
    // Gives the second of the two rows of kind 3 and tier 2 a lower minimum. Score 0 reaches both,
    // and the earlier one must still win.
    set.content.tiers[3].nMinScore = -1;
    Rewrite();
    ASSERT_TRUE(items.LoadRankTierInfo("Data/TierInfoPro.dat"));
    EXPECT_EQ(&items.m_vecRankTier[2], items.GetRankTierInfoByScore(0));
    // Comparing addresses also requires GetRankTierInfoVector to return the list itself. A pointer
    // into a returned copy would not match and would dangle.
    EXPECT_EQ(&items.m_vecRankTier[2], GetRankTierInfoByScore(items.GetRankTierInfoVector(), 0)) << "the free form";
    EXPECT_EQ(nullptr, GetRankTierInfoByScore({}, 0));
    // The only row of kind 1 now has tier 4, which doesn't count, so the answer falls back to 3.
    EXPECT_EQ(3, items.GetRankTierInfoByScore(0, 1));
}

// ---- Play rewards, sleeping, returning, new and old-version players ----

TEST_F(RewardTablesTest, PlayRewardsNeedSixRecords) {
    ASSERT_TRUE(items.LoadPlayRewardInfo("Data/PlayRewardInfo.dat"));
    EXPECT_EQ(6, items.GetPlayRewardInfo(5)->minPlay);
    EXPECT_EQ(nullptr, items.GetPlayRewardInfo(6));
    EXPECT_EQ(nullptr, items.GetPlayRewardInfo(-1));
    set.content.playRewards.push_back(set.content.playRewards[0]);  // extra records are ignored
    // A new value in the first record makes it visible that the second load took effect and
    // replaced the old block.
    set.content.playRewards[0].minPlay = 70;
    Rewrite();
    ASSERT_TRUE(items.LoadPlayRewardInfo("Data/PlayRewardInfo.dat"));
    EXPECT_EQ(70, items.GetPlayRewardInfo(0)->minPlay);
    set.content.playRewards.resize(5);
    Rewrite();
    EXPECT_FALSE(items.LoadPlayRewardInfo("Data/PlayRewardInfo.dat"));
    // Five records are too few, and the held block stays as it was, with no partial overwrite.
    EXPECT_EQ(70, items.GetPlayRewardInfo(0)->minPlay);
}

TEST_F(RewardTablesTest, SleepingPlayersGetTheLastActiveRowTheyReach) {
    ASSERT_TRUE(items.LoadSleepPlayerRewardItem("Data/SleepPlayerRewardItem.dat"));
    struct Row {
        int value, kind;
        int row;  // 0: null, else the row's mark (file position + 1)
    };
    for (const Row& row : {Row{70, 1, 2}, Row{100, 1, 2}, Row{30, 1, 1}, Row{29, 1, 0}, Row{30, 2, 4}, Row{99, 3, 0}}) {
        SCOPED_TRACE(std::to_string(row.value) + " kind " + std::to_string(row.kind));
        // The search does not stop at the first match. In kind 1, 29 reaches nothing, 30 reaches
        // row 1, and 70 reaches rows 1 and 2, of which the later one answers.
        const _SLEEPUSER_REWARD_INFO* found = items.GetSleepUserReward(row.value, row.kind);
        EXPECT_EQ(row.row, found != nullptr ? found->currencyType : 0);
    }
    // The list is emptied before the read, even when the read then fails.
    set.RemoveRelative("Data/SleepPlayerRewardItem.dat");
    EXPECT_FALSE(items.LoadSleepPlayerRewardItem("Data/SleepPlayerRewardItem.dat"));
    EXPECT_TRUE(items.m_vecSleepUserReward.empty());
}

TEST_F(RewardTablesTest, FixedBlocksAndKeyedRewards) {
    ASSERT_TRUE(items.LoadReturnRecommenderRewardInfo("Data/ReturnRecommenderReward.dat"));
    EXPECT_EQ(1, items.m_returnRecommenderReward.currencyType);
    ASSERT_TRUE(items.LoadFacebook_first_login_reward(RewardsScript("FirstLoginReward").c_str()));
    EXPECT_EQ(9, items.m_firstLoginReward.ncurrencyType);
    // One byte less than the 56-byte record. The value 9 checked afterwards shows that nothing was
    // copied from the short file.
    set.WriteRelative(RewardsScript("FirstLoginReward"), std::string(55, '\x02'));
    EXPECT_FALSE(items.LoadFacebook_first_login_reward(RewardsScript("FirstLoginReward").c_str()));
    EXPECT_EQ(9, items.m_firstLoginReward.ncurrencyType);

    ASSERT_TRUE(items.LoadNewPlayerRewardItem(RewardsScript("NewPlayerReward").c_str()));
    EXPECT_EQ(2, items.GetNewPlayerReward(2)->currencyType);
    EXPECT_EQ(nullptr, items.GetNewPlayerReward(3));

    ASSERT_TRUE(items.LoadOLDVersionReward(RewardsScript("OldVersionReward").c_str()));
    EXPECT_EQ(1u, items.Get_OLD_Version_Reward(0)->size());
    EXPECT_EQ(2u, items.Get_OLD_Version_Reward(1)->size());
    EXPECT_EQ(nullptr, items.Get_OLD_Version_Reward(2));  // held, but not a client kind

    ASSERT_TRUE(items.Load_reward_gameresult_bonus_rate(RewardsScript("GameResultBonusRate").c_str()));
    // Kind 2 has a rate of 20. A kind without a row gives 0, so it simply adds no bonus.
    EXPECT_EQ(20, items.Get_reward_gameresult_bonus_rate(2));
    EXPECT_EQ(0, items.Get_reward_gameresult_bonus_rate(3));
    ASSERT_TRUE(items.Load_Game_Reward_Add_for_Album(RewardsScript("AlbumPlayReward").c_str()));
    EXPECT_EQ(1u, items.m_vecGameRewardAddForAlbum.size());
    // No winner rewards are loaded in this test, so the size is 0 and index 0 must give null.
    EXPECT_EQ(0, items.GetPKWinnerRewardInfoSize());
    EXPECT_EQ(nullptr, items.GetPKWinnerRewardInfo(0));
}

TEST_F(RewardTablesTest, RewardRowsReadTheirFileBytesByName) {
    const std::string album = Ints({7, 1, 2, 3, 4, 5, 1}) + Text("alb", 16) + Ints({6}) + Text("nick", 16) +
                              Text("msg", 16) + Ints({8, 11, 12, 13, 14, 21, 22, 23, 24});
    // The hand-built bytes are 7 x 4 + 16 + 4 + 16 + 16 + 9 x 4 = 116 long. Equality with the
    // struct size means that there is no padding, without which the fields below would not line up
    // with the bytes.
    ASSERT_EQ(sizeof(_ALBUM_REWARD_INFO), album.size());
    set.WriteRelative(RewardsScript("AlbumReward"), album);
    ASSERT_TRUE(items.LoadAlbumRewardInfo(RewardsScript("AlbumReward").c_str()));
    const _ALBUM_REWARD_INFO* row = items.GetAlbuminfo(7);
    ASSERT_NE(nullptr, row);
    EXPECT_EQ(5, row->rewardCube);
    EXPECT_EQ(1, row->onoffFlag);
    EXPECT_STREQ("alb", row->albumName);
    EXPECT_EQ(6, row->eventflag);
    EXPECT_STREQ("msg", row->message_Index_Item);
    EXPECT_EQ(8, row->rewardType);
    // The last element of one array and the first of the next are checked together. If either
    // array had another length, 14 and 21 would not both be found in these places.
    EXPECT_EQ(14, row->cardSkin[3]);
    EXPECT_EQ(21, row->cardGrade[0]);

    const std::string first = Ints({2, 500}) + Text("sender", 16) + Text("hello", 16) + Ints({3, 31, 32, 33});
    ASSERT_EQ(sizeof(_FIRST_LOGIN_REWARD_INFO), first.size());
    set.WriteRelative(RewardsScript("FirstLoginReward"), first);
    ASSERT_TRUE(items.LoadFacebook_first_login_reward(RewardsScript("FirstLoginReward").c_str()));
    const _FIRST_LOGIN_REWARD_INFO& reward = items.get_facebook_login_reward();
    EXPECT_EQ(500, reward.ncurrencyValue);
    EXPECT_STREQ("sender", reward.nickName_Index);
    EXPECT_STREQ("hello", reward.message_Index);
    EXPECT_EQ(3, reward.nMailboxtype);
    EXPECT_EQ(33, reward.nRewardItem[2]);

    const std::string mission = Ints({40}) + Text("icon.spr", 64) + Text("scene", 64) + Text("name", 64) +
                                Ints({1, 2, 3, 4, 5, 6, 7});
    _MISSION_REWARD missionRow;
    ASSERT_EQ(sizeof(missionRow), mission.size());
    // The mission row is copied straight into the struct without a loader, so this part checks
    // only the layout: 4 + 3 x 64 + 7 x 4 = 224 bytes.
    std::memcpy(&missionRow, mission.data(), sizeof(missionRow));
    EXPECT_EQ(40, missionRow.nRewardId);
    EXPECT_STREQ("icon.spr", missionRow.IconSpr);
    EXPECT_STREQ("scene", missionRow.IconScene);
    EXPECT_STREQ("name", missionRow.IconName);
    EXPECT_EQ(1, missionRow.RewardStockID[0]);
    EXPECT_EQ(7, missionRow.RewardStockID[6]);
}

// ---- Three-games bonus, albums, invitations ----

TEST_F(RewardTablesTest, ThreeGamesKeepTheActiveRowsAndTheFirstHeldValue) {
    ASSERT_TRUE(items.LoadRewardThreeTimeGame("Data/RewardThreeTimeGame.dat"));
    // The inactive row 2 is left out of the list, which moves row 3 up to index 1. A position in
    // this list is therefore not a position in the file.
    ASSERT_EQ(2u, items.m_vecRewardThreeTimeGame.size());
    EXPECT_EQ(1, items.m_vecRewardThreeTimeGame[0].nKey);
    EXPECT_EQ(3, items.m_vecRewardThreeTimeGame[1].nKey);
    EXPECT_EQ(5, items.m_nRewardThreeTimeGameValue);  // from the inactive row 2, the first that has one
}

TEST_F(RewardTablesTest, ARepeatedAlbumFailsTheLoadAtOnce) {
    set.content.albums.push_back(set.content.albums[0]);
    set.content.albums.push_back(set.content.albums[1]);
    // The new id makes this a valid album placed behind the repeated one. Its absence after the
    // load shows that reading stopped at the repeat.
    set.content.albums.back().nAlbumId = 3;
    Rewrite();
    EXPECT_FALSE(items.LoadAlbumRewardInfo(RewardsScript("AlbumReward").c_str()));
    // Rows read before the repeat stay in the table although the load returned false.
    EXPECT_NE(nullptr, items.GetAlbuminfo(2));
    EXPECT_EQ(nullptr, items.GetAlbuminfo(3));  // after the repeat
}

TEST_F(RewardTablesTest, InvitationRewardsAreEmptiedBeforeTheRead) {
    ASSERT_TRUE(items.LoadInviteFriendRewardItemList("Data/InviteFriendRewardItem.dat"));
    ASSERT_TRUE(items.LoadInviteFriendRewardItemList("Data/InviteFriendRewardItem.dat"));
    // Two reads of the same file still give 2 rows and not 4, because the list is emptied each
    // time.
    EXPECT_EQ(2u, items.get_inviteFriendRewardInfo().size());
    set.WriteRelative("Data/InviteFriendRewardItem.dat", std::string(71, '\x01'));
    EXPECT_FALSE(items.LoadInviteFriendRewardItemList("Data/InviteFriendRewardItem.dat"));
    // The list is emptied even before the length is judged, so a refused file loses the earlier
    // rows. This differs from the all-rank lists, which survive a bad file.
    EXPECT_TRUE(items.get_inviteFriendRewardInfo().empty());
}

// ---- Daily gold and rank reward items ----

TEST_F(RewardTablesTest, DailyGoldIsDrawnByWeight) {
    ASSERT_TRUE(items.LoadDailyReward(RewardsScript("DailyGoldReward").c_str()));
    EXPECT_EQ(4, items.m_nDailyGoldTotalWeight);
    struct Row {
        int draw;
        int kind;
        int low, high;
    };
    for (const Row& row : {Row{1, 1, 10, 20}, Row{2, 2, 100, 200}, Row{3, 2, 100, 200}}) {
        SCOPED_TRACE(row.draw);
        // The weights add up to 4. Kind 1 covers draw 1 only, and draws 2 and 3 both fall to kind
        // 2.
        contenttest::NextDrawIs(1, 4, row.draw);
        int kind = 0;
        const int amount = items.GetDailyGoldReward(kind);
        EXPECT_EQ(row.kind, kind);
        // Only the weighted draw is fixed. The amount is picked within the row's limits, so it can
        // be checked only against them.
        EXPECT_GE(amount, row.low);
        EXPECT_LE(amount, row.high);
    }
    // A second read replaces the rows and so their total (it does not grow to 8).
    ASSERT_TRUE(items.LoadDailyReward(RewardsScript("DailyGoldReward").c_str()));
    EXPECT_EQ(4, items.m_nDailyGoldTotalWeight);
    Items empty;
    int kind = -1;
    // Without rows the amount is 0 and the out parameter is not written, so callers must set kind
    // themselves before the call.
    EXPECT_EQ(0, empty.GetDailyGoldReward(kind));
    EXPECT_EQ(-1, kind);
}

TEST_F(RewardTablesTest, RankRewardItemsMustBeItems) {
    // Starts with a foreign entry to show that the output list is cleared even when the load
    // fails.
    std::vector<int> list = {99};
    EXPECT_FALSE(items.LoadRankRewardItemList(RewardsScript("RankRewardItemList").c_str(), list));  // no item table yet
    EXPECT_TRUE(list.empty());
    // The ids are checked against the item table, so that table has to be loaded first. Without it
    // the same file is refused.
    ASSERT_TRUE(items.LoadItemInfoList("Data/ItemList.dat"));
    ASSERT_TRUE(items.LoadRankRewardItemList(RewardsScript("RankRewardItemList").c_str(), list));
    EXPECT_EQ((std::vector<int>{1001, 2001}), list);
    // An unknown id stands between two others. 2002 comes after it and must not reach the list.
    set.content.rankRewardItems = {1003, 9999, 2002};
    Rewrite();
    EXPECT_FALSE(items.LoadRankRewardItemList(RewardsScript("RankRewardItemList").c_str(), list));
    EXPECT_EQ((std::vector<int>{1003}), list);  // the ids before the unknown one
    // Six bytes are not a whole number of 4-byte ids, so the file is refused. The 1003 left by the
    // previous call is cleared all the same.
    set.WriteRelative(RewardsScript("RankRewardItemList"), std::string(6, '\0'));
    EXPECT_FALSE(items.LoadRankRewardItemList(RewardsScript("RankRewardItemList").c_str(), list));
    EXPECT_TRUE(list.empty());
}
