// @file Names of files and folders that scripts hand to bound functions: the one rule of names from data, and
// the script folder's setter that a script may not call.
#pragma once

#include <string>

extern "C" {
#include <lua.h>
}

/// A file or folder name parameter at `index` (a text naming what the callee reads): null beyond the stack top
/// or for a non-text; a name that `IsSafeRelativeName` refuses is replaced in its slot by "" (logged), which the
/// callee answers as it answers a missing file.
const char* tolua_filename2(lua_State* L, int index);
/// The same for a std::string parameter or variable.
std::string toLuaFileNameArg(lua_State* L, int index);

/// `CLua.setScriptPath` as scripts see it: logged and ignored (only the game's start-up sets the script folder).
void tolua_refusedScriptPath2(const char* path);
