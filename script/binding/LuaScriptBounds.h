// @file What a script may make the process keep: objects a bound function keeps past the call, and the texts and
// lists scripts fill in native records.
#pragma once

#include <cstddef>
#include <string>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "script/binding/LuaBindingSupport.h"
#include "script/binding/LuaObjectLife.h"

/// The object pointer at `index` for a bound function (`function`, "CLASS.NAME") that keeps it past the call, as
/// `tolua_toclass2` answers it: an object whose end is the script's (one it made, or bytes inside one) raises a Lua
/// error, as the holder would keep a pointer the script may free. Nil, the game's own objects and engine objects
/// (the engine counts their references) pass.
template <class T>
void* tolua_tokept2(lua_State* L, int index, const char* type, const char* function) {
    void* object = tolua_toclass2(L, index, type);
    if constexpr (!luaobjects::isEngineObject<T>()) {
        if (tolua_madeholds2(L, object))
            luaL_error(L, "%s keeps the object past the call: pass one the game holds, not one the script made",
                       function);
    }
    return object;
}
