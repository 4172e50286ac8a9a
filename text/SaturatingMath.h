// @file 64-bit arithmetic that clamps to the int64 range instead of overflowing.
#pragma once

#include <cstdint>

/// a + b, clamped to [INT64_MIN, INT64_MAX]. Used where one operand comes from the
/// network or a stored file (server times, table values).
inline int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t result = 0;
    if (!__builtin_add_overflow(a, b, &result)) return result;
    return b > 0 ? INT64_MAX : INT64_MIN;
}

/// a - b, clamped to [INT64_MIN, INT64_MAX].
inline int64_t SaturatingSub(int64_t a, int64_t b) {
    int64_t result = 0;
    if (!__builtin_sub_overflow(a, b, &result)) return result;
    return b < 0 ? INT64_MAX : INT64_MIN;
}
