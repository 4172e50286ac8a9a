// @file Fuzzes the lobby's rank, history, auto-play, room, login-time, attendance, buff and play-bonus messages:
// the first input byte chooses the message, the rest is its body.
#include <cstring>
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "data/cFriendInfo.h"
#include "data/cPlayer.h"
#include "data/cRoom.h"
#include "fuzz/FuzzSupport.h"
#include "host/engine/EngineTestHooks.h"
#include "lobby/LobbyRankRecords.h"
#include "lobby/LobbyRecords.h"
#include "lobby/cLobbyScene.h"
#include "room/ranking/RankingRecords.h"
#include "tests/net/WireBytes.h"

namespace {

// Drives the lobby's rank-side handlers with one message per input, on a scene and a cGlobal that
// are prepared once and then shared by every input. The set-up enters three friends under the keys
// s1 to s3, so score rows that carry those keys have a friend to match. The seeds pair well-formed
// bodies with ones whose counts or sums go past their limits. Changes a handler makes to the
// scene, the friends or the globals are not undone between inputs.
const int kIds[] = {
#define ORVITH_RANK_ID(id, name) id,
    ORVITH_LOBBY_RANK_HANDLERS(ORVITH_RANK_ID)
#undef ORVITH_RANK_ID
};

cLobbyScene* Lobby() {
    static gfx::RefPtr<cLobbyScene> lobby;
    if (!lobby) lobby = cLobbyScene::node();
    return lobby.get();
}

std::string Seed(int id, const nettest::Fields& body) { return fuzzsupport::IdSeed(kIds, id, body.str()); }

}  // namespace

// Runs in order: the engine reset first, then the scene that stays alive, then the global state
// the handlers read.
ORVITH_FUZZ_INIT() {
    gfx::test::resetEngine();
    Lobby();
    // Friends for the score rows to find.
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    // Gives friends s1, s2 and s3 with user uids 1, 2 and 3. The map is keyed by the sns uid and
    // holds raw pointers; nothing here deletes them, so they last through the whole run.
    for (int i = 1; i <= 3; ++i) {
        cFriendInfo* f = new cFriendInfo();
        f->setSnsUID("s" + std::to_string(i));
        f->setUserUID(i);
        f->setIsFriend(true);
        (*global->getFriendData())[f->getSnsUID()] = f;
    }
    global->setRankscoreSendCount(3);
    global->setIsLogin(true);  // a new week schedules its pushes from the week's end
}

ORVITH_FUZZ_SEEDS(seeds) {
    using nettest::Fields;
    UserScoreInfo row{};
    // Matches the first friend of the set-up, so this row takes the path of a known friend.
    std::strcpy(row.snsUID, "s1");
    row.currentScore = 50;
    row.updateDateTime = 1;
    UserLastWeekRankInfo rank{};
    rank.lastWeekRank = 3;
    // The second i32 tells whether a last-week rank record follows the rows: 1 here, 0 in the
    // seeds that end with the rows.
    seeds.push_back(Seed(20003, Fields().i32(1).i32(1).rec(row).rec(rank)));
    // Two rows announced and one sent, so the second would start exactly at the end of the body.
    seeds.push_back(Seed(20003, Fields().i32(2).i32(0).rec(row)));
    // A negative row count, which would turn into a huge one if it were read as unsigned.
    seeds.push_back(Seed(20003, Fields().i32(-1).i32(0)));
    seeds.push_back(Seed(20013, Fields().zeros(sizeof(UPDATE_SCORE))));
    seeds.push_back(Seed(20014, Fields().zeros(sizeof(UPDATE_RANK_INFO))));
    seeds.push_back(Seed(21003, Fields().i64(3).i64(1).i64(2)));
    // Last week's counts whose sum passes the 32-bit range, then a new week.
    UserScoreInfo busy = row;
    // INT32_MAX + INT32_MAX is 4294967294, about twice what an int32 can hold.
    busy.weekSingleWinNum = busy.weekSingleLoseNum = INT32_MAX;
    seeds.push_back(Seed(20003, Fields().i32(1).i32(0).rec(busy)));
    UPDATE_SCORE played{};
    played.PlayLastWeek = 1;
    played.lastWinNum = played.lastLoseNum = INT32_MAX;
    seeds.push_back(Seed(20013, Fields().rec(played)));
    // The first value moves from 3 in the earlier seed to 4, and both times sit at the lowest
    // int64, where subtracting anything positive leaves the range.
    seeds.push_back(Seed(21003, Fields().i64(4).i64(INT64_MIN).i64(INT64_MIN)));
    GameResultsHistory history{};
    history.index = 5;
    seeds.push_back(Seed(23028, Fields().i64(9).u16(2).rec(history).rec(history)));
    // Announces 65535 history records and carries one.
    seeds.push_back(Seed(23028, Fields().i64(9).u16(0xffff).rec(history)));
    seeds.push_back(Seed(23029, Fields().rec(history)));
    seeds.push_back(Seed(25022, Fields().i32(1).i64(10).i64(20).i32(1)));
    RESULT_TOTAL_REWARD_INFO reward{};
    reward.bSuccess = 1;
    reward.nRank = 4;
    seeds.push_back(Seed(25024, Fields().rec(reward).i32(100)));
    seeds.push_back(Seed(25032, Fields().i64(1).i32(2).i64(3)));
    seeds.push_back(Seed(25033, Fields().i32(1).i32(2).i32(3).i64(4).i64(5)));
    seeds.push_back(Seed(25103, Fields().zeros(sizeof(USERINFO))));
    seeds.push_back(Seed(25128, Fields().zeros(28)));
    seeds.push_back(Seed(25132, Fields().zeros(sizeof(ROOMINFO))));
    seeds.push_back(Seed(25133, Fields().zeros(44)));
    seeds.push_back(Seed(25214, Fields().i32(60).i64(1).i64(2)));
    seeds.push_back(Seed(25215, Fields().u16(2).zeros(40)));
    seeds.push_back(Seed(25216, Fields().zeros(20).i32(1).i32(1).zeros(28)));
    // The same two fields as above at their extremes, INT32_MAX and -1, with nothing after them.
    seeds.push_back(Seed(25216, Fields().zeros(20).i32(0x7fffffff).i32(-1)));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const int id = fuzzsupport::IdOf(kIds, data[0]);
    nettest::Bytes body(data + 1, data + size);
    // The id is narrowed to the int16 that Plain takes, while OnReceive gets it as an int.
    std::string message = nettest::Plain(static_cast<int16_t>(id), body);
    Lobby()->OnReceive(&message[0], id, static_cast<int>(message.size()));
    return 0;
}
