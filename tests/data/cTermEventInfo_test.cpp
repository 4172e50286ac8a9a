// @file Tests of the term-event record holder and of clearing the term-attendance popup's record.
#include "data/cTermEventInfo.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/cGlobal.h"
#include "host/engine/Clock.h"
#include "progress/cAttendanceEvent.h"

namespace {

TEST(cTermEventInfo, HoldsTheRecordAndItsResetFlag) {
    cTermEventInfo event;
    EXPECT_EQ(0, event.getTermEventInfo()->eventSeq);
    EXPECT_FALSE(event.getIsResetted());
    EXPECT_TRUE(event.isAlive());
    EXPECT_FALSE(event.isUsed());
    TERM_EVENT_INFO record;
    // Gives each byte its own index as value (repeating after 256), so a field that is skipped or
    // swapped in the copy shows up in the memcmp, which compares the raw bytes.
    for (size_t i = 0; i < sizeof(record); ++i) reinterpret_cast<unsigned char*>(&record)[i] = static_cast<unsigned char>(i);
    event.setTermEventInfo(record);
    EXPECT_EQ(0, std::memcmp(&record, event.getTermEventInfo(), sizeof(record))) << "every byte kept";
    EXPECT_TRUE(event.isUsed()) << "joinCount 0x0f0e0d0c";
    // Writes into the held record itself through the mutable accessor; isUsed follows joinCount at
    // once, with no setter called.
    event.GetTermEventInfo()->joinCount = 0;
    EXPECT_FALSE(event.isUsed());
    event.setIsResetted(true);
    EXPECT_TRUE(event.getIsResetted());
}

TEST(cTermEventInfo, ResetRemainTimeIsMeasuredOnTheServerClock) {
    // The wall clock is fixed before the shared object is made anew, and the server time lies
    // 300000000 seconds ahead of it. A remaining time taken from the wall clock would therefore
    // miss 5 by far.
    gfx::Clock::setWallSeconds(1700000000);
    cGlobal::purgeSharedClass();
    cGlobal::sharedClass()->setServerTime(2000000000);
    cTermEventInfo event;
    event.GetTermEventInfo()->resetDate = 2000000005;
    EXPECT_EQ(5, event.getResetRemainTime());
    // Moves the server time along to 2000000010, so 2000000005 minus that gives -5: the result is
    // not clamped at zero.
    gfx::Clock::advanceSeconds(10);
    EXPECT_EQ(-5, event.getResetRemainTime()) << "negative once the reset time has passed";
    // Drops the shared object with its shifted time and gives the clock back, so that later tests
    // do not inherit either.
    cGlobal::purgeSharedClass();
    gfx::Clock::clearOverride();
}

TEST(_stTermAttendanceEvent, ClearResetsEveryField) {
    _stTermAttendanceEvent popup;
    // Every field first gets a value other than its cleared one. The cleared values differ: -1 for
    // the dates and joinCount, 0 for totalCount, 1 for multiscene.
    popup.endDate = popup.startDate = popup.resetDate = popup.nextJoinDate = 9;
    popup.joinCount = 3;
    popup.totalCount = 4;
    popup.title = "term";
    popup.rewardTable = {1, 2};
    popup.multiscene = 7;
    popup.Clear();
    EXPECT_EQ(-1, popup.endDate);
    EXPECT_EQ(-1, popup.startDate);
    EXPECT_EQ(-1, popup.resetDate);
    EXPECT_EQ(-1, popup.nextJoinDate);
    EXPECT_EQ(-1, popup.joinCount);
    EXPECT_EQ(0, popup.totalCount);
    EXPECT_TRUE(popup.title.empty());
    EXPECT_TRUE(popup.rewardTable.empty());
    EXPECT_EQ(1, popup.multiscene);
}

}  // namespace
