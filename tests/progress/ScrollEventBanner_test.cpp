// @file Tests of the scrolling event banner: validity at its bounds, the two-page copy, the automatic scroll and the
// sine fling over stepped time, drags and taps, the go-to table and the refused web address.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <list>
#include <string>

#include "core/cGlobal.h"
#include "host/engine/Clock.h"
#include "host/engine/EngineLog.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/Touch.h"
#include "progress/ScrollEventBanner.h"
#include "text/UtilSceneFixture.h"
#include "ui/cMessageBox.h"
#include "ui/cNavigationSystem.h"

namespace {

// Drives the scrolling event banner on the lobby under a controlled clock. banner() makes notice
// records around kNow, in seconds, strip() puts them into the list shared through cGlobal and
// builds a banner from it, and the tests read its pages, its fling values or the scene it leads
// to. Two kinds of time are moved by hand: touch() advances the wall clock to set how long a
// finger was down, while stepFrames and UpdateScroll run the scrolling itself.
constexpr int64_t kNow = 1700000000;

// The defaults give a running notice: open since 10 s, ending in 1000 s, state 1. A test therefore
// names only the value it wants to be different.
_NOTICE_INFO banner(int64_t seq, int kind = 0, const char* content = "", int64_t start = kNow - 10,
                    int64_t end = kNow + 1000, int state = 1) {
    _NOTICE_INFO n{};
    n.NOTICE_SEQ = seq;
    // Cuts content that is too long for the record's array and still ends it with a null. Passing
    // the text through "%s" keeps percent signs in it from being read as a format.
    std::snprintf(n.CONTENT, sizeof(n.CONTENT), "%s", content);
    n.KIND = kind;
    n.STATE = state;
    n.START_DATETIME = start;
    n.END_DATETIME = end;
    return n;
}

class ScrollBannerTest : public utiltest::UtilSceneFixture {
protected:
    void SetUp() override {
        UtilSceneFixture::SetUp();
        registerRecording({SCENE_MYITEMMAIN, SCENE_GACHA});
        net->setServerConnected(true);
        global = cSingleton<cGlobal>::sharedClass();
        // The wall clock takes milliseconds and the server time seconds; both are set to the same
        // moment.
        gfx::Clock::setWallMilliseconds(kNow * 1000);
        global->setServerTime(kNow);
        global->m_ScrollEventInfos.clear();
    }
    void TearDown() override {
        global->m_ScrollEventInfos.clear();
        UtilSceneFixture::TearDown();
        // Dropped last, so the base teardown still runs under the overridden clock.
        gfx::Clock::clearOverride();
    }
    /// A 300 x 100 strip centred at (500, 300) on the lobby, filled from the given notices.
    ScrollEventBanner* strip(std::list<_NOTICE_INFO> notices) {
        // Has to be stored before Init, which builds the pages from it. A second strip in the same
        // test replaces this shared list.
        global->m_ScrollEventInfos = notices;
        ScrollEventBanner* s = ScrollEventBanner::node();
        s->Init(gfx::Vec2(500, 300), gfx::Size(300, 100));
        lobby()->addChild(s);
        return s;
    }
    static std::vector<int64_t> seqs(ScrollEventBanner* s) {
        std::vector<int64_t> out;
        for (ScrollEventNode* page : s->getPages()) out.push_back(seqOf(page));
        return out;
    }
    /// The page's notice sequence (copied out of the packed record).
    static int64_t seqOf(const ScrollEventNode* page) {
        // The copy is needed because the EXPECT macros bind their arguments by reference, which a
        // member of a packed record does not allow. A missing page gives -1.
        const int64_t seq = page ? page->GetInfo().NOTICE_SEQ : -1;
        return seq;
    }
    // The finger moves in equal steps: 640 to 440 in four passes 590, 540 and 490. The whole
    // duration is added after the last move, so only the total time of the touch is modelled. The
    // strip spans x 350 to 650, so the touch must begin inside that, though it may end outside.
    void touch(ScrollEventBanner* s, float x0, float x1, int64_t ms, int steps = 1) {
        gfx::Touch t;
        t.setTouchInfo(1, x0, 300);
        ASSERT_TRUE(s->onTouchBegan(&t, nullptr));
        for (int i = 1; i <= steps; ++i) {
            t.setTouchInfo(1, x0 + (x1 - x0) * i / steps, 300);
            s->onTouchMoved(&t, nullptr);
        }
        gfx::Clock::advanceMilliseconds(ms);
        s->onTouchEnded(&t, nullptr);
    }

    cGlobal* global = nullptr;
};

TEST_F(ScrollBannerTest, ValidityExcludesBothBoundsAndTwoPagesAreCopied) {
    struct Row {
        const char* name;
        _NOTICE_INFO notice;
        bool valid;
    };
    const Row rows[] = {
        {"running", banner(1), true},
        {"starts now", banner(2, 0, "", kNow, kNow + 10), false},
        {"ends now", banner(3, 0, "", kNow - 10, kNow), false},
        {"not active", banner(4, 0, "", kNow - 10, kNow + 10, 0), false},
        {"one second in", banner(5, 0, "", kNow - 1, kNow + 1), true},
    };
    for (const Row& row : rows) EXPECT_EQ(ScrollEventBanner::IsValid(row.notice), row.valid) << row.name;

    ScrollEventBanner* none = strip({banner(9, 0, "", kNow, kNow + 5)});
    EXPECT_TRUE(none->getPages().empty());
    gfx::Touch t;
    t.setTouchInfo(1, 500, 300);
    EXPECT_FALSE(none->onTouchBegan(&t, nullptr)) << "no page: touches refused";

    ScrollEventBanner* one = strip({banner(1)});
    EXPECT_EQ(one->getLeft(), nullptr) << "a single page has no neighbours";
    // The 100 frames are 5 s, well past the 2 s after which a strip with several pages would
    // slide.
    one->AutoScroll();
    gfx::test::stepFrames(100, 0.05f);
    EXPECT_EQ(one->getCurrent()->getPositionX(), 0.0f) << "it stands still";

    ScrollEventBanner* two = strip({banner(1), banner(2)});
    // With two notices the same page would have to stand on both sides of the current one.
    // Doubling the list gives four nodes, so the left neighbour is the second copy of notice 2 at
    // -300 and the right one its first copy at 300.
    EXPECT_EQ(seqs(two), (std::vector<int64_t>{1, 2, 1, 2}));
    EXPECT_EQ(two->getCurrent(), two->getPages()[0]);
    EXPECT_EQ(two->getRight(), two->getPages()[1]);
    EXPECT_EQ(two->getLeft(), two->getPages()[3]);
    EXPECT_EQ(two->getLeft()->getPositionX(), -300.0f);
    EXPECT_EQ(two->getRight()->getPositionX(), 300.0f);
}

TEST_F(ScrollBannerTest, AutoScrollPausesThenSlidesAPageAndGoesOn) {
    ScrollEventBanner* s = strip({banner(1), banner(2), banner(3)});
    s->AutoScroll();
    gfx::test::stepFrames(38, 0.05f);  // 1.9 s: still on the first page
    EXPECT_EQ(seqOf(s->getCurrent()), 1);
    EXPECT_FLOAT_EQ(s->getCurrent()->getPositionX(), 0.0f);
    gfx::test::stepFrames(10, 0.05f);  // 2.4 s: the slide is over
    EXPECT_EQ(seqOf(s->getCurrent()), 2);
    EXPECT_NEAR(s->getCurrent()->getPositionX(), 0.0f, 0.01f);
    // Each further 46 frames are 2.3 s, enough for one pause and one slide, so each block moves on
    // by exactly one page.
    gfx::test::stepFrames(46, 0.05f);  // 4.7 s
    EXPECT_EQ(seqOf(s->getCurrent()), 3);
    gfx::test::stepFrames(46, 0.05f);
    EXPECT_EQ(seqOf(s->getCurrent()), 1) << "the list wraps";
}

TEST_F(ScrollBannerTest, FlingFollowsASineAndResumesAfterItsPause) {
    ScrollEventBanner* s = strip({banner(1), banner(2), banner(3), banner(4)});
    touch(s, 640, 440, 800, 4);  // 200 points leftward in 0.8 s: neither a tap nor held
    // Three times the 200 dragged is 600, exactly two pages of 300, and adding the page's x of
    // -200 leaves 400. At 1000 points a second that takes 0.4 s. Page 2 is only 100 points away by
    // then, and the checks below expect the fling to end there without covering the full 400.
    EXPECT_FLOAT_EQ(s->getFlingDistance(), 600.0f - 200.0f) << "3 x 200 floored to whole pages, plus x";
    EXPECT_FLOAT_EQ(s->getFlingDuration(), 0.4f);
    gfx::test::stepFrames(12, 0.05f);
    EXPECT_EQ(seqOf(s->getCurrent()), 2);
    const float x = s->getCurrent()->getPositionX();
    gfx::test::stepFrames(36, 0.05f);
    EXPECT_FLOAT_EQ(s->getCurrent()->getPositionX(), x) << "a 2 s pause after the fling";
    EXPECT_NEAR(x, 0.0f, 1.0f) << "the fling stopped on the page";
    // The pause after the fling and the automatic scroll's own 2 s follow each other, so page 3 is
    // due only in this last stretch, 4.9 s after the release.
    gfx::test::stepFrames(50, 0.05f);
    EXPECT_EQ(seqOf(s->getCurrent()), 3) << "then the automatic scroll: 2 s on the page and its slide";

    ScrollEventBanner* back = strip({banner(1), banner(2), banner(3), banner(4)});
    // Three times 40 is 120, which floors to no whole page, and adding x leaves -40. A negative
    // distance starts no movement, so the page stays where the finger left it.
    touch(back, 640, 600, 700, 4);  // 40 points: the drag already covers the fling
    EXPECT_LT(back->getFlingDistance(), 0.0f);
    gfx::test::stepFrames(10, 0.05f);
    EXPECT_FLOAT_EQ(back->getCurrent()->getPositionX(), -40.0f) << "no move back";
}

TEST_F(ScrollBannerTest, SineFlingCoversHalfItsDistanceInAThirdOfItsTime) {
    ScrollEventBanner* s = strip({banner(1), banner(2), banner(3), banner(4)});
    s->FullScroll(900);
    ASSERT_FLOAT_EQ(s->getFlingDistance(), 900.0f);
    ASSERT_FLOAT_EQ(s->getFlingDuration(), 0.9f);
    // Called directly, without frames, so the elapsed time is exact. 0.3 of 0.9 s is a third of
    // the quarter wave, and sin(30 degrees) is one half.
    s->UpdateScroll(0.3f);
    EXPECT_NEAR(s->getFlingTravelled(), 450.0f, 0.5f) << "sin(pi/6) of the distance; linear would be 300";
    // Time adds up over the calls: at 0.6 s the angle is 60 degrees, which gives about 779 of the
    // 900 points.
    s->UpdateScroll(0.3f);
    EXPECT_NEAR(s->getFlingTravelled(), 900.0f * std::sin(static_cast<float>(M_PI) / 3), 0.5f);
    // At 1000 points a second this would take 50 s, so the upper limit decides.
    s->FullScroll(50000);
    EXPECT_FLOAT_EQ(s->getFlingDuration(), 7.0f) << "at most 7 s";
}

TEST_F(ScrollBannerTest, DragRightwardBringsTheEarlierPageAndATapGoesToItsScene) {
    ScrollEventBanner* s = strip({banner(1), banner(2, ScrollEventBanner::GOTO_DICE), banner(3)});
    // Eight steps of 40 make 320 points, more than one page of 300. From the first page the list
    // wraps to the left, which is why page 3 arrives and not page 2.
    touch(s, 500, 820, 1500, 8);  // dragged past a page to the right, held over a second
    EXPECT_EQ(seqOf(s->getCurrent()), 3) << "rightward brings in the left neighbour";
    ScrollEventBanner* t = strip({banner(1, ScrollEventBanner::GOTO_DICE), banner(2), banner(3)});
    // Three points in 200 ms count as a tap, and the kind of the current page decides the scene.
    touch(t, 500, 503, 200);
    settle();
    EXPECT_EQ(manager->getCurSceneID(), SCENE_MYITEMMAIN) << "a short tap on the page";
}

TEST_F(ScrollBannerTest, GoToSceneKinds) {
    struct Row {
        int kind;
        SCENE scene;
        const char* option;
    };
    // Kind 11 opens the same scene as 10 but passes no option. The rows that expect the lobby also
    // start there, so they show that the kind leads to no other scene.
    const Row rows[] = {{10, SCENE_MYITEMMAIN, "Card"}, {11, SCENE_MYITEMMAIN, ""}, {20, SCENE_MYITEMMAIN, "Dice"},
                        {50, SCENE_GACHA, ""},         {70, SCENE_LOBBY, ""},      {0, SCENE_LOBBY, ""},
                        {41, SCENE_LOBBY, ""},         {60, SCENE_LOBBY, ""}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        showScene(SCENE_LOBBY);
        cNavigationSystem* nav = cSingleton<cNavigationSystem>::sharedClass();
        // Without this the "Dice" of one row would still be there when a later row expects an
        // empty option.
        nav->clearOptionData();
        ScrollEventBanner* s = strip({banner(1)});
        s->GoToScene(row.kind, "");
        settle();
        EXPECT_EQ(manager->getCurSceneID(), row.scene);
        EXPECT_EQ(nav->peekSceneOptionData(26), row.option);
    }
}

TEST_F(ScrollBannerTest, AWebBannerAsksFirstAndRefusesOtherSchemes) {
    ScrollEventBanner* s = strip({banner(1)});
    // Capturing has to start before the call, because the refusal is visible only as a log line
    // and as the missing message box.
    gfx::startLogCapture();
    s->GoToScene(ScrollEventBanner::GOTO_WEB, "javascript:alert(1)");
    const std::vector<std::string> lines = gfx::stopLogCapture();
    bool logged = false;
    for (const std::string& line : lines) logged |= line.find("ScrollEventBanner: refused") != std::string::npos;
    EXPECT_TRUE(logged);
    EXPECT_EQ(s->getMessageBox(), nullptr) << "nothing asked for a refused address";

    // An accepted address is only stored and asked about at this point; the answer arrives later
    // through OnCommandOpenLink.
    s->GoToScene(ScrollEventBanner::GOTO_WEB, "https://example.test/event");
    EXPECT_EQ(s->getLinkAddress(), "https://example.test/event");
    ASSERT_NE(s->getMessageBox(), nullptr);
    s->OnCommandOpenLink(nullptr, const_cast<char*>("<btn>noBtn"));
    EXPECT_EQ(s->getMessageBox(), nullptr) << "removed whatever the answer";
}

}  // namespace
