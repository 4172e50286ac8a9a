// @file Benchmark of whole 4-player computer games on the turn engine, with stepped time: the economy's
// games (builds, tolls, sales, takeovers, festivals, tax, bankruptcy and the early wins) and the plain
// walk of the board without prices.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <string>

#include "BenchFolder.h"
#include "tests/rules/ComputerGame.h"

namespace {

template <class Host>
void PlayGames(benchmark::State& state, const std::string& dir, bool economy);

/// One game per iteration: 4 computer players, 20 game turns, frames of `stepMs` (argument 0) until the
/// game ends, a stretch of idle frames stepped at once as the host is told it may; the seed changes every
/// iteration so the games differ. Packets are counted only. The host's class is final.
/// Counters: games per second, frames and packets per game, the share of games ended by each finish
/// type, and games that did not end within the frame bound.
void BM_WholeGame(benchmark::State& state) {
    const std::string dir = benchsupport::HostFolder("wholegame");
    PlayGames<rulestest::ComputerGameHost>(state, dir, true);
    ::rmdir(dir.c_str());
}

/// The same games on a host class that may be derived from and fixes its room from its constructor, as the
/// client's story engine does (its reads are kept from the start of each game).
void BM_WholeGameDerivableHost(benchmark::State& state) {
    const std::string dir = benchsupport::HostFolder("wholegame_derivable");
    PlayGames<rulestest::DerivableComputerGameHost>(state, dir, true);
    ::rmdir(dir.c_str());
}

/// The same games on the board without prices (walks, salaries and the island only).
void BM_WholeGameWalkOnly(benchmark::State& state) {
    const std::string dir = benchsupport::HostFolder("wholegame_walk");
    PlayGames<rulestest::ComputerGameHost>(state, dir, false);
    ::rmdir(dir.c_str());
}

const char* FinishName(int finish) {
    switch (finish) {
    case FinishType_Normal: return "end:bankruptcy";
    case FinishType_3Monopoly: return "end:3monopoly";
    case FinishType_LineMonopoly: return "end:line";
    case FinishType_AllTour: return "end:alltour";
    case FinishType_Time: return "end:time";
    case FinishType_Turn: return "end:turns";
    default: return "end:other";
    }
}

template <class Host>
void PlayGames(benchmark::State& state, const std::string& dir, bool economy) {
    Host host(dir, economy);
    if (!host.rowsLoaded) {
        state.SkipWithError("rules tables not loaded");
        return;
    }
    // The packets are counted, not kept nor digested (nor built as messages): what is measured is the
    // engine's own cost.
    host.room.CountPacketsOnly();
    const uint32_t stepMs = static_cast<uint32_t>(state.range(0));
    long seed = 1;
    int64_t frames = 0;
    int64_t packets = 0;
    int64_t unfinished = 0;
    std::map<int, int64_t> finishes;
    for (auto _ : state) {
        Host::SeedEverything(seed++);
        host.NewGame(4, 20, 3600, false);
        frames += host.Play(stepMs, 1000000);
        packets += host.room.packetCount;
        if (host.room.gameOvers.size() != 1)
            ++unfinished;
        else
            ++finishes[host.room.gameOvers[0].first];
        benchmark::DoNotOptimize(host.room.packetCount);
    }
    RANDOM_VALUE::SetSeedSourceForTest(nullptr);
    const double games = static_cast<double>(state.iterations());
    state.counters["games/s"] = benchmark::Counter(games, benchmark::Counter::kIsRate);
    state.counters["frames/game"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["packets/game"] =
        benchmark::Counter(static_cast<double>(packets), benchmark::Counter::kAvgIterations);
    for (int finish : {FinishType_Normal, FinishType_3Monopoly, FinishType_LineMonopoly, FinishType_AllTour,
                       FinishType_Time, FinishType_Turn})
        state.counters[FinishName(finish)] = games > 0 ? static_cast<double>(finishes[finish]) / games : 0.0;
    state.counters["unfinished"] = static_cast<double>(unfinished);
}

}  // namespace

// 33 ms frames (30 per second, as on the device), 100 ms frames, and 1 s frames.
BENCHMARK(BM_WholeGame)->Arg(33)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeGameDerivableHost)->Arg(33)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeGameWalkOnly)->Arg(33)->Unit(benchmark::kMillisecond);
