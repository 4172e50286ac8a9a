// @file Tests of the attendance popups: the shown week, slots and stamps of both daily kinds over days 1 to 31,
// the stamp animation, the countdown, and the term popup's dates in a non-UTC zone and its slot texts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "AttendanceLayouts.h"
#include "core/cGlobal.h"
#include "progress/cAttendanceEvent.h"
#include "script/CScriptMgr.h"
#include "text/UtilSceneFixture.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7UILayerEx.h"
#include "support/ProbeRecorder.h"

namespace {

using Daily = cAttendanceEvent;

// Checks the attendance popups from plain day arithmetic up to what their controls show. The first
// test calls static functions without a scene; the others use a fixture that writes the sprite
// file, loads the texts and sets the server time to 1000 before a popup is made. open() puts a
// daily popup on the popup layer at once, while openTerm() leaves the term popup off it, so its
// state before the stamp plays can be read. Tests then advance time with step() and read texts,
// stamp layers and visibility.
TEST(AttendanceDays, EveryDayOfAMonthShowsTodaysStampInTheShownWeek) {
    for (int kind : {Daily::kKind28Days, Daily::kKind7Days}) {
        for (int days = 1; days <= 31; ++days) {
            SCOPED_TRACE("kind " + std::to_string(kind) + ", day " + std::to_string(days));
            // The start is a zero-based day and slots run from 1 to 7. Day 10 gives start 7, so
            // the week shows days 8 to 14 and today is slot 3.
            const int start = Daily::weekStartOf(days);
            const int today = Daily::todaySlot(days);
            int shownAtToday = -1;
            // d is zero-based, so the day number is d + 1. If no day of the week maps to today's
            // slot, the -1 remains and the check fails.
            for (int d = start; d < start + 7; ++d)
                if (Daily::slotOf(kind, d, start) == today) shownAtToday = d + 1;
            EXPECT_EQ(shownAtToday, days) << "the day numbered today sits at today's slot";
            std::vector<int> expected;
            for (int slot = 1; slot <= today; ++slot) expected.push_back(slot);
            EXPECT_EQ(Daily::stampedSlots(kind, days, start, false), expected);
            // Removes today's slot, the last one added. On day 8, the first of its week, this
            // leaves an empty list.
            expected.pop_back();
            EXPECT_EQ(Daily::stampedSlots(kind, days, start, true), expected) << "today's stamp is animated instead";
        }
    }
    // Start 0 shows days 1 to 7, all before day 10; start 14 below shows days 15 to 21, all after
    // it.
    EXPECT_EQ(Daily::stampedSlots(Daily::kKind28Days, 10, 0, false), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}))
        << "a past week shows every stamp";
    EXPECT_TRUE(Daily::stampedSlots(Daily::kKind28Days, 10, 14, false).empty()) << "a later week shows none";
}

class AttendancePopupTest : public utiltest::UtilSceneFixture {
protected:
    void SetUp() override {
        UtilSceneFixture::SetUp();
        ASSERT_TRUE(writeSpr("spr/pop_daily_bonus.q7spr", attendancetest::DailyBonus()));
        // The remaining time is written in place of the marker in the first text. The second has
        // no marker, so tests can compare it exactly to recognise a countdown that has ended.
        loadTexts({{"mg4222", "next in ##DISPLAYTIME2##"}, {"mg5814", "come back tomorrow"}, {"mg4221", "term"}});
        cSingleton<cGlobal>::sharedClass()->setServerTime(1000);
    }
    // The default next reward lies 100 s after the fixture's server time. The result of initPop is
    // checked with EXPECT because a fatal assertion cannot be used in a function that returns a
    // value.
    cAttendanceEvent* open(int kind, int days, bool first, int64_t next = 1100) {
        _stAttendanceEvent record;
        record.kind = kind;
        record.firstValue = 1;
        record.secondValue = days;
        record.finalValue = next;
        cAttendanceEvent* popup = cAttendanceEvent::node();
        EXPECT_TRUE(popup->initPop(record, first));
        popups()->addChild(popup);
        return popup;
    }
    static std::string text(CCQ7UILayer* ui, const std::string& name) {
        CCQ7Font* font = ui->getControlAsCCQ7Font(name.c_str());
        // The "?" keeps a missing control apart from one whose text is empty.
        return font ? font->getText().c_str() : "?";
    }
    /// A term popup of three days, day 2 stamped today (not yet on screen).
    static cTermAttendanceEvent* openTerm(int64_t next = 2000) {
        _stTermAttendanceEvent record;
        // Cleared first so that the fields not set below have defined values.
        record.Clear();
        record.totalCount = 3;
        record.joinCount = 2;
        record.nextJoinDate = next;
        record.rewardTable = {11, 12, 13};
        cTermAttendanceEvent* popup = cTermAttendanceEvent::node();
        popup->InitPop(record, true);
        return popup;
    }
    // A stamp is a child of its slot's layer, so 0 means not stamped and 1 stamped. The layer
    // itself must exist in the layout, as there is no null check.
    static size_t stamps(CCQ7UILayer* ui, int slot) {
        return ui->getControl(("<layer>stamp" + std::to_string(slot)).c_str())->getChildrenCount();
    }
};

TEST_F(AttendancePopupTest, TheSecondTabForDayTenWithItsThirdStampAnimated) {
    CScriptMgr tutorial;
    cAttendanceEvent* popup = open(Daily::kKind28Days, 10, true);
    EXPECT_EQ(popup->getWeekStart(), 7);
    EXPECT_EQ(text(popup, "<text>num1"), "8");
    EXPECT_EQ(text(popup, "<text>num7"), "14");
    // 28 days less the 10 attended.
    EXPECT_EQ(text(popup, "<text>title"), "18 days left");
    EXPECT_EQ(stamps(popup, 2), 1u);
    EXPECT_EQ(stamps(popup, 3), 0u) << "waits for its animation";
    popup->OnCommand(nullptr, const_cast<char*>("<btn>tab01"));
    EXPECT_EQ(popup->getWeekStart(), 7) << "tabs wait while the stamp is animated";
    step(1.05f);
    EXPECT_EQ(stamps(popup, 3), 1u) << "stamped 1 s after opening";
    // Ends the animation, 2.15 s after opening. Tabs answer again only from here on, which the
    // next press relies on.
    step(1.1f);
    EXPECT_FALSE(popup->isStamping());
    EXPECT_FALSE(popup->getControl("<scene>bg_3day_C")->isVisible());
    popup->OnCommand(nullptr, const_cast<char*>("<btn>tab01"));
    EXPECT_EQ(popup->getWeekStart(), 0);
    EXPECT_EQ(text(popup, "<text>num1"), "1");
    for (int slot = 1; slot <= 7; ++slot) EXPECT_EQ(stamps(popup, slot), 1u) << slot;
    popup->OnCommand(nullptr, const_cast<char*>("<btn>tab02"));
    EXPECT_EQ(popup->getWeekStart(), 0) << "a second press within 0.3 s does nothing";
    // Three presses, two entries: the one made during the animation was still reported although
    // the week did not change, while the one that came within 0.3 s was not.
    EXPECT_EQ(testprobe::tutorialCalls().commands, (std::vector<std::string>{"<btn>tab01", "<btn>tab01"}));
}

TEST_F(AttendancePopupTest, TheWeekOfDayNineAndTheCountdownEnd) {
    // Not the first opening of the day, so today's stamp in slot 2 is there at once instead of
    // waiting for an animation. The next reward is 10 s ahead of the clock.
    cAttendanceEvent* popup = open(Daily::kKind7Days, 9, false, 1010);
    EXPECT_EQ(text(popup, "<text>num1"), "8");
    EXPECT_EQ(text(popup, "<text>num2"), "9");
    EXPECT_EQ(text(popup, "<text>num7"), "14");
    EXPECT_EQ(stamps(popup, 1), 1u);
    EXPECT_EQ(stamps(popup, 2), 1u);
    EXPECT_EQ(stamps(popup, 3), 0u);
    EXPECT_NE(text(popup, "<text>time"), "come back tomorrow");
    // One second past the reward time. The text changes only when the popup's own timer runs, so a
    // step of just over a second is needed as well.
    cSingleton<cGlobal>::sharedClass()->setServerTime(1011);
    step(1.05f);
    EXPECT_EQ(text(popup, "<text>time"), "come back tomorrow");
}

// The distance between these ends does not fit into 64 bits: INT64_MAX minus INT64_MIN overflows,
// which is undefined for signed numbers. What the rows expect follows from the order of the two
// times alone, so a reward in the past ends the countdown and one in the future keeps it running.
TEST_F(AttendancePopupTest, CountdownsToTimesAtTheEndsOfTheRange) {
    const struct {
        const char* name;
        int64_t clock, next;
        bool waiting;  // the daily popup still counts down
    } rows[] = {
        {"a next reward at the top", 1000, INT64_MAX, true},
        {"a next reward at the top, a clock at the bottom", INT64_MIN, INT64_MAX, true},
        {"a next reward at the bottom, a clock at the top", INT64_MAX, INT64_MIN, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        cSingleton<cGlobal>::sharedClass()->setServerTime(row.clock);
        cAttendanceEvent* daily = open(Daily::kKind7Days, 9, false, row.next);
        // Called by hand, so the update is tested without waiting for a frame.
        daily->UpdateNextRewardTime(1.0f);
        EXPECT_EQ(row.waiting, text(daily, "<text>time") != "come back tomorrow");
        cTermAttendanceEvent* term = openTerm(row.next);
        popups()->addChild(term);
        term->UpdateTermNextRewardTime(1.0f);
        // The fixture's term text has no marker, so it has to come through the update unchanged
        // whatever the times are.
        EXPECT_EQ("term", text(term, "<text>time"));
    }
}

// The week's heading follows the record's attend kind each time; the 28-day titles are filled once.
TEST_F(AttendancePopupTest, TheKindsPartsFollowTheRecordOrAreFilledOnce) {
    loadTexts({{"mg2488", "daily"}, {"mg2490", "weekend"}, {"mg4222", "next in ##DISPLAYTIME2##"}});
    cAttendanceEvent* week = open(Daily::kKind7Days, 3, false);
    EXPECT_EQ(text(week, "<_text>New"), "daily");
    // This is a copy. Changing it does nothing to the popup until it is handed back, and the
    // controls are filled again only by the call that follows.
    _stAttendanceEvent record = week->getRecord();
    record.firstValue = 3;
    week->setMonthAttendEvent(record);
    week->createMULTI_ATTEND_KINDUI();
    EXPECT_EQ(text(week, "<_text>New"), "weekend");

    cAttendanceEvent* month = open(Daily::kKind28Days, 10, false);
    EXPECT_EQ(text(month, "<text>title"), "18 days left");
    record = month->getRecord();
    // Day 20 would read "8 days left". The first fill replaced the marker in the title, so there
    // is nothing left to write the new number into.
    record.secondValue = 20;
    month->setMonthAttendEvent(record);
    month->createMULTI_ATTEND_KINDUI();
    EXPECT_EQ(text(month, "<text>title"), "18 days left") << "the marker was filled";
}

TEST_F(AttendancePopupTest, TermDatesAreLocalCalendarDates) {
    const char* saved = std::getenv("TZ");
    // Copied before the change, because setenv may invalidate the pointer that getenv returned.
    const std::string before = saved ? saved : "";
    // POSIX zones count westward, so -9 means nine hours ahead of UTC. tzset makes the C library
    // take up the new value.
    setenv("TZ", "KST-9", 1);
    tzset();
    // 2024-03-31 20:00 UTC is April 1st in a zone 9 hours ahead; 2024-04-07 14:59 UTC is still April 7th.
    EXPECT_EQ(cTermAttendanceEvent::termDatesText("##START_MONTH##/##START_DAY##-##END_MONTH##/##END_DAY##",
                                                  1711915200, 1712501940),
              "4/1-4/7");
    // A variable that was not set must be removed, not set to an empty text, which would select
    // UTC instead of the system's zone. The check above is not fatal, so this is reached even if
    // it fails.
    if (saved) setenv("TZ", before.c_str(), 1);
    else unsetenv("TZ");
    tzset();
}

TEST_F(AttendancePopupTest, TermSlotsAndTheStampOfToday) {
    // The total matters as well as the day: day 1 is named in a 3-day event but not in a 7-day
    // one, while the last day is named in both.
    EXPECT_TRUE(cTermAttendanceEvent::namesItem(1, 3));
    EXPECT_TRUE(cTermAttendanceEvent::namesItem(3, 3));
    EXPECT_FALSE(cTermAttendanceEvent::namesItem(1, 7));
    EXPECT_TRUE(cTermAttendanceEvent::namesItem(7, 7));

    cTermAttendanceEvent* popup = openTerm();
    ASSERT_NE(popup->getDaysLayer(), nullptr);
    EXPECT_EQ(popup->getDaysLayer()->getControl("<layer>stamp1")->getChildrenCount(), 1u);
    EXPECT_FALSE(popup->getDaysLayer()->getControl("<scene>bg_1day_C")->isVisible());
    ASSERT_NE(popup->getWaitingStamp(), nullptr) << "day 2 is stamped now";
    EXPECT_FALSE(popup->getWaitingStamp()->isVisible());
    EXPECT_TRUE(popup->getDaysLayer()->getControl("<scene>bg_2day_C")->isVisible());
    EXPECT_EQ(popup->getDaysLayer()->getControl("<layer>stamp3")->getChildrenCount(), 0u);
    popups()->addChild(popup);
    // The stamp shows within the first quarter of a second, but the day's "_C" picture is hidden
    // only later, by 1.25 s in all.
    step(0.25f);
    EXPECT_TRUE(popup->getWaitingStamp()->isVisible());
    step(1.0f);
    EXPECT_FALSE(popup->getDaysLayer()->getControl("<scene>bg_2day_C")->isVisible());
}

TEST_F(AttendancePopupTest, TheTermStampPlaysOnceAndRewardTipsOpenOnlyForShownDays) {
    Q7SprWriter w = attendancetest::DailyBonus();
    // Adds the layout of the reward tip and writes the file over the fixture's one. This has to
    // happen before openTerm() builds a popup from it.
    w.multiScene("tooltip1", 1000).bound(0, {0, 0}, {60, 30});
    ASSERT_TRUE(writeSpr("spr/pop_daily_bonus.q7spr", w));
    cTermAttendanceEvent* popup = openTerm();
    CCQ7UILayerEx* days = popup->getDaysLayer();
    ASSERT_NE(days, nullptr);
    // The list is indexed from 0, so day 3 is entry 2. The entry after the last reward holds 0.
    EXPECT_EQ(popup->m_iItemIDList[2], 13);
    EXPECT_EQ(popup->m_iItemIDList[3], 0);
    popups()->addChild(popup);
    step(1.25f);
    gfx::Node* stamped = days->getControl("<scene>bg_2day_C");
    EXPECT_FALSE(stamped->isVisible());
    EXPECT_TRUE(days->getControl("<scene>bg_2day_")->isVisible());
    // Shown again by hand as a probe: a second run of the effect would hide it, so its staying
    // visible proves that nothing played.
    stamped->setVisible(true);
    popup->playStampingEffect();
    step(1.25f);
    EXPECT_TRUE(stamped->isVisible()) << "the stamp plays once per popup";

    const size_t children = days->getChildrenCount();
    // The event has days 1 to 3, so these lie just outside both ends, and one is negative. A
    // refused tip must add no child, while day 3 below adds exactly one.
    for (int day : {0, 4, -1}) {
        popup->showRewardTip(gfx::Vec2(100, 100), day);
        EXPECT_EQ(days->getChildrenCount(), children) << "day " << day;
    }
    popup->showRewardTip(gfx::Vec2(100, 100), 3);
    EXPECT_EQ(days->getChildrenCount(), children + 1);
}

}  // namespace
