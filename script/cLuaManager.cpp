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
#include "host/render/Q7Log.h"
#include "script/CLuaSandbox.h"
#include "script/LiveInstances.h"
#include "script/LuaScriptLib.h"

namespace {

/// The newest live manager (not owned).
cLuaManager* s_currentManager = nullptr;
void publishManager(cLuaManager* manager) { s_currentManager = manager; }
using LiveManagers = LiveInstances<cLuaManager, &publishManager>;

const char kNoMessage[] = "(error with no message)";

}  // namespace

cLuaManager* const& cLuaManager::m_pSelfInstance = s_currentManager;

// --- cLuaScript ---

void cLuaScriptDeleter::operator()(cLuaScript* script) const {
    if (!script) return;
    if (script->m_callDepth > 0) {
        script->m_dropped = true;  // the running call ends it
        return;
    }
    delete script;
}

cLuaScript::cLuaScript(cLuaManager* manager) : m_manager(manager) {
    setErrorText("No error.\n", "");
    lua_State* L = manager ? manager->getLuaState() : nullptr;
    if (!L || !lua_checkstack(L, 3)) return;
    m_thread = lua_newthread(L);
    m_threadRef = luaL_ref(L, LUA_REGISTRYINDEX);  // keeps the coroutine; pops it
    lua_pushlightuserdata(L, m_thread);
    lua_pushlightuserdata(L, this);
    lua_rawset(L, LUA_GLOBALSINDEX);
}

cLuaScript::~cLuaScript() {
    if (m_manager) m_manager->UnlinkScript(this);
    lua_State* L = m_manager ? m_manager->getLuaState() : nullptr;
    if (L && m_thread && lua_checkstack(L, 2)) {
        lua_pushlightuserdata(L, m_thread);
        lua_pushnil(L);
        lua_rawset(L, LUA_GLOBALSINDEX);
        luaL_unref(L, LUA_REGISTRYINDEX, m_threadRef);
    }
    m_thread = nullptr;
}

void cLuaScript::detach() {
    m_manager = nullptr;
    m_next = nullptr;
    m_thread = nullptr;
    m_threadRef = LUA_NOREF;
    m_dead = true;
}

void cLuaScript::leaveCall() {
    if (--m_callDepth == 0 && m_dropped) delete this;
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
    // A running coroutine (this call comes from a native function it called) cannot be resumed.
    if (!m_thread || m_dead || m_callDepth > 0) return;
    const int status = lua_status(m_thread);
    if (status != LUA_YIELD && (status != 0 || lua_gettop(m_thread) == 0)) return;  // nothing loaded to run
    m_state = kStateResumed;
    enterCall();
    // A suspended coroutine gets exactly one value back from its yield: drop the values it yielded.
    if (status == LUA_YIELD) lua_settop(m_thread, 0);
    lua_pushnumber(m_thread, value);
    const int result = lua_resume(m_thread, 1);
    if (result != LUA_YIELD) {
        // Ended or failed: nothing is resumed again, and the results or the message are not kept.
        m_dead = true;
        if (result == 0) lua_settop(m_thread, 0);
    }
    leaveCall();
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
    if (!LuaSandbox::isSafeScriptName(fileName, std::strlen(fileName))) {
        Q7Log("cLuaScript: refused script file \"%s\" (not a relative name inside the script folders)", fileName);
        setErrorText("Syntax Error", kNoMessage);
        return false;
    }
    // A step ("Script/...") stays inside the script folder, a main script of the table inside its search folder.
    const std::string name = fileName;
    const std::string prefix = std::string(cLuaManager::kScriptFolder) + "/";
    const bool step = name.compare(0, prefix.size(), prefix) == 0;
    std::string text;
    if (!LuaSandbox::readScriptInFolder(step ? cLuaManager::kScriptFolder : "", step ? name.substr(prefix.size()) : name,
                                        text)) {
        setErrorText("Syntax Error", kNoMessage);
        return false;
    }
    const int status = LuaSandbox::loadChunk(m_thread, text.data(), text.size(), fileName);
    if (status != 0) {
        FormatError("Syntax Error");
        return false;
    }
    // The chunk may drop its own script: nothing touches it after the resume.
    if (resumeNow) Resume(0.0f);
    return true;
}

int cLuaScript::RunString(const char* text) {
    lua_State* L = callState();
    if (!L || !text) return -1;
    if (LuaSandbox::loadChunk(L, text, std::strlen(text), "Console") != 0) {
        FormatError("Syntax Error");
        return -1;
    }
    enterCall();
    if (lua_pcall(L, lua_gettop(L) - 1, 0, 0) != 0) lua_pop(L, 1);
    leaveCall();
    return 0;
}

template <class PushArgs>
int cLuaScript::callFunction(const char* function, const char* prefix, PushArgs pushArgs) {
    lua_State* L = callState();
    if (!L || !function || !lua_checkstack(L, 2)) return -1;
    enterCall();
    const int top = lua_gettop(L);
    // A raw look-up: a metatable a script gave the globals runs nowhere outside a protected call.
    lua_pushstring(L, function);
    lua_rawget(L, LUA_GLOBALSINDEX);
    const int count = pushArgs(L);
    int result = -1;
    if (lua_pcall(L, count, 1, 0) != 0) {
        char formatted[kErrorSize];
        std::snprintf(formatted, sizeof(formatted), prefix, function);
        FormatError(formatted);
    } else {
        result = lua_type(L, -1) == LUA_TNUMBER ? gfx::LuaEngine::toInt(lua_tonumber(L, -1)) : 0;
    }
    lua_settop(L, top);
    leaveCall();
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

bool cLuaManager::readScriptFile(const char* name, std::string& text, std::string& reason) {
    text.clear();
    // A refused name answers as a missing file.
    if (!name || !LuaSandbox::isSafeScriptName(name, std::strlen(name)) ||
        !LuaSandbox::readScriptInFolder(kScriptFolder, name, text)) {
        reason = LuaSandbox::kNoScriptFile;
        return false;
    }
    return true;
}

cLuaManager::cLuaManager() {
    LiveManagers::add(this);
    m_state = luaL_newstate();
    if (!m_state) return;
    LuaSandbox::openRestrictedLibraries(m_state, &cLuaManager::readScriptFile);
    LuaSandbox::addScriptLoader(m_state, &cLuaManager::readScriptFile);
    LuaOpenScriptLib(m_state);
}

cLuaManager::~cLuaManager() {
    // The scripts belong to their owners: they only lose their coroutines.
    while (cLuaScript* script = m_head) {
        m_head = script->m_next;
        script->detach();
    }
    if (m_state) lua_close(m_state);
    m_state = nullptr;
    LiveManagers::remove(this);
}

cLuaScriptPtr cLuaManager::CreateScript() {
    cLuaScriptPtr script(new cLuaScript(this));
    script->m_next = m_head;
    m_head = script.get();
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
