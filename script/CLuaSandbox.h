// @file The restricted libraries of both Lua states and their checked script-file names.
#pragma once

#include <cstddef>
#include <string>

extern "C" {
#include <lua.h>
}

namespace LuaSandbox {

/// A name relative to a script folder: a name from data that `IsSafeRelativeName` takes (no zero byte: length is
/// the Lua length), and besides no '\\', no ".." anywhere and no empty or "." component ("a//b", "a/./b").
bool isSafeScriptName(const char* name, size_t length);
bool isSafeScriptName(const std::string& name);

/// What every loader answers for a script file it does not read, missing or refused alike.
constexpr const char* kNoScriptFile = "no such script file";

/// Reads the file `folder/name` (`name` alone when `folder` is "") through the renderer's search paths and their
/// file gate: the first search folder holding it whose resolved path (links followed) lies inside that search
/// folder's `folder` counts (a link out of it is passed over). False for a missing file and for one outside alike.
/// The name is judged by the gate's one rule only.
bool readScriptInFolder(const std::string& folder, const std::string& name, std::string& bytes);

/// Reads a script file of the state's own folder by a name that `isSafeScriptName` accepted: true with the text,
/// false with the reason (missing, refused, undecodable).
using ScriptReader = bool (*)(const char* name, std::string& text, std::string& reason);

/// Opens the library set both states share: base (with coroutine), table, string, math, the time functions of
/// os (clock, date, difftime, time) and package without C modules (`package.loadlib` and `package.cpath` are
/// gone and the loaders are `package.preload`'s alone; the caller adds its own). No io, no debug, no process
/// functions. `dofile` and `loadfile` read through `reader`; `load` and `loadstring` refuse binary chunks. The
/// pattern functions and the functions whose work a script sizes count it against the entry's budget
/// (LuaPatternGuard.h, LuaLibraryBounds.h);
/// `tostring` shows no address (LuaToString).
void openRestrictedLibraries(lua_State* L, ScriptReader reader);

/// Appends to `package.loaders` a loader that reads the module name + ".lua" through `reader` (a compile error
/// raises "error loading module %s from file %s :\n\t%s").
void addScriptLoader(lua_State* L, ScriptReader reader);

/// The loader's work for one module name at index 1: pushes the compiled chunk (answers 1), pushes the text of
/// a miss (answers 1), or raises the compile error.
int loadModule(lua_State* L, ScriptReader reader);

/// `luaL_loadbuffer` that refuses a binary chunk (pushes a message and answers LUA_ERRSYNTAX); the compiler
/// reads the text in small pieces, each counted against the running entry's budget (a spent budget fails the
/// compile with "script budget exceeded").
int loadChunk(lua_State* L, const char* text, size_t length, const char* chunkName);

}  // namespace LuaSandbox
