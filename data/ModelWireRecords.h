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
/// The server's bookmark record (750 bytes). Only the fields used so far are named.
///
/// | Off | Type     | Field               |
/// |   0 | int64    | frinedDBSeq         |
/// |   8 | int64    | friendUserUID       |
/// |  16 | int32    | snsType             |
/// |  20 | char[65] | snsUID              |
/// |  85 | char[65] | friendNickName      |
/// | 166 | int32    | friendType          |
/// | 170 | int64    | time stamp          |
struct BookMarkFriendInfo {
    int64_t frinedDBSeq;        ///< the bookmark's sequence
    int64_t friendUserUID;      ///< the friend's user uid
    int32_t snsType;            ///< the friend's social login kind
    char snsUID[65];            ///< the friend's social id, NUL-padded
    char friendNickName[65];    ///< nickname, NUL-padded
    int64_t score150;           ///< a score (the companion's weekly score)
    int32_t winNum;             ///< wins
    int32_t lose;               ///< losses
    int32_t friendType;         ///< relation: 1 bookmarked the player; 2, 3, 4 the player's own (4 mutual)
    int64_t timeStamp;          ///< when the relation was made
    int64_t weekScore;          ///< weekly score
    int32_t connectNO;          ///< database connection id
    int32_t equipCardItemInfoID;    ///< equipped card item id
    int32_t equipCardUpgradeLevel;  ///< level of the equipped card
    uint8_t fields198[525];     ///< Not wired yet: log-in date, picture address and the other fields (198..723)
    uint8_t bQuiescence;        ///< withdrawn
    int32_t nMyPic;             ///< picture number
    int32_t exp;                ///< experience
    uint8_t fields732[4];       ///< Not wired yet: the field before the nation (732..736)
    char nation[5];             ///< nation code (4 characters), NUL-padded
    uint8_t nationPlayer;       ///< national player flag
    int32_t ConsecutiveWin;     ///< consecutive wins
    int32_t WeeklyPopularPoint; ///< weekly popular points

    std::string nickName() const {
        return std::string(friendNickName, strnlen(friendNickName, sizeof(friendNickName) - 1));
    }
    std::string socialId() const { return std::string(snsUID, strnlen(snsUID, sizeof(snsUID) - 1)); }
};
#pragma pack(pop)
static_assert(sizeof(BookMarkFriendInfo) == 750, "BookMarkFriendInfo is 750 bytes");
static_assert(offsetof(BookMarkFriendInfo, friendNickName) == 85, "nickname at 85");
static_assert(offsetof(BookMarkFriendInfo, friendType) == 166, "relation at 166");
static_assert(offsetof(BookMarkFriendInfo, score150) == 150 && offsetof(BookMarkFriendInfo, lose) == 162 &&
                  offsetof(BookMarkFriendInfo, weekScore) == 178 && offsetof(BookMarkFriendInfo, connectNO) == 186 &&
                  offsetof(BookMarkFriendInfo, equipCardUpgradeLevel) == 194 &&
                  offsetof(BookMarkFriendInfo, bQuiescence) == 723 && offsetof(BookMarkFriendInfo, nMyPic) == 724 &&
                  offsetof(BookMarkFriendInfo, exp) == 728 && offsetof(BookMarkFriendInfo, nation) == 736 &&
                  offsetof(BookMarkFriendInfo, nationPlayer) == 741 && offsetof(BookMarkFriendInfo, WeeklyPopularPoint) == 746,
              "bookmark field offsets");

#pragma pack(push, 1)
/// The server's clan member record (840 bytes). Only the fields used so far are named.
///
/// | Off | Type     | Field       |
/// | 636 | char[65] | szNickName  |
/// | 800 | 32 B     | observeGame |
struct stFAMILY_MEMBER_INFO {
    uint8_t fields[636];                ///< Not wired yet: the member fields before the nickname
    char szNickName[65];                ///< nickname, NUL-padded
    uint8_t fields2[99];                ///< Not wired yet: the member fields after the nickname
    FRIEND_OBSERVE_GAME_INFO observeGame;  ///< the game the member plays (game key at 820, observers at 828)
    uint8_t fields3[8];                 ///< Not wired yet: the last member fields

    std::string nickName() const { return std::string(szNickName, strnlen(szNickName, sizeof(szNickName) - 1)); }
};
#pragma pack(pop)
static_assert(sizeof(stFAMILY_MEMBER_INFO) == 840, "stFAMILY_MEMBER_INFO is 840 bytes");
static_assert(offsetof(stFAMILY_MEMBER_INFO, szNickName) == 636, "nickname at 636");
static_assert(offsetof(stFAMILY_MEMBER_INFO, observeGame) + offsetof(FRIEND_OBSERVE_GAME_INFO, i64UniqueKey) == 820,
              "game key at 820");
