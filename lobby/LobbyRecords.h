// @file Records of the lobby's own messages.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

/// A game the server played for the absent player, shown once by the lobby (24 bytes).
struct USER_AUTOPLAY_HISTORY {
    int32_t isVictory;  ///< +0
    int64_t rankPoint;  ///< +4
    int64_t gold;       ///< +12
    int32_t isDisplay;  ///< +20
};

#pragma pack(pop)

static_assert(sizeof(USER_AUTOPLAY_HISTORY) == 24 && offsetof(USER_AUTOPLAY_HISTORY, rankPoint) == 4 &&
                  offsetof(USER_AUTOPLAY_HISTORY, gold) == 12 && offsetof(USER_AUTOPLAY_HISTORY, isDisplay) == 20,
              "USER_AUTOPLAY_HISTORY is 24 bytes");
