// @file Fuzzes the lobby's message dispatch: the first input byte chooses a row of its table, the rest is the body.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/cSceneManager.h"
#include "fuzz/FuzzSupport.h"
#include "host/engine/EngineTestHooks.h"
#include "data/cPlayer.h"
#include "lobby/LobbyRecords.h"
#include "lobby/cLobbyScene.h"
#include "net/cNet.h"
#include "tests/net/WireBytes.h"

namespace {

// Sends one message per input through the lobby's dispatch table, on a scene that is created once
// and keeps its state from input to input. An input names a table row, not a message id, so rows
// added to the table are reached without a list here, but reordering the table changes what a
// stored input means. Seeds are written by id and turned into rows by RowOf. The game-server move,
// 21007, gets special care: its address is overwritten before delivery and the socket is closed
// afterwards.
cLobbyScene* Lobby() {
    static gfx::RefPtr<cLobbyScene> lobby;
    if (!lobby) lobby = cLobbyScene::node();
    return lobby.get();
}

/// The row index of an id, for the seeds.
char RowOf(int id) {
    const std::vector<cLobbyScene::ReceiveRow>& table = cLobbyScene::receiveTable();
    // The index has to fit the single byte that the input spends on it. A row above 127 may become
    // a negative char, but it reads back as the same unsigned byte: 200 is stored as -56 and read
    // as 200.
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].id == id) return static_cast<char>(i);
    // An id that is not in the table falls back to row 0, so its seed still runs but exercises
    // that row's handler instead.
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
    // The i16 is the length of the text after it: 5 for "hello", and 3 for "abc" in the next seed.
    seeds.push_back(Seed(102, Fields().i32(0).i16(5).text("hello", 5).u8(0).i32(0)));
    seeds.push_back(Seed(102, Fields().i32(1).i16(3).text("abc", 3).u8(1).i32(2)));
    // One seed for each code, so that every branch on a code starts from its own input.
    for (int code : {6, 17, 26, 35, 80, 102, 1090, 1106, 1290, 4242}) seeds.push_back(Seed(17000, Fields().i32(code)));
    seeds.push_back(Seed(25008, Fields()));
    seeds.push_back(Seed(25216, Fields().zeros(40)));

    // Account, connection and configuration.
    seeds.push_back(Seed(16014, Fields().i32(53).i64(1900000000).text("blocked", 65)));
    seeds.push_back(Seed(18009, Fields().i32(-1)));
    seeds.push_back(Seed(18063, Fields().i32(1).text("w1", 51)));
    seeds.push_back(Seed(21007, Fields().text("127.0.0.1", 129).i32(1).zeros(14)));
    // Two separate bits in one mask, 2 + 64 = 66.
    seeds.push_back(Seed(25100, Fields().i32(2 | 64)));
    const std::string json = "{\"FUNC_CUBE\":{\"Enable\":1}}";
    // The length in front equals the JSON's 26 bytes; the next seed keeps the text but claims 1 <<
    // 30, or 1073741824 bytes.
    seeds.push_back(Seed(25003, Fields().i32(static_cast<int32_t>(json.size())).text(json, json.size())));
    seeds.push_back(Seed(25003, Fields().i32(1 << 30).text(json, json.size())));
    // Two entries of three i32 each: (4, 9, 0) and (5, 1, 0).
    seeds.push_back(Seed(23036, Fields().u16(2).i32(4).i32(9).i32(0).i32(5).i32(1).i32(0)));
    seeds.push_back(Seed(23037, Fields().u16(1).i32(5).i32(11)));
    seeds.push_back(Seed(25030, Fields().i64(1700000000)));
    // Diamond ticket notices: an expiry, a reward shown at once and a queued one.
    seeds.push_back(Seed(18026, Fields().i32(2).i32(100003).i32(0)));
    seeds.push_back(Seed(18026, Fields().i32(4).i32(3).i32(1)));
    seeds.push_back(Seed(18026, Fields().i32(4).i32(3).i32(5)));
    // The player's own record.
    seeds.push_back(Seed(17006, Fields().zeros(sizeof(USERINFO))));
    // Currency totals past the 64-bit range, held and then replaced.
    USERINFO rich{};
    // Adding any of these to its _P partner leaves the int64 range upwards, and the Coin pair
    // below leaves it downwards.
    rich.Gold = rich.Gold_P = rich.sPoint = rich.sPoint_P = INT64_MAX;
    rich.Coin = rich.Coin_P = INT64_MIN;
    seeds.push_back(Seed(17006, Fields().rec(rich)));
    // Gold and Gold_P now add up to -1, which fits, while the other pairs still overflow.
    rich.Gold_P = INT64_MIN;
    seeds.push_back(Seed(17006, Fields().rec(rich)));
    seeds.push_back(Seed(18008, Fields().zeros(sizeof(USER_LOW_INFO))));
    seeds.push_back(Seed(18013, Fields().i32(4)));
    seeds.push_back(Seed(20005, Fields().zeros(12).i64(7).u8(1).u8(1).u8(1).u8(0)));
    seeds.push_back(Seed(21001, Fields().u8(1).u8(0).u8(1).u8(0)));
    seeds.push_back(Seed(21005, Fields().i32(1).i32(2).i32(3).i32(4).i64(5).i32(6).i32(7)));
    seeds.push_back(Seed(19018, Fields().text("nick", 65).i32(0)));
    seeds.push_back(Seed(25060, Fields().i32(100003).i64(1).i64(2)));
    seeds.push_back(Seed(25091, Fields().u16(1).zeros(16)));
    // Inventory and rewards.
    seeds.push_back(Seed(19015, Fields().u16(1).zeros(sizeof(stTARNEL_ITEM))));
    seeds.push_back(Seed(19016, Fields().u16(1).zeros(sizeof(OWNED_SKILL_INFO))));
    seeds.push_back(Seed(25112, Fields().u16(1).zeros(sizeof(stCARD_ITEM))));
    seeds.push_back(Seed(25086, Fields().i32(1).i32(5).i32(1).zeros(168).i32(1).i32(1).zeros(48)));
    // The third i32 is 1 in the seed above; here it is INT32_MAX with only 8 bytes behind it.
    seeds.push_back(Seed(25086, Fields().i32(1).i32(2).i32(0x7fffffff).zeros(8)));
    seeds.push_back(Seed(25087, Fields().i32(0).i32(1).zeros(36)));
    seeds.push_back(Seed(25088, Fields().i32(0).i32(1).i32(1).i32(1).zeros(48)));
    seeds.push_back(Seed(25130, Fields().i64(1).i32(3).i64(2)));
    seeds.push_back(Seed(18019, Fields().i32(1).i32(2).i32(-1).i32(1)));
    seeds.push_back(Seed(18050, Fields().i32(200)));
    // Friends, invitations and mail.
    seeds.push_back(Seed(23031, Fields().u16(1).zeros(sizeof(BookMarkFriendInfo))));
    seeds.push_back(Seed(23032, Fields().i32(1).i32(1).zeros(sizeof(UserScoreInfo)).zeros(12)));
    UserScoreInfo busy{};  // single and team counts whose sums pass the 32-bit range
    // Two such counts already make 4294967294, so adding single to team wins, or to team losses,
    // passes the int32 limit.
    busy.weekSingleWinNum = busy.weekTeamWinNum = busy.weekSingleLoseNum = busy.weekTeamLoseNum = INT32_MAX;
    seeds.push_back(Seed(23032, Fields().i32(1).i32(0).rec(busy)));
    seeds.push_back(Seed(23033, Fields().zeros(sizeof(BookMarkFriendInfo))));
    seeds.push_back(Seed(23034, Fields().i64(1).i16(2)));
    seeds.push_back(Seed(18002, Fields().i32(0).zeros(1549)));
    seeds.push_back(Seed(25178, Fields().u8(1).u16(1).zeros(48)));
    seeds.push_back(Seed(20011, Fields().zeros(sizeof(INVITE_FRIEND_INFO))));
    seeds.push_back(Seed(19017, Fields().i64(5).i32(0)));
    // The three i32 are the total, the byte size of the rows and the row count. Here 3 bytes are
    // sent for no rows, so the size and the count disagree.
    seeds.push_back(Seed(20002, Fields().i32(0).i32(3).i32(0).text("abc", 3)));
    // A consistent page: each heart row is 8 + 95 = 103 bytes, and two of them make the 206
    // announced.
    seeds.push_back(Seed(20002, Fields().i32(2).i32(206).i32(2).i64(7).zeros(95).i64(8).zeros(95)));
    seeds.push_back(Seed(20001, Fields().u16(2).i64(1).zeros(20).i64(2).zeros(20)));
    seeds.push_back(Seed(25126, Fields().i32(0).i32(0).u16(1).i64(5)));
    seeds.push_back(Seed(25019, Fields().i32(0).i32(3).i32(0).text("abc", 3).i32(0).zeros(72)));
    // Each mail is 4 + 8 + 451 = 463 bytes, so two make 926. The i32 and the 72 bytes after the
    // rows are the tail of a mail page, with the counts per currency.
    seeds.push_back(Seed(25019, Fields().i32(2).i32(926).i32(2).i32(0).i64(9).zeros(451).i32(0).i64(4).zeros(451)
                                    .i32(0).zeros(72)));
    seeds.push_back(Seed(18007, Fields().i64(5).i32(0).i32(250)));
    // 12 leading bytes and then one mail record of 463 bytes (8 + 455), all zero.
    seeds.push_back(Seed(20006, Fields().zeros(12).i64(0).zeros(455)));
    seeds.push_back(Seed(25179, Fields().text("x", 65).u16(1).zeros(12)));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const std::vector<cLobbyScene::ReceiveRow>& table = cLobbyScene::receiveTable();
    // The modulo keeps any byte inside the table: with 100 rows, byte 205 would pick row 5.
    const cLobbyScene::ReceiveRow& row = table[data[0] % table.size()];
    nettest::Bytes body(data + 1, data + size);
    // A game-server move connects to the address it carries: keep it on the loopback.
    constexpr size_t kMoveAddress = 129;
    // The size check keeps the overwrite below within the body.
    if (row.id == 21007 && body.size() >= kMoveAddress) {
        // The whole field is cleared first, so no tail of a longer address stays behind the new
        // one. The zeros also end the string, since the copy below leaves out the terminator.
        std::fill(body.begin(), body.begin() + kMoveAddress, 0);
        const char loopback[] = "127.0.0.1";
        std::copy(loopback, loopback + sizeof(loopback) - 1, body.begin());
    }
    // Built after the address is replaced, because the message is made from the body as it stands
    // here.
    std::string message = nettest::Plain(static_cast<int16_t>(row.id), body);
    Lobby()->OnReceive(&message[0], row.id, static_cast<int>(message.size()));
    // The scene and cNet outlive this input, so a connection opened by the move is closed before
    // the next one runs.
    if (row.id == 21007) cSingleton<cNet>::sharedClass()->closeGameServerSocket();
    return 0;
}
