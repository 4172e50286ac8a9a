// @file Tests of a scene's popup layer: the chest popup's z-order raise, the web view closed by any new popup, the shift.
#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "items/V49ChestOpenPopup.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/cUiPopupLayer.h"

namespace {

/// A chest reveal popup the test can make.
class TestChest : public V49ChestOpenPopup {
public:
    // Runs init by hand and hands the object to the autorelease pool, so a caller that needs it
    // longer must hold a reference.
    static TestChest* make() {
        auto* chest = new TestChest();
        chest->init();
        chest->autorelease();
        return chest;
    }
};

// Puts the popup layer under a holder layer, because adding a popup reads the x position of the
// layer's parent. The tests add children through the different addChild forms and check the
// z-order, position and parent that result.
class cUiPopupLayerTest : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        holder = gfx::Layer::create();
        scene->addChild(holder);
        layer = cUiPopupLayer::create();
        ASSERT_NE(layer, nullptr);
        holder->addChild(layer);
    }
    void TearDown() override {
        // The pointer is static. Left set, it would raise the z-orders in the next test and point
        // at a chest that may be gone.
        V49ChestOpenPopup::isAlive = nullptr;
        PopupFixture::TearDown();
    }

    gfx::Layer* holder = nullptr;  ///< stands for the scene layer
    cUiPopupLayer* layer = nullptr;
};

}  // namespace

TEST_F(cUiPopupLayerTest, EveryFormKeepsTheZOrderAndTagUnlessTheChestPopupIsShown) {
    gfx::Node* plain = gfx::Node::create();
    plain->setLocalZOrder(7);
    plain->setTag(70);
    // This form takes the z-order and tag from the node itself, so they are set before the call.
    layer->addChild(plain);
    EXPECT_EQ(plain->getLocalZOrder(), 7);
    EXPECT_EQ(plain->getTag(), 70);
    gfx::Node* ordered = gfx::Node::create();
    ordered->setTag(71);
    layer->addChild(ordered, 3);
    EXPECT_EQ(ordered->getLocalZOrder(), 3);
    EXPECT_EQ(ordered->getTag(), 71);

    gfx::RefPtr<TestChest> chest(TestChest::make());
    // From here until the pointer is cleared, every added child is raised by 10: 5 becomes 15, and
    // the node's own 1 becomes 11 in the short form.
    V49ChestOpenPopup::isAlive = chest.get();
    gfx::Node* above = gfx::Node::create();
    layer->addChild(above, 5, 72);
    EXPECT_EQ(above->getLocalZOrder(), 15) << "raised by 10 above the chest popup";
    gfx::Node* own = gfx::Node::create();
    own->setLocalZOrder(1);
    layer->addChild(own);
    EXPECT_EQ(own->getLocalZOrder(), 11);
    V49ChestOpenPopup::isAlive = nullptr;
    gfx::Node* after = gfx::Node::create();
    layer->addChild(after, 5, 73);
    EXPECT_EQ(after->getLocalZOrder(), 5);
}

TEST_F(cUiPopupLayerTest, APopupAddedOverTheWebViewPopupDestroysItsUIAndStaysPutWhenTheSceneIsShifted) {
    // The reference lets the test read the web popup's parent after the layer has dropped it.
    gfx::RefPtr<CCQ7PopupEx> web(CCQ7PopupEx::simplePopup(file.c_str(), "pop", false, 0));
    ASSERT_TRUE(web);
    layer->addChild(web.get(), 0, cUiPopupLayer::kWebViewPopupTag);
    ASSERT_EQ(web->getParent(), layer) << "the web-view popup itself stays";

    // The popup asks for x 40 while the holder stands at 120, so it is stored at 40 - 120 = -80.
    // Added to the holder's 120, that shows it at 40 again.
    holder->setPositionX(120.0f);
    gfx::Node* popup = gfx::Node::create();
    popup->setPositionX(40.0f);
    layer->addChild(popup, 1);
    EXPECT_EQ(web->getParent(), nullptr) << "its UI was destroyed (it leaves the layer)";
    EXPECT_FLOAT_EQ(popup->getPositionX(), -80.0f) << "moved left by the scene layer's x";

    // Without a parent nothing is moved.
    gfx::RefPtr<cUiPopupLayer> loose(cUiPopupLayer::create());
    gfx::Node* free = gfx::Node::create();
    free->setPositionX(40.0f);
    loose->addChild(free, 0, 1);
    EXPECT_FLOAT_EQ(free->getPositionX(), 40.0f);
}

TEST_F(cUiPopupLayerTest, CloseAllPopupEmptiesTheLayerAtOnce) {
    gfx::RefPtr<CCQ7PopupEx> popup(CCQ7PopupEx::simplePopup(file.c_str(), "pop", true, 0));
    layer->addChild(popup.get(), 0, 5);
    layer->addChild(gfx::Node::create(), 0, 6);
    // No step follows, so the layer must be empty as soon as the call returns.
    layer->closeAllpopup();
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    EXPECT_FALSE(popup->getIsClosingPopup()) << "no close animation ran";
}
