// @file The game-server stand-in's clan home answers: entering, moving and leaving the home.
#include <cstdint>
#include <cstring>
#include <string>

#include "host/server/cLoginStandIn.h"

namespace standin {

namespace {

template <class T>
void putValue(std::string& out, T value) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    out.append(bytes, sizeof(T));
}

template <class T>
T valueAt(const std::string& in, size_t at) {
    T value{};
    std::memcpy(&value, in.data() + at, sizeof(T));
    return value;
}

}  // namespace

bool LoginStandIn::answerClanHome(const Received& message) {
    constexpr int kGame = 1;
    const std::string& in = message.body;
    switch (message.id) {
        case 15105: {  // enter: clan id, first flag, x, y -> 25147 full list holding the player alone
            if (in.size() < 13) return true;
            m_homePosX = valueAt<int16_t>(in, 9);
            m_homePosY = valueAt<int16_t>(in, 11);
            std::string body;
            putValue<uint8_t>(body, 1);
            putValue<uint16_t>(body, 1);
            putValue<int64_t>(body, m_script.userUID);  // +0 uid
            putValue<int32_t>(body, m_script.homeCardItem);  // +8 card
            putValue<int32_t>(body, 0);                  // +12 upgrade level
            putValue<int32_t>(body, 0);                  // +16 slot
            putValue<int16_t>(body, m_homePosX);         // +20
            putValue<int16_t>(body, m_homePosY);         // +22
            putValue<int32_t>(body, 1);                  // +24 colour
            putValue<int32_t>(body, 0);                  // +28 rank
            reply(kGame, 25147, body);
            return true;
        }
        case 15106: {  // move: x, y -> 25148 (result, uid, x, y)
            if (in.size() < 4) return true;
            std::string body;
            putValue<int32_t>(body, m_script.homeMoveResult);
            putValue<int64_t>(body, m_script.userUID);
            putValue<int16_t>(body, valueAt<int16_t>(in, 0));
            putValue<int16_t>(body, valueAt<int16_t>(in, 2));
            reply(kGame, 25148, body);
            return true;
        }
        case 15107:  // leave: no answer
            return true;
        default: return false;
    }
}

}  // namespace standin
