// @file The second Lua state and its coroutine scripts.
#include "script/cLuaManager.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

extern "C" {
#include <lauxlib.h>
#include <lualib.h>
}

#include "host/engine/LuaEngine.h"
#include "host/render/Q7FileUtils.h"
#include "script/LuaScriptLib.h"

cLuaManager* cLuaManager::m_pSelfInstance = nullptr;

namespace {

const char kNoMessage[] = "(error with no message)";

}  // namespace

// --- cLuaScript ---

cLuaScript::cLuaScript(cLuaManager* manager) : m_manager(manager) {
    setErrorText("No error.\n", "");
    lua_State* L = manager ? manager->getLuaState() : nullptr;
    // Each live coroutine keeps a slot of the manager's stack: grow it first (Lua checks nothing itself).
    if (!L || !lua_checkstack(L, 3)) return;
    m_thread = lua_newthread(L);  // stays on the manager's stack
    lua_pushlightuserdata(L, m_thread);
    lua_pushlightuserdata(L, this);
    lua_settable(L, LUA_GLOBALSINDEX);
}

cLuaScript::~cLuaScript() {
    if (m_manager) m_manager->UnlinkScript(this);
    lua_State* L = m_manager ? m_manager->getLuaState() : nullptr;
    if (L && m_thread && lua_checkstack(L, 2)) {
        lua_pushlightuserdata(L, m_thread);
        lua_pushnil(L);
        lua_settable(L, LUA_GLOBALSINDEX);
        for (int i = 1; i <= lua_gettop(L); ++i) {
            if (lua_type(L, i) == LUA_TTHREAD && lua_tothread(L, i) == m_thread) {
                lua_remove(L, i);
                break;
            }
        }
    }
    m_thread = nullptr;
}

void cLuaScript::setErrorText(const char* prefix, const char* message) {
    std::snprintf(m_errorText, sizeof(m_errorText), "%s%s", prefix ? prefix : "", message ? message : "");
}

void cLuaScript::FormatError(const char* prefix) {
    lua_State* L = callState();
    if (L && lua_gettop(L) > 0 && lua_isstring(L, -1)) {
        setErrorText(prefix, lua_tostring(L, -1));
        lua_pop(L, 1);
        return;
    }
    setErrorText(prefix, kNoMessage);
}

lua_State* cLuaScript::callState() const {
    if (!m_thread) return nullptr;
    const int status = lua_status(m_thread);
    if (status == 0 || status == LUA_YIELD) return m_thread;
    return m_manager ? m_manager->getLuaState() : nullptr;
}

void cLuaScript::Resume(float value) {
    if (!m_thread || m_dead) return;
    m_state = kStateResumed;
    const int status = lua_status(m_thread);
    // A suspended coroutine gets exactly one value back from its yield: drop the values it yielded.
    if (status == LUA_YIELD) lua_settop(m_thread, 0);
    else if (lua_gettop(m_thread) == 0) return;  // nothing loaded to run
    lua_pushnumber(m_thread, value);
    const int result = lua_resume(m_thread, 1);
    if (result == LUA_YIELD) return;
    // Ended or failed: nothing is resumed again, and the results or the message are not kept.
    m_dead = true;
    if (result == 0) lua_settop(m_thread, 0);
}

int cLuaScript::Wait() {
    if (!m_thread) return 0;
    lua_pushnumber(m_thread, 0);
    return lua_yield(m_thread, 1);
}

bool cLuaScript::RunFile(const char* fileName, bool resumeNow) {
    if (!fileName || !m_thread) {
        setErrorText("Syntax Error", kNoMessage);
        return false;
    }
    unsigned long size = 0;
    unsigned char* data = Q7FileUtils::GetFileData(fileName, "rb", &size);
    if (!data) {
        setErrorText("Syntax Error", kNoMessage);
        return false;
    }
    const int status = luaL_loadbuffer(m_thread, reinterpret_cast<const char*>(data), size, fileName);
    delete[] data;
    if (status != 0) {
        FormatError("Syntax Error");
        return false;
    }
    if (resumeNow) Resume(0.0f);
    return true;
}

int cLuaScript::RunString(const char* text) {
    lua_State* L = callState();
    if (!L || !text) return -1;
    if (luaL_loadbuffer(L, text, std::strlen(text), "Console") != 0) {
        FormatError("Syntax Error");
        return -1;
    }
    if (lua_pcall(L, lua_gettop(L) - 1, 0, 0) != 0) lua_pop(L, 1);
    return 0;
}

template <class PushArgs>
int cLuaScript::callFunction(const char* function, const char* prefix, PushArgs pushArgs) {
    lua_State* L = callState();
    if (!L || !function) return -1;
    const int top = lua_gettop(L);
    lua_getglobal(L, function);
    const int count = pushArgs(L);
    if (lua_pcall(L, count, 1, 0) != 0) {
        char formatted[kErrorSize];
        std::snprintf(formatted, sizeof(formatted), prefix, function);
        FormatError(formatted);
        lua_settop(L, top);
        return -1;
    }
    const int result = lua_type(L, -1) == LUA_TNUMBER ? gfx::LuaEngine::toInt(lua_tonumber(L, -1)) : 0;
    lua_settop(L, top);
    return result;
}

int cLuaScript::CallFn(const char* function, int value) {
    return callFunction(function, "Error: %s Lua:", [value](lua_State* L) {
        lua_pushnumber(L, value);
        return 1;
    });
}

int cLuaScript::CallFn(const char* function, float value) {
    return callFunction(function, "Runtime Error: %s Lua:", [value](lua_State* L) {
        lua_pushnumber(L, value);
        return 1;
    });
}

int cLuaScript::CallFn(const char* function, const int* values, int count) {
    return callFunction(function, "Runtime Error: %s Lua:", [values, count](lua_State* L) {
        if (!values || count <= 0) return 0;
        if (!lua_checkstack(L, count)) return 0;
        for (int i = 0; i < count; ++i) lua_pushnumber(L, values[i]);
        return count;
    });
}

int cLuaScript::CallFn(const char* function, const char* text, int length) {
    return callFunction(function, "Error: %s Lua:", [text, length](lua_State* L) {
        lua_pushlstring(L, text ? text : "", text && length > 0 ? static_cast<size_t>(length) : 0);
        return 1;
    });
}

// --- cLuaManager ---

cLuaManager::cLuaManager() {
    m_pSelfInstance = this;
    m_state = luaL_newstate();
    if (!m_state) return;
    luaL_openlibs(m_state);
    LuaOpenScriptLib(m_state);
}

cLuaManager::~cLuaManager() {
    while (m_head) delete m_head;  // each destructor unlinks itself
    if (m_state) lua_close(m_state);
    m_state = nullptr;
    if (m_pSelfInstance == this) m_pSelfInstance = nullptr;
}

cLuaScript* cLuaManager::CreateScript() {
    cLuaScript* script = new cLuaScript(this);
    script->m_next = m_head;
    m_head = script;
    return script;
}

void cLuaManager::UnlinkScript(cLuaScript* script) {
    for (cLuaScript** link = &m_head; *link; link = &(*link)->m_next) {
        if (*link != script) continue;
        *link = script->m_next;
        script->m_next = nullptr;
        return;
    }
}

void cLuaManager::Update(int step) {
    for (cLuaScript* script = m_head; script; script = script->m_next) script->Update(step);
}

cLuaScript* cLuaManager::findScript(lua_State* thread) const {
    for (cLuaScript* script = m_head; script; script = script->m_next)
        if (script->m_thread == thread) return script;
    return nullptr;
}
