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

/// The longest text a bound function or variable takes by default: the longest text a message's variable-length
/// string carries (a 16-bit length that counts its NUL).
constexpr std::size_t kLuaTextLimit = 65534;
/// The entries a script may add through one list adder (by default), over the life of its state: more than any
/// list the game's data fill (a social friend list takes at most 500 friends from one answer).
constexpr long kLuaListLimit = 1024;

/// Raises a Lua error naming `what` when the value at `index` is a text longer than `limit` bytes (a raw look: no
/// script code runs). Called before any conversion of the call.
void tolua_textbound2(lua_State* L, int index, std::size_t limit, const char* what);
/// Counts one more entry the list adder `what` ("CLASS.NAME") adds for the state's scripts; raises a Lua error
/// once `limit` entries were added. The counts live in the registry, out of the scripts' reach.
void tolua_countadd2(lua_State* L, const char* what, long limit);
/// `tolua_countadd2` counted for the object whose box is at `index` (a list that lives and ends with its object):
/// the count ends with the box. A value other than a box is counted for the state.
void tolua_countaddeach2(lua_State* L, int index, const char* what, long limit);
/// The entries added through `what` so far in the state of `L`.
long tolua_addcount2(lua_State* L, const char* what);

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
