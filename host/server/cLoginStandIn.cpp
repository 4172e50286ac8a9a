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
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "data/cPlayer.h"
#include "net/CCommMsg.h"
#include "net/GlobalWireRecords.h"

namespace standin {
namespace {

constexpr int kMaster = 0;
constexpr int kGame = 1;
constexpr size_t kPlayerBlockSize = 2644;

template <class T>
void put(std::string& out, T value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof(value));
}

void copyText(char* field, size_t size, const std::string& text) {
    std::memset(field, 0, size);
    std::memcpy(field, text.data(), std::min(text.size(), size - 1));
}

int listenOn(unsigned short port, unsigned short& bound) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return -1;
    int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    socklen_t length = sizeof(address);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || ::listen(fd, 4) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL, 0) | O_NONBLOCK);
    bound = ntohs(address.sin_port);
    return fd;
}

volatile std::sig_atomic_t g_stop = 0;
void onSignal(int) { g_stop = 1; }

}  // namespace

LoginStandIn::LoginStandIn(Script script, unsigned short masterPort, unsigned short gamePort)
    : m_script(std::move(script)) {
    m_listen[kMaster] = listenOn(masterPort, m_port[kMaster]);
    m_listen[kGame] = listenOn(gamePort, m_port[kGame]);
}

LoginStandIn::~LoginStandIn() {
    closeClients();
    for (int fd : m_listen) {
        if (fd >= 0) ::close(fd);
    }
}

bool LoginStandIn::poll(int timeoutMs) {
    pollfd fds[4];
    int count = 0;
    for (int server = 0; server < 2; ++server) {
        const int fd = m_client[server] >= 0 ? m_client[server] : m_listen[server];
        if (fd < 0) continue;
        short events = POLLIN;
        if (!m_out[server].empty()) events |= POLLOUT;
        fds[count++] = {fd, events, 0};
    }
    if (count == 0 || ::poll(fds, static_cast<nfds_t>(count), timeoutMs) <= 0) return false;
    bool any = false;
    for (int server = 0; server < 2; ++server) {
        if (m_client[server] < 0 && m_listen[server] >= 0) {
            const int fd = ::accept(m_listen[server], nullptr, nullptr);
            if (fd >= 0) {
                ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL, 0) | O_NONBLOCK);
                int on = 1;
                ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
                m_client[server] = fd;
                m_in[server].clear();
                m_out[server].clear();
                m_sequence[server] = 0;
                any = true;
                // Both servers speak first: their version window.
                if (server == kMaster) {
                    reply(kMaster, 4000, versionBody(m_script.masterMinVersion, m_script.masterMaxVersion));
                } else {
                    reply(kGame, 6000, gameVersionBody());
                }
            }
        }
        if (m_client[server] >= 0) {
            any = readFrom(server) || any;
            if (m_client[server] >= 0) flush(server);
        }
    }
    return any;
}

bool LoginStandIn::waitFor(int id, int count, int timeoutMs) {
    while (this->count(id) < count) {
        // A poll woken only to write out answers is no sign of silence.
        if (!poll(timeoutMs) && m_out[kMaster].empty() && m_out[kGame].empty()) return this->count(id) >= count;
    }
    return true;
}

bool LoginStandIn::readFrom(int server) {
    char buffer[65536];
    bool any = false;
    for (;;) {
        const ssize_t n = ::recv(m_client[server], buffer, sizeof(buffer), 0);
        if (n == 0) {
            closeClient(server);
            return true;
        }
        if (n < 0) break;
        m_in[server].append(buffer, static_cast<size_t>(n));
        any = true;
    }
    std::string& in = m_in[server];
    while (in.size() >= static_cast<size_t>(CCommMsg::kHeaderSize)) {
        int id = 0;
        int body = 0;
        if (!CCommMsg::CheckInfo(in.data(), &id, &body) || body < 0) {
            closeClient(server);
            return true;
        }
        const size_t whole = static_cast<size_t>(CCommMsg::kHeaderSize) + static_cast<size_t>(body);
        if (in.size() < whole) break;
        std::vector<char> open(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(whole));
        open.resize(open.size() + 1024 * 1024);
        const int plain = CCommMsg::OpenInPlace(open.data(), static_cast<int>(open.size()));
        in.erase(0, whole);
        if (plain < CCommMsg::kHeaderSize) {
            closeClient(server);
            return true;
        }
        int16_t plainId = 0;
        std::memcpy(&plainId, open.data() + 2, sizeof(plainId));
        Received message;
        message.server = server;
        message.id = plainId;
        message.body.assign(open.data() + CCommMsg::kHeaderSize,
                            static_cast<size_t>(plain - CCommMsg::kHeaderSize));
        m_received.push_back(message);
        answer(server, message);
        if (m_client[server] < 0) break;
    }
    return any;
}

void LoginStandIn::answer(int server, const Received& message) {
    if (server == kMaster && message.id == 4001) {
        std::string body;
        put<int32_t>(body, m_script.destResult);
        body += destBody();
        reply(kMaster, 16000, body);
    } else if (server == kGame && (message.id == 9001 || message.id == 9003)) {
        reply(kGame, 16004, mapKindBody());
    } else if (server == kGame && message.id == 10030) {
        reply(kGame, 16006, acceptLoginBody());
        std::string time;
        put<int64_t>(time, m_script.serverTime);
        reply(kGame, 25030, time);
        if (m_script.sendLastLoginPacket) reply(kGame, 25191, std::string());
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
        std::string body;
        put<int32_t>(body, m_script.accountFound);
        reply(kGame, 18065, body + accountRecord());
    } else if (server == kGame && message.id == 10051) {
        std::string body;
        put<int32_t>(body, m_script.jpUsingResult);
        reply(kGame, 18066, body);
    } else if (server == kGame && message.id == 15137) {
        reply(kGame, 25214, loginTimeBody());
    } else if (server == kGame) {
        answerRoom(message);
    }
}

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

void LoginStandIn::reply(int server, int id, const std::string& body) {
    if (std::find(m_script.silent.begin(), m_script.silent.end(), id) != m_script.silent.end()) return;
    const auto replaced = m_script.bodyOverride.find(id);
    push(server, id, replaced != m_script.bodyOverride.end() ? replaced->second : body);
}

bool LoginStandIn::push(int server, int id, const std::string& body) {
    if (server < 0 || server > 1 || m_client[server] < 0) return false;
    m_out[server] += wireMessage(id, body, ++m_sequence[server]);
    return flush(server);
}

bool LoginStandIn::flush(int server) {
    std::string& out = m_out[server];
    while (!out.empty() && m_client[server] >= 0) {
        const ssize_t n = ::send(m_client[server], out.data(), out.size(), MSG_NOSIGNAL);
        if (n > 0) {
            out.erase(0, static_cast<size_t>(n));
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
        closeClient(server);
        return false;
    }
    return true;
}

void LoginStandIn::closeClient(int server) {
    if (m_client[server] >= 0) ::close(m_client[server]);
    m_client[server] = -1;
    m_in[server].clear();
    m_out[server].clear();
}

void LoginStandIn::closeClients() {
    closeClient(kMaster);
    closeClient(kGame);
}

int LoginStandIn::count(int id) const {
    return static_cast<int>(std::count_if(m_received.begin(), m_received.end(),
                                          [id](const Received& message) { return message.id == id; }));
}

std::string LoginStandIn::last(int id) const {
    for (auto it = m_received.rbegin(); it != m_received.rend(); ++it) {
        if (it->id == id) return it->body;
    }
    return std::string();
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
    dest.Port = m_port[kGame];
    dest.SeqNo = m_script.seqNo;
    dest.GroupNo = m_script.groupNo;
    dest.ChanNo = m_script.chanNo;
    dest.SNum = m_script.serverNo;
    dest.bTest = m_script.reviewMode;
    return std::string(reinterpret_cast<const char*>(&dest), sizeof(dest));
}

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

std::string LoginStandIn::acceptLoginBody() const {
    std::string block(kPlayerBlockSize, '\0');
    USERINFO user{};
    user.userUID = m_script.userUID;
    copyText(user.NickName, sizeof(user.NickName), m_script.nickName);
    user.exp = m_script.exp;
    user.tUserMoney = m_script.money;
    user.UNum = 11;
    // The day's login time runs until a day after the server time (no reset pending at login).
    std::memcpy(&user.stCumlative_loginTime, loginTimeBody().data(), sizeof(user.stCumlative_loginTime));
    std::memcpy(&block[0], &user, sizeof(user));
    std::memcpy(&block[2595], &m_script.groupNumber, sizeof(int16_t));
    std::memcpy(&block[2597], &m_script.channelNumber, sizeof(int16_t));
    std::string body = block;
    _WEEK_DATA week{};
    week.m_Week = 12;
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

int runMain(int argc, char** argv) {
    unsigned short ports[2] = {0, 0};
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const long value = std::strtol(argv[i + 1], nullptr, 10);
        if (value < 0 || value > 65535) {
            std::fprintf(stderr, "bad port %s\n", argv[i + 1]);
            return 2;
        }
        if (name == "--master-port") {
            ports[kMaster] = static_cast<unsigned short>(value);
        } else if (name == "--game-port") {
            ports[kGame] = static_cast<unsigned short>(value);
        } else {
            std::fprintf(stderr, "usage: %s [--master-port N] [--game-port N]\n", argv[0]);
            return 2;
        }
    }
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    LoginStandIn server(Script(), ports[kMaster], ports[kGame]);
    if (server.masterPort() == 0 || server.gamePort() == 0) {
        std::fprintf(stderr, "cannot listen on 127.0.0.1\n");
        return 1;
    }
    std::printf("master %u game %u\n", server.masterPort(), server.gamePort());
    std::fflush(stdout);
    size_t shown = 0;
    while (!g_stop) {
        server.poll(100);
        // A client that left is replaced by the next one (a new run or a reconnect).
        for (; shown < server.received().size(); ++shown) {
            const Received& message = server.received()[shown];
            std::fprintf(stderr, "stand-in: %s %d (%zu bytes)\n", message.server == kMaster ? "master" : "game",
                         message.id, message.body.size());
        }
    }
    return 0;
}

}  // namespace standin
