// @file Reset boundaries, mission cycles, dates and ticks; the server's local clock; the time texts.
#include "text/TimeUtil.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/cGlobal.h"
#include "host/engine/Clock.h"
#include "text/SaturatingMath.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"

namespace {

constexpr long long kDaySeconds = 86400;
constexpr long long kWeekSeconds = 7 * kDaySeconds;

/// The local calendar fields of t; false (fields zeroed) when the platform cannot break it down.
bool Local(time_t t, std::tm* fields) { return gfx::Clock::localTime(static_cast<std::int64_t>(t), fields); }

/// The fields put together again (normalised). The calendar decides daylight saving for the new time: the
/// flag of the broken-down time would put a boundary one hour off on the days the clock changes.
time_t Make(std::tm* fields) {
    fields->tm_isdst = -1;
    return static_cast<time_t>(gfx::Clock::makeLocalTime(fields));
}

/// The local day of t, moved by `dayShift` days, at h:m:s; 0 when t cannot be broken down.
time_t DayAt(time_t t, int dayShift, int hour, int minute, int second) {
    std::tm fields;
    if (!Local(t, &fields)) return 0;
    // The day may leave the month's range, and Make carries it over: 31 January moved by 1 becomes
    // day 32, which is 1 February. This is a calendar step and not 86400 seconds, so the wanted
    // hour holds across a clock change.
    fields.tm_mday += dayShift;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    return Make(&fields);
}

/// The fields of the current local time (zeroed when the clock cannot be broken down).
std::tm NowFields() {
    std::tm fields;
    Local(static_cast<time_t>(gfx::Clock::wallSeconds()), &fields);
    return fields;
}

}  // namespace

time_t GetResetTime(time_t t) { return DayAt(t, 0, 0, 0, 0); }

time_t GetResetTime(time_t t, long long offset) {
    // Moves the day boundary from midnight to midnight plus offset by shifting the time back,
    // taking its midnight and shifting forward again. With an offset of 14400, 02:00 becomes 22:00
    // of the day before, so the result is yesterday 04:00; at 05:00 it is today 04:00.
    return static_cast<time_t>(SaturatingAdd(GetResetTime(static_cast<time_t>(SaturatingSub(t, offset))), offset));
}

time_t GetResetEndTime(time_t t, long long offset) {
    const time_t end = DayAt(t, offset < 0 ? 1 : 0, 23, 59, 59);
    // A failed breakdown stays 0 here; adding the offset to it would make it look like a real
    // time.
    return end == 0 ? 0 : static_cast<time_t>(SaturatingAdd(end, offset));
}

time_t GetResetTime_Monday(time_t t) {
    std::tm fields;
    if (!Local(t, &fields)) return 0;
    // tm_wday counts from Sunday as 0, while the week here begins on Monday. Wednesday (3) goes
    // back 2 days and Sunday goes back 6. A day of zero or less falls into the previous month when
    // Make normalises it.
    fields.tm_mday -= fields.tm_wday == 0 ? 6 : fields.tm_wday - 1;
    fields.tm_hour = fields.tm_min = fields.tm_sec = 0;
    return Make(&fields);
}

time_t GetResetTime_Monthly1stDday(time_t t) {
    std::tm fields;
    if (!Local(t, &fields)) return 0;
    fields.tm_mday = 1;
    fields.tm_hour = fields.tm_min = fields.tm_sec = 0;
    return Make(&fields);
}

time_t GetMidnightTime(time_t t) { return GetResetTime(t); }

time_t GetNextResetTime(int hour, time_t t) {
    std::tm fields;
    if (!Local(t, &fields)) return 0;
    // Only the hour is compared, and equality counts as passed: with hour 5, a time of 05:00:00
    // gives the boundary of the following day, while 04:59:59 gives 05:00 of the same day.
    const bool passed = fields.tm_hour >= hour;
    fields.tm_hour = hour;
    fields.tm_min = fields.tm_sec = 0;
    const time_t today = Make(&fields);
    return passed ? today + kDaySeconds : today;
}

time_t GetHourMinSetTime(int hour, int minute, time_t t) { return DayAt(t, 0, hour, minute, 0); }

time_t GetHourMinSetTime_NextDate(int hour, int minute, time_t t) { return DayAt(t, 1, hour, minute, 0); }

// The unsigned difference stays right when the tick counter has wrapped between the two readings:
// start 0xFFFFFFFB and now 5 give 10 elapsed ticks. Comparing now with start + span would fail
// there.
bool CheckTimeOut(uint32_t now, uint32_t start, uint32_t span) { return static_cast<uint32_t>(now - start) >= span; }

time_t timeValueToEpoch(long long value) {
    if (value < 0) return 0;  // a sign is no digit
    char digits[32];
    const int length = std::snprintf(digits, sizeof(digits), "%lld", value);
    // The value is read as YYYYMMDDHHMMSS, so exactly 14 digits are needed and anything shorter or
    // longer gives 0. For example, 20240131093000 is 31 January 2024, 09:30:00, taken as local
    // time.
    if (length != 14) return 0;
    auto field = [&digits](int from, int count) {
        int v = 0;
        for (int i = from; i < from + count; ++i) v = v * 10 + (digits[i] - '0');
        return v;
    };
    std::tm fields;
    std::memset(&fields, 0, sizeof(fields));
    // std::tm counts years from 1900 and months from 0, hence the two corrections. The fields are
    // not range-checked; Make normalises them, so month 13 becomes January of the next year.
    fields.tm_year = field(0, 4) - 1900;
    fields.tm_mon = field(4, 2) - 1;
    fields.tm_mday = field(6, 2);
    fields.tm_hour = field(8, 2);
    fields.tm_min = field(10, 2);
    fields.tm_sec = field(12, 2);
    return Make(&fields);
}

int GetNowIntDate() {
    const std::tm now = NowFields();
    // Packs the date into decimal places: 7 March 2024 becomes 20240307. Such numbers sort in date
    // order, but subtracting them does not give a number of days.
    return (now.tm_year + 1900) * 10000 + (now.tm_mon + 1) * 100 + now.tm_mday;
}

long long GetNowInt64DateTime() {
    const std::tm now = NowFields();
    // The LL factors force 64-bit arithmetic, as 2024 * 100000000 does not fit in 32 bits. The
    // result has 12 digits and no seconds, for example 202403071405, so timeValueToEpoch does not
    // accept it.
    return (now.tm_year + 1900) * 100000000LL + (now.tm_mon + 1) * 1000000LL + now.tm_mday * 10000LL +
           now.tm_hour * 100LL + now.tm_min;
}

// Milliseconds cut to 32 bits, so the value starts again at 0 after about 49.7 days. Spans should
// be measured with CheckTimeOut, which allows for the wrap.
uint32_t GetTickCountOtherPlatform() { return static_cast<uint32_t>(gfx::Clock::tickNanoseconds() / 1000000u); }

int GetMissionType(int64_t eventSeq) {
    // Each type owns a block of one hundred million numbers, with the lower bound included:
    // 100000000 is daily and 250000000 is weekly. Negative numbers fall under NONE with the rest
    // below the first block.
    if (eventSeq < 100000000) return eMISSION_TYPE_NONE;
    if (eventSeq < 200000000) return eMISSION_TYPE_DAILY;
    if (eventSeq < 300000000) return eMISSION_TYPE_WEEKLY;
    if (eventSeq < 400000000) return eMISSION_TYPE_MONTHLY;
    return eMISSION_TYPE_OTHER;
}

time_t GetMissionResetTime(time_t t, int type, long long& offset) {
    // The time is shifted back before the day, week or month is picked, and the offset is added
    // again to the boundary found, as in GetResetTime with an offset. The offset is only read,
    // although it is taken by reference.
    const time_t shifted = static_cast<time_t>(SaturatingSub(t, offset));
    switch (type) {
        case eMISSION_TYPE_DAILY:
        case eMISSION_TYPE_OTHER:
            return static_cast<time_t>(SaturatingAdd(GetResetTime(shifted), offset));
        case eMISSION_TYPE_WEEKLY:
            return static_cast<time_t>(SaturatingAdd(GetResetTime_Monday(shifted), offset));
        case eMISSION_TYPE_MONTHLY:
            return static_cast<time_t>(SaturatingAdd(GetResetTime_Monthly1stDday(shifted), offset));
        default:
            return static_cast<time_t>(offset);
    }
}

time_t GetMissionEndTime(time_t t, int type, long long& offset) {
    switch (type) {
        case eMISSION_TYPE_DAILY:
        case eMISSION_TYPE_OTHER:
            return GetResetEndTime(t, offset);
        case eMISSION_TYPE_WEEKLY: {
            std::tm fields;
            if (!Local(t, &fields)) return 0;
            const time_t end = DayAt(t, 7 - fields.tm_wday, 23, 59, 59);
            return end == 0 ? 0 : static_cast<time_t>(SaturatingAdd(end, offset));
        }
        case eMISSION_TYPE_MONTHLY: {
            std::tm fields;
            if (!Local(static_cast<time_t>(SaturatingSub(t, offset)), &fields)) return 0;
            fields.tm_mon += 1;
            fields.tm_hour = fields.tm_min = fields.tm_sec = 0;
            return static_cast<time_t>(SaturatingAdd(Make(&fields), offset));
        }
        default:
            return 0;
    }
}

// The types share one number range without overlap: daily and other types give the weekday 0 to 6,
// weekly gives 7 or 8, and monthly gives 9 or 10. A failed breakdown or an unknown type gives 0,
// the same number as Sunday.
int GetMissionCycleIndex(time_t t, int type) {
    switch (type) {
        case eMISSION_TYPE_DAILY:
        case eMISSION_TYPE_OTHER: {
            std::tm fields;
            if (!Local(t, &fields)) return 0;
            return fields.tm_wday;
        }
        case eMISSION_TYPE_WEEKLY: {
            long long spans = static_cast<long long>(t) / kWeekSeconds;
            // C++ division rounds toward zero, which would make the span around the epoch twice as
            // long. For t = -1 the quotient 0 is lowered to -1, whose low bit is 1, so the index
            // is 8.
            if (t < 0 && static_cast<long long>(t) % kWeekSeconds != 0) --spans;  // whole spans, rounded down
            return 7 + static_cast<int>(spans & 1);
        }
        case eMISSION_TYPE_MONTHLY: {
            std::tm fields;
            if (!Local(t, &fields)) return 0;
            // tm_mon starts at 0, so January gives 10 and February 9. December gives 9, and the
            // alternation therefore continues over the turn of the year.
            return 10 - (fields.tm_mon & 1);
        }
        default:
            return 0;
    }
}

// --- the server's local clock ---

long long cUtil::GetServerLocalStandardTime() {
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    return SaturatingSub(SaturatingAdd(global->getServerTime(), global->getTermServerLocaltoUTC()),
                         global->getUtcStandardTime());
}

std::tm cUtil::GetServerLocalStandardTimeTM() {
    std::tm fields;
    // The server's shift is already part of the seconds, so they are split as UTC. A local
    // breakdown would add the device's own time zone on top.
    gfx::Clock::utcTime(GetServerLocalStandardTime(), &fields);
    return fields;
}

bool cUtil::IsWeekendAtServerLocalStandardTime() {
    const std::tm fields = GetServerLocalStandardTimeTM();
    return fields.tm_wday == 6 || fields.tm_wday == 0;
}

void cUtil::getLocalTimeYYYYMMDD(int& year, int& month, int& day) {
    const std::tm now = NowFields();
    year = now.tm_year + 1900;
    month = now.tm_mon + 1;
    day = now.tm_mday;
}

void cUtil::getLocalTimeYYYYMMDD(Q7String& text, const char* mark) {
    // Without a mark there is nothing to look for, and the text stays as it is.
    if (!mark || !*mark) return;
    int year = 0, month = 0, day = 0;
    getLocalTimeYYYYMMDD(year, month, day);
    char date[32];
    std::snprintf(date, sizeof(date), "%04d.%02d.%02d", year, month, day);
    text.Replace(mark, date);
}

// --- time texts ---

namespace {

/// A duration split into days, hours, minutes and seconds by truncating division.
struct Span {
    long long days, hours, minutes, seconds;
    // 93784 seconds split into 1 day, 2 hours, 3 minutes and 4 seconds. A negative duration gives
    // parts of zero or below, so the "> 0" tests in the functions below treat it as having no
    // days, hours or minutes.
    explicit Span(long long s)
        : days(s / 86400), hours((s % 86400) / 3600), minutes((s % 3600) / 60), seconds((s % 3600) % 60) {}
};

Q7String Text(const char* key) { return cSingleton<cStringTable>::sharedClass()->getText(key); }

std::string Decimal(long long value) { return std::to_string(value); }

/// The key's text with the unit placeholders written as plain decimals.
Q7String Piece(const char* key, long long days, long long hours, long long minutes, long long seconds) {
    // All four placeholders are tried whatever the key, so one function serves texts that show
    // different units.
    Q7String piece = Text(key);
    piece.Replace("##DAY##", Decimal(days).c_str());
    piece.Replace("##HOUR##", Decimal(hours).c_str());
    piece.Replace("##MIN##", Decimal(minutes).c_str());
    piece.Replace("##SEC##", Decimal(seconds).c_str());
    return piece;
}

void FillBoth(Q7String* text, const Q7String& piece) {
    text->Replace("##DISPLAYTIME1##", piece.c_str());
    text->Replace("##DISPLAYTIME2##", piece.c_str());
}

}  // namespace

void cUtil::GetTimeStr_DISPLAYTIME_LEFT(long long seconds, Q7String* text) {
    if (!text) return;
    const Span s(seconds);
    // The largest unit above zero picks the text: 90000 seconds is 1 day and 1 hour and takes the
    // day text.
    const char* key = s.days > 0 ? "mg5161" : s.hours > 0 ? "mg5158" : s.minutes > 0 ? "mg5159" : "mg5160";
    FillBoth(text, Piece(key, s.days, s.hours, s.minutes, s.seconds));
}

void cUtil::GetTimeStr_DISPLAYTIME_LEFT2(long long seconds, Q7String* text) {
    if (!text) return;
    const Span s(seconds);
    const char* key;
    // A two-unit text is chosen only when the next smaller unit is above zero. 90000 seconds (1
    // day, 1 hour) takes mg3734, while 87000 seconds (1 day, 0 hours, 10 minutes) takes mg5161.
    if (s.days > 0) key = s.hours > 0 ? "mg3734" : "mg5161";
    else if (s.hours > 0) key = s.minutes > 0 ? "mg3735" : "mg5158";
    else if (s.minutes > 0) key = s.seconds > 0 ? "mg3736" : "mg5159";
    else key = "mg5160";
    FillBoth(text, Piece(key, s.days, s.hours, s.minutes, s.seconds));
}

void cUtil::GetTimeStr_DISPLAYTIME1(long long seconds, Q7String* text) {
    if (!text) return;
    const Span s(seconds);
    Q7String piece;
    // Exactly one day already takes the day and hour text; one second less takes the hour and
    // minute text, as 23 and 59. Below a minute both numbers are 0.
    if (seconds >= 86400) {
        piece = Text("mg3734");
        piece.Replace("##DAY##", Decimal(s.days).c_str());
        piece.Replace("##HOUR##", Decimal(s.hours).c_str());
    } else {
        piece = Text("mg3735");
        piece.Replace("##HOUR##", Decimal(seconds / 3600).c_str());
        piece.Replace("##MIN##", Decimal(s.minutes).c_str());
    }
    text->Replace("##DISPLAYTIME1##", piece.c_str());
}

void cUtil::GetTimeStr_DISPLAYTIME2(long long seconds, Q7String* text) {
    if (!text) return;
    const Span s(seconds);
    // Unlike DISPLAYTIME1, this one has separate texts under an hour: 90 seconds takes mg3736 with
    // 1 and 30, and 45 seconds takes mg3750.
    const char* key = s.days > 0 ? "mg3734" : s.hours > 0 ? "mg3735" : s.minutes < 1 ? "mg3750" : "mg3736";
    text->Replace("##DISPLAYTIME2##", Piece(key, s.days, s.hours, s.minutes, s.seconds).c_str());
}

void cUtil::GetTimeStr_DISPLAYTIME(long long seconds, Q7String* text) {
    if (!text) return;
    // FindString gives a position, so 0 is a hit too. One placeholder is filled per call, and the
    // first has precedence.
    if (text->FindString("##DISPLAYTIME1##", 0) >= 0) GetTimeStr_DISPLAYTIME1(seconds, text);
    else GetTimeStr_DISPLAYTIME2(seconds, text);
}
