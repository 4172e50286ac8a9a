// @file The channel-guide record and the two achievement records of the rules tables.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

/// One row of "Data/ChannelGuideInfo.dat", 104 bytes: the board file and the rule switches of a
/// (channel, map kind) pair. Bytes without a named field are carried for the client's views.
struct stChannelGuideInfo {
    int32_t iChannel;            ///< +0 channel (seed) 0..6
    int32_t iMapKind;            ///< +4 map kind 0..8
    int32_t iRgnFileNo;          ///< +8 board file number ("Data/RgnInfo<n>.dat")
    uint8_t reserved12[8];       ///< +12 carried
    int32_t iGkProIndex;         ///< +20 chance-card probability group of human players, -1 none
    int32_t iAiGkProIndex;       ///< +24 chance-card probability group of computer players, -1 none
    int32_t iFirstLapIsland;     ///< +28 first-lap island switch (non-zero: on)
    uint8_t reserved32[8];       ///< +32 carried
    int32_t iOddEvenLevel;       ///< +40 lowest level offered the odd/even dice (0 or below: never)
    uint8_t reserved44[4];       ///< +44 carried
    int32_t iNeedLevel;          ///< +48 level required to enter
    int32_t iThreePlayerLevel;   ///< +52 level of the three-player game
    int32_t iFourPlayerLevel;    ///< +56 level of the four-player game
    uint8_t reserved60[4];       ///< +60 carried
    int32_t iInviteLevel;        ///< +64 invitation level
    int32_t iMatchModeOnOff;     ///< +68 open flag read by the match-mode screen (non-zero: on)
    int32_t iLoanOnOff;          ///< +72 loan switch
    int32_t iTurnLimit;          ///< +76 turn limit of the game
    int32_t iTimeLimit;          ///< +80 time limit of the game, seconds
    int32_t iBettingOnOff;       ///< +84 betting mini-game switch; 0 turns the betting view off
    int32_t iFinishKind1;        ///< +88 finish kind 1 allowed (0: not)
    int32_t iFinishKind2;        ///< +92 finish kind 2 allowed (0: not)
    int32_t iFinishKind3;        ///< +96 finish kind 3 allowed (0: not)
    int32_t iMaxLoan;            ///< +100 highest loan amount; negative: no cap

    /// Map key: channel shifted left 16, OR the map kind sign-extended.
    int64_t GetKey() const {
        return static_cast<int64_t>(static_cast<uint64_t>(static_cast<int64_t>(iChannel)) << 16) |
               static_cast<int64_t>(iMapKind);
    }
};
static_assert(sizeof(stChannelGuideInfo) == 104, "stChannelGuideInfo is 104 bytes");
static_assert(offsetof(stChannelGuideInfo, iGkProIndex) == 20, "iGkProIndex at 20");
static_assert(offsetof(stChannelGuideInfo, iNeedLevel) == 48, "iNeedLevel at 48");
static_assert(offsetof(stChannelGuideInfo, iMatchModeOnOff) == 68, "iMatchModeOnOff at 68");
static_assert(offsetof(stChannelGuideInfo, iBettingOnOff) == 84, "iBettingOnOff at 84");
static_assert(offsetof(stChannelGuideInfo, iOddEvenLevel) == 40 && offsetof(stChannelGuideInfo, iTimeLimit) == 80,
              "odd/even level at 40, time limit at 80");
static_assert(offsetof(stChannelGuideInfo, iMaxLoan) == 100, "iMaxLoan at 100");

/// One row of "Data/AchievementInfo.dat", 122 bytes, grouped by map kind.
struct _ACHIEVEMENT_INFO_DATA {
    int32_t iMapKind;        ///< +0 map kind (group key)
    int32_t iBoxIndex;       ///< +4 key of a group of "Data/AchievementGroup.dat" (the achievement id)
    char szTitleKey[16];     ///< +8 string-table key of the title, NUL-padded
    char szSprName[30];      ///< +24 ".q7spr" file of the case and of the landmark pictures
    char szSceneName[30];    ///< +54 multi-scene of the case
    char szCompleteSceneName[30];  ///< +84 prefix of the completed case's scenes
    int32_t iNeedCount;      ///< +114 landmarks the collection's reward requires
    int32_t nRewardItemID;   ///< +118 item id of the reward
};
static_assert(sizeof(_ACHIEVEMENT_INFO_DATA) == 122, "_ACHIEVEMENT_INFO_DATA is 122 bytes");
static_assert(offsetof(_ACHIEVEMENT_INFO_DATA, iNeedCount) == 114, "_ACHIEVEMENT_INFO_DATA need count");
static_assert(offsetof(_ACHIEVEMENT_INFO_DATA, szSprName) == 24 && offsetof(_ACHIEVEMENT_INFO_DATA, szSceneName) == 54 &&
                  offsetof(_ACHIEVEMENT_INFO_DATA, szCompleteSceneName) == 84 &&
                  offsetof(_ACHIEVEMENT_INFO_DATA, nRewardItemID) == 118,
              "_ACHIEVEMENT_INFO_DATA texts at 8, 24, 54, 84, reward at 118");

/// One row of "Data/AchievementGroup.dat", 16 bytes, grouped by box index.
struct _ACHIEVEMENT_GROUP_DATA {
    int32_t iBoxIndex;       ///< +0 box index (group key, the achievement id)
    int32_t nPosition;       ///< +4 1 to 6: the landmark's slot and its place in the case
    int32_t nNeedCount;      ///< +8 progress count at which the landmark is achieved
    int32_t iAchievementKey; ///< +12 achievement key (the landmark's block id)
};
static_assert(sizeof(_ACHIEVEMENT_GROUP_DATA) == 16, "_ACHIEVEMENT_GROUP_DATA is 16 bytes");

#pragma pack(pop)
