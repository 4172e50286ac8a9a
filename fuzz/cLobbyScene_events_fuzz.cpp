// @file Fuzzes the lobby's event, notice, timeline, collection, achievement, story and tutorial list messages: the
// first input byte chooses the message, the rest is its body.
#include <string>
#include <vector>

#include "data/cPlayer.h"
#include "fuzz/FuzzSupport.h"
#include "host/engine/EngineTestHooks.h"
#include "lobby/cLobbyScene.h"
#include "net/GlobalWireRecords.h"
#include "net/MsgWireRecords.h"
#include "script/CScriptMgr.h"
#include "story/CStoryModeManager.h"
#include "story/CStorySpecialStageModeManager.h"
#include "tests/net/WireBytes.h"

namespace {

// Each input becomes one message for a lobby scene that is built once and kept for the whole
// process. The input's leading byte is mapped to an id by IdOf, Plain builds the message from that
// id and the other bytes, and OnReceive handles it. Seeds take the same route in reverse through
// IdSeed. Neither the scene nor the story and script managers are rebuilt between inputs, so what
// one message leaves behind can still be there for the next.
cLobbyScene* Lobby() {
    static gfx::RefPtr<cLobbyScene> lobby;
    if (!lobby) lobby = cLobbyScene::node();
    return lobby.get();
}

// Expanded from the lobby's own handler list, so a handler added there is fuzzed without an edit
// here.
const int kIds[] = {
#define ORVITH_FUZZ_ID(id, name) id,
    ORVITH_LOBBY_EVENT_HANDLERS(ORVITH_FUZZ_ID)
#undef ORVITH_FUZZ_ID
};

std::string Seed(int id, const nettest::Fields& body) { return fuzzsupport::IdSeed(kIds, id, body.str()); }

}  // namespace

// The engine is reset before the first Lobby() call, because that call creates the scene and later
// inputs reuse it.
ORVITH_FUZZ_INIT() {
    gfx::test::resetEngine();
    Lobby();
    STORYMODE::CStoryModeManager::sharedClass();
    STORYMODE::CStorySpecialStageModeManager::sharedClass();
    static CScriptMgr* script = new CScriptMgr();
    (void)script;
}

ORVITH_FUZZ_SEEDS(seeds) {
    using nettest::Fields;
    _EVENT_INFO_CL event{};
    event.KIND = 4;
    event.STATE = 1;
    _EVENT_USER_INFO_CL progress{};
    progress.ACCOMPLISH[0] = 5;
    progress.CONDITION_OPTION[0] = 5;
    progress.Mission = 1;
    seeds.push_back(Seed(18031, Fields().rec(event)));
    // The list form of the message above: a u16 count, here 2, and then that many whole records.
    seeds.push_back(Seed(18033, Fields().u16(2).rec(event).rec(event)));
    seeds.push_back(Seed(18032, Fields().rec(progress)));
    seeds.push_back(Seed(18034, Fields().u16(1).rec(progress)));
    seeds.push_back(Seed(18035, Fields().u16(1).zeros(265)));
    seeds.push_back(Seed(18036, Fields().i64(1)));
    seeds.push_back(Seed(18037, Fields().u16(2).i64(1).i64(2)));
    seeds.push_back(Seed(23025, Fields().zeros(8).i32(115).zeros(68).i32(0)));
    seeds.push_back(Seed(23026, Fields().zeros(8).i32(100).zeros(68)));
    seeds.push_back(Seed(23027, Fields().u16(1).zeros(8).i32(114).zeros(68)));
    seeds.push_back(Seed(25009, Fields().i32(0)));
    seeds.push_back(Seed(25010, Fields().u16(1).zeros(34)));
    seeds.push_back(Seed(18030, Fields().u16(1).zeros(582).i32(10).i32(1).zeros(305)));
    // The count claims 65535 records, but the 895 bytes hold just one of the size used above (582
    // + 4 + 4 + 305).
    seeds.push_back(Seed(18030, Fields().u16(0xffff).zeros(895)));
    seeds.push_back(Seed(18064, Fields().i32(1).i32(5).zeros(28)));
    seeds.push_back(Seed(25056, Fields().u16(2).i32(1).i32(5).i32(2).i32(9)));
    seeds.push_back(Seed(25057, Fields().i32(1).i32(5)));
    seeds.push_back(Seed(25078, Fields().zeros(127).u8(0xff)));
    seeds.push_back(Seed(25106, Fields().u8(0xff).zeros(127)));
    seeds.push_back(Seed(25099, Fields().u16(1).i32(5).zeros(28)));
    seeds.push_back(Seed(25125, Fields().u16(1).i32(5).zeros(28)));
    seeds.push_back(Seed(25011, Fields().u16(2).i32(350).i32(0).i32(112).i32(1)));
    seeds.push_back(Seed(25068, Fields().u16(1).zeros(48)));
    seeds.push_back(Seed(25076, Fields().u16(1).zeros(16)));
    seeds.push_back(Seed(25115, Fields().u16(3).zeros(24)));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Without a first byte there is no id to choose; a single byte is enough and gives a message
    // with an empty body.
    if (size < 1) return 0;
    const int id = fuzzsupport::IdOf(kIds, data[0]);
    std::string message = nettest::Plain(static_cast<int16_t>(id), nettest::Bytes(data + 1, data + size));
    Lobby()->OnReceive(&message[0], id, static_cast<int>(message.size()));
    return 0;
}
