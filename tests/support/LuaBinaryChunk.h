// @file The precompiled form of a Lua chunk, for tests of the loaders that refuse binary chunks.
#pragma once

#include <string>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

namespace testsupport {

/// What `string.dump` gives for `source`, made in a state of its own ("" when it does not compile).
inline std::string binaryChunk(const char* source) {
    lua_State* L = luaL_newstate();
    std::string bytes;
    if (luaL_loadstring(L, source) == 0) {
        lua_dump(
            L,
            [](lua_State*, const void* p, size_t size, void* out) {
                static_cast<std::string*>(out)->append(static_cast<const char*>(p), size);
                return 0;
            },
            &bytes);
    }
    lua_close(L);
    return bytes;
}

}  // namespace testsupport
