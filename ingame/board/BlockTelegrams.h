// @file Telegram ids and argument records of the block's delayed operations.
#pragma once

#include <cstdint>

#include "ingame/board/BoardTelegrams.h"
#include "ingame/controller/CMessenger.h"
#include "ingame/controller/TelegramIds.h"
#include "ingame/controller/TelegramPacks.h"

/// The block's ids are those of the shared id space (179..294; 263..265 belong to the bomb).
namespace BLOCK_TELEGRAM {
using namespace TELEGRAM;
constexpr int kFirstId = 179;
constexpr int kLastId = 294;
}  // namespace BLOCK_TELEGRAM

struct stBLOCKUP : defaulTel {
    bool bBlink = false;    ///< blink the tile
    bool bForce = false;    ///< also while raised by the rule-change theme
    float fDuration = 0.f;  ///< seconds
};

struct stBLOCKPOSORIGIN : defaulTel {
    float fDuration = 0.f;  ///< seconds
};

struct stBLOCK_OPACITY : defaulTel {
    float fDuration = 0.f;  ///< seconds
    uint8_t cOpacity = 0;
};

/// The chance-card choices: the card user's server seat and the card number (214 uses the first only).
struct stBLOCK_SELECT_CHANCECARD_ATTACK : defaulTel {
    int32_t iAttackerSvrPNum = 0;
    int32_t iCardNum = 0;
};
struct stBLOCK_SELECT_CHANCECARD_TRANSFERCITY : stBLOCK_SELECT_CHANCECARD_ATTACK {};
struct stBLOCK_SELECT_CHANCECARD_CHANGECITY : stBLOCK_SELECT_CHANCECARD_ATTACK {};

/// Land and resort build or destroy: colour, animation kind, resort kind.
struct stSTRUCT_LAND_BUILD_DESTROY : defaulTel {
    int32_t iColor = 0;
    int32_t iKind = 0;
    int32_t iResortKind = 0;
};

/// Structure build or destroy: colour (special: sheet index) and animation kind; the tower carries colour and
/// kind in the same slots; the carrot carries kind, colour and the previous colour in the three slots.
struct stSTRUCT_BUILD_DESTROY : defaulTel {
    int32_t iColor = 0;
    int32_t iKind = 0;
    int32_t iThird = 0;
};

struct stBLOCK_UPDATE_STRUCT_COLOR : defaulTel {
    int32_t iColor = 0;
};

struct stBLOCK_EFFECT_SALARY : defaulTel {
    int64_t llAmount = 0;
    int32_t iPlayer = 0;
};

struct stBLOCK_EFFECT_TOLLS : defaulTel {
    int32_t iPlayer = 0;
    int64_t llAmount = 0;
};

struct stBLOCK_TINT_TO : defaulTel {
    int32_t iDurationMs = 0;
    uint8_t cRed = 0, cGreen = 0, cBlue = 0;
};

struct stBLOCK_OPCITY_TO : defaulTel {
    int32_t iDurationMs = 0;
    uint8_t cOpacity = 0;
};

struct stBLOCK_MULTIPLE_EFFECT : defaulTel {
    int32_t iFirst = 0;
    int32_t iSecond = 0;
};

/// The records of one int (and, for the recommendation, a flag).
struct stBLOCK_ONE_INT : defaulTel {
    int32_t iValue = 0;
    bool bFlag = false;
};
struct stBLOCK_GAMEOVER_WARNING : stBLOCK_ONE_INT {};
struct stBLOCK_RECOM : stBLOCK_ONE_INT {};
struct stBLOCK_ATTACK_RECOM : stBLOCK_ONE_INT {};
struct stBLOCK_EFFECT_CHANCECARD_ICON : stBLOCK_ONE_INT {};
struct stBLOCK_EFFECT_MAPEVENT_LINEITEM : stBLOCK_ONE_INT {};
struct stBLOCK_EFFECT_STUNBUBBLE_TRAP : stBLOCK_ONE_INT {};
struct stBLOCK_EFFECT_MAPEVENT_ITEM : stBLOCK_ONE_INT {};

/// The records of one flag.
struct stBLOCK_EFFECT_ODD_EVEN : defaulTel {
    bool bOn = false;
};
struct stBLOCK_ACTIVE_EFFECT : stBLOCK_EFFECT_ODD_EVEN {};

struct stBLOCK_EFFECT_SHADOW_INSULZA : defaulTel {
    int32_t iSeat = 0;
    int32_t iValue = 0;
};
