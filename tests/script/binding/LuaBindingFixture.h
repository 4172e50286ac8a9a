// @file Fixture of the binding tests: a fresh engine and a Lua state with one binding opened.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

extern "C" {
#include <lauxlib.h>
#include <lualib.h>
}

#include "host/engine/EngineTestHooks.h"
#include "script/binding/LuaBindingSupport.h"
#include "script/binding/LuaClassFaces.h"

namespace luatest {

/// int64(n) in Lua: an owned "__int64" for the arguments that take a 64-bit user value.
inline int makeInt64(lua_State* L) {
    tolua_pushvalue2<__int64>(L, static_cast<__int64>(luaL_checknumber(L, 1)), "__int64");
    return 1;
}

/// __class(Cls): the binding's own table behind a class's face (a base's face, as `getmetatable` of a class's
/// table answers it, gives that base's table), for the tests that read which names a class registers.
inline int classTable(lua_State* L) {
    lua_settop(L, 1);
    tolua_pushclassof2(L, 1);
    if (lua_isnil(L, -1) && lua_istable(L, 1)) lua_pushvalue(L, 1);  // already the class's own table
    return 1;
}

/// __globalvars(): the getters of the global variables and arrays (the binding keeps them from scripts).
inline int globalVariables(lua_State* L) {
    lua_getmetatable(L, LUA_GLOBALSINDEX);
    lua_getfield(L, -1, "__index");
    if (!lua_getupvalue(L, -1, 1)) lua_pushnil(L);
    return 1;
}

/// Registers the test-only readers of the binding's own tables.
inline void openIntrospection(lua_State* L) {
    lua_register(L, "__class", classTable);
    lua_register(L, "__globalvars", globalVariables);
}

/// Runs the chunk in the state; the error text, "" on success.
inline std::string runChunk(lua_State* L, const std::string& chunk) {
    if (luaL_dostring(L, chunk.c_str()) == 0) return "";
    std::string error = lua_tostring(L, -1);
    lua_pop(L, 1);
    return error;
}

/// The value of a Lua expression as text ("error: ..." when it fails).
inline std::string evalText(lua_State* L, const std::string& expression) {
    const std::string error = runChunk(L, "__result = tostring(" + expression + ")");
    if (!error.empty()) return "error: " + error;
    lua_getglobal(L, "__result");
    std::string value = lua_tostring(L, -1);
    lua_pop(L, 1);
    return value;
}

/// The object the global `name` holds as the binding's `type` (or a type derived from it), null when it holds
/// another type or nothing.
template <class T>
T* typedGlobal(lua_State* L, const char* name, const char* type) {
    lua_getglobal(L, name);
    auto* found =
        static_cast<T*>(tolua_isusertype(L, -1, type, 0, nullptr) ? tolua_tousertype(L, -1, nullptr) : nullptr);
    lua_pop(L, 1);
    return found;
}

/// A Lua state with a binding opened (`opened` is what `open` answered), held beside a fixture that is not a
/// LuaBindingTest; int64(n) makes a 64-bit user value.
class LuaState {
public:
    explicit LuaState(int (*open)(lua_State*)) : L(luaL_newstate()) {
        luaL_openlibs(L);
        opened = open(L);
        lua_register(L, "int64", makeInt64);
        openIntrospection(L);
    }
    ~LuaState() { lua_close(L); }
    LuaState(const LuaState&) = delete;
    LuaState& operator=(const LuaState&) = delete;
    /// The object as the global `name`, of the type.
    void global(const char* name, void* object, const char* type) {
        tolua_pushusertype(L, object, type);
        lua_setglobal(L, name);
    }
    /// The object the global holds, null when none.
    template <class T>
    T* object(const char* name) {
        lua_getglobal(L, name);
        T* found = static_cast<T*>(tolua_tousertype(L, -1, nullptr));
        lua_pop(L, 1);
        return found;
    }
    /// Runs the chunk; the error text, "" on success.
    std::string run(const std::string& chunk) { return runChunk(L, chunk); }
    std::string eval(const std::string& expression) { return evalText(L, expression); }

    lua_State* L = nullptr;
    int opened = 0;
};

/// Opens the binding with `open` (which answers 1) into a new state with the standard libraries.
class LuaBindingTest : public ::testing::Test {
protected:
    explicit LuaBindingTest(int (*open)(lua_State*)) : open_(open) {}
    void SetUp() override {
        gfx::test::resetEngine();
        L = luaL_newstate();
        luaL_openlibs(L);
        ASSERT_EQ(1, open_(L));
        openIntrospection(L);
    }
    void TearDown() override { lua_close(L); }
    /// Runs the chunk; the error text, "" on success.
    std::string run(const std::string& chunk) { return runChunk(L, chunk); }
    /// A chunk and a fragment of the error it raises ("" when it runs without one).
    struct CallCase {
        const char* call;
        const char* error;
    };
    /// Runs each chunk and checks its error.
    void expectCalls(std::initializer_list<CallCase> cases) {
        for (const CallCase& c : cases) {
            SCOPED_TRACE(c.call);
            const std::string error = run(c.call);
            if (*c.error) EXPECT_NE(error.find(c.error), std::string::npos) << error;
            else EXPECT_EQ(error, "");
        }
    }
    /// The object as the global `name`, of the type.
    void global(const char* name, void* object, const char* type) {
        tolua_pushusertype(L, object, type);
        lua_setglobal(L, name);
    }
    /// Evaluates the expression into the global "got"; the pointer its box carries (null on an error).
    const void* boxed(const std::string& expression) {
        if (run("got = " + expression) != "") return nullptr;
        lua_getglobal(L, "got");
        const void* pointer = lua_isuserdata(L, -1) ? tolua_tousertype(L, -1, nullptr) : nullptr;
        lua_pop(L, 1);
        return pointer;
    }

    lua_State* L = nullptr;

private:
    int (*open_)(lua_State*);
};

}  // namespace luatest
