// @file The 778-byte per-player record of the game-over packet.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "rules/ACTIVE_SKILL_INFO.h"

#pragma pack(push, 1)
/// One player's game-over result (778 bytes, packed), four of them head packet 19010. Only the fields the
/// controller and the result read are named; the rest is kept as sent.
struct GAMEOVERUSERINFO {
    int64_t userUID;                 ///< the player's user id; 0 = empty record
    uint8_t fields0[66];             ///< result fields kept for the result view
    uint8_t bLose;                   ///< 1 when the player lost
    uint8_t fields1[388];            ///< result fields kept for the result view
    ACTIVE_SKILL_INFO stSkill1;      ///< a skill shown with the result
    uint8_t fields2[8];              ///< result fields kept for the result view
    ACTIVE_SKILL_INFO stSkill2;      ///< a skill shown with the result
    ACTIVE_SKILL_INFO stSkill3;      ///< a skill shown with the result
    uint8_t fields3[97];             ///< result fields kept for the result view
    uint8_t bLosingStreak;           ///< the losing-streak flag
    uint8_t fields4[125];            ///< result fields kept for the result view

    /// Clears only the three skill records.
    GAMEOVERUSERINFO() {
        stSkill1.Clear();
        stSkill2.Clear();
        stSkill3.Clear();
    }
};
#pragma pack(pop)
static_assert(sizeof(GAMEOVERUSERINFO) == 778, "GAMEOVERUSERINFO is 778 bytes");
static_assert(offsetof(GAMEOVERUSERINFO, bLose) == 74, "lose flag at 74");
static_assert(offsetof(GAMEOVERUSERINFO, stSkill1) == 463, "first skill at 463");
static_assert(offsetof(GAMEOVERUSERINFO, stSkill2) == 499, "second skill at 499");
static_assert(offsetof(GAMEOVERUSERINFO, stSkill3) == 527, "third skill at 527");
static_assert(offsetof(GAMEOVERUSERINFO, bLosingStreak) == 652, "losing-streak flag at 652");
