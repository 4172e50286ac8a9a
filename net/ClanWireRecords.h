// @file Records of clan ranks, missions, chat pooling and buffs as the server sends them.
#pragma once

#include <cstdint>

#include "net/MsgWireRecords.h"

// Packed little-endian records; texts are NUL-padded byte arrays.
#pragma pack(push, 1)

/// A clan rank reward band (204 bytes).
struct FAMILY_RANK_REWARD_INFO {
    int32_t minRank;           ///< +0
    int32_t maxRank;           ///< +4
    int32_t familyRingValue;   ///< +8
    char rewardString[64];     ///< +12
    char rewardSpr[64];        ///< +76
    char rwwardMultiScene[64]; ///< +140
};
static_assert(sizeof(FAMILY_RANK_REWARD_INFO) == 204, "FAMILY_RANK_REWARD_INFO is 204 bytes");

/// A clan mission's progress (36 bytes).
struct FAMILY_MISSION_PLAY_INFO {
    int32_t MissionCD;   ///< +0
    uint8_t DayNo;       ///< +4
    uint8_t SeqNo;       ///< +5
    uint8_t Level;       ///< +6
    int32_t Accomplish;  ///< +7
    uint8_t PlayStatus;  ///< +11
    int64_t ExpireTime;  ///< +12
    int64_t AccrueRing;  ///< +20
    int32_t NowStep;     ///< +28
    int32_t LastStepKey; ///< +32
};
static_assert(sizeof(FAMILY_MISSION_PLAY_INFO) == 36, "FAMILY_MISSION_PLAY_INFO is 36 bytes");

/// A clan chat line held for a clan (276 bytes).
struct FAM_CHAT_POOLING {
    int64_t FamID;          ///< +0
    stSC_FAM_CHAT_LIST Msg; ///< +8
};
static_assert(sizeof(FAM_CHAT_POOLING) == 276, "FAM_CHAT_POOLING is 276 bytes");

/// A mission's progress (19 bytes).
struct MISSION_PLAY_INFO {
    int32_t MissionCD;  ///< +0
    uint8_t DayNo;      ///< +4
    uint8_t SeqNo;      ///< +5
    int32_t Accomplish; ///< +6
    uint8_t PlayStatus; ///< +10
    int64_t ExpireTime; ///< +11
};
static_assert(sizeof(MISSION_PLAY_INFO) == 19, "MISSION_PLAY_INFO is 19 bytes");

/// A mission of the user (49 bytes).
struct MY_MISSION_INFO {
    int32_t MissionCD;     ///< +0
    int32_t MissionType;   ///< +4
    int64_t StartDate;     ///< +8
    int32_t SeqNo;         ///< +16
    int32_t Accomplish;    ///< +20
    int64_t ExpireDate;    ///< +24
    int32_t MissionStatus; ///< +32
    int64_t StatusDate;    ///< +36
    int32_t RepeatCount;   ///< +44
    uint8_t isDone;        ///< +48
};
static_assert(sizeof(MY_MISSION_INFO) == 49, "MY_MISSION_INFO is 49 bytes");

/// A buff of the user (44 bytes).
struct MY_BUFF_INFO {
    int64_t uid;              ///< +0
    int32_t BuffCD;           ///< +8
    int64_t StartDate;        ///< +12
    int64_t ExpireDate;       ///< +20
    int32_t RemainCount;      ///< +28
    int64_t LastRewardDate;   ///< +32
    int32_t FurniturePassive; ///< +40
};
static_assert(sizeof(MY_BUFF_INFO) == 44, "MY_BUFF_INFO is 44 bytes");

/// A changed buff with the reason (48 bytes).
struct BUFF_UPDATE_INFO {
    int32_t UpdateReson;   ///< +0
    MY_BUFF_INFO BuffInfo; ///< +4
};
static_assert(sizeof(BUFF_UPDATE_INFO) == 48, "BUFF_UPDATE_INFO is 48 bytes");

/// Whether a furniture's buff is active (5 bytes).
struct FURNITURE_BUFF_ACTIVE_INFO {
    int32_t iFurnitureID; ///< +0
    uint8_t bActive;      ///< +4
};
static_assert(sizeof(FURNITURE_BUFF_ACTIVE_INFO) == 5, "FURNITURE_BUFF_ACTIVE_INFO is 5 bytes");

#pragma pack(pop)
