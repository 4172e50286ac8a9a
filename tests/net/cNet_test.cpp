// @file Tests of the network client: the pump over loopback connections, the ring, sending and the waiting indicator.
#include "net/cNet.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "NetTestFixture.h"
#include "core/cGlobal.h"

namespace {

using loopback::Server;
using net_test::NetFixture;

/// Bytes that zlib cannot shrink.
std::string noise(size_t n, uint32_t seed) {
    std::string bytes(n, '\0');
    for (char& byte : bytes) {
        // Unsigned arithmetic wraps by definition, so a seed gives the same bytes on every run and
        // a test can build the expected body again instead of keeping it. The top eight bits are
        // used because the low bits of such a generator repeat after a short cycle.
        seed = seed * 1103515245u + 12345u;
        byte = static_cast<char>(seed >> 24);
    }
    return bytes;
}

// Fixture with two real loopback servers, one for each client socket. Nothing runs in the
// background here: a test moves the client on with `frame` or `framesUntil`, serves its own end by
// hand, and finds what was broadcast in the lobby's `received` list.
class NetPumpTest : public NetFixture {
protected:
    /// Game (and master) connections to the two servers, pump running.
    void connectBoth() {
        // Both ends are driven from this one thread, so the servers accept inside the polled
        // condition while frames go by; waiting for either side alone would never finish. A failed
        // ASSERT leaves just this helper, not the test that called it.
        net->startPacketProcess();
        net->connectToGameServer("127.0.0.1", game.port());
        net->connectToMaster("127.0.0.1", master.port());
        ASSERT_TRUE(framesUntil([&] {
            game.acceptPeer();
            master.acceptPeer();
            return net->checkServerScoket() && net->checkMasterScoket() && game.hasPeer() && master.hasPeer();
        }));
    }
    /// The ids and plain bodies the lobby received.
    std::vector<int> receivedIds() {
        // Arrival order is kept, so comparing the whole list checks loss, doubles and order at
        // once.
        std::vector<int> ids;
        for (const auto& message : lobby()->received) ids.push_back(message.id);
        return ids;
    }
    // Cuts off the 16-byte header. An index that does not exist throws from `at`, so a missing
    // message fails the test instead of reading stray memory.
    std::string bodyOf(size_t index) { return lobby()->received.at(index).bytes.substr(16); }

    Server game;
    Server master;
};

// Messages from both sockets share one ring and leave it one per frame. The big body travels
// compressed and has to be opened again before any receiver sees it.
TEST_F(NetPumpTest, MessagesOfBothSocketsReachTheBroadcastOnePerFrameInArrivalOrder) {
    connectBoth();
    const std::string packed(5000, 'p');  // travels compressed
    ASSERT_TRUE(game.send(loopback::wireMessage(18001, "first") + loopback::wireMessage(18002, packed, 7)));
    // Two connections have no order between them, so the master server sends only after game data
    // has arrived in the client. Either the ring holds it, or a frame of this wait has already
    // passed it on.
    ASSERT_TRUE(framesUntil([&] { return net->getRing().GetReadAvail() > 0 || !lobby()->received.empty(); }));
    ASSERT_TRUE(master.send(loopback::wireMessage(18003, "third")));
    // The wait above may already have delivered a message, so counting starts from what is there.
    size_t seen = lobby()->received.size();
    int frames = 0;
    // The limit of 3000 frames turns a lost message into a failed check instead of an endless
    // loop.
    while (lobby()->received.size() < 3 && frames < 3000) {
        frame();
        ++frames;
        EXPECT_LE(lobby()->received.size(), seen + 1) << "more than one message in one frame";
        seen = lobby()->received.size();
    }
    // Fatal, since the checks below read the messages by index.
    ASSERT_EQ((std::vector<int>{18001, 18002, 18003}), receivedIds());
    EXPECT_EQ("first", bodyOf(0));
    EXPECT_EQ(packed, bodyOf(1)) << "every receiver reads the inflated body";
    EXPECT_EQ("third", bodyOf(2));
    // Byte 8 of the header holds the state, and 1 marks a body that is already plain.
    EXPECT_EQ(1, static_cast<uint8_t>(lobby()->received[1].bytes[8])) << "opened before the broadcast";
    EXPECT_GT(net->getRcvPacketSizeSum(), 0);
}

// The receive time is copied from the tick count when game data comes in. A message from the
// master socket reaches the lobby but must leave it at 0.
TEST_F(NetPumpTest, OnlyTheGameSocketMovesTheReceiveTick) {
    connectBoth();
    // A value other than 0, so that a moved receive time can be told from an untouched one.
    net->setTotalTickCount(40);
    ASSERT_TRUE(master.send(loopback::wireMessage(18003, "m")));
    ASSERT_TRUE(framesUntil([&] { return lobby()->received.size() == 1; }));
    EXPECT_EQ(0u, net->getRecvTime());
    ASSERT_TRUE(game.send(loopback::wireMessage(18004, "g")));
    ASSERT_TRUE(framesUntil([&] { return lobby()->received.size() == 2; }));
    EXPECT_EQ(40u, net->getRecvTime());
}

TEST_F(NetPumpTest, SplitJoinedGarbledAndCutStreamsLoseNoIntactMessage) {
    connectBoth();
    std::string garbled = loopback::wireMessage(18011, "garbled body");
    // Offset 20 lies behind the 16-byte header, so the header still reads as valid and the damage
    // shows only in the check of the body.
    garbled[20] ^= 0x5A;  // the check word no longer matches
    const std::string a = loopback::wireMessage(18010, "a");
    const std::string c = loopback::wireMessage(18012, std::string(900, 'c'));
    const std::string d = loopback::wireMessage(18013, noise(2000, 3));
    // Stray bytes stand before and after whole messages, so the reader cannot rely on one message
    // starting where the last one ended and has to find the next header itself.
    const std::string stream = a + "noise" + garbled + c + "PT" + d;
    // Written in uneven pieces, one piece per frame.
    for (size_t at = 0, piece = 1; at < stream.size(); at += piece, piece = piece * 3 + 1) {
        // The pieces grow as 1, 4, 13, 40, 121 bytes and so on; `substr` shortens the last one.
        // The first 16-byte header is thus spread over three reads (1 + 4 + 13 = 18).
        ASSERT_TRUE(game.send(stream.substr(at, piece)));
        frame();
    }
    const std::string cut = loopback::wireMessage(18014, "never whole");
    // A full header and four bytes more: the client has to wait for the rest, which never comes,
    // and must not deliver the part it has.
    ASSERT_TRUE(game.send(cut.substr(0, 20)));
    // The intact messages are waited for before the server hangs up, so the close cannot overtake
    // them.
    ASSERT_TRUE(framesUntil([&] { return lobby()->received.size() >= 3; }));
    game.closePeer();
    ASSERT_TRUE(framesUntil([&] { return !net->checkServerScoket(); }));
    settleBox();
    EXPECT_EQ((std::vector<int>{18010, 18012, 18013}), receivedIds()) << "the garbled one is dropped, none lost";
    EXPECT_EQ(std::string(900, 'c'), bodyOf(1));
    EXPECT_EQ(noise(2000, 3), bodyOf(2));
    // The lost connection asks for the reconnecting box with code 1.
    EXPECT_NE(nullptr, disconnectBox());
    // Type 0 with reconnectOnClose is the answer to a connection that was up and got lost; a
    // connect that fails from the start asks for type 1 without it.
    EXPECT_EQ(0, net->getLastDisconnectBox().type);
    EXPECT_EQ(1, net->getLastDisconnectBox().code);
    EXPECT_TRUE(net->getLastDisconnectBox().reconnectOnClose);
}

// When the ring has no room, the socket pauses reading and keeps the message until dispatch has
// made space. Nothing may be dropped, and the connection must stay up meanwhile.
TEST_F(NetPumpTest, MessagesThatDoNotFitTheRingWaitInTheSocketAndAllArriveIntact) {
    connectBoth();
    // Two of these fill a socket read, three the ring: the socket frames faster than one a frame.
    std::string stream;
    std::vector<int> ids;
    for (int i = 0; i < 6; ++i) {
        // A noise body keeps its full length on the wire, so a message takes 150016 bytes and the
        // fill level below can be worked out. The seed differs per message, so a mix-up between
        // bodies would be noticed.
        stream += loopback::wireMessage(18020 + i, noise(150000, 20 + i));
        ids.push_back(18020 + i);
    }
    stream += loopback::wireMessage(18026, "small");
    ids.push_back(18026);
    ASSERT_TRUE(game.send(stream));
    // The socket alone (no dispatch) fills the ring until a message no longer fits.
    clProxySocket* socket = net->getGameSocket();
    // Updating the socket directly, without frames, means nothing is taken out of the ring, so it
    // must fill up. The server's `flush` goes on pushing the part of the stream that the first
    // send could not hand over.
    ASSERT_TRUE(loopback::pumpUntil(
        [&] {
            game.flush();
            socket->Update();
        },
        [&] { return socket->IsReceivePaused(); }));
    // Three whole messages, 450048 bytes. The fourth would make 600064 and stays out entirely; no
    // part of it is put into the ring.
    EXPECT_EQ(3 * (150000 + 16), net->getRing().GetReadAvail());
    // Also ends when the connection drops, so such a failure shows at once in the checks below
    // instead of after a long wait.
    ASSERT_TRUE(
        framesUntil([&] { return lobby()->received.size() >= ids.size() || !net->checkServerScoket(); }, &game));
    ASSERT_EQ(ids, receivedIds());
    for (int i = 0; i < 6; ++i) EXPECT_EQ(noise(150000, 20 + i), bodyOf(static_cast<size_t>(i))) << i;
    EXPECT_TRUE(net->checkServerScoket());
}

// Sends on the game socket get a running number that starts at 1, and set the send time to the
// current tick.
TEST_F(NetPumpTest, GameSendsAreStampedAndReachTheServer) {
    connectBoth();
    net->setTotalTickCount(9);
    net->SendCS_HEARTBEAT();
    net->SendCS_ASK_SERVERTIME();
    net->SendCM_HEARTBEAT_RES();
    // Two messages without a body are 2 x 16 = 32 bytes on the game side and one is 16 on the
    // master side. Waiting for these sizes makes sure that whole messages are there to take.
    ASSERT_TRUE(framesUntil([&] {
        game.receive();
        master.receive();
        return game.received().size() >= 32 && master.received().size() >= 16;
    }));
    loopback::Opened opened;
    // `takeMessage` opens the message at the front of the received bytes, so repeated calls walk
    // through them in the order sent.
    ASSERT_TRUE(loopback::takeMessage(game.received(), opened));
    EXPECT_EQ(100, opened.id);
    EXPECT_EQ(1, opened.sequence);
    ASSERT_TRUE(loopback::takeMessage(game.received(), opened));
    EXPECT_EQ(15028, opened.id);
    EXPECT_EQ(2, opened.sequence);
    ASSERT_TRUE(loopback::takeMessage(master.received(), opened));
    EXPECT_EQ(101, opened.id);
    EXPECT_EQ(9u, net->getSendTime());
    // Three headers of 16 bytes: the sum covers both sockets.
    EXPECT_EQ(48, net->getSndPacketSizeSum());
}

TEST_F(NetPumpTest, AKeepAliveRequestIsAnsweredOnEveryConnectedSocketAndNotBroadcast) {
    connectBoth();
    // Only the game server asks, yet the master server must get an answer as well.
    ASSERT_TRUE(game.send(loopback::wireMessage(cNet::kHeartbeatId, "")));
    ASSERT_TRUE(framesUntil([&] {
        game.receive();
        master.receive();
        return game.received().size() >= 16 && master.received().size() >= 16;
    }));
    loopback::Opened opened;
    ASSERT_TRUE(loopback::takeMessage(game.received(), opened));
    EXPECT_EQ(cNet::kHeartbeatAnswerId, opened.id);
    ASSERT_TRUE(loopback::takeMessage(master.received(), opened));
    EXPECT_EQ(cNet::kHeartbeatAnswerId, opened.id);
    EXPECT_TRUE(lobby()->received.empty());
    // -1 means that no counter runs. An answer expects no reply, so a counter started for it would
    // have nothing to stop it but its timeout.
    EXPECT_EQ(-1, net->getWaitingCounter()) << "the answer starts no waiting counter";
}

TEST_F(NetFixture, WaitingIndicatorAndCounterFollowRequestsRepliesAndTicks) {
    net->startPacketProcess();
    // Marks the game socket as connected without a real connection, so that sends are accepted.
    net->setServerConnected(true);
    auto indicatorShown = [&] { return lobby()->getChildByTag(cSceneManager::kTagWaitingIndicator) != nullptr; };
    struct Row {
        const char* name;
        int id;
        bool indicator;
        int counter;
    };
    // Indicator and counter are separate: 10017 starts both, 100 and 15028 start the counter
    // alone, and the keep-alive answer 101 starts neither.
    const Row rows[] = {
        {"request 10017", 10017, true, 15},
        {"keep-alive answer", 101, false, -1},
        {"keep-alive request", 100, false, 15},
        {"request outside the range", 15028, false, 15},
    };
    for (const Row& row : rows) {
        // Both are cleared before each row, or a row that expects nothing would see what the row
        // before it left behind.
        manager->BuildIndicator(false);
        net->stopTimeOutProcess();
        const std::string message = loopback::plainMessage(row.id);
        net->sendToGamePacket(message.data(), static_cast<int>(message.size()));
        EXPECT_EQ(row.indicator, indicatorShown()) << row.name;
        EXPECT_EQ(row.counter, net->getWaitingCounter()) << row.name;
        EXPECT_EQ(row.id, net->getLastSendId()) << row.name;
    }

    // The reply hides the indicator; without one, 15 one-second ticks do.
    const std::string request = loopback::plainMessage(10017);
    net->sendToGamePacket(request.data(), static_cast<int>(request.size()));
    ASSERT_TRUE(indicatorShown());
    // A message of 16 bytes, a header without a body, is enough to count as the reply: it ends
    // both the indicator and the counter.
    net->processPacket(18016, 16);
    EXPECT_FALSE(indicatorShown());
    EXPECT_EQ(-1, net->getWaitingCounter());
    net->sendToGamePacket(request.data(), static_cast<int>(request.size()));
    // The counter starts at 15 and each one-second tick takes one off. After 14 ticks it has not
    // run out and the indicator stays; the 15th removes it.
    for (int tick = 1; tick < 15; ++tick) net->updateOneScePorcessPacket(1.0f);
    EXPECT_TRUE(indicatorShown()) << "14 ticks";
    net->updateOneScePorcessPacket(1.0f);
    EXPECT_FALSE(indicatorShown()) << "15 ticks";
    EXPECT_EQ(-1, net->getWaitingCounter());
    // Sending and receiving add nothing to the tick count; the 15 updates alone make it up.
    EXPECT_EQ(15u, net->getTotalTickCount());
}

TEST_F(NetFixture, SendingWithoutAGameSocketAsksForTheDisconnectBox) {
    const std::string request = loopback::plainMessage(10017);
    EXPECT_FALSE(net->sendToGamePacket(request.data(), static_cast<int>(request.size())));
    // Checked right after the first refused send, before the master send and the null message
    // could have any effect on it.
    EXPECT_EQ(1, net->getDisconnectBoxCount());
    EXPECT_EQ(0, net->getSndPacketSizeSum());
    EXPECT_EQ(0, net->sendToMasterPacket(request.data(), static_cast<int>(request.size())));
    EXPECT_FALSE(net->sendToGamePacket(nullptr, 16));
    settleBox();
    EXPECT_EQ(0, net->getLastDisconnectBox().type);
    EXPECT_EQ(1, net->getLastDisconnectBox().code);
}

// The record of sent messages is a test hook: off, sends on both sockets leave it empty (the game's
// setting, where it would grow for the whole run); on, each send adds its id, socket and, when asked, bytes.
TEST_F(NetFixture, SentMessagesAreRecordedOnlyWhileTheRecordIsOn) {
    // The switch is static and so shared by the tests of the program. This test has to find it on
    // and leave it on.
    ASSERT_TRUE(cNet::recordsSent()) << "switched on by the program's fixtures";
    net->setServerConnected(true);
    net->setMasterConnected(true);
    net->setRecordSentBytes(true);
    const std::string game = loopback::plainMessage(10017, "ab");
    const std::string master = loopback::plainMessage(10018);
    // Sends one message per socket and checks that both report success, so the off and the on
    // phase differ in the switch alone.
    auto sendBoth = [&] {
        EXPECT_TRUE(net->sendToGamePacket(game.data(), static_cast<int>(game.size())));
        EXPECT_EQ(1, net->sendToMasterPacket(master.data(), static_cast<int>(master.size())));
    };
    net->clearSentMessages();
    cNet::setRecordSent(false);
    for (int i = 0; i < 3; ++i) sendBoth();
    // Switched on again before anything is checked, so a failed check cannot leave it off for
    // later tests.
    cNet::setRecordSent(true);
    EXPECT_TRUE(net->getSentMessages().empty());
    // With a two-byte body on the game message this is 3 x (18 + 16) = 102 bytes.
    EXPECT_EQ(static_cast<int>(3 * (game.size() + master.size())), net->getSndPacketSizeSum())
        << "the sends went out all the same";
    sendBoth();
    // A reference to the live record, not a copy: another send would add to it.
    const std::vector<cNet::SentMessage>& record = net->getSentMessages();
    ASSERT_EQ(2u, record.size());
    EXPECT_EQ(10017, record[0].id);
    EXPECT_FALSE(record[0].master);
    EXPECT_EQ(game, record[0].bytes);
    EXPECT_EQ(10018, record[1].id);
    EXPECT_TRUE(record[1].master);
    EXPECT_EQ(master, record[1].bytes);
    net->setRecordSentBytes(false);
    net->setServerConnected(false);
    net->setMasterConnected(false);
}

// `recvPacket` refuses what it can see is no received message, while a message with id 0 still
// gets into the ring. Dispatch must take that one out, or it would block the good message behind
// it.
TEST_F(NetFixture, ARingMessageWithABadHeaderIsTakenOutAndDropped) {
    std::string plain = loopback::plainMessage(18030, "x");  // state 1: not a received message
    EXPECT_FALSE(net->recvPacket(plain.data(), static_cast<int>(plain.size())));
    EXPECT_FALSE(net->recvPacket(plain.data(), 16)) << "length and header disagree";
    const std::string noId = loopback::wireMessage(0, "z");
    ASSERT_TRUE(net->recvPacket(noId.data(), static_cast<int>(noId.size())));
    const std::string good = loopback::wireMessage(18031, "y");
    ASSERT_TRUE(net->recvPacket(good.data(), static_cast<int>(good.size())));
    // One call handles one message: this one uses up the message with id 0 without a broadcast,
    // the next delivers 18031.
    net->processPacketCallback();
    EXPECT_TRUE(lobby()->received.empty());
    net->processPacketCallback();
    ASSERT_EQ(1u, lobby()->received.size());
    EXPECT_EQ(18031, lobby()->received[0].id);
    EXPECT_EQ(0, net->getRing().GetReadAvail());
    // One byte more than the whole ring, so it could not fit even when the ring is empty, as it is
    // here.
    std::string tooBig(cNet::kRingSize + 1, 'x');
    EXPECT_FALSE(net->recvPacket(tooBig.data(), static_cast<int>(tooBig.size())));
}

// A connect that never succeeded is treated differently from a lost connection: the box is of type
// 1, and closing it does not reconnect.
TEST_F(NetFixture, AFailedConnectAsksForTheRestartBox) {
    net->startPacketProcess();
    net->connectToGameServer("127.0.0.1", loopback::refusedPort());
    // The type is -1 until a box is asked for, so the loop ends with the first request.
    ASSERT_TRUE(framesUntil([&] { return net->getLastDisconnectBox().type != -1; }));
    EXPECT_EQ(1, net->getLastDisconnectBox().type);
    EXPECT_EQ("s2120", net->getLastDisconnectBox().bodyKey) << "the game socket is not connected";
    EXPECT_FALSE(net->getLastDisconnectBox().reconnectOnClose);
    EXPECT_FALSE(net->checkServerScoket());
}

// More than 60 s must have passed, so an age of exactly 60 is still too early and 61 is due. A
// last time of 0 needs no special case: its age is 5000000 s.
TEST_F(NetFixture, RepeatLimiterComparesWithServerTime) {
    cGlobal::sharedClass()->setServerTime(5000000);
    struct Row {
        const char* name;
        long last;
        bool due;
    };
    const Row rows[] = {{"never sent", 0, true},
                        {"30 s ago", 5000000 - 30, false},
                        {"60 s ago", 5000000 - 60, false},
                        {"61 s ago", 5000000 - 61, true}};
    for (const Row& row : rows) EXPECT_EQ(row.due, net->checkSendTimeCompare(row.last, 60)) << row.name;
}

// A plain subtraction would overflow in the first row: INT64_MIN - 5000000 wraps to a huge
// positive age and would look due, though the clock stands before the last send. In the second row
// both times are equal where long has 64 bits, so the age is 0 and nothing is due.
TEST_F(NetFixture, RepeatLimiterUnderClocksAtTheEndsOfTheRange) {
    const struct {
        const char* name;
        int64_t clock;
        long last;
        bool due;
    } rows[] = {
        {"a clock at the bottom", INT64_MIN, 5000000, false},
        {"a last send at the top, a clock at the top", INT64_MAX, LONG_MAX, false},
        {"a clock at the top", INT64_MAX, 1, true},
    };
    for (const auto& row : rows) {
        cGlobal::sharedClass()->setServerTime(row.clock);
        EXPECT_EQ(row.due, net->checkSendTimeCompare(row.last, 60)) << row.name;
    }
}

// The argument decides about the ring alone; the scheduler stops either way. The second call finds
// no socket and returns false, yet it still empties the ring.
TEST_F(NetFixture, CloseAllSocketStopsTheWatchdogAndEmptiesTheRingWhenAsked) {
    cStaticScheduler::sharedClass()->Play();
    const std::string good = loopback::wireMessage(18031, "y");
    // Leaves an undelivered message in the ring, so that keeping and emptying it can be told
    // apart.
    net->recvPacket(good.data(), static_cast<int>(good.size()));
    net->setServerConnected(true);
    EXPECT_TRUE(net->CloseAllSocket(false));
    EXPECT_FALSE(cStaticScheduler::sharedClass()->getIsPlay());
    EXPECT_GT(net->getRing().GetReadAvail(), 0);
    EXPECT_FALSE(net->CloseAllSocket(true)) << "no socket left";
    EXPECT_EQ(0, net->getRing().GetReadAvail());
}

}  // namespace
