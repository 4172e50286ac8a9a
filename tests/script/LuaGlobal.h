// @file A global of the tutorial Lua state read as a number, for the tutorial tests.
#pragma once

extern "C" {
#include <lua.h>
}

#include "script/cLuaManager.h"

namespace scripttest {

/// The global as a number (0 when unset).
inline double luaGlobal(const char* name) {
    lua_State* L = cLuaManager::m_pSelfInstance->getLuaState();
    lua_getglobal(L, name);
    const double value = lua_tonumber(L, -1);
    lua_pop(L, 1);
    return value;
}

}  // namespace scripttest
