// @file Test helper: a player seated in the room with a user id and a team.
#pragma once

#include <cstring>

#include "data/cRoom.h"

namespace roomtest {

/// Seats a user (only the user id and the play-state team filled) at a client seat.
inline void seatPlayer(cRoom& room, int seat, int64_t uid, uint8_t team) {
    USERINFO user;
    std::memset(&user, 0, sizeof(user));
    user.userUID = uid;
    PLAYSTATE state;
    std::memset(&state, 0, sizeof(state));
    state.Team = team;
    room.SetPlayerInfo(seat, &user, &state, nullptr);
}

}  // namespace roomtest
