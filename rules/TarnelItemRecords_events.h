// @file The packed records of the attendance, term-event, cube, free-box, map-event and achievement-kind tables.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/ClientTableRows.h"

#pragma pack(push, 1)

/// One row of "Data/AttendanceReward.dat" (80 bytes).
struct _ATTEND_REWARD_INFO {
    int32_t nDay;                  ///< +0 day of the 28-day cycle (1..28)
    int32_t nGroupId;              ///< +4 group id
    int32_t nGroupDay;             ///< +8 day within the group
    int32_t currencyType;          ///< +12
    int32_t currencyValue;         ///< +16
    char resource[16];             ///< +20
    int32_t stockID;               ///< +36
    int32_t skillStoreID;          ///< +40
    char rewardMailNickName[16];   ///< +44
    char rewardMailCONTENT[16];    ///< +60
    int32_t boxType;               ///< +76
};

/// One row of "Data/MultiAttendanceReward.dat" (144 bytes), keyed by +0 x 10,000,000 + +8 x 10,000 + +4.
struct _MULTI_ATTEND_REWARD_INFO {
    int32_t nKind;                ///< +0 (x 10,000,000) the event kind
    int32_t nDay;                 ///< +4 (x 1) the attendance kind
    int32_t nGroup;               ///< +8 (x 10,000) the attendance index
    int32_t currencyType;         ///< +12
    int32_t currencyValue;        ///< +16
    char resource[64];            ///< +20
    char rewardName[16];          ///< +84
    int32_t stockID;              ///< +100
    int32_t skillStoreID;         ///< +104
    char rewardMailNickName[16];  ///< +108
    char rewardMailCONTENT[16];   ///< +124
    int32_t boxType;              ///< +140

    /// The row key: kind x 10,000,000 + group x 10,000 + day.
    static int64_t MakeIndex(int64_t kind, int64_t group, int64_t day) { return kind * 10000000 + group * 10000 + day; }
    int64_t GetIndex() const { return MakeIndex(nKind, nGroup, nDay); }
};

/// The reward item of a term event (35 bytes), the part after the event id of a
/// "Data/TermDailyRewardEvent.dat" row.
struct _TERM_DAILY_EVENT_REWARD_ITEM_INFO {
    int32_t nItemKey;                ///< +0 key within the event (the join count)
    int32_t REWARD_ITEM;             ///< +4
    int32_t REWARD_SKILLSTOREINDEX;  ///< +8
    int32_t CURRENCY_TYPE;           ///< +12
    int32_t PROBABIILTY_TABLE_INDEX; ///< +16
    char Display[15];                ///< +20
};

/// One row of "Data/TermDailyRewardEvent.dat" (39 bytes).
struct _TERM_DAILY_EVENT_REWARD_ROW {
    int32_t nEventId;                         ///< +0 event id
    _TERM_DAILY_EVENT_REWARD_ITEM_INFO info;  ///< +4 the reward item
};

/// One row of "Data/TermDailyRewardRandomTable.dat" (24 bytes).
struct _TERM_DAILY_REWARD_PROBABILITY_INFO {
    int32_t nEventKey;       ///< +0 event key
    uint8_t reserved4[20];   ///< +4 read by the client
};

/// One row of the cube data (170 bytes).
struct _CUBE_DATA_INFO {
    int32_t nKey;                 ///< +0 key
    int32_t nCubeId;              ///< +4 cube id
    int32_t directOpenTime;       ///< +8
    int32_t directOpenDia;        ///< +12
    int32_t rewardMysticPowder;   ///< +16
    int32_t useMysticPowder;      ///< +20
    char cubeFile[64];            ///< +24
    char cubeSound[30];           ///< +88
    char rewardMailNickName[16];  ///< +118
    char rewardMailCONTENT[16];   ///< +134
    int32_t boxType;              ///< +150
    char client_string1[16];      ///< +154
};

/// One row of the cube times (40 bytes).
struct _CUBE_TIME_INFO {
    int32_t nKey;               ///< +0 key
    int32_t nCubeId;            ///< +4 cube id (group key)
    int32_t openTime;           ///< +8
    int32_t rewardGropuIndex;   ///< +12
    int32_t nFlag;              ///< +16 flag (above 0: the amount is the group's first value)
    int32_t rewardCount;        ///< +20
    int32_t nCurrencyType;      ///< +24
    int32_t nCurrencyValueMIN;  ///< +28
    int32_t nCurrencyValueMAX;  ///< +32
    int32_t nAmount;            ///< +36 amount
};

/// One row of the cube rewards (24 bytes).
struct _CUBE_REWARD_INFO {
    int32_t nKey;        ///< +0 first key
    int32_t nSubKey;     ///< +4 second key
    int32_t nLowKey;     ///< +8 third key (the low word of the group key)
    int32_t nReward;     ///< +12 reward
    int32_t reserved16;  ///< +16
    int32_t nWeight;     ///< +20 weight
};

/// One row of the free boxes (16 bytes), keyed by (+0 shifted left 32) OR +4 sign-extended.
struct _REWARD_FREE_BOX_TABLE {
    int32_t nHighKey;  ///< +0
    int32_t nLowKey;   ///< +4
    int32_t nWeight;   ///< +8 weight
    int32_t nReward;   ///< +12 reward
};

/// One row of the cumulative login-time rewards (48 bytes), read by the client.
struct _CUMLATIVE_LOGINTIME_TABLE {
    int32_t nIndex;          ///< +0 key
    uint8_t reserved4[44];   ///< +4
};

/// One row of "Data/MapEventInfo.dat" (92 bytes).
struct MAP_EVENT_INFO {
    int32_t nEventId;        ///< +0 event id
    int32_t nMapKind;        ///< +4 map kind (the key)
    int32_t nPhase;          ///< +8 phase filter: 0 any, else the phase + 1
    int32_t nSlot;           ///< +12 slot filter: -1 any, 0..8 a slot, 99 a special marker
    int32_t nWeight;         ///< +16 weight
    // Two currency and two stock rewards, like a player's reward slots; then the reward mail's texts.
    ME_CURRENCY_INFO stCurrencyInfo[2];  ///< +20; the second one's block count (+40) is at most 31
    ME_STOCK_INFO stStockInfo[2];        ///< +44
    char nickName_Index[16];             ///< +60 sender text key
    char cMailString[16];                ///< +76 message text key
};

/// One row of "Data/achievementkind.dat" (140 bytes).
struct ACHIEVEMENT_INFO {
    int32_t nKind;           ///< +0 achievement kind
    int32_t count;           ///< +4 goal
    int32_t point;           ///< +8 points
    char isoKey[64];         ///< +12
    char aosKey[64];         ///< +76 the platform's achievement id
};

#pragma pack(pop)

/// The attendance rows of one group, in file order.
struct _ATTEND_REWARD_GROUP {
    int32_t nGroupId = 0;
    std::vector<_ATTEND_REWARD_INFO> rows;
    int32_t GetGroupID() const { return nGroupId; }
};

/// The cube-time rows of one cube: the total amount, the first row's amount when its flag is set, the rows.
struct _CUBE_TIME_GROUP {
    int64_t nTotal = 0;
    int32_t nFirstValue = 0;
    std::vector<_CUBE_TIME_INFO> rows;
};

/// The cube-reward rows of one key: their total weight and the rows in file order.
struct _CUBE_REWARD_PER {
    int64_t nTotalWeight = 0;
    std::vector<_CUBE_REWARD_INFO> rows;
};

static_assert(sizeof(_ATTEND_REWARD_INFO) == 80, "_ATTEND_REWARD_INFO is 80 bytes");
static_assert(sizeof(_MULTI_ATTEND_REWARD_INFO) == 144 && offsetof(_MULTI_ATTEND_REWARD_INFO, nGroup) == 8 &&
                  offsetof(_MULTI_ATTEND_REWARD_INFO, currencyType) == 12 &&
                  offsetof(_MULTI_ATTEND_REWARD_INFO, resource) == 20 &&
                  offsetof(_MULTI_ATTEND_REWARD_INFO, rewardName) == 84 &&
                  offsetof(_MULTI_ATTEND_REWARD_INFO, stockID) == 100 &&
                  offsetof(_MULTI_ATTEND_REWARD_INFO, rewardMailNickName) == 108 &&
                  offsetof(_MULTI_ATTEND_REWARD_INFO, rewardMailCONTENT) == 124 &&
                  offsetof(_MULTI_ATTEND_REWARD_INFO, boxType) == 140,
              "_MULTI_ATTEND_REWARD_INFO");
static_assert(sizeof(_TERM_DAILY_EVENT_REWARD_ITEM_INFO) == 35 &&
                  offsetof(_TERM_DAILY_EVENT_REWARD_ITEM_INFO, REWARD_ITEM) == 4 &&
                  offsetof(_TERM_DAILY_EVENT_REWARD_ITEM_INFO, Display) == 20,
              "_TERM_DAILY_EVENT_REWARD_ITEM_INFO is 35 bytes");
static_assert(sizeof(_TERM_DAILY_EVENT_REWARD_ROW) == 39, "_TERM_DAILY_EVENT_REWARD_ROW is 39 bytes");
static_assert(sizeof(_TERM_DAILY_REWARD_PROBABILITY_INFO) == 24, "_TERM_DAILY_REWARD_PROBABILITY_INFO is 24 bytes");
static_assert(sizeof(_CUBE_DATA_INFO) == 170 && offsetof(_CUBE_DATA_INFO, cubeFile) == 24 &&
                  offsetof(_CUBE_DATA_INFO, cubeSound) == 88 && offsetof(_CUBE_DATA_INFO, rewardMailNickName) == 118 &&
                  offsetof(_CUBE_DATA_INFO, boxType) == 150 && offsetof(_CUBE_DATA_INFO, client_string1) == 154,
              "_CUBE_DATA_INFO is 170 bytes");
static_assert(sizeof(_CUBE_TIME_INFO) == 40 && offsetof(_CUBE_TIME_INFO, nFlag) == 16 &&
                  offsetof(_CUBE_TIME_INFO, nAmount) == 36,
              "_CUBE_TIME_INFO");
static_assert(sizeof(_CUBE_REWARD_INFO) == 24 && offsetof(_CUBE_REWARD_INFO, nWeight) == 20, "_CUBE_REWARD_INFO");
static_assert(sizeof(_REWARD_FREE_BOX_TABLE) == 16, "_REWARD_FREE_BOX_TABLE is 16 bytes");
static_assert(sizeof(_CUMLATIVE_LOGINTIME_TABLE) == 48, "_CUMLATIVE_LOGINTIME_TABLE is 48 bytes");
static_assert(sizeof(MAP_EVENT_INFO) == 92 && offsetof(MAP_EVENT_INFO, nWeight) == 16 &&
                  offsetof(MAP_EVENT_INFO, stCurrencyInfo) == 20 && offsetof(MAP_EVENT_INFO, stStockInfo) == 44 &&
                  offsetof(MAP_EVENT_INFO, nickName_Index) == 60 && offsetof(MAP_EVENT_INFO, cMailString) == 76,
              "MAP_EVENT_INFO");
static_assert(sizeof(ACHIEVEMENT_INFO) == 140, "ACHIEVEMENT_INFO is 140 bytes");
