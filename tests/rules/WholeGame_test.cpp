// @file Whole games of computer players: to the turn limit, to the time limit, scripted throws and seeded replay.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/rules/ComputerGame.h"
#include "tests/support/TempPath.h"

using rulestest::ComputerGameHost;

namespace {

/// A per-process folder for the host's row files, removed afterwards.
class RowDir {
public:
    explicit RowDir(const std::string& name) : path(testsupport::TempPath("wholegame_" + name)) {
        ::mkdir(path.c_str(), 0755);
    }
    ~RowDir() { ::rmdir(path.c_str()); }
    std::string path; ///< the folder
};

READYACTION_INFO Dice(int step, int a, int b) {
    READYACTION_INFO info;
    std::memset(&info, 0, sizeof(info));
    info.nStep = step;
    info.nAction_type = 5;
    info.nValue[0] = a;
    info.nValue[1] = b;
    return info;
}

READYACTION_INFO Build(int step, int mask) {
    READYACTION_INFO info;
    std::memset(&info, 0, sizeof(info));
    info.nStep = step;
    info.nAction_type = TURN_STATE_CHANGE_STRUCT_ASK;
    info.nValue[0] = mask;
    return info;
}

template <class T>
T Body(const std::vector<uint8_t>& packet) {
    T record;
    std::memset(&record, 0, sizeof(record));
    const size_t size = packet.size() > CCommMsg::kHeaderSize ? packet.size() - CCommMsg::kHeaderSize : 0;
    std::memcpy(&record, packet.data() + CCommMsg::kHeaderSize, size < sizeof(T) ? size : sizeof(T));
    return record;
}

int Id(const std::vector<uint8_t>& packet) {
    uint16_t id = 0;
    if (packet.size() >= 4) std::memcpy(&id, packet.data() + 2, sizeof(id));
    return id;
}

}  // namespace

TEST(WholeGame, ComputerPlayersPlayToTheTurnLimit) {
    RowDir dir("turnlimit");
    ComputerGameHost host(dir.path);
    ASSERT_TRUE(host.rowsLoaded);
    srand48(5);
    host.NewGame(4, 10, 1800, true);
    // Scripted throws of the computer side: a plain throw, a double (same player again), a plain throw;
    // between them each walk ends on a free city, whose build question takes a step (no build).
    for (const READYACTION_INFO& step : {Dice(1, 3, 4), Build(2, 0), Dice(3, 5, 5), Build(4, 0), Dice(5, 2, 6)})
        host.room.m_mapAIReadyAction[step.nStep] = step;
    const int frames = host.Play(100, 200000);
    ASSERT_LT(frames, 200000);

    ASSERT_EQ(1u, host.room.gameOvers.size());
    EXPECT_EQ(FinishType_Turn, host.room.gameOvers[0].first);
    EXPECT_EQ(0, +(host.room.GetRoomInfo()->shLeftGameTurnCount));

    const int first = host.GetFirstPlayerPNum();
    ASSERT_GE(host.throws.size(), 3u);
    EXPECT_EQ((ComputerGameHost::Throw{first, 3, 4}), host.throws[0]);
    EXPECT_EQ((ComputerGameHost::Throw{(first + 1) % 4, 5, 5}), host.throws[1]);
    EXPECT_EQ((ComputerGameHost::Throw{(first + 1) % 4, 2, 6}), host.throws[2]);

    // Turns pass along the turn list from the first player; a game turn is four turns.
    std::vector<int> players, left;
    for (const std::vector<uint8_t>& packet : host.room.packets) {
        if (Id(packet) != SC_TURN_CHANGED) continue;
        players.push_back(+(Body<SScTurnChanged>(packet).iSvrPNum));
        left.push_back(+(Body<SScTurnChanged>(packet).iLeftTurnToTheEnd));
    }
    ASSERT_EQ(40u, players.size());
    for (size_t i = 0; i < players.size(); ++i) {
        EXPECT_EQ((first + static_cast<int>(i)) % 4, players[i]) << i;
        EXPECT_EQ(10 - static_cast<int>(i) / 4, left[i]) << i;
    }
    // A double keeps the turn unless it sent the player to the island; a plain throw passes it.
    int keptByDouble = 0;
    for (size_t i = 0; i + 1 < host.throws.size(); ++i) {
        const ComputerGameHost::Throw& now = host.throws[i];
        if (now.dice1 != now.dice2) {
            EXPECT_NE(now.pnum, host.throws[i + 1].pnum) << i;
        } else if (host.throws[i + 1].pnum == now.pnum) {
            ++keptByDouble;
        }
    }
    EXPECT_GE(keptByDouble, 1);
    // Computer players let every deadline pass and end at the automatic level 2.
    for (int p = 0; p < 4; ++p) EXPECT_EQ(2, +(host.GetPlayState(p)->cAutoPlay)) << p;
    // Equal assets: the first player ranks first, the last in play order ranks last.
    EXPECT_EQ(first, host.GetFirstRankPNum());
    EXPECT_EQ((first + 3) % 4, host.GetLastRankPNum(0, 0));
}

TEST(WholeGame, TimeLimitEndsAGameBeforeItsTurns) {
    RowDir dir("timelimit");
    ComputerGameHost host(dir.path);
    srand48(9);
    host.NewGame(4, 30, 60, false);
    host.Play(100, 200000);
    ASSERT_EQ(1u, host.room.gameOvers.size());
    EXPECT_EQ(FinishType_Time, host.room.gameOvers[0].first);
    EXPECT_EQ(0, +(host.room.GetRoomInfo()->shLeftGameTimeSec));
    EXPECT_GT(+(host.room.GetRoomInfo()->shLeftGameTurnCount), 20);
}

TEST(WholeGame, SameSeedReplaysTheSamePackets) {
    RowDir dir("replay");
    ComputerGameHost host(dir.path);
    struct Game {
        std::vector<std::vector<uint8_t>> packets;
        std::vector<ComputerGameHost::Throw> throws;
        uint64_t digest;
    };
    auto play = [&host](long seed) {
        srand48(seed);
        host.NewGame(4, 12, 1800, false);
        host.Play(100, 200000);
        EXPECT_EQ(1u, host.room.gameOvers.size()) << seed;
        return Game{host.room.packets, host.throws, host.room.digest};
    };
    const Game first = play(42);
    const Game again = play(42);
    const Game other = play(43);
    EXPECT_GT(first.packets.size(), 200u);
    EXPECT_EQ(first.packets, again.packets);
    EXPECT_EQ(first.throws, again.throws);
    EXPECT_EQ(first.digest, again.digest);
    EXPECT_NE(first.throws, other.throws);
}

TEST(WholeGame, HumanWhoLetsTheTimeRunOutThrowsTheHumansScript) {
    RowDir dir("human");
    ComputerGameHost host(dir.path);
    srand48(3);
    host.NewGame(4, 3, 1800, true);
    host.MakeHuman(2);
    // The humans' table and the computers' table are stepped separately.
    host.room.m_mapUserReadyAction[1] = Dice(1, 1, 2);
    host.room.m_mapUserReadyAction[2] = Dice(2, 4, 6);
    host.room.m_mapAIReadyAction[1] = Dice(1, 6, 5);
    host.Play(100, 200000);
    ASSERT_EQ(1u, host.room.gameOvers.size());
    EXPECT_EQ(FinishType_Turn, host.room.gameOvers[0].first);

    EXPECT_EQ(2, host.GetFirstPlayerPNum());  // with scripts a human throws first
    std::vector<ComputerGameHost::Throw> human, computers;
    for (const ComputerGameHost::Throw& t : host.throws) (t.pnum == 2 ? human : computers).push_back(t);
    ASSERT_GE(human.size(), 3u);
    EXPECT_EQ((ComputerGameHost::Throw{2, 1, 2}), human[0]);
    EXPECT_EQ((ComputerGameHost::Throw{2, 4, 6}), human[1]);
    ASSERT_FALSE(computers.empty());
    EXPECT_EQ((ComputerGameHost::Throw{3, 6, 5}), computers[0]);
    // Two missed deadlines bring the human to automatic play.
    EXPECT_EQ(2, +(host.GetPlayState(2)->cAutoPlay));
    EXPECT_EQ(static_cast<int>(human.size()), host.room.m_UserReadyAction.GetStep());  // one step per throw
}

TEST(WholeGame, ComputerPlayersWalkEarnSalariesAndWaitOnTheIsland) {
    RowDir dir("walks");
    ComputerGameHost host(dir.path);
    host.salary = 50000;
    srand48(17);
    host.NewGame(4, 20, 1800, false);
    host.Play(100, 400000);
    ASSERT_EQ(1u, host.room.gameOvers.size());
    EXPECT_EQ(FinishType_Turn, host.room.gameOvers[0].first);

    // Every walk goes the thrown distance from where the token stood; a jump (the third double) places it.
    int position[4] = {0, 0, 0, 0};
    int pendingTotal[4] = {-1, -1, -1, -1};
    int walks[4] = {0, 0, 0, 0};
    int islandStays = 0, islandChoices = 0;
    for (const std::vector<uint8_t>& packet : host.room.packets) {
        switch (Id(packet)) {
        case SC_DONE_THROW_DICE: {
            const SScDoneThrowDice result = Body<SScDoneThrowDice>(packet);
            pendingTotal[result.iSvrPNum] = result.iDice[0] + result.iDice[1];
            if (result.iThrowDiceState == 4) ++islandStays;
            break;
        }
        case SC_MOVE_PLAYER: {
            const SScMovePlayer move = Body<SScMovePlayer>(packet);
            ASSERT_GE(pendingTotal[move.iSvrPNum], 2);
            EXPECT_EQ((position[move.iSvrPNum] + pendingTotal[move.iSvrPNum]) % ComputerGameHost::kBlocks,
                      +(move.iNewPos));
            position[move.iSvrPNum] = move.iNewPos;
            pendingTotal[move.iSvrPNum] = -1;
            ++walks[move.iSvrPNum];
            break;
        }
        case SC_FORCE_MOVE_PLAYER: {
            const SScForceMovePlayer jump = Body<SScForceMovePlayer>(packet);
            EXPECT_EQ(ComputerGameHost::kIsland, +(jump.iNewPos));
            position[jump.iSvrPNum] = jump.iNewPos;
            break;
        }
        case SC_ISLAND_CHARGE_CHOOSE:
            ++islandChoices;
            break;
        default:
            break;
        }
    }
    int laps = 0;
    for (int p = 0; p < 4; ++p) {
        EXPECT_GT(walks[p], 15) << p;
        EXPECT_EQ(position[p], +(host.GetGamePlayInfo(p)->m_iPos)) << p;
        // Nothing but the salary changes a computer player's money in this game.
        const int lapCount = host.GetGamePlayInfo(p)->m_iLapCount;
        const int64_t money = host.GetPlayState(p)->tPlayMoney;
        EXPECT_EQ(2000000 + 50000 * static_cast<int64_t>(lapCount), money) << p;
        laps += lapCount;
    }
    EXPECT_GE(laps, 8);
    EXPECT_GT(islandChoices, 0);  // somebody waited on the island
    EXPECT_GT(islandStays, 0);    // and threw without a double
}

// A batch of seeded economy games: every game finishes (no stuck state), by every kind of ending; the
// records stay consistent; a seed replays the same game.
TEST(WholeGame, SeededEconomyGamesAllFinishByMonopolyBankruptcyOrTheTurnLimit) {
    RowDir dir("economy");
    ComputerGameHost host(dir.path, true);
    ASSERT_TRUE(host.rowsLoaded);
    host.room.keepPackets = false;
    constexpr int kGames = 120;  // enough games for a few ownership endings with the roulette's sales
    std::map<int, int> finishes;
    int bankruptcies = 0;
    std::map<long, uint64_t> digests;
    for (long seed = 1; seed <= kGames; ++seed) {
        ComputerGameHost::SeedEverything(seed);
        host.NewGame(4, 20, 3600, false);
        const int frames = host.Play(33, 200000);
        ASSERT_LT(frames, 200000) << "seed " << seed;
        ASSERT_EQ(1u, host.room.gameOvers.size()) << "seed " << seed;
        ++finishes[host.room.gameOvers[0].first];
        digests[seed] = host.room.digest;
        for (int p = 0; p < 4; ++p) EXPECT_GE(+(host.GetPlayState(p)->tPlayMoney), 0) << "seed " << seed;
        for (int block = 0; block < ComputerGameHost::kBlocks; ++block) {
            const stSTRUCT_INFO* record = host.GetStructInfo(block);
            if (!record->bOwnerFlag) {
                EXPECT_TRUE(IsEmptyStruct(record)) << "seed " << seed << " block " << block;
                EXPECT_EQ(0, +(record->bMonopolyFlag)) << "seed " << seed << " block " << block;
            } else {
                EXPECT_TRUE(record->OwnerServPNum >= 0 && record->OwnerServPNum <= 3);
            }
        }
        const int bankrupt = host.GetPlayState(0)->bBankruptFlag + host.GetPlayState(1)->bBankruptFlag +
                             host.GetPlayState(2)->bBankruptFlag + host.GetPlayState(3)->bBankruptFlag;
        if (host.room.gameOvers[0].first == FinishType_Normal) {
            EXPECT_EQ(3, bankrupt) << "seed " << seed;  // the last one standing wins
        }
        bankruptcies += bankrupt;
    }
    const int turnLimit = finishes[FinishType_Turn];
    const int bankruptcyEnds = finishes[FinishType_Normal];
    const int ownershipEnds = finishes[FinishType_3Monopoly] + finishes[FinishType_LineMonopoly] + finishes[FinishType_AllTour];
    EXPECT_EQ(kGames, turnLimit + bankruptcyEnds + ownershipEnds);
    EXPECT_GT(turnLimit, 0);
    EXPECT_GT(bankruptcyEnds, 0);
    EXPECT_GT(ownershipEnds, 0);
    // Early endings are about as frequent as the turn limit.
    EXPECT_GE(bankruptcyEnds + ownershipEnds, kGames / 3);
    EXPECT_GE(bankruptcies, 3 * bankruptcyEnds);

    // The same seed plays the same game.
    ComputerGameHost::SeedEverything(7);
    host.NewGame(4, 20, 3600, false);
    host.Play(33, 200000);
    EXPECT_EQ(digests[7], host.room.digest);
    RANDOM_VALUE::SetSeedSourceForTest(nullptr);
}

// The host's fixed room is read without asking; an engine that asks GetRoom() on every read plays the same
// economy games packet for packet.
TEST(WholeGame, AFixedRoomPlaysTheSameGamesAsARoomAskedOnEveryRead) {
    RowDir dir("fixedroom");
    ComputerGameHost host(dir.path, true);
    ASSERT_TRUE(host.rowsLoaded);
    ASSERT_EQ(&host.room, host.EngineRoom());
    auto play = [&host](long seed) {
        ComputerGameHost::SeedEverything(seed);
        host.NewGame(4, 20, 3600, false);
        const int frames = host.Play(33, 200000);
        EXPECT_EQ(1u, host.room.gameOvers.size()) << seed;
        return std::make_pair(frames, host.room.packets);
    };
    std::vector<std::pair<int, std::vector<std::vector<uint8_t>>>> fixed;
    for (long seed = 1; seed <= 6; ++seed) fixed.push_back(play(seed));
    host.SetFixedRoom(nullptr);
    for (long seed = 1; seed <= 6; ++seed) {
        const auto asked = play(seed);
        EXPECT_EQ(fixed[seed - 1].first, asked.first) << "seed " << seed;
        EXPECT_GT(asked.second.size(), 100u) << "seed " << seed;
        EXPECT_TRUE(fixed[seed - 1].second == asked.second) << "seed " << seed;
    }
    RANDOM_VALUE::SetSeedSourceForTest(nullptr);
}

// Seeded economy games: a takeover that completes the taker's colour group moves on from its own follow-up
// state to the monopoly effect; other takeovers never do.
TEST(WholeGame, SeededTakeoversThatCompleteAGroupEnterTheMonopolyEffect) {
    RowDir dir("takeover");
    ComputerGameHost host(dir.path, true);
    ASSERT_TRUE(host.rowsLoaded);
    int completing = 0;
    int plain = 0;
    for (long seed = 1; seed <= 60 && (completing < 2 || plain < 2); ++seed) {
        ComputerGameHost::SeedEverything(seed);
        host.NewGame(4, 20, 3600, false);
        host.Play(33, 200000);
        bool pending = false;    // a takeover whose follow-up state is not seen yet
        bool completed = false;  // it completed the group of its block
        int group = -1;
        for (const std::vector<uint8_t>& packet : host.room.packets) {
            const int id = Id(packet);
            if (id == SC_TAKE_OVER) {
                group = host.GetRgnInfo(Body<SScTakeOver>(packet).iRgnNum)->cGroupNo;
                pending = true;
                completed = false;
            } else if (pending && id == SC_MONOPOLY && packet.size() >= CCommMsg::kHeaderSize + 2u) {
                uint16_t count = 0;
                std::memcpy(&count, packet.data() + CCommMsg::kHeaderSize, sizeof(count));
                for (size_t i = 0; i < count; ++i) {
                    const size_t at = CCommMsg::kHeaderSize + 2 + i * sizeof(SScMonopoly);
                    if (at + sizeof(SScMonopoly) > packet.size()) break;
                    SScMonopoly element;
                    std::memcpy(&element, packet.data() + at, sizeof(element));
                    if (element.iMGNum == group && element.bMonopoly == 1) completed = true;
                }
            } else if (pending && id == SC_TURN_STATE) {
                const int state = Body<SScTurnState>(packet).iTurnState;
                if (state == TURN_STATE_TAKE_OVER_DECIDE_EFFECT) continue;
                if (completed) {
                    EXPECT_EQ(TURN_STATE_MONOPOLY_EFFECT, state) << "seed " << seed;
                    ++completing;
                } else {
                    EXPECT_NE(TURN_STATE_MONOPOLY_EFFECT, state) << "seed " << seed;
                    ++plain;
                }
                pending = false;
            }
        }
    }
    EXPECT_GE(completing, 2);
    EXPECT_GE(plain, 2);
    RANDOM_VALUE::SetSeedSourceForTest(nullptr);
}

namespace {

/// A final stand-in host that logs its timed processing: its idle frames must call the hook.
class LoggingStandInHost final : public standin::StandInRulesHost {
public:
    LoggingStandInHost() : room(*this) { SetFixedHostRoom(this, &room); }
    CRoomBase* GetRoom() override { return &room; }
    void TURN_LOG(bool timedOut) override { logs += timedOut ? 1 : 0; }
    rulestest::ComputerGameRoom room;
    int logs = 0;
};

/// A tick source that is called for every read.
class CalledTickSource : public CRulesTickSource {
public:
    uint32_t GetTickCount() override { return now; }
    uint32_t now = 0;
};

}  // namespace

// A final host that keeps the hooks of an idle frame ends such frames without them; every frame still gives
// the game seconds, deadline processing and later states of the whole tick (a room asked at every read, a
// called source), across the wrap, a tick set back and frames while the room does not play.
TEST(WholeGame, IdleFramesOfAFinalHostKeepingTheHooksTickAsTheWholeTickDoes) {
    LoggingStandInHost logging;
    EXPECT_FALSE(logging.HasPlainIdleFrames()) << "a host with its own TURN_LOG";

    struct Frame {
        int64_t stepMs;  // tick step before the frame (negative: set back)
        short seconds;   // game seconds left after the frame
        bool playing;    // the room plays during the frame
    };
    const Frame frames[] = {
        {0, 1800, true},    {999, 1800, true}, {1, 1799, true},     {-3600000, 1799, true}, {2500, 1797, true},
        {400, 1797, false}, {99, 1797, true},  {1500, 1797, false}, {1, 1795, true},        {0, 1795, true},
    };
    enum Variant { kPlain, kAskedRoom, kCalledSource };
    struct Seen {
        int state, pnum;
        uint32_t limit;
        short seconds;
        bool operator==(const Seen& o) const {
            return state == o.state && pnum == o.pnum && limit == o.limit && seconds == o.seconds;
        }
    };
    RowDir dir("plainidle");
    for (uint32_t start : {1000u, 0xFFFFF000u}) {
        std::vector<Seen> plain;
        for (Variant variant : {kPlain, kAskedRoom, kCalledSource}) {
            ComputerGameHost host(dir.path);
            ASSERT_TRUE(host.rowsLoaded);
            CalledTickSource called;
            if (variant == kAskedRoom) host.SetFixedRoom(nullptr);
            if (variant == kCalledSource) host.SetTickSource(&called);
            EXPECT_EQ(variant == kPlain, host.HasPlainIdleFrames()) << variant;
            host.tick.Set(start);
            called.now = start;
            ComputerGameHost::SeedEverything(3);
            host.NewGame(4, 20, 1800, false);
            host.room.RealStartGame();
            host.SetTurnState(TURN_STATE_TAX, 0, true, true, 4);  // 4 s, no extras, no broadcast
            std::vector<Seen> seen;
            for (const Frame& frame : frames) {
                host.room.GetRoomInfo()->State = frame.playing ? 1 : 0;
                host.tick.Advance(static_cast<uint32_t>(frame.stepMs));
                called.now += static_cast<uint32_t>(frame.stepMs);
                host.ProcessBoardProcess();
                host.room.GetRoomInfo()->State = 1;
                seen.push_back({host.GetTurnState(), host.GetNowTurnPNum(), host.GetLimitTurnTime(),
                                host.room.GetRoomInfo()->shLeftGameTimeSec});
                EXPECT_EQ(frame.seconds, seen.back().seconds) << variant << " frame " << seen.size();
                const bool due = &frame >= &frames[8];  // 4 s of playing frames after the tick set back
                EXPECT_EQ(due, seen.back().state != TURN_STATE_TAX) << variant << " frame " << seen.size();
            }
            for (int frame = 0; frame < 3000 && host.room.GetRoomInfo()->State == 1; ++frame) {
                host.tick.Advance(33);
                called.now += 33;
                host.ProcessBoardProcess();
                seen.push_back({host.GetTurnState(), host.GetNowTurnPNum(), host.GetLimitTurnTime(),
                                host.room.GetRoomInfo()->shLeftGameTimeSec});
            }
            if (variant == kPlain) plain = seen;
            EXPECT_TRUE(plain == seen) << variant << " start " << start;
            EXPECT_GT(host.room.packetCount, 50) << variant;
        }
    }
}

// Idle frames keep a bound of the nearer of the deadline and the game second once a state has idled; a
// change of the state or its deadline between frames (as a request does) ends it, so the plain host still
// processes each frame as a host asked at every read does.
TEST(WholeGame, ADeadlineMovedBetweenIdleFramesEndsTheirBound) {
    struct Change {
        const char* name;
        int state;  // the state idling first, 4 s (after the opening the game second bounds it too)
        void (*apply)(ComputerGameHost& host);
    };
    const Change changes[] = {
        {"nearer deadline", TURN_STATE_TAX,
         [](ComputerGameHost& h) { h.SetLimitTurnTime(h.GetLimitTurnTime() - 3500); }},
        {"later deadline", TURN_STATE_DECISION_PLAY_TURN,
         [](ComputerGameHost& h) { h.SetLimitTurnTime(h.GetLimitTurnTime() + 2000); }},
        {"another state", TURN_STATE_DECISION_PLAY_TURN,
         [](ComputerGameHost& h) { h.SetTurnState(TURN_STATE_TAX, 1, true, true, 1); }},
        {"an engine reset", TURN_STATE_TAX, [](ComputerGameHost& h) { h.ResetBoardProcess(true); }},
    };
    RowDir dir("idlebound");
    for (const Change& change : changes) {
        std::vector<std::pair<int, int>> asked;
        for (bool plain : {false, true}) {
            ComputerGameHost host(dir.path);
            ASSERT_TRUE(host.rowsLoaded);
            if (!plain) host.SetFixedRoom(nullptr);
            ASSERT_EQ(plain, host.HasPlainIdleFrames());
            ComputerGameHost::SeedEverything(5);
            host.NewGame(4, 20, 1800, false);
            host.room.RealStartGame();
            host.SetTurnState(change.state, 0, true, true, 4);  // 4 s, no extras, no broadcast
            std::vector<std::pair<int, int>> seen;
            for (int frame = 0; frame < 600 && host.room.GetRoomInfo()->State == 1; ++frame) {
                if (frame == 10) change.apply(host);
                host.tick.Advance(17);
                host.ProcessBoardProcess();
                const int seconds = host.room.GetRoomInfo()->shLeftGameTimeSec;
                seen.emplace_back(host.GetTurnState(), seconds);
            }
            if (!plain) asked = seen;
            EXPECT_TRUE(asked == seen) << change.name;
        }
    }
}

// A host that steps its tick may skip the idle frames IdleFramesAhead counts: every frame it does step sees what
// it sees when every frame is stepped (state, player, deadline, game seconds, packets), across tick wraps, frame
// lengths and boards; a host whose idle frames are not plain, a room that does not play and a state without a
// deadline are stepped frame by frame (no frames to skip).
TEST(WholeGame, SkippedIdleFramesLeaveEveryOtherFrameAsSteppedOneByOne) {
    struct Game {
        bool economy;
        int mapKind;
        uint32_t start;  // the tick of the game's start
        uint32_t stepMs;
        long seed;
    };
    const Game games[] = {
        {true, MapKind_World_8, 1000, 33, 3},       {true, MapKind_World_8, 0xFFFF0000u, 33, 4},
        {true, MapKind_World_8, 0xFFFFFF00u, 1, 5}, {true, MapKind_Adventure, 7, 100, 6},
        {true, MapKind_TempleMap, 0xFFF00000u, 1000, 7}, {false, MapKind_World_8, 0x7FFFFFF0u, 2500, 8},
        {true, MapKind_World_8, 0x80000000u, 999, 9},
    };
    struct Seen {
        int frame, state, pnum, packets;
        uint32_t limit;
        short seconds;
        bool operator==(const Seen& o) const {
            return frame == o.frame && state == o.state && pnum == o.pnum && packets == o.packets &&
                   limit == o.limit && seconds == o.seconds;
        }
    };
    RowDir dir("skipidle");
    for (const Game& game : games) {
        std::vector<Seen> stepped;
        for (bool skip : {false, true}) {
            ComputerGameHost host(dir.path, game.economy, game.mapKind);
            ASSERT_TRUE(host.rowsLoaded);
            host.room.keepPackets = false;
            host.tick.Set(game.start);
            ComputerGameHost::SeedEverything(game.seed);
            host.NewGame(4, 12, 3600, false);
            EXPECT_EQ(0u, host.IdleFramesAhead(game.stepMs)) << "a room that does not play";
            host.room.RealStartGame();
            std::vector<Seen> seen{{0, host.GetTurnState(), host.GetNowTurnPNum(), host.room.packetCount,
                                    host.GetLimitTurnTime(), host.room.GetRoomInfo()->shLeftGameTimeSec}};
            int frames = 0;
            int calls = 0;
            while (host.room.GetRoomInfo()->State == 1 && frames < 400000) {
                const uint32_t idle = skip ? host.IdleFramesAhead(game.stepMs) : 0;
                if (idle > 0) {
                    host.tick.Advance(idle * game.stepMs);
                    frames += static_cast<int>(idle);
                    continue;
                }
                host.tick.Advance(game.stepMs);
                host.ProcessBoardProcess();
                ++frames;
                ++calls;
                const Seen now{frames, host.GetTurnState(), host.GetNowTurnPNum(), host.room.packetCount,
                               host.GetLimitTurnTime(), host.room.GetRoomInfo()->shLeftGameTimeSec};
                if (!(Seen{seen.back().frame, now.state, now.pnum, now.packets, now.limit, now.seconds} ==
                      seen.back()))
                    seen.push_back(now);
            }
            EXPECT_EQ(1u, host.room.gameOvers.size()) << "seed " << game.seed;
            if (!skip) {
                stepped = seen;
            } else {
                EXPECT_TRUE(stepped == seen) << "seed " << game.seed << " step " << game.stepMs;
                EXPECT_LT(calls * (game.stepMs < 100 ? 4 : 1), frames) << "seed " << game.seed << ": nothing skipped";
            }
        }
    }
    // No frames to skip: a host asked at every read, a state without a deadline.
    auto idleInTax = [](ComputerGameHost& host) {
        ComputerGameHost::SeedEverything(1);
        host.NewGame(4, 12, 3600, false);
        host.room.RealStartGame();
        host.SetTurnState(TURN_STATE_TAX, 0, true, true, 4);
        host.tick.Advance(33);
        host.ProcessBoardProcess();
        return host.IdleFramesAhead(33);
    };
    ComputerGameHost asked(dir.path);
    ASSERT_TRUE(asked.rowsLoaded);
    asked.SetFixedRoom(nullptr);
    EXPECT_EQ(0u, idleInTax(asked));
    ComputerGameHost plain(dir.path);
    ASSERT_TRUE(plain.rowsLoaded);
    EXPECT_GT(idleInTax(plain), 20u);
    plain.ResetBoardProcess(true);
    EXPECT_EQ(0u, plain.IdleFramesAhead(33)) << "no state";
    RANDOM_VALUE::SetSeedSourceForTest(nullptr);
}

namespace {

/// Where a game stands after a frame.
struct StandAfterFrame {
    int state, pnum, packets;
    uint32_t limit;
    short seconds;
    bool operator==(const StandAfterFrame& o) const {
        return state == o.state && pnum == o.pnum && packets == o.packets && limit == o.limit && seconds == o.seconds;
    }
};

template <class Host>
StandAfterFrame StandOf(Host& host) {
    return {host.GetTurnState(), host.GetNowTurnPNum(), host.room.packetCount, host.GetLimitTurnTime(),
            host.room.GetRoomInfo()->shLeftGameTimeSec};
}

/// How a host plays its frames: every one, skipping IdleFramesAhead's stretches, or SkipIdleFrames' ones.
enum class Skipping { kNone, kWithinSeconds, kAcrossSeconds };

/// Plays one seeded game of `seconds` of game time from the tick `start`; answers the stand after every frame
/// (index 0: before the first). Where frames are skipped, a skipped stretch is checked against `everyFrame`
/// at its end and each stepped frame at its own; `calls` counts the frames stepped.
template <class Host>
std::vector<StandAfterFrame> PlaySkipping(Host& host, long seed, uint32_t start, uint32_t stepMs, int seconds,
                                          Skipping skipping, const std::vector<StandAfterFrame>& everyFrame,
                                          int& calls) {
    host.room.keepPackets = false;
    host.tick.Set(start);
    Host::SeedEverything(seed);
    host.NewGame(4, 12, seconds, false);
    EXPECT_EQ(0u, host.SkipIdleFrames(stepMs, 100)) << "a room that does not play";
    host.room.RealStartGame();
    std::vector<StandAfterFrame> stands{StandOf(host)};
    calls = 0;
    int frames = 0;
    auto check = [&]() {
        if (skipping == Skipping::kNone) {
            stands.push_back(StandOf(host));
            return;
        }
        ASSERT_LT(static_cast<size_t>(frames), everyFrame.size()) << "the game lasts longer";
        ASSERT_TRUE(everyFrame[frames] == StandOf(host)) << "after frame " << frames;
    };
    while (host.room.GetRoomInfo()->State == 1 && frames < 400000) {
        const uint32_t most = static_cast<uint32_t>(400000 - frames);
        uint32_t idle = 0;
        if (skipping == Skipping::kWithinSeconds) idle = std::min(host.IdleFramesAhead(stepMs), most);
        if (skipping == Skipping::kAcrossSeconds) idle = host.SkipIdleFrames(stepMs, most);
        if (idle > 0) {
            EXPECT_LE(idle, most);
            host.tick.Advance(idle * stepMs);
            frames += static_cast<int>(idle);
        } else {
            host.tick.Advance(stepMs);
            host.ProcessBoardProcess();
            ++frames;
            ++calls;
        }
        check();
        if (testing::Test::HasFatalFailure()) return stands;
    }
    EXPECT_EQ(1u, host.room.gameOvers.size()) << "seed " << seed;
    if (skipping != Skipping::kNone) {
        EXPECT_EQ(everyFrame.size(), static_cast<size_t>(frames) + 1) << "frames";
    }
    return stands;
}

}  // namespace

// A host that steps its tick may skip the idle frames SkipIdleFrames counts across the game seconds: after
// every stretch it skips and every frame it steps, the game stands where it stands after that frame when every
// frame is stepped (state, player, deadline, game time left, packets), on the final and the derivable host,
// across tick wraps, frame lengths (those above a second take IdleFramesAhead's count), game times that run
// out or start below zero, and boards; it steps fewer frames than IdleFramesAhead leaves, and a host asked at
// every read skips nothing.
TEST(WholeGame, SkippedGameSecondsLeaveEveryFrameAsSteppedOneByOne) {
    struct Game {
        bool economy;
        int mapKind;
        uint32_t start;  // the tick of the game's start
        uint32_t stepMs;
        int seconds;     // the game time
        long seed;
    };
    const Game games[] = {
        {true, MapKind_World_8, 1000, 33, 3600, 3},        {true, MapKind_World_8, 0xFFFF0000u, 33, 3600, 4},
        {true, MapKind_World_8, 0xFFFFFF00u, 1, 3600, 5},  {true, MapKind_Adventure, 7, 100, 3600, 6},
        {true, MapKind_TempleMap, 0xFFF00000u, 1000, 3600, 7}, {false, MapKind_World_8, 0x7FFFFFF0u, 2500, 3600, 8},
        {true, MapKind_World_8, 0x80000000u, 999, 3600, 9}, {true, MapKind_World_8, 5, 33, 40, 10},
        {false, MapKind_World_8, 5, 17, 25, 11},           {true, MapKind_World_8, 5, 33, -3, 12},
        {true, MapKind_World_8, 0xFFFFF000u, 1001, 3600, 13},
    };
    RowDir dir("skipseconds");
    for (const Game& game : games) {
        SCOPED_TRACE(testing::Message() << "seed " << game.seed << " step " << game.stepMs);
        int calls = 0;
        ComputerGameHost every(dir.path, game.economy, game.mapKind);
        ASSERT_TRUE(every.rowsLoaded);
        const std::vector<StandAfterFrame> stands =
            PlaySkipping(every, game.seed, game.start, game.stepMs, game.seconds, Skipping::kNone, {}, calls);
        int withinSeconds = 0;
        ComputerGameHost within(dir.path, game.economy, game.mapKind);
        PlaySkipping(within, game.seed, game.start, game.stepMs, game.seconds, Skipping::kWithinSeconds, stands,
                     withinSeconds);
        ComputerGameHost across(dir.path, game.economy, game.mapKind);
        PlaySkipping(across, game.seed, game.start, game.stepMs, game.seconds, Skipping::kAcrossSeconds, stands,
                     calls);
        if (game.stepMs <= 100) {
            EXPECT_LT(calls * 3, withinSeconds * 2) << "the game seconds are not skipped";
        }
        if (game.stepMs > 1000) {
            EXPECT_EQ(withinSeconds, calls);
        }
        rulestest::DerivableComputerGameHost derivable(dir.path, game.economy, game.mapKind);
        PlaySkipping(derivable, game.seed, game.start, game.stepMs, game.seconds, Skipping::kAcrossSeconds, stands,
                     calls);
        EXPECT_TRUE(derivable.HasPlainIdleFrames());
        ComputerGameHost asked(dir.path, game.economy, game.mapKind);
        asked.SetFixedRoom(nullptr);
        PlaySkipping(asked, game.seed, game.start, game.stepMs, game.seconds, Skipping::kAcrossSeconds, stands,
                     calls);
        EXPECT_EQ(static_cast<size_t>(calls) + 1, stands.size()) << "a host asked at every read skips nothing";
    }
    RANDOM_VALUE::SetSeedSourceForTest(nullptr);
}

namespace {

/// A class derived from the derivable host: the engine cannot know what it overrides, so it asks at every read.
class DerivedGameHost : public rulestest::DerivableComputerGameHost {
public:
    using DerivableComputerGameHost::DerivableComputerGameHost;
    int GetNextTurnPnum(int pnum) override {
        ++nextTurnAsked;
        return DerivableComputerGameHost::GetNextTurnPnum(pnum);
    }
    CSkillActiveManager* GetSkillActiveManager() override {
        ++skillsAsked;
        return DerivableComputerGameHost::GetSkillActiveManager();
    }
    int nextTurnAsked = 0;
    int skillsAsked = 0;
};

/// What a frame left: the turn state, player, deadline, game seconds and the packets so far.
struct FrameSeen {
    int frame, state, pnum, packets;
    uint32_t limit;
    short seconds;
    uint64_t digest;
    bool operator==(const FrameSeen& o) const {
        return frame == o.frame && state == o.state && pnum == o.pnum && packets == o.packets && limit == o.limit &&
               seconds == o.seconds && digest == o.digest;
    }
};

/// Plays a seeded game of 12 game turns frame by frame and notes every frame.
std::vector<FrameSeen> PlayEveryFrame(rulestest::ComputerGameHostBase& host, long seed, uint32_t stepMs) {
    rulestest::ComputerGameHostBase::SeedEverything(seed);
    host.NewGame(4, 12, 3600, false);
    host.room.RealStartGame();
    std::vector<FrameSeen> seen;
    for (int frame = 1; host.room.GetRoomInfo()->State == 1 && frame < 400000; ++frame) {
        host.tick.Advance(stepMs);
        host.ProcessBoardProcess();
        seen.push_back({frame, host.GetTurnState(), host.GetNowTurnPNum(), host.room.packetCount,
                        host.GetLimitTurnTime(), host.room.GetRoomInfo()->shLeftGameTimeSec, host.room.digest});
    }
    return seen;
}

}  // namespace

// The engine keeps a host's reads whatever the host's class: a final one from its construction, one that may be
// derived from once its game starts (as the story engine's). Their games are, frame for frame, those of a host
// asked at every read: a class derived from the derivable one (whose own reads the engine must ask) without a
// fixed room; so are those of the final host without its room and of the derived one with it.
TEST(WholeGame, EveryHostClassKeepingTheReadsPlaysFrameForFrameAsOneAskedAtEveryRead) {
    struct Game {
        bool economy;
        int mapKind;
        uint32_t stepMs;
        long seed;
    };
    const Game games[] = {
        {true, MapKind_World_8, 33, 1},   {true, MapKind_World_8, 100, 2}, {true, MapKind_World_8, 1000, 3},
        {true, MapKind_Adventure, 33, 4}, {true, MapKind_TempleMap, 17, 5}, {false, MapKind_World_8, 33, 6},
    };
    RowDir dir("hostclasses");
    for (const Game& game : games) {
        SCOPED_TRACE(testing::Message() << "map " << game.mapKind << " step " << game.stepMs << " seed " << game.seed);
        DerivedGameHost asked(dir.path, game.economy, game.mapKind);
        ASSERT_TRUE(asked.rowsLoaded);
        asked.SetFixedRoom(nullptr);
        const std::vector<FrameSeen> expected = PlayEveryFrame(asked, game.seed, game.stepMs);
        ASSERT_EQ(1u, asked.room.gameOvers.size());
        EXPECT_FALSE(asked.ReadsRoomRecords() || asked.HasPlainIdleFrames() || asked.KeepsTurnOrder());
        EXPECT_GT(asked.nextTurnAsked, 0) << "the derived class's own GetNextTurnPnum";

        rulestest::ComputerGameHost finalHost(dir.path, game.economy, game.mapKind);
        EXPECT_TRUE(finalHost.ReadsRoomRecords() && finalHost.HasPlainIdleFrames() && finalHost.KeepsTurnOrder());
        EXPECT_TRUE(expected == PlayEveryFrame(finalHost, game.seed, game.stepMs)) << "final host";
        rulestest::ComputerGameHost finalAsked(dir.path, game.economy, game.mapKind);
        finalAsked.SetFixedRoom(nullptr);
        EXPECT_TRUE(expected == PlayEveryFrame(finalAsked, game.seed, game.stepMs)) << "final host, room asked";

        rulestest::DerivableComputerGameHost derivable(dir.path, game.economy, game.mapKind);
        EXPECT_FALSE(derivable.ReadsRoomRecords() || derivable.HasPlainIdleFrames()) << "before its game starts";
        EXPECT_TRUE(expected == PlayEveryFrame(derivable, game.seed, game.stepMs)) << "derivable host";
        EXPECT_TRUE(derivable.ReadsRoomRecords() && derivable.HasPlainIdleFrames() && derivable.KeepsTurnOrder());
        EXPECT_EQ(&derivable.skills, derivable.EngineSkills());

        DerivedGameHost derived(dir.path, game.economy, game.mapKind);
        EXPECT_TRUE(expected == PlayEveryFrame(derived, game.seed, game.stepMs)) << "derived host";
        EXPECT_FALSE(derived.ReadsRoomRecords() || derived.HasPlainIdleFrames() || derived.KeepsTurnOrder());
        EXPECT_GT(derived.skillsAsked, 0) << "the derived class's own GetSkillActiveManager";
    }
    RANDOM_VALUE::SetSeedSourceForTest(nullptr);
}

// A room that only counts takes the engine's single-record packets as bodies, without their messages: it counts
// the packets and notes the throws of the same games as a room that digests every message; a room taking the
// bodies through CRoomBase's own SendPacketBodyToAll receives the messages byte for byte.
TEST(WholeGame, ACountingRoomTakesThePacketBodiesOfTheSameGames) {
    struct Game {
        bool economy;
        int mapKind;
        long seed;
    };
    const Game games[] = {{true, MapKind_World_8, 1}, {true, MapKind_World_8, 2}, {true, MapKind_Adventure, 3},
                          {true, MapKind_TempleMap, 4}, {false, MapKind_World_8, 5}};
    RowDir dir("bodies");
    enum Room { kMessages, kBodies, kRebuilt };
    for (const Game& game : games) {
        struct Result {
            int frames, packets;
            uint64_t digest;
            std::vector<ComputerGameHost::Throw> throws;
            std::vector<std::pair<int, int>> gameOvers;
        } results[3];
        for (Room kind : {kMessages, kBodies, kRebuilt}) {
            ComputerGameHost host(dir.path, game.economy, game.mapKind);
            ASSERT_TRUE(host.rowsLoaded);
            host.room.keepPackets = false;
            if (kind != kMessages) host.room.CountPacketsOnly();
            if (kind == kRebuilt) host.room.digestPackets = true;
            EXPECT_EQ(kind != kMessages, host.room.TakesPacketBodies());
            ComputerGameHost::SeedEverything(game.seed);
            host.NewGame(4, 12, 3600, false);
            const int frames = host.Play(33, 400000);
            results[kind] = {frames, host.room.packetCount, host.room.digest, host.throws, host.room.gameOvers};
        }
        const Result& messages = results[kMessages];
        for (Room kind : {kBodies, kRebuilt}) {
            const Result& other = results[kind];
            EXPECT_EQ(messages.frames, other.frames) << "seed " << game.seed << " room " << kind;
            EXPECT_EQ(messages.packets, other.packets) << "seed " << game.seed << " room " << kind;
            EXPECT_TRUE(messages.throws == other.throws) << "seed " << game.seed << " room " << kind;
            EXPECT_EQ(messages.gameOvers, other.gameOvers) << "seed " << game.seed << " room " << kind;
        }
        EXPECT_EQ(messages.digest, results[kRebuilt].digest) << "seed " << game.seed;
        EXPECT_GT(messages.packets, 100) << "seed " << game.seed;
        EXPECT_FALSE(messages.throws.empty()) << "seed " << game.seed;
    }
    RANDOM_VALUE::SetSeedSourceForTest(nullptr);
}
