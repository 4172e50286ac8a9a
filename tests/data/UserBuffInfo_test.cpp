// @file Tests of the user's buffs: the five ids, adding values and end times, and the answer.
#include "data/UserBuffInfo.h"

#include <gtest/gtest.h>

namespace {

// Takes one set of buffs through the ids it starts with, additions that sum values and keep the
// latest end time, and an id that is ignored until it is created.
TEST(UserBuffInfo, FiveZeroBuffsThatOnlyGrowWhenPresent) {
    UserBuffInfo buffs;
    EXPECT_FALSE(buffs.HaveBuff()) << "a fresh set reports no buff";
    for (int id : {7, 8, 9, 10, 12}) ASSERT_NE(nullptr, buffs.GetBuffInfo(id)) << id;
    EXPECT_EQ(nullptr, buffs.GetBuffInfo(11));

    const int64_t end = 5000;
    buffs.AddBuffInfo(8, 3);
    buffs.AddBuffInfo(BuffInfo{8, 0, end + 10});
    // The values add up to 3 + 0 + 5 = 8, while this smaller end time, though it comes last, must
    // not shorten the 5010 already stored.
    buffs.AddBuffInfo(BuffInfo{8, 5, end});
    EXPECT_EQ(8, buffs.GetBuffInfo(8)->value);
    EXPECT_EQ(end + 10, buffs.GetBuffInfo(8)->endTime) << "the later end time stays";
    EXPECT_TRUE(buffs.HaveBuff());

    buffs.AddBuffInfo(BuffInfo{11, 5, end});
    buffs.AddBuffInfo(11, 5);
    EXPECT_EQ(nullptr, buffs.GetBuffInfo(11)) << "an id not created is ignored";
    buffs.CreateBuffInfo(8);
    EXPECT_EQ(8, buffs.GetBuffInfo(8)->value) << "creating a present id keeps it";
    buffs.CreateBuffInfo(11);
    buffs.AddBuffInfo(11, -2);
    EXPECT_EQ(-2, buffs.GetBuffInfo(11)->value);
}

}  // namespace
