// @file Fuzzes the lobby's message dispatch: the first input byte chooses a row of its table, the rest is the body.
#include <cstring>
#include <string>
#include <vector>

#include "core/cSceneManager.h"
#include "fuzz/FuzzSupport.h"
#include "host/engine/EngineTestHooks.h"
#include "lobby/cLobbyScene.h"
#include "tests/net/WireBytes.h"

namespace {

cLobbyScene* Lobby() {
    static gfx::RefPtr<cLobbyScene> lobby;
    if (!lobby) lobby = cLobbyScene::node();
    return lobby.get();
}

/// The row index of an id, for the seeds.
char RowOf(int id) {
    const std::vector<cLobbyScene::ReceiveRow>& table = cLobbyScene::receiveTable();
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].id == id) return static_cast<char>(i);
    return 0;
}

std::string Seed(int id, const nettest::Fields& body) { return std::string(1, RowOf(id)) + body.str(); }

}  // namespace

ORVITH_FUZZ_INIT() {
    gfx::test::resetEngine();
    Lobby();
}

ORVITH_FUZZ_SEEDS(seeds) {
    using nettest::Fields;
    seeds.push_back(Seed(102, Fields().i32(0).i16(5).text("hello", 5).u8(0).i32(0)));
    seeds.push_back(Seed(102, Fields().i32(1).i16(3).text("abc", 3).u8(1).i32(2)));
    for (int code : {6, 17, 26, 35, 80, 102, 1090, 1106, 1290, 4242}) seeds.push_back(Seed(17000, Fields().i32(code)));
    seeds.push_back(Seed(25008, Fields()));
    seeds.push_back(Seed(25216, Fields().zeros(40)));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const std::vector<cLobbyScene::ReceiveRow>& table = cLobbyScene::receiveTable();
    const cLobbyScene::ReceiveRow& row = table[data[0] % table.size()];
    const nettest::Bytes body(data + 1, data + size);
    std::string message = nettest::Plain(static_cast<int16_t>(row.id), body);
    Lobby()->OnReceive(&message[0], row.id, static_cast<int>(message.size()));
    return 0;
}
