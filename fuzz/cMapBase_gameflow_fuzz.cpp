// @file Fuzzes the controller's game-flow handlers: a packet id of the game start, turns, dice, moves and results
// chosen by the input, the rest of the input as its body, handled on a board of four seated players.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/FuzzGameBoard.h"
#include "fuzz/FuzzSupport.h"
#include "host/engine/EngineTestHooks.h"
#include "ingame/controller/cMapBase.h"
#include "tests/net/WireBytes.h"
#include "tests/rules/ComputerGame.h"

namespace {

/// The packets of the game flow: start, refresh, ping, notices, order draw, turns, dice, moves and results.
const int kIds[] = {19008, 19010, 19011, 21008, 21009, 21010, 21011, 21012, 21013, 21014, 21015, 22000,
                    22024, 23010, 23011, 23017, 23024, 25012, 25020, 25052, 25104};
constexpr size_t kIdCount = sizeof(kIds) / sizeof(kIds[0]);

struct Game {
    fuzzsupport::GameBoard& view = fuzzsupport::GameBoard::Get("gameflow");
    gfx::RefPtr<cMapBase> controller = cMapBase::node();
};

Game& TheGame() {
    static Game* game = new Game();
    return *game;
}

}  // namespace

ORVITH_FUZZ_INIT() {
    gfx::test::resetEngine();
    TheGame();
}

// The first packet of each game-flow id a seeded computer game on the engine sends: the id's index, then its body.
ORVITH_FUZZ_SEEDS(seeds) {
    rulestest::ComputerGameHost host(fuzzsupport::TempDir(), true);
    rulestest::ComputerGameHost::SeedEverything(7);
    host.NewGame(4, 10, 3600, false);
    host.room.RealStartGame();
    for (int frame = 0; host.room.GetRoomInfo()->State == 1 && frame < 100000; ++frame) {
        host.tick.Advance(33);
        host.ProcessBoardProcess();
        if (frame == 50) host.room.SendEnterRoomGameInfo(1);
    }
    RANDOM_VALUE::SetSeedSourceForTest(nullptr);
    std::vector<int> taken;
    for (const std::vector<uint8_t>& packet : host.room.packets) {
        uint16_t id = 0;
        std::memcpy(&id, packet.data() + 2, sizeof(id));
        for (size_t index = 0; index < kIdCount; ++index) {
            if (kIds[index] != id || std::find(taken.begin(), taken.end(), id) != taken.end()) continue;
            taken.push_back(id);
            std::string seed(1, static_cast<char>(index));
            seed.append(packet.begin() + CCommMsg::kHeaderSize, packet.end());
            seeds.push_back(seed);
        }
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    Game& game = TheGame();
    const int id = kIds[data[0] % kIdCount];
    std::string message = nettest::Plain(static_cast<int16_t>(id), nettest::Bytes(data + 1, data + size));
    game.controller->OnReceive(&message[0], id, static_cast<int>(message.size()));
    fuzzsupport::GameBoard::DropDelayed();
    return 0;
}
