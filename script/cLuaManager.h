// @file The second Lua state: tutorial scripts as coroutines of one state with the module "PT".
#pragma once

#include <cstddef>
#include <memory>
#include <string>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "host/engine/Node.h"

class cLuaManager;
class cLuaScript;

/// Ends a script for its owner: at once, or, while a call runs in the script (a native function that the script
/// called dropped it), when that call returns.
struct cLuaScriptDeleter {
    void operator()(cLuaScript* script) const;
};
/// The one owner of a script.
using cLuaScriptPtr = std::unique_ptr<cLuaScript, cLuaScriptDeleter>;

/// One tutorial script: a coroutine (a thread of the manager's state) with one file loaded into it.
///
/// Points of attention:
/// - Owned by one `cLuaScriptPtr` (the tutorial manager's main script, the runtime's step script). The thread is
///   held by a registry reference while the script lives; the script ends it and unlinks itself when it goes.
/// - A manager that goes first detaches its scripts: they keep no thread and act as scripts without a state.
/// - Dropped while one of its calls runs, the script lives until that call returns (nothing else may use it).
/// - A coroutine that ended or failed stays dead: later resumes do nothing; a running one is not resumed again.
/// - `CallFn` calls a global function of the coroutine by a protected call on the manager's own thread (not by
///   resuming, not on the coroutine): a function that yields fails there, and a suspended coroutine stays as it
///   was. A script without a thread answers -1.
/// - Every call into the state is bounded (gfx::LuaEntry): past its budget or the memory cap a call fails with a
///   log line; a resumed coroutine that fails so is dead.
/// - The error text keeps at most 255 characters.
/// - Main thread only.
class cLuaScript {
public:
    /// States (`getState`).
    enum { kStateResumed = 2, kStateCreated = 3 };
    static const size_t kErrorSize = 256;

    explicit cLuaScript(cLuaManager* manager);
    /// Use `cLuaScriptDeleter` (a `cLuaScriptPtr`) for a script whose calls may still run.
    virtual ~cLuaScript();
    cLuaScript(const cLuaScript&) = delete;
    cLuaScript& operator=(const cLuaScript&) = delete;

    /// Resumes the suspended (or not yet started) coroutine with one number; nothing without a thread, once it is
    /// dead or while it runs.
    void Resume(float value);
    /// Yields the running coroutine with one value: only as `return script->Wait();` of a native function that
    /// the coroutine called.
    int Wait();
    /// Adds the step to the elapsed counter; resumes nothing.
    void Update(int step) { m_elapsed += step; }
    /// Reads the file through the renderer's search paths, compiles it into the coroutine and, when asked,
    /// resumes it with 0. False with "Syntax Error..." in the error text when missing, not compiling, a binary
    /// chunk, or a name that is not relative inside the script folders (refused with a log line). A step
    /// ("Script/...") is read only when its resolved path lies inside the search folder's "Script", any other
    /// name inside the search folder (a link out of the folder reads nothing, answered as a missing file).
    bool RunFile(const char* fileName, bool resumeNow);
    bool RunFile2(const char* fileName, bool resumeNow) { return RunFile(fileName, resumeNow); }
    /// Compiles the text as "Console" and runs it where the entry functions run (a yield fails there): 0, or -1
    /// on a compile error.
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
    /// A call of the script is running (a native function it called is on the stack).
    bool isRunning() const { return m_callDepth > 0; }
    cLuaScript* getNext() const { return m_next; }

private:
    friend class cLuaManager;
    friend struct cLuaScriptDeleter;

    /// The state the entry functions are called in: the coroutine, or the manager's state once the coroutine
    /// failed (its frames are then left as the error found them).
    lua_State* callState() const;
    /// Fetches the function, pushes the values (pushArgs), calls; see CallFn (an error text starts
    /// "<kind>: <function> Lua:").
    template <class PushArgs>
    int callFunction(const char* function, const char* kind, PushArgs pushArgs);
    void setErrorText(const char* prefix, const char* message);
    /// Brackets every call into the coroutine; the last `leaveCall` ends a dropped script (nothing may touch it
    /// after that).
    void enterCall() { ++m_callDepth; }
    void leaveCall();
    /// The manager's state closes: no thread from now on.
    void detach();

    cLuaManager* m_manager = nullptr;  ///< the manager that made it (not owned), null once detached
    cLuaScript* m_next = nullptr;      ///< next in the manager's list
    int m_state = kStateCreated;       ///< kStateCreated / kStateResumed
    int m_elapsed = 0;                 ///< sum of the Update steps
    lua_State* m_thread = nullptr;     ///< the coroutine, null without a manager state
    int m_threadRef = LUA_NOREF;       ///< registry reference that keeps the coroutine
    bool m_dead = false;               ///< the coroutine ended or failed
    int m_callDepth = 0;               ///< calls into the coroutine in progress
    bool m_dropped = false;            ///< its owner let it go while a call ran
    char m_errorText[kErrorSize];      ///< zero-terminated
};

/// Owns the second Lua state (the restricted library set of the first state and the module "PT") and lists the
/// live scripts it made, newest first (the list does not own them). The constructor makes it the process-wide
/// instance (`m_pSelfInstance`); the tutorial manager owns the one it made, a test or an embedder the one it made.
///
/// Points of attention:
/// - The destructor detaches every script still listed, then closes the state.
/// - `dofile`, `loadfile` and `require` read plain files of "Script/" by relative names; binary chunks are
///   refused everywhere.
/// - Main thread only.
class cLuaManager : public gfx::Node {
public:
    /// The folder of the tutorial scripts that the state's own loaders read.
    static constexpr const char* kScriptFolder = "Script";

    cLuaManager();
    ~cLuaManager() override;

    /// The newest live manager, or null: a read-only view; a manager that ends gives the place back to the one
    /// made before it.
    static cLuaManager* const& m_pSelfInstance;

    /// A new script put at the front of the list, owned by the caller.
    cLuaScriptPtr CreateScript();
    /// Removes the script from the list (nothing when absent).
    void UnlinkScript(cLuaScript* script);
    /// `cLuaScript::Update` (step) on every script, front to back.
    void Update(int step);

    lua_State* getLuaState() const { return m_state; }
    cLuaScript* getFirstScript() const { return m_head; }
    /// The script whose coroutine is `thread`, or null.
    cLuaScript* findScript(lua_State* thread) const;

    /// Reads "Script/<name>" as plain text for the state's loaders (a name `LuaSandbox::isSafeScriptName` takes,
    /// resolved inside the folder: `LuaSandbox::readScriptInFolder`).
    static bool readScriptFile(const char* name, std::string& text, std::string& reason);

private:
    lua_State* m_state = nullptr;  ///< owned, null when it could not be made
    cLuaScript* m_head = nullptr;  ///< newest first, not owned
};
