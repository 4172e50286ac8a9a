// @file Client-side records and enums the global state keeps for the feature subsystems.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "data/cPlayer.h"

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

#pragma pack(push, 1)
/// The server's user record of the user-info answers (1,549 bytes). Only the fields used so far are named.
struct _FRIEND_INFO {
    int64_t userUID;            ///< +0 user uid
    char NickName[65];          ///< +8 nickname (64 characters)
    char Greeting[513];         ///< +73 greeting (512 characters)
    stCHARINFO charInfo;        ///< +586 the equipped card and dice
    OWNED_SKILL_INFO skillSlot[4];  ///< +730 the four accessory slots
    int32_t MaxRankGrade;       ///< +826 best rank grade
    int64_t MaxScore;           ///< +830 best score
    uint8_t fields838[4];       ///< Not wired yet: the field before the totals (838..842)
    int32_t totalWinNum;        ///< +842 wins in total
    int32_t totalLoseNum;       ///< +846 losses in total
    char nation[5];             ///< +850 nation code (4 characters)
    uint8_t fields855[8];       ///< Not wired yet: the fields before the second best score (855..863)
    int64_t MaxScore2;          ///< +863 second best score
    uint8_t fields871[84];      ///< Not wired yet: the fields before the picture (871..955)
    char snsPic[513];           ///< +955 picture text
    uint8_t fields1468[36];     ///< Not wired yet: the fields before the scores (1468..1504)
    int64_t score1504;          ///< +1504 a score (the companion's current score)
    int64_t score1512;          ///< +1512 a score (the companion's fixed 300)
    int32_t currentWeekRank;    ///< +1520 all-rank position
    int32_t weekWinNum;         ///< +1524 week single-game wins
    int32_t weekloseNum;        ///< +1528 week single-game losses
    int32_t weekTeamWinNum;     ///< +1532 week team-game wins
    int32_t weekTeamloseNum;    ///< +1536 week team-game losses
    int32_t currentScore;       ///< +1540 score
    uint8_t fields1544[5];      ///< Not wired yet: the last fields (1544..1549)
};
#pragma pack(pop)
static_assert(sizeof(_FRIEND_INFO) == 1549, "_FRIEND_INFO is 1549 bytes");
static_assert(offsetof(_FRIEND_INFO, Greeting) == 73 && offsetof(_FRIEND_INFO, charInfo) == 586 &&
                  offsetof(_FRIEND_INFO, skillSlot) == 730 && offsetof(_FRIEND_INFO, MaxRankGrade) == 826 &&
                  offsetof(_FRIEND_INFO, MaxScore) == 830 && offsetof(_FRIEND_INFO, totalWinNum) == 842 &&
                  offsetof(_FRIEND_INFO, nation) == 850 && offsetof(_FRIEND_INFO, MaxScore2) == 863 &&
                  offsetof(_FRIEND_INFO, snsPic) == 955 && offsetof(_FRIEND_INFO, score1504) == 1504 &&
                  offsetof(_FRIEND_INFO, currentWeekRank) == 1520 && offsetof(_FRIEND_INFO, currentScore) == 1540,
              "_FRIEND_INFO field offsets");

/// The user-info popup's record: a copy of the server's user record, the figures shown and the fill time.
struct _USER_POP_INFO {
    _FRIEND_INFO stUserDetailInfo{};  ///< the server's user record
    int32_t currentWinNum = 0;        ///< week single-game wins
    int32_t currentLoseNum = 0;       ///< week single-game losses
    int32_t currentScore = 0;         ///< score
    int32_t currentRank = 0;          ///< all-rank position
    int32_t currentTeamWinNum = 0;    ///< week team-game wins
    int32_t currentTeamLoseNum = 0;   ///< week team-game losses
    int32_t dbConnID = 0;             ///< database connection id
    int64_t requestTime = 0;          ///< server time in seconds when the record was filled
    std::string photoURL;             ///< picture text

    /// Empties the record.
    void clear() { *this = _USER_POP_INFO(); }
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
