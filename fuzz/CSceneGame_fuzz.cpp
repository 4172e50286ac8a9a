// @file Fuzzes the game scene's own messages (start information, re-entry, chat records, story stage end and the
// two story housekeeping messages) while the game scene is current: the input's first byte picks the message, the
// rest is its body.
#include <cstring>
#include <string>
#include <vector>

#include "core/cSceneManager.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/MapBaseFuzzGame.h"
#include "host/engine/EngineTestHooks.h"
#include "ingame/controller/CInGameData.h"
#include "ingame/scene/CSceneGame.h"
#include "story/STORYMODE.h"
#include "tests/net/WireBytes.h"

namespace {

const int kIds[] = {18020, 19007, 21006, 18046, 18047, 17006};

/// The game scene without scene changes (the harness keeps it current).
class FuzzScene : public CSceneGame {
public:
    static FuzzScene* make() { return createSceneLayer<FuzzScene>(); }
    template <class U>
    friend U* ::createSceneLayer();

protected:
    FuzzScene() = default;
    void changeSceneTo(SCENE, bool) override {}
};

struct Game {
    mapbasefuzz::Game& view = mapbasefuzz::TheGame("scene");
    gfx::RefPtr<FuzzScene> scene = FuzzScene::make();
    Game() {
        cSingleton<cSceneManager>::sharedClass()->setCurSceneID(SCENE_INGAME);
        cSingleton<cGlobal>::sharedClass()->GetMyPlayerInfo()->Ps.nLodingFlag = 1;
    }
};

Game& TheGame() {
    static Game* game = new Game();
    return *game;
}

std::string Seed(int id, const nettest::Fields& body) { return fuzzsupport::IdSeed(kIds, id, body.str()); }

}  // namespace

ORVITH_FUZZ_INIT() {
    gfx::test::resetEngine();
    TheGame();
}

// A whole room block of the four seated players, chat records of each kind and a story stage end.
ORVITH_FUZZ_SEEDS(seeds) {
    using nettest::Fields;
    ENTERROOMINFO block;
    std::memset(static_cast<void*>(&block), 0, sizeof(block));
    block.Ri.RoomNum = 1;
    block.Ri.userUID = 9001;
    block.Ri.MaxUserNum = 9;
    for (int seat = 0; seat < 4; ++seat) block.Ui[(seat + 2) % 4].userUID = 9001 + seat;
    seeds.push_back(Seed(18020, Fields().rec(block)));
    seeds.push_back(Seed(19007, Fields().rec(block)));
    for (int kind = 0; kind < 5; ++kind)
        seeds.push_back(Seed(21006, Fields().i32(0).i64(9002).i32(kind).i32(5).text("hello", 5).i32(1).i32(2)));
    seeds.push_back(Seed(21006, Fields().i32(0).i64(9002).i32(1).i32(-1).i32(1).i32(2)));
    Fields stageEnd;
    stageEnd.i64(1).i32(3005);
    for (int field = 2; field < 20; ++field) {
        if (field == 6 || field == 17)
            stageEnd.i64(field);
        else
            stageEnd.i32(field);
    }
    seeds.push_back(Seed(18046, stageEnd));
    seeds.push_back(Seed(18047, Fields()));
    seeds.push_back(Seed(17006, Fields()));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    Game& game = TheGame();
    const int id = fuzzsupport::IdOf(kIds, data[0]);
    std::string message = nettest::Plain(static_cast<int16_t>(id), nettest::Bytes(data + 1, data + size));
    game.scene->OnReceive(&message[0], id, static_cast<int>(message.size()));
    return 0;
}
