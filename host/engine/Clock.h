// @file The one clock module: wall seconds, wall milliseconds, a nanosecond tick and calendar helpers, with test overrides.
#pragma once

#include <cstdint>
#include <ctime>

namespace gfx {

/// Every clock read of the library goes through here, so tests can fix time.
///
/// Points of attention:
/// - wallSeconds is time(NULL); wallMilliseconds is gettimeofday's s * 1000 + us / 1000
///   (signed 64-bit); tickNanoseconds is a monotonic counter (its origin means nothing).
/// - With an override set, wall time and tick stand still until `advanceMilliseconds` /
///   `advanceSeconds` moves both (the tick never goes back: a negative advance moves the
///   wall time only). `advanceMilliseconds` without an override starts one from the
///   system clock. `clearOverride` returns to the system clock.
/// - localTime / utcTime fill `out` and return false (out zeroed) when the conversion fails.
/// - The override may be read from any thread; set it from the test thread only.
class Clock {
public:
    static std::int64_t wallSeconds();
    static std::int64_t wallMilliseconds();
    static std::uint64_t tickNanoseconds();

    static bool localTime(std::int64_t seconds, std::tm* out);
    static bool utcTime(std::int64_t seconds, std::tm* out);
    /// mktime over the local zone (day-of-month normalised, the DST flag as given); -1 on failure.
    static std::int64_t makeLocalTime(std::tm* fields);
    /// The inverse of utcTime (timegm); -1 on failure.
    static std::int64_t makeUtcTime(std::tm* fields);

    static void setWallSeconds(std::int64_t seconds);
    static void setWallMilliseconds(std::int64_t milliseconds);
    static void advanceMilliseconds(std::int64_t milliseconds);
    static void advanceSeconds(std::int64_t seconds) { advanceMilliseconds(seconds * 1000); }
    static void clearOverride();
    static bool hasOverride();
};

}  // namespace gfx
