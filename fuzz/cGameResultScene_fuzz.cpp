// @file Fuzzes the result scene's messages (experience and rank score, rank score, game reward, play bonus and the
// story housekeeping message) while the result scene is current: the input's first byte picks the message, the
// rest is its body.
#include <cstring>
#include <string>

#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "data/GlobalClientRecords.h"
#include "fuzz/FuzzSupport.h"
#include "host/engine/EngineTestHooks.h"
#include "ingame/scene/cGameResultScene.h"
#include "tests/net/WireBytes.h"

namespace {

const int kIds[] = {20008, 18028, 25018, 25133, 17006};

struct Scene {
    gfx::RefPtr<cGameResultScene> scene = cGameResultScene::node();
    Scene() { cSingleton<cSceneManager>::sharedClass()->setCurSceneID(SCENE_GAMERESULT); }
};

Scene& TheScene() {
    static Scene* scene = new Scene();
    return *scene;
}

std::string Seed(int id, const nettest::Fields& body) { return fuzzsupport::IdSeed(kIds, id, body.str()); }

}  // namespace

ORVITH_FUZZ_INIT() {
    gfx::test::resetEngine();
    TheScene();
}

// Whole bodies of each message; the game reward with and without its play-count record.
ORVITH_FUZZ_SEEDS(seeds) {
    using nettest::Fields;
    seeds.push_back(Seed(20008, Fields()
                                    .i64(1500).i32(100).i32(180).i32(30).i64(77).i32(0).i32(1).i64(-40).i64(25)
                                    .i32(3).i32(1).i32(0).i32(2)));
    seeds.push_back(Seed(18028, Fields().i32(31).i64(999)));
    seeds.push_back(Seed(18028, Fields().i32(30).i64(5)));
    stRewardThreeTimeGame played;
    std::memset(static_cast<void*>(&played), 0, sizeof(played));
    played.nPlayMaxCount = 3;
    played.rewardInfo.nThreeTimePlayCount = 2;
    seeds.push_back(Seed(25018, Fields().i32(4100).i32(1).i32(5).i32(0)));
    seeds.push_back(Seed(25018, Fields().i32(4100).i32(1).i32(5).i32(0).rec(played)));
    seeds.push_back(Seed(25133, Fields().rec(played)));
    seeds.push_back(Seed(17006, Fields()));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    Scene& scene = TheScene();
    const int id = fuzzsupport::IdOf(kIds, data[0]);
    std::string message = nettest::Plain(static_cast<int16_t>(id), nettest::Bytes(data + 1, data + size));
    scene.scene->OnReceive(&message[0], id, static_cast<int>(message.size()));
    return 0;
}
