// @file Tests of the blocked-account popup: the reason of each code, the time-left texts at their bounds on the
// device clock, and the way back to the intro.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "NoticeFixture.h"
#include "core/cGlobal.h"
#include "host/engine/Clock.h"
#include "progress/cBlockedUserPopup.h"
#include "ui/CCQ7Font.h"

namespace {

// The device clock is pinned to this second, so the rows can give block ends as offsets from it
// and the expected texts do not depend on the day the tests run.
constexpr int64_t kBlockedNow = 1800000000;

class BlockedUserTest : public noticetest::NoticeFixture {
protected:
    void SetUp() override {
        NoticeFixture::SetUp();
        gfx::Clock::setWallSeconds(kBlockedNow);
        loadTexts({{"mg3851", "Blocked"}, {"s2253", "reason 59"}, {"s2368", "reason 66"}, {"s3317", "##DAY## days"},
                   {"s3318", "permanent"}, {"s3335", "soon"}});
    }
    // The clock override is static state that would outlast this test, so it has to be cleared
    // here.
    void TearDown() override {
        gfx::Clock::clearOverride();
        NoticeFixture::TearDown();
    }
    static std::string text(cBlockedUserPopup* popup, const char* name) {
        CCQ7Font* font = popup ? popup->getControlAsCCQ7Font(name) : nullptr;
        return font ? font->getText().c_str() : "<none>";
    }
};

TEST_F(BlockedUserTest, TimeLeftTextsAtTheirTwoAndThirtyDayBounds) {
    // Whole days are rounded down: 172800 s is 2 x 86400 and gives "2 days", while 2591999 s is
    // one second short of 30 days and gives 29. Exactly 30 days still shows a number; one second
    // more, or an end already past, counts as permanent.
    const struct {
        int64_t end;
        const char* left;
    } rows[] = {{kBlockedNow - 1, "permanent"},         {kBlockedNow, "soon"},
                {kBlockedNow + 172799, "soon"},         {kBlockedNow + 172800, "2 days"},
                {kBlockedNow + 2591999, "29 days"},     {kBlockedNow + 2592000, "30 days"},
                {kBlockedNow + 2592001, "permanent"}};
    for (const auto& row : rows) {
        cBlockedUserPopup* popup = cBlockedUserPopup::ShowBlockedUserPopup(row.end, 59);
        ASSERT_NE(popup, nullptr) << row.end - kBlockedNow;
        EXPECT_EQ(text(popup, "<text>index2"), row.left) << row.end - kBlockedNow;
        popup->removeFromParentAndCleanup(true);
    }
}

TEST_F(BlockedUserTest, ABlockEndAtTheTopUnderAClockAtTheBottomIsPermanent) {
    // These differences do not fit in 64 signed bits. Wrapped, INT64_MIN minus INT64_MAX would
    // become 1 and read as "soon", so the second check catches a plain subtraction.
    EXPECT_STREQ("s3318", cBlockedUserPopup::remainingKey(INT64_MAX, INT64_MIN));
    EXPECT_STREQ("s3318", cBlockedUserPopup::remainingKey(INT64_MIN, INT64_MAX)) << "long over";
    EXPECT_STREQ("s3335", cBlockedUserPopup::remainingKey(INT64_MAX, INT64_MAX));
}

TEST_F(BlockedUserTest, EachCodeShowsItsReasonAndOtherCodesKeepTheAuthoredText) {
    cBlockedUserPopup* popup = cBlockedUserPopup::ShowBlockedUserPopup(kBlockedNow + 100, 66);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getParent(), popups());
    EXPECT_EQ(popup->getTag(), cBlockedUserPopup::kTag);
    EXPECT_EQ(popup->getLocalZOrder(), cBlockedUserPopup::kZOrder);
    EXPECT_EQ(cSingleton<cGlobal>::sharedClass()->getBlockMsgBox(), popup);
    EXPECT_EQ(text(popup, "<text>title"), "Blocked");
    EXPECT_EQ(text(popup, "<text>index"), "reason 66");
    popup->removeFromParentAndCleanup(true);
    step(0.1f);  // the autorelease pool lets it go
    EXPECT_EQ(cSingleton<cGlobal>::sharedClass()->getBlockMsgBox(), nullptr) << "the global state forgets it";

    // Code 53 has no reason key, so the label keeps the text it was authored with.
    popup = cBlockedUserPopup::ShowBlockedUserPopup(kBlockedNow + 100, 53);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(text(popup, "<text>index"), "k_authored");
    // The keys cannot be computed from the code: 63 and 66 lie 2302 below theirs, 59 does not.
    EXPECT_STREQ(cBlockedUserPopup::reasonKey(59), "s2253");
    EXPECT_STREQ(cBlockedUserPopup::reasonKey(63), "s2365");
    EXPECT_EQ(cBlockedUserPopup::reasonKey(67), nullptr);
}

TEST_F(BlockedUserTest, AnyCommandGoesBackToTheIntro) {
    registerRecording({SCENE_INTRO});
    cBlockedUserPopup* popup = cBlockedUserPopup::ShowBlockedUserPopup(kBlockedNow + 100, 60);
    ASSERT_NE(popup, nullptr);
    popup->OnCommand(nullptr, const_cast<char*>("<btn>notice1"));
    // The scene id is read after settling, once the requested change has gone through.
    settle();
    EXPECT_EQ(manager->getCurSceneID(), SCENE_INTRO);
}

}  // namespace
