// @file The game-over packets' records: the 778-byte per-player record, the game, arena and single-game results.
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

#pragma pack(push, 1)
/// The body of 19010, 3,196 bytes: the four player records (an empty one has user id 0), then result data
/// kept for the result view.
struct GAMEOVERRESULT {
    GAMEOVERUSERINFO Gui[4]; ///< the players' results
    uint8_t etc[84];         ///< further result data, kept for the result view
};

/// The body of 25012 (the arena result), 3,236 bytes: the game result, then the arena block of the result view.
struct PKGAMEOVERRESULT {
    GAMEOVERRESULT stGameOverResult; ///< as in 19010
    uint8_t stPkResult[40];          ///< the arena block, kept for the result view
};

/// The body of 19011 (a single-player game), 61 bytes.
///
/// | off | type | field |
/// |-----|------|-------|
/// | 0   | i64  | userUID |
/// | 8   | u8   | nServPNum |
/// | 9   | u32  | FinishType (first result value: non-zero starts the game-over effect sooner) |
/// | 13  | i32  | iLeftTurn, 17 iLeftTime |
/// | 21  | i64  | tBasicReward, 29 tClearReward |
/// | 37  | i32  | nClearType |
/// | 41  | i64  | tUserMoney, 49 tUserGoldVessaryVIP |
/// | 57  | i32  | vessaryVIPBonusRate |
struct SINGLEGAMEOVERRESULT {
    int64_t userUID;             ///< the player
    uint8_t nServPNum;           ///< the player's server seat
    uint32_t FinishType;         ///< first result value
    int32_t iLeftTurn;           ///< second result value
    int32_t iLeftTime;           ///< third result value
    int64_t tBasicReward;        ///< kept for the result view
    int64_t tClearReward;        ///< kept for the result view
    int32_t nClearType;          ///< kept for the result view
    int64_t tUserMoney;          ///< kept for the result view
    int64_t tUserGoldVessaryVIP; ///< kept for the result view
    int32_t vessaryVIPBonusRate; ///< kept for the result view
};
#pragma pack(pop)
static_assert(sizeof(GAMEOVERRESULT) == 3196, "GAMEOVERRESULT is 3196 bytes");
static_assert(sizeof(PKGAMEOVERRESULT) == 3236, "PKGAMEOVERRESULT is 3236 bytes");
static_assert(sizeof(SINGLEGAMEOVERRESULT) == 61, "SINGLEGAMEOVERRESULT is 61 bytes");
static_assert(offsetof(SINGLEGAMEOVERRESULT, FinishType) == 9, "first single-game value at 9");
static_assert(offsetof(SINGLEGAMEOVERRESULT, tBasicReward) == 21, "the view's part at 21");
