// @file Tests of the extended UI layer: handlers on, the Lua command target, radio groups and recursive touch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UILayerFixture.h"
#include "host/engine/Director.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/Scene.h"
#include "host/render/Q7XSprAni.h"
#include "host/engine/ScriptEngineManager.h"
#include "script/CLua.h"
#include "script/LuaGfxAdapter.h"
#include "support/LuaScriptFolder.h"
#include "support/Q7SprWriter.h"
#include "support/TempPath.h"
#include "ui/CCQ7FontEx.h"
#include "ui/CCQ7RadioMenu.h"
#include "ui/CCQ7RadioMenuItemSprite.h"
#include "ui/CCQ7UILayerEx.h"

namespace {

using ProbeUILayerEx = CommandProbe<CCQ7UILayerEx>;

/// Makes extended fonts for text tracks, as the screens' layers do.
class FontExUILayer : public CCQ7UILayerEx {
public:
    // Returns an autoreleased layer, or null after deleting one whose init failed. The font path
    // has to be stored before the init call, because init builds the controls and
    // createDefaultControl reads m_font while doing so.
    static FontExUILayer* build(const std::string& file, const char* scene, const std::string& font) {
        FontExUILayer* layer = new FontExUILayer();
        layer->m_font = font;
        if (layer->initWithMultiSceneOfFile(file.c_str(), scene)) {
            layer->autorelease();
            return layer;
        }
        delete layer;
        return nullptr;
    }
    // Text records (type 4) are built here and every other type goes to the base class. The font
    // is laid out in the record's own rectangle and placed at its centre, so the resize test can
    // compare the text bounds with that rectangle.
    gfx::Node* createDefaultControl(ControlProperty* record) override {
        if (record->iControlType != 4) return CCQ7UILayerEx::createDefaultControl(record);
        CCQ7FontEx* font = CCQ7FontEx::create();
        if (!font || !font->initWithFile(m_font.c_str(), 20.0f, 0)) return nullptr;
        font->setContentSize(record->boundRect.size);
        font->setLayoutContent(record->boundRect.size, 0, 4, 1.0f);
        font->setPosition(record->boundCenter);
        return font;
    }
    std::string m_font;
};

// Each test gets a reset engine, a running scene and a freshly written file. In "main", the
// handler track follows "<btn>go.lua" and therefore becomes a child of that button, not of okBtn;
// the command tests depend on this track order.
class CCQ7UILayerExTest : public ::testing::Test {
protected:
    void SetUp() override {
        gfx::test::resetEngine();
        scene = gfx::Scene::create();
        gfx::Director::getInstance()->runWithScene(scene);
        file = testsupport::TempPath("CCQ7UILayerEx_test.q7spr");
        Q7SprWriter w;
        w.sheet(32, 16);
        w.scene("okScene", 500).cell(0, 0, 100, 40, -1, 0).bound(0, {0, 0}, {100, 40});
        auto& m = w.multiScene("main", 1000);
        m.bound(0, {0, 0}, {400, 300});
        // Both buttons play scene 0, which is "okScene", the first scene written above.
        for (const char* name : {"<btn>okBtn", "<btn>go.lua"}) {
            auto& t = m.track(name, 1);
            t.scene = 0;
        }
        m.track("<_handler>h", 4).setScript("<handler>", 0, 40, 100, 0);
        m.track("<layer>panel", 4).setScript("<layer>", 200, 200, 300, 100);
        ASSERT_TRUE(w.write(file));
    }
    void TearDown() override {
        std::remove(file.c_str());
        gfx::test::resetEngine();
    }

    gfx::Scene* scene = nullptr;
    std::string file;
};

// The extended layer starts with command handlers on, while recursive touch starts off. The test
// sets no script engine, so "<btn>go.lua" travels the ordinary way: first to the handler child,
// which does not claim it, then to onCommand.
TEST_F(CCQ7UILayerExTest, BuildsWithCommandHandlersOn) {
    EXPECT_EQ(nullptr, CCQ7UILayerEx::simpleUI(file.c_str(), "missing"));
    CCQ7UILayerEx* plain = CCQ7UILayerEx::createGameUI(file.c_str(), "main");
    ASSERT_NE(nullptr, plain);
    EXPECT_TRUE(plain->isCommandHandlerEnabled());
    EXPECT_EQ(cLayout::eVerticalAnchor_Bottom, plain->getVerticalAnchor());
    EXPECT_FALSE(plain->getRecursiveTouchEnabled());

    ProbeUILayerEx* layer = ProbeUILayerEx::build(file, "main");
    ASSERT_NE(nullptr, layer);
    EXPECT_TRUE(layer->sendCommand("<btn>go.lua"));
    EXPECT_EQ((std::vector<std::string>{"<btn>go.lua|<_handler>h"}), layer->handlers) << "the handler child is offered";
    EXPECT_EQ((std::vector<std::string>{"<btn>go.lua"}), layer->commands);
}

// Three routes are compared on one layer: a plain command to the Lua function, a ".lua" command
// without an engine to the same function, and a ".lua" command with an engine to the file itself.
TEST_F(CCQ7UILayerExTest, LuaCommandTargetGetsLayerNodeAndCommandUnlessAScriptFileIsNamed) {
    testsupport::LuaScriptFolder folder("uilayerex");
    folder.write("go.lua", "ran('go.lua')");
    // The wrapper saves the recorder's function in a local before it replaces the global, then
    // forwards to it. It also keeps the two objects in globals, since the recorder notes them just
    // as "object" and their identity could not be checked otherwise.
    ASSERT_TRUE(testsupport::LuaScriptFolder::run(testsupport::LuaScriptFolder::recorder({"onUiCommand", "ran"}) +
                                                  "local record = onUiCommand\n"
                                                  "function onUiCommand(target, node, command)\n"
                                                  "  lastTarget, lastNode = target, node\n"
                                                  "  record(target, node, command)\n"
                                                  "end\n"));
    ProbeUILayerEx* layer = ProbeUILayerEx::build(file, "main");
    ASSERT_NE(nullptr, layer);
    layer->setLuaCommandTarget("onUiCommand");
    EXPECT_TRUE(layer->hasCommandTarget()) << "the layer became its own command target";
    EXPECT_EQ("onUiCommand", layer->getLuaFunctionName());

    EXPECT_TRUE(layer->sendCommand("<btn>okBtn"));
    using Calls = std::vector<testsupport::LuaCall>;
    EXPECT_EQ(testsupport::LuaScriptFolder::calls(), (Calls{{"onUiCommand", {"object", "object", "<btn>okBtn"}}}));
    // Addresses compared as void* match dependably when both sides were converted from the same
    // base class pointer, so the layer is first converted to gfx::Ref*.
    EXPECT_EQ(static_cast<void*>(static_cast<gfx::Ref*>(layer)), testsupport::LuaScriptFolder::globalObject("lastTarget"));
    EXPECT_EQ(static_cast<void*>(layer->getControl("<btn>okBtn")), testsupport::LuaScriptFolder::globalObject("lastNode"));
    EXPECT_TRUE(layer->commands.empty()) << "onCommand is skipped with a target";

    // Without a script engine a ".lua" command is an ordinary command; with one, the file runs instead.
    gfx::ScriptEngineManager::getInstance()->removeScriptEngine();
    testsupport::LuaScriptFolder::clearCalls();
    EXPECT_TRUE(layer->sendCommand("<btn>go.lua"));
    EXPECT_EQ(testsupport::LuaScriptFolder::calls(), (Calls{{"onUiCommand", {"object", "object", "<btn>go.lua"}}}));
    gfx::ScriptEngineManager::getInstance()->setScriptEngine(new LuaGfxAdapter);
    testsupport::LuaScriptFolder::clearCalls();
    EXPECT_TRUE(layer->sendCommand("<btn>go.lua"));
    EXPECT_EQ(testsupport::LuaScriptFolder::calls(), (Calls{{"ran", {"go.lua"}}}));
}

// Checking one radio item unchecks the others found in radio menus directly below the UI root.
// Items 1 and 2 both start checked; pressing item 0 clears item 1, while item 2 keeps its state
// because its menu hangs below the panel.
TEST_F(CCQ7UILayerExTest, RadioMenusUnderTheRootFormOneGroup) {
    ProbeUILayerEx* layer = ProbeUILayerEx::build(file, "main");
    ASSERT_NE(nullptr, layer);
    std::vector<CCQ7RadioMenuItemSprite*> items;
    for (int i = 0; i < 3; ++i) {
        CCQ7RadioMenuItemSprite* item =
            CCQ7RadioMenuItemSprite::itemWithSceneOfFile(file.c_str(), "okScene", nullptr, nullptr, nullptr, nullptr,
                                                         nullptr);
        ASSERT_NE(nullptr, item);
        // Each item gets a menu of its own, so the grouping has to work across menus and not just
        // inside one.
        CCQ7RadioMenu* menu = CCQ7RadioMenu::node();
        menu->addChild(item);
        // The third menu hangs deeper and is outside the group.
        (i < 2 ? layer->getUINode() : layer->getControl("<layer>panel"))->addChild(menu);
        items.push_back(item);
    }
    items[1]->checked();
    items[2]->checked();
    layer->callbackCCQ7RadioMenuItemSprite(items[0]);
    EXPECT_TRUE(items[0]->getIsChecked());
    EXPECT_FALSE(items[1]->getIsChecked());
    EXPECT_TRUE(items[2]->getIsChecked()) << "only direct children of the root are grouped";
    ASSERT_EQ(1u, layer->senders.size()) << "then the command is dispatched";
    EXPECT_EQ(items[0], layer->senders[0]);

    // okBtn is a control of this layer but no radio item, so the callback must neither regroup nor
    // dispatch; the sender count stays at 1.
    layer->callbackCCQ7RadioMenuItemSprite(layer->getControl("<btn>okBtn"));
    EXPECT_EQ(1u, layer->senders.size()) << "a sender that is no radio button does nothing";
}

// The text control is 100 wide and 20 high, spanning y 100 to 120 inside a 400 x 300 UI. Text that
// fits leaves the rectangle alone; wrapped text enlarges the rectangle and moves the control.
TEST_F(CCQ7UILayerExTest, TallerTextGrowsTheUIRectangle) {
    FakeFontFolder fonts;
    ASSERT_TRUE(fonts.make((::testing::TempDir() + "orvith_uilayerex_XXXXXX").c_str()));
    Q7SprWriter w;
    w.sheet(8, 8);
    w.scene("s", 100).cell(0, 0, 8, 8, -1, 0);
    auto& m = w.multiScene("m", 100);
    m.bound(0, {0, 0}, {400, 300});
    m.track("<text>body", 4).setScript("<text>", 50, 120, 150, 100);
    const std::string path = testsupport::TempPath("CCQ7UILayerEx_resize.q7spr");
    ASSERT_TRUE(w.write(path));
    // A failing ASSERT returns from the test at once, so the file is removed by a destructor and
    // not by a last statement.
    struct Removed {
        std::string path;
        ~Removed() { std::remove(path.c_str()); }
    } removed{path};
    FontExUILayer* layer = FontExUILayer::build(path, "m", fonts.fontPath);
    ASSERT_NE(nullptr, layer);
    CCQ7FontEx* body = layer->getControlAsCCQ7FontEx("<text>body");
    ASSERT_NE(nullptr, body);

    body->setText("short");
    const gfx::Rect before = layer->getUIRect();
    layer->resizeHeightbyFont("<text>body");
    EXPECT_EQ(before, layer->getUIRect()) << "a text that fits changes nothing";

    body->setText("one two three four five six seven eight nine ten eleven twelve");
    const gfx::Rect bounds = body->getTextBounding();
    ASSERT_GT(bounds.size.height, 20.0f) << "the text wraps onto several lines";
    const float y = body->getPositionY();
    layer->resizeHeightbyFont("<text>body");
    // The old height is scaled by text height over control height (20), then 110 is added. A text
    // 60 high would give 300 * 3 + 110 = 1010.
    const float grown = 300.0f * bounds.size.height / 20.0f + 110.0f;
    EXPECT_FLOAT_EQ(grown, layer->getUIRect().size.height);
    // The growth is split evenly below and above, so the origin drops by half of it: for a height
    // of 1010 that is -(1010 - 300) / 2 = -355.
    EXPECT_FLOAT_EQ(-(grown - 300.0f) / 2.0f, layer->getUIRect().origin.y);
    // The control moves by the gap between its old bottom edge, 100, and the bottom of the text. A
    // text reaching down to 80 lifts it by 20.
    EXPECT_FLOAT_EQ(y - (bounds.origin.y - 100.0f), body->getPositionY());
    EXPECT_EQ(gfx::Size(400, grown), layer->getUINode()->getContentSize()) << "the root is placed again";
    // An unknown name has nothing to measure; the call just has to return.
    layer->resizeHeightbyFont("<text>missing");
}

// With the recursive flag on, showing the layer turns touch on for it and its child panel, and
// hiding it turns the panel's touch off again. The flag is set before the layer is shown, because
// setVisible is the call that is expected to pass the state down.
TEST_F(CCQ7UILayerExTest, RecursiveTouchFollowsVisibility) {
    CCQ7UILayerEx* layer = CCQ7UILayerEx::simpleUI(file.c_str(), "main");
    ASSERT_NE(nullptr, layer);
    CCQ7Layer* panel = layer->getControlAsCCQ7Layer("<layer>panel");
    ASSERT_NE(nullptr, panel);
    layer->setVisible(false);
    EXPECT_FALSE(panel->isTouchEnabled()) << "off: visibility only";
    layer->setRecursiveTouchEnabled(true);
    layer->setVisible(true);
    EXPECT_TRUE(panel->isTouchEnabled());
    EXPECT_TRUE(layer->isTouchEnabled());
    layer->setVisible(false);
    EXPECT_FALSE(panel->isTouchEnabled());
    EXPECT_FALSE(layer->isVisible());
}

}  // namespace
