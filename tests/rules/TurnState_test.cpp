// @file Tests of the turn-state tables: rows by state and seed, effect durations and move times.
#include "rules/TurnState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/CRgnInfo.h"
#include "tests/rules/RulesDataSet.h"

namespace {

// Checks that CRgnInfo answers turn-state times, effect durations and move times from the files it
// loads. The fixture writes a default data set before each test. A test then loads those files, or
// first overwrites one with a damaged version, and compares the answers with the data set's
// defaults or with worked numbers. Loading has to come before any lookup, since lookups outside
// the loaded rows answer zero rather than fail.
class TurnStateTest : public ::testing::Test {
protected:
    TurnStateTest() : set(::testing::UnitTest::GetInstance()->current_test_info()->name()) {}
    void SetUp() override { set.Write(); }
    // MAX_PLAYER_LEVEL lives outside the fixture, so it is put back to 1 here to keep one test's
    // value from reaching the next.
    void TearDown() override { MAX_PLAYER_LEVEL = 1; }

    // The prefix carries no seed or extension: the loader is given only this, and the file for
    // seed 2 is TurnState2.dat.
    std::string Prefix() const { return set.Path("TurnState"); }
    RulesDataSet set;
    CRgnInfo rules;
};

TEST_F(TurnStateTest, NamedCodesReadTheRowOfTheirWireNumber) {
    int failedSeed = -1;
    ASSERT_TRUE(rules.LoadTurnState(Prefix().c_str(), failedSeed));
    const struct {
        int code;
        int wireNumber;
    } rows[] = {
        {TURN_STATE_LEVELUP_TOP_EFFECT, 38},
        {TURN_STATE_TAKE_OVER_DECIDE_EFFECT, 45},
        {TURN_STATE_ISLAND_CHARGE_PAY_THROW_DICE, 58},
        {TURN_STATE_SPACIAL_RGN_MOVE, 73},
    };
    for (const auto& row : rows) {
        // The expectation uses the literal number while the lookup uses the named code, so an
        // enumerator shifted by one reads a neighbouring row: state 38 expects 10 + 38 = 48, and
        // its neighbour holds 49.
        const stTURN_STATE_DATA expected = RulesDataSet::DefaultTurnState(3, row.wireNumber);
        EXPECT_EQ(+expected.iTime, +rules.GetTurnStateData(row.code, 3).iTime) << "state " << row.wireNumber;
    }
    // The last named state has a row; the count of states is one past it and has none.
    EXPECT_NE(0, +rules.GetTurnStateData(MAX_TURN_STATE - 1, 3).iTime);
    EXPECT_EQ(0, +rules.GetTurnStateData(MAX_TURN_STATE, 3).iTime);
}

TEST_F(TurnStateTest, RowsAnswerForStatesOneToSeventyThreeAndSeedsZeroToSix) {
    int failedSeed = -1;
    ASSERT_TRUE(rules.LoadTurnState(Prefix().c_str(), failedSeed));
    struct Row {
        int state, seed;
        bool zero;
    };
    // State 0 answers zero although the file has a row for it: 74 rows cover indexes 0 to 73, and
    // only 1 to 73 are answered.
    const std::vector<Row> rows = {
        {1, 0, false},  {5, 3, false},  {33, 6, false}, {73, 2, false}, {0, 0, true},
        {74, 0, true},  {-1, 0, true},  {5, 7, true},   {5, -1, true},  {100, 6, true},
    };
    for (const Row& row : rows) {
        const stTURN_STATE_DATA data = rules.GetTurnStateData(row.state, row.seed);
        // Mind the argument order: DefaultTurnState takes the seed first, GetTurnStateData the
        // state first.
        const stTURN_STATE_DATA expected =
            row.zero ? stTURN_STATE_DATA{} : RulesDataSet::DefaultTurnState(row.seed, row.state);
        const std::string name = "state " + std::to_string(row.state) + " seed " + std::to_string(row.seed);
        EXPECT_EQ(+expected.iTime, +data.iTime) << name;
        EXPECT_EQ(+expected.bNoEscalation, +data.bNoEscalation) << name;
        EXPECT_EQ(+expected.iLevel2Time, +data.iLevel2Time) << name;
        EXPECT_EQ(+expected.iLevel1Time, +data.iLevel1Time) << name;
        EXPECT_EQ(+expected.iAiTime, +data.iAiTime) << name;
        EXPECT_EQ(+expected.iEffectExtra, +data.iEffectExtra) << name;
        EXPECT_EQ(+expected.iThrowExtra, +data.iThrowExtra) << name;
        EXPECT_EQ(+expected.iBossExtra, +data.iBossExtra) << name;
    }
}

TEST_F(TurnStateTest, FilesNeedSeventyFourWholeRows) {
    struct Row {
        const char* name;
        size_t rows;
        size_t strayBytes;
        bool loads;
    };
    const std::vector<Row> rows = {
        {"74 rows", 74, 0, true},
        {"75 rows, the last ignored", 75, 0, true},
        {"73 rows", 73, 0, false},
        {"74 rows and a stray byte", 74, 1, false},
        {"empty", 0, 0, false},
    };
    for (const Row& row : rows) {
        std::vector<stTURN_STATE_DATA> table = set.turnStates[2];
        // Resizing cuts the table or pads it. With 75 rows the added one is built for state 99, so
        // its time differs from the 10 + 73 = 83 expected of the last real row.
        table.resize(row.rows, RulesDataSet::DefaultTurnState(2, 99));
        set.WriteRecords("TurnState2.dat", table);
        if (row.strayBytes) set.AppendBytes("TurnState2.dat", std::string(row.strayBytes, '\0'));
        // A new object for each case keeps rows loaded by an earlier case from hiding a failed
        // load.
        CRgnInfo fresh;
        int failedSeed = -1;
        EXPECT_EQ(row.loads, fresh.LoadTurnState(Prefix().c_str(), failedSeed)) << row.name;
        // A successful load leaves failedSeed at its initial -1; a failed one reports seed 2,
        // whose file was replaced.
        EXPECT_EQ(row.loads ? -1 : 2, failedSeed) << row.name;
        // Seeds before the failing one stay loaded, the rest zero.
        EXPECT_EQ(10 + 9, +fresh.GetTurnStateData(9, 1).iTime) << row.name;
        EXPECT_EQ(row.loads ? 10 + 73 : 0, +fresh.GetTurnStateData(73, 2).iTime) << row.name;
        // Seed 6 has an intact file, yet answers zero after a failure because loading stops at
        // seed 2.
        EXPECT_EQ(row.loads ? 10 + 9 : 0, +fresh.GetTurnStateData(9, 6).iTime) << row.name;
    }
}

TEST_F(TurnStateTest, ANullPrefixKeepsTheTable) {
    int failedSeed = -1;
    ASSERT_TRUE(rules.LoadTurnState(Prefix().c_str(), failedSeed));
    // A null prefix counts as success and leaves both the loaded rows and failedSeed alone.
    EXPECT_TRUE(rules.LoadTurnState(nullptr, failedSeed));
    EXPECT_EQ(10 + 5, +rules.GetTurnStateData(5, 0).iTime);
    EXPECT_EQ(-1, failedSeed);
}

TEST_F(TurnStateTest, EffectTimesAnswerPerSeedAndZeroOutside) {
    ASSERT_TRUE(rules.LoadTurnStateEffect(set.Path("TurnStateEffect.dat").c_str()));
    struct Row {
        int seed, key, ms;
    };
    // Key k, seed s: k x 1000 + s x 10.
    for (const Row& row : std::vector<Row>{{0, 1, 1000}, {6, 2, 2060}, {3, 3, 3030}, {7, 1, 0}, {-1, 1, 0}, {0, 4, 0}})
        EXPECT_EQ(row.ms, rules.GetTurnStateEffectTime(row.seed, row.key)) << "seed " << row.seed << " key " << row.key;
}

TEST_F(TurnStateTest, MoveTimesFollowTheHopRatesAndEffects) {
    ASSERT_TRUE(rules.LoadTurnStateEffect(set.Path("TurnStateEffect.dat").c_str()));
    struct Row {
        int seed, hops;
        bool effect2, passedStart;
        int seconds;
        const char* how;
    };
    // Up to 4 hops cost 160 ms each, 5 to 9 cost 130 and 10 or more cost 100. Passing the start
    // turns one hop, if there is any, into a flat 300 ms and adds effect 1. The sum is cut to
    // whole seconds and one is added, so exactly 1000 ms gives 2.
    const std::vector<Row> rows = {
        {0, 4, false, false, 1, "4 x 160 = 640 ms -> 0 + 1"},
        {0, 5, false, false, 1, "5 x 130 = 650 ms -> 0 + 1"},
        {0, 9, false, false, 2, "9 x 130 = 1170 ms -> 1 + 1"},
        {0, 10, false, false, 2, "10 x 100 = 1000 ms -> 1 + 1"},
        {0, 0, false, false, 1, "no hops: 0 ms -> 1"},
        {0, 1, false, true, 2, "300 + 0 x 160 + key 1 (1000) = 1300 ms -> 2"},
        {2, 6, false, true, 2, "300 + 5 x 130 + key 1 (1020) = 1970 ms -> 2"},
        {0, 0, false, true, 2, "0 x 160 + key 1 (1000) = 1000 ms -> 2"},
        {2, 3, true, false, 3, "3 x 160 + key 2 (2020) = 2500 ms -> 3"},
        {1, 12, true, true, 5, "300 + 11 x 100 + 1010 + 2010 = 4420 ms -> 5"},
        {7, 4, true, true, 1, "seed 7: 300 + 3 x 160 = 780 ms, no effects -> 1"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.seconds, rules.GetTurnStateEffectMoveTime(row.seed, row.hops, row.effect2, row.passedStart))
            << row.how;
}

TEST_F(TurnStateTest, EffectFileFailsOnARepeatedKeyKeepingTheRowsBeforeIt) {
    std::vector<_TURNSTATE_EFFECT_DATA> rows = set.turnStateEffects;
    // Inserting an element of the same vector is allowed: insert must cope with an argument that
    // refers into its own storage.
    rows.insert(rows.begin() + 1, rows[0]);  // keys 1, 1, 2, 3
    set.WriteRecords("TurnStateEffect.dat", rows);
    EXPECT_FALSE(rules.LoadTurnStateEffect(set.Path("TurnStateEffect.dat").c_str()));
    EXPECT_EQ(1000, rules.GetTurnStateEffectTime(0, 1));
    // Key 2 stands after the repeated key, so it was never taken in and answers zero, while key 1
    // from the first row still answers.
    EXPECT_EQ(0, rules.GetTurnStateEffectTime(0, 2));
    EXPECT_FALSE(rules.LoadTurnStateEffect(set.Path("Missing.dat").c_str()));
}

}  // namespace
