// @file Fuzzes the character creation scene's answers: the first input byte chooses 16012 or 17000, the rest is
// the body.
#include <cstring>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "host/engine/EngineTestHooks.h"
#include "items/cCharacterCreateSceneV49.h"
#include "tests/net/WireBytes.h"

namespace {

// Seeds and inputs are both resolved against this array, so changing its order or length can
// change which message a stored input selects.
const int kIds[] = {16012, 17000};

// Built on first use and held by the static reference, so one scene receives every input and state
// left by one message can carry into the next.
cCharacterCreateSceneV49* Scene() {
    static gfx::RefPtr<cCharacterCreateSceneV49> scene;
    if (!scene) scene = cCharacterCreateSceneV49::node();
    return scene.get();
}

}  // namespace

// The reset comes first so that the scene is built on the fresh engine.
ORVITH_FUZZ_INIT() {
    gfx::test::resetEngine();
    Scene();
}

ORVITH_FUZZ_SEEDS(seeds) {
    char created[69] = {};
    const int32_t result = cCharacterCreateSceneV49::kCreated;
    std::memcpy(created, &result, sizeof(result));
    std::memcpy(created + 4, "Ada", 4);
    seeds.push_back(fuzzsupport::IdSeed(kIds, 16012, std::string(created, sizeof(created))));
    // The same body cut to 10 bytes: the result, the name and two zeros.
    seeds.push_back(fuzzsupport::IdSeed(kIds, 16012, std::string(created, 10)));
    const int32_t code = 3;
    seeds.push_back(fuzzsupport::IdSeed(kIds, 17000, std::string(reinterpret_cast<const char*>(&code), sizeof(code))));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An empty input has no id byte; a single byte is accepted and gives an empty body.
    if (size < 1) return 0;
    const int id = fuzzsupport::IdOf(kIds, data[0]);
    const nettest::Bytes body(data + 1, data + size);
    std::string message = nettest::Plain(static_cast<int16_t>(id), body);
    Scene()->OnReceive(&message[0], id, static_cast<int>(message.size()));
    return 0;
}
