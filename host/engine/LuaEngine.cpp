// @file The engine's Lua engine base.
#include "host/engine/LuaEngine.h"

#include <cmath>
#include <string>

extern "C" {
#include <lauxlib.h>
#include <lualib.h>
}

#include "host/engine/LuaRefMapping.h"

namespace gfx {

namespace {

const char kHandlerTable[] = "tolua_refid_func_mapping";

void pushHandlerTable(lua_State* L) { pushRegistryTable(L, kHandlerTable); }

}  // namespace

int LuaEngine::toInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0) return 2147483647;
    if (value <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(value);
}

LuaEngine::~LuaEngine() {
    if (L_) lua_close(L_);
    L_ = nullptr;
}

bool LuaEngine::init(lua_CFunction binding) {
    if (L_) return true;
    L_ = luaL_newstate();
    if (!L_) return false;
    openLibraries(L_);
    if (binding) {
        lua_pushcfunction(L_, binding);
        if (lua_pcall(L_, 0, 0, 0) != 0) lua_pop(L_, 1);
    }
    pushHandlerTable(L_);
    lua_pop(L_, 1);
    return true;
}

void LuaEngine::openLibraries(lua_State* L) { luaL_openlibs(L); }

void LuaEngine::removeScriptObjectByObject(Ref* object) { removeObjectByReferenceId(L_, object); }

void LuaEngine::addLuaLoader(lua_CFunction loader) {
    if (!L_ || !loader) return;
    const int top = lua_gettop(L_);
    lua_getglobal(L_, "package");
    if (lua_istable(L_, -1)) {
        lua_getfield(L_, -1, "loaders");  // [package] [loaders]
        if (lua_istable(L_, -1)) {
            const int count = static_cast<int>(lua_objlen(L_, -1));
            lua_pushcfunction(L_, loader);
            lua_rawseti(L_, -2, count + 1);
        }
    }
    lua_settop(L_, top);
}

void LuaEngine::addSearchPath(const char* folder) {
    if (!L_ || !folder) return;
    const int top = lua_gettop(L_);
    lua_getglobal(L_, "package");
    if (lua_istable(L_, -1)) {
        lua_getfield(L_, -1, "path");  // [package] [path]
        const char* old = lua_tostring(L_, -1);
        lua_pushfstring(L_, "%s;%s/?.lua", old ? old : "", folder);
        lua_setfield(L_, -3, "path");
    }
    lua_settop(L_, top);
}

int LuaEngine::refFunction(int index) {
    if (!L_ || !lua_isfunction(L_, index)) return 0;
    const int absolute = index > 0 || index <= LUA_REGISTRYINDEX ? index : lua_gettop(L_) + index + 1;
    const int handler = nextHandler_++;
    pushHandlerTable(L_);
    lua_pushinteger(L_, handler);
    lua_pushvalue(L_, absolute);
    lua_rawset(L_, -3);
    lua_pop(L_, 1);
    return handler;
}

bool LuaEngine::pushFunctionByHandler(int handler) {
    if (!L_) return false;
    pushHandlerTable(L_);
    lua_pushinteger(L_, handler);
    lua_rawget(L_, -2);  // [table] [value]
    lua_remove(L_, -2);
    if (lua_isfunction(L_, -1)) return true;
    lua_pop(L_, 1);
    lua_pushnil(L_);
    return false;
}

void LuaEngine::removeScriptHandler(int handler) {
    if (!L_) return;
    pushHandlerTable(L_);
    lua_pushinteger(L_, handler);
    lua_pushnil(L_);
    lua_rawset(L_, -3);
    lua_pop(L_, 1);
}

int LuaEngine::reallocateScriptHandler(int handler) {
    if (!L_) return 0;
    if (!pushFunctionByHandler(handler)) {
        lua_pop(L_, 1);
        return 0;
    }
    const int id = refFunction(-1);
    lua_pop(L_, 1);
    removeScriptHandler(handler);
    return id;
}

double LuaEngine::resultAsNumber(lua_State* L, int index) {
    if (lua_type(L, index) == LUA_TNUMBER) return lua_tonumber(L, index);
    if (lua_isboolean(L, index)) return lua_toboolean(L, index) ? 1.0 : 0.0;
    return 0.0;
}

double LuaEngine::executeFunctionByHandler(int handler, int numArgs) {
    if (!L_) return 0.0;
    const int base = lua_gettop(L_) - numArgs;
    if (!pushFunctionByHandler(handler)) {
        lua_settop(L_, base < 0 ? 0 : base);
        return 0.0;
    }
    lua_insert(L_, base + 1);  // [function] [args...]
    if (lua_pcall(L_, numArgs, 1, 0) != 0) {
        lua_settop(L_, base);
        return 0.0;
    }
    const double result = resultAsNumber(L_, -1);
    lua_settop(L_, base);
    return result;
}

int LuaEngine::executeString(const char* codes) {
    if (!L_ || !codes) return 1;
    const int top = lua_gettop(L_);
    int status = luaL_loadbuffer(L_, codes, std::char_traits<char>::length(codes), "[string]");
    if (status == 0) status = lua_pcall(L_, 0, 0, 0);
    lua_settop(L_, top);
    return status == 0 ? 0 : 1;
}

int LuaEngine::executeGlobalFunction(const char* functionName) {
    if (!L_ || !functionName) return 0;
    const int top = lua_gettop(L_);
    lua_getglobal(L_, functionName);
    if (!lua_isfunction(L_, -1) || lua_pcall(L_, 0, 1, 0) != 0) {
        lua_settop(L_, top);
        return 0;
    }
    const int result = toInt(resultAsNumber(L_, -1));
    lua_settop(L_, top);
    return result;
}

int LuaEngine::sendEvent(ScriptEvent* event) {
    if (!event || event->type != ScriptEvent::kScheduleEvent) return 0;
    return executeSchedule(event->handler, event->elapsed);
}

int LuaEngine::executeSchedule(int handler, float elapsed, Node* node) {
    (void)node;
    if (!L_) return 0;
    lua_pushnumber(L_, elapsed);
    return toInt(executeFunctionByHandler(handler, 1));
}

}  // namespace gfx
