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
#include "host/engine/LuaGuard.h"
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

/// The registry's table of the state's scripts (thread -> script, as light user values), keyed by the address of
/// this byte: no script reaches it (the globals would show the script's address and let a script rewrite it).
const char kScripts = 0;

void pushScriptTable(lua_State* L) {
    lua_pushlightuserdata(L, const_cast<char*>(&kScripts));
    lua_rawget(L, LUA_REGISTRYINDEX);
    if (lua_istable(L, -1)) return;
    lua_pop(L, 1);
    lua_newtable(L);
    lua_pushlightuserdata(L, const_cast<char*>(&kScripts));
    lua_pushvalue(L, -2);
    lua_rawset(L, LUA_REGISTRYINDEX);
}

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
    if (!L) return;
    gfx::LuaEntry entry(L, "creating a script");
    entry.run([this](lua_State* S) {
        lua_State* thread = lua_newthread(S);
        const int ref = luaL_ref(S, LUA_REGISTRYINDEX);  // keeps the coroutine; pops it
        pushScriptTable(S);
        lua_pushlightuserdata(S, thread);
        lua_pushlightuserdata(S, this);
        lua_rawset(S, -3);
        lua_pop(S, 1);
        m_thread = thread;
        m_threadRef = ref;
    });
}

cLuaScript::~cLuaScript() {
    if (m_manager) m_manager->UnlinkScript(this);
    lua_State* L = m_manager ? m_manager->getLuaState() : nullptr;
    if (L && m_thread) {
        gfx::LuaEntry entry(L, "ending a script");
        entry.run([thread = m_thread, ref = m_threadRef](lua_State* S) {
            pushScriptTable(S);
            lua_pushlightuserdata(S, thread);
            lua_pushnil(S);
            lua_rawset(S, -3);
            lua_pop(S, 1);
            luaL_unref(S, LUA_REGISTRYINDEX, ref);
        });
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
    {
        gfx::LuaEntry entry(m_thread, "resuming a script");
        // A suspended coroutine gets exactly one value back from its yield: drop the values it yielded.
        if (status == LUA_YIELD) lua_settop(m_thread, 0);
        lua_pushnumber(m_thread, value);
        const int result = lua_resume(m_thread, 1);
        // A coroutine that yielded or ended after the budget was spent (in a native function it called) fails
        // as any past its budget.
        if (result != LUA_YIELD || entry.budgetSpent()) {
            // Ended or failed: nothing is resumed again, and the results or the message are not kept.
            m_dead = true;
            if (result != 0 && result != LUA_YIELD) {
                entry.failed(m_thread, result);
            } else {
                lua_settop(m_thread, 0);
                if (entry.budgetSpent()) entry.failedPastBudget();
            }
        }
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
    bool loaded = false;
    {
        // Compiled in a protected call of the manager's state, then handed to the coroutine.
        gfx::LuaEntry entry(m_manager->getLuaState(), fileName);
        lua_State* thread = m_thread;
        loaded = entry.run([thread, &text, fileName](lua_State* S) {
            if (LuaSandbox::loadChunk(S, text.data(), text.size(), fileName) != 0) lua_error(S);
            lua_xmove(S, thread, 1);
        });
        if (!loaded) setErrorText("Syntax Error", entry.message().c_str());
    }
    if (!loaded) return false;
    // The chunk may drop its own script: nothing touches it after the resume.
    if (resumeNow) Resume(0.0f);
    return true;
}

int cLuaScript::RunString(const char* text) {
    lua_State* L = m_thread && m_manager ? m_manager->getLuaState() : nullptr;
    if (!L || !text) return -1;
    bool compiled = true;
    enterCall();
    {
        // Where a yield fails, as the calls of the entry functions.
        gfx::LuaEntry entry(L, "Console");
        if (!entry.run([text, &compiled](lua_State* S) {
                if (LuaSandbox::loadChunk(S, text, std::strlen(text), "Console") != 0) {
                    compiled = false;
                    lua_error(S);
                }
                lua_call(S, 0, 0);
            }) &&
            !compiled)
            setErrorText("Syntax Error", entry.message().c_str());
    }
    leaveCall();
    return compiled ? 0 : -1;
}

template <class PushArgs>
int cLuaScript::callFunction(const char* function, const char* kind, PushArgs pushArgs) {
    lua_State* L = m_thread && m_manager ? m_manager->getLuaState() : nullptr;
    if (!L || !function) return -1;
    int result = -1;
    enterCall();
    {
        // The call runs on the manager's own thread, not on the coroutine: a function that yields fails there,
        // and a suspended coroutine stays as it was.
        gfx::LuaEntry entry(L, function);
        const int ref = m_threadRef;
        const bool ok = entry.run([ref, function, &pushArgs, &result](lua_State* S) {
            // The coroutine's globals, looked up raw as the coroutine itself would see them.
            lua_rawgeti(S, LUA_REGISTRYINDEX, ref);
            if (lua_isthread(S, -1)) lua_getfenv(S, -1);
            else lua_pushvalue(S, LUA_GLOBALSINDEX);
            lua_pushstring(S, function);
            lua_rawget(S, -2);
            const int count = pushArgs(S);
            lua_call(S, count, 1);
            result = lua_type(S, -1) == LUA_TNUMBER ? gfx::LuaEngine::toInt(lua_tonumber(S, -1)) : 0;
        });
        if (!ok) {
            char formatted[kErrorSize];
            std::snprintf(formatted, sizeof(formatted), "%s: %s Lua:", kind, function);
            setErrorText(formatted, entry.message().c_str());
            result = -1;
        }
    }
    leaveCall();
    return result;
}

int cLuaScript::CallFn(const char* function, int value) {
    return callFunction(function, "Error", [value](lua_State* L) {
        lua_pushnumber(L, value);
        return 1;
    });
}

int cLuaScript::CallFn(const char* function, float value) {
    return callFunction(function, "Runtime Error", [value](lua_State* L) {
        lua_pushnumber(L, value);
        return 1;
    });
}

int cLuaScript::CallFn(const char* function, const int* values, int count) {
    return callFunction(function, "Runtime Error", [values, count](lua_State* L) {
        if (!values || count <= 0) return 0;
        if (!lua_checkstack(L, count)) return 0;
        for (int i = 0; i < count; ++i) lua_pushnumber(L, values[i]);
        return count;
    });
}

int cLuaScript::CallFn(const char* function, const char* text, int length) {
    return callFunction(function, "Error", [text, length](lua_State* L) {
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
    m_state = gfx::newGuardedState("tutorial Lua state");
    if (!m_state) return;
    gfx::LuaEntry entry(m_state, "opening the libraries");
    entry.run([](lua_State* S) {
        LuaSandbox::openRestrictedLibraries(S, &cLuaManager::readScriptFile);
        LuaSandbox::addScriptLoader(S, &cLuaManager::readScriptFile);
        LuaOpenScriptLib(S);
    });
}

cLuaManager::~cLuaManager() {
    // The scripts belong to their owners: they only lose their coroutines.
    while (cLuaScript* script = m_head) {
        m_head = script->m_next;
        script->detach();
    }
    // Ended while a call into the state runs, the state closes when that call returns.
    if (m_state) gfx::closeGuardedState(m_state);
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
