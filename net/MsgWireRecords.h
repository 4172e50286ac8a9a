// @file Fixed-size records carried by the message classes, byte for byte (packed, sizes checked).
#pragma once

#include <cstddef>
#include <cstdint>

#include "data/ModelWireRecords.h"
#include "net/RequestRecords.h"
#include "net/ResultCodes.h"
#include "rules/BOARD_BASE_UTILITIES.h"
#include "rules/stSTRUCT_INFO.h"

#pragma pack(push, 1)

/// A 64-bit value (an owned uid, a user uid) that some lists carry as two 32-bit halves.
union UNION_INT64 {
    int64_t i64;  ///< the value
    char c[8];    ///< its bytes
    int32_t l[2]; ///< low and high halves
};
static_assert(sizeof(UNION_INT64) == 8, "UNION_INT64 is 8 bytes");

/// A tutorial played (8 bytes): tutorial id and state.
struct _USER_TUTORIAL_INFO {
    int32_t tutorialId; ///< tutorial id
    int32_t state;      ///< tutorial state
};
static_assert(sizeof(_USER_TUTORIAL_INFO) == 8, "_USER_TUTORIAL_INFO is 8 bytes");

/// One heart (social point) to send (85 bytes).
struct SEND_SPOINT_INFO {
    int32_t _recvDBConnectID; ///< receiver's database connection id
    int64_t _recvUserUID;     ///< receiver's user id
    int32_t _cloverType;      ///< kind of heart
    int32_t _snsType;         ///< receiver's social network type
    char _snsUID[65];         ///< receiver's social id, NUL-padded
};
static_assert(sizeof(SEND_SPOINT_INFO) == 85, "SEND_SPOINT_INFO is 85 bytes");

/// An answer to one clan join request (9 bytes).
struct stCS_FAM_JOIN_ANS {
    int64_t userUID; ///< the user who asked to join
    uint8_t Answer;  ///< the answer
};
static_assert(sizeof(stCS_FAM_JOIN_ANS) == 9, "stCS_FAM_JOIN_ANS is 9 bytes");

/// The clan record (595 bytes).
struct stFAMILY_INFO {
    int64_t FamID;              ///< clan id
    char FamName[33];           ///< clan name, NUL-padded
    int32_t FamLevel;           ///< clan level
    int64_t FamExp;             ///< clan experience
    stEMBLEM_INFO EmblemInfo;   ///< the clan emblem
    int64_t EmblemUpdateTime;   ///< last emblem change, server seconds
    int32_t PlayTime;           ///< play time kind
    uint8_t cPlayAreaCD;        ///< play area
    uint8_t cJoinType;          ///< how players join
    uint8_t cJoinGrade;         ///< grade needed to join
    int32_t MemberCount;        ///< members
    int32_t MaxMemberCount;     ///< member limit
    int32_t Permit[4];          ///< permission bit set of member grade 0..3 (-1: no set)
    int64_t FamMasterUID;       ///< user uid of the clan master
    char szMasterNickName[65];  ///< the master's nickname, NUL-padded
    char Introduce[181];        ///< introduction text, NUL-padded
    char FamNotice[181];        ///< clan notice, NUL-padded
    int64_t Family_RP;          ///< the clan's ranking points
    int32_t FamilyRank;         ///< the clan's rank
    int32_t FamilyRankTotCount; ///< clans ranked
    int64_t GoldenKey_EventSeq; ///< golden-key event sequence
    int64_t GoldenKey;          ///< golden keys
    int32_t GoldenKeyRewardFlag; ///< golden-key reward state
    int64_t DonatePoint;        ///< donation points
    int64_t DonatePointResetDT; ///< donation reset, server seconds
    int64_t DonateTotalPoint;   ///< donation points in total
};
static_assert(sizeof(stFAMILY_INFO) == 595, "stFAMILY_INFO is 595 bytes");
static_assert(offsetof(stFAMILY_INFO, FamLevel) == 41 && offsetof(stFAMILY_INFO, EmblemInfo) == 53 &&
                  offsetof(stFAMILY_INFO, PlayTime) == 69 && offsetof(stFAMILY_INFO, cJoinGrade) == 75 &&
                  offsetof(stFAMILY_INFO, MemberCount) == 76 && offsetof(stFAMILY_INFO, Permit) == 84 &&
                  offsetof(stFAMILY_INFO, FamMasterUID) == 100 && offsetof(stFAMILY_INFO, szMasterNickName) == 108 &&
                  offsetof(stFAMILY_INFO, Introduce) == 173 && offsetof(stFAMILY_INFO, FamNotice) == 354 &&
                  offsetof(stFAMILY_INFO, Family_RP) == 535 && offsetof(stFAMILY_INFO, GoldenKey) == 559 &&
                  offsetof(stFAMILY_INFO, DonateTotalPoint) == 587,
              "stFAMILY_INFO field offsets");

/// One row of the all-users ranking (139 bytes); texts NUL-padded.
struct _FRIEND_RANK {
    int64_t userUID;          ///< +0
    int32_t DBConnectID;      ///< +8 database shard of the user
    int32_t itemInfoUID;      ///< +12 character card shown
    int32_t ItemUpgradeLevel; ///< +16 its upgrade level
    char nickName[65];        ///< +20
    int32_t rank;             ///< +85 this week, 1 best
    int64_t score;            ///< +89 ranking score this week
    int32_t rankLastWeek;     ///< +97
    int32_t weekTotalWinNum;  ///< +101
    int32_t weekTotalLoseNum; ///< +105
    int32_t weekTeamWinNum;   ///< +109
    int32_t weekTeamLoseNum;  ///< +113
    char nation[5];           ///< +117 nation code, 4 characters
    uint8_t nationPlayer;     ///< +122 1: a nation player
    int64_t FamID;            ///< +123 clan id, 0 none
    stEMBLEM_INFO EmblemInfo; ///< +131 clan emblem
};
static_assert(sizeof(_FRIEND_RANK) == 139, "_FRIEND_RANK is 139 bytes");
static_assert(offsetof(_FRIEND_RANK, rank) == 85 && offsetof(_FRIEND_RANK, score) == 89 &&
                  offsetof(_FRIEND_RANK, rankLastWeek) == 97 && offsetof(_FRIEND_RANK, nation) == 117 &&
                  offsetof(_FRIEND_RANK, nationPlayer) == 122 && offsetof(_FRIEND_RANK, FamID) == 123 &&
                  offsetof(_FRIEND_RANK, EmblemInfo) == 131,
              "_FRIEND_RANK field offsets");

/// One player of a nation (118 bytes).
struct strNationPlayerInfo {
    int64_t userUID;            ///< +0
    int32_t itemInfoUID;        ///< +8 character card shown
    int32_t ItemUpgradeLevel;   ///< +12
    char nickName[65];          ///< +16
    char nation[5];             ///< +81
    int64_t rank;               ///< +86
    int64_t totalRankUserCount; ///< +94
    int64_t score;              ///< +102
    int64_t likeCount;          ///< +110
};
static_assert(sizeof(strNationPlayerInfo) == 118, "strNationPlayerInfo is 118 bytes");
static_assert(offsetof(strNationPlayerInfo, nation) == 81 && offsetof(strNationPlayerInfo, rank) == 86 &&
                  offsetof(strNationPlayerInfo, likeCount) == 110,
              "strNationPlayerInfo field offsets");

/// A clan's ranking figures (44 bytes).
struct FAMILY_RANK_INFO {
    int64_t FamID;                      ///< +0
    int32_t FamilyRank;                 ///< +8
    int32_t Last_FamilyRank;            ///< +12
    int64_t FamilyRankScore;            ///< +16
    int32_t FamilyRankTotCount;         ///< +24
    int32_t MemberCount;                ///< +28
    int32_t MaxMemberCount;             ///< +32
    int64_t updateDateTime_FamilyScore; ///< +36
};
static_assert(sizeof(FAMILY_RANK_INFO) == 44, "FAMILY_RANK_INFO is 44 bytes");

/// Reward items of a clan ranking reward.
enum : int { MAX_FAMILY_RANK_REWARD = 2 };

/// A clan's stored ranking with its last reward (112 bytes).
struct FAMILY_RANK_INFO_DB {
    FAMILY_RANK_INFO family_rank_info;       ///< +0
    int32_t FamilyLastRank;                  ///< +44
    int64_t FamilyLastRankScore;             ///< +48
    int64_t ResetDT;                         ///< +56
    int64_t RewardDateTime;                  ///< +64
    char senderName[16];                     ///< +72
    char senderMessage[16];                  ///< +88
    int32_t itemInfoUID[MAX_FAMILY_RANK_REWARD]; ///< +104 one per reward item of a ranking reward
};
static_assert(sizeof(FAMILY_RANK_INFO_DB) == 112 && offsetof(FAMILY_RANK_INFO_DB, FamilyLastRankScore) == 48 &&
                  offsetof(FAMILY_RANK_INFO_DB, senderName) == 72 && offsetof(FAMILY_RANK_INFO_DB, itemInfoUID) == 104,
              "FAMILY_RANK_INFO_DB is 112 bytes");

/// One clan of the clan ranking (85 bytes).
struct stSC_FAMILY_RANK_INFO {
    FAMILY_RANK_INFO info;    ///< +0
    stEMBLEM_INFO EmblemInfo; ///< +44
    char FamName[33];         ///< +52 NUL-padded
};
static_assert(sizeof(stSC_FAMILY_RANK_INFO) == 85 && offsetof(stSC_FAMILY_RANK_INFO, FamName) == 52,
              "stSC_FAMILY_RANK_INFO is 85 bytes");

/// One running event (611 bytes). Texts are NUL-padded.
struct _EVENT_INFO_CL {
    int64_t EVENT_SEQ;              ///< +0 event sequence
    char TITLE[61];                 ///< +8
    char CONTENT[257];              ///< +69
    char NICKNAME[65];              ///< +326
    int32_t PROMOTION;              ///< +391
    int32_t KIND;                   ///< +395 event kind
    int32_t STATE;                  ///< +399 1 = running
    int32_t MARKET;                 ///< +403
    int32_t CONDITION[8];           ///< +407
    int32_t REWARD_ITEM[10];        ///< +439 reward item ids; only values above 0 count
    int32_t CURRENCY_TYPE;          ///< +479 -1 = no currency reward
    int64_t CURRENCY_VALUE;         ///< +483 some readers take its halves as amount and duration
    int64_t START_DATETIME;         ///< +491 server seconds
    int64_t END_DATETIME;           ///< +499 server seconds
    int64_t GET_LIMIT_DATETIME;     ///< +507 last moment the reward can be taken
    int32_t REWARD_AFTER_EVENT_END; ///< +515
    int32_t Mission;                ///< +519 mission id, 0 for other events
    int32_t CONDITION2[8];          ///< +523
    int32_t CONDITION_OPTION[8];    ///< +555
    int32_t LimitLevel;             ///< +587 player level required
    int32_t nValue1;                ///< +591 exchange id, scene number or attendance length, by kind
    int32_t WEEK_BIT;               ///< +595
    int32_t START_HOUR_MIN;         ///< +599
    int32_t END_HOUR_MIN;           ///< +603
    int32_t DAILY_RESET;            ///< +607
};
static_assert(sizeof(_EVENT_INFO_CL) == 611 && offsetof(_EVENT_INFO_CL, KIND) == 395 &&
                  offsetof(_EVENT_INFO_CL, CONDITION) == 407 && offsetof(_EVENT_INFO_CL, REWARD_ITEM) == 439 &&
                  offsetof(_EVENT_INFO_CL, CURRENCY_VALUE) == 483 && offsetof(_EVENT_INFO_CL, END_DATETIME) == 499 &&
                  offsetof(_EVENT_INFO_CL, Mission) == 519 && offsetof(_EVENT_INFO_CL, CONDITION_OPTION) == 555 &&
                  offsetof(_EVENT_INFO_CL, nValue1) == 591,
              "_EVENT_INFO_CL is 611 bytes");

/// The user's progress in one event or mission (164 bytes).
struct _EVENT_USER_INFO_CL {
    int64_t uID;                  ///< +0 user uid
    int64_t EVENT_SEQ;            ///< +8 event sequence
    int32_t PROMOTION;            ///< +16
    int32_t KIND;                 ///< +20 event kind (the mission kind for missions)
    int32_t CONDITION[8];         ///< +24
    int32_t ACCOMPLISH[8];        ///< +56 progress; [0] is the mission's count
    int32_t CONDITION2[8];        ///< +88
    int32_t CONDITION_OPTION[8];  ///< +120 goals; [0] is the mission's goal count
    int32_t CURRENT_REWARD_COUNT; ///< +152 rewards taken
    int32_t MAX_REWARD_COUNT;     ///< +156 rewards that can be taken
    int32_t Mission;              ///< +160 mission id, 0 when not a mission
};
static_assert(sizeof(_EVENT_USER_INFO_CL) == 164 && offsetof(_EVENT_USER_INFO_CL, ACCOMPLISH) == 56 &&
                  offsetof(_EVENT_USER_INFO_CL, CONDITION_OPTION) == 120 &&
                  offsetof(_EVENT_USER_INFO_CL, CURRENT_REWARD_COUNT) == 152 &&
                  offsetof(_EVENT_USER_INFO_CL, Mission) == 160,
              "_EVENT_USER_INFO_CL is 164 bytes");

/// The texts, kinds, rewards and conditions of a stored event (1,153 bytes).
struct EVENT_INFO_PARENT {
    char TITLE[61];                          ///< +0
    char CONTENT[257];                       ///< +61
    char NICKNAME[65];                       ///< +318
    char ROLLINGMESSAGE[257];                ///< +383
    int32_t PROMOTION;                       ///< +640
    int32_t KIND;                            ///< +644
    int32_t MARKET;                          ///< +648
    int32_t CURRENCY_TYPE;                   ///< +652
    int64_t CURRENCY_VALUE;                  ///< +656
    int32_t nVALUE1;                         ///< +664
    int32_t REWARD_AFTER_EVENT_END;          ///< +668
    int32_t MAX_REWARD_COUNT;                ///< +672
    int32_t SHOW;                            ///< +676
    int32_t CONDITION_KIND;                  ///< +680
    int32_t REWARD_KIND;                     ///< +684
    int32_t EVENT_ROLLING_MESSAGE_CHECK;     ///< +688
    int32_t ISQUIESCENCE;                    ///< +692
    int32_t Mission;                         ///< +696
    int32_t LimitLevel;                      ///< +700
    int32_t GAMECODE;                        ///< +704
    int32_t PROMOTION_ON;                    ///< +708
    char PROMOTION_ID[257];                  ///< +712
    int32_t PROMOTION_COUNT;                 ///< +969
    int32_t version;                         ///< +973
    int32_t CONDITION[MAX_EVENT_CONDITION];  ///< +977
    int32_t REWARD_ITEM[MAX_EVENT_REWARD_ITEM];   ///< +1009 one per reward item
    int32_t CONDITION2[MAX_EVENT_CONDITION]; ///< +1049
    int32_t CONDITION_OPTION[MAX_EVENT_CONDITION]; ///< +1081
    int32_t REWARD_OPTION[MAX_EVENT_REWARD_ITEM]; ///< +1113 one option per reward item
};
static_assert(sizeof(EVENT_INFO_PARENT) == 1153 && offsetof(EVENT_INFO_PARENT, PROMOTION) == 640 &&
                  offsetof(EVENT_INFO_PARENT, PROMOTION_ID) == 712 && offsetof(EVENT_INFO_PARENT, CONDITION) == 977 &&
                  offsetof(EVENT_INFO_PARENT, REWARD_OPTION) == 1113,
              "EVENT_INFO_PARENT is 1,153 bytes");

/// A stored event: its texts and rewards, then its times and schedule (1,221 bytes).
struct _EVENT_INFO {
    EVENT_INFO_PARENT parent;                ///< +0 (its base in scripts)
    int64_t EVENT_SEQ;                       ///< +1153
    int32_t STATE;                           ///< +1161
    int64_t START_DATETIME;                  ///< +1165
    int64_t END_DATETIME;                    ///< +1173
    int64_t SEND_RESERVATION_DATETIME;       ///< +1181
    int32_t TABLEEVENTNO;                    ///< +1189
    int32_t EVENT_MESSAGE_VIEW;              ///< +1193
    int64_t GET_LIMIT_DATETIME;              ///< +1197
    int32_t WEEK_BIT;                        ///< +1205
    int32_t START_HOUR_MIN;                  ///< +1209
    int32_t END_HOUR_MIN;                    ///< +1213
    int32_t DAILY_RESET;                     ///< +1217
};
static_assert(sizeof(_EVENT_INFO) == 1221 && offsetof(_EVENT_INFO, EVENT_SEQ) == 1153 &&
                  offsetof(_EVENT_INFO, GET_LIMIT_DATETIME) == 1197 && offsetof(_EVENT_INFO, DAILY_RESET) == 1217,
              "_EVENT_INFO is 1,221 bytes");

/// A user's stored progress in an event (64 bytes).
struct EVENT_USER_INFO {
    int64_t uID;                   ///< +0
    int64_t EVENT_SEQ;             ///< +8
    int32_t PROMOTION;             ///< +16
    int32_t KIND;                  ///< +20
    int32_t CURRENT_REWARD_COUNT;  ///< +24
    int32_t Mission;               ///< +28
    int32_t ACCOMPLISH[MAX_EVENT_CONDITION]; ///< +32 one per condition, as the client progress record
};
static_assert(sizeof(EVENT_USER_INFO) == 64 && offsetof(EVENT_USER_INFO, ACCOMPLISH) == 32,
              "EVENT_USER_INFO is 64 bytes");
/// The result of one heart gift (40 bytes).
struct SEND_SPOINT_INFO_RESULT_CL {
    int32_t nRet;                     ///< +0
    int32_t nQuiescence;              ///< +4
    int32_t nSendedcloverType;        ///< +8
    _SendSPointTable _sendSPointInfo; ///< +12 the heart as sent
};
static_assert(sizeof(SEND_SPOINT_INFO_RESULT_CL) == 40 && offsetof(SEND_SPOINT_INFO_RESULT_CL, _sendSPointInfo) == 12,
              "SEND_SPOINT_INFO_RESULT_CL is 40 bytes");
/// The player's progress on one story stage (48 bytes), as the stage list and the stage-end answer carry it.
///
/// | off | type | field |
/// |-----|------|-------|
/// | 0   | i32  | nStage (episode x 1000 + stage number) |
/// | 4   | i32  | nScore: special-bonus bits 0..2 |
/// | 8   | i32  | nTotalCount |
/// | 12  | i32  | nDayCount: plays today |
/// | 16  | i64  | Update_date: server time of the last result |
/// | 24  | i64  | DayReset_date |
/// | 32  | i32  | nThreeStarRewardIndex |
/// | 36  | i32  | nFirstWinType: times cleared |
/// | 40  | i32  | nWeekGroup |
/// | 44  | i32  | nAddDayTicket |
struct _stSTORY_STAGE_INFO {
    int32_t nStage;                ///< +0 stage index, the key
    int32_t nScore;                ///< +4 special-bonus bits (bit k: bonus k achieved)
    int32_t nTotalCount;           ///< +8 kept as sent
    int32_t nDayCount;             ///< +12 plays today
    int64_t Update_date;           ///< +16 server time of the last result
    int64_t DayReset_date;         ///< +24 kept as sent
    int32_t nThreeStarRewardIndex; ///< +32 kept as sent
    int32_t nFirstWinType;         ///< +36 clear count; positive: cleared
    int32_t nWeekGroup;            ///< +40 kept as sent
    int32_t nAddDayTicket;         ///< +44 kept as sent
};
static_assert(sizeof(_stSTORY_STAGE_INFO) == 48 && offsetof(_stSTORY_STAGE_INFO, Update_date) == 16 &&
                  offsetof(_stSTORY_STAGE_INFO, nFirstWinType) == 36 && offsetof(_stSTORY_STAGE_INFO, nAddDayTicket) == 44,
              "_stSTORY_STAGE_INFO is 48 bytes");

/// One week-day group of special stages as the server keeps it (24 bytes).
struct _stSTORY_STAGE_INFO_SPECIAL {
    int32_t nWeekGroup;     ///< +0 the stages' NeedWeekGroup
    int32_t nTotalCount;    ///< +4
    int32_t nDayCount;      ///< +8 plays of the day
    int32_t nAddDayTicket;  ///< +12 extra plays bought today
    int64_t Clear_date;     ///< +16
};
static_assert(sizeof(_stSTORY_STAGE_INFO_SPECIAL) == 24, "_stSTORY_STAGE_INFO_SPECIAL is 24 bytes");

/// One story episode's reward state (16 bytes): 0 nEp (episode x 1000), 4 Start_reward_count, 8 Update_date.
struct _stSTORY_MODE_EP_REWARD {
    int32_t nEp;                ///< +0 episode x 1000, the key
    int32_t Start_reward_count; ///< +4 non-zero once the episode reward was taken
    int64_t Update_date;        ///< +8 kept as sent
};
static_assert(sizeof(_stSTORY_MODE_EP_REWARD) == 16 && offsetof(_stSTORY_MODE_EP_REWARD, Update_date) == 8,
              "_stSTORY_MODE_EP_REWARD is 16 bytes");

/// The player's own clan membership (40 bytes).
struct USER_FAMILY_INFO {
    int64_t FamID;           ///< +0 clan
    int32_t FamStatus;       ///< +8 membership status (FM_STATUS_*)
    int64_t FamStatusDT;     ///< +12 time of the last status change
    int64_t FamLeaveDT;      ///< +20 time the player last left a clan, server seconds
    int32_t LostTodayRP;     ///< +28
    int32_t RecoverTodayRP;  ///< +32
    uint32_t eKind;          ///< +36 USER_FAMILY_KIND_*
};
static_assert(sizeof(USER_FAMILY_INFO) == 40 && offsetof(USER_FAMILY_INFO, FamStatusDT) == 12 &&
                  offsetof(USER_FAMILY_INFO, FamLeaveDT) == 20 && offsetof(USER_FAMILY_INFO, eKind) == 36,
              "USER_FAMILY_INFO is 40 bytes");

/// The clan information answer (603 bytes).
struct stSC_FAM_INFO {
    int32_t result;             ///< +0 31 success
    int32_t requestType;        ///< +4 eFAM_INFO_REQUEST_TYPE
    stFAMILY_INFO family_Info;  ///< +8
};
static_assert(sizeof(stSC_FAM_INFO) == 603, "stSC_FAM_INFO is 603 bytes");

/// A clan join answer as the server sends it (12 bytes).
struct stSC_FAM_JOIN_ANS {
    int64_t userUID;  ///< +0 the user who asked to join
    int32_t result;   ///< +8 6 accepted, other values refused
};
static_assert(sizeof(stSC_FAM_JOIN_ANS) == 12, "stSC_FAM_JOIN_ANS is 12 bytes");

/// A member's new grade (12 bytes).
struct stSC_FAM_MEMBER_GRADE {
    int64_t userUID;      ///< +0
    int32_t MemberGrade;  ///< +8
};
static_assert(sizeof(stSC_FAM_MEMBER_GRADE) == 12, "stSC_FAM_MEMBER_GRADE is 12 bytes");

/// One avatar in the clan home (32 bytes).
struct stFAM_HOME_PLAYER_INFO {
    int64_t userUID;           ///< +0
    int32_t itemInfoUID;       ///< +8 character card
    int32_t itemUpgradeLevel;  ///< +12
    int32_t slotIndex;         ///< +16
    int16_t pos_X;             ///< +20
    int16_t pos_Y;             ///< +22
    int32_t ColorIndex;        ///< +24 negative: none
    int32_t nCurrentRank;      ///< +28
};
static_assert(sizeof(stFAM_HOME_PLAYER_INFO) == 32 && offsetof(stFAM_HOME_PLAYER_INFO, pos_X) == 20 &&
                  offsetof(stFAM_HOME_PLAYER_INFO, ColorIndex) == 24,
              "stFAM_HOME_PLAYER_INFO is 32 bytes");

/// Longest clan chat line in bytes.
constexpr int MAX_FAMILY_CHAT = 250;

/// One clan chat entry on the wire (268 bytes).
struct stSC_FAM_CHAT_LIST {
    int64_t chatDT;                        ///< +0 milliseconds
    int64_t userUID;                       ///< +8 sender
    uint8_t ChatKind;                      ///< +16
    char ChatData[MAX_FAMILY_CHAT + 1];    ///< +17 NUL-padded
};
static_assert(sizeof(stSC_FAM_CHAT_LIST) == 268 && offsetof(stSC_FAM_CHAT_LIST, ChatData) == 17,
              "stSC_FAM_CHAT_LIST is 268 bytes");

/// One clan invitation received (73 bytes).
struct stFamInviteInfo {
    int64_t FamID;             ///< +0
    stEMBLEM_INFO FamEmblem;   ///< +8
    char FamName[33];          ///< +16 NUL-padded
    int32_t MemberCount;       ///< +49
    int32_t MaxMemberCount;    ///< +53
    int64_t StartDateTime;     ///< +57
    int64_t EndDateTime;       ///< +65 expiry, server seconds
};
static_assert(sizeof(stFamInviteInfo) == 73 && offsetof(stFamInviteInfo, MemberCount) == 49 &&
                  offsetof(stFamInviteInfo, EndDateTime) == 65,
              "stFamInviteInfo is 73 bytes");

/// An invitation the player sent (24 bytes).
struct stFamInviteAction {
    int64_t InviteUserUID;  ///< +0
    int64_t StartDateTime;  ///< +8
    int64_t EndDateTime;    ///< +16
};
static_assert(sizeof(stFamInviteAction) == 24, "stFamInviteAction is 24 bytes");

/// One item-support (donation) request (64 bytes).
struct FAMILY_ITEM_SUPPORT_INFO {
    int64_t SupportID;     ///< +0
    int64_t UserUID;       ///< +8 requester
    int64_t FamID;         ///< +16
    int32_t GroupID;       ///< +24
    int32_t ItemType;      ///< +28 1 accessory, 2 character card
    int32_t ItemIndex;     ///< +32 item id
    int32_t RequestCount;  ///< +36
    int32_t ReceiveCount;  ///< +40
    int32_t HoldCount;     ///< +44 donated items waiting to be received
    int64_t StartDT;       ///< +48
    int64_t EndDT;         ///< +56
};
static_assert(sizeof(FAMILY_ITEM_SUPPORT_INFO) == 64 && offsetof(FAMILY_ITEM_SUPPORT_INFO, GroupID) == 24 &&
                  offsetof(FAMILY_ITEM_SUPPORT_INFO, StartDT) == 48,
              "FAMILY_ITEM_SUPPORT_INFO is 64 bytes");

/// One item-support dashboard message (76 bytes).
struct FAMILY_ITEM_SUPPORT_DASHBOARD_MESSAGE {
    int32_t PushType;               ///< +0 FM_ITEM_SUPPORT_DASHBOARD_PUSH_TYPE_*
    int64_t SendTimestamp;          ///< +4
    FAMILY_ITEM_SUPPORT_INFO INFO;  ///< +12
};
static_assert(sizeof(FAMILY_ITEM_SUPPORT_DASHBOARD_MESSAGE) == 76 &&
                  offsetof(FAMILY_ITEM_SUPPORT_DASHBOARD_MESSAGE, INFO) == 12,
              "FAMILY_ITEM_SUPPORT_DASHBOARD_MESSAGE is 76 bytes");

/// One changed building (17 bytes).
struct stChangeStructInfo {
    int32_t iRgnNum;         ///< +0 the block
    int32_t bOwnerFlag;      ///< +4 1: owned
    int32_t OwnerServPNum;   ///< +8 the owner's server seat
    stSTRUCT_CELL stStruct;  ///< +12 the buildings
};
static_assert(sizeof(stChangeStructInfo) == 17 && offsetof(stChangeStructInfo, bOwnerFlag) == 4 &&
                  offsetof(stChangeStructInfo, OwnerServPNum) == 8 && offsetof(stChangeStructInfo, stStruct) == 12,
              "stChangeStructInfo is 17 bytes");
/// A friend who is online (84 bytes).
struct USER_LOGIN_INFO {
    int64_t userUID;                      ///< +0
    int64_t nLoginDate;                   ///< +8 server seconds
    int32_t isHideFlag;                   ///< +16 1 hides the login state
    int64_t FamID;                        ///< +20 clan id
    stEMBLEM_INFO EmblemInfo;             ///< +28
    int32_t ConsecutiveWin;               ///< +36
    int32_t WeeklyPopularPoint;           ///< +40
    int64_t weekResetTime;                ///< +44
    FRIEND_OBSERVE_GAME_INFO ObserveInfo; ///< +52 the friend's game that can be watched
};
static_assert(sizeof(USER_LOGIN_INFO) == 84 && offsetof(USER_LOGIN_INFO, FamID) == 20 &&
                  offsetof(USER_LOGIN_INFO, EmblemInfo) == 28 && offsetof(USER_LOGIN_INFO, weekResetTime) == 44 &&
                  offsetof(USER_LOGIN_INFO, ObserveInfo) == 52,
              "USER_LOGIN_INFO is 84 bytes");

/// A friend who is offline (76 bytes): the online record without the login date.
struct USER_LOGOUT_INFO {
    int64_t userUID;                      ///< +0
    int32_t isHideFlag;                   ///< +8
    int64_t FamID;                        ///< +12
    stEMBLEM_INFO EmblemInfo;             ///< +20
    int32_t ConsecutiveWin;               ///< +28
    int32_t WeeklyPopularPoint;           ///< +32
    int64_t weekResetTime;                ///< +36
    FRIEND_OBSERVE_GAME_INFO ObserveInfo; ///< +44
};
static_assert(sizeof(USER_LOGOUT_INFO) == 76 && offsetof(USER_LOGOUT_INFO, FamID) == 12 &&
                  offsetof(USER_LOGOUT_INFO, EmblemInfo) == 20 && offsetof(USER_LOGOUT_INFO, weekResetTime) == 36 &&
                  offsetof(USER_LOGOUT_INFO, ObserveInfo) == 44,
              "USER_LOGOUT_INFO is 76 bytes");

/// One colour group's monopoly state (element of 22018), 9 bytes: 0 iMGNum, 4 bMonopoly, 5 monopolyMulti.
struct SScMonopoly {
    int32_t iMGNum;        ///< colour group
    uint8_t bMonopoly;     ///< 1 set, 0 cleared
    int32_t monopolyMulti; ///< 2 when set, 0 when cleared
};
static_assert(sizeof(SScMonopoly) == 9, "SScMonopoly is 9 bytes");

/// One festival created on the board (element of 23009), 85 bytes: 0 iRgnNum, 4 stStructInfo.
struct SScCreateFestival {
    int32_t iRgnNum;            ///< the block
    stSTRUCT_INFO stStructInfo; ///< its record with the festival multiplier
};
static_assert(sizeof(SScCreateFestival) == 85, "SScCreateFestival is 85 bytes");

/// One toll raise of a story special mode (element of 30006 and 30020), 85 bytes: 0 iRgnNum, 4 stStructInfo.
struct stSTORY_SPECIALMODE_SPECIAL_TOLLUP {
    int32_t iRgnNum;            ///< the block
    stSTRUCT_INFO stStructInfo; ///< its new record (iSpecialFlag and iSpecialMultiple show the raise)
};
static_assert(sizeof(stSTORY_SPECIALMODE_SPECIAL_TOLLUP) == 85, "stSTORY_SPECIALMODE_SPECIAL_TOLLUP is 85 bytes");

/// The login record of 10030 (2,676 bytes), built zeroed; texts NUL-padded. Its first 673 bytes are the head
/// `ASK_LOGININFO` (net/MasterServerRecords.h).
struct ASK_LOGININFO_VELMORA {
    int32_t IAPType;               ///< +0 store type
    int32_t snsType;               ///< +4 login type
    char snsUID[65];               ///< +8 player id
    char snsPicURL[513];           ///< +73 zero
    char snsNickName[65];          ///< +586 zero
    int64_t SeqNo;                 ///< +651 player sequence number of the destination record
    uint16_t GroupNo;              ///< +659 destination record +141
    uint16_t ChanNo;               ///< +661 destination record +143
    uint16_t SNum;                 ///< +663 destination record +145
    int32_t nWithDrawal_rollback;  ///< +665 1 cancels a pending account withdrawal
    int32_t nVersion;              ///< +669 client version
    char reqStr[1025];             ///< +673 access token
    char Nation[5];                ///< +1698 country
    char channelAccessToken[301];  ///< +1703 zero
    char Language[5];              ///< +2004 device language
    char LanguagePackCode[7];      ///< +2009 game language
    uint8_t isGetNationFromDevice; ///< +2016 always 1
    char LanguageCD[11];           ///< +2017 device locale
    char SDKVersion[17];           ///< +2028
    char GameVersion[17];          ///< +2045 application version
    char TimeZone[11];             ///< +2062
    int32_t nGMTsecond;            ///< +2073 time-zone offset, seconds
    char Region[51];               ///< +2077
    int32_t nGameCode;             ///< +2128 server number of the zone
    int32_t authType;              ///< +2132 zero
    char auth_socialID[257];       ///< +2136 zero
    char deviceKey[65];            ///< +2393 zero
    char clientSDKAddr[66];        ///< +2458 device IP address text
    char countryCode[5];           ///< +2524 country again
    char joinedCountryCode[5];     ///< +2529
    char platformADID[101];        ///< +2534 advertising id
    char uDID[41];                 ///< +2635 SDK device key
};
static_assert(sizeof(ASK_LOGININFO_VELMORA) == 2676, "ASK_LOGININFO_VELMORA is 2676 bytes");
static_assert(offsetof(ASK_LOGININFO_VELMORA, snsPicURL) == 73 && offsetof(ASK_LOGININFO_VELMORA, SeqNo) == 651 &&
                  offsetof(ASK_LOGININFO_VELMORA, nWithDrawal_rollback) == 665 &&
                  offsetof(ASK_LOGININFO_VELMORA, reqStr) == 673 && offsetof(ASK_LOGININFO_VELMORA, Nation) == 1698 &&
                  offsetof(ASK_LOGININFO_VELMORA, channelAccessToken) == 1703 &&
                  offsetof(ASK_LOGININFO_VELMORA, Language) == 2004 &&
                  offsetof(ASK_LOGININFO_VELMORA, isGetNationFromDevice) == 2016 &&
                  offsetof(ASK_LOGININFO_VELMORA, SDKVersion) == 2028 && offsetof(ASK_LOGININFO_VELMORA, nGMTsecond) == 2073 &&
                  offsetof(ASK_LOGININFO_VELMORA, nGameCode) == 2128 && offsetof(ASK_LOGININFO_VELMORA, authType) == 2132 &&
                  offsetof(ASK_LOGININFO_VELMORA, deviceKey) == 2393 &&
                  offsetof(ASK_LOGININFO_VELMORA, clientSDKAddr) == 2458 &&
                  offsetof(ASK_LOGININFO_VELMORA, joinedCountryCode) == 2529 && offsetof(ASK_LOGININFO_VELMORA, uDID) == 2635,
              "ASK_LOGININFO_VELMORA field offsets");
/// The story-stage result story mode fills (1,513 bytes), the whole body of 10036.
struct _stSTORY_MODE_END_PACKET_DATA {
    union {
        uint8_t raw[1513];
        struct {
            int64_t i64StoryMode_Uid;               ///< +0
            int32_t nStage;                         ///< +8
            int32_t nWinConditionType;              ///< +12 the win kind
            int32_t nWinConditionValue;             ///< +16
            int32_t nFinishType;                    ///< +20
            int32_t nTeamFlag;                      ///< +24 the match type
            int32_t nBonus1;                        ///< +28
            int32_t nBonus2;                        ///< +32
            int32_t nBonus3;                        ///< +36
            int32_t nScore;                         ///< +40 the special-bonus bits
            int64_t i64LastGold;                    ///< +44
            int32_t nPnum;                          ///< +52 reserved
            char stMD5[32];                         ///< +56 the check, no terminator
            stSTRUCT_INFO_PACKET stCellInfo[40];    ///< +88 the blocks
            PLAYSTATE_PACKET Ps[4];                 ///< +1368 the seats
            bool bUseArcadeMostWin;                 ///< +1512
        };
    };
};
static_assert(sizeof(_stSTORY_MODE_END_PACKET_DATA) == 1513 &&
                  offsetof(_stSTORY_MODE_END_PACKET_DATA, nStage) == 8 &&
                  offsetof(_stSTORY_MODE_END_PACKET_DATA, nScore) == 40 &&
                  offsetof(_stSTORY_MODE_END_PACKET_DATA, i64LastGold) == 44 &&
                  offsetof(_stSTORY_MODE_END_PACKET_DATA, stMD5) == 56 &&
                  offsetof(_stSTORY_MODE_END_PACKET_DATA, stCellInfo) == 88 &&
                  offsetof(_stSTORY_MODE_END_PACKET_DATA, Ps) == 1368 &&
                  offsetof(_stSTORY_MODE_END_PACKET_DATA, bUseArcadeMostWin) == 1512,
              "_stSTORY_MODE_END_PACKET_DATA is 1,513 bytes");

/// One term event of the user (80 bytes): a periodic event with its join count and reset time.
struct TERM_EVENT_INFO {
    int64_t eventSeq;         ///< +0 sequence of the event (the key)
    int32_t eventKind;        ///< +8 kind (100 the lucky spin, 114 free draws, 115 term attendance)
    int32_t joinCount;        ///< +12 times used in the period
    int64_t resetDate;        ///< +16 end of the period, server seconds
    int64_t lastJoinDate;     ///< +24 last use, server seconds
    int64_t nextJoinDate;     ///< +32 next free use, server seconds
    int32_t termCount;        ///< +40 periods
    int32_t params[8];        ///< +44 parameters of the kind
    int32_t eventMessageView; ///< +76 the event is marked on screen (1)
};
static_assert(sizeof(TERM_EVENT_INFO) == 80 && offsetof(TERM_EVENT_INFO, resetDate) == 16 &&
                  offsetof(TERM_EVENT_INFO, termCount) == 40 && offsetof(TERM_EVENT_INFO, eventMessageView) == 76,
              "TERM_EVENT_INFO");

/// One finished game of a user's history as the server reports it (345 bytes). Nicknames need not end in NUL.
struct GameResultsHistory {
    int64_t index;                 ///< +0 history entry key
    int64_t userUID[3];            ///< +8 the other three players, 0 for an empty seat
    int64_t score[4];              ///< +32 ranking scores of the three others, then of the user
    char nickName[3][65];          ///< +64 nicknames of the three others
    uint8_t bankrupt[4];           ///< +259 bankrupt flags of the three others, then of the user
    uint8_t win;                   ///< +263 the user won
    uint8_t teamFlag;              ///< +264 0 single game, else team game
    int64_t gameEndDate;           ///< +265 end time (server seconds)
    int32_t finishType;            ///< +273 EFinishType
    int32_t mapKind;               ///< +277 map kind
    int32_t seedType;              ///< +281 seed type
    int64_t addGold[4];            ///< +285 gold won by each
    int32_t snsType[4];            ///< +317 social login kinds of the three others, then of the user
    int64_t myWeekRankScore;       ///< +333 the user's weekly ranking score
    int32_t gradeShieldLeftCount;  ///< +341 grade shields left
};
static_assert(sizeof(GameResultsHistory) == 345, "GameResultsHistory is 345 bytes");
static_assert(offsetof(GameResultsHistory, score) == 32 && offsetof(GameResultsHistory, nickName) == 64 &&
                  offsetof(GameResultsHistory, bankrupt) == 259 && offsetof(GameResultsHistory, win) == 263 &&
                  offsetof(GameResultsHistory, teamFlag) == 264 && offsetof(GameResultsHistory, gameEndDate) == 265 &&
                  offsetof(GameResultsHistory, finishType) == 273 && offsetof(GameResultsHistory, addGold) == 285 &&
                  offsetof(GameResultsHistory, snsType) == 317 && offsetof(GameResultsHistory, myWeekRankScore) == 333 &&
                  offsetof(GameResultsHistory, gradeShieldLeftCount) == 341,
              "GameResultsHistory field offsets");

#pragma pack(pop)
