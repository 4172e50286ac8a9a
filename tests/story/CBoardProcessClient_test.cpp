// @file Tests of the local story turn engine: the story turn states, the timed-call rules, talk boxes and occur
// events, the story dice and the story board rules.
#include "story/CBoardProcessClient.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstring>
#include <string>
#include <vector>

#include "rules/CGamePlayInfo.h"
#include "rules/GamePacketRecords.h"
#include "rules/StoryPacketRecords.h"
#include "story/CStoryModeManager.h"
#include "story/CStorySpecialStageModeManager.h"
#include "support/ScopedTempDir.h"
#include "tests/rules/ComputerGame.h"
#include "tests/story/LocalServerFixture.h"
#include "tests/story/ThrowResultBytes.h"
#include "script/binding/lua_Gfx2d.h"
#include "tests/script/binding/LuaBindingFixture.h"

using namespace STORYMODE;

namespace {

// Tests drive the turn engine by setting states directly or by ticks, and read what it sent from
// the fixture's relay.
class StoryEngineTest : public storytest::LocalServerFixture {
protected:
    /// A board of 40 blocks: cities, with the kinds given for some blocks.
    void useBoard(std::initializer_list<std::pair<int, int>> kinds = {}) {
        stMapRgnInfo map;
        map.iBlockNum = 40;
        // Ten blocks to a side gives four sides; blocks 0 to 9 are side 0, which the monopoly
        // tests rely on.
        map.iSideBlockNum = 10;
        for (const auto& kind : kinds) map.stRgn[kind.first].ePosType = kind.second;
        board()->SetMapRgnInfo(&map);
    }
    static CGamePlayInfo* play(int seat) { return board()->GetGamePlayInfo(seat); }
};

}  // namespace

TEST_F(StoryEngineTest, StoryStatesSendTheirTurnStateAndNothingLowerFollowsTheEnd) {
    startPlaying();
    // The arguments are the state, the seat, whether the time check is stopped, whether sending is
    // suppressed, and the seconds.
    board()->SetTurnState(STORYMODE_TURN_STATE_START_END_DIALOGBOX, 2, false, false, 3);
    const SScTurnState state = last(SC_TURN_STATE).as<SScTurnState>();
    // The unary plus makes a plain value of the packet field, so the macro binds no reference to
    // the field itself, and a byte prints as a number.
    EXPECT_EQ(2, +state.iSvrPNum);
    EXPECT_EQ(STORYMODE_TURN_STATE_START_END_DIALOGBOX, +state.iTurnState);
    EXPECT_EQ(3, +state.iTurnLimitSec);
    EXPECT_EQ(3, +state.iTurnOriSec);
    EXPECT_EQ(0, +state.bStopTimeCheckFlag);
    relay()->Clear();
    board()->SetTurnState(STORYMODE_TURN_STATE_END_EFFECT, 0, false, true, 1);
    EXPECT_TRUE(sent().empty()) << "no send";
    // THROW_DICE is lower than END_EFFECT, so with 0 seconds the call is dropped and the end state
    // stays; a negative number of seconds is the way to leave the end state.
    board()->SetTurnState(TURN_STATE_THROW_DICE, 0, false, false, 0);
    EXPECT_EQ(STORYMODE_TURN_STATE_END_EFFECT, board()->GetTurnState()) << "ignored after state 96";
    board()->SetTurnState(TURN_STATE_THROW_DICE, 0, false, false, -1);
    EXPECT_EQ(TURN_STATE_THROW_DICE, board()->GetTurnState()) << "negative seconds pass";
}

TEST_F(StoryEngineTest, TimedCallsDoNotActForThePlayerUnlessHeIsOnFullAutoPlay) {
    startPlaying();
    const struct {
        const char* name;
        int state;
        int autoLevel;
        bool acts;
    } rows[] = {
        {"turn order, full auto", TURN_STATE_DECISION_PLAY_TURN, 2, false},
        {"throw, no auto", TURN_STATE_THROW_DICE, 0, false},
        {"throw, level 1", TURN_STATE_THROW_DICE, 1, false},
        {"throw, full auto", TURN_STATE_THROW_DICE, 2, true},
    };
    for (const auto& row : rows) {
        board()->SetNowTurnPNum(0);
        board()->SetTurnState(row.state, 0, true, true, 0);
        room()->GetPlayState(0)->cAutoPlay = static_cast<uint8_t>(row.autoLevel);
        relay()->Clear();
        // The wait is the same for the four rows; the last one proves that it is long enough for a
        // timed call to act.
        tickAfter(60000);
        EXPECT_EQ(row.acts, board()->GetTurnState() != row.state || !sent().empty()) << row.name;
    }
}

TEST_F(StoryEngineTest, WithoutComputerPlayersTheOpeningSkipsTheTurnOrder) {
    startPlaying();
    // The first tick ends the opening state 74 and enters state 75. With no talk box waiting, the
    // next one, with no time added, goes straight to the done effect.
    tickAfter(1000);
    ASSERT_EQ(STORYMODE_TURN_STATE_START_DIALOGBOX, board()->GetTurnState());
    tickAfter(0);
    EXPECT_EQ(TURN_STATE_DECISION_PLAY_TURN_DONE_EFFECT, board()->GetTurnState());
    EXPECT_EQ(eSTORYMODE_INGAMESTEP_DECIDED_PLAYTURN, stories()->getStoryModeGameStep());
}

TEST_F(StoryEngineTest, ATalkBoxHoldsTheOpeningAndItsEndRunsOnTheNextTick) {
    startPlaying();
    // Queued before the opening runs, so state 75 finds it; the value 9 comes back as the dialog
    // id.
    board()->AddOccurEvent(eSTORYMODE_EVENT_OCCUR_DIALOG, 9, 0);
    tickAfter(1000);  // state 74
    relay()->Clear();
    tickAfter(0);  // state 75 shows the talk box
    ASSERT_EQ(1, count(SSC_STORYMODE_DIALOGBOX));
    const stSSC_STORYMODE_DIALOGBOX box = last(SSC_STORYMODE_DIALOGBOX).as<stSSC_STORYMODE_DIALOGBOX>();
    EXPECT_EQ(9, +box.iDialogId);
    EXPECT_TRUE(IsGameStopFlag(eSTORYMODE_GAMESTOPFLAG_DIALOGBOX));
    EXPECT_TRUE(board()->HasPendingDialogEnd());
    EXPECT_EQ(STORYMODE_TURN_STATE_START_DIALOGBOX, board()->GetTurnState());

    // Closing the box clears the stop flag at once but leaves the end pending. The next tick runs
    // it, so the turn state is checked after that tick.
    _stSTORY_EFFECT_SKIP close{eSTORYMODE_GAMESTOPFLAG_DIALOGBOX, 0, 0};
    request(30023, close);
    EXPECT_FALSE(IsGameStopFlag(eSTORYMODE_GAMESTOPFLAG_DIALOGBOX));
    tickAfter(0);
    EXPECT_FALSE(board()->HasPendingDialogEnd());
    EXPECT_EQ(TURN_STATE_DECISION_PLAY_TURN_DONE_EFFECT, board()->GetTurnState()) << "the pending end ran the state";
}

TEST_F(StoryEngineTest, TheTalkBoxEndPairSetsAndClearsThePendingEnd) {
    startPlaying();
    board()->SetDialogBoxEndProcess(eDIALOGBOX_END_NEXTTURN);
    EXPECT_TRUE(board()->HasPendingDialogEnd());
    EXPECT_EQ(eDIALOGBOX_END_NEXTTURN, board()->GetDialogBoxEndProcess());
    board()->SetDialogBoxEndProcess(eDIALOGBOX_END_NONE);
    EXPECT_FALSE(board()->HasPendingDialogEnd()) << "no end is no pending end";
}

TEST_F(StoryEngineTest, AnArmedBackupKeepsTheNextTurnStateOnce) {
    startPlaying();
    // Arms the backup for one call. The second SetTurnState must not overwrite what the first one
    // stored.
    board()->SetTurnStateBackup();
    board()->SetTurnState(TURN_STATE_THROW_DICE, 2, true, false, 7);
    board()->SetTurnState(TURN_STATE_THROW_DICE, 1, false, true, 3);
    const stStoryModeTurnState& kept = board()->getTurnStateBackup();
    EXPECT_EQ((std::vector<int>{TURN_STATE_THROW_DICE, 2, 1, 0, 7}),
              (std::vector<int>{kept.iTurnState, kept.iPnum, kept.bStopTimeCheckFlag, kept.bDontSendFalg,
                                kept.iForceLimitSec}))
        << "the first call after arming";
    board()->ClearBoardProcessClient();
    EXPECT_EQ(0, board()->getTurnStateBackup().iTurnState);
}

// The peek reads the acting side's table at the counter's step (or the next one) and leaves the counter.
TEST_F(StoryEngineTest, TheScriptedChoicePeekReadsTheActingSidesStepWithoutAdvancing) {
    startPlaying();
    // Seat 0 is the player and seat 1 a computer, which decides whose table is read.
    room()->GetPlayState(0)->bAIPlayer = 0;
    room()->GetPlayState(1)->bAIPlayer = 1;
    room()->m_UserReadyAction.Action_clear();
    room()->m_AIReadyAction.Action_clear();
    // The map key is the step. The player's table gives 3 and 4 at step 0 and 6 and 6 at step 1;
    // the computers' table has an entry at step 1 alone.
    room()->m_mapUserReadyAction[0] = READYACTION_INFO{0, 5, {3, 4, 0}};
    room()->m_mapUserReadyAction[1] = READYACTION_INFO{1, 5, {6, 6, 0}};
    room()->m_mapAIReadyAction[1] = READYACTION_INFO{1, 5, {1, 2, 0}};
    const auto peek = [](int seat, int kind, bool next) {
        board()->SetNowTurnPNum(seat);
        // Filled with -1, so a refused peek shows that it left the output untouched.
        int out[3] = {-1, -1, -1};
        const int given = board()->get_action_play(kind, out, next);
        return std::vector<int>{given, out[0], out[1]};
    };
    room()->m_bReadyAction = 0;
    EXPECT_EQ((std::vector<int>{0, -1, -1}), peek(0, 5, true)) << "scripted choices off";
    room()->m_bReadyAction = 1;
    // With the counter at 0, false reads step 0 and true reads step 1.
    EXPECT_EQ((std::vector<int>{1, 3, 4}), peek(0, 5, false));
    EXPECT_EQ((std::vector<int>{1, 6, 6}), peek(0, 5, true));
    EXPECT_EQ((std::vector<int>{0, -1, -1}), peek(0, 8, true)) << "another kind";
    EXPECT_EQ((std::vector<int>{1, 1, 2}), peek(1, 5, true)) << "a computer seat reads the computers' table";
    EXPECT_EQ(0, room()->m_UserReadyAction.GetStep());
    EXPECT_EQ(0, room()->m_AIReadyAction.GetStep());
}

TEST_F(StoryEngineTest, OccurEventsPlayNewestFirstAndPassiveOnesWaitToBeRead) {
    startPlaying();
    // Insertion order is 11, the double, the money, 12. The double is passive: it waits to be read
    // by its kind and so is not played here.
    board()->AddOccurEvent(eSTORYMODE_EVENT_OCCUR_DIALOG, 11, 0);
    board()->AddOccurEvent(eSTORYMODE_EVENT_OCCUR_DOUBLE_DICE, 4, 0);
    board()->AddOccurEvent(eSTORYMODE_EVENT_OCCUR_GAMEMONEYADD, 300, 0);
    board()->AddOccurEvent(eSTORYMODE_EVENT_OCCUR_DIALOG, 12, 0);
    EXPECT_TRUE(board()->ProcessOccurEvent(eDIALOGBOX_END_NONE));
    std::vector<int> order;
    for (const storytest::Sent& message : sent())
        if (message.id == SSC_STORYMODE_DIALOGBOX) order.push_back(message.as<stSSC_STORYMODE_DIALOGBOX>().iDialogId);
    EXPECT_EQ((std::vector<int>{12, 11}), order);
    EXPECT_EQ(kStartMoney + 300, +room()->GetPlayState(0)->tPlayMoney);
    ASSERT_EQ(1u, board()->getOccurEvents().size()) << "the passive double stays";
    EXPECT_FALSE(board()->ProcessOccurEvent(eDIALOGBOX_END_NONE));
    // Reading takes the event out of the queue, so the same question then gives -1.
    EXPECT_EQ(4, board()->GetOccurEventValue(eSTORYMODE_EVENT_OCCUR_DOUBLE_DICE));
    EXPECT_EQ(-1, board()->GetOccurEventValue(eSTORYMODE_EVENT_OCCUR_DOUBLE_DICE)) << "consumed";
}

TEST_F(StoryEngineTest, TheExactGaugeTableAndTheParityFix) {
    startPlaying();
    const struct {
        // Bands are 0.09 wide with the upper edge included: 0.09 gives a sum of 2, 0.0901 gives 3,
        // and above 0.90 it is 12. Gauge 0 means no control.
        float gauge;
        // 0 leaves the sum as it is, 1 makes it odd and 2 makes it even. An unfit sum goes up by
        // one, as 3 to 4 with function 2, but 12 goes down to 11 since nothing lies above it.
        int function;
        int sum;
        // The range the first die may take. A sum of 5 allows 1 to 4; sums of 3 and 11 have one
        // split in the table, 1 + 2 and 5 + 6. The parity correction changes the first die: 1 + 1
        // becomes 2 + 1 and 6 + 6 becomes 5 + 6.
        int firstLow, firstHigh;
    } rows[] = {
        {0.0f, 0, 0, 0, 0},      {0.09f, 0, 2, 1, 1},   {0.0901f, 0, 3, 1, 1}, {0.18f, 0, 3, 1, 1},
        {0.27f, 0, 4, 1, 3},     {0.36f, 0, 5, 1, 4},   {0.45f, 0, 6, 1, 5},   {0.54f, 0, 7, 1, 6},
        {0.63f, 0, 8, 2, 6},     {0.72f, 0, 9, 3, 6},   {0.81f, 0, 10, 4, 6},  {0.90f, 0, 11, 5, 5},
        {0.9001f, 0, 12, 6, 6},  {0.18f, 2, 4, 2, 2},   {0.09f, 1, 3, 2, 2},   {0.9001f, 1, 11, 5, 5},
        {0.90f, 1, 11, 5, 5},    {0.9001f, 2, 12, 6, 6},
    };
    for (const auto& row : rows) {
        // The split comes from random numbers but the sum must not; three fixed seeds check this
        // repeatably.
        for (long seed : {1L, 7L, 99L}) {
            srand48(seed);
            play(0)->m_stDoneThrowDice.fDiceGageCount = row.gauge;
            play(0)->m_iUseDiceFuncKind = row.function;
            int dice[3] = {0, 0, 0};
            const bool controlled = board()->ProcessDiceControl(dice, true);
            EXPECT_EQ(row.sum != 0, controlled) << row.gauge;
            if (!controlled) continue;
            EXPECT_EQ(row.sum, dice[0] + dice[1]) << row.gauge << " function " << row.function;
            EXPECT_GE(dice[0], row.firstLow) << row.gauge;
            EXPECT_LE(dice[0], row.firstHigh) << row.gauge;
        }
    }
}

TEST_F(StoryEngineTest, TheZonesOfTheGaugeWithoutExactControl) {
    startPlaying();
    const struct {
        float gauge;
        // Three zones: up to 0.3636364 sums 2 to 5, up to 0.6363636 sums 6 to 8, above that 9 to
        // 12. The edge values belong to the lower zone.
        int low, high;
    } rows[] = {{0.2f, 2, 5}, {0.3636364f, 2, 5}, {0.5f, 6, 8}, {0.6363636f, 6, 8}, {0.7f, 9, 12}, {1.0f, 9, 12}};
    for (const auto& row : rows) {
        for (long seed = 1; seed < 20; ++seed) {
            srand48(seed);
            play(0)->m_stDoneThrowDice.fDiceGageCount = row.gauge;
            play(0)->m_iUseDiceFuncKind = 2;
            int dice[3] = {0, 0, 0};
            ASSERT_TRUE(board()->ProcessDiceControl(dice, false));
            const int sum = dice[0] + dice[1];
            EXPECT_GE(sum, row.low) << row.gauge;
            EXPECT_LE(sum, row.high) << row.gauge;
            // The parity correction must also stay inside the zone: the lowest zone then leaves 2
            // and 4, the highest 10 and 12.
            EXPECT_EQ(0, sum % 2) << row.gauge << ": the even function";
        }
    }
}

TEST_F(StoryEngineTest, EachThrowOccurEventForcesThePlayersDice) {
    startPlaying();
    useBoard();
    const struct {
        const char* name;
        int kind;
        int value;
        int sum;  // 0: any double
    } rows[] = {
        {"a double of three", eSTORYMODE_EVENT_OCCUR_DOUBLE_DICE, 3, 6},
        {"a random double", eSTORYMODE_EVENT_OCCUR_DOUBLE_DICE, 0, 0},
        {"a sum with the gauge checked", eSTORYMODE_EVENT_OCCUR_DICE_NUM, 9, 9},
        {"a sum without the gauge", eSTORYMODE_EVENT_OCCUR_DICE_NUM_NOCONTROL, 4, 4},
    };
    for (const auto& row : rows) {
        srand48(5);
        board()->SetNowTurnPNum(0);
        board()->SetTurnState(TURN_STATE_THROW_DICE, 0, true, true, 0);
        // The odd function is in force, yet the forced sums 6 and 4 are even: the event wins over
        // the function, which is cleared all the same.
        play(0)->m_iUseDiceFuncKind = 1;
        play(0)->m_stDoneThrowDice.iUserNum = room()->GetUserInfo(0)->iUserNum;  // the player's throw request
        board()->AddOccurEvent(row.kind, row.value, 0);
        relay()->Clear();
        board()->ProcessDoneThrowDice(nullptr, false, false);
        const SScDoneThrowDice dice = last(SC_DONE_THROW_DICE).as<SScDoneThrowDice>();
        ASSERT_EQ(1, count(SC_DONE_THROW_DICE)) << row.name;
        if (row.sum == 0) EXPECT_EQ(+dice.iDice[0], +dice.iDice[1]) << row.name;
        else EXPECT_EQ(row.sum, +dice.iDice[0] + dice.iDice[1]) << row.name;
        EXPECT_EQ(0, play(0)->m_iUseDiceFuncKind) << row.name << ": the dice function is cleared";
        EXPECT_EQ(TURN_STATE_THROW_DICE_EFFECT, board()->GetTurnState()) << row.name;
    }
}

TEST_F(StoryEngineTest, TheBombStageThrowsTheBombInsteadOfThePlayer) {
    startPlaying();
    useBoard();
    CStorySpecialStageModeManager* specials = cSingleton<CStorySpecialStageModeManager>::sharedClass();
    specials->setSpecialMode(true);
    specials->setIsSpecialStageModeActive(true);
    specials->setSpecialStageModeType(3);
    board()->SetNowTurnPNum(0);
    const struct {
        const char* name;
        int dice[3];
        float gauge;
        uint8_t backwards;
        int low, high;  // the bomb's distance
    } rows[] = {
        {"given dice", {3, 4, 0}, 0.0f, 0, 7, 7},
        {"backwards", {3, 4, 0}, 0.0f, 1, -7, -7},
        {"no dice and no gauge", {0, 0, 0}, 0.0f, 0, 0, 0},
        {"the gauge's small zone", {0, 0, 0}, 0.09f, 0, 2, 5},
    };
    for (const auto& row : rows) {
        relay()->Clear();
        // The backwards flag is byte 26 of the play state and is written by its offset; a changed
        // record layout would make this hit another field.
        reinterpret_cast<uint8_t*>(room()->GetPlayState(0))[26] = row.backwards;
        play(0)->m_stDoneThrowDice.fDiceGageCount = row.gauge;
        // A fresh copy for the call, which takes a writable array. Three zeros count as no dice,
        // and the gauge then decides: 0 gives no distance and 0.09 gives 2 to 5.
        int dice[3] = {row.dice[0], row.dice[1], row.dice[2]};
        board()->ProcessDoneThrowDice(dice, false, false);
        EXPECT_EQ(0, count(SC_DONE_THROW_DICE)) << row.name;
        ASSERT_EQ(1, count(SSC_STORYMODE_THROWBOMB_EFFECT)) << row.name;
        const SScDoneThrowDice bomb = last(SSC_STORYMODE_THROWBOMB_EFFECT).as<SScDoneThrowDice>();
        EXPECT_EQ(2, +bomb.iThrowDiceState) << row.name;
        EXPECT_EQ(1, +bomb.applyAbilityDiceGage) << row.name;
        EXPECT_GE(specials->getDiceSum(), row.low) << row.name;
        EXPECT_LE(specials->getDiceSum(), row.high) << row.name;
        EXPECT_EQ(STORYMODE_TURN_STATE_THROW_BOMB_EFFECT, board()->GetTurnState()) << row.name;
    }
}

TEST_F(StoryEngineTest, StartLandsBuildUpToTheirLevelOnLandBlocksOnly) {
    startPlaying();
    useBoard({{0, PosType_Start}, {2, PosType_Beach}, {3, PosType_Tour}});
    int32_t levels[MAX_OWNLANDINFO_COUNT];
    // -1 leaves a block alone, so blocks not named below stay without an owner.
    for (int32_t& level : levels) level = -1;
    levels[0] = 2;  // the start block: untouched
    levels[1] = 7;  // above 4: all five cells
    levels[2] = 0;  // a beach: land and a toll count of 1
    levels[4] = 1;
    EXPECT_TRUE(board()->OwnLandInfoChange(2, levels, MAX_OWNLANDINFO_COUNT));
    EXPECT_FALSE(+board()->GetStructInfo(0)->bOwnerFlag);
    const stSTRUCT_INFO* full = board()->GetStructInfo(1);
    EXPECT_EQ(2, +full->OwnerServPNum);
    // A level n fills n + 1 cells: 7 is cut to 4 and gives five, and level 1 at block 4 reaches
    // cell 1 but not cell 2.
    EXPECT_EQ(std::string(5, '\1'), std::string(reinterpret_cast<const char*>(full->stStruct.cCell), 5));
    EXPECT_EQ(1, +board()->GetStructInfo(2)->iPayTollCnt);
    EXPECT_FALSE(+board()->GetStructInfo(3)->bOwnerFlag) << "level -1";
    EXPECT_EQ(1, board()->GetStructInfo(4)->stStruct.cCell[1]);
    EXPECT_EQ(0, board()->GetStructInfo(4)->stStruct.cCell[2]);
    EXPECT_TRUE(sent().empty()) << "nothing is sent";
    EXPECT_FALSE(board()->OwnLandInfoChange(5, levels, MAX_OWNLANDINFO_COUNT)) << "no seat 5";
}

TEST_F(StoryEngineTest, TheMonopolyCountAddsTheTourSetTheSidesAndTheGroups) {
    startPlaying();
    // Side 0 (blocks 0..9): cities 1..9 with block 0 the start; a tour at 12 and a beach at 25.
    useBoard({{0, PosType_Start}, {12, PosType_Tour}, {25, PosType_Beach}});
    stSTRUCT_INFO mine{};
    mine.bOwnerFlag = 1;
    mine.OwnerServPNum = 0;
    // Nine cities complete side 0; the start block in the corner is not required.
    for (int block = 1; block < 10; ++block) board()->SetStructInfo(block, mine);
    EXPECT_EQ(1, board()->GetMonopolyCount(0)) << "side 0";
    board()->SetStructInfo(12, mine);
    board()->SetStructInfo(25, mine);
    EXPECT_EQ(2, board()->GetMonopolyCount(0)) << "and the tour set";
    stSTRUCT_INFO group = mine;
    // A complete group is recognised by the flag on its block; block 30 stands for group 4 here
    // and lies on a side that seat 0 does not hold.
    group.bMonopolyFlag = 1;
    board()->SetBlockGroup(30, 4);
    board()->SetStructInfo(30, group);
    EXPECT_EQ(3, board()->GetMonopolyCount(0)) << "and one group";
    EXPECT_EQ(0, board()->GetMonopolyCount(4));
    // The new map keeps the ownership set above. Blocks 12 and 25 are plain cities now, so side 0
    // and the group remain: 2.
    useBoard({{0, PosType_Start}});
    EXPECT_EQ(2, board()->GetMonopolyCount(0)) << "no tour or beach block: no tour-set term";
}

TEST_F(StoryEngineTest, OneBlockShortOfASideOrOfTheTourSetIsAChanceOfAMonopoly) {
    startPlaying();
    useBoard({{0, PosType_Start}, {12, PosType_Tour}, {14, PosType_Beach}, {25, PosType_Beach}, {33, PosType_Tax}});
    board()->SetNowTurnPNum(0);
    stSTRUCT_INFO mine{};
    mine.bOwnerFlag = 1;
    // Blocks 1 to 8 belong to seat 0, the acting seat, so 9 is the one city missing from side 0.
    for (int block = 1; block < 9; ++block) board()->SetStructInfo(block, mine);  // all of side 0 but block 9
    EXPECT_TRUE(board()->CheckToGetChanceofMonoponly(nullptr, 9));
    EXPECT_FALSE(board()->CheckToGetChanceofMonoponly(nullptr, 33)) << "a tax block";
    EXPECT_FALSE(board()->CheckToGetChanceofMonoponly(nullptr, 25)) << "the first tour block is not the seat's";
    board()->SetStructInfo(12, mine);
    EXPECT_TRUE(board()->CheckToGetChanceofMonoponly(nullptr, 25)) << "owned tour blocks come first";
    EXPECT_FALSE(board()->CheckToGetChanceofMonoponly(nullptr, 20)) << "a city with no complete group";

    // An empty record gives block 12 back, which leaves beach 14 as the one owned block of the
    // tour set.
    board()->SetStructInfo(12, stSTRUCT_INFO{});  // no tour block owned: no tour recount
    board()->SetStructInfo(14, mine);
    relay()->Clear();
    board()->SendTourBeach();
    EXPECT_EQ(1, +board()->GetStructInfo(14)->iPayTollCnt);
    EXPECT_EQ(1, count(22005)) << "the owned beach is reported";
}

TEST_F(StoryEngineTest, WithTakeOversOffAComputersPreparedTakeOverIsDiscardedAndNothingIsOffered) {
    startPlaying();
    useBoard();
    // Switched off in the stage's own table row. Both seats are tried, and a return of 0 without a
    // 22012 message means that no offer was made.
    tables->m_mapStoryModeSubInfo[kStage].UseTakeover = 0;
    for (int seat : {0, 1}) {
        board()->SetNowTurnPNum(seat);
        relay()->Clear();
        EXPECT_EQ(0, board()->DotoAskTakeOver(5, seat));
        EXPECT_EQ(0, count(22012)) << seat;
    }
}

TEST_F(StoryEngineTest, TheTakeOverOfferAndTheChanceCardOfThePlayerFromTheBytes) {
    startPlaying();
    useBoard({{6, PosType_Tour}});
    stSTRUCT_INFO theirs{};
    theirs.bOwnerFlag = 1;
    theirs.OwnerServPNum = 1;
    theirs.stStruct.cCell[0] = 1;
    // Block 5 is a city and block 6 a tour, with the same owner and building, so the block's kind
    // alone makes the difference.
    board()->SetStructInfo(5, theirs);
    board()->SetStructInfo(6, theirs);
    board()->SetNowTurnPNum(0);
    EXPECT_EQ(0, board()->DotoAskTakeOver(6, 0)) << "a tour block is never offered";
    EXPECT_EQ(0, count(22012));
    EXPECT_EQ(1, board()->DotoAskTakeOver(5, 0));
    ASSERT_EQ(1, count(22012));
    EXPECT_EQ(str(nettest::Fields().i32(0).i32(5).i32(1).i64(0).bytes()), last(22012).body)
        << "seat, block, a plain offer, the price (no price table)";
    EXPECT_EQ(TURN_STATE_TAKE_OVER_DECIDE, board()->GetTurnState());

    // The player's chance card raises the card events on its way to him: seat 0 only.
    events()->AddSpecialBonus(0, eSTORYMODE_CONDITIONTYPE_CHANCECARD_TARGET, 17, 0);
    // Seat 1 goes first: once seat 0's card has raised the event, a check that seat 1's card does
    // not raise it would prove nothing.
    for (int seat : {1, 0}) {
        const std::string card = str(nettest::Fields().i32(seat).i32(17).u8(0).bytes()) + std::string(28, '\0');
        board()->SendPacketToAll(22014, card.data(), static_cast<int>(card.size()));
        EXPECT_EQ(seat == 0, events()->IsEventAchieve_SpecialBonus(0)) << seat;
    }
    EXPECT_EQ(2, count(22014)) << "both relayed";
}

TEST_F(StoryEngineTest, AForcedNextCardAboveTheLastCardDrawsCardOne) {
    testsupport::ScopedTempDir dir("story_cards");
    rulestest::ComputerGameHost rules(dir.path(), true, MapKind_Easy);
    ASSERT_TRUE(rules.rowsLoaded);
    prepare();
    // The rules tables go in before loading completes, so the game starts with the lotteries from
    // which cards are drawn.
    room()->SetRgnInfo(&rules.tables);  // the lotteries of the rules data
    room()->GameLoadingComplete();
    room()->OnGlobalGameTimer();
    board()->SetNowTurnPNum(0);
    for (int forced : {50, 12}) {
        relay()->Clear();
        board()->SetForcedChanceCard(0, forced);
        board()->ProcessChanceCardOpen(0);
        ASSERT_EQ(1, count(22014)) << forced;
        const std::string card = last(22014).body;
        // Card 41 is the last, so 50 becomes 1 and 12 stays. The first 8 bytes are the seat and
        // the card; the rest of the body is not compared.
        EXPECT_EQ(str(nettest::Fields().i32(0).i32(forced > 41 ? 1 : forced).bytes()), card.substr(0, 8)) << forced;
        EXPECT_EQ(TURN_STATE_CHANCE_CARD_OPEN, board()->GetTurnState());
        EXPECT_EQ(forced > 41 ? 1 : forced, play(0)->m_iChanceCardKind);
    }
}

TEST_F(StoryEngineTest, BettingPercentsComeFromTheOccurEventsAndRollBackToTheSeed) {
    startPlaying();
    // Rolled back first, so the values kept for comparison are the seed and not something left by
    // the start.
    board()->RollbackMacauPercent();
    const int64_t seed[3] = {board()->GetMacauPercent(0), board()->GetMacauPercent(1), board()->GetMacauPercent(2)};
    board()->AddOccurEvent(eSTORYMODE_EVENT_OCCUR_BONUSGAMEPERCENT, 40, 0);
    // The event is used up here: it writes 40 to the three places, and the later calls see just
    // the events added after it.
    EXPECT_EQ(40, board()->SetMacauPercent());
    EXPECT_EQ(40, board()->GetMacauPercent(2));
    board()->AddOccurEvent(eSTORYMODE_EVENT_OCCUR_FIRST_BONUSGAMEPERCENT, 90, 0);
    board()->AddOccurEvent(eSTORYMODE_EVENT_OCCUR_BONUSGAMEPERCENT, 10, 0);
    // This event changes index 0 and leaves the 40 at index 1. The 10 stays queued for the next
    // call, and the -1 after that says that no event is left.
    EXPECT_EQ(90, board()->SetMacauPercent()) << "the first game's percent goes first";
    EXPECT_EQ(90, board()->GetMacauPercent(0));
    EXPECT_EQ(40, board()->GetMacauPercent(1));
    EXPECT_EQ(10, board()->SetMacauPercent()) << "the all-games percent waits for the next game";
    EXPECT_EQ(-1, board()->SetMacauPercent());
    board()->RollbackMacauPercent();
    EXPECT_EQ(seed[0], board()->GetMacauPercent(0));
    EXPECT_EQ(seed[2], board()->GetMacauPercent(2));
}

// The event-controlled throw keeps whether the gauge hit the forced sum's band; scripts read and reset it.
TEST_F(StoryEngineTest, TheEventControlledThrowKeepsWhetherTheGaugeHitItsBand) {
    startPlaying();
    useBoard();
    luatest::LuaState lua(tolua_Gfx2d_open);
    lua.global("board", board(), "STORYMODE::CBoardProcessClient");
    const struct {
        float gauge;
        int sum;
        bool timed, tested;
        // A gauge of 0.2 lies in the zone of sums 2 to 5, so it hits 4; 0.5 lies in 6 to 8, so it
        // misses 4 and hits 7.
        const char* hit;
    } rows[] = {
        {0.2f, 4, false, true, "true"},  {0.5f, 4, false, true, "false"}, {0.5f, 7, false, true, "true"},
        {0.9f, 11, false, true, "true"}, {0.9f, 11, true, true, "false"}, {0.9f, 11, false, false, "false"},
    };
    for (const auto& row : rows) {
        board()->SetNowTurnPNum(0);
        // The flag is first set to the opposite of the expected value, so a throw that leaves it
        // alone fails the row.
        ASSERT_EQ(lua.run("board:SetCheckDiceGauge(" + std::string(row.hit[0] == 't' ? "false" : "true") + ")"), "");
        play(0)->m_stDoneThrowDice.fDiceGageCount = row.gauge;
        board()->ProcessDoneThrowDice_EventControl(row.sum, row.timed, row.tested);
        EXPECT_EQ(lua.eval("board:GetCheckDiceGauge()"), row.hit) << row.gauge << " sum " << row.sum;
    }
    board()->ClearBoardProcessClient();
    EXPECT_FALSE(board()->GetCheckDiceGauge());
}

// The throw result sent for an event's forced sum carries the gauge hit at byte 26; a plain throw after a hit,
// a missed band, an untested gauge and an automatic throw without a gauge position do not.
TEST_F(StoryEngineTest, TheSentThrowResultOfAnEventThrowCarriesItsGaugeHit) {
    options.SetOptionData(0, 14, 3);  // the dice gather limit
    useOptions();
    startPlaying();
    useBoard();
    const int plain = -1;
    const struct {
        const char* name;
        int kind;  // the occur event forcing a sum of 2, or plain
        float gauge;
        uint8_t flag;
        int gather;  // the gather count after the throw (an event throw's)
    } rows[] = {
        {"the gauge hit the band", eSTORYMODE_EVENT_OCCUR_DICE_NUM, 0.2f, 1, 0},
        {"a plain throw after the hit", plain, 0.0f, 0, 0},
        {"the gauge missed the band", eSTORYMODE_EVENT_OCCUR_DICE_NUM, 0.9f, 0, 1},
        {"the gauge is not tested", eSTORYMODE_EVENT_OCCUR_DICE_NUM_NOCONTROL, 0.2f, 0, 1},
        {"no gauge position", eSTORYMODE_EVENT_OCCUR_DICE_NUM, 0.0f, 0, 1},
    };
    // The order of the rows matters: the plain throw comes right after the hit and must not carry
    // the flag over.
    for (const auto& row : rows) {
        board()->SetNowTurnPNum(0);
        board()->SetTurnState(TURN_STATE_THROW_DICE, 0, true, true, 0);
        play(0)->m_stDoneThrowDice.iUserNum = room()->GetUserInfo(0)->iUserNum;
        play(0)->m_stDoneThrowDice.fDiceGageCount = row.gauge;
        // Reset so that the gather count in the result comes from this throw alone: 0 after a hit
        // and 1 after the three event throws without one.
        play(0)->m_iDiceGatherCount = 0;
        if (row.kind != plain) board()->AddOccurEvent(row.kind, 2, 0);
        relay()->Clear();
        board()->ProcessDoneThrowDice(nullptr, false, false);
        ASSERT_EQ(1, count(SC_DONE_THROW_DICE)) << row.name;
        const std::string body = last(SC_DONE_THROW_DICE).body;
        ASSERT_EQ(201u, body.size()) << row.name;
        EXPECT_EQ(row.flag, static_cast<uint8_t>(body[26])) << row.name;
        if (row.kind != plain) {
            // A sum of 2 can only be two ones, so the whole body is predictable. The plain throw
            // has random dice, so just the size and the flag byte of its body are checked.
            EXPECT_EQ(str(storytest::ThrowOfTwoOnes(0, row.flag, row.gather)), body) << row.name;
        }
    }
}
