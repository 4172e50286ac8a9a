// @file Tests of the binding's type registration: tolua_usertype2 leaves the registry as tolua_usertype does.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}
#include <tolua++.h>

#include "script/binding/LuaTypeTables.h"

namespace {

/// The value at `index` as text: a C function by its address and by whether it is the registry's collector
/// closure, an object by the first registry name that holds it (or its kind).
std::string valueText(lua_State* L, int index, const std::map<const void*, std::string>& named) {
    index = index > 0 ? index : lua_gettop(L) + index + 1;
    switch (lua_type(L, index)) {
        case LUA_TSTRING: return std::string("s:") + lua_tostring(L, index);
        case LUA_TBOOLEAN: return lua_toboolean(L, index) ? "true" : "false";
        case LUA_TFUNCTION: {
            lua_getfield(L, LUA_REGISTRYINDEX, "tolua_gc_event");
            const bool collector = lua_rawequal(L, -1, index) != 0;
            lua_pop(L, 1);
            const bool upvalue = lua_getupvalue(L, index, 1) != nullptr;
            if (upvalue) lua_pop(L, 1);
            return "f:" + std::to_string(reinterpret_cast<std::uintptr_t>(lua_tocfunction(L, index))) +
                   (collector ? ":collector" : "") + (upvalue ? ":upvalues" : "");
        }
        case LUA_TTABLE: {
            auto it = named.find(lua_topointer(L, index));
            return it != named.end() ? "t:" + it->second : "t";
        }
        default: return lua_typename(L, lua_type(L, index));
    }
}

/// The table at `index`: its entries as sorted "key=value" lines.
std::vector<std::string> entries(lua_State* L, int index, const std::map<const void*, std::string>& named) {
    index = index > 0 ? index : lua_gettop(L) + index + 1;
    std::vector<std::string> lines;
    lua_pushnil(L);
    while (lua_next(L, index) != 0) {
        lines.push_back(valueText(L, -2, named) + "=" + valueText(L, -1, named));
        lua_pop(L, 1);
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

/// What the registration left: every named table of the registry (its entries, its metatable), the registry's
/// other entries, the bases table, and how many closures the metatables share.
std::vector<std::string> describe(lua_State* L) {
    std::map<const void*, std::string> named;
    lua_pushnil(L);
    while (lua_next(L, LUA_REGISTRYINDEX) != 0) {
        if (lua_type(L, -2) == LUA_TSTRING && lua_istable(L, -1)) named[lua_topointer(L, -1)] = lua_tostring(L, -2);
        lua_pop(L, 1);
    }
    std::vector<std::string> out;
    std::map<const void*, int> closures;
    lua_pushnil(L);
    while (lua_next(L, LUA_REGISTRYINDEX) != 0) {
        const std::string key = valueText(L, -2, named);
        out.push_back("registry " + key + "=" + valueText(L, -1, named));
        if (lua_type(L, -2) == LUA_TSTRING && lua_istable(L, -1)) {
            for (const std::string& line : entries(L, -1, named)) out.push_back(key + " " + line);
            if (lua_getmetatable(L, -1)) {
                out.push_back(key + " meta " + valueText(L, -1, named));
                lua_pop(L, 1);
            }
            lua_pushnil(L);
            while (lua_next(L, -2) != 0) {
                if (lua_isfunction(L, -1)) ++closures[lua_topointer(L, -1)];
                lua_pop(L, 1);
            }
        }
        lua_pop(L, 1);
    }
    int shared = 0;
    for (const auto& each : closures) shared += each.second > 1 ? each.second : 0;
    out.push_back("shared closures " + std::to_string(shared));
    lua_getfield(L, LUA_REGISTRYINDEX, "tolua_super");
    lua_pushnil(L);
    while (lua_next(L, -2) != 0) {
        for (const std::string& line : entries(L, -1, named)) out.push_back("super " + valueText(L, -2, named) + " " + line);
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
    std::sort(out.begin(), out.end());
    return out;
}

TEST(LuaTypeTables, RegistersAsToluaDoes) {
    const std::vector<std::string> names = {
        "Alpha", "Beta", "gfx::Node", "Alpha", "const Gamma", "Gamma", "std::vector<int>", std::string(130, 'x')};
    lua_State* plain = luaL_newstate();
    lua_State* sized = luaL_newstate();
    tolua_open(plain);
    tolua_open(sized);
    for (const std::string& name : names) {
        tolua_usertype(plain, name.c_str());
        tolua_usertype2(sized, name.c_str());
    }
    tolua_usertypes_done2(sized);
    EXPECT_EQ(0, lua_gettop(sized));
    const std::vector<std::string> expected = describe(plain);
    EXPECT_EQ(expected, describe(sized));
    // Classes made of the registered types map their bases alike.
    for (lua_State* L : {plain, sized}) {
        tolua_module(L, nullptr, 0);
        tolua_beginmodule(L, nullptr);
        tolua_cclass(L, "Alpha", "Alpha", "", nullptr);
        tolua_cclass(L, "Beta", "Beta", "Alpha", nullptr);
        tolua_endmodule(L);
    }
    EXPECT_EQ(describe(plain), describe(sized));
    EXPECT_NE(expected, describe(plain));
    lua_close(plain);
    lua_close(sized);
}

}  // namespace
