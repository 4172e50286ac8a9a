// @file Script binding of the play bonus panel and the roll selector base.
#pragma once

extern "C" {
#include <lua.h>
}

/// Registers into the global module of the state (tolua++ opened on it here): the constants
/// `PlayBonusInfoCreateType_*` and `eRollSelectLayer_*`, and the classes `cPlayBonusInfo` and `cRollSelectLayer`.
/// Every bound function forwards to the native operation of the same name; a missing or nil object raises a Lua
/// error. Answers 1.
int tolua_PlayBonus_open(lua_State* L);
