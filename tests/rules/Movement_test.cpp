// @file Tests of moving tokens: walks, laps and the salary, walk modifiers, gates, jumps, and the arrival by block kind.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "rules/CBoardProcessBase.h"
#include "tests/rules/RecordingHost.h"

using rulestest::RecordedPacket;
using rulestest::RecordingHost;

namespace {

// Playing() hands this amount to the host, so a balance that grew by exactly this much means the
// salary was paid once.
constexpr int64_t kSalary = 30000;

/// A game under way: human 0 and human 1 seated, player 0's turn, a salary of kSalary; `blocks` blocks
/// (start 0, island 8, cities elsewhere).
void Playing(RecordingHost& host, int blocks = 32) {
    // `blocks` should be a multiple of four, because the side length is an integer division: 32
    // gives sides of 8, 40 gives sides of 10. The island stays at block 8 on both boards, so on
    // the 40-block board it is not a corner.
    host.board.iBlockNum = blocks;
    host.board.iSideBlockNum = blocks / 4;
    // Blocks 0 and 8 are skipped, so they keep the kinds the host's own board gave them; the rest
    // become cities.
    for (int b = 0; b < blocks; ++b)
        if (b != 0 && b != RecordingHost::kIsland) host.board.stRgn[b].ePosType = PosType_State;
    host.salary = kSalary;
    host.StartPlaying({false, false});
}

/// Stores a walk of `distance` for player 0 from `from` and walks it.
void Walk(RecordingHost& host, int from, int distance, int kind = 0, bool gateAllowed = true) {
    // The position is written straight into the record, so placing the token sends no message and
    // counts no lap. The stored walker must be the player whose turn it is, or the walk is dropped
    // and the turn ends. Earlier messages are cleared just before the move, so index 0 of a
    // message list belongs to this walk. Lap count and money are not reset between calls.
    CGamePlayInfo* info = host.GetGamePlayInfo(0);
    info->m_iPos = from;
    info->m_iMovePNum = 0;
    info->m_iMoveDistance = distance;
    host.Clear();
    host.DotoMovePlayer(kind, gateAllowed);
}

// Returns the newest message of the given id; plain and gate walks share one layout. The check is
// an EXPECT because gtest's ASSERT macros need a function returning void. A missing message
// therefore fails the test and yields a zeroed struct instead of reading the back of an empty
// vector.
SScMovePlayer LastMove(const RecordingHost& host, int id = SC_MOVE_PLAYER) {
    const std::vector<RecordedPacket> moves = host.Of(id);
    EXPECT_FALSE(moves.empty());
    return moves.empty() ? SScMovePlayer{} : moves.back().As<SScMovePlayer>();
}

}  // namespace

TEST(Movement, WalksWrapTheRingCountLapsAndPayTheSalaryOnce) {
    // Two lap numbers are kept apart. On 40 blocks, 35 + 50 = 85 ends on block 5 after crossing
    // block 0 twice, yet the player's lap count and the salary go up once. The message reports 1,
    // which matches the full rounds in the distance (50 / 40), while 12 from 35 reports 0 although
    // it passes the start.
    struct Row {
        const char* name;
        int from, distance;
        bool backwards;
        int expectPos, expectLaps, reportedLaps;
        bool salary;
    } rows[] = {
        {"12 from 35 passes the start", 35, 12, false, 7, 1, 0, true},
        {"50 from 35 is more than a lap", 35, 50, false, 5, 1, 1, true},
        {"exactly onto the start", 30, 10, false, 0, 1, 0, true},
        {"backwards over block 0 pays nothing", 2, 5, true, 37, 0, 0, false},
        {"within the ring", 3, 4, false, 7, 0, 0, false},
    };
    for (const Row& row : rows) {
        // A new host for each row keeps the position, laps, money and reverse counter of one row
        // out of the next.
        RecordingHost host("walks");
        Playing(host, 40);
        if (row.backwards) host.GetPlayState(0)->stGKState.cMoveReverse = 1;
        // Read before the walk, so the check below compares the change and does not depend on the
        // starting money.
        const int64_t money = host.GetPlayState(0)->tPlayMoney;
        Walk(host, row.from, row.distance);
        CGamePlayInfo* info = host.GetGamePlayInfo(0);
        // The unary plus makes a promoted copy of the field: gtest's reference parameters then do
        // not bind to the struct member itself, and a char-sized field is compared and printed as
        // a number.
        EXPECT_EQ(row.expectPos, +(info->m_iPos)) << row.name;
        EXPECT_EQ(row.expectLaps, +(info->m_iLapCount)) << row.name;
        EXPECT_EQ(money + (row.salary ? kSalary : 0), +(host.GetPlayState(0)->tPlayMoney)) << row.name;
        const SScMovePlayer move = LastMove(host);
        EXPECT_EQ(0, +(move.iSvrPNum)) << row.name;
        EXPECT_EQ(row.expectPos, +(move.iNewPos)) << row.name;
        EXPECT_EQ(row.backwards ? 1 : 0, +(move.bBackward)) << row.name;
        EXPECT_EQ(row.reportedLaps, +(move.iLaps)) << row.name;
        EXPECT_EQ(0, +(move.iGateBlock)) << row.name;
        EXPECT_EQ(TURN_STATE_MOVE_PLAYER, host.GetTurnState()) << row.name;
    }
}

TEST(Movement, MoveMessageBytesAndTheMoveTimeAtAutomaticPlay) {
    RecordingHost host("movebytes");
    Playing(host);
    host.GetPlayState(0)->cAutoPlay = 2;
    Walk(host, 30, 5);
    // 21014: spn, new position, kind, backwards byte, gate block, laps.
    const std::vector<uint8_t> expected = {0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // The body is 21 bytes, 4 + 4 + 4 + 1 + 4 + 4, low byte first and with no padding after the
    // backwards byte. The fifth byte is the new position: 30 + 5 - 32 = 3.
    ASSERT_EQ(1u, host.Of(SC_MOVE_PLAYER).size());
    EXPECT_EQ(expected, host.Of(SC_MOVE_PLAYER)[0].body);
    // The move time (300 ms for the first hop, 130 ms for each further one of five, whole seconds plus one)
    // is forced, without extras.
    const SScTurnState state = host.Of(SC_TURN_STATE)[0].As<SScTurnState>();
    EXPECT_EQ(TURN_STATE_MOVE_PLAYER, +(state.iTurnState));
    // Five hops take 300 + 4 * 130 = 820 ms, which is 0 whole seconds, plus one.
    EXPECT_EQ(1, +(state.iTurnLimitSec));
    EXPECT_EQ(1, +(state.bStopTimeCheckFlag));
    // Below level 2 the table time.
    host.GetPlayState(0)->cAutoPlay = 0;
    // By the hop formula three hops would give 560 ms and so a limit of 1; the 10 expected below
    // can therefore only come from the table.
    Walk(host, 1, 3);
    EXPECT_EQ(10, +(host.Of(SC_TURN_STATE)[0].As<SScTurnState>().iTurnLimitSec));
    // A walk stored for another player ends the turn.
    host.GetGamePlayInfo(0)->m_iMovePNum = 1;
    // The move is called directly here because Walk() would set the stored walker back to 0.
    host.Clear();
    host.DotoMovePlayer(0, true);
    EXPECT_TRUE(host.Of(SC_MOVE_PLAYER).empty());
    EXPECT_EQ(1, host.GetNowTurnPNum());
}

TEST(Movement, CountersAndArmedSkillsChangeTheWalk) {
    // Each row walks 3 from block 10, so the end block shows which modifiers were applied: 13
    // none, 16 doubled (10 + 6), 7 reversed (10 - 3), 4 both (10 - 6). The last four columns show
    // what was used up. When both counters are set, reverse is taken alone and the double is left;
    // two armed skills, in contrast, are spent together.
    struct Row {
        const char* name;
        int kind;
        bool reverse, x2, skillX2, skillReverse;
        int expectPos;
        bool expectReverse, expectX2, expectSkillX2, expectSkillReverse;  // still set afterwards
    } rows[] = {
        {"reverse counter wins, double stays", 0, true, true, false, false, 7, false, true, false, false},
        {"double-distance counter", 0, false, true, false, false, 16, false, false, false, false},
        {"armed skills both apply", 0, false, false, true, true, 4, false, false, false, false},
        {"kind 1 uses the counters", 1, false, true, true, false, 16, false, false, true, false},
        {"kind 1 leaves the armed skills", 1, false, false, true, true, 13, false, false, true, true},
        {"kind 2 (travel) takes nothing", 2, true, false, true, false, 13, true, false, true, false},
        {"kind 4 (a skill's) takes nothing", 4, false, true, false, true, 13, false, true, false, true},
        {"kind 9 uses them", 9, false, false, true, false, 16, false, false, false, false},
    };
    for (const Row& row : rows) {
        RecordingHost host("modifiers");
        Playing(host);
        PLAYSTATE* play = host.GetPlayState(0);
        CGamePlayInfo* info = host.GetGamePlayInfo(0);
        play->stGKState.cMoveReverse = row.reverse ? 1 : 0;
        play->stGKState.cMoveX2 = row.x2 ? 1 : 0;
        // The checks below read a UID above 0 as armed, so using the skill has to bring it down to
        // 0 or less.
        if (row.skillX2) info->m_stDoubleDistanceSkill.iSkillUID = 5;
        if (row.skillReverse) info->m_stReverseSkill.iSkillUID = 6;
        Walk(host, 10, 3, row.kind);
        EXPECT_EQ(row.expectPos, +(info->m_iPos)) << row.name;
        EXPECT_EQ(row.expectReverse, play->stGKState.cMoveReverse != 0) << row.name;
        EXPECT_EQ(row.expectX2, play->stGKState.cMoveX2 != 0) << row.name;
        EXPECT_EQ(row.expectSkillX2, info->m_stDoubleDistanceSkill.iSkillUID > 0) << row.name;
        EXPECT_EQ(row.expectSkillReverse, info->m_stReverseSkill.iSkillUID > 0) << row.name;
    }
}

TEST(Movement, SkillHooksOfAWalkInOrder) {
    RecordingHost host("walkhooks");
    Playing(host);
    // The walk ends on block 2 (30 + 4 - 32), but the Moving hook is given the block left, 30, and
    // the distance, 4.
    Walk(host, 30, 4);
    EXPECT_EQ(std::vector<std::string>({"MoveStart(0,0,1)", "MoveChanged(0,4,0,0)", "Moving(0,30,4,-1,0,0)"}),
              host.skills.calls);
    // A skill may take the walk over at its start: nothing moves.
    host.skills.takeOver = {"MoveStart"};
    // The first walk left the token on block 2. Walk() puts it back on 30, so still finding it
    // there shows that the second walk did not move it.
    Walk(host, 30, 4);
    EXPECT_EQ(30, +(host.GetGamePlayInfo(0)->m_iPos));
    EXPECT_TRUE(host.Of(SC_MOVE_PLAYER).empty());
}

TEST(Movement, WalkThroughALinkedGate) {
    RecordingHost host("gatewalk");
    Playing(host);
    host.room.GetRoomInfo()->mapKind = MapKind_ThemePark;
    // One gate in the middle of each 8-block side. The loop records each gate both as the kind of
    // its block and in the board's gate list, so that the two agree.
    const int gates[4] = {4, 12, 20, 28};
    for (int i = 0; i < 4; ++i) {
        host.board.stRgn[gates[i]].ePosType = PosType_Gate;
        host.board.iGateBlockNum[i] = gates[i];
    }
    // The link is set in one direction: block 4 leads to 20, and nothing is stored for the way
    // back. Stepping through costs one of the 5 blocks, so the walk ends on 20 + 4 = 24.
    host.GetStructInfo(4)->iGateBlock = 20;
    Walk(host, 4, 5);
    // From the linked gate, one block shorter; the move time counts the whole distance.
    EXPECT_EQ(24, +(host.GetGamePlayInfo(0)->m_iPos));
    // A gate walk goes out under its own message id and not as a plain move as well. It reports
    // kind 3 even though the walk was started with kind 0.
    EXPECT_TRUE(host.Of(SC_MOVE_PLAYER).empty());
    const SScMovePlayer move = LastMove(host, SC_MOVE_PLAYER_GATE);
    EXPECT_EQ(24, +(move.iNewPos));
    EXPECT_EQ(3, +(move.iMoveKind));
    EXPECT_EQ(20, +(move.iGateBlock));
    EXPECT_EQ(TURN_STATE_MOVE_PLAYER_GATE, host.GetTurnState());
    // Gates not allowed, a link to a non-gate, or another board: a plain walk.
    Walk(host, 4, 5, 0, false);
    // Ending on 4 + 5 = 9 means the gate was not used; 24 would mean that it was.
    EXPECT_EQ(9, +(host.GetGamePlayInfo(0)->m_iPos));
    host.GetStructInfo(4)->iGateBlock = 7;
    Walk(host, 4, 5);
    EXPECT_EQ(9, +(host.GetGamePlayInfo(0)->m_iPos));
    // The good link is restored first, so the board kind is the one thing that can stop the gate
    // in the last walk.
    host.GetStructInfo(4)->iGateBlock = 20;
    host.room.GetRoomInfo()->mapKind = MapKind_World_8;
    Walk(host, 4, 5);
    EXPECT_EQ(9, +(host.GetGamePlayInfo(0)->m_iPos));
}

TEST(Movement, WalksToABlockByTheWayGiven) {
    RecordingHost host("walkto");
    Playing(host);
    CGamePlayInfo* info = host.GetGamePlayInfo(0);
    info->m_iPos = 30;
    host.Clear();
    // This three-argument overload takes player, target block and kind, whereas the two-argument
    // one used by Walk() reads the stored distance. Going from 30 to 3 is five blocks ahead and
    // counts a lap.
    host.DotoMovePlayer(0, 3, 1);  // forwards over the start
    EXPECT_EQ(3, +(info->m_iPos));
    EXPECT_EQ(1, +(info->m_iLapCount));
    EXPECT_EQ(1, +(LastMove(host).iMoveKind));
    host.Clear();
    // Blocks run from 0 to 31, so 32 is the first number past the end.
    host.DotoMovePlayer(0, 32, 1);  // off the board: ignored
    EXPECT_TRUE(host.room.packets.empty());

    // The shorter way, backwards when allowed.
    info->m_iPos = 10;
    host.Clear();
    // From 10 to 6 is 4 blocks back or 28 ahead, so with backwards allowed the token goes back.
    host.DotoMovePlayerToFixedRgn(0, 6, 1, true);
    EXPECT_EQ(6, +(info->m_iPos));
    EXPECT_EQ(1, +(LastMove(host).bBackward));
    host.Clear();
    // The way back is again the shorter one, 4 against 28, but it is not allowed. The end block is
    // the same either way, so the backwards flag of the message is what tells the two apart.
    host.DotoMovePlayerToFixedRgn(0, 2, 1, false);
    EXPECT_EQ(2, +(info->m_iPos));
    EXPECT_EQ(0, +(LastMove(host).bBackward));

    // The nearest block of a kind ahead; none on the board: nothing moves.
    info->m_iPos = 20;
    host.Clear();
    EXPECT_TRUE(host.DoMovePlayerToPosType(0, PosType_Start));
    EXPECT_EQ(0, +(info->m_iPos));
    host.Clear();
    // Playing() puts no tax block on the board, so the search fails, returns false and sends
    // nothing.
    EXPECT_FALSE(host.DoMovePlayerToPosType(0, PosType_Tax));
    EXPECT_TRUE(host.room.packets.empty());
}

TEST(Movement, JumpsPayNoSalaryAndTrappedPlayersStayOnce) {
    RecordingHost host("jumps");
    Playing(host);
    CGamePlayInfo* info = host.GetGamePlayInfo(0);
    info->m_iPos = 30;
    const int64_t money = host.GetPlayState(0)->tPlayMoney;
    host.Clear();
    // The target number is lower than the block left, as in a walk over the start, but a jump does
    // not pay for that.
    host.DotoForceMovePlayer(0, 5, 4);
    EXPECT_EQ(5, +(info->m_iPos));
    EXPECT_EQ(money, +(host.GetPlayState(0)->tPlayMoney));
    // 21015: spn, new position, force-move kind.
    ASSERT_EQ(1u, host.Of(SC_FORCE_MOVE_PLAYER).size());
    EXPECT_EQ(std::vector<uint8_t>({0, 0, 0, 0, 5, 0, 0, 0, 4, 0, 0, 0}), host.Of(SC_FORCE_MOVE_PLAYER)[0].body);
    const SScTurnState state = host.Of(SC_TURN_STATE)[0].As<SScTurnState>();
    EXPECT_EQ(TURN_STATE_MOVE_PLAYER, +(state.iTurnState));
    EXPECT_EQ(1, +(state.bStopTimeCheckFlag));

    // A trapped player stays; the next jump releases it and moves.
    info->m_iStunBubbleState = 1;
    host.skills.calls.clear();
    host.DotoForceMovePlayer(0, 9, 1);
    EXPECT_EQ(5, +(info->m_iPos));
    EXPECT_EQ(4, +(info->m_iStunBubbleState));
    EXPECT_TRUE(host.skills.Of("StunBubbleDeActive").empty());
    host.DotoForceMovePlayer(0, 9, 1);
    EXPECT_EQ(9, +(info->m_iPos));
    EXPECT_EQ(std::vector<std::string>({"StunBubbleDeActive(0,9,2)"}), host.skills.Of("StunBubbleDeActive"));

    // Another player's jump ends the turn.
    host.Clear();
    // It is still player 0's turn, so the jump asked for player 1 is dropped and the turn passes
    // on.
    host.DotoForceMovePlayer(1, 3, 0);
    EXPECT_NE(3, +(host.GetGamePlayInfo(1)->m_iPos));  // not moved
    EXPECT_TRUE(host.Of(SC_FORCE_MOVE_PLAYER).empty());
    EXPECT_EQ(1, host.GetNowTurnPNum());
}

TEST(Movement, NoSalaryOnTheSpaceBoardsStartWhileItIsABlackHole) {
    RecordingHost host("blackstart");
    Playing(host);
    host.room.GetRoomInfo()->mapKind = MapKind_Space;
    host.GetStructInfo(0)->cBlackHole = 1;
    const int64_t money = host.GetPlayState(0)->tPlayMoney;
    // 30 + 2 lands exactly on block 0, which pays on an ordinary board. The next walk ends on
    // block 1 and is paid, so the black hole blocks the salary for stopping on the start, not for
    // passing it. As the balance was read once before both walks, the second sum also confirms
    // that the first paid nothing.
    Walk(host, 30, 2);
    EXPECT_EQ(money, +(host.GetPlayState(0)->tPlayMoney));
    Walk(host, 30, 3);  // past it
    EXPECT_EQ(money + kSalary, +(host.GetPlayState(0)->tPlayMoney));
}

TEST(Movement, ArrivalByBlockKind) {
    // A state of TURN_STATE_THROW_DICE means the arrival asked nothing and the turn moved on. The
    // player column then tells whether the double survived: 0 throws again, 1 means the doubles
    // were cancelled. A packet id of 0 means that no message is looked for.
    struct Row {
        const char* name;
        int kind;
        int mapKind;
        bool owned;      // owned by player 1
        int expectState; // turn state afterwards (5: a throw)
        int expectPlayer; // whose: 0 throws again after the double that brought it, unless the block cancels it
        int expectPacket;
    } rows[] = {
        {"free city asks to build", PosType_State, MapKind_World_8, false, TURN_STATE_CHANGE_STRUCT_ASK, 0,
         SC_CHANGE_STRUCT_ASK},
        {"opponent's city charges the toll", PosType_State, MapKind_World_8, true, TURN_STATE_PASS_MONEY_EFFECT, 0, 0},
        {"beach like a city", PosType_Beach, MapKind_World_8, false, TURN_STATE_CHANGE_STRUCT_ASK, 0,
         SC_CHANGE_STRUCT_ASK},
        {"gate of the theme park", PosType_Gate, MapKind_ThemePark, false, TURN_STATE_THEMEPARK_GATE_SELECT, 0,
         SC_THEMEPARK_GATE_SELECT},
        {"gate elsewhere ends the turn", PosType_Gate, MapKind_World_8, false, TURN_STATE_THROW_DICE, 0, 0},
        {"travel ends the turn and the doubles", PosType_SpaceTravel, MapKind_World_8, false, TURN_STATE_THROW_DICE,
         1, 0},
        {"macau starts the betting choice", PosType_Macau, MapKind_World_8, false, TURN_STATE_BETTING_MACAU_SELECT, 0,
         SC_BETTING_MACAU_SELECT},
        {"base camp ends the turn", PosType_BaseCamp, MapKind_World_8, false, TURN_STATE_THROW_DICE, 0, 0},
        {"kinds above the temple end the turn", PosType_ControlCenter, MapKind_World_8, false, TURN_STATE_THROW_DICE, 0,
         0},
        {"temple offers the land-up or build choice", PosType_Temple, MapKind_TempleMap, false,
         TURN_STATE_LAND_UP_OR_BUILD_CHOICE, 0, SC_LAND_UP_OR_BUILD_UP_CHOICE},
    };
    for (const Row& row : rows) {
        RecordingHost host("arrival");
        Playing(host);
        host.room.GetRoomInfo()->mapKind = row.mapKind;
        host.board.stRgn[12].ePosType = row.kind;
        if (row.owned) {
            host.GetStructInfo(12)->bOwnerFlag = 1;
            host.GetStructInfo(12)->OwnerServPNum = 1;
        }
        CGamePlayInfo* info = host.GetGamePlayInfo(0);
        info->m_iPos = 12;
        // These three fields together describe an arrival by a first double. The extra throw is
        // what keeps the turn with player 0 when a block simply ends it.
        info->m_bThrowAgain = 1;
        info->m_iDoubleCount = 1;
        info->m_bArriveByDouble = 1;
        host.Clear();
        host.ProcessBoardBlock(true);
        // The arrival uses this mark up on each kind of block in the table, so it cannot count
        // again for a later arrival.
        EXPECT_EQ(0, +(info->m_bArriveByDouble)) << row.name;
        EXPECT_EQ(row.expectState, host.GetTurnState()) << row.name;
        EXPECT_EQ(row.expectPlayer, host.GetNowTurnPNum()) << row.name;
        if (row.expectPacket) {
            ASSERT_EQ(1u, host.Of(row.expectPacket).size()) << row.name;
            // Reads just the first four bytes of the body, which hold the number of the player
            // being asked.
            EXPECT_EQ(0, host.Of(row.expectPacket)[0].As<int32_t>()) << row.name;
        }
        if (row.kind == PosType_SpaceTravel) {
            EXPECT_EQ(0, +(info->m_iDoubleCount)) << row.name;
        }
    }
}

TEST(Movement, IslandArrivalByADoubleOnTheFirstLapThrowsAgainAtOnce) {
    // The extra throw needs four things at once: the rule on, no lap finished, arrival by a double
    // and no skill move chosen. Each failing row changes exactly one of them from the first row.
    struct Row {
        const char* name;
        bool rule;
        int laps;
        bool byDouble;
        int skillMoveState;
        bool escapeThrow;
    } rows[] = {
        {"first-lap rule, first lap, by a double", true, 0, true, 0, true},
        {"rule off", false, 0, true, 0, false},
        {"after a lap", true, 1, true, 0, false},
        {"not by a double", true, 0, false, 0, false},
        {"a skill move was chosen", true, 0, true, 1, false},
    };
    for (const Row& row : rows) {
        RecordingHost host("islandarrival");
        host.firstLapIslandRule = row.rule;
        Playing(host);
        CGamePlayInfo* info = host.GetGamePlayInfo(0);
        info->m_iPos = RecordingHost::kIsland;
        info->m_iLapCount = row.laps;
        info->m_bArriveByDouble = row.byDouble ? 1 : 0;
        info->m_bThrowAgain = row.byDouble ? 1 : 0;
        info->m_iDoubleCount = row.byDouble ? 1 : 0;
        info->m_iSkillMoveState = row.skillMoveState;
        host.Clear();
        host.ProcessBoardBlock(true);
        if (row.escapeThrow) {
            // The throw is both remembered on the player and requested with the island-escape flag
            // set, and the turn stays with player 0.
            EXPECT_EQ(1, +(info->m_bEscapeThrowPending)) << row.name;
            ASSERT_EQ(1u, host.Of(SC_DO_TO_THROW_DICE).size()) << row.name;
            const stScDotoThrowDice request = host.Of(SC_DO_TO_THROW_DICE)[0].As<stScDotoThrowDice>();
            EXPECT_EQ(0, +(request.iSvrPNum)) << row.name;
            EXPECT_EQ(1, +(request.bIslandEscape)) << row.name;
            EXPECT_EQ(0, host.GetNowTurnPNum()) << row.name;
        } else {
            // In the row without a double these two were 0 from the start; in the others the
            // arrival has to clear them, or player 0 would throw again instead of passing the
            // turn.
            EXPECT_EQ(0, +(info->m_iDoubleCount)) << row.name;
            EXPECT_EQ(0, +(info->m_bThrowAgain)) << row.name;
            EXPECT_EQ(1, host.GetNowTurnPNum()) << row.name;  // the doubles are cancelled: the turn passes
            EXPECT_EQ(std::vector<std::string>({"InitFlagIsland(0)"}), host.skills.Of("InitFlagIsland")) << row.name;
        }
    }
}

TEST(Movement, ArrivalHooksMayTakeTheArrivalOver) {
    RecordingHost host("arrivalhooks");
    Playing(host);
    host.GetGamePlayInfo(0)->m_iPos = 12;
    host.skills.takeOver = {"MoveEnd"};
    host.Clear();
    host.ProcessBoardBlock(true);
    // MoveEnd is normally called twice, with 1 and then 0 as the third argument. Taking over the
    // first call stops the second one, the land hooks and the messages.
    EXPECT_EQ(std::vector<std::string>({"MoveEnd(0,12,1,0,1)"}), host.skills.calls);
    EXPECT_TRUE(host.room.packets.empty());
    // Without them: both end hooks, the land hooks, then the build question.
    host.skills.takeOver.clear();
    host.skills.calls.clear();
    host.ProcessBoardBlock(true);
    EXPECT_EQ(std::vector<std::string>({"MoveEnd(0,12,1,0,1)", "MoveEnd(0,12,0,0,1)", "ArriveLand(0,12,0)"}),
              host.skills.calls);
    EXPECT_EQ(TURN_STATE_CHANGE_STRUCT_ASK, host.GetTurnState());
    // The land hooks wait while a kept card other than 32 is in use.
    host.SetKeepChanceCardUseState(2);
    host.SetKeepChanceCardUseNo(17);
    host.skills.calls.clear();
    host.ProcessBoardBlock(true);
    EXPECT_TRUE(host.skills.Of("ArriveLand").empty());
}

TEST(Movement, OwnLandmarkOnTheSpaceBoardOffersTheBlackHole) {
    RecordingHost host("ownlandmark");
    Playing(host);
    host.room.GetRoomInfo()->mapKind = MapKind_Space;
    stSTRUCT_INFO* record = host.GetStructInfo(12);
    record->bOwnerFlag = 1;
    record->OwnerServPNum = 0;
    // The owner alone would make this a plain city of player 0; the landmark on it is what this
    // arrival is about. The offer below names the landmark's own block, 12, as its position.
    SetStructBuild(record, PROPERTY_KIND_LANDMARK);
    host.GetGamePlayInfo(0)->m_iPos = 12;
    host.Clear();
    host.ProcessBoardBlock(true);
    EXPECT_EQ(TURN_STATE_BLACKHOLE_CHOOSE, host.GetTurnState());
    ASSERT_EQ(1u, host.Of(SC_BLACKHOLE_CHOOSE).size());
    const SScBlackHoleChoose offer = host.Of(SC_BLACKHOLE_CHOOSE)[0].As<SScBlackHoleChoose>();
    EXPECT_EQ(0, +(offer.iSvrPNum));
    EXPECT_EQ(12, +(offer.iWhiteHollPos));
    EXPECT_EQ(0, +(offer.iCrateType));
    EXPECT_EQ(std::vector<std::string>({"MyLandGoTower(0)"}), host.skills.Of("MyLandGoTower"));
}
