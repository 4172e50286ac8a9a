// @file The messages of the account checks on their own master-server connection, and the game server's answers.
#pragma once

#include <cstdint>

#include "data/cPlayer.h"
#include "net/CFieldMsg.h"

/// 4002: server number, 65-byte player id, the byte 1 (70 bytes).
class CCM_ASK_SNSUID_INFO : public CFieldMsg<WInt32, WText<65>, WUInt8> {
public:
    static constexpr int kMsgId = 4002;
    static constexpr int kBodySize = 70;
    virtual int Set(int32_t serverNum, const char* playerId) { return SetFields(kMsgId, serverNum, playerId, 1); }
};

/// 16001: found (non-zero when the player id has an account), an int32 not read, the account's record.
class CMC_SNSUID_INFO : public CFieldMsg<WInt32, WInt32, USERINFO> {
public:
    static constexpr int kMsgId = 16001;
};

/// 4003: int32 0, the request flag, the game-service id, the device key and the player id (203 bytes).
class CCM_ASK_JPUID : public CFieldMsg<WInt32, WInt32, WText<65>, WText<65>, WText<65>> {
public:
    static constexpr int kMsgId = 4003;
    static constexpr int kBodySize = 203;
    virtual int Set(int32_t zero, const char* serviceId, const char* deviceKey, const char* playerId, int32_t flag) {
        return SetFields(kMsgId, zero, flag, serviceId, deviceKey, playerId);
    }
};

/// 16002: the values A and B, then the earlier account's record.
class CMC_JPUID_INFO : public CFieldMsg<WInt32, WInt32, USERINFO> {
public:
    static constexpr int kMsgId = 16002;
};

/// 4004: the user id to take over, int32 0, the game-service id, the device key and the player id (207 bytes).
class CCM_ASK_JPUSING : public CFieldMsg<WInt64, WInt32, WText<65>, WText<65>, WText<65>> {
public:
    static constexpr int kMsgId = 4004;
    static constexpr int kBodySize = 207;
    virtual int Set(int64_t userId, int32_t zero, const char* serviceId, const char* deviceKey, const char* playerId) {
        return SetFields(kMsgId, userId, zero, serviceId, deviceKey, playerId);
    }
};

/// 16003 (and the game server's 18066): the result, non-zero on success.
class CMC_JPUSING_RESULT : public CFieldMsg<WInt32> {
public:
    static constexpr int kMsgId = 16003;
};

/// 18065: found, then the earlier account's record.
class CSC_JPUID_INFO : public CFieldMsg<WInt32, USERINFO> {
public:
    static constexpr int kMsgId = 18065;
};
