// @file Tests of the web view handle and the web view popup without a Java side: rectangles, ids, keyboard, popup life.
#include <gtest/gtest.h>

#include <string>

#include "host/engine/Director.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/GLView.h"
#include "host/engine/LayerColor.h"
#include "platform/PTWebView.h"
#include "platform/WithdrawalPopup.h"
#include "platform/cWebViewPopup.h"
#include "WebViewFixture.h"
#include "ui/CCQ7Font.h"
#include "ui/cUiPopupLayer.h"

namespace {

using webview_test::WebViewTest;

// Checks the web view handle on its own and then inside the popup. Without a Java side, the
// evidence is the handle's own state (id, kept address, screen rectangle) and the keyboard flag of
// the view. A handle has id -1 and ignores ShowWebView until setBoundRect gives it a node and an
// id. The popup places such a handle in its notice layer and removes it when it closes.
TEST_F(WebViewTest, AHandleIsInactiveUntilItHasARectangle) {
    PTWebView* web = PTWebView::node();
    ASSERT_NE(web, nullptr);
    popups()->addChild(web);
    EXPECT_EQ(web->getWebViewID(), -1);
    web->ShowWebView("https://a.test/");
    EXPECT_EQ(web->getURL(), "") << "nothing before setBoundRect";
    // The flag is switched on first, because an active handle switches it off on removal; that it
    // stays on shows the call was ignored.
    view()->setIMEKeyboardState(true);
    web->removeWebView();
    EXPECT_TRUE(view()->getIMEKeyboardState()) << "removing an inactive handle does nothing";

    gfx::Node* holder = gfx::Node::create();
    holder->setPosition(gfx::Vec2(100, 100));
    popups()->addChild(holder);
    web->setBoundRect(nullptr, gfx::Rect(0, 0, 10, 10), 3);
    EXPECT_EQ(web->getWebViewID(), -1) << "no node, no change";
    // The holder stands at (100, 100), so the rectangle's corner lands at (110, 120) on the
    // screen. Its top edge is 120 + 100 = 220 from the bottom, which is 500 from the top of a 720
    // high view.
    web->setBoundRect(holder, gfx::Rect(10, 20, 200, 100), 1);
    EXPECT_EQ(web->getWebViewID(), 1);
    const gfx::Rect screen = web->getScreenRect();
    EXPECT_FLOAT_EQ(screen.origin.x, 110);
    EXPECT_FLOAT_EQ(screen.origin.y, 720 - 220) << "the top edge, counted from the top";
    EXPECT_FLOAT_EQ(screen.size.width, 200);
    EXPECT_FLOAT_EQ(screen.size.height, 100);
    web->ShowWebView("https://a.test/");
    EXPECT_EQ(web->getURL(), "https://a.test/");
    web->UpdateURL("https://b.test/");
    EXPECT_EQ(web->getURL(), "https://b.test/");

    web->removeWebView();
    EXPECT_FALSE(view()->getIMEKeyboardState()) << "closing switches the soft keyboard off";
    // The removal just cleared the flag, so it is set again to show that hiding clears it too.
    view()->setIMEKeyboardState(true);
    web->setVisible(false);
    EXPECT_FALSE(web->isVisible());
    EXPECT_FALSE(view()->getIMEKeyboardState());
    // The address outlives both the removal and the hiding.
    web->setVisible(true);
    EXPECT_EQ(web->getURL(), "https://b.test/") << "shown again with the kept address";
    view()->setIMEKeyboardState(true);
    gfx::IMEKeyboardNotificationInfo info{};
    // The handle answers the notice that a keyboard is coming by switching it off again.
    web->keyboardWillShow(info);
    EXPECT_FALSE(view()->getIMEKeyboardState());
}

TEST_F(WebViewTest, ThePopupShowsItsPageOverTheNoticeLayerAtFullSize) {
    cWebViewPopup* popup = cWebViewPopup::ShowWebViewPopup("https://notice.test/1", "Server notice");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(shown(), popup);
    EXPECT_EQ(popup->getLocalZOrder(), 0x10000001);
    // A short step, after which an open animation would still show as a running action or a scale
    // other than 1.
    step(0.1f);
    EXPECT_FLOAT_EQ(popup->getUINode()->getScaleX(), 1.0f) << "no open animation";
    EXPECT_FLOAT_EQ(popup->getUINode()->getScaleY(), 1.0f);
    EXPECT_EQ(popup->getUINode()->getNumberOfRunningActions(), 0u);
    ASSERT_NE(popup->getBackColorLayer(), nullptr);
    EXPECT_EQ(popup->getBackColorLayer()->getOpacity(), 150);

    PTWebView* web = popup->getWebView();
    ASSERT_NE(web, nullptr);
    gfx::Node* notice = popup->getControl("<layer>notice");
    EXPECT_EQ(web->getParent(), notice);
    EXPECT_EQ(web->getWebViewID(), 0);
    EXPECT_EQ(web->getURL(), "https://notice.test/1");
    EXPECT_GT(web->getScreenRect().size.width, 0.0f);
    EXPECT_EQ(std::string(popup->getControlAsCCQ7Font("<text>title")->getText().c_str()), "Server notice");

    // The popup goes by the button name, so a null sender is enough.
    popup->OnCommand(nullptr, const_cast<char*>("<btn>close"));
    EXPECT_EQ(popup->getWebView(), nullptr) << "closing removes the web view";
    // The notice layer is read before the next step, as the popup itself leaves only after its
    // closing time, while the web view is gone at once.
    EXPECT_EQ(notice->getChildrenCount(), 0u);
    step(1.0f);
    EXPECT_EQ(shown(), nullptr);
}

// A title of one character is treated like a null title: both leave the text from the layout in
// place.
TEST_F(WebViewTest, AOneCharacterTitleIsNotWritten) {
    cWebViewPopup* popup = cWebViewPopup::ShowWebViewPopup("https://notice.test/2", "X");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(std::string(popup->getControlAsCCQ7Font("<text>title")->getText().c_str()), "<text>") << "the authored text stays";
    cWebViewPopup* untitled = cWebViewPopup::ShowWebViewPopup("https://notice.test/3", nullptr);
    ASSERT_NE(untitled, nullptr);
    EXPECT_EQ(std::string(untitled->getControlAsCCQ7Font("<text>title")->getText().c_str()), "<text>") << "the authored text stays";
}

TEST_F(WebViewTest, ClosingFindsTheWebViewAndWithdrawalPopupsByTag) {
    cWebViewPopup::CloseWebViewPopup();  // neither open: nothing
    gfx::Node* other = gfx::Node::create();
    // The neighbouring tag shows that closing goes by the exact tag and does not clear the whole
    // layer.
    popups()->addChild(other, 0, cWebViewPopup::kTag + 1);
    ASSERT_NE(cWebViewPopup::ShowWebViewPopup("https://notice.test/4", "Notice"), nullptr);
    WithdrawalPopup* withdrawal = WithdrawalPopup::node("ko");
    ASSERT_NE(withdrawal, nullptr);
    // Added by hand under its own tag, because that tag is what CloseWebViewPopup looks for.
    popups()->addChild(withdrawal, 0, WithdrawalPopup::kTag);
    // One call removes both popups immediately; no step is needed, unlike with the close button.
    cWebViewPopup::CloseWebViewPopup();
    EXPECT_EQ(shown(), nullptr);
    EXPECT_EQ(popups()->getChildByTag(WithdrawalPopup::kTag), nullptr);
    EXPECT_EQ(popups()->getChildByTag(cWebViewPopup::kTag + 1), other) << "other children stay";
}

}  // namespace
