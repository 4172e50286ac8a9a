// @file Tests of the lives a bound call gives the objects it uses, through the real interpreter: an engine object
// lives while a call uses it (also a method that releases its own object), and one a C++ holder was given lives as
// long as the holder, however the script ends its own reference.
#include <gtest/gtest.h>

#include <string>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "host/HostEngineFixture.h"
#include "host/engine/Ref.h"
#include "items/cCardInfoScene.h"
#include "ui/CCQ7UILayerEx.h"
#include "script/CLua.h"
#include "script/binding/LuaScriptBounds.h"

namespace {

class ScriptKeepsTest : public HostEngineFixture {
protected:
    /// Runs the chunk in the first state: "" when it ran, else its error.
    static std::string run(const std::string& chunk) {
        lua_State* L = CLua::sharedClass()->getLuaStack();
        if (luaL_dostring(L, chunk.c_str()) == 0) return "";
        std::string error = lua_tostring(L, -1);
        lua_pop(L, 1);
        return error;
    }
    /// Makes the engine object the global `name` of the first state (followed, as the game hands objects out).
    template <class T>
    static void setGlobal(const char* name, T* object, const char* type) {
        lua_State* L = CLua::sharedClass()->getLuaStack();
        tolua_pushobject2(L, object, type);
        lua_setglobal(L, name);
    }
};

}  // namespace

TEST_F(ScriptKeepsTest, AnObjectARawHolderWasGivenLivesAsLongAsTheHolder) {
    // (The script ends its own reference each way it can; the holder then reads what it keeps.)
    const struct {
        const char* what;
        const char* chunk;
    } cases[] = {
        {"a box Lua collects", "local back = CCQ7UILayerEx:new_local()\nscene:setCardBack(back)\nback = nil\n"},
        {"a box the script deletes", "local back = CCQ7UILayerEx:new()\nscene:setCardBack(back)\nback:delete()\n"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        gfx::RefPtr<cCardInfoScene> scene(cCardInfoScene::node());
        setGlobal("scene", scene.get(), "cCardInfoScene");
        ASSERT_EQ(run(each.chunk), "");
        gfx::AutoreleasePool::getInstance()->clear();
        ASSERT_EQ(run("collectgarbage()\ncollectgarbage()\nscene:SetCollection(true)\nscene:AddChildToBG(CCQ7Layer:create(), 1)\n"), "");
        ASSERT_EQ(run("scene = nil\ncollectgarbage()"), "");
        gfx::AutoreleasePool::getInstance()->clear();
    }
}

TEST_F(ScriptKeepsTest, APlaceKeepsOnlyItsLatestObjectAndTheHolderEndsWhatItKept) {
    cCardInfoScene* scene = cCardInfoScene::node();
    scene->retain();  // (the test's reference, once the pool's goes: the scene ends with it)
    setGlobal("scene", scene, "cCardInfoScene");
    gfx::RefPtr<CCQ7UILayerEx> last;
    ASSERT_EQ(run("for i = 1, 8 do scene:setCardBack(CCQ7UILayerEx:new_local()) end\nlast = CCQ7UILayerEx:new_local()\n"
                  "scene:setCardBack(last)"),
              "");
    lua_State* L = CLua::sharedClass()->getLuaStack();
    lua_getglobal(L, "last");
    last = static_cast<CCQ7UILayerEx*>(tolua_tousertype(L, -1, nullptr));
    lua_pop(L, 1);
    const gfx::Ref* holder = scene;
    EXPECT_EQ(tolua_keptcount2(L, holder), 1);
    gfx::AutoreleasePool::getInstance()->clear();
    const unsigned int kept = last->getReferenceCount();
    scene->release();
    EXPECT_EQ(tolua_keptcount2(L, holder), 0);
    EXPECT_EQ(last->getReferenceCount(), kept - 1) << "the holder's end releases what it kept";
}

TEST_F(ScriptKeepsTest, AMethodThatReleasesItsOwnObjectRunsToItsEnd) {
    // Each method releases its object's last reference from inside the call; the call holds it to its return.
    EXPECT_EQ(run("local map = CStoryModeWorldMap:node()\nmap:EndScene()\n"), "");
    EXPECT_EQ(run("local item = cMyItemMain:node()\nitem:ReconnectAfterProcess()\n"), "");
    gfx::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(run("collectgarbage()"), "");
}

TEST_F(ScriptKeepsTest, ACallHoldsNoObjectOnlyTheAutoreleasePoolHolds) {
    // destroyUI drops a reference the pool does not hold: one more from the call's hold would be dropped in its
    // place, and the pool's drain would then release a freed layer.
    ASSERT_EQ(run("popup = CGameResultFailPopup:node()\nCCQ7UILayer.destroyUI(popup)"), "");
    gfx::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(run("assert(not pcall(CCQ7UILayer.destroyUI, popup))\npopup = nil\ncollectgarbage()"), "");
}

TEST_F(ScriptKeepsTest, NoBoundFunctionTakesOverOrReleasesAReferenceTheScriptHolds) {
    // Each took over (and later ended) or released a reference of the object the script passed.
    const struct {
        const char* call;
        const char* why;
    } refused[] = {
        {"CLuaUtil:getGlobal():setOption(nil)", "takes over and deletes what it is given"},
        {"cRollNoticeBox:ReAddRollNoticeBox(nil, CCQ7Font:new_local())", "releases a reference the removal handed out"},
        {"cRollNoticeBox:GetRollNoticeBoxAndRemoveList(nil)", "not a script's"},
    };
    for (const auto& row : refused) {
        SCOPED_TRACE(row.call);
        const std::string error = run(row.call);
        EXPECT_NE(error.find(row.why), std::string::npos) << error;
    }
}

TEST_F(ScriptKeepsTest, AnObjectPlaceTakesOnlyWhatTheCalleeReadsAsItsClass) {
    // A touch place given a member-handler box: both are engine types the binding only declares.
    const std::string error = run("cUtil:findTouchableNode(CCQ7Font:new_local(), cCardInfoScene:node().m_selector)");
    EXPECT_NE(error.find("argument #3: gfx::Touch expected, got gfx::SEL_MenuHandler"), std::string::npos) << error;
    // A packed record that lies at an odd address inside its popup is read by value.
    EXPECT_EQ(run("local stages = CStoryModeManager:new_local()\n"
                  "local info = CGameResultPopup:node():getStageInfoResult()\n"
                  "stages:AddStageInfo(info)\nstages:SetStageInfo(info)\n"),
              "");
}

TEST_F(ScriptKeepsTest, AListAdderCountsOnlyTheCallsItsChecksLetThrough) {
    ASSERT_EQ(run("g = CLuaUtil:getGlobal()\nfor i = 1, 20 do\n"
                  "  assert(not pcall(g.AddTimeLineEvent, g, CCQ7Font:new_local()))\nend\n"),
              "");
    lua_State* L = CLua::sharedClass()->getLuaStack();
    EXPECT_EQ(tolua_addcount2(L, "cGlobal.AddTimeLineEvent"), 0) << "a refused call spends nothing";
    // A spent count says so (the sweep tells it from a class error by its words).
    const std::string spent = run("for i = 1, 1100 do g:AddPrevScene(1, 2) end");
    EXPECT_NE(spent.find(TOLUA_COUNT_ERROR2 ": cGlobal.AddPrevScene"), std::string::npos) << spent;
    EXPECT_EQ(tolua_addcount2(L, "cGlobal.AddPrevScene"), 1024);
}
