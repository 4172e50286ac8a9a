// @file Tests of the WELL512a generator against the published algorithm.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <stdlib.h>

#include "text/WellRng.h"

TEST(WellRngTest, SeededStateGivesPublishedSequence) {
    uint32_t seed[16];
    for (int i = 0; i < 16; ++i) seed[i] = uint32_t(i + 1) * 0x01010101u;
    // State words computed independently from the published WELL512a recurrence.
    const uint32_t expected[] = {0x9627131bu, 0x10271e1bu, 0x64231e3fu, 0x48ead6feu, 0xebeafefau};
    for (int pass = 0; pass < 2; ++pass) {
        InitWELLRNG512a(seed);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(WELLRNG512a(), std::ldexp(double(expected[i]), -32)) << "pass " << pass << " draw " << i;
    }
}

TEST(WellRngTest, UnseededInitDrawsTheStateFromLrand48AndKeepsTheIndex) {
    uint32_t zero[16] = {};
    InitWELLRNG512a(zero);  // index 0
    srand48(77);
    InitWELLRNG512a();
    const double atIndex0 = WELLRNG512a();
    EXPECT_GE(atIndex0, 0.0);
    EXPECT_LT(atIndex0, 1.0);

    // Same lrand48 seed and same index: same state, same draw.
    InitWELLRNG512a(zero);
    srand48(77);
    InitWELLRNG512a();
    EXPECT_EQ(WELLRNG512a(), atIndex0);

    // Same state words at another index: a different draw, so the index was kept.
    InitWELLRNG512a(zero);
    WELLRNG512a();  // index 15
    srand48(77);
    InitWELLRNG512a();
    EXPECT_NE(WELLRNG512a(), atIndex0);
}
