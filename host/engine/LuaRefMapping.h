// @file Engine objects seen from a Lua state by their reference ids.
#pragma once

extern "C" {
#include <lua.h>
}

namespace gfx {

class Ref;

/// Pushes the registry table `name`, made on first use.
void pushRegistryTable(lua_State* L, const char* name);

/// True when the metatable at stack index `derived` lists the class of the metatable at `base` among its bases
/// (the binding's "tolua_super" table); the stack is unchanged.
bool derivesFrom(lua_State* L, int derived, int base);

/// Pushes `object` by its reference id (nil for null): one box per object and state, kept in the registry
/// table "tolua_refid_ptr_mapping" under the id, holding `pointer` (the object as its bound class) with the
/// metatable registered for `type`. While the object lives every push answers the same Lua value; a push
/// under a class derived from the box's class (by the binding's "tolua_super" table) retypes the box.
///
/// Points of attention:
/// - The table holds the box, so the box lives as long as the object (until `removeObjectByReferenceId`).
/// - Main thread only.
void pushObjectByReferenceId(lua_State* L, const Ref* object, void* pointer, const char* type);

/// Forgets `object` in `L`: its box holds null from now on (a script that kept it gets errors rather than
/// freed memory) and leaves the table. Nothing happens for an object the state never saw.
void removeObjectByReferenceId(lua_State* L, const Ref* object);

}  // namespace gfx
