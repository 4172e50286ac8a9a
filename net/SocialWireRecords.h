// @file Social records of the account side: social invitations and ids, heart and mail notices between servers,
// bookmark changes, friend alerts, a user's score record and the last-week rank of a score row. Packed
// little-endian, sizes checked.
#pragma once

#include <cstddef>
#include <cstdint>

#include "data/ModelWireRecords.h"
#include "net/GlobalWireRecords.h"

#pragma pack(push, 1)

/// A social friend invited to the game (73 bytes).
struct SNS_INVITE_FRIEND {
    char szSNSFriendUID[65];  ///< +0 NUL-padded
    int64_t nLimitTime;       ///< +65 until when the invitation holds
};
static_assert(sizeof(SNS_INVITE_FRIEND) == 73, "SNS_INVITE_FRIEND is 73 bytes");

/// A social id (65 bytes).
struct SNS_UID_STRUCT {
    char snsUID[65];  ///< NUL-padded
};
static_assert(sizeof(SNS_UID_STRUCT) == 65, "SNS_UID_STRUCT is 65 bytes");

/// A heart sent to a user of another server (85 bytes).
struct SPointNotify {
    int64_t nUserUID;        ///< +0
    int64_t nDestUserUID;    ///< +8
    uint16_t nDestGroup;     ///< +16
    uint16_t nDestChannel;   ///< +18
    char targetSNSUID[65];   ///< +20 NUL-padded
};
static_assert(sizeof(SPointNotify) == 85, "SPointNotify is 85 bytes");

/// The answer to a heart notice (20 bytes).
struct Result_SPointNotify {
    int64_t nUserUID;      ///< +0
    int32_t nUNum;         ///< +8
    int64_t nDestUserUID;  ///< +12
};
static_assert(sizeof(Result_SPointNotify) == 20, "Result_SPointNotify is 20 bytes");

/// A mail delivered to the player (475 bytes).
struct Result_MailNotify {
    int64_t nUserUID;       ///< +0 not read
    int32_t nUNum;          ///< +8 not read
    MailBoxInfo mainInfo;   ///< +12
};
static_assert(sizeof(Result_MailNotify) == 475 && offsetof(Result_MailNotify, mainInfo) == 12 &&
                  offsetof(Result_MailNotify, mainInfo) + offsetof(MailBoxInfo, logkind) == 463 &&
                  offsetof(Result_MailNotify, mainInfo) + offsetof(MailBoxInfo, eventSeq) == 467,
              "Result_MailNotify is 475 bytes");

/// A bookmark added (750 bytes).
struct stAddBookmarkFriend {
    BookMarkFriendInfo friendInfo;
};
static_assert(sizeof(stAddBookmarkFriend) == 750, "stAddBookmarkFriend is 750 bytes");

/// A bookmark removed (10 bytes).
struct stDelBookmarkFriend {
    int64_t friendUserUID;        ///< +0
    uint16_t bookmarkFriendType;  ///< +8
};
static_assert(sizeof(stDelBookmarkFriend) == 10, "stDelBookmarkFriend is 10 bytes");

/// An alert about a friend (16 bytes), ordered by user, social type and alert kind.
struct stBase_friend_alret {
    int64_t nUserUId;     ///< +0
    int32_t nSnsType;     ///< +8
    int32_t nAlret_type;  ///< +12

    bool operator==(const stBase_friend_alret& other) const {
        return nUserUId == other.nUserUId && nSnsType == other.nSnsType && nAlret_type == other.nAlret_type;
    }
    bool operator<(const stBase_friend_alret& other) const {
        if (nUserUId != other.nUserUId) return nUserUId < other.nUserUId;
        if (nSnsType != other.nSnsType) return nSnsType < other.nSnsType;
        return nAlret_type < other.nAlret_type;
    }
};
static_assert(sizeof(stBase_friend_alret) == 16, "stBase_friend_alret is 16 bytes");

/// A user's score record (153 bytes).
struct USER_SCORE {
    int64_t userUID;                ///< +0
    int64_t CurrentScore;           ///< +8
    int64_t LastWeekScore;          ///< +16
    int64_t updateDateTime;         ///< +24
    int64_t rewardTime;             ///< +32
    int32_t PlayLastWeek;           ///< +40
    int32_t level;                  ///< +44
    int32_t winNum;                 ///< +48
    int32_t loseNum;                ///< +52
    int32_t teamWinNum;             ///< +56
    int32_t teamLoseNum;            ///< +60
    int32_t rank;                   ///< +64
    int32_t totUserThisWeek;        ///< +68
    int32_t rankLastWeek;           ///< +72
    int32_t totUserLastWeek;        ///< +76
    int64_t currentWeekScore;       ///< +80
    int64_t currentWeekScore2;      ///< +88
    USER_OPTION OPTION;             ///< +96
    int32_t weekWinConsecutive;     ///< +100
    int32_t weekMaxWinConsecutive;  ///< +104
    uint8_t donotReadDB;            ///< +108
    int32_t lastWinNum;             ///< +109
    int32_t lastLoseNum;            ///< +113
    int32_t lastTeamWinNum;         ///< +117
    int32_t lastTeamLoseNum;        ///< +121
    int64_t famID;                  ///< +125
    int64_t CurrentFamilyScore;     ///< +133
    int32_t rankFamily;             ///< +141
    int64_t updateDateTime_Family;  ///< +145
};
static_assert(sizeof(USER_SCORE) == 153 && offsetof(USER_SCORE, OPTION) == 96 &&
                  offsetof(USER_SCORE, lastWinNum) == 109 && offsetof(USER_SCORE, updateDateTime_Family) == 145,
              "USER_SCORE is 153 bytes");

/// The last-week rank of one friend-score row (12 bytes).
struct UserLastWeekRankInfo {
    int64_t userUID;       ///< +0
    int32_t lastWeekRank;  ///< +8
};
static_assert(sizeof(UserLastWeekRankInfo) == 12, "UserLastWeekRankInfo is 12 bytes");

#pragma pack(pop)
