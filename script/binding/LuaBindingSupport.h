// @file Conversions shared by the bound functions of the script binding (no type checks, no defaults).
#pragma once

#include <string>

extern "C" {
#include <lua.h>
}

/// Object pointer at `index`: null beyond the stack top; the boxed pointer of a full user value; for a table
/// with a ".c_instance" user value, that value replaces the table in its slot and its pointer is answered;
/// otherwise null.
void* tolua_tousertype2(lua_State* L, int index);
/// Text at `index`: null beyond the stack top, else the value as text (null for a non-text, non-number).
const char* tolua_tostring2(lua_State* L, int index);
/// A light user value's pointer, else as `tolua_tousertype2`.
void* tolua_touserdata2(lua_State* L, int index);
/// The text at `index`, "" when there is none (every std::string parameter is read with it).
std::string toLuaStringArg(lua_State* L, int index);
/// A table at `index` whose ".c_instance" is a user value is replaced by that value in its slot (answers 1);
/// otherwise the stack is left and the answer is 0.
int push_table_instance(lua_State* L, int index);
