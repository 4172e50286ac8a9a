// @file Engine objects seen from a Lua state by their reference ids.
#include "host/engine/LuaRefMapping.h"

extern "C" {
#include <lauxlib.h>
}

#include "host/engine/RefIds.h"

namespace gfx {

// Hands engine objects to Lua as userdata boxes, each holding one pointer, and keeps the boxes in
// a registry table under the object's reference id. A push looks the id up first: a stored box is
// reused, and is retyped when the wanted class derives from its present one; otherwise a new box
// is made and stored. Removal nulls the pointer inside the box before dropping the entry. Registry
// tables are read and written raw, and pushRegistryTable leaves its table on the stack for the
// caller to pop.
void pushRegistryTable(lua_State* L, const char* name) {
    lua_pushstring(L, name);
    lua_rawget(L, LUA_REGISTRYINDEX);
    if (lua_istable(L, -1)) return;
    lua_pop(L, 1);
    lua_newtable(L);
    lua_pushstring(L, name);
    lua_pushvalue(L, -2);
    lua_rawset(L, LUA_REGISTRYINDEX);
}

namespace {

const char kObjectTable[] = "tolua_refid_ptr_mapping";

}  // namespace

bool derivesFrom(lua_State* L, int derived, int base) {
    const int top = lua_gettop(L);
    lua_pushvalue(L, base);
    lua_rawget(L, LUA_REGISTRYINDEX);  // the base's type name
    lua_pushstring(L, "tolua_super");
    lua_rawget(L, LUA_REGISTRYINDEX);
    bool found = false;
    if (lua_isstring(L, -2) && lua_istable(L, -1)) {
        // Read after further pushes, so `derived` has to be an absolute index; a negative one
        // would name another slot by now.
        lua_pushvalue(L, derived);
        lua_rawget(L, -2);  // the derived class's bases
        if (lua_istable(L, -1)) {
            lua_pushvalue(L, -3);
            lua_rawget(L, -2);
            found = lua_toboolean(L, -1) != 0;
        }
    }
    lua_settop(L, top);
    return found;
}

void pushObjectByReferenceId(lua_State* L, const Ref* object, void* pointer, const char* type) {
    if (!object || !pointer) {
        lua_pushnil(L);
        return;
    }
    const unsigned int id = referenceIdOf(object);
    pushRegistryTable(L, kObjectTable);
    const int objects = lua_gettop(L);
    lua_rawgeti(L, objects, static_cast<int>(id));
    luaL_getmetatable(L, type);
    const int wanted = lua_gettop(L);
    // The stack holds the object table, the stored value or nil, then the wanted metatable.
    if (lua_isuserdata(L, wanted - 1)) {
        if (lua_getmetatable(L, wanted - 1)) {
            // A push under a base class fails this test, so the box keeps its more derived
            // metatable.
            if (!lua_rawequal(L, -1, wanted) && derivesFrom(L, wanted, lua_gettop(L))) {
                *static_cast<void**>(lua_touserdata(L, wanted - 1)) = pointer;
                lua_pushvalue(L, wanted);
                lua_setmetatable(L, wanted - 1);
            }
            lua_pop(L, 1);
        }
        lua_pop(L, 1);  // the wanted metatable
    } else {
        lua_remove(L, wanted - 1);  // nil where the box was
        void** box = static_cast<void**>(lua_newuserdata(L, sizeof(void*)));
        *box = pointer;
        // The box goes below the metatable, since lua_setmetatable takes the metatable from the
        // top and pops it.
        lua_insert(L, -2);
        lua_setmetatable(L, -2);
        lua_pushvalue(L, -1);
        lua_rawseti(L, objects, static_cast<int>(id));
    }
    lua_remove(L, objects);
}

void removeObjectByReferenceId(lua_State* L, const Ref* object) {
    const unsigned int id = findReferenceId(object);
    if (!L || id == 0) return;
    pushRegistryTable(L, kObjectTable);
    lua_rawgeti(L, -1, static_cast<int>(id));
    if (lua_isuserdata(L, -1)) {
        *static_cast<void**>(lua_touserdata(L, -1)) = nullptr;
        lua_pushnil(L);
        // The table sits at -3 here, under the box and the nil that clears the entry.
        lua_rawseti(L, -3, static_cast<int>(id));
    }
    lua_pop(L, 2);
}

}  // namespace gfx
