// @file Tests of the UI framework members driven from Lua: the image number's play flag, the scroll layer's
// extend option and item rectangle, the JSON UI's last time and the tint's start colour.
#include <gtest/gtest.h>

#include <string>

#include "NodeBindingFixture.h"

#include "host/engine/Menu.h"
#include "ui/CCQ7FontEx.h"
#include "ui/CCQ7RecurseActions.h"
#include "ui/CCQ7ScrollLayerEx.h"
#include "ui/JSONCREATOR.h"
#include "ui/cImgNumber.h"

namespace {

using UiFrameworkSwitchesBindingTest = luatest::NodeBindingTest;

}  // namespace

TEST_F(UiFrameworkSwitchesBindingTest, TheImageNumbersPlayFlagIsItsRevealingFlag) {
    cImgNumber* number = cImgNumber::create();
    scene->addChild(number);
    setGlobal("n", number, "cImgNumber");
    ASSERT_EQ(run("assert(not n:IsPlayAnimation())\nn:SetPlayAnimation(true)"), "");
    EXPECT_TRUE(number->IsPlayAnimation());
    number->SetAnimateNumber1("12", 0.1f);
    gfx::test::stepFrame(0.1f);
    ASSERT_EQ(run("assert(not n:IsPlayAnimation(), 'every glyph revealed')"), "");
}

TEST_F(UiFrameworkSwitchesBindingTest, ScriptsChooseTheRectangleThatShowsAListsRows) {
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
        row->setPositionX(350);  // right of the clip
    }
    struct Case {
        const char* script;
        bool shown[3];
    };
    const Case cases[] = {
        {"list:setExtendScrollOption(CCQ7ScrollLayerEx.noneExtendScrollOption)", {false, false, false}},
        {"list:setExtendScrollOption(CCQ7ScrollLayerEx.usingScrollFullWidth)", {true, true, false}},
        {"list:setCustomItemRect(custom)\nlist:setExtendScrollOption(CCQ7ScrollLayerEx.usingCustomItemRect)",
         {true, true, false}},
    };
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
    tolua_pushusertype(L, static_cast<JSONCREATOR::jsonpopupInterface*>(&ui), "jsonpopupInterface");
    lua_setglobal(L, "ui");
    lua_register(L, "int64", luatest::makeInt64);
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
    ASSERT_EQ(run("c = CCQ7RecurseTintTo:getTintColorFromAllNode(item)\n"
                  "w = CCQ7RecurseTintTo:getTintColorFromAllNode(nil)"),
              "");
    EXPECT_EQ(*global<gfx::Color3B>("c"), gfx::Color3B(40, 50, 60)) << "the menu item's own colour is skipped";
    EXPECT_EQ(*global<gfx::Color3B>("w"), gfx::Color3B::WHITE);
}
