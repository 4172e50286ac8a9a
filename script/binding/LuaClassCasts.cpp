// @file The conversions of the bound classes, recorded per Lua state.
#include "script/binding/LuaClassCasts.h"

namespace {

const char kCasts = 0;  ///< registry key: class name -> its conversions (light)

}  // namespace

void tolua_registercasts2(lua_State* L, const char* name, const LuaClassCasts* casts) {
    lua_pushlightuserdata(L, const_cast<char*>(&kCasts));
    lua_rawget(L, LUA_REGISTRYINDEX);
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        lua_newtable(L);
        lua_pushlightuserdata(L, const_cast<char*>(&kCasts));
        // The store consumes this copy, so the new table stays on top for the entry written below.
        lua_pushvalue(L, -2);
        lua_rawset(L, LUA_REGISTRYINDEX);
    }
    lua_pushstring(L, name);
    // Only the pointer is kept, so the conversions must outlive every lookup; tolua_classcasts2
    // passes a static constant.
    lua_pushlightuserdata(L, const_cast<LuaClassCasts*>(casts));
    lua_rawset(L, -3);
    lua_pop(L, 1);
}

const LuaClassCasts* tolua_castsof2(lua_State* L, const char* name) {
    lua_pushlightuserdata(L, const_cast<char*>(&kCasts));
    lua_rawget(L, LUA_REGISTRYINDEX);
    const LuaClassCasts* casts = nullptr;
    // Before the first registration there is no table, and the lookup answers null without
    // creating one.
    if (lua_istable(L, -1)) {
        lua_pushstring(L, name);
        lua_rawget(L, -2);
        // An unrecorded name leaves nil here, which lua_touserdata turns into null.
        casts = static_cast<const LuaClassCasts*>(lua_touserdata(L, -1));
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
    return casts;
}
