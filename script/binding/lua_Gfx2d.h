// @file The opener of the whole binding of the game's classes into the first Lua state.
#pragma once

extern "C" {
#include <lua.h>
}

/// Opens the binding into the state; answers 1.
int tolua_Gfx2d_open(lua_State* L);
