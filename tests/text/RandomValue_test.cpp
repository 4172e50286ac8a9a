// @file Tests of the random sources: pinned lrand48 draws, the fresh-engine 64-bit draw and its bounds.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <stdlib.h>
#include <vector>

#include "text/LazyMt64.h"
#include "text/RandomValue.h"

// Expected values are computed independently from the published lrand48 and MT19937-64 definitions.

TEST(RandomValueTest, SeededLrand48GivesKnownSequences) {
    struct Row {
        const char* name;
        int low, high;
        std::vector<int> expected;
        bool big;
    } rows[] = {
        {"GetRandomValue(1, 6)", 1, 6, {1, 6, 2, 2, 6, 6, 5, 6, 6, 5}, false},
        {"GetRandomValue(-3, -1)", -3, -1, {-3, -1, -2, -2, -1, -1, -2, -1, -1, -2}, false},
        {"GetRandomValue(INT_MIN, INT_MAX)", INT_MIN, INT_MAX, {-1663594352, -173553039, -1703295439}, false},
        {"GetBigRandomValue(10, 20)", 10, 20, {12, 19, 12, 17, 17, 19, 13, 18, 14, 11}, true},
    };
    for (const Row& row : rows) {
        srand48(12345);
        for (size_t i = 0; i < row.expected.size(); ++i) {
            const int value = row.big ? GetBigRandomValue(row.low, row.high) : GetRandomValue(row.low, row.high);
            EXPECT_EQ(value, row.expected[i]) << row.name << " draw " << i;
        }
    }
}

TEST(RandomValueTest, EqualBoundsDrawNothingAndSwappedBoundsDrawTheSameRange) {
    srand48(1);
    EXPECT_EQ(GetRandomValue(5, 5), 5);
    EXPECT_EQ(GetBigRandomValue(7, 3), 7);
    EXPECT_EQ(lrand48(), 89400484) << "no draw may have been taken";

    for (int seed = 0; seed < 20; ++seed) {
        srand48(seed);
        const int swapped = GetRandomValue(9, 3);
        srand48(seed);
        EXPECT_EQ(swapped, GetRandomValue(3, 9)) << "seed " << seed;
        EXPECT_GE(swapped, 3);
        EXPECT_LE(swapped, 9);
    }
}

TEST(RandomValueTest, SeededGenerateIsReproducibleAndPinned) {
    struct Row {
        const char* name;
        int64_t min, max, seed, expected;
    } rows[] = {
        {"die seed 0", 1, 6, 0, 1},
        {"die seed 42", 1, 6, 42, 5},
        {"signed range", -100, 100, 12345, -29},
        {"first output rejected", 0, INT64_MAX, 5489, 4620546740167642908LL},
        {"full 64-bit range", INT64_MIN, INT64_MAX, 3, 1084041170817055659LL},
        {"equal bounds", 7, 7, 99, 7},
        {"min above max", 9, 3, 99, 9},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(RANDOM_VALUE::generate(row.min, row.max, row.seed), row.expected) << row.name;
        EXPECT_EQ(RANDOM_VALUE::generate(row.min, row.max, row.seed), row.expected) << row.name << " again";
    }
    EXPECT_EQ(RANDOM_VALUE::generate(int64_t(0)), 2947667278772165694LL);
}

TEST(RandomValueTest, UnseededGenerateUsesTheDeviceSeedSource) {
    RANDOM_VALUE::SetSeedSourceForTest([] { return 42u; });
    EXPECT_EQ(RANDOM_VALUE::generate(1, 6), 5);
    EXPECT_EQ(RANDOM_VALUE::generate(1, 6, -7), 5) << "any negative seed asks the source";

    uint32_t next = 0;
    RANDOM_VALUE::SetSeedSourceForTest([&next] { return next++; });
    std::set<int64_t> seen;
    for (int i = 0; i < 200; ++i) {
        const int64_t value = RANDOM_VALUE::generate(0, 1);
        EXPECT_TRUE(value == 0 || value == 1) << "draw " << i;
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 2u) << "both bounds are reachable";
    RANDOM_VALUE::SetSeedSourceForTest(nullptr);

    const int64_t value = RANDOM_VALUE::generate(-5, 5);
    EXPECT_GE(value, -5);
    EXPECT_LE(value, 5);
}

TEST(RandomValueTest, ASeedSettingMakesTheDeviceSourceAFixedStream) {
    // A seed: the source gives the outputs of MT19937 of that seed, one a call, from its start each time it is
    // seeded, so two runs with one seed draw the same values and another seed draws others.
    auto draws = [](const char* setting) {
        EXPECT_TRUE(RANDOM_VALUE::SeedDeviceSourceFromSetting(setting)) << setting;
        std::vector<int64_t> values;
        for (int i = 0; i < 8; ++i) values.push_back(RANDOM_VALUE::generate(0, 99));
        return values;
    };
    for (uint32_t seed : {0u, 7u, 4294967295u}) {
        ASSERT_TRUE(RANDOM_VALUE::SeedDeviceSourceFromSetting(std::to_string(seed).c_str()));
        std::mt19937 expected(seed);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(RANDOM_VALUE::DeviceSeed(), uint32_t(expected())) << seed << " " << i;
        RANDOM_VALUE::SeedDeviceSource(seed);
        EXPECT_EQ(RANDOM_VALUE::generate(0, 99), RANDOM_VALUE::generate(0, 99, int64_t(std::mt19937(seed)())));
    }
    EXPECT_EQ(draws("7"), draws("7"));
    EXPECT_NE(draws("7"), draws("8"));

    // Texts that are no seed change nothing; no text leaves the source as it is.
    RANDOM_VALUE::SetSeedSourceForTest([] { return 42u; });
    for (const char* text : {"-1", "abc", "12a", " 7", "+7", "4294967296", "99999999999", "0x10"})
        EXPECT_FALSE(RANDOM_VALUE::SeedDeviceSourceFromSetting(text)) << text;
    EXPECT_TRUE(RANDOM_VALUE::SeedDeviceSourceFromSetting(nullptr));
    EXPECT_TRUE(RANDOM_VALUE::SeedDeviceSourceFromSetting(""));
    EXPECT_EQ(RANDOM_VALUE::DeviceSeed(), 42u);
    RANDOM_VALUE::SetSeedSourceForTest(nullptr);
}

TEST(RandomValueTest, UniformIndexReachesEveryElementAlike) {
    srand48(5);
    std::vector<int> three;
    for (int i = 0; i < 10; ++i) three.push_back(GetUniformRandomIndex(3));
    EXPECT_EQ(std::vector<int>({2, 0, 2, 1, 1, 2, 0, 0, 0, 2}), three);

    // Draws at or above the largest multiple of the count are drawn again: with 2^30 + 1 elements the
    // first draw of seed 5 (1127084414) is rejected and the second one taken.
    srand48(5);
    EXPECT_EQ(585950151, GetUniformRandomIndex(1073741825));
    EXPECT_EQ(425350459, GetUniformRandomIndex(1073741825));

    // One element or none: index 0 without a draw.
    srand48(1);
    EXPECT_EQ(0, GetUniformRandomIndex(1));
    EXPECT_EQ(0, GetUniformRandomIndex(0));
    EXPECT_EQ(lrand48(), 89400484) << "no draw may have been taken";

    // The last element as often as the others (GetBigRandomValue(0, 2) would give 2 almost never).
    int counts[3] = {0, 0, 0};
    for (int i = 0; i < 30000; ++i) ++counts[GetUniformRandomIndex(3)];
    for (int count : counts) {
        EXPECT_GT(count, 9400);
        EXPECT_LT(count, 10600);
    }
}

TEST(RandomValueTest, LazyEngineGivesTheStandardEnginesOutputs) {
    // Seeds of every shape, and more outputs than the lazy part covers (the hand-over from the 157th on).
    for (uint64_t seed : {0ull, 1ull, 5489ull, 0x7fffffffull, 0xffffffffull, 0x123456789abcdefull, ~0ull}) {
        std::mt19937_64 standard(seed);
        LazyMt19937_64 lazy(seed);
        for (int i = 0; i < 400; ++i) ASSERT_EQ(standard(), lazy()) << "seed " << seed << " output " << i;
    }
    for (uint64_t seed = 0; seed < 2000; ++seed) {
        std::mt19937_64 standard(seed * 2654435761u);
        LazyMt19937_64 lazy(seed * 2654435761u);
        ASSERT_EQ(standard(), lazy()) << "seed " << seed;
        ASSERT_EQ(standard(), lazy()) << "seed " << seed;
    }
}
