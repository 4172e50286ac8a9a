// @file 64-bit arithmetic that clamps to the int64 range instead of overflowing.
#pragma once

#include <cstdint>
#include <initializer_list>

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

/// a x b, clamped to [INT64_MIN, INT64_MAX].
inline int64_t SaturatingMul(int64_t a, int64_t b) {
    int64_t result = 0;
    if (!__builtin_mul_overflow(a, b, &result)) return result;
    return (a < 0) != (b < 0) ? INT64_MIN : INT64_MAX;
}

/// The sum of every part, taken exactly and then clamped to [INT64_MIN, INT64_MAX] (so the order of the parts
/// does not change it, as a chain of SaturatingAdd would). Sums of several record fields from the network.
inline int64_t SaturatingSum(std::initializer_list<int64_t> parts) {
    __int128 total = 0;  // 2^64 parts of 2^63 each would be needed to leave 128 bits
    for (int64_t part : parts) total += part;
    if (total > INT64_MAX) return INT64_MAX;
    if (total < INT64_MIN) return INT64_MIN;
    return static_cast<int64_t>(total);
}

/// a x b / divisor with the product taken exactly, the quotient truncated toward zero and clamped to
/// [INT64_MIN, INT64_MAX]; 0 for a divisor of 0. Percentages and rates of record fields.
inline int64_t SaturatingMulDiv(int64_t a, int64_t b, int64_t divisor) {
    if (divisor == 0) return 0;
    const __int128 quotient = static_cast<__int128>(a) * b / divisor;  // |a x b| <= 2^126: no overflow
    if (quotient > INT64_MAX) return INT64_MAX;
    if (quotient < INT64_MIN) return INT64_MIN;
    return static_cast<int64_t>(quotient);
}

/// Seconds from `now` until `when`: positive while `when` lies ahead, negative once it has passed.
/// Server records and the server's clock are both 64-bit times nothing bounds, so the difference
/// is clamped at the int64 limits.
inline int64_t SecondsUntil(int64_t when, int64_t now) { return SaturatingSub(when, now); }

/// Seconds from `when` until `now`: positive once `when` has passed; clamped like SecondsUntil.
inline int64_t SecondsSince(int64_t when, int64_t now) { return SaturatingSub(now, when); }

/// The first start + k x period (whole k >= 1) that lies after `now`, for a start at or before `now`
/// (a start after it is returned as it is); INT64_MAX when that time is past the int64 range. A
/// period of 0 or less leaves the start.
inline int64_t NextPeriodAfter(int64_t start, int64_t period, int64_t now) {
    if (period <= 0 || start > now) return start;
    // In unsigned arithmetic the distance from a start at INT64_MIN to a clock at INT64_MAX still fits.
    const uint64_t passed = static_cast<uint64_t>(now) - static_cast<uint64_t>(start);
    const uint64_t step = static_cast<uint64_t>(period);
    const uint64_t room = static_cast<uint64_t>(INT64_MAX) - static_cast<uint64_t>(start);
    const uint64_t whole = passed / step;  // periods passed; the one running now ends at whole + 1
    if (whole >= room / step) return INT64_MAX;
    return static_cast<int64_t>(static_cast<uint64_t>(start) + (whole + 1) * step);
}

/// A double truncated toward zero into int64, clamped at the int64 limits; NaN gives 0.
inline int64_t TruncateToInt64(double value) {
    if (value != value) return 0;
    if (value >= 9223372036854775808.0) return INT64_MAX; // 2^63
    if (value <= -9223372036854775808.0) return INT64_MIN;
    return static_cast<int64_t>(value);
}

/// A 64-bit value clamped into the int32 range (running sums of 32-bit table weights).
inline int32_t ClampToInt32(int64_t value) {
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(value);
}

/// a + b of two 32-bit values (counts, amounts from a message), clamped into the int32 range.
inline int32_t SaturatingAdd32(int32_t a, int32_t b) { return ClampToInt32(static_cast<int64_t>(a) + b); }

/// a - b of two 32-bit values, clamped into the int32 range.
inline int32_t SaturatingSub32(int32_t a, int32_t b) { return ClampToInt32(static_cast<int64_t>(a) - b); }

/// A float truncated toward zero into int32, clamped at the int32 limits; NaN gives 0.
inline int32_t TruncateToInt32(float value) {
    if (value != value) return 0;
    if (value >= 2147483648.0f) return INT32_MAX; // 2^31
    if (value <= -2147483648.0f) return INT32_MIN;
    return static_cast<int32_t>(value);
}

/// base + trunc((float)(top - base) / (float)span x (float)step), every step in single precision,
/// the sum clamped into int32. The level interpolation of card abilities and skill values: span is the
/// level range (max - min) and step the level's distance from min, both taken in 64 bits by the caller
/// so that no table's levels overflow them. A range of one level (span 0) has no slope: it gives top.
inline int32_t InterpolateSingle(int32_t base, int32_t top, int64_t span, int64_t step) {
    if (span == 0) return top;
    const float slope = static_cast<float>(static_cast<int64_t>(top) - base) / static_cast<float>(span);
    const float offset = slope * static_cast<float>(step);
    return ClampToInt32(SaturatingAdd(base, TruncateToInt64(static_cast<double>(offset))));
}
