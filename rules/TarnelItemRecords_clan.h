// @file The packed records of the clan, mission, collection and tutorial tables of the content holder.
#pragma once

#include <cstddef>
#include <cstdint>

#include "data/ClientTableRows.h"     // NEW_COLLECT_ITEM
#include "data/TutorialRewardInfo.h"  // one row of "Data/tutorial.dat"
#include "net/ClanWireRecords.h"
#include "net/ProtocolCodes.h"

#pragma pack(push, 1)

/// One row of "Data/FamilyJoinLimitedGrade.dat" (32 bytes).
struct stFAMILY_JOIN_LIMITED_GRADE {
    int32_t nGrade;          ///< +0 grade (key)
    int32_t DisplayOrder;    ///< +4
    int32_t nMinLevel;       ///< +8 lowest level
    int32_t nMaxLevel;       ///< +12 highest level
    char GradeString[16];    ///< +16 string key of the grade
};

/// One row of "Data/FamilyRequestItemList.dat" (28 bytes).
struct stFAMILY_REQUEST_ITEM_LIST {
    int32_t nIndex;          ///< +0
    int32_t nItemId;         ///< +4 item
    int32_t nMajor;          ///< +8 major bound
    int32_t nMinor;          ///< +12 minor bound (-1 any)
    int32_t nSecondKey;      ///< +16 second key
    int32_t nAudience;       ///< +20 1 only without the flag, 2 only with it, -1 never, other values always
    int32_t reserved24;      ///< +24
};

/// One row of "Data/FamilyRequestCount.dat" (16 bytes), keyed by +0 x 10,000 + +4 x 100 + +8.
struct stFAMILY_REQUEST_ITEM_COUNT {
    int32_t nKey1;   ///< +0
    int32_t nKey2;   ///< +4
    int32_t nKey3;   ///< +8
    int32_t nCount;  ///< +12 count
};

/// One row of "Data/FamilyOneTimeDonate.dat" (20 bytes), keyed by +0 x 100 + +4; read by the clan chat.
struct stFAMILY_DONATE_ONETIME_ITEM {
    int32_t nKey1;        ///< +0 donation type
    int32_t nKey2;        ///< +4 item grade
    int32_t DonatePoint;  ///< +8
    int32_t RewardType;   ///< +12
    int32_t RewardValue;  ///< +16
};

/// One row of "Data/FamilyDailyDonateLimit.dat" (16 bytes).
struct stFAMILY_DAILY_DONATE_LIMIT {
    int32_t nKind;      ///< +0 kind
    int32_t nMinLevel;  ///< +4 lowest level (-1 any)
    int32_t nMaxLevel;  ///< +8 highest level (-1 any)
    int32_t nLimit;     ///< +12 limit
};

/// One row of the clan furniture (136 bytes), read by the clan home.
struct FAMILY_FURNITURE_INFO {
    int32_t nId;              ///< +0 key
    int32_t iFurnitureType;   ///< +4
    char cFurnitureName[16];  ///< +8
    char cFurnitureDist[16];  ///< +24
    char cFurnitureImg[64];   ///< +40
    int32_t iBuffActiveType;  ///< +104
    int32_t iBuffID;          ///< +108
    int32_t iBuffGetTime;     ///< +112
    int32_t iBuffAllGetCnt;   ///< +116
    int32_t iBuffUserGetCnt;  ///< +120
    int32_t iBuffBuyActive;   ///< +124
    int32_t cFurnitureBand;   ///< +128
    int32_t iPeriodType;      ///< +132

    int GetKey() const { return nId; }
};

/// One row of the clan chests (16 bytes).
struct stFAMILYCHESTINFO {
    int32_t nGroupKey;        ///< +0 chest kind (group key)
    int32_t nChan_Chst_Level; ///< +4 chest level
    int32_t nTotal_Key_num;   ///< +8 keys needed (threshold)
    int32_t nCube_Reward_ID;  ///< +12 reward cube
};

/// One row of the chest keys (16 bytes).
struct stGETCHESTKEY {
    int32_t nKey1;    ///< +0
    int32_t nKey2;    ///< +4
    int32_t nKey3;    ///< +8
    int32_t nResult;  ///< +12 result
};

/// One record of the clan rank rewards (204 bytes): a rank band and its reward; eighteen are held.
using stFAMILY_RANK_REWARD = FAMILY_RANK_REWARD_INFO;

/// One row of the clan mission levels (8 bytes).
struct stFAMILY_MISSION_LEVEL {
    int32_t nPoint;  ///< +0 mission points (ascending)
    int32_t nLevel;  ///< +4 level
};

/// One row of the clan mission rewards (46 bytes), keyed by +0 x 10,000 + (byte +4) x 100 + (byte +5).
struct stFAMILY_MISSION_REWARD {
    int32_t nKey;            ///< +0
    uint8_t cKey2;           ///< +4
    uint8_t cKey3;           ///< +5
    // One reward per clan mission level, 64-bit like the ring a clan mission accrues.
    int64_t Reward[MAX_FAMILY_MISSION_LEVEL];  ///< +6
};

/// One row of the clan mission member points (8 bytes).
struct stFAMILY_MISSION_MEMBER_POINT {
    int32_t nCount;  ///< +0 member count (ascending)
    int32_t nPoint;  ///< +4 points
};

/// One row of the missions (409 bytes).
struct _MISSION {
    int32_t nMissionId;            ///< +0 mission id (key)
    uint8_t MissionType;           ///< +4
    uint8_t MissionCategory;       ///< +5
    uint8_t QuiescenseType;        ///< +6
    int64_t ActiveFromDT;          ///< +7
    int64_t ActiveToDT;            ///< +15
    uint8_t TabDisplayOrder;       ///< +23
    char TabMultiName[64];         ///< +24
    char MissionTitle[64];         ///< +88
    char TipMessage[64];           ///< +152
    uint8_t RewardInfoOrder;       ///< +216
    char RewardInfoName[64];       ///< +217
    char missionRewardFile[64];    ///< +281
    char missionRewardMScene[64];  ///< +345
};

/// One row of the mission items (230 bytes), keyed by +0 x 10,000 + step x 100 + sub-step.
struct _MISSION_ITEM {
    int32_t nMissionCode;    ///< +0 mission code
    uint8_t cStep;           ///< +4 step
    uint8_t cSubStep;        ///< +5 sub-step
    char MissionTitle[64];   ///< +6
    int32_t GotoSceneNo;     ///< +70
    int32_t moveTab;         ///< +74
    int32_t moveSubTab;      ///< +78
    int32_t moveGuide;       ///< +82
    int32_t moveGuideSub;    ///< +86
    char HelpTitle[64];      ///< +90
    char HelpContent[64];    ///< +154
    int32_t MissionSubKind;  ///< +218
    int32_t AchieveCount;    ///< +222
    int32_t RewardGroupCD;   ///< +226
};

/// One row of the mission rewards (224 bytes).
struct _MISSION_REWARD {
    int32_t nRewardId;                               ///< +0 reward id (key)
    char IconSpr[64];                                ///< +4
    char IconScene[64];                              ///< +68
    char IconName[64];                               ///< +132
    int32_t RewardStockID[MAX_MISSION_REWARD_COUNT]; ///< +196 the rewards a mission gives at most
};

/// One row of "Data/CharacterCollectionSub.dat" (32 bytes), read by the collection views.
struct _CHARACTER_COLLECTION_DATA {
    int32_t nId;             ///< +0 key
    int32_t charStockId[6];  ///< +4 the six cards of the collection
    int32_t nSkillUID;       ///< +28 the collection's skill
};

/// One row of "Data/CharacterCollectionEquip.dat" (8 bytes).
struct stCHARACTER_COLLECTION_EQUIP {
    int32_t nCollectCount;  ///< +0 collected count (ascending)
    int32_t nEquipCount;    ///< +4 equip count
};

/// One row of "Data/Exchange.dat" (604 bytes), read by the exchange views.
struct NEW_COLLECTION_INFO {
    int32_t collectID;                 ///< +0 exchange id (key)
    int32_t onoff;                     ///< +4 0: switched off
    int32_t world;                     ///< +8
    int32_t achieveType;               ///< +12 exchange type
    int32_t achieveCount;              ///< +16 completions that finish the exchange (sub type)
    int64_t startTime;                 ///< +20 window start
    int64_t endTime;                   ///< +28 window end
    int32_t visibleNewMark;            ///< +36 1: show the new mark
    int32_t sortNumber;                ///< +40
    char collectInfo[16];              ///< +44 string-table key of the name
    int32_t rewardItemUID;             ///< +60 an item id (10001 up), a skill-store index (1..10000) or a currency (<= 0)
    int32_t collectType;               ///< +64 exchange group: 1 character cards, 2 skill items
    int32_t rewardItemGrade;           ///< +68
    int32_t rewardLevel;               ///< +72
    int32_t rewardItemCount;           ///< +76
    int32_t rewardCurrencyType;        ///< +80 currency of a currency reward
    int32_t rewardCurrencyCount;       ///< +84 amount of a currency reward
    char messageNickName[16];          ///< +88
    char message[16];                  ///< +104
    NEW_COLLECT_ITEM collectItem[6];   ///< +120 the material slots
    int32_t isPart;                    ///< +600 above 0: an event exchange
};


#pragma pack(pop)

static_assert(sizeof(stFAMILY_JOIN_LIMITED_GRADE) == 32 && offsetof(stFAMILY_JOIN_LIMITED_GRADE, DisplayOrder) == 4 &&
                  offsetof(stFAMILY_JOIN_LIMITED_GRADE, nMinLevel) == 8 &&
                  offsetof(stFAMILY_JOIN_LIMITED_GRADE, nMaxLevel) == 12 &&
                  offsetof(stFAMILY_JOIN_LIMITED_GRADE, GradeString) == 16,
              "stFAMILY_JOIN_LIMITED_GRADE");
static_assert(sizeof(stFAMILY_REQUEST_ITEM_LIST) == 28 && offsetof(stFAMILY_REQUEST_ITEM_LIST, nAudience) == 20,
              "stFAMILY_REQUEST_ITEM_LIST");
static_assert(sizeof(stFAMILY_REQUEST_ITEM_COUNT) == 16, "stFAMILY_REQUEST_ITEM_COUNT is 16 bytes");
static_assert(sizeof(stFAMILY_DONATE_ONETIME_ITEM) == 20 && offsetof(stFAMILY_DONATE_ONETIME_ITEM, DonatePoint) == 8 &&
                  offsetof(stFAMILY_DONATE_ONETIME_ITEM, RewardType) == 12 &&
                  offsetof(stFAMILY_DONATE_ONETIME_ITEM, RewardValue) == 16,
              "stFAMILY_DONATE_ONETIME_ITEM");
static_assert(sizeof(stFAMILY_DAILY_DONATE_LIMIT) == 16, "stFAMILY_DAILY_DONATE_LIMIT is 16 bytes");
static_assert(sizeof(FAMILY_FURNITURE_INFO) == 136 && offsetof(FAMILY_FURNITURE_INFO, cFurnitureImg) == 40 &&
                  offsetof(FAMILY_FURNITURE_INFO, iBuffActiveType) == 104 &&
                  offsetof(FAMILY_FURNITURE_INFO, iPeriodType) == 132,
              "FAMILY_FURNITURE_INFO is 136 bytes");
static_assert(sizeof(stFAMILYCHESTINFO) == 16, "stFAMILYCHESTINFO is 16 bytes");
static_assert(sizeof(stGETCHESTKEY) == 16, "stGETCHESTKEY is 16 bytes");
static_assert(sizeof(stFAMILY_RANK_REWARD) == 204, "stFAMILY_RANK_REWARD is 204 bytes");
static_assert(sizeof(stFAMILY_MISSION_LEVEL) == 8, "stFAMILY_MISSION_LEVEL is 8 bytes");
static_assert(sizeof(stFAMILY_MISSION_REWARD) == 46 && offsetof(stFAMILY_MISSION_REWARD, Reward) == 6,
              "stFAMILY_MISSION_REWARD is 46 bytes");
static_assert(sizeof(_MISSION_REWARD) == 224 && offsetof(_MISSION_REWARD, IconSpr) == 4 &&
                  offsetof(_MISSION_REWARD, IconName) == 132 && offsetof(_MISSION_REWARD, RewardStockID) == 196,
              "_MISSION_REWARD is 224 bytes");
static_assert(sizeof(stFAMILY_MISSION_MEMBER_POINT) == 8, "stFAMILY_MISSION_MEMBER_POINT is 8 bytes");
static_assert(sizeof(_MISSION) == 409 && offsetof(_MISSION, MissionType) == 4 && offsetof(_MISSION, QuiescenseType) == 6 &&
                  offsetof(_MISSION, ActiveFromDT) == 7 && offsetof(_MISSION, ActiveToDT) == 15 &&
                  offsetof(_MISSION, TabDisplayOrder) == 23 && offsetof(_MISSION, TabMultiName) == 24 &&
                  offsetof(_MISSION, MissionTitle) == 88 && offsetof(_MISSION, TipMessage) == 152 &&
                  offsetof(_MISSION, RewardInfoOrder) == 216 && offsetof(_MISSION, RewardInfoName) == 217 &&
                  offsetof(_MISSION, missionRewardFile) == 281 && offsetof(_MISSION, missionRewardMScene) == 345,
              "_MISSION");
static_assert(sizeof(_MISSION_ITEM) == 230 && offsetof(_MISSION_ITEM, cSubStep) == 5 &&
                  offsetof(_MISSION_ITEM, MissionTitle) == 6 && offsetof(_MISSION_ITEM, GotoSceneNo) == 70 &&
                  offsetof(_MISSION_ITEM, moveTab) == 74 && offsetof(_MISSION_ITEM, moveSubTab) == 78 &&
                  offsetof(_MISSION_ITEM, moveGuide) == 82 && offsetof(_MISSION_ITEM, moveGuideSub) == 86 &&
                  offsetof(_MISSION_ITEM, HelpTitle) == 90 && offsetof(_MISSION_ITEM, HelpContent) == 154 &&
                  offsetof(_MISSION_ITEM, MissionSubKind) == 218 && offsetof(_MISSION_ITEM, AchieveCount) == 222 &&
                  offsetof(_MISSION_ITEM, RewardGroupCD) == 226,
              "_MISSION_ITEM");
static_assert(sizeof(_MISSION_REWARD) == 224, "_MISSION_REWARD is 224 bytes");
static_assert(sizeof(_CHARACTER_COLLECTION_DATA) == 32 && offsetof(_CHARACTER_COLLECTION_DATA, charStockId) == 4 &&
                  offsetof(_CHARACTER_COLLECTION_DATA, nSkillUID) == 28,
              "_CHARACTER_COLLECTION_DATA");
static_assert(sizeof(stCHARACTER_COLLECTION_EQUIP) == 8, "stCHARACTER_COLLECTION_EQUIP is 8 bytes");
static_assert(sizeof(NEW_COLLECTION_INFO) == 604 && offsetof(NEW_COLLECTION_INFO, startTime) == 20 &&
                  offsetof(NEW_COLLECTION_INFO, collectInfo) == 44 && offsetof(NEW_COLLECTION_INFO, rewardItemUID) == 60 &&
                  offsetof(NEW_COLLECTION_INFO, rewardCurrencyCount) == 84 &&
                  offsetof(NEW_COLLECTION_INFO, collectItem) == 120 && offsetof(NEW_COLLECTION_INFO, isPart) == 600,
              "NEW_COLLECTION_INFO is 604 bytes");
static_assert(offsetof(stFAMILY_DONATE_ONETIME_ITEM, nKey2) == 4,
              "stFAMILY_DONATE_ONETIME_ITEM field offsets");
static_assert(offsetof(_MISSION, MissionCategory) == 5,
              "_MISSION field offsets");
static_assert(offsetof(_MISSION_ITEM, cStep) == 4,
              "_MISSION_ITEM field offsets");
