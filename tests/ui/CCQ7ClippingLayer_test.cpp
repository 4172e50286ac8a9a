// @file Tests of the clipping layer: scissor boxes of nested, off-screen and position-adjusted layers.
#include <gtest/gtest.h>

#include <vector>

#include "ScissorProbe.h"
#include "host/engine/Director.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/FakeGL.h"
#include "host/engine/Renderer.h"
#include "host/engine/Scene.h"
#include "host/engine/Touch.h"
#include "text/NodeHelpers.h"
#include "ui/CCQ7ClippingLayer.h"

namespace {

// Builds a 1280 x 720 world and places probes under clipping layers. A probe notes the scissor
// state at the moment it is drawn, so its fields mean something only after a frame has been
// stepped.
class CCQ7ClippingLayerTest : public ::testing::Test {
protected:
    void SetUp() override { start(1280, 720); }
    void TearDown() override { gfx::test::resetEngine(); }
    // Resets the engine first, so a test can call it again for another frame size. Each call
    // replaces the scene, and nodes made before it must no longer be used.
    void start(float frameWidth, float frameHeight) {
        gfx::test::resetEngine();
        gfx::test::setFrameSize(frameWidth, frameHeight);
        // The world size stays fixed whatever the frame size; a frame 2560 wide therefore has two
        // pixels per world unit.
        gfx::test::setDisplayInputs(gfx::Size(1280, 720), 4, 2.0f);
        scene = gfx::Scene::create();
        gfx::Director::getInstance()->runWithScene(scene);
    }
    static ScissorProbe* probeIn(gfx::Node* parent) {
        ScissorProbe* probe = ScissorProbe::create();
        parent->addChild(probe);
        return probe;
    }
    gfx::Scene* scene = nullptr;
};

}  // namespace

TEST_F(CCQ7ClippingLayerTest, NestedLayersClipToTheIntersectionAndRestoreTheState) {
    CCQ7ClippingLayer* outer = CCQ7ClippingLayer::createClippingLayer(gfx::Rect(100, 100, 400, 300), nullptr);
    outer->setAnchorPoint(gfx::Vec2(0, 0));  // the anchor counts for a clipping layer's position
    scene->addChild(outer);
    EXPECT_EQ(outer->getContentSize(), gfx::Size(400, 300));
    // Outer covers x 100..500 and y 100..400, inner x 300..700 and y 200..500. They share x
    // 300..500 and y 200..400, the 200 x 200 box expected for the deep probe.
    CCQ7ClippingLayer* inner = CCQ7ClippingLayer::createClippingLayer(gfx::Rect(300, 200, 400, 300), nullptr);
    outer->addChild(inner);
    ScissorProbe* deep = probeIn(inner);
    // Added after inner, so its full outer box shows that leaving the inner layer brings back the
    // outer box instead of switching clipping off.
    ScissorProbe* shallow = probeIn(outer);
    ScissorProbe* outside = probeIn(scene);

    gfx::test::stepFrame(0.016f);
    EXPECT_TRUE(deep->enabled);
    EXPECT_EQ(deep->box, gfx::Rect(300, 200, 200, 200));
    EXPECT_TRUE(shallow->enabled);
    EXPECT_EQ(shallow->box, gfx::Rect(100, 100, 400, 300));
    EXPECT_FALSE(outside->enabled);
    // The scissor test must also be off once the frame is over, or it would cut whatever is drawn
    // next.
    EXPECT_EQ(gfx::gl::glIsEnabled(gfx::gl::GL_SCISSOR_TEST), gfx::gl::GL_FALSE);
}

TEST_F(CCQ7ClippingLayerTest, BoxesFollowTheFrameAndThePosition) {
    struct Row {
        const char* name;
        float frameWidth;
        gfx::Rect clip;
        gfx::Vec2 position;
        bool adjust;
        gfx::Rect box;
    };
    // Boxes are in frame pixels: with a frame twice the world, (10, 20, 30, 40) becomes (20, 40,
    // 60, 80). The last two rows differ only in the adjust switch, which alone decides whether the
    // position (50, 60) moves the box.
    const Row rows[] = {
        {"wholly off screen: zero box", 1280, gfx::Rect(2000, 0, 100, 100), gfx::Vec2(), false, gfx::Rect()},
        {"frame twice the world: pixels", 2560, gfx::Rect(10, 20, 30, 40), gfx::Vec2(), false, gfx::Rect(20, 40, 60, 80)},
        {"position ignored", 1280, gfx::Rect(0, 0, 100, 100), gfx::Vec2(50, 60), false, gfx::Rect(0, 0, 100, 100)},
        {"position adjusted", 1280, gfx::Rect(0, 0, 100, 100), gfx::Vec2(50, 60), true, gfx::Rect(50, 60, 100, 100)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The height follows the width to keep the world's proportions, 2560 giving 1440, so both
        // axes scale by the same factor.
        start(row.frameWidth, row.frameWidth * 720 / 1280);
        CCQ7ClippingLayer* layer = CCQ7ClippingLayer::create();
        layer->initClippingRect(row.clip);
        layer->setPosition(row.position);
        layer->setIsAdjustPosition(row.adjust);
        scene->addChild(layer);
        ScissorProbe* probe = probeIn(layer);
        gfx::test::stepFrame(0.016f);
        EXPECT_EQ(probe->box, row.box);
    }
}

TEST_F(CCQ7ClippingLayerTest, TouchesCountOnlyInsideTheNearestClippingAncestor) {
    CCQ7ClippingLayer* layer = CCQ7ClippingLayer::createClippingLayer(gfx::Rect(0, 0, 100, 100), nullptr);
    scene->addChild(layer);
    // A plain node without a clip of its own, so the answer has to come from the clipping layer
    // above it.
    gfx::Node* inside = gfx::Node::create();
    layer->addChild(inside);
    gfx::Node* free = gfx::Node::create();
    scene->addChild(free);
    gfx::RefPtr<gfx::Touch> touch(new gfx::Touch());
    // A new object starts with one reference and the RefPtr adds a second; giving up the first
    // leaves the RefPtr as sole owner.
    touch->release();
    touch->setTouchInfo(1, 50, 50);
    EXPECT_TRUE(ccq7TouchOfClippingArea(inside, touch.get()));
    // x = 150 lies past the right edge of the 100 wide clip. The same touch still counts for the
    // free node, which has no clipping ancestor.
    touch->setTouchInfo(1, 150, 50);
    EXPECT_FALSE(ccq7TouchOfClippingArea(inside, touch.get()));
    EXPECT_TRUE(ccq7TouchOfClippingArea(free, touch.get()));
    // A missing node or touch counts as outside, unlike a node that merely has no clipping
    // ancestor.
    EXPECT_FALSE(ccq7TouchOfClippingArea(nullptr, touch.get()));
    EXPECT_FALSE(ccq7TouchOfClippingArea(inside, nullptr));
}
