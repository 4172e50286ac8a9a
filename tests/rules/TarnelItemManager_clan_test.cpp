// @file Tests of the clan, mission, collection, exchange and tutorial tables and their composite keys.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "host/render/Q7Log.h"
#include "rules/TarnelItemManager.h"
#include "tests/rules/ContentTablesFixture.h"

using contenttest::ContentTablesTest;
using contenttest::Items;

namespace {

std::string Script(const char* name) { return ContentFamilyTables::ScriptPath(name); }

// Each path member serves both to change a file and to load it, so the two name the same file.
// Masks() reads grades 0 to 3 of `items` only; a test with a fresh manager has to list that
// manager's masks itself.
class ClanTablesTest : public ContentTablesTest {
protected:
    std::vector<int> Masks() const {
        return {items.GetFamilyPermit(0), items.GetFamilyPermit(1), items.GetFamilyPermit(2), items.GetFamilyPermit(3)};
    }
    // Answers null when all three files load, and otherwise the very pointer passed for the file
    // that failed. The paths are const members, so the pointer stays valid and can be compared by
    // address.
    const char* LoadClanMissions() {
        return items.LoadFamilyMissionTable(levels.c_str(), rewards.c_str(), points.c_str());
    }
    bool LoadMissions() { return items.LoadMissionTables(missions.c_str(), missionItems.c_str(), missionRewards.c_str()); }

    Items items;
    const std::string permit = Script("FamilyPermit");
    const std::string levels = Script("FamilyMissionLevel");
    const std::string rewards = Script("FamilyMissionReward");
    const std::string points = Script("FamilyMissionMemberPoint");
    const std::string missions = Script("Mission");
    const std::string missionItems = Script("MissionItem");
    const std::string missionRewards = Script("MissionReward");
};

}  // namespace

// ---- Grade permissions ----

TEST_F(ClanTablesTest, TheMasterHoldsEveryPermissionTheOtherGradesTheFilesOnes) {
    constexpr int kEvery = 2147483647;
    // Byte 4 x p + g set: grade g holds permission p + 1. Bytes 0 and 5: grade 0 permission 1, grade 1
    // permission 2; grade 0 is the master whatever the file says.
    const struct {
        const char* name;
        std::string bytes;  // empty: the data set's file
        // Masks of grades 0 to 3, where permission n is bit n. In the data set's file, byte 5
        // gives grade 1 permission 2, hence 4. Seven permissions of four grades fill the 28 bytes,
        // and bits 1 to 7 together are 254.
        std::vector<int> masks;
    } rows[] = {
        {"the data set's file", "", {kEvery, 4, 0, 0}},
        {"every byte set", std::string(28, '\x01'), {kEvery, 254, 254, 254}},
        {"no byte set", std::string(28, '\0'), {kEvery, 0, 0, 0}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The data set's file has to be the first case: once a later row has written its bytes,
        // they stay in place for the rest of the test.
        if (!row.bytes.empty()) set.WriteRelative(permit, row.bytes);
        Items fresh;
        ASSERT_TRUE(fresh.LoadFamilyPermit(permit.c_str()));
        EXPECT_EQ(row.masks,
                  (std::vector<int>{fresh.GetFamilyPermit(0), fresh.GetFamilyPermit(1), fresh.GetFamilyPermit(2),
                                    fresh.GetFamilyPermit(3)}));
        EXPECT_EQ(0, fresh.GetFamilyPermit(4));
        EXPECT_EQ(0, fresh.GetFamilyPermit(-1));
    }
}

TEST_F(ClanTablesTest, APermissionFileThatCannotBeUsedGrantsTheOtherGradesNothing) {
    ASSERT_TRUE(items.LoadFamilyPermit(permit.c_str()));
    // Exactly 28 bytes are accepted; one less, one more and none at all are refused before the
    // held masks change.
    for (size_t size : {size_t{27}, size_t{29}, size_t{0}}) {
        SCOPED_TRACE(size);
        set.WriteRelative(permit, std::string(size, '\x01'));
        EXPECT_FALSE(items.LoadFamilyPermit(permit.c_str()));
        EXPECT_EQ((std::vector<int>{2147483647, 4, 0, 0}), Masks());  // as they were
    }
    // Found but of the wrong size on a manager that never loaded one: the master still holds everything.
    for (size_t size : {size_t{27}, size_t{0}}) {
        SCOPED_TRACE(size);
        set.WriteRelative(permit, std::string(size, '\x01'));
        Items fresh;
        EXPECT_FALSE(fresh.LoadFamilyPermit(permit.c_str()));
        EXPECT_EQ((std::vector<int>{2147483647, 0, 0, 0}),
                  (std::vector<int>{fresh.GetFamilyPermit(0), fresh.GetFamilyPermit(1), fresh.GetFamilyPermit(2),
                                    fresh.GetFamilyPermit(3)}));
    }
    // An unreadable file: false, logged; the master keeps every permission, the other grades get none.
    set.RemoveRelative(permit);
    Q7LogCapture::Start();
    // Unlike a file of the wrong size, a missing one takes away what was loaded: grade 1 falls
    // from 4 to 0.
    EXPECT_FALSE(items.LoadFamilyPermit(permit.c_str()));
    const std::vector<std::string> log = Q7LogCapture::Stop();
    EXPECT_TRUE(contenttest::LogContains(log, "only the master holds permissions"));
    EXPECT_EQ((std::vector<int>{2147483647, 0, 0, 0}), Masks());
}

// ---- Join grades ----

TEST_F(ClanTablesTest, JoinGradesByLevel) {
    // Grades 32 and -1 have rows but no bit.
    set.content.joinGrades.push_back(set.content.joinGrades[0]);
    // Both extra rows copy the first row, so their levels match at 5 as well. The bit mask must
    // still leave them out, since shifting a 32-bit value by 32 or by -1 is undefined. The direct
    // question for grade 32 needs no bit and answers true.
    set.content.joinGrades.back().nGrade = 32;
    set.content.joinGrades.push_back(set.content.joinGrades[0]);
    set.content.joinGrades.back().nGrade = -1;
    Rewrite();
    ASSERT_TRUE(items.LoadFamilyJoinLimitedGrade("Data/FamilyJoinLimitedGrade.dat"));
    struct Row {
        int grade, level;
        bool allowed;
    };
    for (const Row& row : {Row{1, 5, true}, Row{1, 4, false}, Row{1, 20, true}, Row{1, 21, false}, Row{3, 5, false},
                           Row{32, 5, true}}) {
        SCOPED_TRACE(std::to_string(row.grade) + "/" + std::to_string(row.level));
        EXPECT_EQ(row.allowed, items.IsFamilyJoinAllowedGrade(row.grade, row.level));
    }
    EXPECT_EQ(3, items.GetFamilyJoinAllowedGradeBit(5));   // grades 0 and 1
    EXPECT_EQ(6, items.GetFamilyJoinAllowedGradeBit(15));  // grades 1 and 2
    EXPECT_EQ(0, items.GetFamilyJoinAllowedGradeBit(0));
    EXPECT_EQ(4, items.GetFamilyJoinAllowedGradeBit(99));
}

// ---- Request items and counts ----

TEST_F(ClanTablesTest, RequestItemsByBoundsAndAudience) {
    ASSERT_TRUE(items.LoadFamilyRequestItemList("Data/FamilyRequestItemList.dat"));
    struct Row {
        // A row's two bounds work as a pair. A major below the first bound is admitted whatever
        // the minor is: 1/9 gets item 502 despite its 5. At an equal major the minor may not
        // exceed the second bound, where -1 sets no limit: 3/0 gets item 501. A larger major is
        // not admitted.
        int major, minor;
        bool flag;
        std::vector<int> items;  // admitted item ids in file order
    };
    // Rows: item 501 (3, -1, always), 502 (2, 5, only without the flag), 503 (2, 1, only with it).
    for (const Row& row : {Row{2, 3, false, {501, 502}}, Row{2, 3, true, {501}}, Row{2, 1, true, {501, 503}},
                           Row{3, 0, false, {501}}, Row{1, 9, false, {501, 502}}, Row{4, 0, false, {}}}) {
        SCOPED_TRACE(std::to_string(row.major) + "/" + std::to_string(row.minor) + (row.flag ? " flag" : ""));
        // The null entry must vanish: the call has to empty the vector first, or the loop below
        // would read through a null pointer.
        std::vector<const stFAMILY_REQUEST_ITEM_LIST*> out = {nullptr};
        items.GetFamilyRequestItemList(row.major, row.minor, row.flag, out);
        std::vector<int> ids;
        for (const stFAMILY_REQUEST_ITEM_LIST* found : out) ids.push_back(found->nItemId);
        EXPECT_EQ(row.items, ids);
    }
    EXPECT_TRUE(items.CheckFamilyRequestItemList(2, 3, false, 502, 1));
    EXPECT_FALSE(items.CheckFamilyRequestItemList(2, 3, false, 502, 2));  // the second key differs
    EXPECT_FALSE(items.CheckFamilyRequestItemList(2, 3, true, 502, 1));
    // Audience -1: never.
    items.m_vecFamilyRequestItem[0].nAudience = -1;
    EXPECT_FALSE(items.CheckFamilyRequestItemList(2, 3, false, 501, 1));
    EXPECT_FALSE(items.CheckFamilyRequestItemList(2, 3, true, 501, 1));
}

TEST_F(ClanTablesTest, CompositeKeysOfCountsAndDonations) {
    ASSERT_TRUE(items.LoadFamilyRequestItemCount("Data/FamilyRequestCount.dat"));
    ASSERT_TRUE(items.LoadFamilyDonateOnetimeItem("Data/FamilyOneTimeDonate.dat"));
    // Counts: a x 10,000 + b x 100 + c.
    EXPECT_EQ(7, items.GetFamilyRequestItemCount(1, 2, 3));
    EXPECT_EQ(9, items.GetFamilyRequestItemCount(1, 2, 4));
    EXPECT_EQ(0, items.GetFamilyRequestItemCount(1, 2, 5));
    // 0 x 10,000 + 102 x 100 + 3 and 1 x 10,000 + 2 x 100 + 3 are both 10203. A part of 100 or
    // more runs into the next one, so a key stands for one triple only while the two lower parts
    // stay between 0 and 99.
    EXPECT_EQ(7, items.GetFamilyRequestItemCount(0, 102, 3));  // the same key by the formula
    EXPECT_EQ(0, items.GetFamilyRequestItemCount(3, 2, 1));
    // One-time donations: a x 100 + b.
    EXPECT_EQ(5, items.GetFamilyDonateOnetimeItem(1, 2)->DonatePoint);
    EXPECT_EQ(5, items.GetFamilyDonateOnetimeItem(0, 102)->DonatePoint);
    EXPECT_EQ(6, items.GetFamilyDonateOnetimeItem(2, 1)->DonatePoint);
    EXPECT_EQ(nullptr, items.GetFamilyDonateOnetimeItem(2, 2));
    // Two rows of one composite key: the replaced map stops at the second.
    set.content.requestCounts.push_back(stFAMILY_REQUEST_ITEM_COUNT{0, 102, 3, 1});
    set.content.requestCounts.push_back(stFAMILY_REQUEST_ITEM_COUNT{5, 5, 5, 1});
    Rewrite();
    EXPECT_FALSE(items.LoadFamilyRequestItemCount("Data/FamilyRequestCount.dat"));
    // The first row of the key keeps its count 7, the new count 1 is not taken, and the row behind
    // the duplicate is not read.
    EXPECT_EQ(7, items.GetFamilyRequestItemCount(1, 2, 3));
    EXPECT_EQ(0, items.GetFamilyRequestItemCount(5, 5, 5));
}

TEST_F(ClanTablesTest, DailyDonationLimitsByKindAndLevel) {
    ASSERT_TRUE(items.LoadFamilyDailyDonateLimit("Data/FamilyDailyDonateLimit.dat"));
    struct Row {
        int kind, level, limit;
    };
    // A limit holds up to and including its level: kind 1 gives 5 through level 10 and 8 from 11
    // on, still so at 999. Kind 3 has no limit row and gives 0.
    for (const Row& row : {Row{1, 5, 5}, Row{1, 10, 5}, Row{1, 11, 8}, Row{1, 999, 8}, Row{2, 0, 3}, Row{3, 0, 0}}) {
        SCOPED_TRACE(std::to_string(row.kind) + "/" + std::to_string(row.level));
        EXPECT_EQ(row.limit, items.GetFamilyDailyDonateLimit(row.kind, row.level));
    }
}

// ---- Furniture, chests, chest keys, rank rewards ----

TEST_F(ClanTablesTest, ChestRewardsFollowTheThresholdsPassed) {
    ASSERT_TRUE(items.LoadFamilyChestInfo(Script("FamilyChestinfo").c_str()));
    struct Row {
        int64_t value;
        int reward;
    };
    // The answer is the reward of the highest threshold reached, and reaching it exactly is
    // enough: 10 gives 1 and 30 gives 3. Below the first threshold it is -1. The last value has
    // only zeros in its low 32 bits, so cutting it to 32 bits would give -1 instead of 3.
    for (const Row& row : {Row{25, 2}, Row{5, -1}, Row{99, 3}, Row{10, 1}, Row{30, 3}, Row{int64_t{1} << 40, 3}}) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(row.reward, items.GetFamilyChest_Cube_Reward(1, row.value));
    }
    EXPECT_EQ(-1, items.GetFamilyChest_Cube_Reward(2, 99));
    set.WriteRelative(Script("FamilyChestinfo"), std::string(15, '\x01'));
    EXPECT_FALSE(items.LoadFamilyChestInfo(Script("FamilyChestinfo").c_str()));

    ASSERT_TRUE(items.LoadGetChestKey(Script("GetChestKey").c_str()));
    EXPECT_EQ(4, items.GetChestKey(1, 2, 3));
    EXPECT_EQ(5, items.GetChestKey(1, 2, 4));
    EXPECT_EQ(0, items.GetChestKey(3, 2, 1));
    ASSERT_TRUE(items.LoadFamilyFurnitureInfo(Script("FamilyFurniture").c_str()));
    EXPECT_NE(nullptr, items.GetFamilyFurnitureInfo(2));
    EXPECT_EQ(nullptr, items.GetFamilyFurnitureInfo(3));
}

TEST_F(ClanTablesTest, RankRewardsAreEighteenRecords) {
    ASSERT_TRUE(items.LoadFamilyRankReward(Script("FamilyRankReward").c_str()));
    EXPECT_EQ(18, items.m_familyRankReward[17].minRank);
    set.content.clanRankRewards.resize(17);
    // The changed rank marks the short file: had its first record been copied, record 0 would show
    // 70 instead of 1. The table is taken whole or not at all.
    set.content.clanRankRewards[0].minRank = 70;
    Rewrite();
    EXPECT_FALSE(items.LoadFamilyRankReward(Script("FamilyRankReward").c_str()));
    EXPECT_EQ(1, items.m_familyRankReward[0].minRank);
}

// ---- Clan missions ----

TEST_F(ClanTablesTest, ClanMissionLevelsRewardsAndMemberPoints) {
    EXPECT_EQ(nullptr, LoadClanMissions());
    struct Row {
        int64_t points;
        int level;
    };
    // A level starts exactly at its threshold: 99 points are still level 1 and 100 are level 2.
    // Negative points do not even reach level 1 and give 0.
    for (const Row& row : {Row{0, 1}, Row{99, 1}, Row{100, 2}, Row{1000, 3}, Row{-1, 0}}) {
        SCOPED_TRACE(row.points);
        EXPECT_EQ(row.level, items.GetFamilyMissionLevel(row.points));
    }
    struct Count {
        int count, points;
    };
    for (const Count& row : {Count{0, 0}, Count{1, 10}, Count{7, 20}, Count{10, 30}, Count{99, 30}}) {
        SCOPED_TRACE(row.count);
        EXPECT_EQ(row.points, items.GetFamilyMissionMemberPoint(row.count));
    }
    // Rewards: a x 10,000 + (byte +4) x 100 + (byte +5).
    EXPECT_NE(nullptr, items.GetFamilyMissionReward(1, 2, 3));
    EXPECT_NE(nullptr, items.GetFamilyMissionReward(0, 102, 4));
    EXPECT_EQ(nullptr, items.GetFamilyMissionReward(1, 2, 5));
}

TEST_F(ClanTablesTest, TheClanMissionLoadAnswersTheFileThatFailed) {
    set.RemoveRelative(rewards);
    // EXPECT_EQ on two `const char*` compares addresses, not text, so the load must hand back its
    // own argument. The files are read in the order levels, rewards, points, and the first failure
    // ends the load.
    EXPECT_EQ(rewards.c_str(), LoadClanMissions());
    EXPECT_EQ(1, items.GetFamilyMissionLevel(0));            // read before it
    EXPECT_EQ(0, items.GetFamilyMissionMemberPoint(99));     // not read after it
    set.RemoveRelative(levels);
    EXPECT_EQ(levels.c_str(), LoadClanMissions());
    // Puts the two removed files back, so only the cut points file can fail next.
    Rewrite();
    set.WriteRelative(points, std::string(9, '\0'));
    EXPECT_EQ(points.c_str(), LoadClanMissions());
    const std::string outside = "Data/../FamilyMissionLevel.dat";
    EXPECT_EQ(outside.c_str(), items.LoadFamilyMissionTable(outside.c_str(), rewards.c_str(), points.c_str()));
}

// ---- Missions ----

TEST_F(ClanTablesTest, MissionItemsByKeyStepAndCode) {
    ASSERT_TRUE(LoadMissions());
    EXPECT_NE(nullptr, items.GetMission(1));
    EXPECT_NE(nullptr, items.GetMissionReward(2));
    EXPECT_EQ(2, items.GetMissionItem(7, 1, 2)->cSubStep);
    EXPECT_EQ(nullptr, items.GetMissionItem(7, 3, 1));
    const auto steps = items.GetMissionSteps(7, 1);
    EXPECT_EQ(2, std::distance(steps.first, steps.second));
    const auto code = items.GetMissionByMissionCD(7);
    EXPECT_EQ(3, std::distance(code.first, code.second));
    const auto none = items.GetMissionByMissionCD(9);
    EXPECT_EQ(none.first, none.second);
    // The key is code x 10,000 + step x 100 + sub step. Mission 7 ends with step 2, sub step 1,
    // hence 70201. A code without items gives 0.
    EXPECT_EQ(70201, items.GetFamilyMissionLastStepKey(7));
    EXPECT_EQ(80101, items.GetFamilyMissionLastStepKey(8));
    EXPECT_EQ(0, items.GetFamilyMissionLastStepKey(9));
}

TEST_F(ClanTablesTest, MissionIndexesFollowTheItemsWhenALaterTableFails) {
    ASSERT_TRUE(LoadMissions());
    // The items are read again (one fewer) and the reward file then fails: the indexes must not keep
    // pointers into the item map as it was.
    set.content.missionItems.pop_back();
    Rewrite();
    // Removed after Rewrite(), which would put the file back. The mission items are then replaced
    // before the reward table fails, and in that case too the indexes have to be rebuilt.
    set.RemoveRelative(missionRewards);
    EXPECT_FALSE(LoadMissions());
    EXPECT_EQ(3u, items.m_mapMissionCode.size());
    for (const auto& entry : items.m_mapMissionCode) {
        bool held = false;
        // Compares addresses: each index entry must point at an element of the item map as it is
        // now, and equal content elsewhere would not do.
        for (const auto& item : items.m_mapMissionItem) held = held || &item.second == entry.second;
        EXPECT_TRUE(held);
    }
    EXPECT_EQ(0, items.GetFamilyMissionLastStepKey(8));
    EXPECT_EQ(70201, items.GetFamilyMissionLastStepKey(7));
}

// ---- Collections, the exchange, tutorials ----

TEST_F(ClanTablesTest, CollectionEquipCountsStopAtThree) {
    ASSERT_TRUE(items.LoadCharcterCollectionEquip("Data/CharacterCollectionEquip.dat"));
    ASSERT_TRUE(items.LoadCharacterCollectionSub("Data/CharacterCollectionSub.dat"));
    EXPECT_NE(nullptr, items.GetCharacterCollectionSub(2));
    struct Row {
        int count, equip;
    };
    // The result rises by one with each threshold reached. A count of 0 already reaches the first
    // and gives 1, while -1 reaches none.
    for (const Row& row : {Row{12, 3}, Row{7, 2}, Row{5, 2}, Row{0, 1}, Row{-1, 0}}) {
        SCOPED_TRACE(row.count);
        EXPECT_EQ(row.equip, items.GetCharacterCollectionEquipCount(row.count));
    }
}

TEST_F(ClanTablesTest, AMissingExchangeTableIsLoggedAndNoFailure) {
    ASSERT_TRUE(items.LoadNewCollection("Data/Exchange.dat"));
    EXPECT_NE(nullptr, items.GetNewCollectionInfo(2));
    set.RemoveRelative("Data/Exchange.dat");
    Q7LogCapture::Start();
    EXPECT_TRUE(items.LoadNewCollection("Data/Exchange.dat"));
    const std::vector<std::string> log = Q7LogCapture::Stop();
    EXPECT_TRUE(contenttest::LogContains(log, "\"Data/Exchange.dat\" not found"));
    EXPECT_NE(nullptr, items.GetNewCollectionInfo(2));  // untouched
    // A file that is present but does not hold a whole number of records is a failure, unlike a
    // missing one.
    set.WriteRelative("Data/Exchange.dat", std::string(603, '\x01'));
    EXPECT_FALSE(items.LoadNewCollection("Data/Exchange.dat"));
}

TEST_F(ClanTablesTest, TutorialsInAscendingIdOrder) {
    ASSERT_TRUE(items.LoadTutorialReward("Data/tutorial.dat"));
    EXPECT_EQ(3, items.GetTutorialInfoSize());
    // The argument is a position in the ascending order of ids, not an id: position 0 holds id 1,
    // although id 3 comes first in the file.
    EXPECT_EQ(1, items.GetIndexToTutorialInfo(0)->tutorialUID);
    EXPECT_EQ(3, items.GetIndexToTutorialInfo(2)->tutorialUID);
    EXPECT_EQ(nullptr, items.GetIndexToTutorialInfo(3));
    EXPECT_EQ(nullptr, items.GetIndexToTutorialInfo(-1));
    EXPECT_NE(nullptr, items.GetTutorialInfo(2));
    // A tutorial id already held fails the read at that row.
    const TutorialRewardInfo three = set.content.tutorials[0];
    set.content.tutorials = {three, three, three};
    // The ids in the file are now 4, 3, 3. Rows are stored as they are read, so those before the
    // duplicate stay.
    set.content.tutorials[0].tutorialUID = 4;
    Rewrite();
    Items fresh;
    EXPECT_FALSE(fresh.LoadTutorialReward("Data/tutorial.dat"));
    EXPECT_EQ(2, fresh.GetTutorialInfoSize());  // 4, then 3; the second 3 fails
    EXPECT_FALSE(items.LoadTutorialReward("Data/tutorial.dat"));  // a read again without Clear: 4, then 3 held
    set.WriteRelative("Data/tutorial.dat", std::string(229, '\x01'));
    EXPECT_FALSE(fresh.LoadTutorialReward("Data/tutorial.dat"));
}
