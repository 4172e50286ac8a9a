// @file Clan answers of the game server (stSC_*), the clan member's database record, the clan ranking and ring
// records, the furniture records and the lucky item pack answers: packed little-endian, sizes checked. An answer
// that starts with a result code lays its `stSC_` head (Result_Code) out as its first field.
#pragma once

#include <cstddef>
#include <cstdint>

#include "data/GlobalClientRecords.h"
#include "data/ModelWireRecords.h"
#include "net/MsgWireRecords.h"
#include "net/RequestRecords.h"

#pragma pack(push, 1)

/// The result head of a clan answer (4 bytes).
struct stSC_ {
    int32_t Result_Code;  ///< 31 success
};
static_assert(sizeof(stSC_) == 4, "stSC_ is 4 bytes");

/// A clan member or join request as the database keeps it (798 bytes): the head of `stFAMILY_MEMBER_INFO`.
struct stFAMILY_MEMBER_DB_INFO {
    int64_t FamID;                ///< +0
    int64_t userUID;              ///< +8
    int32_t snsType;              ///< +16
    char snsUID[65];              ///< +20
    char snsPicURL[513];          ///< +85
    int32_t nMyPic;               ///< +598
    int32_t DBConnectID;          ///< +602
    uint8_t MemberStatus;         ///< +606 1 join request, 6 member
    uint8_t MemberGrade;          ///< +607
    int64_t JoinDT;               ///< +608 milliseconds
    int64_t JoinResultDT;         ///< +616
    int32_t iteminfoUID;          ///< +624
    int32_t itemUpgradeLevel;     ///< +628
    int32_t ColorIndex;           ///< +632 negative: not chosen
    char szNickName[65];          ///< +636
    int64_t LastLoginDT;          ///< +701
    int64_t RP;                   ///< +709
    int64_t RPResetDT;            ///< +717
    int32_t lastWeek_AllRank;     ///< +725
    uint8_t isSPointRejectFlag;   ///< +729
    int64_t LoginRingRewardTime;  ///< +730
    int64_t GoldenKey_EventSeq;   ///< +738
    int64_t GoldenKey;            ///< +746
    int32_t nGoldenKey_Reward;    ///< +754
    int64_t SupportID;            ///< +758
    int64_t SupportEndDT;         ///< +766
    int64_t DonateDayPoint;       ///< +774
    int64_t DonateDayPointEndDT;  ///< +782
    int64_t DonateTotalPoint;     ///< +790
};
static_assert(sizeof(stFAMILY_MEMBER_DB_INFO) == 798, "stFAMILY_MEMBER_DB_INFO is 798 bytes");
static_assert(offsetof(stFAMILY_MEMBER_DB_INFO, snsPicURL) == offsetof(stFAMILY_MEMBER_INFO, snsPicURL) &&
                  offsetof(stFAMILY_MEMBER_DB_INFO, DBConnectID) == offsetof(stFAMILY_MEMBER_INFO, DBConnectID) &&
                  offsetof(stFAMILY_MEMBER_DB_INFO, MemberGrade) == offsetof(stFAMILY_MEMBER_INFO, MemberGrade) &&
                  offsetof(stFAMILY_MEMBER_DB_INFO, JoinDT) == offsetof(stFAMILY_MEMBER_INFO, JoinDT) &&
                  offsetof(stFAMILY_MEMBER_DB_INFO, szNickName) == offsetof(stFAMILY_MEMBER_INFO, szNickName) &&
                  offsetof(stFAMILY_MEMBER_DB_INFO, LastLoginDT) == offsetof(stFAMILY_MEMBER_INFO, LastLoginDT) &&
                  offsetof(stFAMILY_MEMBER_DB_INFO, isSPointRejectFlag) ==
                      offsetof(stFAMILY_MEMBER_INFO, isSPointRejectFlag) &&
                  offsetof(stFAMILY_MEMBER_DB_INFO, LoginRingRewardTime) ==
                      offsetof(stFAMILY_MEMBER_INFO, LoginRingRewardTime) &&
                  offsetof(stFAMILY_MEMBER_DB_INFO, nGoldenKey_Reward) == offsetof(stFAMILY_MEMBER_INFO, nGoldenKey_Reward) &&
                  offsetof(stFAMILY_MEMBER_DB_INFO, DonateTotalPoint) == offsetof(stFAMILY_MEMBER_INFO, DonateTotalPoint) &&
                  sizeof(stFAMILY_MEMBER_DB_INFO) == offsetof(stFAMILY_MEMBER_INFO, isOnline),
              "the member record starts with the database record");

/// A clan of a ranking with its points (603 bytes).
struct stFAMILY_RANK_INFO {
    stFAMILY_INFO Family_Info;  ///< +0
    int64_t Family_RP;          ///< +595
};
static_assert(sizeof(stFAMILY_RANK_INFO) == 603, "stFAMILY_RANK_INFO is 603 bytes");

/// The clan rings of a player (24 bytes).
struct stFAMILY_RING {
    int64_t DailyRing;           ///< +0
    int64_t ResetDailyRingTime;  ///< +8
    int64_t TotalRing;           ///< +16
};
static_assert(sizeof(stFAMILY_RING) == 24, "stFAMILY_RING is 24 bytes");

/// One piece of furniture of the clan home (29 bytes).
struct stFurniture {
    int32_t iFurnitureID;     ///< +0 the key
    int32_t iBuffID;          ///< +4
    int32_t iBuffStartTime;   ///< +8
    int32_t iBuffEndTime;     ///< +12
    int32_t iBuffActiveType;  ///< +16
    int32_t iBuffAllGetCnt;   ///< +20
    int32_t iPeriodType;      ///< +24
    uint8_t bInstallHome;     ///< +28

    int GetKey() const { return iFurnitureID; }
};
static_assert(sizeof(stFurniture) == 29 && offsetof(stFurniture, bInstallHome) == 28, "stFurniture is 29 bytes");

/// Buffs taken from one piece of furniture (8 bytes).
struct stGetBuffCount {
    int32_t iFurnitureID;   ///< +0
    int32_t iGetBuffCount;  ///< +4
};
static_assert(sizeof(stGetBuffCount) == 8, "stGetBuffCount is 8 bytes");

/// A clan name check (8 bytes).
struct stSC_FAM_CHECK_NAME {
    int64_t famID;  ///< +0
};
static_assert(sizeof(stSC_FAM_CHECK_NAME) == 8, "stSC_FAM_CHECK_NAME is 8 bytes");

/// A created clan (599 bytes).
struct stSC_FAM_CREATE {
    int32_t Result_Code;        ///< +0
    stFAMILY_INFO family_Info;  ///< +4
};
static_assert(sizeof(stSC_FAM_CREATE) == 599, "stSC_FAM_CREATE is 599 bytes");

/// A friend's clan (599 bytes).
struct stSC_FRIEND_FAM_INFO {
    int32_t Result_Code;        ///< +0
    stFAMILY_INFO family_Info;  ///< +4
};
static_assert(sizeof(stSC_FRIEND_FAM_INFO) == 599, "stSC_FRIEND_FAM_INFO is 599 bytes");

/// A clan joined (44 bytes).
struct stSC_FAM_JOIN {
    int32_t Result_Code;         ///< +0
    USER_FAMILY_INFO myFamInfo;  ///< +4
};
static_assert(sizeof(stSC_FAM_JOIN) == 44, "stSC_FAM_JOIN is 44 bytes");

/// A clan left (4 bytes).
struct stSC_FAM_LEAVE {
    int32_t Result_Code;  ///< +0
};
static_assert(sizeof(stSC_FAM_LEAVE) == 4, "stSC_FAM_LEAVE is 4 bytes");

/// A clan dissolved (4 bytes).
struct stSC_FAM_DESTROY {
    int32_t Result_Code;  ///< +0
};
static_assert(sizeof(stSC_FAM_DESTROY) == 4, "stSC_FAM_DESTROY is 4 bytes");

/// An avatar moved in the clan home (16 bytes).
struct stSC_FAM_HOME_MOVE {
    int32_t Result_Code;  ///< +0
    int64_t userUID;      ///< +4
    int16_t posX;         ///< +12 floor coordinates
    int16_t posY;         ///< +14
};
static_assert(sizeof(stSC_FAM_HOME_MOVE) == 16 && offsetof(stSC_FAM_HOME_MOVE, posX) == 12,
              "stSC_FAM_HOME_MOVE is 16 bytes");

/// An avatar that left the clan home (12 bytes).
struct stSC_FAM_HOME_EXIT_LIST {
    int32_t Result_Code;  ///< +0
    int64_t userUID;      ///< +4
};
static_assert(sizeof(stSC_FAM_HOME_EXIT_LIST) == 12, "stSC_FAM_HOME_EXIT_LIST is 12 bytes");

/// A member's foothold colour (16 bytes).
struct stSC_FAM_MEMBER_COLOR {
    int32_t Result_Code;  ///< +0
    int64_t userUID;      ///< +4
    int32_t ColorIndex;   ///< +12
};
static_assert(sizeof(stSC_FAM_MEMBER_COLOR) == 16 && offsetof(stSC_FAM_MEMBER_COLOR, ColorIndex) == 12,
              "stSC_FAM_MEMBER_COLOR is 16 bytes");

/// A member expelled (12 bytes).
struct stSC_FAM_KICK {
    int32_t Result_Code;  ///< +0
    int64_t userUID;      ///< +4
};
static_assert(sizeof(stSC_FAM_KICK) == 12, "stSC_FAM_KICK is 12 bytes");

/// A ranking-point recovery (16 bytes).
struct stSC_FAM_RP_RECOVER {
    int32_t Result_Code;          ///< +0
    int64_t RecoveryRPStartTime;  ///< +4
    int32_t RecoveryRPValue;      ///< +12
};
static_assert(sizeof(stSC_FAM_RP_RECOVER) == 16, "stSC_FAM_RP_RECOVER is 16 bytes");

/// A clan notice kind (4 bytes).
struct stSC_FAM_NOTI {
    int32_t notiType;  ///< +0
};
static_assert(sizeof(stSC_FAM_NOTI) == 4, "stSC_FAM_NOTI is 4 bytes");

/// The player's own membership (40 bytes).
struct stSC_FAM_MY_INFO {
    USER_FAMILY_INFO myFamInfo;  ///< +0
};
static_assert(sizeof(stSC_FAM_MY_INFO) == 40, "stSC_FAM_MY_INFO is 40 bytes");

/// Furniture bought (41 bytes).
struct stSC_FAMILY_BUY_FURNITURE {
    int64_t userUID;             ///< +0
    stFurniture furnitureInfo;   ///< +8
    int32_t takeOutFurnitureID;  ///< +37
};
static_assert(sizeof(stSC_FAMILY_BUY_FURNITURE) == 41, "stSC_FAMILY_BUY_FURNITURE is 41 bytes");

/// Furniture changed (41 bytes).
struct stSC_FAMILY_CHANGE_FURNITURE {
    int64_t userUID;             ///< +0
    stFurniture furnitureInfo;   ///< +8
    int32_t takeOutFurnitureID;  ///< +37
};
static_assert(sizeof(stSC_FAMILY_CHANGE_FURNITURE) == 41, "stSC_FAMILY_CHANGE_FURNITURE is 41 bytes");

/// A buff taken from furniture (41 bytes).
struct stSC_FAMILY_FURNITURE_GET_BUFF {
    int64_t userUID;            ///< +0
    int32_t iGetBuffCnt;        ///< +8
    stFurniture furnitureInfo;  ///< +12
};
static_assert(sizeof(stSC_FAMILY_FURNITURE_GET_BUFF) == 41, "stSC_FAMILY_FURNITURE_GET_BUFF is 41 bytes");

/// Furniture kept longer (37 bytes).
struct stSC_FAMILY_FURNITURE_EXTENSION {
    int64_t userUID;            ///< +0
    stFurniture furnitureInfo;  ///< +8
};
static_assert(sizeof(stSC_FAMILY_FURNITURE_EXTENSION) == 37, "stSC_FAMILY_FURNITURE_EXTENSION is 37 bytes");

/// An invitation sent (24 bytes).
struct stSC_FAMILY_INVITE {
    stFamInviteAction ActionInfo;  ///< +0
};
static_assert(sizeof(stSC_FAMILY_INVITE) == 24, "stSC_FAMILY_INVITE is 24 bytes");

/// An invitation received (73 bytes).
struct stSC_FAMILY_INVITE_NOTI {
    stFamInviteInfo InviteInfo;  ///< +0
};
static_assert(sizeof(stSC_FAMILY_INVITE_NOTI) == 73, "stSC_FAMILY_INVITE_NOTI is 73 bytes");

/// An invitation refused (8 bytes).
struct stSC_FAMILY_INVITE_REFUSAL {
    int64_t FamID;  ///< +0
};
static_assert(sizeof(stSC_FAMILY_INVITE_REFUSAL) == 8, "stSC_FAMILY_INVITE_REFUSAL is 8 bytes");

/// The own item-support request and donation day (84 bytes).
struct stSC_FAM_ITEM_SUPPORT_STATUS {
    int32_t Result_Code;            ///< +0 not read
    int64_t DonateDayPoint;         ///< +4
    int64_t DonateDayPointEndDT;    ///< +12
    FAMILY_ITEM_SUPPORT_INFO INFO;  ///< +20 the own request (SupportID 0: none)
};
static_assert(sizeof(stSC_FAM_ITEM_SUPPORT_STATUS) == 84 && offsetof(stSC_FAM_ITEM_SUPPORT_STATUS, INFO) == 20,
              "stSC_FAM_ITEM_SUPPORT_STATUS is 84 bytes");

/// A new item-support request (68 bytes).
struct stSC_FAM_ITEM_SUPPORT_REQUEST_RESULT {
    int32_t Result_Code;            ///< +0
    FAMILY_ITEM_SUPPORT_INFO INFO;  ///< +4
};
static_assert(sizeof(stSC_FAM_ITEM_SUPPORT_REQUEST_RESULT) == 68, "stSC_FAM_ITEM_SUPPORT_REQUEST_RESULT is 68 bytes");

/// A donation made (88 bytes).
struct stSC_FAM_ITEM_SUPPORT_DONATE_RESULT {
    int32_t Result_Code;            ///< +0
    int32_t DonateSuccessCount;     ///< +4 not read
    int64_t DonateDayPoint;         ///< +8
    int64_t DonateDayPointEndDT;    ///< +16
    FAMILY_ITEM_SUPPORT_INFO INFO;  ///< +24 the request donated to
};
static_assert(sizeof(stSC_FAM_ITEM_SUPPORT_DONATE_RESULT) == 88 &&
                  offsetof(stSC_FAM_ITEM_SUPPORT_DONATE_RESULT, INFO) == 24,
              "stSC_FAM_ITEM_SUPPORT_DONATE_RESULT is 88 bytes");

/// Donated items received (72 bytes).
struct stSC_FAM_ITEM_SUPPORT_RECEIVE_RESULT {
    int32_t Result_Code;            ///< +0
    int32_t ReceiveSuccessCount;    ///< +4 items received now
    FAMILY_ITEM_SUPPORT_INFO INFO;  ///< +8 the own request after receiving
};
static_assert(sizeof(stSC_FAM_ITEM_SUPPORT_RECEIVE_RESULT) == 72 &&
                  offsetof(stSC_FAM_ITEM_SUPPORT_RECEIVE_RESULT, INFO) == 8,
              "stSC_FAM_ITEM_SUPPORT_RECEIVE_RESULT is 72 bytes");

/// The current lucky item pack (32 bytes).
struct stSC_LUCKY_ITEM_PACK {
    stLUCKY_ITEM_PACK INFO;  ///< +0
};
static_assert(sizeof(stSC_LUCKY_ITEM_PACK) == 32, "stSC_LUCKY_ITEM_PACK is 32 bytes");

/// A lucky item pack reset (36 bytes).
struct stSC_LUCKY_ITEM_PACK_RESET {
    int32_t ResultCode;      ///< +0 31 success
    stLUCKY_ITEM_PACK INFO;  ///< +4
};
static_assert(sizeof(stSC_LUCKY_ITEM_PACK_RESET) == 36 && offsetof(stSC_LUCKY_ITEM_PACK_RESET, INFO) == 4,
              "stSC_LUCKY_ITEM_PACK_RESET is 36 bytes");

/// The head of a lucky item pack opening (52 bytes); the revealed and stored accessories follow it.
struct stSC_LUCKY_ITEM_PACK_OPEN {
    int32_t ResultCode;                                ///< +0
    int32_t ElectedItems[LUCKY_ITEM_PACK_SLOTS_COUNT]; ///< +4 one per slot of the pack
    stLUCKY_ITEM_PACK INFO;                            ///< +20 the opened pack (its shop item first)
};
static_assert(sizeof(stSC_LUCKY_ITEM_PACK_OPEN) == 52 && offsetof(stSC_LUCKY_ITEM_PACK_OPEN, ElectedItems) == 4 &&
                  offsetof(stSC_LUCKY_ITEM_PACK_OPEN, INFO) == 20,
              "stSC_LUCKY_ITEM_PACK_OPEN is 52 bytes");

#pragma pack(pop)
