// @file Conversions shared by the bound functions of the script binding.
#include "script/binding/LuaBindingSupport.h"

extern "C" {
#include <lauxlib.h>
}
#include <tolua++.h>

namespace {

bool beyondTop(lua_State* L, int index) { return index > lua_gettop(L); }

}  // namespace

int push_table_instance(lua_State* L, int index) {
    if (!lua_istable(L, index)) return 0;
    lua_pushstring(L, ".c_instance");
    lua_gettable(L, index);
    if (!lua_isuserdata(L, -1)) {
        lua_pop(L, 1);
        return 0;
    }
    lua_replace(L, index);
    return 1;
}

void* tolua_tousertype2(lua_State* L, int index) {
    if (beyondTop(L, index)) return nullptr;
    if (lua_istable(L, index) && !push_table_instance(L, index)) return nullptr;
    if (!lua_isuserdata(L, index) || lua_islightuserdata(L, index)) return nullptr;
    return tolua_tousertype(L, index, nullptr);
}

const char* tolua_tostring2(lua_State* L, int index) {
    if (beyondTop(L, index)) return nullptr;
    return lua_tostring(L, index);
}

void* tolua_touserdata2(lua_State* L, int index) {
    if (beyondTop(L, index)) return nullptr;
    if (lua_islightuserdata(L, index)) return lua_touserdata(L, index);
    return tolua_tousertype2(L, index);
}

std::string toLuaStringArg(lua_State* L, int index) {
    const char* text = beyondTop(L, index) ? nullptr : tolua_tostring(L, index, nullptr);
    return text ? text : "";
}
