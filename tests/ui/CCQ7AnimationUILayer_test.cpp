// @file Tests of the animated UI layers: track windows, interpolated layout, clock states, end handling and the extended layer.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "UILayerFixture.h"
#include "host/engine/Director.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/Scene.h"
#include "support/Q7SprWriter.h"
#include "support/TempPath.h"
#include "ui/CCQ7AnimationUILayer.h"
#include "ui/CCQ7AnimationUILayerEx.h"
#include "ui/CCQ7Sprite.h"
#include "ui/cQ7AnimationUiLayer.h"

namespace {

// Writes a small animation file, builds layers from it and compares the controls with the tracks
// at chosen times. Some tests set the timeline by hand with autoplay off; others let stepped
// frames advance it and watch the playing state, the registered update and the end callback. A
// layer's clock moves only while it is in the running scene. The extended layers add speed, a
// looped section, self-removal and a next layer that takes over. Tests that expect a removal hold
// a reference to the layer beforehand.
class CCQ7AnimationUILayerTest : public UILayerFixture {
protected:
    void SetUp() override {
        UILayerFixture::SetUp();
        ASSERT_TRUE(writeSpr("CCQ7AnimationUILayer_test.q7spr", writer()));
    }

    /// Multi-scene "anim" of 2 s: "<scene>late" plays 0.5 s..1.5 s and moves x 100 -> 300;
    /// "<scene>still" has no play window; "<scene>turn" plays the whole 2 s and turns 90 degrees,
    /// doubles its width and fades to half.
    static Q7SprWriter writer() {
        Q7SprWriter w;
        w.sheet(32, 16);
        auto& box = w.scene("box", 1000);
        box.cell(0, 0, 100, 40, -1, 0);
        box.bound(0, {0, 0}, {100, 40});
        auto& still = w.scene("still", 0);
        still.cell(0, 0, 10, 10, -1, 0);
        still.bound(0, {0, 0}, {10, 10});
        auto& m = w.multiScene("anim", 2000);
        m.bound(0, {0, 0}, {400, 300});
        // Keys are timed from the start of the track, not of the scene: key 1000 of a track
        // starting at 500 falls on 1500 ms.
        auto& late = m.track("<scene>late", 1);
        late.scene = 0;
        late.start = 500;
        late.playTime = 1000;
        late.hasHeader = true;
        late.header.x = 100;
        late.header.y = 50;
        q7spr::Key a;
        a.t = 0;
        a.x = 100;
        a.y = 50;
        // Copied from the first key, so only the time and x differ; hop uses the same pair below.
        q7spr::Key b = a;
        b.t = 1000;
        b.x = 300;
        late.key(a).key(b);
        // No start or play time is given here, which leaves the track without a window.
        auto& none = m.track("<scene>still", 1);
        none.scene = 1;
        auto& turn = m.track("<scene>turn", 1);
        turn.scene = 0;
        turn.playTime = 2000;
        turn.hasHeader = true;
        q7spr::Key c;
        c.t = 0;
        c.x = 10;
        c.y = 20;
        q7spr::Key d = c;
        d.t = 2000;
        d.rot = 90;
        d.sx = 2;
        d.alpha = 0.5f;
        turn.key(c).key(d);
        // "hop": a button whose track moves x 100 -> 300 over its 1 s.
        auto& hop = w.multiScene("hop", 1000);
        hop.bound(0, {0, 0}, {400, 300});
        auto& button = hop.track("<btn>hop", 1);
        button.scene = 0;
        button.playTime = 1000;
        button.hasHeader = true;
        button.header.x = 100;
        button.header.y = 50;
        button.key(a).key(b);
        return w;
    }

    /// Two extended layers of "anim": `second` waits in `first` as its next layer, and `shown`
    /// receives it at the hand-over.
    void chain(CCQ7AnimationUILayerEx*& first, CCQ7AnimationUILayerEx*& second, CCQ7AnimationUILayerEx** shown) {
        // Fatal assertions need a function returning void, hence the pointers passed by reference.
        // They leave only this helper, so callers wrap the call to stop as well.
        first = CCQ7AnimationUILayerEx::simpleUI(file.c_str(), "anim");
        second = CCQ7AnimationUILayerEx::simpleUI(file.c_str(), "anim");
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        first->addNextSpr(second, shown);
    }

    CCQ7AnimationUILayer* build(bool autoplay) {
        CCQ7AnimationUILayer* layer = CCQ7AnimationUILayer::simpleUI(file.c_str(), "anim", autoplay);
        if (layer) scene->addChild(layer);
        return layer;
    }

};

TEST_F(CCQ7AnimationUILayerTest, ControlsShowOnlyInsideTheirTrackWindowsAndFollowTheirTracks) {
    CCQ7AnimationUILayer* layer = build(false);
    ASSERT_NE(layer, nullptr);
    gfx::Node* late = layer->getControl("<scene>late");
    gfx::Node* still = layer->getControl("<scene>still");
    ASSERT_NE(late, nullptr);
    ASSERT_NE(still, nullptr);
    // The node is placed by its anchor point, so the expected x is the track's x plus the pivot's
    // distance from the left edge.
    const float ax = late->getAnchorPoint().x * 100.0f;  // pivot of the 100 x 40 box
    // Both window ends are inclusive. At 1.0 s the track is 500 ms in, halfway from 100 to 300; at
    // 2.6 s it is 100 ms in, giving 100 + 200 x 0.1 = 120. The x of hidden rows is not compared.
    const struct {
        const char* name;
        float time;
        bool visible;
        float x;
    } rows[] = {
        {"before the window", 0.4f, false, 0},
        {"window start", 0.5f, true, 100 + ax},
        {"middle", 1.0f, true, 200 + ax},
        {"window end", 1.5f, true, 300 + ax},
        {"after the window", 1.6f, false, 0},
        {"second cycle wraps to 0.6 s", 2.6f, true, 120 + ax},
    };
    for (const auto& row : rows) {
        layer->aniSetCurrentTime(row.time);
        EXPECT_EQ(late->isVisible(), row.visible) << row.name;
        EXPECT_FALSE(still->isVisible()) << row.name << ": no play window, never shown";
        if (row.visible) { EXPECT_NEAR(late->getPositionX(), row.x, 0.5f) << row.name; }
    }
}

TEST_F(CCQ7AnimationUILayerTest, AButtonInItsMenuIsOnlyShownAndHiddenNotMoved) {
    CCQ7AnimationUILayer* layer = CCQ7AnimationUILayer::simpleUI(file.c_str(), "hop", false);
    ASSERT_NE(layer, nullptr);
    scene->addChild(layer);
    gfx::Node* button = layer->getControl("<btn>hop");
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->getParent(), layer->getUINode()) << "a button sits in its own menu";
    const gfx::Vec2 authored = button->getPosition();
    // The track would put x at 200 by 0.5 s; the button must keep its authored place because it
    // hangs in a menu and not directly in the UI node.
    for (float time : {0.0f, 0.5f, 0.9f}) {
        layer->aniSetCurrentTime(time);
        EXPECT_TRUE(button->isVisible()) << time;
        EXPECT_FLOAT_EQ(button->getPositionX(), authored.x) << time;
        EXPECT_FLOAT_EQ(button->getPositionY(), authored.y) << time;
    }
}

TEST_F(CCQ7AnimationUILayerTest, AnExactMultipleOfThePlayTimeLaysOutTheLastFrame) {
    CCQ7AnimationUILayer* layer = build(false);
    ASSERT_NE(layer, nullptr);
    gfx::Node* turn = layer->getControl("<scene>turn");
    ASSERT_NE(turn, nullptr);
    const gfx::Vec2 anchor = turn->getAnchorPoint();
    // A plain remainder would turn 2000 ms into 0 and show the first frame. The expected values
    // are the last key's: the engine's angle has the opposite sign to the file's, and alpha 0.5
    // gives 127.5, truncated.
    layer->aniSetCurrentTime(2.0f);  // ms 2000, not 0
    EXPECT_FLOAT_EQ(turn->getRotation(), -90.0f);
    EXPECT_FLOAT_EQ(turn->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(turn->getScaleY(), 1.0f);
    EXPECT_EQ(turn->getOpacity(), 127);
    // The pivot (anchor point of the box, x doubled) turned by 90 degrees, then moved to (10, 20).
    const float px = anchor.x * 100.0f * 2.0f;
    const float py = anchor.y * 40.0f;
    // A quarter turn takes (px, py) to (-py, px) before the track's (10, 20) is added.
    EXPECT_NEAR(turn->getPositionX(), 10.0f - py, 0.05f);
    EXPECT_NEAR(turn->getPositionY(), 20.0f + px, 0.05f);

    layer->aniSetCurrentTime(4.0f);
    EXPECT_FLOAT_EQ(turn->getRotation(), -90.0f) << "every non-zero multiple is the last frame";
    layer->aniSetCurrentTime(0.0f);
    EXPECT_FLOAT_EQ(turn->getRotation(), 0.0f);
    EXPECT_EQ(turn->getOpacity(), 255);
}

TEST_F(CCQ7AnimationUILayerTest, TheClockStartsOnEnterAndPausesOnTheLastFrameOnce) {
    CCQ7AnimationUILayer* layer = CCQ7AnimationUILayer::simpleUI(file.c_str(), "anim", true);
    ASSERT_NE(layer, nullptr);
    gfx::RefPtr<CCQ7AnimationUILayer> keep(layer);  // off the scene for a frame, and after removal
    EndProbe probe;
    layer->playEndTarget(&probe, &EndProbe::onEnd);
    // Playing and scheduled are separate states: autoplay sets the first at once, while the update
    // waits for the layer to enter the scene.
    EXPECT_TRUE(layer->isPlaying());
    EXPECT_FALSE(layer->isSchedulerRunning()) << "autoplay waits for the scene";
    gfx::test::stepFrame(0.5f);
    EXPECT_FLOAT_EQ(layer->aniGetCurrentTime(), 0.0f);

    scene->addChild(layer);
    EXPECT_TRUE(layer->isSchedulerRunning());
    gfx::test::stepFrames(3, 0.5f);
    EXPECT_FLOAT_EQ(layer->aniGetCurrentTime(), 1.5f);
    EXPECT_TRUE(layer->playAnimation()) << "the update was registered; a playing layer is not restarted";
    EXPECT_FLOAT_EQ(layer->aniGetCurrentTime(), 1.5f);
    // Four more frames would carry the clock to 3.5 s; it is held at 2.0 s, and the frames after
    // that must not announce the end again.
    gfx::test::stepFrames(4, 0.5f);
    EXPECT_FLOAT_EQ(layer->aniGetCurrentTime(), 2.0f) << "paused on the last frame";
    EXPECT_FALSE(layer->isPlaying());
    EXPECT_TRUE(layer->isSchedulerRunning());
    EXPECT_EQ(probe.ends, 1);
    EXPECT_EQ(probe.last, layer);

    layer->playAnimation();  // after a pause: from the start
    EXPECT_FLOAT_EQ(layer->aniGetCurrentTime(), 0.0f);
    // The pause flag is changed during the second run; five frames are 2.5 s, enough to pass the
    // end.
    layer->aniSetPauseOnEnd(false);
    gfx::test::stepFrames(5, 0.5f);
    EXPECT_FALSE(layer->isSchedulerRunning()) << "without pause on end the update goes";
    EXPECT_EQ(probe.ends, 2);

    layer->setRepeatCount(2.0f);
    EXPECT_FLOAT_EQ(layer->aniGetLength(), 4.0f);
    layer->aniSetPlayLoop(true);
    layer->playAnimation();
    // Six seconds pass, more than the 4 s of two repeats, and the end count stays at 2.
    gfx::test::stepFrames(12, 0.5f);
    EXPECT_TRUE(layer->isPlaying()) << "a looping timeline never ends";
    EXPECT_EQ(probe.ends, 2);

    layer->removeFromParent();
    EXPECT_FALSE(layer->isPlaying());
    EXPECT_FALSE(layer->isSchedulerRunning());
}

TEST_F(CCQ7AnimationUILayerTest, TheExtendedLayerScalesTimeLoopsASectionAndRemovesItself) {
    CCQ7AnimationUILayerEx* layer = CCQ7AnimationUILayerEx::simpleUI(file.c_str(), "anim");
    ASSERT_NE(layer, nullptr);
    scene->addChild(layer);
    layer->SetSectionLoop(true, 2.0f, 1.0f);
    EXPECT_FALSE(layer->getSectionLoop()) << "start after end is ignored";
    layer->SetSectionLoop(true, 0.5f, 1.0f);
    layer->aniSetSpeed(2.0f);
    // At double speed each frame moves 0.4 s: 0.4, 0.8, then 1.2, which is 0.2 past the section's
    // end and comes back as 0.5 + 0.2 = 0.7.
    gfx::test::stepFrames(3, 0.2f);  // 1.2 s of timeline: wrapped into [0.5, 1.0)
    EXPECT_NEAR(layer->aniGetCurrentTime(), 0.7f, 1e-4f);
    gfx::test::stepFrames(20, 0.2f);
    EXPECT_TRUE(layer->isPlaying()) << "a section loop never reaches the end";
    EXPECT_GE(layer->aniGetCurrentTime(), 0.5f);
    EXPECT_LT(layer->aniGetCurrentTime(), 1.0f);

    // Skipping switches the loop off and jumps to the section's end, 1.0 s, from where the
    // timeline can run out.
    layer->SetSectionLoopSkip();
    EXPECT_FALSE(layer->getSectionLoop());
    EXPECT_FLOAT_EQ(layer->aniGetCurrentTime(), 1.0f);
    gfx::RefPtr<CCQ7AnimationUILayerEx> keep(layer);
    layer->setVolatilize(true);
    gfx::test::stepFrames(4, 0.2f);
    EXPECT_EQ(layer->getParent(), nullptr) << "volatilized at the end";
}

TEST_F(CCQ7AnimationUILayerTest, AVolatileLayerHandsItsPlaceToTheNextLayer) {
    CCQ7AnimationUILayerEx* first = nullptr;
    CCQ7AnimationUILayerEx* second = nullptr;
    CCQ7AnimationUILayerEx* shown = nullptr;
    ASSERT_NO_FATAL_FAILURE(chain(first, second, &shown));
    // Until the hand-over the next layer is a hidden, idle child of the first.
    EXPECT_EQ(second->getParent(), first);
    EXPECT_FALSE(second->isVisible());
    EXPECT_FALSE(second->isPlaying());
    first->setVolatilize(true);
    // Position, z-order and tag are given distinctive values so that the second layer can be seen
    // to inherit them.
    first->setPosition(30, 40);
    scene->addChild(first, 7, 77);
    gfx::RefPtr<CCQ7AnimationUILayerEx> keepFirst(first);
    // Five frames of 0.5 s run the first layer past its end, where the second moves to the scene,
    // starts playing and is written to the caller's pointer.
    gfx::test::stepFrames(5, 0.5f);
    EXPECT_EQ(shown, second);
    EXPECT_EQ(second->getParent(), scene);
    EXPECT_EQ(second->getLocalZOrder(), 7);
    EXPECT_EQ(second->getTag(), 77);
    EXPECT_FLOAT_EQ(second->getPositionX(), 30.0f);
    EXPECT_TRUE(second->isVisible());
    EXPECT_TRUE(second->isPlaying());
    EXPECT_EQ(first->getParent(), nullptr);
}

TEST_F(CCQ7AnimationUILayerTest, AVolatileLayerWhoseNextLayerLeftStillEndsAndRemovesItself) {
    CCQ7AnimationUILayerEx* first = nullptr;
    CCQ7AnimationUILayerEx* second = nullptr;
    CCQ7AnimationUILayerEx* shown = nullptr;
    ASSERT_NO_FATAL_FAILURE(chain(first, second, &shown));
    scene->addChild(first);
    gfx::RefPtr<CCQ7AnimationUILayerEx> keepFirst(first);
    // The test keeps its own reference, since the next layer is about to leave the parent that
    // holds it.
    gfx::RefPtr<CCQ7AnimationUILayerEx> keepSecond(second);
    second->removeFromParentAndCleanup(true);  // the next layer is taken away before the end
    first->setVolatilize(true);
    EndProbe probe;
    first->playEndTarget(&probe, &EndProbe::onEnd);
    gfx::test::stepFrames(5, 0.5f);
    EXPECT_EQ(shown, nullptr) << "no hand-over without the next layer as a child";
    EXPECT_EQ(probe.ends, 1) << "the end is still announced";
    EXPECT_EQ(first->getParent(), nullptr) << "and the volatile layer still removes itself";
}

TEST_F(CCQ7AnimationUILayerTest, AWrapperHasNoControlsUntilAFileIsLoaded) {
    cQ7AnimationUiLayer* wrapper = cQ7AnimationUiLayer::create();
    ASSERT_NE(wrapper, nullptr);
    // A wrapper made without a file must answer queries with nothing rather than fail: no
    // controls, and 0 for a script message.
    EXPECT_TRUE(wrapper->getControls().empty());
    EXPECT_EQ(wrapper->onscriptCommandMessage("any", 1, 2), 0);
    EXPECT_TRUE(wrapper->initWithMultiSceneOfFile(file.c_str(), "anim", false));
    EXPECT_NE(wrapper->getControl("<scene>late"), nullptr);
}

}  // namespace
