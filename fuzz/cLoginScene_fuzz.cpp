// @file Fuzzes the login scene's message readers: a login message id chosen by the input, the rest as its body.
#include <cstring>
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "fuzz/FuzzSupport.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/Ref.h"
#include "host/server/cLoginStandIn.h"
#include "lobby/cLoginScene.h"
#include "tests/net/WireBytes.h"

namespace {

const int kIds[] = {4000, 16000, 6000, 16004, 16006, 19013, 25030, 25031, 25069, 25070, 25095, 25191};
constexpr size_t kAcceptBodySize = 2700;

cLoginScene* Scene() {
    static gfx::RefPtr<cLoginScene> scene;
    if (!scene) scene = cLoginScene::node();
    return scene.get();
}

std::string Seed(size_t index, const std::string& body) { return std::string(1, static_cast<char>(index)) + body; }

}  // namespace

ORVITH_FUZZ_INIT() {
    gfx::test::resetEngine();
    Scene();
}

// The stand-in's canned bodies of each login answer.
ORVITH_FUZZ_SEEDS(seeds) {
    standin::LoginStandIn server;
    seeds.push_back(Seed(0, standin::LoginStandIn::versionBody(1, 60)));
    seeds.push_back(Seed(1, std::string(4, '\0') + server.destBody()));
    seeds.push_back(Seed(2, server.gameVersionBody()));
    seeds.push_back(Seed(3, server.mapKindBody()));
    seeds.push_back(Seed(4, server.acceptLoginBody()));
    seeds.push_back(Seed(6, std::string(8, '\x01')));
    // What the fuzzer found: an accept answer, all zero but an equipped dice id (body offset 292) whose dice day
    // (id x 1000 + day) lies past the int range.
    std::string dice(kAcceptBodySize, '\0');
    const int32_t diceId = 151012087;
    std::memcpy(&dice[292], &diceId, sizeof diceId);
    seeds.push_back(Seed(4, dice));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const int id = kIds[data[0] % (sizeof(kIds) / sizeof(kIds[0]))];
    const nettest::Bytes body(data + 1, data + size);
    std::string message = nettest::Plain(static_cast<int16_t>(id), body);
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    global->setIsLogin(false);
    Scene()->OnReceive(&message[0], id, static_cast<int>(message.size()));
    if (id == 16006) {
        fuzzsupport::Expect(global->getIsLogin() == (body.size() >= kAcceptBodySize),
                            "the account is installed exactly when the whole answer arrived");
    }
    return 0;
}
