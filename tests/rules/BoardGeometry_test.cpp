// @file Tests of the board geometry queries: sides and corners, ranges, kinds ahead, nearest opponent, own land,
// predicted walks and the raised block of the rule-change board.
#include <gtest/gtest.h>

#include <vector>

#include "rules/CBoardProcessBase.h"
#include "tests/rules/RecordingHost.h"

using rulestest::RecordedPacket;
using rulestest::RecordingHost;

namespace {

/// Players 0..3 seated (0 and 2 humans), the board of 32 blocks (8 per side), player 0's turn.
void Playing(RecordingHost& host) { host.StartPlaying({false, true, false, true}); }

}  // namespace

TEST(BoardGeometry, SidesShareTheirCorners) {
    RecordingHost host("lines");
    Playing(host);
    struct Row {
        int a, b;
        bool same;
    } rows[] = {{8, 3, true}, {8, 12, true}, {0, 31, true}, {31, 0, true}, {3, 12, false},
                {16, 15, true}, {16, 17, true}, {15, 17, false}, {24, 0, true}, {4, 4, true}};
    for (const Row& row : rows) EXPECT_EQ(row.same, host.IsSameLine(row.a, row.b)) << row.a << " " << row.b;

    int first = -5, last = -5;
    EXPECT_EQ(2, host.GetLineNum(8, &first, &last));
    EXPECT_EQ(8, first);
    EXPECT_EQ(15, last);
    EXPECT_EQ(1, host.GetLineNum(0));
    EXPECT_EQ(4, host.GetLineNum(31, &first, nullptr));
    EXPECT_EQ(24, first);
    first = last = -5;
    EXPECT_EQ(0, host.GetLineNum(40, &first, &last));
    EXPECT_EQ(-5, first);  // nothing written
    EXPECT_EQ(0, host.GetLineNum(-1));

    EXPECT_TRUE(host.CheckLineCollision(0, 4));  // line 4 runs 24 .. 0
    EXPECT_TRUE(host.CheckLineCollision(24, 4));
    EXPECT_FALSE(host.CheckLineCollision(23, 4));
    EXPECT_TRUE(host.CheckLineCollision(8, 1));
    EXPECT_TRUE(host.CheckLineCollision(8, 2));
    EXPECT_TRUE(host.CheckRangeCollision(31, 30, 2));  // wraps past block 0
    EXPECT_TRUE(host.CheckRangeCollision(1, 30, 2));
    EXPECT_FALSE(host.CheckRangeCollision(5, 30, 2));
    EXPECT_TRUE(host.CheckRangeCollision(5, 5, 5));
}

TEST(BoardGeometry, RangesAroundTheRing) {
    RecordingHost host("ranges");
    Playing(host);
    EXPECT_TRUE(host.CheckInRange(1, 30, 3, false));  // 3 the other way around
    EXPECT_FALSE(host.CheckInRange(1, 29, 3, false));
    EXPECT_FALSE(host.CheckInRange(5, 5, 3, false));
    EXPECT_TRUE(host.CheckInRange(5, 5, 3, true));
    EXPECT_TRUE(host.CheckInRange(5, 8, 3, false));
    EXPECT_FALSE(host.CheckInRange(5, 9, 3, false));
    EXPECT_TRUE(host.CheckInRange(30, 1, 3, false));
}

TEST(BoardGeometry, NextBlockOfAKind) {
    RecordingHost host("nearkind");
    Playing(host);
    EXPECT_EQ(0, host.GetRgnNumNearPosType(0, PosType_Start));  // the start block itself
    EXPECT_EQ(0, host.GetRgnNumNearPosType(9, PosType_Start));
    EXPECT_EQ(RecordingHost::kIsland, host.GetRgnNumNearPosType(9, PosType_DesertedIsland));  // all the way round
    EXPECT_EQ(-1, host.GetRgnNumNearPosType(3, PosType_Tax));
    EXPECT_EQ(-1, host.GetRgnNumNearPosType(3, PosType_None));
    EXPECT_EQ(-1, host.GetRgnNumNearPosType(32, PosType_Start));
    EXPECT_EQ(-1, host.GetRgnNumNearPosType(-1, PosType_Start));
}

TEST(BoardGeometry, NearestOpponentAheadOrBehind) {
    RecordingHost host("nearenemy");
    Playing(host);
    host.GetGamePlayInfo(0)->m_iPos = 10;
    host.GetGamePlayInfo(1)->m_iPos = 3;
    host.GetGamePlayInfo(2)->m_iPos = 20;
    host.GetGamePlayInfo(3)->m_iPos = 25;
    EXPECT_EQ(20, host.GetNear_by_EnemyUserPos(true));
    EXPECT_EQ(3, host.GetNear_by_EnemyUserPos(false));
    host.GetPlayState(2)->PlayState = 0;  // gone
    EXPECT_EQ(25, host.GetNear_by_EnemyUserPos(true));
    host.GetPlayState(3)->bBankruptFlag = 1;
    EXPECT_EQ(3, host.GetNear_by_EnemyUserPos(true));  // nobody ahead: the furthest behind, the nearest round the ring
    host.GetGamePlayInfo(1)->m_iPos = 14;
    EXPECT_EQ(14, host.GetNear_by_EnemyUserPos(false));  // nobody behind: the nearest ahead
    // Team games skip the team mate.
    host.room.GetRoomInfo()->cTeamFlag = 1;
    host.GetPlayState(0)->Team = 1;
    host.GetPlayState(1)->Team = 1;
    EXPECT_EQ(-1, host.GetNear_by_EnemyUserPos(true));
}

TEST(BoardGeometry, FirstOwnLandOffTheCurrentBlock) {
    RecordingHost host("myland");
    Playing(host);
    host.board.stRgn[6].ePosType = PosType_Tax;
    for (int block : {6, 9, 11, 14}) {
        host.GetStructInfo(block)->bOwnerFlag = 1;
        host.GetStructInfo(block)->OwnerServPNum = block == 11 ? 1 : 0;
    }
    host.GetGamePlayInfo(0)->m_iPos = 9;
    std::vector<int> list = {1, 2, 3};
    EXPECT_EQ(14, host.FindMyLand(0, &list));  // 6 is no city, 9 is where the turn player stands, 11 another's
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(11, host.FindMyLand(1, nullptr));
    EXPECT_EQ(-1, host.FindMyLand(2, nullptr));
}

TEST(BoardGeometry, PredictedWalkChangesNothing) {
    RecordingHost host("predict");
    Playing(host);
    CGamePlayInfo* info = host.GetGamePlayInfo(0);
    PLAYSTATE* play = host.GetPlayState(0);
    info->m_iPos = 4;
    info->m_iMoveDistance = 6;
    int start = -1, distance = -1;
    bool backwards = false;
    EXPECT_EQ(6, host.CheckMoveChange(0, 0, true, start, distance, backwards));
    EXPECT_EQ(4, start);
    EXPECT_FALSE(backwards);
    play->stGKState.cMoveX2 = 1;
    EXPECT_EQ(12, host.CheckMoveChange(0, 0, true, start, distance, backwards));
    EXPECT_EQ(1, +(play->stGKState.cMoveX2));  // untouched
    play->stGKState.cMoveX2 = 0;
    info->m_stReverseSkill.iSkillUID = 3;
    EXPECT_EQ(6, host.CheckMoveChange(0, 0, true, start, distance, backwards));
    EXPECT_TRUE(backwards);
    backwards = false;
    EXPECT_EQ(6, host.CheckMoveChange(0, 1, true, start, distance, backwards));  // kind 1 ignores the skills
    EXPECT_FALSE(backwards);
    EXPECT_EQ(6, host.CheckMoveChange(0, 2, true, start, distance, backwards));  // kind 2 ignores everything
    EXPECT_FALSE(backwards);
    EXPECT_EQ(3, +(info->m_stReverseSkill.iSkillUID));
    EXPECT_EQ(0, host.CheckMoveChange(7, 0, true, start, distance, backwards));  // no record

    // Through a linked gate on the theme park: one block shorter, from the linked gate.
    info->m_stReverseSkill.Clear();
    host.room.GetRoomInfo()->mapKind = MapKind_ThemePark;
    host.board.stRgn[4].ePosType = PosType_Gate;
    host.board.stRgn[20].ePosType = PosType_Gate;
    host.board.iGateBlockNum[0] = 4;
    host.board.iGateBlockNum[1] = 20;
    host.GetStructInfo(4)->iGateBlock = 20;
    EXPECT_EQ(5, host.CheckMoveChange(0, 0, true, start, distance, backwards));
    EXPECT_EQ(20, start);
    EXPECT_EQ(6, host.CheckMoveChange(0, 0, false, start, distance, backwards));
    EXPECT_EQ(4, start);
    EXPECT_EQ(4, +(info->m_iPos));
}

TEST(BoardGeometry, RaisedBlockStopsWalksBeforeIt) {
    RecordingHost host("raised");
    Playing(host);
    CGamePlayInfo* info = host.GetGamePlayInfo(0);
    info->m_iPos = 10;
    host.RaiseBlock(14, 2, 1);
    int distance = 7;
    bool hit = false;
    EXPECT_FALSE(host.UpLandCollision(0, false, distance, &hit));
    EXPECT_EQ(3, distance);  // stops on the block before
    EXPECT_TRUE(hit);
    distance = 3;
    hit = false;
    EXPECT_FALSE(host.UpLandCollision(0, false, distance, &hit));  // does not reach it
    EXPECT_EQ(3, distance);
    EXPECT_FALSE(hit);
    distance = 30;
    EXPECT_TRUE(host.UpLandCollision(2, true, distance, nullptr));  // backwards round the ring; second hit
    EXPECT_EQ(27, distance);
    distance = 9;
    EXPECT_FALSE(host.UpLandCollision(1, false, distance, nullptr));  // kind 1 is not examined
    EXPECT_EQ(9, distance);
    info->m_iPos = 14;
    EXPECT_FALSE(host.UpLandCollision(0, false, distance, nullptr));  // standing on it
    EXPECT_EQ(9, distance);
    host.RaiseBlock(14, 1, 0);
    info->m_iPos = 10;
    EXPECT_FALSE(host.UpLandCollision(0, false, distance, nullptr));  // count mode 0 never reaches a limit
    EXPECT_EQ(0, host.RaisedBlockHits());
}

TEST(BoardGeometry, WalksOnTheRuleChangeBoardStopAtTheRaisedBlock) {
    RecordingHost host("raisedwalk");
    Playing(host);
    host.room.GetRoomInfo()->mapKind = MapKind_TempleMap;
    host.RaiseBlock(14, 1, 1);
    CGamePlayInfo* info = host.GetGamePlayInfo(0);
    info->m_iPos = 13;
    info->m_iMovePNum = 0;
    info->m_iMoveDistance = 6;
    host.Clear();
    host.DotoMovePlayer(0, true);
    EXPECT_EQ(13, +(info->m_iPos));  // no step left
    EXPECT_TRUE(host.StoppedBeforeMoving());
    EXPECT_TRUE(host.RaisedBlockLimitReached());
    ASSERT_EQ(1u, host.Of(SC_ORIGINAL_MOVE_POS).size());
    const SScOriginalMovePos original = host.Of(SC_ORIGINAL_MOVE_POS)[0].As<SScOriginalMovePos>();
    EXPECT_EQ(0, +(original.iSvrPNum));
    EXPECT_EQ(19, +(original.iMovePos));  // where the walk would have ended
    EXPECT_EQ(13, +(host.Of(SC_MOVE_PLAYER)[0].As<SScMovePlayer>().iNewPos));
    // The arrival at the limit lowers the land (state 63); after the effect the arrival goes on at once.
    host.ProcessBoardBlock(true);
    EXPECT_FALSE(host.RaisedBlockLimitReached());
    EXPECT_FALSE(host.GetRaisedBlock().bActive);
    EXPECT_EQ(TURN_STATE_LAND_UP_DOWN_EFFECT, host.GetTurnState());
    host.ProcessTurnState(false);
    EXPECT_EQ(TURN_STATE_MOVE_PLAYER, host.GetTurnState());
    EXPECT_EQ(0, host.GetNowTurnPNum());

    // Skipping it once: the walk passes, with kind 5.
    host.SetNowTurnPNum(0);
    host.SkipRaisedBlockOnce();
    info->m_iMovePNum = 0;
    info->m_iMoveDistance = 6;
    host.Clear();
    host.DotoMovePlayer(0, true);
    EXPECT_EQ(19, +(info->m_iPos));
    EXPECT_EQ(5, +(host.Of(SC_MOVE_PLAYER)[0].As<SScMovePlayer>().iMoveKind));
    EXPECT_TRUE(host.Of(SC_ORIGINAL_MOVE_POS).empty());
}
