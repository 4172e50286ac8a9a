// @file TraceGolden traces of seeded computer games: every packet, every turn state with its frame and the results.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/rules/ComputerGame.h"
#include "tests/support/TempPath.h"

using rulestest::ComputerGameHost;

namespace {

/// FNV-1a over the values folded in.
struct Trace {
    uint64_t hash = 14695981039346656037ull;
    void add(uint64_t value) {
        for (int i = 0; i < 8; ++i) {
            hash ^= static_cast<uint8_t>(value >> (8 * i));
            hash *= 1099511628211ull;
        }
    }
};

/// Plays one seeded game frame by frame and folds into the trace: the packets' digest, each change of (turn
/// state, player, armed deadline, remaining game time) with the frame it happened in, the frame count, the
/// game over and every player's money, position and flags at the end. Deadlines are traced as on a fresh
/// host: a host that played earlier games has its tick that much further on. With `skipIdle` a stretch of
/// idle frames (IdleFramesAhead) is one step of the tick, its frames counted.
uint64_t PlayTraced(ComputerGameHost& host, long seed, uint32_t stepMs, int turns, bool skipIdle = false) {
    ComputerGameHost::SeedEverything(seed);
    host.NewGame(4, turns, 3600, false);
    const uint32_t played = host.tick.Now() - host.firstTick;
    host.room.RealStartGame();
    Trace trace;
    int frames = 0;
    uint64_t last = ~0ull;
    // Folds in the state after frame `frame` when it changed (a skipped stretch changes nothing, so only the
    // state the game started with can be new at its first frame).
    auto observe = [&](int frame) {
        const uint64_t now = static_cast<uint64_t>(static_cast<uint32_t>(host.GetTurnState())) |
                             static_cast<uint64_t>(static_cast<uint8_t>(host.GetNowTurnPNum())) << 32 |
                             static_cast<uint64_t>(static_cast<uint16_t>(host.room.GetRoomInfo()->shLeftGameTimeSec))
                                 << 40;
        const uint32_t limit = host.GetLimitTurnTime();
        const uint64_t deadline = limit != 0 ? limit - played : 0;
        if ((now ^ deadline) != last) {
            last = now ^ deadline;
            trace.add(static_cast<uint64_t>(frame));
            trace.add(now);
            trace.add(deadline);
        }
    };
    while (host.room.GetRoomInfo()->State == 1 && frames < 400000) {
        const uint32_t idle = skipIdle ? std::min<uint32_t>(host.IdleFramesAhead(stepMs), 400000 - frames) : 0;
        if (idle > 0) {
            host.tick.Advance(idle * stepMs);
            observe(frames + 1);
            frames += static_cast<int>(idle);
            continue;
        }
        host.tick.Advance(stepMs);
        host.ProcessBoardProcess();
        observe(++frames);
    }
    trace.add(host.room.digest);
    trace.add(static_cast<uint64_t>(host.room.packetCount));
    trace.add(static_cast<uint64_t>(frames));
    for (const auto& over : host.room.gameOvers) {
        trace.add(static_cast<uint64_t>(over.first));
        trace.add(static_cast<uint64_t>(over.second));
    }
    for (int p = 0; p < 4; ++p) {
        const PLAYSTATE* play = host.GetPlayState(p);
        trace.add(static_cast<uint64_t>(play->tPlayMoney));
        trace.add(static_cast<uint64_t>(play->bBankruptFlag));
        trace.add(static_cast<uint64_t>(play->cAutoPlay));
    }
    return trace.hash;
}

class GameTraceTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = testsupport::TempPath("gametrace");
        ::mkdir(dir.c_str(), 0755);
    }
    void TearDown() override {
        RANDOM_VALUE::SetSeedSourceForTest(nullptr);
        std::system(("rm -rf '" + dir + "'").c_str());
    }
    std::string dir;
};

struct TraceGolden {
    bool economy;  ///< the economy's board and balance, else the walk of the board without prices
    int mapKind;   ///< board kind
    uint32_t stepMs;  ///< frame length
    long seed;
    int turns;
    uint64_t trace;  ///< the trace of the game
};

}  // namespace

// The traces were taken from the engine as it stood before the tick learned to skip idle frames: a change of
// any game (a packet, a state entered a frame earlier or later, another result) changes a trace.
TEST_F(GameTraceTest, SeededGamesPlayExactlyAsRecorded) {
    const TraceGolden games[] = {
        {true, MapKind_World_8, 33, 1, 20, 0x8902128e9c5ccbd1ull},
        {true, MapKind_World_8, 33, 2, 20, 0x1ad924c984a20ff0ull},
        {true, MapKind_World_8, 33, 7, 20, 0xa4d48dad757e8625ull},
        {true, MapKind_World_8, 100, 3, 20, 0x445334170177b3e0ull},
        {true, MapKind_World_8, 1000, 4, 20, 0xc3e851ec778712fdull},
        {true, MapKind_World_8, 17, 5, 12, 0xa3fc89c13400e09ull},
        {true, MapKind_World_8, 2500, 6, 12, 0xf61cb365bdb51bd3ull},
        {true, MapKind_Adventure, 33, 8, 12, 0x4e1599c554864ee6ull},
        {true, MapKind_TempleMap, 33, 9, 12, 0xc927bac4f0932ec7ull},
        {false, MapKind_World_8, 33, 10, 12, 0x9acee7c06d663a6bull},
        {false, MapKind_World_8, 1, 11, 4, 0x2839d05625587dd5ull},
    };
    for (const TraceGolden& game : games) {
        // Stepped frame by frame, and with the stretches of idle frames skipped: the same frames.
        for (bool skipIdle : {false, true}) {
            ComputerGameHost host(dir, game.economy, game.mapKind);
            ASSERT_TRUE(host.rowsLoaded);
            host.room.keepPackets = false;
            const uint64_t trace = PlayTraced(host, game.seed, game.stepMs, game.turns, skipIdle);
            EXPECT_EQ(game.trace, trace) << "map " << game.mapKind << " step " << game.stepMs << " seed "
                                         << game.seed << (skipIdle ? " skipping idle frames" : "") << ": 0x"
                                         << std::hex << trace;
            ASSERT_EQ(1u, host.room.gameOvers.size()) << "seed " << game.seed;
        }
    }
}

// The packet digest folds runs of zero bytes: it must equal FNV-1a byte by byte for runs of every length
// (across the folding bound), at every alignment, with or without a non-zero byte after them.
TEST(GameTraceDigestTest, FoldedZeroRunsGiveTheByteWiseValue) {
    auto byteWise = [](uint64_t hash, const std::vector<uint8_t>& bytes) {
        for (uint8_t byte : bytes) {
            hash ^= byte;
            hash *= 1099511628211ull;
        }
        return hash;
    };
    const uint64_t start = 14695981039346656037ull;
    for (int lead = 0; lead < 9; ++lead) {
        for (int zeros = 0; zeros < 140; ++zeros) {
            for (int tail : {0, 1, 7}) {
                std::vector<uint8_t> bytes(static_cast<size_t>(lead), 0xA5);
                bytes.resize(bytes.size() + static_cast<size_t>(zeros), 0);
                for (int t = 0; t < tail; ++t) bytes.push_back(static_cast<uint8_t>(t % 2 ? 0 : 0x80 + t));
                const uint64_t expected = byteWise(start, bytes);
                ASSERT_EQ(expected, rulestest::Fnv1a(start, bytes.data(), static_cast<int>(bytes.size())))
                    << "lead " << lead << " zeros " << zeros << " tail " << tail;
            }
        }
    }
}

// A host plays game after game as a room does: a seed played after other games traces as on a fresh host
// (on the boss-raid board the last game's board and towers once leaked into the next start).
TEST_F(GameTraceTest, ASeedPlayedAfterOtherGamesTracesAsOnAFreshHost) {
    struct Replay {
        bool economy;
        int mapKind;
        uint32_t stepMs;
        int turns;
        long seed;
        std::vector<long> before;  ///< seeds the reused host plays first
    };
    const Replay games[] = {
        {true, MapKind_World_8, 33, 20, 1, {5}},
        {true, MapKind_World_8, 1000, 20, 2, {3, 4}},
        {false, MapKind_World_8, 33, 12, 3, {10}},
        {false, MapKind_World_8, 1000, 12, 4, {1, 2}},
        {true, MapKind_Adventure, 33, 12, 8, {1}},
        {true, MapKind_Adventure, 1000, 12, 9, {2, 3}},
        {true, MapKind_TempleMap, 33, 12, 9, {4}},
    };
    for (const Replay& game : games) {
        uint64_t fresh = 0;
        {
            ComputerGameHost host(dir, game.economy, game.mapKind);
            ASSERT_TRUE(host.rowsLoaded);
            host.room.keepPackets = false;
            fresh = PlayTraced(host, game.seed, game.stepMs, game.turns);
        }
        ComputerGameHost host(dir, game.economy, game.mapKind);
        ASSERT_TRUE(host.rowsLoaded);
        host.room.keepPackets = false;
        for (long seed : game.before) PlayTraced(host, seed, game.stepMs, game.turns);
        EXPECT_EQ(fresh, PlayTraced(host, game.seed, game.stepMs, game.turns))
            << "map " << game.mapKind << " step " << game.stepMs << " seed " << game.seed << " after "
            << game.before.size() << " games";
        ASSERT_EQ(1u, host.room.gameOvers.size()) << "seed " << game.seed;
    }
}
