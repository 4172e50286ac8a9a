// @file The game-server stand-in's friend presence and observing answers.
#include <cstring>
#include <string>

#include "host/server/cLoginStandIn.h"

namespace standin {

bool LoginStandIn::answerObserve(const Received& message) {
    constexpr int kGame = 1;
    const std::string& in = message.body;
    switch (message.id) {
        case 13028:  // friends' presence -> 24000 as scripted
            if (!m_script.friendPresenceBody.empty()) reply(kGame, 24000, m_script.friendPresenceBody);
            return true;
        case 13029:  // bookmarked friends' presence -> 24001 as scripted
            if (!m_script.bookmarkPresenceBody.empty()) reply(kGame, 24001, m_script.bookmarkPresenceBody);
            return true;
        case 15085:  // enter an observed room -> 25181, or 25182 when no room is scripted
            if (!m_script.observeEnterBody.empty()) {
                reply(kGame, 25181, m_script.observeEnterBody);
            } else if (!m_script.observeFailBody.empty()) {
                reply(kGame, 25182, m_script.observeFailBody);
            }
            return true;
        case 15087: {  // leave the observed room: room number, uid -> 25184 (room number, uid)
            if (in.size() < 12) return true;
            reply(kGame, 25184, in.substr(0, 12));
            return true;
        }
        default:
            return false;
    }
}

}  // namespace standin
