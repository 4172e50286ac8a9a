// @file Tests of the UI menu: which touches reach its buttons under each swallow type.
#include <gtest/gtest.h>

#include "ButtonFixture.h"
#include "host/engine/Layer.h"
#include "ui/CCQ7Menu.h"
#include "ui/CCQ7MenuItemSprite.h"

namespace {

/// A layer below the menu that claims every touch and counts them.
class Floor : public gfx::Layer {
public:
    GFX_CREATE_FUNC(Floor)
    bool onTouchBegan(gfx::Touch*, gfx::Event*) override {
        ++touches;
        return true;
    }
    int touches = 0;
};

class CCQ7MenuTest : public ButtonFixture {};

}  // namespace

TEST_F(CCQ7MenuTest, SwallowTypesDecideWhatTheButtonAndTheLayerBelowGet) {
    struct Row {
        const char* name;
        int swallowType;
        bool enabled;
        bool ignore;
        bool hiddenParent;
        int presses;
        int floorTouches;
    };
    const Row rows[] = {
        {"type 1, enabled", 1, true, false, false, 1, 0},
        {"type 2, enabled: pressed and passed on", 2, true, false, false, 1, 1},
        {"type 0 follows the flag (swallows)", 0, true, false, false, 1, 0},
        {"type 2, disabled: refused and marked handled", 2, false, false, false, 0, 0},
        {"type 1, disabled: refused, the floor gets it", 1, false, false, false, 0, 1},
        {"touch ignored", 1, true, true, false, 0, 1},
        {"hidden ancestor", 1, true, false, true, 0, 1},
    };
    for (const Row& row : rows) {
        TearDown();
        SetUp();
        counter.times.clear();
        Floor* floor = Floor::create();
        floor->setIsTouchEnabled(true);
        scene->addChild(floor);
        CCQ7MenuItemSprite* item = CCQ7MenuItemSprite::itemWithMultiSceneOfFile(
            file.c_str(), "bare", nullptr, nullptr, &counter, GFX_MENU_SELECTOR(ButtonPressCounter::onPress));
        ASSERT_NE(nullptr, item);
        item->setPosition(200, 200);  // covers world (170, 185)-(230, 215)
        CCQ7Menu* menu = CCQ7Menu::menuWithItem(item);
        gfx::Node* holder = gfx::Node::create();
        holder->addChild(menu);
        scene->addChild(holder);
        menu->setTouchSwallowType(row.swallowType);
        item->setIsEnabled(row.enabled);
        menu->setTouchIgnore(row.ignore);
        holder->setVisible(!row.hiddenParent);
        gfx::test::touchBeginAt(1, gfx::Vec2(200, 200));
        gfx::test::touchEndAt(1, gfx::Vec2(200, 200));
        EXPECT_EQ(row.presses, static_cast<int>(counter.times.size())) << row.name;
        EXPECT_EQ(row.floorTouches, floor->touches) << row.name;
    }
}

TEST_F(CCQ7MenuTest, FactoriesGiveItemsTheirPositionAsZOrderAndTheFlagIsOnlyStored) {
    CCQ7MenuItemSprite* a = CCQ7MenuItemSprite::create();
    CCQ7MenuItemSprite* b = CCQ7MenuItemSprite::create();
    CCQ7Menu* menu = CCQ7Menu::menuWithItems({a, b});
    ASSERT_NE(nullptr, menu);
    EXPECT_EQ(0, a->getLocalZOrder());
    EXPECT_EQ(1, b->getLocalZOrder());
    EXPECT_TRUE(menu->getSwallowsTouches());
    menu->setSwallowsTouches(false);
    EXPECT_FALSE(menu->getSwallowsTouches());
    EXPECT_TRUE(menu->isSwallowsTouches()) << "the listener keeps swallowing";
    EXPECT_EQ(0u, CCQ7Menu::node()->getChildrenCount());
    EXPECT_EQ(0u, CCQ7Menu::menuWithItem(nullptr)->getChildrenCount());
}
