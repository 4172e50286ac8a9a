// @file The script engine the first Lua state installs in the engine.
#pragma once

#include <string>

#include "host/engine/ScriptEngineManager.h"

/// The engine's script engine while the first Lua state lives: answers the Lua kind and forwards handler,
/// text, file, global-function, event and assert requests to `CLua::sharedClass()`, and the end of an engine
/// object to the state when it exists.
///
/// Points of attention:
/// - The engine's script-engine manager owns it; `CLua::release` removes (destroys) it.
/// - Main thread only.
class LuaGfxAdapter : public gfx::ScriptEngineProtocol {
public:
    ~LuaGfxAdapter() override = default;

    int getScriptType() override { return gfx::kScriptTypeLua; }
    /// Empties the object's box in the first Lua state (when that state exists).
    void removeScriptObjectByObject(gfx::Ref* object) override;
    void removeScriptHandler(int handler) override;
    int reallocateScriptHandler(int handler) override;
    int executeString(const char* codes) override;
    int executeScriptFile(const char* filename) override;
    int executeGlobalFunction(const char* functionName) override;
    int sendEvent(gfx::ScriptEvent* event) override;
    bool handleAssert(const char* message) override;
    void setCalledFromScript(bool called) override { m_calledFromScript = called; }
    bool isCalledFromScript() override { return m_calledFromScript; }
    bool parseConfig(int type, const std::string& text) override { (void)type; (void)text; return false; }

private:
    bool m_calledFromScript = false;  ///< set by scripts
};
