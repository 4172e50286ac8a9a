// @file Fuzzes the board's delayed telegrams from game messages: a packet id of the throws, moves, arrows, block
// changes and money chosen by the input, the rest of the input as its body, handled by the controller on a board
// of four seated players in a running scene; then the telegrams it queued are delivered to the board, its blocks
// and tokens over ten seconds of stepped time, and the walks and effects they start run.
#include "fuzz/MapBaseFuzzGame.h"
#include "host/engine/Clock.h"
#include "host/engine/Scene.h"
#include "rules/GamePacketRecords.h"

namespace {

/// The packets whose handlers post board, block and token telegrams.
const int kIds[] = {19008, 21010, 21012, 21013, 21014, 21015, 22000, 22002, 22003, 22004, 22005, 22010, 22011, 22014,
                    22016, 22021, 23000, 23001, 23003, 23010, 23011, 25052, 25104, 25108};
constexpr size_t kIdCount = sizeof(kIds) / sizeof(kIds[0]);

/// Stepped time after each input, and the length of one step.
constexpr int kRunMs = 10000;
constexpr int kStepMs = 50;

/// The server number of the own player (seat 0: the room's own server seat is 0) in the fuzz game.
constexpr int kOwnServerPNum = 0;

std::string Seed(int id, const nettest::Fields& body) { return fuzzsupport::IdSeed(kIds, id, body.str()); }

gfx::RefPtr<gfx::Scene>& RunningScene() {
    static gfx::RefPtr<gfx::Scene> scene;
    return scene;
}

}  // namespace

ORVITH_FUZZ_INIT() {
    gfx::test::resetEngine();
    mapbasefuzz::Game& game = mapbasefuzz::TheGame("boardtelegrams");
    // The board and its tokens in a running scene, so that the actions the telegrams start run.
    RunningScene() = gfx::Scene::create();
    gfx::Director::getInstance()->runWithScene(RunningScene().get());
    RunningScene()->addChild(game.board.get());
    for (auto& block : game.blocks) game.board->addChild(block.get(), 1);
    for (auto& token : game.tokens) game.board->addChild(token.get(), 7);
}

ORVITH_FUZZ_SEEDS(seeds) {
    mapbasefuzz::Seeds(kIds, kIdCount, seeds);
    using nettest::Fields;
    // Values at the limits of their fields, each once kept by the board as it is.
    SScDoneThrowDice dice{};
    dice.iSvrPNum = kOwnServerPNum;
    dice.iDiceCount = 2;
    dice.iDice[0] = dice.iDice[1] = INT32_MAX;
    seeds.push_back(Seed(21013, Fields().rec(dice)));
    SScMovePlayer walk{};
    walk.iSvrPNum = kOwnServerPNum;
    walk.iNewPos = 5;
    walk.iLaps = INT32_MAX;
    seeds.push_back(Seed(21014, Fields().rec(walk)));
    walk.iLaps = 1 << 20;  // a count that would build a million hops
    seeds.push_back(Seed(21014, Fields().rec(walk)));
    walk.iLaps = 0;
    walk.iNewPos = INT32_MAX;
    walk.bBackward = 1;
    seeds.push_back(Seed(21014, Fields().rec(walk)));
    SScForceMovePlayer force{};
    force.iSvrPNum = kOwnServerPNum;
    force.iNewPos = INT32_MAX;
    seeds.push_back(Seed(21015, Fields().rec(force)));
    // The token now stands off the board: the next throw counts from there.
    stScDotoThrowDice invitation{};
    invitation.iSvrPNum = kOwnServerPNum;
    invitation.iDiceCount = 2;
    seeds.push_back(Seed(21012, Fields().rec(invitation)));
    dice.iDice[0] = dice.iDice[1] = 6;
    seeds.push_back(Seed(21013, Fields().rec(dice)));
    force.iNewPos = 0;
    seeds.push_back(Seed(21015, Fields().rec(force)));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    mapbasefuzz::Game& game = mapbasefuzz::TheGame("boardtelegrams");
    if (size < 1) return 0;
    const int id = fuzzsupport::IdOf(kIds, data[0]);
    std::string message = nettest::Plain(static_cast<int16_t>(id), nettest::Bytes(data + 1, data + size));
    game.controller->OnReceive(&message[0], id, static_cast<int>(message.size()));
    for (int ms = 0; ms < kRunMs; ms += kStepMs) {
        gfx::Clock::advanceMilliseconds(kStepMs);
        gfx::test::stepFrame(static_cast<float>(kStepMs) / 1000.0f);
    }
    CMessenger* queue = cSingleton<CMessenger>::sharedClass();
    queue->clear();
    queue->init();
    for (auto& token : game.tokens) token->stopAllActions();
    return 0;
}
