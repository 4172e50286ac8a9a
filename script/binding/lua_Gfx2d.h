// @file The opener of the whole binding of the game's classes into the first Lua state (generated from the
// package files of this folder).
#pragma once

extern "C" {
#include <lua.h>
}

/// Opens the binding into the state in one pass; answers 1.
int tolua_Gfx2d_open(lua_State* L);
