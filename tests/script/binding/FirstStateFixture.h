// @file Fixture of the tests that run hostile scripts in the first Lua state (CLua) as the game runs them.
#pragma once

#include <string>

extern "C" {
#include <lua.h>
}

#include "host/HostEngineFixture.h"
#include "script/CLua.h"

/// A running scene and the first state.
class FirstStateFixture : public HostEngineFixture {
protected:
    void SetUp() override {
        HostEngineFixture::SetUp();
        runScene();
        lua = CLua::sharedClass();
    }
    /// Runs the chunk in the first state (as the game runs a script); "" when it succeeds, else the error the
    /// chunk's `fail(message)` left, or "failed" when it raised.
    std::string run(const std::string& chunk) {
        const std::string framed = "failure = nil\nlocal function fail(message) failure = tostring(message) end\n" + chunk;
        if (lua->executeString(framed.c_str()) != 0) return "failed";
        lua_State* L = lua->getLuaStack();
        lua_getglobal(L, "failure");
        const std::string failure = lua_isstring(L, -1) ? lua_tostring(L, -1) : "";
        lua_pop(L, 1);
        return failure;
    }
    /// The handler id of a global function of the first state.
    int handlerOf(const char* function) {
        lua_State* L = lua->getLuaStack();
        lua_getglobal(L, function);
        const int handler = lua->refFunction(-1);
        lua_pop(L, 1);
        return handler;
    }

    CLua* lua = nullptr;
};
