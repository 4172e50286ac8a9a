// @file Shared fixture of the button tests: a button file, a running scene, stepped frames and a press counter.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/engine/AudioEngine.h"
#include "host/engine/Director.h"
#include "host/engine/EngineLog.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/Scene.h"
#include "support/Q7SprWriter.h"
#include "support/TempPath.h"
#include "ui/CCQ7AudioHelper.h"
#include "ui/CCQ7Menu.h"

/// Counts activations with the engine time of each.
struct ButtonPressCounter : gfx::Ref {
    void onPress(gfx::Ref*) { times.push_back(now); }
    std::vector<double> times;
    double now = 0.0;  ///< engine time kept by the fixture's step
};

/// File "buttons": multi-scenes "play" (bounds (10, 20)-(90, 60)) with "play_s", "play_d",
/// "play_l" and "play_c"; "bare" alone (bounds (0, 0)-(60, 30)); "boxed" with a "<bound>"
/// script rectangle (0, 0)-(100, 50); scenes "ok" (bounds (0, 0)-(100, 40)), "ok_s" and "framed" (a
/// "<bound>" layer (10, 0)-(130, 60)); two sheets.
class ButtonFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.005f;  ///< one stepped frame

    void SetUp() override {
        gfx::test::resetEngine();
        gfx::test::setLogicalWindowSize(gfx::Size(1280, 720));
        scene = gfx::Scene::create();
        gfx::Director::getInstance()->runWithScene(scene);
        gfx::setLogSink([this](const std::string& line) { logLines.push_back(line); });
        gfx::AudioEngine::clearCallLog();
        CCQ7AudioHelper::sharedHelper()->setSEOn(true);
        file = testsupport::TempPath("ButtonFixture.q7spr");
        Q7SprWriter w;
        w.sheet(32, 16).sheet(16, 16);
        auto& ok = w.scene("ok", 500);
        ok.cell(0, 0, 100, 40, -1, 0);
        ok.bound(0, {0, 0}, {100, 40});
        auto& okS = w.scene("ok_s", 500);
        okS.cell(0, 0, 100, 40, -1, 0);
        okS.bound(0, {0, 0}, {100, 40});
        auto& framed = w.scene("framed", 500);
        framed.cell(0, 0, 300, 300, -1, 0);
        framed.bound(0, {0, 0}, {300, 300});
        auto& frame = framed.layer("<bound>");
        frame.bound[0] = 10;   // left
        frame.bound[1] = 60;   // top
        frame.bound[2] = 130;  // right
        frame.bound[3] = 0;    // bottom
        for (const char* name : {"play", "play_s", "play_d", "play_l", "play_c"}) {
            auto& m = w.multiScene(name, 1000);
            m.bound(0, {10, 20}, {90, 60});
            m.track("face", 1).scene = 0;
        }
        auto& bare = w.multiScene("bare", 1000);
        bare.bound(0, {0, 0}, {60, 30});
        bare.track("face", 1).scene = 0;
        auto& boxed = w.multiScene("boxed", 1000);
        boxed.bound(0, {0, 0}, {300, 300});
        boxed.track("face", 1).scene = 0;
        boxed.track("<bound>", 4).setScript("<bound>", 0, 50, 100, 0);
        ASSERT_TRUE(w.write(file));
    }
    void TearDown() override {
        std::remove(file.c_str());
        gfx::setLogSink(nullptr);
        gfx::test::resetEngine();
    }

    /// Steps `seconds` in frames of kFrame, keeping the counter's clock.
    void step(float seconds) {
        const int frames = static_cast<int>(seconds / kFrame + 0.5f);
        for (int i = 0; i < frames; ++i) {
            gfx::test::stepFrame(kFrame);
            counter.now += kFrame;
        }
    }
    /// Puts the item into a one-item menu on the scene.
    CCQ7Menu* inMenu(gfx::MenuItem* item) {
        CCQ7Menu* menu = CCQ7Menu::menuWithItem(item);
        scene->addChild(menu);
        return menu;
    }
    bool logged(const std::string& fragment) const {
        for (const auto& line : logLines) {
            if (line.find(fragment) != std::string::npos) return true;
        }
        return false;
    }
    int effectsPlayed(const std::string& path) const {
        int n = 0;
        for (const auto& call : gfx::AudioEngine::getCallLog()) {
            if (call.op == "playEffect" && call.path == path) ++n;
        }
        return n;
    }

    gfx::Scene* scene = nullptr;
    std::string file;
    ButtonPressCounter counter;
    std::vector<std::string> logLines;
};
