// @file The manager of the engine's one script engine.
#include "host/engine/ScriptEngineManager.h"

namespace gfx {

ScriptEngineManager* ScriptEngineManager::getInstance() {
    static ScriptEngineManager manager;
    return &manager;
}

void ScriptEngineManager::setScriptEngine(ScriptEngineProtocol* engine) {
    if (engine == engine_) return;
    ScriptEngineProtocol* old = engine_;
    engine_ = engine;
    delete old;
}

}  // namespace gfx
