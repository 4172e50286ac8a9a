// @file Tests of the controller's game start, refresh, order draw, turn, notice and finish-warning handlers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "GameFlowFixture.h"
#include "data/GlobalOptionConstants.h"
#include "ingame/controller/TelegramIds.h"
#include "rules/TurnState.h"
#include "rules/cCiceroneAi.h"
#include "ui/cUiPopupLayer.h"
#include "support/StoryModeState.h"

namespace ingame_test {
namespace {

using Strings = std::vector<std::string>;

// Feeds server packets to the controller and checks what reaches the board, tokens, HUDs, blocks
// and network, mostly through the recorded calls and their exact order. Packets name players by
// server number, while the client objects are indexed by seat: the own player, server number 2,
// sits at seat 0, and server numbers 0, 1 and 3 sit at seats 1, 2 and 3. Room data and globals are
// filled in before a packet is sent, because the handlers read them while they run. The last three
// tests skip the packets and call checkMonopoly directly, whose result is 1 for the triple, 2 for
// the line, 3 for the tour warning and 12 for none.
class cMapBaseTurnTest : public GameFlowFixture {
protected:
    // Builds a turn-state packet with all other fields zero. The limit is the time left and the
    // original is the full time of the state, so tests pass different values, such as 9 and 15, to
    // see which one is shown.
    SScTurnState turnState(int spn, int state, int limit, int original, bool stop) {
        SScTurnState packet{};
        packet.iSvrPNum = spn;
        packet.iTurnState = state;
        packet.iTurnLimitSec = limit;
        packet.iTurnOriSec = original;
        packet.bStopTimeCheckFlag = stop ? 1 : 0;
        return packet;
    }
};

TEST_F(cMapBaseTurnTest, GameInfoLaysOutBlocksTokensAndHuds) {
    ASSERT_TRUE(tablesLoaded);
    stETC_ROOM_INFO* etc = cSingleton<cGlobal>::sharedClass()->getEtcRoomInfo();
    ASSERT_NE(nullptr, etc);
    // The list holds server numbers in playing order. Server number 3 stands first, so seat 3
    // expects turn order 0, and the own number stands second, so seat 0 expects 1.
    const int order[4] = {3, kMe, 0, 1};
    for (int i = 0; i < 4; ++i) etc->iTurnListServerPnum[i] = order[i];
    // Indexed by seat, unlike the packet fields below. Both flags must be set before the packet is
    // sent, since the handler derives the HUD's touch and automatic-play display from them.
    room()->GetPlayerInfo(1)->Ps.bBankruptFlag = 1;
    room()->GetPlayerInfo(3)->Ps.cAutoPlay = 2;

    SSvSendGameInfo info{};
    info.iSvrPNum = kMe;
    // Indexed by server number. The board has 32 blocks, 0 to 31, so 40 is out of range and the
    // token falls back to block 0, while the own entry 17 arrives at seat 0.
    const int pos[4] = {5, 40, 17, -1};  // spn 1 sits on no valid block
    for (int spn = 0; spn < 4; ++spn) info.iPlayerPos[spn] = pos[spn];
    info.shRoundCnt[kMe] = 2;
    info.stStructInfo[9].bOwnerFlag = 1;
    info.stStructInfo[9].OwnerServPNum = 3;
    info.iNowTurnServerPnum = 3;
    room()->GetPlayerInfo(0)->UI.exp = 4321;
    send(19008, info);
    EXPECT_EQ(4321, cSingleton<cGlobal>::sharedClass()->getBeforeExp()) << "the own experience before the game";

    // The unary plus yields a plain arithmetic value, so the comparison does not bind a reference
    // to the struct's field and a failure prints a number.
    EXPECT_EQ(3, +(blockObjects[9]->getStructInfo().OwnerServPNum));
    EXPECT_EQ(17, tokens[0]->getCurrentBlock());  // the own player (spn 2)
    EXPECT_EQ(17, tokens[0]->getTargetBlock());
    EXPECT_EQ(2, tokens[0]->getLapCount());
    EXPECT_EQ(5, tokens[1]->getCurrentBlock());   // spn 0
    EXPECT_EQ(0, tokens[2]->getCurrentBlock());   // spn 1: block 40 is off the board
    EXPECT_EQ(1, tokens[0]->getTurnOrder());
    EXPECT_EQ(0, tokens[3]->getTurnOrder());
    EXPECT_EQ(3, board->getNowTurnPNum());
    EXPECT_TRUE(huds[2]->getInPlay());
    EXPECT_FALSE(huds[1]->getHudTouchEnabled()) << "a bankrupt player's HUD takes no touch";
    EXPECT_TRUE(huds[2]->getHudTouchEnabled());
    EXPECT_EQ(2, huds[3]->getAutoPlayer());
    // From here to the end of the test this local hides the fixture's board, so checks on the
    // board object itself have to stand above it.
    const Strings board = callsOf({"DelGateLine", "ClearDisplayMoney", "BOARD_"});
    EXPECT_EQ((Strings{"DelGateLine(-1,-1)", "ClearDisplayMoney()", "BOARD_DECIDED_PLAY_TURN_ANI_END(0)",
                       "BOARD_HUD_BTNS(0)"}),
              board);
}

TEST_F(cMapBaseTurnTest, GameInfoOnTheThemeParkDrawsGateLinesReadAsTargetPlusOne) {
    ROOMINFO* info = cSingleton<cGlobal>::sharedClass()->getRoomInfo();
    info->mapKind = MapKind_ThemePark;
    stETC_ROOM_INFO* etc = cSingleton<cGlobal>::sharedClass()->getEtcRoomInfo();
    etc->bThemeParkOpenNight = 1;
    etc->bParadeCar = 1;
    etc->iParadeCarPos = 12;
    SSvSendGameInfo packet{};
    // The field stores the target plus one, which leaves 0 free for no gate: 23 draws a line from
    // block 6 to 22, and the other, zeroed entries draw none. The line is expected before the
    // night and the parade car.
    packet.stStructInfo[6].iGateBlock = 23;  // linked to block 22
    send(19008, packet);
    EXPECT_EQ((Strings{"BOARD_GATE_LINE(0,6,22,false)", "BOARD_DECIDED_PLAY_TURN_ANI_END(0)",
                       "BOARD_OPENNIGHT(0,true)", "BOARD_PARADE_CAR_COME_OUT(0,12,false)", "BOARD_HUD_BTNS(0)"}),
              callsOf({"BOARD_"}));
}

TEST_F(cMapBaseTurnTest, RefreshRedrawsAndResetsTintsAndTouches) {
    // Puts the scene into the state a refresh has to undo. The bankrupt flag on seat 2 checks that
    // the refresh works out the touch setting again from the player's data and does not simply
    // switch all HUDs on.
    scene->setInVisibleProcess(true);
    room()->GetPlayerInfo(2)->Ps.bBankruptFlag = 1;
    sendEmpty(23024);
    EXPECT_FALSE(scene->getInVisibleProcess());
    EXPECT_EQ(32u, callsOf({"block"}).size());
    EXPECT_EQ(4u, callsOf({"token"}).size());
    EXPECT_EQ((Strings{"BOARD_DECIDED_PLAY_TURN_ANI_END(0)", "ResetTintWhite()", "ClearDisplayMoney()"}),
              callsOf({"BOARD_", "ResetTintWhite", "ClearDisplayMoney"}));
    EXPECT_FALSE(huds[2]->getHudTouchEnabled());
    EXPECT_TRUE(huds[1]->getHudTouchEnabled());
}

TEST_F(cMapBaseTurnTest, PingResultMarksTheHudOfThatUser) {
    // This packet names the player by user id, not by server number: 9003 is the user at seat 2. A
    // value of 1 marks the connection as bad and 0 clears the mark again.
    send(25020, SScAskPingCheckResult{9003, 1});
    EXPECT_TRUE(huds[2]->getBadNetworkFlag());
    send(25020, SScAskPingCheckResult{9003, 0});
    EXPECT_FALSE(huds[2]->getBadNetworkFlag());
    EXPECT_FALSE(huds[1]->getBadNetworkFlag());
}

TEST_F(cMapBaseTurnTest, NoticesFollowTheTableForTheOwnAndOtherPlayers) {
    struct Row {
        int kind;
        int spn;
        const char* expected;  // "" for nothing
    };
    // The same kind can lead to different results by player. Kind 3 pops a notice for the own
    // player and does nothing for others, and kind 16 gives the own player alarm 24 but shows
    // notice 39 with the seat when it is server number 3. The seats in the expected text are
    // converted, so server number 1 appears as seat=2.
    const Row rows[] = {
        {1, kMe, "token0.PLAYER_ALARM(0,seat=0,alarm=2,4000)"},
        {1, 0, "token1.PLAYER_ALARM(0,seat=1,alarm=2,4000)"},
        {2, kMe, ""},
        {3, kMe, "BOARD_POP_NOTICE(0,24,0)"},
        {3, 0, ""},
        {6, 1, "PLAYER_ALARM(0,seat=2,alarm=17,0)"},
        {7, 3, "PLAYER_ALARM(0,seat=3,alarm=23,4000)"},
        {14, 0, "BOARD_POP_NOTICE(0,36,0)"},
        {16, kMe, "PLAYER_ALARM(0,seat=0,alarm=24,4000)"},
        {16, 3, "BOARD_POP_NOTICE(0,39,3)"},
        {20, 0, "BOARD_POP_NOTICE(0,38,0)"},
        {32, kMe, "BOARD_POP_NOTICE(0,55,0)"},
        {10, kMe, ""},
        {33, kMe, ""},
        {0, kMe, ""},
    };
    for (const Row& row : rows) {
        calls().clear();
        // The packet takes the server number first and the kind second, the reverse of the row's
        // order.
        send(23010, SScGameNotify{row.spn, row.kind, 0});
        const std::string expected = row.expected;
        if (expected.empty()) {
            EXPECT_TRUE(calls().empty()) << row.kind;
        } else {
            ASSERT_EQ(1u, calls().size()) << row.kind;
            // Cuts a leading "token0." from the expected text. Where there is no dot, find returns
            // npos, and npos + 1 wraps to 0, so the whole text is compared. The token prefix is
            // thus not checked, but the seat inside the call still is.
            EXPECT_NE(std::string::npos, calls()[0].find(expected.substr(expected.find('.') + 1))) << calls()[0];
        }
    }
    EXPECT_EQ(7, cSingleton<cCiceroneAi>::sharedClass()->getLastTipsType()) << "the double-3 penalty asks for tips";
    calls().clear();
    send(23010, SScGameNotify{-1, 1, 0});  // nobody sits there
    EXPECT_TRUE(calls().empty());
}

TEST_F(cMapBaseTurnTest, TheOrderDrawNumbersTokensFromTheFirstPlayer) {
    stETC_ROOM_INFO* etc = cSingleton<cGlobal>::sharedClass()->getEtcRoomInfo();
    // With this list the turn order is the distance from the first player, wrapping at four.
    // Server number 2 starts at index 2, so number 3 gets 1, number 0 gets (0 - 2 + 4) % 4 = 2,
    // and number 1 gets 3.
    const int order[4] = {0, 1, kMe, 3};
    for (int i = 0; i < 4; ++i) etc->iTurnListServerPnum[i] = order[i];
    cSingleton<cGlobal>::sharedClass()->getRoomInfo()->NowUserNum = 4;
    send(21009, SScDecisionPlayTurn{kMe});
    EXPECT_EQ(0, cSingleton<CInGameData>::sharedClass()->getFirstTurnPNum());
    EXPECT_EQ(0, tokens[0]->getTurnOrder());  // spn 2
    EXPECT_EQ(1, tokens[3]->getTurnOrder());  // spn 3
    EXPECT_EQ(2, tokens[1]->getTurnOrder());  // spn 0
    EXPECT_EQ(3, tokens[2]->getTurnOrder());  // spn 1
    EXPECT_EQ((Strings{"BOARD_POP_DECISION_PLAY_TURN(0,4,0)"}), calls()) << "seed 1: no beginners' notice";

    calls().clear();
    // With seed type 0 and this option set, the notice comes first and the draw popup is put back
    // to 3000 ms. In the first half of the test the popup came at 0.
    cSingleton<cGlobal>::sharedClass()->getRoomInfo()->seedType = 0;
    cSingleton<cDataFileManager>::sharedClass()->setClientOption(5, 49);
    send(21009, SScDecisionPlayTurn{3});
    EXPECT_EQ(3, cSingleton<CInGameData>::sharedClass()->getFirstTurnPNum());
    EXPECT_EQ((Strings{"BOARD_POP_NOTICE(0,41,0)", "BOARD_POP_DECISION_PLAY_TURN(3000,4,3)"}), calls());

    calls().clear();
    send(21010, SScDecidedPlayTurn{kMe, 2, 0});
    send(21010, SScDecidedPlayTurn{0, 1, 0});
    // The HUD buttons are called for once although two results arrive. Each result is passed on
    // with the seat in place of the server number, so {0, 1} becomes seat 1 with card value 1.
    EXPECT_EQ((Strings{"BOARD_HUD_BTNS(500)", "BOARD_DECIDED_PLAY_TURN(0,0,2)", "BOARD_DECIDED_PLAY_TURN(0,1,1)"}),
              calls());
    EXPECT_TRUE(board->getGameStart());
}

TEST_F(cMapBaseTurnTest, TurnStatesShowTheCountdownOrStopIt) {
    // A stop flag stops the countdown even for the own player.
    send(21008, turnState(kMe, TURN_STATE_THROW_DICE, 9, 15, true));
    EXPECT_EQ((Strings{"BOARD_STOP_TIMER(0)"}), callsOf({"BOARD_STOP_TIMER", "BOARD_CHANGE_TURN"}));
    // The state and the seat are stored even though the stop flag kept the countdown from being
    // shown.
    EXPECT_EQ(TURN_STATE_THROW_DICE, cSingleton<cGlobal>::sharedClass()->m_nInGameTurnState);
    EXPECT_EQ(0, cSingleton<cGlobal>::sharedClass()->m_nInGameTurnPNum);

    // Automatic-play level 1 keeps the time left; a computer player shows the table time.
    calls().clear();
    room()->GetPlayerInfo(1)->Ps.cAutoPlay = 1;
    send(21008, turnState(0, TURN_STATE_THROW_DICE, 9, 15, false));
    // Seat 2 has the same automatic-play level as seat 1 above, and differs only by the
    // computer-player flag. That flag alone turns the shown time from the 9 seconds left into the
    // full 15.
    room()->GetPlayerInfo(2)->Ps.cAutoPlay = 1;
    room()->GetPlayerInfo(2)->Ps.bAIPlayer = 1;
    send(21008, turnState(1, TURN_STATE_THROW_DICE, 9, 15, false));
    EXPECT_EQ((Strings{"BOARD_CHANGE_TURN(0,1,9)", "BOARD_CHANGE_TURN(0,2,15)"}), callsOf({"BOARD_CHANGE_TURN"}));
    EXPECT_EQ(15, scene->getTurnTime());
    // The sequence counts turn-state packets, including the one that stopped the timer: one before
    // the clear and two after it.
    EXPECT_EQ(3, board->getTurnStateSequence());

    // The order-card states stop it too; the end of the draw plays its animation.
    calls().clear();
    send(21008, turnState(kMe, TURN_STATE_DECISION_PLAY_TURN, 9, 9, false));
    send(21008, turnState(kMe, TURN_STATE_DECISION_PLAY_TURN_DONE_EFFECT, 9, 9, false));
    EXPECT_EQ((Strings{"BOARD_STOP_TIMER(0)", "BOARD_CHANGE_TURN(0,0,9)", "BOARD_DECIDED_PLAY_TURN_ANI(500)",
                       "BOARD_DECIDED_PLAY_TURN_ANI_END(3000)"}),
              callsOf({"BOARD_STOP_TIMER", "BOARD_CHANGE_TURN", "BOARD_DECIDED_PLAY_TURN"}));
}

TEST_F(cMapBaseTurnTest, TheOwnTurnStateRemovesPendingDecisionPopupsAndIdlesBlocks) {
    // Tag 606 is planted in two places, directly in the scene and in its popup layer, because the
    // handler has to look in both.
    scene->addChild(gfx::Node::create(), 0, 606);
    cUiPopupLayer* popups = cUiPopupLayer::create();
    scene->setPopupLayer(popups);
    popups->addChild(gfx::Node::create(), 0, 606);
    // Any state other than 1 would do here; the own turn state has to bring the block back to 1.
    blockObjects[3]->changeState(9);
    send(21008, turnState(0, TURN_STATE_THROW_DICE, 9, 15, false));
    EXPECT_NE(nullptr, scene->getChildByTag(606)) << "another player's state keeps them";
    send(21008, turnState(kMe, TURN_STATE_THROW_DICE, 9, 15, false));
    EXPECT_EQ(nullptr, scene->getChildByTag(606));
    EXPECT_EQ(nullptr, popups->getChildByTag(606)) << "the popup layer loses its decision popup too";
    EXPECT_EQ(1, blockObjects[3]->getState());
    EXPECT_EQ(2, cSingleton<cCiceroneAi>::sharedClass()->getComputingPlayingCount());
}

TEST_F(cMapBaseTurnTest, FinishWarningsShowOncePerGame) {
    GET_WARNING_TURN_LAST_TURN_1 = 5;
    GET_WARNING_TURN_LAST_TURN_2 = 3;
    GET_WARNING_TURN_LIMIT_TIME = 60;
    ROOMINFO* info = cSingleton<cGlobal>::sharedClass()->getRoomInfo();
    // Four turns left is within the limit of 5 but not yet within 3, so warning 2 shows and
    // warning 1 does not. The numbers run opposite to the constants: the limit ending in 1 leads
    // to warning 2, and the one ending in 2 to warning 1.
    info->shLeftGameTurnCount = 4;  // warning 2 is due
    send(21008, turnState(kMe, TURN_STATE_WARNING_TURN_LAST_TURN, 9, 9, false));
    EXPECT_TRUE(scene->isFinishWarningShown(2));
    EXPECT_FALSE(scene->isFinishWarningShown(1));
    info->shLeftGameTurnCount = 2;  // warning 1 is due
    send(21008, turnState(kMe, TURN_STATE_WARNING_TURN_LAST_TURN, 9, 9, false));
    EXPECT_TRUE(scene->isFinishWarningShown(1));
    info->shLeftGameTurnCount = 1;
    send(21008, turnState(kMe, TURN_STATE_WARNING_TURN_LAST_TURN, 9, 9, false));
    EXPECT_TRUE(scene->isFinishWarningShown(1));

    // The time limit alone calls warning 1, outside story mode only.
    scene = CSceneGame::create();
    cSingleton<CInGameData>::sharedClass()->setGameScene(scene.get());
    // Twenty turns are above both turn limits, so a warning can now come just from the time, with
    // 50 seconds left against a limit of 60.
    info->shLeftGameTurnCount = 20;
    info->shLeftGameTimeSec = 50;
    storytest::SetStoryMode(true);
    send(21008, turnState(kMe, TURN_STATE_WARNING_TURN_LAST_TURN, 9, 9, false));
    EXPECT_FALSE(scene->isFinishWarningShown(1));
    storytest::SetStoryMode(false);
    send(21008, turnState(kMe, TURN_STATE_WARNING_TURN_LAST_TURN, 9, 9, false));
    EXPECT_TRUE(scene->isFinishWarningShown(1));
}

TEST_F(cMapBaseTurnTest, TurnChangePassesTheTurnAndAnswersTheOwnPing) {
    cSingleton<CInGameData>::sharedClass()->setFirstTurnPNum(0);
    send(21011, SScTurnChanged{kMe, 30, 125, 1});
    // Exactly one request may go out for the packet. The size check that follows must stay fatal,
    // because the copy below reads four bytes from the body.
    ASSERT_EQ((std::vector<int>{15021}), sentIds());
    const std::string ping = sentBody(0);
    ASSERT_EQ(4u, ping.size()) << "the ping check carries the turns left";
    int32_t turnsLeft = 0;
    std::memcpy(&turnsLeft, ping.data(), sizeof turnsLeft);
    EXPECT_EQ(30, turnsLeft);
    const ROOMINFO* info = cSingleton<cGlobal>::sharedClass()->getRoomInfo();
    EXPECT_EQ(30, +(info->shLeftGameTurnCount));
    EXPECT_EQ(125, +(info->shLeftGameTimeSec));
    // The 125 seconds left are split into 2 minutes and 5 seconds.
    EXPECT_EQ(2, board->getLeftMinutes());
    EXPECT_EQ(5, board->getLeftSeconds());
    EXPECT_EQ(0, board->getNowTurnPNum());
    EXPECT_EQ((Strings{"BOARD_CHANGE_PANNEL_TIME(0)", "BOARD_HUD_1ST_RECAPTURE(0)", "BOARD_MYTURN_EFFECT(0)",
                       "BOARD_POP_CHATTING_WARNING_MYTURN(0)"}),
              callsOf({"BOARD_"}));
    // Each token first loses its alarm and is then set by whose turn it is: seat 0 becomes active
    // with 255 and the others inactive with 128.
    EXPECT_EQ((Strings{"token0.PLAYER_DELETE_ALARM(0)", "token0.PLAYER_ACTIVE(0,255)", "token1.PLAYER_DELETE_ALARM(0)",
                       "token1.PLAYER_DEACTIVE(0,128)", "token2.PLAYER_DELETE_ALARM(0)", "token2.PLAYER_DEACTIVE(0,128)",
                       "token3.PLAYER_DELETE_ALARM(0)", "token3.PLAYER_DEACTIVE(0,128)"}),
              callsOf({"token"}));

    // Past the first turn the camera returns to its default view instead; another player sends nothing.
    calls().clear();
    // The last field is now 0 instead of 1, and the own-turn effects give way to the default
    // focus. The ping still goes out, since it depends on whose turn it is.
    send(21011, SScTurnChanged{kMe, 29, 100, 0});
    EXPECT_EQ((Strings{"BOARD_CHANGE_PANNEL_TIME(0)", "BOARD_DEFAULT_FOCUS(0)"}), callsOf({"BOARD_"}));
    send(21011, SScTurnChanged{0, 29, 90, 0});
    // The sent messages are not cleared in this test, so the 2 stands for the pings of the two own
    // turns, and the other player's turn added none.
    EXPECT_EQ(2u, sentIds().size());
}

TEST_F(cMapBaseTurnTest, AutoPlayIsKeptAndShownUntilTheGameEnds) {
    send(22024, SScAutoPlay{0, 2});
    EXPECT_EQ(2, +(room()->GetPlayerInfo(1)->Ps.cAutoPlay));
    EXPECT_EQ(2, huds[1]->getAutoPlayer());
    // After the end of the game the player's data still follows the packet, but the HUD keeps the
    // level it showed before, here 2.
    cSingleton<cGlobal>::sharedClass()->m_bGameEnded = true;
    send(22024, SScAutoPlay{0, 1});
    EXPECT_EQ(1, +(room()->GetPlayerInfo(1)->Ps.cAutoPlay));
    EXPECT_EQ(2, huds[1]->getAutoPlayer());
}

// --- the near-win checks ---

TEST_F(cMapBaseTurnTest, LineWarningLooksOnlyAtTheLineOfTheBlock) {
    // Line 2 is blocks 8..15: 8 the island, 10 a beach, 12 chance, 14 Macau; cities 9, 11, 13, 15.
    for (int b : {9, 10, 11, 13}) own(b, kMe);
    // A line is eight blocks, so block 11 belongs to 8..15. These three cities of another player
    // lie in 0..7 and would add a second near-win if the check looked at the whole board.
    for (int b : {1, 3, 5}) own(b, 0);  // the first line does not count
    EXPECT_EQ(2, map->checkMonopoly(1500, kMe, 11));
    // The missing city comes first with false, followed by the blocks already owned in that line
    // with true. The beach on block 10 is marked as well, although it is not one of the cities
    // still needed.
    EXPECT_EQ((Strings{"block15.BLOCK_GAMEOVER_WARNING(1500,false)", "block9.BLOCK_GAMEOVER_WARNING(1500,true)",
                       "block10.BLOCK_GAMEOVER_WARNING(1500,true)", "block11.BLOCK_GAMEOVER_WARNING(1500,true)",
                       "block13.BLOCK_GAMEOVER_WARNING(1500,true)"}),
              callsOf({"block"}));
    EXPECT_TRUE(queue->IsValidMessage(TELEGRAM::NET_BLOCK_ALARM, nullptr, map.get())) << "the alarm after 1500 ms";
    own(15, kMe);
    EXPECT_EQ(12, map->checkMonopoly(0, kMe, 11)) << "the line is whole";
    // Out-of-range arguments give 12 too: server numbers run from 0 to 3 and blocks from 0 to 31,
    // so 4 and 32 are each one past the end.
    EXPECT_EQ(12, map->checkMonopoly(0, 4, 11));
    EXPECT_EQ(12, map->checkMonopoly(0, kMe, 32));
}

TEST_F(cMapBaseTurnTest, AllToursWarningNeedsOneTourMissingAndATourBlock) {
    for (int b : {4, 10, 18}) own(b, kMe);
    EXPECT_EQ(3, map->checkMonopoly(0, kMe, 18));
    // The holdings are unchanged, so the block passed in makes the difference: 18 is a tour block
    // and 5 is not.
    EXPECT_EQ(12, map->checkMonopoly(0, kMe, 5)) << "a city does not call the tour warning";
}

TEST_F(cMapBaseTurnTest, TripleWarningCountsDistinctMonopolisedGroups) {
    // Groups are blocks / 4; their cities: group 0 (1, 3), group 1 (5, 6, 7), group 2 (9, 11), group 5 (21, 23).
    // Two monopolised groups are two groups, though the group id changes only once along the board.
    for (int b : {5, 6, 7}) own(b, kMe, true);
    for (int b : {21, 23}) own(b, kMe, true);
    // Blocks 9 and 11 both divide to group 2. Owning one of its two cities makes it the near
    // group, which together with the complete groups 1 and 5 would be the third.
    own(9, kMe);  // group 2 lacks 11
    EXPECT_EQ(1, map->checkMonopoly(0, kMe, 9));
    EXPECT_EQ((Strings{"block11.BLOCK_GAMEOVER_WARNING(0,false)"}), callsOf({"block11."}));
    EXPECT_EQ(12, map->checkMonopoly(0, kMe, 1)) << "the block's group is neither monopolised nor near";

    // Completes group 0, so groups 0, 1 and 5 are now three full ones. The warning needs exactly
    // two full groups and a near one, and block 9 no longer brings it up.
    for (int b : {1, 3}) own(b, kMe, true);
    EXPECT_EQ(12, map->checkMonopoly(0, kMe, 9)) << "three monopolised groups: no triple warning";
}

}  // namespace
}  // namespace ingame_test
