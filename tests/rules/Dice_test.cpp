// @file Tests of the dice: weighted draws, the parity flip, the throw request and resolving a throw (21013).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "rules/CBoardProcessBase.h"
#include "tests/rules/RecordingHost.h"

using rulestest::RecordedPacket;
using rulestest::RecordingHost;

// Expected draws are computed independently from the published lrand48 definition.

namespace {

/// A game under way on the test board: human 0 and computer 1 seated, player 0's turn.
void Playing(RecordingHost& host) { host.StartPlaying({false, true}); }

/// Player `pnum` answers its throw with `gauge`; the throw is resolved and its result answered.
SScDoneThrowDice Throw(RecordingHost& host, int pnum, float gauge, bool islandThrow = false, bool noControl = false) {
    // The answer stored next must carry the number of the player whose turn it is, here 500 +
    // pnum, so both are set from the same pnum. With another number no result is sent and the turn
    // passes on, as the last test shows.
    host.SetNowTurnPNum(pnum);
    host.GetGamePlayInfo(pnum)->m_stDoneThrowDice = SCsDoneThrowDice{500 + pnum, gauge, 0};
    // Resolving a throw leaves the throw state for the effect state, so it is entered anew here;
    // that lets a test call this helper several times on one host.
    host.SetTurnState(TURN_STATE_THROW_DICE, pnum, false, true, 0);
    // Dropping the packets of the set-up and of earlier throws makes the count of one result below
    // hold for this throw alone.
    host.Clear();
    host.ProcessDoneThrowDice(nullptr, islandThrow, noControl);
    const std::vector<RecordedPacket> results = host.Of(SC_DONE_THROW_DICE);
    // A fatal ASSERT can't be used in a function that returns a value. The check therefore records
    // the failure and goes on, and the next line must handle an empty list itself.
    EXPECT_EQ(1u, results.size());
    return results.empty() ? SScDoneThrowDice{} : results[0].As<SScDoneThrowDice>();
}

/// Little-endian bytes of a result written field by field (independent of the record's layout).
class Body {
public:
    // The value goes through uint32_t so that shifting a negative number is well defined: 258
    // gives 02 01 00 00 and -1 gives FF FF FF FF. Returning the object lets a whole record be
    // written as one chain in field order.
    Body& I32(int32_t value) {
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
        return *this;
    }
    Body& U8(uint8_t value) {
        bytes.push_back(value);
        return *this;
    }
    /// A skill record: uid, type, then source 0, second skill 0, no limits (-1, -1), landmark 0.
    Body& Skill(int32_t uid = 0, int32_t type = 0) { return I32(uid).I32(type).I32(0).I32(0).I32(-1).I32(-1).I32(0); }
    // Read at the end of a chain that starts on a temporary Body. The chain yields a reference, so
    // the vector is copied into the row before the temporary goes away.
    std::vector<uint8_t> bytes;
};

}  // namespace

// ---- Draws over the dice weights ----

TEST(Dice, SeededDrawsFollowTheWeights) {
    RecordingHost host("draws");
    std::vector<int32_t> weights(36);
    // The pair (a, b) has index (a - 1) * 6 + (b - 1), so (4, 2) is index 19 and weighs 19 % 4 =
    // 3. The weights add up to 54, and a pair of weight 0, such as (1, 1) or (1, 5), must not be
    // drawn.
    for (int i = 0; i < 36; ++i) weights[static_cast<size_t>(i)] = i % 4;  // (1,1) 0, (1,2) 1, (1,3) 2, (1,4) 3, ...
    ASSERT_TRUE(host.SetDiceWeights(weights));
    struct Row {
        const char* name;
        long seed;
        int min, max, parity;  // parity -1: the free draw
        std::vector<std::pair<int, int>> expected;
    } rows[] = {
        {"free draw", 77, 0, 0, -1, {{4, 5}, {4, 2}, {4, 1}, {4, 1}, {1, 4}, {2, 6}, {5, 3}, {2, 6}}},
        {"sums 6..8", 77, 6, 8, 0, {{2, 5}, {2, 5}, {6, 1}, {3, 3}, {6, 2}, {6, 2}, {2, 5}, {6, 2}}},
    };
    for (const Row& row : rows) {
        // Seeding inside the loop starts each row at the same point of the random sequence, so a
        // row's expected draws don't depend on the rows before it.
        srand48(row.seed);
        for (size_t i = 0; i < row.expected.size(); ++i) {
            int dice[2] = {0, 0};
            // Parity 0 goes to the bounded draw and means that odd and even sums both count; -1 is
            // this table's own mark for the draw without bounds and never reaches the tables.
            const int sum = row.parity < 0 ? host.tables.GetDiceNum(&dice[0], &dice[1])
                                           : host.tables.GetDiceNumImproved(row.min, row.max, &dice[0], &dice[1],
                                                                            row.parity);
            EXPECT_EQ(row.expected[i], std::make_pair(dice[0], dice[1])) << row.name << " draw " << i;
            EXPECT_EQ(dice[0] + dice[1], sum) << row.name << " draw " << i;
        }
    }
}

TEST(Dice, WithoutWeightsEveryPairWeighsTheSame) {
    RecordingHost host("equal");  // no dice weights loaded
    srand48(78);
    const std::vector<std::pair<int, int>> expected = {{6, 4}, {1, 4}, {2, 4}, {2, 3}, {6, 2}, {2, 4}, {1, 1}, {2, 4}};
    for (size_t i = 0; i < expected.size(); ++i) {
        int dice[2] = {0, 0};
        // The range 2..12 with parity 0 shuts out none of the 36 pairs, so these draws depend on
        // the equal weights alone.
        host.tables.GetDiceNumImproved(2, 12, &dice[0], &dice[1], 0);
        EXPECT_EQ(expected[i], std::make_pair(dice[0], dice[1])) << i;
    }
    // Every pair comes up.
    std::set<std::pair<int, int>> seen;
    // The draws go on from the seed above, so the outcome repeats from run to run. With equal
    // weights the chance that a given pair is missing after 2000 draws is (35/36)^2000, about
    // 3e-25.
    for (int i = 0; i < 2000; ++i) {
        int dice[2] = {0, 0};
        host.tables.GetDiceNum(&dice[0], &dice[1]);
        seen.insert(std::make_pair(dice[0], dice[1]));
    }
    EXPECT_EQ(36u, seen.size());
}

TEST(Dice, BoundedDrawsRetryAndFilterParity) {
    RecordingHost host("bounded");
    Playing(host);
    ASSERT_TRUE(host.OnlyPair(3, 4));
    int dice[2] = {0, 0};
    EXPECT_EQ(7, host.tables.GetDiceNum(&dice[0], &dice[1]));
    bool failed = false;
    srand48(1);
    // The only pair adds up to 7 and can't meet 2..6. The draw then reports the failure through
    // the flag but still hands back the 7, so a caller has to look at the flag and not at the sum.
    EXPECT_EQ(7, host.GetDiceRandomValue(2, 6, &dice[0], &dice[1], failed));
    EXPECT_TRUE(failed);
    // The flag is still true from the call before, so the check after this line also proves that a
    // successful draw writes false to it.
    EXPECT_EQ(7, host.GetDiceRandomValue(7, 7, &dice[0], &dice[1], failed));
    EXPECT_FALSE(failed);
    // A missing place for a die is answered with the sum 0, which no real pair can have.
    EXPECT_EQ(0, host.GetDiceRandomValue(2, 12, nullptr, &dice[1], failed));

    // Nothing admitted: 0, the dice untouched.
    dice[0] = dice[1] = 9;
    // An int as last argument picks the overload with the parity filter, where 1 admits odd sums
    // and 2 even ones. The sum 7 is within the range but odd, so nothing is left to draw. The 9
    // put in the dice is no die face and would show a write.
    EXPECT_EQ(0, host.GetDiceRandomValue(7, 7, &dice[0], &dice[1], 2));
    EXPECT_EQ(9, dice[0]);
    // The range admits the sum 7 here, so it is the parity value 3 that leaves nothing to draw.
    EXPECT_EQ(0, host.GetDiceRandomValue(2, 12, &dice[0], &dice[1], 3));

    std::vector<int32_t> equal(36, 1);
    ASSERT_TRUE(host.SetDiceWeights(equal));
    for (int i = 0; i < 500; ++i) {
        const int sum = host.GetDiceRandomValue(2, 12, &dice[0], &dice[1], 1);
        EXPECT_EQ(1, sum % 2) << i;
        EXPECT_NE(dice[0], dice[1]) << i;  // a double is always even
        // The even sums within 2..5 are 2 and 4, so this checks the bounds and the parity filter
        // together.
        const int even = host.GetDiceRandomValue(2, 5, &dice[0], &dice[1], 2);
        EXPECT_TRUE(even == 2 || even == 4) << i;
    }
}

TEST(Dice, ParityFlip) {
    RecordingHost host("oddeven");
    struct Row {
        int a, b, expectA, expectB;
    } rows[] = {{6, 6, 5, 6}, {1, 1, 2, 1}, {3, 3, 4, 3}, {4, 5, 5, 5}, {6, 3, 6, 4}, {3, 5, 2, 5}, {1, 4, 1, 3}};
    for (const Row& row : rows) {
        int dice[2] = {row.a, row.b};
        int sum = row.a + row.b;
        // One die moves by one step, up or down, which turns an odd sum even and the other way
        // round while both dice stay within 1..6. The sum is passed by reference and must follow
        // the dice: (3, 5) becomes (2, 5) and the sum goes from 8 to 7.
        host.MakeDiceOddEven(sum, dice);
        EXPECT_EQ(row.expectA, dice[0]) << row.a << "," << row.b;
        EXPECT_EQ(row.expectB, dice[1]) << row.a << "," << row.b;
        EXPECT_EQ(row.expectA + row.expectB, sum) << row.a << "," << row.b;
    }
}

TEST(Dice, ExactGaugeBandsHaveSinglePrecisionLimits) {
    RecordingHost host("exact");
    // The limits are float literals and not products such as 3 * 0.09f, since a product may round
    // to a neighbouring float and the test depends on the exact limit. Ten limits divide the gauge
    // into eleven bands, one for each total from 2 to 12.
    const float limits[] = {0.09f, 0.18f, 0.27f, 0.36f, 0.45f, 0.54f, 0.63f, 0.72f, 0.81f, 0.9f};
    // Lowest and highest first die of each band, where band n stands for the total n + 2. Band 6,
    // the total 8, allows 2..6 because the second die can't exceed 6. The totals 3 and 11 come in
    // one order only, as (1, 2) and (5, 6).
    const int firstLow[] = {1, 1, 1, 1, 1, 1, 2, 3, 4, 5, 6};
    const int firstHigh[] = {1, 1, 3, 4, 5, 6, 6, 6, 6, 5, 6};
    for (int band = 0; band <= 10; ++band) {
        // A gauge equal to a limit is in the band below it; the next float up is in the next band.
        const float gauge = band < 10 ? limits[band] : std::nextafter(0.9f, 2.0f);
        // The way a total is split into two dice is random, so one draw would say little about the
        // limits of the first die.
        for (int draw = 0; draw < 50; ++draw) {
            int dice[2] = {0, 0};
            EXPECT_EQ(band + 2, host.GetExactGaugeDice(gauge, dice)) << gauge;
            EXPECT_GE(dice[0], firstLow[band]) << gauge;
            EXPECT_LE(dice[0], firstHigh[band]) << gauge;
            EXPECT_EQ(band + 2, dice[0] + dice[1]) << gauge;
        }
        // The last band has no limit above it to step over. For the others one float more gives
        // the next total: 0.09 gives 2, and the float after it gives 3.
        if (band < 10) {
            int dice[2] = {0, 0};
            EXPECT_EQ(band + 3, host.GetExactGaugeDice(std::nextafter(limits[band], 2.0f), dice)) << band;
        }
    }
}

TEST(Dice, ExactGaugeFirstDieIsUniformOverItsBand) {
    RecordingHost host("exactuniform");
    // A gauge inside each band with more than one first die: (gauge, first, last).
    const struct {
        float gauge;
        int first;
        int last;
    } bands[] = {{0.25f, 1, 3}, {0.3f, 1, 4}, {0.4f, 1, 5}, {0.5f, 1, 6}, {0.6f, 2, 6}, {0.7f, 3, 6}, {0.8f, 4, 6}};
    constexpr int kDraws = 6000;
    srand48(3);
    for (const auto& band : bands) {
        // Seven slots let a face from 1 to 6 be used as the index directly; slot 0 stays empty.
        std::vector<int> counts(7, 0);
        for (int i = 0; i < kDraws; ++i) {
            int dice[2] = {0, 0};
            host.GetExactGaugeDice(band.gauge, dice);
            // These two checks are fatal because the die is the index into counts right after
            // them; a value out of range has to end the test before that.
            ASSERT_GE(dice[0], band.first) << band.gauge;
            ASSERT_LE(dice[0], band.last) << band.gauge;
            ++counts[dice[0]];
        }
        // Every face of the band, the top one too, near its share (a generous 15 % either way).
        const int expected = kDraws / (band.last - band.first + 1);
        // With three faces the share is 2000 and the count must lie between 1700 and 2300; with
        // six it is 1000, between 850 and 1150. The spread of such a count is about 29, so the
        // margin is some five times that.
        for (int face = band.first; face <= band.last; ++face) {
            EXPECT_GT(counts[face], expected * 85 / 100) << band.gauge << " face " << face;
            EXPECT_LT(counts[face], expected * 115 / 100) << band.gauge << " face " << face;
        }
    }
}

// ---- The throw request ----

TEST(Dice, ThrowRequestResetsTheTurnAndAnnouncesTheDice) {
    RecordingHost host("request");
    Playing(host);
    CGamePlayInfo* info = host.GetGamePlayInfo(0);
    // Values left by an earlier throw: the request has to report the gather count, keep the double
    // count for a throw again and drop it for a fresh turn.
    info->m_iDiceGatherCount = 2;
    info->m_iDoubleCount = 1;
    info->m_bThrowAgain = 1;
    host.GetPlayState(0)->stGKState.cAccidentTurn = 2;  // the single-die effect
    host.Clear();
    host.DotoThrowDice(true);
    // The unary plus makes a temporary value of the field. The checks take their arguments by
    // reference, which a packed field may not allow, and a byte would otherwise be printed as a
    // character.
    EXPECT_EQ(1, +(info->m_iDoubleCount));  // kept for a throw again
    ASSERT_EQ(1u, host.Of(SC_DO_TO_THROW_DICE).size());
    const stScDotoThrowDice request = host.Of(SC_DO_TO_THROW_DICE)[0].As<stScDotoThrowDice>();
    EXPECT_EQ(1, +(request.iDiceCount));
    EXPECT_EQ(1, +(request.bThrowAgain));
    EXPECT_EQ(0, +(request.bIslandEscape));
    EXPECT_EQ(2, +(request.iGatherCount));
    EXPECT_EQ(TURN_STATE_THROW_DICE, host.GetTurnState());

    // The same request as a fresh turn: the run of doubles and the throw again mark left by the
    // call above must both go back to 0.
    host.DotoThrowDice(false);
    EXPECT_EQ(0, +(info->m_iDoubleCount));
    EXPECT_EQ(0, +(info->m_bThrowAgain));
}

// ---- Resolving a throw ----

TEST(Dice, PlainControlledThrowBandsAtTheirLimits) {
    RecordingHost host("bands");
    Playing(host);
    host.diceGamePro = 1000;  // the gauge always controls a human's throw
    host.maxDiceGamePro = 1000;
    // One pair for each range: 2..5 gives (1,4), 6..8 (3,3), 9..12 (6,6).
    std::vector<int32_t> weights(36, 0);
    // By the index (a - 1) * 6 + (b - 1), 3 is (1, 4), 14 is (3, 3) and 35 is (6, 6). With one
    // pair to each range, the total tells which range the gauge chose.
    weights[3] = weights[14] = weights[35] = 1;
    ASSERT_TRUE(host.SetDiceWeights(weights));
    struct Row {
        float gauge;
        int total;
    } rows[] = {
        {1e-6f, 5},
        {0.36363637f, 5},
        {std::nextafter(0.36363637f, 1.0f), 6},
        {0.63636363f, 6},
        {std::nextafter(0.63636363f, 1.0f), 12},
        {1.0f, 12},
    };
    // A limit belongs to the range below it: 0.36363637 still gives 5, and the next float up gives
    // 6. In the same way 0.63636363 gives 6 and the float after it gives 12.
    for (const Row& row : rows) {
        const SScDoneThrowDice result = Throw(host, 0, row.gauge);
        EXPECT_EQ(row.total, result.iDice[0] + result.iDice[1]) << row.gauge;
        EXPECT_EQ(1, +(result.applyAbilityDiceGage)) << row.gauge;
    }
    // Outside (0, 1], for a computer player, at automatic play or without control: a free throw.
    struct Uncontrolled {
        const char* name;
        int pnum;
        float gauge;
        int autoLevel;
        bool noControl;
    } free[] = {{"gauge 0", 0, 0.0f, 0, false},       {"gauge above 1", 0, std::nextafter(1.0f, 2.0f), 0, false},
                {"computer", 1, 0.5f, 0, false},      {"automatic play", 0, 0.5f, 1, false},
                {"no control", 0, 0.5f, 0, true}};
    for (const Uncontrolled& row : free) {
        // The rows share one host, so automatic play is set back after each row. Left on, it would
        // free the throws of the "no control" row by itself and that row would prove nothing.
        host.GetPlayState(row.pnum)->cAutoPlay = static_cast<uint8_t>(row.autoLevel);
        // The chance of control is set to certain above, so a single controlled throw among the
        // twenty means that the row's condition was ignored.
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(0, +(Throw(host, row.pnum, row.gauge, false, row.noControl).applyAbilityDiceGage)) << row.name;
        host.GetPlayState(row.pnum)->cAutoPlay = 0;
    }
}

TEST(Dice, DiceGatherGuaranteesAControlledThrow) {
    RecordingHost host("gather");
    Playing(host);
    host.maxGather = 3;  // the chance is 0 otherwise
    ASSERT_TRUE(host.OnlyPair(1, 2));
    CGamePlayInfo* info = host.GetGamePlayInfo(0);
    // Uncontrolled throws count towards the gather.
    for (int count = 1; count <= 3; ++count) {
        // The gauge is valid but the chance of control is 0, so each throw fails to be controlled
        // and adds one to the count: 1, 2, 3.
        const SScDoneThrowDice result = Throw(host, 0, 0.5f);
        EXPECT_EQ(0, +(result.applyAbilityDiceGage));
        EXPECT_EQ(count, +(result.nGatherCount));
    }
    // Full: controlled for certain, the count back to 0.
    SScDoneThrowDice result = Throw(host, 0, 0.5f);
    EXPECT_EQ(1, +(result.applyAbilityDiceGage));
    EXPECT_EQ(1, +(result.bGatherFlag));
    EXPECT_EQ(0, +(result.nGatherCount));
    EXPECT_EQ(0, +(info->m_iDiceGatherCount));
    // Full again with gauge 0: not controlled, yet the gather is used up.
    info->m_iDiceGatherCount = 3;
    // A full gather is spent before the gauge is looked at. The count goes from 3 to 0, and the
    // throw, uncontrolled because of gauge 0, then counts as the first of a new gather, hence 1.
    result = Throw(host, 0, 0.0f);
    EXPECT_EQ(0, +(result.applyAbilityDiceGage));
    EXPECT_EQ(1, +(result.bGatherFlag));
    EXPECT_EQ(1, +(result.nGatherCount));
    // A computer player's throws never gather.
    host.GetGamePlayInfo(1)->m_iDiceGatherCount = 3;
    // The count is full, so a human's throw would use it up here; for the computer player it must
    // neither set the flag nor change.
    EXPECT_EQ(0, +(Throw(host, 1, 0.5f).bGatherFlag));
    EXPECT_EQ(3, +(host.GetGamePlayInfo(1)->m_iDiceGatherCount));
}

TEST(Dice, WorkedThrowsGiveTheExactResultBytes) {
    struct Row {
        const char* name;
        long seed;
        bool islandThrow;
        int islandAbility;
        bool booster;
        std::vector<uint8_t> expected;
    };
    // A body has six 32-bit fields, four bytes, six skill records of 28 bytes, one more 32-bit
    // field and a last byte: 24 + 4 + 168 + 4 + 1 = 201. Adding, removing or reordering a field of
    // the result breaks these rows.
    const Row rows[] = {
        // A human's uncontrolled (3, 4): counted towards the gather.
        {"plain", 1, false, 0, false,
         Body().I32(0).I32(2).I32(3).I32(4).I32(0).I32(1).U8(0).U8(0).U8(0).U8(0)
             .Skill().Skill().Skill().Skill().Skill().Skill().I32(1).U8(0).bytes},
        // The island ability makes the double: a die of GetRandomValue(1, 6) after its 1..1000 draw.
        {"island ability", 11, true, 1000, false,
         Body().I32(0).I32(2).I32(5).I32(5).I32(0).I32(1).U8(1).U8(0).U8(0).U8(1)
             .Skill().Skill().Skill().Skill().Skill().Skill().I32(0).U8(0).bytes},
        // An island throw without a double: the player stays.
        {"island stays", 1, true, 0, false,
         Body().I32(0).I32(2).I32(3).I32(4).I32(0).I32(4).U8(0).U8(0).U8(0).U8(0)
             .Skill().Skill().Skill().Skill().Skill().Skill().I32(0).U8(0).bytes},
        // The reserved double booster: (3, 4) becomes (4, 4).
        {"double booster", 1, false, 0, true,
         Body().I32(0).I32(2).I32(4).I32(4).I32(0).I32(1).U8(1).U8(1).U8(0).U8(0)
             .Skill().Skill().Skill().Skill().Skill().Skill().I32(1).U8(0).bytes},
    };
    for (const Row& row : rows) {
        RecordingHost host("worked");
        Playing(host);
        ASSERT_TRUE(host.OnlyPair(3, 4));
        // The ability is compared with a draw from 1 to 1000, so 1000 succeeds whatever the seed
        // and 0 never does.
        host.abilities[0] = row.islandAbility;  // island escape ability of player 0
        host.GetUserInfo(0)->DiceBoosterCount = row.booster ? 1 : 0;
        // Seeded as the last step before the throw, so that random numbers used while setting up
        // the host can't shift the expected dice.
        srand48(row.seed);
        Throw(host, 0, 0.0f, row.islandThrow);
        // Fatal, because the lines below take the first packet of the list.
        ASSERT_EQ(1u, host.Of(SC_DONE_THROW_DICE).size()) << row.name;
        EXPECT_EQ(row.expected, host.Of(SC_DONE_THROW_DICE)[0].body) << row.name;
        EXPECT_EQ(201u, host.Of(SC_DONE_THROW_DICE)[0].body.size()) << row.name;
        EXPECT_EQ(TURN_STATE_THROW_DICE_EFFECT, host.GetTurnState()) << row.name;
        if (row.booster) {
            EXPECT_EQ(0, +(host.GetUserInfo(0)->DiceBoosterCount)) << row.name;
        }
    }
}

TEST(Dice, ForcedDoublesAndWhatBlocksThem) {
    struct Row {
        const char* name;
        int a, b;          // the only pair of the weights
        int parity;        // dice function of the throw
        bool pending;      // a pending double skill
        int skill25;       // value of the double skill
        bool booster;      // a reserved double booster
        int doublePro;     // default double chance
        int expectA, expectB;
        int firstDoubleUid, abilityUid, useBooster;
    } rows[] = {
        {"default double of 5", 2, 3, 0, false, 0, false, 100, 2, 2, 0, 0, 0},
        {"default double of 11", 5, 6, 0, false, 0, false, 100, 6, 6, 0, 0, 0},
        {"default double of 7", 3, 4, 0, false, 0, false, 100, 4, 4, 0, 0, 0},
        {"default double even with an odd item", 3, 4, 1, false, 0, true, 100, 4, 4, 0, 0, 0},
        {"pending double skill", 1, 2, 0, true, 0, false, 0, 2, 2, 77, 0, 0},
        {"pending skill first, then no other", 1, 2, 0, true, 100, true, 0, 2, 2, 77, 0, 0},
        {"double skill", 1, 2, 0, false, 100, true, 0, 2, 2, 0, 9025, 0},
        {"booster", 1, 2, 0, false, 0, true, 0, 2, 2, 0, 0, 1},
        {"no skill or booster with an even item", 1, 3, 2, true, 100, true, 0, 1, 3, 0, 0, 0},
    };
    for (const Row& row : rows) {
        RecordingHost host("forced");
        Playing(host);
        // The pair has to suit the row's parity, or the draw would have nothing to give: (3, 4) is
        // odd for parity 1 and (1, 3) is even for parity 2. In these rows a forced double has half
        // the total as its face, with a half rounded to the even neighbour: 3 gives 2, 5 gives 2,
        // 7 gives 4 and 11 gives 6.
        ASSERT_TRUE(host.OnlyPair(row.a, row.b));
        CGamePlayInfo* info = host.GetGamePlayInfo(0);
        info->m_iUseDiceFuncKind = row.parity;
        if (row.pending) info->m_stPendingDoubleSkill.iSkillUID = 77;
        // The values lie ten to a skill with the player as offset, so this is skill 25 of player
        // 0.
        host.skillValues[25 * 10 + 0] = row.skill25;
        host.GetUserInfo(0)->DiceBoosterCount = row.booster ? 1 : 0;
        host.doublePro = row.doublePro;
        // Gauge 0 keeps the gauge out of the result. Of the sources of a double just one is
        // reported: the pending skill comes before the double skill, and that before the booster.
        // An even item holds back all three, and the drawn (1, 3) stands.
        const SScDoneThrowDice result = Throw(host, 0, 0.0f);
        EXPECT_EQ(row.expectA, +(result.iDice[0])) << row.name;
        EXPECT_EQ(row.expectB, +(result.iDice[1])) << row.name;
        EXPECT_EQ(row.firstDoubleUid, +(result.stSkillDiceFirstDouble.iSkillUID)) << row.name;
        EXPECT_EQ(row.abilityUid, +(result.stSkillDiceAbility.iSkillUID)) << row.name;
        EXPECT_EQ(row.useBooster, +(result.useDiceBooster)) << row.name;
        // A pending skill that made the double must be used up, or it would force the next throw
        // too. The row with the even item is left out, as its skill was not applied.
        if (row.pending && row.parity == 0) {
            EXPECT_EQ(0, +(info->m_stPendingDoubleSkill.iSkillUID)) << row.name;
        }
    }
}

TEST(Dice, ComputerHandicapPicksATotalByTheBlocksOwners) {
    struct Row {
        const char* name;
        int kind;
        int parity;
        int expect;
    } rows[] = {
        {"onto another's block", 1, 0, 7},
        {"onto a free or own block but the one other's", 2, 0, -7},
        {"the total cannot be drawn: the dice stand", 1, 2, 0},
    };
    for (const Row& row : rows) {
        RecordingHost host("handicap");
        Playing(host);
        STORYMODE::_STORYMODE_AI_INFO ai = {};
        ai.iDumbAssKind = row.kind;
        ai.iDumbAssStartTurn = 0;
        ai.iDumbAssStep = 1;
        ai.iDumbAssBasePer = 10000;  // a blunder every turn
        // Ties player 1 to the first computer slot, the one that gets its settings in the loop
        // below.
        host.GetPlayState(1)->nAi_number = 0;
        // From position 0 the total of the dice is also the number of the block reached, so a 7
        // lands on the human's block.
        host.GetGamePlayInfo(1)->m_iPos = 0;
        stSTRUCT_INFO* other = host.GetStructInfo(7);
        other->bOwnerFlag = 1;
        other->OwnerServPNum = 0;  // block 7 is the human's
        // Equal weights make each total possible, so a total forced to 7 or kept away from it
        // can't come from the weights. Free dice would avoid 7 in thirty throws with a chance of
        // (5/6)^30, about 0.4 %.
        std::vector<int32_t> equal(36, 1);
        ASSERT_TRUE(host.SetDiceWeights(equal));
        host.GetGamePlayInfo(1)->m_iUseDiceFuncKind = row.parity;
        for (int i = 0; i < 30; ++i) {
            host.room.m_AIPlayer[0].Clear();  // forget the last blunder: one for every throw
            host.room.m_AIPlayer[0].SetAIPlayer(&ai);
            const SScDoneThrowDice result = Throw(host, 1, 0.0f);
            const int total = result.iDice[0] + result.iDice[1];
            // The sign of expect chooses the check: above 0 it is the total itself, below 0 the
            // total that must not come, and 0 asks for an even total. In that last row the wanted
            // 7 is odd and the item admits even sums, so the dice first drawn are kept.
            if (row.expect > 0) {
                EXPECT_EQ(row.expect, total) << row.name;
            } else if (row.expect < 0) {
                EXPECT_NE(-row.expect, total) << row.name;
            } else {
                EXPECT_EQ(0, total % 2) << row.name;  // the even throw drawn before stands
            }
        }
    }
}

TEST(Dice, RecordedAnswerReplacesTheDiceAndTheDebugHookHearsOfMissingOnes) {
    RecordingHost host("recorded");
    Playing(host);
    host.diceGamePro = 1000;
    host.maxDiceGamePro = 1000;
    // The pair adds up to 5, within the low range that gauge 0.2 asks for, so the second throw
    // below can be controlled and still differs from the recorded (6, 6).
    ASSERT_TRUE(host.OnlyPair(1, 4));
    host.room.m_bReadyAction = 1;
    READYACTION_INFO step = {};
    step.nStep = 1;
    step.nAction_type = 5;
    step.nValue[0] = 6;
    step.nValue[1] = 6;
    // The map is keyed by the step, and the first throw looks up step 1. Nothing is stored for
    // step 2, so the second throw falls back to the drawn dice.
    host.room.m_mapUserReadyAction[1] = step;
    SScDoneThrowDice result = Throw(host, 0, 0.2f);
    EXPECT_EQ(6, +(result.iDice[0]));
    EXPECT_EQ(6, +(result.iDice[1]));
    EXPECT_EQ(1, +(result.bDoubleFlag));
    EXPECT_EQ(0, +(result.applyAbilityDiceGage));  // the recording, not the gauge, decided
    EXPECT_EQ(12, +(host.GetGamePlayInfo(0)->m_iMoveDistance));
    EXPECT_TRUE(host.debugMessages.empty());

    // Switched on after the first throw, so the messages checked at the end come from the throw
    // whose step is missing.
    host.room.SwitchDebugOn();
    result = Throw(host, 0, 0.2f);  // step 2 is not recorded
    EXPECT_EQ(5, result.iDice[0] + result.iDice[1]);
    EXPECT_EQ(1, +(result.applyAbilityDiceGage));
    EXPECT_EQ(std::vector<int>({5, 5}), host.debugMessages);
}

TEST(Dice, WalkKindAndDiceMoneyOfTheResult) {
    RecordingHost host("kind");
    host.salary = 20000;
    Playing(host);
    ASSERT_TRUE(host.OnlyPair(2, 3));
    PLAYSTATE* play = host.GetPlayState(0);
    CGamePlayInfo* info = host.GetGamePlayInfo(0);
    info->m_stDoubleDistanceSkill.iSkillUID = 31;
    info->m_stReverseSkill.iSkillUID = 32;
    SScDoneThrowDice result = Throw(host, 0, 0.0f);
    EXPECT_EQ(1, +(result.iThrowDiceState));
    EXPECT_EQ(31, +(result.stSkillDiceValueBooster.iSkillUID));
    EXPECT_EQ(32, +(result.stSkillDiceReverseMove.iSkillUID));
    // The walk kind follows this counter and not the skill: the throw above reported skill 31 and
    // yet had kind 1. That skill's number was used up there, so it is 0 in the next result.
    play->stGKState.cMoveX2 = 1;
    result = Throw(host, 0, 0.0f);
    EXPECT_EQ(2, +(result.iThrowDiceState));
    EXPECT_EQ(0, +(result.stSkillDiceValueBooster.iSkillUID));
    play->stGKState.cMoveReverse = 1;
    EXPECT_EQ(3, +(Throw(host, 0, 0.0f).iThrowDiceState));  // the reverse counter wins

    // Dice money: total x salary x 0.1 without a rate, total x 2 x salary x rate with the doubled walk.
    const int64_t before = play->tPlayMoney;
    info->m_stDiceMoneySkill.iSkillUID = 40;
    // The total is 5 and no rate is set, so the gain is 5 * 20000 * 0.1 = 10000. The skill is used
    // up by the throw, which is why it is set again before the second one.
    result = Throw(host, 0, 0.0f);
    EXPECT_EQ(before + 5 * 20000 / 10, +(play->tPlayMoney));
    EXPECT_EQ(0, +(info->m_stDiceMoneySkill.iSkillUID));
    EXPECT_EQ(0, +(result.stSkillDiceTarnelMoney.iSkillUID));
    ASSERT_EQ(1u, host.Of(SC_CHANGE_WIN_TOT_GAIN_MONAY).size());
    EXPECT_EQ(5 * 20000 / 10, host.Of(SC_CHANGE_WIN_TOT_GAIN_MONAY)[0].As<int64_t>());
    info->m_stDiceMoneySkill.iSkillUID = 40;
    info->m_dDiceMoneyRate = 0.5;
    Throw(host, 0, 0.0f);
    // Both gains are in the sum: the 10000 from before and 5 * 2 * 20000 * 0.5 = 100000, so the
    // player ends 110000 above the start.
    EXPECT_EQ(before + 10000 + 5 * 2 * 20000 / 2, +(play->tPlayMoney));
}

TEST(Dice, DoublesAreCountedAndTheOthersHearOfThem) {
    RecordingHost host("doubles");
    host.Seat(2, true);
    Playing(host);
    ASSERT_TRUE(host.OnlyPair(4, 4));
    CGamePlayInfo* info = host.GetGamePlayInfo(0);
    Throw(host, 0, 0.0f);
    Throw(host, 0, 0.0f);
    // The count of doubles in a row and the count for the whole game rise together here. The (4,
    // 5) that follows sets the first back to 0 and leaves the second at 2.
    EXPECT_EQ(2, +(info->m_iDoubleCount));
    EXPECT_EQ(2, +(info->m_iGameDoubleCount));
    EXPECT_EQ(1, +(info->m_bThrowAgain));
    EXPECT_EQ(1, +(info->m_bArriveByDouble));
    EXPECT_EQ(2, +(info->m_iThrowCount));
    EXPECT_EQ(0, +(info->m_iMovePNum));
    EXPECT_EQ(8, +(info->m_iMoveDistance));
    ASSERT_TRUE(host.OnlyPair(4, 5));
    Throw(host, 0, 0.0f);
    EXPECT_EQ(0, +(info->m_iDoubleCount));
    EXPECT_EQ(0, +(info->m_bThrowAgain));
    EXPECT_EQ(2, +(info->m_iGameDoubleCount));
    // While the roulette card moves other players nothing of the doubles is recorded.
    host.SetRouletteSequence(true);
    ASSERT_TRUE(host.OnlyPair(4, 4));
    // Cleared by hand so that the check below can tell whether the throw wrote it. The walk works
    // the other way round: the distance was 9 after (4, 5), so the 8 at the end proves it was
    // recorded.
    info->m_bArriveByDouble = 0;
    Throw(host, 0, 0.0f);
    EXPECT_EQ(0, +(info->m_iDoubleCount));
    EXPECT_EQ(0, +(info->m_bThrowAgain));
    EXPECT_EQ(0, +(info->m_bArriveByDouble));
    EXPECT_EQ(2, +(info->m_iGameDoubleCount));
    EXPECT_EQ(8, +(info->m_iMoveDistance));  // the walk is still recorded
}

TEST(Dice, AThrowFromSomebodyElseEndsTheTurn) {
    RecordingHost host("wrongthrower");
    Playing(host);
    // The answer is stored by hand because the Throw helper writes the matching number and expects
    // a result. Here it is player 0's turn, the number belongs to player 1, and the throw must be
    // dropped without a result while the turn goes to player 1.
    host.GetGamePlayInfo(0)->m_stDoneThrowDice = SCsDoneThrowDice{501, 0.5f, 0};  // player 1's number
    host.SetTurnState(TURN_STATE_THROW_DICE, 0, false, true, 0);
    host.Clear();
    host.ProcessDoneThrowDice(nullptr, false, false);
    EXPECT_TRUE(host.Of(SC_DONE_THROW_DICE).empty());
    EXPECT_EQ(1, host.GetNowTurnPNum());
}
