// @file Tests of the fade transition: the colour layer over stepped frames, the swap and the hand-over.
#include "ui/CCQ7TransitionFadeEx.h"

#include <gtest/gtest.h>

#include "host/HostEngineFixture.h"
#include "host/engine/Actions.h"
#include "host/engine/Director.h"
#include "host/engine/LayerColor.h"
#include "host/render/Q7ResManager.h"

namespace {

/// A scene that counts the end of its entering transition.
class ProbeScene : public gfx::Scene {
public:
    // The scene is autoreleased, so one that nobody runs or retains goes away by itself, as in the
    // test of a negative duration.
    static ProbeScene* make() {
        ProbeScene* scene = new ProbeScene();
        scene->init();
        scene->autorelease();
        return scene;
    }
    void onEnterTransitionDidFinish() override {
        gfx::Scene::onEnterTransitionDidFinish();
        ++finished;
    }
    int finished = 0;  ///< onEnterTransitionDidFinish calls
};

class CCQ7TransitionFadeExTest : public HostEngineFixture {};

// The second call passes a valid scene, so only the duration can be the reason for null.
TEST_F(CCQ7TransitionFadeExTest, NullSceneOrNegativeDurationMakesNoTransition) {
    EXPECT_EQ(CCQ7TransitionFadeEx::transitionWithDuration(1.0f, nullptr, gfx::Color3B::WHITE), nullptr);
    EXPECT_EQ(CCQ7TransitionFadeEx::transitionWithDuration(-1.0f, ProbeScene::make(), gfx::Color3B::WHITE), nullptr);
}

TEST_F(CCQ7TransitionFadeExTest, LayerStaysOpaqueSwapsTheScenesThenFadesOutAndHandsOver) {
    gfx::Director* director = gfx::Director::getInstance();
    ProbeScene* out = ProbeScene::make();
    director->runWithScene(out);
    gfx::Node* cover = gfx::Node::create();
    // Carries the tag the transition looks for, so its absence later shows that the swap removed
    // it.
    out->addChild(cover, 0, CCQ7TransitionFadeEx::kSlideCoverTag);
    gfx::test::stepFrame(0.1f);
    // Never ends by itself, so a count of 0 running actions after the swap means that the
    // transition stopped it.
    out->runAction(gfx::RepeatForever::create(gfx::RotateBy::create(1.0f, 90.0f)));

    ProbeScene* in = ProbeScene::make();
    // Made while the old scene is running, which is how the transition comes to know its outgoing
    // scene.
    CCQ7TransitionFadeEx* fade = CCQ7TransitionFadeEx::transitionWithDuration(1.0f, in, gfx::Color3B(10, 20, 30));
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->getOutScene(), out);
    const int releasesBefore = Q7ResManager::Singleton()->GetCallCount("ReleaseSpriteTextureInImageRetainMode");
    director->replaceScene(fade);
    // A frame of no length lets the director bring in the new scene while the fade is still at its
    // very start.
    gfx::test::stepFrame(0.0f);
    ASSERT_EQ(director->getRunningScene(), fade);
    auto* layer = dynamic_cast<gfx::LayerColor*>(fade->getChildByTag(CCQ7TransitionFadeEx::kFadeLayerTag));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getColor(), gfx::Color3B(10, 20, 30));
    EXPECT_EQ(layer->getOpacity(), 255);
    EXPECT_FALSE(in->isVisible());
    // The new scene is entered at once and only hidden, so it already runs behind the opaque
    // layer.
    EXPECT_TRUE(in->isRunning());

    gfx::test::stepFrames(4, 0.1f);  // 0.4 s: still the first half
    EXPECT_EQ(layer->getOpacity(), 255);
    EXPECT_FALSE(in->isVisible());
    EXPECT_TRUE(out->isVisible());

    gfx::test::stepFrames(2, 0.1f);  // past the half: swapped
    EXPECT_TRUE(in->isVisible());
    EXPECT_FALSE(out->isVisible());
    EXPECT_EQ(out->getChildByTag(CCQ7TransitionFadeEx::kSlideCoverTag), nullptr);
    EXPECT_EQ(out->getNumberOfRunningActions(), 0u);
    // Textures are released once, at the swap, when the old scene is no longer shown.
    EXPECT_EQ(Q7ResManager::Singleton()->GetCallCount("ReleaseSpriteTextureInImageRetainMode"), releasesBefore + 1);

    gfx::test::stepFrames(2, 0.1f);  // about 0.75 s: half faded out
    // Fading from 255 to 0 over the second half leaves about 102 at 0.8 s. The wide limits allow
    // for the fade starting somewhat after the half, on a frame boundary.
    EXPECT_GT(layer->getOpacity(), 60);
    EXPECT_LT(layer->getOpacity(), 200);
    EXPECT_EQ(in->finished, 0);

    // Brings the total to 1.2 s, past the duration of 1.0, so the director has changed over to the
    // new scene.
    gfx::test::stepFrames(4, 0.1f);
    EXPECT_EQ(director->getRunningScene(), in);
    // Exactly one call: the count was still 0 during the fade, and the hand-over must not repeat
    // it.
    EXPECT_EQ(in->finished, 1);
}

}  // namespace
