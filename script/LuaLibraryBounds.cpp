// @file Library functions of both Lua states whose work a script sizes, counted against the entry's budget.
#include "script/LuaLibraryBounds.h"

#include <cstdio>
#include <cstring>

extern "C" {
#include <lauxlib.h>
#include <lualib.h>
}

#include "host/engine/LuaGuard.h"

namespace LuaLibraryBounds {

namespace {

/// Work counted in batches of this many units (one look at the budget each).
constexpr long long kBatch = 1024;
/// The work of one call of a script's function from C (beside what the function itself runs).
constexpr long long kCallWork = 4;

/// Counts units of work in batches against the entry's budget.
class WorkMeter {
public:
    explicit WorkMeter(lua_State* L) : L_(L) {}
    void count(long long work = 1) {
        counted_ += work;
        if (counted_ >= kBatch) {
            gfx::chargeLuaWork(L_, counted_);
            counted_ = 0;
        }
    }

private:
    lua_State* L_;
    long long counted_ = 0;
};

int length(lua_State* L, int index) {
    luaL_checktype(L, index, LUA_TTABLE);
    return static_cast<int>(lua_objlen(L, index));
}

// string.rep(s, n)
int rep(lua_State* L) {
    std::size_t size = 0;
    const char* s = luaL_checklstring(L, 1, &size);
    const int count = luaL_checkint(L, 2);
    if (count <= 0 || size == 0) {
        lua_pushliteral(L, "");
        return 1;
    }
    const std::size_t total = size * static_cast<std::size_t>(count);
    // Built once in a block of the state (past the cap: out of memory), each copy doubling what is there.
    char* out = static_cast<char*>(lua_newuserdata(L, total));
    std::memcpy(out, s, size);
    for (std::size_t done = size; done < total;) {
        const std::size_t more = done < total - done ? done : total - done;
        std::memcpy(out + done, out, more);
        done += more;
    }
    lua_pushlstring(L, out, total);
    return 1;
}

// table.insert(t, [pos,] v)
int insert(lua_State* L) {
    int end = length(L, 1) + 1;  // the first empty element
    int position = end;
    switch (lua_gettop(L)) {
        case 2: break;
        case 3: {
            position = luaL_checkint(L, 2);
            if (position > end) end = position;
            gfx::chargeLuaWork(L, static_cast<long long>(end) - position);
            for (int i = end; i > position; i--) {
                lua_rawgeti(L, 1, i - 1);
                lua_rawseti(L, 1, i);
            }
            break;
        }
        default: return luaL_error(L, "wrong number of arguments to 'insert'");
    }
    lua_rawseti(L, 1, position);
    return 0;
}

// table.remove(t [, pos])
int remove(lua_State* L) {
    const int end = length(L, 1);
    int position = luaL_optint(L, 2, end);
    if (!(1 <= position && position <= end)) return 0;
    gfx::chargeLuaWork(L, static_cast<long long>(end) - position);
    lua_rawgeti(L, 1, position);
    for (; position < end; position++) {
        lua_rawgeti(L, 1, position + 1);
        lua_rawseti(L, 1, position);
    }
    lua_pushnil(L);
    lua_rawseti(L, 1, end);
    return 1;
}

// --- table.sort: Lua 5.1's quicksort, comparison for comparison ---

void setTwo(lua_State* L, int i, int j) {
    lua_rawseti(L, 1, i);
    lua_rawseti(L, 1, j);
}

/// a < b for the values at the (negative) indexes, by the order function at 2 or by Lua's `<`.
bool less(lua_State* L, WorkMeter& meter, int a, int b) {
    if (lua_isnil(L, 2)) {
        meter.count();
        return lua_lessthan(L, a, b) != 0;
    }
    meter.count(kCallWork);
    lua_pushvalue(L, 2);
    lua_pushvalue(L, a - 1);
    lua_pushvalue(L, b - 2);
    lua_call(L, 2, 1);
    const bool result = lua_toboolean(L, -1) != 0;
    lua_pop(L, 1);
    return result;
}

void sortRange(lua_State* L, WorkMeter& meter, int lo, int up) {
    while (lo < up) {
        // Orders a[lo], a[(lo + up) / 2] and a[up].
        lua_rawgeti(L, 1, lo);
        lua_rawgeti(L, 1, up);
        if (less(L, meter, -1, -2)) setTwo(L, lo, up);
        else lua_pop(L, 2);
        if (up - lo == 1) break;
        int i = (lo + up) / 2;
        lua_rawgeti(L, 1, i);
        lua_rawgeti(L, 1, lo);
        if (less(L, meter, -2, -1)) {
            setTwo(L, i, lo);
        } else {
            lua_pop(L, 1);
            lua_rawgeti(L, 1, up);
            if (less(L, meter, -1, -2)) setTwo(L, i, up);
            else lua_pop(L, 2);
        }
        if (up - lo == 2) break;
        lua_rawgeti(L, 1, i);  // the pivot
        lua_pushvalue(L, -1);
        lua_rawgeti(L, 1, up - 1);
        setTwo(L, i, up - 1);
        // a[lo] <= pivot == a[up - 1] <= a[up]: only lo + 1 .. up - 2 is left to partition.
        i = lo;
        int j = up - 1;
        for (;;) {
            while (lua_rawgeti(L, 1, ++i), less(L, meter, -1, -2)) {
                if (i > up) luaL_error(L, "invalid order function for sorting");
                lua_pop(L, 1);
            }
            while (lua_rawgeti(L, 1, --j), less(L, meter, -3, -1)) {
                if (j < lo) luaL_error(L, "invalid order function for sorting");
                lua_pop(L, 1);
            }
            if (j < i) {
                lua_pop(L, 3);
                break;
            }
            setTwo(L, i, j);
        }
        lua_rawgeti(L, 1, up - 1);
        lua_rawgeti(L, 1, i);
        setTwo(L, up - 1, i);
        // The smaller part recursively, the larger one in this loop.
        if (i - lo < up - i) {
            j = lo;
            i = i - 1;
            lo = i + 2;
        } else {
            j = i + 1;
            i = up;
            up = j - 2;
        }
        sortRange(L, meter, j, i);
    }
}

// table.sort(t [, comp])
int sort(lua_State* L) {
    const int n = length(L, 1);
    luaL_checkstack(L, 40, "");
    if (!lua_isnoneornil(L, 2)) luaL_checktype(L, 2, LUA_TFUNCTION);
    lua_settop(L, 2);
    WorkMeter meter(L);
    sortRange(L, meter, 1, n);
    return 0;
}

// table.foreachi(t, f)
int foreachi(lua_State* L) {
    const int n = length(L, 1);
    luaL_checktype(L, 2, LUA_TFUNCTION);
    WorkMeter meter(L);
    for (int i = 1; i <= n; i++) {
        meter.count(kCallWork);
        lua_pushvalue(L, 2);
        lua_pushinteger(L, i);
        lua_rawgeti(L, 1, i);
        lua_call(L, 2, 1);
        if (!lua_isnil(L, -1)) return 1;
        lua_pop(L, 1);
    }
    return 0;
}

// table.foreach(t, f)
int foreach(lua_State* L) {
    luaL_checktype(L, 1, LUA_TTABLE);
    luaL_checktype(L, 2, LUA_TFUNCTION);
    WorkMeter meter(L);
    lua_pushnil(L);
    while (lua_next(L, 1)) {
        meter.count(kCallWork);
        lua_pushvalue(L, 2);
        lua_pushvalue(L, -3);
        lua_pushvalue(L, -3);
        lua_call(L, 2, 1);
        if (!lua_isnil(L, -1)) return 1;
        lua_pop(L, 2);
    }
    return 0;
}

// os.date([format [, time]]): the library's, after counting the format's length.
int date(lua_State* L) {
    std::size_t size = 0;
    luaL_optlstring(L, 1, "%c", &size);
    gfx::chargeLuaWork(L, static_cast<long long>(size));
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
    return lua_gettop(L);
}

// print(...)
int print(lua_State* L) {
    const int n = lua_gettop(L);
    lua_getglobal(L, "tostring");
    for (int i = 1; i <= n; i++) {
        lua_pushvalue(L, -1);
        lua_pushvalue(L, i);
        lua_call(L, 1, 1);
        std::size_t size = 0;
        const char* s = lua_tolstring(L, -1, &size);
        if (!s) return luaL_error(L, "'tostring' must return a string to 'print'");
        gfx::chargeLuaWork(L, static_cast<long long>(size / 16));
        if (i > 1) std::fputs("\t", stdout);
        std::fputs(s, stdout);
        lua_pop(L, 1);
    }
    std::fputs("\n", stdout);
    return 0;
}

/// Sets table[name] = function where the table is open and has the field; `keepOld` hands the old function to
/// the new one as its upvalue.
void replace(lua_State* L, const char* table, const char* name, lua_CFunction function, bool keepOld = false) {
    if (table) lua_getglobal(L, table);
    else lua_pushvalue(L, LUA_GLOBALSINDEX);
    if (lua_istable(L, -1)) {
        lua_getfield(L, -1, name);
        if (lua_iscfunction(L, -1) && lua_tocfunction(L, -1) != function) {
            if (keepOld) {
                lua_pushcclosure(L, function, 1);
            } else {
                lua_pop(L, 1);
                lua_pushcfunction(L, function);
            }
            lua_setfield(L, -2, name);
        } else {
            lua_pop(L, 1);
        }
    }
    lua_pop(L, 1);
}

}  // namespace

void install(lua_State* L) {
    replace(L, LUA_STRLIBNAME, "rep", rep);
    replace(L, LUA_TABLIBNAME, "insert", insert);
    replace(L, LUA_TABLIBNAME, "remove", remove);
    replace(L, LUA_TABLIBNAME, "sort", sort);
    replace(L, LUA_TABLIBNAME, "foreach", foreach);
    replace(L, LUA_TABLIBNAME, "foreachi", foreachi);
    replace(L, LUA_OSLIBNAME, "date", date, true);
    replace(L, nullptr, "print", print);
}

}  // namespace LuaLibraryBounds
