// @file The lives of the objects the script binding hands to Lua.
#include "script/binding/LuaObjectLife.h"

#include <cstdint>
#include <cstring>
#include <map>

#include "host/engine/LuaRefMapping.h"
#include "host/engine/RefIds.h"

namespace {

// Registry tables (their keys are the addresses of these bytes, which no script can name):
const char kMade = 0;        ///< object (light) -> { size, type name }
const char kMadeBoxes = 0;   ///< object (light) -> its box (weak values)
const char kMadeRefs = 0;    ///< engine base (light) -> object (light)
const char kMadeRanges = 0;  ///< the made objects' byte ranges, for "does this address lie inside one" (userdata)
const char kAliases = 0;     ///< alias box -> the value that owns it, or true (weak keys)
const char kAliasesOf = 0;   ///< owner -> { alias box = true } (weak keys both)
const char kBoxesOf = 0;     ///< address (light) -> { box = true }: every box of the address (weak values)
const char kFollowed = 0;    ///< engine object (light) -> { box = true }: its boxes (weak values)
const char kSetsOf = 0;      ///< box -> { set = true }: keeps the sets above alive while the box lives (weak keys)
const char kSeenAs = 0;      ///< engine object (light) -> { class name = true } it was handed out as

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

/// A new table of weak keys on top of the stack.
void newWeakKeys(lua_State* L) {
    lua_newtable(L);
    lua_createtable(L, 0, 1);
    lua_pushliteral(L, "k");
    lua_setfield(L, -2, "__mode");
    lua_setmetatable(L, -2);
}

int absolute(lua_State* L, int index) { return index > 0 || index <= LUA_REGISTRYINDEX ? index : lua_gettop(L) + index + 1; }

/// A user value that holds a pointer: a box of the binding or an array's proxy (the only user values these
/// tables hold).
bool holdsPointer(lua_State* L, int index) {
    return lua_type(L, index) == LUA_TUSERDATA && lua_objlen(L, index) >= sizeof(void*);
}

void* boxed(lua_State* L, int index) {
    if (!holdsPointer(L, index)) return nullptr;
    return *static_cast<void**>(lua_touserdata(L, index));
}

/// The byte ranges of the objects a script made, kept beside the state.
struct MadeRanges {
    std::map<std::uintptr_t, std::size_t> ranges;
    bool closed = false;
    void close() { ranges.clear(); }
};

MadeRanges* madeRanges(lua_State* L) { return tolua_stateobject2<MadeRanges>(L, &kMadeRanges); }

/// The start of the made object whose bytes hold `address`, or null.
void* madeObjectHolding(lua_State* L, const void* address) {
    MadeRanges* made = madeRanges(L);
    if (!made || made->ranges.empty()) return nullptr;
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    auto found = made->ranges.upper_bound(at);
    if (found == made->ranges.begin()) return nullptr;
    --found;
    return at - found->first < found->second ? reinterpret_cast<void*>(found->first) : nullptr;
}

/// Adds the box at `box` to the set `outer[key]` (made on first use); answers false when it was in it already.
bool joinSet(lua_State* L, const char* outer, const void* key, int box) {
    box = absolute(L, box);
    pushTable(L, outer, "v");
    lua_pushlightuserdata(L, const_cast<void*>(key));
    lua_rawget(L, -2);
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        newWeakKeys(L);
        lua_pushlightuserdata(L, const_cast<void*>(key));
        lua_pushvalue(L, -2);
        lua_rawset(L, -4);
    }
    lua_pushvalue(L, box);
    lua_rawget(L, -2);
    const bool fresh = lua_isnil(L, -1);
    lua_pop(L, 1);
    if (fresh) {
        lua_pushvalue(L, box);
        lua_pushboolean(L, 1);
        lua_rawset(L, -3);
        // The set lives as long as one of its boxes.
        pushTable(L, &kSetsOf, "k");
        lua_pushvalue(L, box);
        lua_rawget(L, -2);
        if (!lua_istable(L, -1)) {
            lua_pop(L, 1);
            lua_newtable(L);
            lua_pushvalue(L, box);
            lua_pushvalue(L, -2);
            lua_rawset(L, -4);
        }
        lua_pushvalue(L, -3);
        lua_pushboolean(L, 1);
        lua_rawset(L, -3);
        lua_pop(L, 2);
    }
    lua_pop(L, 2);
    return fresh;
}

void emptyBox(lua_State* L, int index);

/// Empties every box of the set `outer[key]` and drops the set.
void emptySet(lua_State* L, const char* outer, const void* key) {
    pushTable(L, outer, "v");
    lua_pushlightuserdata(L, const_cast<void*>(key));
    lua_rawget(L, -2);
    if (lua_istable(L, -1)) {
        const int set = lua_gettop(L);
        lua_pushnil(L);
        while (lua_next(L, set) != 0) {
            lua_pop(L, 1);
            emptyBox(L, -1);
        }
    }
    lua_pop(L, 1);
    lua_pushlightuserdata(L, const_cast<void*>(key));
    lua_pushnil(L);
    lua_rawset(L, -3);
    lua_pop(L, 1);
}

/// Empties the box at `index`: it holds null from now on, leaves its type's box cache (a new object at the same
/// address gets a new box), and the aliases it owns are emptied with it.
void emptyBox(lua_State* L, int index) {
    index = absolute(L, index);
    if (!holdsPointer(L, index)) return;
    void** slot = static_cast<void**>(lua_touserdata(L, index));
    void* object = *slot;
    if (!object) return;
    *slot = nullptr;
    if (lua_getmetatable(L, index)) {
        lua_pushliteral(L, "tolua_ubox");
        lua_rawget(L, -2);
        if (lua_istable(L, -1)) {
            lua_pushlightuserdata(L, object);
            lua_rawget(L, -2);
            const bool cached = lua_rawequal(L, -1, index);
            lua_pop(L, 1);
            if (cached) {
                lua_pushlightuserdata(L, object);
                lua_pushnil(L);
                lua_rawset(L, -3);
            }
        }
        lua_pop(L, 2);
    }
    pushTable(L, &kAliasesOf, "k");
    lua_pushvalue(L, index);
    lua_rawget(L, -2);
    lua_remove(L, -2);
    if (lua_istable(L, -1)) {
        const int owned = lua_gettop(L);
        lua_pushnil(L);
        while (lua_next(L, owned) != 0) {
            lua_pop(L, 1);
            emptyBox(L, -1);
        }
    }
    lua_pop(L, 1);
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

/// Makes the box at `box` an alias of the value at `owner` (0: of nothing known; the range of a made object holding
/// it still empties it): the owner lives as long as the alias, and the alias is emptied with the owner.
void makeAlias(lua_State* L, int box, int owner) {
    box = absolute(L, box);
    owner = owner == 0 ? 0 : absolute(L, owner);
    const bool hasOwner = owner != 0 && (lua_isuserdata(L, owner) || lua_istable(L, owner));
    pushTable(L, &kAliases, "k");
    lua_pushvalue(L, box);
    lua_rawget(L, -2);
    const bool known = !lua_isnil(L, -1) && !lua_isboolean(L, -1);
    lua_pop(L, 1);
    if (!known) {
        lua_pushvalue(L, box);
        if (hasOwner) lua_pushvalue(L, owner);
        else lua_pushboolean(L, 1);
        lua_rawset(L, -3);
    }
    lua_pop(L, 1);
    if (!hasOwner || known) return;
    pushTable(L, &kAliasesOf, "k");
    lua_pushvalue(L, owner);
    lua_rawget(L, -2);
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        newWeakKeys(L);
        lua_pushvalue(L, owner);
        lua_pushvalue(L, -2);
        lua_rawset(L, -4);
    }
    lua_pushvalue(L, box);
    lua_pushboolean(L, 1);
    lua_rawset(L, -3);
    lua_pop(L, 2);
}

}  // namespace

bool tolua_isbox2(lua_State* L, int index) {
    if (lua_type(L, index) != LUA_TUSERDATA || lua_objlen(L, index) < sizeof(void*)) return false;
    if (!lua_getmetatable(L, index)) return false;
    lua_rawget(L, LUA_REGISTRYINDEX);  // a type's metatable is registered under its name
    const bool typed = lua_type(L, -1) == LUA_TSTRING;
    lua_pop(L, 1);
    return typed;
}

void tolua_pushbox2(lua_State* L, void* object, const char* type, int owner) {
    if (!object) {
        lua_pushnil(L);
        return;
    }
    if (owner != 0) owner = absolute(L, owner);
    const int top = lua_gettop(L);
    tolua_pushusertype(L, object, type);  // each type keeps its own cache: one box per address and type
    if (lua_gettop(L) == top) {           // a type the binding does not know: tolua++ pushes nothing
        lua_pushnil(L);
        return;
    }
    const int box = lua_gettop(L);
    joinSet(L, &kBoxesOf, object, box);
    if (owner != 0) {
        if (!lua_rawequal(L, box, owner)) makeAlias(L, box, owner);
        return;
    }
    // A pointer into an object the script made is an alias of it.
    void* holder = madeObjectHolding(L, object);
    if (!holder) return;
    pushTable(L, &kMadeBoxes, "v");
    lua_pushlightuserdata(L, holder);
    lua_rawget(L, -2);
    lua_remove(L, -2);
    if (!lua_rawequal(L, -1, box)) makeAlias(L, box, boxed(L, -1) == holder ? -1 : 0);
    lua_pop(L, 1);
}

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
    if (MadeRanges* made = madeRanges(L)) made->ranges[reinterpret_cast<std::uintptr_t>(object)] = size ? size : 1;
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

bool tolua_madeholds2(lua_State* L, const void* address) { return address && madeObjectHolding(L, address); }

void tolua_forgetmade2(lua_State* L, void* object) {
    pushTable(L, &kMade, nullptr);
    lua_pushlightuserdata(L, object);
    lua_pushnil(L);
    lua_rawset(L, -3);
    lua_pop(L, 1);
    if (MadeRanges* made = madeRanges(L)) made->ranges.erase(reinterpret_cast<std::uintptr_t>(object));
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
    emptySet(L, &kBoxesOf, object);  // the object seen as other types
    // Aliases pointing into the object: its bytes are about to go.
    const auto begin = reinterpret_cast<std::uintptr_t>(object);
    pushTable(L, &kAliases, "k");
    lua_pushnil(L);
    while (lua_next(L, -2) != 0) {
        lua_pop(L, 1);  // the value; the key (an alias box) stays for the next round
        const auto at = reinterpret_cast<std::uintptr_t>(boxed(L, -1));
        if (at != 0 && at >= begin && at - begin < size) emptyBox(L, -1);
    }
    lua_pop(L, 1);
}

void tolua_emptyaddress2(lua_State* L, const void* address) {
    if (address) emptySet(L, &kBoxesOf, address);
}

void tolua_followobject2(lua_State* L, const gfx::Ref* object, const char* type) {
    const int box = lua_gettop(L);
    gfx::referenceIdOf(object);  // the engine tells the script engine when an object with an id ends
    joinSet(L, &kFollowed, object, box);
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
    emptySet(L, &kFollowed, object);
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

void tolua_aliasmember2(lua_State* L, int owner) { makeAlias(L, lua_gettop(L), owner); }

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
    if (!tolua_isbox2(L, 1)) return luaL_error(L, "tolua.cast: an object is expected");
    const char* type = luaL_checkstring(L, 2);
    void* object = boxed(L, 1);
    if (!object) {
        lua_pushnil(L);
        return 1;
    }
    luaL_getmetatable(L, type);
    if (!lua_istable(L, -1)) return luaL_error(L, "tolua.cast: no class %s", type);
    lua_getmetatable(L, 1);
    const int target = lua_gettop(L) - 1, held = lua_gettop(L);
    if (lua_rawequal(L, target, held)) {
        lua_pushvalue(L, 1);
        return 1;
    }
    if (!gfx::derivesFrom(L, held, target) && !seenAs(L, object, target))
        return luaL_error(L, "tolua.cast: %s is neither the object's class nor one of its bases", type);
    // The same object seen as another class: kept alive by the box it came from, emptied with it.
    tolua_pushbox2(L, object, type, 1);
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
