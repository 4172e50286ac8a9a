// @file Tests of the ranking rules: request windows, pruning, average rank, calculation hours, graph and friend order.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "data/cAllRankInfo.h"
#include "room/ranking/RankingRules.h"

using namespace ranking;

TEST(RankingWindows, AllUsersPagesFollowTheShownRows) {
    // A want of {} has send false and stands for no request at all. The other wants list send,
    // start, end, anchor and down in that order.
    struct Row {
        const char* what;
        Window got;
        Window want;
    } rows[] = {
        {"top of 30", AllRankTop(30), {true, 0, 30, 0, false}},
        {"top of 48", AllRankTop(48), {true, 0, 48, 0, false}},
        {"top of 1000", AllRankTop(1000), {true, 0, 49, 0, false}},
        {"around me", AllRankAroundMe(), {true, -1, 50, 0, false}},
        {"below, far from the end", AllRankPageBelow(50, 1000), {true, 50, 99, 50, true}},
        {"below, near the end", AllRankPageBelow(980, 1000), {true, 980, 1000, 980, true}},
        {"below, at the end", AllRankPageBelow(1000, 1000), {}},
        {"above, first is the top", AllRankPageAbove(1), {}},
        {"above, first below 50", AllRankPageAbove(30), {true, 0, 49, 28, false}},
        {"above, first at 50 asks the top, never -1", AllRankPageAbove(50), {true, 0, 49, 49, false}},
        {"above, first at 151", AllRankPageAbove(151), {true, 100, 149, 149, false}},
        {"clan below with more", ClanPageBelow(50, true), {true, 50, 99, 49, true}},
        {"clan below without more", ClanPageBelow(50, false), {}},
        {"clan above at the top", ClanPageAbove(1), {}},
        {"clan above near the top", ClanPageAbove(40), {true, 0, 39, 40, true}},
        {"clan above further down", ClanPageAbove(120), {true, 70, 119, 120, true}},
    };
    // A page below starts at the given row and spans 50 rows, cut at the total: 980 + 49 would be
    // 1029, so the end becomes 1000. A page above 151 ends at 149 and starts 49 earlier, at 100.
    for (const Row& row : rows) {
        EXPECT_EQ(row.got.send, row.want.send) << row.what;
        // When no request goes out the other fields carry no meaning, so they are left uncompared.
        if (!row.want.send) continue;
        EXPECT_EQ(row.got.start, row.want.start) << row.what;
        EXPECT_EQ(row.got.end, row.want.end) << row.what;
        EXPECT_EQ(row.got.anchor, row.want.anchor) << row.what;
        EXPECT_EQ(row.got.down, row.want.down) << row.what;
    }
}

// Ranks 1 to 250 get the keys 999 down to 750. Pruning by key order instead of rank would drop the
// worst ranks while paging down and fail the bounds below.
TEST(RankingPrune, KeepsTheTwoHundredNearTheBrowsedPart) {
    for (bool down : {true, false}) {
        std::map<int64_t, cAllRankInfo*> map;
        for (int rank = 1; rank <= 250; ++rank) {
            auto* info = new cAllRankInfo();
            info->setRank(rank);
            map[1000 - rank] = info;  // uid order opposite to rank order
        }
        PruneAllRankMap(map, down);
        ASSERT_EQ(map.size(), 200u);
        // Both start values lie outside 1 to 250, so the first entry replaces them. Since the size
        // is already known to be 200, the two extremes prove that one unbroken run of ranks was
        // kept.
        int lowest = 1000, highest = 0;
        for (auto& entry : map) {
            lowest = std::min(lowest, entry.second->getRank());
            highest = std::max(highest, entry.second->getRank());
            delete entry.second;
        }
        EXPECT_EQ(lowest, down ? 51 : 1) << "paging down drops the best ranks";
        EXPECT_EQ(highest, down ? 250 : 200);
    }
}

// The result is the rank as a percentage of the total: 333 of 1000 gives 33.3 and becomes 33,
// while 2000 of 1000 gives 200 and is cut to 100. A total of zero must be caught before the
// division.
TEST(RankingAverage, TruncatesAndClampsToOneToHundred) {
    EXPECT_EQ(AverageRank(1, 1000), 1) << "0.1 truncates to 0 and is raised";
    EXPECT_EQ(AverageRank(1000, 1000), 100);
    EXPECT_EQ(AverageRank(333, 1000), 33) << "33.3 truncated";
    EXPECT_EQ(AverageRank(2000, 1000), 100);
    EXPECT_EQ(AverageRank(0, 1000), 1);
    EXPECT_EQ(AverageRank(5, 0), 1) << "no ranked users divides by nothing";
}

// The calculations run at 11:00, 17:00, 23:00 and 05:00 UTC, as the zero offset shows. The offset
// is added and wrapped around the day: 11 - 12 gives 23:00, and 11 + 14 gives 01:00.
TEST(RankingCalcTimes, LocalHoursOfTheFourCalculations) {
    struct Row {
        int64_t offset;
        const char* first[4];
    } rows[] = {
        {9 * 3600, {"20:00", "02:00", "08:00", "14:00"}},
        {-12 * 3600, {"23:00", "05:00", "11:00", "17:00"}},
        {5 * 3600 + 1800, {"16:30", "22:30", "04:30", "10:30"}},
        {9 * 3600 + 1800, {"20:30", "02:30", "08:30", "14:30"}},
        {14 * 3600, {"01:00", "07:00", "13:00", "19:00"}},
        {0, {"11:00", "17:00", "23:00", "05:00"}},
    };
    for (const Row& row : rows) {
        const auto times = NationCalcTimes(row.offset);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(times[i].first, row.first[i]) << row.offset << " line " << i + 1;
    }
    // The second text of a pair is the end of the calculation, half an hour after its start, and
    // the minutes must carry into the hour: 16:30 ends at 17:00.
    EXPECT_EQ(NationCalcTimes(9 * 3600)[0].second, "20:30");
    EXPECT_EQ(NationCalcTimes(5 * 3600 + 1800)[0].second, "17:00") << "half-hour zones end on the hour";
    EXPECT_EQ(NationCalcTimes(-12 * 3600)[0].second, "23:30");
}

TEST(RankingWeekWindows, PreparationAndCalculationBounds) {
    const int64_t start = 2147480000LL;  // near 2^31: float would lose the seconds
    const int64_t end = start + 7 * 86400;
    // Both windows include their first second and exclude their last: preparation covers six hours
    // from the start, calculation 1800 seconds. Below 2^31 a float steps by 128 seconds, so these
    // one-second edges need 64-bit integers.
    EXPECT_FALSE(IsNationPreparation(start, end, start - 1));
    EXPECT_TRUE(IsNationPreparation(start, end, start));
    EXPECT_TRUE(IsNationPreparation(start, end, start + 6 * 3600 - 1));
    EXPECT_FALSE(IsNationPreparation(start, end, start + 6 * 3600));
    EXPECT_TRUE(IsAllRankCalculating(start, start + 1799));
    EXPECT_FALSE(IsAllRankCalculating(start, start + 1800));
    EXPECT_FALSE(IsAllRankCalculating(start, start - 1));
}

// Plain subtraction or addition overflows for these inputs. INT64_MIN - INT64_MAX would wrap to 1
// and INT64_MAX - INT64_MIN to -1, turning both staleness answers around, and signed overflow is
// undefined anyway.
TEST(RankingWeekWindows, TimesAtTheEndsOfTheRange) {
    const struct {
        const char* name;
        bool got, want;
    } rows[] = {
        {"stale: fetched at the top, a clock at the bottom", IsStale(INT64_MIN, INT64_MAX), false},
        {"stale: fetched at the bottom, a clock at the top", IsStale(INT64_MAX, INT64_MIN), true},
        {"calculating: a week from the bottom", IsAllRankCalculating(INT64_MIN, INT64_MAX), false},
        {"calculating: the range's last half hour", IsAllRankCalculating(INT64_MAX - 10, INT64_MAX), true},
        {"preparing: a week from the bottom", IsNationPreparation(INT64_MIN, INT64_MAX, INT64_MAX), false},
        {"preparing: a week to the top", IsNationPreparation(INT64_MIN, INT64_MAX, INT64_MIN + 3600), true},
    };
    for (const auto& row : rows) EXPECT_EQ(row.want, row.got) << row.name;
}

TEST(RankingGraph, TargetsFromThePreviousRanks) {
    // The worst previous rank, 7, sets the scale: rank 3 grows to 2 * (7 - 3) / 7 of the height.
    // Zero means no rank and stays at 0, unlike the worst rank, whose computed 0 is raised to a
    // tenth.
    const auto targets = GraphTargets({3, 0, 7, 1, 0}, 2.0f);
    EXPECT_FLOAT_EQ(targets[0], 2.0f * 4 / 7);
    EXPECT_FLOAT_EQ(targets[1], 0.0f);
    EXPECT_FLOAT_EQ(targets[2], 0.2f) << "the worst rank still grows a tenth";
    EXPECT_FLOAT_EQ(targets[3], 2.0f * 6 / 7);
    EXPECT_FLOAT_EQ(targets[4], 0.0f);
    // With no rank at all the worst rank is 0, which must not become a divisor.
    for (float t : GraphTargets({0, 0, 0, 0, 0}, 1.0f)) EXPECT_EQ(t, 0.0f);
}

TEST(RankingFriends, PositionsSkipThePlayerAndKeepEqualScoresInOrder) {
    // Ann 500, Bo 300, Cy unranked; the player 400.
    FriendOrder order = OrderFriends({{5, 500}, {9, 300}, {0, 0}}, 400, true);
    // Each row pairs an index into the given list with the position shown. The player takes
    // position 2 between Ann and Bo, so Bo moves to 3 and Cy to 4.
    ASSERT_EQ(order.rows.size(), 3u);
    EXPECT_EQ(order.myPosition, 2);
    EXPECT_EQ(order.rows[0], (std::pair<size_t, int>{0, 1}));
    EXPECT_EQ(order.rows[1], (std::pair<size_t, int>{1, 3}));
    EXPECT_EQ(order.rows[2], (std::pair<size_t, int>{2, 4}));
    EXPECT_EQ(order.myRowBefore, 1u) << "the player's row goes before Bo";
    EXPECT_EQ(order.myTag, 2);

    // Equal scores keep list order (a stable order), the unranked tail follows in list order.
    order = OrderFriends({{0, 0}, {3, 200}, {4, 200}, {0, 0}, {2, 300}}, 0, false);
    // Scores 300, 200, 200 come from indexes 4, 1 and 2; the zeros at 0 and 3 follow. The player
    // takes no position, so the numbers run from 1 to 5 without a gap.
    ASSERT_EQ(order.rows.size(), 5u);
    const size_t expected[] = {4, 1, 2, 0, 3};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(order.rows[i].first, expected[i]) << i;
        EXPECT_EQ(order.rows[i].second, static_cast<int>(i) + 1);
    }
    EXPECT_EQ(order.myPosition, -1);
    EXPECT_EQ(order.myRowBefore, 5u) << "without week play the player goes last";
    EXPECT_EQ(order.myTag, 6) << "tagged with the item count plus 1";

    // The best score places the player first.
    order = OrderFriends({{1, 10}}, 50, true);
    // Being first means the player's row goes before row 0, and the only friend is numbered 2.
    EXPECT_EQ(order.myPosition, 1);
    EXPECT_EQ(order.myRowBefore, 0u);
    EXPECT_EQ(order.rows[0].second, 2);
}

TEST(RankingScroll, RowsAroundThePlayerAndThePlayersClan) {
    struct Case { int rank, fit, first, last, around, clan; };
    const Case cases[] = {
        {20, 5, 1, 50, 19, 18},  // middle of the list
        {49, 5, 1, 50, 46, 46},  // near the end: the last five rows
        {1, 5, 1, 50, 0, 1},     // the top: tag 0 (no row) for the users, the first row for the clans
        {60, 4, 51, 100, 59, 59},
        {3, 10, 1, 5, -4, 1},    // fewer rows than fit
    };
    // The users' tag is the smaller of rank - 1 and last - fit + 1: 19 against 46 for rank 20, but
    // 46 for rank 49. It may drop to zero or below, as 5 - 10 + 1 = -4 shows, while the clan tag
    // never falls below the first row here.
    for (const Case& c : cases) {
        EXPECT_EQ(ranking::AroundMeTag(c.rank, c.fit, c.last), c.around) << c.rank << "/" << c.fit;
        EXPECT_EQ(ranking::ClanCentreTag(c.rank, c.fit, c.first, c.last), c.clan) << c.rank << "/" << c.fit;
    }
    // The row tag follows the rank until the end of the list is close: with 50 rows the limit is
    // 50 - 3 = 47.
    EXPECT_EQ(ranking::ClanMyRowTag(10, 50), 10);
    EXPECT_EQ(ranking::ClanMyRowTag(48, 50), 47) << "near the end: three rows before the last";
}
