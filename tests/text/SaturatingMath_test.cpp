// @file Tests of the clamping conversions and the single-precision level interpolation.
#include "text/SaturatingMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

// Pins integer helpers that clamp at the ends of their type where plain C++ arithmetic would
// overflow. The tests go from conversions and level interpolation to sums, products, time
// differences and period boundaries. Most tables hold rows in range, which must be exact, beside
// rows one step or far past a limit, which must stop there. NaN converts to 0, and fractions are
// cut toward zero.
TEST(SaturatingMath, ConversionsTruncateTowardZeroAndClamp) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(0, TruncateToInt64(nan));
    EXPECT_EQ(-2, TruncateToInt64(-2.9));
    EXPECT_EQ(INT64_MAX, TruncateToInt64(1e19));
    EXPECT_EQ(INT64_MIN, TruncateToInt64(-1e19));
    EXPECT_EQ(INT32_MAX, ClampToInt32(int64_t(INT32_MAX) + 1));
    EXPECT_EQ(INT32_MIN, ClampToInt32(int64_t(INT32_MIN) - 1));
    EXPECT_EQ(-5, ClampToInt32(-5));
    EXPECT_EQ(0, TruncateToInt32(std::nanf("")));
    EXPECT_EQ(7, TruncateToInt32(7.99f));
    EXPECT_EQ(-7, TruncateToInt32(-7.99f));
    EXPECT_EQ(INT32_MAX, TruncateToInt32(3e9f));
    EXPECT_EQ(INT32_MIN, TruncateToInt32(-3e9f));
}

TEST(SaturatingMath, InterpolationRunsInSinglePrecision) {
    // The arguments are start, top, level range and step: 10 + 90 / 9 * 4 = 50.
    EXPECT_EQ(50, InterpolateSingle(10, 100, 9, 4));
    // The float product falls just short of 31, so the result is cut to 31, where 1 + 31 in double
    // would give 32. Computing in double would therefore change this value.
    EXPECT_EQ(31, InterpolateSingle(1, 63, 14, 7));   // 30.9999981f; 31 in double
    EXPECT_EQ(-12, InterpolateSingle(10, 100, 4, -1)); // below the start for a negative step
    // The difference is taken in 64 bits and the sum clamped.
    EXPECT_EQ(INT32_MAX, InterpolateSingle(INT32_MAX, INT32_MAX, 1, 1));
    // The difference is 2^32 - 1, which no int holds; two steps of it lead far past the top.
    EXPECT_EQ(INT32_MAX, InterpolateSingle(INT32_MIN, INT32_MAX, 1, 2));
    // A range of one level has no slope: the top, not a division by zero's infinity clamped to INT32_MAX.
    EXPECT_EQ(100, InterpolateSingle(10, 100, 0, 3));
    EXPECT_EQ(100, InterpolateSingle(10, 100, 0, 0));
    // Level ranges past the int range, as a caller takes them in 64 bits.
    EXPECT_EQ(10, InterpolateSingle(10, 20, int64_t(INT32_MIN) - 1, 4));
}

TEST(SaturatingMath, SumsOfPartsAndScaledProductsAreExactThenClamped) {
    // The clamp comes once, at the end. INT64_MAX + INT64_MAX - INT64_MAX gives INT64_MAX;
    // clamping after each part would give 0. The scaled product likewise may leave 64 bits before
    // the division: INT64_MAX / 2 * 150 / 100 fits again and is exact. A divisor of 0 gives 0.
    const struct {
        const char* name;
        int64_t got;
        int64_t want;
    } rows[] = {
        {"sum in range", SaturatingSum({5, -7, 40}), 38},
        {"sum of nothing", SaturatingSum({}), 0},
        {"sum at the top", SaturatingSum({INT64_MAX, INT64_MAX}), INT64_MAX},
        {"sum back in range after the top", SaturatingSum({INT64_MAX, INT64_MAX, -INT64_MAX}), INT64_MAX},
        {"sum at the bottom", SaturatingSum({INT64_MIN, -1, 0}), INT64_MIN},
        {"sum of the ends", SaturatingSum({INT64_MIN, INT64_MAX}), -1},
        {"scaled in range", SaturatingMulDiv(12345678901234567LL, 10, 100), 1234567890123456LL},
        {"scaled, truncated toward zero", SaturatingMulDiv(-7, 50, 100), -3},
        {"scaled past the top", SaturatingMulDiv(INT64_MAX, 200, 100), INT64_MAX},
        {"scaled past the bottom", SaturatingMulDiv(INT64_MIN, 200, 100), INT64_MIN},
        {"a product past the range, a quotient in it", SaturatingMulDiv(INT64_MAX / 2, 150, 100), 6917529027641081854LL},
        {"no divisor", SaturatingMulDiv(5, 5, 0), 0},
    };
    for (const auto& row : rows) EXPECT_EQ(row.want, row.got) << row.name;
}

TEST(SaturatingMath, SumsAndProductsStopAtTheLimits) {
    // 0 - INT64_MIN and INT64_MIN * -1 are both 2^63, one past the top. Subtracting by adding the
    // negated value would fail there, since INT64_MIN has no positive counterpart in 64 bits.
    const struct {
        const char* name;
        int64_t got;
        int64_t want;
    } rows[] = {
        {"add at the top", SaturatingAdd(INT64_MAX, 29), INT64_MAX},
        {"add at the bottom", SaturatingAdd(INT64_MIN, -1), INT64_MIN},
        {"add in range", SaturatingAdd(-3, 5), 2},
        {"sub at the bottom", SaturatingSub(INT64_MIN, 1), INT64_MIN},
        {"sub of the minimum", SaturatingSub(0, INT64_MIN), INT64_MAX},
        {"mul at the top", SaturatingMul(INT64_MAX / 2, 3), INT64_MAX},
        {"mul of mixed signs", SaturatingMul(INT64_MIN, 2), INT64_MIN},
        {"mul of two negatives", SaturatingMul(INT64_MIN, -1), INT64_MAX},
        {"mul in range", SaturatingMul(-4, 8), -32},
        {"32-bit add at the top", SaturatingAdd32(INT32_MAX, 1), INT32_MAX},
        {"32-bit add at the bottom", SaturatingAdd32(INT32_MIN, INT32_MIN), INT32_MIN},
        {"32-bit add in range", SaturatingAdd32(6, -2), 4},
        {"32-bit sub at the top", SaturatingSub32(INT32_MAX, -1), INT32_MAX},
        {"32-bit sub at the bottom", SaturatingSub32(INT32_MIN, 1), INT32_MIN},
    };
    for (const auto& row : rows) EXPECT_EQ(row.got, row.want) << row.name;
}

TEST(SaturatingMath, SecondsUntilAndSinceStopAtTheLimits) {
    // The clock is the second argument of both functions, and only the sign differs: until is time
    // minus clock, since is clock minus time. INT64_MAX - (-1) is one too large and clamps, while
    // -1 - INT64_MAX is exactly INT64_MIN.
    const struct {
        const char* name;
        int64_t got;
        int64_t want;
    } rows[] = {
        {"until, ahead", SecondsUntil(1'700'000'060, 1'700'000'000), 60},
        {"until, passed", SecondsUntil(1'700'000'000, 1'700'000'060), -60},
        {"until the end of time from before 0", SecondsUntil(INT64_MAX, -1), INT64_MAX},
        {"until the start of time", SecondsUntil(INT64_MIN, 1'700'000'000), INT64_MIN},
        {"since, passed", SecondsSince(1'700'000'000, 1'700'000'060), 60},
        {"since the start of time", SecondsSince(INT64_MIN, 1'700'000'000), INT64_MAX},
        {"since the end of time", SecondsSince(INT64_MAX, -1), INT64_MIN},
        {"since, on a clock at the bottom", SecondsSince(1'700'000'000, INT64_MIN), INT64_MIN},
    };
    for (const auto& row : rows) EXPECT_EQ(row.want, row.got) << row.name;
}

TEST(SaturatingMath, NextPeriodAfterLiesAfterTheClock) {
    // The result is the first boundary strictly after the clock: at 1399, three periods of 100
    // have passed since 1000, so the fourth gives 1400, and a clock on 1100 gives 1200. From
    // INT64_MIN to INT64_MAX the distance is 2^64 - 1, too wide for a signed difference. At the
    // top the result clamps, so there it can equal the clock.
    const struct {
        const char* name;
        int64_t start, period, now, want;
    } rows[] = {
        {"within the first period", 1000, 100, 1050, 1100},
        {"on a boundary", 1000, 100, 1100, 1200},
        {"at the start", 1000, 100, 1000, 1100},
        {"several periods on", 1000, 100, 1399, 1400},
        {"a start after the clock stays", 2000, 100, 1000, 2000},
        {"no period leaves the start", 1000, 0, 5000, 1000},
        {"a negative period leaves the start", 1000, -5, 5000, 1000},
        {"a start at the bottom", INT64_MIN, 86400, 0, 30592},  // 2^63 = 55808 mod 86400
        {"the next boundary past the range", INT64_MAX - 10, 100, INT64_MAX - 5, INT64_MAX},
        {"the whole range in steps of one", INT64_MIN, 1, INT64_MAX, INT64_MAX},
        {"a start at the bottom, a clock at the top", INT64_MIN, 3600, INT64_MAX, INT64_MAX},
    };
    for (const auto& row : rows) EXPECT_EQ(row.want, NextPeriodAfter(row.start, row.period, row.now)) << row.name;
}
