// @file Tests of the movie and credits popups: queued in any scene, one after another, closed by their button.
#include "ui/cStreamingMoviePopup.h"

#include <gtest/gtest.h>

#include "SystemPopupFixture.h"
#include "ui/CCQ7WebViewLayer.h"
#include "ui/cCreditPopup.h"
#include "ui/cPopUpManager.h"

namespace {

using syspopup_test::SystemPopupFixture;

// Queues the credits and movie popups through cPopUpManager and checks which of them is on screen
// as time passes. A popup is in the queue as soon as its Show call returns, but it reaches the
// popup layer only in a later step and only when no other managed popup is up. The failing cases
// check that a broken layout or a refused address leaves the queue empty.
class cStreamingMoviePopupTest : public SystemPopupFixture {
protected:
    void SetUp() override {
        SystemPopupFixture::SetUp();
        cGlobal::sharedClass()->setIsLogin(true);  // the queue waits in the lobby until login
    }
    void TearDown() override {
        // The queue is a shared object, so popups still waiting in it would otherwise carry over
        // into the next test.
        cSingleton<cPopUpManager>::purgeSharedClass();
        SystemPopupFixture::TearDown();
    }
    // Finds the popup now shown by the tag that managed popups carry; null when there is none.
    gfx::Node* onScreen() { return popups()->getChildByTag(cPopUpManager::kManagedPopupTag); }
};

TEST_F(cStreamingMoviePopupTest, AMovieQueuedWhileTheCreditsAreUpWaitsForThemAndLoadsItsAddress) {
    cCreditPopup* credits = cCreditPopup::ShowCredit();
    ASSERT_NE(nullptr, credits);
    cPopUpManager* queue = cSingleton<cPopUpManager>::sharedClass();
    EXPECT_EQ(credits, queue->getChildBySequence(popup_sequence_credit));
    // The credits were found in the queue straight away, but they need this time to come on
    // screen.
    step(0.6f);
    ASSERT_EQ(credits, onScreen());

    cStreamingMoviePopup* movie = cStreamingMoviePopup::ShowMovie("https://127.0.0.1/movie");
    ASSERT_NE(nullptr, movie);
    EXPECT_EQ(movie, queue->getChildBySequence(popup_sequence_streaming_movie));
    CCQ7WebViewLayer* view = movie->getControlAsCCQ7WebViewLayer("<webview>movie");
    ASSERT_NE(nullptr, view);
    // The address is set while the movie is still waiting, before it has been shown.
    EXPECT_EQ("https://127.0.0.1/movie", view->getUrl());
    step(2.0f);
    EXPECT_EQ(credits, onScreen()) << "the movie waits";
    ASSERT_TRUE(credits->sendCommand("<btn>close"));
    // Gives the credits time to finish closing and the queue time to bring up the next popup.
    step(2.0f);
    EXPECT_EQ(movie, onScreen()) << "shown once the credits have closed";
    ASSERT_TRUE(movie->sendCommand("<btn>close"));
    EXPECT_TRUE(movie->getIsClosingPopup());
}

TEST_F(cStreamingMoviePopupTest, AMissingLayoutQueuesNothing) {
    // Replaces the layout file before either popup is asked for, so both fail to load and neither
    // may leave an entry behind.
    ASSERT_TRUE(writeFile("spr/pop_common.q7spr", "broken"));
    EXPECT_EQ(nullptr, cStreamingMoviePopup::ShowMovie("https://127.0.0.1/m"));
    EXPECT_EQ(nullptr, cCreditPopup::ShowCredit());
    EXPECT_EQ(0u, cSingleton<cPopUpManager>::sharedClass()->getQueuedCount());
}

TEST_F(cStreamingMoviePopupTest, OnlyAWebAddressQueuesAMovie) {
    // Other schemes and the empty text are refused before anything is queued; the plain http
    // address at the end is accepted.
    for (const char* refused : {"javascript:alert(1)", "file:///sdcard/x.mp4", "content://media/1", ""}) {
        SCOPED_TRACE(refused);
        EXPECT_EQ(nullptr, cStreamingMoviePopup::ShowMovie(refused));
    }
    EXPECT_EQ(0u, cSingleton<cPopUpManager>::sharedClass()->getQueuedCount());
    EXPECT_NE(nullptr, cStreamingMoviePopup::ShowMovie("http://127.0.0.1/m"));
}

}  // namespace
