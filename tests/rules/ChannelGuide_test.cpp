// @file Tests of the channel guide, the seed settings and the achievement tables of the rules data.
#include "rules/ChannelGuideInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/CRgnInfo.h"
#include "tests/rules/RulesDataSet.h"

namespace {

// Each test gets a data set named after itself and its own rules object. SetUp writes the
// generated files before the test body runs, so a body can load them at once or first write a
// Guide.dat with rows of its own.
class ChannelGuideTest : public ::testing::Test {
protected:
    // The test name is available here because gtest constructs the fixture while that test is the
    // current one.
    ChannelGuideTest() : set(::testing::UnitTest::GetInstance()->current_test_info()->name()) {}
    void SetUp() override { set.Write(); }

    // The row is value-initialised before the three fields are set, so no indeterminate values
    // reach the file it is written to.
    static stChannelGuideInfo Row(int channel, int mapKind, int fileNo) {
        stChannelGuideInfo row{};
        row.iChannel = channel;
        row.iMapKind = mapKind;
        row.iRgnFileNo = fileNo;
        return row;
    }
    RulesDataSet set;
    CRgnInfo rules;
};

TEST_F(ChannelGuideTest, RowsAreFoundByChannelThenMapKind) {
    // The rows are in no sorted order and include a channel 0 and a map kind 0, so zero must work
    // as an ordinary value in either half of the key.
    set.WriteRecords("Guide.dat", std::vector<stChannelGuideInfo>{Row(2, 3, 11), Row(0, 8, 12), Row(6, 0, 13)});
    ASSERT_TRUE(rules.LoadChannelGuideInfo(set.Path("Guide.dat").c_str()));
    struct Probe {
        int channel, mapKind, fileNo;  ///< fileNo -1: absent
    };
    // 3/2 and 0/6 are the stored pairs 2/3 and 6/0 swapped; they must miss, which shows that the
    // order of the two values counts.
    for (const Probe& probe : std::vector<Probe>{{2, 3, 11}, {3, 2, -1}, {0, 8, 12}, {6, 0, 13}, {0, 6, -1}, {-1, 3, -1}}) {
        const stChannelGuideInfo* row = rules.GetChannelGuideInfo(probe.channel, probe.mapKind);
        stChannelGuideInfo copy{};
        // Both overloads are asked for the same pair, since the pointer form and the copying form
        // must agree on hit and miss.
        const bool found = rules.GetChannelGuideInfo(probe.channel, probe.mapKind, copy);
        const std::string name = std::to_string(probe.channel) + "/" + std::to_string(probe.mapKind);
        EXPECT_EQ(probe.fileNo >= 0, row != nullptr) << name;
        EXPECT_EQ(probe.fileNo >= 0, found) << name;
        if (row) {
            // The unary plus passes a temporary value, so EXPECT_EQ does not bind a reference to
            // the record's field.
            EXPECT_EQ(probe.fileNo, +row->iRgnFileNo) << name;
        }
        if (found) {
            EXPECT_EQ(probe.fileNo, +copy.iRgnFileNo) << name;
        }
    }
    // The channel sits above the low 16 bits: 2 << 16 is 131072, and with map kind 3 the key is
    // 131075.
    EXPECT_EQ((int64_t{2} << 16) | 3, Row(2, 3, 0).GetKey());
    EXPECT_EQ(-1, Row(0, -1, 0).GetKey());  // a negative map kind is sign-extended over the channel
}

TEST_F(ChannelGuideTest, ARepeatedPairStopsTheReadKeepingTheFirst) {
    // The row 2/2 behind the repeated pair tells a read that stops from one that merely skips the
    // duplicate.
    set.WriteRecords("Guide.dat", std::vector<stChannelGuideInfo>{Row(1, 1, 5), Row(1, 1, 6), Row(2, 2, 7)});
    EXPECT_FALSE(rules.LoadChannelGuideInfo(set.Path("Guide.dat").c_str()));
    ASSERT_NE(nullptr, rules.GetChannelGuideInfo(1, 1));
    // File number 5 comes from the first 1/1 row; 6 would mean that the repeat had replaced it.
    EXPECT_EQ(5, +rules.GetChannelGuideInfo(1, 1)->iRgnFileNo);
    EXPECT_EQ(nullptr, rules.GetChannelGuideInfo(2, 2));
    // A null path counts as success with nothing to read, while a named file that cannot be found
    // is a failure.
    EXPECT_TRUE(rules.LoadChannelGuideInfo(nullptr));
    EXPECT_FALSE(rules.LoadChannelGuideInfo(set.Path("Missing.dat").c_str()));
}

TEST_F(ChannelGuideTest, SeedSettingsAnswerDefaultsOutsideZeroToSix) {
    GlobalDataManager options;
    // Without balance options every getter answers its default.
    EXPECT_EQ(-1, rules.GetSeedReviseTokenLevel(2));
    // The default depends on the getter: -1 for the token level, 0 for the score rate.
    EXPECT_EQ(0, rules.GetSeedChannelWinRankScoreRate(2));
    ASSERT_TRUE(set.LoadSeedConfig(options));
    rules.SetGlobalDataManager(&options);
    struct Probe {
        int seed, token, magic, win, lose, max;
    };
    // Seed s: token level s (0 -> -1), magic s % 2, win 10s (seed 6: -5 -> 0), lose 5s, max 1000 + s.
    const std::vector<Probe> probes = {
        {0, -1, 0, 0, 0, 1000}, {3, 3, 1, 30, 15, 1003}, {6, 6, 0, 0, 30, 1006},
        {7, -1, 0, 0, 0, 0},    {-1, -1, 0, 0, 0, 0},
    };
    // Seed 3 gives token 3, magic 3 % 2 = 1, win 30, lose 15 and max 1003. Seeds -1 and 7 lie just
    // outside the range and must give the same defaults.
    for (const Probe& p : probes) {
        EXPECT_EQ(p.token, rules.GetSeedReviseTokenLevel(p.seed)) << "seed " << p.seed;
        EXPECT_EQ(p.magic, rules.GetSeedMagicItemOnOff(p.seed)) << "seed " << p.seed;
        EXPECT_EQ(p.win, rules.GetSeedChannelWinRankScoreRate(p.seed)) << "seed " << p.seed;
        EXPECT_EQ(p.lose, rules.GetSeedChannelLoseRankScoreRate(p.seed)) << "seed " << p.seed;
        EXPECT_EQ(p.max, rules.GetSeedChannelGameMaxRankScore(p.seed)) << "seed " << p.seed;
    }
}

TEST_F(ChannelGuideTest, AchievementsAreFoundThroughTheirBoxes) {
    // Both tables are needed: the first ties a box to its map kind, the second ties a key to its
    // box.
    ASSERT_TRUE(rules.LoadAchievementInfo(set.Path("AchievementInfo.dat").c_str()));
    ASSERT_TRUE(rules.LoadAchievementGroup(set.Path("AchievementGroup.dat").c_str()));
    // Kind 1 holds boxes 5 and 6; box 5 holds key 9, box 6 key 10.
    ASSERT_NE(nullptr, rules.GetAchievementGroupData_Map(1, 9));
    EXPECT_EQ(5, +rules.GetAchievementGroupData_Map(1, 9)->iBoxIndex);
    EXPECT_EQ(6, +rules.GetAchievementGroupData_Map(1, 10)->iBoxIndex);
    EXPECT_EQ(nullptr, rules.GetAchievementGroupData_Map(1, 8));
    // Key 9 exists, but its box 5 belongs to kind 1, so asking under kind 2 must not find it.
    EXPECT_EQ(nullptr, rules.GetAchievementGroupData_Map(2, 9));
    EXPECT_NE(nullptr, rules.GetAchievementGroupData_Box(5, 9));
    EXPECT_EQ(nullptr, rules.GetAchievementGroupData_Box(6, 9));
    // A null first argument is answered with null, not dereferenced.
    EXPECT_EQ(nullptr, rules.GetAchievementGroupData(nullptr, 9));
    ASSERT_NE(nullptr, rules.GetAchievementInfoData_BoxIndex(6));
    EXPECT_EQ(1, +rules.GetAchievementInfoData_BoxIndex(6)->iMapKind);
    EXPECT_EQ(nullptr, rules.GetAchievementInfoData_BoxIndex(7));
    ASSERT_NE(nullptr, rules.GetAchievementInfoVecData_MapKind(1));
    EXPECT_EQ(2u, rules.GetAchievementInfoVecData_MapKind(1)->size());
    EXPECT_EQ(nullptr, rules.GetAchievementInfoVecData_MapKind(0));

    // The loaders append: a second read of the same file doubles the rows.
    ASSERT_TRUE(rules.LoadAchievementInfo(set.Path("AchievementInfo.dat").c_str()));
    // Two rows from the first read and two from the second make four, so a caller who wants fresh
    // data cannot rely on a reload to replace the old rows.
    EXPECT_EQ(4u, rules.GetAchievementInfoVecData_MapKind(1)->size());
    EXPECT_FALSE(rules.LoadAchievementGroup(set.Path("Missing.dat").c_str()));
}

}  // namespace
