// @file Tests of the game result scene's registration through the real Lua interpreter.
#include <gtest/gtest.h>

#include <string>

#include "LuaBindingFixture.h"
#include <tolua++.h>

#include "ingame/scene/cGameResultScene.h"
#include "script/binding/lua_Gfx2d.h"

namespace {

class GameResultSceneBindingTest : public luatest::LuaBindingTest {
protected:
    GameResultSceneBindingTest() : LuaBindingTest(tolua_Gfx2d_open) {}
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
    EXPECT_EQ(run("assert(scene.StartScene ~= nil and scene.StartScene == cSceneBase.StartScene)"), "")
        << "the scene's members are its base's";
}
