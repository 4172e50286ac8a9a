// @file Fuzzes the room protocol's dispatch: the first input byte chooses a message id, the rest is the body.
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "host/engine/EngineTestHooks.h"
#include "room/cRoomScene.h"
#include "tests/net/WireBytes.h"

namespace {

// Wraps each input as one plain message and hands it to a room scene that lives for the whole
// process. Seeds and inputs go through the same id table. Nothing here resets the scene between
// inputs, so what one message changes can affect the next, and a failure may depend on earlier
// inputs.
const int kIds[] = {16006, 16008, 16009, 16010, 16011, 17003, 17004, 17012, 18000, 18001, 18020, 18021, 18022,
                    18027, 18029, 18043, 18044, 19000, 19001, 19002, 19004, 19005, 19006, 19010, 20000, 25065,
                    25103, 25105, 24000, 24001, 25181, 25182, 25183, 25184, 25185};

// The static reference keeps the scene alive; callers borrow the raw pointer and must not release
// it.
cRoomScene* Room() {
    static gfx::RefPtr<cRoomScene> room;
    if (!room) room = cRoomScene::node();
    return room.get();
}

std::string Seed(int id, const nettest::Fields& body) { return fuzzsupport::IdSeed(kIds, id, body.str()); }

}  // namespace

ORVITH_FUZZ_INIT() {
    // The reset comes first, so that the scene is made in the engine state it leaves.
    gfx::test::resetEngine();
    Room();
}

ORVITH_FUZZ_SEEDS(seeds) {
    using nettest::Fields;
    seeds.push_back(Seed(16008, Fields().i32(0).i16(2).i16(9)));
    seeds.push_back(Seed(16009, Fields().zeros(161)));
    seeds.push_back(Seed(16010, Fields().zeros(10975)));
    seeds.push_back(Seed(16011, Fields().i32(3)));
    seeds.push_back(Seed(18043, Fields().i32(0).i32(3)));
    seeds.push_back(Seed(19000, Fields().u8(1).zeros(32)));
    seeds.push_back(Seed(19001, Fields().i32(1).u8(2).i32(0)));
    seeds.push_back(Seed(19002, Fields().zeros(8).i32(0).i32(2).i32(9).i32(40)));
    seeds.push_back(Seed(19005, Fields().i32(0).i32(11).zeros(8)));
    seeds.push_back(Seed(19006, Fields().i32(-1).i32(0).zeros(2587 + 49)));
    seeds.push_back(Seed(25065, Fields().zeros(16).i32(1044)));
    seeds.push_back(Seed(24000, Fields().i32(1).zeros(84).i32(1).zeros(76)));
    seeds.push_back(Seed(24001, Fields().i32(0).i32(2).zeros(152)));
    seeds.push_back(Seed(25181, Fields().zeros(10971).i32(0).zeros(8).i16(1).zeros(93)));
    seeds.push_back(Seed(25182, Fields().zeros(48).i32(1198)));
    seeds.push_back(Seed(25183, Fields().zeros(93)));
    seeds.push_back(Seed(25184, Fields().i32(61).zeros(8)));
    seeds.push_back(Seed(25185, Fields().i16(2).zeros(186)));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An empty input has no id byte to read; a single byte is enough and gives an empty body.
    if (size < 1) return 0;
    const int id = fuzzsupport::IdOf(kIds, data[0]);
    const nettest::Bytes body(data + 1, data + size);
    std::string message = nettest::Plain(static_cast<int16_t>(id), body);
    // The length passed is that of the whole built message, not of the body alone.
    Room()->OnReceive(&message[0], id, static_cast<int>(message.size()));
    return 0;
}
