// @file Fuzzes the game room's request entry (`CRoomBase::RecvRequest`) as story mode's local server hands it the
// client's requests: a room of four (two humans, two computer players) playing in a chosen turn state takes one
// request, then the engine runs a few ticks on it.
//
// Input: byte 0 the turn state, byte 1 the request, byte 2 the sender (bits 0-1), a waiting room instead of a
// playing one (bit 2) and the ticks to run (bits 4-5); the rest is the request's body.
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "net/GameRequestRecords.h"
#include "rules/RoomRequests.h"
#include "rules/TurnState.h"
#include "tests/rules/RecordingHost.h"

using rulestest::RecordingHost;

namespace {

const int kRequests[] = {
    ROOMREQ_SELECT_TEAM, ROOMREQ_READY, ROOMREQ_CHANGE_SINGLE_TEAM, ROOMREQ_DECIDED_PLAY_TURN,
    ROOMREQ_DONE_THROW_DICE, ROOMREQ_DONE_THROW_DICE_EFFECT, ROOMREQ_DONE_MOVE_PLAYER, ROOMREQ_CHANGE_STRUCT_SHOW,
    ROOMREQ_CHANGE_STRUCT, ROOMREQ_PASS, ROOMREQ_ISLAND_CHARGE_PAY, ROOMREQ_SPACE_TRAVEL, ROOMREQ_SELL_FOR_TOLL,
    ROOMREQ_ADD_LOAN, ROOMREQ_TAKE_OVER, ROOMREQ_CHANCE_CARD_CHECK, ROOMREQ_TAX_CHECKED, ROOMREQ_BANKRUPTCY,
    ROOMREQ_CREATE_OLYMPIC, ROOMREQ_KEEP_CHANCE_CARD_USE, ROOMREQ_ATTACK, ROOMREQ_USE_DICE_FUNC,
    ROOMREQ_BETTING_MACAU, ROOMREQ_BETTING_KANGWON, ROOMREQ_BOKBULBOK_CARD_OK, ROOMREQ_BOKBULBOK_TARGET_MAKE_OK,
    ROOMREQ_BLACKHOLE_CHOOSE, ROOMREQ_THEMEPARK_GATE_SELECT, ROOMREQ_ATTACK_BOSS, ROOMREQ_ATTACK_BOSS_EFFECT,
    ROOMREQ_BETTING_PINBALL, ROOMREQ_BETTING_PINBALL_EFFECT, ROOMREQ_BOSS_REGEN_EFFECT,
    ROOMREQ_TAKE_OVER_DECIDE_EFFECT, ROOMREQ_DONE_MOVE_PLAYER_GATE, ROOMREQ_BETTING_SELECT,
    ROOMREQ_WARNING_TURN_FINISH_GAME, ROOMREQ_WARNING_TURN_LAST_TURN, ROOMREQ_WARNING_TURN_THEMEPARK_BLIZZARD,
    ROOMREQ_LAND_UP_OR_BUILD_UP_CHOICE, ROOMREQ_RGN_POS_CHOICE, ROOMREQ_LAND_UP_DOWN_EFFECT,
    ROOMREQ_MOVE_SPECIAL_RGN_CHOICE_DONE, ROOMREQ_SHADOW_WANT_MOVE, ROOMREQ_REMOTE_TAKE_OVER,
    ROOMREQ_TRAVEL_MYLAND_MOVE_CHOICE, ROOMREQ_TRAVEL_MYLAND_LINE_MOVE_CHOICE, ROOMREQ_TRAVEL_SPECIAL_RGN_MOVE_CHOICE,
};
constexpr size_t kRequestCount = sizeof(kRequests) / sizeof(kRequests[0]);

RecordingHost& Host() {
    static RecordingHost* host = new RecordingHost("fuzz_requests");  // one rules set for the process
    return *host;
}

/// The room as the request finds it: seats 0 and 1 humans, 2 and 3 computer players, seat 0 to move in `state`.
void PlayIn(RecordingHost& host, int state, bool waiting) {
    host.Seat(0, false);
    host.Seat(1, false);
    host.Seat(2, true);
    host.Seat(3, true);
    host.room.GetRoomInfo()->State = 1;
    host.room.GetRoomInfo()->Secret = waiting ? 1 : 0;
    host.SetMapRgnInfo(nullptr);
    host.StartGame();
    host.SetNowTurnPNum(0);
    host.SetTurnState(state, 0, false, true, 0);
    if (waiting) host.room.GetRoomInfo()->State = 0;
    host.Clear();
}

std::string Seed(int state, int request, uint8_t flags, const void* body, size_t size) {
    size_t index = 0;
    while (index < kRequestCount && kRequests[index] != request) ++index;
    std::string seed;
    seed += static_cast<char>(state);
    seed += static_cast<char>(index);
    seed += static_cast<char>(flags);
    seed.append(static_cast<const char*>(body), size);
    return seed;
}

}  // namespace

ORVITH_FUZZ_INIT() { Host(); }

ORVITH_FUZZ_SEEDS(seeds) {
    const SCsDoneThrowDice thrown = {500, 0.5f, 0};
    seeds.push_back(Seed(TURN_STATE_THROW_DICE, ROOMREQ_DONE_THROW_DICE, 0x30, &thrown, sizeof(thrown)));
    const SCsDecidedPlayTurn card = {501, 2};
    seeds.push_back(Seed(TURN_STATE_DECISION_PLAY_TURN, ROOMREQ_DECIDED_PLAY_TURN, 0x11, &card, sizeof(card)));
    SCsChangeStruct build{};
    build.iUserNum = 500;
    build.iRgnNum = 3;
    build.bBuildFlag = 1;
    seeds.push_back(Seed(TURN_STATE_CHANGE_STRUCT_ASK, ROOMREQ_CHANGE_STRUCT, 0x20, &build, sizeof(build)));
    const SCsTakeOver takeOver = {500, 3, 1};
    seeds.push_back(Seed(TURN_STATE_TAKE_OVER_DECIDE, ROOMREQ_TAKE_OVER, 0x10, &takeOver, sizeof(takeOver)));
    const uint8_t team[5] = {0xF4, 0x01, 0, 0, 2};  // user 500, team 2
    seeds.push_back(Seed(TURN_STATE_NONE, ROOMREQ_SELECT_TEAM, 0x04, team, sizeof(team)));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    RecordingHost& host = Host();
    const int state = data[0] % MAX_TURN_STATE;
    const int request = kRequests[data[1] % kRequestCount];
    const int sender = data[2] & 3;
    const bool waiting = (data[2] & 4) != 0;
    const int ticks = (data[2] >> 4) & 3;
    PlayIn(host, state, waiting);
    // The body in a buffer of its own size: a read past it is an overread.
    std::vector<char> body(data + 3, data + size);
    fuzzsupport::Expect(host.room.RecvRequest(sender, request, body.empty() ? nullptr : body.data(),
                                              static_cast<int>(body.size())),
                        "the room takes every request id it lists");
    for (int tick = 0; tick < ticks && host.room.GetRoomInfo()->State == 1; ++tick) host.Frame(1000);
    // Whatever the request said, the game stays a game on the board.
    const int turnState = host.GetTurnState();
    fuzzsupport::Expect(turnState >= 0 && turnState < MAX_TURN_STATE, "the turn state is one of the table's");
    const int mover = host.GetNowTurnPNum();
    fuzzsupport::Expect(mover >= 0 && mover < 4, "the player to move is seated");
    for (int seat = 0; seat < 4; ++seat) {
        const CGamePlayInfo* player = host.GetGamePlayInfo(seat);
        fuzzsupport::Expect(player != nullptr && player->m_iPos >= 0 && player->m_iPos < RecordingHost::kBlocks,
                            "every player stands on a block of the board");
    }
    host.Clear();
    return 0;
}
