// @file Tests of the game result scene's registration through the real Lua interpreter.
#include <gtest/gtest.h>

#include <string>

extern "C" {
#include <lauxlib.h>
#include <lualib.h>
}
#include <tolua++.h>

#include "host/engine/EngineTestHooks.h"
#include "ingame/scene/cGameResultScene.h"
#include "script/binding/lua_GameResultScene.h"

namespace {

class GameResultSceneBindingTest : public ::testing::Test {
protected:
    void SetUp() override {
        gfx::test::resetEngine();
        L = luaL_newstate();
        luaL_openlibs(L);
        ASSERT_EQ(1, tolua_GameResultScene_open(L));
    }
    void TearDown() override { lua_close(L); }
    std::string run(const std::string& chunk) {
        if (luaL_dostring(L, chunk.c_str()) == 0) return "";
        std::string error = lua_tostring(L, -1);
        lua_pop(L, 1);
        return error;
    }
    lua_State* L = nullptr;
};

}  // namespace

TEST_F(GameResultSceneBindingTest, TheSceneIsKnownByItsClassNameAsASceneWithNoFunctions) {
    gfx::RefPtr<cGameResultScene> scene(cGameResultScene::node());
    ASSERT_TRUE(scene);
    tolua_pushusertype(L, scene.get(), "cGameResultScene");
    lua_setglobal(L, "scene");
    EXPECT_EQ(run("assert(type(cGameResultScene) == 'table')\n"
                  "assert(tolua.type(scene) == 'cGameResultScene')\n"
                  "local count = 0\n"
                  "for name, value in pairs(cGameResultScene) do\n"
                  "  if type(value) == 'function' and not name:match('^[%._]') then count = count + 1 end\n"
                  "end\n"
                  "assert(count == 0, 'functions: ' .. count)"),
              "");
    lua_getglobal(L, "scene");
    EXPECT_EQ(scene.get(), tolua_tousertype(L, -1, nullptr));
    lua_pop(L, 1);
    EXPECT_NE(run("scene:StartScene()"), "") << "no method is bound";
}
