// @file Tests of scripted choices and computer player parameters, and of the engine's choice of script.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <vector>

#include "rules/CStoryMode_AIPlayer.h"
#include "rules/READYACTION.h"
#include "tests/rules/RecordingHost.h"
#include "text/RandomValue.h"

using rulestest::RecordingHost;
using STORYMODE::_STORYMODE_AI_INFO;
using STORYMODE::CStoryMode_AIPlayer;

namespace {

// Builds one script entry. Values left out become 0, so a one-value step still has all three
// values defined.
READYACTION_INFO Step(int step, int type, int a, int b = 0, int c = 0) {
    READYACTION_INFO info;
    info.nStep = step;
    info.nAction_type = type;
    info.nValue[0] = a;
    info.nValue[1] = b;
    info.nValue[2] = c;
    return info;
}

// The step number inside the entry is also its key in the table, so a second entry with the same
// step replaces the first.
void Put(READYACTION_TABLE& table, const READYACTION_INFO& info) { table[info.nStep] = info; }

}  // namespace

TEST(READYACTION, CheckActionValueAcceptsOnlyTheKnownKindsAndRanges) {
    struct Row {
        const char* name;
        READYACTION_INFO info;
        bool ok;
    };
    // Dice must lie in 1 to 6 and a block in -1 to 31, tested on and just past the limits. Kind 10
    // passes with 999, -5 and 7, so its values are not range-checked. The refused kinds are mostly
    // direct neighbours of accepted ones, such as 17 and 19 around 18.
    const Row rows[] = {
        {"dice 6 6", Step(1, 5, 6, 6), true},
        {"dice 1 1", Step(1, 5, 1, 1), true},
        {"dice 0 3", Step(1, 5, 0, 3), false},
        {"dice 3 7", Step(1, 5, 3, 7), false},
        {"block 31", Step(1, 8, 31), true},
        {"block none", Step(1, 8, -1), true},
        {"block 32", Step(1, 8, 32), false},
        {"kind 10", Step(1, 10, 999, -5, 7), true},
        {"kind 16", Step(1, 16, 0), true},
        {"kind 18", Step(1, 18, 0), true},
        {"kind 20", Step(1, 20, 0), true},
        {"kind 35", Step(1, 35, 0), true},
        {"kind 4", Step(1, 4, 0), false},
        {"kind 6", Step(1, 6, 0), false},
        {"kind 9", Step(1, 9, 0), false},
        {"kind 17", Step(1, 17, 0), false},
        {"kind 19", Step(1, 19, 0), false},
        {"kind 21", Step(1, 21, 0), false},
        {"kind 34", Step(1, 34, 0), false},
        {"kind 36", Step(1, 36, 0), false},
        {"kind -1", Step(1, -1, 0), false},
    };
    for (const Row& row : rows) EXPECT_EQ(row.ok, READYACTION::check_action_value(row.info)) << row.name;
}

TEST(READYACTION, StepsAreUsedUpInOrderWhetherOrNotTheyGiveAChoice) {
    READYACTION_TABLE table;
    Put(table, Step(1, 5, 6, 6));
    Put(table, Step(2, 5, 0, 3));   // refused values
    Put(table, Step(3, 14, 12, 1, 2));
    // step 4 missing
    Put(table, Step(5, 5, 2, 3));
    READYACTION script;
    // One request to the script: the kind asked for, whether a choice is given, the first two
    // values expected and the step counter after the call.
    struct Ask {
        int type;
        int given;
        int first;
        int second;
        int step;
    };
    const Ask asks[] = {
        {5, 1, 6, 6, 1},   // a double six
        {5, 0, 0, 0, 2},   // refused, used up
        {5, 0, 0, 0, 3},   // wrong kind, used up
        {5, 0, 0, 0, 4},   // no entry, used up
        {5, 1, 2, 3, 5},
        {5, 0, 0, 0, 6},   // past the end
    };
    int index = 0;
    for (const Ask& ask : asks) {
        // Cleared for each ask, so that values of an earlier answer cannot pass for a new one; an
        // ask that gives nothing must end with 0 and 0 here.
        int out[3] = {0, 0, 0};
        EXPECT_EQ(ask.given, script.set_action_play(table, ask.type, out)) << "ask " << index;
        EXPECT_EQ(ask.first, out[0]) << "ask " << index;
        EXPECT_EQ(ask.second, out[1]) << "ask " << index;
        // The counter holds the last step used, and an ask looks at the one after it. In the third
        // ask it goes from 2 to 3 although step 3 is of kind 14 and gives nothing for kind 5.
        EXPECT_EQ(ask.step, script.GetStep()) << "ask " << index;
        ++index;
    }
    // Clearing rewinds only the counter; the table is passed in with each call and still holds its
    // entries, so step 1 answers again.
    script.Action_clear();
    int out[3] = {};
    EXPECT_EQ(1, script.set_action_play(table, 5, out));  // from the first step again
    EXPECT_EQ(6, out[0]);
}

TEST(READYACTION, BlockStepAskedAsKindTenWithValueOneAnswersAgain) {
    READYACTION_TABLE table;
    // In these block steps the first value decides whether an ask of kind 10 uses the step up, and
    // the second value (9, 4, 5) tells which step answered.
    Put(table, Step(1, 8, 1, 9));
    Put(table, Step(2, 8, 0, 4));
    Put(table, Step(3, 8, 1, 5));
    READYACTION script;
    int out[3] = {};
    // Step 1 (first value 1) answers kind 10 twice, then kind 8 uses it up.
    EXPECT_EQ(1, script.set_action_play(table, 10, out));
    // The counter stays at 0, so the same step is still there for the ask that follows.
    EXPECT_EQ(0, script.GetStep());
    EXPECT_EQ(1, script.set_action_play(table, 10, out));
    EXPECT_EQ(9, out[1]);
    // Asked under its own kind 8, the step is used up even though its first value is 1.
    EXPECT_EQ(1, script.set_action_play(table, 8, out));
    EXPECT_EQ(1, script.GetStep());
    // Step 2 (first value 0) answers kind 10 once.
    EXPECT_EQ(1, script.set_action_play(table, 10, out));
    EXPECT_EQ(0, out[0]);
    // With a first value of 0 the kind 10 ask itself moves the counter from 1 to 2; no ask of kind
    // 8 is needed to get past this step.
    EXPECT_EQ(2, script.GetStep());
    // A block step is not a choice of another kind.
    EXPECT_EQ(0, script.set_action_play(table, 14, out));
    // Step 3 is lost to the wrong kind, just as in the ordinary case, so a mismatch never blocks
    // the script.
    EXPECT_EQ(3, script.GetStep());
}

TEST(READYACTION, GetActionPlayPeeksWithoutAdvancing) {
    READYACTION_TABLE table;
    Put(table, Step(1, 5, 4, 5));
    // Block 40 is above the limit of 31, so a peek refuses it although the kind matches.
    Put(table, Step(2, 8, 40));
    READYACTION script;
    int out[3] = {};
    // The step is named by the caller instead of being taken from the counter, so peeking works
    // for steps ahead of the current one.
    EXPECT_EQ(1, script.get_action_play(table, 1, 5, out));
    EXPECT_EQ(4, out[0]);
    EXPECT_EQ(0, script.get_action_play(table, 1, 8, out));  // other kind
    EXPECT_EQ(0, script.get_action_play(table, 2, 8, out));  // refused value
    EXPECT_EQ(0, script.get_action_play(table, 3, 5, out));  // no entry
    EXPECT_EQ(0, script.GetStep());
}

TEST(CStoryMode_AIPlayer, ClearAndSetAIPlayer) {
    _STORYMODE_AI_INFO info;
    // Zeroed first, because the test sets only some of the fields and compares results that depend
    // on defined values.
    std::memset(&info, 0, sizeof(info));
    info.iAiLevel = 3;
    info.tStartMoney = 2500000;
    info.iTour = -1;
    info.iLoanCount = 2;
    info.iAutoSellFlag = 1;
    info.iAutoSellPer = 40;
    info.bChanceCardStore = 1;
    info.bOlympicAutoSelect = 1;
    info.iOwnLandIndex = 6;
    info.iDumbAssKind = 2;
    info.stUserInfo.userUID = STORYMODE::AI_PLAYER_USER_UID_BASE;
    CStoryMode_AIPlayer ai;
    EXPECT_FALSE(ai.GetUseCoinChance());
    EXPECT_TRUE(ai.GetTour());  // zeroed: tour 0 is a setting
    // No blunder has happened yet; -1 lies before turn 0, so turn 0 can still be the first one.
    EXPECT_EQ(-1, ai.GetLastDumbAssTurn());
    ai.SetAIPlayer(&info);
    EXPECT_EQ(3, ai.GetAIInfo().iAiLevel);
    EXPECT_EQ(2500000, ai.GetStartMoney());
    EXPECT_FALSE(ai.GetTour());
    EXPECT_EQ(2, ai.GetLoanCount());
    // The object answered no while it was zeroed; with a loan count of 2 the answer is yes.
    EXPECT_TRUE(ai.GetUseCoinChance());
    EXPECT_TRUE(ai.GetUseAutoSellFlag());
    EXPECT_EQ(40, ai.GetUserAutoSellPer());
    EXPECT_TRUE(ai.GetChanceCardStore());
    EXPECT_TRUE(ai.IsOlympicBlockAutoSelect());
    EXPECT_EQ(6, ai.GetOwnLandIndex());
    EXPECT_EQ(2, ai.GetDumbAssKind());
    EXPECT_EQ(STORYMODE::AI_PLAYER_USER_UID_BASE, +(ai.GetAIInfo().stUserInfo.userUID));
    ai.SetAIPlayer(nullptr);  // changes nothing
    EXPECT_EQ(3, ai.GetAIInfo().iAiLevel);
    // Releasing brings the settings back to zero, including the nested user id, so a released
    // player keeps nothing of its former identity.
    ai.ReleaseObject();
    EXPECT_EQ(0, ai.GetAIInfo().iAiLevel);
    EXPECT_EQ(0, +(ai.GetAIInfo().stUserInfo.userUID));
}

TEST(CStoryMode_AIPlayer, DecisionChancesFollowThePercentages) {
    uint32_t next = 1;
    // The source hands out 1, 2, 3 and so on, so `next` is both the seed and a count of the draws.
    // It is captured by reference, so the source must be removed before this test returns.
    RANDOM_VALUE::SetSeedSourceForTest([&next]() { return next++; });
    _STORYMODE_AI_INFO info;
    std::memset(&info, 0, sizeof(info));
    const int percent[5] = {0, 100, 50, 1, 99};
    for (int k = 0; k < 5; ++k) info.iRandPer[k] = percent[k];
    CStoryMode_AIPlayer ai;
    ai.SetAIPlayer(&info);
    int yes[5] = {};
    const int draws = 400;
    for (int i = 0; i < draws; ++i)
        for (int k = 0; k < 5; ++k)
            if (ai.GetRandResult(k)) ++yes[k];
    // Every decision takes one seed, also a decided one (0 and 100 %), so the seeds that follow stay the same.
    EXPECT_EQ(static_cast<uint32_t>(1 + 5 * draws), next);
    // Out-of-range percentages are decided too: below 0 never, above 100 always, one seed each.
    info.iRandPer[0] = -5;
    info.iRandPer[1] = 250;
    ai.SetAIPlayer(&info);
    EXPECT_FALSE(ai.GetRandResult(0));
    EXPECT_TRUE(ai.GetRandResult(1));
    // The two extra decisions take one seed each, giving 2003.
    EXPECT_EQ(static_cast<uint32_t>(3 + 5 * draws), next);
    // An empty function takes the counting source away again; left installed, it would refer to a
    // local variable that no longer exists.
    RANDOM_VALUE::SetSeedSourceForTest({});
    EXPECT_EQ(0, yes[0]);
    EXPECT_EQ(draws, yes[1]);
    // The limits are wide on purpose: 50 % of 400 is about 200 and may lie between 100 and 300, 1
    // % is about 4 and must stay below 40, and 99 % is about 396 and must exceed 360.
    EXPECT_GT(yes[2], draws / 4);
    EXPECT_LT(yes[2], draws * 3 / 4);
    EXPECT_LT(yes[3], draws / 10);
    EXPECT_GT(yes[4], draws * 9 / 10);
    // There are five decision kinds, 0 to 4; an index on either side of them is answered with no.
    EXPECT_FALSE(ai.GetRandResult(5));
    EXPECT_FALSE(ai.GetRandResult(-1));
}

TEST(CStoryMode_AIPlayer, EscapeIslandUpToTenTurnsWhenItPays) {
    _STORYMODE_AI_INFO info;
    std::memset(&info, 0, sizeof(info));
    CStoryMode_AIPlayer ai;
    ai.SetAIPlayer(&info);
    // Turn 1 is within the limit, so this no comes from the flag being zero.
    EXPECT_FALSE(ai.GetEscapeIsland(1));
    info.bEscapeIsland = 1;
    ai.SetAIPlayer(&info);
    // There is no lower limit, so even a negative count passes once the flag is set; 10 is the
    // last value accepted.
    EXPECT_TRUE(ai.GetEscapeIsland(-3));
    EXPECT_TRUE(ai.GetEscapeIsland(10));
    EXPECT_FALSE(ai.GetEscapeIsland(11));
}

TEST(CStoryMode_AIPlayer, BlundersFollowTheSchedule) {
    // One schedule with the turns to ask about; `turns` and `answers` run in parallel and must
    // have the same length.
    struct Row {
        const char* name;
        int start, period, step, base, add;
        std::vector<int> turns;     // asked in this order
        std::vector<bool> answers;  // expected answers
    };
    // A chance of 10000 is certain. With start 2 and period 3, turns 2, 5 and 8 are hits and 4 is
    // not. With step 2 and 5000 added per step, turn 1 has no full step and a chance of 0, while
    // turn 4 has two steps and reaches 10000.
    const Row rows[] = {
        {"never with a negative start", -1, 0, 1, 10000, 0, {0, 5}, {false, false}},
        {"never with step 0", 0, 0, 0, 10000, 0, {3}, {false}},
        {"never with a negative added chance", 0, 0, 1, 10000, -1, {3}, {false}},
        {"never with a negative period", 0, -1, 1, 10000, 0, {3}, {false}},
        {"not before the start", 4, 0, 1, 10000, 0, {3, 4}, {false, true}},
        {"once per turn", 2, 0, 1, 10000, 0, {5, 5, 6}, {true, false, true}},
        {"not for an earlier turn", 2, 0, 1, 10000, 0, {8, 7}, {true, false}},
        {"only on the period", 2, 3, 1, 10000, 0, {2, 4, 5, 8}, {true, false, true, true}},
        {"chance grows per step", 0, 0, 2, 0, 5000, {1, 4}, {false, true}},
        {"zero chance never", 0, 0, 1, 0, 0, {0, 1, 9}, {false, false, false}},
    };
    // The seed is fixed to keep runs repeatable; the chances in the table come out as 0 or 10000,
    // so the expected answers do not hang on a lucky draw.
    srand48(11);
    for (const Row& row : rows) {
        _STORYMODE_AI_INFO info;
        std::memset(&info, 0, sizeof(info));
        info.iDumbAssStartTurn = row.start;
        info.iDumbAssPeriod = row.period;
        info.iDumbAssStep = row.step;
        info.iDumbAssBasePer = row.base;
        info.iDumbAssAddPer = row.add;
        // The player remembers the turn of its last blunder, so a new one is made for each row;
        // otherwise a row that begins at turn 0 would be judged against the turns of the row
        // before.
        CStoryMode_AIPlayer ai;
        ai.SetAIPlayer(&info);
        // The order of the turns matters, since a yes affects later asks: after a blunder on turn
        // 8, turn 7 is refused.
        for (size_t i = 0; i < row.turns.size(); ++i)
            EXPECT_EQ(row.answers[i], ai.GetDumbAss(row.turns[i])) << row.name << " turn " << row.turns[i];
    }
}

TEST(CBoardProcessBase, ScriptedChoicesComeFromTheActingSidesTable) {
    RecordingHost host("scriptside");
    host.Seat(0, false);
    host.Seat(1, true);
    host.room.GetRoomInfo()->State = 1;
    // The two tables share step number 1 but hold different dice, so the values returned show
    // which side's table was read.
    Put(host.room.m_mapUserReadyAction, Step(1, 5, 1, 2));
    Put(host.room.m_mapUserReadyAction, Step(2, 5, 3, 4));
    Put(host.room.m_mapAIReadyAction, Step(1, 5, 6, 6));
    int out[3] = {};

    // Flag off: no script is read and no counter moves.
    host.SetNowTurnPNum(0);
    EXPECT_EQ(0, host.set_action_play(5, out));
    EXPECT_EQ(0, host.room.m_UserReadyAction.GetStep());

    // The same ask now succeeds from step 1, as the refused one before it left the counter alone.
    host.room.m_bReadyAction = 1;
    EXPECT_EQ(1, host.set_action_play(5, out));
    EXPECT_EQ(1, out[0]);
    host.SetNowTurnPNum(1);  // the computer player's own table and counter
    EXPECT_EQ(1, host.set_action_play(5, out));
    EXPECT_EQ(6, out[0]);
    // The computer's table has one entry, so this ask finds nothing, yet its counter still moves
    // on to 2.
    EXPECT_EQ(0, host.set_action_play(5, out));
    host.SetNowTurnPNum(0);
    // The human's script goes on at step 2 with dice 3 and 4, untouched by the two asks made for
    // the computer in between.
    EXPECT_EQ(1, host.set_action_play(5, out));
    EXPECT_EQ(3, out[0]);
    EXPECT_EQ(2, host.room.m_UserReadyAction.GetStep());
    EXPECT_EQ(2, host.room.m_AIReadyAction.GetStep());
    EXPECT_EQ(0, host.set_action_play(5, nullptr));  // past the end; a null out is fine
}

namespace {

/// Records the choice slots the shortfall state leaves for the forced-sale step.
class ShortfallHost : public RecordingHost {
public:
    using RecordingHost::RecordingHost;
    // Takes the place of the engine's own forced-sale step and does not call it, so the three
    // flags are read exactly as the state before it left them and no sale changes them.
    void ProcessMustForSell() override {
        CGamePlayInfo* info = GetGamePlayInfo(GetNowTurnPNum());
        loan = info->m_stAddLoan.bAddLoanFlag;
        bankrupt = info->m_stBankruptcy.bBankruptcyFlag;
        sell = info->m_stSellForToll.bSellFlag;
    }
    // The start value of -1 is no valid expectation, so a run that never reaches the forced-sale
    // step fails instead of passing by chance.
    int loan = -1;     ///< loan choice seen
    int bankrupt = -1; ///< bankruptcy choice seen
    int sell = -1;     ///< sell choice seen
};

}  // namespace

TEST(CStoryMode_AIPlayer, CoinCardChanceChoosesTheLoanOverBankruptcy) {
    struct Row {
        const char* name;
        bool ai;
        int loans;
        int loan, bankrupt, sell;
    };
    // The loan count alone separates the first two rows: 2 leads to the loan, 0 to bankruptcy. In
    // the last row the count of 2 must have no effect, because the acting player is a human.
    const Row rows[] = {
        {"computer with coin cards takes the loan", true, 2, 1, 0, 0},
        {"computer without coin cards goes bankrupt", true, 0, 0, 1, 0},
        {"human on automatic play without a sell answer: the automatic sale", false, 2, 0, 0, 0},
    };
    for (const Row& row : rows) {
        ShortfallHost host("shortfall");
        host.Seat(0, false);
        host.Seat(1, row.ai);
        host.room.GetRoomInfo()->State = 1;
        // Set in all three rows, so the computer rows also show that their own decision goes
        // before automatic play.
        host.GetPlayState(1)->cAutoPlay = 2;
        _STORYMODE_AI_INFO info;
        std::memset(&info, 0, sizeof(info));
        info.iLoanCount = row.loans;
        host.room.GetAIPlayer(0)->SetAIPlayer(&info);  // seat 1 is computer slot 0
        CGamePlayInfo* play = host.GetGamePlayInfo(1);
        play->m_stAddLoan.bAddLoanFlag = 1;  // stale answers are replaced
        // The computer starts with a stale yes to selling that must be cleared to 0, while the
        // human starts without one, which is the case the third row names.
        play->m_stSellForToll.bSellFlag = row.ai ? 1 : 0;
        host.SetNowTurnPNum(1);
        // The state has to be entered before the frame is run, since it is the frame that finds
        // the deadline passed and makes the choice.
        host.SetTurnState(TURN_STATE_MUST_SELL_FOR_TOLL, 1, true, true, -1);
        host.Frame(1);  // the deadline passed: the engine answers for the player
        EXPECT_EQ(row.loan, host.loan) << row.name;
        EXPECT_EQ(row.bankrupt, host.bankrupt) << row.name;
        EXPECT_EQ(row.sell, host.sell) << row.name;
    }
}

TEST(CStoryMode_AIPlayer, RoomResetClearsScriptsAndClearForgetsTheComputerPlayers) {
    RecordingHost host("scriptreset");
    host.Seat(0, false);
    host.Seat(1, true);
    host.room.m_bReadyAction = 1;
    Put(host.room.m_mapAIReadyAction, Step(1, 5, 6, 6));
    Put(host.room.m_mapUserReadyAction, Step(1, 5, 1, 1));
    int out[3] = {};
    // Both scripts are advanced by one step first, so the counters stand at 1 and their return to
    // 0 can be seen.
    host.room.m_AIReadyAction.set_action_play(host.room.m_mapAIReadyAction, 5, out);
    host.room.m_UserReadyAction.set_action_play(host.room.m_mapUserReadyAction, 5, out);
    _STORYMODE_AI_INFO info;
    std::memset(&info, 0, sizeof(info));
    info.iLoanCount = 4;
    host.room.GetAIPlayer(0)->SetAIPlayer(&info);
    // The valid computer slots are 0 to 3; an index outside them gives null, so a caller with an
    // unchecked slot number must test the result.
    EXPECT_EQ(nullptr, host.room.GetAIPlayer(4));
    EXPECT_EQ(nullptr, host.room.GetAIPlayer(-1));

    // A reset drops everything that belongs to one game's script: the flag, both tables and both
    // counters. The tables must therefore be filled after it, not before.
    host.room.ResetGame();
    EXPECT_EQ(0, +(host.room.m_bReadyAction));
    EXPECT_TRUE(host.room.m_mapAIReadyAction.empty());
    EXPECT_TRUE(host.room.m_mapUserReadyAction.empty());
    EXPECT_EQ(0, host.room.m_AIReadyAction.GetStep());
    EXPECT_EQ(0, host.room.m_UserReadyAction.GetStep());
    EXPECT_EQ(4, host.room.GetAIPlayer(0)->GetLoanCount());  // set once per stage, kept by a reset
    // Clear goes further than ResetGame: the slot can still be asked for, but its loan count has
    // gone from 4 to 0.
    host.room.Clear();
    EXPECT_EQ(0, host.room.GetAIPlayer(0)->GetLoanCount());
}
