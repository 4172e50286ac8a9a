// @file Shared fixture of the popup tests: a popup file, a running scene, a layer below and stepped frames.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "host/engine/Director.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/Layer.h"
#include "host/engine/Scene.h"
#include "support/Q7SprWriter.h"
#include "support/TempPath.h"
#include "ui/CCQ7Popup.h"

/// A layer under the popups that claims every touch and counts touches and Back keys.
class PopupBelowLayer : public gfx::Layer {
public:
    GFX_CREATE_FUNC(PopupBelowLayer)
    bool onTouchBegan(gfx::Touch*, gfx::Event*) override {
        ++touches;
        return true;
    }
    void onKeyReleased(int keyCode, gfx::Event*) override {
        if (keyCode == 6) ++backKeys;
    }
    int touches = 0;
    int backKeys = 0;
};

/// Popup file "pop": the UI rectangle (0, 0)-(400, 300) centred in a 1280 x 720 window, so it
/// covers world (440, 210)-(840, 510); the "<btn>ok" button covers world (590, 310)-(690, 350).
class PopupFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.005f;  ///< one stepped frame

    void SetUp() override {
        gfx::test::resetEngine();
        gfx::test::setLogicalWindowSize(gfx::Size(1280, 720));
        savedOpen = CCQ7Popup::s_defaultPopupOpenActionType;
        savedClose = CCQ7Popup::s_defaultPopupCloseActionType;
        savedKeypad = CCQ7Popup::s_bKeypad_allPopupEnabled;
        savedProcess = CCQ7Popup::s_eKeypadProcessType;
        savedUIState = CCQ7Popup::s_GlobalPopupUIState;
        CCQ7Popup::setIsKeypad_allPopupEnabled(true, 2);
        scene = gfx::Scene::create();
        gfx::Director::getInstance()->runWithScene(scene);
        below = PopupBelowLayer::create();
        below->setIsTouchEnabled(true);
        below->setKeypadEnabled(true);
        scene->addChild(below);
        file = testsupport::TempPath("PopupFixture.q7spr");
        Q7SprWriter w;
        w.sheet(32, 16);
        auto& ok = w.scene("okScene", 500);
        ok.cell(0, 0, 100, 40, -1, 0);
        ok.bound(0, {0, 0}, {100, 40});
        auto& bg = w.scene("bgScene", 500);
        bg.cell(0, 0, 400, 300, -1, 0);
        auto& m = w.multiScene("pop", 1000);
        m.bound(0, {0, 0}, {400, 300});
        auto& back = m.track("bg", 1);
        back.scene = 1;
        auto& button = m.track("<btn>ok", 1);
        button.scene = 0;
        button.hasHeader = true;
        button.header.x = 150;
        button.header.y = 100;
        auto& cancel = m.track("<BTN>Cancel", 1);
        cancel.scene = 0;
        cancel.hasHeader = true;
        cancel.header.x = 150;
        cancel.header.y = 20;
        ASSERT_TRUE(w.write(file));
    }
    void TearDown() override {
        CCQ7Popup::s_defaultPopupOpenActionType = savedOpen;
        CCQ7Popup::s_defaultPopupCloseActionType = savedClose;
        CCQ7Popup::setIsKeypad_allPopupEnabled(savedKeypad, savedProcess);
        CCQ7Popup::s_GlobalPopupUIState = savedUIState;
        gfx::test::resetEngine();
    }

    static void step(float seconds) {
        const int frames = static_cast<int>(seconds / kFrame + 0.5f);
        for (int i = 0; i < frames; ++i) gfx::test::stepFrame(kFrame);
    }
    static void tap(const gfx::Vec2& world) {
        gfx::test::touchBeginAt(1, world);
        gfx::test::touchEndAt(1, world);
    }

    const gfx::Vec2 kInside{460.0f, 230.0f};   ///< in the UI rectangle, on no button
    const gfx::Vec2 kOutside{100.0f, 100.0f};  ///< outside the UI rectangle

    gfx::Scene* scene = nullptr;
    PopupBelowLayer* below = nullptr;
    std::string file;
    int savedOpen = 0;
    int savedClose = 0;
    bool savedKeypad = false;
    int savedProcess = 0;
    int savedUIState = 0;
};
