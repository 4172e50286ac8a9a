// @file The lives of the objects the script binding hands to Lua.
#include "script/binding/LuaObjectLife.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

#include <link.h>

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

const char kBoxCacheKey = 0;  ///< registry key of the text "tolua_ubox"

/// Pushes the text "tolua_ubox" (the field of a type's metatable that holds its box cache), kept in the registry:
/// pushing a text runs a collection step, whose shrinking of the string table allocates, so the paths that must
/// not fail at the memory cap take the kept one.
void pushBoxCacheKey(lua_State* L) {
    lua_pushlightuserdata(L, const_cast<char*>(&kBoxCacheKey));
    lua_rawget(L, LUA_REGISTRYINDEX);
    if (lua_isstring(L, -1)) return;
    lua_pop(L, 1);
    lua_pushliteral(L, "tolua_ubox");
    lua_pushlightuserdata(L, const_cast<char*>(&kBoxCacheKey));
    lua_pushvalue(L, -2);
    lua_rawset(L, LUA_REGISTRYINDEX);
}

/// Pushes the registry table of `key` when it exists (answers false, pushing nothing, when it does not).
bool findTable(lua_State* L, const char* key) {
    lua_pushlightuserdata(L, const_cast<char*>(key));
    lua_rawget(L, LUA_REGISTRYINDEX);
    if (lua_istable(L, -1)) return true;
    lua_pop(L, 1);
    return false;
}

/// Drops the light user value `key` from the table on top of the stack when it is there (setting an absent key,
/// even to nil, makes it: an allocation).
void dropKey(lua_State* L, const void* key) {
    lua_pushlightuserdata(L, const_cast<void*>(key));
    lua_rawget(L, -2);
    const bool present = !lua_isnil(L, -1);
    lua_pop(L, 1);
    if (!present) return;
    lua_pushlightuserdata(L, const_cast<void*>(key));
    lua_pushnil(L);
    lua_rawset(L, -3);
}

/// Drops `key` from the registry table of `table` (nothing when either is not there). Allocates nothing.
void dropFrom(lua_State* L, const char* table, const void* key) {
    if (!findTable(L, table)) return;
    dropKey(L, key);
    lua_pop(L, 1);
}

/// Empties the boxes of the set `outer[key]` and drops the set, allocating nothing.
void emptyFoundSet(lua_State* L, const char* outer, const void* key) {
    if (!findTable(L, outer)) return;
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
    lua_pop(L, 2);
    dropFrom(L, outer, key);
}

/// Empties every box of the set `outer[key]` and drops the set.
void emptySet(lua_State* L, const char* outer, const void* key) {
    pushTable(L, outer, "v");
    lua_pop(L, 1);
    emptyFoundSet(L, outer, key);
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
        pushBoxCacheKey(L);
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
    lua_getfield(L, LUA_REGISTRYINDEX, "tolua_gc");  // the registry has no metatable: a raw read, no text pushed
    if (lua_istable(L, -1)) dropKey(L, object);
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

void tolua_recordmade2(lua_State* L, void* object, std::size_t size, const char* type, gfx::Ref* ref,
                       void (*const* copyEnd)(void* object)) {
    if (!object) return;
    const int box = lua_gettop(L);
    pushBoxCacheKey(L);  // kept before a failure at the cap needs it
    lua_pop(L, 1);
    pushTable(L, &kMade, nullptr);
    lua_pushlightuserdata(L, object);
    lua_createtable(L, 3, 0);
    lua_pushnumber(L, static_cast<lua_Number>(size));
    lua_rawseti(L, -2, 1);
    lua_pushstring(L, type ? type : "");
    lua_rawseti(L, -2, 2);
    if (copyEnd) {
        lua_pushlightuserdata(L, const_cast<void (**)(void*)>(copyEnd));
        lua_rawseti(L, -2, 3);
    }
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

namespace {

void forgetEnded(lua_State* L, const gfx::Ref* object) {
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

}  // namespace

void tolua_objectended2(lua_State* L, const gfx::Ref* object) {
    if (!L || !object) return;
    forgetEnded(L, object);
    tolua_forgetheld2(L, object);
    tolua_dropkeeps2(L, object);  // (in ~Ref: the holder's own destructors ran)
}

void tolua_aliasmember2(lua_State* L, int owner) { makeAlias(L, lua_gettop(L), owner); }

bool tolua_insidemade2(lua_State* L, const void* address) { return madeObjectHolding(L, address) != nullptr; }

void tolua_localmetatable2(lua_State* L, const void* key, lua_CFunction collect) {
    lua_pushlightuserdata(L, const_cast<void*>(key));
    lua_rawget(L, LUA_REGISTRYINDEX);
    if (lua_istable(L, -1)) return;
    lua_pop(L, 1);
    lua_createtable(L, 0, 2);
    lua_pushcfunction(L, collect);
    lua_setfield(L, -2, "__gc");
    lua_pushboolean(L, 0);
    lua_setfield(L, -2, "__metatable");
    lua_pushlightuserdata(L, const_cast<void*>(key));
    lua_pushvalue(L, -2);
    lua_rawset(L, LUA_REGISTRYINDEX);
}


namespace {

/// The writable segments (data and zero-filled data) of the modules loaded when first asked.
const std::vector<std::pair<std::uintptr_t, std::uintptr_t>>& staticRanges() {
    static const std::vector<std::pair<std::uintptr_t, std::uintptr_t>> ranges = [] {
        std::vector<std::pair<std::uintptr_t, std::uintptr_t>> found;
        dl_iterate_phdr(
            [](dl_phdr_info* info, std::size_t, void* data) {
                auto* into = static_cast<std::vector<std::pair<std::uintptr_t, std::uintptr_t>>*>(data);
                for (int i = 0; i < info->dlpi_phnum; ++i) {
                    const auto& segment = info->dlpi_phdr[i];
                    if (segment.p_type != PT_LOAD || (segment.p_flags & PF_W) == 0) continue;
                    const std::uintptr_t begin = info->dlpi_addr + segment.p_vaddr;
                    into->emplace_back(begin, begin + segment.p_memsz);
                }
                return 0;
            },
            &found);
        return found;
    }();
    return ranges;
}

}  // namespace

void tolua_pushobjectas2(lua_State* L, const void* object, const char* type, int owner, int reader,
                         const tolua_Kind2& kind) {
    void* address = const_cast<void*>(object);
    if (!object) {
        lua_pushnil(L);
        return;
    }
    if (kind.engine) {
        tolua_pushbox2(L, address, type, owner);
        if (!lua_isnil(L, -1)) tolua_followobject2(L, kind.asRef(object), type);
        return;
    }
    if (kind.life == tolua_followedlife2 || kind.life == tolua_processlife2 || kind.life == tolua_opaquelife2 ||
        owner != 0 || tolua_insidemade2(L, object) || tolua_isstatic2(object)) {
        tolua_pushbox2(L, address, type, owner);
        return;
    }
    if (gfx::Ref* ref = kind.asRef ? kind.asRef(object) : nullptr) {  // an engine object seen through an interface
        tolua_pushbox2(L, address, type);
        if (!lua_isnil(L, -1)) tolua_followobject2(L, ref, nullptr);
        return;
    }
    if (kind.asShared) {
        tolua_pushkeeper2(L, kind.asShared(object));
        tolua_pushbox2(L, address, type, lua_gettop(L));
        lua_remove(L, -2);
        return;
    }
    if (kind.copy) {
        tolua_pushmadeobject2(L, {kind.copy(object, kind.size), kind.size, type, nullptr, true, &tolua_collectcopy2,
                                  kind.end, &kind.end});
        return;
    }
    if (reader != 0) tolua_pushbox2(L, address, type, reader);  // an owner's life: an alias of the owner read from
    else lua_pushnil(L);                                        // read where its owner is unknown
}

void* luaobjects::copyBytes(const void* object, std::size_t size) {
    void* copy = ::operator new(size);
    std::memcpy(copy, object, size);
    return copy;
}

void luaobjects::deleteBytes(void* object) { ::operator delete(object); }

bool tolua_isstatic2(const void* address) {
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    for (const auto& range : staticRanges())
        if (at >= range.first && at < range.second) return true;
    return false;
}

namespace {

const char kKeeperMeta = 0;  ///< registry key of the keepers' metatable

int releaseKept(lua_State* L) {
    auto** kept = static_cast<Q7Object**>(lua_touserdata(L, 1));
    if (kept && *kept) {
        Q7Object* object = *kept;
        *kept = nullptr;
        object->Release();
    }
    return 0;
}

}  // namespace

void tolua_pushkeeper2(lua_State* L, Q7Object* object) {
    auto** kept = static_cast<Q7Object**>(lua_newuserdata(L, sizeof(Q7Object*)));
    *kept = nullptr;  // holds no reference until its collector is set
    tolua_localmetatable2(L, &kKeeperMeta, releaseKept);
    lua_setmetatable(L, -2);
    object->Share();
    *kept = object;
}

namespace {

const char kPushed = 0;  ///< registry key of the value a protected push hands back

struct ProtectedPush {
    void (*push)(lua_State* L, void* data);
    void* data;
};

int protectedPush(lua_State* L) {
    auto* call = static_cast<ProtectedPush*>(lua_touserdata(L, 1));
    call->push(L, call->data);
    // Held strongly in the registry until the caller takes it (a weakly cached box could go in between).
    lua_pushlightuserdata(L, const_cast<char*>(&kPushed));
    lua_insert(L, -2);
    lua_rawset(L, LUA_REGISTRYINDEX);
    return 0;
}


/// Takes back what a failed registration of a made object recorded (the state is at its memory cap): its boxes are
/// emptied and every record of its address goes. It pushes only values that allocate nothing and no string, so
/// neither an allocation nor a collection step (whose shrinking of the string table allocates) can fail here.
void unmake(lua_State* L, const tolua_Made2& made) {
    emptyFoundSet(L, &kBoxesOf, made.object);
    luaL_getmetatable(L, made.type);  // a box tolua++ cached before the failure
    if (lua_istable(L, -1)) {
        pushBoxCacheKey(L);
        lua_rawget(L, -2);
        if (lua_istable(L, -1)) {
            lua_pushlightuserdata(L, made.object);
            lua_rawget(L, -2);
            emptyBox(L, -1);
            lua_pop(L, 1);
        }
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
    dropFrom(L, &kMade, made.object);
    dropFrom(L, &kMadeBoxes, made.object);
    if (MadeRanges* ranges = madeRanges(L)) ranges->ranges.erase(reinterpret_cast<std::uintptr_t>(made.object));
    forgetOwnership(L, made.object);
    if (made.ref) {
        emptyFoundSet(L, &kFollowed, made.ref);
        dropFrom(L, &kSeenAs, made.ref);
        dropFrom(L, &kMadeRefs, made.ref);
    }
}

/// The records a failure's take-back reads are there (made before any box): the take-back allocates nothing then.
bool takeBackReady(lua_State* L) {
    lua_pushlightuserdata(L, const_cast<char*>(&kBoxCacheKey));
    lua_rawget(L, LUA_REGISTRYINDEX);
    lua_pushlightuserdata(L, const_cast<char*>(&kAliasesOf));
    lua_rawget(L, LUA_REGISTRYINDEX);
    lua_pushlightuserdata(L, const_cast<char*>(&kMadeRanges));
    lua_rawget(L, LUA_REGISTRYINDEX);
    const bool ready = lua_isstring(L, -3) && lua_istable(L, -2) && lua_isuserdata(L, -1);
    lua_pop(L, 3);
    return ready;
}

void pushMadeObject(lua_State* L, void* data) {
    const auto& made = *static_cast<const tolua_Made2*>(data);
    // What a take-back reads comes first (at the cap, the first use of each allocates).
    pushBoxCacheKey(L);
    lua_pop(L, 1);
    pushTable(L, &kAliasesOf, "k");
    lua_pop(L, 1);
    madeRanges(L);
    if (made.collector) tolua_ensurecollector2(L, made.type, made.collector);
    tolua_pushbox2(L, made.object, made.type);
    if (lua_isnil(L, -1)) return;  // a type the binding does not know
    tolua_recordmade2(L, made.object, made.size, made.type, made.ref, made.copyEnd);
    if (made.owned) tolua_register_gc(L, lua_gettop(L));
}

}  // namespace

int tolua_collectcopy2(lua_State* L) {
    void* object = tolua_isbox2(L, 1) ? *static_cast<void**>(lua_touserdata(L, 1)) : nullptr;
    if (!object) return 0;
    // The record of the made object (kept in Lua, so it is there while the state closes too).
    pushMade(L, object);
    std::size_t size = 0;
    void (*const* end)(void*) = nullptr;
    if (lua_istable(L, -1)) {
        lua_rawgeti(L, -1, 1);
        size = static_cast<std::size_t>(lua_tonumber(L, -1));
        lua_rawgeti(L, -2, 3);
        end = static_cast<void (*const*)(void*)>(lua_touserdata(L, -1));
        lua_pop(L, 2);
    }
    lua_pop(L, 1);
    if (size == 0 || !end) return 0;  // not an owned copy (or ended already)
    tolua_forgetmade2(L, object);
    tolua_emptyboxes2(L, 1, object, size);
    (*end)(object);
    return 0;
}

bool tolua_pushprotected2(lua_State* L, void (*push)(lua_State* L, void* data), void* data) {
    ProtectedPush call{push, data};
    if (lua_cpcall(L, protectedPush, &call) != 0) return false;
    lua_pushlightuserdata(L, const_cast<char*>(&kPushed));
    lua_rawget(L, LUA_REGISTRYINDEX);
    // The key stays (false): setting an existing key allocates nothing, the next push included.
    lua_pushlightuserdata(L, const_cast<char*>(&kPushed));
    lua_pushboolean(L, 0);
    lua_rawset(L, LUA_REGISTRYINDEX);
    return true;
}

void tolua_pushmadeobject2(lua_State* L, const tolua_Made2& made) {
    if (!made.object) {
        lua_pushnil(L);
        return;
    }
    if (tolua_pushprotected2(L, pushMadeObject, const_cast<tolua_Made2*>(&made))) {
        if (lua_isnil(L, -1)) made.end(made.object);  // no box can hold it
        return;
    }
    if (takeBackReady(L)) unmake(L, made);  // else the failure came before any box: nothing to take back
    made.end(made.object);
    lua_error(L);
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
