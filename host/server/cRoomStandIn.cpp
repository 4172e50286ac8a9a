// @file The game-server stand-in's room protocol: instance items, rooms, channels, ready, start and leave.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "data/cPlayer.h"
#include "data/cRoom.h"
#include "host/engine/Clock.h"
#include "host/server/StandInBytes.h"
#include "host/server/cLoginStandIn.h"
#include "rules/GamePacketRecords.h"

namespace standin {
namespace {

/// Ids of the requests of a game in play (the room's own checks decide what they do).
/// Engine-clock milliseconds from the loading flags (25065) to the game start (18020): the next step, so the
/// flags go out first.
constexpr int64_t kGameStartDelayMs = 0;

bool isGameRequest(int id) { return id >= 12008 && id <= 15141 && id != 15044 && id != 15085 && id != 15087; }

}  // namespace

int64_t LoginStandIn::gameClockMs() {
    if (m_script.clockFile.empty()) return static_cast<int64_t>(gfx::Clock::tickNanoseconds() / 1000000u);
    if (m_clockFd < 0) m_clockFd = ::open(m_script.clockFile.c_str(), O_RDONLY | O_CLOEXEC);
    unsigned char bytes[8];
    if (m_clockFd < 0 || ::pread(m_clockFd, bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes))
        return m_clockMs;  // not written yet: the clock stands still
    uint64_t ms = 0;
    for (int i = 7; i >= 0; --i) ms = (ms << 8) | bytes[i];
    // The client's clock never goes back; a torn or older read keeps the last time.
    m_clockMs = std::max(m_clockMs, static_cast<int64_t>(ms & 0x7fffffffffffffffull));
    return m_clockMs;
}

std::string LoginStandIn::userEnterBody(int32_t serverSeat, const USERINFO& user) {
    std::string body;
    put<int32_t>(body, serverSeat);
    put<int32_t>(body, 0);
    body.append(reinterpret_cast<const char*>(&user), sizeof(user));
    body.append(sizeof(stFAMILY_ROOM_INFO), '\0');
    return body;
}

LoginStandIn::Client* LoginStandIn::clientByNumber(int number) {
    for (Client& client : m_clients) {
        if (client.number == number) return client.fd >= 0 ? &client : nullptr;
    }
    return nullptr;
}

GameRoomStandIn* LoginStandIn::gameRoom() {
    Client* client = target(1);
    return client ? client->room.get() : nullptr;
}

int LoginStandIn::gamePacketsSent() const {
    for (auto it = m_clients.rbegin(); it != m_clients.rend(); ++it) {
        if (it->server == 1 && it->fd >= 0) return it->gamePackets;
    }
    return 0;
}

void LoginStandIn::openGameRoom(Client& client, const ROOMINFO& info) {
    const int number = client.number;
    // Each room draws from its own seed: the first game of a run plays the script's seed, the next ones differ.
    RoomRules rules = m_script.game;
    rules.seed = m_script.game.seed + static_cast<uint32_t>(m_roomsOpened++);
    client.room = std::make_shared<GameRoomStandIn>(
        rules, [this, number](int id, const std::string& body) { sendGamePacket(number, id, body); });
    client.tickedAtMs = -1;
    client.gamePackets = 0;
    client.turnChanges = 0;
    client.holdUntilMs = -1;
    client.held.clear();
    client.room->seat(clientUser(), info);
    if (!client.room->tablesError().empty()) {
        m_log.push_back("game connection " + std::to_string(number) + ": " + client.room->tablesError() +
                        "; the room plays no game");
    }
    // The computer players take their seats, then the match is made.
    for (int seat = 1; seat < 4; ++seat) {
        const USERINFO& user = client.room->user(seat);
        if (user.userUID != 0) send(client, 19006, userEnterBody(seat, user));
    }
    std::string start;
    put<int32_t>(start, m_script.game.mapKind);
    send(client, 18027, start);
}

void LoginStandIn::sendGamePacket(int number, int id, const std::string& body) {
    Client* client = clientByNumber(number);
    if (!client) return;
    ++m_gamePacketsTotal;
    if (id == SC_TURN_CHANGED && ++client->turnChanges == m_script.lateTurn && m_script.lateTurnMs > 0) {
        client->holdUntilMs = gameClockMs() + m_script.lateTurnMs;
        m_log.push_back("game connection " + std::to_string(number) + ": turn change " +
                        std::to_string(client->turnChanges) + " held for " + std::to_string(m_script.lateTurnMs) +
                        " ms of the game clock (fault switch)");
    }
    if (client->holdUntilMs >= 0) {
        client->held.emplace_back(id, body);
        return;
    }
    if (m_script.closeMidGameAfter >= 0 && client->gamePackets >= m_script.closeMidGameAfter &&
        (m_gamesClosed == 0 || m_script.closeEveryGame)) {
        ++m_gamesClosed;
        drop(*client, "closed mid-game after " + std::to_string(client->gamePackets) + " game packets (fault switch)");
        return;
    }
    ++client->gamePackets;
    if (id == SC_GAMEOVERRESULT && client->room) {
        // The player's record keeps what the game paid (its next login and match start from there).
        const USERINFO& me = client->room->user(0);
        m_script.exp = me.exp;
        m_script.rankScore = me.weekRankScore;
    }
    m_gamePacketIds.push_back(id);
    const std::string what = GameRoomStandIn::describe(id, body);
    if (!what.empty())
        m_gameEvents.push_back({m_gamePacketIds.size() - 1, "game connection " + std::to_string(number) + ": " + what});
    send(*client, id, body);
}

void LoginStandIn::stepRooms() {
    const int64_t now = gameClockMs();
    for (size_t i = 0; i < m_clients.size(); ++i) {
        // A step may close this client or send to it; it is looked up again by index each time.
        if (m_clients[i].fd < 0 || !m_clients[i].room) continue;
        const int number = m_clients[i].number;
        std::shared_ptr<GameRoomStandIn> room = m_clients[i].room;
        if (m_clients[i].startAtMs >= 0 && now >= m_clients[i].startAtMs) {
            m_clients[i].startAtMs = -1;
            m_clients[i].tickedAtMs = -1;
            room->start();
            if (!clientByNumber(number)) continue;
        }
        if (!room->playing()) continue;
        if (m_clients[i].holdUntilMs >= 0) {
            if (now < m_clients[i].holdUntilMs) continue;
            m_clients[i].holdUntilMs = -1;
            std::vector<std::pair<int, std::string>> held;
            held.swap(m_clients[i].held);
            for (const auto& packet : held) sendGamePacket(number, packet.first, packet.second);
            if (!clientByNumber(number)) continue;
            m_clients[i].tickedAtMs = now;
        }
        if (m_clients[i].tickedAtMs < 0) m_clients[i].tickedAtMs = now;
        const int64_t elapsed = now - m_clients[i].tickedAtMs;
        if (elapsed <= 0) continue;
        m_clients[i].tickedAtMs = now;
        const int64_t speed = m_script.gameSpeed > 0 ? m_script.gameSpeed : 1;
        // Long stalls of the clock are taken in pieces of at most 10 s of game time per step.
        room->advance(static_cast<uint32_t>(std::min<int64_t>(elapsed * speed, 10000)));
    }
}

std::string LoginStandIn::readyBody(int32_t serverSeat, uint8_t state, int32_t result) {
    std::string body;
    put<int32_t>(body, serverSeat);
    put<uint8_t>(body, state);
    put<int32_t>(body, result);
    return body;
}

std::string LoginStandIn::userEnterBody(int32_t serverSeat, int64_t uid, const std::string& nick) {
    std::string body;
    put<int32_t>(body, serverSeat);
    put<int32_t>(body, 0);
    USERINFO user{};
    user.userUID = uid;
    user.UNum = static_cast<int32_t>(uid % 1000);
    std::strncpy(user.NickName, nick.c_str(), sizeof(user.NickName) - 1);
    body.append(reinterpret_cast<const char*>(&user), sizeof(user));
    body.append(sizeof(stFAMILY_ROOM_INFO), '\0');
    return body;
}

std::string LoginStandIn::userOutBody(int64_t uid) {
    std::string body;
    put<int32_t>(body, 0);
    put<int32_t>(body, 0);
    put<int64_t>(body, uid);
    return body;
}

std::string LoginStandIn::masterChangeBody(int32_t unum, int64_t uid) {
    std::string body;
    put<int32_t>(body, 0);
    put<int32_t>(body, unum);
    put<int64_t>(body, uid);
    return body;
}

bool LoginStandIn::answerRoom(const Received& message) {
    constexpr int kGame = 1;
    const std::string& in = message.body;
    switch (message.id) {
        case 10032: {  // instance items -> 18043 result, recommended map
            std::string body;
            put<int32_t>(body, m_script.instanceResult);
            put<int32_t>(body, m_script.recommendMapKind);
            reply(kGame, 18043, body);
            return true;
        }
        case 9005: {  // create room: quick flag, ROOMINFO, value, friendly -> 16009 ROOMINFO
            if (in.size() < 1 + sizeof(ROOMINFO)) return true;
            ROOMINFO room{};
            std::memcpy(&room, in.data() + 1, sizeof(room));
            room.RoomNum = m_script.roomNum;
            room.nUniqueKey = m_script.roomKey;
            room.NowUserNum = 1;
            room.State = 0;
            room.stRoomPlayerInfo[0].bExist = 1;
            m_room.assign(reinterpret_cast<const char*>(&room), sizeof(room));
            reply(kGame, 16009, m_room);
            // A quick match seats three computer players and plays the rules engine's game.
            if (in[0] == 1 && m_answering >= 0) openGameRoom(m_clients[static_cast<size_t>(m_answering)], room);
            return true;
        }
        case 9004: {  // enter channel -> 16008 result, group, channel
            std::string body;
            put<int32_t>(body, m_script.enterChanResult);
            put<int16_t>(body, static_cast<int16_t>(get<int32_t>(in, 0)));
            put<int16_t>(body, static_cast<int16_t>(get<int32_t>(in, 4)));
            reply(kGame, 16008, body);
            return true;
        }
        case 9006:  // enter room -> 16010 as scripted
            if (!m_script.enterRoomBody.empty()) reply(kGame, 16010, m_script.enterRoomBody);
            return true;
        case 11003: {  // ready: user number, state -> 19001 for the sender's seat
            const uint8_t state = in.size() >= 5 ? static_cast<uint8_t>(in[4]) : 0;
            reply(kGame, 19001, readyBody(0, state, 0));
            return true;
        }
        case 10022:  // start -> 18020
            reply(kGame, 18020, std::string());
            return true;
        case 11013:  // match the room with others -> 20000
            reply(kGame, 20000, std::string());
            return true;
        case 10034:  // computer players asked for: a quick match seated them already
            return true;
        case 15044: {  // loading complete -> the game starts (18020 and the engine's first state)
            Client* client = m_answering >= 0 ? &m_clients[static_cast<size_t>(m_answering)] : nullptr;
            if (client && client->room && !client->room->playing() && !client->room->over() && client->startAtMs < 0) {
                // Every seat has loaded (25065: four loading flags, a result), then the game starts.
                std::string flags;
                for (int seat = 0; seat < 4; ++seat) put<int32_t>(flags, client->room->user(seat).userUID != 0 ? 1 : 0);
                put<int32_t>(flags, 0);
                send(*client, 25065, flags);
                // The game starts at the next step, after the flags.
                client->startAtMs = gameClockMs() + kGameStartDelayMs;
            }
            return true;
        }
        case 9007: {  // leave -> 16011 out-room state
            std::string body;
            put<int32_t>(body, m_script.outRoomState);
            reply(kGame, 16011, body);
            m_room.clear();
            if (m_answering >= 0) m_clients[static_cast<size_t>(m_answering)].room.reset();
            return true;
        }
        default:
            if (isGameRequest(message.id) && m_answering >= 0) {
                Client& client = m_clients[static_cast<size_t>(m_answering)];
                if (client.room && client.room->playing()) {
                    client.room->request(message.id, in);
                    return true;
                }
            }
            return answerObserve(message) || answerStory(message) || answerClanHome(message);
    }
}

}  // namespace standin
