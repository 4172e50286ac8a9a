// @file What a script sees of the binding: class faces, checked object events, checked `tolua` functions.
#include "script/binding/LuaClassFaces.h"

#include <cstring>
#include <string>

extern "C" {
#include <lauxlib.h>
}
#include <tolua++.h>

#include "script/binding/LuaObjectLife.h"

namespace {

// Registry tables (keyed by the addresses of these bytes, which no script can name):
const char kFaces = 0;     ///< a type's metatable -> the face scripts see
const char kFaceOf = 0;    ///< face -> the type's metatable
const char kFaceMeta = 0;  ///< the metatable every face shares

int absolute(lua_State* L, int index) { return index > 0 || index <= LUA_REGISTRYINDEX ? index : lua_gettop(L) + index + 1; }

/// t[field] = value on top (popped) without events (a type's metatable has its base's events).
void rawSetField(lua_State* L, int table, const char* field) {
    table = absolute(L, table);
    lua_pushstring(L, field);
    lua_insert(L, -2);
    lua_rawset(L, table);
}

/// A name the binding keeps for itself: "." fields (getters, setters, collector, call, operators), "__" events,
/// "tolua_" tables.
bool internalKey(lua_State* L, int index) {
    if (lua_type(L, index) != LUA_TSTRING) return false;
    const char* key = lua_tostring(L, index);
    return key[0] == '.' || (key[0] == '_' && key[1] == '_') || std::strncmp(key, "tolua_", 6) == 0;
}

/// The value at `index` is a type's metatable: the registry holds it under its name and the name under it.
bool typeMetatable(lua_State* L, int index) {
    index = absolute(L, index);
    if (!lua_istable(L, index)) return false;
    lua_pushvalue(L, index);
    lua_rawget(L, LUA_REGISTRYINDEX);
    bool is = false;
    if (lua_type(L, -1) == LUA_TSTRING) {
        lua_rawget(L, LUA_REGISTRYINDEX);
        is = lua_rawequal(L, -1, index) != 0;
    }
    lua_pop(L, 1);
    return is;
}

void pushRegistryTable(lua_State* L, const char* key) {
    lua_pushlightuserdata(L, const_cast<char*>(key));
    lua_rawget(L, LUA_REGISTRYINDEX);
    if (lua_istable(L, -1)) return;
    lua_pop(L, 1);
    lua_newtable(L);
    lua_pushlightuserdata(L, const_cast<char*>(key));
    lua_pushvalue(L, -2);
    lua_rawset(L, LUA_REGISTRYINDEX);
}

/// A peer a script set on a box: a table that is neither the registry (no peer) nor the globals (the default
/// environment of a user value made in C).
bool isPeer(lua_State* L, int index) {
    return lua_istable(L, index) && !lua_rawequal(L, index, LUA_REGISTRYINDEX) && !lua_rawequal(L, index, LUA_GLOBALSINDEX);
}

/// Pushes an array proxy: a user value holding `object` (null for a global array) whose metatable is the array's
/// table (element getter and setter, protected).
void pushArrayProxy(lua_State* L, void* object, int array) {
    array = absolute(L, array);
    *static_cast<void**>(lua_newuserdata(L, sizeof(void*))) = object;
    lua_pushvalue(L, array);
    lua_setmetatable(L, -2);
    lua_pushvalue(L, LUA_REGISTRYINDEX);
    lua_setfenv(L, -2);
}

/// The face of the type whose metatable is at `index` (pushed; nil when there is none).
void pushFaceOf(lua_State* L, int index) {
    index = absolute(L, index);
    pushRegistryTable(L, &kFaces);
    lua_pushvalue(L, index);
    lua_rawget(L, -2);
    lua_remove(L, -2);
}

/// Looks `key` (at index 2) up in the metatable at `start` (and along its bases for an object), as tolua++'s
/// class events do: functions, constants and nested classes (as faces) by name, then variables through the
/// getters (`self` at `object`; 0: a class table, whose getters are called without arguments and which does not
/// reach its bases' members), then arrays (as proxies of `object`'s pointer). Internals are not found. Pushes the
/// value (nil when none).
void lookUp(lua_State* L, int start, int object) {
    const bool internal = internalKey(L, 2);
    lua_pushvalue(L, start);
    while (lua_istable(L, -1)) {
        const int m = lua_gettop(L);
        if (!internal) {
            lua_pushvalue(L, 2);
            lua_rawget(L, m);
            if (lua_istable(L, -1)) {
                const bool nested = typeMetatable(L, -1);
                if (nested) pushFaceOf(L, -1);
                else lua_pushnil(L);  // no table of the binding is handed out as it is
                lua_replace(L, -2);
            }
            if (!lua_isnil(L, -1)) {
                lua_replace(L, m);
                lua_settop(L, m);
                return;
            }
            lua_pop(L, 1);
        }
        lua_pushliteral(L, ".get");
        lua_rawget(L, m);
        if (lua_istable(L, -1)) {
            lua_pushvalue(L, 2);
            lua_rawget(L, -2);
            if (lua_iscfunction(L, -1)) {
                int count = 0;
                if (object != 0) {
                    lua_pushvalue(L, object);
                    lua_pushvalue(L, 2);
                    count = 2;
                }
                lua_call(L, count, 1);
                lua_replace(L, m);
                lua_settop(L, m);
                return;
            }
            if (lua_istable(L, -1)) {
                void* self = object != 0 && lua_type(L, object) == LUA_TUSERDATA
                                 ? *static_cast<void**>(lua_touserdata(L, object))
                                 : nullptr;
                pushArrayProxy(L, self, -1);
                // The object lives as long as its array's proxy, which is emptied with it.
                if (object != 0 && lua_type(L, object) == LUA_TUSERDATA) tolua_aliasmember2(L, object);
                lua_replace(L, m);
                lua_settop(L, m);
                return;
            }
            lua_pop(L, 1);
        }
        lua_pop(L, 1);
        if (object == 0 || !lua_getmetatable(L, m)) break;
        lua_remove(L, m);
    }
    lua_pop(L, 1);
    lua_pushnil(L);
}

/// Calls the setter of `key` (index 2) found in the metatable at `start` (and along its bases with `bases`) with
/// (index 1, value at 3); false when there is none.
bool callSetter(lua_State* L, int start, bool bases) {
    lua_pushvalue(L, start);
    while (lua_istable(L, -1)) {
        const int m = lua_gettop(L);
        lua_pushliteral(L, ".set");
        lua_rawget(L, m);
        if (lua_istable(L, -1)) {
            lua_pushvalue(L, 2);
            lua_rawget(L, -2);
            if (lua_iscfunction(L, -1)) {
                lua_pushvalue(L, 1);
                lua_pushvalue(L, 3);
                lua_call(L, 2, 0);
                lua_settop(L, m - 1);
                return true;
            }
            lua_pop(L, 1);
        }
        lua_pop(L, 1);
        if (!bases || !lua_getmetatable(L, m)) {
            lua_pop(L, 1);
            return false;
        }
        lua_remove(L, m);
    }
    lua_pop(L, 1);
    return false;
}

// The __index of every type's metatable: obj.key.
int objectIndex(lua_State* L) {
    lua_settop(L, 2);
    if (lua_type(L, 1) != LUA_TUSERDATA) {
        lua_pushnil(L);
        return 1;
    }
    lua_getfenv(L, 1);
    if (isPeer(L, -1)) {
        lua_pushvalue(L, 2);
        lua_gettable(L, -2);
        if (!lua_isnil(L, -1)) return 1;
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
    if (lua_type(L, 2) != LUA_TSTRING || !lua_getmetatable(L, 1)) {  // no operator[] is bound
        lua_pushnil(L);
        return 1;
    }
    lookUp(L, 3, 1);
    return 1;
}

// The __newindex of every type's metatable: obj.key = value (a variable's setter, else the object's peer).
int objectNewindex(lua_State* L) {
    lua_settop(L, 3);
    if (lua_type(L, 1) != LUA_TUSERDATA) return luaL_error(L, "an object is expected");
    if (lua_type(L, 2) == LUA_TSTRING && lua_getmetatable(L, 1)) {
        const bool set = callSetter(L, 4, true);
        lua_settop(L, 3);
        if (set) return 0;
    }
    lua_getfenv(L, 1);
    if (!isPeer(L, -1)) {
        lua_pop(L, 1);
        lua_newtable(L);
        lua_pushvalue(L, -1);
        lua_setfenv(L, 1);
    }
    lua_pushvalue(L, 2);
    lua_pushvalue(L, 3);
    lua_settable(L, -3);
    return 0;
}

// tostring(obj): the class's name (a box never shows the address it holds).
int objectToString(lua_State* L) {
    const char* name = nullptr;
    if (lua_getmetatable(L, 1)) {
        lua_rawget(L, LUA_REGISTRYINDEX);
        name = lua_tostring(L, -1);
    }
    lua_pushstring(L, name ? name : "object");
    return 1;
}

/// Pushes the metatable behind the face at index 1 (nil for anything else).
void pushClassOfFace(lua_State* L, int index) {
    index = absolute(L, index);
    pushRegistryTable(L, &kFaceOf);
    lua_pushvalue(L, index);
    lua_rawget(L, -2);
    lua_remove(L, -2);
}

const char* faceName(lua_State* L, int index) {
    lua_pushvalue(L, index);
    lua_rawget(L, LUA_REGISTRYINDEX);
    const char* name = lua_tostring(L, -1);
    lua_pop(L, 1);  // the registry keeps the name
    return name ? name : "?";
}

// Cls.key
int faceIndex(lua_State* L) {
    lua_settop(L, 2);
    pushClassOfFace(L, 1);
    if (!lua_istable(L, 3) || lua_type(L, 2) != LUA_TSTRING) {
        lua_pushnil(L);
        return 1;
    }
    lookUp(L, 3, 0);
    return 1;
}

// Cls.key = value: a static variable, else refused.
int faceNewindex(lua_State* L) {
    lua_settop(L, 3);
    pushClassOfFace(L, 1);
    if (lua_istable(L, 4) && lua_type(L, 2) == LUA_TSTRING && callSetter(L, 4, false)) return 0;
    return luaL_error(L, "class %s is read-only: it has no variable '%s' to set", faceName(L, 1),
                      lua_type(L, 2) == LUA_TSTRING ? lua_tostring(L, 2) : luaL_typename(L, 2));
}

// Cls(...): the class table's call (an object Lua owns).
int faceCall(lua_State* L) {
    pushClassOfFace(L, 1);
    if (lua_istable(L, -1)) {
        lua_pushliteral(L, ".call");
        lua_rawget(L, -2);
        lua_remove(L, -2);
        if (lua_isfunction(L, -1)) {
            lua_insert(L, 1);
            lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
            return lua_gettop(L);
        }
    }
    return luaL_error(L, "class %s cannot be called", faceName(L, 1));
}

void pushFaceMeta(lua_State* L) {
    lua_pushlightuserdata(L, const_cast<char*>(&kFaceMeta));
    lua_rawget(L, LUA_REGISTRYINDEX);
    if (lua_istable(L, -1)) return;
    lua_pop(L, 1);
    lua_createtable(L, 0, 4);
    lua_pushcfunction(L, faceIndex);
    lua_setfield(L, -2, "__index");
    lua_pushcfunction(L, faceNewindex);
    lua_setfield(L, -2, "__newindex");
    lua_pushcfunction(L, faceCall);
    lua_setfield(L, -2, "__call");
    lua_pushboolean(L, 0);
    lua_setfield(L, -2, "__metatable");
    lua_pushlightuserdata(L, const_cast<char*>(&kFaceMeta));
    lua_pushvalue(L, -2);
    lua_rawset(L, LUA_REGISTRYINDEX);
}

/// What the guard of every type reuses, pushed once: the keys it sets and the registry's tables it fills.
struct GuardTables {
    int ubox = 0;       ///< "tolua_ubox"
    int mode = 0;       ///< "__mode"
    int weak = 0;       ///< "v"
    int index = 0;      ///< "__index"
    int newindex = 0;   ///< "__newindex"
    int metatable = 0;  ///< "__metatable"
    int tostring = 0;   ///< "__tostring"
    int get = 0;        ///< ".get"
    int super = 0;      ///< the registry's bases table (nil when there is none)
    int faces = 0;      ///< metatable -> face
    int faceOf = 0;     ///< face -> metatable
    int faceMeta = 0;   ///< the metatable every face shares
};

GuardTables pushGuardTables(lua_State* L) {
    GuardTables t;
    const auto push = [L](const char* text) {
        lua_pushstring(L, text);
        return lua_gettop(L);
    };
    t.ubox = push("tolua_ubox");
    t.mode = push("__mode");
    t.weak = push("v");
    t.index = push("__index");
    t.newindex = push("__newindex");
    t.metatable = push("__metatable");
    t.tostring = push("__tostring");
    t.get = push(".get");
    lua_pushliteral(L, "tolua_super");
    lua_rawget(L, LUA_REGISTRYINDEX);
    t.super = lua_gettop(L);
    pushRegistryTable(L, &kFaces);
    t.faces = lua_gettop(L);
    pushFaceMeta(L);
    t.faceMeta = lua_gettop(L);
    pushRegistryTable(L, &kFaceOf);
    t.faceOf = lua_gettop(L);
    return t;
}

/// Makes (once) and pushes the face of the type named by the string at `name` whose metatable is at `mt`.
void pushFace(lua_State* L, const GuardTables& t, int name, int mt) {
    lua_pushvalue(L, mt);
    lua_rawget(L, t.faces);
    if (!lua_isnil(L, -1)) return;
    lua_pop(L, 1);
    lua_newtable(L);
    const int face = lua_gettop(L);
    lua_pushvalue(L, t.faceMeta);
    lua_setmetatable(L, face);
    lua_pushvalue(L, face);
    lua_pushvalue(L, name);
    lua_rawset(L, LUA_REGISTRYINDEX);  // tolua++ knows a class table by its name in the registry
    lua_pushvalue(L, mt);
    lua_pushvalue(L, face);
    lua_rawset(L, t.faces);
    lua_pushvalue(L, face);
    lua_pushvalue(L, mt);
    lua_rawset(L, t.faceOf);
}

/// Every table value of the table at `index` that is an array's table gets a protected metatable (the string
/// "__metatable" at `key`).
void protectArrays(lua_State* L, int index, int key) {
    index = absolute(L, index);
    if (!lua_istable(L, index)) return;
    lua_pushnil(L);
    while (lua_next(L, index) != 0) {
        if (lua_istable(L, -1)) {
            lua_pushvalue(L, key);
            lua_pushboolean(L, 0);
            lua_rawset(L, -3);
        }
        lua_pop(L, 1);
    }
}

/// The guard of one type: its metatable at `mt`, registered under the string at `name`.
void guard(lua_State* L, const GuardTables& t, int name, int mt) {
    // Its own box cache.
    lua_pushvalue(L, t.ubox);
    lua_newtable(L);
    lua_createtable(L, 0, 1);
    lua_pushvalue(L, t.mode);
    lua_pushvalue(L, t.weak);
    lua_rawset(L, -3);
    lua_setmetatable(L, -2);
    lua_rawset(L, mt);
    // An entry in the bases table (tolua++ reads one whenever it pushes a cached box).
    if (lua_istable(L, t.super)) {
        lua_pushvalue(L, mt);
        lua_rawget(L, t.super);
        const bool has = lua_istable(L, -1);
        lua_pop(L, 1);
        if (!has) {
            lua_pushvalue(L, mt);
            lua_newtable(L);
            lua_rawset(L, t.super);
        }
    }
    lua_pushvalue(L, t.index);
    lua_pushcfunction(L, objectIndex);
    lua_rawset(L, mt);
    lua_pushvalue(L, t.newindex);
    lua_pushcfunction(L, objectNewindex);
    lua_rawset(L, mt);
    lua_pushvalue(L, t.tostring);
    lua_pushcfunction(L, objectToString);
    lua_rawset(L, mt);
    // The face: a "const " type shows its class's.
    const char* text = lua_tostring(L, name);
    if (std::strncmp(text, "const ", 6) == 0) {
        lua_pushstring(L, text + 6);
        const int className = lua_gettop(L);
        lua_pushvalue(L, className);
        lua_rawget(L, LUA_REGISTRYINDEX);
        if (typeMetatable(L, -1)) pushFace(L, t, className, className + 1);
        else pushFace(L, t, name, mt);
        lua_replace(L, className);
        lua_settop(L, className);
    } else {
        pushFace(L, t, name, mt);
    }
    lua_pushvalue(L, t.metatable);
    lua_insert(L, -2);
    lua_rawset(L, mt);
    lua_pushvalue(L, t.get);
    lua_rawget(L, mt);
    protectArrays(L, -1, t.metatable);
    lua_pop(L, 1);
}

/// In the table at `module`, every class table becomes its face (faces are looked up in the table at `faces`).
void showFaces(lua_State* L, int module, int faces) {
    module = absolute(L, module);
    lua_pushnil(L);
    while (lua_next(L, module) != 0) {
        if (lua_type(L, -2) == LUA_TSTRING && typeMetatable(L, -1)) {
            lua_rawget(L, faces);
            lua_pushvalue(L, -2);
            lua_insert(L, -2);
            lua_rawset(L, module);  // an existing field: the traversal goes on
        } else {
            lua_pop(L, 1);
        }
    }
}

// _G.key for a key the globals lack: a constant (upvalue 3), a global variable (upvalue 1: the getters) or a
// global array.
int globalIndex(lua_State* L) {
    lua_settop(L, 2);
    lua_pushvalue(L, 2);
    lua_rawget(L, lua_upvalueindex(3));
    if (!lua_isnil(L, -1)) return 1;
    lua_pop(L, 1);
    lua_pushvalue(L, 2);
    lua_rawget(L, lua_upvalueindex(1));
    if (lua_iscfunction(L, -1)) {
        lua_call(L, 0, 1);
        return 1;
    }
    if (lua_istable(L, -1)) {
        pushArrayProxy(L, nullptr, -1);
        return 1;
    }
    lua_pushnil(L);
    return 1;
}

// _G.key = value: a constant is refused, a global variable's setter (upvalue 2) is called, else a plain global.
int globalNewindex(lua_State* L) {
    lua_settop(L, 3);
    lua_pushvalue(L, 2);
    lua_rawget(L, lua_upvalueindex(3));
    if (!lua_isnil(L, -1)) return luaL_error(L, "%s is a read-only constant", lua_tostring(L, 2));
    lua_pop(L, 1);
    lua_pushvalue(L, 2);
    lua_rawget(L, lua_upvalueindex(2));
    if (lua_iscfunction(L, -1)) {
        lua_pushvalue(L, 1);
        lua_pushvalue(L, 3);
        lua_call(L, 2, 0);
        return 0;
    }
    lua_pop(L, 1);
    luaL_checktype(L, 1, LUA_TTABLE);
    lua_rawset(L, 1);
    return 0;
}

/// Moves the binding's constants (every number the globals hold after its pass) into a new table (pushed).
void pushGlobalConstants(lua_State* L) {
    lua_newtable(L);
    const int constants = lua_gettop(L);
    lua_pushnil(L);
    while (lua_next(L, LUA_GLOBALSINDEX) != 0) {
        if (lua_type(L, -2) == LUA_TSTRING && lua_type(L, -1) == LUA_TNUMBER) {
            lua_pushvalue(L, -2);
            lua_insert(L, -2);
            lua_rawset(L, constants);
            lua_pushvalue(L, -1);
            lua_pushnil(L);
            lua_rawset(L, LUA_GLOBALSINDEX);  // clearing a field the traversal visits is allowed
        } else {
            lua_pop(L, 1);
        }
    }
}

/// The globals' variable tables and constants move out of the globals, behind checked events in a metatable that
/// scripts cannot read or replace.
void guardGlobals(lua_State* L) {
    if (!lua_getmetatable(L, LUA_GLOBALSINDEX)) {
        lua_newtable(L);
        lua_pushvalue(L, -1);
        lua_setmetatable(L, LUA_GLOBALSINDEX);
    }
    const int meta = lua_gettop(L);
    lua_pushliteral(L, ".get");
    lua_rawget(L, LUA_GLOBALSINDEX);
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        lua_newtable(L);
    }
    lua_pushliteral(L, "__metatable");
    protectArrays(L, -2, lua_gettop(L));
    lua_pop(L, 1);
    lua_pushliteral(L, ".set");
    lua_rawget(L, LUA_GLOBALSINDEX);
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        lua_newtable(L);
    }
    lua_pushliteral(L, ".get");
    lua_pushnil(L);
    lua_rawset(L, LUA_GLOBALSINDEX);
    lua_pushliteral(L, ".set");
    lua_pushnil(L);
    lua_rawset(L, LUA_GLOBALSINDEX);
    pushGlobalConstants(L);
    const int constants = lua_gettop(L);
    lua_pushvalue(L, constants - 2);
    lua_pushvalue(L, constants - 1);
    lua_pushvalue(L, constants);
    lua_pushcclosure(L, globalIndex, 3);
    rawSetField(L, meta, "__index");
    lua_pushcclosure(L, globalNewindex, 3);
    rawSetField(L, meta, "__newindex");
    // getmetatable(_G) answers false: no script calls the events with values of its choosing or replaces them.
    lua_pushboolean(L, 0);
    rawSetField(L, meta, "__metatable");
    lua_settop(L, meta - 1);
}

// tolua.type(value): the binding's name of its type ("class NAME" for a class table).
int checkedType(lua_State* L) {
    luaL_checkany(L, 1);
    lua_settop(L, 1);
    tolua_typename(L, 1);
    return 1;
}

// tolua.releaseownership(object): Lua no longer collects an object it owned (a script still ends it with delete).
int checkedReleaseOwnership(lua_State* L) {
    if (!tolua_isbox2(L, 1)) return luaL_error(L, "tolua.releaseownership: an object is expected");
    void* object = *static_cast<void**>(lua_touserdata(L, 1));
    bool owned = false;
    if (object) {
        lua_pushliteral(L, "tolua_gc");
        lua_rawget(L, LUA_REGISTRYINDEX);
        if (lua_istable(L, -1)) {
            lua_pushlightuserdata(L, object);
            lua_rawget(L, -2);
            owned = !lua_isnil(L, -1);
            lua_pop(L, 1);
            lua_pushlightuserdata(L, object);
            lua_pushnil(L);
            lua_rawset(L, -3);
        }
        lua_pop(L, 1);
    }
    lua_pushboolean(L, owned ? 1 : 0);
    return 1;
}

// tolua.setpeer(object, table or nil): the table of the fields a script sets on the object.
int checkedSetPeer(lua_State* L) {
    if (!tolua_isbox2(L, 1)) return luaL_error(L, "tolua.setpeer: an object is expected");
    lua_settop(L, 2);
    if (lua_isnil(L, 2)) {
        lua_pop(L, 1);
        lua_pushvalue(L, LUA_REGISTRYINDEX);  // no peer
    } else if (!lua_istable(L, 2)) {
        return luaL_error(L, "tolua.setpeer: a table or nil is expected, got %s", luaL_typename(L, 2));
    }
    lua_setfenv(L, 1);
    return 0;
}

// tolua.getpeer(object): that table, nil when there is none.
int checkedGetPeer(lua_State* L) {
    if (!tolua_isbox2(L, 1)) return luaL_error(L, "tolua.getpeer: an object is expected");
    lua_getfenv(L, 1);
    if (!isPeer(L, -1)) {
        lua_pop(L, 1);
        lua_pushnil(L);
    }
    return 1;
}

// tolua.inherit(table, object): the table stands for the object wherever an object is expected.
int checkedInherit(lua_State* L) {
    luaL_checktype(L, 1, LUA_TTABLE);
    if (!tolua_isbox2(L, 2)) return luaL_error(L, "tolua.inherit: an object is expected as the second argument");
    lua_pushliteral(L, ".c_instance");
    lua_pushvalue(L, 2);
    lua_rawset(L, 1);
    return 0;
}

void guardToluaFunctions(lua_State* L) {
    lua_getglobal(L, "tolua");
    if (lua_istable(L, -1)) {
        const luaL_Reg checked[] = {{"type", checkedType},
                                    {"releaseownership", checkedReleaseOwnership},
                                    {"setpeer", checkedSetPeer},
                                    {"getpeer", checkedGetPeer},
                                    {"inherit", checkedInherit},
                                    {nullptr, nullptr}};
        for (const luaL_Reg* each = checked; each->name; ++each) {
            lua_pushcfunction(L, each->func);
            lua_setfield(L, -2, each->name);
        }
    }
    lua_pop(L, 1);
}

}  // namespace

void tolua_guardtype2(lua_State* L, const char* name) {
    if (!name) return;
    const int top = lua_gettop(L);
    for (const std::string& each : {std::string(name), "const " + std::string(name)}) {
        lua_pushstring(L, each.c_str());
        const int typeName = lua_gettop(L);
        lua_pushvalue(L, typeName);
        lua_rawget(L, LUA_REGISTRYINDEX);
        if (typeMetatable(L, -1)) {
            lua_pushliteral(L, "__metatable");
            lua_rawget(L, -2);
            const bool guarded = !lua_isnil(L, -1);
            lua_pop(L, 1);
            if (!guarded) {
                const GuardTables t = pushGuardTables(L);
                guard(L, t, typeName, typeName + 1);
            }
        }
        lua_settop(L, top);
    }
}

void tolua_lockdown_open2(lua_State* L) {
    const int top = lua_gettop(L);
    // The types (name and metatable), gathered first: their guards add registry entries.
    lua_newtable(L);
    const int types = lua_gettop(L);
    int count = 0;
    lua_pushnil(L);
    while (lua_next(L, LUA_REGISTRYINDEX) != 0) {
        if (lua_type(L, -2) == LUA_TSTRING && typeMetatable(L, -1)) {
            lua_pushvalue(L, -2);
            lua_rawseti(L, types, ++count);
            lua_rawseti(L, types, ++count);
        } else {
            lua_pop(L, 1);
        }
    }
    const GuardTables t = pushGuardTables(L);
    for (int i = 1; i < count; i += 2) {
        lua_rawgeti(L, types, i);
        lua_rawgeti(L, types, i + 1);
        guard(L, t, lua_gettop(L) - 1, lua_gettop(L));
        lua_pop(L, 2);
    }
    showFaces(L, LUA_GLOBALSINDEX, t.faces);
    // Modules of the globals (namespaces that are not flattened) hold class tables too.
    lua_pushnil(L);
    while (lua_next(L, LUA_GLOBALSINDEX) != 0) {
        if (lua_type(L, -2) == LUA_TSTRING && lua_istable(L, -1) && !typeMetatable(L, -1) &&
            !lua_rawequal(L, -1, LUA_GLOBALSINDEX) && !lua_rawequal(L, -1, LUA_REGISTRYINDEX)) {
            lua_pushvalue(L, -1);
            lua_rawget(L, LUA_REGISTRYINDEX);
            const bool face = !lua_isnil(L, -1);
            lua_pop(L, 1);
            if (!face) showFaces(L, -1, t.faces);
        }
        lua_pop(L, 1);
    }
    guardGlobals(L);
    guardToluaFunctions(L);
    lua_settop(L, top);
}

void tolua_pushclassof2(lua_State* L, int index) { pushClassOfFace(L, index); }
