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
    int64_t userUID;                 ///< +0 the player's user id; 0 = empty record
    char szNickName[65];             ///< +8 nickname, NUL-terminated
    uint8_t nServPNum;               ///< +73 the player's server seat
    uint8_t bLose;                   ///< +74 0 for a winner (first place), else not a winner
    uint8_t nTeam;                   ///< +75 team number (team games)
    uint8_t fields1[40];             ///< +76 result fields kept as sent
    int32_t nCollectRate[3];         ///< +116 collection bonus rates (%): experience, gold, score
    uint8_t fields1b[40];            ///< +128 result fields kept as sent
    int32_t nSecondRate[3];          ///< +168 second bonus rates (%): experience, gold, score
    uint8_t fields1c[139];           ///< +180 result fields kept as sent
    int64_t rankValue1;              ///< +319 first ranking value (higher first)
    int64_t rankValue2;              ///< +327 second ranking value
    int64_t rankScoreBefore;         ///< +335 rank score before the game
    int64_t goldTotal;               ///< +343 gold of the game with all bonuses
    int64_t goldBase;                ///< +351 gold base
    int64_t goldBonus[5];            ///< +359 gold bonus parts; [1] (+367) is the hot-time part
    uint8_t fields1d[8];             ///< +399 result fields kept as sent
    int64_t scoreChange;             ///< +407 score change with all bonuses (may be negative)
    int64_t scoreBonusA[4];          ///< +415 score bonus parts 415, 423, 431, 439 (hot time)
    int64_t expHotTime;              ///< +447 experience hot-time bonus
    int64_t scoreBonusB;             ///< +455 last score bonus part
    ACTIVE_SKILL_INFO stSkill1;      ///< +463 the gold booster skill that applied
    int64_t skillGoldValue;          ///< +491 the gold that skill gave
    ACTIVE_SKILL_INFO stSkill2;      ///< a skill shown with the result
    ACTIVE_SKILL_INFO stSkill3;      ///< a skill shown with the result
    uint8_t fields3[97];             ///< result fields kept for the result view
    uint8_t bLosingStreak;           ///< the losing-streak flag
    uint8_t fields4[13];             ///< +653 result fields kept as sent
    int32_t nEventCount;             ///< +666 event-bonus entries used (the server's count; 8 at most fit)
    int32_t eventBonus[8][2];        ///< +670 event-bonus entries: kind, value (%)
    int32_t nLoseCount;              ///< +734 accumulated lose count
    uint8_t fields5[40];             ///< +738 result fields kept as sent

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
static_assert(offsetof(GAMEOVERUSERINFO, skillGoldValue) == 491, "skill gold at 491");
static_assert(offsetof(GAMEOVERUSERINFO, stSkill2) == 499, "second skill at 499");
static_assert(offsetof(GAMEOVERUSERINFO, stSkill3) == 527, "third skill at 527");
static_assert(offsetof(GAMEOVERUSERINFO, bLosingStreak) == 652, "losing-streak flag at 652");
static_assert(offsetof(GAMEOVERUSERINFO, nServPNum) == 73 && offsetof(GAMEOVERUSERINFO, nCollectRate) == 116 &&
                  offsetof(GAMEOVERUSERINFO, nSecondRate) == 168 && offsetof(GAMEOVERUSERINFO, rankValue1) == 319 &&
                  offsetof(GAMEOVERUSERINFO, goldTotal) == 343 && offsetof(GAMEOVERUSERINFO, scoreChange) == 407 &&
                  offsetof(GAMEOVERUSERINFO, expHotTime) == 447 && offsetof(GAMEOVERUSERINFO, scoreBonusB) == 455 &&
                  offsetof(GAMEOVERUSERINFO, nEventCount) == 666 && offsetof(GAMEOVERUSERINFO, nLoseCount) == 734,
              "GAMEOVERUSERINFO offsets");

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
