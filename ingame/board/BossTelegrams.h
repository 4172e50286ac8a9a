// @file The telegram records of the boss's delayed operations (fields after the base, in argument order).
#pragma once

#include <cstdint>

#include "ingame/controller/CMessenger.h"

/// Carries `BOSS_MONSTER_SHOW_WEAK_POINT`.
struct stBOSS_MONSTER_SHOW_WEAK_POINT : defaulTel {
    int32_t iWeakPoint = 0;
    int32_t iSeat = 0;
};
/// Carries `BOSS_MONSTER_DEMAGE_EFFECT`.
struct stBOSS_MONSTER_DEMAGE_EFFECT : defaulTel {
    int32_t iSeat = 0;
    int32_t iHp = 0;
    uint8_t bDouble = 0;
};
/// Carries `BOSS_MONSTER_ATTACKED_AFTER_PROCESS`.
struct stBOSS_MONSTER_ATTACKED_AFTER_PROCESS : defaulTel {
    int32_t iSeat = 0;
    int32_t iHp = 0;
    uint8_t bDouble = 0;
};
/// Carries `BOSS_MONSTER_DECREASE_HP_GAUGE` and `BOSS_MONSTER_INCREASE_BUFF_GAUGE`.
struct stBOSS_MONSTER_DECREASE_HP_GAUGE : defaulTel {
    int32_t iValue = 0;
};
/// Carries `BOSS_MONSTER_HP_CHANGE`.
struct stBOSS_MONSTER_HP_CHANGE : defaulTel {
    int32_t iHp = 0;
    uint8_t bFlag = 0;
    uint8_t bShow = 0;
};
/// Carries `BOSS_MONSTER_ACTIVITY_IN`.
struct stBOSS_MONSTER_ACTIVITY_IN : defaulTel {
    int32_t iLowerMusic = 0;
    int32_t iBlock = 0;
};
/// Carries `BOSS_MONSTER_ACTIVITY_ENCOUNTER` and `BOSS_MONSTER_ACTIVITY_ENCOUNTER2X`.
struct stBOARD_BOSS_ATTACK_ANI_EFFECT : defaulTel {
    int32_t iBlock = 0;
};
/// Carries `BOSS_MONSTER_MONEY_FLY`.
struct stBOSS_MONSTER_MONEY_FLY : defaulTel {
    uint8_t bFirstKind = 0;
};
