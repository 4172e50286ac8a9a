// @file Tests of the loading-tip lists filed from the loading-tip table.
#include "core/cLoadingTip.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "support/ScopedTempDir.h"
#include "text/RandomValue.h"
#include "text/StringTableFileWriter.h"
#include "text/cStringTable.h"

namespace {

LoadingTipInfo Tip(int kind, int weight, const char* key = "", int minLevel = 1, int maxLevel = 99) {
    LoadingTipInfo tip;
    std::memset(&tip, 0, sizeof(tip));
    tip.kind = kind;
    tip.weight = weight;
    std::strncpy(tip.textKey, key, sizeof(tip.textKey));
    tip.minLevel = minLevel;
    tip.maxLevel = maxLevel;
    return tip;
}

/// The string table holds the tip texts "tip1" to "tip3"; draws use a fixed seed source.
class cLoadingTipChoiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<fixture::FileEntry> entries;
        for (const char* key : {"tip1", "tip2", "tip3"}) {
            fixture::FileEntry entry;
            entry.key = key;
            entry.text = std::string("text of ") + key;
            entries.push_back(entry);
        }
        const std::string path = dir.file("ADD_ALL_EX");
        std::ofstream(path, std::ios::binary) << fixture::CurrentFormat({entries});
        ASSERT_TRUE(cStringTable::sharedClass()->load(path.c_str()));
    }
    void TearDown() override {
        cStringTable::purgeSharedClass();
        RANDOM_VALUE::SetSeedSourceForTest(nullptr);
    }
    testsupport::ScopedTempDir dir{"tips"};
};

TEST_F(cLoadingTipChoiceTest, TipsAreChosenByRunningTotalAndLevel) {
    cLoadingTip tips;
    tips.didLoadLoadingTip({Tip(1, 10, "tip1")});
    for (int seed = 0; seed < 20; ++seed) {
        RANDOM_VALUE::SetSeedSourceForTest([seed] { return static_cast<uint32_t>(seed); });
        EXPECT_EQ("text of tip1", tips.getSinglePlayTip(false)) << "one kind-1 tip shows on every screen";
        EXPECT_EQ("text of tip1", tips.getSinglePlayTip(true));
        for (int group = 4; group <= 6; ++group) EXPECT_EQ("text of tip1", tips.getMultiPlayTip(group));
    }
    EXPECT_EQ("", tips.getMultiPlayTip(7)) << "an empty group shows the answer for an empty key";

    // The player (level 1 without a global state) is outside the first tip's range: the second one shows
    // whatever the draw, since its running total (10) is the whole total.
    tips.didLoadLoadingTip({Tip(2, 5, "tip1", 10, 20), Tip(2, 5, "tip2", 1, 5)});
    for (int seed = 0; seed < 20; ++seed) {
        RANDOM_VALUE::SetSeedSourceForTest([seed] { return static_cast<uint32_t>(seed); });
        EXPECT_EQ("text of tip2", tips.getSinglePlayTip(false));
    }
    // Below every tip's lowest level: the first tip of the list.
    tips.didLoadLoadingTip({Tip(4, 5, "tip3", 30, 40), Tip(4, 5, "tip2", 30, 40)});
    EXPECT_EQ("text of tip3", tips.getMultiPlayTip(4));
}

TEST(cLoadingTip, ATotalSharedWithOtherListsCanExceedEveryRunningTotalOfOneList) {
    // Running totals of one list: 1 (tip1, outside level 1) and 2 (tip2); the shared total is 1001, so for
    // nearly every draw no tip qualifies and the first one is taken, out of its level range or not.
    const std::vector<LoadingTipInfo> list = {Tip(3, 1, "tip1", 50, 60), Tip(3, 2, "tip2", 1, 99)};
    int firstChosen = 0;
    for (int seed = 0; seed < 50; ++seed) {
        RANDOM_VALUE::SetSeedSourceForTest([seed] { return static_cast<uint32_t>(seed); });
        if (std::string(cLoadingTip::getTipInfoByData(list, 1001).textKey) == "tip1") ++firstChosen;
    }
    RANDOM_VALUE::SetSeedSourceForTest(nullptr);
    EXPECT_GE(firstChosen, 45);
    const LoadingTipInfo none = cLoadingTip::getTipInfoByData({}, 10);
    EXPECT_EQ(0, none.kind);
    EXPECT_EQ('\0', none.textKey[0]);
}

TEST(cLoadingTip, TipsAreFiledByKindWithTheRunningTotalsOfTheirKind) {
    cLoadingTip tips;
    tips.didLoadLoadingTip({Tip(2, 5), Tip(1, 3), Tip(5, 4), Tip(7, 100), Tip(3, 2), Tip(0, 1)});
    ASSERT_EQ(2u, tips.getSinglePlayList(false).size());
    EXPECT_EQ(5, tips.getSinglePlayList(false)[0].weight);
    EXPECT_EQ(8, tips.getSinglePlayList(false)[1].weight);
    ASSERT_EQ(2u, tips.getSinglePlayList(true).size());
    EXPECT_EQ(11, tips.getSinglePlayList(true)[0].weight) << "kind 1 filed into both lists: 5 + 3 + 3";
    EXPECT_EQ(13, tips.getSinglePlayList(true)[1].weight);
    EXPECT_EQ(13, tips.getSinglePlayTotal());
    ASSERT_EQ(1u, tips.getMultiPlayList(4).size());
    EXPECT_EQ(3, tips.getMultiPlayList(4)[0].weight);
    ASSERT_EQ(2u, tips.getMultiPlayList(5).size());
    EXPECT_EQ(6, tips.getMultiPlayList(5)[0].weight);
    EXPECT_EQ(13, tips.getMultiPlayList(5)[1].weight);
    EXPECT_EQ(1u, tips.getMultiPlayList(6).size());
    EXPECT_TRUE(tips.getMultiPlayList(7).empty()) << "kind 7 is ignored";
    EXPECT_TRUE(tips.getMultiPlayList(11).empty());
    EXPECT_EQ(13, tips.getMultiPlayTotal());

    tips.didLoadLoadingTip({Tip(4, 1)});
    EXPECT_TRUE(tips.getSinglePlayList(false).empty()) << "a new table replaces the lists";
    EXPECT_EQ(1u, tips.getMultiPlayList(4).size());
    EXPECT_EQ(1, tips.getMultiPlayTotal());
}

}  // namespace
