// @file Tests of turn order, game limits, warnings, the parade car, the once-more rule and the block reset.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <string>
#include <vector>

#include "rules/CBoardProcessBase.h"
#include "tests/rules/RecordingHost.h"

using rulestest::RecordedPacket;
using rulestest::RecordingHost;

namespace {

/// Sets the process-wide warning thresholds for one test and restores them after it.
class WarningThresholds {
public:
    // The initialiser list copies the five globals into m_saved before the body overwrites them,
    // so the destructor can put the old values back. This also holds when a fatal ASSERT leaves
    // the test early, because the object is destroyed on that return as well.
    WarningThresholds(int last1, int last2, int blizzard1, int blizzard2, int limitTime)
        : m_saved{GET_WARNING_TURN_LAST_TURN_1, GET_WARNING_TURN_LAST_TURN_2, GET_WARNING_TURN_THEMEPARK_BLIZZARD_1,
                  GET_WARNING_TURN_THEMEPARK_BLIZZARD_2, GET_WARNING_TURN_LIMIT_TIME} {
        Set(last1, last2, blizzard1, blizzard2, limitTime);
    }
    ~WarningThresholds() { Set(m_saved[0], m_saved[1], m_saved[2], m_saved[3], m_saved[4]); }

private:
    // The constructor and the destructor both go through this one function, so the argument order
    // must stay the order of m_saved: two last-turn values, two blizzard values, then the time
    // limit.
    static void Set(int last1, int last2, int blizzard1, int blizzard2, int limitTime) {
        GET_WARNING_TURN_LAST_TURN_1 = last1;
        GET_WARNING_TURN_LAST_TURN_2 = last2;
        GET_WARNING_TURN_THEMEPARK_BLIZZARD_1 = blizzard1;
        GET_WARNING_TURN_THEMEPARK_BLIZZARD_2 = blizzard2;
        GET_WARNING_TURN_LIMIT_TIME = limitTime;
    }
    int m_saved[5]; ///< the thresholds before the test
};

/// A room that plays (State 1) with the given seats, first and current player 0, no opening.
void Playing(RecordingHost& host, std::initializer_list<bool> seatsAi) {
    // Seats are numbered from 0 in list order, and the final value doubles as the player count:
    // {false, false, false} fills seats 0 to 2 and leaves 3.
    int seat = 0;
    for (bool ai : seatsAi) host.Seat(seat++, ai);
    host.room.GetRoomInfo()->State = 1;
    host.room.m_iPlayerCount = seat;
    host.SetMapRgnInfo(nullptr);
    // The current and the first player are set before StartGame, so each test knows whose turn the
    // first DotoNextTurn ends: player 0's.
    host.SetNowTurnPNum(0);
    host.SetFirstPlayerPNum(0);
    host.StartGame();
}

// Collects the states in the order they were sent, which lets a test check what followed a given
// state as well as how often it came. The unary plus turns the field into a plain integer value,
// so no reference is bound to the packet's own member.
std::vector<int> TurnStates(const RecordingHost& host) {
    std::vector<int> states;
    for (const RecordedPacket& packet : host.Of(SC_TURN_STATE)) states.push_back(+(packet.As<SScTurnState>().iTurnState));
    return states;
}

int Count(const std::vector<int>& values, int value) {
    int n = 0;
    for (int v : values)
        if (v == value) ++n;
    return n;
}

/// A story-like host: running out of time does not end the game.
class NoTimeOverHost : public RecordingHost {
public:
    using RecordingHost::RecordingHost;
    bool IsTimeOverFinish() override { return false; }
};

/// A host whose parade car takes over the turn end a given number of times.
class ParadeStopHost : public RecordingHost {
public:
    using RecordingHost::RecordingHost;
    // Returns the count from before the decrement. With stops at 1 the first call returns 1 and
    // takes the turn end over, the second returns 0 and lets the turn pass. The count never goes
    // below 0.
    int DotoParadeCarTurn() override { return stops > 0 ? stops-- : 0; }
    int stops = 0; ///< turn ends still taken over
};

}  // namespace

/// The host with its room fixed for the engine's life: a final class that keeps the engine's reads, whose
/// turn end tests a block's own fields before asking them.
template <class Base>
class FixedRoomHost final : public Base {
public:
    // Base is built first, so the room already exists when its address is handed over. The
    // explicit this-> is needed because the names come from a base that depends on the template
    // parameter.
    explicit FixedRoomHost(const std::string& name) : Base(name) { this->SetFixedHostRoom(this, &this->room); }
};

// Ends turns on an owned beach and follows its toll counter. The host has to offer a stops member,
// as ParadeStopHost does, because the central case is one visit whose turn end runs twice.
template <class Host>
void BeachTollCountRisesOncePerVisit(const char* name) {
    SCOPED_TRACE(name);
    Host host(name);
    // The block type is written before Playing, so the beach is in place when the game starts.
    host.board.stRgn[10].ePosType = PosType_Beach;
    Playing(host, {false, false});
    stSTRUCT_INFO* beach = host.GetStructInfo(10);
    beach->bOwnerFlag = 1;
    beach->OwnerServPNum = 1;
    // Both players stand on the beach, so whichever of them ends a turn here ends it on block 10.
    host.GetGamePlayInfo(0)->m_iPos = 10;
    host.GetGamePlayInfo(1)->m_iPos = 10;
    host.stops = 1;
    host.DotoNextTurn();  // counted, then the parade car holds the turn
    EXPECT_EQ(0, host.GetNowTurnPNum());
    EXPECT_EQ(1, +(beach->iPayTollCnt));
    host.DotoNextTurn();  // the same turn end again: no second count
    EXPECT_EQ(1, host.GetNowTurnPNum());
    EXPECT_EQ(1, +(beach->iPayTollCnt));
    // Player 1 is up now, so these four turn ends belong to players 1, 0, 1 and 0, with player 1
    // being the owner. The count has to go from 1 to exactly 3, not to 5.
    for (int turn = 0; turn < 4; ++turn) host.DotoNextTurn();  // later visits count, up to 3
    EXPECT_EQ(3, +(beach->iPayTollCnt));
    // Just the flag is cleared. OwnerServPNum still holds 1, so the flag alone has to tell that
    // nobody owns the block.
    beach->bOwnerFlag = 0;
    beach->iPayTollCnt = 0;
    host.DotoNextTurn();  // an unowned beach is not counted
    EXPECT_EQ(0, +(beach->iPayTollCnt));
}

TEST(TurnOrder, BeachTollCountRisesOncePerVisitEvenWhenTheTurnEndIsEnteredAgain) {
    // The same checks run on the plain host and on the one with a fixed room, so both ways through
    // the turn end must give the same counts.
    BeachTollCountRisesOncePerVisit<ParadeStopHost>("beach");
    BeachTollCountRisesOncePerVisit<FixedRoomHost<ParadeStopHost>>("beachfixed");
}

// With player 0 gone, a round can no longer be recognised by the turn coming back to the first
// player. The game must still use up its two game turns and finish, where a count tied to player 0
// would stay at 2.
TEST(TurnOrder, GameTurnsStillCountAfterTheFirstPlayerLeft) {
    RecordingHost host("firstleft");
    Playing(host, {true, true, true});
    host.room.GetRoomInfo()->shLeftGameTurnCount = 2;
    host.room.GetRoomInfo()->shMAXGameTurnCount = 2;
    host.DotoNextTurn();                      // 0 -> 1
    host.GetPlayState(0)->PlayState = 0;      // the first player leaves
    // Ten is only a bound that keeps a game which never ends from hanging the test. Four more
    // calls are expected: 1 to 2, 2 to 1, 1 to 2, and the one that ends the game.
    for (int turn = 0; turn < 10 && host.room.gameOvers.empty(); ++turn) host.DotoNextTurn();
    std::vector<int> players, left;
    for (const RecordedPacket& packet : host.Of(SC_TURN_CHANGED)) {
        players.push_back(+(packet.As<SScTurnChanged>().iSvrPNum));
        left.push_back(+(packet.As<SScTurnChanged>().iLeftTurnToTheEnd));
    }
    // The first game turn ends when the turn is back with player 1 (the next one in the game).
    EXPECT_EQ(std::vector<int>({1, 2, 1, 2}), players);
    // The count drops from 2 to 1 in the packet that gives the turn back to player 1. The next
    // drop would reach 0, and that turn end finishes the game without sending another turn change.
    EXPECT_EQ(std::vector<int>({2, 2, 1, 1}), left);
    ASSERT_EQ(1u, host.room.gameOvers.size());
    EXPECT_EQ(FinishType_Turn, host.room.gameOvers[0].first);
}

TEST(TurnOrder, TimeRunsOutWithoutEndingTheGameWhenTheHostSaysSo) {
    NoTimeOverHost host("notimeover");
    Playing(host, {true, true});
    // The time is already used up before the first turn end, so a host that did end games on time
    // would report a finish other than FinishType_Turn.
    host.room.GetRoomInfo()->shLeftGameTimeSec = 0;
    host.room.GetRoomInfo()->shLeftGameTurnCount = 2;
    for (int turn = 0; turn < 10 && host.room.gameOvers.empty(); ++turn) host.DotoNextTurn();
    ASSERT_EQ(1u, host.room.gameOvers.size());
    EXPECT_EQ(FinishType_Turn, host.room.gameOvers[0].first);  // the turn limit, not the time
    // Two players with two game turns make four turn ends. The first three pass the turn on and
    // the fourth ends the game, which leaves three packets.
    EXPECT_EQ(3u, host.Of(SC_TURN_CHANGED).size());
}

TEST(TurnOrder, LastTurnAndTimeWarningsArePostedOnceEach) {
    struct Row {
        const char* name;
        int last1, last2, limitTime;
        int warnings;  // states 56 entered over a game of 4 game turns
    };
    // The games start with 4 turns left, so a threshold of -9 is never reached and switches that
    // warning off. In the last row both causes fall on the start with 3 turns left and must share
    // one warning state.
    const Row rows[] = {
        {"time warning once per game", -9, -9, 30000, 1},
        {"time not below the limit", -9, -9, 10, 0},
        {"two last-turn thresholds", 2, 1, 0, 2},
        {"equal thresholds post one", 2, 2, 0, 1},
        {"time and last turn at the same turn start merge", 3, -9, 30000, 1},
    };
    for (const Row& row : rows) {
        // Built inside the loop, so the globals are restored before the next row sets its own
        // values.
        WarningThresholds thresholds(row.last1, row.last2, -9, -9, row.limitTime);
        RecordingHost host("warnings");
        host.Seat(0, true);
        host.Seat(1, true);
        host.room.GetRoomInfo()->shLeftGameTurnCount = 4;
        host.room.GetRoomInfo()->shMAXGameTurnCount = 4;
        // Seeding again for every row restarts the drand48 sequence, so a row's game does not
        // depend on how many numbers the rows before it drew.
        srand48(21);
        host.room.RealStartGame();
        host.RunUntilOver(500, 5000);
        ASSERT_EQ(1u, host.room.gameOvers.size()) << row.name;
        EXPECT_EQ(FinishType_Turn, host.room.gameOvers[0].first) << row.name;
        const std::vector<int> states = TurnStates(host);
        EXPECT_EQ(row.warnings, Count(states, TURN_STATE_WARNING_TURN_LAST_TURN)) << row.name;
        // A warning state is followed by the same player's turn start: the throw, or the island choice
        // of a player who waits on the island.
        for (size_t i = 0; i + 1 < states.size(); ++i) {
            // The loop runs while i + 1 is below the size, which keeps the look at the next state
            // inside the list. Writing size() - 1 instead would wrap to a huge number on an empty
            // list.
            if (states[i] == TURN_STATE_WARNING_TURN_LAST_TURN) {
                EXPECT_TRUE(states[i + 1] == TURN_STATE_THROW_DICE || states[i + 1] == TURN_STATE_ISLAND_CHARGE_CHOOSE)
                    << row.name << ": " << states[i + 1];
            }
        }
        // The flag follows the time limit alone: set for the rows with 30000, clear for those with
        // 10 or 0. In the merged row it must be set even though the time warning got no state of
        // its own.
        EXPECT_EQ(row.limitTime > 10 ? 1 : 0, +(host.room.m_bTimeWarningSent)) << row.name;
    }
}

TEST(TurnOrder, ThemeParkBlizzardWarningsOpenNightAndParadeCar) {
    // The last-turn thresholds are out of reach and the time limit is 0, which leaves the two
    // blizzard thresholds, 4 and 2, as the warnings under test.
    WarningThresholds thresholds(-9, -9, 4, 2, 0);
    RecordingHost host("blizzard");
    host.Seat(0, true);
    host.Seat(1, true);
    host.room.GetRoomInfo()->mapKind = MapKind_ThemePark;
    host.room.GetRoomInfo()->shLeftGameTurnCount = 8;
    host.room.GetRoomInfo()->shMAXGameTurnCount = 8;
    host.room.RealStartGame();
    std::vector<int> seen;        // blizzard and parade-car packets, in order
    std::vector<int> leftAtSeen;  // game turns left when each was sent
    int blizzardStates = 0;
    // This index lives outside the frame loop, so every packet is looked at once, in the frame
    // that recorded it. Resetting it per frame would list the same packets again.
    size_t read = 0;
    int frames = 0;
    while (host.room.GetRoomInfo()->State == 1 && frames++ < 8000) {
        host.Frame(500);
        for (; read < host.room.packets.size(); ++read) {
            const RecordedPacket& packet = host.room.packets[read];
            if (packet.id == SC_THEMEPARK_BEFORE_OPENNIGHT || packet.id == SC_THEMEPARK_OPENNIGHT ||
                packet.id == SC_THEMEPARK_PARADE_CAR_COME_OUT) {
                seen.push_back(packet.id);
                // The packets do not carry the number of turns left, so it is read from the room
                // right after the frame that sent them. Running several frames between reads would
                // pair a packet with a later count.
                leftAtSeen.push_back(host.room.GetRoomInfo()->shLeftGameTurnCount);
            }
            if (packet.id == SC_THEMEPARK_BEFORE_OPENNIGHT || packet.id == SC_THEMEPARK_OPENNIGHT) {
                // The size is a fatal check because the next line reads body[0], which an empty
                // body does not have.
                ASSERT_EQ(1u, packet.body.size());
                EXPECT_EQ(1, packet.body[0]) << "the client acts only on a set byte";
            }
            if (packet.id == SC_THEMEPARK_PARADE_CAR_COME_OUT) {
                const int32_t block = packet.As<int32_t>();
                EXPECT_GE(block, 0);
                EXPECT_LT(block, RecordingHost::kBlocks);
                EXPECT_EQ(block, +(host.room.GetEtcRoomInfo()->iParadeCarPos));
            }
            if (packet.id == SC_TURN_STATE &&
                packet.As<SScTurnState>().iTurnState == TURN_STATE_WARNING_TURN_THEMEPARK_BLIZZARD)
                ++blizzardStates;
        }
        // Checked after every frame, so the night may not open early, for instance at the first
        // warning with 4 turns left.
        if (host.room.GetRoomInfo()->shLeftGameTurnCount > 2) {
            EXPECT_EQ(0, +(host.room.GetEtcRoomInfo()->bThemeParkOpenNight));
        }
    }
    EXPECT_EQ(std::vector<int>({SC_THEMEPARK_BEFORE_OPENNIGHT, SC_THEMEPARK_PARADE_CAR_COME_OUT,
                                SC_THEMEPARK_OPENNIGHT}),
              seen);
    // The advance notice comes at the first threshold, 4, the parade car one game turn later at 3,
    // and the open night at the second threshold, 2.
    EXPECT_EQ(std::vector<int>({4, 3, 2}), leftAtSeen);
    // One state for each threshold. The parade car comes out without a warning state of its own.
    EXPECT_EQ(2, blizzardStates);
    EXPECT_EQ(1, +(host.room.GetEtcRoomInfo()->bParadeCar));
    EXPECT_EQ(1, +(host.room.GetEtcRoomInfo()->bThemeParkOpenNight));
    ASSERT_EQ(1u, host.room.gameOvers.size());
}

// The blackout countdown takes one step per turn end, however many blocks come out of it.
TEST(TurnOrder, BlackoutCountsDownOneStepPerTurnEnd) {
    // Deriving from the host gives the test access to m_iBlackOutCount. Countdown returns a
    // reference, so the same function both sets the start value and reads the result.
    struct BlackoutHost : RecordingHost {
        using RecordingHost::RecordingHost;
        int32_t& Countdown() { return m_iBlackOutCount; }
    };
    BlackoutHost host("blackout");
    Playing(host, {false, false});
    ASSERT_NE(nullptr, host.GetStructInfo(6));
    host.GetStructInfo(5)->cBlackOutCnt = 1;
    host.GetStructInfo(6)->cBlackOutCnt = 3;
    // Two blocks are blacked out, with 1 and 3 turns to go. The first turn end takes them to 0 and
    // 2 and the countdown from 2 to 1. The second takes block 6 to 1 and leaves the countdown at
    // 1.
    host.Countdown() = 2;
    host.DotoNextTurn();
    EXPECT_EQ(0, +(host.GetStructInfo(5)->cBlackOutCnt));
    EXPECT_EQ(2, +(host.GetStructInfo(6)->cBlackOutCnt)) << "one turn of blackout per turn end";
    EXPECT_EQ(1, host.Countdown()) << "block 5 came out";
    host.DotoNextTurn();
    EXPECT_EQ(1, +(host.GetStructInfo(6)->cBlackOutCnt));
    EXPECT_EQ(1, host.Countdown()) << "no block came out";
}

TEST(TurnOrder, FinishWarningHoldsTheTurnUntilItsStateIsProcessed) {
    RecordingHost host("finishflow");
    Playing(host, {false, false});
    // The 0 and the 7 come back as iSvrPNum and iRgnNum of the packet. The warning is only queued
    // here; the next turn end sends it.
    host.AddWarningTurnMassage(TURN_STATE_WARNING_TURN_FINISH_GAME, 0, 7, 0);
    host.DotoNextTurn();
    ASSERT_EQ(1u, host.Of(SC_CHECK_FINISH_WARNNING).size());
    const SScGameFinishWarnning sent = host.Of(SC_CHECK_FINISH_WARNNING)[0].As<SScGameFinishWarnning>();
    EXPECT_EQ(0, +(sent.iSvrPNum));
    EXPECT_EQ(7, +(sent.iRgnNum));
    // The turn end stopped half-way: the warning is the current state, player 0 is still up, and
    // no turn change has gone out.
    EXPECT_EQ(TURN_STATE_WARNING_TURN_FINISH_GAME, host.GetTurnState());
    EXPECT_EQ(0, host.GetNowTurnPNum());
    EXPECT_TRUE(host.Of(SC_TURN_CHANGED).empty());
    host.ProcessTurnState(false);  // the acknowledgement: the turn ends now
    EXPECT_EQ(1, host.GetNowTurnPNum());
    EXPECT_EQ(1u, host.Of(SC_TURN_CHANGED).size());
    // Still one packet, so the queued warning was used up when it was sent. Were it left in the
    // queue, the second turn end would send it again and the turn would never pass.
    EXPECT_EQ(1u, host.Of(SC_CHECK_FINISH_WARNNING).size());
}

TEST(TurnOrder, OnceMoreFlagIsClearedForEveryoneAndTheTurnPasses) {
    struct Row {
        const char* name;
        int posType;
    };
    const Row rows[] = {
        {"city block", PosType_State},
        {"travel block", PosType_SpaceTravel},
        {"island block", PosType_DesertedIsland},
    };
    for (const Row& row : rows) {
        RecordingHost host("oncemore");
        host.board.stRgn[5].ePosType = static_cast<uint8_t>(row.posType);
        Playing(host, {false, false, false});
        host.GetGamePlayInfo(0)->m_iPos = 5;
        // All three players get the flag although the call names only player 0, which shows that
        // the clearing is not limited to the player whose turn ends.
        for (int p = 0; p < 3; ++p) host.GetGamePlayInfo(p)->m_bOnceMore = 1;
        EXPECT_FALSE(host.DotoNextTurn_OnceMoreDoDice(0)) << row.name;  // no skill takes the turn over
        for (int p = 0; p < 3; ++p) EXPECT_EQ(0, +(host.GetGamePlayInfo(p)->m_bOnceMore)) << row.name << p;
        // The direct call above has cleared the flag, so it is set again to take the whole turn
        // end through the same rule. Player 1 must be next, so player 0 gets no second throw.
        host.GetGamePlayInfo(0)->m_bOnceMore = 1;
        host.DotoNextTurn();
        EXPECT_EQ(1, host.GetNowTurnPNum()) << row.name;
        EXPECT_EQ(0, +(host.GetGamePlayInfo(0)->m_bOnceMore)) << row.name;
    }
    RecordingHost host("oncemore_none");
    Playing(host, {false});
    EXPECT_FALSE(host.DotoNextTurn_OnceMoreDoDice(0));
    EXPECT_FALSE(host.DotoNextTurn_OnceMoreDoDice(6));  // no record
}

TEST(TurnOrder, BlockResetForANewOwner) {
    struct Row {
        const char* name;
        int a, b;
        // Expected cTakeOverMoneyDefX2 after the reset, which starts at 1 in every row. It becomes
        // 2 only when a and b are both 0. Any non-zero value, -1 included, brings it to 0.
        int defence;
    };
    const Row rows[] = {
        {"both clear", 0, 0, 2},
        {"first set", -1, 0, 0},
        {"second set", 0, 1, 0},
    };
    for (const Row& row : rows) {
        RecordingHost host("rgnreset");
        Playing(host, {false, false});
        stSTRUCT_INFO* record = host.GetStructInfo(6);
        record->bOwnerFlag = 1;
        record->OwnerServPNum = 1;
        record->cLandMarkPassMoneyx2 = 3;
        record->cSkillMyLandPassMoneyToX2 = 1;
        record->cPassStartRandRgnX2Cnt = 2;
        record->ucPassMoneyMultiCnt = 4;
        record->cStillPassMulti = 2;
        record->cTakeOverMoneyDefX2 = 1;
        host.DotoRgnChangeInitVariable(1, 6, false, row.a, row.b);
        // The five boosts start at 3, 1, 2, 4 and 2 and must all be 0 in every row, whatever a and
        // b are, so one sum is enough.
        EXPECT_EQ(0, record->cLandMarkPassMoneyx2 + record->cSkillMyLandPassMoneyToX2 +
                         record->cPassStartRandRgnX2Cnt + record->ucPassMoneyMultiCnt + record->cStillPassMulti)
            << row.name;
        EXPECT_EQ(row.defence, +(record->cTakeOverMoneyDefX2)) << row.name;
        EXPECT_EQ(1, +(record->bOwnerFlag)) << row.name;  // ownership untouched
    }
    RecordingHost host("rgnreset_off");
    Playing(host, {false});
    // kBlocks is the first index past the last block and -1 the one before the first. There is
    // nothing to compare afterwards; the calls just have to return without touching a record.
    host.DotoRgnChangeInitVariable(0, RecordingHost::kBlocks, true);  // off the board: nothing
    host.DotoRgnChangeInitVariable(0, -1, true);
}

TEST(TurnOrder, TeamMateOnlyInTeamGames) {
    RecordingHost host("team");
    Playing(host, {false, false, false, false});
    // Players 0 and 3 form one team, 1 and 2 the other. The teams are already set for the first
    // check, so the -1 there comes from cTeamFlag and not from missing teams.
    const uint8_t teams[4] = {1, 2, 2, 1};
    for (int p = 0; p < 4; ++p) host.GetPlayState(p)->Team = teams[p];
    EXPECT_EQ(-1, host.GetMyTeamPNum(0));
    host.room.GetRoomInfo()->cTeamFlag = 1;
    EXPECT_EQ(3, host.GetMyTeamPNum(0));
    EXPECT_EQ(2, host.GetMyTeamPNum(1));
    // Seats run from 0 to 3, so 4 is no player and gives -1 even in a team game.
    EXPECT_EQ(-1, host.GetMyTeamPNum(4));
    host.room.GetRoomInfo()->cTeamFlag = 2;  // single team
    EXPECT_EQ(-1, host.GetMyTeamPNum(0));
}

// At the turn end the toll charged on another team's block has used up the block's one-time toll boosts;
// the boosts on the player's own block (set there for the next visitor) stay.
template <class Host>
void TurnEndClearsTheOneTimeTollBoosts(const char* name) {
    SCOPED_TRACE(name);
    // Player 0 ends the turn on block 6. Owner 1 makes it another player's block, so the boosts
    // are used up; owner 0 makes it the player's own, so they stay. Each round builds a new host,
    // so no record carries over.
    for (int owner : {1, 0}) {
        Host host(name);
        Playing(host, {false, false});
        stSTRUCT_INFO* record = host.GetStructInfo(6);
        record->bOwnerFlag = 1;
        record->OwnerServPNum = owner;
        record->cLandMarkPassMoneyx2 = 4;
        record->cPassStartRandRgnX2Cnt = 1;
        record->cTakeOverMoneyDefX2 = 2;
        record->cStillPassMulti = 3;
        record->bMonopolyFlag = 1;  // not a one-time boost
        host.GetGamePlayInfo(0)->m_iPos = 6;
        // Drops what the setup recorded, so the SC_RGN_CHANGED count below covers the turn end
        // alone.
        host.Clear();
        host.DotoNextTurn();
        const bool charged = owner == 1;
        EXPECT_EQ(charged ? 0 : 4, +(record->cLandMarkPassMoneyx2)) << owner;
        EXPECT_EQ(charged ? 0 : 1, +(record->cPassStartRandRgnX2Cnt)) << owner;
        EXPECT_EQ(charged ? 0 : 2, +(record->cTakeOverMoneyDefX2)) << owner;
        EXPECT_EQ(charged ? 0 : 3, +(record->cStillPassMulti)) << owner;
        EXPECT_EQ(1, +(record->bMonopolyFlag)) << owner;
        // The four cleared fields go out in one packet, not one each, and a block left as it was
        // sends none.
        EXPECT_EQ(charged ? 1u : 0u, host.Of(SC_RGN_CHANGED).size()) << owner;
        EXPECT_EQ(1, host.GetNowTurnPNum()) << owner;
    }
}

TEST(TurnOrder, TurnEndClearsTheOneTimeTollBoostsOfAChargedBlock) {
    TurnEndClearsTheOneTimeTollBoosts<RecordingHost>("oneoff");
    TurnEndClearsTheOneTimeTollBoosts<FixedRoomHost<RecordingHost>>("oneofffixed");
}
