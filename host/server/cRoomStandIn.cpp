// @file The game-server stand-in's room protocol: instance items, rooms, channels, ready, start and leave.
#include <cstring>
#include <string>

#include "data/cPlayer.h"
#include "data/cRoom.h"
#include "host/server/cLoginStandIn.h"

namespace standin {
namespace {

template <class T>
void put(std::string& out, T value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof(value));
}
template <class T>
T get(const std::string& body, size_t offset) {
    T value{};
    if (offset + sizeof(T) <= body.size()) std::memcpy(&value, body.data() + offset, sizeof(T));
    return value;
}

}  // namespace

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
        case 9007: {  // leave -> 16011 out-room state
            std::string body;
            put<int32_t>(body, m_script.outRoomState);
            reply(kGame, 16011, body);
            m_room.clear();
            return true;
        }
        default:
            return answerObserve(message);
    }
}

}  // namespace standin
