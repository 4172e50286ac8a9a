// @file Client-side records and enums the global state keeps for the feature subsystems.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#pragma pack(push, 1)

/// An attendance event state (32 bytes): kind, first value, second value, a zero int32, a zero int64 and a
/// final int64. "All fields -1" is the empty state.
struct _stAttendanceEvent {
    int32_t kind = -1;        ///< event kind
    int32_t firstValue = -1;  ///< first value
    int32_t secondValue = -1; ///< second value
    int32_t reserved = -1;    ///< zero in received records
    int64_t reserved64 = -1;  ///< zero in received records
    int64_t finalValue = -1;  ///< final value
};
static_assert(sizeof(_stAttendanceEvent) == 32, "_stAttendanceEvent is 32 bytes");

/// One daily free use of a feature (16 bytes).
struct _DailyFreeType {
    int32_t type = 0;  ///< feature type (the key)
    int32_t value = 0; ///< count or state
    int64_t time = 0;  ///< time of the use, server seconds
};
static_assert(sizeof(_DailyFreeType) == 16, "_DailyFreeType is 16 bytes");

#pragma pack(pop)

/// The new mark of one feature type.
struct _stNewIcon {
    int32_t type = 0;   ///< feature type 0 to 14
    bool isNew = false; ///< the mark is shown
};

/// A message the next started scene shows once.
enum eSTARTSCENE_MESSAGE_TYPE {
    eSTARTSCENE_MESSAGE_TYPE_NONE = 0,    ///< nothing to show
    eSTARTSCENE_MESSAGE_TYPE_RPLIMIT = 1, ///< the ranking-point limit box
};

/// The played state of a tutorial (int32: 1 = finished for good, other non-zero values a part played).
enum eTUTORIAL_FLAG : int32_t {
    eTUTORIAL_FLAG_NONE = 0, ///< not played
};

/// The user-info popup's record. Not wired yet: the user fields the popup shows.
struct _USER_POP_INFO {
    int64_t userUID = 0;  ///< the user
    int64_t fillTime = 0; ///< server time when the record was filled
};

/// One clan chat line. Not wired yet: the chat fields.
struct _ChatInfo {
    std::string name; ///< speaker
    std::string text; ///< line
};

/// A chat report target. Not wired yet: the report fields.
struct _ReportTargeInfo {
    int64_t userUID = 0; ///< reported user
};

/// The banner store entry of a user. Not wired yet: the banner fields.
struct _USER_BANNER_INFO {
    int32_t bannerId = 0; ///< banner id
};

/// One landmark achievement of a collection. Not wired yet: the achievement fields.
struct _USER_ACHIEVEMENT_LANDMARK {
    int32_t landmarkId = 0; ///< landmark id
};

/// One character collection state. Not wired yet: the collection fields.
struct stCharacterCollection {
    int32_t collectionId = 0; ///< collection id
};

/// One collection buff level. Not wired yet: the buff fields.
struct _stCollectionBuffInfo {
    int32_t collectionId = 0; ///< collection id
    int32_t level = 0;        ///< buff level
};

#pragma pack(push, 1)
/// The server's progress record of one collection exchange (32 bytes).
struct stNewCollection {
    int32_t collectUID = 0;     ///< the exchange id
    int32_t accomplish[6] = {}; ///< the accomplishment values
    int32_t complete = 0;       ///< completions so far
};
static_assert(sizeof(stNewCollection) == 32, "stNewCollection is 32 bytes");
#pragma pack(pop)

/// The figures of the last finished game. Not wired yet: the result figures.
struct SGameSceneResultData {
    int32_t rank = 0; ///< final rank
};

/// The end of the last story-mode game. Not wired yet: the story result fields.
struct stSTORYMODE_GAMEENDINFO {
    int32_t stageId = 0; ///< stage
};

/// The ranking-package state of the user. Not wired yet: the package fields.
struct stRANKINGPACKAGE_USER {
    int64_t endDate = 0; ///< end of the offer, server seconds
};

/// The three-games play bonus counters. Not wired yet: the bonus fields.
struct stThreeTimePlayRewardCount {
    int32_t count = 0; ///< games counted
};

#pragma pack(push, 1)
/// The purchase record of one mileage shop item (16 bytes), keyed by its first field.
struct _USER_MILEAGE_SHOP_INFO {
    int32_t itemId = 0;      ///< mileage shop item id (the key)
    uint8_t rest[12] = {};   ///< Not wired yet: the purchase fields the mileage shop reads
};
static_assert(sizeof(_USER_MILEAGE_SHOP_INFO) == 16, "_USER_MILEAGE_SHOP_INFO is 16 bytes");
#pragma pack(pop)

/// The friend invitation being answered. Not wired yet: the invitation fields.
struct FriendInviteInfo {
    int64_t inviterUID = 0; ///< inviter
    void Clear() { *this = FriendInviteInfo(); }
};

/// One growth-package reward. Not wired yet: the reward fields.
struct _stGROWTH_ITEM_INFO {
    int32_t rewardId = 0; ///< reward id
};
