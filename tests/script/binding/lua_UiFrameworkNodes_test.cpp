// @file Tests of the binding of the UI framework's string class, actions, nodes, fonts, menus, sprites and layers
// through the real Lua interpreter: scripts build them, drive them on the engine stand-in and read them back, and
// every member the reference list gives these classes is registered or named in the list of lacking members.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>

#include "NodeBindingFixture.h"
#include "ListedMembers.h"
#include <tolua++.h>

#include "core/cZoneManager.h"
#include "host/engine/AudioEngine.h"
#include "host/engine/Director.h"
#include "host/engine/Scene.h"
#include "host/render/Q7FileUtils.h"
#include "script/binding/lua_Gfx2d.h"
#include "support/ScopedTempDir.h"
#include "support/TestPaths.h"
#include "tests/support/Q7SprWriter.h"
#include "tests/ui/UILayerFixture.h"
#include "ui/CCQ7AnimationUILayer.h"
#include "ui/CCQ7AudioHelper.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7Menu.h"
#include "ui/CCQ7Model.h"
#include "ui/CCQ7Node.h"
#include "ui/CCQ7PunchedNode.h"
#include "ui/CCQ7Render.h"
#include "ui/CCQ7UILayer.h"
#include "ui/CCQ7WebViewLayer.h"
#include "ui/CCQ7Sprite.h"
#include "ui/CCQ7SpriteActions.h"
#include "ui/Q7String.h"

namespace {

/// The classes of the reference list bound by the nodes' package.
const std::set<std::string> kBoundNodes = {
    "Q7String", "CCQ7RecurseFadeTo", "CCQ7RecurseTintTo", "CCQ7ActPlay", "CCQ7ActPlayRatioTo", "CCQ7InstPlay",
    "CCQ7InstPause", "CCQ7InstResume", "CCQ7InstStop", "CCQ7InstSetRepeatCount", "CCQ7ActRotateTo",
    "CCQ7ActRotateBy", "CCQ7InstRotateSetRadian", "CCQ7InstRotateSetAxis", "CCQ7AudioHelper", "CCQ7RotateNode",
    "CCQ7Node", "CCQ7TestNode", "CCQ7Render", "CCQ7Menu", "CCQ7Model", "CCQ7SpriteErrorCallBack",
    "CCQ7PunchedNode", "CCQ7TransitionFadeEx", "CCQ7Sprite", "CCQ7Font", "CCQ7Font::FontMetric", "CCQ7MenuItemSprite",
    "CCQ7WebViewLayer", "CCQ7UILayer", "CCQ7UILayer::ControlProperty", "CCQ7UILayer::CMetaInfo",
    "CCQ7UILayer::CMetaInfo::CPolicyInfo", "CCQ7AnimationUILayer",
};

// has(table, name): the name (or an accessor pair of that stem) is a function, constant or nested class of the
// class table or of a base, or one of their variables or further-base accessors.
const char* const kHasMember = R"(
local function hasExactly(t, name)
  t = __class(t)
  while t do
    if rawget(t, name) ~= nil then return true end
    local get = rawget(t, '.get')
    if get and get[name] then return true end
    t = __class(getmetatable(t))
  end
  return false
end
function has(t, name)
  for _, prefix in ipairs({'', 'get', 'set', 'Get', 'Set'}) do
    if hasExactly(t, prefix .. name) then return true end
  end
  return false
end)";

using UiFrameworkNodesBindingTest = luatest::NodeBindingTest;

}  // namespace

// The check runs both ways. A listed member that scripts cannot reach must be named in the lacking
// list, and a member that they can reach must not be. Whoever binds a further member therefore has
// to take its entry out of that list in the same change.
TEST_F(UiFrameworkNodesBindingTest, EveryListedMemberIsRegisteredOrNamedInTheListOfLackingMembers) {
    // This chunk defines the global function has, which the assert for each entry below calls, so
    // it must be loaded before the loop.
    ASSERT_EQ(run(kHasMember), "");
    const std::set<std::string> lacking = luatest::lackingMembers();
    std::ifstream in(std::string(testsupport::sourceDir()) + "/tests/script/binding/binding_names.txt");
    std::string line, missing, boundAfterAll;
    std::set<std::string> classesSeen;
    // Each line holds up to five words: family, kind, class, group and name. Words that are absent
    // stay empty, so a blank line has an empty family and is skipped by the filter below.
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string family, kind, cls, group, name;
        words >> family >> kind >> cls >> group >> name;
        if (family != "ui_classes" || !kBoundNodes.count(cls)) continue;
        std::string path = cls;
        // Lua reaches nested classes through dots. Each pass replaces the first "::" left, so
        // "CCQ7UILayer::CMetaInfo::CPolicyInfo" takes two passes to become
        // "CCQ7UILayer.CMetaInfo.CPolicyInfo". The original spelling stays in cls for the messages
        // and the lookups.
        for (std::string::size_type at; (at = path.find("::")) != std::string::npos;) path.replace(at, 2, ".");
        // A class line asks just for the class table. It is noted as seen even when the table is
        // absent, so a missing table is reported once, by name, and does not also upset the count
        // after the loop.
        if (kind == "class") {
            classesSeen.insert(cls);
            if (!run("assert(type(" + path + ") == 'table')").empty()) missing += cls + " (class)\n";
            continue;
        }
        // "get" heads the accessor pairs of an entry: the stems follow it.
        if (group == "functions" && (name == "get" || name == "Get")) continue;
        // The key must be spelled like the entries of the lacking list, with class, group and name
        // separated by single spaces and the class still written with "::".
        const std::string entry = cls + " " + group + " " + name;
        // The path is pasted in as an expression and the name as a quoted string. A false answer
        // and a Lua error both make run return text, so both count as not found.
        const bool found = run("assert(has(" + path + ", '" + name + "'))").empty();
        if (!found && !lacking.count(entry)) missing += entry + "\n";
        if (found && lacking.count(entry)) boundAfterAll += entry + "\n";
    }
    // Names enter classesSeen after passing the kBoundNodes filter, so equal sizes mean that the
    // list has a class line for each bound class. Without this check, a class spelled differently
    // in the list would be skipped and its members never looked at.
    EXPECT_EQ(classesSeen.size(), kBoundNodes.size());
    EXPECT_EQ(missing, "") << "listed members neither registered nor named lacking";
    EXPECT_EQ(boundAfterAll, "") << "registered members still named lacking";
}

// One string is taken through building, editing, searching and copying. Each assert depends on the
// edits before it, so the order of the script's lines matters.
TEST_F(UiFrameworkNodesBindingTest, StringsAreBuiltInEveryFormEditedAndReadBack) {
    // Positions count from zero: "Dice " fills 0 to 4, so "Roll" is found at 5, and a search from
    // 6 gives -1. Mid past the end gives an empty string. Replace answers the number of
    // replacements, one here, and the appended "!" must show in the copy but not in its source.
    ASSERT_EQ(run("local s = Q7String:new('Dice')\n"
                  "assert(s:GetStr() == 'Dice' and s:GetLength() == 4 and not s:IsEmpty())\n"
                  "s:Append(' Roll')\nassert(s:GetStr() == 'Dice Roll')\n"
                  "assert(s:FindString('Roll', 0) == 5 and s:FindString('Roll', 6) == -1)\n"
                  "assert(s:Mid(5, 4):GetStr() == 'Roll' and s:Mid(20, 1):IsEmpty())\n"
                  "assert(s:Replace('o', '0') == 1 and s:GetStr() == 'Dice R0ll')\n"
                  "s:MakeUpper()\nassert(s:GetStr() == 'DICE R0LL')\n"
                  "assert(s:CompareNoCase('dice r0ll') == 0 and s:Compare('dice r0ll') ~= 0)\n"
                  "s:MakeLower()\nassert(s:Compare('dice r0ll') == 0)\n"
                  "local copy = Q7String(s)\ncopy:Append('!')\n"
                  "assert(copy:GetStr() == 'dice r0ll!' and s:GetStr() == 'dice r0ll')\n"
                  "assert(Q7String:new_local():IsEmpty())\n"
                  "s:delete()\nkept = Q7String:new_local('kept')"),
              "");
    // The string was made with new_local, so Lua's collector owns it. The global keeps it
    // referenced, which is why the pointer can still be read here. The string made with new had to
    // be deleted by the script itself.
    Q7String* kept = global<Q7String>("kept");
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(*kept, "kept");
}

// The rows share one sprite and one node and run in order, and several start from the state the
// row before left. Moving or removing a row can therefore change what a later one expects.
TEST_F(UiFrameworkNodesBindingTest, ActionsMadeByScriptsDriveTheirTargetsAsTimeSteps) {
    writeSpriteFile();
    CCQ7Sprite* sprite = CCQ7Sprite::spriteSceneWithFile("nodes.q7spr", 0);
    ASSERT_NE(sprite, nullptr);
    scene->addChild(sprite);
    CCQ7Node* node = CCQ7Node::node();
    // The recursive fade and tint run on the node but are checked on this child, which shows that
    // they reach down the subtree.
    gfx::Node* child = gfx::Node::create();
    node->addChild(child);
    scene->addChild(node);
    // These values have no constructor call in the scripts below, so they are handed over as
    // globals. They live until the end of the test, longer than the scripts that use them.
    gfx::Vec3 angles(0.5f, 0.0f, 1.0f);
    gfx::Vec2 pivot(3.0f, 4.0f);
    setGlobal("sprite", sprite, "CCQ7Sprite");
    setGlobal("angles", &angles, "gfx::Vec3");
    setGlobal("pivot", &pivot, "gfx::Vec2");
    struct Row {
        const char* chunk;         ///< makes `action`
        bool onSprite;             ///< run on the sprite, else on the node
        float seconds;             ///< time stepped after the start
        std::function<void()> check;
    };
    // The second fade starts from the 51 left by the first: half way to 255 is 51 + 204 / 2 = 153.
    // In the same way the turn by the angles follows the turn to them, so it ends at twice the
    // angles, and the tint row with no time still finds the colour (10, 20, 30).
    const Row rows[] = {
        {"action = CCQ7RecurseFadeTo:create(1, 51, false)", false, 1.0f,
         [&] { EXPECT_EQ(child->getOpacity(), 51) << "the whole subtree fades"; }},
        {"action = CCQ7RecurseFadeTo:actionWithDuration(1, 255, false)", false, 0.5f,
         [&] { EXPECT_EQ(child->getOpacity(), 153); }},
        {"action = CCQ7RecurseTintTo:create(1, 10, 20, 30, false)", false, 1.0f,
         [&] { EXPECT_EQ(child->getColor(), gfx::Color3B(10, 20, 30)); }},
        {"action = CCQ7RecurseTintTo:actionWithDuration(1, 255, 255, 255, false)\naction:setFromColor(0, 0, 0)",
         false, 0.0f, [&] { EXPECT_EQ(child->getColor(), gfx::Color3B(10, 20, 30)) << "the start step replaces it"; }},
        {"action = CCQ7ActPlay:actionWithScene(sprite, 1, true)", true, 0.5f,
         [&] {
             // Scene 1 is "run", which lasts 2 s, so after 0.5 s it must still be playing.
             EXPECT_EQ(sprite->aniGetDrawingNo(), 1);
             EXPECT_TRUE(sprite->aniIsPlaying());
         }},
        {"action = CCQ7ActPlay:actionWithSceneName(sprite, 'idle', false)", true, 0.0f,
         [&] { EXPECT_EQ(sprite->aniGetDrawingNo(), 0); }},
        {"action = CCQ7ActPlay:actionWithType(sprite, CCQ7Sprite.kDrawingTypeSheet, 1, true)", true, 0.0f,
         [&] {
             // Sheets and scenes are numbered separately, so the number alone would not tell sheet
             // 1 from scene 1. The next row goes back to a scene, which the pause, resume, stop
             // and play rows then act on.
             EXPECT_EQ(sprite->aniGetDrawingType(), CCQ7Sprite::kDrawingTypeSheet);
             EXPECT_EQ(sprite->aniGetDrawingNo(), 1);
         }},
        {"action = CCQ7ActPlay:actionWithScene(sprite, 0, true)", true, 0.0f,
         [&] { EXPECT_EQ(sprite->aniGetDrawingType(), CCQ7Sprite::kDrawingTypeScene); }},
        {"action = CCQ7InstPause:create()", true, 0.01f, [&] { EXPECT_FALSE(sprite->aniIsPlaying()); }},
        {"action = CCQ7InstResume:action()", true, 0.01f, [&] { EXPECT_TRUE(sprite->aniIsPlaying()); }},
        {"action = CCQ7InstStop:action()", true, 0.01f, [&] { EXPECT_FALSE(sprite->aniIsPlaying()); }},
        {"action = CCQ7InstPlay:create()", true, 0.01f, [&] { EXPECT_TRUE(sprite->aniIsPlaying()); }},
        {"action = CCQ7ActPlayRatioTo:create(1, 0.5)", true, 1.0f,
         [&] { EXPECT_NEAR(sprite->aniGetProgressRatio(), 0.5f, 1e-5); }},
        {"action = CCQ7InstSetRepeatCount:actionWithRepeat(3)\nassert(action.m_fRepeatCount == 3)", true, 0.01f,
         [&] { EXPECT_FLOAT_EQ(sprite->getRepeatCount(), 3.0f); }},
        {"action = CCQ7ActRotateTo:actionWithDuration(1, angles)", false, 1.0f,
         [&] { EXPECT_EQ(node->getRadian(), angles); }},
        {"action = CCQ7ActRotateBy:create(1, angles)", false, 1.0f,
         [&] { EXPECT_EQ(node->getRadian(), angles * 2.0f) << "turned on from the last angles"; }},
        {"action = CCQ7InstRotateSetRadian:actionWithRadian(angles)", false, 0.0f,
         [&] { EXPECT_EQ(node->getRadian(), angles); }},
        {"action = CCQ7InstRotateSetAxis:actionWithPosition(pivot, false)", false, 0.0f,
         [&] { EXPECT_EQ(node->getRotateAxis(), pivot); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.chunk);
        ASSERT_EQ(run(row.chunk), "");
        // Reading the action back as the common base class lets one loop run interval and instant
        // actions alike.
        auto* action = global<gfx::FiniteTimeAction>("action");
        ASSERT_NE(action, nullptr);
        (row.onSprite ? static_cast<gfx::Node*>(sprite) : node)->runAction(action);
        // The step of no time starts the action, so that the next step counts in full: a
        // one-second action stepped by 0.5 is then exactly half done.
        gfx::test::stepFrame(0.0f);
        // Rows with no time check the effect of the start alone, such as angles that are set at
        // once.
        if (row.seconds > 0.0f) gfx::test::stepFrame(row.seconds);
        row.check();
        // Both targets are cleared because the next row may use either, and an action still
        // running would go on changing what that row checks.
        sprite->stopAllActions();
        node->stopAllActions();
        // With the global cleared, a later chunk that fails to make its action cannot pass on the
        // one from this row.
        ASSERT_EQ(run("action = nil"), "");
    }
}

// Unlike the factory calls, new and the plain class call give an empty action that the script must
// initialise before use. Those made with new are also the script's to delete, while the one made
// by calling the class is left to Lua's collector.
TEST_F(UiFrameworkNodesBindingTest, ActionsBuiltWithNewAreInitialisedByScriptsAndOwnedByThem) {
    CCQ7Node* node = CCQ7Node::node();
    scene->addChild(node);
    gfx::Vec3 angles(0.0f, 0.25f, 0.0f);
    setGlobal("angles", &angles, "gfx::Vec3");
    ASSERT_EQ(run("rotate = CCQ7ActRotateTo:new()\nassert(rotate:initWithDuration(2, angles))\n"
                  "repeat3 = CCQ7InstSetRepeatCount()\nassert(repeat3:initWithRepeat(3))\n"
                  "repeat3.m_fRepeatCount = 5\n"
                  "local temp = CCQ7ActPlayRatioTo:new()\nassert(temp:initWithDuration(1, 0.5))\ntemp:delete()"),
              "");
    auto* rotate = global<gfx::FiniteTimeAction>("rotate");
    auto* repeat = global<CCQ7InstSetRepeatCount>("repeat3");
    ASSERT_NE(rotate, nullptr);
    ASSERT_NE(repeat, nullptr);
    // The field is written after initWithRepeat(3), so reading 5 shows that the assignment reached
    // the C++ member.
    EXPECT_FLOAT_EQ(repeat->m_fRepeatCount, 5.0f);
    EXPECT_FLOAT_EQ(rotate->getDuration(), 2.0f);
    node->runAction(rotate);
    gfx::test::stepFrame(0.0f);
    gfx::test::stepFrame(1.0f);
    // One second of the two has passed, so the turn from 0 to 0.25 stands at half, 0.125.
    EXPECT_FLOAT_EQ(node->getRadian().y, 0.125f);
    // The action is taken off the node before the script deletes it, so that the node is not left
    // running a deleted object.
    node->stopAllActions();
    ASSERT_EQ(run("rotate:delete()"), "");
}

TEST_F(UiFrameworkNodesBindingTest, TheSharedAudioHelperIsDrivenByItsPairsAndPlayers) {
    CCQ7AudioHelper* helper = CCQ7AudioHelper::sharedHelper();
    // The engine's call log is shared by the process. It is emptied first so that the count below
    // covers the calls of this test alone.
    gfx::AudioEngine::clearCallLog();
    // The first piece is requested with the music switch off and must answer -1. The second is
    // requested with it on, and turning the effects off in between must not hold the music back.
    ASSERT_EQ(run("helper = CCQ7AudioHelper:sharedHelper()\n"
                  "helper:setBGMOn(false)\nassert(helper:playBackgroundMusic('a.ogg', true, 0, 1, 1) == -1)\n"
                  "helper:setBGMOn(true)\nhelper:setSEOn(false)\nhelper:setSpeed(1.5)\n"
                  "assert(helper:getBGMOn() and not helper:getSEOn() and helper:getSpeed() == 1.5)\n"
                  "helper:playBackgroundMusic('b.ogg', false, 1, 1, 1)\nhelper:stopAllEffects()\n"
                  "CCQ7AudioHelper:setResource('pack')"),
              "");
    lua_getglobal(L, "helper");
    // The pointers are compared because equal settings alone could also come from a copy.
    EXPECT_EQ(tolua_tousertype(L, -1, nullptr), helper) << "scripts reach the one shared helper";
    lua_pop(L, 1);
    EXPECT_TRUE(helper->getBGMOn());
    EXPECT_FALSE(helper->getSEOn());
    EXPECT_FLOAT_EQ(helper->getSpeed(), 1.5f);
    int played = 0;
    // Each comparison adds 0 or 1. Two pieces were requested, but the one refused by the switch
    // must leave no entry in the log.
    for (const auto& call : gfx::AudioEngine::getCallLog()) played += call.op == "playBackgroundMusic";
    EXPECT_EQ(played, 1) << "music plays only while the music switch is on";
    EXPECT_EQ(run("assert(CCQ7AudioHelper.delete == nil and CCQ7AudioHelper.new == nil)"), "")
        << "the shared helper cannot be made or deleted by scripts";
    // The helper outlives this test, so its switches and speed are set explicitly here, with music
    // off, effects on and speed 1, and the engine is shut down before the log is emptied again.
    helper->setBGMOn(false);
    helper->setSEOn(true);
    helper->setSpeed(1.0f);
    gfx::AudioEngine::end();
    gfx::AudioEngine::clearCallLog();
}

// The node is changed from Lua and read from C++. Its rotation is reached through the
// __CCQ7RotateNode__ member, which gives scripts the node's CCQ7RotateNode base, so what is set
// there must show up on the node itself.
TEST_F(UiFrameworkNodesBindingTest, NodesKeepTheColourOpacityRotationAndSwitchesScriptsSet) {
    gfx::Color3B tint(10, 20, 30);
    setGlobal("tint", &tint, "gfx::Color3B");
    // The opacity-modifies-colour switch is accepted but still reads false after being set to
    // true. The last line uses a rotate node standing on its own, turned by 90 degrees about x and
    // then disabled.
    ASSERT_EQ(run("node = CCQ7Node:node()\n"
                  "node:setOpacity(100)\nnode:setColor(tint)\nnode:setIsOpacityModifyRGB(true)\n"
                  "node:enableDrawBound(true)\nlocal turn = node.__CCQ7RotateNode__\n"
                  "turn:setRadian(0.5, 0, 0.25)\nturn:setAXIS(3, 4, true)\nassert(turn:getRadian() ~= nil)\n"
                  "assert(node:getOpacity() == 100)\n"
                  "assert(tolua.type(node.__CCQ7RotateNode__) == 'CCQ7RotateNode')\n"
                  "assert(node:getIsOpacityModifyRGB() == false)\n"
                  "rotate = CCQ7RotateNode()\nrotate:setRotate(90, 0, 0, 60)\nrotate:disableRotate()"),
              "");
    auto* node = global<CCQ7Node>("node");
    ASSERT_NE(node, nullptr);
    // The node needs a parent here, or the last check of the test would hold even if
    // selfDestroyAndCleanup did nothing.
    scene->addChild(node);
    EXPECT_EQ(node->getOpacity(), 100);
    EXPECT_EQ(node->getColor(), tint);
    EXPECT_TRUE(node->isDrawBoundEnabled());
    EXPECT_EQ(node->getRadian(), gfx::Vec3(0.5f, 0.0f, 0.25f));
    // The script sets angles and an axis without asking for rotation to be enabled, and rotation
    // must be on all the same.
    EXPECT_TRUE(node->isRotateEnabled());
    EXPECT_EQ(node->getRotateAxis(), gfx::Vec2(3.0f, 4.0f));
    EXPECT_EQ(node->getEyePos(), gfx::Vec2(3.0f, 4.0f)) << "the axis moved the eye too";
    auto* rotate = global<CCQ7RotateNode>("rotate");
    ASSERT_NE(rotate, nullptr);
    // setRotate takes degrees while the getter answers radians. Disabling clears the switch but
    // keeps the angle, so both are checked after disableRotate.
    EXPECT_FLOAT_EQ(rotate->getRadian().x, 90 * CCQ7RotateNode::kRadianPerDegree);
    EXPECT_FALSE(rotate->isRotateEnabled());
    ASSERT_EQ(run("node:selfDestroyAndCleanup()"), "");
    EXPECT_EQ(node->getParent(), nullptr);
}

// Several small classes share this test. Besides the values that scripts set, it fixes that
// factories answer nil, not an unusable object, when a file is missing or a transition has no
// scene.
TEST_F(UiFrameworkNodesBindingTest, MenusModelsPunchedNodesAndTheRendererAnswerScripts) {
    writeSpriteFile();
    // This plain node, with a size and a position, serves as the punched node's reference. The
    // punched node must hand back this same node and not just its rectangle.
    gfx::Node* button = gfx::Node::create();
    button->setContentSize(gfx::Size(20, 10));
    button->setPosition(gfx::Vec2(40, 50));
    scene->addChild(button);
    setGlobal("button", button, "gfx::Node");
    gfx::Color3B tint(1, 2, 3);
    setGlobal("tint", &tint, "gfx::Color3B");
    // The model is built with an empty file name, so it has no model data, yet its drawing
    // switches can be set. It is made with new, which leaves its deletion to the script.
    ASSERT_EQ(run("menu = CCQ7Menu:create()\nmenu:setTouchIgnore(true)\nmenu:setSwallowsTouches(false)\n"
                  "assert(menu:getState() == 0)\n"
                  "model = CCQ7Model:new('')\nmodel:setDepthTest(false)\nmodel:setCullFace(false)\n"
                  "assert(model:getModel() == nil and CCQ7Model:modelWithFile('missing.ASE') == nil)\n"
                  "punched = CCQ7PunchedNode:nodeWithSceneName('nodes.q7spr', 'run')\n"
                  "assert(punched:getSprite() ~= nil)\npunched:setPunchedRectWithNode(button)\n"
                  "assert(CCQ7PunchedNode:nodeWithFile('missing.q7spr') == nil)\n"
                  "test = CCQ7TestNode:create()\nassert(test:init())\n"
                  "assert(CCQ7TransitionFadeEx:transitionWithDuration(1, nil, tint) == nil)\n"
                  "assert(CCQ7SpriteErrorCallBack.kErrorSetSheet == 0)\n"
                  "assert(CCQ7SpriteErrorCallBack.kErrorSetMultiSceneName == 4)\n"
                  "render = CCQ7Render:sharedQ7Render()"),
              "");
    auto* menu = global<CCQ7Menu>("menu");
    auto* model = global<CCQ7Model>("model");
    auto* punched = global<CCQ7PunchedNode>("punched");
    ASSERT_TRUE(menu && model && punched);
    EXPECT_TRUE(menu->getTouchIgnore());
    EXPECT_FALSE(menu->getSwallowsTouches());
    EXPECT_FALSE(model->getDepthTest());
    EXPECT_FALSE(model->getCullFace());
    // Depth writing was not touched by the script. It must still be on, which shows that switching
    // off the depth test and the culling leaves it alone.
    EXPECT_TRUE(model->getDepthWrite());
    // The node was asked for the scene by name, so the number being drawn must be the one that
    // this name stands for.
    EXPECT_EQ(punched->getSprite()->getSceneNo("run"), punched->getSprite()->aniGetDrawingNo());
    EXPECT_EQ(punched->getPunchedRectNode(), button);
    EXPECT_EQ(global<CCQ7Render>("render"), CCQ7Render::sharedQ7Render());
    // The deletion comes last because the model pointer held by C++ must not be used after it.
    ASSERT_EQ(run("model:delete()"), "");
}

TEST_F(UiFrameworkNodesBindingTest, SpritesAreMadeSelectedAndQueriedByScripts) {
    writeSpriteFile();
    // The retain mode is static and thus shared by all sprites. It is remembered here because the
    // script sets it to 2, and put back at the end of the test.
    const int retainMode = CCQ7Sprite::getImageRetainMode();
    // The track scope getter hands its two values back as results, and the zeros passed in are
    // just placeholders for its reference parameters. An unknown scene name makes setSceneWithName
    // answer false, and an unknown file makes the factory answer nil.
    ASSERT_EQ(run("sprite = CCQ7Sprite:spriteSceneWithFile('nodes.q7spr', 'run')\n"
                  "assert(sprite:aniGetDrawingType() == CCQ7Sprite.kDrawingTypeScene and sprite:aniGetDrawingNo() == 1)\n"
                  "assert(sprite:getSceneNo('run') == 1 and sprite:getSceneName(0) == 'idle')\n"
                  "assert(sprite:getMultiSceneNo('main') == 0 and sprite:getMultiSceneLength('main') == 1.5)\n"
                  "assert(sprite:getSceneLength('run') == 2 and sprite:aniGetLength() == 2)\n"
                  "assert(sprite:isValidScene(1) and not sprite:isValidScene(5) and sprite:isValidSheet(1))\n"
                  "assert(sprite:setSceneWithName('idle', false) and not sprite:aniIsPlaying())\n"
                  "assert(not sprite:setSceneWithName('nope', true))\n"
                  "sprite:setRepeatCount(2)\nsprite:aniSetSpeed(0.5)\nsprite:aniSetPlayLoop(true)\n"
                  "sprite:setMultiSceneDrawingTrackScope(1, 3)\n"
                  "local first, last = sprite:getMultiSceneDrawingTrackScope(0, 0)\n"
                  "assert(first == 1 and last == 3)\n"
                  "assert(CCQ7Sprite:spriteWithFile('missing.q7spr') == nil)\n"
                  "CCQ7Sprite:setImageRetainMode(2)\nassert(CCQ7Sprite:getImageRetainMode() == 2)"),
              "");
    auto* sprite = global<CCQ7Sprite>("sprite");
    ASSERT_NE(sprite, nullptr);
    // Scene 0 is "idle", the last name that was found. The failed request for "nope" afterwards
    // must not have changed the scene.
    EXPECT_EQ(sprite->aniGetDrawingNo(), 0);
    EXPECT_FLOAT_EQ(sprite->getRepeatCount(), 2.0f);
    EXPECT_FLOAT_EQ(sprite->aniGetSpeed(), 0.5f);
    EXPECT_TRUE(sprite->aniGetPlayLoop());
    // The length counts the repeats but not the speed: 1 s repeated twice is 2 s, where dividing
    // by the speed of 0.5 as well would give 4.
    EXPECT_FLOAT_EQ(sprite->getAnimationLength(CCQ7Sprite::kDrawingTypeScene, 0), 2.0f) << "1 s twice";
    CCQ7Sprite::setImageRetainMode(retainMode);
}

TEST_F(UiFrameworkNodesBindingTest, FontsAndButtonsKeepWhatScriptsSet) {
    writeSpriteFile();
    { std::ofstream(dir.file("face.ttf")) << "font"; }
    lua_pushstring(L, "face.ttf");
    lua_setglobal(L, "fontPath");
    gfx::Color3B grey(90, 90, 90);
    setGlobal("grey", &grey, "gfx::Color3B");
    // Lua has no way to write a C++ member function pointer, so a null one is passed in as a typed
    // global. The binding gets an argument of the type it expects, and the button has no handler
    // to call.
    gfx::SEL_MenuHandler none = nullptr;
    setGlobal("noHandler", &none, "gfx::SEL_MenuHandler");
    // The default quality is static, so the value found here is put back at the end, after the
    // script has set it to high.
    const int quality = CCQ7Font::getDefaultFontQuality();
    // Sheet 0 is the button's normal look and sheet 1 its selected one. The tag 3233828867 lies
    // above 2147483647, so the comparison also shows that it reaches Lua unsigned: read as a
    // signed 32-bit number it would be -1061138429. The metric may be nil, and its width is
    // checked when there is one.
    ASSERT_EQ(run("font = CCQ7Font:fontWithFile(fontPath, 24, CCQ7Font.kFontQuality_Default)\n"
                  "font:setText('Roll')\nassert(font:getText():GetStr() == 'Roll' and font:getUnicodeCount() == 4)\n"
                  "font:setFontSize(30)\nassert(font:getFontSize() == 30 and font:isValidText())\n"
                  "font:setOffset(2, 3)\nfont:enableShadow(true)\nfont:setUseWordBreak(false)\n"
                  "font:setLayoutWrapWidth(100, CCQ7Font.kTextAlignment_Center, 1.5)\n"
                  "assert(font:getLayoutAlignment() == 1 and font:getLayoutLineSpacing() == 1.5)\n"
                  "assert(CCQ7Font.kVertAlignment_Top == 4 and CCQ7Font.kVertAlignment_Bottom == 6)\n"
                  "local metric = font:getSimpleMetric()\nassert(metric == nil or type(metric.width) == 'number')\n"
                  "CCQ7Font:setDefaultFontQuality(CCQ7Font.kFontQuality_High)\n"
                  "item = CCQ7MenuItemSprite:itemWithSheetOfFile('nodes.q7spr', 0, 1, 1, nil, noHandler)\n"
                  "assert(item:getNormalSprite():aniGetDrawingNo() == 0 and item:getSelectedSprite() ~= nil)\n"
                  "item:setDisabledColor(grey)\nitem:setIsEnabled(false)\n"
                  "assert(CCQ7MenuItemSprite.kSelectedActionTag == 3233828867)"),
              "");
    auto* font = global<CCQ7Font>("font");
    auto* item = global<CCQ7MenuItemSprite>("item");
    ASSERT_TRUE(font && item);
    EXPECT_EQ(font->getOffset(), gfx::Vec2(2.0f, 3.0f));
    EXPECT_TRUE(font->isShadowEnabled());
    EXPECT_FALSE(font->getUseWordBreak());
    // The script gives a wrap width and does not enable the layout separately, so setting the
    // width must have switched it on.
    EXPECT_TRUE(font->isLayoutEnabled());
    EXPECT_FLOAT_EQ(font->getLayoutWidth(), 100.0f);
    EXPECT_EQ(CCQ7Font::getDefaultFontQuality(), CCQ7Font::kFontQuality_High);
    EXPECT_FALSE(item->isEnabled());
    EXPECT_EQ(item->getDisabledColor(), grey);
    CCQ7Font::setDefaultFontQuality(quality);
}

// The file written here holds two multi-scenes: "row" with the buttons and panel for the plain
// layer, and "anim" for the animated one. It must be complete before the first simpleUI call reads
// it.
TEST_F(UiFrameworkNodesBindingTest, UiLayersAreBuiltFromMultiScenesAndAnsweredByControlName) {
    Q7SprWriter w = buttonAndPanelWriter();
    buttonRowScene(w, "row");
    // The length is given in milliseconds. With the repeat count of 2 set by the script, these
    // 1000 ms make the animated layer's length 2 s.
    auto& anim = w.multiScene("anim", 1000);
    addSceneTrack(anim, "<scene>bar", 0, 10, 20);
    ASSERT_TRUE(w.write(dir.file("ui.q7spr")));
    lua_pushstring(L, "ui.q7spr");
    lua_setglobal(L, "uiFile");
    // A control name of 80 characters is cut to 63. A policy built from "all" matches whatever
    // name it is asked about, even after the JSON it was read from is deleted, and matches nothing
    // once cleared. The web layer call is wrapped in pcall because a host that is not configured
    // raises an error instead of answering nil.
    ASSERT_EQ(run("layer = CCQ7UILayer:simpleUI(uiFile, 'row')\n"
                  "assert(layer:getControl('<btn>a') ~= nil and layer:getControl('<btn>none') == nil)\n"
                  "assert(tolua.type(layer:getControlAsCCQ7Sprite('<scene>panel')) == 'CCQ7Sprite')\n"
                  "assert(layer:getControlAsCCQ7MenuItemSprite('<btn>b') ~= nil)\n"
                  "local record = layer:getControlProperty('<btn>c')\n"
                  "assert(record.controlName == '<btn>c' and record.trackNo >= 0)\n"
                  "assert(layer:getControlProperty(layer:getControl('<btn>c')).controlName == '<btn>c')\n"
                  "assert(layer:getCommand(layer:getControl('<btn>a')) ~= nil)\n"
                  "assert(CCQ7UILayer:nameTokenFromString('<btn>ok') ~= nil)\n"
                  "layer:enableUI(false)\nlayer:preventTouchInside(false)\n"
                  "local made = CCQ7UILayer.ControlProperty()\nmade.controlName = string.rep('x', 80)\n"
                  "assert(#made.controlName == 63)\n"
                  "local meta = CCQ7UILayer.CMetaInfo:new_local()\n"
                  "assert(meta:load('{\"timeline\": {\"tracknames\": [\"<btn>a\"]}}'))\n"
                  "assert(meta:matchPolicy(CCQ7UILayer.CMetaInfo.ePolicy_TimeLine, '<btn>a'))\n"
                  "assert(not meta:matchPolicy(CCQ7UILayer.CMetaInfo.ePolicy_LoopScene, '<btn>a'))\n"
                  "local policy = CCQ7UILayer.CMetaInfo.CPolicyInfo()\n"
                  "local json = cJSON_Parse('{\"tracknames\": \"all\"}')\npolicy:Add(json)\ncJSON_Delete(json)\n"
                  "assert(policy:isMatch('anything'))\npolicy:clear()\nassert(not policy:isMatch('anything'))\n"
                  "animated = CCQ7AnimationUILayer:simpleUI(uiFile, 'anim', false)\n"
                  "animated:setRepeatCount(2)\nanimated:aniSetPlayLoop(true)\nassert(animated:playAnimation() == false) -- no scheduler ran before\n"
                  "assert(animated:aniGetLength() == 2) -- 1 s twice\n"
                  "assert(not pcall(CCQ7WebViewLayer.createWebViewLayer, CCQ7WebViewLayer, 'https://example.invalid/',\n"
                  "                 layer:getUIRect()), 'no server of the configuration')\n"
                  "reviewed = true"),
              "");
    // A host the configuration names (a master server's) is opened.
    cZoneManager* zones = cSingleton<cZoneManager>::sharedClass();
    // The same page that was refused above must open once its host is among the configured ones.
    // The name ends in a reserved domain that never resolves, so no real server can answer.
    zones->setReviewServer("example.invalid", 443);
    // This is an expectation and not an assertion, so the test goes on to the next line and clears
    // the server entry even if the script fails. The entry sits in a singleton and would otherwise
    // stay for later tests.
    EXPECT_EQ(run("web = CCQ7WebViewLayer:createWebViewLayer('https://example.invalid/', layer:getUIRect())\n"
                  "web:setIsVisible(false)"),
              "");
    zones->setReviewServer("", 0);
    auto* layer = global<CCQ7UILayer>("layer");
    auto* animated = global<CCQ7AnimationUILayer>("animated");
    auto* web = global<CCQ7WebViewLayer>("web");
    ASSERT_TRUE(layer && animated && web);
    EXPECT_FALSE(layer->isUIEnabled());
    EXPECT_FALSE(layer->isPreventTouchInside());
    // The layer answers the file name just as the script gave it, not the path inside the
    // temporary directory.
    EXPECT_EQ(layer->getSprFileName(), "ui.q7spr");
    EXPECT_FLOAT_EQ(animated->getRepeatCount(), 2.0f);
    EXPECT_TRUE(animated->aniGetPlayLoop());
    // playAnimation answered false in the script, yet the layer must report that it is playing.
    EXPECT_TRUE(animated->isPlaying());
    EXPECT_EQ(web->getUrl(), "https://example.invalid/");
    EXPECT_FALSE(web->isVisible());
}

// This covers the path without factories: new gives a bare object, an init method or setter brings
// it into use, and delete ends it. The sprite, UI and font files must all be written before the
// rows run, since the init calls open them.
TEST_F(UiFrameworkNodesBindingTest, ConstructibleNodesAreMadeWithNewInitialisedAndDeletedByScripts) {
    writeSpriteFile();
    Q7SprWriter w = buttonAndPanelWriter();
    buttonRowScene(w, "row");
    addSceneTrack(w.multiScene("anim", 1000), "<scene>bar", 0, 10, 20);
    ASSERT_TRUE(w.write(dir.file("ui.q7spr")));
    { std::ofstream(dir.file("face.ttf")) << "font"; }
    lua_pushstring(L, "ui.q7spr");
    lua_setglobal(L, "uiFile");
    lua_pushstring(L, "face.ttf");
    lua_setglobal(L, "fontPath");
    gfx::SEL_MenuHandler none = nullptr;
    setGlobal("noHandler", &none, "gfx::SEL_MenuHandler");
    gfx::Rect rect(0, 0, 200, 100);
    setGlobal("rect", &rect, "gfx::Rect");
    // Each row gives a class name and the lines that put the object, named made, to use. The web
    // layer's row expects its init to raise an error, since no configured server has that host
    // here.
    const char* const rows[][2] = {
        {"CCQ7Node", "made:setOpacity(10)\nassert(made:getOpacity() == 10)"},
        {"CCQ7TestNode", "assert(made:init())"},
        {"CCQ7Menu", "assert(made:init())"},
        {"CCQ7Sprite", "assert(made:initSceneWithFile('nodes.q7spr', 'run') and made:aniGetDrawingNo() == 1)"},
        {"CCQ7Font", "assert(made:initWithFile(fontPath, 20, 0))\nmade:setText('x')\nassert(made:getText():GetStr() == 'x')"},
        {"CCQ7MenuItemSprite", "assert(made:initWithSheetOfFile('nodes.q7spr', 0, 1, 1, nil, noHandler))"},
        {"CCQ7PunchedNode", "assert(made:initWithFile('nodes.q7spr') and made:getSprite() ~= nil)"},
        {"CCQ7WebViewLayer", "assert(not pcall(made.initWebViewLayer, made, 'https://example.invalid/', rect))"},
        {"CCQ7UILayer", "assert(made:initWithMultiSceneOfFile(uiFile, 'row') and made:getControl('<btn>a') ~= nil)"},
        {"CCQ7AnimationUILayer", "assert(made:initWithMultiSceneOfFile(uiFile, 'anim', false))"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row[0]);
        // For CCQ7TestNode the chunk makes the object, asserts that tolua.type answers
        // 'CCQ7TestNode', asserts made:init() and deletes the object. The type check catches a
        // class whose new pushes its object under another class's name. Setting made to nil
        // afterwards leaves no reference to the deleted object for the next row. As an
        // expectation, a failing row does not keep the remaining classes from being tried.
        EXPECT_EQ(run(std::string("made = ") + row[0] + ":new()\nassert(tolua.type(made) == '" + row[0] + "')\n" +
                      row[1] + "\nmade:delete()\nmade = nil"),
                  "");
    }
}
