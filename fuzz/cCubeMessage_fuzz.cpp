// @file Fuzzes the cube message handler: the first input byte chooses one of its six ids, the rest is the body.
#include <cstring>
#include <string>

#include "core/cGlobal.h"
#include "data/ModelWireRecords.h"
#include "fuzz/FuzzSupport.h"
#include "host/engine/EngineTestHooks.h"
#include "items/cCubeMessage.h"
#include "tests/net/WireBytes.h"

namespace {

// Sends each input as one message to a single static cube handler, then runs one frame. The
// handler lives as long as the process, so cubes taken in from one message are still held for the
// next.
const int kIds[] = {25016, 25017, 18040, 18041, 25129, 25102};

cCubeMessage& Handler() {
    static cCubeMessage handler;
    return handler;
}

// Writes a 16-bit count followed by that many records. Ids start at 1 and slots at 0, so a count
// of 2 gives cube 1 in slot 0 and cube 2 in slot 1.
std::string Cubes16(int count) {
    nettest::Fields body;
    body.u16(static_cast<uint16_t>(count));
    for (int i = 0; i < count; ++i) {
        CUBE_INFO cube{};
        cube.cubeUID = i + 1;
        cube.slotNum = i;
        body.rec(cube);
    }
    return body.str();
}

}  // namespace

ORVITH_FUZZ_INIT() {
    gfx::test::resetEngine();
    cSingleton<cGlobal>::sharedClass();
}

ORVITH_FUZZ_SEEDS(seeds) {
    seeds.push_back(fuzzsupport::IdSeed(kIds, 25016, Cubes16(2)));
    nettest::Fields begin;
    begin.i64(1).i64(100).i32(1).i32(0);
    seeds.push_back(fuzzsupport::IdSeed(kIds, 18040, begin.str()));
    nettest::Fields end;
    // The count of 2 covers one ordinary id, 5, and one negative id, -1.
    end.i64(1).i32(0).u16(2).i64(5).i64(-1);
    seeds.push_back(fuzzsupport::IdSeed(kIds, 18041, end.str()));
    nettest::Fields open;
    open.i32(700).i32(0).u16(1).i64(5);
    seeds.push_back(fuzzsupport::IdSeed(kIds, 25129, open.str()));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const int id = fuzzsupport::IdOf(kIds, data[0]);
    const nettest::Bytes body(data + 1, data + size);
    std::string message = nettest::Plain(static_cast<int16_t>(id), body);
    Handler().OnReceive(&message[0], id, static_cast<int>(message.size()));
    // Stepping a frame of 0.2 seconds lets work the message scheduled for the next frame run
    // within this input rather than during a later one.
    gfx::test::stepFrames(1, 0.2f);
    return 0;
}
