// @file Fuzzes the story world map's messages: the first input byte chooses a message id, the rest is the body.
#include <string>

#include "fuzz/FuzzSupport.h"
#include "host/engine/EngineTestHooks.h"
#include "story/CStoryModeWorldMap.h"
#include "tests/net/WireBytes.h"

namespace {

// Each input becomes one message for a single scene kept for the whole run, so whatever one
// message changes in it is still there for the next. The first byte is mapped to one of these ids,
// the remaining bytes become the body, and the scene's receiver gets both as one plain message.
const int kIds[] = {18045, 18048, 25116, 17006};

// Made on the first call and held by the static reference; the init step calls it right after the
// engine reset, so the scene is not built before that.
CStoryModeWorldMap* Scene() {
    static gfx::RefPtr<CStoryModeWorldMap> scene;
    if (!scene) scene = CStoryModeWorldMap::node();
    return scene.get();
}

std::string Seed(int id, const nettest::Fields& body) { return fuzzsupport::IdSeed(kIds, id, body.str()); }

}  // namespace

ORVITH_FUZZ_INIT() {
    gfx::test::resetEngine();
    Scene();
}

ORVITH_FUZZ_SEEDS(seeds) {
    using nettest::Fields;
    seeds.push_back(Seed(18045, Fields().i64(987654).i32(1001).i32(0).i64(100).i64(200).u8(1)));
    seeds.push_back(Seed(18045, Fields().i64(-1).i32(-2147483647 - 1).i32(0).i64(0).i64(0).u8(255)));
    // Cut short: 12 bytes of body where the seeds above carry 33.
    seeds.push_back(Seed(18045, Fields().i64(5).i32(1001)));
    seeds.push_back(Seed(18048, Fields().i32(1000).i32(1).i64(5).i32(1)));
    seeds.push_back(Seed(18048, Fields().i32(2000).i32(0).i64(0).i32(-7)));
    seeds.push_back(Seed(18048, Fields().i32(1000).i32(1)));
    seeds.push_back(Seed(25116, Fields()));
    seeds.push_back(Seed(17006, Fields().zeros(2587)));
    seeds.push_back(Seed(17006, Fields().zeros(40)));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const int id = fuzzsupport::IdOf(kIds, data[0]);
    const nettest::Bytes body(data + 1, data + size);
    std::string message = nettest::Plain(static_cast<int16_t>(id), body);
    Scene()->OnReceive(&message[0], id, static_cast<int>(message.size()));
    return 0;
}
