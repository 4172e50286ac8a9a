// @file Tests of balloons: showing, replacing by tag, closing by time, touch and Back, placement and the tail.
#include "ui/cSimpleBalloon.h"

#include <gtest/gtest.h>

#include <string>

#include "MessageBoxFixture.h"
#include "text/UtilSceneFixture.h"
#include "ui/CCQ7Sprite.h"
#include "ui/cFreePickTimeBalloon.h"
#include "ui/selfCloseNodes.h"

namespace {

using msgbox_test::BackKeyCounter;

// Shows balloons on a lobby scene and follows them through their life: shown for an anchor node,
// registered in the shared selfCloseNodes, then closed by time, by a touch, by Back or by a newer
// balloon of the same tag. Further tests measure how a long text widens the frame, how the balloon
// is pulled back into the window and where the tail goes. Time moves only through step, so each
// check states the state at an exact moment.
class BalloonTest : public utiltest::UtilSceneFixture {
protected:
    void SetUp() override {
        UtilSceneFixture::SetUp();
        // The arranging test counts its overhang from this width of 1280, so the two must change
        // together.
        gfx::test::setLogicalWindowSize(gfx::Size(1280, 720));
        Q7SprWriter w;
        w.sheet(32, 16);
        w.scene("frame", 500).cell(-60, -30, 60, 30, -1, 0).bound(0, {-60, -30}, {60, 30});
        w.scene("tail", 500).cell(-5, -5, 5, 5, -1, 0).bound(0, {-5, -5}, {5, 5});
        // Both layouts get the same geometry: a frame of 120 by 60 centred at (60, 30), which
        // fills the bound, and a tail at the middle of the lower edge.
        for (const char* name : {"gift_balloon", "help_balloon"}) {
            auto& m = w.multiScene(name, 1000);
            m.bound(0, {0, 0}, {120, 60});
            m.track("<bound>", 4).setScript("<bound>", 0, 60, 120, 0);
            auto& frame = m.track("<scene>resize", 1);
            frame.scene = 0;
            frame.hasHeader = true;
            frame.header.x = 60;
            frame.header.y = 30;
            auto& tail = m.track("<_scene>tail", 1);
            tail.scene = 1;
            tail.hasHeader = true;
            tail.header.x = 60;
            tail.header.y = 0;
            utiltest::TextTrack(m, "<text>body", 10, 50, 110, 10);
            m.track("<layer>00", 4).setScript("", 0, 400, 600, 0);
        }
        ASSERT_TRUE(writeSpr("spr/lobby.q7spr", w));
        anchor = gfx::Node::create();
        anchor->setPosition(300, 200);
        lobby()->addChild(anchor);
    }
    void TearDown() override {
        // The registry is shared by the whole process, so it is dropped here to keep one test's
        // balloons out of the next test's counts.
        cSingleton<selfCloseNodes>::purgeSharedClass();
        UtilSceneFixture::TearDown();
    }
    // The anchor is only what the balloon is shown for; the parent turns out to be the lobby, as
    // the first test checks.
    cSimpleBalloon* show(int tag, const char* text = "tip") {
        return cSimpleBalloon::showWithNode(anchor, text, tag, nullptr);
    }
    gfx::Node* anchor = nullptr;
};

TEST_F(BalloonTest, ASimpleBalloonIsShownOnTheSceneAndClosesAfterFiveSeconds) {
    cSimpleBalloon* balloon = show(5);
    ASSERT_NE(nullptr, balloon);
    EXPECT_EQ(lobby(), balloon->getParent());
    EXPECT_EQ(cBalloonInterface::kZOrderOnScene, balloon->getLocalZOrder());
    EXPECT_EQ(5, balloon->getTag());
    EXPECT_EQ(DirectionRightMiddle, balloon->getResizeDirection());
    EXPECT_TRUE(selfCloseNodes::sharedClass()->contains(balloon));
    // Holds the balloon past its closing, so its state can still be read after the scene lets go
    // of it.
    gfx::RefPtr<cSimpleBalloon> keep(balloon);
    step(4.9f);
    EXPECT_FALSE(balloon->getIsClosingPopup());
    // The total is now 5.1 seconds, just past the limit of five; at 4.9 it was still open.
    step(0.2f);
    EXPECT_TRUE(balloon->getIsClosingPopup());

    // Tag 6 differs from the first balloon's tag 5, so this one is shown without replacing
    // anything.
    cSimpleBalloon* again = show(6);
    ASSERT_NE(nullptr, again);
    gfx::RefPtr<cSimpleBalloon> keepAgain(again);
    step(4.0f);
    // Four seconds have passed already. The new limit of 2 counts from this call: after 1.9 more
    // seconds the balloon is still open at 5.9 in total, past its former limit, and it closes at
    // 2.1 after the call.
    again->SetAutoCloseTime(2.0f);
    step(1.9f);
    EXPECT_FALSE(again->getIsClosingPopup()) << "the countdown restarted";
    step(0.2f);
    EXPECT_TRUE(again->getIsClosingPopup());
    // Closing takes time. The balloon leaves the registry when it leaves the scene, not when the
    // closing starts.
    step(1.0f);
    EXPECT_FALSE(selfCloseNodes::sharedClass()->contains(again)) << "leaving the scene unregisters";
}

TEST_F(BalloonTest, ATagReplacesTheBalloonOfThatTagOnlyAndTheRegistryHoldsEachOnce) {
    cSimpleBalloon* first = show(5);
    gfx::RefPtr<cSimpleBalloon> keep(first);
    cSimpleBalloon* second = show(5);
    ASSERT_NE(nullptr, second);
    // No step runs between the two calls, so the replaced balloon must leave its parent at once.
    EXPECT_EQ(nullptr, first->getParent()) << "the old balloon of tag 5 closed";
    cSimpleBalloon* untagged1 = show(0);
    cSimpleBalloon* untagged2 = show(0);
    EXPECT_EQ(lobby(), untagged1->getParent());
    EXPECT_EQ(lobby(), untagged2->getParent()) << "tag 0: both stay";

    selfCloseNodes* nodes = selfCloseNodes::sharedClass();
    const std::size_t count = nodes->getCount();
    // The balloon registered itself when shown, so pushing it again must not add a second entry.
    nodes->Push(second);
    EXPECT_EQ(count, nodes->getCount());
    // Removes the balloons of other tags from the scene and spares tag 5. Tag 0 gives no
    // protection here, although it does keep balloons from replacing each other.
    nodes->clearAllWithout(5);
    EXPECT_EQ(nullptr, untagged1->getParent());
    EXPECT_EQ(lobby(), second->getParent());
    // With false the registry only drops its entries, and the nodes stay where they are.
    nodes->clearAll(false);
    EXPECT_EQ(0u, nodes->getCount());
    EXPECT_EQ(lobby(), second->getParent()) << "forgotten, not removed";
}

// The counter lies under the balloon at z-order -1. Back has to do two things with one press:
// start the balloon's closing and still be counted below.
TEST_F(BalloonTest, BackAndTouchesCloseTheBalloonAndBackStillReachesTheLayerBelow) {
    BackKeyCounter* below = BackKeyCounter::create();
    below->setKeypadEnabled(true);
    lobby()->addChild(below, -1);
    cSimpleBalloon* balloon = show(5);
    ASSERT_NE(nullptr, balloon);
    gfx::RefPtr<cSimpleBalloon> keep(balloon);
    // Only 0.3 seconds pass, far from the limit of five, so the closing that follows comes from
    // the key and not from the timer.
    step(0.3f);
    gfx::test::pressKey(6);
    EXPECT_TRUE(balloon->getIsClosingPopup());
    EXPECT_EQ(1, below->backKeys);

    cSimpleBalloon* touched = show(7);
    ASSERT_NE(nullptr, touched);
    gfx::RefPtr<cSimpleBalloon> keepTouched(touched);
    int insideCalls = 0;
    touched->setInSideTouchCallBack([&insideCalls]() { ++insideCalls; });
    step(0.3f);
    // The point (5, 700) is in a corner of the window, far from the anchor at (300, 200), so it
    // counts as an outside touch.
    gfx::test::touchBeginAt(1, gfx::Vec2(5, 700));
    gfx::test::touchEndAt(1, gfx::Vec2(5, 700));
    EXPECT_TRUE(touched->getIsClosingPopup()) << "a touch outside closes";
    EXPECT_EQ(0, insideCalls) << "the inside callback only after an inside touch";
}

TEST_F(BalloonTest, GrowingRightShiftsTheFrameAndArrangingKeepsItInTheWindow) {
    cSimpleBalloon* balloon = show(5, "a much longer text that needs a wider balloon than the authored one");
    ASSERT_NE(nullptr, balloon);
    CCQ7Sprite* frame = balloon->getResizeSprite();
    ASSERT_NE(nullptr, frame);
    const gfx::Size grown = balloon->getResizedSize();
    ASSERT_GT(grown.width, 0.0f);
    // The frame is placed by its centre, so it moves by half the growth and its left edge stays
    // put. A growth of 80 would move it by 40.
    EXPECT_FLOAT_EQ(balloon->getBodyOrigin().x + grown.width / 2.0f, frame->getPositionX());

    balloon->getUINode()->setPositionX(1250.0f);  // the right edge lies past the window
    const float before = frame->getPositionX();
    const gfx::Rect f = frame->getBoundingBox();
    // Works out the frame's right edge in window coordinates. It has to be read before
    // arrangeBalloon, which moves the frame.
    const float right = balloon->getPositionX() + 1250.0f + balloon->getUIRect().size.width - f.size.width / 2.0f + f.origin.x;
    // Makes sure the balloon really sticks out; otherwise the pull-back would not be tested. An
    // edge at 1300 would mean a move of 20 to the left.
    ASSERT_GT(right, 1280.0f);
    balloon->arrangeBalloon();
    EXPECT_FLOAT_EQ(before - (right - 1280.0f), frame->getPositionX()) << "pulled back by the excess";
}

TEST_F(BalloonTest, TheTailFollowsItsSideAndTheResizeDirection) {
    cSimpleBalloon* balloon = show(5, "a much longer text that needs a wider balloon than the authored one");
    ASSERT_NE(nullptr, balloon);
    gfx::Node* tail = balloon->getControlAsCCNode(cResizableBalloon::kTailName);
    ASSERT_NE(nullptr, tail);
    const gfx::Size g = balloon->getResizedSize();
    const gfx::Vec2 o = balloon->getTailOrigin();
    struct Row {
        int direction;
        int side;
        gfx::Vec2 expected;
    };
    // Each expected point is the tail's origin plus all, half or none of the growth. With an
    // origin of (60, 0) and a growth of (80, 20), direction 1 with side 1 gives (140, 10), while
    // direction 7 with side 1 gives (140, 0). The unknown side 9 leaves the tail at its origin.
    const Row rows[] = {{7, 0, {o.x, o.y + g.height / 2}}, {1, 1, {o.x + g.width, o.y + g.height / 2}},
                        {7, 1, {o.x + g.width, o.y}},       {5, 2, {o.x + g.width / 2, o.y}},
                        {3, 3, {o.x + g.width / 2, o.y}},   {7, 3, o},
                        {7, 9, o}};
    // One balloon serves all rows. The points count from the fixed origin, so a move that added to
    // the former row's place would fail.
    for (const Row& row : rows) {
        balloon->setResizeDiretion(row.direction);
        balloon->setTailDirection(row.side);
        EXPECT_EQ(row.expected, tail->getPosition()) << row.direction << " " << row.side;
    }
}

TEST_F(BalloonTest, TheFreePickBalloonReplacesItselfInItsNode) {
    gfx::Node* holder = gfx::Node::create();
    lobby()->addChild(holder);
    cFreePickTimeBalloon* first = cFreePickTimeBalloon::showWithNode(holder, "12:00");
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(holder, first->getParent());
    EXPECT_EQ(cFreePickTimeBalloon::kTag, first->getTag());
    EXPECT_EQ(cBalloonInterface::kZOrderInNode, first->getLocalZOrder());
    // The second call takes the first balloon out of the holder, so this reference keeps it
    // readable for the parent check.
    gfx::RefPtr<cFreePickTimeBalloon> keep(first);
    cFreePickTimeBalloon* second = cFreePickTimeBalloon::showWithNode(holder, "11:59");
    ASSERT_NE(nullptr, second);
    EXPECT_EQ(nullptr, first->getParent());
    // A count of one shows that the new balloon took the old one's place instead of joining it.
    EXPECT_EQ(1u, holder->getChildrenCount());
}

}  // namespace
