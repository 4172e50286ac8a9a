// @file Fuzzes the match-mode scene's messages: the first input byte chooses a message id, the rest is the body.
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "host/engine/EngineTestHooks.h"
#include "room/cMatchModeScene.h"
#include "script/CScriptMgr.h"
#include "tests/net/WireBytes.h"

namespace {

// Hands one message per input to a single match-mode scene, which is created on first use and
// kept, so what one message changes can still be there for the next. The same id table serves the
// seeds and the entry point.
const int kIds[] = {19014, 18006, 25085};

cMatchModeScene* Scene() {
    static gfx::RefPtr<cMatchModeScene> scene;
    if (!scene) scene = cMatchModeScene::node();
    return scene.get();
}

std::string Seed(int id, const nettest::Fields& body) { return fuzzsupport::IdSeed(kIds, id, body.str()); }

}  // namespace

ORVITH_FUZZ_INIT() {
    gfx::test::resetEngine();
    // Created before the scene and never deleted, so it outlives every message.
    static CScriptMgr* tutorials = new CScriptMgr();  // the tutorial manager the answers report to
    (void)tutorials;
    Scene();
}

ORVITH_FUZZ_SEEDS(seeds) {
    using nettest::Fields;
    seeds.push_back(Seed(19014, Fields().i64(1700000000)));
    seeds.push_back(Seed(18006, Fields().i16(2).i32(3).i32(1).i32(7).i32(2)));
    seeds.push_back(Seed(25085, Fields().i16(1).i32(3).i32(1)));
    // Opens with 40 but carries a single i32, where the seed above opens with 1 and carries two: a
    // body shorter than its first field suggests.
    seeds.push_back(Seed(25085, Fields().i16(40).i32(3)));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const int id = fuzzsupport::IdOf(kIds, data[0]);
    // With one input byte this range is empty, so the handler gets a message without a body.
    const nettest::Bytes body(data + 1, data + size);
    std::string message = nettest::Plain(static_cast<int16_t>(id), body);
    Scene()->OnReceive(&message[0], id, static_cast<int>(message.size()));
    return 0;
}
