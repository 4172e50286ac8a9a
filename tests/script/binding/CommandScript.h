// @file A Lua state with the generated binding for the tests that drive popups: int64(n), cmd(text) and the
// reading of a 64-bit value.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "LuaBindingFixture.h"
#include <tolua++.h>

#include "script/binding/lua_Gfx2d.h"

namespace luatest {

/// cmd(text): the command text, the way a button hands its name to a popup's OnCommand.
inline int pushCommand(lua_State* L) {
    luaL_checkstring(L, 1);
    lua_settop(L, 1);
    return 1;
}

/// A Lua state with the binding, int64(n) and cmd(text).
class CommandScript {
public:
    CommandScript() {
        lua_register(lua.L, "cmd", pushCommand);
    }
    /// The value of the expression as an "__int64" (-12345 when it is not one).
    int64_t int64Of(const std::string& expression) {
        if (!lua.run("__value = " + expression).empty()) return -12345;
        lua_getglobal(lua.L, "__value");
        int64_t value = -12345;
        // A member of a packed record may sit at any address.
        if (tolua_isusertype(lua.L, -1, "__int64", 0, nullptr))
            std::memcpy(&value, tolua_tousertype(lua.L, -1, nullptr), sizeof value);
        lua_pop(lua.L, 1);
        return value;
    }

    LuaState lua{tolua_Gfx2d_open};
};

}  // namespace luatest
