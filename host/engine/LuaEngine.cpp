// @file The engine's Lua engine base.
#include "host/engine/LuaEngine.h"

#include <cmath>
#include <string>

extern "C" {
#include <lauxlib.h>
#include <lualib.h>
}

#include "host/engine/LuaGuard.h"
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
    // While a call into the state runs (a script ended its owner), the state closes when that call returns.
    if (L_) closeGuardedState(L_);
    L_ = nullptr;
}

bool LuaEngine::init(lua_CFunction binding) {
    if (L_) return true;
    L_ = newGuardedState("first Lua state");
    if (!L_) return false;
    // The collector rests while the libraries and the binding are registered: nothing they build is garbage
    // yet, and its steps would walk the growing tables again and again.
    lua_gc(L_, LUA_GCSTOP, 0);
    LuaEntry entry(L_, "opening the libraries");
    entry.run([this, binding](lua_State* L) {
        openLibraries(L);
        hardenBaseLibrary(L);
        if (binding) {
            lua_pushcfunction(L, binding);
            if (lua_pcall(L, 0, 0, 0) != 0) lua_pop(L, 1);
        }
        pushHandlerTable(L);
    });
    lua_gc(L_, LUA_GCRESTART, 0);
    return true;
}

void LuaEngine::openLibraries(lua_State* L) { luaL_openlibs(L); }

void LuaEngine::removeScriptObjectByObject(Ref* object) {
    if (!L_) return;
    LuaEntry entry(L_, "forgetting an ended object");
    entry.run([object](lua_State* L) { removeObjectByReferenceId(L, object); });
}

void LuaEngine::addLuaLoader(lua_CFunction loader) {
    if (!L_ || !loader) return;
    LuaEntry entry(L_, "adding a loader");
    entry.run([loader](lua_State* L) {
        lua_getglobal(L, "package");
        if (!lua_istable(L, -1)) return;
        lua_getfield(L, -1, "loaders");  // [package] [loaders]
        if (!lua_istable(L, -1)) return;
        const int count = static_cast<int>(lua_objlen(L, -1));
        lua_pushcfunction(L, loader);
        lua_rawseti(L, -2, count + 1);
    });
}

void LuaEngine::addSearchPath(const char* folder) {
    if (!L_ || !folder) return;
    LuaEntry entry(L_, "adding a search path");
    entry.run([folder](lua_State* L) {
        lua_getglobal(L, "package");
        if (!lua_istable(L, -1)) return;
        lua_getfield(L, -1, "path");  // [package] [path]
        const char* old = lua_tostring(L, -1);
        lua_pushfstring(L, "%s;%s/?.lua", old ? old : "", folder);
        lua_setfield(L, -3, "path");
    });
}

int LuaEngine::refFunction(int index) {
    if (!L_ || !lua_isfunction(L_, index)) return 0;
    const int handler = nextHandler_++;
    lua_pushvalue(L_, index);
    LuaEntry entry(L_, "storing a handler");
    const bool stored = entry.run(
        [handler](lua_State* L) {
            pushHandlerTable(L);  // [function] [table]
            lua_pushinteger(L, handler);
            lua_pushvalue(L, 1);
            lua_rawset(L, -3);
        },
        1);
    return stored ? handler : 0;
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
    // Clearing a key allocates nothing: safe outside a protected call.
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
    if (base < 0) return 0.0;
    double result = 0.0;
    LuaEntry entry(L_, "handler call");
    entry.run(
        [this, handler, numArgs, &result](lua_State* L) {
            if (!pushFunctionByHandler(handler)) return;
            lua_insert(L, 1);  // [function] [args...]
            lua_call(L, numArgs, 1);
            result = resultAsNumber(L, -1);
        },
        numArgs);
    lua_settop(L_, base);
    return result;
}

int LuaEngine::executeString(const char* codes) {
    if (!L_ || !codes) return 1;
    LuaEntry entry(L_, "text chunk");
    const bool ok = entry.run([codes](lua_State* L) {
        if (luaL_loadbuffer(L, codes, std::char_traits<char>::length(codes), "[string]") != 0) lua_error(L);
        lua_call(L, 0, 0);
    });
    return ok ? 0 : 1;
}

int LuaEngine::executeGlobalFunction(const char* functionName) {
    if (!L_ || !functionName) return 0;
    int result = 0;
    LuaEntry entry(L_, functionName);
    entry.run([functionName, &result](lua_State* L) {
        lua_getglobal(L, functionName);
        if (!lua_isfunction(L, -1)) return;
        lua_call(L, 0, 1);
        result = toInt(resultAsNumber(L, -1));
    });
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
