// @file A tiny TCP server on 127.0.0.1 driven from the test thread, and wire-message helpers for socket tests.
#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "host/server/cLoginStandIn.h"
#include "net/CCommMsg.h"

namespace loopback {

/// A listening socket on 127.0.0.1 with an ephemeral port and at most one accepted peer. Nothing blocks:
/// the test calls `acceptPeer`, `send` and `receive` between client polls.
///
/// Points of attention:
/// - Loopback delivery is not instant in principle: wait with `pumpUntil` (bounded poll loop, no sleep).
class Server {
public:
    /// Listens with the given accept backlog.
    explicit Server(int backlog = 8) {
        m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
        int on = 1;
        ::setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        ::bind(m_listen, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        ::listen(m_listen, backlog);
        socklen_t length = sizeof(address);
        ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        ::fcntl(m_listen, F_SETFL, ::fcntl(m_listen, F_GETFL, 0) | O_NONBLOCK);
    }
    ~Server() {
        closePeer();
        if (m_listen >= 0) ::close(m_listen);
    }
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    unsigned short port() const { return m_port; }
    bool hasPeer() const { return m_peer >= 0; }

    /// Accepts a waiting connection when there is one; true when a peer is connected.
    bool acceptPeer() {
        if (m_peer >= 0) return true;
        m_peer = ::accept(m_listen, nullptr, nullptr);
        if (m_peer < 0) return false;
        ::fcntl(m_peer, F_SETFL, ::fcntl(m_peer, F_GETFL, 0) | O_NONBLOCK);
        int on = 1;
        ::setsockopt(m_peer, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
        return true;
    }
    /// Queues bytes for the peer and writes what the kernel takes now; false without a peer or on an error.
    /// Call `flush` between client polls until `pending()` is 0 for writes larger than the kernel buffers.
    bool send(const std::string& bytes) {
        if (m_peer < 0) return false;
        m_pending += bytes;
        return flush();
    }
    /// Writes queued bytes without blocking; false on an error.
    bool flush() {
        while (!m_pending.empty() && m_peer >= 0) {
            const ssize_t n = ::send(m_peer, m_pending.data(), m_pending.size(), MSG_NOSIGNAL);
            if (n > 0) {
                m_pending.erase(0, static_cast<size_t>(n));
                continue;
            }
            return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
        }
        return true;
    }
    size_t pending() const { return m_pending.size(); }
    /// Appends what the peer sent so far to `received()`.
    void receive() {
        if (m_peer < 0) return;
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::recv(m_peer, buffer, sizeof(buffer), 0);
            if (n <= 0) return;
            m_received.append(buffer, static_cast<size_t>(n));
        }
    }
    std::string& received() { return m_received; }
    /// Closes the peer connection.
    void closePeer() {
        if (m_peer >= 0) ::close(m_peer);
        m_peer = -1;
        m_pending.clear();
    }

private:
    int m_listen = -1;          ///< listening descriptor
    int m_peer = -1;            ///< accepted peer, −1 none
    unsigned short m_port = 0;  ///< ephemeral port
    std::string m_received;     ///< bytes read from the peer
    std::string m_pending;      ///< bytes queued for the peer
};

/// A port on 127.0.0.1 where nothing listens (bound, then closed).
inline unsigned short refusedPort() {
    int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    socklen_t length = sizeof(address);
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(probe);
    return ntohs(address.sin_port);
}

/// Runs `step` until `done` holds, at most `rounds` times; the result of `done` at the end.
inline bool pumpUntil(const std::function<void()>& step, const std::function<bool()>& done, int rounds = 5000) {
    for (int i = 0; i < rounds && !done(); ++i) step();
    return done();
}

/// A message on the wire as a server sends it: header, body, compressed when it pays, scrambled under
/// `sequence`.
inline std::string wireMessage(int id, const std::string& body, uint16_t sequence = 1) {
    return standin::wireMessage(id, body, sequence);
}

/// A plain header-only message as a client builds it.
inline std::string plainMessage(int id, const std::string& body = std::string()) {
    CCommMsg message;
    message.SetHeader(id, CCommMsg::kHeaderSize + static_cast<int>(body.size()));
    void* where = nullptr;
    if (!body.empty()) message.PushData(&where, body.data(), static_cast<int>(body.size()));
    return std::string(message.GetData(), static_cast<size_t>(message.GetTotalSize()));
}

/// One message taken off the front of `stream` (a client's bytes as received): id, sequence and plain
/// body; false when `stream` does not start with a whole message that opens.
struct Opened {
    int id = 0;             ///< message id
    uint16_t sequence = 0;  ///< sequence stamped by the sender
    std::string body;       ///< plain body
};
inline bool takeMessage(std::string& stream, Opened& out) {
    int id = 0;
    int body = 0;
    if (stream.size() < 16 || !CCommMsg::CheckInfo(stream.data(), &id, &body)) return false;
    if (body < 0 || stream.size() < 16 + static_cast<size_t>(body)) return false;
    std::vector<char> buffer(stream.begin(), stream.begin() + 16 + body);
    buffer.resize(buffer.size() + 1024 * 1024);
    std::memcpy(&out.sequence, buffer.data() + 10, 2);
    const int plain = CCommMsg::OpenInPlace(buffer.data(), static_cast<int>(buffer.size()));
    stream.erase(0, 16 + static_cast<size_t>(body));
    if (plain < 16) return false;
    int16_t plainId = 0;
    std::memcpy(&plainId, buffer.data() + 2, 2);
    out.id = plainId;
    out.body.assign(buffer.data() + 16, static_cast<size_t>(plain - 16));
    return true;
}

}  // namespace loopback
