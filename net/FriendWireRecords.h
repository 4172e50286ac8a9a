// @file Records of friends and invitations: options, notices, invitations, scores, chat reports, cheer-ups and
// the reward figures.
#pragma once

#include <cstdint>

#include "net/GlobalWireRecords.h"
#include "net/MsgWireRecords.h"

// Packed little-endian records; texts are NUL-padded byte arrays.
#pragma pack(push, 1)

/// A user's options to store (12 bytes).
struct REQ_USEROPTION {
    int64_t nUserUID;   ///< +0
    // Must stay exactly 4 bytes, since 8 + 4 gives the 12 asserted below. The same type sits
    // inside RES_USEROPTION and FRIEND_SCORE, so a wider option set would shift the fields after
    // it and break all three size checks at once.
    USER_OPTION OPTION; ///< +8
};
// The check covers the total size only. Swapping two fields of equal width would still compile and
// silently change the meaning of the bytes, so the order has to be kept by hand against the
// offsets.
static_assert(sizeof(REQ_USEROPTION) == 12, "REQ_USEROPTION is 12 bytes");

/// Options stored for another user (24 bytes).
struct RES_USEROPTION {
    int32_t nUNum;            ///< +0
    int64_t nDestUserUID;     ///< +4
    // The nested record brings its own user UID, so two are present: nDestUserUID at +4 and
    // REQOPTION.nUserUID at +12. The options themselves therefore start at +20.
    REQ_USEROPTION REQOPTION; ///< +12
};
static_assert(sizeof(RES_USEROPTION) == 24, "RES_USEROPTION is 24 bytes");

/// A new-mail notice (73 bytes).
struct MailNotify {
    int64_t nUserUID; ///< +0
    // Room for 64 bytes of text and a terminator. The limit counts bytes, not characters, so
    // multi-byte text reaches it sooner.
    char snsUID[65];  ///< +8
};
static_assert(sizeof(MailNotify) == 73, "MailNotify is 73 bytes");

/// A room invitation sent to a friend (703 bytes).
struct REQ_INVITE_FRIEND {
    int32_t ClientUNum;          ///< +0
    // The requester comes first here and the invited friend second; RESULT_INVITE_FRIEND has the
    // two the other way round. Copy the UIDs by name, because a block copy of the common-looking
    // start would exchange the two users.
    int64_t nRequestUserUserUID; ///< +4
    int64_t nInvitedFriendUID;   ///< +12
    int16_t nDestGroup;          ///< +20
    int16_t nDestChannel;        ///< +22
    int16_t nRequestedGroup;     ///< +24
    int16_t nRequestedChannel;   ///< +26
    int16_t _roomNum;            ///< +28
    // Five 16-bit fields from +20 end at +30, so this 64-bit value is not naturally aligned. Read
    // or write it through the struct or with memcpy, not through a plain int64_t pointer.
    int64_t nUniqueKey;          ///< +30
    int32_t inviteType;          ///< +38
    int32_t inviteSeed;          ///< +42
    char nickname[65];           ///< +46
    char pickurl[513];           ///< +111
    // RESULT_INVITE_FRIEND has no such field. Its 65 bytes are the whole size difference (703 - 65
    // = 638), and everything after it lies 65 bytes earlier there: nation is at +689 here and at
    // +624 there.
    char targetSnsUID[65];       ///< +624
    char nation[5];              ///< +689
    uint8_t nationPlayer;        ///< +694
    int32_t nVersion;            ///< +695
    int32_t nGameType;           ///< +699
};
static_assert(sizeof(REQ_INVITE_FRIEND) == 703, "REQ_INVITE_FRIEND is 703 bytes");

/// A room invitation as the friend receives it (638 bytes).
struct RESULT_INVITE_FRIEND {
    int32_t nUNum;               ///< +0
    // Invited friend first, then requester: the reverse of REQ_INVITE_FRIEND. From nDestGroup to
    // pickurl the two layouts agree again, offset for offset.
    int64_t nInvitedFriendUID;   ///< +4
    int64_t nRequestUserUserUID; ///< +12
    int16_t nDestGroup;          ///< +20
    int16_t nDestChannel;        ///< +22
    int16_t nRequestedGroup;     ///< +24
    int16_t nRequestedChannel;   ///< +26
    int16_t _roomNum;            ///< +28
    int64_t nUniqueKey;          ///< +30
    int32_t inviteType;          ///< +38
    int32_t inviteSeed;          ///< +42
    char nickname[65];           ///< +46
    char pickurl[513];           ///< +111
    char nation[5];              ///< +624
    uint8_t nationPlayer;        ///< +629
    int32_t nVersion;            ///< +630
    int32_t nGameType;           ///< +634
};
static_assert(sizeof(RESULT_INVITE_FRIEND) == 638, "RESULT_INVITE_FRIEND is 638 bytes");

/// A friend's answer to a room invitation (28 bytes).
struct RESULT_RESPONSE_INVITE {
    int64_t nRequestUserUserUID; ///< +0
    int64_t nInvitedFriendUID;   ///< +8
    // Just the requested group and channel come back; the answer has no room number and no
    // nUniqueKey to tell apart several invitations between the same two users.
    int16_t nRequestedGroup;     ///< +16
    int16_t nRequestedChannel;   ///< +18
    int32_t nUNum;               ///< +20
    int32_t nKind;               ///< +24
};
static_assert(sizeof(RESULT_RESPONSE_INVITE) == 28, "RESULT_RESPONSE_INVITE is 28 bytes");

/// The cheer-up points of an observed player (16 bytes).
struct RESULT_OBSERVE_GAME_INFO {
    int32_t iPNum;               ///< +0
    int32_t iCheerUpPointInGame; ///< +4
    int32_t iTotalCheerUpPoint;  ///< +8
    int32_t iWin;                ///< +12
};
static_assert(sizeof(RESULT_OBSERVE_GAME_INFO) == 16, "RESULT_OBSERVE_GAME_INFO is 16 bytes");

/// A friend's week scores (76 bytes).
struct FRIEND_SCORE {
    int64_t userUID;          ///< +0
    int64_t CurrentScore;     ///< +8
    int64_t LastWeekScore;    ///< +16
    int64_t updateDateTime;   ///< +24
    int64_t rewardTime;       ///< +32
    int32_t PlayLastWeek;     ///< +40
    int32_t level;            ///< +44
    int32_t CurrentWeekRank;  ///< +48
    int32_t LastWeekRank;     ///< +52
    USER_OPTION OPTION;       ///< +56
    int32_t weekTotalWinNum;  ///< +60
    int32_t weekTotalLoseNum; ///< +64
    int32_t weekTeamWinNum;   ///< +68
    int32_t weekTeamLoseNum;  ///< +72
};
// Without packing, the 64-bit fields would round the size up to 80. In a packed array the stride
// is 76, so every second element has its 64-bit fields off their natural alignment.
static_assert(sizeof(FRIEND_SCORE) == 76, "FRIEND_SCORE is 76 bytes");

/// A friend's rank with his social name (208 bytes).
struct FRIEND_RANK_INFO {
    // _FRIEND_RANK has to be 139 bytes: 139 + 65 puts iteminfoUID at +204, and its 4 bytes
    // complete the 208.
    _FRIEND_RANK INFO;    ///< +0
    char snsNickName[65]; ///< +139
    int32_t iteminfoUID;  ///< +204
};
static_assert(sizeof(FRIEND_RANK_INFO) == 208, "FRIEND_RANK_INFO is 208 bytes");

/// A chat report without the chat (134 bytes).
struct CHAT_REPORT_CL {
    char szReporter[65]; ///< +0
    char szPerson[65];   ///< +65
    // The first 130 bytes match CHAT_REPORT, but there the chat text comes next and nKind moves to
    // +7331. Neither record can be read through the other's type; convert field by field.
    int32_t nKind;       ///< +130
};
static_assert(sizeof(CHAT_REPORT_CL) == 134, "CHAT_REPORT_CL is 134 bytes");

/// A chat report (7335 bytes).
struct CHAT_REPORT {
    char szReporter[65]; ///< +0
    char szPerson[65];   ///< +65
    char szChat[7201];   ///< +130
    int32_t nKind;       ///< +7331
};
static_assert(sizeof(CHAT_REPORT) == 7335, "CHAT_REPORT is 7335 bytes");

/// A cheer-up sent to a friend's room (older form) (105 bytes).
struct CHEERUP_FRIEND_INFO_PREV_VERSION {
    int64_t SourUserUID;        ///< +0
    uint16_t SourGroupNo;       ///< +8
    uint16_t SourChanNo;        ///< +10
    char SourNickName[65];      ///< +12
    int64_t DestUserUID;        ///< +77
    uint16_t DestGroupNo;       ///< +85
    uint16_t DestChanNo;        ///< +87
    // The layout matches CHEERUP_FRIEND_INFO up to this offset and differs from here on. Read as
    // the other form, the low half of this key would pass for WeeklyPopularPoint and the high half
    // for IncreasePopularPoint, so the form must be known before the tail is used.
    int64_t DestRoomWorkkey;    ///< +89
    int32_t DestRoomNum;        ///< +97
    int32_t CheerUpFriendState; ///< +101
};
static_assert(sizeof(CHEERUP_FRIEND_INFO_PREV_VERSION) == 105, "CHEERUP_FRIEND_INFO_PREV_VERSION is 105 bytes");

/// A cheer-up sent to a friend (97 bytes).
struct CHEERUP_FRIEND_INFO {
    int64_t SourUserUID;          ///< +0
    uint16_t SourGroupNo;         ///< +8
    uint16_t SourChanNo;          ///< +10
    char SourNickName[65];        ///< +12
    int64_t DestUserUID;          ///< +77
    uint16_t DestGroupNo;         ///< +85
    uint16_t DestChanNo;          ///< +87
    int32_t WeeklyPopularPoint;   ///< +89
    int32_t IncreasePopularPoint; ///< +93
};
// The two cheer-up forms carry no version field. Their sizes do differ, 97 bytes here against 105
// for the older one.
static_assert(sizeof(CHEERUP_FRIEND_INFO) == 97, "CHEERUP_FRIEND_INFO is 97 bytes");

/// The popularity points a seat gained (12 bytes).
struct CHEERUP_POINT_INFO {
    int32_t iPNum;                 ///< +0
    int32_t iWeeklyPopularPoint;   ///< +4
    int32_t iIncreasePopularPoint; ///< +8
};
static_assert(sizeof(CHEERUP_POINT_INFO) == 12, "CHEERUP_POINT_INFO is 12 bytes");

/// When the player may cheer a friend up again (16 bytes).
struct SEND_CHEERUP_POINT_LIST {
    int64_t FriendUID;         ///< +0
    int64_t LimitNextSendTime; ///< +8
};
static_assert(sizeof(SEND_CHEERUP_POINT_LIST) == 16, "SEND_CHEERUP_POINT_LIST is 16 bytes");

/// The figures of a logged reward (33 bytes).
struct LOG_REWARD_INFO {
    // This single byte puts all the later fields on odd offsets. With default alignment the record
    // would typically grow from 33 to 40 bytes, so the packing is part of the format.
    uint8_t nLogKind;     ///< +0
    int32_t nWeekWin;     ///< +1
    int32_t nWeekLose;    ///< +5
    int32_t nTotalFriend; ///< +9
    int32_t nRank;        ///< +13
    int64_t nRP;          ///< +17
    int64_t nWorkKey;     ///< +25
};
static_assert(sizeof(LOG_REWARD_INFO) == 33, "LOG_REWARD_INFO is 33 bytes");

/// The all-rank reward granted (25 bytes).
struct RESULT_ALLRANK_REWARD_INFO {
    uint8_t bSuccess;       ///< +0
    int32_t nRank;          ///< +1
    int32_t nCurrencyType;  ///< +5
    // 1 + 4 + 4 puts this 64-bit amount at +9. Narrowing it to 32 bits would lose large values and
    // move both item fields.
    int64_t nCurrencyValue; ///< +9
    int32_t nItemUID1;      ///< +17
    int32_t nItemUID2;      ///< +21
};
static_assert(sizeof(RESULT_ALLRANK_REWARD_INFO) == 25, "RESULT_ALLRANK_REWARD_INFO is 25 bytes");

/// A user's figures before a game (117 bytes).
struct ORGINFO {
    int32_t iOrgWinNum;             ///< +0
    int32_t iOrgLooseNum;           ///< +4
    int32_t iOrgTeamWinNum;         ///< +8
    int32_t iOrgTeamLooseNum;       ///< +12
    int32_t iOrgDayWinNum;          ///< +16
    int32_t iOrgDayLooseNum;        ///< +20
    int32_t iOrgWinConsecutive;     ///< +24
    int32_t iOrgALGPoint;           ///< +28
    int32_t iOrgExp;                ///< +32
    // The nine 32-bit counters end at +36, and ten 64-bit balances follow: 36 + 10 * 8 = 116, the
    // offset of the closing flag. A balance added among them moves the flag by 8 and needs a new
    // asserted size.
    int64_t tOrgUserMoney;          ///< +36
    int64_t tOrgSPoint;             ///< +44
    int64_t tOrgSPoint_P;           ///< +52
    int64_t tOrgCoin;               ///< +60
    int64_t tOrgCoin_P;             ///< +68
    int64_t tOrgGold;               ///< +76
    int64_t tOrgGold_P;             ///< +84
    int64_t tOrgMysticPowder;       ///< +92
    int64_t tOrgCardExpPotion;      ///< +100
    int64_t tOrgMagicItemExpPotion; ///< +108
    uint8_t bChangeRecordFlag;      ///< +116
};
static_assert(sizeof(ORGINFO) == 117, "ORGINFO is 117 bytes");

#pragma pack(pop)
