// @file The `tostring` of both Lua states: no value shows a native address.
#pragma once

extern "C" {
#include <lua.h>
}

namespace LuaToString {

/// Replaces the global `tostring` (which `print` uses too): a value with a `__tostring` event is shown by it; nil,
/// booleans, numbers and texts as Lua shows them; a table, function, thread or user value as its type and a serial
/// number the state gives it on first sight ("table: #3"), the same while the value lives, never its address.
void install(lua_State* L);

}  // namespace LuaToString
