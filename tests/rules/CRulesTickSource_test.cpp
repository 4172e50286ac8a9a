// @file Tests of the rules tick: the 64-bit monotonic extension over wraps and clock changes.
#include "rules/CRulesTickSource.h"

#include <gtest/gtest.h>

namespace {

// The rows share one clock, so each expected count builds on the row before it and the rows can't
// be reordered. A step is the 32-bit unsigned difference between reads: 0x00000400 - 0xFFFFF800
// wraps to 0xC00, taking the count from 0xFFFFF800 to 0x100000400. Setting the source back 3600000
// gives a difference above 2^31, so the count holds, and the next 250 is measured from the new raw
// value.
TEST(CRulesMonotonicClock, CountsForwardAcrossAWrapAndHoldsOnABackwardJump) {
    struct Step {
        const char* name;
        uint32_t raw;     // the source value of this read
        uint64_t expect;  // the count answered
    };
    const Step steps[] = {
        {"first read starts at the source value", 0xFFFFF000u, 0xFFFFF000u},
        {"forward 0x800 ms", 0xFFFFF800u, 0xFFFFF800u},
        {"across the wrap the count goes past 32 bits", 0x00000400u, 0x100000400ull},
        {"same value", 0x00000400u, 0x100000400ull},
        {"clock set back an hour: holds", 0x00000400u - 3600000u, 0x100000400ull},
        {"counts on from the new value", 0x00000400u - 3600000u + 250u, 0x100000400ull + 250},
    };
    CSteppedTickSource source;
    CRulesMonotonicClock clock;
    for (const Step& step : steps) {
        source.Set(step.raw);
        EXPECT_EQ(step.expect, clock.Now(&source)) << step.name;
    }
}

// A source that starts at 0 is counted as 1, and the shift stays: after 10 more the count is 11,
// not 10.
TEST(CRulesMonotonicClock, ZeroStartIsKeptFreeForNotSet) {
    CSteppedTickSource source(0);
    CRulesMonotonicClock clock;
    EXPECT_EQ(1u, clock.Now(&source));
    source.Advance(10);
    EXPECT_EQ(11u, clock.Now(&source));
}

TEST(CRulesMonotonicClock, AResetResumesFromTheCountAndACountedReadIsARead) {
    struct Step {
        const char* name;
        bool reset;       // Reset() before this read
        // The difference starts over at a reset: raw 100 answers the held 5400, then raw 350 adds
        // 250 and gives 5650. The last row jumps by exactly 2^31, the smallest difference that
        // holds.
        uint32_t raw;     // the source value of this read
        uint64_t expect;  // the count answered
    };
    const Step steps[] = {
        {"first read", false, 5000u, 5000u},
        {"forward", false, 5400u, 5400u},
        {"a reset resumes from the count, whatever the source says", true, 100u, 5400u},
        {"and counts on from the new value", false, 350u, 5650u},
        {"two resets in a row are one", true, 0xFFFFFF00u, 5650u},
        {"", true, 0xFFFFFF00u, 5650u},
        {"across the wrap after the reset", false, 0x00000100u, 5650u + 0x200u},
        {"a forward jump of 2^31 or more is taken as backward: hold", false, 0x80000100u, 5650u + 0x200u},
    };
    CSteppedTickSource source;
    CRulesMonotonicClock clock;
    // Checks that Count with a raw value and Now with a source holding that value give the same
    // answers, resets included.
    CRulesMonotonicClock counted;  // told the same values through Count
    for (const Step& step : steps) {
        if (step.reset) {
            clock.Reset();
            counted.Reset();
        }
        source.Set(step.raw);
        EXPECT_EQ(step.expect, clock.Now(&source)) << step.name;
        EXPECT_EQ(step.expect, counted.Count(step.raw)) << step.name;
    }
}

// CountBelowBound answers true only for a read that Count would count below the bound, and notes it.
TEST(CRulesMonotonicClock, ABoundTakesOnlyForwardReadsBelowItAndEndsWhenTheOffsetMoves) {
    // kCount feeds a read to Count, kBound sets a bound, kBelow tries CountBelowBound, and kReset
    // calls Reset.
    enum Op { kCount, kBound, kBelow, kReset };
    struct Step {
        const char* name;
        Op op;
        uint64_t value;   // the source value (kCount, kBelow) or the count bound (kBound)
        bool below;       // kBelow: the answer
        // A refused kBelow leaves this unchanged, which shows that a false answer counts nothing.
        uint64_t counted; // the count of the previous read after the step
    };
    // Lies 0x100 before the 32-bit wrap. The bound set 0x200 ahead therefore falls past the wrap,
    // yet raw 0x10 is refused and Count has to add the 0x90 from raw 0xFFFFFF80, giving 0x110 in
    // total.
    const uint64_t wrapStart = 0xFFFFFF00u;
    const Step steps[] = {
        {"no read yet: no bound", kBound, 1500, false, 0},
        {"", kBelow, 1000, false, 0},
        {"first read", kCount, 1000, false, 1000},
        {"bound 500 ms ahead", kBound, 1500, false, 1000},
        {"a read below it is counted", kBelow, 1499, true, 1499},
        {"a read before the previous one is left to Count", kBelow, 1200, false, 1499},
        {"the bound itself is not below", kBelow, 1500, false, 1499},
        {"a bound not ahead of the previous read is none", kBound, 1499, false, 1499},
        {"", kBelow, 1499, false, 1499},
        {"at most 2^31 ahead", kBound, UINT64_MAX, false, 1499},
        {"", kBelow, 1499 + 0x7FFFFFFFull, true, 1499 + 0x7FFFFFFFull},
        {"reset ends the bound", kReset, 0, false, 0},
        {"", kBelow, 1499 + 0x7FFFFFFFull, false, 0},
        {"a read near the wrap", kCount, wrapStart, false, 1499 + 0x7FFFFFFFull},
        {"bound past the wrap", kBound, 1499 + 0x7FFFFFFFull + 0x200, false, 1499 + 0x7FFFFFFFull},
        {"below it before the wrap", kBelow, wrapStart + 0x80, true, 1499 + 0x7FFFFFFFull + 0x80},
        {"the wrap itself is counted by Count", kBelow, 0x10, false, 1499 + 0x7FFFFFFFull + 0x80},
        {"", kCount, 0x10, false, 1499 + 0x7FFFFFFFull + 0x110},
        {"which moved the offset: the bound ended", kBelow, 0x20, false, 1499 + 0x7FFFFFFFull + 0x110},
        {"nor far beyond it", kBelow, 0x1000, false, 1499 + 0x7FFFFFFFull + 0x110},
    };
    CRulesMonotonicClock clock;
    for (const Step& step : steps) {
        switch (step.op) {
        case kCount: clock.Count(static_cast<uint32_t>(step.value)); break;
        case kBound: clock.SetCountBound(step.value); break;
        case kBelow: EXPECT_EQ(step.below, clock.CountBelowBound(static_cast<uint32_t>(step.value))) << step.name; break;
        case kReset: clock.Reset(); break;
        }
        // The count after a reset is checked by the next row, where Previous() is 0. The held
        // count is not lost: the following Count resumes at 1499 + 0x7FFFFFFF.
        if (step.op != kReset) {
            EXPECT_EQ(step.counted, clock.Previous()) << step.name;
        }
    }
}

// A null source makes the clock read its default one. Two quick reads may be equal, hence GE, and
// the first is at least 1 because 0 is kept for not set.
TEST(CRulesMonotonicClock, DefaultSourceNeverGoesBack) {
    CRulesMonotonicClock clock;
    const uint64_t first = clock.Now(nullptr);
    EXPECT_GE(clock.Now(nullptr), first);
    EXPECT_GE(first, 1u);
}

}  // namespace
