// @file Shared pieces of the scroll tests: a 1280 x 720 running scene, a fixed wall clock, frames and touches.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "host/engine/Clock.h"
#include "host/engine/Director.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/Node.h"
#include "host/engine/Scene.h"
#include "ui/CCQ7ScrollLayer.h"

/// Records what a scroll layer tells its delegate.
struct RecordingScrollDelegate : CCQ7ScrollLayerDelegate {
    void scrollLayerScrolling(bool top, bool bottom) override {
        flags.push_back(std::string(top ? "T" : "-") + (bottom ? "B" : "-"));
    }
    void scrollOnChangeVisible(gfx::Node* item, bool visible) override {
        visibility.push_back({item, visible});
    }
    void scrollTouchEnded(int type) override { ended.push_back(type); }

    std::vector<std::string> flags;                         ///< "TB", "T-", ...
    std::vector<std::pair<gfx::Node*, bool>> visibility;    ///< every visibility call
    std::vector<int> ended;                                 ///< end types
};

/// A fresh engine showing a 1280 x 720 logical window at scale 1 with a running scene; the wall
/// clock is fixed and moves only with `wait` and `frames`.
class ScrollFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        gfx::test::resetEngine();
        gfx::test::setFrameSize(1280, 720);
        gfx::test::setDisplayInputs(gfx::Size(1280, 720), 4, 2.0f);
        gfx::Clock::setWallMilliseconds(1700000000000LL);
        scene = gfx::Scene::create();
        gfx::Director::getInstance()->runWithScene(scene);
    }
    void TearDown() override {
        gfx::Clock::clearOverride();
        gfx::test::resetEngine();
    }

    /// A plain node of that size (autoreleased).
    static gfx::Node* item(float width, float height) {
        gfx::Node* node = gfx::Node::create();
        node->setContentSize(gfx::Size(width, height));
        return node;
    }
    /// Moves the wall clock only.
    static void wait(int ms) { gfx::Clock::advanceMilliseconds(ms); }
    /// Steps frames of 1/60 s (the last one shorter) for `seconds`, moving the clock with them.
    static void frames(float seconds) {
        while (seconds > 1e-6f) {
            const float dt = seconds < kFrame ? seconds : kFrame;
            gfx::Clock::advanceMilliseconds(static_cast<std::int64_t>(dt * 1000.0f + 0.5f));
            gfx::test::stepFrame(dt);
            seconds -= dt;
        }
    }
    static void down(float x, float y) { gfx::test::touchBeginAt(1, gfx::Vec2(x, y)); }
    static void move(float x, float y) { gfx::test::touchMoveAt(1, gfx::Vec2(x, y)); }
    static void up(float x, float y) { gfx::test::touchEndAt(1, gfx::Vec2(x, y)); }

    gfx::Scene* scene = nullptr;
};
