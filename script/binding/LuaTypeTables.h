// @file The binding's type registration: the metatables of its types, made at their final size.
#pragma once

extern "C" {
#include <lua.h>
}

/// Registers `type` and "const `type`" as tolua_usertype does (the same registry entries, metatables and bases
/// table), each metatable made with room for the fields the binding adds later. The first call registers through
/// tolua_usertype itself and keeps its metatable's events as the pattern of the following ones, until
/// `tolua_usertypes_done2`.
void tolua_usertype2(lua_State* L, const char* type);

/// Ends a run of `tolua_usertype2` calls: the pattern goes.
void tolua_usertypes_done2(lua_State* L);
