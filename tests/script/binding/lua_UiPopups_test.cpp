// @file Tests of the binding of the UI framework's popups, fonts, actions and helpers through the real Lua
// interpreter: every listed member is registered or named lacking, and scripts drive the native objects.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>

#include "LuaBindingFixture.h"
#include "ListedMembers.h"
#include <tolua++.h>

#include "host/engine/Director.h"
#include "host/engine/GLProgram.h"
#include "host/engine/GLProgramCache.h"
#include "host/engine/Node.h"
#include "host/engine/Scene.h"
#include "host/render/CQ7GL.h"
#include "script/binding/lua_Gfx2d.h"
#include "support/TestPaths.h"
#include "ui/CQ7GLGfxV3.h"
#include "ui/cNavigationSystem.h"

namespace {

/// The listed classes this package binds.
const std::set<std::string> kBound = {
    "CCQ7ResizablePopup", "CTypeDictionary", "CQ7GLGfxV3", "cImgNumber", "cNavigationSystem", "CCQ7FontEx",
    "cJSONObject", "CLownetworkQ7PopupEx", "CCQ7FadeInEx", "CCQ7FadeOutEx", "IControllerButtonList",
};

class UiPopupsBindingTest : public luatest::LuaBindingTest {
protected:
    UiPopupsBindingTest() : LuaBindingTest(tolua_Gfx2d_open) {}
    void SetUp() override {
        LuaBindingTest::SetUp();
        lua_register(L, "int64", luatest::makeInt64);
        scene = gfx::Scene::create();
        gfx::Director::getInstance()->runWithScene(scene);
        gfx::test::stepFrame(0.0f);
    }
    template <class T>
    T* global(const char* name, const char* type) {
        lua_getglobal(L, name);
        auto* found = static_cast<T*>(tolua_isusertype(L, -1, type, 0, nullptr) ? tolua_tousertype(L, -1, nullptr)
                                                                                : nullptr);
        lua_pop(L, 1);
        return found;
    }
    gfx::Scene* scene = nullptr;
};

}  // namespace

TEST_F(UiPopupsBindingTest, EveryListedMemberIsRegisteredOrNamedLacking) {
    ASSERT_EQ(run(luatest::kHasMember), "");
    const std::set<std::string> lacking = luatest::lackingMembers();
    std::ifstream in(std::string(testsupport::sourceDir()) + "/tests/script/binding/binding_names.txt");
    std::string line, missing, boundAfterAll, classes;
    int checked = 0;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string family, kind, cls, group, name;
        words >> family >> kind >> cls >> group >> name;
        if (family != "ui_classes" || !kBound.count(cls)) continue;
        if (kind == "class") {
            if (!run("assert(type(" + luatest::luaPath(cls) + ") == 'table')").empty()) classes += cls + " ";
            continue;
        }
        ++checked;
        const std::string entry = cls + " " + group + " " + name;
        const bool found = run("assert(has(" + luatest::luaPath(cls) + ", '" + name + "'))").empty();
        if (!found && !lacking.count(entry)) missing += entry + "\n";
        if (found && lacking.count(entry)) boundAfterAll += entry + "\n";
    }
    EXPECT_GT(checked, 150);
    EXPECT_EQ(classes, "") << "listed classes not registered";
    EXPECT_EQ(missing, "") << "listed members neither registered nor named lacking";
    EXPECT_EQ(boundAfterAll, "") << "registered members still named lacking";
}

TEST_F(UiPopupsBindingTest, ActionsMadeByScriptsStepTheNodeTheyRunOn) {
    struct Row {
        const char* make;  ///< a Lua expression making a 1 s action
        const char* type;
        std::function<void(gfx::Node*)> before;
        std::function<int(gfx::Node*)> read;
        int mid, end;  ///< read after 0.5 s and after 1 s
    };
    const auto opacity = [](gfx::Node* node) { return static_cast<int>(node->getOpacity()); };
    const Row rows[] = {
        {"CCQ7FadeInEx:create(1, false)", "CCQ7FadeInEx", [](gfx::Node*) {}, opacity, 127, 255},
        {"CCQ7FadeOutEx:create(1, false)", "CCQ7FadeOutEx", [](gfx::Node*) {}, opacity, 127, 0},
        {"CCQ7FadeInEx:create(1, false):reverse()", "gfx::FadeTo", [](gfx::Node*) {}, opacity, 127, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.make);
        gfx::Node* node = gfx::Node::create();
        scene->addChild(node);
        row.before(node);
        ASSERT_EQ(run(std::string("action = ") + row.make + "\nassert(tolua.type(action) == '" + row.type + "')"),
                  "");
        auto* action = global<gfx::Action>("action", row.type);
        ASSERT_NE(action, nullptr);
        node->runAction(action);
        gfx::test::stepFrame(0.5f);
        EXPECT_EQ(row.read(node), row.mid);
        gfx::test::stepFrame(0.5f);
        EXPECT_EQ(row.read(node), row.end);
        node->removeFromParent();
    }
}

TEST_F(UiPopupsBindingTest, TheNavigationSystemKeepsWhatScriptsRegister) {
    ASSERT_EQ(run("nav = cNavigationSystem:new()\ncalls = 0\n"
                  "nav:RegistSendMessageAfterLogin(3, function() calls = calls + 1 end)\n"
                  "nav:RegistSendMessageAfterLogin(4, function() calls = calls + 10 end)\n"
                  "nav:UnregistMessageAfterLogin(4)\nnav:sendAllRegistAfterLoginMessage()\n"
                  "assert(calls == 1, calls)\n"
                  "nav:setSceneOptionData(7, 'lobby')\nnav:setSceneOptionData(8, 42)\n"
                  "assert(nav:getRegSceneOptionDataInt(8) == 42)\n"
                  "nav:AddDirectRewardVector(int64(9000000000), 2, int64(8000000001))\n"
                  "assert(nav:CheckHasDirectRewardVector(int64(8000000001), 2))\n"
                  "uid = nav:GetDirectRewardVectorForMailUID(int64(9000000000), 2)\n"
                  "assert(tolua.type(uid) == '__int64')\n"
                  "nav:pushCurrencyType(5)\nnav:pushKindofGiftRecivcedItem(12)\n"
                  "assert(nav:isRecivedGiftItem(12) and not nav:isRecivedGiftItem(13))\n"
                  "assert(nav:hasNewMail() == false and nav:hasNewMail(1) == false)"),
              "");
    auto* nav = global<cNavigationSystem>("nav", "cNavigationSystem");
    ASSERT_NE(nav, nullptr);
    lua_getglobal(L, "uid");
    EXPECT_EQ(*static_cast<__int64*>(tolua_tousertype(L, -1, nullptr)), 8000000001LL);
    lua_pop(L, 1);
    EXPECT_EQ(nav->peekSceneOptionData(7), "lobby");
    EXPECT_EQ(nav->getCurrencyTypeList(), std::vector<int>{5});
    ASSERT_EQ(run("assert(nav:getRegSceneOptionData(7) == 'lobby')\nnav:clearOptionData()\nnav:clearAll()\n"
                  "nav:delete()"),
              "");
}

TEST_F(UiPopupsBindingTest, TheTypeDictionaryAndImageNumberConstantsAnswerScripts) {
    EXPECT_EQ(run("local d = CTypeDictionary:getInstance()\n"
                  "assert(d:getTokenType('btn') == 1 and d:getTokenType('TEXT') == 4 and d:getTokenType('x') == 0)\n"
                  "assert(d:getTokenTypeFromControlName('text>title') == 4)\n"
                  "assert(d:getTokenTypeFromControlName('text') == 0)\n"
                  "assert(cImgNumber.kTextAlignment_Right == 2 and cImgNumber.kVertAlignment_Top == 4)\n"
                  "assert(cImgNumber.kVertAlignment_Bottom == 6)"),
              "");
}

TEST_F(UiPopupsBindingTest, TheGLBridgeTakesMatricesAsTablesOfSixteenNumbers) {
    CQ7GL::ResetForTest();
    gfx::GLProgram* program =
        gfx::GLProgramCache::getInstance()->getGLProgram(gfx::GLProgram::SHADER_NAME_POSITION_U_COLOR);
    ASSERT_NE(program, nullptr);
    tolua_pushusertype(L, program, "gfx::GLProgram");
    lua_setglobal(L, "program");
    using Stack = gfx::Director::MatrixStack;
    auto* director = gfx::Director::getInstance();
    ASSERT_EQ(run("gl = CQ7GLGfxV3:new(program)\ngl:MatrixMode(5889)\n"
                  "m = {1,0,0,0, 0,1,0,0, 0,0,1,0, 5,6,7,1}\ngl:LoadMatrixf(m)\ngl:MultMatrixf(m)"),
              "");
    EXPECT_FLOAT_EQ(director->getMatrix(Stack::Projection).m[12], 10.0f);
    ASSERT_EQ(run("gl:LoadMatrixf({1, 2, 3})"), "");
    EXPECT_FLOAT_EQ(director->getMatrix(Stack::Projection).m[2], 3.0f);
    EXPECT_FLOAT_EQ(director->getMatrix(Stack::Projection).m[15], 0.0f) << "the elements a short table lacks are 0";
    EXPECT_NE(run("gl:setUniformLocationWith2fv('u_x', {1, 2}, 2)"), "") << "a count past the one value given";
    EXPECT_EQ(run("gl:setUniformLocationWith2fv('u_x', {1, 2}, 1)\ngl:LoadIdentity()\ngl:delete()\n"
                  "local local_gl = CQ7GLGfxV3()\nassert(tolua.type(local_gl) == 'CQ7GLGfxV3')"),
              "");
    EXPECT_TRUE(director->getMatrix(Stack::Projection).isIdentity());
    CQ7GL::ResetForTest();
}
