// @file Fuzzes the friends scene's messages: the first input byte chooses a handled id, the rest is the body.
#include <cstring>
#include <string>

#include "data/ModelWireRecords.h"
#include "data/cPlayer.h"
#include "fuzz/FuzzSupport.h"
#include "host/engine/EngineTestHooks.h"
#include "social/cFriendBaseScene.h"
#include "tests/net/WireBytes.h"

namespace {

// Feeds one message per input to a single friends scene that is kept between inputs, so whatever
// one message leaves in the scene is still there for the next. The seeds and the entry point both
// go through this table, so reordering it changes which id the first byte of a stored input
// selects.
const int kIds[] = {17000, 18004, 25063, 25066, 25067, 25072};

cFriendBaseScene* Friends() {
    static gfx::RefPtr<cFriendBaseScene> scene;
    if (!scene) scene = cFriendBaseScene::node();
    return scene.get();
}

std::string Seed(int id, const nettest::Fields& body) { return fuzzsupport::IdSeed(kIds, id, body.str()); }

}  // namespace

ORVITH_FUZZ_INIT() {
    gfx::test::resetEngine();
    Friends();
}

ORVITH_FUZZ_SEEDS(seeds) {
    using nettest::Fields;
    _stRECOMMAND_FRIEND_INFO recommended;
    // Clears padding bytes along with the members, so the record holds nothing indeterminate when
    // it goes into a seed.
    std::memset(&recommended, 0, sizeof recommended);
    recommended.i64UserUID = 42;
    USERINFO found{};
    found.userUID = 7;
    seeds.push_back(Seed(17000, Fields().i32(1063)));
    seeds.push_back(Seed(18004, Fields().u16(1).i32(31).zeros(36)));
    // The count says 65535 rows while only 40 bytes follow, the size the seed above gives for one
    // row.
    seeds.push_back(Seed(18004, Fields().u16(0xffff).zeros(40)));
    seeds.push_back(Seed(25063, Fields().u16(1).rec(recommended)));
    // Counts two records but carries one, so the body ends where the second would start.
    seeds.push_back(Seed(25063, Fields().u16(2).rec(recommended)));
    seeds.push_back(Seed(25066, Fields().i64(4158)));
    seeds.push_back(Seed(25067, Fields().rec(found)));
    seeds.push_back(Seed(25067, Fields().zeros(100)));
    seeds.push_back(Seed(25072, Fields()));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An empty input has no id byte; a single byte is enough and delivers a message with an empty
    // body.
    if (size < 1) return 0;
    const int id = fuzzsupport::IdOf(kIds, data[0]);
    const nettest::Bytes body(data + 1, data + size);
    std::string message = nettest::Plain(static_cast<int16_t>(id), body);
    Friends()->OnReceive(&message[0], id, static_cast<int>(message.size()));
    return 0;
}
