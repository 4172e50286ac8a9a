// @file Tests of the window-sized colour layer with and without screen margins.
#include <gtest/gtest.h>

#include "host/engine/Director.h"
#include "host/engine/EngineTestHooks.h"
#include "ui/LayerColorEx.h"

namespace {

// Both cases use the same 1280 x 720 window and differ only in the margins set before each create
// call.
TEST(LayerColorExTest, TheLayerCoversTheWindowAndTheScreenMarginsWhenThereAreAny) {
    gfx::test::resetEngine();
    gfx::test::setLogicalWindowSize(gfx::Size(1280, 720));
    gfx::Director* director = gfx::Director::getInstance();
    // Without margins the size must match the window exactly, so they are cleared before the layer
    // is made.
    director->clearScreenMargin();
    LayerColorEx* plain = LayerColorEx::create(gfx::Color4B(10, 20, 30, 40));
    ASSERT_NE(plain, nullptr);
    EXPECT_FLOAT_EQ(plain->getContentSize().width, 1280.0f);
    EXPECT_FLOAT_EQ(plain->getContentSize().height, 720.0f);
    // The fourth colour component, 40, comes back as the opacity, apart from the RGB colour.
    EXPECT_EQ(plain->getOpacity(), 40);
    EXPECT_EQ(plain->getColor().g, 20);

    gfx::test::setScreenMargin(16, 0, 16, 0, 0);
    LayerColorEx* margined = LayerColorEx::create(gfx::Color4B(0, 0, 0, 255));
    ASSERT_NE(margined, nullptr);
    EXPECT_GT(margined->getContentSize().width, 1280.0f) << "the margins are covered too";
    // Extra width alone could all fall on the right; a negative x shows the layer also shifts
    // left.
    EXPECT_LT(margined->getPositionX(), 0.0f);
    gfx::test::resetEngine();
}

}  // namespace
