// @file Wall-clock times as timeval for touch samples and scroll-bar fading, read through the one clock module.
#pragma once

#include <sys/time.h>

#include <cstdint>

#include "host/engine/Clock.h"

/// The wall clock now (seconds and microseconds), from `gfx::Clock` so tests can fix it.
inline timeval ccq7TimevalNow() {
    const std::int64_t ms = gfx::Clock::wallMilliseconds();
    timeval tv;
    tv.tv_sec = static_cast<time_t>(ms / 1000);
    tv.tv_usec = static_cast<suseconds_t>((ms % 1000) * 1000);
    return tv;
}

/// Milliseconds from `from` to `to` (seconds × 1000 + microseconds / 1000 of each).
inline std::int64_t ccq7TimevalMillisecondsBetween(const timeval& from, const timeval& to) {
    const std::int64_t a = static_cast<std::int64_t>(from.tv_sec) * 1000 + from.tv_usec / 1000;
    const std::int64_t b = static_cast<std::int64_t>(to.tv_sec) * 1000 + to.tv_usec / 1000;
    return b - a;
}

/// Seconds from `from` to `to`, at millisecond resolution.
inline float ccq7TimevalSecondsBetween(const timeval& from, const timeval& to) {
    return static_cast<float>(ccq7TimevalMillisecondsBetween(from, to)) / 1000.0f;
}
