// @file Tests of the Back-key exit notice: one at a time, 3 s on screen, a second Back ends the application.
#include "ui/cKeyBackTerminateNotice.h"

#include <gtest/gtest.h>

#include "SystemPopupFixture.h"

namespace {

using syspopup_test::SystemPopupFixture;

// Finds the notice on the popup layer by its tag. The cast also answers null when no child has the
// tag, so current() covers both "none shown" and "another type".
class cKeyBackTerminateNoticeTest : public SystemPopupFixture {
protected:
    cKeyBackTerminateNotice* current() {
        return dynamic_cast<cKeyBackTerminateNotice*>(popups()->getChildByTag(cKeyBackTerminateNotice::kTag));
    }
};

TEST_F(cKeyBackTerminateNoticeTest, ShowsOnceClosesAfterThreeSecondsAndShowsAgain) {
    cKeyBackTerminateNotice* first = cKeyBackTerminateNotice::show();
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(first, current());
    EXPECT_EQ("Access_popup", first->getMultiSceneName());
    EXPECT_EQ(nullptr, first->getBackColorLayer()) << "no dim background";
    // The extra reference keeps the object readable after the popup layer drops it.
    gfx::RefPtr<cKeyBackTerminateNotice> keepFirst(first);
    cKeyBackTerminateNotice* second = cKeyBackTerminateNotice::show();
    ASSERT_NE(nullptr, second);
    EXPECT_TRUE(first->getIsClosingPopup()) << "the earlier one closes";
    gfx::RefPtr<cKeyBackTerminateNotice> keepSecond(second);
    // The two steps stop at 2.8 s and 3.2 s, either side of the 3 s limit, so small frame rounding
    // cannot decide the result.
    step(2.8f);
    EXPECT_FALSE(second->getIsClosingPopup());
    step(0.4f);
    EXPECT_TRUE(second->getIsClosingPopup()) << "closed after 3 s";
    // Leaves time for the closing to finish and the notice to leave the layer.
    step(1.0f);
    EXPECT_EQ(nullptr, current());
    EXPECT_NE(nullptr, cKeyBackTerminateNotice::show());
}

TEST_F(cKeyBackTerminateNoticeTest, ATouchClosesItAndBackWhileUpEndsTheApplication) {
    cKeyBackTerminateNotice* notice = cKeyBackTerminateNotice::show();
    ASSERT_NE(nullptr, notice);
    step(0.5f);
    gfx::test::touchBeginAt(1, gfx::Vec2(10, 10));
    gfx::test::touchEndAt(1, gfx::Vec2(10, 10));
    EXPECT_TRUE(notice->getIsClosingPopup());

    step(1.0f);
    notice = cKeyBackTerminateNotice::show();
    ASSERT_NE(nullptr, notice);
    // Well under 3 s, so the notice is still up when Back arrives.
    step(0.5f);
    gfx::test::pressKey(6);
    EXPECT_EQ(0u, notice->getNumberOfRunningActions()) << "its timer stopped: the application ends";
    EXPECT_FALSE(notice->getIsClosingPopup());
    // close() still works on a notice whose timer has stopped.
    cKeyBackTerminateNotice::close();
    EXPECT_TRUE(notice->getIsClosingPopup());
}

}  // namespace
