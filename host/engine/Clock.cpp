// @file The one clock module.
#include "host/engine/Clock.h"

#include <sys/time.h>

#include <chrono>
#include <cstring>
#include <mutex>

namespace gfx {
namespace {

// Serves wall time, tick and calendar conversions, with one shared override that can replace both
// clocks. Readers and setters meet at g_override under g_mutex: a reader holds the lock just long
// enough to check the override, then asks the system clock after releasing it. The first set or
// advance switches the override on and captures the current tick, and clearing it sends readers
// back to the system. The calendar functions use neither the lock nor the override.
struct Override {
    bool on = false;                 ///< override active
    std::int64_t wallMs = 0;         ///< fixed wall time, ms
    std::uint64_t tickNs = 0;        ///< fixed tick, ns
};

std::mutex g_mutex;
Override g_override;

std::uint64_t systemTick() {
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count());
}

// Rounds toward minus infinity, whereas C++ division truncates toward zero. For -1500 / 1000, q
// starts at -1 with remainder -500, the signs differ, and the result is -2, so fixed times before
// 1970 fall in the right second.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

}  // namespace

std::int64_t Clock::wallSeconds() {
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        if (g_override.on) return floorDiv(g_override.wallMs, 1000);
    }
    return static_cast<std::int64_t>(std::time(nullptr));
}

std::int64_t Clock::wallMilliseconds() {
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        if (g_override.on) return g_override.wallMs;
    }
    timeval tv{};
    gettimeofday(&tv, nullptr);
    return static_cast<std::int64_t>(tv.tv_sec) * 1000 + tv.tv_usec / 1000;
}

std::uint64_t Clock::tickNanoseconds() {
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        if (g_override.on) return g_override.tickNs;
    }
    return systemTick();
}

bool Clock::localTime(std::int64_t seconds, std::tm* out) {
    if (!out) return false;
    std::time_t t = static_cast<std::time_t>(seconds);
    if (!localtime_r(&t, out)) {
        std::memset(out, 0, sizeof(*out));
        return false;
    }
    return true;
}

bool Clock::utcTime(std::int64_t seconds, std::tm* out) {
    if (!out) return false;
    std::time_t t = static_cast<std::time_t>(seconds);
    if (!gmtime_r(&t, out)) {
        std::memset(out, 0, sizeof(*out));
        return false;
    }
    return true;
}

std::int64_t Clock::makeLocalTime(std::tm* fields) {
    if (!fields) return -1;
    // mktime normalises the caller's struct in place, so fields may change.
    return static_cast<std::int64_t>(std::mktime(fields));
}

std::int64_t Clock::makeUtcTime(std::tm* fields) {
    if (!fields) return -1;
    return static_cast<std::int64_t>(timegm(fields));
}

void Clock::setWallSeconds(std::int64_t seconds) { setWallMilliseconds(seconds * 1000); }

void Clock::setWallMilliseconds(std::int64_t milliseconds) {
    std::lock_guard<std::mutex> lock(g_mutex);
    // Only the first set captures the tick; later sets move wall time alone, so the tick stays
    // where it was.
    if (!g_override.on) {
        g_override.on = true;
        g_override.tickNs = systemTick();
    }
    g_override.wallMs = milliseconds;
}

void Clock::advanceMilliseconds(std::int64_t milliseconds) {
    std::lock_guard<std::mutex> lock(g_mutex);
    if (!g_override.on) {
        // Start from the system clock, then move.
        timeval tv{};
        // Read directly, because wallMilliseconds() would lock g_mutex again and std::mutex is not
        // recursive.
        gettimeofday(&tv, nullptr);
        g_override.on = true;
        g_override.wallMs = static_cast<std::int64_t>(tv.tv_sec) * 1000 + tv.tv_usec / 1000;
        g_override.tickNs = systemTick();
    }
    g_override.wallMs += milliseconds;
    // The guard keeps a negative value from becoming a huge unsigned one in the cast; 5 ms adds
    // 5000000 ns.
    if (milliseconds > 0) g_override.tickNs += static_cast<std::uint64_t>(milliseconds) * 1000000ull;
}

void Clock::clearOverride() {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_override = Override();
}

bool Clock::hasOverride() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_override.on;
}

}  // namespace gfx
