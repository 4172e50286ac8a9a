// @file Fixture of the system popup tests: their layouts, a few texts and a shown lobby.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "core/cGlobal.h"
#include "host/engine/Clock.h"
#include "host/engine/EngineTestHooks.h"
#include "support/Q7SprWriter.h"
#include "text/UtilSceneFixture.h"
#include "ui/CCQ7Popup.h"

namespace syspopup_test {

/// The lobby shown with "spr/pop_store.q7spr" ("checkout" with reward layers "<layer>item1".."3" and
/// "<layer>item_1".."4", "checkout_noreward", "in_checkout"), "spr/pop_common.q7spr" ("server_notice5",
/// "server_notice6", "Access_popup", "popup_movie" with "<webview>movie", "credit_popup"),
/// "spr/pop_daily_bonus.q7spr" ("tooltip1") and the texts of the maintenance keys; the server clock at 10,000 s.
class SystemPopupFixture : public utiltest::UtilSceneFixture {
protected:
    static constexpr int64_t kNow = 10000;

    // A failed ASSERT_TRUE returns from SetUp at once, so the texts, clock and server time are
    // then not set; gtest skips the test body in that case but still runs TearDown.
    void SetUp() override {
        UtilSceneFixture::SetUp();
        gfx::test::setLogicalWindowSize(gfx::Size(1280, 720));
        ASSERT_TRUE(writeLayouts());
        loadTexts({{"mg1458", "update soon"},
                   {"mg1459", "maintenance soon"},
                   {"mg1460", "emergency soon"},
                   {"mg1461", "update ends in ##DISPLAYTIME2##"},
                   {"mg1462", "maintenance ends in ##DISPLAYTIME2##"},
                   {"mg1463", "emergency ends in ##DISPLAYTIME2##"},
                   {"mg3736", "##MIN##m ##SEC##s"},
                   {"mg3750", "##SEC##s"}});
        // Both clocks start at the same second. Afterwards advance() moves only the wall clock and
        // relies on the server time following it.
        gfx::Clock::setWallSeconds(kNow);
        cGlobal::sharedClass()->setServerTime(kNow);
        CCQ7Popup::setIsKeypad_allPopupEnabled(true, 2);
        registerRecording({SCENE_INTRO});
    }
    void TearDown() override {
        // The base teardown runs while the wall clock is still overridden; the real clock comes
        // back only after that.
        UtilSceneFixture::TearDown();
        gfx::Clock::clearOverride();
    }

    /// The lobby's popup layer children of a class.
    template <class T>
    std::vector<T*> shown() {
        // The pointers are not retained, so they are good only while the popups live. A popup that
        // is closing still counts until it leaves the layer, and dynamic_cast also accepts classes
        // derived from T.
        std::vector<T*> found;
        for (gfx::Node* child : popups()->getChildren()) {
            if (auto* popup = dynamic_cast<T*>(child)) found.push_back(popup);
        }
        return found;
    }
    /// The clock moves by the seconds (server time follows the device clock), stepped in frames.
    void advance(int seconds) {
        // The clock moves before each step, so code run in that step reads the new second:
        // advance(3) from 10,000 steps at 10,001, 10,002 and 10,003. Zero or a negative count does
        // nothing.
        for (int i = 0; i < seconds; ++i) {
            gfx::Clock::setWallSeconds(gfx::Clock::wallSeconds() + 1);
            step(1.0f);
        }
    }

private:
    // Edges are given as left, top, right, bottom with y upward, so t is larger than b: 20, 380,
    // 580, 300 is an area 560 wide and 80 high.
    static void text(q7spr::MultiScene& m, const std::string& name, int l, int t, int r, int b) {
        utiltest::TextTrack(m, name, l, t, r, b);
    }
    // Scene 0 is "okScene" because writer() adds it first, so each button is 100 x 40 with its
    // position in the track header.
    static void button(q7spr::MultiScene& m, const std::string& name, float x, float y) {
        auto& t = m.track(name, 1);
        t.scene = 0;
        t.hasHeader = true;
        t.header.x = x;
        t.header.y = y;
    }
    // Takes its edges in the same order as text(); "<layer>item1" of "checkout" gets 100, 250,
    // 180, 170, an 80 x 80 area.
    static void layer(q7spr::MultiScene& m, const std::string& name, int l, int t, int r, int b) {
        m.track(name, 4).setScript("", l, t, r, b);
    }
    // Tracks refer to scenes by number, so the order here matters: "okScene" is 0 and "arrow" is
    // 1. Each file starts from its own writer and therefore has the same numbering.
    static Q7SprWriter writer() {
        Q7SprWriter w;
        w.sheet(32, 16);
        w.scene("okScene", 500).cell(0, 0, 100, 40, -1, 0).bound(0, {0, 0}, {100, 40});
        w.scene("arrow", 500).cell(0, 0, 10, 10, -1, 0);
        return w;
    }
    // Builds the three files in memory and writes them at the end. Each multi-scene is filled
    // before the next one is requested, so no reference is used after a later multiScene call.
    bool writeLayouts() {
        Q7SprWriter store = writer();
        auto& checkout = store.multiScene("checkout", 1000);
        checkout.bound(0, {0, 0}, {600, 400});
        text(checkout, "<text>text0", 20, 380, 580, 300);
        // The two rows differ in name only by the underscore and do not overlap: three areas from
        // y 250 down to 170, then four from 150 down to 70, the last ending at x 480.
        for (int i = 1; i <= 3; ++i) layer(checkout, "<layer>item" + std::to_string(i), i * 100, 250, i * 100 + 80, 170);
        for (int i = 1; i <= 4; ++i) layer(checkout, "<layer>item_" + std::to_string(i), i * 100, 150, i * 100 + 80, 70);
        button(checkout, "<btn>closeBtn", 500, 10);
        button(checkout, "<btn>okBtn", 250, 10);
        button(checkout, "<btn>showPID", 20, 10);
        button(checkout, "<btn>community", 130, 10);
        auto& bare = store.multiScene("checkout_noreward", 1000);
        bare.bound(0, {0, 0}, {600, 300});
        text(bare, "<text>text0", 20, 280, 580, 200);
        button(bare, "<btn>okBtn", 250, 10);
        auto& item = store.multiScene("in_checkout", 1000);
        item.bound(0, {0, 0}, {80, 80});
        layer(item, "<layer>item", 0, 80, 80, 20);
        text(item, "<text>text2", 0, 20, 80, 0);
        button(item, "<btn>none", 0, 0);

        Q7SprWriter common = writer();
        for (const char* name : {"server_notice5", "server_notice6"}) {
            auto& notice = common.multiScene(name, 1000);
            notice.bound(0, {0, 0}, {400, 200});
            button(notice, "<btn>notice1", 40, 10);
            button(notice, "<btn>notice2", 200, 10);
        }
        auto& access = common.multiScene("Access_popup", 1000);
        access.bound(0, {0, 0}, {300, 60});
        text(access, "<text>body", 10, 50, 290, 10);
        auto& movie = common.multiScene("popup_movie", 1000);
        movie.bound(0, {0, 0}, {500, 300});
        movie.track("<webview>movie", 4).setScript("", 10, 290, 490, 60);
        button(movie, "<btn>close", 200, 10);
        auto& credit = common.multiScene("credit_popup", 1000);
        credit.bound(0, {0, 0}, {500, 300});
        button(credit, "<btn>close", 200, 10);

        Q7SprWriter bonus = writer();
        auto& tip = bonus.multiScene("tooltip1", 1000);
        tip.bound(0, {0, 0}, {120, 90});
        layer(tip, "<layer>size", 0, 90, 120, 0);
        layer(tip, "<layer>item1", 10, 80, 50, 40);
        text(tip, "<text>item1", 10, 30, 110, 5);
        for (int i = 1; i <= 4; ++i) {
            // Scene 1 is the 10 x 10 "arrow" of writer(). No header is set, so the four arrows
            // differ only in name.
            auto& arrow = tip.track("<scene>arrow" + std::to_string(i), 1);
            arrow.scene = 1;
        }
        // The && chain stops at the first file that can't be written, and the false result fails
        // the assertion in SetUp.
        return writeSpr("spr/pop_store.q7spr", store) && writeSpr("spr/pop_common.q7spr", common) &&
               writeSpr("spr/pop_daily_bonus.q7spr", bonus);
    }
};

}  // namespace syspopup_test
