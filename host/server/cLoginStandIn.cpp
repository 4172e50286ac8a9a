// @file The master-server and game-server stand-in.
#include "host/server/cLoginStandIn.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "data/GlobalClientRecords.h"
#include "data/cPlayer.h"
#include "host/engine/Clock.h"
#include "host/server/StandInBytes.h"
#include "net/CCommMsg.h"
#include "net/GlobalWireRecords.h"
#include "net/cNet.h"

namespace standin {
namespace {

// These two values index m_listen and m_port, and poll runs its accept loop over 0 and 1, so they
// must stay 0 and 1.
constexpr int kMaster = 0;
constexpr int kGame = 1;
// acceptLoginBody writes the user record at the start of a block of this size and two 16-bit
// numbers at offsets 2595 and 2597. The last of them ends before 2599, inside the 2644 bytes.
constexpr size_t kPlayerBlockSize = 2644;
/// Seeds whose server times differ (the times of `--seed` stay within about three years of the fixed one).
constexpr uint64_t kServerTimeSeeds = 100000000;

// Fills a fixed-size text field of a record. The zero fill plus the cut at size - 1 leaves a
// terminating zero at the end: ten characters into an 8-byte field keep seven. `size` must be at
// least 1, as size - 1 would wrap for 0.
void copyText(char* field, size_t size, const std::string& text) {
    std::memset(field, 0, size);
    std::memcpy(field, text.data(), std::min(text.size(), size - 1));
}

// Opens a non-blocking listening socket and returns it with its port in `bound`. Port 0 lets the
// system pick a free one, which is why the address is read back with getsockname. On failure it
// returns -1 and leaves `bound` as it was.
int listenOn(unsigned short port, unsigned short& bound) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return -1;
    int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // Loopback only: clients on other machines cannot connect.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    socklen_t length = sizeof(address);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(fd, LoginStandIn::kMaxClients) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL, 0) | O_NONBLOCK);
    // `address` now contains what getsockname reported, so this is the real port even when 0 was
    // asked for.
    bound = ntohs(address.sin_port);
    return fd;
}

const char* serverName(int server) { return server == kMaster ? "master" : "game"; }

// Whole milliseconds, rounded down (1999999 ns gives 1). The values are only subtracted from each
// other, for the deadline of unfinished messages.
int64_t nowMs() { return static_cast<int64_t>(gfx::Clock::tickNanoseconds() / 1000000u); }

// A signal handler may portably write little more than a volatile sig_atomic_t, so the handler
// just sets this flag and serveUntilStopped looks at it between polls.
volatile std::sig_atomic_t g_stop = 0;
void onSignal(int) { g_stop = 1; }

}  // namespace

// A listen that fails leaves -1 in m_listen, which poll and accept skip. m_port receives the ports
// really bound; destBody later tells the game port to the client.
LoginStandIn::LoginStandIn(Script script, unsigned short masterPort, unsigned short gamePort)
    : m_script(std::move(script)) {
    m_listen[kMaster] = listenOn(masterPort, m_port[kMaster]);
    m_listen[kGame] = listenOn(gamePort, m_port[kGame]);
}

LoginStandIn::~LoginStandIn() {
    closeClients();
    if (m_clockFd >= 0) ::close(m_clockFd);
    for (int fd : m_listen) {
        if (fd >= 0) ::close(fd);
    }
}

// The largest body whose header and body together still fit a buffer of kRingSize bytes.
// takeMessages relies on this limit when it copies a whole message into such a buffer.
int LoginStandIn::maxBody() { return cNet::kRingSize - CCommMsg::kHeaderSize; }

// Counts open connections only: a closed client stays in m_clients with fd -1 until the end of
// poll, and must not use up a place.
int LoginStandIn::clientCount(int server) const {
    return static_cast<int>(std::count_if(m_clients.begin(), m_clients.end(), [server](const Client& client) {
        return client.server == server && client.fd >= 0;
    }));
}

// One round of the server: wait up to timeoutMs for the sockets, accept, read and answer, write
// what is pending, step the rooms, then drop overdue clients. Returns true when a client came,
// bytes arrived, a connection ended or a room sent packets; merely writing out pending bytes does
// not count.
bool LoginStandIn::poll(int timeoutMs) {
    std::vector<pollfd> fds;
    for (int fd : m_listen) {
        if (fd >= 0) fds.push_back({fd, POLLIN, 0});
    }
    for (const Client& client : m_clients) {
        // Writability is asked for only while bytes wait. An idle socket is nearly always
        // writable, so asking each time would end the wait at once and make the loop spin.
        fds.push_back({client.fd, static_cast<short>(client.out.empty() ? POLLIN : POLLIN | POLLOUT), 0});
    }
    bool any = false;
    // The leading :: picks the system call over this method of the same name. A timeout skips the
    // socket work but not the rooms below, whose games go on without client traffic.
    if (!fds.empty() && ::poll(fds.data(), static_cast<nfds_t>(fds.size()), timeoutMs) > 0) {
        const size_t before = m_clients.size();
        // New clients are added before the loop below starts. accept may grow m_clients and move
        // its elements, which would break the references and the m_answering index used while
        // reading. Calling it without looking at the poll results is fine, as the listening
        // sockets do not block.
        for (int server = 0; server < 2; ++server) accept(server);
        any = m_clients.size() != before;
        for (Client& client : m_clients) {
            // readFrom stands left of the || so that it runs for each open client; the other way
            // round, the first active client would keep the rest from being read. The fd is tested
            // again before the flush because reading can close the connection.
            if (client.fd >= 0) any = readFrom(client) || any;
            if (client.fd >= 0) flush(client);
        }
    }
    const size_t packetsBefore = m_gamePacketsTotal;
    stepRooms();
    any = any || m_gamePacketsTotal != packetsBefore;
    const int64_t now = nowMs();
    for (Client& client : m_clients) {
        // begunAtMs is -1 while no partial message waits. With a deadline of 5000 ms, a message
        // begun at 1000 is dropped in the first poll at or after 6000.
        if (client.fd >= 0 && client.begunAtMs >= 0 && now - client.begunAtMs >= m_script.readDeadlineMs) {
            drop(client, "message of " + std::to_string(client.in.size()) + " bytes unfinished after " +
                             std::to_string(m_script.readDeadlineMs) + " ms");
            any = true;
        }
    }
    // Closed clients are removed here, after all loops over m_clients, since erasing earlier would
    // shift elements still in use.
    m_clients.erase(std::remove_if(m_clients.begin(), m_clients.end(), [](const Client& c) { return c.fd < 0; }),
                    m_clients.end());
    return any;
}

// Takes every waiting connection until accept fails, which on a non-blocking socket is the normal
// end of the queue.
void LoginStandIn::accept(int server) {
    if (m_listen[server] < 0) return;
    for (;;) {
        const int fd = ::accept(m_listen[server], nullptr, nullptr);
        if (fd < 0) return;
        // The number is counted before the limit check, so connections turned away have one too
        // and log lines stay distinct.
        const int number = ++m_connections;
        if (clientCount(server) >= kMaxClients) {
            ::close(fd);
            m_log.push_back(std::string(serverName(server)) + " connection " + std::to_string(number) +
                            ": turned away, " + std::to_string(kMaxClients) + " clients already");
            continue;
        }
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL, 0) | O_NONBLOCK);
        int on = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
        Client client;
        client.server = server;
        client.fd = fd;
        client.number = number;
        // The client must be in m_clients before the greeting: outside an answer, reply finds its
        // receiver through target, which takes the newest open client of that server, here the one
        // just added.
        m_clients.push_back(client);
        // Both servers speak first: their version window.
        if (server == kMaster) {
            reply(kMaster, 4000, versionBody(m_script.masterMinVersion, m_script.masterMaxVersion));
        } else {
            reply(kGame, 6000, gameVersionBody());
        }
    }
}

// Polls until message `id` has been received `count` times in total, counting those from before
// the call. timeoutMs limits each silent poll, not the whole wait: any activity starts a new one.
bool LoginStandIn::waitFor(int id, int count, int timeoutMs) {
    const auto writing = [this] {
        return std::any_of(m_clients.begin(), m_clients.end(), [](const Client& c) { return !c.out.empty(); });
    };
    while (this->count(id) < count) {
        // A poll woken only to write out answers is no sign of silence.
        if (!poll(timeoutMs) && !writing()) return this->count(id) >= count;
    }
    return true;
}

bool LoginStandIn::readFrom(Client& client) {
    char buffer[65536];
    bool any = false;
    bool ended = false;
    for (;;) {
        const ssize_t n = ::recv(client.fd, buffer, sizeof(buffer), 0);
        if (n <= 0) {
            // Zero bytes means the peer closed its side. The three error codes listed just mean
            // there is nothing to read now, so the connection stays open and the next poll tries
            // again.
            ended = n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
            break;
        }
        client.in.append(buffer, static_cast<size_t>(n));
        any = true;
    }
    // What arrived before the client hung up is still answered (as far as it can be).
    if (any) takeMessages(client);
    if (ended) {
        // A game client that leaves in the middle of its game is worth a line.
        if (client.room && client.room->playing())
            m_log.push_back(std::string(serverName(client.server)) + " connection " + std::to_string(client.number) +
                            ": the client hung up during its game");
        // Closed after takeMessages, because closing clears the input buffer and the socket that
        // the answers need.
        closeClient(client);
    }
    return any || ended;
}

// Cuts the input buffer into whole messages, then opens, records and answers each in order. TCP
// keeps no message borders, so one read may bring several messages or a part of one; a part stays
// in client.in for the next read. The fd is tested on each turn since answering can close the
// client.
void LoginStandIn::takeMessages(Client& client) {
    const size_t header = static_cast<size_t>(CCommMsg::kHeaderSize);
    bool taken = false;
    while (client.fd >= 0 && client.in.size() >= header) {
        int id = 0;
        int body = 0;
        if (!CCommMsg::CheckInfo(client.in.data(), &id, &body)) {
            drop(client, "bytes that do not open as a message");
            return;
        }
        // Checked before the body is waited for or copied, so `whole` below is at most kRingSize
        // and fits the buffer.
        if (body < 0 || body > maxBody()) {
            drop(client, "header announces a body of " + std::to_string(body) + " bytes (at most " +
                             std::to_string(maxBody()) + ")");
            return;
        }
        const size_t whole = header + static_cast<size_t>(body);
        // Leaves the loop rather than the method: the deadline bookkeeping at the end has to run
        // for the unfinished message.
        if (client.in.size() < whole) break;
        // Opened (unscrambled, inflated) in a buffer of the client's own read-buffer size.
        std::vector<char> open(static_cast<size_t>(cNet::kRingSize));
        std::memcpy(open.data(), client.in.data(), whole);
        // Removed before it is answered, so the buffer already starts at the next message whatever
        // the answer does to the connection.
        client.in.erase(0, whole);
        taken = true;
        const int plain = CCommMsg::OpenInPlace(open.data(), static_cast<int>(open.size()));
        if (plain < CCommMsg::kHeaderSize) {
            drop(client, "message " + std::to_string(id) + " does not open");
            return;
        }
        // The id is read again from the opened header, at offset 2, and this one is recorded and
        // answered; the id from CheckInfo serves only the log line above.
        int16_t plainId = 0;
        std::memcpy(&plainId, open.data() + 2, sizeof(plainId));
        Received message;
        message.server = client.server;
        message.id = plainId;
        message.body.assign(open.data() + header, static_cast<size_t>(plain) - header);
        ++m_receivedCounts[message.id];
        m_lastBodies[message.id] = message.body;
        m_received.push_back(message);
        // The list is trimmed in blocks: at twice kReceivedKept the older half goes and
        // m_receivedDropped grows by the same number. Position plus dropped count thus remains a
        // message's number since the start, which serveUntilStopped uses. The counts and last
        // bodies are kept apart and lose nothing.
        if (m_received.size() >= 2 * kReceivedKept) {
            m_received.erase(m_received.begin(), m_received.begin() + static_cast<std::ptrdiff_t>(kReceivedKept));
            m_receivedDropped += kReceivedKept;
        }
        // While this index is set, target directs replies to the asking client instead of the
        // newest one. It is computed from the element's address, so `client` must be an element of
        // m_clients.
        m_answering = static_cast<int>(&client - m_clients.data());
        answer(client.server, message);
        m_answering = -1;
    }
    if (client.in.empty()) {
        // Nothing is left over, so no deadline runs. This also covers a client closed while it was
        // answered, as closing empties the buffer.
        client.begunAtMs = -1;
    } else if (taken || client.begunAtMs < 0) {
        // The time is set when a new partial message begins. Further bytes of the same message do
        // not move it, so a client sending one byte now and then still meets the deadline.
        client.begunAtMs = nowMs();
    }
}

// Picks the answers by server and message id. One request can bring several replies, sent in the
// order written here. Game messages not named here go to answerRoom; an unnamed master message
// gets no answer but has already been recorded by takeMessages.
void LoginStandIn::answer(int server, const Received& message) {
    if (message.id == 100) {  // keep-alive -> its answer, on either server
        reply(server, 101, std::string());
    } else if (server == kMaster && message.id == 4001) {
        std::string body;
        put<int32_t>(body, m_script.destResult);
        body += destBody();
        reply(kMaster, 16000, body);
    } else if (server == kGame && (message.id == 9001 || message.id == 9003)) {
        reply(kGame, 16004, mapKindBody());
    } else if (server == kGame && message.id == 10030) {
        // The login block goes out first and the packets below follow it. With a delay set in the
        // script, each of them waits in turn: at 100 ms, five replies take 500 ms.
        reply(kGame, 16006, acceptLoginBody());
        std::string time;
        put<int64_t>(time, m_script.serverTime);
        reply(kGame, 25030, time);
        // The inventory follows every login; after a reconnect it is what ends the client's reconnect wait.
        if (m_script.sendItemList) reply(kGame, 19015, std::string(2, '\0'));
        if (m_script.sendLastLoginPacket) reply(kGame, 25191, std::string());
        // The story progress: no stage played yet (an empty list opens the story).
        if (m_script.sendStoryStageList) reply(kGame, 25068, std::string(2, '\0'));
    } else if (server == kGame && message.id == 15028) {
        std::string time;
        put<int64_t>(time, m_script.serverTime);
        reply(kGame, 25030, time);
    } else if (server == kGame && message.id == 15080) {
        // The free boxes are full again: last opened now.
        std::string refill;
        put<int64_t>(refill, m_script.serverTime);
        put<int32_t>(refill, m_script.freeBoxes);
        put<int64_t>(refill, m_script.serverTime);
        reply(kGame, 25130, refill);
    } else if (server == kMaster && message.id == 4002) {
        std::string body;
        put<int32_t>(body, m_script.accountFound);
        put<int32_t>(body, 0);
        reply(kMaster, 16001, body + accountRecord());
    } else if (server == kMaster && message.id == 4003) {
        std::string body;
        put<int32_t>(body, m_script.jpA);
        put<int32_t>(body, m_script.jpB);
        reply(kMaster, 16002, body + accountRecord());
    } else if (server == kMaster && message.id == 4004) {
        std::string body;
        put<int32_t>(body, m_script.jpUsingResult);
        reply(kMaster, 16003, body);
    } else if (server == kGame && message.id == 10050) {
        // One number stands before the record here, while the master's 16001 carries two.
        std::string body;
        put<int32_t>(body, m_script.accountFound);
        reply(kGame, 18065, body + accountRecord());
    } else if (server == kGame && message.id == 10051) {
        std::string body;
        put<int32_t>(body, m_script.jpUsingResult);
        reply(kGame, 18066, body);
    } else if (server == kGame && message.id == 15137) {
        reply(kGame, 25214, loginTimeBody());
    } else if (server == kGame && message.id == 10008) {
        reply(kGame, 18002, userDetailBody(message.body));
    } else if (server == kGame) {
        answerRoom(message);
    }
}

// Returns the raw bytes of the record, so the memory layout of USERINFO is the wire layout. The
// empty braces zero the fields not set here.
std::string LoginStandIn::accountRecord() const {
    USERINFO user{};
    user.userUID = m_script.accountUID;
    copyText(user.NickName, sizeof(user.NickName), m_script.accountNick);
    user.exp = m_script.accountExp;
    user.UNum = 21;
    return std::string(reinterpret_cast<const char*>(&user), sizeof(user));
}

std::string LoginStandIn::loginTimeBody() const {
    stCUMLATIVE_LOGINTIME record{};
    record.nCumlative_LoginTime_ResetTime = m_script.serverTime + 86400;
    record.nCumlative_LoginTime_UpdateTime = m_script.serverTime;
    return std::string(reinterpret_cast<const char*>(&record), sizeof(record));
}

// The scripted way to send: answers and version greetings pass here, where the script can silence
// an id, delay it or replace its body. Silence is checked first, so a silenced reply costs no
// delay. The delay sleeps on the polling thread, holding up all clients and rooms.
void LoginStandIn::reply(int server, int id, const std::string& body) {
    if (std::find(m_script.silent.begin(), m_script.silent.end(), id) != m_script.silent.end()) return;
    Client* client = target(server);
    if (!client) return;
    if (m_script.answerDelayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(m_script.answerDelayMs));
    const auto replaced = m_script.bodyOverride.find(id);
    send(*client, id, replaced != m_script.bodyOverride.end() ? replaced->second : body);
}

// Finds the receiver of a message. During an answer this is the asking client, and if its
// connection has closed the result is null rather than some other client. Otherwise, or for the
// other server, it is the newest open connection.
LoginStandIn::Client* LoginStandIn::target(int server) {
    if (m_answering >= 0) {
        Client& asking = m_clients[static_cast<size_t>(m_answering)];
        if (asking.server == server) return asking.fd >= 0 ? &asking : nullptr;
    }
    for (auto it = m_clients.rbegin(); it != m_clients.rend(); ++it) {
        if (it->server == server && it->fd >= 0) return &*it;
    }
    return nullptr;
}

// Sends without the script's silence, delay and replaced bodies. False when the server number is
// unknown, no client is connected, or the connection failed while writing.
bool LoginStandIn::push(int server, int id, const std::string& body) {
    Client* client = server == kMaster || server == kGame ? target(server) : nullptr;
    return client && send(*client, id, body);
}

bool LoginStandIn::send(Client& client, int id, const std::string& body) {
    // New bytes go behind those still waiting, so messages leave in the order of their sequence
    // numbers and never inside a half-written one.
    client.out += wireMessage(id, body, ++client.sequence);
    return flush(client);
}

// Writes as much as the socket takes. True means the connection is still open, not that everything
// has left: the rest stays in client.out and poll continues when the socket is writable.
bool LoginStandIn::flush(Client& client) {
    std::string& out = client.out;
    while (!out.empty() && client.fd >= 0) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error code; without it SIGPIPE
        // would by default end the process.
        const ssize_t n = ::send(client.fd, out.data(), out.size(), MSG_NOSIGNAL);
        if (n > 0) {
            out.erase(0, static_cast<size_t>(n));
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
        closeClient(client);
        return false;
    }
    return client.fd >= 0;
}

void LoginStandIn::drop(Client& client, const std::string& why) {
    m_log.push_back(std::string(serverName(client.server)) + " connection " + std::to_string(client.number) + ": " +
                    why + "; closed");
    closeClient(client);
}

// Closes the socket but leaves the element in m_clients, as callers still use the reference; poll
// erases it later. A second call does nothing more, because fd is -1 by then.
void LoginStandIn::closeClient(Client& client) {
    if (client.fd >= 0) ::close(client.fd);
    client.fd = -1;
    client.in.clear();
    client.out.clear();
    client.begunAtMs = -1;
}

void LoginStandIn::closeClients() {
    for (Client& client : m_clients) closeClient(client);
    m_clients.clear();
}

int LoginStandIn::count(int id) const {
    const auto found = m_receivedCounts.find(id);
    return found == m_receivedCounts.end() ? 0 : found->second;
}

// Empty both for an id never received and for a message without a body; count tells the two apart.
std::string LoginStandIn::last(int id) const {
    const auto found = m_lastBodies.find(id);
    return found == m_lastBodies.end() ? std::string() : found->second;
}

std::string LoginStandIn::versionBody(int32_t min, int32_t max) {
    std::string body;
    put<int32_t>(body, min);
    put<int32_t>(body, max);
    return body;
}

std::string LoginStandIn::destBody() const {
    Ms_DestServerInfo dest{};
    copyText(dest.IP, sizeof(dest.IP), m_script.gameHost);
    // The bound port, not the requested one, so the client finds the game server even when the
    // system picked the port.
    dest.Port = m_port[kGame];
    dest.SeqNo = m_script.seqNo;
    dest.GroupNo = m_script.groupNo;
    dest.ChanNo = m_script.chanNo;
    dest.SNum = m_script.serverNo;
    dest.bTest = m_script.reviewMode;
    return std::string(reinterpret_cast<const char*>(&dest), sizeof(dest));
}

// The version window, then a text with a 16-bit length before it, then a zero: with the 8
// characters used here, 4 + 4 + 2 + 8 + 4 = 22 bytes.
std::string LoginStandIn::gameVersionBody() const {
    std::string body = versionBody(m_script.gameMinVersion, m_script.gameMaxVersion);
    const std::string text = "stand-in";
    put<int16_t>(body, static_cast<int16_t>(text.size()));
    body += text;
    put<int32_t>(body, 0);
    return body;
}

std::string LoginStandIn::mapKindBody() const {
    std::string body;
    put<int32_t>(body, m_script.mapKind);
    put<int32_t>(body, m_script.observe);
    return body;
}

USERINFO LoginStandIn::clientUser() const {
    USERINFO user{};
    user.userUID = m_script.userUID;
    copyText(user.NickName, sizeof(user.NickName), m_script.nickName);
    user.exp = m_script.exp;
    user.weekRankScore = m_script.rankScore;
    user.stCharInfo.itemInfoUID = m_script.cardItem;
    user.tUserMoney = m_script.money;
    user.UNum = 11;
    return user;
}

std::string LoginStandIn::userDetailBody(const std::string& asked) const {
    // Connection number, user id: only the player's own record is known (1: no such user).
    std::string body;
    // The id lies at offset 4 and takes 8 bytes, so the size test for 12 must come before the
    // read.
    if (asked.size() < 12 || get<int64_t>(asked, 4) != m_script.userUID) {
        put<int32_t>(body, 1);
        return body;
    }
    _FRIEND_INFO detail{};
    detail.userUID = m_script.userUID;
    copyText(detail.NickName, sizeof(detail.NickName), m_script.nickName);
    detail.exp = m_script.exp;
    put<int32_t>(body, 0);
    return body.append(reinterpret_cast<const char*>(&detail), sizeof(detail));
}

std::string LoginStandIn::acceptLoginBody() const {
    std::string block(kPlayerBlockSize, '\0');
    USERINFO user = clientUser();
    // The day's login time runs until a day after the server time (no reset pending at login).
    std::memcpy(&user.stCumlative_loginTime, loginTimeBody().data(), sizeof(user.stCumlative_loginTime));
    std::memcpy(&block[0], &user, sizeof(user));
    std::memcpy(&block[2595], &m_script.groupNumber, sizeof(int16_t));
    std::memcpy(&block[2597], &m_script.channelNumber, sizeof(int16_t));
    std::string body = block;
    _WEEK_DATA week{};
    week.m_Week = 12;
    // The week runs from an hour before the server time to a day after it, so the login falls
    // inside it.
    week.m_WeekStartTime = m_script.serverTime - 3600;
    week.m_WeekEndTime = m_script.serverTime + 86400;
    body.append(reinterpret_cast<const char*>(&week), sizeof(week));
    put<int64_t>(body, m_script.serverTime);
    put<int64_t>(body, m_script.serverTime + 600);
    put<int32_t>(body, m_script.newLogin);
    put<int32_t>(body, 32400);
    put<int64_t>(body, 0);
    return body;
}

// Builds the bytes of one message as they go on the wire: header and body are put together,
// prepared into a separate copy, and that copy is stamped with the sequence number and encoded.
// Returns an empty string when the preparation fails.
std::string wireMessage(int id, const std::string& body, uint16_t sequence) {
    CCommMsg message;
    message.SetHeader(id, CCommMsg::kHeaderSize + static_cast<int>(body.size()));
    void* where = nullptr;
    if (!body.empty()) message.PushData(&where, body.data(), static_cast<int>(body.size()));
    std::vector<char> copy(static_cast<size_t>(message.GetTotalSize()) + 64);
    const int size = CCommMsg::PrepareSendCopy(message.GetData(), message.GetTotalSize(), copy.data(),
                                               static_cast<int>(copy.size()));
    if (size <= 0) return std::string();
    CCommMsg::StampAndEncode(copy.data(), size, sequence);
    return std::string(copy.data(), static_cast<size_t>(size));
}

namespace {

/// Serves until a signal stops it, printing what was received, the game packets sent (their milestones, or all
/// with `trace`) with the game events after each, and the log. The messages received and the milestones sent are
/// printed only with `messages` (the run's ORVITH_VERBOSE=1); `trace` prints every packet sent.
void serveUntilStopped(LoginStandIn& server, bool trace, bool messages) {
    size_t shown = 0;
    size_t logged = 0;
    size_t sent = 0;
    size_t told = 0;
    // The game's milestones among the packets sent: start, turns, throws, game over.
    const auto milestone = [trace, messages](int id) {
        return trace || (messages && (id == 18020 || id == 21011 || id == 21013 || id == 19010));
    };
    while (!g_stop) {
        server.poll(10);
        const size_t dropped = server.receivedDropped();
        // `shown` counts from the first message ever received, while received() may have lost its
        // oldest. With 50 dropped and 60 shown, the next one is at index 10; messages dropped
        // before they were printed are skipped.
        shown = std::max(shown, dropped);
        for (; shown - dropped < server.received().size(); ++shown) {
            const Received& message = server.received()[shown - dropped];
            // The loop still steps `shown` forward, so unprinted messages count as dealt with.
            if (!messages) continue;
            std::fprintf(stderr, "stand-in: %s %d (%zu bytes)\n", serverName(message.server), message.id,
                         message.body.size());
        }
        // What was sent after what was received: a request's answers follow it, each packet's money and
        // cities after it.
        for (; sent < server.gamePackets().size(); ++sent) {
            if (milestone(server.gamePackets()[sent]))
                std::fprintf(stderr, "stand-in: game sent %d\n", server.gamePackets()[sent]);
            // Each event carries the index of its packet, so those up to the current packet are
            // printed now, whether or not the packet itself was.
            for (; told < server.gameEvents().size() && server.gameEvents()[told].packet <= sent; ++told)
                std::fprintf(stderr, "stand-in: %s\n", server.gameEvents()[told].text.c_str());
        }
        for (; logged < server.log().size(); ++logged) {
            std::fprintf(stderr, "stand-in: %s\n", server.log()[logged].c_str());
        }
    }
}

}  // namespace

// Reads the options as name and value pairs, starts both servers and serves until SIGINT or
// SIGTERM. Returns 0 after a signal, 1 when a port cannot be listened on, 2 for a bad command
// line.
int runMain(int argc, char** argv) {
    unsigned short ports[2] = {0, 0};
    Script script;
    bool trace = false;
    // The quick match's tables and turn-state rows: the package's, as the desktop run uses them.
    if (const char* package = std::getenv("ORVITH_PACKAGE_DIR")) {
        // Set before the options are read, so --tables and --rows override it. The rows prefix is
        // not derived again from a later --tables.
        script.game.tablesDir = std::string(package) + "/Data";
        script.game.rowsPrefix = script.game.tablesDir + "/TurnState";
    }
    const char* usage = "[--master-port N] [--game-port N] [--tables DIR] [--rows PREFIX] [--game-speed N] [--turns N]"
                        " [--seed N] [--clock FILE] [--trace 0|1] [--close-after PACKETS | --close-every PACKETS]"
                        " [--late-turn N --late-ms MS] [--answer-delay-ms MS]\n";
    for (int i = 1; i < argc; i += 2) {
        const std::string name = argv[i];
        if (i + 1 >= argc) {
            std::fprintf(stderr, "usage: %s %s", argv[0], usage);
            return 2;
        }
        if (name == "--rows") {
            script.game.rowsPrefix = argv[i + 1];
            continue;
        }
        if (name == "--tables") {
            // The board, prices, balance options and computer players of the quick match.
            script.game.tablesDir = argv[i + 1];
            continue;
        }
        if (name == "--seed") {
            // The first game's random draws (the games after it take the next seeds).
            char* end = nullptr;
            // strtoull reports overflow through errno and leaves it alone on success, so it must
            // be cleared first. It also accepts a minus sign, hence the separate test for one.
            errno = 0;
            const unsigned long long seed = std::strtoull(argv[i + 1], &end, 10);
            if (end == argv[i + 1] || *end != '\0' || argv[i + 1][0] == '-' || errno != 0 || seed > UINT32_MAX) {
                std::fprintf(stderr, "bad seed %s\n", argv[i + 1]);
                return 2;
            }
            // The check above keeps the value within 32 bits. For the time set next, seed 5 gives
            // the fixed time plus 4 seconds and seed 0 one second before it.
            script.game.seed = static_cast<uint32_t>(seed);
            // The login's server time moves with it (a second a seed, seed 1 at the fixed time): the client
            // seeds its rules engine's draws with that time, so the story's dice follow the seed too.
            script.serverTime = Script().serverTime + static_cast<int64_t>(seed % kServerTimeSeeds) - 1;
            continue;
        }
        if (name == "--clock") {
            // The games follow the client's stepped clock (a --fast desktop run's ORVITH_CLOCK_FILE).
            script.clockFile = argv[i + 1];
            continue;
        }
        if (name == "--trace") {
            // Every game packet sent is printed, not only the milestones.
            trace = std::strcmp(argv[i + 1], "1") == 0;
            continue;
        }
        // All options from here on take a number from 0 to 65535, so ports fit their type. An
        // option with a narrower range tests it in its own condition, and a value outside it ends
        // in the usage message: --turns 0, for example.
        char* end = nullptr;
        const long value = std::strtol(argv[i + 1], &end, 10);
        if (end == argv[i + 1] || *end != '\0' || value < 0 || value > 65535) {
            std::fprintf(stderr, "bad number %s\n", argv[i + 1]);
            return 2;
        }
        if (name == "--master-port") {
            ports[kMaster] = static_cast<unsigned short>(value);
        } else if (name == "--game-port") {
            ports[kGame] = static_cast<unsigned short>(value);
        } else if (name == "--game-speed" && value >= 1 && value <= 1000) {
            script.gameSpeed = static_cast<int>(value);
        } else if (name == "--turns" && value >= 1 && value <= 100) {
            script.game.turns = static_cast<int>(value);
        } else if (name == "--close-after" || name == "--close-every") {
            // The first game's connection, or every game's.
            script.closeMidGameAfter = static_cast<int>(value);
            // Both options write the same two fields, so the last one given decides.
            script.closeEveryGame = name == "--close-every";
        } else if (name == "--late-turn" && value >= 1) {
            script.lateTurn = static_cast<int>(value);
        } else if (name == "--late-ms") {
            script.lateTurnMs = static_cast<int>(value);
        } else if (name == "--answer-delay-ms") {
            // Each answer to a request comes that much wall time later, as from a slow server.
            script.answerDelayMs = static_cast<int>(value);
        } else {
            std::fprintf(stderr, "usage: %s %s", argv[0], usage);
            return 2;
        }
    }
    // Installed before the servers start, so an early signal is remembered and the serving loop
    // ends at once.
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    LoginStandIn server(script, ports[kMaster], ports[kGame]);
    // A bound socket has a nonzero port, so 0 marks a listen that failed.
    if (server.masterPort() == 0 || server.gamePort() == 0) {
        std::fprintf(stderr, "cannot listen on 127.0.0.1\n");
        return 1;
    }
    // The ports go to stdout and everything else to stderr, so a starting program can read them
    // when the system picked them. The flush matters because a piped stdout is buffered and the
    // loop below runs until a signal.
    std::printf("master %u game %u\n", server.masterPort(), server.gamePort());
    std::fflush(stdout);
    const char* verbose = std::getenv("ORVITH_VERBOSE");
    serveUntilStopped(server, trace, verbose && std::strcmp(verbose, "1") == 0);
    return 0;
}

}  // namespace standin
