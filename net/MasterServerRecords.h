// @file Records of the master server: servers, channels, users and their moves, matching, log-in requests and
// the cached ranking figures.
#pragma once

#include <cstddef>
#include <cstdint>

#include "data/GlobalClientRecords.h"
#include "data/ModelWireRecords.h"
#include "data/cPlayer.h"
#include "net/GlobalWireRecords.h"
#include "net/SocialWireRecords.h"
#include "rules/GameRoomRecords.h"

// Packed little-endian records; texts are NUL-padded byte arrays.
#pragma pack(push, 1)

/// A server's work state as the master server keeps it (17 bytes).
struct Ms_ServerStatus {
    uint8_t WorkState;          ///< +0
    int64_t ServerStartTime;    ///< +1
    int64_t status_update_time; ///< +9
};
static_assert(sizeof(Ms_ServerStatus) == 17, "Ms_ServerStatus is 17 bytes");

/// A game server's load and state (25 bytes).
struct Ms_GameServerStatus {
    int32_t SC;             ///< +0
    int32_t nTotUser;       ///< +4
    Ms_ServerStatus Status; ///< +8
};
static_assert(sizeof(Ms_GameServerStatus) == 25, "Ms_GameServerStatus is 25 bytes");

/// A game server as the master server lists it (191 bytes).
struct Ms_ServerInfo {
    int32_t SNum;           ///< +0
    uint16_t GameCode;      ///< +4
    uint16_t ServerCode;    ///< +6
    char ServerName[21];    ///< +8
    char IP[129];           ///< +29
    int32_t Port;           ///< +158
    int32_t TotUser;        ///< +162
    int32_t nTestFlag;      ///< +166
    Ms_ServerStatus Status; ///< +170
    int32_t Version;        ///< +187
};
static_assert(sizeof(Ms_ServerInfo) == 191, "Ms_ServerInfo is 191 bytes");

/// A server's log-in to the master server (233 bytes).
struct Ms_ServerLoginInfo {
    char Account[21];     ///< +0
    char Password[21];    ///< +21
    Ms_ServerInfo SvInfo; ///< +42
};
static_assert(sizeof(Ms_ServerLoginInfo) == 233, "Ms_ServerLoginInfo is 233 bytes");

/// The master server's own state (18 bytes).
struct Ms_MasterStatus {
    uint8_t bAccessDeny;             ///< +0
    uint8_t bUseSessionManagement;   ///< +1
    int64_t status_update_time;      ///< +2
    int32_t nMatchingCount_per_1min; ///< +10
    int32_t nTest;                   ///< +14
};
static_assert(sizeof(Ms_MasterStatus) == 18, "Ms_MasterStatus is 18 bytes");

/// A channel group (26 bytes).
struct Ms_GroupInfo {
    uint16_t GroupNo;   ///< +0
    char GroupName[24]; ///< +2
};
static_assert(sizeof(Ms_GroupInfo) == 26, "Ms_GroupInfo is 26 bytes");

/// A channel with its user counts (15 bytes).
struct Ms_ChannelInfo {
    uint16_t GroupNo;  ///< +0
    uint16_t ChanNo;   ///< +2
    uint16_t MaxUser;  ///< +4
    uint16_t NowUser;  ///< +6
    uint16_t ResUser;  ///< +8
    uint8_t WorkState; ///< +10
    int32_t Version;   ///< +11
};
static_assert(sizeof(Ms_ChannelInfo) == 15, "Ms_ChannelInfo is 15 bytes");

/// A channel's user counts, short form (9 bytes).
struct Ms_SmallChanInfo {
    uint16_t GroupNo;  ///< +0
    uint16_t ChanNo;   ///< +2
    uint16_t NowUser;  ///< +4
    uint16_t ResUser;  ///< +6
    uint8_t WorkState; ///< +8
};
static_assert(sizeof(Ms_SmallChanInfo) == 9, "Ms_SmallChanInfo is 9 bytes");

/// The counts of a channel list update (12 bytes).
struct Ms_ChanUpdateInfo {
    int32_t TotNewChan; ///< +0
    int32_t TotModChan; ///< +4
    int32_t TotDelChan; ///< +8
};
static_assert(sizeof(Ms_ChanUpdateInfo) == 12, "Ms_ChanUpdateInfo is 12 bytes");

/// A user as the master server places him (89 bytes).
struct Ms_UserInfo {
    int64_t userUID;  ///< +0
    int32_t snsType;  ///< +8
    char snsUID[65];  ///< +12
    int32_t UNum;     ///< +77
    uint16_t GroupNo; ///< +81
    uint16_t ChanNo;  ///< +83
    uint16_t SNum;    ///< +85
    uint16_t nState;  ///< +87
};
static_assert(sizeof(Ms_UserInfo) == 89, "Ms_UserInfo is 89 bytes");

/// A change of a user's place with the server and channel totals (102 bytes).
struct Ms_UserChangeInfo {
    uint8_t Kind;           ///< +0
    int64_t SeqNo;          ///< +1
    uint16_t ServerTotUser; ///< +9
    uint16_t ChanTotUser;   ///< +11
    Ms_UserInfo Ui;         ///< +13
};
static_assert(sizeof(Ms_UserChangeInfo) == 102, "Ms_UserChangeInfo is 102 bytes");

/// A change of a user's place (98 bytes).
struct Ms_UserChangeInfoSimple {
    uint8_t Kind;   ///< +0
    int64_t SeqNo;  ///< +1
    Ms_UserInfo Ui; ///< +9
};
static_assert(sizeof(Ms_UserChangeInfoSimple) == 98, "Ms_UserChangeInfoSimple is 98 bytes");

/// A change for a social id without a user (77 bytes).
struct Ms_NoUserChangeInfo {
    int64_t SeqNo;   ///< +0
    int32_t snsType; ///< +8
    char snsUID[65]; ///< +12
};
static_assert(sizeof(Ms_NoUserChangeInfo) == 77, "Ms_NoUserChangeInfo is 77 bytes");

/// A user to disconnect (13 bytes).
struct Ms_DisconnectUserInfo {
    uint16_t Code;       ///< +0
    uint16_t UNum;       ///< +2
    int64_t userUID;     ///< +4
    uint8_t bDontSaveDB; ///< +12
};
static_assert(sizeof(Ms_DisconnectUserInfo) == 13, "Ms_DisconnectUserInfo is 13 bytes");

/// A user to check (12 bytes).
struct Ms_CheckUserInfo {
    uint16_t Code;   ///< +0
    uint16_t UNum;   ///< +2
    int64_t userUID; ///< +4
};
static_assert(sizeof(Ms_CheckUserInfo) == 12, "Ms_CheckUserInfo is 12 bytes");

/// A request to move a user to another channel (26 bytes).
struct Ms_AskMoveChan {
    uint16_t FromSNum;    ///< +0
    uint16_t ToUNum;      ///< +2
    int64_t ToUserUID;    ///< +4
    int32_t Version;      ///< +12
    uint16_t ReqGroupNo;  ///< +16
    uint16_t ReqChanNo;   ///< +18
    uint16_t TarGroupNo;  ///< +20
    uint16_t TarChanNo;   ///< +22
    uint16_t TotGameItem; ///< +24
};
static_assert(sizeof(Ms_AskMoveChan) == 26, "Ms_AskMoveChan is 26 bytes");

/// The answer to a channel move (253 bytes).
struct Ms_ResultMoveChan {
    uint16_t Code;            ///< +0
    uint16_t ToSNum;          ///< +2
    uint16_t ToUNum;          ///< +4
    uint16_t ReqGroupNo;      ///< +6
    uint16_t ReqChanNo;       ///< +8
    char WaitIP[129];         ///< +10
    int32_t WaitPort;         ///< +139
    int32_t WaitPass;         ///< +143
    Ms_UserChangeInfo UCInfo; ///< +147
    int32_t redis;            ///< +249
};
static_assert(sizeof(Ms_ResultMoveChan) == 253, "Ms_ResultMoveChan is 253 bytes");

/// A match request (33 bytes).
struct Ms_MatchInfo {
    int32_t nUNum;             ///< +0
    int64_t nUserUID;          ///< +4
    uint8_t nGameType;         ///< +12
    int32_t nSeedType;         ///< +13
    int32_t nMapKind;          ///< +17
    int32_t nMaxUser;          ///< +21
    int32_t nVersion;          ///< +25
    int32_t nMatchServerArray; ///< +29
};
static_assert(sizeof(Ms_MatchInfo) == 33, "Ms_MatchInfo is 33 bytes");

/// A match request with its server (37 bytes).
struct Mt_MatchInfo {
    int32_t nServerNum; ///< +0
    Ms_MatchInfo INFO;  ///< +4
};
static_assert(sizeof(Mt_MatchInfo) == 37, "Mt_MatchInfo is 37 bytes");

/// The room a match request found (48 bytes).
struct Ms_Result_MatchInfo {
    Ms_MatchInfo INFO;   ///< +0
    uint8_t bCreateRoom; ///< +33
    int16_t nGroupNum;   ///< +34
    int16_t nChannelNum; ///< +36
    int16_t nRoomNum;    ///< +38
    int64_t nUniqueKey;  ///< +40
};
static_assert(sizeof(Ms_Result_MatchInfo) == 48, "Ms_Result_MatchInfo is 48 bytes");

/// A match result with its server (52 bytes).
struct Mt_Result_MatchInfo {
    int32_t nServerNum;         ///< +0
    Ms_Result_MatchInfo RESULT; ///< +4
};
static_assert(sizeof(Mt_Result_MatchInfo) == 52, "Mt_Result_MatchInfo is 52 bytes");

/// A match room as the match server keeps it (354 bytes): its settings and matching condition, then the
/// players held for its seats, one per seat.
struct Ms_MatchRoomInfo {
    uint8_t bDeleteRoom;                     ///< +0
    uint8_t nGameType;                       ///< +1
    int32_t nSeedType;                       ///< +2
    int32_t nMapKind;                        ///< +6
    int16_t _currentUserCount;               ///< +10
    int16_t _maxUserCount;                   ///< +12
    int16_t _groupNum;                       ///< +14
    int16_t _channelNum;                     ///< +16
    int16_t _roomNum;                        ///< +18
    int64_t nUniqueKey;                      ///< +20
    int32_t nVersion;                        ///< +28
    uint8_t bTeamMatch;                      ///< +32
    int32_t m_nAIOption;                     ///< +33
    uint8_t _insert_autoMatch;               ///< +37
    int64_t _nmatch_ReservedUpdateTime;      ///< +38 when Reserved last changed
    int32_t nMatchServerArray;               ///< +46
    stMathingCondition nMatchingCondition;   ///< +50
    stReservedData Reserved[MAX_PLAYER];     ///< +110
};
static_assert(sizeof(Ms_MatchRoomInfo) == 354 && offsetof(Ms_MatchRoomInfo, nUniqueKey) == 20 &&
                  offsetof(Ms_MatchRoomInfo, _nmatch_ReservedUpdateTime) == 38 &&
                  offsetof(Ms_MatchRoomInfo, nMatchingCondition) == 50 && offsetof(Ms_MatchRoomInfo, Reserved) == 110,
              "Ms_MatchRoomInfo");

/// An answer to a room invitation (24 bytes).
struct Ms_ResponseInvite {
    int64_t nRequestUUID;      ///< +0
    int64_t nInvitedFriendUID; ///< +8
    int16_t nRequestedGroup;   ///< +16
    int16_t nRequestedChannel; ///< +18
    int32_t nKind;             ///< +20
};
static_assert(sizeof(Ms_ResponseInvite) == 24, "Ms_ResponseInvite is 24 bytes");

/// A bookmarked friend added, passed to the friend's server (827 bytes).
struct Ms_Add_BookMarkFriend {
    int64_t nUserUID;        ///< +0
    char snsUID[65];         ///< +8
    BookMarkFriendInfo INFO; ///< +73
    uint16_t nDestGroup;     ///< +823
    uint16_t nDestChannel;   ///< +825
};
static_assert(sizeof(Ms_Add_BookMarkFriend) == 827, "Ms_Add_BookMarkFriend is 827 bytes");

/// A bookmark removed, sent to the friend's server (87 bytes).
struct Ms_Del_BookMarkFriend {
    int64_t nUserUID;         ///< +0
    char snsUID[65];          ///< +8
    stDelBookmarkFriend INFO; ///< +73
    uint16_t nDestGroup;      ///< +83
    uint16_t nDestChannel;    ///< +85
};
static_assert(sizeof(Ms_Del_BookMarkFriend) == 87, "Ms_Del_BookMarkFriend is 87 bytes");

/// A social id's database of an external log-in (69 bytes).
struct REDIS_EXTERNAL_LOGIN {
    char snsUID[65];     ///< +0
    int32_t dbConnectID; ///< +65
};
static_assert(sizeof(REDIS_EXTERNAL_LOGIN) == 69, "REDIS_EXTERNAL_LOGIN is 69 bytes");

/// A user's cached ranking figures (107 bytes).
struct REDIS_RANK_USER_INFO {
    int32_t DBConnectID;           ///< +0
    int32_t itemInfoUID;           ///< +4
    int32_t ItemUpgradeLevel;      ///< +8
    char nickName[65];             ///< +12
    int32_t winNum;                ///< +77
    int32_t loseNum;               ///< +81
    int32_t teamWinNum;            ///< +85
    int32_t teamLoseNum;           ///< +89
    char nation[5];                ///< +93
    uint8_t bNationPlayer;         ///< +98
    int32_t weekWinConsecutive;    ///< +99
    int32_t weekMaxWinConsecutive; ///< +103
};
static_assert(sizeof(REDIS_RANK_USER_INFO) == 107, "REDIS_RANK_USER_INFO is 107 bytes");

/// A nation representative's cached figures (118 bytes).
struct REDIS_NATION_PLAYER_INFO {
    int64_t userUID;            ///< +0
    int32_t itemInfoUID;        ///< +8
    int32_t ItemUpgradeLevel;   ///< +12
    char nickName[65];          ///< +16
    char nation[5];             ///< +81
    int64_t rank;               ///< +86
    int64_t totalRankUserCount; ///< +94
    int64_t score;              ///< +102
    int64_t likeCount;          ///< +110
};
static_assert(sizeof(REDIS_NATION_PLAYER_INFO) == 118, "REDIS_NATION_PLAYER_INFO is 118 bytes");

/// A server's address (137 bytes).
struct NR_ServerLoginInfo {
    int32_t SNum; ///< +0
    char IP[129]; ///< +4
    int32_t Port; ///< +133
};
static_assert(sizeof(NR_ServerLoginInfo) == 137, "NR_ServerLoginInfo is 137 bytes");

/// A server log-in with its address (175 bytes).
struct RN_ServerLoginInfo {
    char IP[129];      ///< +0
    int32_t Port;      ///< +129
    char Account[21];  ///< +133
    char Password[21]; ///< +154
};
static_assert(sizeof(RN_ServerLoginInfo) == 175, "RN_ServerLoginInfo is 175 bytes");

/// The head of a log-in request (673 bytes).
struct ASK_LOGININFO {
    int32_t IAPType;              ///< +0
    int32_t snsType;              ///< +4
    char snsUID[65];              ///< +8
    char snsPicURL[513];          ///< +73
    char snsNickName[65];         ///< +586
    int64_t SeqNo;                ///< +651
    uint16_t GroupNo;             ///< +659
    uint16_t ChanNo;              ///< +661
    uint16_t SNum;                ///< +663
    int32_t nWithDrawal_rollback; ///< +665
    int32_t nVersion;             ///< +669
};
static_assert(sizeof(ASK_LOGININFO) == 673, "ASK_LOGININFO is 673 bytes");

/// A log-in request: the head, then the account's language and nation (2017 bytes).
struct ASK_LOGININFO_SARN {
    int32_t IAPType;               ///< +0
    int32_t snsType;               ///< +4
    char snsUID[65];               ///< +8
    char snsPicURL[513];           ///< +73
    char snsNickName[65];          ///< +586
    int64_t SeqNo;                 ///< +651
    uint16_t GroupNo;              ///< +659
    uint16_t ChanNo;               ///< +661
    uint16_t SNum;                 ///< +663
    int32_t nWithDrawal_rollback;  ///< +665
    int32_t nVersion;              ///< +669
    char reqStr[1025];             ///< +673
    char Nation[5];                ///< +1698
    char channelAccessToken[301];  ///< +1703
    char Language[5];              ///< +2004
    char LanguagePackCode[7];      ///< +2009
    uint8_t isGetNationFromDevice; ///< +2016
};
static_assert(sizeof(ASK_LOGININFO_SARN) == 2017, "ASK_LOGININFO_SARN is 2017 bytes");

/// A request for a game server (82 bytes).
struct ASK_DESTSERVERINFO {
    int32_t snsType;       ///< +0
    char snsUID[65];       ///< +4
    int64_t nUniqueTime;   ///< +69
    uint8_t bDisconnLogin; ///< +77
    int32_t Version;       ///< +78
};
static_assert(sizeof(ASK_DESTSERVERINFO) == 82, "ASK_DESTSERVERINFO is 82 bytes");

/// The game server assigned, with the request it answers (232 bytes).
struct RES_DTD_DESTSERVERINFO {
    uint16_t retType;                  ///< +0
    Ms_DestServerInfo destServerpInfo; ///< +2
    ASK_DESTSERVERINFO askInfo;        ///< +150
};
static_assert(sizeof(RES_DTD_DESTSERVERINFO) == 232, "RES_DTD_DESTSERVERINFO is 232 bytes");

/// A user's log-in state (2644 bytes).
struct LOGININFO {
    USERINFO UI;                                        ///< +0
    int64_t userUID;                                    ///< +2587
    uint16_t GroupNo;                                   ///< +2595
    uint16_t ChanNo;                                    ///< +2597
    uint8_t bGamePlayDisconnetReconnetFlag;             ///< +2599
    stRANKINGPACKAGE_USER rankingPackageUser;           ///< +2600
    stThreeTimePlayRewardCount threeTimePlayRewardInfo; ///< +2628
};
static_assert(sizeof(LOGININFO) == 2644, "LOGININFO is 2644 bytes");

/// The answer to entering a channel (8 bytes).
struct ENTERCHANINFO {
    int32_t Code;     ///< +0
    uint16_t GroupNo; ///< +4
    uint16_t ChanNo;  ///< +6
};
static_assert(sizeof(ENTERCHANINFO) == 8, "ENTERCHANINFO is 8 bytes");

/// A channel group (26 bytes).
struct GROUPINFO {
    uint16_t GroupNo;   ///< +0
    char GroupName[24]; ///< +2
};
static_assert(sizeof(GROUPINFO) == 26, "GROUPINFO is 26 bytes");

/// A channel with its user counts (9 bytes).
struct CHANNELINFO {
    uint16_t GroupNo;  ///< +0
    uint16_t ChanNo;   ///< +2
    uint16_t NowUser;  ///< +4
    uint16_t MaxUser;  ///< +6
    uint8_t WorkState; ///< +8
};
static_assert(sizeof(CHANNELINFO) == 9, "CHANNELINFO is 9 bytes");

/// Where to reconnect (134 bytes).
struct RECONNECTINFO {
    uint8_t bDontChangeIP; ///< +0
    char ServIP[129];      ///< +1
    int32_t ServPort;      ///< +130
};
static_assert(sizeof(RECONNECTINFO) == 134, "RECONNECTINFO is 134 bytes");

/// The device of a new player (448 bytes).
struct PlayerRegister {
    char ClientVersion[64];  ///< +0
    char SystemSoftware[64]; ///< +64
    char SystemHardware[64]; ///< +128
    char TelecomOper[64];    ///< +192
    char Network[64];        ///< +256
    int32_t ScreenWidth;     ///< +320
    int32_t ScreenHight;     ///< +324
    float Density;           ///< +328
    int32_t Channel;         ///< +332
    char UUID[32];           ///< +336
    char CpuHardware[64];    ///< +368
    int32_t Memory;          ///< +432
    int32_t GLRender;        ///< +436
    int32_t GLVersion;       ///< +440
    int32_t DeviceId;        ///< +444
};
static_assert(sizeof(PlayerRegister) == 448, "PlayerRegister is 448 bytes");

#pragma pack(pop)
