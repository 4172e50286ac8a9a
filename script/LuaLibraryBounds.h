// @file Library functions of both Lua states whose work a script sizes, counted against the entry's budget.
#pragma once

extern "C" {
#include <lua.h>
}

namespace LuaLibraryBounds {

/// Replaces, in the state's libraries, the functions whose single C call a script can make long by its
/// arguments: each answers as Lua 5.1's own does and counts its work against the running entry's budget
/// (`gfx::chargeLuaWork`), so that it ends with the budget like Lua code.
/// - `string.rep`: an empty text or a count below 1 answers "" at once; otherwise one copy of the result's size
///   (past the memory cap it fails as out of memory).
/// - `table.insert` and `table.remove`: the elements they move; `table.sort`: its comparisons (the same order of
///   comparisons and moves as Lua's own); `table.foreach` and `table.foreachi`: their calls.
/// - `os.date`: the length of its format; `print`: the bytes it writes.
/// Call after the standard libraries are opened (a library that is not open is left alone).
void install(lua_State* L);

}  // namespace LuaLibraryBounds
