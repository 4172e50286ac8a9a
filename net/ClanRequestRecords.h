// @file Clan requests to the game server (stCS_*) and the lucky item pack opening: packed little-endian, sizes
// checked.
#pragma once

#include <cstdint>

#include "net/MsgWireRecords.h"
#include "net/RequestRecords.h"

#pragma pack(push, 1)

/// A clan name to check (33 bytes).
struct stCS_FAM_CHECK_NAME {
    char szSearchName[33];  ///< NUL-padded
};
static_assert(sizeof(stCS_FAM_CHECK_NAME) == 33, "stCS_FAM_CHECK_NAME is 33 bytes");

/// The members of a clan asked for (8 bytes).
struct stCS_FAM_MEMBER_INFO {
    int64_t FamID;
};
static_assert(sizeof(stCS_FAM_MEMBER_INFO) == 8, "stCS_FAM_MEMBER_INFO is 8 bytes");

/// A clan to create (595 bytes).
struct stCS_FAM_CREATE {
    stFAMILY_INFO family_info;
};
static_assert(sizeof(stCS_FAM_CREATE) == 595, "stCS_FAM_CREATE is 595 bytes");

/// A new clan name (33 bytes).
struct stCS_FAM_NAME {
    char FamName[33];  ///< NUL-padded
};
static_assert(sizeof(stCS_FAM_NAME) == 33, "stCS_FAM_NAME is 33 bytes");

/// A new clan emblem (8 bytes).
struct stCS_FAM_EMBLEM {
    stEMBLEM_INFO EmblemInfo;
};
static_assert(sizeof(stCS_FAM_EMBLEM) == 8, "stCS_FAM_EMBLEM is 8 bytes");

/// The permission sets of the member grades (16 bytes).
struct stCS_FAM_PERMIT {
    int32_t Permit[4];  ///< grades 0..3, as the clan record's sets
};
static_assert(sizeof(stCS_FAM_PERMIT) == 16, "stCS_FAM_PERMIT is 16 bytes");

/// A member to expel (8 bytes).
struct stCS_FAM_KICK {
    int64_t userUID;
};
static_assert(sizeof(stCS_FAM_KICK) == 8, "stCS_FAM_KICK is 8 bytes");

/// The edited clan record (595 bytes).
struct stCS_FAM_INFO_CHANGE {
    stFAMILY_INFO family_info;
};
static_assert(sizeof(stCS_FAM_INFO_CHANGE) == 595, "stCS_FAM_INFO_CHANGE is 595 bytes");

/// The own foothold colour (4 bytes).
struct stCS_FAM_MEMBER_COLOR {
    int32_t ColorIndex;
};
static_assert(sizeof(stCS_FAM_MEMBER_COLOR) == 4, "stCS_FAM_MEMBER_COLOR is 4 bytes");

/// A clan's rank asked for (8 bytes).
struct stCS_FAMILY_RANK {
    int64_t FamID;
};
static_assert(sizeof(stCS_FAMILY_RANK) == 8, "stCS_FAMILY_RANK is 8 bytes");

/// Furniture to change (12 bytes).
struct stCS_FAMILY_CHANGE_FURNITURE {
    int64_t userUID;       ///< +0
    int32_t iFurnitureID;  ///< +8
};
static_assert(sizeof(stCS_FAMILY_CHANGE_FURNITURE) == 12, "stCS_FAMILY_CHANGE_FURNITURE is 12 bytes");

/// A furniture buff to take (12 bytes).
struct stCS_FAMILY_FURNITURE_GET_BUFF {
    int64_t userUID;       ///< +0
    int32_t iFurnitureID;  ///< +8
};
static_assert(sizeof(stCS_FAMILY_FURNITURE_GET_BUFF) == 12, "stCS_FAMILY_FURNITURE_GET_BUFF is 12 bytes");

/// The furniture buff counts asked for (8 bytes).
struct stCS_FAMILY_GET_BUFF_COUNT_LIST {
    int64_t userUID;
};
static_assert(sizeof(stCS_FAMILY_GET_BUFF_COUNT_LIST) == 8, "stCS_FAMILY_GET_BUFF_COUNT_LIST is 8 bytes");

/// A clan mission reward to take (14 bytes).
struct stCS_FAMILY_MISSION_REWARD {
    int64_t FamID;      ///< +0
    int32_t MissionCD;  ///< +8
    uint8_t DayNo;      ///< +12
    uint8_t SeqNo;      ///< +13
};
static_assert(sizeof(stCS_FAMILY_MISSION_REWARD) == 14, "stCS_FAMILY_MISSION_REWARD is 14 bytes");

/// The invitations received asked for (8 bytes).
struct stCS_FAMILY_INVITE_LIST {
    int64_t userUID;
};
static_assert(sizeof(stCS_FAMILY_INVITE_LIST) == 8, "stCS_FAMILY_INVITE_LIST is 8 bytes");

/// An invitation to refuse (8 bytes).
struct stCS_FAMILY_INVITE_REFUSAL {
    int64_t famID;
};
static_assert(sizeof(stCS_FAMILY_INVITE_REFUSAL) == 8, "stCS_FAMILY_INVITE_REFUSAL is 8 bytes");

/// An item-support request (20 bytes).
struct stCS_FAM_ITEM_SUPPORT_REQUEST {
    FAMILY_ITEM_SUPPORT_REQUEST Req;
};
static_assert(sizeof(stCS_FAM_ITEM_SUPPORT_REQUEST) == 20, "stCS_FAM_ITEM_SUPPORT_REQUEST is 20 bytes");

/// A donation (28 bytes).
struct stCS_FAM_ITEM_SUPPORT_DONATE {
    FAMILY_ITEM_SUPPORT_DONATE Req;
};
static_assert(sizeof(stCS_FAM_ITEM_SUPPORT_DONATE) == 28, "stCS_FAM_ITEM_SUPPORT_DONATE is 28 bytes");

/// Donated items to receive (20 bytes).
struct stCS_FAM_ITEM_SUPPORT_RECEIVE {
    FAMILY_ITEM_SUPPORT_RECEIVE Req;
};
static_assert(sizeof(stCS_FAM_ITEM_SUPPORT_RECEIVE) == 20, "stCS_FAM_ITEM_SUPPORT_RECEIVE is 20 bytes");

/// A lucky item pack to open (4 bytes).
struct stCS_LUCKY_ITEM_PACK_OPEN {
    int32_t ItemUID;  ///< shop item of the pack
};
static_assert(sizeof(stCS_LUCKY_ITEM_PACK_OPEN) == 4, "stCS_LUCKY_ITEM_PACK_OPEN is 4 bytes");

#pragma pack(pop)
