// @file The engine's script-engine interface and the manager that holds the one script engine.
#pragma once

#include <string>

namespace gfx {

class Ref;

/// Kinds of script engine (`getScriptType`).
enum ccScriptType { kScriptTypeNone = 0, kScriptTypeLua = 1 };

/// An event the engine hands to its script engine (`sendEvent`).
struct ScriptEvent {
    enum Type { kScheduleEvent = 0 };

    Type type = kScheduleEvent;  ///< what happened
    int handler = 0;             ///< kScheduleEvent: the script handler id of the entry
    float elapsed = 0.0f;        ///< kScheduleEvent: seconds since the entry last fired
};

/// The engine's view of a script engine. Every operation has a neutral default so that an engine answers
/// only what it overrides.
///
/// Points of attention:
/// - The manager owns the installed engine and destroys it when it is removed or replaced.
/// - Main thread only.
class ScriptEngineProtocol {
public:
    virtual ~ScriptEngineProtocol() = default;

    virtual int getScriptType() { return kScriptTypeNone; }
    virtual void removeScriptObjectByObject(Ref* object) { (void)object; }
    virtual void removeScriptHandler(int handler) { (void)handler; }
    /// A new handler id for the function of `handler` (0 when there is none).
    virtual int reallocateScriptHandler(int handler) { (void)handler; return 0; }
    /// 0 on success.
    virtual int executeString(const char* codes) { (void)codes; return -1; }
    /// 0 on success.
    virtual int executeScriptFile(const char* filename) { (void)filename; return -1; }
    virtual int executeGlobalFunction(const char* functionName) { (void)functionName; return 0; }
    virtual int sendEvent(ScriptEvent* event) { (void)event; return 0; }
    virtual bool handleAssert(const char* message) { (void)message; return false; }
    virtual void setCalledFromScript(bool called) { (void)called; }
    virtual bool isCalledFromScript() { return false; }
    virtual bool parseConfig(int type, const std::string& text) { (void)type; (void)text; return false; }
};

/// Holds the engine's script engine (none at start).
///
/// Points of attention:
/// - `setScriptEngine` takes ownership; the engine it replaces is destroyed.
/// - Main thread only.
class ScriptEngineManager {
public:
    static ScriptEngineManager* getInstance();

    /// Installs `engine` (null removes the current one).
    void setScriptEngine(ScriptEngineProtocol* engine);
    /// The installed engine, or null.
    ScriptEngineProtocol* getScriptEngine() const { return engine_; }
    /// Destroys the installed engine.
    void removeScriptEngine() { setScriptEngine(nullptr); }

private:
    ScriptEngineManager() = default;

    ScriptEngineProtocol* engine_ = nullptr;  ///< owned
};

}  // namespace gfx
