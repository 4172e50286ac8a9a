// @file Tests of the engine's scene transitions: slide-in from the left, finish, cut-off and invalid inits.
#include <gtest/gtest.h>

#include "host/HostEngineFixture.h"
#include "host/engine/Director.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/Scene.h"
#include "host/engine/TransitionScene.h"
#include "host/engine/TransitionSlideInL.h"

namespace {

/// A scene that counts its enter, exit and transition-end calls.
class CountingScene : public gfx::Scene {
public:
    // The autorelease hands the reference from new to the pool, so a caller that needs the scene
    // for longer must hold its own. The fixture does so with keepFrom and keepTo.
    static CountingScene* create() {
        auto* scene = new CountingScene();
        scene->init();
        scene->autorelease();
        return scene;
    }
    void onEnter() override {
        ++enters;
        gfx::Scene::onEnter();
    }
    void onExit() override {
        ++exits;
        gfx::Scene::onExit();
    }
    void onEnterTransitionDidFinish() override {
        ++finished;
        gfx::Scene::onEnterTransitionDidFinish();
    }
    int enters = 0;
    int exits = 0;
    int finished = 0;
};

class TransitionSlideInLTest : public HostEngineFixture {
protected:
    void SetUp() override {
        HostEngineFixture::SetUp();
        // The width fixes the numbers in the tests: a scene that starts one window to the left is
        // at x = -1000.
        gfx::test::setLogicalWindowSize(gfx::Size(1000, 500));
        from = CountingScene::create();
        keepFrom = from;
        // A scene has to be running before a transition is created, because the transition takes
        // its out scene from the director.
        gfx::Director::getInstance()->runWithScene(from);
        to = CountingScene::create();
        keepTo = to;
    }
    CountingScene* from = nullptr;
    CountingScene* to = nullptr;
    gfx::RefPtr<gfx::Scene> keepFrom;  ///< the test reads both scenes after the director let go
    gfx::RefPtr<gfx::Scene> keepTo;
};

TEST_F(TransitionSlideInLTest, TheInSceneSlidesFromTheLeftThenBecomesTheRunningScene) {
    gfx::Director* director = gfx::Director::getInstance();
    gfx::TransitionSlideInL* slide = gfx::TransitionSlideInL::create(0.5f, to);
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->getOutScene(), from);
    director->replaceScene(slide);
    // The replacement takes effect in a step, not in replaceScene(). A step of zero time starts
    // the transition without moving the slide, so the in scene is still at its full offset below.
    gfx::test::stepFrame(0.0f);  // the transition becomes the running scene
    EXPECT_EQ(director->getRunningScene(), slide);
    EXPECT_EQ(to->enters, 1);
    EXPECT_EQ(from->exits, 1);
    EXPECT_FLOAT_EQ(to->getPositionX(), -1000.0f);

    gfx::test::stepFrames(2, 0.125f);  // half-way
    // Two steps of 0.125 are 0.25 of the 0.5 duration, so half of the 1000 units is covered.
    EXPECT_NEAR(to->getPositionX(), -500.0f, 0.5f);
    EXPECT_EQ(to->finished, 0);
    // Five steps in all make 0.625. The slide reaches its 0.5 on the fourth, and the fifth leaves
    // the director a step in which to change scenes.
    gfx::test::stepFrames(3, 0.125f);  // past the end, and the director's scene step
    EXPECT_EQ(director->getRunningScene(), to);
    EXPECT_FLOAT_EQ(to->getPositionX(), 0.0f);
    EXPECT_EQ(to->enters, 1) << "it entered once, with the transition";
    EXPECT_EQ(to->finished, 1);
    EXPECT_TRUE(from->isVisible());
    // The out scene has to be left visible and at its normal place, so that it can be shown again
    // later.
    EXPECT_FLOAT_EQ(from->getPositionX(), 0.0f);
}

TEST_F(TransitionSlideInLTest, ACutOffInSceneLeavesAgainAtItsRestingPlace) {
    gfx::Director* director = gfx::Director::getInstance();
    director->replaceScene(gfx::TransitionSlideInL::create(0.5f, to));
    gfx::test::stepFrames(2, 0.1f);
    // Confirms that the slide is still under way after 0.2 of its 0.5. If it had ended, the checks
    // below would say nothing about a cut-off.
    ASSERT_LT(to->getPositionX(), 0.0f);
    CountingScene* other = CountingScene::create();
    director->replaceScene(other);
    gfx::test::stepFrame(0.1f);
    EXPECT_EQ(director->getRunningScene(), other);
    EXPECT_FALSE(to->isRunning());
    EXPECT_EQ(to->exits, 1);
    // The scene left before its transition ended, so it must not be told that the transition
    // finished.
    EXPECT_EQ(to->finished, 0);
    EXPECT_FLOAT_EQ(to->getPositionX(), 0.0f);
    // A slide action left on the scene could move it again the next time it runs, so it has to go
    // along with the offset.
    EXPECT_EQ(to->getActionByTag(gfx::TransitionScene::kInSceneActionTag), nullptr);
}

TEST_F(TransitionSlideInLTest, InvalidArgumentsMakeNoTransition) {
    EXPECT_EQ(gfx::TransitionSlideInL::create(0.5f, nullptr), nullptr);
    EXPECT_EQ(gfx::TransitionSlideInL::create(-0.1f, to), nullptr);
    EXPECT_EQ(gfx::TransitionScene::create(0.5f, nullptr), nullptr);
    // A duration of zero is accepted. Only the negative one above is refused.
    gfx::TransitionScene* plain = gfx::TransitionScene::create(0.0f, to);
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(plain->initWithDuration(0.1f, to)) << "initialised once";
    EXPECT_FALSE(plain->initWithDuration(0.1f, plain));
}

}  // namespace
