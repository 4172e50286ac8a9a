// @file Tests of the game result scene's generated binding through the real Lua interpreter.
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

TEST_F(GameResultSceneBindingTest, TheClassTableMakesTheSceneAndItsFunctionsReachIt) {
    // Scripts get a scene from node() only, as new and delete are not bound. The sound is started
    // in this chunk because the C++ check below looks for its running action.
    ASSERT_EQ(run("scene = cGameResultScene:node()\n"
                  "assert(tolua.type(scene) == 'cGameResultScene')\n"
                  "assert(cGameResultScene.new == nil and cGameResultScene.delete == nil)\n"
                  "scene:playCoinCountSound()"),
              "");
    lua_getglobal(L, "scene");
    // The RefPtr takes a reference of its own, so the scene stays valid here whatever Lua does
    // with the global.
    gfx::RefPtr<cGameResultScene> scene(static_cast<cGameResultScene*>(tolua_tousertype(L, -1, nullptr)));
    lua_pop(L, 1);
    ASSERT_TRUE(scene);
    EXPECT_NE(scene->getActionByTag(cGameResultScene::kTagCoinSound), nullptr) << "the coin loop runs";
    EXPECT_EQ(run("scene:stopCoinCountSound()"), "");
    // The null result, after the same tag was found above, shows that stopping removes the action.
    EXPECT_EQ(scene->getActionByTag(cGameResultScene::kTagCoinSound), nullptr);
    EXPECT_NE(run("cGameResultScene.stopCoinCountSound(nil)"), "") << "a nil self is refused";
    // An inherited member is the very same function as the base's; an overridden one must differ.
    EXPECT_EQ(run("assert(scene.PauseScene ~= nil and scene.PauseScene == cSceneBase.PauseScene)\n"
                  "assert(scene.StartScene ~= cSceneBase.StartScene)"),
              "")
        << "the scene reaches its base's members and its own overrides";
}
