// @file Fuzzes the controller's board-change handlers: a packet id of the builds, block changes, monopolies,
// festivals, money, takeovers, tax, chance cards, attacks, skills, map events and board choices chosen by the
// input, the rest of the input as its body, handled on a board of four seated players.
#include "fuzz/MapBaseFuzzGame.h"

namespace {

/// The packets of block changes, money, chance cards and board choices.
const int kIds[] = {22002, 22003, 22004, 22005, 22006, 22007, 22008, 22009, 22010, 22011, 22012, 22013, 22014,
                    22015, 22016, 22017, 22018, 22019, 22020, 22021, 22022, 22023, 22025, 22026, 22027, 23000,
                    23001, 23002, 23003, 23004, 23005, 23006, 23007, 23008, 23009, 23016, 23018, 23022, 23023,
                    25027, 25028, 25108, 25197, 25198, 25199, 25200, 25201, 25202, 25203, 25209, 25210, 25217,
                    25218, 25219};
constexpr size_t kIdCount = sizeof(kIds) / sizeof(kIds[0]);

}  // namespace

ORVITH_FUZZ_INIT() {
    gfx::test::resetEngine();
    mapbasefuzz::TheGame("boardchange");
}

ORVITH_FUZZ_SEEDS(seeds) { mapbasefuzz::Seeds(kIds, kIdCount, seeds); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    mapbasefuzz::Run(mapbasefuzz::TheGame("boardchange"), kIds, kIdCount, data, size);
    return 0;
}
