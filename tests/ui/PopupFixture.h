// @file Shared fixture of the popup tests: a popup file, a running scene, a layer below and stepped frames.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "UILayerFixture.h"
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
class PopupFixture : public UILayerFixture {
protected:
    static constexpr float kFrame = 0.005f;  ///< one stepped frame

    void SetUp() override {
        UILayerFixture::SetUp();
        savedOpen = CCQ7Popup::s_defaultPopupOpenActionType;
        savedClose = CCQ7Popup::s_defaultPopupCloseActionType;
        savedKeypad = CCQ7Popup::s_bKeypad_allPopupEnabled;
        savedProcess = CCQ7Popup::s_eKeypadProcessType;
        savedUIState = CCQ7Popup::s_GlobalPopupUIState;
        CCQ7Popup::setIsKeypad_allPopupEnabled(true, 2);
        below = PopupBelowLayer::create();
        below->setIsTouchEnabled(true);
        below->setKeypadEnabled(true);
        scene->addChild(below);
        Q7SprWriter w = buttonAndPanelWriter();
        auto& m = w.multiScene("pop", 1000);
        m.bound(0, {0, 0}, {400, 300});
        auto& back = m.track("bg", 1);
        back.scene = 1;
        addSceneTrack(m, "<btn>ok", 0, 150, 100);
        addSceneTrack(m, "<BTN>Cancel", 0, 150, 20);
        ASSERT_TRUE(writeSpr("PopupFixture.q7spr", w));
    }
    void TearDown() override {
        CCQ7Popup::s_defaultPopupOpenActionType = savedOpen;
        CCQ7Popup::s_defaultPopupCloseActionType = savedClose;
        CCQ7Popup::setIsKeypad_allPopupEnabled(savedKeypad, savedProcess);
        CCQ7Popup::s_GlobalPopupUIState = savedUIState;
        UILayerFixture::TearDown();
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

    PopupBelowLayer* below = nullptr;
    int savedOpen = 0;
    int savedClose = 0;
    bool savedKeypad = false;
    int savedProcess = 0;
    int savedUIState = 0;
};
