// @file Tests of the free-draw event: free items, free draws left, the refill at the period end and its timer.
#include <gtest/gtest.h>

#include "data/cTermEventInfo.h"
#include "host/engine/EngineTestHooks.h"
#include "net/MsgWireRecords.h"
#include "shop/ShopFixture.h"
#include "shop/cFreeGachaEvent.h"

namespace {

// Drives the shared event object through one term event held in the inventory. Tests add or alter
// that record, then either call the refill directly or let clock and frames run so that the timer
// does it.
class FreeGachaEventTest : public shoptest::ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        event = cSingleton<cFreeGachaEvent>::sharedClass();
    }
    void TearDown() override {
        // The event object is shared, so its enabled state and timer would carry over into the
        // next test. It goes before the base fixture takes down the things it uses.
        cSingleton<cFreeGachaEvent>::purgeSharedClass();
        ShopFixture::TearDown();
    }
    /// The kind-114 term event: used draws, reset time, period hours, draws per period, free items 40 and 0.
    TERM_EVENT_INFO* addEvent(int used, int64_t reset, int hours, int limit) {
        // Starting from zeros leaves the parameters after the item 40 at 0, which is how 0 comes
        // to be listed as a free item.
        TERM_EVENT_INFO record{};
        record.eventSeq = 1;
        record.eventKind = cFreeGachaEvent::kTermEventKind;
        record.joinCount = used;
        record.resetDate = reset;
        record.params[0] = hours;
        record.params[1] = limit;
        record.params[2] = 40;
        global->getInventory()->AddTermEventInfo(&record);
        // Returns the record held by the inventory and not the local one, so a test that writes to
        // it changes what the event reads.
        return cFreeGachaEvent::getEvent();
    }
    /// Server time and the engine's frames move on together.
    static void pass(int seconds) {
        // Goes second by second, with the clock moved before the frame, so that a timer running in
        // that frame already sees the new time. One large jump would skip the ticks in between.
        for (int i = 0; i < seconds; ++i) {
            gfx::Clock::advanceSeconds(1);
            gfx::test::stepFrame(1.0f);
        }
    }
    cFreeGachaEvent* event = nullptr;
};

}  // namespace

TEST_F(FreeGachaEventTest, FreeItemsAndDrawsLeft) {
    EXPECT_FALSE(cFreeGachaEvent::canFreeBuy()) << "no event";
    EXPECT_EQ(cFreeGachaEvent::getFreeGachaRoundTime(nullptr), 60);
    // One of two draws is used, so one is still free. Setting the count to 2 further down uses up
    // the last one through the same held record.
    TERM_EVENT_INFO* info = addEvent(1, kNow + 100, 0, 2);
    EXPECT_TRUE(event->isFreeGachaItem(40));
    EXPECT_FALSE(event->isFreeGachaItem(0)) << "the event lists 0, yet 0 is never free";
    EXPECT_TRUE(cFreeGachaEvent::canFreeBuy());
    EXPECT_EQ(cFreeGachaEvent::getFreeGachaRoundTime(info), 60) << "0 hours";
    info->joinCount = 2;
    EXPECT_FALSE(cFreeGachaEvent::canFreeBuy());
}

TEST_F(FreeGachaEventTest, RefillAlwaysMovesTheResetTimePastTheServerTime) {
    struct Row {
        int64_t passed;    // seconds since the reset time
        int64_t newReset;  // seconds after the old reset time
    };
    // The period is 3600 s and the new reset lies (passed / 3600 + 1) * 3600 after the old one.
    // For 7201 that is 3 * 3600 = 10800. At exactly 3600 one period would only reach the current
    // time, so a second one is added to get past it.
    const Row rows[] = {{0, 3600}, {1, 3600}, {3599, 3600}, {3600, 7200}, {7200, 10800}, {7201, 10800}};
    for (const Row& row : rows) {
        const int64_t reset = kNow - row.passed;
        // Both draws are used up, which the refill requires; the record added after the loop has
        // one left and stays as it is.
        TERM_EVENT_INFO* info = addEvent(2, reset, 1, 2);
        event->updateFreeGachaEvent(info);
        EXPECT_EQ(info->resetDate - reset, row.newReset) << row.passed;
        EXPECT_EQ(info->joinCount, 0) << row.passed;
        EXPECT_GT(info->resetDate, global->getServerTime()) << row.passed << ": the schedule goes on";
    }
    TERM_EVENT_INFO* left = addEvent(1, kNow - 10, 1, 2);
    event->updateFreeGachaEvent(left);
    EXPECT_EQ(left->resetDate, kNow - 10) << "draws still left: nothing changes";
}

TEST_F(FreeGachaEventTest, TheTimerRefillsAtEachPeriodEndOverSteppedTime) {
    TERM_EVENT_INFO* info = addEvent(2, kNow + 30, 0, 2);  // a 60 s period ending in 30 s
    event->didAddFreeGachaTermEventInfo();
    EXPECT_TRUE(event->getIsEnabled());
    // Stops one second before the reset time. Two more seconds cross it, and the new reset is 30 +
    // 60 = 90 s after the start.
    pass(29);
    EXPECT_EQ(cFreeGachaEvent::getEvent()->joinCount, 2);
    pass(2);
    info = cFreeGachaEvent::getEvent();
    EXPECT_EQ(info->joinCount, 0) << "refilled at the period end";
    EXPECT_EQ(info->resetDate, kNow + 90);
    // Uses the draws up again so that the next period end has something to refill. 60 more seconds
    // make 91, which is past 90, and the reset moves to 150.
    info->joinCount = 2;
    pass(60);
    EXPECT_EQ(cFreeGachaEvent::getEvent()->joinCount, 0) << "and again one period later";
    EXPECT_EQ(cFreeGachaEvent::getEvent()->resetDate, kNow + 150);

    event->setIsEnabled(false);
    cFreeGachaEvent::getEvent()->joinCount = 2;
    // The clock ends at 211 s, well past the reset at 150, so the count would have been refilled
    // if the timer were still running.
    pass(120);
    EXPECT_EQ(cFreeGachaEvent::getEvent()->joinCount, 2) << "disabled: no timer";
}

TEST_F(FreeGachaEventTest, ResetTimesAndServerClocksAtTheEndsOfTheRange) {
    const struct {
        const char* name;
        int64_t clock;
        int64_t reset;
    } rows[] = {
        {"a reset long before the clock", kNow, INT64_MIN},
        {"a clock at the top", INT64_MAX, kNow},
        {"both at the ends", INT64_MAX, INT64_MIN},
        {"a reset past the range's last hour", INT64_MAX - 10, INT64_MAX - 1000},
    };
    for (const auto& row : rows) {
        global->setServerTime(row.clock);
        // Read back from the global object so that the comparisons use the same time as the refill
        // does.
        const int64_t clock = global->getServerTime();
        TERM_EVENT_INFO* info = addEvent(2, row.reset, 1, 2);
        event->updateFreeGachaEvent(info);
        EXPECT_EQ(0, info->joinCount) << row.name;
        // Within the range's last hour the next period would start past it: the reset stops at the top.
        EXPECT_EQ(clock > INT64_MAX - 3600, info->resetDate == INT64_MAX) << row.name;
        // At the top of the range the reset need not be later than the clock or a whole number of
        // periods away, so the checks below do not apply.
        if (info->resetDate == INT64_MAX) continue;
        EXPECT_GT(info->resetDate, clock) << row.name;
        EXPECT_LE(info->resetDate - clock, 3600) << row.name << ": the period running now";
        // The distance from INT64_MIN to a present-day time is larger than INT64_MAX. Unsigned
        // subtraction wraps around and still gives the true distance, which must divide by 3600.
        const uint64_t moved = static_cast<uint64_t>(info->resetDate) - static_cast<uint64_t>(row.reset);
        EXPECT_EQ(0u, moved % 3600) << row.name << ": whole periods on";
    }
    // Count-downs of a reset at either end of the range, under a clock at the other.
    for (const int64_t reset : {INT64_MIN, INT64_MAX}) {
        // The clock is set to the opposite end from the reset, so their difference overflows 64
        // signed bits in either direction.
        global->setServerTime(reset == INT64_MIN ? INT64_MAX : INT64_MIN);
        // No draw is used, so the update has nothing to refill and the reset stays at the end of
        // the range for the countdown to read.
        addEvent(0, reset, 1, 2);
        event->updateAndScheduleTermEventInfo(0.0f);
        EXPECT_FALSE(event->getRemainTimeString().empty()) << reset;
    }
}
