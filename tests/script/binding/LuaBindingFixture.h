// @file Fixture of the binding tests: a fresh engine and a Lua state with one binding opened.
#pragma once

#include <gtest/gtest.h>

#include <string>

extern "C" {
#include <lauxlib.h>
#include <lualib.h>
}

#include "host/engine/EngineTestHooks.h"

namespace luatest {

/// Opens the binding with `open` (which answers 1) into a new state with the standard libraries.
class LuaBindingTest : public ::testing::Test {
protected:
    explicit LuaBindingTest(int (*open)(lua_State*)) : open_(open) {}
    void SetUp() override {
        gfx::test::resetEngine();
        L = luaL_newstate();
        luaL_openlibs(L);
        ASSERT_EQ(1, open_(L));
    }
    void TearDown() override { lua_close(L); }
    /// Runs the chunk; the error text, "" on success.
    std::string run(const std::string& chunk) {
        if (luaL_dostring(L, chunk.c_str()) == 0) return "";
        std::string error = lua_tostring(L, -1);
        lua_pop(L, 1);
        return error;
    }

    lua_State* L = nullptr;

private:
    int (*open_)(lua_State*);
};

}  // namespace luatest
