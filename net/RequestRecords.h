// @file The packed records of the clan and account requests, the clan emblem, and the kinds their builders take.
#pragma once

#include <cstddef>
#include <cstdint>

/// Group over which the all-users ranking is computed.
enum eRANKING_GROUP_KIND : int32_t {
    eRANKING_GROUP_KIND_GLOBAL = 0,
    eRANKING_GROUP_KIND_COUNTRY = 1,
    eRANKING_GROUP_KIND_TIER = 2,
};

/// Kind of a clan search (`cSearchType`).
enum eFAM_SEARCH_TYPE : int32_t {
    FAM_SEARCH_TYPE_RANKING = 0,
    FAM_SEARCH_TYPE_RANDOM = 1,
    FAM_SEARCH_TYPE_RECOMMEND = 2,
};

/// How a clan join is asked for (`JoinReqType`).
enum eFAMILY_JOIN_REQUEST_TYPE : int32_t {
    FM_JOIN_REQUEST_TYPE_NORMAL = 0,
    FM_JOIN_REQUEST_TYPE_INVITE = 1,
};

/// Who a room invitation goes to (the invite kind of 11006).
enum eInviteType : int32_t {
    eInviteType_SocialFriend = 0,
    eInviteType_BookmarkFriend = 1,
    eInviteType_NearbyDevice = 2,
    eInviteType_ClanMember = 3,
};

/// Observer kind of a cheer-up point (passed through to the server).
enum eSELECT_OBSERVER_TYPE : int32_t {};

#pragma pack(push, 1)

/// A clan emblem (8 bytes).
struct stEMBLEM_INFO {
    int16_t Mark;        ///< mark picture
    int16_t BackGround;  ///< background picture
    int16_t Frame;       ///< frame picture
    int16_t ColorIndex;  ///< colour
};
static_assert(sizeof(stEMBLEM_INFO) == 8, "stEMBLEM_INFO is 8 bytes");

/// 73 bytes: the character creation (9008).
struct SCsCreateGameChar {
    int32_t iUserNum;     ///< sender's user number
    int32_t itemInfoUID;  ///< the chosen character card
    char szNickName[65];  ///< nickname, NUL-padded
};
static_assert(sizeof(SCsCreateGameChar) == 73, "SCsCreateGameChar is 73 bytes");

/// 53 bytes: a clan search (15090).
struct stCS_FAM_SEARCH {
    uint8_t cSearchTime;    ///< always 0
    int32_t nSearchArea;    ///< always 0
    char szSearchName[33];  ///< the name searched for, NUL-padded
    int32_t nLastIdx;       ///< index to continue after
    uint8_t cSearchType;    ///< eFAM_SEARCH_TYPE
    int32_t nMemberCount;   ///< member count wanted
    int32_t nRank;          ///< rank wanted
    uint8_t cJoinMode;      ///< join mode wanted
    uint8_t cJoinGrade;     ///< join grade wanted
};
static_assert(sizeof(stCS_FAM_SEARCH) == 53, "stCS_FAM_SEARCH is 53 bytes");
static_assert(offsetof(stCS_FAM_SEARCH, nLastIdx) == 38 && offsetof(stCS_FAM_SEARCH, cJoinGrade) == 52,
              "stCS_FAM_SEARCH field offsets");

/// 12 bytes: a clan information request (15092).
struct stCS_FAM_INFO {
    int32_t requestType;  ///< kind of request (the callers pass 1)
    int64_t FamID;        ///< clan id
};
static_assert(sizeof(stCS_FAM_INFO) == 12, "stCS_FAM_INFO is 12 bytes");

/// 12 bytes: a clan join request (15095).
struct stCS_FAM_JOIN {
    int64_t FamID;        ///< clan id
    int32_t JoinReqType;  ///< eFAMILY_JOIN_REQUEST_TYPE
};
static_assert(sizeof(stCS_FAM_JOIN) == 12, "stCS_FAM_JOIN is 12 bytes");

/// 16 bytes: a range of the clan ranking (15115).
struct stCS_FAMILY_RANK_RANGE {
    int64_t famID;       ///< the player's clan for the own-clan list, else 0
    int32_t beginIndex;  ///< first rank, −1 around the player's clan
    int32_t endIndex;    ///< last rank
};
static_assert(sizeof(stCS_FAMILY_RANK_RANGE) == 16, "stCS_FAMILY_RANK_RANGE is 16 bytes");

/// 20 bytes: a clan invitation (15121).
struct stCS_FAMILY_INVITE {
    int64_t userUID;      ///< the local user
    int32_t DBConnectID;  ///< the invited user's database connection id
    int64_t FriendUID;    ///< the invited user
};
static_assert(sizeof(stCS_FAMILY_INVITE) == 20, "stCS_FAMILY_INVITE is 20 bytes");

/// 20 bytes: a member's new grade (15104).
struct stCS_FAM_MEMBER_GRADE {
    int64_t FamID;        ///< clan id
    int64_t userUID;      ///< the member
    int32_t MemberGrade;  ///< the grade
};
static_assert(sizeof(stCS_FAM_MEMBER_GRADE) == 20, "stCS_FAM_MEMBER_GRADE is 20 bytes");

/// 13 bytes: entering the clan home (15105).
struct stCS_FAM_HOME_ENTER {
    int64_t FamID;        ///< clan id
    uint8_t bFirstEnter;  ///< always 1
    int16_t pos_X;        ///< start position
    int16_t pos_Y;
};
static_assert(sizeof(stCS_FAM_HOME_ENTER) == 13, "stCS_FAM_HOME_ENTER is 13 bytes");

/// 4 bytes: the avatar's arrival position in the clan home (15106).
struct stCS_FAM_HOME_MOVE {
    int16_t posX;
    int16_t posY;
};
static_assert(sizeof(stCS_FAM_HOME_MOVE) == 4, "stCS_FAM_HOME_MOVE is 4 bytes");

/// 252 bytes: one clan chat line (15109), filled by the chat input and the emoticon widget.
struct stCS_FAM_CHAT {
    uint8_t ChatKind;    ///< kind of line
    char ChatData[251];  ///< the line, NUL-padded
};
static_assert(sizeof(stCS_FAM_CHAT) == 252, "stCS_FAM_CHAT is 252 bytes");

/// 12 bytes: a clan chat history request (15110).
struct stCS_FAM_CHAT_LASTTIME {
    int32_t Type;      ///< kind of history
    int64_t DateTime;  ///< time to continue from
};
static_assert(sizeof(stCS_FAM_CHAT_LASTTIME) == 12, "stCS_FAM_CHAT_LASTTIME is 12 bytes");

/// 20 bytes: asking the clan for a card or an item (15131).
struct FAMILY_ITEM_SUPPORT_REQUEST {
    int64_t FamID;        ///< clan id
    int32_t GroupID;      ///< item group
    int32_t SupportType;  ///< card or item
    int32_t ItemIndex;    ///< the item
};
static_assert(sizeof(FAMILY_ITEM_SUPPORT_REQUEST) == 20, "FAMILY_ITEM_SUPPORT_REQUEST is 20 bytes");

/// 28 bytes: a donation to a member's request (15132).
struct FAMILY_ITEM_SUPPORT_DONATE {
    int64_t FamID;        ///< clan id
    int64_t SupportID;    ///< the request
    int32_t SupportType;  ///< card or item
    int32_t ItemIndex;    ///< the item
    int32_t DonateCount;  ///< how many
};
static_assert(sizeof(FAMILY_ITEM_SUPPORT_DONATE) == 28, "FAMILY_ITEM_SUPPORT_DONATE is 28 bytes");

/// 20 bytes: receiving what the clan donated (15133).
struct FAMILY_ITEM_SUPPORT_RECEIVE {
    int64_t SupportID;     ///< the request
    int32_t SupportType;   ///< card or item
    int32_t ItemIndex;     ///< the item
    int32_t ReceiveCount;  ///< how many (the callers pass 0)
};
static_assert(sizeof(FAMILY_ITEM_SUPPORT_RECEIVE) == 20, "FAMILY_ITEM_SUPPORT_RECEIVE is 20 bytes");

/// 15 bytes: a purchase with game currencies (9011, 9012, 9013).
struct SCsBuyTarnelItem {
    int32_t iUserNum;       ///< the local user number
    int32_t itemInfoUID;    ///< item id
    int32_t iBuyNum;        ///< count
    uint8_t bSale;          ///< sale flag
    uint8_t bCoin;          ///< bought at the direct price
    uint8_t bBargainPrice;  ///< bargain price
};
static_assert(sizeof(SCsBuyTarnelItem) == 15, "SCsBuyTarnelItem is 15 bytes");

/// 16 bytes: equipping a dice or card (9015).
struct SCsEquipTarnelItem {
    int32_t iUserNum;      ///< the local user number
    int32_t itemType;      ///< item type
    int64_t ownedItemUID;  ///< owned item id
};
static_assert(sizeof(SCsEquipTarnelItem) == 16, "SCsEquipTarnelItem is 16 bytes");

/// 12 bytes: a lucky item pack reset (15135).
struct stCS_LUCKY_ITEM_PACK_RESET {
    int32_t PackIndex;    ///< pack index
    int32_t RankingGrade; ///< ranking grade
    int32_t ResetTimes;   ///< resets so far
};
static_assert(sizeof(stCS_LUCKY_ITEM_PACK_RESET) == 12, "stCS_LUCKY_ITEM_PACK_RESET is 12 bytes");

#pragma pack(pop)
