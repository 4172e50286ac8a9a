// @file Tests of the rules tick: the 64-bit monotonic extension over wraps and clock changes.
#include "rules/CRulesTickSource.h"

#include <gtest/gtest.h>

namespace {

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

TEST(CRulesMonotonicClock, DefaultSourceNeverGoesBack) {
    CRulesMonotonicClock clock;
    const uint64_t first = clock.Now(nullptr);
    EXPECT_GE(clock.Now(nullptr), first);
    EXPECT_GE(first, 1u);
}

}  // namespace
