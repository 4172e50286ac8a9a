// @file The master-server and game-server stand-in: several clients at once, bad requests closing only their own
// connection, and the bytes of the login and room records it sends.
#include "host/server/cLoginStandIn.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/engine/Clock.h"
#include "support/LoopbackServer.h"
#include "tests/host/server/StandInClient.h"

namespace {

using standintest::RawClient;

class LoginStandInTest : public ::testing::Test {
protected:
    void SetUp() override { gfx::Clock::setWallMilliseconds(1700000000000); }
    void TearDown() override { gfx::Clock::clearOverride(); }

    /// Serves the stand-in and reads every client until `done` holds (bounded; no sleeping).
    bool until(const std::function<bool()>& done) {
        return loopback::pumpUntil(
            [this] {
                server.poll(1);
                for (RawClient* client : clients) client->read();
            },
            done, 3000);
    }
    /// A new client of the master (0) or game (1) server, read by `until`.
    RawClient& connect(int which) {
        owned.push_back(std::make_unique<RawClient>(which == 0 ? server.masterPort() : server.gamePort()));
        clients.push_back(owned.back().get());
        return *owned.back();
    }
    /// Serves a few rounds without waiting for anything in particular.
    void serve(int rounds = 5) {
        for (int i = 0; i < rounds; ++i) {
            server.poll(1);
            for (RawClient* client : clients) client->read();
        }
    }
    bool logHas(const std::string& part) const {
        for (const std::string& line : server.log()) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }

    standin::LoginStandIn server;
    std::vector<std::unique_ptr<RawClient>> owned;
    std::vector<RawClient*> clients;
};

/// A header as a client writes it (4001), its body length replaced by `announced`; `keep` bytes of it sent.
std::string headerAnnouncing(int32_t announced, size_t keep = 16) {
    std::string message = standin::wireMessage(4001, std::string(79, '\0'), 1).substr(0, 16);
    std::memcpy(&message[4], &announced, sizeof(announced));
    return message.substr(0, keep);
}

TEST_F(LoginStandInTest, BadRequestsCloseOnlyTheirOwnConnectionWithALogLineAndAGoodClientIsStillAnswered) {
    server.script().readDeadlineMs = 2000;
    const struct Row {
        const char* name;
        std::string bytes;
        const char* logged;  ///< part of the log line
        bool atDeadline;     ///< closed only when the deadline has passed
    } rows[] = {
        {"truncated header", headerAnnouncing(79, 5), "unfinished after 2000 ms", true},
        {"2 GiB body", headerAnnouncing(INT32_MAX), "body of 2147483647 bytes (at most 511984)", false},
        {"one byte past the cap", headerAnnouncing(standin::LoginStandIn::maxBody() + 1), "body of 511985", false},
        {"negative body", headerAnnouncing(-1), "body of -1 bytes", false},
        {"no magic", std::string(16, 'x'), "do not open as a message", false},
        {"body at the cap, never sent", headerAnnouncing(standin::LoginStandIn::maxBody()),
         "message of 16 bytes unfinished", true},
    };
    std::vector<RawClient*> bad;
    for (const Row& row : rows) {
        RawClient& client = connect(0);
        ASSERT_TRUE(client.connected()) << row.name;
        ASSERT_TRUE(until([&] { return client.body(4000) != nullptr; })) << row.name;
        ASSERT_TRUE(client.send(row.bytes)) << row.name;
        bad.push_back(&client);
    }
    serve();
    for (size_t i = 0; i < bad.size(); ++i) {
        SCOPED_TRACE(rows[i].name);
        if (!rows[i].atDeadline) {
            EXPECT_TRUE(until([&] { return bad[i]->hungUp(); }));
            EXPECT_TRUE(logHas(rows[i].logged));
        } else {
            EXPECT_FALSE(bad[i]->hungUp());
        }
    }
    // The unfinished requests still hold their connections: a good client is served beside them.
    RawClient& good = connect(0);
    ASSERT_TRUE(until([&] { return good.body(4000) != nullptr; }));
    ASSERT_TRUE(good.request(4001, std::string(79, '\0')));
    ASSERT_TRUE(until([&] { return good.body(16000) != nullptr; }));
    EXPECT_EQ(server.clientCount(0), 3);

    gfx::Clock::advanceMilliseconds(1999);
    serve();
    EXPECT_FALSE(bad[0]->hungUp());
    gfx::Clock::advanceMilliseconds(1);
    serve();
    for (size_t i = 0; i < bad.size(); ++i) {
        SCOPED_TRACE(rows[i].name);
        EXPECT_TRUE(until([&] { return bad[i]->hungUp(); }));
        EXPECT_TRUE(logHas(rows[i].logged));
    }
    EXPECT_EQ(server.log().size(), bad.size());
    EXPECT_FALSE(good.hungUp()) << "an idle client has no deadline";
    EXPECT_EQ(server.clientCount(0), 1);

    // After all of them, the whole login still runs.
    ASSERT_TRUE(good.request(4002, std::string(100, '\0')));
    ASSERT_TRUE(until([&] { return good.body(16001) != nullptr; }));
    RawClient& game = connect(1);
    ASSERT_TRUE(until([&] { return game.body(6000) != nullptr; }));
    ASSERT_TRUE(game.request(10030, std::string(2676, '\0')));
    ASSERT_TRUE(until([&] { return game.body(25191) != nullptr; }));
    EXPECT_NE(game.body(16006), nullptr);
    EXPECT_EQ(server.count(4001), 1);
    EXPECT_EQ(server.count(10030), 1);
}

TEST_F(LoginStandInTest, TheDeadlineRunsFromTheFirstByteOfAMessageNotFromTheLast) {
    server.script().readDeadlineMs = 1000;
    const std::string request = standin::wireMessage(4001, std::string(79, '\0'), 1);
    RawClient& slow = connect(0);
    ASSERT_TRUE(until([&] { return slow.body(4000) != nullptr; }));

    // In three pieces inside the deadline: answered.
    ASSERT_TRUE(slow.send(request.substr(0, 10)));
    serve();
    gfx::Clock::advanceMilliseconds(400);
    ASSERT_TRUE(slow.send(request.substr(10, 20)));
    serve();
    gfx::Clock::advanceMilliseconds(400);
    ASSERT_TRUE(slow.send(request.substr(30)));
    ASSERT_TRUE(until([&] { return slow.body(16000) != nullptr; }));

    // The next message starts its own deadline: a byte every 400 ms still ends 1000 ms after its first.
    gfx::Clock::advanceMilliseconds(5000);
    serve();
    EXPECT_FALSE(slow.hungUp());
    for (size_t i = 0; i < 3 && !slow.hungUp(); ++i) {
        ASSERT_TRUE(slow.send(request.substr(i, 1)));
        serve();
        EXPECT_FALSE(slow.hungUp()) << i;
        gfx::Clock::advanceMilliseconds(400);
    }
    EXPECT_TRUE(until([&] { return slow.hungUp(); }));
    EXPECT_TRUE(logHas("message of 3 bytes unfinished after 1000 ms"));
    EXPECT_EQ(server.count(4001), 1);
}

TEST_F(LoginStandInTest, EachClientGetsItsOwnAnswersAndAPushGoesToTheNewest) {
    RawClient& first = connect(1);
    RawClient& second = connect(1);
    ASSERT_TRUE(until([&] { return first.body(6000) && second.body(6000); }));
    ASSERT_TRUE(second.request(15028, std::string()));
    ASSERT_TRUE(until([&] { return second.body(25030) != nullptr; }));
    ASSERT_TRUE(first.request(10030, std::string(2676, '\0')));
    ASSERT_TRUE(until([&] { return first.body(25068) != nullptr; }));
    EXPECT_EQ(second.body(16006), nullptr);
    EXPECT_EQ(first.body(15028), nullptr);
    // Sequence numbers count per connection.
    EXPECT_EQ(second.messages().back().sequence, 2);
    EXPECT_EQ(first.messages().back().sequence, 6);

    ASSERT_TRUE(server.push(1, 19001, standin::LoginStandIn::readyBody(1, 2, 0)));
    ASSERT_TRUE(until([&] { return second.body(19001) != nullptr; }));
    EXPECT_EQ(first.body(19001), nullptr);
    EXPECT_EQ(server.clientCount(1), 2);
    server.closeClients();
    EXPECT_FALSE(server.hasClient(1));
    EXPECT_TRUE(until([&] { return first.hungUp() && second.hungUp(); }));
}

TEST_F(LoginStandInTest, ALongSessionKeepsOnlyTheNewestMessagesButCountsEveryOne) {
    const size_t total = 2 * standin::LoginStandIn::kReceivedKept + 10;
    RawClient& client = connect(0);
    std::string bytes;
    for (size_t i = 0; i < total; ++i) {
        std::string body(4, '\0');
        const uint32_t n = static_cast<uint32_t>(i);
        std::memcpy(&body[0], &n, sizeof n);
        bytes += standin::wireMessage(4999, body, static_cast<uint16_t>(i + 1));  // a request nobody answers
    }
    ASSERT_TRUE(client.send(bytes));
    ASSERT_TRUE(until([&] { return static_cast<size_t>(server.count(4999)) == total; }));
    EXPECT_LT(server.received().size(), 2 * standin::LoginStandIn::kReceivedKept) << "bounded";
    EXPECT_EQ(server.receivedDropped() + server.received().size(), total) << "the dropped ones are counted";
    uint32_t lastNumber = 0;
    const std::string last = server.last(4999);
    ASSERT_EQ(last.size(), sizeof lastNumber);
    std::memcpy(&lastNumber, last.data(), sizeof lastNumber);
    EXPECT_EQ(lastNumber, total - 1) << "the last body is the newest";
    EXPECT_EQ(server.received().back().body, last);
}

TEST_F(LoginStandInTest, ConnectionsPastTheLimitAreTurnedAwayWithALogLine) {
    for (int i = 1; i <= standin::LoginStandIn::kMaxClients; ++i) {
        ASSERT_TRUE(connect(0).connected());
        ASSERT_TRUE(until([&] { return server.clientCount(0) == i; }));
    }
    RawClient& extra = connect(0);
    EXPECT_TRUE(until([&] { return extra.hungUp(); }));
    EXPECT_EQ(extra.body(4000), nullptr);
    EXPECT_TRUE(logHas("turned away, 32 clients already"));
    EXPECT_EQ(server.clientCount(0), standin::LoginStandIn::kMaxClients);
}

/// A record's expected bytes, written field by field at their documented offsets, little-endian by hand.
class Golden {
public:
    explicit Golden(size_t size) : m_bytes(size, '\0') {}
    Golden& i8(size_t offset, uint64_t value) { return le(offset, value, 1); }
    Golden& i16(size_t offset, uint64_t value) { return le(offset, value, 2); }
    Golden& i32(size_t offset, uint64_t value) { return le(offset, value, 4); }
    Golden& i64(size_t offset, uint64_t value) { return le(offset, value, 8); }
    Golden& text(size_t offset, const std::string& value) {
        m_bytes.replace(offset, value.size(), value);
        return *this;
    }
    const std::string& str() const { return m_bytes; }

private:
    Golden& le(size_t offset, uint64_t value, size_t width) {
        for (size_t i = 0; i < width; ++i) m_bytes.at(offset + i) = static_cast<char>((value >> (8 * i)) & 0xFF);
        return *this;
    }
    std::string m_bytes;
};

/// "" when `actual` is `expected`, else where they first differ.
std::string difference(const std::string& expected, const std::string* actual) {
    if (!actual) return "no such message";
    const size_t common = std::min(expected.size(), actual->size());
    for (size_t i = 0; i < common; ++i) {
        if (expected[i] != (*actual)[i]) {
            return "byte " + std::to_string(i) + ": expected " +
                   std::to_string(static_cast<unsigned char>(expected[i])) + ", got " +
                   std::to_string(static_cast<unsigned char>((*actual)[i]));
        }
    }
    if (expected.size() != actual->size()) {
        return "size: expected " + std::to_string(expected.size()) + ", got " + std::to_string(actual->size());
    }
    return "";
}

/// The user record: the fields the stand-in fills, at their offsets in the 2,587 bytes.
Golden& userRecord(Golden& golden, size_t at, uint64_t uid, const std::string& nick, uint64_t exp, uint64_t unum) {
    return golden.i64(at + 0, uid).text(at + 81, nick).i32(at + 155, exp).i32(at + 962, unum);
}

class LoginStandInRecordsTest : public LoginStandInTest {
protected:
    void SetUp() override {
        LoginStandInTest::SetUp();
        standin::Script& s = server.script();
        // Every byte of a number differs, so a field one byte off or in the wrong order shows.
        s.seqNo = 0x0102030405060708;
        s.groupNo = 0x1112;
        s.chanNo = 0x2122;
        s.serverNo = 0x3132;
        s.reviewMode = 1;
        s.userUID = 0x4142434445464748;
        s.nickName = "Golden";
        s.exp = 0x51525354;
        s.cardItem = 0x31323334;
        s.money = 0x6162636465666768;
        s.groupNumber = 0x0708;
        s.channelNumber = 0x090A;
        s.serverTime = 0x0000000171727374;
        s.newLogin = 1;
        s.accountFound = 1;
        s.accountUID = 0x2122232425262728;
        s.accountNick = "Earlier";
        s.accountExp = 0x0A0B0C0D;
        s.roomNum = 0x1234;
        s.roomKey = 0x0F0E0D0C0B0A0908;
    }
};

TEST_F(LoginStandInRecordsTest, TheMasterAnswersMatchTheirDocumentedBytes) {
    RawClient& master = connect(0);
    ASSERT_TRUE(until([&] { return master.body(4000) != nullptr; }));
    EXPECT_EQ("", difference(Golden(8).i32(0, 1).i32(4, 60).str(), master.body(4000)));

    ASSERT_TRUE(master.request(4001, std::string(79, '\0')));
    ASSERT_TRUE(master.request(4002, std::string(100, '\0')));
    ASSERT_TRUE(until([&] { return master.body(16001) != nullptr; }));

    // 16000: int32 result, then the 148-byte destination record.
    Golden dest(4 + 148);
    dest.i32(0, 0).text(4 + 0, "127.0.0.1").i16(4 + 129, server.gamePort()).i64(4 + 133, 0x0102030405060708);
    dest.i16(4 + 141, 0x1112).i16(4 + 143, 0x2122).i16(4 + 145, 0x3132).i8(4 + 147, 1);
    EXPECT_EQ("", difference(dest.str(), master.body(16000)));

    // 16001: found, an unread int32, the account's user record.
    Golden account(8 + 2587);
    account.i32(0, 1);
    userRecord(account, 8, 0x2122232425262728, "Earlier", 0x0A0B0C0D, 21);
    EXPECT_EQ("", difference(account.str(), master.body(16001)));
}

TEST_F(LoginStandInRecordsTest, TheLoginAcceptAndTheLoginTimeMatchTheirDocumentedBytes) {
    RawClient& game = connect(1);
    ASSERT_TRUE(until([&] { return game.body(6000) != nullptr; }));
    ASSERT_TRUE(game.request(10030, std::string(2676, '\0')));
    ASSERT_TRUE(game.request(15137, std::string()));
    ASSERT_TRUE(until([&] { return game.body(25214) != nullptr && game.body(25068) != nullptr; }));
    const uint64_t now = 0x0000000171727374;

    // 16006: the 2,644-byte player block (user record, group and channel), the week, then the times.
    Golden accept(2700);
    userRecord(accept, 0, 0x4142434445464748, "Golden", 0x51525354, 11);
    accept.i32(172, 0x31323334);                                        // stCharInfo.itemInfoUID
    accept.i64(1616, 0x6162636465666768);                               // tUserMoney
    accept.i32(2567, 0).i64(2571, now + 86400).i64(2579, now);          // stCumlative_loginTime
    accept.i16(2595, 0x0708).i16(2597, 0x090A);                         // group, channel
    accept.i64(2644, 12).i64(2652, now - 3600).i64(2660, now + 86400);  // WEEK_DATA
    accept.i64(2668, now).i64(2676, now + 600).i32(2684, 1).i32(2688, 32400).i64(2692, 0);
    EXPECT_EQ("", difference(accept.str(), game.body(16006)));

    EXPECT_EQ("", difference(Golden(8).i64(0, now).str(), game.body(25030)));
    EXPECT_EQ("", difference("", game.body(25191)));
    // 19015: the whole item list, no items (a 16-bit count of 0).
    EXPECT_EQ("", difference(Golden(2).i16(0, 0).str(), game.body(19015)));
    // 25068: the story progress, a list of no stage records (a 16-bit count of 0).
    EXPECT_EQ("", difference(Golden(2).i16(0, 0).str(), game.body(25068)));
    // 25214: the 20-byte cumulative login time record.
    EXPECT_EQ("", difference(Golden(20).i32(0, 0).i64(4, now + 86400).i64(12, now).str(), game.body(25214)));
}

TEST_F(LoginStandInRecordsTest, TheRoomRecordsMatchTheirDocumentedBytes) {
    RawClient& game = connect(1);
    ASSERT_TRUE(until([&] { return game.body(6000) != nullptr; }));

    // 9005: quick flag, the room record the client fills, int32 0, friendly flag.
    Golden asked(161);
    asked.i32(2, 11).i64(6, 0x4142434445464748).i8(79, 2).i8(80, 3).i32(121, 2).i32(125, 1);
    asked.i8(129, 1).i8(130, 4).i8(132, 1).i16(137, 30).i16(139, 600).i32(149, 5);
    ASSERT_TRUE(game.request(9005, std::string(1, '\0') + asked.str() + std::string(8, '\0')));
    ASSERT_TRUE(until([&] { return game.body(16009) != nullptr; }));
    // 16009: the same room with the server's number, key, state, count and the master's seat taken.
    Golden created = asked;
    created.i16(0, 0x1234).i8(79, 0).i8(80, 1).i8(81, 1).i64(141, 0x0F0E0D0C0B0A0908);
    EXPECT_EQ("", difference(created.str(), game.body(16009)));

    ASSERT_TRUE(server.push(1, 19006, standin::LoginStandIn::userEnterBody(2, 3003, "Friend")));
    ASSERT_TRUE(server.push(1, 19001, standin::LoginStandIn::readyBody(1, 2, 7)));
    ASSERT_TRUE(until([&] { return game.body(19001) != nullptr; }));
    // 19006: server seat, int32, the user record, the 49-byte clan record (none).
    Golden entered(8 + 2587 + 49);
    entered.i32(0, 2);
    userRecord(entered, 8, 3003, "Friend", 0, 3);
    EXPECT_EQ("", difference(entered.str(), game.body(19006)));
    // 19001: server seat int32, ready state uint8, result int32.
    EXPECT_EQ("", difference(Golden(9).i32(0, 1).i8(4, 2).i32(5, 7).str(), game.body(19001)));
}

// The little-endian bytes of a number.
std::string i32(int32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); }
std::string i64(int64_t v) { return std::string(reinterpret_cast<const char*>(&v), 8); }

}  // namespace

TEST_F(LoginStandInTest, StoryRequestsAreAnsweredWithTheirDocumentedBytes) {
    RawClient& client = connect(1);
    ASSERT_TRUE(until([&] { return client.body(6000) != nullptr; }));
    ASSERT_TRUE(client.request(10035, i32(2003) + i32(1)));
    ASSERT_TRUE(client.request(10038, i32(2000) + i32(9)));
    ASSERT_TRUE(client.request(15070, i32(0) + i32(100001)));
    ASSERT_TRUE(client.request(10036, std::string(1513, '\0')));
    ASSERT_TRUE(until([&] { return client.body(18046) != nullptr; }));
    const int64_t now = server.script().serverTime;
    // 18045: uid, stage, an unread value, login time, start time, flag byte.
    EXPECT_EQ(i64(700001) + i32(2003) + i32(0) + i64(now) + i64(now) + std::string(1, '\0'), *client.body(18045));
    // 18048: the episode record (episode x 1000, taken, date) and the result.
    EXPECT_EQ(i32(2000) + i32(1) + i64(now) + i32(1), *client.body(18048));
    ASSERT_NE(nullptr, client.body(25116));
    EXPECT_TRUE(client.body(25116)->empty());
    // 18046 (92 bytes): the stage at 8, the experience at 36, the clear flag at 64.
    const std::string& end = *client.body(18046);
    ASSERT_EQ(92u, end.size());
    EXPECT_EQ(i32(2003), end.substr(8, 4));
    EXPECT_EQ(i32(150), end.substr(36, 4));
    EXPECT_EQ(i32(1), end.substr(64, 4));
    // A short request is not answered.
    ASSERT_TRUE(client.request(10035, i32(1)));
    ASSERT_TRUE(client.request(15028, std::string()));
    ASSERT_TRUE(until([&] { return client.body(25030) != nullptr; }));
    EXPECT_EQ(2, server.count(10035));
    int starts = 0;
    for (const auto& m : client.messages()) starts += m.id == 18045;
    EXPECT_EQ(1, starts);
}

TEST_F(LoginStandInTest, TheUserDetailRequestIsAnsweredForThePlayerOnly) {
    RawClient& client = connect(1);
    ASSERT_TRUE(until([&] { return client.body(6000) != nullptr; }));
    // Another user's details are refused (result 1, nothing after it).
    ASSERT_TRUE(client.request(10008, i32(3) + i64(3003)));
    ASSERT_TRUE(until([&] { return client.body(18002) != nullptr; }));
    EXPECT_EQ(i32(1), *client.body(18002));
    // The player's own: result 0 and the 1,549-byte record with its uid, nickname and experience.
    ASSERT_TRUE(client.request(10008, i32(3) + i64(server.script().userUID)));
    ASSERT_TRUE(until([&] { return !client.messages().empty() && client.messages().back().id == 18002 &&
                                   client.messages().back().body.size() > 4; }));
    const std::string own = client.messages().back().body;
    ASSERT_EQ(4u + 1549u, own.size());
    EXPECT_EQ(i32(0) + i64(1001) + std::string("Tester") + std::string(59, '\0'), own.substr(0, 4 + 8 + 65));
    EXPECT_EQ(i32(120), own.substr(4 + 879, 4));
}
