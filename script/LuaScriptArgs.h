// @file Argument readers of the tutorial module's native functions (n, i, v, s, b) and its yield.
#pragma once

#include <cstdint>
#include <string>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "host/engine/LuaEngine.h"
#include "host/engine/Types.h"
#include "text/DataFileName.h"
#include "ui/cLayout.h"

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
/// s naming a file to read (a sprite, a sound): null when absent or when the rule of names from data refuses it
/// (logged), so the function does what it does without the file.
inline const char* optionalFileName(lua_State* L, int index) {
    size_t length = 0;
    const char* name = lua_isstring(L, index) ? lua_tolstring(L, index, &length) : nullptr;
    return name && (length == 0 || !DataFileName(std::string(name, length)).empty()) ? name : nullptr;
}
/// A Lua number as a 64-bit integer, truncated toward zero and saturated (NaN gives 0).
inline int64_t toInt64(double value) {
    if (value != value) return 0;
    if (value >= 9223372036854775807.0) return INT64_MAX;
    if (value <= -9223372036854775808.0) return INT64_MIN;
    return static_cast<int64_t>(value);
}
/// A text that is given and not empty.
inline bool given(const char* text) { return text && *text; }
/// The safe-side offset added to an x: 1 the left inset of the safe area, 2 its right-side offset (negative for an
/// inset), 0 otherwise; whole points.
inline int safeSideOffset(int side) {
    if (side == 1) return static_cast<int>(cLayout::virtualSize.leftOffset);
    if (side == 2) return static_cast<int>(cLayout::virtualSize.rightOffset);
    return 0;
}
/// f x, f y at `xIndex` and `xIndex + 1`, the x moved by the safe side read as i at `sideIndex`.
inline gfx::Vec2 position(lua_State* L, int xIndex, int sideIndex) {
    const float x = static_cast<float>(optionalNumber(L, xIndex));
    const float y = static_cast<float>(optionalNumber(L, xIndex + 1));
    return gfx::Vec2(x + static_cast<float>(safeSideOffset(optionalInt(L, sideIndex))), y);
}
/// b: a Lua truth value.
inline bool truth(lua_State* L, int index) { return lua_toboolean(L, index) != 0; }
/// A 1/0 result.
inline int pushFlag(lua_State* L, bool flag) {
    lua_pushnumber(L, flag ? 1 : 0);
    return 1;
}
/// Raises a Lua error, before the caller does any of its work, when the caller runs on the state's main thread
/// (where the calls the game makes run): a function that yields fails there.
inline void requireYieldable(lua_State* L) {
    const bool mainThread = lua_pushthread(L) == 1;
    lua_pop(L, 1);
    if (mainThread) luaL_error(L, "attempt to yield outside a coroutine (a call the game makes cannot wait)");
}
/// Suspends the calling coroutine with one value.
inline int yieldOne(lua_State* L) {
    requireYieldable(L);
    lua_pushnumber(L, 0);
    return lua_yield(L, 1);
}

}  // namespace luaargs
