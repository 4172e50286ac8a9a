// @file Tests of the controller's throw handlers: the invitation, the dice with gauge and skills, moves and forced moves.
#include <gtest/gtest.h>

#include "GameFlowFixture.h"
#include "host/render/Q7Log.h"
#include "rules/cCiceroneAi.h"
#include "tests/rules/ComputerGame.h"
#include "tests/story/ThrowResultBytes.h"

namespace ingame_test {
namespace {

using Strings = std::vector<std::string>;
using rulestest::ComputerGameHost;

// Packet builders for the throw and move tests. Packets name server seats and the recorded calls
// client seats, so a throw of server seat 0 is seen on token1 and one of kMe on token0.
class cMapBaseDiceTest : public GameFlowFixture {
protected:
    // Builds a throw of two dice with each of the six skills cleared. A test switches a skill on
    // by giving it an iSkillUID. The default state 1 is a throw that shows its arrival arrow.
    SScDoneThrowDice dice(int spn, int first, int second, int state = 1) {
        SScDoneThrowDice packet{};
        packet.iSvrPNum = spn;
        packet.iDiceCount = 2;
        packet.iDice[0] = first;
        packet.iDice[1] = second;
        packet.iThrowDiceState = state;
        for (ACTIVE_SKILL_INFO* skill : {&packet.stSkillDiceFirstDouble, &packet.stSkillDiceGage,
                                         &packet.stSkillDiceValueBooster, &packet.stSkillDiceTarnelMoney,
                                         &packet.stSkillDiceAbility, &packet.stSkillDiceReverseMove})
            skill->Clear();
        return packet;
    }
    /// The arrival arrow the dice result asked for, or "" for none.
    static std::string arrow() {
        // Takes the last mark, so a caller that sends several throws must clear the calls in
        // between. Otherwise a throw without an arrow would return the one before it.
        const Strings marks = callsOf({"BOARD_ARRIVAL_MARK"});
        return marks.empty() ? std::string() : marks.back();
    }
    static SScMovePlayer move(int spn, int to, int kind, int gate = 0) {
        SScMovePlayer packet{};
        packet.iSvrPNum = spn;
        packet.iNewPos = to;
        packet.iMoveKind = kind;
        packet.iGateBlock = gate;
        packet.iLaps = 1;
        return packet;
    }
};

TEST_F(cMapBaseDiceTest, TheArrivalArrowComesFromTheThrownSum) {
    // Block 30 makes the 32-block board wrap. A sum of 6 gives 36 - 32 = 4, the booster doubles
    // the sum to 12 and gives 42 - 32 = 10, and the reversed move gives 30 - 6 = 24. State 4 asks
    // for no arrow although the dice are the same.
    tokens[1]->setCurrentBlock(30);
    struct Row {
        const char* name;
        bool booster;
        bool reversed;
        int state;
        const char* expected;
    };
    const Row rows[] = {
        {"plain", false, false, 1, "BOARD_ARRIVAL_MARK(1700,4,true,1)"},
        {"value booster", true, false, 1, "BOARD_ARRIVAL_MARK(1700,10,true,1)"},
        {"moves reversed", false, true, 1, "BOARD_ARRIVAL_MARK(1700,24,true,1)"},
        {"island throw without a double", false, false, 4, ""},
    };
    for (const Row& row : rows) {
        calls().clear();
        // Written for each row, not just the reversed one, because the state lives in the player's
        // record and would carry over to the next row.
        room()->GetPlayerInfo(1)->Ps.stGKState.cMoveReverse = row.reversed ? 1 : 0;
        SScDoneThrowDice packet = dice(0, 3, 3, row.state);
        if (row.booster) packet.stSkillDiceValueBooster.iSkillUID = 5;
        send(21013, packet);
        EXPECT_EQ(row.expected, arrow()) << row.name;
    }
}

TEST_F(cMapBaseDiceTest, DiceValuesOutOfAnyThrowsRangeStillGiveABlockOfTheBoard) {
    // Two dice of the largest int already overflow a plain int sum, and the claimed count of 99
    // and the doubled move push it further. The exact block does not matter here, only that it
    // lies in 0..31.
    SScDoneThrowDice packet = dice(0, 2147483647, 2147483647);
    packet.iDiceCount = 99;
    packet.iDice[2] = 2147483647;
    room()->GetPlayerInfo(1)->Ps.stGKState.cMoveX2 = 1;
    send(21013, packet);
    const std::string mark = arrow();
    ASSERT_FALSE(mark.empty());
    // The block is the second argument, so parsing starts after the first comma and stoi stops at
    // the next one. The ASSERT above is needed because stoi throws on an empty string.
    const int block = std::stoi(mark.substr(mark.find(',') + 1));
    EXPECT_GE(block, 0);
    EXPECT_LT(block, 32);
}

TEST_F(cMapBaseDiceTest, ATokenOffTheBoardCountsTheArrivalAroundTheBoard) {
    // INT32_MAX leaves 31 when divided by 32, and 31 + 6 = 37 wraps to 5. INT32_MIN is a multiple
    // of 32, so six steps back from block 0 give 26. Adding the sum before reducing the start
    // would overflow in both rows.
    const struct {
        const char* name;
        int from;
        bool reversed;
        const char* expected;
    } rows[] = {
        {"the largest block number", INT32_MAX, false, "BOARD_ARRIVAL_MARK(1700,5,true,1)"},
        {"the smallest, backwards", INT32_MIN, true, "BOARD_ARRIVAL_MARK(1700,26,true,1)"},
    };
    for (const auto& row : rows) {
        calls().clear();
        tokens[1]->setCurrentBlock(row.from);
        room()->GetPlayerInfo(1)->Ps.stGKState.cMoveReverse = row.reversed ? 1 : 0;
        send(21013, dice(0, 3, 3));
        EXPECT_EQ(row.expected, arrow()) << row.name;
    }
    room()->GetPlayerInfo(1)->Ps.stGKState.cMoveReverse = 0;
}

TEST_F(cMapBaseDiceTest, AnOwnGaugeThrowWaitsForTheGaugeAndQueuesTheSkills) {
    // The gauge puts the steps one after another: it disappears at 800 ms, the dice fly at 1200
    // and the arrow follows 1700 ms after the throw, at 2900. Each of the three skills with a UID
    // adds one lucky effect ahead of the dice.
    SScDoneThrowDice packet = dice(kMe, 4, 5);
    packet.applyAbilityDiceGage = 1;
    packet.stSkillDiceFirstDouble.iSkillUID = 1;
    packet.stSkillDiceGage.iSkillUID = 2;
    packet.stSkillDiceAbility.iSkillUID = 3;
    // The capture encloses the one send, so the exact count also proves that the handler writes no
    // second line. That count is an ASSERT because lines[0] is read right after it.
    Q7LogCapture::Start();
    send(21013, packet);
    const std::vector<std::string> lines = Q7LogCapture::Stop();
    ASSERT_EQ(1u, lines.size());
    EXPECT_NE(std::string::npos, lines[0].find("[INGAME] Receive Dice Result : 4 + 5 = 9, Section = 1"));
    EXPECT_EQ((Strings{"BOARD_INIT_POSITION_DICE(0,0)", "BOARD_ARRIVAL_POSISTION(false,0,false)", "BOARD_STOP_TIMER(0)",
                       "BOARD_HUD_LUCKY_EFFECT(0,seat=0,skill=0,target=-1)",
                       "BOARD_HUD_LUCKY_EFFECT(0,seat=0,skill=0,target=-1)",
                       "BOARD_HUD_LUCKY_EFFECT(0,seat=0,skill=0,target=-1)", "BOARD_VISIBLE_DICE_CONTROLEFFECT(0,0,0.72)", "BOARD_DICERESULT_EFFECT(0,true)",
                       "BOARD_DICE_GATHER_COUNT(0,false,0)", "BOARD_INVISIBLE_DICE_BTN(0)",
                       "BOARD_INVISIBLE_DICE_GAUGE(800)", "BOARD_DICE_THROW(1200,4,5,0,true,true)",
                       "BOARD_ARRIVAL_MARK(2900,9,true,0)"}),
              callsOf({"BOARD_"}));
    EXPECT_EQ(-1, cSingleton<cCiceroneAi>::sharedClass()->getLastTipsType()) << "the gauge skill gives no tips";
    EXPECT_EQ((Strings{"hud0.playOddEvenBooster()"}), callsOf({"hud0.play"}));
}

// The local story server's throw result of an event's forced sum: its gauge byte lights the control effect and
// the dice's highlight, unless the stage hides the gauge.
TEST_F(cMapBaseDiceTest, AStoryEventThrowShowsTheGaugeHighlightItsResultCarries) {
    gDataFileMan = cSingleton<cDataFileManager>::sharedClass();
    storytest::SetStoryMode(true);
    storytest::PlayStage(1001, 0);
    // The highlight needs both the gauge byte of the result and a visible gauge. If either is 0,
    // the control effect is missing, the highlight argument is false and the dice fly at 0 ms
    // instead of 1200.
    const struct {
        const char* name;
        uint8_t flag;
        uint8_t visible;
        Strings shown;
    } rows[] = {
        {"the gauge hit", 1, 1, {"BOARD_VISIBLE_DICE_CONTROLEFFECT(0,1,0.09)", "BOARD_DICE_THROW(1200,1,1,0,true,true)"}},
        {"the gauge missed", 0, 1, {"BOARD_DICE_THROW(0,1,1,0,false,true)"}},
        {"the stage hides the gauge", 1, 0, {"BOARD_DICE_THROW(0,1,1,0,false,true)"}},
    };
    for (const auto& row : rows) {
        calls().clear();
        // The stage's row is changed in the shared table before the packet arrives, since the
        // handler looks the visibility up there. The packet itself differs between rows only in
        // its gauge byte.
        gDataFileMan->m_mapStoryModeSubInfo[1001].VisibleDiceGauge = row.visible;
        std::string message = nettest::Plain(21013, storytest::ThrowOfTwoOnes(kMe, row.flag, 0));
        map->OnReceive(&message[0], 21013, static_cast<int>(message.size()));
        EXPECT_EQ(row.shown, callsOf({"BOARD_VISIBLE_DICE_CONTROLEFFECT", "BOARD_DICE_THROW"})) << row.name;
    }
    // Story mode and its manager are shared by the whole process, so they are taken down here to
    // keep later tests from running as a story game.
    storytest::SetStoryMode(false);
    cSingleton<STORYMODE::CStoryModeManager>::purgeSharedClass();
}

TEST_F(cMapBaseDiceTest, AChangedGatherCountDelaysTheButtonAndAnotherPlayersThrowDoesNot) {
    // The board shows 1 and the packet brings 2, and this difference holds the button back until
    // 2100 ms. The booster reserved in the UI counter is used up by the same packet and falls from
    // 1 to 0.
    board->setGatherCount(1);
    SScDoneThrowDice packet = dice(kMe, 1, 2);
    packet.nGatherCount = 2;
    packet.useDiceBooster = 1;
    cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo()->UI.DiceBoosterCount = 1;
    send(21013, packet);
    EXPECT_EQ(0, +cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo()->UI.DiceBoosterCount) << "reservation used";
    EXPECT_EQ((Strings{"BOARD_INVISIBLE_DICE_BTN(2100)", "BOARD_INVISIBLE_DICE_GAUGE(800)",
                       "BOARD_DICE_THROW(1200,1,2,0,false,true)"}),
              callsOf({"BOARD_INVISIBLE", "BOARD_DICE_THROW"}));
    EXPECT_EQ(22, cSingleton<cCiceroneAi>::sharedClass()->getLastTipsType());
    EXPECT_EQ((Strings{"hud0.playEffectDoubleBooster()"}), callsOf({"hud0.play"}));

    calls().clear();
    // This packet carries a gather count of 0, which also differs from the board's, yet the
    // controls hide at 0 ms and the dice fly at once. The delays belong to the own player's throw.
    send(21013, dice(3, 1, 2));
    EXPECT_EQ((Strings{"BOARD_INVISIBLE_DICE_BTN(0)", "BOARD_INVISIBLE_DICE_GAUGE(0)",
                       "BOARD_DICE_THROW(0,1,2,3,false,true)"}),
              callsOf({"BOARD_INVISIBLE", "BOARD_DICE_THROW"}));
}

TEST_F(cMapBaseDiceTest, TheInvitationDimsTheOthersAndPreparesTheOwnThrow) {
    stScDotoThrowDice packet{};
    packet.iSvrPNum = kMe;
    packet.iGatherCount = 3;
    packet.stSkill.Clear();
    send(21012, packet);
    EXPECT_EQ(3, board->getGatherCount());
    // First turn on the start block: the others there fade out completely.
    EXPECT_EQ((Strings{"token0.PLAYER_ACTIVE(0,96)", "token1.PLAYER_DEACTIVE(0,0)", "token2.PLAYER_DEACTIVE(0,0)",
                       "token3.PLAYER_DEACTIVE(0,0)"}),
              callsOf({"token"}));
    EXPECT_EQ((Strings{"BOARD_ARRIVAL_POSISTION(true,0,false)", "BOARD_ARRIVAL_MARK(0,-1,false,0)",
                       "BOARD_DICE_CONTROL_ENVIRONMENT(0,0,0,false)", "BOARD_VISIBLE_DICE_BTN(0)"}),
              callsOf({"BOARD_"}));

    // Another player's throw again: the own controls hide, the thrower shows the throw-again alarm.
    calls().clear();
    // With 29 turns left the game is past its first turn, so the other tokens dim to 128 instead
    // of disappearing and the active one gets the full 255.
    cSingleton<cGlobal>::sharedClass()->getRoomInfo()->shLeftGameTurnCount = 29;
    packet.iSvrPNum = 0;
    packet.bThrowAgain = 1;
    send(21012, packet);
    EXPECT_EQ((Strings{"BOARD_INVISIBLE_DICE_BTN(0)", "BOARD_INVISIBLE_DICE_GAUGE(0)"}), callsOf({"BOARD_"}));
    EXPECT_EQ((Strings{"token1.PLAYER_ACTIVE(0,255)", "token0.PLAYER_DEACTIVE(0,128)", "token2.PLAYER_DEACTIVE(0,128)",
                       "token3.PLAYER_DEACTIVE(0,128)", "PLAYER_ALARM(0,seat=1,alarm=43,4000)"}),
              callsOf({"token", "PLAYER_ALARM"}));
}

TEST_F(cMapBaseDiceTest, MovesWalkTheTokenAndWaitForTheCamera) {
    send(21014, move(0, 7, 0));
    EXPECT_EQ(7, tokens[1]->getTargetBlock());
    // A zoomed board first has to return to its default focus, so the move of the next packet
    // starts 350 ms later. It is set back below, or the following moves would be delayed too.
    board->zoomed = true;
    send(21014, move(1, 9, 2));  // a world-tour flight
    EXPECT_EQ((Strings{"token1.PLAYER_MOVE(0,7,false,false,1,0)", "BOARD_DEFAULT_FOCUS(0)",
                       "token2.PLAYER_DELETE_ALARM(0)", "token2.PLAYER_MOVE(350,9,true,false,1,2)"}),
              calls());

    // A move of an empty seat does nothing; a gate move outside the theme park walks as usual.
    calls().clear();
    board->zoomed = false;
    send(21014, move(-1, 3, 0));
    EXPECT_TRUE(calls().empty());
    // Packet 25104 has no effect on this board. Once the map kind is the theme park, it and a
    // 21014 of move kind 3 both lead to the gate move, with the target block first and the gate
    // block second.
    send(25104, move(0, 3, 3, 6));
    EXPECT_TRUE(calls().empty());
    cSingleton<cGlobal>::sharedClass()->getRoomInfo()->mapKind = MapKind_ThemePark;
    send(25104, move(0, 3, 3, 6));
    send(21014, move(3, 4, 3, 2));
    EXPECT_EQ((Strings{"token1.PLAYER_GATE_MOVE(0,3,6,1)", "token3.PLAYER_GATE_MOVE(0,4,2,1)"}), calls());
}

TEST_F(cMapBaseDiceTest, ForcedMovesShowTheArrowBrieflyAndStartStaggered) {
    // The target block is where the token stands for the forced move: the start shadow plays on
    // block 5 and the end shadow on block 12. The arrow is switched on at 0 ms and off again at
    // 900.
    tokens[1]->setTargetBlock(5);
    send(21015, SScForceMovePlayer{0, 12, 4});
    EXPECT_EQ((Strings{"token1.PLAYER_FORCEMOVE(0,12,4)", "BOARD_ARRIVAL_MARK(0,12,true,1)",
                       "BOARD_ARRIVAL_MARK(900,12,false,1)", "block5.BLOCK_EFFECT_MAGIC_ITEM_SHADOW_INSULZA_START(0,1,0)",
                       "block12.BLOCK_EFFECT_MAGIC_ITEM_SHADOW_INSULZA_END(0,1,0)"}),
              calls());
    calls().clear();
    // The targets are indexed by server seat and each seat starts 400 ms after the one before:
    // 500, 900, 1300 and 1700. The third entry is the own player, hence token0 at 1300.
    send(22000, SScForceMoveSelectPlayer{0, {3, 4, 5, 6}});
    EXPECT_EQ((Strings{"token1.PLAYER_FORCEMOVE(500,3,0)", "token2.PLAYER_FORCEMOVE(900,4,0)",
                       "token0.PLAYER_FORCEMOVE(1300,5,0)", "token3.PLAYER_FORCEMOVE(1700,6,0)"}),
              calls());
    calls().clear();
    // A target of -1 leaves that player where he is. The delay comes from the seat and not from
    // the number of movers, so server seat 1 still starts at 900 although nobody moves before it.
    send(22000, SScForceMoveSelectPlayer{0, {-1, 4, -1, -1}});
    EXPECT_EQ((Strings{"token2.PLAYER_FORCEMOVE(900,4,0)"}), calls());
}

TEST_F(cMapBaseDiceTest, TheDiceFunctionAndTheArrowOfThePacket) {
    // For another player the packet is dropped. For the own player it overwrites the item count
    // and both use counters in his record before the effect shows.
    SScUseDiceFunc use{};
    use.iSvrPNum = 0;
    use.iDiceFuncKind = 2;
    send(23011, use);
    EXPECT_TRUE(calls().empty()) << "only the own player's";
    use.iSvrPNum = kMe;
    use.cDiceItemCnt = 4;
    use.sPoint[0] = 2;
    use.sPoint[1] = 5;
    send(23011, use);
    cPlayer* me = cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo();
    EXPECT_EQ(4, +me->Ps.cDiceItemCnt);
    EXPECT_EQ(2, me->sPoint[0]) << "the dice-function use counters are kept";
    EXPECT_EQ(5, me->sPoint[1]);
    send(25052, SScArrowOnOff{3, 14});
    // A block of -1 hides the arrow, so the visible flag in the call turns false.
    send(25052, SScArrowOnOff{3, -1});
    EXPECT_EQ((Strings{"BOARD_USE_DICE_FUNC(0,2)", "BOARD_ARRIVAL_MARK(0,14,true,3)", "BOARD_ARRIVAL_MARK(0,-1,false,3)"}),
              calls());
}

// The rules engine links a theme-park gate and walks through it; the client reads both packets.
TEST_F(cMapBaseDiceTest, AGateMoveOfTheEngineReachesTheClientsHandlers) {
    // The directory is declared before the host that works in it. Locals are destroyed in reverse
    // order, so it outlives the host.
    testsupport::ScopedTempDir engineDir("gateengine");
    ComputerGameHost host(engineDir.path());
    ASSERT_TRUE(host.rowsLoaded);
    host.NewGame(4, 12, 3600, false);
    // Blocks 6 and 22 are made a gate pair on the engine's board, and the link from 6 to 22 is set
    // on the structure record further down. The mover stands on block 6, so its move leads through
    // the gate.
    host.board.stRgn[6].ePosType = 15;
    host.board.stRgn[22].ePosType = 15;
    host.board.iGateBlockNum[0] = 6;
    host.board.iGateBlockNum[1] = 22;
    host.room.GetRoomInfo()->mapKind = MapKind_ThemePark;
    host.room.RealStartGame();
    host.SetNowTurnPNum(0);
    CGamePlayInfo* mover = host.GetGamePlayInfo(0);
    mover->m_iPos = 6;
    mover->m_iMovePNum = 0;
    mover->m_iMoveDistance = 5;
    host.GetStructInfo(6)->iGateBlock = 22;
    // Drops what the start of the game has sent, so the list then holds the snapshot and the
    // packets of the one move.
    host.room.ForgetPackets();
    host.room.SendEnterRoomGameInfo(1);
    host.DotoMovePlayer(0, true);

    // The client has its own room info, separate from the engine's, and needs the theme park there
    // too, or it would ignore packet 25104.
    cSingleton<cGlobal>::sharedClass()->getRoomInfo()->mapKind = MapKind_ThemePark;
    int fed = 0;
    for (const std::vector<uint8_t>& packet : host.room.packets) {
        uint16_t id = 0;
        std::memcpy(&id, packet.data() + 2, sizeof(id));
        // Lets through the snapshot, which draws the gate line from 6 to 22, and the gate move.
        // The id is read from the two bytes at offset 2 of the packet.
        if (id != 19008 && id != 25104) continue;
        std::vector<char> message(packet.begin(), packet.end());
        map->OnReceive(message.data(), id, static_cast<int>(message.size()));
        ++fed;
    }
    ASSERT_EQ(2, fed);
    EXPECT_EQ((Strings{"BOARD_GATE_LINE(0,6,22,false)"}), callsOf({"BOARD_GATE_LINE"}));
    EXPECT_EQ((Strings{"token1.PLAYER_GATE_MOVE(0,26,22,0)"}), callsOf({"token1.PLAYER_GATE_MOVE"}));

    // The client's arrow of the next throw from the gate counts from the gate's target.
    calls().clear();
    tokens[1]->setCurrentBlock(6);
    // The dice add up to 2 and the token is on block 6, whose gate leads to 22. The arrow
    // therefore points at 22 + 2 = 24 and not at 8.
    send(21013, dice(0, 1, 1));
    EXPECT_EQ("BOARD_ARRIVAL_MARK(1700,24,true,1)", arrow());
}

}  // namespace
}  // namespace ingame_test
