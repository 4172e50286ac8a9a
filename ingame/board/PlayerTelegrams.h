// @file The telegram records of the token's delayed operations (fields after the base, in argument order).
#pragma once

#include <cstdint>

#include "ingame/controller/CMessenger.h"
#include "ingame/controller/CSkillEventManager.h"

/// Carries `PLAYER_MOVE`.
struct stPLAYER_MOVE : defaulTel {
    int32_t iTargetBlock = 0;
    uint8_t bFast = 0;
    uint8_t bBackward = 0;
    int32_t iLaps = 0;
    int32_t iMoveKind = 0;
};
/// Carries `PLAYER_GATE_MOVE`.
struct stPLAYER_GATE_MOVE : defaulTel {
    int32_t iUnused = 0;  ///< carried, not read by the ride
    int32_t iGateEnd = 0;
    int32_t iLaps = 0;
};
/// Carries `PLAYER_FORCEMOVE`.
struct stPLAYER_FORCEMOVE : defaulTel {
    int32_t iTargetBlock = 0;
    int32_t iKind = 0;
};
/// Carries `PLAYER_ALARM`.
struct stPLAYER_ALARM : defaulTel {
    int32_t iAlarmId = 0;
    int32_t iCloseMs = 0;
};
/// Carries `PLAYER_ISLAND_ALARM`.
struct stPLAYER_ISLAND_ALARM : defaulTel {
    int32_t iTurns = 0;
};
/// Carries `PLAYER_ESCAPE_ISLAND_ALARM`.
struct stPLAYER_ESCAPE_ISLAND_ALARM : defaulTel {
    uint8_t bEscaped = 0;
};
/// Carries `PLAYER_ACTIVE`.
struct stPLAYER_ACTIVE : defaulTel {
    uint8_t cOpacity = 255;
};
/// Carries `PLAYER_SHOWEFFECT_SKILLEVENT` (a copy of the parameters).
struct stPLAYER_SKILLEVENT_MESSAGE : defaulTel {
    stSKILLEVENT_PARAMS params;
};
/// Carries `PLAYER_ADVENTURE_LEVELUP_ALARM`.
struct stPLAYER_ADVENTURE_LEVELUP_ALARM : defaulTel {
    int32_t iLevel = 0;
    int32_t iGain = 0;
};
/// Carries `PLAYER_ATTACK_ALARM`.
struct stPLAYER_ATTACK_ALARM : defaulTel {
    int32_t iOld = 0;
    int32_t iNew = 0;
    uint8_t bAnimate = 0;
};
/// Carries `PLAYER_KITBROOK_HERMES_ICON`.
struct stPLAYER_KITBROOK_HERMES_ICON : defaulTel {
    uint8_t bRemove = 0;
};
/// Carries `PLAYER_SET_BUBBLE_BONDAGE` and `PLAYER_UP_DOWN_ACTION_BUBBLE_BONDAGE`.
struct stPLAYER_SET_BUBBLE_BONDAGE : defaulTel {
    int32_t iBlock = 0;
    uint8_t bUpDown = 0;
};
/// Carries `PLAYER_BANKRUPT_END`.
struct stPLAYER_BANKRUPT_END : defaulTel {
    float fFadeSeconds = 0.0f;
};
