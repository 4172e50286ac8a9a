// @file Tests of the turn engine: start sequence, state timing with escalation, stuck states, turns and limits.
#include "rules/CBoardProcessBase.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "host/engine/Clock.h"
#include "rules/CRulesTickSource.h"
#include "tests/rules/RecordingHost.h"
#include "tests/rules/RulesDataSet.h"

using rulestest::RecordedPacket;
using rulestest::RecordingHost;

namespace {

// Only the SC_TURN_STATE packets are read, in the order they were sent, so a state entered with
// the broadcast suppressed does not show up in the result. The unary plus turns the field into a
// plain integer value, so no reference to the packet field itself is taken; the checks below use
// it for the same reason.
std::vector<int> TurnStates(const RecordingHost& host) {
    std::vector<int> states;
    for (const RecordedPacket& packet : host.Of(SC_TURN_STATE)) states.push_back(+(packet.As<SScTurnState>().iTurnState));
    return states;
}

/// A host whose room plays (State 1) with the given seats, current player 0, no opening.
void PlayWithoutOpening(RecordingHost& host, std::initializer_list<bool> seatsAi) { host.StartPlaying(seatsAi); }

// Four frames carry a human and a computer player from the room start to the first throw. Each
// step equals the time of the state it ends, so a changed state time moves every later packet.
TEST(CBoardProcessBase, StartSequenceRunsTheOpeningToTheFirstThrow) {
    RecordingHost host("start");
    host.Seat(0, false);
    host.Seat(1, true);
    host.room.m_bReadyAction = 1;  // scripted games: the human throws first
    host.room.RealStartGame();
    host.Frame(10000);  // order cards: everybody gets the first free card
    host.Frame(5000);   // forced 5 s, then the start-of-game effects
    host.Frame(5000);   // level-1 time of the effects (the order-card timeout raised the level)
    host.Frame(2000);   // level-2 time of the magic-item state, then the turn begins

    // By step: start info, two states and the order-card request come first. The 10 s timeout
    // gives each player a card and an automatic level, then enters the done effect. That effect
    // ends without a level packet, because a miss in the opening does not escalate. The next miss
    // sends one more SC_AUTOPLAY, and the last step changes the turn before it asks for the throw.
    const std::vector<int> ids = {SC_STARTINFO,         SC_TURN_STATE, SC_TURN_STATE,    SC_DECISION_PLAY_TURN,
                                  SC_DECIDED_PLAY_TURN, SC_AUTOPLAY,   SC_DECIDED_PLAY_TURN, SC_AUTOPLAY,
                                  SC_TURN_STATE,        SC_TURN_STATE, SC_AUTOPLAY,      SC_CHANGE_WIN_TOT_GAIN_MONAY,
                                  SC_TURN_STATE,        SC_TURN_CHANGED, SC_TURN_STATE,  SC_DO_TO_THROW_DICE};
    EXPECT_EQ(ids, host.Ids());
    // These are the six SC_TURN_STATE packets of the list above, in the same order. The checks
    // further down pick packets by index, so an extra state would shift them.
    const std::vector<int> states = {TURN_STATE_CHARACTER_SELECT, TURN_STATE_DECISION_PLAY_TURN,
                                     TURN_STATE_DECISION_PLAY_TURN_DONE_EFFECT, TURN_STATE_FESTIVAL_EFFECT,
                                     TURN_STATE_MASIC_ITEM_EFFECT, TURN_STATE_THROW_DICE};
    EXPECT_EQ(states, TurnStates(host));
    ASSERT_EQ(GAME_START_INFO_SIZE, static_cast<int>(host.room.packets[0].body.size()));
    EXPECT_EQ(0, +(host.Of(SC_DECISION_PLAY_TURN)[0].As<SScDecisionPlayTurn>().iFirstTurnSvrPNum));

    // Both players let the card choice run out, so cards go out in seat order: seat 0 takes
    // position 0 and seat 1 the next free position, 1. The decided slots must hold the same
    // pairing.
    const std::vector<RecordedPacket> cards = host.Of(SC_DECIDED_PLAY_TURN);
    EXPECT_EQ(0, +(cards[0].As<SScDecidedPlayTurn>().iSelectTurnCardPos));
    EXPECT_EQ(1, +(cards[1].As<SScDecidedPlayTurn>().iSvrPNum));
    EXPECT_EQ(1, +(cards[1].As<SScDecidedPlayTurn>().iSelectTurnCardPos));
    EXPECT_EQ(0, +(host.room.m_iDecidedSlot[0]));
    EXPECT_EQ(1, +(host.room.m_iDecidedSlot[1]));

    // Index 2 is the third state packet, the done effect of the card choice. The stop flag means
    // that no table extras lengthen it, so 5000 ms in one step is enough to end it.
    const SScTurnState done = host.Of(SC_TURN_STATE)[2].As<SScTurnState>();
    EXPECT_EQ(5, +(done.iTurnLimitSec));  // forced 5 s, reported as both times
    EXPECT_EQ(5, +(done.iTurnOriSec));
    EXPECT_EQ(1, +(done.bStopTimeCheckFlag));

    // The first turn of a cycle still reports the full count of turns; the count goes down only
    // after everybody in the cycle has played.
    const SScTurnChanged turn = host.Of(SC_TURN_CHANGED)[0].As<SScTurnChanged>();
    EXPECT_EQ(0, +(turn.iSvrPNum));
    EXPECT_EQ(20, +(turn.iLeftTurnToTheEnd));
    EXPECT_EQ(1, +(turn.bIsMyTurnEffect));
    // A plain first throw: two dice, no repeat after a double, and an empty skill record, whose
    // skill type is 0 and whose count limit is -1.
    const stScDotoThrowDice dice = host.Of(SC_DO_TO_THROW_DICE)[0].As<stScDotoThrowDice>();
    EXPECT_EQ(0, +(dice.iSvrPNum));
    EXPECT_EQ(2, +(dice.iDiceCount));
    EXPECT_EQ(0, +(dice.bThrowAgain));
    EXPECT_EQ(0, +(dice.stSkill.iSkillType));
    EXPECT_EQ(-1, +(dice.stSkill.iLimitSkill_MaxCount));
    EXPECT_EQ(0, host.GetFirstPlayerPNum());
    // Play orders are counted from 0, beginning with the first player, so the human in seat 0 gets
    // 0 and seat 1 gets 1.
    EXPECT_EQ(0, +(host.GetGamePlayInfo(0)->m_iPlayOrder));
    EXPECT_EQ(1, +(host.GetGamePlayInfo(1)->m_iPlayOrder));
    EXPECT_EQ(std::vector<int>({500}), host.badNetwork);  // the missed effect deadline reached level 2

    // The throw runs out: the engine throws for the player (gauge 0) and notes it.
    host.Clear();
    // The player is at level 2 by now, so the throw lasts 2 s instead of the base 10 s. No
    // SC_AUTOPLAY follows this miss, since the level cannot rise above 2.
    host.Frame(2000);
    // The state change goes out before the throw result, and the time-over notice comes last. The
    // order is part of the expectation, because the whole list is compared.
    const std::vector<int> next = {SC_TURN_STATE, SC_DONE_THROW_DICE, SC_GAME_NOTIFY};
    EXPECT_EQ(next, host.Ids());
    const SScTurnState effect = host.Of(SC_TURN_STATE)[0].As<SScTurnState>();
    EXPECT_EQ(TURN_STATE_THROW_DICE_EFFECT, +(effect.iTurnState));
    EXPECT_EQ(0, +(effect.iSvrPNum));
    EXPECT_EQ(2, +(effect.iTurnLimitSec));  // the level-2 time
    const SScDoneThrowDice thrown = host.Of(SC_DONE_THROW_DICE)[0].As<SScDoneThrowDice>();
    EXPECT_EQ(0, +(thrown.iSvrPNum));
    EXPECT_EQ(0, +(thrown.applyAbilityDiceGage));
    const SScGameNotify notice = host.Of(SC_GAME_NOTIFY)[0].As<SScGameNotify>();
    EXPECT_EQ(0, +(notice.iSvrPNum));
    EXPECT_EQ(GAME_NOTIFY_KIND_TIME_OVER, +(notice.iGameNotifyKind));
    EXPECT_EQ(-1, +(notice.iGameNotifyExtra));
}

// Checks the edge of the deadline to the millisecond: 3999 ms into a 4 s state it still waits, and
// at 4000 ms it is processed. A comparison that needed the tick to be past the deadline would fail
// the second half.
TEST(CBoardProcessBase, DeadlineIsDueExactlyAtItsTick) {
    RecordingHost host("deadline");
    PlayWithoutOpening(host, {false, false});
    // The arguments are the state, the player, the stop flag that leaves out the extras, the flag
    // that suppresses the broadcast, and the forced time in seconds, where 0 means the table time.
    host.SetTurnState(TURN_STATE_TAX, 0, true, true, 4);  // 4 s, no extras, no broadcast
    host.Frame(3999);
    EXPECT_EQ(TURN_STATE_TAX, host.GetTurnState());
    // The computer-player hook receives the time left, 4000 - 3999 = 1 ms. A due frame does not
    // call it, as the last row of the frame table further down shows.
    EXPECT_EQ(std::vector<unsigned long>({1}), host.aiChecks);
    EXPECT_TRUE(host.IsLimitTurnTimeArmed());
    host.Frame(1);
    EXPECT_EQ(TURN_STATE_THROW_DICE, host.GetTurnState());  // processed: the turn went on
    // Ending the tax state passes the turn from player 0 to player 1, whose throw state starts in
    // the same frame.
    EXPECT_EQ(1, host.GetNowTurnPNum());
}

/// A tick source the engine must call for every read (not a stepped one), counting the reads.
class CountingTickSource : public CRulesTickSource {
public:
    explicit CountingTickSource(uint32_t start) : now(start) {}
    // Reading does not move the tick. Time passes only when a test changes now, so the number of
    // reads has no influence on the deadlines.
    uint32_t GetTickCount() override {
        ++reads;
        return now;
    }
    uint32_t now;   ///< the tick answered
    int reads = 0;  ///< GetTickCount calls
};

/// The recording host, also counting the timed processing hook.
class LoggingHost : public RecordingHost {
public:
    using RecordingHost::RecordingHost;
    // Calls with false, made when a state is processed without a timeout, are left out, so the
    // counter shows the timed path alone.
    void TURN_LOG(bool timedOut) override { timedLogs += timedOut ? 1 : 0; }
    int timedLogs = 0; ///< TURN_LOG(true) calls
};

TEST(CBoardProcessBase, FramesBeforeTheDeadlineCallTheHooksReadTheTickOnceAndRunTheGameClock) {
    // A 4 s state entered at tick T, then frames: each before the deadline reads the tick once, logs and
    // tells the computer-player hook the time left; the game clock starts at the first frame and counts
    // whole seconds from it, at most two a frame; a tick set back holds the count. The last frame is due.
    struct Frame {
        const char* name;
        // Signed and 64 bits wide so that a row can hold a step back in time; it is cut to 32 bits
        // only when it is applied.
        int64_t stepMs;                 // tick step before the frame (negative: set back)
        std::vector<unsigned long> ai;  // CheckAIProcess calls of the frame
        short seconds;                  // game seconds left after the frame
        int reads;                      // tick reads of the frame (a source that is called)
    };
    // Time left runs 4000, 3001, 3000, then stays at 3000 while the tick jumps back, then 500, 1
    // and due. The game clock has 1000 ms behind it at the jump and 3500 ms after the next step,
    // so three whole seconds are gone and 1800 becomes 1797. At 4000 ms the fourth second is
    // complete, giving 1796.
    const Frame frames[] = {
        {"first frame: the game clock starts", 0, {4000}, 1800, 1},
        {"within its first second", 999, {3001}, 1800, 1},
        {"the second is over", 1, {3000}, 1799, 1},
        {"tick set back an hour: the count holds", -3600000, {3000}, 1799, 1},
        {"two and a half seconds: two game seconds", 2500, {500}, 1797, 1},
        {"just before the deadline", 499, {1}, 1797, 1},
        {"due: processed (the turn change reads it too), one more game second", 1, {}, 1796, 4},
    };
    struct Source {
        const char* name;
        uint32_t start;
        bool stepped;
    };
    // From a start of 1000 the tick stands at 2000 when the hour is taken off, so the 32-bit value
    // passes below 0 and lands near the top of its range. The time left and the game clock must
    // hold there just as they do from the high start.
    const Source sources[] = {
        {"stepped", 1000, true},
        {"stepped across the wrap", 0xFFFFF000u, true},
        {"called", 1000, false},
        {"called across the wrap", 0xFFFFF000u, false},
    };
    for (const Source& source : sources) {
        LoggingHost host("idle_frames", source.start);
        CountingTickSource counting(source.start);
        // The source is handed over before the game starts, so the deadline and the game clock are
        // measured on the same tick that the frames advance.
        if (!source.stepped) host.SetTickSource(&counting);
        PlayWithoutOpening(host, {false, false});
        host.SetTurnState(TURN_STATE_TAX, 0, true, true, 4);  // 4 s, no extras, no broadcast
        for (const Frame& frame : frames) {
            host.aiChecks.clear();
            host.timedLogs = 0;
            counting.reads = 0;
            // The conversion works modulo 2^32: -3600000 becomes 4291367296, and adding that to a
            // 32-bit tick moves it back by exactly one hour.
            const uint32_t step = static_cast<uint32_t>(frame.stepMs);
            // Both sources are moved by the same step, although the engine reads only the one it
            // was given. That keeps the loop the same for all four rows.
            host.tick.Advance(step);
            counting.now += step;
            // The frame is processed directly, because the ticks have already been moved by hand,
            // including the counting source that the host does not own.
            host.ProcessBoardProcess();
            const std::string where = std::string(source.name) + ": " + frame.name;
            EXPECT_EQ(frame.ai, host.aiChecks) << where;
            EXPECT_EQ(1, host.timedLogs) << where;
            EXPECT_EQ(frame.seconds, +(host.room.GetRoomInfo()->shLeftGameTimeSec)) << where;
            // With the stepped source the counting one is not plugged in, so its read count says
            // nothing and is not compared.
            if (!source.stepped) {
                EXPECT_EQ(frame.reads, counting.reads) << where;
            }
        }
        EXPECT_EQ(TURN_STATE_THROW_DICE, host.GetTurnState()) << source.name;
        EXPECT_EQ(1, host.GetNowTurnPNum()) << source.name;
    }
}

// Three sources take turns: the host's stepped tick, a counting source, and the default one chosen
// by null. After each switch the earlier source is moved or its reads are counted, to prove that
// the engine has let go of it.
TEST(CBoardProcessBase, TheTickComesFromTheSourceHandedLast) {
    RecordingHost host("tick_source", 1000);
    CountingTickSource counting(1500);
    EXPECT_EQ(1000u, host.GetNowTick());
    host.SetTickSource(&counting);
    EXPECT_EQ(1500u, host.GetNowTick()) << "the count goes on from the new source's value";
    // One read after the switch and one query: handing a source over does not read it by itself.
    EXPECT_EQ(1, counting.reads);
    host.tick.Advance(5000);
    EXPECT_EQ(1500u, host.GetNowTick()) << "the stepped source handed before is not read";
    host.SetTickSource(&host.tick);
    // The stepped source went from 1000 to 6000 while it was not in use. The engine takes up its
    // present value and does not go on from the 1500 it last answered.
    EXPECT_EQ(6000u, host.GetNowTick());
    EXPECT_EQ(2, counting.reads);
    gfx::Clock::advanceMilliseconds(0);  // the default source's tick stands still until moved
    host.SetTickSource(nullptr);
    // The starting value of the default source is not fixed by the test, so only the difference is
    // checked: 250 for the clock's own step, and nothing for the 700 given to the stepped source.
    const uint64_t before = host.GetNowTick();
    host.tick.Advance(700);
    gfx::Clock::advanceMilliseconds(250);
    EXPECT_EQ(before + 250, host.GetNowTick()) << "null: the default source";
    // The clock override is set through static calls and would outlive this host, so it is removed
    // here to let later tests see the normal clock again.
    gfx::Clock::clearOverride();
    EXPECT_EQ(2, counting.reads);
}

// Each row enters one state and compares the deadline with the entry tick plus an expected number
// of milliseconds. The extras lengthen the deadline only, and the packet still reports the time
// without them.
TEST(CBoardProcessBase, EnteringAStateAddsTheTableExtras) {
    struct Row {
        const char* name;
        int state;
        bool stopTimeCheck;
        int force;
        int64_t expectMs;
    };
    // The base time is 10 s. The effect extra of 2 s applies to each row without the stop flag,
    // the throw extra of 3 s only to the throw (15 s), and the boss extra of 4 s only to the boss
    // attack (16 s). A forced 7 s replaces the base but not the extra, giving 9 s.
    const Row rows[] = {
        {"effect extra", TURN_STATE_TAX, false, 0, (10 + 2) * 1000},
        {"throw extra too", TURN_STATE_THROW_DICE, false, 0, (10 + 2 + 3) * 1000},
        {"boss extra too", TURN_STATE_BOSS_ATTACK, false, 0, (10 + 2 + 4) * 1000},
        {"no extras with the stop flag", TURN_STATE_THROW_DICE, true, 0, 10 * 1000},
        {"forced time plus extra", TURN_STATE_TAX, false, 7, (7 + 2) * 1000},
        {"negative forced time is already due", TURN_STATE_TAX, true, -1, -1000},
    };
    for (const Row& row : rows) {
        RecordingHost host(std::string("extras"));
        stTURN_STATE_DATA data = host.rows[row.state];
        data.iEffectExtra = 2;
        data.iThrowExtra = 3;
        data.iBossExtra = 4;
        // SetRow changes the host's table rows, and LoadRows has to follow before the game starts
        // for the engine to work with the changed values.
        host.SetRow(row.state, data);
        ASSERT_TRUE(host.LoadRows());
        PlayWithoutOpening(host, {false});
        const int64_t now = static_cast<int64_t>(host.GetNowTick());
        host.SetTurnState(row.state, 0, row.stopTimeCheck, false, row.force);
        // The deadline is unsigned and stops at 0, so a forced time of -1 on a tick below 1000 is
        // expected as 0 and not as a huge wrapped number.
        int64_t expect = now + row.expectMs;
        if (expect < 0) expect = 0;
        // The full deadline has 64 bits. GetLimitTurnTime returns its low 32 bits, so both views
        // must agree after the cast.
        EXPECT_EQ(static_cast<uint64_t>(expect), host.GetLimitTurnTime64()) << row.name;
        EXPECT_EQ(static_cast<uint32_t>(expect), host.GetLimitTurnTime()) << row.name;
        const SScTurnState sent = host.Of(SC_TURN_STATE).at(0).As<SScTurnState>();
        EXPECT_EQ(row.force != 0 ? row.force : 10, +(sent.iTurnLimitSec)) << row.name;
        EXPECT_EQ(row.force != 0 ? row.force : 10, +(sent.iTurnOriSec)) << row.name;
        EXPECT_EQ(row.stopTimeCheck ? 1 : 0, +(sent.bStopTimeCheckFlag)) << row.name;
    }
}

// Every refused call asks for a broadcast, while the accepted first one suppresses it. The empty
// packet list at the end therefore proves that a refusal neither changes the state nor sends
// anything.
TEST(CBoardProcessBase, SetTurnStateRefusesPlayersOutsideTheSeats) {
    RecordingHost host("refuse");
    PlayWithoutOpening(host, {false});
    host.SetTurnState(TURN_STATE_TAX, 0, false, true, 0);
    // Seats are numbered 0 to 3, so 4 is the first number beyond them and -1 the last one before.
    for (int pnum : {-1, 4, 100}) {
        host.SetTurnState(TURN_STATE_THROW_DICE, pnum, false, false, 0);
        EXPECT_EQ(TURN_STATE_TAX, host.GetTurnState()) << pnum;
    }
    host.hasRoom = false;
    host.SetTurnState(TURN_STATE_THROW_DICE, 0, false, false, 0);
    EXPECT_EQ(TURN_STATE_TAX, host.GetTurnState());
    EXPECT_TRUE(host.room.packets.empty());
}

// Calls the time lookup directly with rows that cover the base times (10 s human, 3 s computer)
// and the times of levels 1 and 2 (5 s and 2 s), then the exceptions of states marked as not
// escalating.
TEST(CBoardProcessBase, StateTimeFollowsTheAutomaticLevel) {
    struct Row {
        const char* name;
        bool ai;
        int level;
        uint8_t noEscalation;
        int unum;
        int mapKind;
        int state;
        int expect;
    };
    // A state without escalation ignores level 1. Level 2 still shortens it to 2 s, but only when
    // the user number is not 0. On the adventure map the boss effect keeps even a level-2 computer
    // player at its 3 s base, while the boss attack itself drops to 2 s.
    const Row rows[] = {
        {"human level 0", false, 0, 0, 500, 0, TURN_STATE_TAX, 10},
        {"computer level 0", true, 0, 0, 500, 0, TURN_STATE_TAX, 3},
        {"level 1", false, 1, 0, 500, 0, TURN_STATE_TAX, 5},
        {"computer level 2", true, 2, 0, 500, 0, TURN_STATE_TAX, 2},
        {"no escalation, level 1 keeps base", false, 1, 1, 500, 0, TURN_STATE_TAX, 10},
        {"no escalation, level 2 real user", false, 2, 1, 500, 0, TURN_STATE_TAX, 2},
        {"no escalation, level 2 unknown user", false, 2, 1, 0, 0, TURN_STATE_TAX, 10},
        {"no escalation, boss effect keeps base", true, 2, 1, 500, MapKind_Adventure, TURN_STATE_BOSS_ATTACK_EFFECT, 3},
        {"no escalation, boss attack level 2", true, 2, 1, 500, MapKind_Adventure, TURN_STATE_BOSS_ATTACK, 2},
    };
    RecordingHost host("statetime");
    PlayWithoutOpening(host, {false});
    for (const Row& row : rows) {
        // The lookup gets this changed copy as an argument, so no reload is needed. The host is
        // shared by all rows, which is why each pass sets every input again.
        stTURN_STATE_DATA data = host.rows[row.state];
        data.bNoEscalation = row.noEscalation;
        PLAYSTATE* play = host.GetPlayState(0);
        play->bAIPlayer = row.ai ? 1 : 0;
        play->cAutoPlay = static_cast<uint8_t>(row.level);
        host.room.m_stUserInfo[0].iUserNum = row.unum;
        host.room.GetRoomInfo()->mapKind = row.mapKind;
        EXPECT_EQ(row.expect, host.GetTurnStateTime(data, row.state, 0)) << row.name;
    }
    // Seat 4 does not exist, so the time is 0 instead of a value read from beyond the seats.
    EXPECT_EQ(0, host.GetTurnStateTime(host.rows[TURN_STATE_TAX], TURN_STATE_TAX, 4));
}

// Follows the automatic level through one processed state, once by a missed deadline and once by
// an answer. It checks the stored level, the broadcast and the bad-network report together.
TEST(CBoardProcessBase, MissedDeadlinesRaiseTheAutomaticLevel) {
    struct Row {
        const char* name;
        int state;
        bool ai;
        int level;
        bool timedOut;
        bool skip;
        uint8_t noEscalation;
        int expectLevel;
        int expectPacket;  // level broadcast in 22024, -1 for none
    };
    // A miss adds one level up to 2, and nothing is sent once 2 is reached. An answer takes a
    // human from 2 straight back to 0, while a computer player stays at 2 and still has its level
    // broadcast. The skip flag, a no-escalation state and the opening each leave a miss without
    // effect.
    const Row rows[] = {
        {"miss at level 0", TURN_STATE_TAX, false, 0, true, false, 0, 1, 1},
        {"miss at level 1", TURN_STATE_TAX, false, 1, true, false, 0, 2, 2},
        {"miss at level 2", TURN_STATE_TAX, false, 2, true, false, 0, 2, -1},
        {"miss with skip flag", TURN_STATE_TAX, false, 0, true, true, 0, 0, -1},
        {"miss in a no-escalation state", TURN_STATE_TAX, false, 0, true, false, 1, 0, -1},
        {"miss in the opening", TURN_STATE_DECISION_PLAY_TURN_DONE_EFFECT, false, 0, true, false, 0, 0, -1},
        {"human answers at level 2", TURN_STATE_TAX, false, 2, false, false, 0, 0, 0},
        {"computer answers at level 2", TURN_STATE_TAX, true, 2, false, false, 0, 2, 2},
        {"answer of the dice effect keeps the level", TURN_STATE_THROW_DICE_EFFECT, false, 1, false, false, 0, 1, -1},
        {"answer at level 0", TURN_STATE_TAX, false, 0, false, false, 0, 0, -1},
    };
    for (const Row& row : rows) {
        RecordingHost host("escalate");
        stTURN_STATE_DATA data = host.rows[row.state];
        data.bNoEscalation = row.noEscalation;
        host.SetRow(row.state, data);
        ASSERT_TRUE(host.LoadRows());
        PlayWithoutOpening(host, {row.ai});
        host.GetPlayState(0)->cAutoPlay = static_cast<uint8_t>(row.level);
        // The forced -1 puts the deadline in the past, so a frame that moves no time already
        // counts as a miss. With the broadcast suppressed, the recorded packets come from the
        // processing alone.
        host.SetTurnState(row.state, 0, true, true, -1);
        if (row.skip) host.SetSkipEscalation(true);
        if (row.timedOut)
            host.Frame(0);
        else
            host.ProcessTurnState(false);
        EXPECT_EQ(row.expectLevel, +(host.GetPlayState(0)->cAutoPlay)) << row.name;
        const std::vector<RecordedPacket> autoPlay = host.Of(SC_AUTOPLAY);
        if (row.expectPacket < 0) {
            EXPECT_TRUE(autoPlay.empty()) << row.name;
        } else {
            ASSERT_EQ(1u, autoPlay.size()) << row.name;
            EXPECT_EQ(0, +(autoPlay[0].As<SScAutoPlay>().iSvrPNum)) << row.name;
            EXPECT_EQ(row.expectPacket, +(autoPlay[0].As<SScAutoPlay>().cAutoPlay)) << row.name;
        }
        // The report belongs to the step from below 2 up to 2. Staying at level 2, by another miss
        // or as an answering computer player, adds no entry.
        EXPECT_EQ(row.expectLevel == 2 && row.level < 2 ? 1u : 0u, host.badNetwork.size()) << row.name;
    }
}

// Plays the escalation with real states in place of forced ones: a full 10 s throw is missed, then
// the 5 s dice effect that follows it, and the level goes 0, 1, 2.
TEST(CBoardProcessBase, TwoMissesInARowReachLevelTwo) {
    RecordingHost host("twomisses");
    PlayWithoutOpening(host, {false});  // alone: the turn comes back to the same player
    ACTIVE_SKILL_INFO empty = ACTIVE_SKILL_INFO::Empty();
    host.SendDotoThrowDice(2, false, false, empty);
    // The seed fixes the random draws, so the automatic throw and the walk after it come out the
    // same in every run.
    srand48(4);
    host.Frame(10000);  // miss 1 (base time of the throw)
    host.Frame(5000);   // miss 2 (level-1 time of the dice effect)
    std::vector<int> levels;
    for (const RecordedPacket& packet : host.Of(SC_AUTOPLAY)) levels.push_back(+(packet.As<SScAutoPlay>().cAutoPlay));
    EXPECT_EQ(std::vector<int>({1, 2}), levels);
    EXPECT_EQ(std::vector<int>({500}), host.badNetwork);
    // At level 2 the walk takes its move time without extras, and the next state the level-2 time.
    const SScTurnState walk = host.Of(SC_TURN_STATE).back().As<SScTurnState>();
    EXPECT_EQ(TURN_STATE_MOVE_PLAYER, +(walk.iTurnState));
    EXPECT_EQ(1, +(walk.iTurnLimitSec));
    EXPECT_EQ(1, +(walk.bStopTimeCheckFlag));
    // The walk ends after its 1 s, and whatever state follows must already report the 2 s of level
    // 2.
    host.Frame(1000);
    EXPECT_EQ(2, +(host.Of(SC_TURN_STATE).back().As<SScTurnState>().iTurnLimitSec));
}

// The reserve state is entered silently with a deadline already past. The next frame processes it
// without any time going by, and the turn change is the first thing the clients see.
TEST(CBoardProcessBase, ForcedPastDeadlineWithoutBroadcastIsProcessedByTheNextTick) {
    RecordingHost host("forced");
    PlayWithoutOpening(host, {false, false});
    host.SetTurnState(TURN_STATE_RESERVE, 0, false, true, -1);
    EXPECT_EQ(TURN_STATE_RESERVE, host.GetTurnState());
    EXPECT_TRUE(host.room.packets.empty());
    host.Frame(0);
    ASSERT_EQ(1u, host.Of(SC_TURN_CHANGED).size());
    EXPECT_EQ(1, +(host.Of(SC_TURN_CHANGED)[0].As<SScTurnChanged>().iSvrPNum));
    EXPECT_EQ(TURN_STATE_THROW_DICE, host.GetTurnState());
}

// Covers three rules of the game clock: it stands still in the opening, it takes at most two
// seconds in one frame, and it does not go below zero.
TEST(CBoardProcessBase, GameClockRunsAtMostTwoSecondsPerFrameAndStopsAtZero) {
    RecordingHost host("clock");
    PlayWithoutOpening(host, {false});
    ROOMINFO* info = host.room.GetRoomInfo();
    info->shLeftGameTimeSec = 5;
    // The forced 1000 s keep the state from ending during the test, so any change of the remaining
    // time comes from the game clock alone.
    host.SetTurnState(TURN_STATE_DECISION_PLAY_TURN, 0, true, true, 1000);
    host.Frame(0);
    host.Frame(60000);
    EXPECT_EQ(5, +(info->shLeftGameTimeSec));  // no game clock during the opening

    host.SetTurnState(TURN_STATE_TAX, 0, true, true, 1000);
    // The first frame only starts the clock. The 60 s step then owes 60 seconds, but a frame takes
    // two, so 5 becomes 3. The next frame moves no time and still takes two from what is owed,
    // leaving 1; the one after takes the last second and the count stays at 0.
    const short expect[] = {5, 3, 1, 0, 0};
    const uint32_t steps[] = {0, 60000, 0, 0, 0};
    for (int i = 0; i < 5; ++i) {
        host.Frame(steps[i]);
        EXPECT_EQ(expect[i], +(info->shLeftGameTimeSec)) << "frame " << i;
    }
}

// The tax state is already due, so any processing would be visible. First the room is present but
// not playing, then it is playing but not reachable, and both must leave the state as it is.
TEST(CBoardProcessBase, TickDoesNothingWithoutARoomOrWhenNotPlaying) {
    RecordingHost host("idle");
    PlayWithoutOpening(host, {false, false});
    host.SetTurnState(TURN_STATE_TAX, 0, true, true, -1);
    host.room.GetRoomInfo()->State = 0;
    host.Frame(1000);
    EXPECT_EQ(TURN_STATE_TAX, host.GetTurnState());
    // Playing is switched on again so that the missing room is the only thing that can hold back
    // the second frame.
    host.room.GetRoomInfo()->State = 1;
    host.hasRoom = false;
    host.Frame(1000);
    EXPECT_EQ(TURN_STATE_TAX, host.GetTurnState());
    EXPECT_TRUE(host.room.packets.empty());
}

// These states have no step of their own. If the engine left them untouched the game would wait
// forever, so both a timeout and an answer must hand the turn to the next player exactly once.
TEST(CBoardProcessBase, StateWithNothingToDoPassesTheTurnInsteadOfStaying) {
    const int states[] = {TURN_STATE_BETTING_MACAU_EFFECT, TURN_STATE_BETTING_LOTTO, 42,
                          TURN_STATE_SHADOW_WANT_MOVE, TURN_STATE_SPACIAL_RGN_MOVE};
    for (int state : states) {
        for (bool timedOut : {true, false}) {
            RecordingHost host("stuck");
            PlayWithoutOpening(host, {false, true});
            host.SetTurnState(state, 0, false, true, 1);
            if (timedOut)
                host.Frame(1000);
            else
                host.ProcessTurnState(false);
            ASSERT_EQ(1u, host.Of(SC_TURN_CHANGED).size()) << state << (timedOut ? " timed out" : " answered");
            EXPECT_EQ(1, host.GetNowTurnPNum()) << state;
            EXPECT_EQ(TURN_STATE_THROW_DICE, host.GetTurnState()) << state;
        }
    }
}

// A seated player who is not in play cannot be drawn as first player, so the start itself ends the
// game. The loop runs this with a room that accepts the end and with one that refuses it.
TEST(CBoardProcessBase, NoEligibleFirstPlayerEndsTheGame) {
    for (bool accept : {true, false}) {
        RecordingHost host("nobody");
        host.room.acceptGameOver = accept;
        // A user id alone makes the seat look taken. The play record stays out of play, because
        // the seating helper of the host is not used here.
        host.room.m_stUserInfo[1].userUID = 1001;  // seated but not in play
        host.room.RealStartGame();
        EXPECT_EQ(std::vector<std::string>({"GameLog.txt: Is not Play User? This is Error"}), host.logs);
        ASSERT_EQ(1u, host.room.gameOvers.size());
        EXPECT_EQ(FinishType_Normal, host.room.gameOvers[0].first);
        // When the room accepts, it leaves the playing state, which stops the engine. When it
        // refuses, the room goes on, so the engine has to drop its own state to TURN_STATE_NONE,
        // or later frames would process a game without a player.
        if (accept) {
            EXPECT_EQ(0, +(host.room.GetRoomInfo()->State));
        } else {
            EXPECT_EQ(TURN_STATE_NONE, host.GetTurnState());
        }
        // A whole minute later nothing may be sent, whichever of the two ways the game was
        // stopped.
        host.Clear();
        host.Frame(60000);
        EXPECT_TRUE(host.room.packets.empty()) << accept;
    }
}

// Seat 1 is left empty on purpose, so a draw over seat numbers instead of seated players would
// show up as a first player of 1. Forty seeds give each of the three seats a chance to be drawn.
TEST(CBoardProcessBase, WithoutScriptsTheFirstPlayerIsDrawnAmongTheSeated) {
    bool seen[4] = {false, false, false, false};
    for (int seed = 0; seed < 40; ++seed) {
        srand48(seed);
        RecordingHost host("draw");
        host.Seat(0, false);
        host.Seat(2, false);
        host.Seat(3, true);
        host.room.RealStartGame();
        const int first = host.Of(SC_DECISION_PLAY_TURN).at(0).As<SScDecisionPlayTurn>().iFirstTurnSvrPNum;
        // The assertion leaves the test on a bad number, so the array access below stays within
        // its four entries.
        ASSERT_TRUE(first == 0 || first == 2 || first == 3) << first;
        seen[first] = true;
        EXPECT_EQ(first, host.GetNowTurnPNum());
        EXPECT_EQ(0, +(host.GetGamePlayInfo(first)->m_iPlayOrder));
    }
    EXPECT_TRUE(seen[0] && seen[2] && seen[3]);
}

// Three players with two turns each give six turn changes. The remaining count belongs to the
// whole cycle: it reads 2 for all three players, then 1 for all three, and the game ends when it
// reaches 0.
TEST(CBoardProcessBase, GameEndsAtTheTurnLimitCountingWholeCycles) {
    RecordingHost host("turnlimit");
    host.Seat(0, false);
    host.Seat(1, true);
    host.Seat(2, true);
    host.room.m_bReadyAction = 1;
    host.room.GetRoomInfo()->shLeftGameTurnCount = 2;
    host.room.GetRoomInfo()->shMAXGameTurnCount = 2;
    host.room.RealStartGame();
    // The call runs frames of 500 ms, 1000 at most, and returns how many it used. A result below
    // the limit means that the game ended by itself.
    const int frames = host.RunUntilOver(500, 1000);
    EXPECT_LT(frames, 1000);
    ASSERT_EQ(1u, host.room.gameOvers.size());
    EXPECT_EQ(FinishType_Turn, host.room.gameOvers[0].first);
    std::vector<int> players, left;
    for (const RecordedPacket& packet : host.Of(SC_TURN_CHANGED)) {
        players.push_back(+(packet.As<SScTurnChanged>().iSvrPNum));
        left.push_back(+(packet.As<SScTurnChanged>().iLeftTurnToTheEnd));
    }
    EXPECT_EQ(std::vector<int>({0, 1, 2, 0, 1, 2}), players);
    EXPECT_EQ(std::vector<int>({2, 2, 2, 1, 1, 1}), left);
    EXPECT_EQ(0, +(host.room.GetRoomInfo()->shLeftGameTurnCount));
}

// An expired game clock does not interrupt a running turn. The end is noticed when the turn would
// pass on, and it takes the place of the turn change, so no SC_TURN_CHANGED is sent.
TEST(CBoardProcessBase, GameEndsOnTimeAtTheNextTurnChange) {
    RecordingHost host("timelimit");
    PlayWithoutOpening(host, {false, false});
    host.room.GetRoomInfo()->shLeftGameTimeSec = 0;
    host.SetTurnState(TURN_STATE_TAX, 0, true, true, 1000);
    // Five seconds pass inside a tax state forced to 1000 s, so the state cannot end and only the
    // expired game time could stop the game here.
    host.Frame(5000);
    EXPECT_TRUE(host.room.gameOvers.empty());  // not during a turn
    host.ProcessTurnState(false);
    ASSERT_EQ(1u, host.room.gameOvers.size());
    EXPECT_EQ(FinishType_Time, host.room.gameOvers[0].first);
    EXPECT_TRUE(host.Of(SC_TURN_CHANGED).empty());
}

// Two games with the same seed must send the same bytes. Any input other than the seeded
// generator, such as the real time or memory left unset in a packet, would make the two lists
// differ.
TEST(CBoardProcessBase, SeededGameReplaysTheSamePackets) {
    auto play = [](long seed) {
        // Seeding comes before the host is built, so draws made during construction or at the
        // start of the game are covered as well.
        srand48(seed);
        RecordingHost host("replay");
        host.Seat(0, true);
        host.Seat(1, true);
        host.Seat(2, true);
        host.Seat(3, true);
        host.room.GetRoomInfo()->shLeftGameTurnCount = 3;
        host.room.RealStartGame();
        host.RunUntilOver(700, 2000);
        std::vector<std::vector<uint8_t>> bytes;
        for (const RecordedPacket& packet : host.room.packets) {
            std::vector<uint8_t> row(packet.body);
            // The packet number is added behind the body as two bytes, low byte first, so packets
            // with equal bodies but different numbers do not compare as equal.
            row.push_back(static_cast<uint8_t>(packet.id & 0xFF));
            row.push_back(static_cast<uint8_t>(packet.id >> 8));
            bytes.push_back(row);
        }
        return bytes;
    };
    const auto first = play(7);
    // Guards the comparison below: two games that stopped at once would also be equal.
    EXPECT_GT(first.size(), 40u);
    EXPECT_EQ(first, play(7));
}

// Whole games are played over a tick that wraps or jumps. The end must still come through the turn
// limit, which shows that no deadline was left out of reach.
TEST(CBoardProcessBase, TickWrapAndClockChangeDoNotHangAGame) {
    struct Row {
        const char* name;
        uint32_t start;
        int jumpAtFrame;   // -1: none
        uint32_t jumpTo;   // absolute tick set at that frame
    };
    // The first row starts 30000 ms below the top of the 32-bit range and wraps at the 61st frame.
    // The other two reach 5020000 after 40 frames of 500 ms and are then set to 1400000 or to
    // 91400000.
    const Row rows[] = {
        {"wrap of the 32-bit tick", 0xFFFFFFFFu - 30000u, -1, 0},
        {"clock set back an hour", 5000000u, 40, 5000000u - 3600000u},
        {"clock set forward a day", 5000000u, 40, 5000000u + 86400000u},
    };
    for (const Row& row : rows) {
        RecordingHost host("wrap", row.start);
        host.Seat(0, true);
        host.Seat(1, true);
        host.room.GetRoomInfo()->shLeftGameTurnCount = 2;
        host.room.RealStartGame();
        int frames = 0;
        while (host.room.GetRoomInfo()->State == 1 && frames < 3000) {
            // The jump is made just before a frame, while a state is running, so its deadline was
            // set on the old tick. Without correction, the hour back would add 7200 frames of
            // waiting, more than the 3000 allowed.
            if (frames == row.jumpAtFrame) host.tick.Set(row.jumpTo);
            host.Frame(500);
            ++frames;
        }
        EXPECT_LT(frames, 3000) << row.name;
        ASSERT_EQ(1u, host.room.gameOvers.size()) << row.name;
        EXPECT_EQ(FinishType_Turn, host.room.gameOvers[0].first) << row.name;
    }
}

// The marks of a first double are set by hand and the throw is then answered. The same player must
// be asked to throw again, with no turn change in between and no progress of the turn cycle.
TEST(CBoardProcessBase, DoubleKeepsTheTurnWithoutATurnChange) {
    RecordingHost host("double");
    PlayWithoutOpening(host, {false, false});
    ACTIVE_SKILL_INFO empty = ACTIVE_SKILL_INFO::Empty();
    host.SendDotoThrowDice(2, false, false, empty);
    // The marks are written after the throw request, so they stand for the result of this throw
    // and not for something left over from an earlier one.
    host.GetGamePlayInfo(0)->m_bThrowAgain = 1;
    host.GetGamePlayInfo(0)->m_iDoubleCount = 1;
    host.Clear();
    host.ProcessTurnState(false);  // the throw answer arrives
    EXPECT_TRUE(host.Of(SC_TURN_CHANGED).empty());
    ASSERT_EQ(1u, host.Of(SC_DO_TO_THROW_DICE).size());
    const stScDotoThrowDice dice = host.Of(SC_DO_TO_THROW_DICE)[0].As<stScDotoThrowDice>();
    EXPECT_EQ(0, +(dice.iSvrPNum));
    EXPECT_EQ(1, +(dice.bThrowAgain));
    EXPECT_EQ(0, host.GetTurnCycleCount());
    // The two fields live for different times. The count has to survive so that a third double in
    // a row can be recognised, while the throw-again mark is used up, since otherwise it would
    // give the player yet another throw.
    EXPECT_EQ(1, +(host.GetGamePlayInfo(0)->m_iDoubleCount));  // kept for the next throw
    EXPECT_EQ(0, +(host.GetGamePlayInfo(0)->m_bThrowAgain));
}

// Three doubles in a row cost the turn. The player is put on the island with his throw-again mark
// unused, and the next processed state hands the turn to player 1.
TEST(CBoardProcessBase, ThirdDoubleSendsThePlayerToTheIsland) {
    RecordingHost host("thirddouble");
    PlayWithoutOpening(host, {false, false});
    host.firstLapIslandRule = true;  // even so: a third double earns no escape throw
    host.StartGame();
    CGamePlayInfo* info = host.GetGamePlayInfo(0);
    // This is the state of a player on block 3 who has just thrown his third double. The dice
    // effect entered below is the step that acts on it.
    info->m_iPos = 3;
    info->m_bThrowAgain = 1;
    info->m_iDoubleCount = 3;
    info->m_bArriveByDouble = 1;
    host.SetTurnState(TURN_STATE_THROW_DICE_EFFECT, 0, false, true, 0);
    host.ProcessTurnState(false);
    ASSERT_FALSE(host.Of(SC_GAME_NOTIFY).empty());
    const SScGameNotify notice = host.Of(SC_GAME_NOTIFY)[0].As<SScGameNotify>();
    EXPECT_EQ(GAME_NOTIFY_KIND_DOUBLE_3_PENALTY, +(notice.iGameNotifyKind));
    // A jump, not a walk: no salary, no move message.
    ASSERT_EQ(1u, host.Of(SC_FORCE_MOVE_PLAYER).size());
    EXPECT_TRUE(host.Of(SC_MOVE_PLAYER).empty());
    EXPECT_EQ(RecordingHost::kIsland, +(host.Of(SC_FORCE_MOVE_PLAYER)[0].As<SScForceMovePlayer>().iNewPos));
    EXPECT_EQ(RecordingHost::kIsland, +(info->m_iPos));
    // The count starts again from 0. If it stayed at 3, the next double of this player would be
    // punished at once.
    EXPECT_EQ(0, +(info->m_iDoubleCount));
    EXPECT_EQ(TURN_STATE_MOVE_PLAYER, host.GetTurnState());
    host.ProcessTurnState(false);  // the arrival on the island ends the turn
    EXPECT_EQ(1, host.GetNowTurnPNum());
    EXPECT_EQ(0, +(info->m_bEscapeThrowPending));
}

// Three turns start on the island. The first two offer the charge and report 2 and then 1 turns
// left; the third asks for an escape throw instead, without a choice.
TEST(CBoardProcessBase, IslandTurnsEndInAnAutomaticEscape) {
    RecordingHost host("island");
    PlayWithoutOpening(host, {false});  // alone: every turn is this player's
    CGamePlayInfo* info = host.GetGamePlayInfo(0);
    info->m_iPos = RecordingHost::kIsland;
    std::vector<int> states;
    std::vector<int> escapes;
    for (int turn = 0; turn < 3; ++turn) {
        host.Clear();
        // Only the start of the turn is run and the choice is not processed, so the player stays
        // on the island from one pass to the next.
        host.ProcessStartTurn(PosType_DesertedIsland);
        states.push_back(host.GetTurnState());
        for (const RecordedPacket& packet : host.Of(SC_DO_TO_THROW_DICE))
            escapes.push_back(+(packet.As<stScDotoThrowDice>().bIslandEscape));
        if (turn < 2) {
            ASSERT_EQ(1u, host.Of(SC_ISLAND_CHARGE_CHOOSE).size()) << turn;
            EXPECT_EQ(3 - (turn + 1), +(host.Of(SC_ISLAND_CHARGE_CHOOSE)[0].As<SScIslandChargeChoose>().iLeftTurnToEscape));
        }
    }
    EXPECT_EQ(std::vector<int>({TURN_STATE_ISLAND_CHARGE_CHOOSE, TURN_STATE_ISLAND_CHARGE_CHOOSE,
                                TURN_STATE_THROW_DICE}),
              states);
    // One entry for three turns: the two waiting turns send no throw request, and the single
    // request of the third carries the escape mark.
    EXPECT_EQ(std::vector<int>({1}), escapes);
    EXPECT_EQ(1, +(info->m_bReleasedFromIsland));
    // Leaving the island clears the counter, so a later stay begins again with the full wait.
    EXPECT_EQ(0, +(info->m_iIslandTurns));
}

// GetRank counts the players who own more, so equal owners share a rank. The searches for the
// first and the last player need exactly one answer and settle a tie by play order.
TEST(CBoardProcessBase, RanksFollowAssetsWithPlayOrderTies) {
    RecordingHost host("ranks");
    PlayWithoutOpening(host, {false, false, false, false});
    // Player 1 leads with 900. Players 0 and 2 both hold 500 and have one player above them, so
    // both are rank 1; player 3 has three above him and is rank 3, and rank 2 is not given out.
    const int64_t money[] = {500, 900, 500, 100};
    const int order[] = {2, 3, 0, 1};
    for (int p = 0; p < 4; ++p) {
        host.GetPlayState(p)->tPlayMoney = money[p];
        host.GetGamePlayInfo(p)->m_iPlayOrder = order[p];
    }
    EXPECT_EQ(1, host.GetRank(0));
    EXPECT_EQ(0, host.GetRank(1));
    EXPECT_EQ(1, host.GetRank(2));
    EXPECT_EQ(3, host.GetRank(3));
    // A number beyond the seats answers 0, the same value as the leader's rank, so callers must
    // check the seat themselves.
    EXPECT_EQ(0, host.GetRank(7));
    EXPECT_EQ(1, host.GetFirstRankPNum());
    EXPECT_EQ(3, host.GetLastRankPNum(0, 0));
    host.GetPlayState(1)->tPlayMoney = 500;
    host.GetPlayState(3)->tPlayMoney = 500;
    EXPECT_EQ(2, host.GetFirstRankPNum());    // all equal: the first in play order
    EXPECT_EQ(1, host.GetLastRankPNum(0, 0)); // and the last in play order
    host.GetPlayState(1)->PlayState = 0;       // out of the game
    // Player 1 had play order 3 but is out of the game, so the last place goes to the highest
    // order still playing, player 0 with 2.
    EXPECT_EQ(0, host.GetLastRankPNum(0, 0));
}

// In the last cycle both players have a turn at the same remaining count, and the warning must
// still appear once and not once for each of them.
TEST(CBoardProcessBase, LastTurnWarningIsDeliveredOncePerThreshold) {
    // The threshold is a global shared with other tests. It is saved here and put back right after
    // the run, before the checks.
    const int saved = GET_WARNING_TURN_LAST_TURN_1;
    GET_WARNING_TURN_LAST_TURN_1 = 1;
    RecordingHost host("lastturn");
    host.Seat(0, true);
    host.Seat(1, true);
    host.room.GetRoomInfo()->shLeftGameTurnCount = 3;
    host.room.RealStartGame();
    host.RunUntilOver(500, 2000);
    GET_WARNING_TURN_LAST_TURN_1 = saved;
    int warnings = 0;
    for (int state : TurnStates(host))
        if (state == TURN_STATE_WARNING_TURN_LAST_TURN) ++warnings;
    EXPECT_EQ(1, warnings);
    EXPECT_EQ(FinishType_Turn, host.room.gameOvers.at(0).first);
}

// The turn list holds seat numbers in play order, with -1 for an empty entry. The search goes
// forward from the given player, wraps at the end, and passes over empty entries and players out
// of the game.
TEST(CBoardProcessBase, NextPlayerSkipsPlayersOutOfTheGame) {
    RecordingHost host("nextplayer");
    PlayWithoutOpening(host, {false, false, false});
    const int32_t list[4] = {2, 0, 1, -1};
    std::memcpy(host.room.GetEtcRoomInfo()->iTurnListServerPnum, list, sizeof(list));
    EXPECT_EQ(0, host.GetNextTurnPnum(2));
    EXPECT_EQ(2, host.GetNextTurnPnum(1));  // wraps past the empty entry
    host.GetPlayState(0)->PlayState = 0;
    // The list is unchanged, but seat 0 no longer plays, so the search from 2 goes one entry
    // further to 1.
    EXPECT_EQ(1, host.GetNextTurnPnum(2));
    EXPECT_EQ(0, host.GetNextTurnPnum(3));  // not in the list
    EXPECT_EQ(std::vector<std::string>({"GameLog.txt:GetNextTurnPnum Error!"}), host.logs);
}

// The lookups answer in different ways for a bad number. User, play and block lookups return a
// blank record that may be read, while the game play record comes back as null and has to be
// checked before use.
TEST(CBoardProcessBase, BlankRecordsOutsideTheSeats) {
    RecordingHost host("blank");
    PlayWithoutOpening(host, {false});
    EXPECT_EQ(-1, +(host.GetUserInfo(4)->userUID));
    EXPECT_EQ(-1, +(host.GetUserInfo(-1)->userUID));
    host.GetPlayState(9)->tPlayMoney = 77;  // a write into the shared blank does not stick
    EXPECT_EQ(0, +(host.GetPlayState(9)->tPlayMoney));
    EXPECT_EQ(nullptr, host.GetGamePlayInfo(4));
    // Block 31 is the last valid one and must show its own value. Slot 32 exists in the array, so
    // the 6 written there proves that the limit is the block count and not the array size.
    host.board.stRgn[31].cGroupNo = 5;
    host.board.stRgn[32].cGroupNo = 6;  // a slot beyond the board's 32 blocks
    EXPECT_EQ(PosType_Start, +(host.GetRgnInfo(0)->ePosType));
    EXPECT_EQ(5, +(host.GetRgnInfo(31)->cGroupNo));
    EXPECT_EQ(0, +(host.GetRgnInfo(32)->cGroupNo));  // the shared blank record
    EXPECT_EQ(0, +(host.GetRgnInfo(-1)->cGroupNo));
    EXPECT_EQ(0, host.GetMapKind());
    host.room.GetRoomInfo()->mapKind = 9;
    // A map kind outside the known range is reported as -1 and is not passed through as 9.
    EXPECT_EQ(-1, host.GetMapKind());
}

// Each row sets up an ownership picture, reports one block and asks for pending warnings. A
// warning is expected only when exactly one more step would win: by a full side, by the tour and
// beach set, or by monopoly groups.
TEST(CBoardProcessBase, FinishWarningWhenOneBlockShortOfWinning) {
    struct Row {
        const char* name;
        std::vector<int> mine;      // blocks owned by player 0
        std::vector<int> monopoly;  // of those, blocks with the monopoly flag
        std::vector<int> mate;      // blocks owned by player 1 (team mate in team games)
        bool team;
        int block;
        bool warn;
    };
    // Board: 32 blocks, 8 per side; block 0 start, 8 island; tours 4, 18 and beaches 10, 26; cities
    // elsewhere; group number = block / 3.
    const Row rows[] = {
        {"side one short", {1, 2, 3, 4, 5, 6}, {}, {}, false, 6, true},
        {"side two short", {1, 2, 3, 5}, {}, {}, false, 5, false},
        {"side one short with the team mate", {1, 2, 3}, {}, {4, 5, 6}, true, 3, true},
        {"opponent's blocks do not count", {1, 2, 3}, {}, {4, 5, 6}, false, 3, false},
        {"tour set one short", {4, 18, 10}, {}, {}, false, 10, true},
        {"tour set complete is no warning", {4, 18, 10, 26}, {}, {}, false, 26, false},
        {"two monopoly groups", {9, 17}, {9, 17}, {}, false, 17, true},
        {"one monopoly group", {9, 11}, {9, 11}, {}, false, 11, false},
        {"three monopoly groups", {9, 17, 21}, {9, 17, 21}, {}, false, 21, false},
        {"special block gives none", {1, 2, 3, 4, 5, 6}, {}, {}, false, 8, false},
    };
    for (const Row& row : rows) {
        RecordingHost host("finishwarning");
        for (int b : {4, 18}) host.board.stRgn[b].ePosType = PosType_Tour;
        for (int b : {10, 26}) host.board.stRgn[b].ePosType = PosType_Beach;
        for (int b = 0; b < RecordingHost::kBlocks; ++b) host.board.stRgn[b].cGroupNo = static_cast<uint8_t>(b / 3);
        PlayWithoutOpening(host, {false, false});
        host.room.GetRoomInfo()->cTeamFlag = row.team ? 1 : 0;
        host.room.m_stPlayState[0].Team = 1;
        // In a team game player 1 shares team 1, so his blocks count for player 0. Otherwise he is
        // in team 2, and the same blocks are an opponent's.
        host.room.m_stPlayState[1].Team = row.team ? 1 : 2;
        for (int b : row.mine) {
            host.GetStructInfo(b)->bOwnerFlag = 1;
            host.GetStructInfo(b)->OwnerServPNum = 0;
        }
        for (int b : row.monopoly) host.GetStructInfo(b)->bMonopolyFlag = 1;
        for (int b : row.mate) {
            host.GetStructInfo(b)->bOwnerFlag = 1;
            host.GetStructInfo(b)->OwnerServPNum = 1;
        }
        // This call only stores the warning. CheckWarningTurnMassage then sends the packet and
        // returns the state to enter, or 0 when nothing is waiting.
        host.sendGameFinishWarnning(0, row.block);
        const int state = host.CheckWarningTurnMassage(true);
        EXPECT_EQ(row.warn ? TURN_STATE_WARNING_TURN_FINISH_GAME : 0, state) << row.name;
        if (row.warn) {
            ASSERT_EQ(1u, host.Of(SC_CHECK_FINISH_WARNNING).size()) << row.name;
            const SScGameFinishWarnning sent = host.Of(SC_CHECK_FINISH_WARNNING)[0].As<SScGameFinishWarnning>();
            EXPECT_EQ(0, +(sent.iSvrPNum)) << row.name;
            EXPECT_EQ(row.block, +(sent.iRgnNum)) << row.name;
            EXPECT_EQ(0, host.CheckWarningTurnMassage(true)) << row.name;  // delivered once
        }
    }
}

// SetLimitTurnTime takes 32 bits while the engine counts in 64. The setter has to place the value
// ahead of the present tick, even when its low bits are smaller than those of the tick.
TEST(CBoardProcessBase, LimitTurnTimeCarriesTheLowBitsOfTheTickAcrossAWrap) {
    RecordingHost host("limit32", 0xFFFFFF00u);
    PlayWithoutOpening(host, {false, false});
    host.SetTurnState(TURN_STATE_TAX, 0, true, true, 1000);
    const uint32_t now32 = static_cast<uint32_t>(host.GetNowTick());
    // From a start of 0xFFFFFF00, which is 256 below the wrap, adding 500 gives 244. Read as an
    // absolute time that would be long past; it has to mean 500 ms from now, as the frames of 499
    // and 1 ms check.
    host.SetLimitTurnTime(now32 + 500u);  // the low 32 bits wrap past 0 here
    EXPECT_EQ(now32 + 500u, host.GetLimitTurnTime());
    host.Frame(499);
    EXPECT_EQ(TURN_STATE_TAX, host.GetTurnState());
    host.Frame(1);
    EXPECT_EQ(TURN_STATE_THROW_DICE, host.GetTurnState());
}

// Without state times each state falls due at once, so the game moves on frame by frame. It must
// still end by its turn limit and not loop or wait.
TEST(CBoardProcessBase, GameWithoutTurnStateTablesStillRunsToItsEnd) {
    RecordingHost host("notables");
    host.room.SetRgnInfo(nullptr);  // every state time reads 0: due on the next tick
    host.Seat(0, true);
    host.Seat(1, false);
    host.room.GetRoomInfo()->shLeftGameTurnCount = 2;
    host.room.RealStartGame();
    // Frames of 16 ms are enough, because no state has to be waited for; the limit of 3000 frames
    // only catches a game that does not end.
    EXPECT_LT(host.RunUntilOver(16, 3000), 3000);
    ASSERT_EQ(1u, host.room.gameOvers.size());
    EXPECT_EQ(FinishType_Turn, host.room.gameOvers[0].first);
}

/// A host whose game steps only record that they were called (the dispatch of each state).
class StepProbeHost : public RecordingHost {
public:
    // Takes no starting tick, because these tests use deadlines that are already past and do not
    // depend on where the tick begins.
    explicit StepProbeHost(const std::string& name) : RecordingHost(name) {}
    std::vector<std::string> calls;

// The name is turned into a string as well, so the recorded text always matches the overridden
// method. The macro fits steps without parameters and without a result; the others are written out
// below so that their arguments can be recorded.
#define PROBE0(Name) \
    void Name() override { calls.push_back(#Name); }
    PROBE0(ProcessMustForSell)
    PROBE0(ProcessChanceCardCheck)
    PROBE0(ProcessChanceCardCheck_Auto)
    PROBE0(ProcessCreateOlympic)
    PROBE0(ProcessCreateOlympic_Auto)
    PROBE0(ProcessIslandChargePay)
    PROBE0(ProcessIslandChargePay_Auto)
    PROBE0(ProcessTax)
    PROBE0(DotoBettingMacau)
    PROBE0(ProcessBettingMacau)
    PROBE0(ProcessBettingKangwon)
    PROBE0(ProcessAttack)
    PROBE0(ProcessChangeStructFree)
    PROBE0(ProcessChangeStructFree_Auto)
    PROBE0(ProcessSpaceTravelChoose)
    PROBE0(ProcessSpaceTravelChoose_Auto)
    PROBE0(ProcessBokbulbokCardOpen)
    PROBE0(ProcessBokbulbokTarget)
    PROBE0(ProcessBlackHoleChoose)
    PROBE0(ProcessBettingPinball)
    PROBE0(ProcessTopCountEffect)
    PROBE0(DotoNextTurn)
    PROBE0(DotoNextTurn_TurnChanged2)
#undef PROBE0
    void ProcessDoneThrowDice(int*, bool, bool islandChargePay) override {
        // The flag is made part of the name because two states share this step: the plain throw
        // and the throw that pays the island charge.
        calls.push_back(islandChargePay ? "ProcessDoneThrowDice(island)" : "ProcessDoneThrowDice");
    }
    void ProcessBoardBlock(bool) override { calls.push_back("ProcessBoardBlock"); }
    void ProcessTakeOver(bool remote) override { calls.push_back(remote ? "ProcessTakeOver(remote)" : "ProcessTakeOver"); }
    void DotoBuildStruct(bool) override { calls.push_back("DotoBuildStruct"); }
    void DotoBuildStruct_Auto(int block, bool) override {
        calls.push_back("DotoBuildStruct_Auto(" + std::to_string(block) + ")");
    }
    void DotoFreeChangeStruct(int, bool) override { calls.push_back("DotoFreeChangeStruct"); }
    void ProcessThemeParkGateSelect(bool) override { calls.push_back("ProcessThemeParkGateSelect"); }
    void ProcessAttackBossDice(int*) override { calls.push_back("ProcessAttackBossDice"); }
    // The block number is recorded, so a row can check that the engine passes on the player's
    // position. With the answer 0, the row for TURN_STATE_TAKE_OVER_DECIDE_EFFECT records no
    // further step.
    int DotoAskStructBuild(int block, int) override {
        calls.push_back("DotoAskStructBuild(" + std::to_string(block) + ")");
        return 0;
    }
    // Answers 1, and with that the row for TURN_STATE_PASS_MONEY_EFFECT expects this call alone.
    int DotoAskTakeOver(int, int) override {
        calls.push_back("DotoAskTakeOver");
        return 1;
    }
    // The reference parameter is an output that the caller reads afterwards. Setting it to false
    // keeps the engine from adding a next-turn step, so the build effect row records a single
    // call.
    int DotoBuildStructAfterCheckWinGame(bool& next) override {
        calls.push_back("DotoBuildStructAfterCheckWinGame");
        next = false;
        return 0;
    }
    void SendDotoThrowDice(int, bool, bool, ACTIVE_SKILL_INFO&) override { calls.push_back("SendDotoThrowDice"); }
    void SendTurnChanged(bool) override { calls.push_back("SendTurnChanged"); }
};

// Checks the dispatch alone. The steps are replaced by recorders, so the list for each state shows
// exactly which step was chosen, in which order, and whether a timeout also sends the notice.
TEST(CBoardProcessBase, EachStateRunsItsStep) {
    struct Row {
        int state;
        int level;  // automatic-play level of the player
        std::vector<std::string> calls;
        bool notifies;  // a missed deadline sends the time-over notice
    };
    // States that appear twice show the choice by level: at level 0 the normal step runs even
    // after a timeout, and at level 2 its automatic form does. The item effect is the one row with
    // two steps, and the turn change has to come before the throw.
    const Row rows[] = {
        {TURN_STATE_RESERVE_NEXT_TURN, 0, {"DotoNextTurn"}, false},
        {TURN_STATE_THROW_DICE, 0, {"ProcessDoneThrowDice"}, true},
        {TURN_STATE_MOVE_PLAYER, 0, {"ProcessBoardBlock"}, false},
        {TURN_STATE_MOVE_PLAYER_GATE, 0, {"ProcessBoardBlock"}, false},
        {TURN_STATE_CHANGE_STRUCT_ASK, 0, {"DotoBuildStruct"}, true},
        {TURN_STATE_CHANGE_STRUCT_ASK, 2, {"DotoBuildStruct_Auto(5)"}, true},
        {TURN_STATE_MUST_SELL_FOR_TOLL, 0, {"ProcessMustForSell"}, false},
        {TURN_STATE_TAKE_OVER_DECIDE, 0, {"ProcessTakeOver"}, false},
        {TURN_STATE_CHANCE_CARD_OPEN, 0, {"ProcessChanceCardCheck"}, false},
        {TURN_STATE_CHANCE_CARD_OPEN, 2, {"ProcessChanceCardCheck_Auto"}, false},
        {TURN_STATE_ATTACK_CHOOSE, 0, {"ProcessAttack"}, true},
        {TURN_STATE_CHANGE_STRUCT_FREE, 0, {"ProcessChangeStructFree"}, true},
        {TURN_STATE_CHANGE_STRUCT_FREE, 2, {"ProcessChangeStructFree_Auto"}, true},
        {TURN_STATE_SPACE_TRAVEL_CHOOSE, 0, {"ProcessSpaceTravelChoose"}, true},
        {TURN_STATE_SPACE_TRAVEL_CHOOSE, 2, {"ProcessSpaceTravelChoose_Auto"}, true},
        {TURN_STATE_CREATE_OLYMPIC_CHOOSE, 0, {"ProcessCreateOlympic"}, true},
        {TURN_STATE_CREATE_OLYMPIC_CHOOSE, 2, {"ProcessCreateOlympic_Auto"}, true},
        {TURN_STATE_ISLAND_CHARGE_CHOOSE, 0, {"ProcessIslandChargePay"}, false},
        {TURN_STATE_ISLAND_CHARGE_CHOOSE, 2, {"ProcessIslandChargePay_Auto"}, false},
        {TURN_STATE_TAX, 0, {"ProcessTax"}, false},
        {TURN_STATE_BETTING_MACAU, 0, {"ProcessBettingMacau"}, false},
        {TURN_STATE_BETTING_KANGWON, 0, {"ProcessBettingKangwon"}, false},
        {TURN_STATE_BOKBULBOK_CARD_OPEN, 0, {"ProcessBokbulbokCardOpen"}, false},
        {TURN_STATE_BOKBULBOK_TARGET_MAKE_START_OK, 0, {"ProcessBokbulbokTarget"}, false},
        {TURN_STATE_BLACKHOLE_CHOOSE, 0, {"ProcessBlackHoleChoose"}, true},
        {TURN_STATE_START_POS, 0, {"DotoFreeChangeStruct"}, false},
        {TURN_STATE_THEMEPARK_GATE_SELECT, 0, {"ProcessThemeParkGateSelect"}, false},
        {TURN_STATE_BOSS_ATTACK, 0, {"ProcessAttackBossDice"}, true},
        {TURN_STATE_BOSS_ATTACK_EFFECT, 0, {"DotoNextTurn"}, false},
        {TURN_STATE_BETTING_PINBALL, 0, {"ProcessBettingPinball"}, true},
        {TURN_STATE_BETTING_PINBALL_EFFECT, 0, {"DotoNextTurn"}, false},
        {TURN_STATE_LEVELUP_TOP_EFFECT, 0, {"ProcessTopCountEffect"}, false},
        {TURN_STATE_TAKE_OVER_DECIDE_EFFECT, 0, {"DotoAskStructBuild(5)"}, false},
        {TURN_STATE_PASS_MONEY_EFFECT, 0, {"DotoAskTakeOver"}, false},
        {TURN_STATE_ASK_STRUCT_BUILD_EFFECT, 0, {"DotoNextTurn"}, false},
        {TURN_STATE_MASIC_ITEM_EFFECT, 0, {"SendTurnChanged", "SendDotoThrowDice"}, false},
        {TURN_STATE_MONOPOLY_EFFECT, 0, {"DotoNextTurn"}, false},
        {TURN_STATE_BUILD_STRUCT_EFFECT, 0, {"DotoBuildStructAfterCheckWinGame"}, false},
        {TURN_STATE_BETTING_MACAU_SELECT, 0, {"DotoBettingMacau"}, false},
        {TURN_STATE_WARNING_TURN_FINISH_GAME, 0, {"DotoNextTurn"}, false},
        {TURN_STATE_WARNING_TURN_LAST_TURN, 0, {"DotoNextTurn_TurnChanged2"}, false},
        {TURN_STATE_WARNING_TURN_THEMEPARK_BLIZZARD, 0, {"DotoNextTurn_TurnChanged2"}, false},
        {TURN_STATE_ISLAND_CHARGE_PAY_THROW_DICE, 0, {"ProcessDoneThrowDice(island)"}, false},
        {TURN_STATE_MOVE_PLAYER_END, 0, {"ProcessBoardBlock"}, false},
        {TURN_STATE_BEGINE_GAME_EFFECT, 0, {"SendDotoThrowDice"}, false},
        {TURN_STATE_RESERVE, 0, {"DotoNextTurn"}, false},
    };
    for (const Row& row : rows) {
        for (bool timedOut : {true, false}) {
            StepProbeHost host("steps");
            // A level-2 row plays a computer player: a human answering in time is back at level 0.
            PlayWithoutOpening(host, {row.level == 2, false});
            // Block 5 is the number expected in the recorded names that carry a block, such as
            // DotoBuildStruct_Auto(5).
            host.GetGamePlayInfo(0)->m_iPos = 5;
            // The deadline is already past, so a frame without time takes the timed path, while
            // the direct call takes the answered path from the same starting point.
            host.SetTurnState(row.state, 0, true, true, -1);
            host.GetPlayState(0)->cAutoPlay = static_cast<uint8_t>(row.level);
            host.SetSkipEscalation(true);  // keep the level of the row
            if (timedOut)
                host.Frame(0);
            else
                host.ProcessTurnState(false);
            const std::string name = std::to_string(row.state) + (timedOut ? " timed out" : " answered");
            EXPECT_EQ(row.calls, host.calls) << name;
            // The notice tells a player that his time ran out, so the same state sends none when
            // it was answered.
            EXPECT_EQ(row.notifies && timedOut ? 1u : 0u, host.Of(SC_GAME_NOTIFY).size()) << name;
        }
    }
}

// Looks at the choice made just before the forced sale. The sale itself is only recorded, so the
// three flags still hold what the engine decided when they are checked.
TEST(CBoardProcessBase, ShortfallChoiceForComputersAndAutomaticHumans) {
    struct Row {
        const char* name;
        bool ai;
        int loanCount;  // computer player's loans (coin cards usable when above 0)
        int level;
        int loan, sell, bankrupt;  // the choices set before the forced sale runs
        bool named;                // the sell answer names a block
    };
    // The loan flag is set before every row. In rows 2 to 4 the engine must clear it and put its
    // own choice there; in row 4 all three flags end at 0. Only row 5, a human still at level 0,
    // keeps the loan because it was his own answer.
    const Row rows[] = {
        {"computer with coin cards takes the loan", true, 2, 0, 1, 0, 0, false},
        {"computer without coin cards goes bankrupt", true, 0, 0, 0, 0, 1, false},
        {"human at level 2 sells the blocks he named", false, 0, 2, 0, 1, 0, true},
        {"human at level 2 without a sell answer gets the automatic sale", false, 0, 2, 0, 0, 0, false},
        {"human at level 0 keeps his answer", false, 0, 0, 1, 0, 0, false},
    };
    for (const Row& row : rows) {
        StepProbeHost host("shortfall");
        PlayWithoutOpening(host, {false, row.ai});
        host.SetNowTurnPNum(1);
        STORYMODE::_STORYMODE_AI_INFO params;
        // All parameters are zeroed first, so the loan count is the only one that can influence
        // the decision.
        std::memset(&params, 0, sizeof(params));
        params.iLoanCount = row.loanCount;
        host.room.GetAIPlayer(0)->SetAIPlayer(&params);  // seat 1 plays computer slot 0
        CGamePlayInfo* info = host.GetGamePlayInfo(1);
        host.SetTurnState(TURN_STATE_MUST_SELL_FOR_TOLL, 1, true, true, -1);
        info->m_stAddLoan.bAddLoanFlag = 1;  // what the player answered, if anything
        if (row.named) info->m_stSellForToll.bStructSellFlag[5] = 1;
        host.GetPlayState(1)->cAutoPlay = static_cast<uint8_t>(row.level);
        // Without this flag the missed deadline would raise the level, and the level-0 row would
        // no longer test a player who decides for himself.
        host.SetSkipEscalation(true);
        host.Frame(0);
        EXPECT_EQ(std::vector<std::string>({"ProcessMustForSell"}), host.calls) << row.name;
        EXPECT_EQ(row.loan, +(info->m_stAddLoan.bAddLoanFlag)) << row.name;
        EXPECT_EQ(row.sell, +(info->m_stSellForToll.bSellFlag)) << row.name;
        EXPECT_EQ(row.bankrupt, +(info->m_stBankruptcy.bBankruptcyFlag)) << row.name;
    }
}

// A used engine is reset and must look unused: no state, no deadline, player numbers back at 0, no
// owned blocks and no waiting warning. The parameter decides only whether the link to the skill
// engine is renewed.
TEST(CBoardProcessBase, ResetReturnsTheEngineToIdle) {
    for (bool keepSkillEngine : {true, false}) {
        RecordingHost host("reset");
        PlayWithoutOpening(host, {false, false});
        // State, players, ownership and a queued warning are all given values other than their
        // idle ones, so a field that the reset forgot would be noticed.
        host.SetTurnState(TURN_STATE_TAX, 1, false, true, 0);
        host.SetNowTurnPNum(1);
        host.SetFirstPlayerPNum(1);
        host.GetStructInfo(3)->bOwnerFlag = 1;
        host.AddWarningTurnMassage(TURN_STATE_WARNING_TURN_LAST_TURN, 0, 0, 2);
        // The link is cut first to make the effect of the parameter visible: with true it stays
        // null, and with false the reset connects the skill engine to this host again.
        host.skills.SetBoardProcess(nullptr);
        EXPECT_EQ(-1, host.ResetBoardProcess(keepSkillEngine));
        EXPECT_EQ(TURN_STATE_NONE, host.GetTurnState());
        EXPECT_FALSE(host.IsLimitTurnTimeArmed());
        EXPECT_EQ(0u, host.GetLimitTurnTime());
        EXPECT_EQ(0, host.GetNowTurnPNum());
        EXPECT_EQ(0, host.GetFirstPlayerPNum());
        // No block is valid until the next game hands over its board; then the records are blank.
        EXPECT_EQ(nullptr, host.GetStructInfo(0));
        // Handing over a board, even a null one, makes the block numbers valid again. That allows
        // a check that the ownership set on block 3 before the reset is gone.
        host.SetMapRgnInfo(nullptr);
        ASSERT_NE(nullptr, host.GetStructInfo(3));
        EXPECT_EQ(0, +(host.GetStructInfo(3)->bOwnerFlag));
        // The warning queued before the reset must not be delivered in the next game.
        EXPECT_EQ(0, host.CheckWarningTurnMassage(false));
        EXPECT_EQ(keepSkillEngine ? nullptr : static_cast<CBoardProcessBase*>(&host), host.skills.GetBoardProcess());
        host.Frame(60000);  // nothing to process
        EXPECT_TRUE(host.room.packets.empty());
    }
}

}  // namespace

// The engine's estate total and block searches read its own ownership records of the valid blocks,
// priced by the loaded tables; a block number equal to the valid block count has no record.
TEST(CBoardProcessBase, EstateAndBlockSearchesReadTheBoardRecords) {
    rulestest::RecordingHost host("estate");
    RulesDataSet set{"engine_estate"};
    GlobalDataManager options;
    set.Write();
    ASSERT_TRUE(set.LoadSeedConfig(options));
    for (int seed = 0; seed < 7; ++seed) options.SetOptionData(seed, Type_OptionTollMoney_Limit, 1000);
    host.tables.SetGlobalDataManager(&options);
    ASSERT_EQ("", host.tables.Load(set.OnlineFiles()));
    // With 32 valid blocks the numbers run from 0 to 31. The checks below take both neighbours of
    // that range and its last member.
    host.SetMaxValidBlockNum(32);
    EXPECT_EQ(nullptr, host.GetStructInfo(32));
    EXPECT_EQ(nullptr, host.GetStructInfo(-1));
    ASSERT_NE(nullptr, host.GetStructInfo(31));

    // Generated prices at seed 0: construction (kind+1)*1000 + block*10, toll (kind+1)*500 + block*10.
    const auto own = [&host](int block, std::initializer_list<int> kinds) {
        stSTRUCT_INFO* record = host.GetStructInfo(block);
        record->bOwnerFlag = 1;
        record->OwnerServPNum = 1;
        for (int kind : kinds) SetStructBuild(record, kind);
    };
    own(1, {0, 1});           // construction 1010 + 2010 = 3020, toll 510 + 1010 = 1520
    own(9, {0, 1, 2});        // construction 6270, toll 590 + 1090 + 1590 = 3270
    own(3, {0, 1, 2, 3, 4});  // construction 15150 with a landmark, toll 7650
    // The estate is the sum of the construction prices, 3020 + 6270 + 15150 = 24440; tolls play no
    // part in it.
    EXPECT_EQ(3020 + 6270 + 15150, host.GetTotEstate(1));
    EXPECT_EQ(0, host.GetTotEstate(2));
    // Block 3 cost the most but carries a landmark, so this search skips it, and 6270 on block 9
    // beats 3020 on block 1. The toll search below has no such exception and finds block 3 with
    // 7650.
    EXPECT_EQ(9, host.GetExpensiveConRgnNumExceptLandMark(1));
    EXPECT_EQ(3, host.GetExpensiveTollRgnNum(1));
    // An owner without blocks gets -1, because 0 is itself a block number.
    EXPECT_EQ(-1, host.GetExpensiveTollRgnNum(2));
}

// A dice effect whose player stands off the board (a host without a board) passes the turn on
// instead of leaving the game in a state with no deadline.
TEST(CBoardProcessBase, ADiceEffectOffTheBoardEndsTheTurnInsteadOfStalling) {
    RecordingHost host("offboard");
    PlayWithoutOpening(host, {false, false});
    host.SetMaxValidBlockNum(0);
    // Drops the packets of the game start, so the turn change found at the end can only come from
    // the frame below.
    host.Clear();
    host.SetTurnState(TURN_STATE_THROW_DICE_EFFECT, 0, true, true, -1);
    host.Frame(10);
    EXPECT_EQ(1, host.GetNowTurnPNum());
    EXPECT_EQ(TURN_STATE_THROW_DICE, host.GetTurnState());
    EXPECT_FALSE(host.Of(SC_TURN_CHANGED).empty());
}
