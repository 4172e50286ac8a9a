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
#include "host/render/Q7FileUtils.h"
#include "script/binding/lua_Gfx2d.h"
#include "support/Q7SprWriter.h"
#include "support/ScopeExit.h"
#include "support/ScopedTempDir.h"
#include "support/TestPaths.h"
#include "tests/ui/UILayerFixture.h"
#include "ui/CCQ7FontEx.h"
#include "ui/CCQ7MenuItemSpriteEx.h"
#include "ui/CCScrollText.h"
#include "ui/CQ7GLGfxV3.h"
#include "ui/JSONCREATOR.h"
#include "ui/LayerColorEx.h"
#include "ui/cQ7ResizeblePopupLayer.h"
#include "ui/cImgNumber.h"
#include "ui/cNavigationSystem.h"

namespace {

/// The listed classes this package binds.
const std::set<std::string> kBoundPopups = {
    "CCQ7ResizablePopup", "CTypeDictionary", "CQ7GLGfxV3", "cImgNumber", "cNavigationSystem", "CCQ7FontEx",
    "cJSONObject", "CLownetworkQ7PopupEx", "CCQ7FadeInEx", "CCQ7FadeOutEx", "IControllerButtonList",
    "CCQ7ScrollLayerEx", "CCQ7SpriteACT", "CCQ7CharacterToken", "LayerColorEx", "CCQ7MenuItemSpriteEx",
    "CCScrollText", "CCScrollText::Option", "CCScrollText::ScrollData", "CCLocalMoveTo", "cLeftBackUiDelegate",
    "valueChangeanction", "cPostMessagePopup", "cNewVersionMessagePopup", "cStreamingMoviePopup",
    "cQ7AnimationUiLayer", "cQ7ResizeblePopupLayer", "cSimpleBalloon", "timeObject", "jsonpopupInterface",
    "jsonResizeblePopup", "jsonUILayerEx", "jsonPopup",
};

// Gives each test a Lua state opened with the generated binding and a running scene. Tests lend
// native objects to scripts with tolua_pushusertype and lua_setglobal, run a script, then read its
// globals back through global() to check the native side.
class UiPopupsBindingTest : public luatest::LuaBindingTest {
protected:
    UiPopupsBindingTest() : LuaBindingTest(tolua_Gfx2d_open) {}
    void SetUp() override {
        LuaBindingTest::SetUp();
        // Scripts write 64-bit arguments as int64(n), so the helper has to be a Lua global before
        // a test runs its first script.
        lua_register(L, "int64", luatest::makeInt64);
        scene = gfx::Scene::create();
        gfx::Director::getInstance()->runWithScene(scene);
        // A frame of zero length runs the director once with the new scene and advances no time,
        // so the timed steps of a test start from 0.
        gfx::test::stepFrame(0.0f);
    }
    // T and the tolua type name are given separately and must agree. T may be a base of the named
    // type, as with gfx::Action below. Callers check the answer for null before using it.
    template <class T>
    T* global(const char* name, const char* type) {
        return luatest::typedGlobal<T>(L, name, type);
    }
    /// The folder is a search path until the answer leaves its scope: scripts name its files as the game's
    /// folders hold them.
    static auto searchIn(const testsupport::ScopedTempDir& folder) {
        // Keep the answer in a named variable: a discarded one is destroyed at the end of its
        // statement, and the path would be cleared before the script runs. Declared after its
        // folder, it is also destroyed first, so the path is cleared before the folder goes.
        Q7FileUtils::addSearchPath((folder.path() + "/").c_str(), 2, 3);
        return testsupport::ScopeExit([] { Q7FileUtils::ClearSearchPath(); });
    }
    // Set in SetUp and handed to the director there. Tests add their nodes to it so that stepFrame
    // reaches them.
    gfx::Scene* scene = nullptr;
};

}  // namespace

// Compares the name list with the live Lua tables in both directions. A member that is neither
// bound nor named lacking fails, and so does one named lacking that has since been bound, which
// keeps the lacking list from going stale.
TEST_F(UiPopupsBindingTest, EveryListedMemberIsRegisteredOrNamedLacking) {
    // This script supplies the Lua function has() that the loop calls, so it must run first. An
    // empty string from run means that the script raised no error.
    ASSERT_EQ(run(luatest::kHasMember), "");
    const std::set<std::string> lacking = luatest::lackingMembers();
    // A list that can't be opened gives no lines and no error here. The count checked after the
    // loop is what turns that into a failure.
    std::ifstream in(std::string(testsupport::sourceDir()) + "/tests/script/binding/binding_names.txt");
    std::string line, missing, boundAfterAll, classes;
    int checked = 0;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string family, kind, cls, group, name;
        // The strings are new for each line, so a line with fewer than five words leaves the last
        // ones empty. A class line is used only up to cls.
        words >> family >> kind >> cls >> group >> name;
        if (family != "ui_classes" || !kBoundPopups.count(cls)) continue;
        if (kind == "class") {
            // A nested class such as CCScrollText::Option can't be written with '::' in a Lua
            // expression, so luaPath supplies the form that the script evaluates.
            if (!run("assert(type(" + luatest::luaPath(cls) + ") == 'table')").empty()) classes += cls + " ";
            continue;
        }
        // Only member lines of the bound classes count; class lines and other families have
        // already gone on to the next line.
        ++checked;
        // The lookup in the lacking set is an exact string match: class, group and name joined by
        // single spaces. An entry there that differs in one letter would count as absent.
        const std::string entry = cls + " " + group + " " + name;
        const bool found = run("assert(has(" + luatest::luaPath(cls) + ", '" + name + "'))").empty();
        if (!found && !lacking.count(entry)) missing += entry + "\n";
        if (found && lacking.count(entry)) boundAfterAll += entry + "\n";
    }
    // Without this floor the test would pass on an empty or misread list, because the three
    // strings below would then be empty as well.
    EXPECT_GT(checked, 150);
    EXPECT_EQ(classes, "") << "listed classes not registered";
    EXPECT_EQ(missing, "") << "listed members neither registered nor named lacking";
    EXPECT_EQ(boundAfterAll, "") << "registered members still named lacking";
}

// Each row makes an action in Lua, checks the tolua type it comes back as, runs it on a native
// node and reads that node halfway and at the end.
TEST_F(UiPopupsBindingTest, ActionsMadeByScriptsStepTheNodeTheyRunOn) {
    testsupport::ScopedTempDir folder("luapopups");
    const std::string font = folder.file("tovi.ttf");
    // The content is no real font; the test needs a file of this name to exist. The unnamed stream
    // is closed at the end of the statement, so the text is on disk before anything opens the
    // file.
    std::ofstream(font) << "font";
    const gfx::Vec2 end(0, -60);
    // Lua gets the address of the local, not a copy, so the vector must outlive the scripts that
    // use target. The cast is needed because the push takes a non-const pointer.
    tolua_pushusertype(L, const_cast<gfx::Vec2*>(&end), "gfx::Vec2");
    lua_setglobal(L, "target");
    const auto plainNode = [] { return gfx::Node::create(); };
    const auto opacity = [](gfx::Node* node) { return static_cast<int>(node->getOpacity()); };
    // Keeps the way to make a node and the way to read it beside the expected values, so one loop
    // serves both opacity and scroll position. The reading is cut to an int.
    struct Row {
        const char* make;  ///< a Lua expression making a 1 s action
        const char* type;
        std::function<gfx::Node*()> node;  ///< the node it runs on (added to the scene)
        std::function<int(gfx::Node*)> read;
        int mid, end;  ///< read after 0.5 s and after 1 s
    };
    // The middle values are halfway marks: half of 255 is 127.5, which reads 127, and the move
    // goes from 40 to -60, so after half of its -100 it stands at 40 - 50 = -10. The reversed
    // fade-in comes back as a plain gfx::FadeTo that ends at 0.
    const Row rows[] = {
        {"CCQ7FadeInEx:create(1, false)", "CCQ7FadeInEx", plainNode, opacity, 127, 255},
        {"CCQ7FadeOutEx:create(1, false)", "CCQ7FadeOutEx", plainNode, opacity, 127, 0},
        {"CCQ7FadeInEx:create(1, false):reverse()", "gfx::FadeTo", plainNode, opacity, 127, 0},
        {"CCLocalMoveTo:create(1, target)", "CCLocalMoveTo",
         [&] {
             CCScrollText* text = CCScrollText::scrollTextWithFile(font.c_str(), 32, 0, gfx::Rect(0, 0, 100, 40));
             CCScrollText::Option option;
             option.mode = CCScrollText::VERTICAL;
             option.automatic = 0;
             text->setOption(option);
             text->setText("aaaaa aaaaa aaaaa aaaaa");  // four rows: it scrolls, so it has a local position
             text->setLocalPosition(gfx::Vec2(0, 40));
             return text;
         },
         [](gfx::Node* node) { return static_cast<int>(static_cast<CCScrollText*>(node)->getLocalPosition().y); },
         -10, -60},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.make);
        gfx::Node* node = row.node();
        ASSERT_NE(node, nullptr);
        scene->addChild(node);
        // The script leaves action as a global, not a local, so that the native side can still
        // fetch it after the chunk has ended. Each row overwrites it.
        ASSERT_EQ(run(std::string("action = ") + row.make + "\nassert(tolua.type(action) == '" + row.type + "')"),
                  "");
        auto* action = global<gfx::Action>("action", row.type);
        ASSERT_NE(action, nullptr);
        node->runAction(action);
        // Two steps of 0.5 s add up to exactly 1 s, since 0.5 has an exact binary form. The last
        // read therefore isn't short of the end by a rounding error.
        gfx::test::stepFrame(0.5f);
        EXPECT_EQ(row.read(node), row.mid);
        gfx::test::stepFrame(0.5f);
        EXPECT_EQ(row.read(node), row.end);
        // The node leaves the scene before the next row, so later steps act on one row's node at a
        // time.
        node->removeFromParent();
    }
}

// Drives one navigation object from Lua through its callbacks, scene options, reward ids and gift
// lists, then reads the same object natively. The script made it with new, so the script also has
// to delete it.
TEST_F(UiPopupsBindingTest, TheNavigationSystemKeepsWhatScriptsRegister) {
    // The two callbacks add 1 and 10, so the sum tells which of them ran: 1 means that only
    // message 3 was sent, while 11 would mean that taking off message 4 had no effect. The reward
    // ids lie above 4294967295, so an id cut to 32 bits would not be found again.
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
    // A 64-bit value reaches Lua as a user value that points to an __int64, not as a Lua number.
    // It is read through that pointer while the value is still on the stack, before the pop.
    EXPECT_EQ(*static_cast<__int64*>(tolua_tousertype(L, -1, nullptr)), 8000000001LL);
    lua_pop(L, 1);
    // Peeking must leave the option in place, because the script below asks for key 7 again and
    // still expects 'lobby'.
    EXPECT_EQ(nav->peekSceneOptionData(7), "lobby");
    EXPECT_EQ(nav->getCurrencyTypeList(), std::vector<int>{5});
    // After nav:delete() the native pointer nav is dangling, so every check on it has to come
    // before this script.
    ASSERT_EQ(run("assert(nav:getRegSceneOptionData(7) == 'lobby')\nnav:clearOptionData()\nnav:clearAll()\n"
                  "nav:delete()"),
              "");
}

// Token names match in either case, and an unknown one gives 0. A control name needs the '>' after
// its token: 'text>title' gives 4, while 'text' alone gives 0.
TEST_F(UiPopupsBindingTest, TheTypeDictionaryAndImageNumberConstantsAnswerScripts) {
    EXPECT_EQ(run("local d = CTypeDictionary:getInstance()\n"
                  "assert(d:getTokenType('btn') == 1 and d:getTokenType('TEXT') == 4 and d:getTokenType('x') == 0)\n"
                  "assert(d:getTokenTypeFromControlName('text>title') == 4)\n"
                  "assert(d:getTokenTypeFromControlName('text') == 0)\n"
                  "assert(cImgNumber.kTextAlignment_Right == 2 and cImgNumber.kVertAlignment_Top == 4)\n"
                  "assert(cImgNumber.kVertAlignment_Bottom == 6)"),
              "");
}

// Sends matrices and uniform values from Lua tables through the GL bridge and reads the result
// from the director's projection matrix. Full, short and too short tables are each tried.
TEST_F(UiPopupsBindingTest, TheGLBridgeTakesMatricesAsTablesOfSixteenNumbers) {
    // The bridge keeps state in statics, so it is reset here and again at the end; otherwise one
    // test's matrices could reach another.
    CQ7GL::ResetForTest();
    gfx::GLProgram* program =
        gfx::GLProgramCache::getInstance()->getGLProgram(gfx::GLProgram::SHADER_NAME_POSITION_U_COLOR);
    ASSERT_NE(program, nullptr);
    tolua_pushusertype(L, program, "gfx::GLProgram");
    lua_setglobal(L, "program");
    using Stack = gfx::Director::MatrixStack;
    auto* director = gfx::Director::getInstance();
    // MatrixMode comes first because the loads act on the chosen stack, and the checks read the
    // projection one. The table is a move by (5, 6, 7); loaded and then multiplied by itself it
    // moves by twice that, so element 12 is 5 + 5 = 10.
    ASSERT_EQ(run("gl = CQ7GLGfxV3:new(program)\ngl:MatrixMode(5889)\n"
                  "m = {1,0,0,0, 0,1,0,0, 0,0,1,0, 5,6,7,1}\ngl:LoadMatrixf(m)\ngl:MultMatrixf(m)"),
              "");
    EXPECT_FLOAT_EQ(director->getMatrix(Stack::Projection).m[12], 10.0f);
    // A table of three numbers is accepted: they fill elements 0 to 2 and the rest become 0.
    // Element 15 would be 1 if the missing ones were taken from an identity matrix.
    ASSERT_EQ(run("gl:LoadMatrixf({1, 2, 3})"), "");
    EXPECT_FLOAT_EQ(director->getMatrix(Stack::Projection).m[2], 3.0f);
    EXPECT_FLOAT_EQ(director->getMatrix(Stack::Projection).m[15], 0.0f) << "the elements a short table lacks are 0";
    // A count of 2 asks for two pairs, which is four numbers, but the table holds two. The binding
    // must raise an error rather than send numbers that were not given.
    EXPECT_NE(run("gl:setUniformLocationWith2fv('u_x', {1, 2}, 2)"), "") << "a count past the one value given";
    // With a count of 1 the same table fits. The object made by new is deleted by the script,
    // while calling the class like a function makes one that Lua owns and frees when it is
    // collected.
    EXPECT_EQ(run("gl:setUniformLocationWith2fv('u_x', {1, 2}, 1)\ngl:LoadIdentity()\ngl:delete()\n"
                  "local local_gl = CQ7GLGfxV3()\nassert(tolua.type(local_gl) == 'CQ7GLGfxV3')"),
              "");
    EXPECT_TRUE(director->getMatrix(Stack::Projection).isIdentity());
    CQ7GL::ResetForTest();
}

// Covers plain structs that Lua makes and fills: an Option filled by the parameter parser and a
// ScrollData whose fields are set one by one.
TEST_F(UiPopupsBindingTest, ScrollTextOptionsAndStateAreFilledByScripts) {
    Q7String params("scrolltype:auto_user, speed:30, dir:u, AutoScrollLoop:false");
    tolua_pushusertype(L, &params, "Q7String");
    lua_setglobal(L, "params");
    // The defaults are checked before ParseParam so that the later asserts prove a change: the
    // speed goes from 50 to 30 and the loop from true to false. The word auto_user switches on
    // both user and automatic scrolling.
    ASSERT_EQ(run("o = CCScrollText.Option()\n"
                  "assert(o.mode == CCScrollText.HORIZONTAL and o.scrollSpeed == 50 and o.autoScrollLoop)\n"
                  "assert(CCScrollText:ParseParam(params, o))\n"
                  "assert(o.scrollSpeed == 30 and o.userScroll and o.autoScroll == 1)\n"
                  "assert(o.scrollDirection == CCScrollText.UP and not o.autoScrollLoop)\n"
                  "d = CCScrollText.ScrollData()\nd.m_LeftBound = -12.5\nd.m_state = CCScrollText.SCROLLSTATE_SLIDING\n"
                  "d.m_isMoveCheck = true\nassert(tolua.type(d.m_localPos) == 'gfx::Vec2')"),
              "");
    auto* data = global<CCScrollText::ScrollData>("d", "CCScrollText::ScrollData");
    ASSERT_NE(data, nullptr);
    // The Lua names differ from the native ones: m_LeftBound is leftLimit, m_state is dragState
    // and m_isMoveCheck is moveCheck. Renaming a native field must leave the Lua name as it is, or
    // scripts break.
    EXPECT_FLOAT_EQ(data->leftLimit, -12.5f);
    EXPECT_EQ(data->dragState, 1);
    EXPECT_TRUE(data->moveCheck);
    // The token values are bits that can be combined: ALL is 4 + 2 + 1 = 7.
    EXPECT_EQ(run("assert(CCScrollText.VERTICAL == 0 and CCScrollText.DOWN == 3)\n"
                  "local token = CCQ7CharacterToken\n"
                  "assert(token.ALL == 7 and token.EMBLEM == 4 and token.TOKEN == 2 and token.PROP == 1)"),
              "");
}

// Makes a menu item from a file in Lua, then changes its lock, select scale, touch mode and a
// class-wide switch from scripts, and reads each of them natively.
TEST_F(UiPopupsBindingTest, MenuItemsTakeTheirLockScaleAndModeFromScripts) {
    testsupport::ScopedTempDir folder("luapopups");
    const auto searched = searchIn(folder);
    const std::string file = folder.file("button.q7spr");
    ASSERT_TRUE(buttonAndPanelWriter().write(file));
    // Lua gets a pointer to this variable, and the variable holds a null handler. That passes "no
    // handler" as a value of the handler type, and none must live until the item has been made.
    gfx::SEL_MenuHandler none = nullptr;
    tolua_pushusertype(L, &none, "gfx::SEL_MenuHandler");
    lua_setglobal(L, "noHandler");
    // Scripts get the bare file name and not the full path in the C++ variable file, so the item
    // loads only if the search path works.
    lua_pushstring(L, "button.q7spr");
    lua_setglobal(L, "file");
    ASSERT_EQ(run("item = CCQ7MenuItemSpriteEx:itemWithSceneOfFile(file, 'okScene', nil, nil, nil, nil, noHandler)"), "");
    // The item has no parent in this test, so the RefPtr holds a reference that keeps it alive
    // through the scripts and checks below.
    gfx::RefPtr<CCQ7MenuItemSpriteEx> item(global<CCQ7MenuItemSpriteEx>("item", "CCQ7MenuItemSpriteEx"));
    ASSERT_NE(item.get(), nullptr);
    // The switch is static and shared by all items in the process, so its value is noted here and
    // put back at the end.
    const bool before = CCQ7MenuItemSpriteEx::DisableLongTouchMode;
    ASSERT_EQ(run("item:setIsLocked(true, false)\nassert(item:getIsLocked())\n"
                  "item:setSelectScale(2)\nitem:setTouchMode(2)\nCCQ7MenuItemSpriteEx.DisableLongTouchMode = true"),
              "");
    EXPECT_TRUE(item->getIsLocked());
    EXPECT_FLOAT_EQ(item->getSelectScaleY(), 2.0f) << "one scale sets both";
    EXPECT_EQ(item->getTouchMode(), 2);
    EXPECT_TRUE(CCQ7MenuItemSpriteEx::DisableLongTouchMode);
    // Two different scales show that x and y are not swapped. After the earlier single-argument
    // call they also show that both forms of the method are bound.
    ASSERT_EQ(run("item:setSelectScale(1.5, 3)\nitem:unlocked()\nitem:setIsLocked(false, false)"), "");
    EXPECT_FLOAT_EQ(item->getSelectScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(item->getSelectScaleY(), 3.0f);
    EXPECT_FALSE(item->getIsLocked());
    EXPECT_FALSE(item->getIsLockedLook());
    CCQ7MenuItemSpriteEx::DisableLongTouchMode = before;
}

// Fills a native countdown through its Lua field names and calls statics of the JSON popup
// interface from a script.
TEST_F(UiPopupsBindingTest, CountdownsAndTheJSONPopupStaticsReachTheNativeSide) {
    JSONCREATOR::timeObject countdown;
    tolua_pushusertype(L, &countdown, "timeObject");
    lua_setglobal(L, "countdown");
    // In compareValue the number is the left side: '< 5' with 3 asks whether 3 < 5. The time limit
    // needs more than 32 bits. A second base class is reached through a member such as
    // __cUiInterface__, because a tolua class inherits from one base only.
    ASSERT_EQ(run("countdown.nType = 3\ncountdown.timeLimit = int64(7000000000)\ncountdown.msg = '%H:%M'\n"
                  "countdown.closeTrigger = true\n"
                  "local json = jsonpopupInterface\n"
                  "assert(json:compareValue('< 5', int64(3)) and not json:compareValue('> 5', int64(3)))\n"
                  "assert(json:isJSONFileOpened('nothing.json') == false and json.gReqClasses ~= nil)\n"
                  "local layer = cQ7AnimationUiLayer:create()\n"
                  "assert(tolua.type(layer.__cUiInterface__) == 'cUiInterface')"),
              "");
    // nType, timeLimit, msg and closeTrigger in Lua are kind, endTime, format and autoClose here.
    EXPECT_EQ(countdown.kind, 3);
    EXPECT_EQ(countdown.endTime, 7000000000LL);
    EXPECT_EQ(countdown.format, "%H:%M");
    EXPECT_TRUE(countdown.autoClose);
}

TEST_F(UiPopupsBindingTest, AJSONUIPutOnTheOnScreenListHearsTheRequestsSentUntilTakenOff) {
    // A minimal listener that records each request name followed by a space, so a request
    // delivered twice would show as "shop shop ".
    struct ListedUi : JSONCREATOR::jsonpopupInterface {
        void onRequestMessage(const std::string& name) override { heard += name + " "; }
        CCQ7UILayer* getPopupLayer() override { return nullptr; }
        void _onClose() override {}
        std::string heard;
    } ui;
    // Lua stores an untyped address next to a type name, so the pointer must already be that of
    // the named base. The cast makes that adjustment; pushing &ui as it stands would be right only
    // if the base lies at offset 0.
    tolua_pushusertype(L, static_cast<JSONCREATOR::jsonpopupInterface*>(&ui), "jsonpopupInterface");
    lua_setglobal(L, "ui");
    // The second insert of the same object and the insert of nil must both change nothing. 'bag'
    // is sent after the removal, so it must not be heard.
    ASSERT_EQ(run("local json = jsonpopupInterface\n"
                  "json:insertRequest(ui)\njson:insertRequest(ui)\njson:insertRequest(nil)\njson:sendMessage('shop')\n"
                  "json:removeRequest(ui)\njson:sendMessage('bag')"),
              "");
    EXPECT_EQ(ui.heard, "shop ") << "listed once, and no longer after it is taken off";
    // The list is static and ui is a local, so an entry left behind would point to a dead object
    // in later tests.
    EXPECT_TRUE(JSONCREATOR::jsonpopupInterface::gReqClasses.empty());
}

// Fixes which classes a script may destroy or construct. CCQ7FontEx, for one, can be deleted but
// has no new, so scripts get it from its factory method.
TEST_F(UiPopupsBindingTest, OnlyTheDeletableClassesBindDeleteAndOnlyThoseWithPublicConstructorsBindNew) {
    const std::set<std::string> deletable = {
        "CCQ7ResizablePopup", "CQ7GLGfxV3", "cNavigationSystem", "CCQ7FontEx", "CLownetworkQ7PopupEx",
        "IControllerButtonList", "CCQ7CharacterToken", "LayerColorEx", "CCQ7MenuItemSpriteEx", "CCScrollText"};
    const std::set<std::string> constructible = {"CQ7GLGfxV3", "cNavigationSystem", "CCScrollText::Option",
                                                 "CCScrollText::ScrollData"};
    std::string wrong;
    for (const std::string& cls : kBoundPopups) {
        const std::string path = luatest::luaPath(cls);
        const std::string table = "__class(" + path + ")";
        // rawget looks in the class's own table alone. A normal lookup would follow the metatable
        // to a base class and count a delete inherited from there.
        const bool hasDelete = run("assert(rawget(" + table + ", 'delete'))").empty();
        // A constructor is bound in two forms, new for objects the script deletes and new_local
        // for objects Lua collects. A class with just one of them counts as having none.
        const bool hasNew = run("assert(rawget(" + table + ", 'new') and rawget(" + table + ", 'new_local'))").empty();
        // The comparison runs both ways, so an extra binding is reported as well as a missing one.
        // All mismatches are collected first, and one run names every class concerned.
        if (hasDelete != (deletable.count(cls) != 0)) wrong += cls + " delete\n";
        if (hasNew != (constructible.count(cls) != 0)) wrong += cls + " new\n";
    }
    EXPECT_EQ(wrong, "");
}

TEST_F(UiPopupsBindingTest, FontsScrollLayersAndColourLayersAreMadeAndFilledByScripts) {
    testsupport::ScopedTempDir folder("luapopups");
    const auto searched = searchIn(folder);
    const std::string font = folder.file("tovi.ttf");
    std::ofstream(font) << "font";
    // LayerColorEx:create gets only a colour, so the layer takes its size from the window. This
    // must be set before the script for the width of 1280 checked at the end.
    gfx::test::setLogicalWindowSize(gfx::Size(1280, 720));
    const gfx::Rect clip(0, 0, 300, 400);
    const gfx::Color4B colour(10, 20, 30, 40);
    gfx::RefPtr<gfx::Node> cell(gfx::Node::create());
    tolua_pushusertype(L, const_cast<gfx::Rect*>(&clip), "gfx::Rect");
    lua_setglobal(L, "clip");
    tolua_pushusertype(L, const_cast<gfx::Color4B*>(&colour), "gfx::Color4B");
    lua_setglobal(L, "colour");
    tolua_pushusertype(L, cell.get(), "gfx::Node");
    lua_setglobal(L, "cell");
    const bool cacheBefore = CCQ7FontEx::s_enableCache;
    // The list must give back the very node that was added: == compares with the native object
    // behind cell, and a tag that was not used gives nil. The cache switch is flipped rather than
    // set, so the check holds whatever its value was before.
    ASSERT_EQ(run("font = CCQ7FontEx:fontWithFile('tovi.ttf', 32, 0)\nassert(font)\n"
                  "font:setFontSize(20)\nfont:setText('hello')\n"
                  "assert(font:IsMakeRenderTexture() == false)\n"
                  "CCQ7FontEx.s_enableCache = not CCQ7FontEx.s_enableCache\n"
                  "list = CCQ7ScrollLayerEx:createScrollLayer(0, clip, nil, 0)\n"
                  "list:addItemWithTagEX(cell, 5)\n"
                  "assert(list:FindItemByTag(5) == cell and list:FindItemByTag(6) == nil)\n"
                  "list:setDisableScroll(true)\nassert(list:getDisableScroll())\n"
                  "layer = LayerColorEx:create(colour)\nassert(layer)"),
              "");
    auto* made = global<CCQ7FontEx>("font", "CCQ7FontEx");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getText(), "hello");
    EXPECT_FLOAT_EQ(made->getFontSize(), 20.0f);
    EXPECT_NE(CCQ7FontEx::s_enableCache, cacheBefore);
    // The switch is a static, so it goes back to its earlier value for the tests that follow.
    CCQ7FontEx::s_enableCache = cacheBefore;
    auto* layer = global<LayerColorEx>("layer", "LayerColorEx");
    ASSERT_NE(layer, nullptr);
    // The opacity is the fourth part of the colour (10, 20, 30, 40).
    EXPECT_EQ(layer->getOpacity(), 40);
    EXPECT_FLOAT_EQ(layer->getContentSize().width, 1280.0f);
}

// Writes a UI file with one popup scene, makes each popup and layer class from Lua and checks the
// exact tolua type. The last object made is then used to test the controller button list.
TEST_F(UiPopupsBindingTest, PopupsAndLayersAreMadeFromAUiFileByScripts) {
    testsupport::ScopedTempDir folder("luapopups");
    const auto searched = searchIn(folder);
    const std::string file = folder.file("popup.q7spr");
    gfx::test::setLogicalWindowSize(gfx::Size(1280, 720));
    Q7SprWriter writer = buttonAndPanelWriter();
    auto& pop = writer.multiScene("pop", 1000);
    pop.bound(0, {0, 0}, {400, 300});
    addSceneTrack(pop, "<btn>ok", 0, 150, 100);
    // The file must be complete before the rows run, since several of the factories load the scene
    // 'pop' from it.
    ASSERT_TRUE(writer.write(file));
    lua_pushstring(L, "popup.q7spr");
    lua_setglobal(L, "file");
    struct Row {
        const char* make;
        const char* type;
        const char* then;  ///< run with the object as `p`
    };
    // The cQ7ResizeblePopupLayer row has to stay last: p is overwritten by each row, and the code
    // after the loop fetches p as that class.
    const Row rows[] = {
        {"CCQ7ResizablePopup:simplePopup(file, 'pop', false, 0)", "CCQ7ResizablePopup",
         "assert(p:getResizeSceneControl() == nil)"},
        {"CLownetworkQ7PopupEx:simplePopup(file, 'pop', false, 0)", "CLownetworkQ7PopupEx", ""},
        {"jsonPopup:simplePopup(file, 'pop', false, 0)", "jsonPopup",
         "assert(tolua.type(p.__jsonpopupInterface__) == 'jsonpopupInterface')"},
        {"jsonResizeblePopup:simplePopup(file, 'pop', false, 0)", "jsonResizeblePopup",
         "assert(tolua.cast(p:THISNODE(), 'jsonResizeblePopup') == p)"},
        {"jsonUILayerEx:create(file, 'pop')", "jsonUILayerEx", ""},
        {"cQ7ResizeblePopupLayer:create()", "cQ7ResizeblePopupLayer",
         "assert(tolua.type(p.__cUiInterface__) == 'cUiInterface')"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.make);
        EXPECT_EQ(run(std::string("p = ") + row.make + "\nassert(tolua.type(p) == '" + row.type + "')\n" + row.then),
                  "");
    }
    // The last popup's controller button list, as its further base.
    auto* layer = global<cQ7ResizeblePopupLayer>("p", "cQ7ResizeblePopupLayer");
    ASSERT_NE(layer, nullptr);
    // The conversion to the base pointer happens in C++, where the compiler can adjust the
    // address. Pushing layer itself under the name of this base could hand Lua a wrong address.
    IControllerButtonList* buttons = layer;
    tolua_pushusertype(L, buttons, "IControllerButtonList");
    lua_setglobal(L, "buttons");
    // Buttons are kept in the order they were matched, so 'cancel' is entry 1. They are listed
    // even though this layer was created without a file.
    ASSERT_EQ(run("buttons:matchButtonToIController('ok')\nbuttons:matchButtonToIController('cancel')\n"
                  "assert(buttons:IonAButton() == false)"),
              "");
    ASSERT_EQ(buttons->getControllerEntries().size(), 2u);
    EXPECT_EQ(buttons->getControllerEntries()[1].name, "cancel");
    ASSERT_EQ(run("buttons:clear()"), "");
    EXPECT_TRUE(buttons->getControllerEntries().empty());
}

// Shows a text and then a running count with glyphs from a small file, and checks that 64-bit ends
// arrive from Lua uncut.
TEST_F(UiPopupsBindingTest, ImageNumbersShowAndCountWhatScriptsGiveThem) {
    testsupport::ScopedTempDir folder("luapopups");
    const auto searched = searchIn(folder);
    const std::string file = folder.file("digits.q7spr");
    Q7SprWriter writer = buttonAndPanelWriter();
    auto& digits = writer.multiScene("digits", 300);
    // The tracks 0 to 3 are the glyphs of this scene. They are enough for '1x2' and for
    // 3000000000, which needs just 3 and 0.
    for (const char* name : {"0", "1", "2", "3"}) digits.track(name, 1).scene = 0;
    ASSERT_TRUE(writer.write(file));
    ASSERT_EQ(run("n = cImgNumber:ImgNumberWithFile('digits.q7spr', 'digits')\nassert(n:getisMultiScene())\n"
                  "n:SetText('1x2', false)"),
              "");
    auto* number = global<cImgNumber>("n", "cImgNumber");
    ASSERT_NE(number, nullptr);
    // Added to the scene so that the frames stepped below reach the number and advance its count.
    scene->addChild(number);
    EXPECT_EQ(number->getGlyphCount(), 2) << "the character without a glyph is skipped";
    ASSERT_EQ(run("n:SetAnimateNumber(int64(0), int64(3000000000), 0.05, 3, false)"), "");
    // The limit of ten frames makes a count that doesn't finish fail the next check instead of
    // looping forever.
    for (int i = 0; i < 10 && number->isAnimating(); ++i) gfx::test::stepFrame(0.05f);
    EXPECT_FALSE(number->isAnimating());
    // 3000000000 is above 2147483647, the largest signed 32-bit value, so a narrower conversion
    // would give another number.
    EXPECT_EQ(number->getCurrentNumber(), 3000000000LL) << "64-bit ends cross from Lua whole";
    EXPECT_EQ(number->getText(), "3,000,000,000");
}
