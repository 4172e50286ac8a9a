// @file Calendar time of the reset cycles: day, week and month boundaries, mission cycles, dates and ticks.
#pragma once

#include <cstdint>
#include <ctime>

/// Free functions over time points (seconds since the epoch, `time_t`) broken down in the device's local
/// time zone. Each one breaks the time point down (gfx::Clock::localTime), overwrites calendar fields and
/// puts the result together again with the normalising conversion (mktime), so a day of month of 0 or one
/// past the month's end rolls into the neighbouring month. The calendar decides daylight saving for every
/// rebuilt time, so a midnight on the day the clock changes is that day's midnight.
///
/// A reset offset is a signed number of seconds by which a boundary lies after local midnight; it is added to
/// the computed time point, and its sign alone decides the day shift of the end-time rules.
///
/// --- Points of attention ---
/// - A time point the platform cannot break down gives 0 (every boundary function).
/// - Weeks run Monday to Sunday.
/// - `GetTickCountOtherPlatform` is a monotonic millisecond tick (it wraps at 2^32); only differences mean
///   something, and `CheckTimeOut` measures them wrap-safely.
/// - Main thread only by convention; the functions keep no state.

/// Mission kinds of `GetMissionType` (by event sequence).
enum eMISSION_TYPE {
    eMISSION_TYPE_NONE = 0,     ///< ids below 100,000,000
    eMISSION_TYPE_DAILY = 1,    ///< below 200,000,000
    eMISSION_TYPE_WEEKLY = 2,   ///< below 300,000,000
    eMISSION_TYPE_MONTHLY = 3,  ///< below 400,000,000
    eMISSION_TYPE_OTHER = 4,    ///< every other id; the cycle rules treat it as daily
};

/// 00:00:00 local time of the day of t.
time_t GetResetTime(time_t t);
/// GetResetTime(t - offset) + offset: the start of the day whose boundary lies `offset` s after midnight.
time_t GetResetTime(time_t t, long long offset);
/// 23:59:59 local time of the day of t, one day later when offset is negative, plus offset.
time_t GetResetEndTime(time_t t, long long offset);
/// 00:00:00 of the Monday of t's week (a Sunday goes back 6 days).
time_t GetResetTime_Monday(time_t t);
/// 00:00:00 of the first day of t's month.
time_t GetResetTime_Monthly1stDday(time_t t);
/// As GetResetTime(t); 0 when the local-time conversion fails.
time_t GetMidnightTime(time_t t);
/// Today at hour:00:00; when t's local hour is already `hour` or later, that time plus 86,400 s.
time_t GetNextResetTime(int hour, time_t t);
/// The day of t at h:m:00.
time_t GetHourMinSetTime(int hour, int minute, time_t t);
/// The day after t at h:m:00.
time_t GetHourMinSetTime_NextDate(int hour, int minute, time_t t);
/// now - start >= span in unsigned 32-bit arithmetic, so a wrapped counter still measures correctly.
bool CheckTimeOut(uint32_t now, uint32_t start, uint32_t span);
/// A 14-digit decimal YYYYMMDDhhmmss as that local time (daylight saving decided by the calendar); any
/// other value gives 0.
time_t timeValueToEpoch(long long value);
/// Today's local date as year * 10000 + month * 100 + day (full year, month 1..12).
int GetNowIntDate();
/// The local time as year * 10^8 + month * 10^6 + day * 10^4 + hour * 100 + minute (full year, month 1..12).
long long GetNowInt64DateTime();
/// Monotonic milliseconds truncated to 32 bits (wraps); the tick of turn-state and time-out limits.
uint32_t GetTickCountOtherPlatform();

/// The mission kind of an event sequence (eMISSION_TYPE); 2^32 and above is eMISSION_TYPE_OTHER.
int GetMissionType(int64_t eventSeq);
/// Start of the running cycle of a mission kind: daily (1, 4) GetResetTime(t - offset) + offset, weekly (2)
/// the Monday, monthly (3) the first of the month, each of t - offset plus offset; other kinds `offset`.
time_t GetMissionResetTime(time_t t, int type, long long& offset);
/// End of the cycle that starts at t (the result of GetMissionResetTime): daily the last second of the
/// reset day, weekly the last second of the following Sunday, monthly the start of the next month (the same
/// day of month one month on, normalised), each plus offset; other kinds 0.
time_t GetMissionEndTime(time_t t, int type, long long& offset);
/// Cycle index: daily the local weekday 0 (Sunday) .. 6; weekly 7 or 8 by the parity of whole 7-day spans
/// since the epoch; monthly 10 in January, March ... and 9 in February, April ...; other kinds 0.
int GetMissionCycleIndex(time_t t, int type);
