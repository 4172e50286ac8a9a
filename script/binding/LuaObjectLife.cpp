// @file The lives of the objects the script binding hands to Lua.
#include "script/binding/LuaObjectLife.h"

#include <cstdint>
#include <cstring>

#include "host/engine/LuaRefMapping.h"
#include "host/engine/RefIds.h"

namespace {

// Registry tables (their keys are the addresses of these bytes, which no script can name):
const char kMade = 0;       ///< object (light) -> { size, type name }
const char kMadeBoxes = 0;  ///< object (light) -> its box (weak values)
const char kMadeRefs = 0;   ///< engine base (light) -> object (light)
const char kAliases = 0;    ///< member box -> the value that owns the member, or true (weak keys)
const char kFollowed = 0;   ///< engine object (light) -> its box (weak values)
const char kSeenAs = 0;     ///< engine object (light) -> { class name = true } it was handed out as

/// Pushes the registry table of `key`, made on first use (`mode`: its weak mode, or null).
void pushTable(lua_State* L, const char* key, const char* mode) {
    lua_pushlightuserdata(L, const_cast<char*>(key));
    lua_rawget(L, LUA_REGISTRYINDEX);
    if (lua_istable(L, -1)) return;
    lua_pop(L, 1);
    lua_newtable(L);
    if (mode) {
        lua_createtable(L, 0, 1);
        lua_pushstring(L, mode);
        lua_setfield(L, -2, "__mode");
        lua_setmetatable(L, -2);
    }
    lua_pushlightuserdata(L, const_cast<char*>(key));
    lua_pushvalue(L, -2);
    lua_rawset(L, LUA_REGISTRYINDEX);
}

void* boxed(lua_State* L, int index) {
    if (!lua_isuserdata(L, index) || lua_islightuserdata(L, index)) return nullptr;
    return *static_cast<void**>(lua_touserdata(L, index));
}

void emptyBox(lua_State* L, int index) {
    if (lua_isuserdata(L, index) && !lua_islightuserdata(L, index))
        *static_cast<void**>(lua_touserdata(L, index)) = nullptr;
}

/// Pushes the record of a made object (nil when there is none).
void pushMade(lua_State* L, void* object) {
    pushTable(L, &kMade, nullptr);
    lua_pushlightuserdata(L, object);
    lua_rawget(L, -2);
    lua_remove(L, -2);
}

/// Drops Lua's ownership of the object (tolua++'s own table of owned objects).
void forgetOwnership(lua_State* L, void* object) {
    lua_pushstring(L, "tolua_gc");
    lua_rawget(L, LUA_REGISTRYINDEX);
    if (lua_istable(L, -1)) {
        lua_pushlightuserdata(L, object);
        lua_pushnil(L);
        lua_rawset(L, -3);
    }
    lua_pop(L, 1);
}

}  // namespace

void tolua_recordmade2(lua_State* L, void* object, std::size_t size, const char* type, gfx::Ref* ref) {
    if (!object) return;
    const int box = lua_gettop(L);
    pushTable(L, &kMade, nullptr);
    lua_pushlightuserdata(L, object);
    lua_createtable(L, 2, 0);
    lua_pushnumber(L, static_cast<lua_Number>(size));
    lua_rawseti(L, -2, 1);
    lua_pushstring(L, type ? type : "");
    lua_rawseti(L, -2, 2);
    lua_rawset(L, -3);
    lua_pop(L, 1);
    pushTable(L, &kMadeBoxes, "v");
    lua_pushlightuserdata(L, object);
    lua_pushvalue(L, box);
    lua_rawset(L, -3);
    lua_pop(L, 1);
    if (ref) {
        tolua_followobject2(L, ref, type);
        pushTable(L, &kMadeRefs, nullptr);
        lua_pushlightuserdata(L, ref);
        lua_pushlightuserdata(L, object);
        lua_rawset(L, -3);
        lua_pop(L, 1);
    }
}

std::size_t tolua_madesize2(lua_State* L, void* object) {
    if (!object) return 0;
    pushMade(L, object);
    std::size_t size = 0;
    if (lua_istable(L, -1)) {
        lua_rawgeti(L, -1, 1);
        size = static_cast<std::size_t>(lua_tonumber(L, -1));
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
    return size;
}

bool tolua_madeas2(lua_State* L, void* object, const char* type) {
    pushMade(L, object);
    bool same = false;
    if (lua_istable(L, -1)) {
        lua_rawgeti(L, -1, 2);
        const char* made = lua_tostring(L, -1);
        same = made && type && std::strcmp(made, type) == 0;
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
    return same;
}

bool tolua_madeasclass2(lua_State* L, void* object, const char* type) {
    if (!object || !type) return false;
    pushMade(L, object);
    bool made = false;
    if (lua_istable(L, -1)) {
        lua_rawgeti(L, -1, 2);
        const char* as = lua_tostring(L, -1);
        if (as && std::strcmp(as, type) == 0) {
            made = true;
        } else if (as) {
            luaL_getmetatable(L, as);
            luaL_getmetatable(L, type);
            const int top = lua_gettop(L);
            made = lua_istable(L, top - 1) && lua_istable(L, top) && gfx::derivesFrom(L, top - 1, top);
            lua_pop(L, 2);
        }
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
    return made;
}

void tolua_forgetmade2(lua_State* L, void* object) {
    pushTable(L, &kMade, nullptr);
    lua_pushlightuserdata(L, object);
    lua_pushnil(L);
    lua_rawset(L, -3);
    lua_pop(L, 1);
    forgetOwnership(L, object);
}

void tolua_emptyboxes2(lua_State* L, int index, void* object, std::size_t size) {
    if (index > 0 && index <= lua_gettop(L) && boxed(L, index) == object) emptyBox(L, index);
    pushTable(L, &kMadeBoxes, "v");
    lua_pushlightuserdata(L, object);
    lua_rawget(L, -2);
    if (boxed(L, -1) == object) emptyBox(L, -1);
    lua_pop(L, 1);
    lua_pushlightuserdata(L, object);
    lua_pushnil(L);
    lua_rawset(L, -3);
    lua_pop(L, 1);
    // Member boxes pointing into the object: the object's bytes are about to go.
    const auto begin = reinterpret_cast<std::uintptr_t>(object);
    pushTable(L, &kAliases, "k");
    lua_pushnil(L);
    while (lua_next(L, -2) != 0) {
        lua_pop(L, 1);  // the value; the key (a member box) stays for the next round
        const auto at = reinterpret_cast<std::uintptr_t>(boxed(L, -1));
        if (at != 0 && at >= begin && at - begin < size) emptyBox(L, -1);
    }
    lua_pop(L, 1);
}

void tolua_followobject2(lua_State* L, const gfx::Ref* object, const char* type) {
    const int box = lua_gettop(L);
    gfx::referenceIdOf(object);  // the engine tells the script engine when an object with an id ends
    pushTable(L, &kFollowed, "v");
    lua_pushlightuserdata(L, const_cast<gfx::Ref*>(object));
    lua_pushvalue(L, box);
    lua_rawset(L, -3);
    lua_pop(L, 1);
    if (!type || !*type) return;
    pushTable(L, &kSeenAs, nullptr);
    lua_pushlightuserdata(L, const_cast<gfx::Ref*>(object));
    lua_rawget(L, -2);
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        lua_newtable(L);
        lua_pushlightuserdata(L, const_cast<gfx::Ref*>(object));
        lua_pushvalue(L, -2);
        lua_rawset(L, -4);
    }
    lua_pushboolean(L, 1);
    lua_setfield(L, -2, type);
    lua_pop(L, 2);
}

void tolua_objectended2(lua_State* L, const gfx::Ref* object) {
    if (!L || !object) return;
    pushTable(L, &kFollowed, "v");
    lua_pushlightuserdata(L, const_cast<gfx::Ref*>(object));
    lua_rawget(L, -2);
    emptyBox(L, -1);
    lua_pop(L, 1);
    lua_pushlightuserdata(L, const_cast<gfx::Ref*>(object));
    lua_pushnil(L);
    lua_rawset(L, -3);
    lua_pop(L, 1);
    pushTable(L, &kSeenAs, nullptr);
    lua_pushlightuserdata(L, const_cast<gfx::Ref*>(object));
    lua_pushnil(L);
    lua_rawset(L, -3);
    lua_pop(L, 1);
    pushTable(L, &kMadeRefs, nullptr);
    lua_pushlightuserdata(L, const_cast<gfx::Ref*>(object));
    lua_rawget(L, -2);
    void* made = lua_touserdata(L, -1);
    lua_pop(L, 1);
    if (!made) {
        lua_pop(L, 1);
        return;
    }
    lua_pushlightuserdata(L, const_cast<gfx::Ref*>(object));
    lua_pushnil(L);
    lua_rawset(L, -3);
    lua_pop(L, 1);
    const std::size_t size = tolua_madesize2(L, made);
    tolua_forgetmade2(L, made);
    tolua_emptyboxes2(L, 0, made, size);
}

void tolua_aliasmember2(lua_State* L, int owner) {
    const int box = lua_gettop(L);
    pushTable(L, &kAliases, "k");
    lua_pushvalue(L, box);
    if (lua_isuserdata(L, owner) || lua_istable(L, owner)) lua_pushvalue(L, owner);
    else lua_pushboolean(L, 1);
    lua_rawset(L, -3);
    lua_pop(L, 1);
}

namespace {

/// The class at `target` is one the live engine object was handed out as, or a base of one.
bool seenAs(lua_State* L, void* object, int target) {
    pushTable(L, &kSeenAs, nullptr);
    lua_pushlightuserdata(L, object);
    lua_rawget(L, -2);
    bool seen = false;
    if (lua_istable(L, -1)) {
        lua_pushnil(L);
        while (!seen && lua_next(L, -2) != 0) {
            lua_pop(L, 1);
            if (lua_type(L, -1) != LUA_TSTRING) continue;
            luaL_getmetatable(L, lua_tostring(L, -1));
            seen = lua_istable(L, -1) && (lua_rawequal(L, -1, target) || gfx::derivesFrom(L, lua_gettop(L), target));
            lua_pop(L, 1);
        }
        if (seen) lua_pop(L, 1);  // the key lua_next left
    }
    lua_pop(L, 2);
    return seen;
}

// tolua.cast(object, type): the object as its own class or one of its bases, or (an engine object) as a class
// the game handed it out as.
int checkedCast(lua_State* L) {
    if (!lua_isuserdata(L, 1) || lua_islightuserdata(L, 1)) return luaL_error(L, "tolua.cast: an object is expected");
    const char* type = luaL_checkstring(L, 2);
    void* object = boxed(L, 1);
    if (!object) {
        lua_pushnil(L);
        return 1;
    }
    luaL_getmetatable(L, type);
    if (!lua_istable(L, -1)) return luaL_error(L, "tolua.cast: no class %s", type);
    if (!lua_getmetatable(L, 1)) return luaL_error(L, "tolua.cast: an object is expected");
    const int target = lua_gettop(L) - 1, held = lua_gettop(L);
    if (lua_rawequal(L, target, held)) {
        lua_pushvalue(L, 1);
        return 1;
    }
    if (!gfx::derivesFrom(L, held, target) && !seenAs(L, object, target))
        return luaL_error(L, "tolua.cast: %s is neither the object's class nor one of its bases", type);
    tolua_pushusertype(L, object, type);
    return 1;
}

// tolua.takeownership(object): refused; Lua would free with the default collector whatever it was given
// (a static instance, an object the game owns). A script owns objects by making them with new_local.
int refusedTakeOwnership(lua_State* L) {
    return luaL_error(L, "tolua.takeownership: a script owns only what it makes with new_local");
}

}  // namespace

void tolua_checkedcast_open2(lua_State* L) {
    lua_getglobal(L, "tolua");
    if (lua_istable(L, -1)) {
        lua_pushcfunction(L, checkedCast);
        lua_setfield(L, -2, "cast");
        lua_pushcfunction(L, refusedTakeOwnership);
        lua_setfield(L, -2, "takeownership");
    }
    lua_pop(L, 1);
}
