// @file Fixture of the web view tests: a shown lobby, a GL view and "spr/pop_common.q7spr" with "webview_frame".
#pragma once

#include <gtest/gtest.h>

#include "host/engine/Director.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/GLView.h"
#include "platform/cWebViewPopup.h"
#include "text/UtilSceneFixture.h"
#include "ui/cUiPopupLayer.h"

namespace webview_test {

/// The lobby shown with "webview_frame" (800 x 500: "<layer>notice", "<text>title", "<btn>close").
class WebViewTest : public utiltest::UtilSceneFixture {
protected:
    // The base fixture has to come first, as the lobby and the file helpers used below are its
    // own. A file that can't be written ends SetUp with a fatal failure, and the test body is then
    // skipped.
    void SetUp() override {
        UtilSceneFixture::SetUp();
        gfx::Director* director = gfx::Director::getInstance();
        // The Director is shared by the whole process, so a view made by an earlier test is used
        // again.
        if (!director->getOpenGLView()) director->setOpenGLView(gfx::GLView::create("web view test"));
        gfx::test::setLogicalWindowSize(gfx::Size(1280, 720));
        Q7SprWriter common;
        common.sheet(32, 16);
        common.scene("okScene", 500).cell(0, 0, 100, 40, -1, 0).bound(0, {0, 0}, {100, 40});
        auto& frame = common.multiScene("webview_frame", 1000);
        frame.bound(0, {0, 0}, {800, 500});
        frame.track("<layer>notice", 4).setScript("", 40, 440, 760, 40);
        utiltest::TextTrack(frame, "<text>title", 40, 490, 760, 450);
        auto& close = frame.track("<btn>close", 1);
        close.scene = 0;
        close.hasHeader = true;
        close.header.x = 700;
        close.header.y = 450;
        ASSERT_TRUE(writeSpr("spr/pop_common.q7spr", common));
        ASSERT_TRUE(writeWithdrawal());
    }
    /// "spr/Withdrawal.q7spr" with "CommonPopup0": "<layer>body", "<text>body", the two tab buttons and scenes,
    /// "<btn>closeBtn" and "<btn>yesBtn".
    bool writeWithdrawal() {
        Q7SprWriter w;
        w.sheet(32, 16);
        w.scene("okScene", 500).cell(0, 0, 100, 40, -1, 0).bound(0, {0, 0}, {100, 40});
        auto& m = w.multiScene("CommonPopup0", 1000);
        m.bound(0, {0, 0}, {800, 500});
        m.track("<layer>body", 4).setScript("", 40, 400, 760, 60);
        utiltest::TextTrack(m, "<text>body", 40, 400, 760, 60);
        // The six buttons stand in one row at y 450, 110 units apart: x runs 40, 150, 260, 370,
        // 480, 590. At 100 wide they don't overlap.
        float x = 40;
        for (const char* name : {"<btn>btn_01", "<btn>btn_02", "<scene>btn_01", "<scene>btn_02", "<btn>closeBtn",
                                 "<btn>yesBtn"}) {
            auto& track = m.track(name, 1);
            track.scene = 0;
            track.hasHeader = true;
            track.header.x = x;
            track.header.y = 450;
            x += 110;
        }
        return writeSpr("spr/Withdrawal.q7spr", w);
    }
    // Not null once SetUp has run.
    static gfx::GLView* view() { return gfx::Director::getInstance()->getOpenGLView(); }
    // Null when no popup has the tag, and also when the child with that tag is of another type.
    cWebViewPopup* shown() { return dynamic_cast<cWebViewPopup*>(popups()->getChildByTag(cWebViewPopup::kTag)); }
};

}  // namespace webview_test
