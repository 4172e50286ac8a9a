// @file The binding's type registration: the metatables of its types, made at their final size.
#include "script/binding/LuaTypeTables.h"

#include <string>

extern "C" {
#include <lauxlib.h>
}
#include <tolua++.h>

namespace {

/// Registry key (the address of this byte) of the pattern while types are registered: a table holding
/// [1] the events every metatable shares (a list of name, value), [2] the events each metatable gets a closure
/// of its own for (a list of name, a closure of the C function), [3] the bases table of the registry.
const char kPattern = 0;

/// Fields a type's metatable holds in the end: its events, its box cache, its guard, its collector and its
/// getter and setter tables (a class with functions grows past them).
constexpr int kMetatableFields = 16;

/// Pushes the pattern (nil while there is none).
void pushPattern(lua_State* L) {
    lua_pushlightuserdata(L, const_cast<char*>(&kPattern));
    lua_rawget(L, LUA_REGISTRYINDEX);
}

/// Makes the pattern from the metatable tolua++ made for `type`: an event whose value is that of the common
/// class's metatable is shared; the others are closures of their own.
void makePattern(lua_State* L, const char* type) {
    const int top = lua_gettop(L);
    luaL_getmetatable(L, type);
    const int made = lua_gettop(L);
    luaL_getmetatable(L, "tolua_commonclass");
    const int common = lua_gettop(L);
    lua_pushliteral(L, "tolua_super");
    lua_rawget(L, LUA_REGISTRYINDEX);
    const int super = lua_gettop(L);
    if (!lua_istable(L, made) || !lua_istable(L, common) || !lua_istable(L, super)) {
        lua_settop(L, top);
        return;
    }
    lua_createtable(L, 3, 0);
    const int pattern = lua_gettop(L);
    lua_newtable(L);  // shared
    lua_newtable(L);  // own closures
    int counts[2] = {0, 0};
    lua_pushnil(L);
    while (lua_next(L, made) != 0) {
        lua_pushvalue(L, -2);
        lua_rawget(L, common);
        const bool shared = lua_rawequal(L, -1, -2) != 0;
        lua_pop(L, 1);
        if (!shared && (!lua_iscfunction(L, -1) || lua_getupvalue(L, -1, 1) != nullptr)) {
            lua_settop(L, top);  // a value this registration cannot make again: tolua_usertype does every type
            return;
        }
        const int list = shared ? pattern + 1 : pattern + 2;
        int& count = counts[shared ? 0 : 1];
        lua_pushvalue(L, -2);
        lua_rawseti(L, list, ++count);
        lua_rawseti(L, list, ++count);
    }
    lua_rawseti(L, pattern, 2);
    lua_rawseti(L, pattern, 1);
    lua_pushvalue(L, super);
    lua_rawseti(L, pattern, 3);
    lua_pushlightuserdata(L, const_cast<char*>(&kPattern));
    lua_pushvalue(L, pattern);
    lua_rawset(L, LUA_REGISTRYINDEX);
    lua_settop(L, top);
}

/// tolua++'s metatable of a new type `name` (at `nameIndex`) after the pattern at `pattern`: registry[name] = mt,
/// registry[mt] = name, the events. Leaves the metatable pushed; false (nothing pushed) when the name is taken.
bool newMetatable(lua_State* L, int nameIndex, int pattern) {
    lua_pushvalue(L, nameIndex);
    lua_rawget(L, LUA_REGISTRYINDEX);
    const bool taken = !lua_isnil(L, -1);
    lua_pop(L, 1);
    if (taken) return false;
    lua_createtable(L, 0, kMetatableFields);
    const int mt = lua_gettop(L);
    lua_pushvalue(L, nameIndex);
    lua_pushvalue(L, mt);
    lua_rawset(L, LUA_REGISTRYINDEX);
    lua_pushvalue(L, mt);
    lua_pushvalue(L, nameIndex);
    lua_rawset(L, LUA_REGISTRYINDEX);
    lua_rawgeti(L, pattern, 1);
    const int shared = lua_gettop(L);
    const int sharedCount = static_cast<int>(lua_objlen(L, shared));
    for (int i = 1; i < sharedCount; i += 2) {
        lua_rawgeti(L, shared, i);
        lua_rawgeti(L, shared, i + 1);
        lua_rawset(L, mt);
    }
    lua_rawgeti(L, pattern, 2);
    const int own = lua_gettop(L);
    const int ownCount = static_cast<int>(lua_objlen(L, own));
    for (int i = 1; i < ownCount; i += 2) {
        lua_rawgeti(L, own, i);
        lua_rawgeti(L, own, i + 1);
        lua_pushcfunction(L, lua_tocfunction(L, -1));
        lua_replace(L, -2);
        lua_rawset(L, mt);
    }
    lua_settop(L, mt);
    return true;
}

}  // namespace

void tolua_usertype2(lua_State* L, const char* type) {
    pushPattern(L);
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        tolua_usertype(L, type);
        makePattern(L, type);
        return;
    }
    const int pattern = lua_gettop(L);
    // As tolua++ spells it: "const " and at most 120 bytes of the name.
    const std::string constType = "const " + std::string(type).substr(0, 120);
    lua_pushstring(L, constType.c_str());
    const int constName = lua_gettop(L);
    lua_pushstring(L, type);
    const int name = lua_gettop(L);
    if (newMetatable(L, constName, pattern)) {
        lua_pop(L, 1);
        if (newMetatable(L, name, pattern)) {
            // The type is also its "const " form: its entry in the bases table.
            lua_rawgeti(L, pattern, 3);
            lua_pushvalue(L, -2);
            lua_createtable(L, 0, 1);
            lua_pushvalue(L, constName);
            lua_pushboolean(L, 1);
            lua_rawset(L, -3);
            lua_rawset(L, -3);
            lua_pop(L, 2);
        }
    }
    lua_settop(L, pattern - 1);
}

void tolua_usertypes_done2(lua_State* L) {
    lua_pushlightuserdata(L, const_cast<char*>(&kPattern));
    lua_pushnil(L);
    lua_rawset(L, LUA_REGISTRYINDEX);
}
