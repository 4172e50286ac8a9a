// @file A script function of tests that makes values whose collector raises, as a bound class's could.
#pragma once

extern "C" {
#include <lua.h>
}

namespace testsupport {

/// Registers `proxy(f)`: a new user value whose `__gc` is `f` (a function that raises, for the tests).
inline void registerRaisingProxy(lua_State* L) {
    lua_register(L, "proxy", [](lua_State* S) -> int {
        lua_newuserdata(S, 1);
        lua_createtable(S, 0, 1);
        lua_pushvalue(S, 1);
        lua_setfield(S, -2, "__gc");
        lua_setmetatable(S, -2);
        return 1;
    });
}

}  // namespace testsupport
