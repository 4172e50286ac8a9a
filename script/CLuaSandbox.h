// @file The restricted libraries of the first Lua state and its checked script-file names.
#pragma once

#include <cstddef>

extern "C" {
#include <lua.h>
}

namespace LuaSandbox {

/// A name relative to the script folder: not empty, no zero byte (length is the Lua length), no leading '/' or
/// '\\', no ':', no '\\' and no "..".
bool isSafeScriptName(const char* name, size_t length);

/// Opens base (with coroutine), table, string, math, the time functions of os (clock, date, difftime, time)
/// and package without C modules: `package.loadlib` and `package.cpath` are gone and the loaders are
/// `package.preload`'s alone (the caller adds its own). `dofile` and `loadfile` read through the first state's
/// script folder (`CLua::readScriptFile`); `load` and `loadstring` refuse binary chunks.
void openFirstStateLibraries(lua_State* L);

/// `luaL_loadbuffer` that refuses a binary chunk (pushes a message and answers LUA_ERRSYNTAX).
int loadChunk(lua_State* L, const char* text, size_t length, const char* chunkName);

}  // namespace LuaSandbox
