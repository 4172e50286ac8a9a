// @file Records of the lobby's rank, reward and play-bonus messages.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

/// The player's own ranking values (153 bytes, body of 20013).
struct UPDATE_SCORE {
    int64_t userUID;               ///< +0 not read
    int64_t CurrentScore;          ///< +8 this week's rank score
    int64_t LastWeekScore;         ///< +16 last week's rank score
    int64_t updateDateTime;        ///< +24 last score update, 0: none this week
    int64_t rewardTime;            ///< +32 weekly reward taken, 0 or less: not taken
    int32_t PlayLastWeek;          ///< +40 non-zero: played last week
    int32_t level;                 ///< +44 not read
    int32_t winNum;                ///< +48
    int32_t loseNum;               ///< +52
    int32_t teamWinNum;            ///< +56
    int32_t teamLoseNum;           ///< +60
    int32_t rank;                  ///< +64 all-users rank this week
    int32_t totUserThisWeek;       ///< +68
    int32_t rankLastWeek;          ///< +72
    int32_t totUserLastWeek;       ///< +76
    int64_t currentWeekScore;      ///< +80
    int64_t currentWeekScore2;     ///< +88
    uint8_t OPTION[4];             ///< +96 the player's option bytes
    int32_t weekWinConsecutive;    ///< +100 not read
    int32_t weekMaxWinConsecutive; ///< +104 not read
    uint8_t donotReadDB;           ///< +108 not read
    int32_t lastWinNum;            ///< +109 wins last week
    int32_t lastLoseNum;           ///< +113 losses last week
    int32_t lastTeamWinNum;        ///< +117 not read
    int32_t lastTeamLoseNum;       ///< +121 not read
    int64_t famID;                 ///< +125 not read
    int64_t CurrentFamilyScore;    ///< +133 not read
    int32_t rankFamily;            ///< +141 not read
    uint8_t reserved145[8];        ///< +145 not read
};

/// A change of the player's weekly values (104 bytes, body of 20014).
struct UPDATE_RANK_INFO {
    int64_t weekRankScore;     ///< +0
    uint8_t reserved8[4];      ///< +8 not read
    int32_t winNum;            ///< +12
    int32_t loseNum;           ///< +16
    int32_t teamWinNum;        ///< +20
    int32_t teamLoseNum;       ///< +24
    int32_t rank;              ///< +28 all-users rank this week
    int32_t totUserThisWeek;   ///< +32 ranked users this week
    int64_t currentWeekScore;  ///< +36
    int64_t currentWeekScore2; ///< +44
    uint8_t reserved52[52];    ///< +52 not read
};

/// The head of a claimed login-time reward answer (28 bytes, 25216): a block not read, then two counts.
struct CUMLATIVE_LOGINTIME_REWARD_HEAD {
    uint8_t reserved[20]; ///< +0 not read
    int32_t rewardCount;  ///< +20 login-time rewards that follow
    int32_t otherCount;   ///< +24 8-byte entries after them, not read
};

/// The monthly attendance answer (28 bytes, 25033).
struct MULTI_ATTEND_LIST {
    int32_t firstValue;  ///< +0
    int32_t secondValue; ///< +4
    int32_t thirdValue;  ///< +8
    int64_t eventSeq;    ///< +12 the attendance event
    int64_t finalValue;  ///< +20
};

#pragma pack(pop)

static_assert(sizeof(UPDATE_SCORE) == 153 && offsetof(UPDATE_SCORE, PlayLastWeek) == 40 &&
                  offsetof(UPDATE_SCORE, totUserLastWeek) == 76 && offsetof(UPDATE_SCORE, OPTION) == 96 &&
                  offsetof(UPDATE_SCORE, donotReadDB) == 108 && offsetof(UPDATE_SCORE, lastWinNum) == 109 &&
                  offsetof(UPDATE_SCORE, lastLoseNum) == 113 && offsetof(UPDATE_SCORE, famID) == 125 &&
                  offsetof(UPDATE_SCORE, rankFamily) == 141,
              "UPDATE_SCORE is 153 bytes");
static_assert(sizeof(UPDATE_RANK_INFO) == 104 && offsetof(UPDATE_RANK_INFO, winNum) == 12 &&
                  offsetof(UPDATE_RANK_INFO, rank) == 28 && offsetof(UPDATE_RANK_INFO, currentWeekScore) == 36 &&
                  offsetof(UPDATE_RANK_INFO, currentWeekScore2) == 44,
              "UPDATE_RANK_INFO is 104 bytes");
static_assert(sizeof(CUMLATIVE_LOGINTIME_REWARD_HEAD) == 28 &&
                  offsetof(CUMLATIVE_LOGINTIME_REWARD_HEAD, rewardCount) == 20,
              "CUMLATIVE_LOGINTIME_REWARD_HEAD is 28 bytes");
static_assert(sizeof(MULTI_ATTEND_LIST) == 28 && offsetof(MULTI_ATTEND_LIST, eventSeq) == 12 &&
                  offsetof(MULTI_ATTEND_LIST, finalValue) == 20,
              "MULTI_ATTEND_LIST is 28 bytes");
