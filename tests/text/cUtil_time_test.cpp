// @file Tests of the reset boundaries, mission cycles, dates, ticks, the server clock and the time texts.
#include "text/TimeUtil.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "StringTableFileWriter.h"
#include "StringTableTestFixture.h"
#include "core/cGlobal.h"
#include "host/engine/Clock.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"

namespace {

/// A UTC time point, computed without the code under test.
time_t Utc(int year, int month, int day, int hour, int minute, int second) {
    std::tm fields{};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    return timegm(&fields);
}

/// The device zone is central European time (UTC+1, summer time UTC+2 from the last Sunday of March 02:00
/// to the last Sunday of October 03:00), given as a rule so no zone database is needed.
class ResetTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* old = std::getenv("TZ");
        m_hadTz = old != nullptr;
        if (old) m_oldTz = old;
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
    }
    void TearDown() override {
        gfx::Clock::clearOverride();
        if (m_hadTz) setenv("TZ", m_oldTz.c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    bool m_hadTz = false;
    std::string m_oldTz;
};

TEST_F(ResetTimeTest, DayWeekAndMonthBoundariesFollowTheLocalCalendar) {
    struct Row {
        const char* name;
        time_t result;
        time_t expected;
    };
    const time_t wed = Utc(2024, 1, 17, 14, 30, 0);  // Wednesday 15:30 local (winter)
    const Row rows[] = {
        {"midnight of the day", GetResetTime(wed), Utc(2024, 1, 16, 23, 0, 0)},
        {"5 h boundary before it: previous day", GetResetTime(Utc(2024, 1, 17, 2, 0, 0), 18000),
         Utc(2024, 1, 16, 4, 0, 0)},
        {"5 h boundary after it: same day", GetResetTime(Utc(2024, 1, 17, 5, 0, 0), 18000),
         Utc(2024, 1, 17, 4, 0, 0)},
        {"last second of the day", GetResetEndTime(wed, 0), Utc(2024, 1, 17, 22, 59, 59)},
        {"negative offset ends a day later", GetResetEndTime(wed, -3600), Utc(2024, 1, 18, 21, 59, 59)},
        {"Monday of a Wednesday", GetResetTime_Monday(wed), Utc(2024, 1, 14, 23, 0, 0)},
        {"Monday of a Sunday: six days back", GetResetTime_Monday(Utc(2024, 1, 21, 12, 0, 0)),
         Utc(2024, 1, 14, 23, 0, 0)},
        {"Monday of a Monday", GetResetTime_Monday(Utc(2024, 1, 15, 0, 0, 0)), Utc(2024, 1, 14, 23, 0, 0)},
        {"first of the month", GetResetTime_Monthly1stDday(wed), Utc(2023, 12, 31, 23, 0, 0)},
        {"midnight", GetMidnightTime(wed), Utc(2024, 1, 16, 23, 0, 0)},
        {"next 05:00 at 04:59:59", GetNextResetTime(5, Utc(2024, 1, 17, 3, 59, 59)), Utc(2024, 1, 17, 4, 0, 0)},
        {"next 05:00 at 05:00", GetNextResetTime(5, Utc(2024, 1, 17, 4, 0, 0)), Utc(2024, 1, 18, 4, 0, 0)},
        {"next 05:00 at 23:00", GetNextResetTime(5, Utc(2024, 1, 17, 22, 0, 0)), Utc(2024, 1, 18, 4, 0, 0)},
        {"hour and minute of the day", GetHourMinSetTime(9, 45, wed), Utc(2024, 1, 17, 8, 45, 0)},
        {"hour and minute of the next day", GetHourMinSetTime_NextDate(9, 45, wed), Utc(2024, 1, 18, 8, 45, 0)},
        {"a day past the month's end rolls on", GetHourMinSetTime_NextDate(0, 0, Utc(2024, 1, 31, 12, 0, 0)),
         Utc(2024, 1, 31, 23, 0, 0)},
    };
    for (const Row& row : rows) EXPECT_EQ(row.result, row.expected) << row.name;
    EXPECT_EQ(GetMidnightTime(static_cast<time_t>(0x7fffffffffffffffLL)), 0) << "unconvertible time";
}

TEST_F(ResetTimeTest, BoundariesOnTheDaysTheClockChanges) {
    // 31 March 2024: 02:00 CET becomes 03:00 CEST. 27 October 2024: 03:00 CEST becomes 02:00 CET.
    EXPECT_EQ(GetResetTime(Utc(2024, 3, 31, 10, 0, 0)), Utc(2024, 3, 30, 23, 0, 0)) << "midnight was still CET";
    EXPECT_EQ(GetResetTime(Utc(2024, 4, 1, 10, 0, 0)), Utc(2024, 3, 31, 22, 0, 0)) << "the next one is CEST";
    EXPECT_EQ(GetResetTime(Utc(2024, 10, 27, 12, 0, 0)), Utc(2024, 10, 26, 22, 0, 0)) << "midnight was CEST";
    EXPECT_EQ(GetResetEndTime(Utc(2024, 3, 31, 10, 0, 0), 0), Utc(2024, 3, 31, 21, 59, 59));
    EXPECT_EQ(GetResetTime_Monday(Utc(2024, 3, 31, 15, 0, 0)), Utc(2024, 3, 24, 23, 0, 0));
    EXPECT_EQ(GetHourMinSetTime_NextDate(4, 0, Utc(2024, 10, 26, 12, 0, 0)), Utc(2024, 10, 27, 3, 0, 0));
    // A 02:30 that does not exist on the change day is read as 03:30 summer time.
    EXPECT_EQ(timeValueToEpoch(20240331023000LL), Utc(2024, 3, 31, 1, 30, 0));
    long long offset = 0;
    const time_t weekStart = GetMissionResetTime(Utc(2024, 3, 27, 12, 0, 0), eMISSION_TYPE_WEEKLY, offset);
    EXPECT_EQ(weekStart, Utc(2024, 3, 24, 23, 0, 0));
    EXPECT_EQ(GetMissionEndTime(weekStart, eMISSION_TYPE_WEEKLY, offset), Utc(2024, 3, 31, 21, 59, 59))
        << "the week ends at the summer-time Sunday's last second";
}

TEST_F(ResetTimeTest, MissionCyclesByKind) {
    struct KindRow {
        int64_t id;
        int kind;
    };
    // Sequences from 2^32 up are non-daily missions; cut to 32 bits 2^32 + 150000000 would read as daily.
    const KindRow kinds[] = {{-5, 0},         {99999999, 0},  {100000000, 1}, {199999999, 1}, {200000000, 2},
                             {299999999, 2},  {300000000, 3}, {399999999, 3}, {400000000, 4}, {2100000000, 4},
                             {4294967296LL + 150000000, 4},   {INT64_MAX, 4}};
    for (const KindRow& row : kinds) EXPECT_EQ(GetMissionType(row.id), row.kind) << row.id;

    long long offset = 18000;  // cycles start at 05:00 local
    const time_t thu = Utc(2024, 1, 18, 3, 0, 0);  // Thursday 04:00 local: still Wednesday's cycle
    const time_t daily = GetMissionResetTime(thu, eMISSION_TYPE_DAILY, offset);
    EXPECT_EQ(daily, Utc(2024, 1, 17, 4, 0, 0));
    EXPECT_EQ(GetMissionEndTime(daily, eMISSION_TYPE_DAILY, offset), Utc(2024, 1, 18, 3, 59, 59));
    EXPECT_EQ(GetMissionResetTime(thu, eMISSION_TYPE_OTHER, offset), daily) << "kind 4 is daily";
    const time_t weekly = GetMissionResetTime(thu, eMISSION_TYPE_WEEKLY, offset);
    EXPECT_EQ(weekly, Utc(2024, 1, 15, 4, 0, 0));
    EXPECT_EQ(GetMissionEndTime(weekly, eMISSION_TYPE_WEEKLY, offset), Utc(2024, 1, 22, 3, 59, 59))
        << "the following Sunday's last second plus the offset";
    const time_t monthly = GetMissionResetTime(Utc(2024, 1, 1, 3, 0, 0), eMISSION_TYPE_MONTHLY, offset);
    EXPECT_EQ(monthly, Utc(2023, 12, 1, 4, 0, 0)) << "1 January 04:00 is still in December's cycle";
    EXPECT_EQ(GetMissionResetTime(thu, 0, offset), 18000) << "other kinds: the offset itself";
    EXPECT_EQ(GetMissionEndTime(thu, 9, offset), 0);

    long long none = 0;
    const time_t january = GetMissionResetTime(Utc(2024, 1, 10, 12, 0, 0), eMISSION_TYPE_MONTHLY, none);
    EXPECT_EQ(GetMissionEndTime(january, eMISSION_TYPE_MONTHLY, none), Utc(2024, 1, 31, 23, 0, 0))
        << "1 February 00:00";
    long long fiveHours = 18000;
    EXPECT_EQ(GetMissionEndTime(Utc(2023, 12, 31, 23, 0, 0) + 18000, eMISSION_TYPE_MONTHLY, fiveHours),
              Utc(2024, 1, 31, 23, 0, 0) + 18000) << "1 January + offset gives 1 February + offset";
    EXPECT_EQ(GetMissionEndTime(Utc(2023, 1, 31, 12, 0, 0), eMISSION_TYPE_MONTHLY, none), Utc(2023, 3, 2, 23, 0, 0))
        << "31 January + 1 month is 3 March in a common year";
}

TEST_F(ResetTimeTest, CycleIndexes) {
    EXPECT_EQ(GetMissionCycleIndex(Utc(2024, 1, 21, 12, 0, 0), eMISSION_TYPE_DAILY), 0) << "Sunday";
    EXPECT_EQ(GetMissionCycleIndex(Utc(2024, 1, 20, 12, 0, 0), eMISSION_TYPE_OTHER), 6) << "Saturday";
    EXPECT_EQ(GetMissionCycleIndex(Utc(2024, 1, 20, 23, 30, 0), eMISSION_TYPE_DAILY), 0) << "local midnight passed";
    const time_t week = 7 * 86400;
    EXPECT_EQ(GetMissionCycleIndex(0, eMISSION_TYPE_WEEKLY), 7);
    EXPECT_EQ(GetMissionCycleIndex(week - 1, eMISSION_TYPE_WEEKLY), 7);
    EXPECT_EQ(GetMissionCycleIndex(week, eMISSION_TYPE_WEEKLY), 8);
    EXPECT_EQ(GetMissionCycleIndex(2 * week, eMISSION_TYPE_WEEKLY), 7);
    setenv("TZ", "UTC0", 1);
    tzset();
    EXPECT_EQ(GetMissionCycleIndex(week, eMISSION_TYPE_WEEKLY), 8) << "independent of the zone";
    EXPECT_EQ(GetMissionCycleIndex(Utc(2024, 1, 5, 0, 0, 0), eMISSION_TYPE_MONTHLY), 10) << "January";
    EXPECT_EQ(GetMissionCycleIndex(Utc(2024, 2, 5, 0, 0, 0), eMISSION_TYPE_MONTHLY), 9) << "February";
    EXPECT_EQ(GetMissionCycleIndex(Utc(2024, 12, 5, 0, 0, 0), eMISSION_TYPE_MONTHLY), 9) << "December";
    EXPECT_EQ(GetMissionCycleIndex(Utc(2024, 2, 5, 0, 0, 0), 0), 0);
}

TEST_F(ResetTimeTest, DatesTicksAndTimeOuts) {
    EXPECT_EQ(timeValueToEpoch(20240117153000LL), Utc(2024, 1, 17, 14, 30, 0));
    EXPECT_EQ(timeValueToEpoch(20240717153000LL), Utc(2024, 7, 17, 13, 30, 0)) << "summer time by the calendar";
    EXPECT_EQ(timeValueToEpoch(2024011715300LL), 0) << "13 digits";
    EXPECT_EQ(timeValueToEpoch(202401171530000LL), 0) << "15 digits";
    EXPECT_EQ(timeValueToEpoch(-2024011715300LL), 0) << "a sign is no digit";

    gfx::Clock::setWallSeconds(Utc(2024, 3, 9, 22, 59, 0));  // 23:59 local, 9 March
    EXPECT_EQ(GetNowIntDate(), 20240309) << "full year and month 1..12";
    EXPECT_EQ(GetNowInt64DateTime(), 202403092359LL);
    int year = 0, month = 0, day = 0;
    cUtil::getLocalTimeYYYYMMDD(year, month, day);
    EXPECT_EQ(year * 10000 + month * 100 + day, 20240309);
    Q7String text = "from @D@ to @D@";
    cUtil::getLocalTimeYYYYMMDD(text, "@D@");
    EXPECT_EQ(text, "from 2024.03.09 to 2024.03.09");
    cUtil::getLocalTimeYYYYMMDD(text, "");
    EXPECT_EQ(text, "from 2024.03.09 to 2024.03.09");

    const uint32_t before = GetTickCountOtherPlatform();
    gfx::Clock::advanceMilliseconds(1500);
    EXPECT_EQ(GetTickCountOtherPlatform() - before, 1500u);
    gfx::Clock::setWallSeconds(Utc(2020, 1, 1, 0, 0, 0));
    EXPECT_EQ(GetTickCountOtherPlatform() - before, 1500u) << "the tick ignores wall-clock changes";

    EXPECT_TRUE(CheckTimeOut(3000, 1000, 2000));
    EXPECT_FALSE(CheckTimeOut(2999, 1000, 2000));
    EXPECT_TRUE(CheckTimeOut(100, 0xFFFFFF00u, 356)) << "a wrapped counter measures 356 ms";
    EXPECT_FALSE(CheckTimeOut(100, 0xFFFFFF00u, 357));
}

TEST_F(ResetTimeTest, WeekendFollowsTheServersLocalMidnight) {
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    global->setServerTimeDiff(0);
    global->setTermServerLocaltoUTC(9 * 3600);  // the server's zone is UTC+9
    global->setUtcStandardTime(0);
    gfx::Clock::setWallSeconds(Utc(2024, 1, 19, 14, 59, 59));  // Friday 23:59:59 at the server
    EXPECT_EQ(cUtil::GetServerLocalStandardTime(), Utc(2024, 1, 19, 23, 59, 59));
    EXPECT_FALSE(cUtil::IsWeekendAtServerLocalStandardTime());
    gfx::Clock::advanceSeconds(1);  // Saturday 00:00 at the server, still Friday 16:00 on the device
    EXPECT_TRUE(cUtil::IsWeekendAtServerLocalStandardTime());
    const std::tm fields = cUtil::GetServerLocalStandardTimeTM();
    EXPECT_EQ(fields.tm_wday, 6);
    EXPECT_EQ(fields.tm_hour, 0);
    gfx::Clock::setWallSeconds(Utc(2024, 1, 21, 14, 59, 59));  // Sunday 23:59:59 at the server
    EXPECT_TRUE(cUtil::IsWeekendAtServerLocalStandardTime());
    gfx::Clock::advanceSeconds(1);
    EXPECT_FALSE(cUtil::IsWeekendAtServerLocalStandardTime()) << "Monday";
    cSingleton<cGlobal>::purgeSharedClass();
}

TEST_F(ResetTimeTest, BoundariesOfTimesAndOffsetsAtTheEndsOfTheRange) {
    const time_t wed = Utc(2024, 1, 17, 14, 30, 0);
    long long up = INT64_MAX;
    long long down = INT64_MIN;
    long long one = 1;
    long long minusOne = -1;
    struct Row {
        const char* name;
        time_t result;
        time_t expected;
    };
    // Times the calendar cannot break down give 0 before the offset is added back.
    const Row rows[] = {
        {"a day boundary of the first second", GetResetTime(INT64_MIN, 1), 1},
        {"a day boundary of the last second", GetResetTime(INT64_MAX, -1), -1},
        {"a day's end offset past the range", GetResetEndTime(wed, INT64_MAX), INT64_MAX},
        {"a daily cycle of the last second", GetMissionResetTime(INT64_MAX, eMISSION_TYPE_DAILY, minusOne), -1},
        {"a weekly cycle of the first second", GetMissionResetTime(INT64_MIN, eMISSION_TYPE_WEEKLY, one), 1},
        {"a monthly cycle of the first second", GetMissionResetTime(INT64_MIN, eMISSION_TYPE_MONTHLY, one), 1},
        {"a daily end offset past the range", GetMissionEndTime(wed, eMISSION_TYPE_DAILY, up), INT64_MAX},
        {"a weekly end offset past the range", GetMissionEndTime(wed, eMISSION_TYPE_WEEKLY, up), INT64_MAX},
        {"a monthly end of the first second", GetMissionEndTime(INT64_MIN, eMISSION_TYPE_MONTHLY, one), 0},
        {"a monthly end offset below the range", GetMissionEndTime(wed, eMISSION_TYPE_MONTHLY, down), 0},
    };
    for (const Row& row : rows) EXPECT_EQ(row.expected, row.result) << row.name;

    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    global->setTermServerLocaltoUTC(9 * 3600);
    global->setUtcStandardTime(0);
    global->setServerTime(INT64_MAX);
    EXPECT_EQ(INT64_MAX, cUtil::GetServerLocalStandardTime()) << "the server's zone after a clock at the top";
    global->setTermServerLocaltoUTC(-9 * 3600);
    global->setServerTime(INT64_MIN);  // held a little above the bottom: the offset to the device clock saturates
    EXPECT_EQ(global->getServerTime() - 9 * 3600, cUtil::GetServerLocalStandardTime());
    cSingleton<cGlobal>::purgeSharedClass();
}

/// The time texts with a string table whose texts show which key was chosen.
class TimeTextTest : public StringTableFolderTest {
protected:
    void SetUp() override {
        StringTableFolderTest::SetUp();
        Write("Data/ADD_ALL_EX", fixture::TextsFile({
                                     {"mg5161", "L-D##DAY##"},
                                     {"mg5158", "L-H##HOUR##"},
                                     {"mg5159", "L-M##MIN##"},
                                     {"mg5160", "L-S##SEC##"},
                                     {"mg3734", "D##DAY##H##HOUR##"},
                                     {"mg3735", "H##HOUR##M##MIN##"},
                                     {"mg3736", "M##MIN##S##SEC##"},
                                     {"mg3750", "under a minute"},
                                 }));
        ASSERT_TRUE(cSingleton<cStringTable>::sharedClass()->load("Data/ADD_ALL_EX"));
    }
    void TearDown() override {
        cSingleton<cStringTable>::purgeSharedClass();
        StringTableFolderTest::TearDown();
    }

    using Form = void (*)(long long, Q7String*);
    static std::string Run(Form form, long long seconds, const char* tmpl = "[##DISPLAYTIME1##|##DISPLAYTIME2##]") {
        Q7String text = tmpl;
        form(seconds, &text);
        return text;
    }
};

TEST_F(TimeTextTest, EachFormChoosesItsKey) {
    struct Row {
        long long seconds;
        const char* left;
        const char* left2;
        const char* display2;
    };
    const Row rows[] = {
        {0, "L-S0", "L-S0", "under a minute"},
        {59, "L-S59", "L-S59", "under a minute"},
        {60, "L-M1", "L-M1", "M1S0"},
        {61, "L-M1", "M1S1", "M1S1"},
        {3600, "L-H1", "L-H1", "H1M0"},
        {3661, "L-H1", "H1M1", "H1M1"},
        {86400, "L-D1", "L-D1", "D1H0"},
        {90000, "L-D1", "D1H1", "D1H1"},
        {-5, "L-S-5", "L-S-5", "under a minute"},
    };
    for (const Row& row : rows) {
        const std::string l = row.left, l2 = row.left2;
        EXPECT_EQ(Run(cUtil::GetTimeStr_DISPLAYTIME_LEFT, row.seconds), "[" + l + "|" + l + "]") << row.seconds;
        EXPECT_EQ(Run(cUtil::GetTimeStr_DISPLAYTIME_LEFT2, row.seconds), "[" + l2 + "|" + l2 + "]") << row.seconds;
        EXPECT_EQ(Run(cUtil::GetTimeStr_DISPLAYTIME2, row.seconds, "##DISPLAYTIME2##"), row.display2) << row.seconds;
    }
    EXPECT_EQ(Run(cUtil::GetTimeStr_DISPLAYTIME1, 86400, "##DISPLAYTIME1##"), "D1H0");
    EXPECT_EQ(Run(cUtil::GetTimeStr_DISPLAYTIME1, 86399, "##DISPLAYTIME1##"), "H23M59");
    EXPECT_EQ(Run(cUtil::GetTimeStr_DISPLAYTIME1, 30, "##DISPLAYTIME1##"), "H0M0");
    EXPECT_EQ(Run(cUtil::GetTimeStr_DISPLAYTIME, 3661, "in ##DISPLAYTIME1##"), "in H1M1");
    EXPECT_EQ(Run(cUtil::GetTimeStr_DISPLAYTIME, 3661, "in ##DISPLAYTIME2##"), "in H1M1");
    EXPECT_EQ(Run(cUtil::GetTimeStr_DISPLAYTIME, 30, "in ##DISPLAYTIME2##"), "in under a minute");
    EXPECT_EQ(Run(cUtil::GetTimeStr_DISPLAYTIME1, 3661, "##DISPLAYTIME2##"), "##DISPLAYTIME2##")
        << "each form fills only its own placeholder";
    cUtil::GetTimeStr_DISPLAYTIME_LEFT(10, nullptr);
    cUtil::GetTimeStr_DISPLAYTIME(10, nullptr);
}

}  // namespace
