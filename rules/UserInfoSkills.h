// @file The skill fields of a user record that the rules engine reads: the salary booster and the buff slots.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "data/cPlayer.h"
#include "rules/UserInfoMoney.h"

/// Byte offsets inside the 2,587-byte USERINFO.
enum : size_t {
    USERINFO_OFFSET_WITHDRAW_BOOSTER = 1858, ///< WithDrawBoosterCount, int32: 1 = a salary booster waits
    USERINFO_OFFSET_SKILL_BUFF = 2101,       ///< skillBuffInfo: ten 20-byte OWNED_SKILL_BUFF_INFO records
    USERINFO_SKILL_BUFF_COUNT = 10,          ///< buff slots
    USERINFO_SKILL_BUFF_SIZE = 20,           ///< int64 ownedBuffUID, int32 skillUID, int64 limitDate
};
static_assert(USERINFO_OFFSET_WITHDRAW_BOOSTER == offsetof(USERINFO, WithDrawBoosterCount),
              "the salary booster of the user record");
static_assert(USERINFO_OFFSET_SKILL_BUFF == offsetof(USERINFO, skillBuffInfo) &&
                  USERINFO_SKILL_BUFF_COUNT * USERINFO_SKILL_BUFF_SIZE == sizeof(USERINFO::skillBuffInfo) &&
                  USERINFO_SKILL_BUFF_SIZE == sizeof(OWNED_SKILL_BUFF_INFO),
              "the buff slots of the user record");

inline int32_t GetWithDrawBoosterCount(const USERINFO& user) {
    return GetUserInfoInt32(user, USERINFO_OFFSET_WITHDRAW_BOOSTER);
}
inline void SetWithDrawBoosterCount(USERINFO& user, int32_t count) {
    SetUserInfoInt32(user, USERINFO_OFFSET_WITHDRAW_BOOSTER, count);
}

/// The skill UID of buff slot 0..9 (0 outside).
inline int32_t GetSkillBuffUID(const USERINFO& user, int slot) {
    if (slot < 0 || slot >= static_cast<int>(USERINFO_SKILL_BUFF_COUNT)) return 0;
    return GetUserInfoInt32(user, USERINFO_OFFSET_SKILL_BUFF + static_cast<size_t>(slot) * USERINFO_SKILL_BUFF_SIZE + 8);
}

/// Fills buff slot 0..9 (nothing outside).
inline void SetSkillBuff(USERINFO& user, int slot, int64_t ownedBuffUID, int32_t skillUID, int64_t limitDate) {
    if (slot < 0 || slot >= static_cast<int>(USERINFO_SKILL_BUFF_COUNT)) return;
    unsigned char* at = reinterpret_cast<unsigned char*>(&user) + USERINFO_OFFSET_SKILL_BUFF +
                        static_cast<size_t>(slot) * USERINFO_SKILL_BUFF_SIZE;
    std::memcpy(at, &ownedBuffUID, sizeof(ownedBuffUID));
    std::memcpy(at + 8, &skillUID, sizeof(skillUID));
    std::memcpy(at + 12, &limitDate, sizeof(limitDate));
}
