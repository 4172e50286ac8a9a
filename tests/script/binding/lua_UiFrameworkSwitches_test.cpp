// @file Tests of the UI framework members driven from Lua: the image number's play flag, the scroll layer's
// extend option and item rectangle, the JSON UI's last time, the tint's start colour and the node switches.
#include <gtest/gtest.h>

#include <string>

#include "NodeBindingFixture.h"

#include "host/engine/FakeGL.h"
#include "host/engine/Menu.h"
#include "ui/CCQ7Layer.h"
#include "ui/CCQ7Node.h"
#include "ui/CCQ7FontEx.h"
#include "ui/CCQ7RecurseActions.h"
#include "ui/CCQ7ScrollLayerEx.h"
#include "ui/JSONCREATOR.h"
#include "ui/cImgNumber.h"

namespace {

using UiFrameworkSwitchesBindingTest = luatest::NodeBindingTest;

/// Counts its draws and keeps the scissor state of the last one and the model-view depth of its last visit.
class DrawProbe : public gfx::Node {
public:
    GFX_CREATE_FUNC(DrawProbe)
    void visit(gfx::Renderer* renderer, const gfx::Mat4& parentTransform, std::uint32_t parentFlags) override {
        // The depth is read before the base visit, so it is the depth the parent left on the stack
        // and holds nothing the base visit may push itself.
        depth = gfx::Director::getInstance()->getMatrixStackDepth(gfx::Director::MatrixStack::ModelView);
        gfx::Node::visit(renderer, parentTransform, parentFlags);
    }
    using gfx::Node::visit;
    void draw(gfx::Renderer* renderer, const gfx::Mat4& transform, std::uint32_t flags) override {
        m_command.init(getGlobalZOrder(), transform, flags);
        // The callback runs when the renderer executes the queued command, not during the visit.
        // So draws counts executed commands, and the scissor state is the one in force at drawing
        // time.
        m_command.func = [this]() {
            ++draws;
            scissored = gfx::gl::glIsEnabled(gfx::gl::GL_SCISSOR_TEST) != gfx::gl::GL_FALSE;
        };
        // The renderer gets the address of a member, so the probe must stay alive until the frame
        // has been rendered.
        renderer->addCommand(&m_command);
    }
    int draws = 0;
    bool scissored = false;
    std::size_t depth = 0;

private:
    gfx::CustomCommand m_command;
};

// The position is in the parent's space and the 10x10 size gives the probe bounds that can be
// tested against the parent's. The returned pointer carries no reference of its own; it is good
// while the parent keeps the child.
DrawProbe* probeAt(gfx::Node* parent, float x, float y) {
    DrawProbe* probe = DrawProbe::create();
    probe->setPosition(x, y);
    probe->setContentSize(gfx::Size(10, 10));
    parent->addChild(probe);
    return probe;
}

}  // namespace

TEST_F(UiFrameworkSwitchesBindingTest, TheImageNumbersPlayFlagIsItsRevealingFlag) {
    cImgNumber* number = cImgNumber::create();
    scene->addChild(number);
    setGlobal("n", number, "cImgNumber");
    ASSERT_EQ(run("assert(not n:IsPlayAnimation())\nn:SetPlayAnimation(true)"), "");
    EXPECT_TRUE(number->IsPlayAnimation());
    number->SetAnimateNumber1("12", 0.1f);
    // One step as long as the 0.1 interval is expected to finish the reveal of "12", after which
    // the flag reads false without a script clearing it.
    gfx::test::stepFrame(0.1f);
    ASSERT_EQ(run("assert(not n:IsPlayAnimation(), 'every glyph revealed')"), "");
}

TEST_F(UiFrameworkSwitchesBindingTest, ScriptsChooseTheRectangleThatShowsAListsRows) {
    // Lua receives pointers to these stack rectangles, so they have to outlive the scripts that
    // name them.
    gfx::Rect clip(0, 0, 300, 200);
    setGlobal("clip", &clip, "gfx::Rect");
    gfx::Rect custom(-350, 50, 300, 50);
    setGlobal("custom", &custom, "gfx::Rect");
    ASSERT_EQ(run("list = CCQ7ScrollLayerEx:createScrollLayer(0, clip, nil, 0)"), "");
    auto* list = global<CCQ7ScrollLayerEx>("list");
    ASSERT_NE(list, nullptr);
    scene->addChild(list);
    gfx::Node* rows[3];
    for (gfx::Node*& row : rows) {
        row = gfx::Node::create();
        row->setContentSize(gfx::Size(50, 100));
        list->addItem(row);
        // Set after addItem, so that this x replaces any the list gave the row.
        row->setPositionX(350);  // right of the clip
    }
    struct Case {
        const char* script;
        bool shown[3];
    };
    // The cases run in order on one list, each option replacing the one before. Three rows of
    // height 100 face a clip 200 high, and the third row is expected hidden in every case.
    const Case cases[] = {
        {"list:setExtendScrollOption(CCQ7ScrollLayerEx.noneExtendScrollOption)", {false, false, false}},
        {"list:setExtendScrollOption(CCQ7ScrollLayerEx.usingScrollFullWidth)", {true, true, false}},
        {"list:setCustomItemRect(custom)\nlist:setExtendScrollOption(CCQ7ScrollLayerEx.usingCustomItemRect)",
         {true, true, false}},
    };
    // No frame is stepped between the script and the checks, so the script calls themselves must
    // bring the rows' visibility up to date.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        ASSERT_EQ(run(c.script), "");
        for (int i = 0; i < 3; ++i) EXPECT_EQ(rows[i]->isVisible(), c.shown[i]) << i;
    }
    EXPECT_EQ(list->getCustomItemRect(), custom);
}

TEST_F(UiFrameworkSwitchesBindingTest, AScriptSetsTheJsonUisLastTimeWhole) {
    struct Ui : JSONCREATOR::jsonpopupInterface {
        CCQ7UILayer* getPopupLayer() override { return nullptr; }
        void _onClose() override {}
    } ui;
    // The userdata holds an untyped pointer, so it is cast to the very type that the name
    // announces before it is pushed.
    tolua_pushusertype(L, static_cast<JSONCREATOR::jsonpopupInterface*>(&ui), "jsonpopupInterface");
    lua_setglobal(L, "ui");
    lua_register(L, "int64", luatest::makeInt64);
    // The value needs more than 32 bits: cut to 32 it would read 705032704, and the check below
    // would fail.
    ASSERT_EQ(run("ui:setLastTime(int64(5000000000))"), "");
    EXPECT_EQ(ui.getPopupValue(), 5000000000LL);
}

TEST_F(UiFrameworkSwitchesBindingTest, TheTintsStartColourComesFromTheFirstTintedNode) {
    gfx::Menu* menu = gfx::Menu::create();
    gfx::MenuItem* item = gfx::MenuItem::create();
    gfx::Node* label = gfx::Node::create();
    menu->addChild(item);
    item->addChild(label);
    scene->addChild(menu);
    label->setColor(gfx::Color3B(40, 50, 60));
    setGlobal("item", static_cast<gfx::Node*>(item), "gfx::Node");
    // The search starts at the item and goes down to its label, whose colour is the expected
    // answer; with nil there is no node to ask and white is expected.
    ASSERT_EQ(run("c = CCQ7RecurseTintTo:getTintColorFromAllNode(item)\n"
                  "w = CCQ7RecurseTintTo:getTintColorFromAllNode(nil)"),
              "");
    EXPECT_EQ(*global<gfx::Color3B>("c"), gfx::Color3B(40, 50, 60)) << "the menu item's own colour is skipped";
    EXPECT_EQ(*global<gfx::Color3B>("w"), gfx::Color3B::WHITE);
}

TEST_F(UiFrameworkSwitchesBindingTest, ScriptsSwitchTheNodesClipCullingAndPushedMatrix) {
    gfx::test::setFrameSize(1280, 720);  // a GL view: the scissor needs one
    CCQ7Node* node = CCQ7Node::node();
    node->setContentSize(gfx::Size(40, 40));
    node->setPosition(100, 50);
    scene->addChild(node);
    CCQ7Layer* layer = CCQ7Layer::create();
    scene->addChild(layer);
    // The node measures 40x40. The first probe covers 10 to 20 on both axes, inside those bounds,
    // and the second starts at 200, wholly outside them.
    DrawProbe* inside = probeAt(node, 10, 10);
    DrawProbe* away = probeAt(node, 200, 200);
    DrawProbe* inLayer = probeAt(layer, 0, 0);
    setGlobal("node", node, "CCQ7Node");
    setGlobal("layer", layer, "CCQ7Layer");
    const std::size_t depth = gfx::Director::getInstance()->getMatrixStackDepth(gfx::Director::MatrixStack::ModelView);

    // The first frame runs with the switches untouched and sets the baseline: both of the node's
    // probes are drawn and no extra matrix is on the stack.
    gfx::test::stepFrame(0.0f);
    EXPECT_EQ(away->draws, 1);
    EXPECT_FALSE(inside->scissored);
    EXPECT_EQ(inside->depth, depth);
    EXPECT_EQ(inLayer->depth, depth);
    ASSERT_EQ(run("node:enableScissorTestWithBound(true)\nnode:enableCullChildrenWithBound(true)\n"
                  "node:enableUsePushMatrixOnVisit(true)\nlayer:enableUsePushMatrixOnVisit(true)"),
              "");
    gfx::test::stepFrame(0.0f);
    EXPECT_EQ(inside->draws, 2);
    EXPECT_TRUE(inside->scissored);
    // The count stays at the first frame's 1 while the inside probe goes to 2.
    EXPECT_EQ(away->draws, 1) << "culled";
    EXPECT_EQ(inside->depth, depth + 1);
    EXPECT_EQ(inLayer->depth, depth + 1);
    // The pushed matrix stays switched on here; only the clip and the culling are taken back, so
    // the far probe is drawn a second time.
    ASSERT_EQ(run("node:enableScissorTestWithBound(false)\nnode:enableCullChildrenWithBound(false)"), "");
    gfx::test::stepFrame(0.0f);
    EXPECT_FALSE(inside->scissored);
    EXPECT_EQ(away->draws, 2);
}
