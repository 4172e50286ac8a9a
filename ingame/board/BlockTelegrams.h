// @file Telegram ids and argument records of the block's delayed operations.
#pragma once

#include <cstdint>

#include "ingame/controller/CMessenger.h"

namespace BLOCK_TELEGRAM {
enum : int {
    BLOCK_INIT = 179,
    BLOCK_IDLE = 180,
    BLOCK_UP = 182,
    BLOCK_POS_ORIGIN = 183,
    BLOCK_SELECT_OLYMPIC = 205,
    BLOCK_SELECT_FREE_BUILD = 210,
    BLOCK_DONT_TOUCH_ME = 211,
    BLOCK_SELECT_MAGIC_BUILD = 212,
    BLOCK_SELECT_FORCE_TAKEOVER = 213,
    BLOCK_SELECT_EXCHANGECITY = 214,
    BLOCK_THROW_FESTIVAL = 215,
    BLOCK_SELECT_CHANCECARD_ATTACK = 233,
    BLOCK_SELECT_CHANCECARD_TRANSFERCITY = 234,
    BLOCK_SELECT_CHANCECARD_CHANGECITY = 235,
    BLOCK_CHANGE_STATE_DICE_CONTROL = 257,
    BLOCK_CHANGE_STATE_DIMMED = 258,
    BLOCK_CHANGE_STATE_UNDIMMED = 259,
    BLOCK_TOLL_TEXTBOX = 260,
    BLOCK_CHANGE_STATE_KITBROOK_SELECT_BLOCK_UP = 267,
    BLOCK_CHANGE_STATE_KITBROOK_SELECT_BUILD_UP = 268,
};
}  // namespace BLOCK_TELEGRAM

struct stBLOCKUP : defaulTel {
    bool bBlink = false;    ///< blink the tile
    bool bForce = false;    ///< also while raised by the rule-change theme
    float fDuration = 0.f;  ///< seconds
};

struct stBLOCKPOSORIGIN : defaulTel {
    float fDuration = 0.f;  ///< seconds
};

/// The chance-card choices: the card user's server seat and the card number.
struct stBLOCK_SELECT_CHANCECARD_ATTACK : defaulTel {
    int32_t iAttackerSvrPNum = 0;
    int32_t iCardNum = 0;
};
struct stBLOCK_SELECT_CHANCECARD_TRANSFERCITY : stBLOCK_SELECT_CHANCECARD_ATTACK {};
struct stBLOCK_SELECT_CHANCECARD_CHANGECITY : stBLOCK_SELECT_CHANCECARD_ATTACK {};

namespace BLOCK_TELEGRAM {
enum : int {
    BLOCK_BUILD_LAND = 187,
    BLOCK_BUILD_VILLA = 188,
    BLOCK_BUILD_BUILDING = 189,
    BLOCK_BUILD_HOTEL = 190,
    BLOCK_BUILD_LANDMARK = 191,
    BLOCK_DESTROY_LAND = 192,
    BLOCK_DESTROY_VILLA = 193,
    BLOCK_DESTROY_BUILDING = 194,
    BLOCK_DESTROY_HOTEL = 195,
    BLOCK_DESTROY_LANDMARK = 196,
    BLOCK_UPDATE_STRUCT_COLOR = 236,
    BLOCK_REFRESH = 246,
};
}  // namespace BLOCK_TELEGRAM

/// Land and resort build or destroy: colour, animation kind, resort kind.
struct stSTRUCT_LAND_BUILD_DESTROY : defaulTel {
    int32_t iColor = 0;
    int32_t iKind = 0;
    int32_t iResortKind = 0;
};

/// Villa, building, hotel and landmark build or destroy: colour and animation kind.
struct stSTRUCT_BUILD_DESTROY : defaulTel {
    int32_t iColor = 0;
    int32_t iKind = 0;
};

struct stBLOCK_UPDATE_STRUCT_COLOR : defaulTel {
    int32_t iColor = 0;
};
