// @file Tests of the theme-park board: gate choices and links, the parade car's steps and the parade that
// carries the players on the car's side.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <vector>

#include "rules/CBoardProcessBase.h"
#include "tests/rules/RecordingHost.h"

using rulestest::RecordedPacket;
using rulestest::RecordingHost;

namespace {

const int kGates[4] = {4, 12, 20, 28};

/// Four humans on the theme-park board (gates 4, 12, 20, 28, travel block 16), player 0's turn.
void Playing(RecordingHost& host) {
    host.room.GetRoomInfo()->mapKind = MapKind_ThemePark;
    for (int i = 0; i < 4; ++i) {
        host.board.stRgn[kGates[i]].ePosType = PosType_Gate;
        host.board.iGateBlockNum[i] = kGates[i];
    }
    host.board.stRgn[16].ePosType = PosType_SpaceTravel;
    host.board.iTravelBlockNum = 16;
    host.StartPlaying({false, false, false, false});
    for (int seat = 0; seat < 4; ++seat) host.GetGamePlayInfo(seat)->m_iPos = 2 + seat;
}

/// Player 0 on `from` chooses gate `chosen`.
void ChooseGate(RecordingHost& host, int from, int chosen, bool automatic = false) {
    host.SetNowTurnPNum(0);
    host.GetGamePlayInfo(0)->m_iPos = from;
    host.GetGamePlayInfo(0)->m_stThemeparkGateSelect = SCsThemeparkGateSelect{500, chosen};
    host.Clear();
    host.ProcessThemeParkGateSelect(automatic);
}

}  // namespace

TEST(ThemePark, GateChoiceLinksTwoGates) {
    RecordingHost host("gatechoice");
    Playing(host);
    ChooseGate(host, 12, 28);
    EXPECT_EQ(28, +(host.GetStructInfo(12)->iGateBlock));
    ASSERT_EQ(1u, host.Of(SC_THEMEPARK_GATE_NOTI).size());
    EXPECT_EQ(std::vector<uint8_t>({12, 0, 0, 0, 28, 0, 0, 0}), host.Of(SC_THEMEPARK_GATE_NOTI)[0].body);
    EXPECT_EQ(1, host.GetNowTurnPNum());  // the turn ends

    struct Row {
        const char* name;
        int from, chosen;
    } refused[] = {{"its own gate", 20, 20}, {"not standing on a gate", 13, 28}, {"not a gate", 20, 13},
                   {"off the board", 20, 32}, {"negative", 20, -1}};
    for (const Row& row : refused) {
        for (int gate : kGates) host.GetStructInfo(gate)->iGateBlock = 0;
        ChooseGate(host, row.from, row.chosen);
        EXPECT_EQ(0, +(host.GetStructInfo(row.from)->iGateBlock)) << row.name;
        EXPECT_TRUE(host.Of(SC_THEMEPARK_GATE_NOTI).empty()) << row.name;
        EXPECT_EQ(1, host.GetNowTurnPNum()) << row.name;
    }
}

TEST(ThemePark, AutomaticGateChoiceNeverPicksTheOwnGate) {
    RecordingHost host("gateauto");
    Playing(host);
    srand48(5);
    ChooseGate(host, 12, 0, true);  // uniform over 4, 20, 28: index 2 of seed 5
    EXPECT_EQ(28, +(host.GetStructInfo(12)->iGateBlock));
    ASSERT_EQ(1u, host.Of(SC_GAME_NOTIFY).size());
    EXPECT_EQ(GAME_NOTIFY_KIND_TIME_OVER, +(host.Of(SC_GAME_NOTIFY)[0].As<SScGameNotify>().iGameNotifyKind));
    int picked[40] = {};
    for (int i = 0; i < 600; ++i) {
        host.GetStructInfo(20)->iGateBlock = 0;
        ChooseGate(host, 20, 0, true);
        ++picked[host.GetStructInfo(20)->iGateBlock];
    }
    EXPECT_EQ(0, picked[20]);
    for (int gate : {4, 12, 28}) EXPECT_GT(picked[gate], 150) << gate;  // the last gate as often as the others
}

TEST(ThemePark, LinksLastWhileSomebodyStandsOnTheirGate) {
    RecordingHost host("gateerase");
    Playing(host);
    host.GetStructInfo(12)->iGateBlock = 28;
    host.GetStructInfo(4)->iGateBlock = 20;
    host.GetGamePlayInfo(2)->m_iPos = 12;  // a token stays on 12
    host.Clear();
    host.ProcessGateErase();
    EXPECT_EQ(28, +(host.GetStructInfo(12)->iGateBlock));
    EXPECT_EQ(0, +(host.GetStructInfo(4)->iGateBlock));
    ASSERT_EQ(1u, host.Of(SC_THEMEPARK_GATE_NOTI).size());
    EXPECT_EQ(std::vector<uint8_t>({4, 0, 0, 0, 0, 0, 0, 0}), host.Of(SC_THEMEPARK_GATE_NOTI)[0].body);
    // A token of a player out of play does not hold the link; the next turn change clears it.
    host.GetPlayState(2)->PlayState = 0;
    host.DotoNextTurn();
    EXPECT_EQ(0, +(host.GetStructInfo(12)->iGateBlock));
    // Other boards have no links to clear.
    host.room.GetRoomInfo()->mapKind = MapKind_World_8;
    host.GetStructInfo(4)->iGateBlock = 20;
    host.ProcessGateErase();
    EXPECT_EQ(20, +(host.GetStructInfo(4)->iGateBlock));
}

TEST(ThemePark, ParadeCarStepsAlongTheRing) {
    RecordingHost host("carstep");
    Playing(host);
    stETC_ROOM_INFO* extra = host.room.GetEtcRoomInfo();
    host.Clear();
    host.ParadeCarMove();  // not out yet
    EXPECT_TRUE(host.room.packets.empty());
    extra->bParadeCar = 1;
    extra->iParadeCarPos = 30;
    host.ParadeCarMove();
    host.ParadeCarMove();
    EXPECT_EQ(0, +(extra->iParadeCarPos));
    const std::vector<RecordedPacket> moves = host.Of(SC_THEMEPARK_PARADE_CAR_MOVE);
    ASSERT_EQ(2u, moves.size());
    EXPECT_EQ(31, moves[0].As<int32_t>());
    EXPECT_EQ(0, moves[1].As<int32_t>());
    // Every throw request after a turn change moves it.
    host.Clear();
    host.DotoThrowDice(false);
    EXPECT_EQ(1u, host.Of(SC_THEMEPARK_PARADE_CAR_MOVE).size());
}

TEST(ThemePark, ParadeCarriesThePlayersOnTheCarsSideToTheCar) {
    RecordingHost host("parade");
    Playing(host);
    stETC_ROOM_INFO* extra = host.room.GetEtcRoomInfo();
    extra->bParadeCar = 1;
    extra->iParadeCarPos = 26;
    host.GetGamePlayInfo(0)->m_iPos = 26;  // meets the car
    host.GetGamePlayInfo(1)->m_iPos = 0;   // the corner of the car's side: 6 blocks backwards
    host.GetGamePlayInfo(2)->m_iPos = 30;  // 4 backwards
    host.GetGamePlayInfo(3)->m_iPos = 5;   // another side: stays
    host.GetGamePlayInfo(2)->m_iIslandTurns = 2;
    host.ProcessBoardBlock(true);
    EXPECT_EQ(1, host.GetParadePhase());
    ASSERT_EQ(TURN_STATE_CHANGE_STRUCT_ASK, host.GetTurnState());

    host.Clear();
    host.DotoNextTurn();
    ASSERT_EQ(1u, host.Of(SC_THEMEPARK_PARADE_CAR_ARRIVAL).size());
    // 24006: the count, then the carried players in order, -1 after the last.
    EXPECT_EQ(std::vector<uint8_t>({2, 1, 0, 0, 0, 2, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}),
              host.Of(SC_THEMEPARK_PARADE_CAR_ARRIVAL)[0].body);
    const SScTurnState pause = host.Of(SC_TURN_STATE)[0].As<SScTurnState>();
    EXPECT_EQ(TURN_STATE_RESERVE_NEXT_TURN, +(pause.iTurnState));
    EXPECT_EQ(0, +(pause.iSvrPNum));
    EXPECT_EQ(3, +(pause.iTurnLimitSec));
    EXPECT_EQ(1, +(pause.bStopTimeCheckFlag));
    EXPECT_EQ(2, host.GetParadePhase());
    EXPECT_TRUE(host.Of(SC_TURN_CHANGED).empty());

    // One carried player per turn change, each walking (kind 1) to the car.
    host.Clear();
    for (int step = 0; step < 5; ++step) host.ProcessTurnState(false);
    std::vector<SScMovePlayer> walks;
    for (const RecordedPacket& packet : host.Of(SC_MOVE_PLAYER)) walks.push_back(packet.As<SScMovePlayer>());
    ASSERT_EQ(2u, walks.size());
    EXPECT_EQ(1, +(walks[0].iSvrPNum));
    EXPECT_EQ(26, +(walks[0].iNewPos));
    EXPECT_EQ(1, +(walks[0].iMoveKind));
    EXPECT_EQ(1, +(walks[0].bBackward));
    EXPECT_EQ(2, +(walks[1].iSvrPNum));
    EXPECT_EQ(26, +(walks[1].iNewPos));
    EXPECT_EQ(1, +(walks[1].bBackward));
    EXPECT_EQ(0, +(host.GetGamePlayInfo(2)->m_iIslandTurns));
    EXPECT_EQ(5, +(host.GetGamePlayInfo(3)->m_iPos));
    // Then the turn comes back to the player who met the car, and passes on from there.
    std::vector<int> turns;
    for (const RecordedPacket& packet : host.Of(SC_TURN_CHANGED)) turns.push_back(+(packet.As<SScTurnChanged>().iSvrPNum));
    EXPECT_EQ(std::vector<int>({1, 2, 0, 1}), turns);
    EXPECT_EQ(0, host.GetParadePhase());
    EXPECT_EQ(1, host.GetNowTurnPNum());
    EXPECT_EQ(TURN_STATE_THROW_DICE, host.GetTurnState());
}

TEST(ThemePark, ParadeCarryDistances) {
    struct Row {
        const char* name;
        int car, from;
        int expectPos;
        bool backwards;
    } rows[] = {
        {"car on 0, player past the travel block: forwards over 0", 0, 30, 0, false},
        {"car past the travel block, player on 0: backwards", 26, 0, 26, true},
        {"car ahead on the side", 3, 1, 3, false},
        {"car behind on the side", 9, 15, 9, true},
    };
    for (const Row& row : rows) {
        RecordingHost host("carry");
        Playing(host);
        stETC_ROOM_INFO* extra = host.room.GetEtcRoomInfo();
        extra->bParadeCar = 1;
        extra->iParadeCarPos = row.car;
        host.GetGamePlayInfo(0)->m_iPos = row.car;
        host.GetGamePlayInfo(1)->m_iPos = row.from;
        for (int seat = 2; seat < 4; ++seat) host.GetGamePlayInfo(seat)->m_iPos = (row.car + 16) % 32;
        host.SetParadePhase(1);
        host.DotoNextTurn();
        host.Clear();
        host.ProcessTurnState(false);
        ASSERT_EQ(1u, host.Of(SC_MOVE_PLAYER).size()) << row.name;
        const SScMovePlayer walk = host.Of(SC_MOVE_PLAYER)[0].As<SScMovePlayer>();
        EXPECT_EQ(row.expectPos, +(walk.iNewPos)) << row.name;
        EXPECT_EQ(row.backwards ? 1 : 0, +(walk.bBackward)) << row.name;
        EXPECT_EQ(0, +(host.GetPlayState(1)->stGKState.cMoveReverse)) << row.name;  // used by the walk
    }
}

TEST(ThemePark, NobodyOnTheSideMeansNoParade) {
    RecordingHost host("noparade");
    Playing(host);
    stETC_ROOM_INFO* extra = host.room.GetEtcRoomInfo();
    extra->bParadeCar = 1;
    extra->iParadeCarPos = 26;
    host.GetGamePlayInfo(0)->m_iPos = 26;
    host.GetGamePlayInfo(1)->m_iPos = 26;  // on the car's own block: not carried
    host.SetParadePhase(1);
    host.Clear();
    host.DotoNextTurn();
    ASSERT_EQ(1u, host.Of(SC_THEMEPARK_PARADE_CAR_ARRIVAL).size());
    EXPECT_EQ(0, +(host.Of(SC_THEMEPARK_PARADE_CAR_ARRIVAL)[0].As<SScThemeparkParadeCarArrival>().cCount));
    EXPECT_EQ(0, host.GetParadePhase());
    EXPECT_EQ(1, host.GetNowTurnPNum());  // the turn change went on
    // A carried player who left meanwhile is dropped; with nobody left the turn returns at once.
    host.SetNowTurnPNum(0);
    host.GetGamePlayInfo(1)->m_iPos = 30;
    host.SetParadePhase(1);
    host.DotoNextTurn();
    EXPECT_EQ(2, host.GetParadePhase());
    host.GetPlayState(1)->PlayState = 0;
    host.Clear();
    host.ProcessTurnState(false);
    EXPECT_TRUE(host.Of(SC_MOVE_PLAYER).empty());
    EXPECT_EQ(0, host.GetParadePhase());
    EXPECT_EQ(TURN_STATE_THROW_DICE, host.GetTurnState());
    EXPECT_EQ(2, host.GetNowTurnPNum());
}
