// @file Tests of the web view layer: the native view follows the layer's rectangle, closes when hidden, keeps its page.
#include <gtest/gtest.h>

#include "host/engine/Director.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/GLView.h"
#include "host/engine/Scene.h"
#include "ui/CCQ7WebViewLayer.h"

namespace {

// Each test begins on a freshly reset engine with a 1280 x 720 frame and one layer under a plain
// parent node in the running scene. No frame is stepped during set-up, so the layer exists without
// a native view until the test calls frame().
class CCQ7WebViewLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        gfx::test::resetEngine();
        gfx::test::setFrameSize(1280, 720);
        scene = gfx::Scene::create();
        gfx::Director::getInstance()->runWithScene(scene);
        parent = gfx::Node::create();
        scene->addChild(parent);
        web = CCQ7WebViewLayer::createWebViewLayer("https://example.invalid/a", gfx::Rect(100, 100, 200, 100));
        // With the anchor at the lower left corner, the rectangle's origin (100, 100) is where the
        // layer's corner sits, which the expected coordinates rely on.
        web->setAnchorPoint(gfx::Vec2(0, 0));
        parent->addChild(web);
    }
    void TearDown() override {
        // The failure switch is static and would outlast the test that set it, so it is cleared
        // here even if that test stopped early.
        Q7WebView::SetFailForTest(false);
        gfx::test::resetEngine();
    }
    static void frame() { gfx::test::stepFrame(0.016f); }

    gfx::Scene* scene = nullptr;
    gfx::Node* parent = nullptr;
    CCQ7WebViewLayer* web = nullptr;
};

}  // namespace

TEST_F(CCQ7WebViewLayerTest, TheNativeViewFollowsTheRectangleOnScreen) {
    EXPECT_FALSE(web->HasWebView());
    frame();
    ASSERT_TRUE(web->HasWebView());
    EXPECT_EQ(web->getCreateCountForTest(), 1);
    EXPECT_EQ(web->getPageURL(), "https://example.invalid/a");
    const Q7WebView::Frame& f = web->getLastFrame();
    EXPECT_FLOAT_EQ(f.x, 100);
    // The engine counts y upwards and the native frame counts it downwards: the layer's top edge
    // is at 100 + 100 = 200 from the bottom, so 520 from the top.
    EXPECT_FLOAT_EQ(f.y, 720 - 200);  // the top edge, from the top of the screen
    EXPECT_FLOAT_EQ(f.width, 200);
    EXPECT_FLOAT_EQ(f.height, 100);
    frame();
    EXPECT_EQ(web->getFrameCountForTest(), 0);  // an unchanged rectangle sends nothing
    // The parent moves, not the layer, so the new x of 100 + 10 = 110 shows that the rectangle is
    // worked out through the ancestors.
    parent->setPosition(10, 0);
    frame();
    EXPECT_EQ(web->getFrameCountForTest(), 1);
    EXPECT_FLOAT_EQ(web->getLastFrame().x, 110);
    web->updateURL("https://example.invalid/b");
    // The address given at creation is not counted as a load; the count covers the later change of
    // page.
    EXPECT_EQ(web->getLoadCountForTest(), 1);
    EXPECT_EQ(web->getPageURL(), "https://example.invalid/b");
}

TEST_F(CCQ7WebViewLayerTest, HidingClosesTheViewAndShowingMakesItAgain) {
    frame();
    web->setIsVisible(false);
    EXPECT_FALSE(web->HasWebView());
    EXPECT_EQ(web->getDestroyCountForTest(), 1);
    // A frame stepped while hidden must not bring the view back.
    frame();
    EXPECT_FALSE(web->HasWebView());
    web->setIsVisible(true);
    frame();
    EXPECT_TRUE(web->HasWebView());
    EXPECT_EQ(web->getCreateCountForTest(), 2);
}

TEST_F(CCQ7WebViewLayerTest, ARefusedViewIsAskedForAgainAndTheEngineKeyboardStaysShut) {
    Q7WebView::SetFailForTest(true);
    frame();
    EXPECT_FALSE(web->HasWebView());
    Q7WebView::SetFailForTest(false);
    frame();
    EXPECT_TRUE(web->HasWebView());
    // The count includes the refused attempt: one failure plus one success makes two.
    EXPECT_EQ(web->getCreateCountForTest(), 2);
    // The keyboard state is forced open first, so that the false expected below can come only from
    // the layer's answer to the notification.
    gfx::Director::getInstance()->getOpenGLView()->setIMEKeyboardState(true);
    gfx::IMEKeyboardNotificationInfo info;
    gfx::IMEDispatcher::getInstance()->dispatchKeyboardWillShow(info);
    EXPECT_FALSE(gfx::Director::getInstance()->getOpenGLView()->getIMEKeyboardState());
    CCQ7WebViewLayer* orphan = CCQ7WebViewLayer::createWebViewLayer("x", gfx::Rect(0, 0, 10, 10));
    EXPECT_FALSE(orphan->updateWebViewLayout());  // no parent
}

TEST_F(CCQ7WebViewLayerTest, OnlyWebAddressesReachTheView) {
    frame();
    ASSERT_TRUE(web->HasWebView());
    // Besides other schemes, the list holds an address with no scheme and an https one with a
    // space in it, so a check of the prefix alone would not pass.
    for (const char* refused : {"javascript:alert(1)", "file:///etc/passwd", "intent://x#Intent;end", "x",
                                "https://a b", "ftp://example.invalid/"}) {
        SCOPED_TRACE(refused);
        web->updateURL(refused);
        EXPECT_EQ(web->getPageURL(), "https://example.invalid/a") << "the page stays";
        EXPECT_EQ(web->getLoadCountForTest(), 0) << "nothing is loaded";
    }
    CCQ7WebViewLayer* made = CCQ7WebViewLayer::createWebViewLayer("file:///etc/passwd", gfx::Rect(0, 0, 10, 10));
    // A refused address does not make creation fail; the caller still gets a layer.
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getPageURL(), "") << "a refused first address leaves the page empty";
    web->updateURL("http://example.invalid/c");
    EXPECT_EQ(web->getPageURL(), "http://example.invalid/c");
    // The six refused addresses above added nothing, so this first accepted one brings the count
    // to one.
    EXPECT_EQ(web->getLoadCountForTest(), 1);
}
