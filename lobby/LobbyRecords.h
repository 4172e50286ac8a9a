// @file Records of the lobby's own messages.
#pragma once

#include <cstddef>
#include <cstdint>

#include "net/GlobalWireRecords.h"
#include "net/SocialWireRecords.h"

#pragma pack(push, 1)

/// A game the server played for the absent player, shown once by the lobby (24 bytes).
struct USER_AUTOPLAY_HISTORY {
    int32_t isVictory;  ///< +0
    // One-byte packing keeps this 64-bit value directly behind the 4-byte flag. With 8-byte
    // alignment it would move to +8 and the record would grow from 24 to 32 bytes.
    int64_t rankPoint;  ///< +4
    int64_t gold;       ///< +12
    int32_t isDisplay;  ///< +20
};

/// The counters and currencies of the player's record that 18008 carries (124 bytes).
struct USER_LOW_INFO {
    int32_t WinNum;              ///< +0
    int32_t LooseNum;            ///< +4
    int32_t iTeamWinNum;         ///< +8
    int32_t iTeamLooseNum;       ///< +12
    int32_t iDayWinNum;          ///< +16
    int32_t iDayLooseNum;        ///< +20
    int32_t winConsecutive;      ///< +24
    int32_t loseConsecutive;     ///< +28
    int32_t ALGPoint;            ///< +32
    // The 64-bit block starts here: nine 4-byte counters end at 36, and eleven 8-byte values bring
    // the record to 36 + 88 = 124. Widening a counter shifts everything from here on.
    int64_t tUserMoney;          ///< +36
    int64_t Coin;                ///< +44
    int64_t Coin_P;              ///< +52
    int64_t sPoint;              ///< +60
    int64_t sPoint_P;            ///< +68
    int64_t sPointChargedTime;   ///< +76
    int64_t Gold;                ///< +84
    int64_t Gold_P;              ///< +92
    int64_t mysticPowder;        ///< +100
    int64_t tCardExpPosion;      ///< +108
    int64_t tMagicItemExpPotion; ///< +116
};

/// A room invitation (627 bytes).
struct INVITE_FRIEND_INFO {
    int64_t inviterUID;       ///< +0
    int32_t groupNum;         ///< +8 used as 16 bits
    int32_t channelNum;       ///< +12 used as 16 bits
    int32_t roomNum;          ///< +16 used as 16 bits
    // Sits at +20, which is not a multiple of 8, so read it through the packed type; a plain
    // int64_t pointer to it would assume an alignment it lacks.
    int64_t roomUniqueKey;    ///< +20
    int32_t inviteType;       ///< +28 0 social friend, 1 bookmark, 3 clan member
    // Room for 64 bytes of text and a terminating zero; the type itself does not enforce the zero.
    char nickName[65];        ///< +32
    char message[513];        ///< +97
    char nation[5];           ///< +610
    int32_t value615;         ///< +615 not read
    int32_t seedType;         ///< +619 used as 16 bits
    int32_t value623;         ///< +623 not read
};

/// One friend's score row of 23032 (258 bytes).
struct UserScoreInfo {
    int32_t DBConnectID;            ///< +0
    int32_t level;                  ///< +4
    int64_t userUID;                ///< +8
    int64_t currentScore;           ///< +16
    int64_t lastWeekScore;          ///< +24
    int64_t updateDateTime;         ///< +32
    // One byte here, while PlayLastWeek in UPDATE_SCORE is four bytes at the same offset, so the
    // two records cannot be read through each other.
    uint8_t playLastWeek;           ///< +40
    uint8_t bQuiescence;            ///< +41
    // Has to stay 4 bytes, since snsType follows at 42 + 4 = 46.
    USER_OPTION OPTION;             ///< +42 social-point block, hide login, refuse invitation, child lock
    int32_t snsType;                ///< +46
    char snsUID[65];                ///< +50
    char nickName[65];              ///< +115
    int32_t equipCardItemInfoID;    ///< +180
    int32_t equipCardUpgradeLevel;  ///< +184
    int32_t nMyPic;                 ///< +188
    int32_t weekSingleWinNum;       ///< +192
    int32_t weekSingleLoseNum;      ///< +196
    int32_t weekTeamWinNum;         ///< +200
    int32_t weekTeamLoseNum;        ///< +204
    int32_t CurrentWeekRank;        ///< +208
    int64_t i64LoginDate;           ///< +212
    char nation[5];                 ///< +220
    uint8_t nationPlayer;           ///< +225
    // The maximum comes before the running value here, the reverse of UPDATE_SCORE. Both are 4
    // bytes, so swapping them would leave the record size unchanged.
    int32_t weekMaxWinConsecutive;  ///< +226
    int32_t weekWinConsecutive;     ///< +230
    int64_t currentWeekScore;       ///< +234
    int64_t currentWeekScore2;      ///< +242
    int32_t ConsecutiveWin;         ///< +250
    int32_t WeeklyPopularPoint;     ///< +254
};

#pragma pack(pop)

// The size alone misses swapped fields of equal width. The named offsets pin the block boundaries,
// but exchanging Coin and Gold, for example, would still compile.
static_assert(sizeof(USER_LOW_INFO) == 124 && offsetof(USER_LOW_INFO, ALGPoint) == 32 &&
                  offsetof(USER_LOW_INFO, tUserMoney) == 36 && offsetof(USER_LOW_INFO, sPointChargedTime) == 76 &&
                  offsetof(USER_LOW_INFO, mysticPowder) == 100 && offsetof(USER_LOW_INFO, tMagicItemExpPotion) == 116,
              "USER_LOW_INFO is 124 bytes");
// The offsets also fix the text lengths: 97 - 32 = 65 for the name and 610 - 97 = 513 for the
// message.
static_assert(sizeof(INVITE_FRIEND_INFO) == 627 && offsetof(INVITE_FRIEND_INFO, nickName) == 32 &&
                  offsetof(INVITE_FRIEND_INFO, message) == 97 && offsetof(INVITE_FRIEND_INFO, nation) == 610 &&
                  offsetof(INVITE_FRIEND_INFO, seedType) == 619,
              "INVITE_FRIEND_INFO is 627 bytes");
// Guards against a change of USER_OPTION too: at 8 bytes it would push nickName from 115 to 119
// and stop the build.
static_assert(sizeof(UserScoreInfo) == 258 && offsetof(UserScoreInfo, OPTION) == 42 &&
                  offsetof(UserScoreInfo, nickName) == 115 && offsetof(UserScoreInfo, CurrentWeekRank) == 208 &&
                  offsetof(UserScoreInfo, i64LoginDate) == 212 && offsetof(UserScoreInfo, weekWinConsecutive) == 230 &&
                  offsetof(UserScoreInfo, ConsecutiveWin) == 250 && offsetof(UserScoreInfo, WeeklyPopularPoint) == 254,
              "UserScoreInfo is 258 bytes");

// Both 64-bit values are pinned, so exchanging rankPoint and gold fails here although the size
// would still be 24.
static_assert(sizeof(USER_AUTOPLAY_HISTORY) == 24 && offsetof(USER_AUTOPLAY_HISTORY, rankPoint) == 4 &&
                  offsetof(USER_AUTOPLAY_HISTORY, gold) == 12 && offsetof(USER_AUTOPLAY_HISTORY, isDisplay) == 20,
              "USER_AUTOPLAY_HISTORY is 24 bytes");
