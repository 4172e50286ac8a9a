// @file Tests of the client socket: connect results, framing at the magic, sequence numbers and send/receive limits.
#include "net/clClientSocket.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>

#include <string>
#include <vector>

#include "host/engine/Clock.h"
#include "net/CCommMsg.h"
#include "support/LoopbackServer.h"

namespace {

using loopback::Server;

/// Records every delegate call; `accepting` answers CanAcceptPacket.
class RecordingDelegate : public IClientSocketEventDelegate {
public:
    void OnConnect(clClientSocket*) override { ++connects; }
    void OnDisConnect(clClientSocket*) override { ++disconnects; }
    void OnCompletePacket(clClientSocket*, char* data, int length) override {
        // The bytes are copied out, because the pointer is handed over for the call and the tests
        // compare the messages long afterwards.
        packets.emplace_back(data, static_cast<size_t>(length));
    }
    void OnError(clClientSocket*, _ERROR error) override { errors.push_back(error); }
    void OnRecvPacket(clClientSocket*) override { ++reads; }
    bool CanAcceptPacket(clClientSocket*, int) override { return accepting; }

    int connects = 0;
    int disconnects = 0;
    int reads = 0;
    bool accepting = true;
    std::vector<_ERROR> errors;
    std::vector<std::string> packets;  ///< whole messages as delivered
};

/// Bytes that zlib cannot shrink.
std::string socketNoise(size_t n, uint32_t seed) {
    std::string bytes(n, '\0');
    for (char& byte : bytes) {
        // This is a linear congruential step modulo 2 to the power 32; the top byte is taken
        // because the low bits of such a generator repeat quickly. The same seed gives the same
        // bytes on each run.
        seed = seed * 1103515245u + 12345u;
        byte = static_cast<char>(seed >> 24);
    }
    return bytes;
}

/// The id of a delivered (still scrambled) message.
int idOf(const std::string& packet) {
    int id = 0;
    int body = 0;
    // 0 stands for a header that can't be read, so a damaged message shows up as 0 in a list of
    // expected ids instead of being lost.
    return CCommMsg::CheckInfo(packet.data(), &id, &body) ? id : 0;
}

// The socket makes progress when Update is called and the server when its own calls are made,
// hence the pump helpers. The delegate lasts for a whole test, so tests that loop over rows use
// one of their own per row.
class ClientSocketTest : public ::testing::Test {
protected:
    // The time-out test fixes the clock; without this call later tests would run on its fixed
    // time.
    void TearDown() override { gfx::Clock::clearOverride(); }

    /// Connects `socket` to the server and accepts the peer.
    void connect(clClientSocket& socket, Server& server) {
        ASSERT_EQ(1, socket.Connect("127.0.0.1", server.port(), 10, true));
        // Both sides are polled in the same loop, because the connection is ready only when the
        // client has seen it established and the server has accepted it.
        ASSERT_TRUE(loopback::pumpUntil(
            [&] {
                socket.Update();
                server.acceptPeer();
            },
            [&] { return socket.IsConnected() && server.hasPeer(); }));
    }
    /// Polls until the delegate holds `count` packets (or the socket closed).
    bool receiveUntil(clClientSocket& socket, size_t count) {
        // A closed socket also ends the wait early instead of running into the limit, so true
        // alone does not prove that the packets came.
        return loopback::pumpUntil([&] { socket.Update(); },
                                   [&] { return delegate.packets.size() >= count || socket.GetSocket() < 0; });
    }
    /// Polls until the receive queue holds `used` bytes.
    bool queueUntil(clClientSocket& socket, int used) {
        return loopback::pumpUntil([&] { socket.Update(); },
                                   [&] { return socket.GetRecvQueue().GetUsed() >= used || socket.GetSocket() < 0; });
    }

    RecordingDelegate delegate;
};

TEST_F(ClientSocketTest, ConnectFailuresReachTheDelegateOnceWithTheirCode) {
    {
        clClientSocket socket(&delegate);
        // Connect returns 1 because the attempt was started; the refusal is found by a later
        // Update and goes to the delegate.
        EXPECT_EQ(1, socket.Connect("127.0.0.1", loopback::refusedPort(), 10, true));
        EXPECT_TRUE(loopback::pumpUntil([&] { socket.Update(); }, [&] { return !delegate.errors.empty(); }));
        EXPECT_EQ(std::vector<_ERROR>{_ERROR_SOCKET_ERROR}, delegate.errors) << "refused port";
        EXPECT_EQ(0, delegate.disconnects) << "never connected: no OnDisConnect";
        EXPECT_EQ(-1, socket.GetSocket());
    }
    struct Row {
        const char* name;
        const char* host;
        bool async;
        _ERROR code;
    };
    // These two fail inside Connect itself: it returns 0 and the delegate has its code before any
    // Update, so no polling is needed.
    const Row rows[] = {{"no host", nullptr, true, _ERROR_RESOLVE},
                        {"synchronous mode", "127.0.0.1", false, _ERROR_SYNC_CONNECT}};
    for (const Row& row : rows) {
        RecordingDelegate seen;
        clClientSocket socket(&seen);
        EXPECT_EQ(0, socket.Connect(row.host, 1, 10, row.async)) << row.name;
        EXPECT_EQ(std::vector<_ERROR>{row.code}, seen.errors) << row.name;
        EXPECT_EQ(0, seen.disconnects + seen.connects) << row.name;
    }
}

TEST_F(ClientSocketTest, ConnectThatNeverAnswersTimesOutAfterMoreThanTenWholeSeconds) {
    // A listener whose accept queue is full drops further handshakes: the connect stays pending.
    Server full(0);
    std::vector<int> fillers;
    // Four connects that nobody accepts are meant to overfill the queue; the assertion on
    // IsConnecting below tells whether they did. They are non-blocking, or the first one left
    // without an answer would hold up the test.
    for (int i = 0; i < 4; ++i) {
        int filler = ::socket(AF_INET, SOCK_STREAM, 0);
        ::fcntl(filler, F_SETFL, O_NONBLOCK);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(full.port());
        ::connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        fillers.push_back(filler);
    }
    // The clock is fixed before Connect, so the attempt starts at a known second and only the
    // advances below make time pass.
    gfx::Clock::setWallSeconds(1000000);
    clClientSocket socket(&delegate);
    ASSERT_EQ(1, socket.Connect("127.0.0.1", full.port(), 10, true));
    for (int i = 0; i < 20; ++i) socket.Update();
    ASSERT_TRUE(socket.IsConnecting()) << "the handshake was answered: the accept queue was not full";
    gfx::Clock::advanceSeconds(10);
    socket.Update();
    EXPECT_TRUE(delegate.errors.empty()) << "10 s is not more than the time-out";
    // 1000010 minus 1000000 is 10, which is not more than the limit; one second later the
    // difference is 11 and the attempt is given up.
    gfx::Clock::advanceSeconds(1);
    socket.Update();
    EXPECT_EQ(std::vector<_ERROR>{_ERROR_TIMEOUT}, delegate.errors);
    EXPECT_EQ(0, delegate.disconnects);
    for (int filler : fillers) ::close(filler);
}

/// A socket whose resolved list is set by the test (all on 127.0.0.1).
class TwoAddressSocket : public clClientSocket {
public:
    using clClientSocket::clClientSocket;
    // Stands in for the name lookup: it prepares the attempt, fills the two lists in step, one
    // length for each address, and starts with the first entry. The entry order is the order in
    // which the ports are tried.
    int connectTo(const std::vector<unsigned short>& ports) {
        PrepareConnect(10);
        for (unsigned short port : ports) {
            sockaddr_storage storage{};
            auto* address = reinterpret_cast<sockaddr_in*>(&storage);
            address->sin_family = AF_INET;
            address->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            address->sin_port = htons(port);
            m_Addresses.push_back(storage);
            m_AddressLengths.push_back(sizeof(sockaddr_in));
        }
        return ConnectAddress(0);
    }
};

TEST_F(ClientSocketTest, AFailedAddressIsFollowedByTheNextOneOnAFreshSocket) {
    Server server;
    TwoAddressSocket socket(&delegate);
    ASSERT_EQ(1, socket.connectTo({loopback::refusedPort(), server.port()}));
    EXPECT_TRUE(loopback::pumpUntil([&] { socket.Update(); },
                                    [&] { return socket.IsConnected() || !delegate.errors.empty(); }));
    EXPECT_TRUE(socket.IsConnected());
    EXPECT_TRUE(delegate.errors.empty()) << "only the last failure is reported";
    EXPECT_EQ(1, delegate.connects);
}

TEST_F(ClientSocketTest, FramingDeliversWholeMessagesWhateverTheStreamLooksLike) {
    // The second message is noise so that it keeps its 3000 bytes and can be cut at fixed places;
    // the third has no body, so it is a bare header.
    const std::string a = loopback::wireMessage(18001, std::string(40, 'a'));
    const std::string b = loopback::wireMessage(18002, socketNoise(3000, 1));
    const std::string c = loopback::wireMessage(18003, "");
    const std::string packed = loopback::wireMessage(18004, std::string(3000, 'p'));  // travels compressed
    std::string noMagic(100, 'x');
    std::string falseMagic = "PTPT" + std::string(20, 'P');  // "PT" without a scrambled header after it
    struct Row {
        const char* name;
        std::vector<std::string> writes;  // each written, then polled until queued
        std::vector<int> ids;             // messages delivered, in order
    };
    // The cuts fall where framing is hardest: 5 bytes are less than the 16 of a header, and 16 are
    // the whole header with no body. In both cases the socket has to keep what it has and wait.
    const Row rows[] = {
        {"one message", {a}, {18001}},
        {"two joined in one write", {a + b}, {18001, 18002}},
        {"compressed between plain ones", {c + packed + a}, {18003, 18004, 18001}},
        {"split in three", {b.substr(0, 5), b.substr(5, 1000), b.substr(1005)}, {18002}},
        {"garbage before", {"garbage" + a}, {18001}},
        {"false magic before", {falseMagic + c + a}, {18003, 18001}},
        {"header split from body", {a.substr(0, 16), a.substr(16) + c}, {18001, 18003}},
    };
    for (const Row& row : rows) {
        RecordingDelegate seen;
        Server server;
        clClientSocket socket(&seen);
        ASSERT_EQ(1, socket.Connect("127.0.0.1", server.port(), 10, true)) << row.name;
        ASSERT_TRUE(loopback::pumpUntil(
            [&] {
                socket.Update();
                server.acceptPeer();
            },
            [&] { return socket.IsConnected() && server.hasPeer(); }));
        for (const std::string& bytes : row.writes) {
            ASSERT_TRUE(server.send(bytes)) << row.name;
            const size_t before = seen.packets.size();
            // Waiting after each write until something was read keeps the pieces apart, since
            // writes sent back to back could arrive in one read and the split would go untested.
            loopback::pumpUntil([&] { socket.Update(); },
                                [&] { return seen.packets.size() > before || socket.GetRecvQueue().GetUsed() > 0; });
            // This wait may run out without a failure: after the first pieces of a split message
            // the expected count can't be reached yet, so its result is ignored and a limit of its
            // own bounds it.
            loopback::pumpUntil([&] { socket.Update(); }, [&] { return seen.packets.size() >= row.ids.size(); }, 200);
        }
        std::vector<int> ids;
        for (const std::string& packet : seen.packets) ids.push_back(idOf(packet));
        EXPECT_EQ(row.ids, ids) << row.name;
        EXPECT_EQ(0, socket.GetRecvQueue().GetUsed()) << row.name;
        EXPECT_EQ(0, seen.disconnects) << row.name;
        for (const std::string& packet : seen.packets) {
            const int id = idOf(packet);
            // The id picks the message that was sent, with 18004 left for the last case. The
            // comparison covers the scrambled and compressed form: the socket delivers messages as
            // they came and leaves opening them to the receiver.
            const std::string& sent = id == 18001 ? a : id == 18002 ? b : id == 18003 ? c : packed;
            EXPECT_EQ(sent, packet) << row.name << ": message " << id << " delivered byte for byte";
        }
    }
}

TEST_F(ClientSocketTest, AStreamWithoutMagicKeepsOnlyItsLastSixteenBytes) {
    Server server;
    clClientSocket socket(&delegate);
    connect(socket, server);
    ASSERT_TRUE(server.send(std::string(100, 'x')));
    ASSERT_TRUE(loopback::pumpUntil([&] { socket.Update(); }, [&] { return delegate.reads > 0; }));
    // 84 of the 100 bytes are dropped. The last 16, the length of a header, stay because a header
    // could begin in them and be completed by the next read.
    EXPECT_EQ(16, socket.GetRecvQueue().GetUsed());
    // A message right after the kept bytes is still found.
    ASSERT_TRUE(server.send(loopback::wireMessage(18005, "ok")));
    ASSERT_TRUE(receiveUntil(socket, 1));
    EXPECT_EQ(18005, idOf(delegate.packets[0]));
}

TEST_F(ClientSocketTest, ImpossibleLengthsAndAPeerClosingMidMessageCloseWithNotice) {
    std::string negative = loopback::wireMessage(18006, "");
    const int32_t minusOne = -1;
    // The body length is written over in place at offset 4, by memcpy since a string's bytes
    // promise no alignment for an int32_t.
    std::memcpy(&negative[4], &minusOne, 4);
    std::string huge = loopback::wireMessage(18007, "");
    const int32_t tooLong = clClientSocket::kRecvQueueSize;  // with its header longer than the queue
    std::memcpy(&huge[4], &tooLong, 4);
    // Noise keeps the message above 500 bytes on the wire, so its first 200 are a header and only
    // part of a body.
    const std::string whole = loopback::wireMessage(18008, socketNoise(500, 2));
    struct Row {
        const char* name;
        std::string bytes;
        bool peerCloses;
    };
    const Row rows[] = {
        {"negative body length", negative, false},
        {"body longer than the receive queue", huge, false},
        {"peer closes mid-message", whole.substr(0, 200), true},
    };
    for (const Row& row : rows) {
        RecordingDelegate seen;
        Server server;
        clClientSocket socket(&seen);
        ASSERT_EQ(1, socket.Connect("127.0.0.1", server.port(), 10, true));
        ASSERT_TRUE(loopback::pumpUntil(
            [&] {
                socket.Update();
                server.acceptPeer();
            },
            [&] { return socket.IsConnected() && server.hasPeer(); }));
        ASSERT_TRUE(server.send(row.bytes)) << row.name;
        if (row.peerCloses) server.closePeer();
        // The client closes the socket itself here; the delegate hears of it once and is not given
        // the broken message.
        EXPECT_TRUE(loopback::pumpUntil([&] { socket.Update(); }, [&] { return socket.GetSocket() < 0; })) << row.name;
        EXPECT_EQ(1, seen.disconnects) << row.name;
        EXPECT_TRUE(seen.packets.empty()) << row.name;
        EXPECT_FALSE(socket.IsConnected()) << row.name;
    }
}

TEST_F(ClientSocketTest, SendsAreNumberedFromOneAndTheCountRestartsAfterAReconnect) {
    Server server;
    clClientSocket socket(&delegate);
    const std::string request = loopback::plainMessage(10017, std::string(12, '\1'));
    EXPECT_FALSE(socket.SendData(request.data(), static_cast<int>(request.size()))) << "not connected";

    connect(socket, server);
    std::string first = request;
    std::string second = loopback::plainMessage(100);
    ASSERT_TRUE(socket.SendData(&first[0], static_cast<int>(first.size())));
    ASSERT_TRUE(socket.SendData(&second[0], static_cast<int>(second.size())));
    EXPECT_FALSE(socket.SendData(&second[0], 0));
    // The wait ends at the sum of both plain sizes, which works because these small messages go
    // out at their own length.
    EXPECT_TRUE(loopback::pumpUntil(
        [&] {
            server.receive();
            socket.Update();
        },
        [&] { return server.received().size() >= first.size() + second.size(); }));
    loopback::Opened opened;
    ASSERT_TRUE(loopback::takeMessage(server.received(), opened));
    EXPECT_EQ(10017, opened.id);
    EXPECT_EQ(1, opened.sequence);
    EXPECT_EQ(std::string(12, '\1'), opened.body);
    ASSERT_TRUE(loopback::takeMessage(server.received(), opened));
    EXPECT_EQ(100, opened.id);
    EXPECT_EQ(2, opened.sequence);

    // The same socket object connects again. The number belongs to the connection and not to the
    // object, so the next message is 1 and not 3.
    server.closePeer();
    Server again;
    connect(socket, again);
    std::string third = loopback::plainMessage(100);
    ASSERT_TRUE(socket.SendData(&third[0], static_cast<int>(third.size())));
    EXPECT_TRUE(loopback::pumpUntil([&] { again.receive(); }, [&] { return again.received().size() >= 16; }));
    ASSERT_TRUE(loopback::takeMessage(again.received(), opened));
    EXPECT_EQ(1, opened.sequence);
}

TEST_F(ClientSocketTest, SmallMessagesAreNotHeldBackBehindAnUnacknowledgedOne) {
    // Each message is written whole: the socket sends without waiting for the server's acknowledgement.
    Server server;
    clClientSocket socket(&delegate);
    connect(socket, server);
    int noDelay = 0;
    socklen_t length = sizeof(noDelay);
    ASSERT_EQ(0, ::getsockopt(socket.GetSocket(), IPPROTO_TCP, TCP_NODELAY, &noDelay, &length));
    // The option is on for any value but 0, so the test does not ask for 1.
    EXPECT_NE(0, noDelay);
}

TEST_F(ClientSocketTest, ASendThatCannotBeQueuedClosesTheConnectionWithNotice) {
    Server server;
    clClientSocket socket(&delegate);
    connect(socket, server);
    // Bytes that do not compress, longer than a send buffer.
    std::string body(clClientSocket::kSendBufferSize, '\0');
    // The body alone is as long as a send buffer, and the header puts the message over it; the
    // noise prevents compression from making it fit.
    uint32_t state = 12345;
    for (char& byte : body) {
        state = state * 1103515245u + 12345u;
        byte = static_cast<char>(state >> 24);
    }
    std::string message = loopback::plainMessage(10020, body);
    // The refusal also ends the connection, so a caller that gets false can't go on sending on it
    // without connecting again.
    EXPECT_FALSE(socket.SendData(&message[0], static_cast<int>(message.size())));
    EXPECT_EQ(1, delegate.disconnects);
    EXPECT_FALSE(socket.IsConnected());
}

TEST_F(ClientSocketTest, SendBuffersHoldWhatTheirMessagesNeedAndTheBytesGoOutUnchanged) {
    Server server;
    clClientSocket socket(&delegate);
    connect(socket, server);
    // A large message that does not compress takes a buffer of its size; the wire carries it whole.
    std::string body(200000, '\0');
    uint32_t state = 99;
    for (char& byte : body) {
        state = state * 1103515245u + 12345u;
        byte = static_cast<char>(state >> 24);
    }
    std::string large = loopback::plainMessage(10020, body);
    ASSERT_TRUE(socket.SendData(&large[0], static_cast<int>(large.size())));
    EXPECT_GE(clClientSocket::SendBufferBytes(), static_cast<long long>(large.size()));
    // A full turn of the rotation with small messages: no buffer keeps more than a small one needs, so the
    // large message's memory went back.
    const std::string small = loopback::plainMessage(100, std::string(40, 'x'));
    for (int i = 0; i < clClientSocket::kSendBufferCount; ++i) {
        std::string message = small;
        ASSERT_TRUE(socket.SendData(&message[0], static_cast<int>(message.size())));
    }
    // With a 16-byte header and 40 bytes of body a small message has 56 bytes, so the allowance
    // for each buffer is 2 * 56 + 1024 = 1136 bytes.
    const long long smallNeed = 2 * static_cast<long long>(small.size()) + 1024;
    EXPECT_LE(clClientSocket::SendBufferBytes(), clClientSocket::kSendBufferCount * smallNeed);
    const size_t total = large.size() + clClientSocket::kSendBufferCount * small.size();
    // The server has read nothing so far, so the large message may still be partly queued; the
    // client must go on updating to send the rest while the server drains.
    ASSERT_TRUE(loopback::pumpUntil(
        [&] {
            server.receive();
            socket.Update();
        },
        [&] { return server.received().size() >= total; }));
    loopback::Opened opened;
    ASSERT_TRUE(loopback::takeMessage(server.received(), opened));
    EXPECT_EQ(10020, opened.id);
    EXPECT_EQ(body, opened.body);
    for (int i = 0; i < clClientSocket::kSendBufferCount; ++i) {
        ASSERT_TRUE(loopback::takeMessage(server.received(), opened)) << i;
        // The large message had number 1, so the small ones run from 2; order and numbers hold
        // although the buffers are used again in turn.
        EXPECT_EQ(i + 2, opened.sequence);
        EXPECT_EQ(std::string(40, 'x'), opened.body);
    }
}

TEST_F(ClientSocketTest, AMessageTheDelegateCannotTakeWaitsInTheSocketUntilItCan) {
    Server server;
    clClientSocket socket(&delegate);
    connect(socket, server);
    delegate.accepting = false;
    const std::string a = loopback::wireMessage(18010, std::string(100, 'a'));
    const std::string b = loopback::wireMessage(18011, std::string(100, 'b'));
    ASSERT_TRUE(server.send(a + b));
    ASSERT_TRUE(loopback::pumpUntil([&] { socket.Update(); }, [&] { return socket.IsReceivePaused(); }));
    for (int i = 0; i < 10; ++i) socket.Update();
    EXPECT_TRUE(delegate.packets.empty());
    EXPECT_TRUE(socket.IsConnected());
    // The count is kept to show that the delivery below comes from bytes already in the socket.
    const int reads = delegate.reads;

    delegate.accepting = true;
    // One update delivers both held messages in their order; nothing more has to arrive from the
    // server to set it going.
    socket.Update();
    ASSERT_EQ(2u, delegate.packets.size());
    EXPECT_EQ(a, delegate.packets[0]);
    EXPECT_EQ(b, delegate.packets[1]);
    EXPECT_EQ(reads, delegate.reads) << "retrying held messages is not a new read";
    EXPECT_FALSE(socket.IsReceivePaused());
}

TEST_F(ClientSocketTest, ClosingANeverConnectedSocketCallsNoDelegateOperation) {
    clClientSocket socket(&delegate);
    socket.Close(true);
    clProxySocket proxy(&delegate);
    proxy.Close();
    EXPECT_EQ(0, delegate.connects + delegate.disconnects + static_cast<int>(delegate.errors.size()));
    EXPECT_EQ(-1, socket.GetSocket());
}

TEST_F(ClientSocketTest, ProxySocketConnectsDirectlyAndItsCloseGivesNoNotice) {
    Server server;
    clProxySocket socket(&delegate);
    ASSERT_EQ(1, socket.Connect("127.0.0.1", server.port(), 10, true));
    EXPECT_TRUE(socket.IsDirect());
    ASSERT_TRUE(loopback::pumpUntil(
        [&] {
            socket.Update();
            server.acceptPeer();
        },
        [&] { return socket.IsConnected() && server.hasPeer(); }));
    socket.Close();
    EXPECT_EQ(0, delegate.disconnects);

    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(server.port());
    server.closePeer();
    // This overload takes a ready address instead of a host name. The same socket object is used
    // again after its close, so the delegate counts two connects.
    ASSERT_EQ(1, socket.Connect(reinterpret_cast<sockaddr*>(&address), sizeof(address), 10, true));
    EXPECT_TRUE(loopback::pumpUntil([&] { socket.Update(); }, [&] { return socket.IsConnected(); }));
    EXPECT_EQ(2, delegate.connects);
}

TEST(CStreamBuf, AddsAllOrNothingAndDropsFromTheFront) {
    CStreamBuf buffer;
    EXPECT_FALSE(buffer.Init(0));
    ASSERT_TRUE(buffer.Init(8));
    EXPECT_EQ(5, buffer.AddData("abcde", 5));
    // 5 and 4 are 9, over the capacity of 8: nothing is added, not even the 3 bytes that would
    // fit.
    EXPECT_EQ(0, buffer.AddData("wxyz", 4)) << "does not fit";
    EXPECT_EQ(5, buffer.GetUsed());
    // Deleting more than the 5 bytes held, or a negative count, removes nothing.
    EXPECT_EQ(0, buffer.DelData(6));
    EXPECT_EQ(0, buffer.DelData(-1));
    EXPECT_EQ(2, buffer.DelData(2));
    EXPECT_EQ("cde", std::string(buffer.GetData(), 3));
    // Bytes written through the free pointer do not count until AddUsedSize. 3 bytes are held and
    // 5 are free, so the 3 new ones fit and make 6; another 3 would make 9 and are refused.
    std::memcpy(buffer.GetFreePtr(), "fgh", 3);
    EXPECT_EQ(3, buffer.AddUsedSize(3));
    EXPECT_EQ(0, buffer.AddUsedSize(3)) << "beyond the capacity";
    EXPECT_EQ("cdefgh", std::string(buffer.GetData(), 6));
}

}  // namespace
