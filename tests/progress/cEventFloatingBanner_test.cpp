// @file Tests of the floating event banner: its list and dots, the 16 s turn, the 32-point drag, a tap during a
// slide, the arrows' command delay, and the link text of a banner.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "BannerLayouts.h"
#include "core/cGlobal.h"
#include "data/ClientLobbyRecords.h"
#include "data/cDataFileManager.h"
#include "host/engine/Clock.h"
#include "host/engine/Touch.h"
#include "progress/cEventFloatingBanner.h"
#include "script/CScriptMgr.h"
#include "support/Q7SprWriter.h"
#include "text/UtilSceneFixture.h"
#include "support/ProbeRecorder.h"

namespace {

// Runs the floating banner inside a scene fixture whose wall clock and server time both start at
// one fixed second. A banner needs two records, a table row and a running notice that names it,
// and both must be added before make(), because the list is built from them at init. The tests
// then move scene time with step() and server time through cGlobal, and read back the list, the
// index and the controls. The records sit in two singletons, so they are emptied around each test.
constexpr int64_t kNow = 1700000000;

// The using-declaration makes the row vector reachable from the fixture, so rows can be pushed
// without a table file.
class BannerTables : public cDataFileManager {
public:
    using cDataFileManager::m_vecFloatBanner;
};

class FloatingBannerTest : public utiltest::UtilSceneFixture {
protected:
    // The old table singleton is purged before the new one is installed, so a test starts with no
    // banner rows. The layouts must be written before make(), which opens them.
    void SetUp() override {
        UtilSceneFixture::SetUp();
        gfx::Clock::setWallSeconds(kNow);
        global = cSingleton<cGlobal>::sharedClass();
        global->setServerTime(kNow);
        global->m_noticeFloatingBanner.clear();
        cSingleton<cDataFileManager>::purgeSharedClass();
        tables = new BannerTables();
        cSingleton<cDataFileManager>::setInstance(tables);
        ASSERT_TRUE(writeSpr("spr/lobby.q7spr", bannertest::BannerFrame()));
        ASSERT_TRUE(writeSpr("spr/float_page.q7spr", bannertest::BannerPage()));
        // The text is the countdown token alone, so the label shows nothing but the remaining
        // time.
        loadTexts({{"mg13003", "##DISPLAYTIME2##"}});
    }
    void TearDown() override {
        global->m_noticeFloatingBanner.clear();
        cSingleton<cDataFileManager>::purgeSharedClass();
        UtilSceneFixture::TearDown();
        gfx::Clock::clearOverride();
    }
    // Adds a matching pair: the notice finds its row through SPEECH_BUBBLE_MAIN, which equals
    // eventNumber. The notice began 10 s before kNow and so is already running.
    void addBanner(int number, int sort, int linkType = 0, const char* value = "", int64_t end = kNow + 1000) {
        auto* row = new sFloatBanner{};
        row->eventNumber = number;
        row->osCheck = 2;
        row->sort = sort;
        row->showMaxLevel = 999;
        row->linkType = linkType;
        row->stockID = -1;
        std::snprintf(row->sprName, sizeof(row->sprName), "%s", "spr/float_page");
        std::snprintf(row->mulitSceneName, sizeof(row->mulitSceneName), "%s", "page");
        std::snprintf(row->linkValue, sizeof(row->linkValue), "%s", value);
        tables->m_vecFloatBanner.push_back(row);
        _NOTICE_INFO notice{};
        notice.NOTICE_SEQ = 7000 + number;
        notice.KIND = 10;
        notice.STATE = 1;
        notice.START_DATETIME = kNow - 10;
        notice.END_DATETIME = end;
        notice.SPEECH_BUBBLE_MAIN = number;
        global->m_noticeFloatingBanner.push_back(notice);
    }
    cEventFloatingBanner* make() {
        cEventFloatingBanner* banner = cEventFloatingBanner::create();
        EXPECT_TRUE(banner->init(0, "spr/lobby.q7spr", "banner_event"));
        lobby()->addChild(banner);
        return banner;
    }
    // Needs a non-empty list, since it indexes without a check.
    static int number(cEventFloatingBanner* b) { return b->getList()[b->getIndex()].BannerInfo->eventNumber; }
    // Sends a touch began and one move but no end, so a turn seen afterwards was caused by the
    // move itself.
    static void drag(cEventFloatingBanner* b, float dx) {
        gfx::Touch t;
        t.setTouchInfo(1, 150, 50);
        ASSERT_TRUE(b->onTouchBegan(&t, nullptr));
        t.setTouchInfo(1, 150 + dx, 50);
        b->onTouchMoved(&t, nullptr);
    }

    cGlobal* global = nullptr;
    BannerTables* tables = nullptr;
};

TEST_F(FloatingBannerTest, WithoutBannersTheEmptyLookAndNothingTurns) {
    cEventFloatingBanner* b = make();
    EXPECT_TRUE(b->getControl("<scene>empty")->isVisible());
    EXPECT_FALSE(b->getControl("<btn>banner")->isVisible());
    EXPECT_FALSE(b->getControl("<scene>bg")->isVisible());
    EXPECT_EQ(b->getControl("<layer>dot")->getChildrenCount(), 0u);
    b->goRight();
    EXPECT_EQ(b->getIndex(), 0);
}

// Sorts 5, 9 and 7 put the banners in the order 2, 3, 1.
TEST_F(FloatingBannerTest, LargerSortFirstDotsAndTheSixteenSecondTurn) {
    addBanner(1, 5);
    addBanner(2, 9);
    addBanner(3, 7);
    cEventFloatingBanner* b = make();
    ASSERT_EQ(b->getList().size(), 3u);
    EXPECT_EQ(number(b), 2);
    gfx::Node* row = b->getControl("<layer>dot")->getChildren().front();
    ASSERT_EQ(row->getChildrenCount(), 3u);
    // The width of 300 is split into count + 1 parts: with three dots a part is 75, so the dots
    // stand at 70, 145 and 220.
    EXPECT_FLOAT_EQ(row->getChildByTag(0)->getPositionX(), 300.0f / 4 - 5);
    EXPECT_FLOAT_EQ(row->getChildByTag(2)->getPositionX(), 300.0f / 4 * 3 - 5);
    // 15.9 s is just short of the turn; the further 0.2 s makes 16.1 s.
    step(15.9f);
    EXPECT_EQ(number(b), 2);
    step(0.2f);
    EXPECT_EQ(number(b), 3) << "turned after 16 s";
    EXPECT_TRUE(b->getControl("<btn>left")->isVisible());
}

TEST_F(FloatingBannerTest, ADragTurnsOnlyBeyondThirtyTwoPoints) {
    addBanner(1, 3);
    addBanner(2, 2);
    addBanner(3, 1);
    cEventFloatingBanner* b = make();
    drag(b, 32);
    EXPECT_EQ(number(b), 1) << "exactly 32 points turns nothing";
    drag(b, -32);
    EXPECT_EQ(number(b), 1);
    // From index 0 a rightward drag goes back to index 2, which is banner 3.
    drag(b, 33);
    EXPECT_EQ(number(b), 3) << "rightward: the previous banner, wrapping";
    // Gives the slide time to end before the next drag starts.
    step(0.4f);
    drag(b, -40);
    EXPECT_EQ(number(b), 1);
}

TEST_F(FloatingBannerTest, OneBannerHasNoArrowsAndATapDuringASlideDoesNothing) {
    addBanner(1, 3);
    cEventFloatingBanner* one = make();
    EXPECT_FALSE(one->getControl("<btn>left")->isVisible());
    // 50 points is past the threshold, so only the lack of a second banner keeps the index still.
    drag(one, 50);
    EXPECT_EQ(number(one), 1);
    // Banner 2 sorts after banner 1 and ends 5 s after kNow. A second banner object is made
    // because the first one built its list before this row existed.
    addBanner(2, 2, 0, "", kNow + 5);
    cEventFloatingBanner* b = make();
    b->goRight();
    b->OnCommand(nullptr, const_cast<char*>("<btn>banner"));  // while the page slides: ignored
    step(0.4f);
    EXPECT_EQ(number(b), 2);
    // One second past the end of banner 2; the step of just over a second lets the running banner
    // notice it.
    global->setServerTime(kNow + 6);
    step(1.05f);
    EXPECT_EQ(b->getList().size(), 1u) << "the shown banner ended: the list is made again";
}

// The distance from INT64_MIN to INT64_MAX does not fit in int64_t, so a plain end minus now would
// overflow. The banner must still count as running.
TEST_F(FloatingBannerTest, TheCountDownOfAnEndAtTheTopUnderAClockAtTheBottom) {
    addBanner(1, 3, 0, "", INT64_MAX);
    cEventFloatingBanner* b = make();
    ASSERT_EQ(b->getList().size(), 1u);
    global->setServerTime(INT64_MIN);
    step(1.05f);
    EXPECT_EQ(b->getList().size(), 1u) << "the banner still runs";
    EXPECT_FALSE(b->getControl("<scene>empty")->isVisible());
}

TEST_F(FloatingBannerTest, AnArrowPressedWithinTheCommandDelayIsIgnored) {
    CScriptMgr tutorial;
    addBanner(1, 3);
    addBanner(2, 2);
    addBanner(3, 1);
    cEventFloatingBanner* b = make();
    b->OnCommand(nullptr, const_cast<char*>("<btn>right"));
    // Had this press counted, the index would be back on banner 1 instead of 2.
    b->OnCommand(nullptr, const_cast<char*>("<btn>left"));
    step(0.4f);
    EXPECT_EQ(number(b), 2) << "the left press right after the right one does nothing";
    b->OnCommand(nullptr, const_cast<char*>("<btn>left"));
    step(0.4f);
    EXPECT_EQ(number(b), 1);
    // Three presses were made but two are reported: the ignored one does not reach the tutorial
    // either.
    EXPECT_EQ(testprobe::tutorialCalls().commands, (std::vector<std::string>{"<btn>right", "<btn>left"}));
}

// Link types 14 and 16 get "|" and the end time appended, type 3 keeps its bare value. The end
// times exceed 32 bits, so a narrowed number would show.
TEST_F(FloatingBannerTest, JsonLinksCarryTheEndTime) {
    addBanner(1, 1, 14, "event.json", 9876543210LL);
    addBanner(2, 1, 16, "layer.json", 9876543211LL);
    addBanner(3, 1, 3, "plain");
    cEventFloatingBanner* b = make();
    // All three share sort 1, so the expected text is chosen by event number and not by position.
    for (const stFloatingData& entry : b->getList()) {
        const int n = entry.BannerInfo->eventNumber;
        const std::string expected = n == 1 ? "event.json|9876543210" : n == 2 ? "layer.json|9876543211" : "plain";
        EXPECT_EQ(cEventFloatingBanner::linkTextOf(entry), expected) << n;
    }
}

}  // namespace
