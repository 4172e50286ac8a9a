// @file The engine's Lua engine base: one Lua 5.1 state, its handler table, loaders and module path.
#pragma once

extern "C" {
#include <lua.h>
}

#include "host/engine/ScriptEngineManager.h"

namespace gfx {

class Node;

/// A script engine over one Lua 5.1 state. A subclass chooses the libraries (`openLibraries`), gives the
/// binding opener and may add package loaders; scheduled script entries arrive at `executeSchedule`.
///
/// Handler ids: a Lua function stored with `refFunction` gets an id (> 0) in the registry table
/// "tolua_refid_func_mapping"; `pushFunctionByHandler` pushes it back.
///
/// Points of attention:
/// - `init` calls the virtual `openLibraries`; call it after construction, never from a constructor.
/// - Every call into Lua here is protected; an error message is popped and the stack restored.
/// - Main thread only.
class LuaEngine : public ScriptEngineProtocol {
public:
    LuaEngine() = default;
    /// Closes the state.
    ~LuaEngine() override;
    LuaEngine(const LuaEngine&) = delete;
    LuaEngine& operator=(const LuaEngine&) = delete;

    /// Makes the state: `openLibraries`, the binding (`binding`, may be null) and the handler table.
    /// False (and no state) when the state cannot be made.
    bool init(lua_CFunction binding);
    lua_State* getLuaStack() const { return L_; }

    /// Appends a loader to `package.loaders` (nothing without a package library).
    void addLuaLoader(lua_CFunction loader);
    /// `package.path` becomes the old path and `folder` joined by "%s;%s/?.lua".
    void addSearchPath(const char* folder);

    /// Stores the function at `index` in the handler table; its id (> 0), 0 when it is not a function.
    int refFunction(int index);
    /// Pushes the function of `handler` (nil when there is none); true when a function was pushed.
    bool pushFunctionByHandler(int handler);
    /// Calls the function of `handler` with the `numArgs` values on top of the stack (popped) and one
    /// result; the result as a number (booleans 1 or 0, anything else 0). 0 on any failure.
    double executeFunctionByHandler(int handler, int numArgs);

    int getScriptType() override { return kScriptTypeLua; }
    /// An engine object ends: its box in the state (pushed by reference id) is emptied.
    void removeScriptObjectByObject(Ref* object) override;
    void removeScriptHandler(int handler) override;
    int reallocateScriptHandler(int handler) override;
    /// Compiles and runs the text; 0 on success, 1 on an error.
    int executeString(const char* codes) override;
    /// The engine reads no files itself: -1 unless a subclass overrides it.
    int executeScriptFile(const char* filename) override { (void)filename; return -1; }
    /// Calls the global function with no arguments; its result as an integer (0 on failure).
    int executeGlobalFunction(const char* functionName) override;
    /// Schedule events go to `executeSchedule`.
    int sendEvent(ScriptEvent* event) override;
    /// A scheduled script entry of `handler` is due; the base calls the handler with the elapsed time.
    virtual int executeSchedule(int handler, float elapsed, Node* node = nullptr);

    /// A Lua number as an int, truncated toward zero and saturated (NaN gives 0).
    static int toInt(double value);

protected:
    /// Opens the libraries of the state; the base opens every standard library.
    virtual void openLibraries(lua_State* L);

private:
    /// Result on top of the stack as a number (see executeFunctionByHandler).
    static double resultAsNumber(lua_State* L, int index);

    lua_State* L_ = nullptr;  ///< the state, owned
    int nextHandler_ = 1;     ///< next handler id
};

}  // namespace gfx
