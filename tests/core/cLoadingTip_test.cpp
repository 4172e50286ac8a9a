// @file Tests of the loading-tip lists filed from the loading-tip table.
#include "core/cLoadingTip.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

LoadingTipInfo Tip(int kind, int weight) {
    LoadingTipInfo tip;
    std::memset(&tip, 0, sizeof(tip));
    tip.kind = kind;
    tip.weight = weight;
    return tip;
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
