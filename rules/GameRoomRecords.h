// @file Packed records of a running game held by the rules engine and the room: positions, enchant odds,
// the story stage report, matching values, account updates, start blocks and results.
#pragma once

#include <cstddef>
#include <cstdint>

#include "data/cPlayer.h"
#include "data/cRoom.h"
#include "net/ProtocolCodes.h"

#pragma pack(push, 1)

/// A board position (8 bytes).
struct __POINT {
    int32_t x;                        ///< +0
    int32_t y;                        ///< +4
};

/// One enchant step: its odds, stars and fee (20 bytes).
struct stENCHANT_PRO {
    int32_t iEnchantNum;              ///< +0
    int32_t iEnchantPro;              ///< +4
    int32_t iGetStar;                 ///< +8
    int64_t tEnchantFee;              ///< +12
};

/// The fields of a story stage report that its checksum covers (40 bytes).
struct stSTORY_MODE_MD5 {
    int64_t i64StoryMode_Uid;         ///< +0
    int32_t nStage;                   ///< +8
    int64_t i64loginTime;             ///< +12
    int64_t i64StartTime;             ///< +20
    int64_t i64Gold;                  ///< +28
    int32_t nScore;                   ///< +36
};

/// The values a match compares: rank score, equipped skills, token level (16 bytes).
struct stMatchingValues {
    int64_t nRpScore;                 ///< +0
    int32_t nEquipSkillCnt;           ///< +8
    int32_t nTokenLevel;              ///< +12
};

/// A matching condition: the room's values, their step and their cap (60 bytes).
struct stMathingCondition {
    stMatchingValues matchRoomCondition;///< +0
    stMatchingValues matchIncreaseValueData;///< +16
    stMatchingValues matchIncreaseValueMAXData;///< +32
    int32_t snstype;                  ///< +48
    int32_t matchIncreaseRpCntData;   ///< +52
    int32_t useMatchServerIncreaseCnt;///< +56
};

/// A player held for a match room: who, its state, the friend it comes with or invites, and the players it is
/// not matched with (61 bytes). One excluded player per seat of a room.
struct stReservedData {
    int64_t nUserUID;                 ///< +0
    int32_t nState;                   ///< +8
    uint8_t bFriend;                  ///< +12
    int64_t nFriendUID;               ///< +13
    int64_t nInviteFriend;            ///< +21
    int64_t nWithOutUID[MAX_PLAYER];  ///< +29
};

/// The whole account record after a change (2587 bytes).
struct CHANGEMYINFO {
    USERINFO stUserInfo;              ///< +0
};

/// The room block a game starts with (10971 bytes).
struct STARTINFO {
    ENTERROOMINFO stEnterRoomInfo;    ///< +0
};

/// An event bonus of a game result (8 bytes).
struct stGAMEOVERRESULT_EVENTINFO {
    int32_t eventKind;                ///< +0
    int32_t rate;                     ///< +4
};

/// The prizes of a tournament game (40 bytes).
struct PKRESULT {
    int32_t currencyType_1st;         ///< +0
    int64_t currencyValue_1st;        ///< +4
    int64_t commition_1st;            ///< +12
    int32_t currencyType_2nd;         ///< +20
    int64_t currencyValue_2nd;        ///< +24
    int32_t ItemInfoUID_3rd;          ///< +32
    int32_t spointExpValue_4th;       ///< +36
};

/// One throw of the two dice (2 bytes).
struct TDices {
    uint8_t cDiceNum0;                ///< +0
    uint8_t cDiceNum1;                ///< +1
};

/// A raised block: where, whose, and the condition that lowers it (21 bytes).
struct stUpLandInfo {
    bool bIsUpLand;                   ///< +0
    int32_t m_iPos;                   ///< +1
    int32_t m_iSvrPNum;               ///< +5
    int32_t m_iConditionCount;        ///< +9
    int32_t m_iCondition;             ///< +13
    int32_t m_iConditionType;         ///< +17
};

#pragma pack(pop)

static_assert(sizeof(__POINT) == 8 &&
                  offsetof(__POINT, y) == 4,
              "__POINT");
static_assert(sizeof(stENCHANT_PRO) == 20 &&
                  offsetof(stENCHANT_PRO, iEnchantPro) == 4 &&
                  offsetof(stENCHANT_PRO, iGetStar) == 8 &&
                  offsetof(stENCHANT_PRO, tEnchantFee) == 12,
              "stENCHANT_PRO");
static_assert(sizeof(stSTORY_MODE_MD5) == 40 &&
                  offsetof(stSTORY_MODE_MD5, nStage) == 8 &&
                  offsetof(stSTORY_MODE_MD5, i64loginTime) == 12 &&
                  offsetof(stSTORY_MODE_MD5, i64StartTime) == 20 &&
                  offsetof(stSTORY_MODE_MD5, i64Gold) == 28 &&
                  offsetof(stSTORY_MODE_MD5, nScore) == 36,
              "stSTORY_MODE_MD5");
static_assert(sizeof(stMatchingValues) == 16 &&
                  offsetof(stMatchingValues, nEquipSkillCnt) == 8 &&
                  offsetof(stMatchingValues, nTokenLevel) == 12,
              "stMatchingValues");
static_assert(sizeof(stMathingCondition) == 60 &&
                  offsetof(stMathingCondition, matchIncreaseValueData) == 16 &&
                  offsetof(stMathingCondition, matchIncreaseValueMAXData) == 32 &&
                  offsetof(stMathingCondition, snstype) == 48 &&
                  offsetof(stMathingCondition, matchIncreaseRpCntData) == 52 &&
                  offsetof(stMathingCondition, useMatchServerIncreaseCnt) == 56,
              "stMathingCondition");
static_assert(sizeof(stReservedData) == 61 &&
                  offsetof(stReservedData, bFriend) == 12 &&
                  offsetof(stReservedData, nFriendUID) == 13 &&
                  offsetof(stReservedData, nInviteFriend) == 21 &&
                  offsetof(stReservedData, nWithOutUID) == 29,
              "stReservedData");
static_assert(sizeof(CHANGEMYINFO) == 2587,
              "CHANGEMYINFO");
static_assert(sizeof(STARTINFO) == 10971,
              "STARTINFO");
static_assert(sizeof(stGAMEOVERRESULT_EVENTINFO) == 8 &&
                  offsetof(stGAMEOVERRESULT_EVENTINFO, rate) == 4,
              "stGAMEOVERRESULT_EVENTINFO");
static_assert(sizeof(PKRESULT) == 40 &&
                  offsetof(PKRESULT, currencyValue_1st) == 4 &&
                  offsetof(PKRESULT, commition_1st) == 12 &&
                  offsetof(PKRESULT, currencyType_2nd) == 20 &&
                  offsetof(PKRESULT, currencyValue_2nd) == 24 &&
                  offsetof(PKRESULT, ItemInfoUID_3rd) == 32 &&
                  offsetof(PKRESULT, spointExpValue_4th) == 36,
              "PKRESULT");
static_assert(sizeof(TDices) == 2 &&
                  offsetof(TDices, cDiceNum1) == 1,
              "TDices");
static_assert(sizeof(stUpLandInfo) == 21 &&
                  offsetof(stUpLandInfo, m_iPos) == 1 &&
                  offsetof(stUpLandInfo, m_iSvrPNum) == 5 &&
                  offsetof(stUpLandInfo, m_iConditionCount) == 9 &&
                  offsetof(stUpLandInfo, m_iCondition) == 13 &&
                  offsetof(stUpLandInfo, m_iConditionType) == 17,
              "stUpLandInfo");
