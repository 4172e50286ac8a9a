// @file What a script sees of the binding: a read-only face of each class, objects whose metatable it cannot
// reach, and the `tolua` functions checked. The binding's own tables (metatables, box caches, getter and setter
// tables, array tables, the globals' variable tables) are reachable only from C.
#pragma once

extern "C" {
#include <lua.h>
}

/// Runs after the binding's pass (an opener of the package). For every registered type:
/// - a face replaces the class table in the script's modules: a plain table without fields whose reads find the
///   class's functions, constants, static variables and nested classes (no `tolua_*`, "." or "__" field), whose
///   writes set static variables or are refused, and whose call makes an object as the class table's call did;
///   `getmetatable` of an object answers its class's face (a face has no metatable a script can reach);
/// - the type's own box cache (one box per address and type) and an entry in the bases table;
/// - reads and writes of objects go through checked events: fields a script sets land in the object's peer;
///   members, methods and variables are found as before, internals are not; an array member is a proxy (a user
///   value, not a table) that its object's box keeps and that is emptied with it.
/// `tostring` of an object answers its class's name. The globals' variables move to C-only tables behind checked
/// events, and so do the constants (the numbers in the globals after the pass): each reads as before, and an
/// assignment to one raises a Lua error; the globals' metatable is protected (`getmetatable(_G)` answers false, and
/// it cannot be replaced). The `tolua` functions are replaced by checked ones (`type`, `releaseownership`, `setpeer`, `getpeer`, `inherit`; `cast` and `takeownership` by
/// `tolua_checkedcast_open2`).
void tolua_lockdown_open2(lua_State* L);

/// The same guard for a type registered after the pass (`name`, and its "const " form).
void tolua_guardtype2(lua_State* L, const char* name);

/// The real metatable of a class behind its face at `index` (pushed; nil when the value is no face). For tests
/// and tools on the C side.
void tolua_pushclassof2(lua_State* L, int index);
