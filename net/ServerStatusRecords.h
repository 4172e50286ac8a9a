// @file Server records of the account side: the game server's code and time, a server's run state, the relay
// server addresses, the event-log identity of a user, a small user record and a boxed 64-bit value. Packed
// little-endian, sizes checked.
#pragma once

#include <cstddef>
#include <cstdint>

#include "net/GlobalWireRecords.h"
#include "net/ResultCodes.h"

#pragma pack(push, 1)

/// The game server's code and time (12 bytes).
struct SERVERINFO {
    int32_t GameCode;    ///< +0
    int64_t ServerTime;  ///< +4 server seconds
};
static_assert(sizeof(SERVERINFO) == 12, "SERVERINFO is 12 bytes");

/// The checksum text of a game server channel (264 bytes).
struct GAME_SERVER_MD5 {
    uint16_t nGroupIndex;               ///< +0
    uint16_t nChannelIndex;             ///< +2
    char szMD5[MAX_SERVER_MD5_LENGTH];  ///< +4 the server checksum text's length
};
static_assert(sizeof(GAME_SERVER_MD5) == 264 && offsetof(GAME_SERVER_MD5, szMD5) == 4, "GAME_SERVER_MD5 is 264 bytes");

/// A server's run state (21 bytes).
struct SERVER_STATUS_TYP {
    enum { RUN_SERVER = 0, MAINTENENCE_SERVER, DIE_SERVER };

    uint8_t WorkState;           ///< +0 RUN_SERVER, MAINTENENCE_SERVER or DIE_SERVER
    int32_t nTotUser;            ///< +1
    int64_t status_update_time;  ///< +5
    int64_t ServerStartTime;     ///< +13
};
static_assert(sizeof(SERVER_STATUS_TYP) == 21, "SERVER_STATUS_TYP is 21 bytes");

/// The address of a relay server to log in to (133 bytes).
struct Rs_ServerLoginInfo {
    char IP[129];  ///< +0 NUL-padded
    int32_t Port;  ///< +129
};
static_assert(sizeof(Rs_ServerLoginInfo) == 133, "Rs_ServerLoginInfo is 133 bytes");

/// A relay server (137 bytes).
struct Rs_ServerInfo {
    int32_t SNum;  ///< +0 server number
    char IP[129];  ///< +4 NUL-padded
    int32_t Port;  ///< +133
};
static_assert(sizeof(Rs_ServerInfo) == 137, "Rs_ServerInfo is 137 bytes");

/// Who an event-log entry is about (73 bytes).
struct TLOG_BASE {
    int32_t PlatID;    ///< +0
    char OpenID[65];   ///< +4 NUL-padded
    int32_t snsType;   ///< +69
};
static_assert(sizeof(TLOG_BASE) == 73, "TLOG_BASE is 73 bytes");

/// A user as a room list shows him (279 bytes).
struct SMALLUSERINFO {
    int32_t UNum;             ///< +0
    int64_t userUID;          ///< +4
    char NickName[65];        ///< +12 NUL-padded
    stCHARINFO stCharInfo;    ///< +77
    uint16_t Sex;             ///< +221
    int32_t WinNum;           ///< +223
    int32_t LooseNum;         ///< +227
    int32_t iTeamWinNum;      ///< +231
    int32_t iTeamLooseNum;    ///< +235
    int32_t iDayWinNum;       ///< +239
    int32_t iDayLooseNum;     ///< +243
    int32_t winConsecutive;   ///< +247
    int64_t tUserMoney;       ///< +251
    int64_t sPoint;           ///< +259
    int64_t sPoint_P;         ///< +267
    uint16_t Position;        ///< +275
    uint16_t RoomNum;         ///< +277
};
static_assert(sizeof(SMALLUSERINFO) == 279 && offsetof(SMALLUSERINFO, Sex) == 221 &&
                  offsetof(SMALLUSERINFO, tUserMoney) == 251 && offsetof(SMALLUSERINFO, RoomNum) == 277,
              "SMALLUSERINFO is 279 bytes");

/// A 64-bit value in a record of its own (8 bytes).
struct ST_INT64 {
    int64_t i64;
};
static_assert(sizeof(ST_INT64) == 8, "ST_INT64 is 8 bytes");

#pragma pack(pop)
