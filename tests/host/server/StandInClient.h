// @file Test helper: a bare TCP client of the server stand-in that speaks whole messages.
#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "host/server/cLoginStandIn.h"
#include "rules/TurnState.h"
#include "tests/support/LoopbackServer.h"

namespace standintest {

/// A bare TCP client of the stand-in: sends raw bytes, collects what comes back and sees the hang-up.
class RawClient {
public:
    explicit RawClient(unsigned short port) {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(port);
        if (::connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
            ::close(m_fd);
            m_fd = -1;
            return;
        }
        ::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL, 0) | O_NONBLOCK);
        // Small pieces go out at once, not held back for the previous one's acknowledgement.
        int on = 1;
        ::setsockopt(m_fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
    }
    ~RawClient() {
        if (m_fd >= 0) ::close(m_fd);
    }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool connected() const { return m_fd >= 0; }
    bool send(const std::string& bytes) const {
        return m_fd >= 0 &&
               ::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }
    /// A request as the game client sends it, under the next sequence number.
    bool request(int id, const std::string& body) { return send(standin::wireMessage(id, body, ++m_sequence)); }
    /// Reads what has arrived; opens every whole message.
    void read() {
        char buffer[65536];
        while (m_fd >= 0) {
            const ssize_t n = ::recv(m_fd, buffer, sizeof(buffer), 0);
            if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) m_hungUp = true;
            if (n <= 0) break;
            m_stream.append(buffer, static_cast<size_t>(n));
        }
        loopback::Opened message;
        while (loopback::takeMessage(m_stream, message)) m_messages.push_back(message);
    }
    bool hungUp() const { return m_hungUp; }
    const std::vector<loopback::Opened>& messages() const { return m_messages; }
    /// The body of the first message with `id`; null when none came.
    const std::string* body(int id) const {
        for (const loopback::Opened& message : m_messages) {
            if (message.id == id) return &message.body;
        }
        return nullptr;
    }

private:
    int m_fd = -1;
    uint16_t m_sequence = 0;
    bool m_hungUp = false;
    std::string m_stream;
    std::vector<loopback::Opened> m_messages;
};

/// Writes the turn-state rows of seeds 0..6 as "<dir>/TurnState<seed>.dat" (10 s for a player, 1 s for a
/// computer player); false when a file cannot be written.
inline bool WriteTurnStateRows(const std::string& dir) {
    stTURN_STATE_DATA rows[MAX_TURN_STATE] = {};
    for (stTURN_STATE_DATA& row : rows) {
        row.iTime = 10;
        row.iLevel1Time = 5;
        row.iLevel2Time = 2;
        row.iAiTime = 1;
    }
    for (int seed = 0; seed < 7; ++seed) {
        FILE* file = std::fopen((dir + "/TurnState" + std::to_string(seed) + ".dat").c_str(), "wb");
        if (!file) return false;
        const bool written = std::fwrite(rows, sizeof(rows), 1, file) == 1;
        std::fclose(file);
        if (!written) return false;
    }
    return true;
}

/// Removes what WriteTurnStateRows wrote, and the folder when it is then empty.
inline void RemoveTurnStateRows(const std::string& dir) {
    for (int seed = 0; seed < 7; ++seed) std::remove((dir + "/TurnState" + std::to_string(seed) + ".dat").c_str());
    ::rmdir(dir.c_str());
}

}  // namespace standintest
