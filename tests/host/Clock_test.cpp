// @file Tests of the clock module: overrides and calendar helpers.
#include <gtest/gtest.h>

#include "host/engine/Clock.h"

using namespace gfx;

// The override is static state of the clock. Clearing it in TearDown keeps a test that stops
// half-way from leaving time frozen for the others.
class ClockTest : public ::testing::Test {
protected:
    void TearDown() override { Clock::clearOverride(); }
};

TEST_F(ClockTest, OverrideFixesAndAdvancesWallTimeAndTick) {
    Clock::setWallSeconds(1700000000);
    EXPECT_TRUE(Clock::hasOverride());
    EXPECT_EQ(1700000000, Clock::wallSeconds());
    EXPECT_EQ(INT64_C(1700000000000), Clock::wallMilliseconds());
    std::uint64_t tick = Clock::tickNanoseconds();
    EXPECT_EQ(tick, Clock::tickNanoseconds()) << "stands still";
    Clock::advanceMilliseconds(1500);
    // The half second is cut off in whole seconds but kept in milliseconds.
    EXPECT_EQ(1700000001, Clock::wallSeconds());
    EXPECT_EQ(INT64_C(1700000001500), Clock::wallMilliseconds());
    EXPECT_EQ(tick + UINT64_C(1500000000), Clock::tickNanoseconds());
    // 1700000001500 less 2000 is 1699999999500, which rounds down to 1699999999 seconds. Wall time
    // may go back, the tick may not.
    Clock::advanceMilliseconds(-2000);
    EXPECT_EQ(INT64_C(1699999999500), Clock::wallMilliseconds());
    EXPECT_EQ(1699999999, Clock::wallSeconds());
    EXPECT_EQ(tick + UINT64_C(1500000000), Clock::tickNanoseconds()) << "the tick never goes back";

    Clock::clearOverride();
    EXPECT_FALSE(Clock::hasOverride());
    // Real time is later than the value set above, so a larger number shows the system clock is
    // answering again.
    EXPECT_GT(Clock::wallSeconds(), 1700000000);
}

TEST_F(ClockTest, UtcBreakdownAndItsInverse) {
    std::tm t{};
    ASSERT_TRUE(Clock::utcTime(951782400, &t));  // 2000-02-29 00:00:00 UTC
    // tm_year counts from 1900 and tm_mon from 0, so 100 and 1 stand for February 2000.
    EXPECT_EQ(100, t.tm_year);
    EXPECT_EQ(1, t.tm_mon);
    EXPECT_EQ(29, t.tm_mday);
    t.tm_mday += 1;  // normalised to March 1st
    EXPECT_EQ(951782400 + 86400, Clock::makeUtcTime(&t));
    EXPECT_EQ(2, t.tm_mon);
    EXPECT_FALSE(Clock::utcTime(0, nullptr));

    std::tm local{};
    // Only the round trip is checked, since the local fields depend on the time zone of the
    // machine.
    ASSERT_TRUE(Clock::localTime(951782400, &local));
    EXPECT_EQ(951782400, Clock::makeLocalTime(&local));
}
