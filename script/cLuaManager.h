// @file The second Lua state: tutorial scripts as coroutines of one state with the module "PT".
#pragma once

#include <cstddef>

extern "C" {
#include <lua.h>
}

#include "host/engine/Node.h"

class cLuaManager;

/// One tutorial script: a coroutine (a thread of the manager's state) with one file loaded into it.
///
/// Points of attention:
/// - The thread stays on the manager state's stack while the script lives (that keeps it from being
///   collected); the destructor removes it there and unlinks the script.
/// - A coroutine that ended or failed stays dead: later resumes do nothing.
/// - `CallFn` calls a global function by a protected call (not by resuming): a function that yields fails
///   there. A script without a thread answers -1.
/// - The error text keeps at most 255 characters.
/// - Main thread only.
class cLuaScript {
public:
    /// States (`getState`).
    enum { kStateResumed = 2, kStateCreated = 3 };
    static const size_t kErrorSize = 256;

    explicit cLuaScript(cLuaManager* manager);
    virtual ~cLuaScript();
    cLuaScript(const cLuaScript&) = delete;
    cLuaScript& operator=(const cLuaScript&) = delete;

    /// Resumes the coroutine with one number (nothing without a thread or once it is dead).
    void Resume(float value);
    /// Yields the running coroutine with one value: only as `return script->Wait();` of a native function that
    /// the coroutine called.
    int Wait();
    /// Adds the step to the elapsed counter; resumes nothing.
    void Update(int step) { m_elapsed += step; }
    /// Reads the file through the renderer's search paths, compiles it into the coroutine and, when asked,
    /// resumes it with 0. False with "Syntax Error..." in the error text when missing or not compiling.
    bool RunFile(const char* fileName, bool resumeNow);
    bool RunFile2(const char* fileName, bool resumeNow) { return RunFile(fileName, resumeNow); }
    /// Compiles the text as "Console" and calls the bottom value of the stack with the others: 0, or -1 on a
    /// compile error.
    int RunString(const char* text);

    /// Calls the global function with one number / a float / the numbers of a list / a text; its result
    /// truncated toward zero (0 for a non-number), -1 on a call error (the error text is the prefix
    /// "Error: %s Lua:" or "Runtime Error: %s Lua:" followed by the message).
    int CallFn(const char* function, int value);
    int CallFn(const char* function, float value);
    int CallFn(const char* function, const int* values, int count);
    int CallFn(const char* function, const char* text, int length);

    /// Sets the error text to the prefix and the message on top of the stack (popped) or
    /// "(error with no message)".
    void FormatError(const char* prefix);
    void OutputError() {}

    const char* getErrorText() const { return m_errorText; }
    int getState() const { return m_state; }
    int getElapsed() const { return m_elapsed; }
    lua_State* getThread() const { return m_thread; }
    bool isDead() const { return m_dead; }
    cLuaScript* getNext() const { return m_next; }

private:
    friend class cLuaManager;

    /// The state the entry functions are called in: the coroutine, or the manager's state once the coroutine
    /// failed (its frames are then left as the error found them).
    lua_State* callState() const;
    /// Fetches the function, pushes the values (pushArgs), calls; see CallFn.
    template <class PushArgs>
    int callFunction(const char* function, const char* prefix, PushArgs pushArgs);
    void setErrorText(const char* prefix, const char* message);

    cLuaManager* m_manager = nullptr;  ///< owner
    cLuaScript* m_next = nullptr;      ///< next in the manager's list
    int m_state = kStateCreated;       ///< kStateCreated / kStateResumed
    int m_elapsed = 0;                 ///< sum of the Update steps
    lua_State* m_thread = nullptr;     ///< the coroutine, null without a manager state
    bool m_dead = false;               ///< the coroutine ended or failed
    char m_errorText[kErrorSize];      ///< zero-terminated
};

/// Owns the second Lua state (the standard libraries and the module "PT") and the list of live scripts,
/// newest first. The constructor makes it the process-wide instance (`m_pSelfInstance`).
///
/// Points of attention:
/// - The destructor destroys every script still listed, then closes the state.
/// - Main thread only.
class cLuaManager : public gfx::Node {
public:
    cLuaManager();
    ~cLuaManager() override;

    static cLuaManager* m_pSelfInstance;

    /// A new script put at the front of the list (owned by the caller, who deletes it).
    cLuaScript* CreateScript();
    /// Removes the script from the list (nothing when absent).
    void UnlinkScript(cLuaScript* script);
    /// `cLuaScript::Update` (step) on every script, front to back.
    void Update(int step);

    lua_State* getLuaState() const { return m_state; }
    cLuaScript* getFirstScript() const { return m_head; }
    /// The script whose coroutine is `thread`, or null.
    cLuaScript* findScript(lua_State* thread) const;

private:
    lua_State* m_state = nullptr;  ///< owned, null when it could not be made
    cLuaScript* m_head = nullptr;  ///< newest first
};
