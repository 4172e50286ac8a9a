// @file The head that the user records share: the first 320 bytes of USERINFO.
#pragma once

#include <cstddef>
#include <cstdint>

#include "data/cPlayer.h"

#pragma pack(push, 1)

/// The head of the user record (320 bytes): `USERINFO` begins with the same fields at the same offsets
/// (asserted below), so a `USERINFO` may be read through it.
struct CommonUserINFO {
    int64_t userUID;        ///< +0 the user id
    int32_t DBConnectID;    ///< +8
    int32_t snsType;        ///< +12
    char snsUID[65];        ///< +16 social id
    char NickName[65];      ///< +81 nickname
    uint8_t bQuiescence;    ///< +146
    USER_OPTION OPTION;     ///< +147
    int32_t nMyPic;         ///< +151
    int32_t exp;            ///< +155 experience points
    char szNation[5];       ///< +159
    stCHARINFO stCharInfo;  ///< +164 the equipped character card and dice
    int32_t IAPType;        ///< +308
    int64_t FamID;          ///< +312 clan id
};

#pragma pack(pop)

static_assert(sizeof(CommonUserINFO) == 320, "CommonUserINFO is 320 bytes");
static_assert(offsetof(USERINFO, DBConnectID) == offsetof(CommonUserINFO, DBConnectID) &&
                  offsetof(USERINFO, snsType) == offsetof(CommonUserINFO, snsType) &&
                  offsetof(USERINFO, snsUID) == offsetof(CommonUserINFO, snsUID) &&
                  offsetof(USERINFO, NickName) == offsetof(CommonUserINFO, NickName) &&
                  offsetof(USERINFO, bQuiescence) == offsetof(CommonUserINFO, bQuiescence) &&
                  offsetof(USERINFO, OPTION) == offsetof(CommonUserINFO, OPTION) &&
                  offsetof(USERINFO, nMyPic) == offsetof(CommonUserINFO, nMyPic) &&
                  offsetof(USERINFO, exp) == offsetof(CommonUserINFO, exp) &&
                  offsetof(USERINFO, szNation) == offsetof(CommonUserINFO, szNation) &&
                  offsetof(USERINFO, stCharInfo) == offsetof(CommonUserINFO, stCharInfo) &&
                  offsetof(USERINFO, IAPType) == offsetof(CommonUserINFO, IAPType) &&
                  offsetof(USERINFO, FamID) == offsetof(CommonUserINFO, FamID) &&
                  offsetof(USERINFO, sarnMemberId) == sizeof(CommonUserINFO),
              "USERINFO begins as CommonUserINFO");
