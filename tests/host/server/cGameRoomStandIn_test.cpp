// @file The game-server stand-in's quick match over TCP: a room of the rules engine with three computer players
// on the package's board and economy, played to the game over, several rooms at once, the two fault switches (a
// close mid-game, a late turn), the games on a client's clock file, the rooms' own random draws, the games that end
// by bankruptcy or monopoly and what the trace tells of the game's money.
#include "host/server/cGameRoomStandIn.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/GAMEOVERUSERINFO.h"
#include "host/engine/Clock.h"
#include "host/server/cLoginStandIn.h"
#include "net/GameRequestRecords.h"
#include "rules/GamePacketBodies.h"
#include "rules/GamePacketRecords.h"
#include "rules/TurnState.h"
#include "support/LoopbackServer.h"
#include "support/ScopedTempDir.h"
#include "support/TempPath.h"
#include "support/TestPaths.h"
#include "tests/host/server/StandInClient.h"

namespace {

using standintest::RawClient;

/// The committed package's data tables: the board with its prices, the balance options, the computer players.
std::string PackageTables() { return std::string(testsupport::sourceDir()) + "/host/package/Data"; }

/// Turn-state rows of every seed in a private folder, removed afterwards.
class RowFiles {
public:
    RowFiles() : m_dir(testsupport::TempPath("gameroom_rows")) {
        ::mkdir(m_dir.c_str(), 0755);
        standintest::WriteTurnStateRows(m_dir);
    }
    ~RowFiles() { standintest::RemoveTurnStateRows(m_dir); }
    std::string prefix() const { return m_dir + "/TurnState"; }

private:
    std::string m_dir;
};

/// The quick-match request (9005): the quick flag, a room record, a value and the friendly flag.
std::string quickMatchBody() {
    std::string body(1, '\1');
    ROOMINFO room{};
    room.MaxUserNum = 4;
    body.append(reinterpret_cast<const char*>(&room), sizeof(room));
    body.append(4, '\0');
    body.append(1, '\0');
    return body;
}

template <class T>
T record(const std::string& body) {
    T value;
    std::memset(static_cast<void*>(&value), 0, sizeof(value));
    std::memcpy(static_cast<void*>(&value), body.data(), std::min(body.size(), sizeof(value)));
    return value;
}

/// The player's figures of 20008 (rank score after, experience before and after, bonus, ..., level-up).
struct ExpRankScore {
    int64_t rankAfter = 0;
    int32_t expBefore = 0, expAfter = 0, expBonus = 0, levelUp = 0;
};

ExpRankScore OpenExpRankScore(const std::string& body) {
    ExpRankScore out;
    if (body.size() < 36) return out;
    std::memcpy(&out.rankAfter, body.data(), 8);
    std::memcpy(&out.expBefore, body.data() + 8, 4);
    std::memcpy(&out.expAfter, body.data() + 12, 4);
    std::memcpy(&out.expBonus, body.data() + 16, 4);
    std::memcpy(&out.levelUp, body.data() + 32, 4);
    return out;
}

class GameRoomStandInTest : public ::testing::Test {
protected:
    void SetUp() override {
        gfx::Clock::setWallMilliseconds(1700000000000);
        standin::Script script;
        script.game.tablesDir = PackageTables();
        script.game.rowsPrefix = rows.prefix();
        script.game.turns = 3;
        server.reset(new standin::LoginStandIn(script));
    }
    void TearDown() override { gfx::Clock::clearOverride(); }

    RawClient& connect() {
        owned.push_back(std::make_unique<RawClient>(server->gamePort()));
        return *owned.back();
    }
    /// One round: the stand-in serves, every client reads and answers its throws, the clock moves `stepMs`.
    void round(int stepMs) {
        server->poll(1);
        for (auto& client : owned) {
            client->read();
            answerThrows(*client);
        }
        gfx::Clock::advanceMilliseconds(stepMs);
    }
    bool until(const std::function<bool()>& done, int stepMs = 0, int rounds = 20000) {
        for (int i = 0; i < rounds; ++i) {
            if (done()) return true;
            round(stepMs);
        }
        return done();
    }
    static int count(const RawClient& client, int id) {
        int n = 0;
        for (const loopback::Opened& message : client.messages()) n += message.id == id;
        return n;
    }
    /// Asks for the quick match and reports the loading as complete once the match was made.
    void quickMatch(RawClient& client) {
        ASSERT_TRUE(until([&] { return client.body(6000) != nullptr; }));
        ASSERT_TRUE(client.request(9005, quickMatchBody()));
        ASSERT_TRUE(until([&] { return client.body(18027) != nullptr; }));
        ASSERT_TRUE(client.request(15044, std::string()));
        ASSERT_TRUE(until([&] { return client.body(SC_STARTINFO) != nullptr; }, 100));
    }
    /// The player answers the throws asked of its own seat (0) at once, as the game client's auto-play does.
    void answerThrows(RawClient& client) {
        size_t& seen = answered[&client];
        for (; seen < client.messages().size(); ++seen) {
            const loopback::Opened& message = client.messages()[seen];
            if (message.id != SC_DO_TO_THROW_DICE || record<stScDotoThrowDice>(message.body).iSvrPNum != 0) continue;
            SCsDoneThrowDice done{};
            done.iUserNum = 11;
            done.fDiceGageCount = 0.5f;
            client.request(12009, std::string(reinterpret_cast<const char*>(&done), sizeof(done)));
            ++throwsAnswered;
        }
    }

    RowFiles rows;
    std::unique_ptr<standin::LoginStandIn> server;
    std::vector<std::unique_ptr<RawClient>> owned;
    std::map<RawClient*, size_t> answered;
    int throwsAnswered = 0;
};

TEST_F(GameRoomStandInTest, AQuickMatchSeatsThreeComputerPlayersAndPlaysTheRulesEngineToTheGameOver) {
    RawClient& client = connect();
    quickMatch(client);
    ASSERT_TRUE(until([&] { return client.body(SC_GAMEOVERRESULT) != nullptr; }, 200));

    // The match: the created room, three computer players entering seats 1..3, the match start.
    EXPECT_NE(nullptr, client.body(16009));
    EXPECT_EQ(3, count(client, 19006));
    std::set<int> entered;
    for (const loopback::Opened& message : client.messages()) {
        if (message.id == 19006) entered.insert(record<int32_t>(message.body));
    }
    EXPECT_EQ((std::set<int>{1, 2, 3}), entered);
    // The start block names all four seats.
    const ENTERROOMINFO start = record<ENTERROOMINFO>(*client.body(SC_STARTINFO));
    EXPECT_EQ(sizeof(ENTERROOMINFO), client.body(SC_STARTINFO)->size());
    EXPECT_EQ(1001, static_cast<int64_t>(start.Ui[0].userUID));
    for (int seat = 1; seat < 4; ++seat) EXPECT_GT(static_cast<int64_t>(start.Ui[seat].userUID), 0) << seat;

    // The game: every seat threw, turns changed, the player's own throws were taken from its requests.
    std::set<int> throwers;
    int lastTurnsLeft = 100;
    for (const loopback::Opened& message : client.messages()) {
        if (message.id == SC_DONE_THROW_DICE) throwers.insert(record<SScDoneThrowDice>(message.body).iSvrPNum);
        if (message.id == SC_TURN_CHANGED) lastTurnsLeft = record<SScTurnChanged>(message.body).iLeftTurnToTheEnd;
    }
    EXPECT_EQ((std::set<int>{0, 1, 2, 3}), throwers);
    EXPECT_GE(count(client, SC_TURN_CHANGED), 4 * 3 - 1);
    EXPECT_LE(lastTurnsLeft, 1);
    EXPECT_GT(throwsAnswered, 0);

    // The end: the turn limit, four ranked records with one winner, and nothing of the game after it.
    const std::string& body = *client.body(SC_GAMEOVERRESULT);
    ASSERT_EQ(sizeof(GAMEOVERRESULT), body.size());
    const GAMEOVERRESULT result = record<GAMEOVERRESULT>(body);
    int32_t finish = 0;
    std::memcpy(&finish, result.etc, sizeof(finish));
    EXPECT_EQ(FinishType_Turn, finish);
    int winners = 0;
    std::set<int64_t> players;
    for (const GAMEOVERUSERINFO& user : result.Gui) {
        winners += user.bLose == 0;
        players.insert(static_cast<int64_t>(user.userUID));
    }
    EXPECT_EQ(1, winners);
    EXPECT_EQ(4u, players.size());
    // Past the result the game takes no more turns (the round it ended in may still notify).
    bool ended = false;
    for (const loopback::Opened& message : client.messages()) {
        ended = ended || message.id == SC_GAMEOVERRESULT;
        EXPECT_FALSE(ended && (message.id == SC_TURN_CHANGED || message.id == SC_DO_TO_THROW_DICE)) << message.id;
    }
    // The player's experience and rank score after the game follow the result, and the stand-in's record of
    // the player keeps them for the next match.
    ASSERT_NE(nullptr, client.body(20008));
    const ExpRankScore figures = OpenExpRankScore(*client.body(20008));
    EXPECT_EQ(120, figures.expBefore);
    EXPECT_GT(figures.expAfter, figures.expBefore);
    EXPECT_EQ(figures.expAfter, server->script().exp);
    EXPECT_EQ(figures.rankAfter, server->script().rankScore);
    for (int i = 0; i < 50; ++i) round(1000);
    EXPECT_EQ(1, count(client, SC_GAMEOVERRESULT));
    ASSERT_NE(nullptr, server->gameRoom());
    EXPECT_FALSE(server->gameRoom()->playing());
}

TEST_F(GameRoomStandInTest, RoomsOfSeveralClientsPlayApartAndABadRequestClosesOnlyItsConnection) {
    RawClient& first = connect();
    RawClient& second = connect();
    quickMatch(first);
    quickMatch(second);
    // A third client sends bytes that do not open as a message: it alone is closed, with a log line.
    RawClient& bad = connect();
    ASSERT_TRUE(until([&] { return bad.body(6000) != nullptr; }));
    ASSERT_TRUE(bad.send(std::string(32, '\x7f')));
    ASSERT_TRUE(until([&] { return bad.hungUp(); }));
    EXPECT_NE(std::string::npos, server->log().back().find("do not open as a message"));

    ASSERT_TRUE(until([&] { return first.body(SC_GAMEOVERRESULT) && second.body(SC_GAMEOVERRESULT); }, 200));
    EXPECT_FALSE(first.hungUp());
    EXPECT_FALSE(second.hungUp());
    EXPECT_EQ(1, count(first, SC_STARTINFO));
    EXPECT_EQ(1, count(second, SC_STARTINFO));
}

TEST_F(GameRoomStandInTest, TheCloseSwitchEndsTheFirstGameConnectionMidGameOrEveryOneWithALogLine) {
    const standin::Script script = server->script();
    for (const bool every : {false, true}) {
        SCOPED_TRACE(every ? "every game" : "the first game");
        owned.clear();
        answered.clear();
        server.reset(new standin::LoginStandIn(script));
        server->script().closeMidGameAfter = 40;
        server->script().closeEveryGame = every;
        RawClient& client = connect();
        quickMatch(client);
        ASSERT_TRUE(until([&] { return client.hungUp(); }, 200));
        // The packets of the game before the close (the start block first) arrived whole; no result came.
        const auto& messages = client.messages();
        size_t start = 0;
        while (start < messages.size() && messages[start].id != SC_STARTINFO) ++start;
        EXPECT_EQ(40u, messages.size() - start);
        EXPECT_EQ(nullptr, client.body(SC_GAMEOVERRESULT));
        EXPECT_NE(std::string::npos, server->log().back().find("closed mid-game after 40 game packets"));
        // The next game (the reconnected player's) is closed too only when every game is.
        RawClient& next = connect();
        quickMatch(next);
        ASSERT_TRUE(until([&] { return next.hungUp() || next.body(SC_GAMEOVERRESULT) != nullptr; }, 200));
        EXPECT_EQ(every, next.hungUp());
        EXPECT_EQ(every, next.body(SC_GAMEOVERRESULT) == nullptr);
    }
}

TEST_F(GameRoomStandInTest, TheLateSwitchHoldsATurnAndTheRoomStandsStillMeanwhile) {
    server->script().lateTurn = 2;
    server->script().lateTurnMs = 30000;
    RawClient& client = connect();
    quickMatch(client);
    // The clock at which each turn change and each other packet of the game arrived.
    std::vector<int64_t> turns;
    std::vector<int64_t> arrivals;
    size_t seen = 0;
    ASSERT_TRUE(until(
        [&] {
            for (; seen < client.messages().size(); ++seen) {
                arrivals.push_back(gfx::Clock::wallMilliseconds());
                if (client.messages()[seen].id == SC_TURN_CHANGED) turns.push_back(arrivals.back());
            }
            return client.body(SC_GAMEOVERRESULT) != nullptr;
        },
        200));
    ASSERT_GE(turns.size(), 3u);
    // The second turn came at least the delay after the first; the game ran on to its end afterwards.
    EXPECT_GE(turns[1] - turns[0], 30000);
    EXPECT_LT(turns[2] - turns[1], 30000);
    // Nothing came while it was held (the room stood still from the held turn's start), and a line told so.
    for (int64_t at : arrivals) EXPECT_FALSE(at > turns[1] - 29000 && at < turns[1]) << at;
    bool told = false;
    for (const std::string& line : server->log()) told = told || line.find("turn change 2 held for 30000 ms") != std::string::npos;
    EXPECT_TRUE(told);
}

TEST_F(GameRoomStandInTest, WithAClockFileTheGameMovesWithTheClientsClockOnly) {
    testsupport::ScopedTempDir dir("standin_clock");
    const std::string file = dir.file("clock");
    auto writeClock = [&file](uint64_t ms) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        for (int i = 0; i < 8; ++i) out.put(static_cast<char>(ms >> (8 * i)));
    };
    uint64_t clientMs = 5000000;
    writeClock(clientMs);
    server->script().clockFile = file;
    RawClient& client = connect();
    quickMatch(client);
    // The stand-in's own clock runs a minute: the game stands still.
    const size_t before = client.messages().size();
    for (int i = 0; i < 60; ++i) round(1000);
    EXPECT_EQ(before, client.messages().size());
    // The client's clock moves: the game runs to its end.
    EXPECT_TRUE(until(
        [&] {
            clientMs += 200;
            writeClock(clientMs);
            return client.body(SC_GAMEOVERRESULT) != nullptr;
        },
        0, 5000));
    EXPECT_GT(throwsAnswered, 0);
}

TEST(GameRoomStandIn, NoGameStartsWithoutTurnStateRows) {
    std::vector<int> sent;
    standin::RoomRules rules;
    rules.tablesDir = PackageTables();
    rules.rowsPrefix = testsupport::TempPath("gameroom_none") + "/TurnState";
    standin::GameRoomStandIn room(rules, [&sent](int id, const std::string&) { sent.push_back(id); });
    EXPECT_FALSE(room.rowsLoaded());
    EXPECT_NE(std::string::npos, room.tablesError().find("no turn-state rows")) << room.tablesError();
    USERINFO user{};
    user.userUID = 5;
    room.seat(user, ROOMINFO{});
    EXPECT_EQ(4, room.seated());
    EXPECT_FALSE(room.start());
    EXPECT_FALSE(room.playing());
    EXPECT_TRUE(sent.empty());
}

/// A room on the package's tables played to its game over without a connection, the player's throws answered
/// at once: what it sent, in order.
struct PlayedRoom {
    std::vector<std::pair<int, std::string>> sent;
    bool over = false;
    int64_t startMoney = 0;
};

PlayedRoom PlayRoom(const RowFiles& rows, uint32_t seed, int turns, int32_t exp = 0, int64_t rankScore = 0) {
    standin::RoomRules rules;
    rules.tablesDir = PackageTables();
    rules.rowsPrefix = rows.prefix();
    rules.turns = turns;
    rules.seed = seed;
    PlayedRoom played;
    standin::GameRoomStandIn room(rules, [&played](int id, const std::string& body) { played.sent.emplace_back(id, body); });
    played.startMoney = room.startMoney();
    USERINFO user{};
    user.userUID = 1001;
    user.exp = exp;
    user.weekRankScore = rankScore;
    room.seat(user, ROOMINFO{});
    if (!room.start()) return played;
    size_t seen = 0;
    for (int step = 0; step < 100000 && room.playing(); ++step) {
        for (; seen < played.sent.size(); ++seen) {
            if (played.sent[seen].first != SC_DO_TO_THROW_DICE ||
                record<stScDotoThrowDice>(played.sent[seen].second).iSvrPNum != 0)
                continue;
            SCsDoneThrowDice done{};
            done.iUserNum = 11;
            done.fDiceGageCount = 0.5f;
            room.request(12009, std::string(reinterpret_cast<const char*>(&done), sizeof(done)));
        }
        room.advance(100);
    }
    played.over = room.over();
    return played;
}

// The package's economy in a played game: every seat starts with the balance options' money, the computer
// players buy cities at the board's prices (non-zero, owned by their seats afterwards) and tolls are paid.
TEST(GameRoomStandIn, OnThePackagesBoardTheComputerPlayersBuyAndTollsArePaid) {
    RowFiles rows;
    const PlayedRoom played = PlayRoom(rows, 1, 10);
    ASSERT_TRUE(played.over);
    EXPECT_EQ(2000000, played.startMoney);
    int computerBuys = 0, tolls = 0, computerCities = 0;
    for (const auto& packet : played.sent) {
        if (packet.first == SC_PLAY_MONEY_STATE) {
            const SScPlayMoneyState money = record<SScPlayMoneyState>(packet.second);
            if (money.iMoneyState == MONEY_STATE_BUILD_STRUCT && money.iSrcSvrPNum >= 1 && money.tChangedPlayMoney > 0)
                ++computerBuys;
            if (money.iMoneyState == MONEY_STATE_TOLL && money.tChangedPlayMoney > 0 &&
                money.iSrcSvrPNum != money.iDstSvrPNum)
                ++tolls;
        }
        if (packet.first == SC_CHANGE_STRUCT) {
            const SScChangeStruct change = record<SScChangeStruct>(packet.second);
            computerCities += change.stStructInfo.bOwnerFlag && change.stStructInfo.OwnerServPNum >= 1;
        }
    }
    EXPECT_GT(computerBuys, 0);
    EXPECT_GT(computerCities, 0);
    EXPECT_GT(tolls, 0);
}

// What a game pays: each seat's rank score by its place (the winner gains, the last loses), gold for the worth
// it ended with, and then the player's experience and rank score after the game (20008), whose level-up flag
// follows the package's level table (levels from 0, 100 and 300 experience).
TEST(GameRoomStandIn, AGamePaysEverySeatByPlaceAndTellsThePlayerItsExperienceAndRankScore) {
    RowFiles rows;
    struct Case {
        int32_t exp;
        int64_t rankScore;
        int32_t levelUp;
    };
    for (const Case& c : {Case{0, 0, 0}, Case{295, 40, 1}}) {
        SCOPED_TRACE(c.exp);
        const PlayedRoom played = PlayRoom(rows, 3, 3, c.exp, c.rankScore);
        ASSERT_TRUE(played.over);
        size_t over = played.sent.size();
        for (size_t i = 0; i < played.sent.size(); ++i)
            if (played.sent[i].first == SC_GAMEOVERRESULT) over = i;
        ASSERT_LT(over + 1, played.sent.size());
        const GAMEOVERRESULT result = record<GAMEOVERRESULT>(played.sent[over].second);
        const GAMEOVERUSERINFO* mine = nullptr;
        for (int place = 0; place < 4; ++place) {
            const GAMEOVERUSERINFO& seat = result.Gui[place];
            EXPECT_EQ(place == 0 ? 0 : 1, seat.bLose) << place;
            EXPECT_GT(static_cast<int64_t>(seat.goldBase), 0) << place;
            EXPECT_EQ(static_cast<int64_t>(seat.goldBase), static_cast<int64_t>(seat.goldTotal)) << place;
            if (place > 0) {
                EXPECT_LT(static_cast<int64_t>(seat.scoreChange), static_cast<int64_t>(result.Gui[place - 1].scoreChange));
                EXPECT_LE(static_cast<int64_t>(seat.goldBase), static_cast<int64_t>(result.Gui[place - 1].goldBase));
            }
            if (seat.userUID == 1001) mine = &seat;
        }
        EXPECT_GT(static_cast<int64_t>(result.Gui[0].scoreChange), 0);
        EXPECT_LT(static_cast<int64_t>(result.Gui[3].scoreChange), 0);
        ASSERT_NE(nullptr, mine);
        EXPECT_EQ(c.rankScore, static_cast<int64_t>(mine->rankScoreBefore));

        // Right after the result, the player's own figures.
        ASSERT_EQ(20008, played.sent[over + 1].first);
        ASSERT_EQ(68u, played.sent[over + 1].second.size());
        const ExpRankScore figures = OpenExpRankScore(played.sent[over + 1].second);
        EXPECT_EQ(std::max<int64_t>(0, c.rankScore + mine->scoreChange), figures.rankAfter);
        EXPECT_EQ(c.exp, figures.expBefore);
        EXPECT_GT(figures.expAfter, figures.expBefore);
        EXPECT_EQ(0, figures.expBonus);
        EXPECT_EQ(c.levelUp, figures.levelUp);
    }
}

// A room draws from its own seed: the same seed plays the same game, another seed another one, and the
// process's own lrand48 stream is where it was.
TEST(GameRoomStandIn, TheSameSeedPlaysTheSameGameAndAnotherSeedAnother) {
    RowFiles rows;
    srand48(77);
    const long expected = lrand48();
    srand48(77);
    const PlayedRoom first = PlayRoom(rows, 5, 3);
    EXPECT_EQ(expected, lrand48());
    const PlayedRoom again = PlayRoom(rows, 5, 3);
    const PlayedRoom other = PlayRoom(rows, 6, 3);
    ASSERT_TRUE(first.over);
    EXPECT_TRUE(first.sent == again.sent);
    EXPECT_FALSE(first.sent == other.sent);
}

// Without the package's tables there is no economy to play: no game starts, and the reason names what is missing.
TEST(GameRoomStandIn, NoGameStartsWithoutThePackagesTables) {
    RowFiles rows;
    testsupport::ScopedTempDir partial("gameroom_partial");
    // The balance options alone: the rules tables are missing.
    for (const char* name : {"Option.dat", "SeedCfg.dat", "Option_Group.dat"}) {
        std::ifstream in(PackageTables() + "/" + name, std::ios::binary);
        std::ofstream(partial.file(name), std::ios::binary) << in.rdbuf();
    }
    struct Case {
        const char* what;
        std::string tablesDir;
        std::vector<int> levels;
        const char* reason;
    };
    const Case cases[] = {
        {"no folder", "", {1, 2, 3}, "no data tables"},
        {"a folder without tables", partial.path() + "/none", {1, 2, 3}, "cannot read"},
        {"balance options only", partial.path(), {1, 2, 3}, "cannot read the rules tables"},
        {"an unknown computer level", PackageTables(), {1, 9}, "no computer player of level 9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        standin::RoomRules rules;
        rules.tablesDir = c.tablesDir;
        rules.rowsPrefix = rows.prefix();
        rules.computerLevels = c.levels;
        int sent = 0;
        standin::GameRoomStandIn room(rules, [&sent](int, const std::string&) { ++sent; });
        EXPECT_NE(std::string::npos, room.tablesError().find(c.reason)) << room.tablesError();
        USERINFO user{};
        user.userUID = 5;
        room.seat(user, ROOMINFO{});
        EXPECT_FALSE(room.start());
        EXPECT_EQ(0, sent);
    }
    // And a whole package plays.
    standin::RoomRules rules;
    rules.tablesDir = PackageTables();
    rules.rowsPrefix = rows.prefix();
    standin::GameRoomStandIn room(rules, [](int, const std::string&) {});
    EXPECT_EQ("", room.tablesError());
}

// What the trace tells of a game packet: purchases and tolls with their amounts and seats, the owner and the
// structures of a changed city, takeovers and bankruptcies; other packets, payments of nothing and short bodies
// tell nothing.
TEST(GameRoomStandIn, TheTraceTellsPurchasesTollsTakeoversAndBankruptcies) {
    auto bytes = [](const auto& record) { return std::string(reinterpret_cast<const char*>(&record), sizeof(record)); };
    auto money = [&bytes](int from, int to, int64_t amount, int state) {
        SScPlayMoneyState packet;
        std::memset(static_cast<void*>(&packet), 0, sizeof(packet));
        packet.iSrcSvrPNum = from;
        packet.iDstSvrPNum = to;
        packet.tChangedPlayMoney = amount;
        packet.iMoneyState = state;
        return bytes(packet);
    };
    SScChangeStruct built;
    std::memset(static_cast<void*>(&built), 0, sizeof(built));
    built.iSvrPNum = 2;
    built.iRgnNum = 5;
    built.stStructInfo.bOwnerFlag = 1;
    built.stStructInfo.OwnerServPNum = 2;
    built.stStructInfo.stStruct.cCell[PROPERTY_KIND_LAND] = 1;
    built.stStructInfo.stStruct.cCell[PROPERTY_KIND_VILLA] = 1;
    SScChangeStruct sold = built;
    sold.stStructInfo.bOwnerFlag = 0;
    SScTakeOver taken{};
    taken.iTakerSvrPNum = 0;
    taken.iTakenSvrPNum = 3;
    taken.iRgnNum = 9;
    taken.tTakeMoney = 320000;
    const int32_t bankrupt = 1;
    const struct {
        int id;
        std::string body;
        std::string line;
    } cases[] = {
        {SC_PLAY_MONEY_STATE, money(2, -1, 40000, MONEY_STATE_BUILD_STRUCT), "seat 2 pays 40000 for a build"},
        {SC_PLAY_MONEY_STATE, money(0, 2, 20000, MONEY_STATE_TOLL), "seat 0 pays a toll of 20000 to seat 2"},
        {SC_PLAY_MONEY_STATE, money(-1, 1, 200000, MONEY_STATE_NORMAL), "the bank pays 200000 to seat 1 (money state 1)"},
        // A money refresh moves nothing: no payment.
        {SC_PLAY_MONEY_STATE, money(1, -1, 0, MONEY_STATE_NONE), ""},
        {SC_PLAY_MONEY_STATE, money(3, 1, 0, MONEY_STATE_TOLL), ""},
        {SC_CHANGE_STRUCT, bytes(built), "seat 2 owns block 5 with land, villa"},
        {SC_CHANGE_STRUCT, bytes(sold), "block 5 has no owner"},
        {SC_TAKE_OVER, bytes(taken), "seat 0 takes block 9 over from seat 3 for 320000"},
        {SC_BANKRUPTCY, bytes(bankrupt), "seat 1 is bankrupt"},
        {SC_PLAY_MONEY_STATE, money(2, -1, 40000, MONEY_STATE_BUILD_STRUCT).substr(0, 20), ""},
        {SC_CHANGE_STRUCT, bytes(built).substr(0, 50), ""},
        {SC_TURN_CHANGED, std::string(64, '\0'), ""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.line, standin::GameRoomStandIn::describe(c.id, c.body)) << c.id;
}

// A game on the package's board also ends before its last turn, with no winner forced: by bankruptcy (the three
// others went bankrupt: the one left wins) and by monopoly (three whole colour groups, or every tour: the seat
// whose purchase or takeover completed it wins). The result packet names the finish and its winner.
TEST(GameRoomStandIn, AGameEndsByBankruptcyOrByMonopolyAndTheResultSaysSo) {
    RowFiles rows;
    constexpr int kTurns = 30;
    const struct {
        uint32_t seed;
        int finish;
    } cases[] = {{4, FinishType_Normal}, {29, FinishType_3Monopoly}, {12, FinishType_AllTour}};
    for (const auto& c : cases) {
        SCOPED_TRACE("seed " + std::to_string(c.seed));
        const PlayedRoom played = PlayRoom(rows, c.seed, kTurns);
        ASSERT_TRUE(played.over);
        std::set<int> bankrupt;
        int lastOwner = -1, turnsLeft = kTurns;
        const std::string* over = nullptr;
        for (const auto& packet : played.sent) {
            if (over) break;
            if (packet.first == SC_BANKRUPTCY) bankrupt.insert(record<int32_t>(packet.second));
            if (packet.first == SC_TURN_CHANGED) turnsLeft = record<SScTurnChanged>(packet.second).iLeftTurnToTheEnd;
            if (packet.first == SC_CHANGE_STRUCT) lastOwner = record<SScChangeStruct>(packet.second).iSvrPNum;
            if (packet.first == SC_TAKE_OVER) lastOwner = record<SScTakeOver>(packet.second).iTakerSvrPNum;
            if (packet.first == SC_GAMEOVERRESULT) over = &packet.second;
        }
        ASSERT_NE(nullptr, over);
        ASSERT_EQ(sizeof(GAMEOVERRESULT), over->size());
        const GAMEOVERRESULT result = record<GAMEOVERRESULT>(*over);
        int32_t finish = -1;
        std::memcpy(&finish, result.etc, sizeof(finish));
        EXPECT_EQ(c.finish, finish);
        EXPECT_GT(turnsLeft, 1);  // before the turn limit
        std::set<int> winners, losers;
        for (const GAMEOVERUSERINFO& user : result.Gui) (user.bLose ? losers : winners).insert(user.nServPNum);
        ASSERT_EQ(1u, winners.size());
        const int winner = *winners.begin();
        EXPECT_EQ(0u, bankrupt.count(winner));
        if (c.finish == FinishType_Normal) {
            EXPECT_EQ(3u, bankrupt.size());
            EXPECT_EQ(bankrupt, losers);
        } else {
            EXPECT_LT(bankrupt.size(), 3u);
            EXPECT_EQ(lastOwner, winner);
        }
    }
}

}  // namespace

