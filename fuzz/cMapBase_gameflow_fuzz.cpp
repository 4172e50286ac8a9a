// @file Fuzzes the controller's game-flow handlers: a packet id of the game start, turns, dice, moves and results
// chosen by the input, the rest of the input as its body, handled on a board of four seated players.
#include "fuzz/MapBaseFuzzGame.h"

namespace {

/// The packets of the game flow: start, refresh, ping, notices, order draw, turns, dice, moves and results.
const int kIds[] = {19008, 19010, 19011, 21008, 21009, 21010, 21011, 21012, 21013, 21014, 21015, 22000,
                    22024, 23010, 23011, 23017, 23024, 25012, 25020, 25052, 25104};
constexpr size_t kIdCount = sizeof(kIds) / sizeof(kIds[0]);

}  // namespace

ORVITH_FUZZ_INIT() {
    gfx::test::resetEngine();
    mapbasefuzz::TheGame("gameflow");
}

ORVITH_FUZZ_SEEDS(seeds) { mapbasefuzz::Seeds(kIds, kIdCount, seeds); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    mapbasefuzz::Run(mapbasefuzz::TheGame("gameflow"), kIds, kIdCount, data, size);
    return 0;
}
