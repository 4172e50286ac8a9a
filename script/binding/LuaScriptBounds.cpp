// @file What a script may make the process keep: the bounds of the texts and lists scripts fill.
#include "script/binding/LuaScriptBounds.h"

namespace {

// The registry keys of the table of entries added per list adder, and of the tables of entries added per object
// (weak keys: the boxes).
char kAddsKey;
char kEachAddsKey;

/// Pushes the registry table under `key` (made on first use, with the weak mode when given).
void pushRegistryTable(lua_State* L, char* key, const char* mode) {
    lua_pushlightuserdata(L, key);
    lua_rawget(L, LUA_REGISTRYINDEX);
    if (lua_istable(L, -1)) return;
    lua_pop(L, 1);
    lua_newtable(L);
    if (mode) {
        lua_newtable(L);
        lua_pushstring(L, mode);
        lua_setfield(L, -2, "__mode");
        lua_setmetatable(L, -2);
    }
    lua_pushlightuserdata(L, key);
    lua_pushvalue(L, -2);
    lua_rawset(L, LUA_REGISTRYINDEX);
}

void pushAdds(lua_State* L) { pushRegistryTable(L, &kAddsKey, nullptr); }

/// Counts one more entry of `what` in the table of counts on top of the stack (popped); a Lua error past `limit`.
void countIn(lua_State* L, const char* what, long limit) {
    lua_pushstring(L, what);
    lua_rawget(L, -2);
    const long count = static_cast<long>(lua_tonumber(L, -1));
    lua_pop(L, 1);
    if (count >= limit) {
        lua_pop(L, 1);
        luaL_error(L, "%s: the scripts added %d entries, the most it takes", what, static_cast<int>(limit));
    }
    lua_pushstring(L, what);
    lua_pushnumber(L, static_cast<lua_Number>(count + 1));
    lua_rawset(L, -3);
    lua_pop(L, 1);
}

}  // namespace

void tolua_textbound2(lua_State* L, int index, std::size_t limit, const char* what) {
    if (lua_type(L, index) == LUA_TSTRING && lua_objlen(L, index) > limit)
        luaL_error(L, "%s takes a text of at most %d bytes", what, static_cast<int>(limit));
}

long tolua_addcount2(lua_State* L, const char* what) {
    pushAdds(L);
    lua_pushstring(L, what);
    lua_rawget(L, -2);
    const long count = static_cast<long>(lua_tonumber(L, -1));
    lua_pop(L, 2);
    return count;
}

void tolua_countadd2(lua_State* L, const char* what, long limit) {
    pushAdds(L);
    countIn(L, what, limit);
}

void tolua_countaddeach2(lua_State* L, int index, const char* what, long limit) {
    if (lua_type(L, index) != LUA_TUSERDATA) {
        tolua_countadd2(L, what, limit);
        return;
    }
    if (index < 0) index = lua_gettop(L) + index + 1;
    pushRegistryTable(L, &kEachAddsKey, "k");
    lua_pushvalue(L, index);
    lua_rawget(L, -2);
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        lua_newtable(L);
        lua_pushvalue(L, index);
        lua_pushvalue(L, -2);
        lua_rawset(L, -4);
    }
    lua_remove(L, -2);
    countIn(L, what, limit);
}
