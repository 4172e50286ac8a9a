// @file Argument readers of the tutorial module's native functions (n, i, v, s, b) and its yield.
#pragma once

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "host/engine/LuaEngine.h"

namespace luaargs {

/// n: a required number as an integer (Lua's argument error otherwise).
inline int requiredInt(lua_State* L, int index) { return gfx::LuaEngine::toInt(luaL_checknumber(L, index)); }
/// i: an optional integer (the default when absent or not a number).
inline int optionalInt(lua_State* L, int index, int fallback = 0) {
    return lua_type(L, index) == LUA_TNUMBER ? gfx::LuaEngine::toInt(lua_tonumber(L, index)) : fallback;
}
/// f: an optional number (the default when absent or not a number).
inline double optionalNumber(lua_State* L, int index, double fallback = 0.0) {
    return lua_type(L, index) == LUA_TNUMBER ? lua_tonumber(L, index) : fallback;
}
/// s: an optional text; null when absent.
inline const char* optionalText(lua_State* L, int index) { return lua_isstring(L, index) ? lua_tostring(L, index) : nullptr; }
/// b: a Lua truth value.
inline bool truth(lua_State* L, int index) { return lua_toboolean(L, index) != 0; }
/// A 1/0 result.
inline int pushFlag(lua_State* L, bool flag) {
    lua_pushnumber(L, flag ? 1 : 0);
    return 1;
}
/// Suspends the calling coroutine with one value.
inline int yieldOne(lua_State* L) {
    lua_pushnumber(L, 0);
    return lua_yield(L, 1);
}

}  // namespace luaargs
