// @file Wire records of the client data model that message classes carry: owned items, sale events, hearts and
// observers (packed little-endian; text fields NUL-padded; times in server seconds).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "net/GlobalWireRecords.h"
#include "net/RequestRecords.h"  // stEMBLEM_INFO

#pragma pack(push, 1)

/// One observer of a game (93 bytes).
struct JOIN_OBSERVE_GAME_PLAYER_INFO {
    int64_t userUID;          ///< +0 the observer
    int32_t groupID;          ///< +8 channel group
    char NickName[65];        ///< +12 nickname
    int64_t nFamID;           ///< +77 clan id
    stEMBLEM_INFO EmblemInfo; ///< +85 clan emblem
};
static_assert(sizeof(JOIN_OBSERVE_GAME_PLAYER_INFO) == 93 && offsetof(JOIN_OBSERVE_GAME_PLAYER_INFO, nFamID) == 77,
              "JOIN_OBSERVE_GAME_PLAYER_INFO is 93 bytes");

/// An owned item of the item inventory: dice, costume or other (168 bytes).
struct stTARNEL_ITEM {
    int64_t OwnedItemUID;          ///< +0 owned uid
    int32_t ItemInfoUID;           ///< +8 item id (row of the item table)
    int32_t gradeType;             ///< +12 grade 0..5
    int64_t shUseDay;              ///< +16
    int32_t shUseNum;              ///< +24
    int32_t isUsable;              ///< +28
    int32_t Ability[13];           ///< +32
    int32_t EnchantAbility[13];    ///< +84
    int32_t EnchantNum;            ///< +136 enchant level; a dice's level is EnchantNum + 1
    int32_t EnchantExp;            ///< +140 enchant experience
    int32_t MaxEnchantNum;         ///< +144
    int32_t BuffAbilityIndex;      ///< +148
    int64_t BuffAbilityUsableTime; ///< +152
    int64_t equipedOwnedSkinUID;   ///< +160
};
static_assert(sizeof(stTARNEL_ITEM) == 168 && offsetof(stTARNEL_ITEM, EnchantAbility) == 84 &&
                  offsetof(stTARNEL_ITEM, EnchantNum) == 136 && offsetof(stTARNEL_ITEM, equipedOwnedSkinUID) == 160,
              "stTARNEL_ITEM is 168 bytes");

/// An owned character card (24 bytes).
struct stCARD_ITEM {
    int64_t OwnedItemUID;  ///< +0 owned uid
    int32_t nCard_ItemID;  ///< +8 item id
    int32_t nUpgradeLevel; ///< +12 card level
    int64_t nCount;        ///< +16 copies owned
};
static_assert(sizeof(stCARD_ITEM) == 24 && offsetof(stCARD_ITEM, nCount) == 16, "stCARD_ITEM is 24 bytes");

/// An owned cube (36 bytes).
struct _CUBE_INFO {
    int64_t cubeUID;          ///< +0 owned uid
    int64_t createDate;       ///< +8
    int64_t completeTime;     ///< +16 when the cube is ready; 0 = not planted
    int32_t cubeStockID;      ///< +24 cube id (row of the cube table)
    int32_t rewardTableIndex; ///< +28 row of the cube-time table
    int32_t slotNum;          ///< +32 planting slot, -1 = none
};
typedef _CUBE_INFO CUBE_INFO;
static_assert(sizeof(_CUBE_INFO) == 36 && offsetof(_CUBE_INFO, slotNum) == 32, "CUBE_INFO is 36 bytes");

/// One shop sale event (265 bytes).
struct _EVENT_STORE_INFO {
    int64_t eventStoreSeq;          ///< +0 sequence of the sale event
    int32_t iteminfoUID;            ///< +8 the shop item it applies to
    int32_t displayOrder;           ///< +12
    int32_t flag_display_state;     ///< +16 mark: 1 hot, 2 new, 3 best, 4 most
    int32_t flag_notuse;            ///< +20
    int32_t sellPriceValue;         ///< +24 the amount the item sells for
    int64_t durationValue;          ///< +28 the amount the item grants
    int32_t sellPriceRate;          ///< +36 sale percentage shown
    int32_t rewardItemInfoUID[10];  ///< +40 bonus reward item ids (0 or below: empty)
    int64_t start_DateTime;         ///< +80 start of the window
    int64_t end_DateTime;           ///< +88 end of the window
    int32_t changeItemInfoUID;      ///< +96 replacement item shown; 0 = none
    int32_t onetime;                ///< +100 1 = the bonus reward is given once
    int32_t reward_kind;            ///< +104
    int32_t reward_option[10];      ///< +108
    char clientspeechbubble[65];    ///< +148
    int32_t rewardItemCount[10];    ///< +213 count of each bonus reward item
    int32_t ProductType;            ///< +253
    int32_t EventStoreDataUID;      ///< +257
    int32_t buyLimit;               ///< +261
};
typedef _EVENT_STORE_INFO EVENT_STORE_INFO;
static_assert(sizeof(_EVENT_STORE_INFO) == 265 && offsetof(_EVENT_STORE_INFO, start_DateTime) == 80 &&
                  offsetof(_EVENT_STORE_INFO, clientspeechbubble) == 148 &&
                  offsetof(_EVENT_STORE_INFO, rewardItemCount) == 213 && offsetof(_EVENT_STORE_INFO, buyLimit) == 261,
              "EVENT_STORE_INFO is 265 bytes");

/// A heart the user sent (28 bytes).
struct _SendSPointTable {
    int64_t uid;             ///< +0 record uid
    int32_t recvDBConnectID; ///< +8
    int64_t recvUserUID;     ///< +12 the receiver
    int64_t limitDatetime;   ///< +20 end of the cool-down for that receiver
};
static_assert(sizeof(_SendSPointTable) == 28 && offsetof(_SendSPointTable, limitDatetime) == 20,
              "_SendSPointTable is 28 bytes");

/// A heart the user received (103 bytes).
struct _ReceiveSPointTable {
    int64_t uid;             ///< +0 heart uid
    int32_t sendDBConnectID; ///< +8
    int64_t sendUserUID;     ///< +12 the origin sender
    char sendNickName[65];   ///< +20 sender name
    int64_t receiveDatetime; ///< +85 when the heart was sent
    int64_t timeOutDatetime; ///< +93 expiry
    uint8_t isThanks;        ///< +101
    uint8_t isQuiescence;    ///< +102
};
static_assert(sizeof(_ReceiveSPointTable) == 103 && offsetof(_ReceiveSPointTable, receiveDatetime) == 85 &&
                  offsetof(_ReceiveSPointTable, isQuiescence) == 102,
              "_ReceiveSPointTable is 103 bytes");

#pragma pack(pop)

#pragma pack(push, 1)
/// The server's bookmark record (750 bytes).
struct BookMarkFriendInfo {
    int64_t frinedDBSeq;            ///< +0 the relation's sequence (not read by the client)
    int64_t friendUserUID;          ///< +8 the friend's user uid
    int32_t snsType;                ///< +16 the friend's social login kind
    char snsUID[65];                ///< +20 the friend's social id, NUL-padded
    char friendNickName[65];        ///< +85 nickname, NUL-padded
    int64_t score;                  ///< +150 total score (the companion's weekly score)
    int32_t win;                    ///< +158 wins this week
    int32_t lose;                   ///< +162 losses this week
    int32_t friendType;             ///< +166 relation: 1 bookmarked the player; 2, 3, 4 the player's own (4 mutual)
    int64_t regDate;                ///< +170 when the relation was registered, server seconds
    int64_t weekScore;              ///< +178 this week's score
    int32_t connectNO;              ///< +186 database connection id
    int32_t equipCardItemInfoID;    ///< +190 equipped card item id
    int32_t equipCardUpgradeLevel;  ///< +194 level of the equipped card
    USER_OPTION userOption;         ///< +198 the friend's option flags
    int64_t nLoginDate;             ///< +202 last log-in time, server seconds
    char snsPicURL[513];            ///< +210 picture address, NUL-padded
    uint8_t bQuiescence;            ///< +723 withdrawn
    int32_t nMyPic;                 ///< +724 picture number
    int32_t exp;                    ///< +728 experience
    int32_t CurrentWeekRank;        ///< +732 this week's rank
    char nation[5];                 ///< +736 nation code (4 characters), NUL-padded
    uint8_t nationPlayer;           ///< +741 national player flag
    int32_t ConsecutiveWin;         ///< +742 consecutive wins
    int32_t WeeklyPopularPoint;     ///< +746 weekly popular points

    std::string nickName() const {
        return std::string(friendNickName, strnlen(friendNickName, sizeof(friendNickName) - 1));
    }
    std::string socialId() const { return std::string(snsUID, strnlen(snsUID, sizeof(snsUID) - 1)); }
    std::string pictureUrl() const { return std::string(snsPicURL, strnlen(snsPicURL, sizeof(snsPicURL) - 1)); }
};
#pragma pack(pop)
static_assert(sizeof(BookMarkFriendInfo) == 750, "BookMarkFriendInfo is 750 bytes");
static_assert(offsetof(BookMarkFriendInfo, friendNickName) == 85, "nickname at 85");
static_assert(offsetof(BookMarkFriendInfo, friendType) == 166, "relation at 166");
static_assert(offsetof(BookMarkFriendInfo, score) == 150 && offsetof(BookMarkFriendInfo, win) == 158 &&
                  offsetof(BookMarkFriendInfo, lose) == 162 && offsetof(BookMarkFriendInfo, regDate) == 170 &&
                  offsetof(BookMarkFriendInfo, weekScore) == 178 && offsetof(BookMarkFriendInfo, connectNO) == 186 &&
                  offsetof(BookMarkFriendInfo, equipCardUpgradeLevel) == 194 &&
                  offsetof(BookMarkFriendInfo, userOption) == 198 && offsetof(BookMarkFriendInfo, nLoginDate) == 202 &&
                  offsetof(BookMarkFriendInfo, snsPicURL) == 210 &&
                  offsetof(BookMarkFriendInfo, bQuiescence) == 723 && offsetof(BookMarkFriendInfo, nMyPic) == 724 &&
                  offsetof(BookMarkFriendInfo, exp) == 728 && offsetof(BookMarkFriendInfo, CurrentWeekRank) == 732 &&
                  offsetof(BookMarkFriendInfo, nation) == 736 && offsetof(BookMarkFriendInfo, nationPlayer) == 741 &&
                  offsetof(BookMarkFriendInfo, WeeklyPopularPoint) == 746,
              "bookmark field offsets");

#pragma pack(push, 1)
/// The server's clan member record (840 bytes): the member's database part (0..798), its online state, the game
/// it plays and the golden-key update time.
struct stFAMILY_MEMBER_INFO {
    int64_t FamID;                  ///< +0 clan
    int64_t userUID;                ///< +8 member's user uid
    int32_t snsType;                ///< +16 social login type
    char snsUID[65];                ///< +20 social id
    char snsPicURL[513];            ///< +85 social picture address
    int32_t nMyPic;                 ///< +598 own picture flag
    int32_t DBConnectID;            ///< +602 database connection id
    uint8_t MemberStatus;           ///< +606 1 join request, 6 member
    uint8_t MemberGrade;            ///< +607 0 master, 1 vice master, 2 special, 3 normal
    int64_t JoinDT;                 ///< +608 join time in milliseconds
    int64_t JoinResultDT;           ///< +616 time of the join answer
    int32_t iteminfoUID;            ///< +624 character card shown as the avatar
    int32_t itemUpgradeLevel;       ///< +628 its upgrade level
    int32_t ColorIndex;             ///< +632 foothold colour in the clan home (negative = not chosen)
    char szNickName[65];            ///< +636 nickname, NUL-padded
    int64_t LastLoginDT;            ///< +701 last login time
    int64_t RP;                     ///< +709 ranking points earned for the clan
    int64_t RPResetDT;              ///< +717 next reset of RP
    int32_t lastWeek_AllRank;       ///< +725 last week's overall rank
    uint8_t isSPointRejectFlag;     ///< +729 refuses hearts
    int64_t LoginRingRewardTime;    ///< +730 last login reward time
    int64_t GoldenKey_EventSeq;     ///< +738 event the key count belongs to
    int64_t GoldenKey;              ///< +746 golden keys gathered
    int32_t nGoldenKey_Reward;      ///< +754 golden-key reward state
    int64_t SupportID;              ///< +758 the open item-support request
    int64_t SupportEndDT;           ///< +766 its end
    int64_t DonateDayPoint;         ///< +774 donation points today
    int64_t DonateDayPointEndDT;    ///< +782 end of the donation day
    int64_t DonateTotalPoint;       ///< +790 total donation points
    uint8_t isOnline;               ///< +798 online
    uint8_t isHideFlag;             ///< +799 hides the login state
    FRIEND_OBSERVE_GAME_INFO ObserveInfo;  ///< +800 the game the member plays (game key at 820, observers at 828)
    int64_t nLastUpdateTime_GoldenKey;     ///< +832 last golden-key update

    std::string nickName() const { return std::string(szNickName, strnlen(szNickName, sizeof(szNickName) - 1)); }
};
#pragma pack(pop)
static_assert(sizeof(stFAMILY_MEMBER_INFO) == 840, "stFAMILY_MEMBER_INFO is 840 bytes");
static_assert(offsetof(stFAMILY_MEMBER_INFO, szNickName) == 636, "nickname at 636");
static_assert(offsetof(stFAMILY_MEMBER_INFO, ObserveInfo) + offsetof(FRIEND_OBSERVE_GAME_INFO, i64UniqueKey) == 820,
              "game key at 820");
static_assert(offsetof(stFAMILY_MEMBER_INFO, snsPicURL) == 85 && offsetof(stFAMILY_MEMBER_INFO, DBConnectID) == 602 &&
                  offsetof(stFAMILY_MEMBER_INFO, MemberGrade) == 607 && offsetof(stFAMILY_MEMBER_INFO, iteminfoUID) == 624 &&
                  offsetof(stFAMILY_MEMBER_INFO, LastLoginDT) == 701 && offsetof(stFAMILY_MEMBER_INFO, RP) == 709 &&
                  offsetof(stFAMILY_MEMBER_INFO, lastWeek_AllRank) == 725 &&
                  offsetof(stFAMILY_MEMBER_INFO, LoginRingRewardTime) == 730 &&
                  offsetof(stFAMILY_MEMBER_INFO, nGoldenKey_Reward) == 754 &&
                  offsetof(stFAMILY_MEMBER_INFO, DonateTotalPoint) == 790 && offsetof(stFAMILY_MEMBER_INFO, isOnline) == 798 &&
                  offsetof(stFAMILY_MEMBER_INFO, nLastUpdateTime_GoldenKey) == 832,
              "clan member field offsets");

#pragma pack(push, 1)
/// One recommended player of the friend recommendation (703 bytes).
struct _stRECOMMAND_FRIEND_INFO {
    char snsUID[65];               ///< +0 social id
    char snsNickName[65];          ///< +65 the nickname shown
    int64_t i64UserUID;            ///< +130 user uid
    int32_t equipCardItemInfoID;   ///< +138 equipped card
    int32_t equipUpgradeLevel;     ///< +142 its level
    char snsPicURL[513];           ///< +146 picture address
    int32_t nMyPic;                ///< +659 picture choice
    int32_t rank;                  ///< +663 all-rank position
    int32_t totUserThisWeek;       ///< +667 ranked users this week
    int32_t exp;                   ///< +671 experience
    int32_t DBConnectID;           ///< +675 database connection id
    int64_t weekRankScore;         ///< +679 this week's score
    int32_t currentWeekTotalWin;   ///< +687 week single-game wins
    int32_t currentWeekTotalLose;  ///< +691 week single-game losses
    int32_t currentWeekTeamWin;    ///< +695 week team-game wins
    int32_t currentWeekTeamLose;   ///< +699 week team-game losses
};
#pragma pack(pop)
static_assert(sizeof(_stRECOMMAND_FRIEND_INFO) == 703, "_stRECOMMAND_FRIEND_INFO is 703 bytes");
static_assert(offsetof(_stRECOMMAND_FRIEND_INFO, i64UserUID) == 130 && offsetof(_stRECOMMAND_FRIEND_INFO, snsPicURL) == 146 &&
                  offsetof(_stRECOMMAND_FRIEND_INFO, rank) == 663 && offsetof(_stRECOMMAND_FRIEND_INFO, DBConnectID) == 675 &&
                  offsetof(_stRECOMMAND_FRIEND_INFO, weekRankScore) == 679 &&
                  offsetof(_stRECOMMAND_FRIEND_INFO, currentWeekTotalWin) == 687 &&
                  offsetof(_stRECOMMAND_FRIEND_INFO, currentWeekTeamLose) == 699,
              "recommended player field offsets");
