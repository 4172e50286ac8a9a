// @file Script binding of the navigation bars: `cGNBManager`, `cGNB_TopUI`, `cGNB_BottomUI` and their records.
#pragma once

extern "C" {
#include <lua.h>
}

/// Registers into the global module of the state (tolua++ opened on it here): the classes `stGnbBtnLockInfo`,
/// `cGNB_TopUI`, `cGNB_BottomUI` with its nested `BtnState`, and `cGNBManager`, under their native names.
/// Every bound function forwards to the native operation of the same name; a missing or nil object raises a
/// Lua error. Answers 1.
int tolua_NavigationBars_open(lua_State* L);
