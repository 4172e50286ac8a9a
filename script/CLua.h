// @file The first Lua state: script folder, scripted hooks by file and function, and its own packet hook.
#pragma once

#include <string>
#include <vector>

#include "script/LuaValue.h"

/// The first Lua state, which runs the scene, packet and UI-command hooks (one instance,
/// `sharedClass()`). Only the members the application core calls exist yet; the hook calls and
/// packets are recorded so that tests can check the order of the scene manager's calls.
///
/// Points of attention:
/// - The folder is "" from static initialisation until start-up sets it.
/// - A call of a function that does not exist does nothing.
/// - Main thread only.
class CLua {
public:
    /// One recorded `callLuaFuncByFile`.
    struct HookCall {
        std::string file;             ///< script file, e.g. "luaMain.lua"
        std::string function;         ///< function name, e.g. "BeginChangeScene"
        std::vector<LuaValue> args;   ///< the values passed
    };
    /// One recorded `onReceive`.
    struct ReceiveCall {
        int id = 0;       ///< message id
        int length = 0;   ///< total length in bytes
    };

    /// The folder the state's script files are read from (null empties it).
    static void setScriptPath(const char* path) { s_scriptPath = path ? path : ""; }
    static const std::string& getScriptPath() { return s_scriptPath; }

    /// The instance, made on first use.
    static CLua* sharedClass();
    /// Deletes the instance (the next sharedClass() makes a fresh one).
    static void purgeSharedClass();

    // Not wired yet: will call the function of the script file with the values; for now records it.
    void callLuaFuncByFile(const char* file, const char* function, const std::vector<LuaValue>& args);
    // Not wired yet: will hand the message to the state's own packet hook; for now records it.
    void onReceive(char* message, int id, int length);
    // Not wired yet: will run a script file for a command and answer the interpreter's result (0 on
    // success); for now records its name and answers the value of `setExecuteScriptResult` (0).
    int executeScriptFile(const char* file);
    // Not wired yet: will call the global Lua function with the values; for now records it (as a
    // call without a file).
    void executeFunction(const char* function, const std::vector<LuaValue>& args);
    // Not wired yet: stands for the interpreter's answer to the next script files (0 at creation).
    void setExecuteScriptResult(int result) { m_executeResult = result; }

    /// One recorded `callCommandFunction`.
    struct CommandCall {
        std::string function;       ///< Lua function name
        const void* receiver = nullptr;  ///< first argument ("Ref")
        const void* node = nullptr;      ///< second argument ("Node")
        std::string command;        ///< third argument, the command text
    };
    // Not wired yet: will call the Lua function with (receiver as "Ref", node as "Node", command text);
    // for now records the call.
    void callCommandFunction(const char* function, const void* receiver, const void* node, const char* command);
    // Not wired yet: will answer whether this state is registered as the engine's script engine;
    // for now answers the flag set by `setScriptEngineRegistered` (false at creation).
    bool isScriptEngineRegistered() const { return m_scriptEngineRegistered; }
    // Not wired yet: will be replaced by the registration with the engine's script-engine manager.
    void setScriptEngineRegistered(bool registered) { m_scriptEngineRegistered = registered; }
    const std::vector<CommandCall>& getCommandCalls() const { return m_commandCalls; }

    const std::vector<HookCall>& getHookCalls() const { return m_hookCalls; }
    const std::vector<ReceiveCall>& getReceiveCalls() const { return m_receiveCalls; }
    const std::vector<std::string>& getExecutedFiles() const { return m_executedFiles; }
    void clearRecords();

private:
    CLua() = default;

    static std::string s_scriptPath;           ///< folder of the script files
    static CLua* s_instance;                   ///< the instance, null until first use
    std::vector<HookCall> m_hookCalls;         ///< callLuaFuncByFile calls in order
    std::vector<ReceiveCall> m_receiveCalls;   ///< onReceive calls in order
    std::vector<std::string> m_executedFiles;  ///< executeScriptFile calls in order
    std::vector<CommandCall> m_commandCalls;   ///< callCommandFunction calls in order
    bool m_scriptEngineRegistered = false;     ///< stands for the engine's script-engine registration
    int m_executeResult = 0;                   ///< stands for the interpreter's answer to script files
};
