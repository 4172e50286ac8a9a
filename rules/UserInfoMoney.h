// @file The account money and gold fields, and the betting games' fields, of a user record the rules engine reads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "data/cPlayer.h"
#include "text/SaturatingMath.h"

/// Byte offsets of the account fields inside the 2,587-byte USERINFO.
enum : size_t {
    USERINFO_OFFSET_USER_MONEY = 1616, ///< tUserMoney, signed 64-bit account money
    USERINFO_OFFSET_GOLD = 1648,       ///< Gold, signed 64-bit, first gold pool
    USERINFO_OFFSET_GOLD_P = 1656,     ///< Gold_P, signed 64-bit, second gold pool
};
static_assert(USERINFO_OFFSET_USER_MONEY == offsetof(USERINFO, tUserMoney) &&
                  USERINFO_OFFSET_GOLD == offsetof(USERINFO, Gold) && USERINFO_OFFSET_GOLD_P == offsetof(USERINFO, Gold_P),
              "the account fields of the user record");

/// Byte offsets of the user fields the betting games read.
enum : size_t {
    USERINFO_OFFSET_EXP = 155,                       ///< exp, int32 experience points
    USERINFO_OFFSET_ARCADE_MOST_WIN_LEFT = 2462,     ///< nArcadeMostWinLeftCount, int32 guaranteed wins left
};
static_assert(USERINFO_OFFSET_EXP == offsetof(USERINFO, exp) &&
                  USERINFO_OFFSET_ARCADE_MOST_WIN_LEFT == offsetof(USERINFO, nArcadeMostWinLeftCount),
              "the betting fields of the user record");

/// The 32-bit field at `offset` of a user record.
inline int32_t GetUserInfoInt32(const USERINFO& user, size_t offset) {
    int32_t value = 0;
    std::memcpy(&value, reinterpret_cast<const unsigned char*>(&user) + offset, sizeof(value));
    return value;
}

/// Writes the 32-bit field at `offset` of a user record.
inline void SetUserInfoInt32(USERINFO& user, size_t offset, int32_t value) {
    std::memcpy(reinterpret_cast<unsigned char*>(&user) + offset, &value, sizeof(value));
}

/// The 64-bit field at `offset` of a user record.
inline int64_t GetUserInfoInt64(const USERINFO& user, size_t offset) {
    int64_t value = 0;
    std::memcpy(&value, reinterpret_cast<const unsigned char*>(&user) + offset, sizeof(value));
    return value;
}

/// Writes the 64-bit field at `offset` of a user record.
inline void SetUserInfoInt64(USERINFO& user, size_t offset, int64_t value) {
    std::memcpy(reinterpret_cast<unsigned char*>(&user) + offset, &value, sizeof(value));
}

/// The account money (tUserMoney).
inline int64_t GetUserMoney(const USERINFO& user) { return GetUserInfoInt64(user, USERINFO_OFFSET_USER_MONEY); }

/// Both gold pools added (Gold + Gold_P), saturating.
inline int64_t GetUserGold(const USERINFO& user) {
    return SaturatingAdd(GetUserInfoInt64(user, USERINFO_OFFSET_GOLD), GetUserInfoInt64(user, USERINFO_OFFSET_GOLD_P));
}
