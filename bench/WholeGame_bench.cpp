// @file Benchmark of whole 4-player computer games on the turn engine, to the turn limit, with stepped time.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "tests/rules/ComputerGame.h"

namespace {

/// A private folder for the host's turn-state row files.
std::string RowFolder() {
    const char* tmp = std::getenv("TMPDIR");
    const std::string dir = std::string(tmp && *tmp ? tmp : "/tmp") + "/orvith_bench_wholegame_" +
                            std::to_string(static_cast<long>(getpid()));
    ::mkdir(dir.c_str(), 0755);
    return dir;
}

void PlayGames(benchmark::State& state, const std::string& dir);

/// One game per iteration: 4 computer players, 20 game turns, frames of `stepMs` (argument 0) until the
/// turn limit ends it; the seed changes every iteration so the games differ. Packets are digested, not kept.
void BM_WholeComputerGame(benchmark::State& state) {
    const std::string dir = RowFolder();
    PlayGames(state, dir);
    ::rmdir(dir.c_str());  // the host removed its row files
}

void PlayGames(benchmark::State& state, const std::string& dir) {
    rulestest::ComputerGameHost host(dir);
    if (!host.rowsLoaded) {
        state.SkipWithError("turn-state rows not loaded");
        return;
    }
    host.room.keepPackets = false;
    const uint32_t stepMs = static_cast<uint32_t>(state.range(0));
    long seed = 1;
    int64_t frames = 0;
    int64_t packets = 0;
    int64_t unfinished = 0;
    for (auto _ : state) {
        srand48(seed++);
        host.NewGame(4, 20, 3600, false);
        frames += host.Play(stepMs, 1000000);
        packets += host.room.packetCount;
        if (host.room.gameOvers.size() != 1 || host.room.gameOvers[0].first != FinishType_Turn) ++unfinished;
        benchmark::DoNotOptimize(host.room.digest);
    }
    state.counters["games/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["frames/game"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["packets/game"] =
        benchmark::Counter(static_cast<double>(packets), benchmark::Counter::kAvgIterations);
    state.counters["unfinished"] = static_cast<double>(unfinished);
}

}  // namespace

// 33 ms frames (30 per second, as on the device), 100 ms frames, and 1 s frames.
BENCHMARK(BM_WholeComputerGame)->Arg(33)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
