// @file The script engine the first Lua state installs in the engine.
#include "script/LuaGfxAdapter.h"

#include "script/CLua.h"

// Forwards the engine's script calls to the current CLua, looked up anew each time so that no
// pointer to a Lua state is held here. Releasing an object's script side is skipped when no CLua
// exists.
void LuaGfxAdapter::removeScriptObjectByObject(gfx::Ref* object) {
    if (CLua* lua = CLua::getInstanceIfAny()) lua->removeScriptObjectByObject(object);
}

// Unlike object removal, this uses the result of sharedClass directly, so it relies on a CLua
// being available.
void LuaGfxAdapter::removeScriptHandler(int handler) { CLua::sharedClass()->removeScriptHandler(handler); }

int LuaGfxAdapter::reallocateScriptHandler(int handler) { return CLua::sharedClass()->reallocateScriptHandler(handler); }

int LuaGfxAdapter::executeString(const char* codes) { return CLua::sharedClass()->executeString(codes); }

int LuaGfxAdapter::executeScriptFile(const char* filename) { return CLua::sharedClass()->executeScriptFile(filename); }

int LuaGfxAdapter::executeGlobalFunction(const char* functionName) {
    return CLua::sharedClass()->executeGlobalFunction(functionName);
}

int LuaGfxAdapter::sendEvent(gfx::ScriptEvent* event) { return CLua::sharedClass()->sendEvent(event); }

bool LuaGfxAdapter::handleAssert(const char* message) { return CLua::sharedClass()->handleAssert(message); }
