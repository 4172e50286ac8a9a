// @file The `tostring` of both Lua states: type names and serial numbers instead of addresses.
#include "script/LuaToString.h"

extern "C" {
#include <lauxlib.h>
}

namespace {

// Upvalue 1: value -> serial (weak keys); upvalue 2: the last serial given.
int safeToString(lua_State* L) {
    luaL_checkany(L, 1);
    lua_settop(L, 1);
    if (luaL_callmeta(L, 1, "__tostring")) return 1;
    switch (lua_type(L, 1)) {
        case LUA_TNIL: lua_pushliteral(L, "nil"); return 1;
        case LUA_TBOOLEAN: lua_pushstring(L, lua_toboolean(L, 1) ? "true" : "false"); return 1;
        case LUA_TNUMBER:
        case LUA_TSTRING:
            lua_pushvalue(L, 1);
            lua_tostring(L, -1);  // a number becomes its text
            return 1;
        default: break;
    }
    lua_pushvalue(L, 1);
    lua_rawget(L, lua_upvalueindex(1));
    if (!lua_isnumber(L, -1)) {
        lua_pop(L, 1);
        lua_pushnumber(L, lua_tonumber(L, lua_upvalueindex(2)) + 1);
        lua_pushvalue(L, -1);
        lua_replace(L, lua_upvalueindex(2));
        lua_pushvalue(L, 1);
        lua_pushvalue(L, -2);
        lua_rawset(L, lua_upvalueindex(1));
    }
    lua_pushfstring(L, "%s: #%d", luaL_typename(L, 1), static_cast<int>(lua_tonumber(L, -1)));
    return 1;
}

}  // namespace

namespace LuaToString {

void install(lua_State* L) {
    lua_newtable(L);
    lua_createtable(L, 0, 1);
    lua_pushliteral(L, "k");
    lua_setfield(L, -2, "__mode");
    lua_setmetatable(L, -2);
    lua_pushnumber(L, 0);
    lua_pushcclosure(L, safeToString, 2);
    lua_setglobal(L, "tostring");
}

}  // namespace LuaToString
