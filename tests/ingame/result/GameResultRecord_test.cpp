// @file Tests of the game-over result reading: field offsets, normalisation, the final sort and the figures.
#include "ingame/scene/result/GameResultRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "data/GlobalClientRecords.h"

namespace {

// Checks the functions that turn the server's game-over record into what the result screen shows.
// The record comes first, with its byte offsets, the filling of empty seats and the ranking. Then
// come the figures, where ComputeFigures feeds both ComputeBonus and ComputeBreakdown, and last
// the behaviour at the ends of the 64-bit range. Records are zeroed by hand before use, so a test
// sets only the fields it is about.
GAMEOVERRESULT Empty() {
    GAMEOVERRESULT result;
    std::memset(static_cast<void*>(&result), 0, sizeof(result));
    return result;
}

// Copies exactly sizeof(T) bytes, so the callers name the type: a bare 77 would be an int and fill
// only four bytes of a 64-bit field. memcpy also works at offsets that are not aligned.
template <class T>
void Put(unsigned char* bytes, size_t offset, T value) {
    std::memcpy(bytes + offset, &value, sizeof(value));
}

}  // namespace

TEST(GameResultRecord, NamedFieldsReadTheirOffsets) {
    unsigned char bytes[778] = {};
    Put<int64_t>(bytes, 0, 77);
    // Five bytes, so that the closing zero is copied too.
    std::memcpy(bytes + 8, "nick", 5);
    bytes[73] = 2;
    bytes[74] = 1;
    bytes[75] = 1;
    Put<int32_t>(bytes, 116, 11);
    Put<int32_t>(bytes, 120, 12);
    Put<int32_t>(bytes, 124, 13);
    Put<int32_t>(bytes, 168, 21);
    Put<int32_t>(bytes, 176, 23);
    // Every byte differs, so a field read even one byte off gives another number.
    Put<int64_t>(bytes, 319, 0x0102030405060708LL);
    Put<int64_t>(bytes, 327, -5);
    Put<int64_t>(bytes, 335, 1000);
    Put<int64_t>(bytes, 343, 900);
    Put<int64_t>(bytes, 351, 800);
    // For an array the test sets two elements. goldBonus[1] at 367 and goldBonus[4] at 391 are 24
    // bytes apart, which fixes both the start and the step of 8.
    Put<int64_t>(bytes, 367, 36);
    Put<int64_t>(bytes, 391, 39);
    Put<int64_t>(bytes, 407, -40);
    Put<int64_t>(bytes, 415, 41);
    Put<int64_t>(bytes, 439, 43);
    Put<int64_t>(bytes, 447, 44);
    Put<int64_t>(bytes, 455, 45);
    Put<int32_t>(bytes, 666, 2);
    Put<int32_t>(bytes, 670, 22);
    Put<int32_t>(bytes, 674, 50);
    Put<int32_t>(bytes, 734, 6);
    GAMEOVERUSERINFO r;
    // The record must be laid out without padding for this raw copy to land in the right fields.
    std::memcpy(static_cast<void*>(&r), bytes, sizeof(bytes));
    EXPECT_EQ(77, static_cast<int64_t>(r.userUID));
    EXPECT_STREQ("nick", r.szNickName);
    EXPECT_EQ(2, r.nServPNum);
    EXPECT_EQ(1, r.bLose);
    EXPECT_EQ(1, r.nTeam);
    EXPECT_EQ(11, static_cast<int>(r.nCollectRate[0]));
    EXPECT_EQ(13, static_cast<int>(r.nCollectRate[2]));
    EXPECT_EQ(21, static_cast<int>(r.nSecondRate[0]));
    EXPECT_EQ(23, static_cast<int>(r.nSecondRate[2]));
    // At offset 319 a 64-bit field is not aligned. The cast makes a copy, because EXPECT_EQ takes
    // its arguments by reference.
    EXPECT_EQ(0x0102030405060708LL, static_cast<int64_t>(r.rankValue1));
    EXPECT_EQ(-5, static_cast<int64_t>(r.rankValue2));
    EXPECT_EQ(1000, static_cast<int64_t>(r.rankScoreBefore));
    EXPECT_EQ(900, static_cast<int64_t>(r.goldTotal));
    EXPECT_EQ(800, static_cast<int64_t>(r.goldBase));
    EXPECT_EQ(36, static_cast<int64_t>(r.goldBonus[1]));
    EXPECT_EQ(39, static_cast<int64_t>(r.goldBonus[4]));
    EXPECT_EQ(-40, static_cast<int64_t>(r.scoreChange));
    EXPECT_EQ(41, static_cast<int64_t>(r.scoreBonusA[0]));
    EXPECT_EQ(43, static_cast<int64_t>(r.scoreBonusA[3]));
    EXPECT_EQ(44, static_cast<int64_t>(r.expHotTime));
    EXPECT_EQ(45, static_cast<int64_t>(r.scoreBonusB));
    EXPECT_EQ(2, gameresult::EventCount(r));
    EXPECT_EQ(22, static_cast<int>(r.eventBonus[0][0]));
    EXPECT_EQ(50, static_cast<int>(r.eventBonus[0][1]));
    EXPECT_EQ(6, static_cast<int>(r.nLoseCount));

    GAMEOVERRESULT result = Empty();
    unsigned char* all = reinterpret_cast<unsigned char*>(&result);
    // 3112 is 4 * 778, so the finish type is expected directly behind the four player records.
    Put<int32_t>(all, 3112, 4);
    EXPECT_EQ(4, gameresult::FinishType(result));
}

// The entries are pairs of 32-bit numbers from offset 670, and eight of them end at 734, where
// nLoseCount begins. A count of 99 taken as it stands would read far past them, and -3 must give
// 0.
TEST(GameResultRecord, TheEventCountIsClampedToTheEntriesTheRecordHolds) {
    GAMEOVERUSERINFO r;
    for (const auto& [count, expected] : std::array<std::pair<int32_t, int>, 4>{{{-3, 0}, {0, 0}, {8, 8}, {99, 8}}}) {
        r.nEventCount = count;
        EXPECT_EQ(expected, gameresult::EventCount(r)) << count;
    }
}

// A user id of 0 marks an empty seat, here seats 1 and 3.
TEST(GameResultRecord, EmptySeatsLoseAndInATeamGameTheFirstEmptySeatJoinsALoneWinner) {
    GAMEOVERRESULT result = Empty();
    result.Gui[0].userUID = 10;
    result.Gui[0].bLose = 0;
    result.Gui[2].userUID = 12;
    result.Gui[2].bLose = 1;
    // Normalise changes the record in place, so the solo case works on a copy and the team case
    // starts from the same input.
    GAMEOVERRESULT solo = result;
    gameresult::Normalise(solo, false);
    EXPECT_EQ(1, solo.Gui[1].bLose);
    EXPECT_EQ(1, solo.Gui[3].bLose);

    gameresult::Normalise(result, true);
    EXPECT_EQ(0, result.Gui[0].bLose);
    EXPECT_EQ(0, result.Gui[1].bLose) << "the first empty seat becomes a winner";
    EXPECT_EQ(1, result.Gui[2].bLose);
    EXPECT_EQ(1, result.Gui[3].bLose) << "the second empty seat stays a loser";
}

TEST(GameResultRecord, TheSortGivesOneOrderForEveryPermutationOfTheRecords) {
    struct Key {
        int64_t uid;
        uint8_t lose;
        int64_t v1, v2;
    };
    // Winner first; among losers the higher first value, then the lower second value.
    std::array<Key, 4> keys = {{{4, 1, 5, 9}, {2, 1, 7, 3}, {1, 0, 1, 1}, {3, 1, 5, 2}}};
    const std::array<int64_t, 4> expected = {1, 2, 3, 4};
    // next_permutation visits every order only when it starts from the ascending one, which gives
    // the 4! = 24 rounds checked at the end.
    std::array<int, 4> order = {0, 1, 2, 3};
    int permutations = 0;
    do {
        GAMEOVERRESULT result = Empty();
        for (int i = 0; i < 4; ++i) {
            const Key& k = keys[order[i]];
            result.Gui[i].userUID = k.uid;
            result.Gui[i].bLose = k.lose;
            result.Gui[i].rankValue1 = k.v1;
            result.Gui[i].rankValue2 = k.v2;
            // This field plays no part in the order. It is tied to the id to show that the sort
            // moves complete records and not only the keys.
            result.Gui[i].nLoseCount = static_cast<int32_t>(k.uid * 100);
        }
        gameresult::SortFinalUserRank(result);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(expected[i], static_cast<int64_t>(result.Gui[i].userUID)) << "permutation " << permutations;
            EXPECT_EQ(expected[i] * 100, static_cast<int64_t>(result.Gui[i].nLoseCount)) << "whole records move";
        }
        ++permutations;
    } while (std::next_permutation(order.begin(), order.end()));
    EXPECT_EQ(24, permutations);
}

TEST(GameResultRecord, AnEmptyRecordNeverMovesUp) {
    GAMEOVERRESULT result = Empty();
    result.Gui[0].userUID = 5;
    result.Gui[0].bLose = 1;
    // By its flag and its first value this record would rank first, but without a user id it must
    // stay behind the real player.
    result.Gui[1].userUID = 0;
    result.Gui[1].bLose = 0;  // a team game's filled-in winner
    result.Gui[1].rankValue1 = 99;
    gameresult::SortFinalUserRank(result);
    EXPECT_EQ(5, static_cast<int64_t>(result.Gui[0].userUID));

    // A larger first value wins over a larger second value.
    GAMEOVERUSERINFO a, b;
    std::memset(static_cast<void*>(&a), 0, sizeof(a));
    std::memset(static_cast<void*>(&b), 0, sizeof(b));
    a.userUID = 1;
    b.userUID = 2;
    a.rankValue1 = 10;
    a.rankValue2 = 10;
    b.rankValue1 = 5;
    b.rankValue2 = 5;
    // ShouldSwap tells whether the second record belongs ahead of the first. The smaller second
    // value of b would win a tie, but the first values, 10 and 5, have already decided.
    EXPECT_FALSE(gameresult::ShouldSwap(a, b));
    EXPECT_TRUE(gameresult::ShouldSwap(b, a));
}

// Types 8 to 11 take their multiplier from the boss table as a percentage cut to a whole number:
// 150 gives 1 and 450 gives 4. Type 0 gives 0 on map 1, but on map 8 it takes the passed factor,
// 4.7 cut to 4. The other types have fixed results, and a loser gets 0 in every case.
TEST(GameResultRecord, TheMultiplierFollowsTheFinishTypeAndOnlyAWinnerHasOne) {
    const int64_t boss[4] = {150, 200, 300, 450};
    struct Case {
        int32_t type;
        int map;
        int32_t expected;
    } cases[] = {{0, 1, 0}, {0, 8, 4}, {1, 1, 2}, {2, 1, 3}, {4, 1, 3}, {3, 1, 5}, {5, 1, 5},
                 {6, 1, 0}, {7, 1, 0}, {8, 1, 1}, {9, 1, 2}, {10, 1, 3}, {11, 1, 4}, {12, 1, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, gameresult::MonopolyMultiplier(c.type, c.map, 4.7, boss, true)) << c.type;
        EXPECT_EQ(0, gameresult::MonopolyMultiplier(c.type, c.map, 4.7, boss, false)) << c.type;
    }
}

TEST(GameResultRecord, FiguresDivideByTheMultiplierAndKeepNegativeScores) {
    GAMEOVERUSERINFO mine;
    std::memset(static_cast<void*>(&mine), 0, sizeof(mine));
    mine.scoreChange = 700;
    mine.scoreBonusA[0] = 50;
    mine.scoreBonusA[3] = 30;
    mine.scoreBonusB = 20;
    mine.goldBase = 3000;
    mine.goldTotal = 3600;
    mine.goldBonus[1] = 600;
    mine.expHotTime = 5;
    SGameSceneResultData data;
    data.m_nowExp = 100;
    data.m_nextExp = 150;
    data.m_addExp_Booster = 10;

    // The bonus parts come off first: 700 - (50 + 30 + 20) = 600 points, and 50 - 10 - 5 = 35
    // experience. The multiplier 3 then divides score and gold for the first figures, 200 and
    // 1000.
    gameresult::Figures f = gameresult::ComputeFigures(mine, data, false, 3);
    EXPECT_EQ(600, f.fullScore);
    EXPECT_EQ(200, f.scoreFirst);
    EXPECT_EQ(3000, f.fullGold);
    EXPECT_EQ(1000, f.goldFirst);
    EXPECT_EQ(35, f.exp);
    const gameresult::BonusSums b = gameresult::ComputeBonus(mine, f, data);
    EXPECT_EQ(100, b.score);
    EXPECT_TRUE(b.hotScore);
    EXPECT_EQ(600, b.gold);
    EXPECT_TRUE(b.hotGold);
    EXPECT_EQ(15, b.exp);
    EXPECT_TRUE(b.hotExp);
    // The targets are the full figures plus the bonuses, so a count-up that adds both ends here:
    // 600 + 100, 3000 + 600 and 35 + 15.
    const gameresult::Targets t = gameresult::ComputeTargets(mine, data);
    EXPECT_EQ(700, t.score);
    EXPECT_EQ(3600, t.gold);
    EXPECT_EQ(50, t.exp);

    mine.scoreChange = -250;
    // A multiplier of 0 means no division, so the first score equals the full one: -250 - 100 =
    // -350.
    f = gameresult::ComputeFigures(mine, data, false, 0);
    EXPECT_EQ(-350, f.fullScore) << "a negative score stays negative";
    EXPECT_EQ(-350, f.scoreFirst);

    // The gain is only 5 against bonus parts of 15. The figure stops at 0 instead of -10, and the
    // bonus is dropped with it, although the record still holds hot-time experience.
    data.m_nextExp = 105;  // after - before below the bonus parts
    f = gameresult::ComputeFigures(mine, data, false, 0);
    EXPECT_EQ(0, f.exp);
    EXPECT_EQ(0, gameresult::ComputeBonus(mine, f, data).exp);
    EXPECT_FALSE(gameresult::ComputeBonus(mine, f, data).hotExp);

    data.m_bDayForPlayMoneyGameCountOver = true;
    data.m_bRoomAbuse = true;
    f = gameresult::ComputeFigures(mine, data, false, 2);
    EXPECT_TRUE(f.abuseMode);
    // The bonus parts are no longer taken off, so -250 appears here where the normal mode gave
    // -350. Gold is 0 throughout.
    EXPECT_EQ(-250, f.fullScore) << "abuse mode shows the whole score change";
    EXPECT_EQ(0, f.fullGold);
    EXPECT_EQ(0, f.goldFirst);
    EXPECT_EQ(0, gameresult::ComputeBonus(mine, f, data).gold);
}

// ComputeFigures writes to the record it is given. Later steps that read the score change and the
// gold total from it therefore see the leaver's values and not the 500 and 900 sent before.
TEST(GameResultRecord, APlayerWhoLeftSeesTheLeaversFiguresWrittenIntoTheRecord) {
    GAMEOVERUSERINFO mine;
    std::memset(static_cast<void*>(&mine), 0, sizeof(mine));
    mine.scoreChange = 500;
    mine.goldTotal = 900;
    SGameSceneResultData data;
    data.m_weekRankScore = -80;
    data.m_rewardGold = 40;
    const gameresult::Figures f = gameresult::ComputeFigures(mine, data, true, 0);
    EXPECT_EQ(-80, f.fullScore);
    EXPECT_EQ(40, f.fullGold);
    EXPECT_EQ(-80, static_cast<int64_t>(mine.scoreChange));
    EXPECT_EQ(40, static_cast<int64_t>(mine.goldTotal));
}

TEST(GameResultRecord, PercentStaysExactForLargeMoney) {
    // This amount is above 2 to the power of 53, so not even a double holds it exactly. The result
    // is cut, not rounded.
    EXPECT_EQ(1234567890123456LL, gameresult::Percent(12345678901234567LL, 10));
    EXPECT_EQ(16777217, gameresult::Percent(16777217, 100)) << "single-precision floats would round this";
    // -3.5 is cut towards zero.
    EXPECT_EQ(-3, gameresult::Percent(-7, 50));
}

TEST(GameResultRecord, TheBreakdownRowsComeFromTheRatesAndParts) {
    GAMEOVERUSERINFO mine;
    std::memset(static_cast<void*>(&mine), 0, sizeof(mine));
    // The rates are stored as experience, gold, score, while the breakdown columns run score,
    // gold, experience. Mixing up the two orders would swap the first and last columns.
    mine.nCollectRate[0] = 10;  // experience
    mine.nCollectRate[1] = 20;  // gold
    mine.nCollectRate[2] = 30;  // score
    mine.nSecondRate[0] = 1;
    mine.nSecondRate[1] = 2;
    mine.nSecondRate[2] = 3;
    mine.scoreBonusA[0] = 4;
    mine.scoreBonusA[2] = 5;
    mine.scoreBonusA[3] = 6;
    mine.scoreBonusB = 7;
    mine.goldBonus[1] = 8;
    mine.goldBonus[2] = 9;
    mine.goldBonus[3] = 10;
    mine.goldBonus[4] = 11;
    mine.expHotTime = 12;
    gameresult::Figures f;
    f.fullScore = 1000;
    f.fullGold = 16777217;  // exact in 64-bit integers, not in a float
    f.exp = 200;
    const int32_t collect[3] = {5, 5, 5};
    const gameresult::Breakdown b = gameresult::ComputeBreakdown(mine, f, collect);
    // Row 1 adds the passed rate to the record's own: 1000 * (30 + 5) % = 350, and 25 % of
    // 16777217 is cut to 4194304. Row 3 uses the second rates alone, so 3 % of 1000 is 30. The
    // last row sums what is left: 4 + 7 = 11 for score and 9 + 10 + 11 = 30 for gold.
    const int64_t expected[7][3] = {{1000, 16777217, 200}, {350, 4194304, 30}, {0, 0, 0}, {30, 335544, 2},
                                    {5, 0, 0},           {6, 8, 12},          {11, 30, 0}};
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 3; ++col) EXPECT_EQ(expected[row][col], b.cell[row][col]) << row << "," << col;

    f.abuseMode = true;
    f.fullScore = -50;
    const gameresult::Breakdown abuse = gameresult::ComputeBreakdown(mine, f, collect);
    EXPECT_EQ(-50, abuse.cell[0][0]) << "row 1 stays";
    for (int row = 1; row < 7; ++row) {
        EXPECT_EQ(0, abuse.cell[row][0]) << row;
        EXPECT_EQ(0, abuse.cell[row][1]) << row;
    }
    // Abuse mode empties only the score and gold columns below the first row, so the hot-time
    // experience stays.
    EXPECT_EQ(12, abuse.cell[5][2]);
    f.abuseMode = false;
    // A cancelled gold figure clears just the gold column below the first row. The score is still
    // -50 from above, which the last check of this test uses.
    f.goldCancelled = true;
    const gameresult::Breakdown cancelled = gameresult::ComputeBreakdown(mine, f, collect);
    for (int row = 1; row < 7; ++row) EXPECT_EQ(0, cancelled.cell[row][1]) << row;
    EXPECT_EQ(0, cancelled.cell[1][0]) << "no collection share of a negative score";
}

TEST(GameResultRecord, TheCollectionRatesAreTheExperienceGoldAndScoreBuffs) {
    int32_t totals[13] = {};
    // Each total carries its own index, so a result of 107 shows that entry 7 was read.
    for (int i = 0; i < 13; ++i) totals[i] = 100 + i;
    int32_t rates[3];
    gameresult::CollectionRates(totals, rates);
    EXPECT_EQ(107, rates[0]) << "experience: ability 7";
    EXPECT_EQ(108, rates[1]) << "gold: ability 8";
    EXPECT_EQ(109, rates[2]) << "score: ability 9";
}

// A lower number is the better grade: 6 to 5 gives kind 0 and 5 to 6 gives kind 1, and a start at
// 9999 counts as a rise. With the grade unchanged, one loss without protection gives 2, while no
// loss, or two losses with protection 30, gives -1.
TEST(GameResultRecord, TheGradeChangeKindComparesTheGradeTypes) {
    struct Case {
        int before, after, loses;
        int64_t protection;
        int kind;
    } cases[] = {{9999, 5, 0, 0, 0}, {6, 5, 0, 0, 0},  {5, 6, 0, 0, 1}, {5, 5, 1, 0, 2},
                 {5, 5, 0, 0, -1},   {5, 5, 2, 30, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(c.kind, gameresult::GradeChangeKind(c.before, c.after, c.loses, c.protection))
            << c.before << "->" << c.after << " loses " << c.loses;
}

// Signed overflow is undefined in C++, so sums and products of these figures must stop at the ends
// of the range. Each case pushes one step past an end, then checks the figures, the bonus sums and
// one breakdown cell.
TEST(GameResultRecord, PartsAtTheEndsOfTheInt64RangeGiveClampedFigures) {
    const int32_t collect[3] = {0, 0, 0};
    struct Case {
        const char* name;
        // The lambdas capture nothing, so they convert to this plain function pointer and the
        // table can hold them.
        void (*set)(GAMEOVERUSERINFO&);
        int64_t fullScore, fullGold, exp, bonusScore, bonusExp;
        int row, col;  // a breakdown cell
        int64_t cell;
    } cases[] = {
        {"two score parts at the top", [](GAMEOVERUSERINFO& r) { r.scoreBonusA[0] = r.scoreBonusA[1] = INT64_MAX; },
         -INT64_MAX, 0, 40, INT64_MAX, 10, 6, 0, INT64_MAX},
        {"the gold base at the top with a 200 % collection rate",
         [](GAMEOVERUSERINFO& r) {
             r.goldBase = INT64_MAX;
             r.nCollectRate[1] = 200;
         },
         0, INT64_MAX, 40, 0, 10, 1, 1, INT64_MAX},
        {"the experience hot-time part at the bottom", [](GAMEOVERUSERINFO& r) { r.expHotTime = INT64_MIN; }, 0, 0,
         INT64_MAX, 0, INT64_MIN + 10, 5, 2, INT64_MIN},
        {"a score change at the bottom less a part", [](GAMEOVERUSERINFO& r) {
             r.scoreChange = INT64_MIN;
             // INT64_MIN - 1 does not exist, so the full score stays at the minimum while the
             // bonus still shows 1.
             r.scoreBonusB = 1;
         },
         INT64_MIN, 0, 40, 1, 10, 6, 0, 1},
        {"the skill gold at the top beside the collection share", [](GAMEOVERUSERINFO& r) {
             r.goldBase = 1000;
             r.nCollectRate[1] = 10;
             // The skill type is set so that the skill gold counts. It is added to the collection
             // share, 10 % of 1000 = 100, and the sum stops at the top.
             r.stSkill1.nType = 1;
             r.skillGoldValue = INT64_MAX;
         },
         0, 1000, 40, 0, 10, 1, 1, INT64_MAX},
        {"the last gold parts at the top", [](GAMEOVERUSERINFO& r) { r.goldBonus[2] = r.goldBonus[3] = INT64_MAX; }, 0,
         0, 40, 0, 10, 6, 1, INT64_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GAMEOVERUSERINFO mine;
        std::memset(static_cast<void*>(&mine), 0, sizeof(mine));
        c.set(mine);
        SGameSceneResultData data;
        data.m_nowExp = 100;
        // Without a hot-time part, experience is 50 - 10 = 40 with a bonus of 10, the values that
        // five of the six cases expect.
        data.m_nextExp = 150;
        data.m_addExp_Booster = 10;
        const gameresult::Figures f = gameresult::ComputeFigures(mine, data, false, 0);
        EXPECT_EQ(c.fullScore, f.fullScore);
        EXPECT_EQ(c.fullGold, f.fullGold);
        EXPECT_EQ(c.exp, f.exp);
        const gameresult::BonusSums bonus = gameresult::ComputeBonus(mine, f, data);
        EXPECT_EQ(c.bonusScore, bonus.score);
        EXPECT_EQ(c.bonusExp, bonus.exp);
        EXPECT_EQ(c.cell, gameresult::ComputeBreakdown(mine, f, collect).cell[c.row][c.col]);
    }
    // Percent clamps by itself as well: results beyond either end give that end, not a wrapped
    // number.
    EXPECT_EQ(INT64_MAX, gameresult::Percent(INT64_MAX, 200));
    EXPECT_EQ(INT64_MIN, gameresult::Percent(INT64_MIN, 150));
}
