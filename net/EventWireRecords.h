// @file Records of notices, events, rotation shops, packages and function switches as the server sends them.
#pragma once

#include <cstdint>

// Packed little-endian records; texts are NUL-padded byte arrays.
#pragma pack(push, 1)

/// A notice's data files and period (36 bytes).
struct NOTICE_DATAPATCH {
    int64_t nNotice_seq;  ///< +0
    int32_t nMain_index;  ///< +8
    int32_t nSub_index;   ///< +12
    int32_t nThird_index; ///< +16
    int64_t nStart_time;  ///< +20
    int64_t nEnd_time;    ///< +28
};
static_assert(sizeof(NOTICE_DATAPATCH) == 36, "NOTICE_DATAPATCH is 36 bytes");

/// A finished game checked for map rewards (10 bytes).
struct EVENT_CHECK_MAP_REWARD {
    uint8_t bWin;           ///< +0
    int32_t nmap_kind;      ///< +1
    int32_t nChannel_ID;    ///< +5
    uint8_t bCheckTeamFlag; ///< +9
};
static_assert(sizeof(EVENT_CHECK_MAP_REWARD) == 10, "EVENT_CHECK_MAP_REWARD is 10 bytes");

/// A rotation shop as the server runs it (44 bytes).
struct BANNER_STORE_INFO_SERVER {
    int64_t uid;            ///< +0
    int32_t nActive;        ///< +8
    int64_t start_DateTime; ///< +12
    int64_t end_DateTime;   ///< +20
    int32_t nBanner;        ///< +28
    int32_t nRefreshCycle;  ///< +32
    int32_t nEventSlot;     ///< +36
    int32_t nEventDCValue;  ///< +40
};
static_assert(sizeof(BANNER_STORE_INFO_SERVER) == 44, "BANNER_STORE_INFO_SERVER is 44 bytes");

/// A choice package's kind and count (8 bytes).
struct CHOICE_ITEM_PACKAGE {
    int32_t nKind;  ///< +0
    int32_t nCount; ///< +4
};
static_assert(sizeof(CHOICE_ITEM_PACKAGE) == 8, "CHOICE_ITEM_PACKAGE is 8 bytes");

/// A cube's reward (8 bytes).
struct CUBE_REWARD {
    int32_t stockId;      ///< +0
    int32_t skillStoreId; ///< +4
};
static_assert(sizeof(CUBE_REWARD) == 8, "CUBE_REWARD is 8 bytes");

/// Lucky mileage of an owned accessory (14 bytes).
struct LUCKYMILEAGE_INFO {
    uint8_t luckyMileageGrade; ///< +0
    uint8_t luckyMileageKind;  ///< +1
    int32_t luckyMileage;      ///< +2
    int64_t ownedSkillUID;     ///< +6
};
static_assert(sizeof(LUCKYMILEAGE_INFO) == 14, "LUCKYMILEAGE_INFO is 14 bytes");

/// Mission counts of one game (40 bytes).
struct INGAME_MISSION_INFO {
    int32_t mapKind;           ///< +0
    int32_t passStartPosCount; ///< +4
    int32_t spaceTravel;       ///< +8
    int32_t bettingMacau;      ///< +12
    int32_t olympic;           ///< +16
    int32_t allTour;           ///< +20
    int32_t monopoly;          ///< +24
    int32_t landMark;          ///< +28
    int32_t chanceCard;        ///< +32
    int32_t takeOverDecide;    ///< +36
};
static_assert(sizeof(INGAME_MISSION_INFO) == 40, "INGAME_MISSION_INFO is 40 bytes");

/// A package bought and its product (16 bytes).
struct _stPACKAGE_ITEM_INFO {
    int32_t nVersion;     ///< +0
    int32_t nPackageItem; ///< +4
    int32_t nProductItem; ///< +8
    int32_t nCount;       ///< +12
};
static_assert(sizeof(_stPACKAGE_ITEM_INFO) == 16, "_stPACKAGE_ITEM_INFO is 16 bytes");

/// A function switch as the server sets it (16 bytes).
struct ONOFF_DATA {
    int32_t FuncNum;    ///< +0
    int32_t bOnOff;     ///< +4
    int32_t limitLevel; ///< +8
    int32_t version;    ///< +12
};
static_assert(sizeof(ONOFF_DATA) == 16, "ONOFF_DATA is 16 bytes");

#pragma pack(pop)
