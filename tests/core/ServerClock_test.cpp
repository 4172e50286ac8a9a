// @file The server clock of code that may run without a global state.
#include "core/ServerClock.h"

#include <gtest/gtest.h>

#include "core/cGlobal.h"
#include "host/engine/Clock.h"

namespace {

TEST(ServerClockTest, TheLocalClockWithoutAGlobalStateThenTheGlobalStatesClock) {
    cSingleton<cGlobal>::purgeSharedClass();
    const int64_t before = gfx::Clock::wallSeconds();
    const int64_t now = ServerTimeNow();
    EXPECT_GE(now, before);
    EXPECT_LE(now, gfx::Clock::wallSeconds());
    EXPECT_EQ(nullptr, cSingleton<cGlobal>::getInstance()) << "reading the clock makes no global state";

    // The offset the server gave, to a time beyond 32 bits.
    cSingleton<cGlobal>::sharedClass()->setServerTime(5000000000LL);
    EXPECT_NEAR(5000000000.0, static_cast<double>(ServerTimeNow()), 2.0);
    cSingleton<cGlobal>::purgeSharedClass();
}

}  // namespace
