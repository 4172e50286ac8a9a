// @file Benchmark of a whole quick match on the game-server stand-in over loopback TCP: the match, the loading,
// and the rules engine's game with three computer players on the package's board to its result, the player
// answering its throws.
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "BenchFolder.h"
#include "host/engine/Clock.h"
#include "host/server/cLoginStandIn.h"
#include "net/GameRequestRecords.h"
#include "rules/GamePacketBodies.h"
#include "rules/GamePacketRecords.h"
#include "tests/host/server/StandInClient.h"

namespace {

constexpr int kStepMs = 100;        ///< engine clock per frame
constexpr int kMaxFrames = 200000;  ///< a match that takes longer is reported as unfinished

/// One quick match per iteration, `state.range(0)` game turns, frames of 100 ms of engine clock. Counters:
/// frames and game packets per match, frames per second of wall time, unfinished matches.
void BM_QuickMatch(benchmark::State& state) {
    // The package's tables (the board's prices, the computer players): scripts/bench runs from the checkout.
    // The stand-in reads them through the file layer, which takes a relative name as one under its resource
    // folder: the folder goes as an absolute path.
    const char* package = std::getenv("ORVITH_PACKAGE_DIR");
    std::error_code error;
    const std::string tables =
        std::filesystem::absolute(std::string(package && *package ? package : "host/package") + "/Data", error)
            .string();
    const std::string dir = benchsupport::HostFolder("quickmatch");
    if (!standintest::WriteTurnStateRows(dir)) {
        state.SkipWithError("cannot write the turn-state rows");
        standintest::RemoveTurnStateRows(dir);
        return;
    }
    gfx::Clock::setWallMilliseconds(1700000000000);
    int64_t frames = 0;
    int64_t packets = 0;
    int64_t unfinished = 0;
    for (auto _ : state) {
        standin::Script script;
        script.game.tablesDir = tables;
        script.game.rowsPrefix = dir + "/TurnState";
        script.game.turns = static_cast<int>(state.range(0));
        standin::LoginStandIn server(script);
        standintest::RawClient client(server.gamePort());
        size_t answered = 0;
        int frame = 0;
        bool matched = false;
        bool loaded = false;
        for (; frame < kMaxFrames && !client.body(SC_GAMEOVERRESULT); ++frame) {
            server.poll(0);
            client.read();
            if (!matched && client.body(6000)) matched = client.request(9005, std::string(1, '\1') + std::string(166, '\0'));
            if (!loaded && client.body(18027)) loaded = client.request(15044, std::string());
            for (; answered < client.messages().size(); ++answered) {
                const loopback::Opened& message = client.messages()[answered];
                int32_t seat = -1;
                if (message.id == SC_DO_TO_THROW_DICE && message.body.size() >= sizeof(seat))
                    std::memcpy(&seat, message.body.data(), sizeof(seat));
                if (seat != 0) continue;
                SCsDoneThrowDice done{};
                done.iUserNum = 11;
                done.fDiceGageCount = 0.5f;
                client.request(12009, std::string(reinterpret_cast<const char*>(&done), sizeof(done)));
            }
            gfx::Clock::advanceMilliseconds(kStepMs);
        }
        frames += frame;
        packets += static_cast<int64_t>(client.messages().size());
        unfinished += client.body(SC_GAMEOVERRESULT) ? 0 : 1;
    }
    gfx::Clock::clearOverride();
    standintest::RemoveTurnStateRows(dir);
    const double matches = static_cast<double>(state.iterations());
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames) / matches);
    state.counters["packets"] = benchmark::Counter(static_cast<double>(packets) / matches);
    state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["unfinished"] = benchmark::Counter(static_cast<double>(unfinished));
    if (unfinished > 0) state.SkipWithError("a match did not end within the frame bound");
}
BENCHMARK(BM_QuickMatch)->Arg(3)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
