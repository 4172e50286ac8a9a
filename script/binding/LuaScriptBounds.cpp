// @file What a script may make the process keep: the bounds of the texts and lists scripts fill.
#include "script/binding/LuaScriptBounds.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <vector>

#include "host/engine/RefIds.h"

namespace {

// The registry key of the objects kept for their holders.
char kKeptKey;

/// The engine objects the state keeps for their holders (one reference each), by holder and place, and the holds
/// of the calls that run (or that a Lua error left, until Lua collects them).
struct KeptObjects {
    std::map<const void*, std::map<std::string, std::deque<gfx::Ref*>>> byHolder;
    std::map<const gfx::Ref*, long> keptCounts;  ///< the entries of each kept object
    std::set<tolua_CallHold2*> holds;
    bool closed = false;
    void close() {
        holds.clear();
        keptCounts.clear();
        // Released after the table is emptied: an object that ends here may end more (their holders' keeps).
        std::map<const void*, std::map<std::string, std::deque<gfx::Ref*>>> all;
        all.swap(byHolder);
        for (auto& holder : all)
            for (auto& place : holder.second)
                for (gfx::Ref* object : place.second) object->release();
    }
};

KeptObjects* keptObjects(lua_State* L) { return tolua_stateobject2<KeptObjects>(L, &kKeptKey); }

/// Releases the objects a keep let go of (after the table was changed: an object that ends may end more).
void releaseAll(KeptObjects* kept, const std::vector<gfx::Ref*>& objects) {
    for (gfx::Ref* object : objects) {
        auto count = kept->keptCounts.find(object);
        if (count != kept->keptCounts.end() && --count->second == 0) kept->keptCounts.erase(count);
    }
    for (gfx::Ref* object : objects) object->release();
}

// The registry keys of the table of entries added per list adder, and of the tables of entries added per object
// (weak keys: the boxes).
char kAddsKey;
char kEachAddsKey;

/// Pushes the registry table under `key` (made on first use, with the weak mode when given).
void pushRegistryTable(lua_State* L, char* key, const char* mode) {
    lua_pushlightuserdata(L, key);
    lua_rawget(L, LUA_REGISTRYINDEX);
    if (lua_istable(L, -1)) return;
    lua_pop(L, 1);
    lua_newtable(L);
    if (mode) {
        lua_newtable(L);
        lua_pushstring(L, mode);
        lua_setfield(L, -2, "__mode");
        lua_setmetatable(L, -2);
    }
    lua_pushlightuserdata(L, key);
    lua_pushvalue(L, -2);
    lua_rawset(L, LUA_REGISTRYINDEX);
}

void pushAdds(lua_State* L) { pushRegistryTable(L, &kAddsKey, nullptr); }

/// Counts one more entry of `what` in the table of counts on top of the stack (popped); a Lua error past `limit`.
void countIn(lua_State* L, const char* what, long limit) {
    lua_pushstring(L, what);
    lua_rawget(L, -2);
    const long count = static_cast<long>(lua_tonumber(L, -1));
    lua_pop(L, 1);
    if (count >= limit) {
        lua_pop(L, 1);
        luaL_error(L, TOLUA_COUNT_ERROR2 ": %s: the scripts added %d entries, the most it takes", what,
                   static_cast<int>(limit));
    }
    lua_pushstring(L, what);
    lua_pushnumber(L, static_cast<lua_Number>(count + 1));
    lua_rawset(L, -3);
    lua_pop(L, 1);
}

}  // namespace

void tolua_textbound2(lua_State* L, int index, std::size_t limit, const char* what) {
    if (lua_type(L, index) == LUA_TSTRING && lua_objlen(L, index) > limit)
        luaL_error(L, "%s takes a text of at most %d bytes", what, static_cast<int>(limit));
}

long tolua_addcount2(lua_State* L, const char* what) {
    pushAdds(L);
    lua_pushstring(L, what);
    lua_rawget(L, -2);
    const long count = static_cast<long>(lua_tonumber(L, -1));
    lua_pop(L, 2);
    return count;
}

void tolua_countadd2(lua_State* L, const char* what, long limit) {
    pushAdds(L);
    countIn(L, what, limit);
}

void tolua_countaddeach2(lua_State* L, int index, const char* what, long limit) {
    if (lua_type(L, index) != LUA_TUSERDATA) {
        tolua_countadd2(L, what, limit);
        return;
    }
    if (index < 0) index = lua_gettop(L) + index + 1;
    pushRegistryTable(L, &kEachAddsKey, "k");
    lua_pushvalue(L, index);
    lua_rawget(L, -2);
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        lua_newtable(L);
        lua_pushvalue(L, index);
        lua_pushvalue(L, -2);
        lua_rawset(L, -4);
    }
    lua_remove(L, -2);
    countIn(L, what, limit);
}

tolua_CallHold2::~tolua_CallHold2() {
    auto* kept = static_cast<KeptObjects*>(owner);
    if (kept && !kept->closed) kept->holds.erase(this);
    for (int i = count; i > 0; --i)
        if (refs[i - 1]) refs[i - 1]->release();
}

namespace {

/// The call holds the object: it is live (a count of 0: it is ending) and some reference besides the autorelease
/// pool's holds it. One only the pool holds lives until the frame ends whatever the call does, and game code that
/// weighs its count against the pool's (a layer's destroyUI) must not see one more.
bool holdsFor(const gfx::Ref* object) {
    if (!object) return false;
    const unsigned count = object->getReferenceCount();
    if (count == 0) return false;
    // (an object autoreleased more often than a few times is held: a count of it would walk the pool per call)
    return count > 4 || count > gfx::AutoreleasePool::getInstance()->countOf(object);
}

}  // namespace

void tolua_holdrefs2(lua_State* L, gfx::Ref* const* refs, int count) {
    int live = 0;
    for (int i = 0; i < count; ++i)
        if (holdsFor(refs[i])) ++live;
    if (live == 0) return;
    KeptObjects* kept = keptObjects(L);
    if (!kept) return;  // (the state closes)
    tolua_CallHold2& hold = tolua_newlocal2<tolua_CallHold2>(L);
    kept->holds.insert(&hold);
    hold.owner = kept;
    for (int i = 0; i < count; ++i) {
        if (!holdsFor(refs[i])) continue;
        gfx::referenceIdOf(refs[i]);  // its end is heard, should another delete it while it is held
        refs[i]->retain();
        hold.refs[hold.count++] = refs[i];
    }
}

void tolua_keepref2(lua_State* L, const void* holder, gfx::Ref* holderRef, const char* place, gfx::Ref* object,
                    long most) {
    KeptObjects* kept = keptObjects(L);
    if (!kept || !holder || most < 1) return;
    if (object && object->getReferenceCount() == 0) return;  // it is ending
    if (!object && most > 1) return;                         // an adder given nothing keeps nothing more
    if (holderRef) gfx::referenceIdOf(holderRef);  // the holder's end is heard
    std::vector<gfx::Ref*> released;
    auto& objects = kept->byHolder[holder][place];
    if (!object) {
        released.assign(objects.begin(), objects.end());
        objects.clear();
    } else {
        gfx::referenceIdOf(object);  // its end is heard, should another delete it while it is kept
        object->retain();
        ++kept->keptCounts[object];
        objects.push_back(object);
        while (static_cast<long>(objects.size()) > most) {
            released.push_back(objects.front());
            objects.pop_front();
        }
    }
    releaseAll(kept, released);
}

void tolua_dropkeeps2(lua_State* L, const void* holder) {
    KeptObjects* kept = L ? keptObjects(L) : nullptr;
    if (!kept || !holder) return;
    auto found = kept->byHolder.find(holder);
    if (found == kept->byHolder.end()) return;
    std::vector<gfx::Ref*> released;
    for (auto& place : found->second) released.insert(released.end(), place.second.begin(), place.second.end());
    kept->byHolder.erase(found);
    releaseAll(kept, released);
}

void tolua_dropkeepsat2(lua_State* L, std::uintptr_t holder) {
    tolua_dropkeeps2(L, reinterpret_cast<const void*>(holder));
}

void tolua_forgetheld2(lua_State* L, const gfx::Ref* object) {
    KeptObjects* kept = L ? keptObjects(L) : nullptr;
    if (!kept || !object) return;
    for (tolua_CallHold2* hold : kept->holds)
        for (int i = 0; i < hold->count; ++i)
            if (hold->refs[i] == object) hold->refs[i] = nullptr;
    auto count = kept->keptCounts.find(object);
    if (count == kept->keptCounts.end()) return;
    kept->keptCounts.erase(count);
    for (auto& holder : kept->byHolder)
        for (auto& place : holder.second)
            place.second.erase(std::remove(place.second.begin(), place.second.end(), object), place.second.end());
}

long tolua_keptcount2(lua_State* L, const void* holder) {
    KeptObjects* kept = keptObjects(L);
    if (!kept) return 0;
    auto found = kept->byHolder.find(holder);
    if (found == kept->byHolder.end()) return 0;
    long count = 0;
    for (auto& place : found->second) count += static_cast<long>(place.second.size());
    return count;
}
