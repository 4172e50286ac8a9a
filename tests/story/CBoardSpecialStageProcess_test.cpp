// @file Tests of the special-stage process on the local story server: each mode's firing from the turn start
// through its choice and effect, the bombs' explosions, the waits for the turn's time limit and the block bounds.
#include "story/CBoardSpecialStageProcess.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "rules/CGamePlayInfo.h"
#include "rules/GamePacketRecords.h"
#include "rules/IBoardReader.h"
#include "rules/StoryPacketRecords.h"
#include "rules/cCiceroneAi.h"
#include "story/CBoardProcessClient.h"
#include "story/CRoomClient.h"
#include "story/CStorySpecialStageModeManager.h"
#include "data/GlobalDataManager.h"
#include "data/cRoom.h"
#include "ingame/board/INGAME_DATA.h"
#include "tests/rules/LoadedRules.h"
#include "tests/rules/RulesDataSet.h"
#include "tests/story/LocalServerFixture.h"
#include "tests/script/binding/LuaBindingFixture.h"
#include "script/binding/lua_Gfx2d.h"
#include <tolua++.h>

using namespace STORYMODE;

namespace {

constexpr int kPlayerNumber = 31;  ///< the player's user number (the fixture's)

// The tests work on server state shared through board(), room(), stories() and specials(). Each
// test calls play() first and then either fires the mode through fire() or writes the turn state
// and the active flag by hand to start in the middle of a firing.
class SpecialStageProcessTest : public storytest::LocalServerFixture {
protected:
    /// Plays the fixture's stage as a special stage of the mode row; a 40-block board of cities, three more
    /// seats in the game with 5000 each, turn 4 of seat 0.
    void play(_STORYMODE_MODEINFO row) {
        // The row is filed under 7 and the stage's sub-row points to the same 7, so these three
        // values must change together. Both are written before startPlaying().
        row.Index = 7;
        tables->m_mapStoryModeInfo[7] = row;
        tables->m_mapStoryModeSubInfo[kStage].ModeIndex = 7;
        startPlaying();
        // With 40 blocks the valid indexes are 0 to 39, which is why the tests use 40 and -1 as
        // blocks off the board.
        stMapRgnInfo map;
        map.iBlockNum = 40;
        map.iSideBlockNum = 10;
        board()->SetMapRgnInfo(&map);
        // Seats 1 to 3 get the user numbers 41 to 43. Requests name the user number and not the
        // seat, so a request from 41 is one from seat 1.
        for (int seat = 1; seat < 4; ++seat) {
            room()->GetUserInfo(seat)->userUID = 700 + seat;
            room()->GetUserInfo(seat)->iUserNum = 40 + seat;
            room()->GetPlayState(seat)->JoinState = 1;
            room()->GetPlayState(seat)->PlayState = 1;
            room()->GetPlayState(seat)->tPlayMoney = 5000;
        }
        board()->SetNowTurnPNum(0);
        stories()->setTurnCount(4);
        // Drops what starting the stage has sent, so that count(), last() and sent() see only the
        // messages of the test itself.
        relay()->Clear();
    }
    // The row starts zeroed, so a field the test does not set is 0; with NoticeOnOff at 0, for
    // example, the firing goes to its choice without an announcement.
    static _STORYMODE_MODEINFO mode(int group) {
        _STORYMODE_MODEINFO row{};
        row.Group = group;
        return row;
    }
    static CStorySpecialStageModeManager* specials() { return CStorySpecialStageModeManager::sharedClass(); }
    static CGamePlayInfo* info(int seat) { return board()->GetGamePlayInfo(seat); }
    // Writes a whole new record, so a multiple or festival flag that was on the block is lost. A
    // landmark is build 4 on top of build 0.
    static void own(int block, int seat, bool landmark = false) {
        stSTRUCT_INFO record{};
        record.bOwnerFlag = 1;
        record.OwnerServPNum = seat;
        SetStructBuild(&record, 0);
        if (landmark) SetStructBuild(&record, 4);
        board()->SetStructInfo(block, record);
    }
    // Returns a copy: a change to it reaches the board only through SetStructInfo.
    static stSTRUCT_INFO block(int at) { return *board()->GetStructInfo(at); }
    /// The firing starts at the turn start and its first step runs.
    void fire() {
        // A failed ASSERT leaves only this helper, not the test that called it, so the test's
        // later checks still run and fail in turn.
        ASSERT_TRUE(board()->CheckSpecialStageMode());
        EXPECT_EQ(STORYMODE_TURN_STATE_START_SPECIALSTAGEMODE, board()->GetTurnState());
        tickAfter(0);
    }
    static int step() { return board()->GetpecialStageProcess()->getStep(); }
};

}  // namespace

TEST_F(SpecialStageProcessTest, BombsArePlacedOnFreeBlocksUpToTheBoardAndTheStepWaitsForTheTimeLimit) {
    _STORYMODE_MODEINFO row = mode(STORYMODE_SPECIALSTAGE_MODE_THROW_BOMB);
    row.BlockCnt = 5;
    play(row);
    // Bombs on 0 to 37 leave only 38 and 39 free, while the row asks for 5, so the count sent must
    // drop to 2.
    for (int at = 0; at < 38; ++at) specials()->UpdateBomb(at, true);
    fire();
    const storytest::Sent placed = last(SSC_STORYMODE_CREATEBOMB);
    ASSERT_EQ(16u, placed.body.size()) << "count, two blocks and the seat";
    int32_t values[4];
    std::memcpy(values, placed.body.data(), sizeof(values));
    EXPECT_EQ(2, values[0]) << "only two blocks are free";
    // Compared as sets because the order in which the free blocks are drawn is not part of the
    // rule.
    EXPECT_EQ((std::set<int>{38, 39}), (std::set<int>{values[1], values[2]}));
    EXPECT_EQ(0, values[3]);
    // The 38 bombs set above plus the 2 new ones.
    EXPECT_EQ(40, specials()->getTotalBombCount());
    EXPECT_EQ(STORYMODE_TURN_STATE_CREATE_BOMB, board()->GetTurnState());
    EXPECT_EQ(eSpecialStageStep_MainProcessing, step());

    // 3900 ms leaves the step waiting and 100 more make exactly 4000 ms, so the limit counts as
    // passed when it is reached, not one tick later.
    tickAfter(3900);
    EXPECT_EQ(eSpecialStageStep_MainProcessing, step()) << "the 4 s of state 90 have not passed";
    tickAfter(100);
    EXPECT_EQ(eSpecialStageStep_EndProcessing, step()) << "without a held bomb the firing ends";
    // Ending takes a tick of its own: the previous tick only moved the step to EndProcessing, and
    // this one closes the firing and lets the turn go on.
    tickAfter(0);
    EXPECT_FALSE(IsSpecialModeActive());
    EXPECT_EQ(eSpecialStageStep_None, step());
    EXPECT_NE(STORYMODE_TURN_STATE_CREATE_BOMB, board()->GetTurnState()) << "the turn went on";
}

TEST_F(SpecialStageProcessTest, ExplosionsTakeTheLossBankruptTheShortAndEndTheThrowAtTheThird) {
    _STORYMODE_MODEINFO row = mode(STORYMODE_SPECIALSTAGE_MODE_THROW_BOMB);
    row.nLoseMoney = 100;
    row.nMultiple = 3;
    play(row);
    // Called for its effect, not its answer: it works out the loss for turn 4, which the
    // explosions below then take. Without it there would be no 500 to check.
    specials()->IsActiveTurn(4);  // the loss: 100 x 5
    // No fire() here: the firing is made active, seat 0 is given the bomb and the turn state is
    // set directly, so the test starts at the throw.
    specials()->setIsSpecialStageModeActive(true);
    specials()->UpdateBombInPlayer(0, true);
    board()->SetTurnState(STORYMODE_TURN_STATE_THROW_BOMB_EFFECT, 0, false, true, 10);
    // Seats 1 and 2 share block 10 so that one explosion covers both outcomes: seat 1 can pay the
    // 500, seat 2 with 50 cannot. Seat 3 on block 20 stays out of it.
    info(1)->m_iPos = 10;
    info(2)->m_iPos = 10;
    info(3)->m_iPos = 20;
    room()->GetPlayState(2)->tPlayMoney = 50;
    const int64_t before = room()->GetPlayState(0)->tPlayMoney;
    const auto explode = [](int at) { request(30030, _stSTORY_BOMB_INFO{0, at}); };

    // Neither of these two counts towards the three explosions that end the throw.
    explode(40);
    explode(-1);
    EXPECT_TRUE(sent().empty()) << "a block off the board explodes nowhere";
    EXPECT_EQ(0, specials()->getExplodeBomb());

    explode(10);
    // 5000 less the loss of 500. The unary plus hands the macro a promoted copy of the value
    // instead of a reference to the record's field.
    EXPECT_EQ(4500, +room()->GetPlayState(1)->tPlayMoney);
    EXPECT_NE(0, room()->GetPlayState(2)->bBankruptFlag) << "50 does not cover 500";
    EXPECT_EQ(2, count(SC_PLAY_MONEY_STATE)) << "the loss of seat 1 and the bankrupt's payment";
    ASSERT_EQ(1, count(SC_SELL_FOR_TOLL));
    EXPECT_EQ(3244u, last(SC_SELL_FOR_TOLL).body.size());
    // The thrower receives 500 from seat 1 but only 50 from seat 2: a bankrupt pays what he has,
    // not the full loss.
    EXPECT_EQ(before + 500 + 50, +room()->GetPlayState(0)->tPlayMoney) << "the loss and what the bankrupt had";
    EXPECT_EQ(1, specials()->getExplodeBomb());

    explode(12);  // nobody there: the city's toll goes up
    // Special flag 2 marks a toll raised by a bomb; a festival leaves 1 in the same field. A block
    // not raised before has multiple 0 and takes the row's 3 as it is, since 0 x 3 would leave it
    // at 0.
    EXPECT_EQ(2, +block(12).iSpecialFlag);
    EXPECT_EQ(3, +block(12).iSpecialMultiple);
    EXPECT_EQ(89u, last(SSC_STORYMODE_THROWBOMB_TOLLUP).body.size());
    EXPECT_EQ(STORYMODE_TURN_STATE_THROW_BOMB_EFFECT, board()->GetTurnState()) << "two explosions do not end it";

    // The third explosion on the board, after 10 and 12. The multiple goes from 3 to 3 x 3 = 9,
    // and the end of the throw resets the explosion count and takes the bomb from seat 0.
    explode(12);
    EXPECT_EQ(9, +block(12).iSpecialMultiple) << "a raised toll is multiplied again";
    EXPECT_EQ(STORYMODE_TURN_STATE_END_EXPLODE_BOMB, board()->GetTurnState()) << "the third ends the throw";
    EXPECT_EQ(0, specials()->getExplodeBomb());
    EXPECT_FALSE(specials()->IsHaveBomb(0));
}

TEST_F(SpecialStageProcessTest, TheFestivalIsAnnouncedThenChosenAndItsMultipleStopsAtFour) {
    _STORYMODE_MODEINFO row = mode(STORYMODE_SPECIALSTAGE_MODE_THROW_FESTIVAL);
    row.NoticeOnOff = 1;
    row.nMultiple = 2;
    play(row);
    // The festival needs a block of the player's own; without one the mode has nothing to act on.
    own(5, 0);
    fire();
    const storytest::Sent notice = last(SSC_STORYMODE_NOTICE_MODE);
    ASSERT_EQ(5u, notice.body.size());
    EXPECT_EQ(0, notice.as<_stSTORY_SPECIALMODE_NOTICE>().nZero) << "the seat";
    EXPECT_TRUE(IsGameStopFlag(eSTORYMODE_GAMESTOPFLAG_NOTICEMODE));
    EXPECT_EQ(STORYMODE_TURN_STATE_NOTICE_MODE, board()->GetTurnState());
    DelGameStopFlag(eSTORYMODE_GAMESTOPFLAG_NOTICEMODE);  // the notice closed

    // The answer to the announcement is what starts the mode: only after it is the choice of the
    // block sent to the player.
    request(30031, _stSTORY_SPECIALMODE_NOTICE{0, 1});
    EXPECT_TRUE(specials()->getStartModeActive());
    EXPECT_EQ(STORYMODE_TURN_STATE_THROW_FESTIVAL, board()->GetTurnState());
    const storytest::Sent ask = last(SSC_STORYMODE_THROWFESTIVAL);
    ASSERT_EQ(8u, ask.body.size());
    int32_t values[2];
    std::memcpy(values, ask.body.data(), sizeof(values));
    EXPECT_EQ(0, values[0]);
    EXPECT_EQ(2, values[1]);
    EXPECT_EQ(eSpecialStageStep_Waiting_MyTurn, step());
    tickAfter(60000);
    EXPECT_EQ(STORYMODE_TURN_STATE_THROW_FESTIVAL, board()->GetTurnState()) << "the player's choice is waited for";

    // The multiple before and after one festival: 0 becomes 1 and 3 becomes 4, a step of one
    // although the row's nMultiple is 2, and 4 stays at 4.
    const struct {
        int32_t before, after;
    } rows[] = {{0, 1}, {3, 4}, {4, 4}};
    for (const auto& multiple : rows) {
        stSTRUCT_INFO record = block(5);
        record.iSpecialMultiple = multiple.before;
        board()->SetStructInfo(5, record);
        // The festival of the previous pass has moved the turn on to its after-effect state, so
        // each pass makes the firing active again and returns to the choice before it answers.
        specials()->setIsSpecialStageModeActive(true);
        board()->SetTurnState(STORYMODE_TURN_STATE_THROW_FESTIVAL, 0, true, true, 2);
        relay()->Clear();
        request(30027, SCsCreateOlympic{kPlayerNumber, 5, 1});
        EXPECT_EQ(multiple.after, +block(5).iSpecialMultiple) << multiple.before;
        EXPECT_EQ(1, +block(5).iSpecialFlag);
        EXPECT_EQ(1, +block(5).bFestivalFlag);
        EXPECT_EQ(89u, last(SSC_STORYMODE_THROWFESTIVAL_EFFECT).body.size());
        EXPECT_EQ(STORYMODE_TURN_STATE_AFTER_SPECIAL_MODE_EFFECT, board()->GetTurnState());
    }

    // Another player's block is refused and ends the firing; answers out of their state are ignored.
    own(6, 1);
    // Back to the choice state, so that only the owner of block 6 can be the reason for the
    // refusal.
    board()->SetTurnState(STORYMODE_TURN_STATE_THROW_FESTIVAL, 0, true, true, 2);
    relay()->Clear();
    request(30027, SCsCreateOlympic{kPlayerNumber, 6, 1});
    EXPECT_EQ(0, count(SSC_STORYMODE_THROWFESTIVAL_EFFECT));
    EXPECT_EQ(eSpecialStageStep_EndProcessing, step());
    // Block 5 would be a valid choice, but the turn now waits for a magic build. The second
    // request also comes from seat 1's user, whose turn it is not.
    board()->SetTurnState(STORYMODE_TURN_STATE_MAGICSTRUCT, 0, true, true, 2);
    request(30027, SCsCreateOlympic{kPlayerNumber, 5, 1});
    request(30027, SCsCreateOlympic{41, 5, 1});
    // The relay was last cleared before the refused block, so this zero covers all three requests.
    EXPECT_EQ(0, count(SSC_STORYMODE_THROWFESTIVAL_EFFECT));
}

TEST_F(SpecialStageProcessTest, TheCityExchangeSwapsTheOwnersOfTwoFreeBlocks) {
    play(mode(STORYMODE_SPECIALSTAGE_MODE_EXCHANGE_CITY));
    // Block 3 is what the player gives, 7 is an exchangeable block of seat 1, and 8 is seat 1's
    // landmark for the refusal.
    own(3, 0);
    own(7, 1);
    own(8, 1, true);
    fire();
    // fire() ran the first step only; the next tick is the one that asks the player for his
    // choice.
    tickAfter(0);
    EXPECT_EQ(STORYMODE_TURN_STATE_EXCHANGE_CITY, board()->GetTurnState());
    const storytest::Sent ask = last(22027);
    ASSERT_EQ(8u, ask.body.size());
    int32_t values[2];
    std::memcpy(values, ask.body.data(), sizeof(values));
    EXPECT_EQ(12, values[0]) << "the exchange's choice kind";
    EXPECT_EQ(0, values[1]);

    // The last four values pair seat 0 with block 3 and seat 1 with block 8.
    request(30026, SCsAttack{kPlayerNumber, 1, 0, 3, 1, 8});
    EXPECT_EQ(0, count(23003)) << "a landmark is not exchanged";
    EXPECT_EQ(eSpecialStageStep_EndProcessing, step());

    // The refusal has put the firing into its end step, so it is made active again and returned to
    // the choice before the valid answer.
    specials()->setIsSpecialStageModeActive(true);
    board()->SetTurnState(STORYMODE_TURN_STATE_EXCHANGE_CITY, 0, true, true, 2);
    request(30026, SCsAttack{kPlayerNumber, 1, 0, 3, 1, 7});
    EXPECT_EQ(1, +block(3).OwnerServPNum);
    EXPECT_EQ(0, +block(7).OwnerServPNum);
    // One message carries both swapped blocks: 178 bytes is twice the 89 of the messages that
    // report a single block.
    ASSERT_EQ(178u, last(23003).body.size());
    EXPECT_EQ(STORYMODE_TURN_STATE_AFTER_SPECIAL_MODE_EFFECT, board()->GetTurnState());
}

TEST_F(SpecialStageProcessTest, AForcedTakeOverMovesThePlayerAndTheTurnEndPutsHimBack) {
    play(mode(STORYMODE_SPECIALSTAGE_MODE_FORCE_TAKE_OVER));
    // An opponent's block must exist before the firing, or the mode passes without asking for a
    // target.
    own(7, 1);
    info(0)->m_iPos = 2;
    fire();
    tickAfter(0);
    EXPECT_EQ(STORYMODE_TURN_STATE_FORCETAKEOVER, board()->GetTurnState());
    EXPECT_EQ(0, last(SSC_STORYMODE_FORCETAKEOVER_SELECT).as<int32_t>());

    request(30025, _stSTORY_FORCETAKEOVER_SELECT{kPlayerNumber, 40});
    EXPECT_EQ(2, +info(0)->m_iPos) << "a target off the board moves nobody";
    EXPECT_FALSE(IsSpecialModeActive()) << "and ends the firing";

    specials()->setIsSpecialStageModeActive(true);
    board()->SetTurnState(STORYMODE_TURN_STATE_FORCETAKEOVER, 0, true, true, 2);
    request(30025, _stSTORY_FORCETAKEOVER_SELECT{kPlayerNumber, 7});
    EXPECT_EQ(7, +info(0)->m_iPos);
    // One number keeps both blocks: the starting block in the upper 16 bits and the target in the
    // lower ones. From 2 to 7 that is 2 x 65536 + 7 = 131079.
    EXPECT_EQ((2 << 16) | 7, specials()->getRealPos());
    relay()->Clear();
    // One call at the turn's end does it all: it puts the player back on the block in the upper
    // half of the stored position, reports the move, clears the position to -1 and closes the
    // firing.
    EXPECT_FALSE(board()->ProcessTurnStateSpecialStageModeEnd()) << "the turn passes as usual";
    EXPECT_EQ(2, +info(0)->m_iPos) << "back where the turn started";
    ASSERT_EQ(1, count(SSC_STORYMODE_CHANGE_PLAYER_POS)) << "and the board is told so";
    const auto moved = last(SSC_STORYMODE_CHANGE_PLAYER_POS).as<stSSC_STORYMODE_CHANGE_PLAYER_POS>();
    EXPECT_EQ(0, moved.iSvrPNum);
    EXPECT_EQ(2, moved.iBlock);
    EXPECT_EQ(-1, specials()->getRealPos());
    EXPECT_FALSE(IsSpecialModeActive()) << "the firing closed with the turn";
}

// Dice control fills the player's dice gather before his throw and closes its firing; the throw that follows takes
// the exact dice of the gauge and is marked as gathered; the turn end clears the effect without a second firing.
TEST_F(SpecialStageProcessTest, DiceControlGivesTheNextThrowTheExactDiceOfTheGaugeOnce) {
    // Set and put into use before play(); the firing fills the gather up to this limit, so the 3
    // checked below is this 3.
    options.SetOptionData(0, 14, 3);  // the dice gather limit
    useOptions();
    play(mode(STORYMODE_SPECIALSTAGE_MODE_DICE_CONTROL));
    fire();
    EXPECT_EQ(3, info(0)->m_iDiceGatherCount);
    EXPECT_TRUE(specials()->getHideAbilityEffect());
    tickAfter(0);
    EXPECT_FALSE(IsSpecialModeActive()) << "the firing closed";
    // An ASSERT because the throw requested next is only meaningful in this state.
    ASSERT_EQ(TURN_STATE_THROW_DICE, board()->GetTurnState()) << "the turn goes on to the throw";

    // The gauge stands at its middle, 0.5, and the exact sum for it is 7, the middle of the 2 to
    // 12 that two dice can show.
    request(12009, SCsDoneThrowDice{kPlayerNumber, 0.5f, 0});
    const SScDoneThrowDice dice = last(SC_DONE_THROW_DICE).as<SScDoneThrowDice>();
    EXPECT_EQ(7, dice.iDice[0] + dice.iDice[1]) << "the exact sum of the gauge's band";
    EXPECT_EQ(1, dice.bGatherFlag);
    EXPECT_EQ(1, dice.applyAbilityDiceGage);
    // A single throw uses up the whole gather, from 3 to 0 and not to 2, so the control holds for
    // one throw only.
    EXPECT_EQ(0, info(0)->m_iDiceGatherCount);

    relay()->Clear();
    EXPECT_FALSE(board()->ProcessTurnStateSpecialStageModeEnd()) << "the turn passes as usual";
    EXPECT_FALSE(specials()->getHideAbilityEffect());
    EXPECT_FALSE(IsSpecialModeActive());
    EXPECT_EQ(0, count(SSC_STORYMODE_NOTICE_MODE));
}

TEST_F(SpecialStageProcessTest, AModeWithNothingToActOnPassesAfterItsSecond) {
    play(mode(STORYMODE_SPECIALSTAGE_MODE_FORCE_TAKE_OVER));  // no opponent's block
    // Does not go through fire(), which expects the start state: with no target the check itself
    // moves the turn straight to the after-effect state.
    ASSERT_TRUE(board()->CheckSpecialStageMode());
    EXPECT_EQ(STORYMODE_TURN_STATE_AFTER_SPECIAL_MODE_EFFECT, board()->GetTurnState());
    EXPECT_EQ(eSpecialStageStep_MainProcessing, step());
    // Half a second leaves the step waiting, the second half completes the 1000 ms, and one more
    // tick of no length closes the firing.
    tickAfter(500);
    EXPECT_EQ(eSpecialStageStep_MainProcessing, step());
    tickAfter(500);
    tickAfter(0);
    EXPECT_FALSE(IsSpecialModeActive());
    EXPECT_FALSE(board()->CheckSpecialStageMode()) << "once per turn and seat";
}

TEST_F(SpecialStageProcessTest, TheProcessRefusesBlocksOffTheBoard) {
    play(mode(STORYMODE_SPECIALSTAGE_MODE_THROW_BOMB));
    CBoardSpecialStageProcess* process = board()->GetpecialStageProcess();
    ASSERT_NE(nullptr, process);
    // 0 and 39 are the two ends of the valid range, 40 and -1 the first blocks beyond them.
    EXPECT_NE(nullptr, process->getStructInfo(0));
    EXPECT_NE(nullptr, process->getStructInfo(39));
    EXPECT_EQ(nullptr, process->getStructInfo(40));
    EXPECT_EQ(nullptr, process->getStructInfo(-1));
    // A process that was never attached to a stage must answer with null and false instead of
    // reaching for an engine.
    CBoardSpecialStageProcess bare;
    EXPECT_EQ(nullptr, bare.getStructInfo(0)) << "no engine";
    EXPECT_FALSE(bare.preProcess(true, 0));
}

TEST_F(SpecialStageProcessTest, ABombPickedUpOnTheWayStopsTheGameUntilItsEffectIsSkipped) {
    play(mode(STORYMODE_SPECIALSTAGE_MODE_THROW_BOMB));
    // The player is placed on the bomb's block in the state that ends a move, as if he had just
    // arrived there; the process is then called directly, without a tick.
    specials()->UpdateBomb(9, true);
    info(0)->m_iPos = 9;
    board()->SetTurnState(TURN_STATE_MOVE_PLAYER_END, 0, false, true, 10);
    board()->ProcessTurnStateSpecialStageMode(true, 0);
    EXPECT_TRUE(specials()->IsHaveBomb(0));
    EXPECT_FALSE(specials()->IsCreatedBomb(9));
    ASSERT_EQ(12u, last(SSC_STORYMODE_GETBOMB).body.size()) << "the pick-up is shown";
    EXPECT_TRUE(IsGameStopFlag(eSTORYMODE_GAMESTOPFLAG_GETBOMB));
    // The request names the stop flag to release, so it must carry the same flag that the pick-up
    // has set.
    request(30023, nettest::Fields().i32(eSTORYMODE_GAMESTOPFLAG_GETBOMB).u8(0).u8(0).str());
    EXPECT_FALSE(IsGameStopFlag(eSTORYMODE_GAMESTOPFLAG_GETBOMB)) << "the bomb's effect released the game";
}

// The sleigh stage on the theme-park board: the sleighs move in place of the parade car (30011), the card to the
// parade car goes to the nearest sleigh ahead, and a seat on a sleigh has it pull the seats on its side (30012).
TEST_F(SpecialStageProcessTest, SleighsMoveTakeTheParadeCardAndPullTheSeatsOnTheirSide) {
    // The client's board, on which the sleighs wrap.
    RulesDataSet set("story_sleighs");
    // Hides the fixture's options inside this test; the rules loaded below are given this one.
    GlobalDataManager options;
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    // The room and the client's global both keep a pointer to the rules loaded for this test. The
    // guard is declared after the data set and the options, so it is destroyed before them and
    // clears both pointers while the rules' sources still exist, also when an ASSERT leaves the
    // test early.
    struct Restore {
        ~Restore() {
            if (room()) room()->SetRgnInfo(nullptr);
            cSingleton<cGlobal>::sharedClass()->setRgnInfoStoryMode(nullptr);
        }
    } restore;
    play(mode(STORYMODE_SPECIALSTAGE_MODE_SLEIGH));
    global->setRgnInfoStoryMode(LoadRulesOf(set, options));
    room()->SetRgnInfo(global->getRgnInfoStoryMode());
    // The map kind is kept twice, in the client's global room and in the server's room, and both
    // must name the theme park.
    global->getRoomInfo()->mapKind = MapKind_ThemePark;
    global->getRoomInfo()->seedType = 0;
    ASSERT_GT(INGAME::DATA::GetBlockCount(), 30);
    room()->GetRoomInfo()->mapKind = MapKind_ThemePark;
    specials()->setIsSpecialStageModeActive(true);
    EXPECT_EQ(-1, board()->GetParadeCardBlock(0)) << "no sleigh yet";
    specials()->CreateSleigh(0);
    // The sleighs start at 12 and 28 so that the one-block move below brings them to 13 and 29.
    specials()->MoveSleigh(0, 12);
    specials()->CreateSleigh(1);
    specials()->MoveSleigh(1, 28);

    board()->ParadeCarMove();
    ASSERT_EQ((std::vector<int>{30011, 30011}), sentIds());
    EXPECT_EQ(nettest::Fields().i32(0).i32(13).str(), sent()[0].body);
    EXPECT_EQ(nettest::Fields().i32(1).i32(29).str(), sent()[1].body);

    // With sleighs on 13 and 29: from 20 the next one ahead is 29; from 30 the search passes the
    // end of the board and finds 13, although 29 is only one block behind; from 13 the sleigh on
    // the player's own block counts.
    const struct {
        int from;
        int sleigh;
    } cards[] = {{20, 29}, {30, 13}, {13, 13}, {39, 13}};
    for (const auto& row : cards) {
        info(0)->m_iPos = row.from;
        EXPECT_EQ(row.sleigh, board()->GetParadeCardBlock(0)) << "from " << row.from;
    }

    // Seat 0 reaches sleigh 0 on block 13: seats 1 and 2 share its side, seat 3 does not.
    const int blocks[4] = {13, 15, 18, 35};
    for (int seat = 0; seat < 4; ++seat) info(seat)->m_iPos = blocks[seat];
    relay()->Clear();
    // Starts the pull in phases: phase 1 announces the seats to be pulled, phase 2 pulls them one
    // at a time, each through its own call of DotoParadeCarTurn().
    board()->setSleighReached(true);
    EXPECT_EQ(1, board()->GetParadePhase());
    EXPECT_EQ(1, board()->DotoParadeCarTurn());
    ASSERT_EQ(1, count(30012));
    // The message holds the number of seats and then four seat slots, the unused ones filled with
    // -1: seats 1 and 2 are listed and seat 3 on block 35 is not.
    EXPECT_EQ(nettest::Fields().u8(2).i32(1).i32(2).i32(-1).i32(-1).i32(0).str(), last(30012).body);
    EXPECT_EQ(0, count(24006)) << "no parade car";
    EXPECT_EQ(2, board()->GetParadePhase());
    relay()->Clear();
    // The second call makes the pulled seat the one on turn and moves it from 15 to the sleigh on
    // 13.
    EXPECT_EQ(1, board()->DotoParadeCarTurn());
    EXPECT_EQ(1, board()->GetNowTurnPNum()) << "seat 1 is pulled first";
    EXPECT_EQ(13, info(1)->m_iPos) << "pulled back two blocks to the sleigh";

    // The turn counter's step moves each sleigh by the player count (sleigh 1 wraps), reported like the one-block
    // move, also while no firing runs.
    const int wrapped = (29 + 4) % INGAME::DATA::GetBlockCount();
    // Makes sure that sleigh 1 really wraps. Together with the check for more than 30 blocks
    // above, it holds for a board of 31 to 33 blocks; with 32, for example, 33 % 32 is 1.
    ASSERT_LT(wrapped, 29);
    specials()->setIsSpecialStageModeActive(false);
    relay()->Clear();
    // Four players move sleigh 0 from 13 to 17 and sleigh 1 from 29 past the end of the board.
    board()->ProcessTurnVauleDec(4);
    std::vector<std::string> moves;
    // Only the sleigh messages are kept, so whatever else the turn counter's step sends does not
    // disturb the comparison.
    for (const storytest::Sent& message : sent())
        if (message.id == 30011) moves.push_back(message.body);
    EXPECT_EQ((std::vector<std::string>{nettest::Fields().i32(0).i32(17).str(), nettest::Fields().i32(1).i32(wrapped).str()}),
              moves);
    // Outside the sleigh stage the parade car moves its one block.
    specials()->setSpecialStageModeType(0);
    room()->GetEtcRoomInfo()->bParadeCar = 1;
    room()->GetEtcRoomInfo()->iParadeCarPos = 5;
    relay()->Clear();
    board()->ParadeCarMove(4);
    EXPECT_EQ(0, count(30011));
    EXPECT_EQ(nettest::Fields().i32(6).str(), last(24005).body);
}

namespace {

/// A shown board on which nothing is owned: what the advisor reads while it is set.
class EmptyBoardView : public IBoardReader {
public:
    const stMapRgnInfo* GetMapRgnInfo() const override { return nullptr; }
    // No blocks at all, so an advisor that walks over the view's blocks finds no candidate.
    int GetBlockViewCount() const override { return 0; }
    const stSTRUCT_INFO* GetStructInfo(int) const override { return nullptr; }
    bool IsOwnedBy(int, int) const override { return false; }
    bool IsOwnedByTeam(int, int) const override { return false; }
    bool IsOwnedByEnemy(int, int) const override { return false; }
    int64_t GetDefaultStructPrice(int, int) const override { return 0; }
    bool IsAdditionalConstruction(const stSTRUCT_INFO&, int) const override { return false; }
    bool IsApplyMonopoly(int, EFinishType) const override { return false; }
    int GetTokenBlock(int) const override { return 0; }
    int GetTokenLapCount(int) const override { return 0; }
    // True on purpose: the view counts as a shown board that happens to be empty, which differs
    // from having no shown board, the null reader of the second pass.
    bool HasBoard() const override { return true; }
    int GetApplyAbility(int, int) const override { return 0; }
    int GetTurnState() const override { return -1; }
    bool GetTipShown() const override { return false; }
    int GetNowTurnPNum() const override { return -1; }
    int GetPendingRuleChoice() const override { return 0; }
    void RemoveEasyRecom() override {}
    void MarkEasyRecom(int) override {}
    void ClearTurnStateTipData() override {}
    void ShowTipThinkBox(int, int, int, int) override {}
    void ShowTipAdvice(int, int, int, int) override {}
    void ShowTipCenterBox(int, int, int, int, bool) override {}
    void ShowGuidePopup(int, bool, float, const std::string&) override {}
};

}  // namespace

// A computer seat's magic-build block is the advice of the shown board: an advisor that sees no block ends the
// firing, though the engine's records hold free cities; without a shown board those records decide.
TEST_F(SpecialStageProcessTest, AComputersMagicBuildBlockIsTheShownBoardsAdvice) {
    cSingleton<cRoom>::sharedClass();  // the client's room the advisor maps the seats with
    IBoardReader* previous = cCiceroneAi::GetBoardReader();
    // The advisor's reader is static and outlives the test, so the previous one is put back even
    // when an assertion leaves the test early.
    struct Restore {
        IBoardReader* reader;
        ~Restore() { cCiceroneAi::SetBoardReader(reader); }
    } restore{previous};
    EmptyBoardView view;
    // The casts give both entries the same type, which a braced list in a range-for needs. The
    // first pass runs with the empty view, the second without a shown board.
    for (IBoardReader* shown : {static_cast<IBoardReader*>(&view), static_cast<IBoardReader*>(nullptr)}) {
        // The second pass needs a fresh stage: the first one has already used its firing for this
        // turn and seat.
        purgeStory();
        play(mode(STORYMODE_SPECIALSTAGE_MODE_MAGICSTRUCT));
        board()->SetNowTurnPNum(1);
        // Makes seat 1 a computer's, so the server answers the choice itself and no request
        // follows.
        room()->GetPlayState(1)->cAutoPlay = 2;
        cCiceroneAi::SetBoardReader(shown);
        fire();
        // Ticks while the turn state lies in the range of the special stage's states. The limit of
        // 20 ticks turns a firing that never ends into failed checks instead of an endless loop.
        for (int tick = 0; tick < 20 && board()->GetTurnState() >= STORYMODE_TURN_STATE_START_SPECIALSTAGEMODE &&
                           board()->GetTurnState() <= STORYMODE_TURN_STATE_AFTER_SPECIAL_MODE_EFFECT;
             ++tick)
            tickAfter(1000);
        EXPECT_GE(count(30007), 1) << "the choice was asked";
        // The empty view yields no advice and nothing is built; without a shown board the engine's
        // own records offer block 0, and exactly one build is reported.
        EXPECT_EQ(shown ? 0 : 1, count(SC_CHANGE_STRUCT)) << (shown ? "shown" : "not shown");
        EXPECT_EQ(shown ? 0 : 1, +block(0).bOwnerFlag) << "the first free city";
    }
}

namespace {

/// The running stage's process reached from a script as "p".
class SpecialStageScriptTest : public SpecialStageProcessTest {
protected:
    void SetUp() override {
        SpecialStageProcessTest::SetUp();
        L = luaL_newstate();
        luaL_openlibs(L);
        ASSERT_EQ(1, tolua_Gfx2d_open(L));
    }
    // The script state goes first because its global p refers to a process that belongs to the
    // stage the base fixture takes down.
    void TearDown() override {
        lua_close(L);
        SpecialStageProcessTest::TearDown();
    }
    // Call after play(): the process belongs to the running stage. The script receives a plain
    // pointer without ownership, so closing the script state does not delete the process.
    void bind() {
        tolua_pushusertype(L, board()->GetpecialStageProcess(), "STORYMODE::CBoardSpecialStageProcess");
        lua_setglobal(L, "p");
    }
    std::string eval(const std::string& expression) { return luatest::evalText(L, expression); }

    lua_State* L = nullptr;
};

}  // namespace

TEST_F(SpecialStageScriptTest, AScriptChecksTheModeAndThrowsTheFestivalOnItsOwnBlock) {
    _STORYMODE_MODEINFO row = mode(STORYMODE_SPECIALSTAGE_MODE_THROW_FESTIVAL);
    row.nMultiple = 2;
    play(row);
    bind();
    EXPECT_EQ(eval("p:canUseSpecialModeEffect()"), "false") << "no own block";
    own(5, 0);
    EXPECT_EQ(eval("p:canUseSpecialModeEffect()"), "true");
    EXPECT_EQ(eval("p:isPossibleNextStep()"), "true");

    relay()->Clear();
    // The extra parentheses cut the call to exactly one value, so a function that returns nothing
    // reads as nil.
    EXPECT_EQ(eval("(p:sendThrowFestival())"), "nil");
    EXPECT_EQ(STORYMODE_TURN_STATE_THROW_FESTIVAL, board()->GetTurnState());
    EXPECT_EQ(8u, last(SSC_STORYMODE_THROWFESTIVAL).body.size());

    // The effect takes its block from the player's stored choice. No request is sent here, so the
    // test writes block 5 there itself.
    info(0)->m_stCreateOlympic.iRgnNum = 5;
    EXPECT_EQ(luatest::runChunk(L, "p:DotoThrowFestival()"), "");
    EXPECT_EQ(1, +block(5).bFestivalFlag);
    EXPECT_EQ(1, +block(5).iSpecialMultiple);
    EXPECT_EQ(89u, last(SSC_STORYMODE_THROWFESTIVAL_EFFECT).body.size());
    EXPECT_EQ(STORYMODE_TURN_STATE_AFTER_SPECIAL_MODE_EFFECT, board()->GetTurnState());
}

TEST_F(SpecialStageScriptTest, AScriptRaisesATollAndSwapsCitiesOnTheBoard) {
    _STORYMODE_MODEINFO row = mode(STORYMODE_SPECIALSTAGE_MODE_EXCHANGE_CITY);
    row.nMultiple = 3;
    play(row);
    bind();
    own(12, 2);
    relay()->Clear();
    // Both raises run on one block: the first sets the multiple from 0 to the row's 3, the second
    // multiplies it to 9.
    EXPECT_EQ(luatest::runChunk(L, "p:DotoTollUp(12)\np:DotoTollUp(12)"), "");
    EXPECT_EQ(2, +block(12).iSpecialFlag);
    EXPECT_EQ(9, +block(12).iSpecialMultiple);
    EXPECT_EQ(2, count(SSC_STORYMODE_THROWBOMB_TOLLUP));
    // A bad block sends nothing and also ends the firing, which the step below shows.
    EXPECT_EQ(luatest::runChunk(L, "p:DotoTollUp(40)"), "");
    EXPECT_EQ(2, count(SSC_STORYMODE_THROWBOMB_TOLLUP)) << "a block off the board is not raised";
    EXPECT_EQ(eSpecialStageStep_EndProcessing, step());

    own(3, 0);
    own(7, 1);
    relay()->Clear();
    // No blocks are passed in; the process picks them. Block 3 is all seat 0 has to give, and of
    // the opponents' blocks 7 and 12 it takes 7.
    EXPECT_EQ(luatest::runChunk(L, "p:ProcessExchangeCity_Auto()"), "");
    EXPECT_EQ(1, +block(3).OwnerServPNum);
    EXPECT_EQ(0, +block(7).OwnerServPNum);
    EXPECT_EQ(178u, last(23003).body.size());
}

// The announcement step and the arrival on a block, as a script drives them on the running stage.
TEST_F(SpecialStageScriptTest, AScriptAnnouncesTheModePicksUpABombAndSetsTheWait) {
    _STORYMODE_MODEINFO row = mode(STORYMODE_SPECIALSTAGE_MODE_THROW_FESTIVAL);
    row.NoticeOnOff = 1;
    play(row);
    bind();
    EXPECT_EQ(eval("p:isShowNoticePopup()"), "true");
    own(5, 0);
    relay()->Clear();
    EXPECT_EQ(eval("p:checktoNotify()"), "true");
    ASSERT_EQ(5u, last(SSC_STORYMODE_NOTICE_MODE).body.size());
    EXPECT_TRUE(IsGameStopFlag(eSTORYMODE_GAMESTOPFLAG_NOTICEMODE));
    EXPECT_EQ(STORYMODE_TURN_STATE_NOTICE_MODE, board()->GetTurnState());
    EXPECT_EQ(eSpecialStageStep_Waiting, step());

    // The wait: a timed step acts only once the set time has passed.
    specials()->setIsSpecialStageModeActive(true);
    // The wait is set in seconds while tickAfter() counts milliseconds, so 1900 + 100 just reaches
    // it. No answer to the announcement is sent here: the elapsed time alone moves the step on to
    // the choice.
    EXPECT_EQ(luatest::runChunk(L, "p:setProcessTime(2)"), "");
    tickAfter(1900);
    EXPECT_EQ(eSpecialStageStep_Waiting, step());
    tickAfter(100);
    EXPECT_EQ(STORYMODE_TURN_STATE_THROW_FESTIVAL, board()->GetTurnState()) << "the festival's choice follows";
    EXPECT_EQ(eSpecialStageStep_Waiting_MyTurn, step());

    // Bombs never announce; a bomb on the arrival block is picked up once, a block off the board has none.
    specials()->setSpecialStageModeType(STORYMODE_SPECIALSTAGE_MODE_THROW_BOMB);
    // The row still has NoticeOnOff set to 1, so the false comes from the bomb type alone.
    EXPECT_EQ(eval("p:isShowNoticePopup()"), "false");
    specials()->UpdateBomb(9, true);
    relay()->Clear();
    EXPECT_EQ(eval("p:ProcessGetBomb(40)"), "false");
    EXPECT_EQ(eval("p:ProcessGetBomb(8)"), "false");
    // The arrival block is passed as an argument; the player's own position is not set to 9 here.
    // The pick-up moves the bomb from the block to the seat, which is why the repeated call at the
    // end finds none.
    EXPECT_EQ(luatest::runChunk(L, "p:ProcessBoardBlock(9)"), "");
    EXPECT_TRUE(specials()->IsHaveBomb(0));
    EXPECT_FALSE(specials()->IsCreatedBomb(9));
    EXPECT_EQ(1, count(SSC_STORYMODE_GETBOMB));
    EXPECT_EQ(eval("p:ProcessGetBomb(9)"), "false") << "picked up already";
}
