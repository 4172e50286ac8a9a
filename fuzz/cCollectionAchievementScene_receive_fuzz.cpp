// @file Fuzzes the collections scene's messages: the first input byte chooses a handled id, the rest is the body.
#include <string>

#include "core/cGlobal.h"
#include "data/GlobalClientRecords.h"
#include "data/cPlayer.h"
#include "fuzz/FuzzSupport.h"
#include "host/engine/EngineTestHooks.h"
#include "progress/cCollectionAchievementScene.h"
#include "tests/net/WireBytes.h"

namespace {

// Delivers single messages to one collections scene that is created in set-up and then kept, so
// records received for one input remain for the next. Seeds pair each id with a body built from
// filled records, and some bodies deliberately disagree with their own count or record layout.
const int kIds[] = {25119, 25189, 25120, 25121, 25122, 18067, 18068};

cCollectionAchievementScene* Collections() {
    static gfx::RefPtr<cCollectionAchievementScene> scene;
    if (!scene) scene = cCollectionAchievementScene::node();
    return scene.get();
}

std::string Seed(int id, const nettest::Fields& body) { return fuzzsupport::IdSeed(kIds, id, body.str()); }

}  // namespace

ORVITH_FUZZ_INIT() {
    // The engine is reset before the scene is created, so the nodes it builds belong to the fresh
    // engine state.
    gfx::test::resetEngine();
    Collections();
}

ORVITH_FUZZ_SEEDS(seeds) {
    using nettest::Fields;
    _USER_ACHIEVEMENT_LANDMARK landmark{};
    landmark.nAchievementID = 5;
    landmark.nLandmarkID = 11;
    landmark.nState = 1;
    stCharacterCollection collection{};
    collection.groupIndex = 3;
    collection.charStockId[0] = 101;
    collection.buffOnOff = 1;
    USERINFO info{};
    seeds.push_back(Seed(25119, Fields().u16(1).rec(landmark)));
    // Claims 65535 landmarks but holds one, so reading runs out after the first record.
    seeds.push_back(Seed(25119, Fields().u16(0xffff).rec(landmark)));
    seeds.push_back(Seed(25189, Fields().u16(1).rec(collection)));
    seeds.push_back(Seed(25120, Fields().i32(5)));
    // 5 and 11 are the ids of the landmark record above, so this can refer to an entry that a
    // 25119 message brought in; the next seed repeats them with 1000 as the last value.
    seeds.push_back(Seed(25121, Fields().i32(5).i32(11).i32(2)));
    seeds.push_back(Seed(25122, Fields().i32(5).i32(11).i32(1000)));
    seeds.push_back(Seed(18067, Fields().rec(collection)));
    seeds.push_back(Seed(18068, Fields().rec(collection).rec(info)));
    // A hundred zero bytes stand where the seed above has a whole USERINFO record.
    seeds.push_back(Seed(18068, Fields().rec(collection).zeros(100)));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const int id = fuzzsupport::IdOf(kIds, data[0]);
    const nettest::Bytes body(data + 1, data + size);
    std::string message = nettest::Plain(static_cast<int16_t>(id), body);
    Collections()->OnReceive(&message[0], id, static_cast<int>(message.size()));
    return 0;
}
