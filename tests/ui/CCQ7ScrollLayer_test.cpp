// @file Tests of the scroll layer: layout, positions, drags, flings, bounces, culling and the automatic scroll.
#include <gtest/gtest.h>

#include <vector>

#include "ScrollFixture.h"
#include "host/engine/Menu.h"
#include "ui/CCQ7Menu.h"
#include "ui/CCQ7ScrollLayer.h"

namespace {

// Lists made here all report to the one recording delegate, so a test that checks its records row
// by row has to clear them between rows.
class CCQ7ScrollLayerTest : public ScrollFixture {
protected:
    /// A list in the scene clipped to (0, 0, 300, 250) (vertical) or (0, 0, 300, 100).
    CCQ7ScrollLayer* list(int type, int gap = 0) {
        // The clip is 250 high or 300 wide, so ten items of 100 points leave a scroll range of 750
        // or 700 points.
        const gfx::Rect clip = type == kScrollLayerVertical ? gfx::Rect(0, 0, 300, 250) : gfx::Rect(0, 0, 300, 100);
        CCQ7ScrollLayer* layer = CCQ7ScrollLayer::createScrollLayer(type, clip, &delegate, gap);
        scene->addChild(layer);
        return layer;
    }
    /// `count` items of 100 points along the axis.
    static void fill(CCQ7ScrollLayer* layer, int count) {
        for (int i = 0; i < count; ++i) {
            layer->addItem(layer->getScrollType() == kScrollLayerVertical ? item(300, 100) : item(100, 100));
        }
    }
    // Vertical content stands at clip height less content height at the start, -750 for ten items,
    // and rises to 0 at the end.
    static float y(CCQ7ScrollLayer* layer) { return layer->getContainer()->getPositionY(); }
    static float x(CCQ7ScrollLayer* layer) { return layer->getContainer()->getPositionX(); }

    RecordingScrollDelegate delegate;
};

// Reads through getItemByIndex, which first settles any layout still pending, so the positions are
// current even with no frame in between.
std::vector<float> itemYs(CCQ7ScrollLayer* layer) {
    std::vector<float> out;
    for (int i = 0; i < layer->getItemCount(); ++i) out.push_back(layer->getItemByIndex(i)->getPositionY());
    return out;
}

std::vector<float> itemXs(CCQ7ScrollLayer* layer) {
    std::vector<float> out;
    for (int i = 0; i < layer->getItemCount(); ++i) out.push_back(layer->getItemByIndex(i)->getPositionX());
    return out;
}

}  // namespace

TEST_F(CCQ7ScrollLayerTest, VerticalListsKeepItemZeroOnTopThroughAddInsertAndRemove) {
    CCQ7ScrollLayer* layer = list(kScrollLayerVertical);
    gfx::Node* first = item(300, 100);
    EXPECT_EQ(layer->addItem(first), 0);
    EXPECT_EQ(layer->addItem(item(300, 100)), 1);
    EXPECT_EQ(layer->addItem(item(300, 100)), 2);
    EXPECT_EQ(itemYs(layer), (std::vector<float>{200, 100, 0}));
    EXPECT_FLOAT_EQ(layer->getContainer()->getContentSize().height, 300);
    EXPECT_FLOAT_EQ(y(layer), 250 - 300);  // top aligned: the list looks unchanged above the new item
    // The drawing order follows the index.
    EXPECT_EQ(layer->getItemByIndex(2)->getLocalZOrder(), 2);

    EXPECT_TRUE(layer->removeItemByIndex(0));
    EXPECT_EQ(itemYs(layer), (std::vector<float>{100, 0}));
    EXPECT_FLOAT_EQ(layer->getContainer()->getContentSize().height, 200);
    EXPECT_EQ(layer->getIndexOfItem(first), -1);

    // Only 50 high, it lands on top of the two 100 point items, at y 200, and the content grows to
    // 250.
    gfx::Node* inserted = item(300, 50);
    EXPECT_TRUE(layer->insertItem(0, inserted));
    EXPECT_EQ(itemYs(layer), (std::vector<float>{200, 100, 0}));
    EXPECT_EQ(layer->getIndexOfItem(inserted), 0);
    EXPECT_FLOAT_EQ(layer->getContainer()->getContentSize().height, 250);

    // Refusals leave the list as it was.
    EXPECT_EQ(layer->addItem(nullptr), -1);
    // With three items, -1 and 4 lie outside the insert positions and 3 is past the last item to
    // remove.
    EXPECT_FALSE(layer->insertItem(-1, item(1, 1)));
    EXPECT_FALSE(layer->insertItem(4, item(1, 1)));
    EXPECT_FALSE(layer->removeItemByIndex(3));
    EXPECT_EQ(layer->getItemByIndex(-1), nullptr);
    EXPECT_EQ(layer->getItemCount(), 3);

    layer->removeAllItems();
    EXPECT_EQ(layer->getItemCount(), 0);
    EXPECT_EQ(layer->getContainer()->getContentSize(), gfx::Size(0, 0));
}

TEST_F(CCQ7ScrollLayerTest, HorizontalListsPlaceItemsLeftToRight) {
    CCQ7ScrollLayer* layer = list(kScrollLayerHorizontal);
    layer->addItem(item(50, 10));
    layer->addItem(item(70, 10));
    layer->addItem(item(30, 10));
    EXPECT_EQ(itemXs(layer), (std::vector<float>{0, 50, 120}));
    // Later items move right by the new width: the item at 50 goes to 70 and the one at 120 to
    // 140.
    EXPECT_TRUE(layer->insertItemWithTag(1, item(20, 10), 7));
    EXPECT_EQ(itemXs(layer), (std::vector<float>{0, 50, 70, 140}));
    EXPECT_EQ(layer->getItemByTag(7), layer->getItemByIndex(1));
    // Removal closes the hole: everything behind moves left by 50, which leaves 20 + 70 + 30 = 120
    // points of content.
    EXPECT_TRUE(layer->removeItem(layer->getItemByIndex(0)));
    EXPECT_EQ(itemXs(layer), (std::vector<float>{0, 20, 90}));
    EXPECT_FLOAT_EQ(layer->getContainer()->getContentSize().width, 120);
    EXPECT_TRUE(layer->removeItemByTag(7));
    EXPECT_EQ(itemXs(layer), (std::vector<float>{0, 70}));
}

TEST_F(CCQ7ScrollLayerTest, PositionsAreRatiosOfTheScrollRange) {
    struct Row {
        const char* name;
        int type;
        // The gap widens the range at both ends. With 10, a vertical list runs from 250 - 1000 -
        // 10 = -760 to 10, and a horizontal one from 10 to 300 - 1000 - 10 = -710.
        int gap;
        float ratio;
        float expected;  // content position along the axis
    };
    const Row rows[] = {
        {"vertical start", kScrollLayerVertical, 0, 0.0f, -750},
        {"vertical end", kScrollLayerVertical, 0, 1.0f, 0},
        {"vertical middle", kScrollLayerVertical, 0, 0.5f, -375},
        {"vertical gap start", kScrollLayerVertical, 10, 0.0f, -760},
        {"vertical gap end", kScrollLayerVertical, 10, 1.0f, 10},
        {"horizontal start", kScrollLayerHorizontal, 0, 0.0f, 0},
        {"horizontal end", kScrollLayerHorizontal, 0, 1.0f, -700},
        {"horizontal gap middle", kScrollLayerHorizontal, 10, 0.5f, (10 + -710) / 2.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CCQ7ScrollLayer* layer = list(row.type, row.gap);
        fill(layer, 10);
        layer->setScrollPos(row.ratio);
        EXPECT_FLOAT_EQ(row.type == kScrollLayerVertical ? y(layer) : x(layer), row.expected);
        // Reading back must invert the setting, gap included, or a saved ratio would not restore
        // the same place.
        EXPECT_NEAR(layer->getScrollPos(), row.ratio, 1e-6);
        layer->removeFromParent();
    }
}

TEST_F(CCQ7ScrollLayerTest, AnimatedScrollMovesAtConstantSpeedUnderTag10) {
    CCQ7ScrollLayer* layer = list(kScrollLayerVertical);
    fill(layer, 10);
    // A duration of zero moves the content at once, with no frame needed.
    layer->scrollTo(0.5f, 0.0f);
    EXPECT_FLOAT_EQ(y(layer), -375);
    layer->scrollTo(0.0f, 0.3f);
    // The action runs on the layer and not on its container, so that is where to look for it by
    // tag.
    EXPECT_NE(layer->getActionByTag(CCQ7ScrollLayer::kScrollActionTag), nullptr);
    frames(0.15f);
    // Halfway from -375 to -750. The tolerance allows for stepping in whole frames.
    EXPECT_NEAR(y(layer), -562.5f, 0.5f);
    frames(0.15f);
    EXPECT_FLOAT_EQ(y(layer), -750);
    EXPECT_EQ(layer->getActionByTag(CCQ7ScrollLayer::kScrollActionTag), nullptr);
}

TEST_F(CCQ7ScrollLayerTest, ItemsOutsideTheClipAreHidden) {
    CCQ7ScrollLayer* layer = list(kScrollLayerVertical);
    fill(layer, 10);
    const auto shown = [layer]() {
        std::vector<int> out;
        for (int i = 0; i < layer->getItemCount(); ++i) {
            if (layer->getItemByIndex(i)->isVisible()) out.push_back(i);
        }
        return out;
    };
    EXPECT_EQ(shown(), (std::vector<int>{0, 1, 2}));  // item 2 reaches 50 points into the view
    EXPECT_EQ(layer->getIndexOfFirstVisibleItem(), 0);
    // Earlier layout passes have already reported to the delegate, so the count starts afresh
    // here.
    delegate.visibility.clear();
    layer->setScrollPos(1.0f);
    // At the end, item 9 covers 0..100 and item 7 covers 200..300, of which 50 points are in view.
    EXPECT_EQ(shown(), (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(delegate.visibility.size(), 10u);  // every item, changed or not
    // This turns the culling off and brings the hidden items back at once.
    layer->setPassItemVisible(true);
    EXPECT_EQ(shown().size(), 10u);
}

TEST_F(CCQ7ScrollLayerTest, EnsureVisibleBringsAnItemToTheNearestEdge) {
    CCQ7ScrollLayer* layer = list(kScrollLayerVertical);
    fill(layer, 10);
    // Item 5 covers 400..500 inside the content and starts out below the view. The shortest move
    // that shows it whole sets its bottom on the clip's, at -400. Coming from the end it is above
    // the view, and its top decides: 250 - 500 = -250.
    layer->ensureVisibleItemByIndex(5, 0.0f);
    EXPECT_FLOAT_EQ(y(layer), -400);  // item 5's bottom on the clip's bottom
    layer->setScrollPos(1.0f);
    layer->ensureVisibleItemByIndex(5, 0.0f);
    EXPECT_FLOAT_EQ(y(layer), -250);  // its top on the clip's top
    layer->ensureVisibleItemByIndex(5, 0.0f);
    EXPECT_FLOAT_EQ(y(layer), -250);  // already inside: nothing
    layer->scrollToItemByIndex(0, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(y(layer), -750);
}

TEST_F(CCQ7ScrollLayerTest, TwentyPointsStartADragThatCancelsAPressedButton) {
    struct Row {
        const char* name;
        float distance;
        float contentMove;
        // Button callbacks after the release: a drag must leave this at zero although the finger
        // went down on the button.
        int presses;
    };
    const Row rows[] = {
        {"19 points: a tap on the button", 19, 0, 1},
        {"20 points: a drag, the button lets go", 20, 20, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CCQ7ScrollLayer* layer = list(kScrollLayerVertical);
        fill(layer, 10);
        int presses = 0, starts = 0;
        layer->setScrollStartCallback([&starts] { ++starts; });
        gfx::MenuItem* button = gfx::MenuItem::create([&presses](gfx::Ref*) { ++presses; });
        button->setContentSize(gfx::Size(300, 100));
        button->setAnchorPoint(gfx::Vec2(0, 0));
        CCQ7Menu* menu = CCQ7Menu::menuWithItem(button);
        // The rows need the button and the list to take part in the same touch: the press selects
        // the button, and the same finger can then drag the list.
        menu->setTouchSwallowType(0);
        layer->getItemByIndex(1)->addChild(menu);  // item 1 covers world y 50..150

        down(150, 100);
        EXPECT_TRUE(button->isSelected());
        wait(30);
        move(150, 100 + row.distance);
        // The drag takes in the whole distance since the press, not just what goes beyond the
        // threshold, so 20 points of travel move the content by 20.
        EXPECT_FLOAT_EQ(y(layer), -750 + row.contentMove);
        EXPECT_EQ(layer->getIsDragging(), row.contentMove > 0);
        EXPECT_EQ(starts, row.contentMove > 0 ? 1 : 0) << "told when the drag starts";
        wait(30);
        up(150, 100 + row.distance);
        EXPECT_EQ(presses, row.presses);
        EXPECT_EQ(starts, row.contentMove > 0 ? 1 : 0) << "and only then";
        // Lets a fling from the drag die down before the list and its button go away.
        frames(0.5f);
        layer->removeFromParent();
    }
}

TEST_F(CCQ7ScrollLayerTest, FlingsUseTheSamplesOfTheLastPointOneFiveSeconds) {
    struct Move {
        // Time that passes before the move; it sets the age of the touch samples from which the
        // release works out its speed.
        int waitMs;
        float y;
    };
    struct Row {
        const char* name;
        std::vector<Move> moves;
        // Time the finger rests between the last move and the release.
        int restMs;
        // The flight equals the speed times 0.255 s. Moving 50 points in 0.05 s is 1000 points a
        // second and gives 255; 37.5 points in the last 0.15 s is 250 a second and gives 63.75,
        // the same as 37.5 x 1.7.
        float expected;  // content y once everything settled
        int endType;
    };
    // The list starts at y = -750; the drags below move it by 50 first.
    const Row rows[] = {
        {"50 points in 0.05 s fly 255 more", {{25, 125}, {25, 150}}, 0, -700 + 255, kSlidingEndToEnd},
        {"steady 0.2 s: only the last 0.15 s count",
         {{25, 106.25f}, {25, 112.5f}, {25, 118.75f}, {25, 125}, {25, 131.25f}, {25, 137.5f}, {25, 143.75f},
          {25, 150}},
         0,
         -700 + 37.5f * 1.7f,
         kSlidingEndToEnd},
        {"a finger resting 0.2 s: no fling", {{25, 125}, {25, 150}}, 200, -700, kSlidingEndNone},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        delegate.ended.clear();
        CCQ7ScrollLayer* layer = list(kScrollLayerVertical);
        fill(layer, 10);
        down(150, 100);
        for (const Move& m : row.moves) {
            wait(m.waitMs);
            move(150, m.y);
        }
        // The drags all cover 50 points, so the content is at -700 before the release however fast
        // the finger went.
        EXPECT_FLOAT_EQ(y(layer), -700);
        // After 200 ms both samples are older than the 0.15 s window, so no speed is left and the
        // end type says that nothing slid.
        wait(row.restMs);
        // Released where the last move ended, so the release itself adds no distance.
        up(150, 150);
        frames(0.6f);
        EXPECT_NEAR(y(layer), row.expected, 0.05f);
        // Exactly one end report per touch, sent after a flight as well as without one.
        EXPECT_EQ(delegate.ended, std::vector<int>{row.endType});
        layer->removeFromParent();
    }
}

TEST_F(CCQ7ScrollLayerTest, PastTheStartTheContentFollowsAtThirtyPercentAndBouncesBack) {
    CCQ7ScrollLayer* layer = list(kScrollLayerVertical);
    fill(layer, 10);
    down(150, 100);
    move(150, 80);  // drag starts: -770
    move(150, 60);  // 40 past the top, not yet damped: -790
    EXPECT_FLOAT_EQ(y(layer), -790);
    // Another 20 points of finger travel now move the content by only 6.
    move(150, 40);
    EXPECT_FLOAT_EQ(y(layer), -796);  // 30 % of 20
    EXPECT_TRUE(layer->getIsSlidingCancel());
    up(150, 40);
    frames(0.075f);
    // The bounce has to be over in 0.075 s and land exactly on the start position.
    EXPECT_FLOAT_EQ(y(layer), -750);
    EXPECT_EQ(delegate.flags, std::vector<std::string>{"T-"});
    // The way back is a bounce and not a fling, so it is reported as no sliding.
    EXPECT_EQ(delegate.ended, std::vector<int>{kSlidingEndNone});
}

TEST_F(CCQ7ScrollLayerTest, AShortListIsLockedNeverFlingsAndReturnsToItsStart) {
    CCQ7ScrollLayer* layer = list(kScrollLayerVertical);
    // Two items are 200 points high in a view of 250. The list stays aligned to the top, so it
    // rests at 250 - 200 = 50 with the empty space below it.
    fill(layer, 2);
    EXPECT_TRUE(layer->getIsScrollLock());
    EXPECT_FLOAT_EQ(y(layer), 50);
    down(150, 100);
    wait(10);
    // Forty points in a few hundredths of a second would send a long list flying.
    move(150, 140);
    wait(10);
    up(150, 140);
    // Checked before any frame runs: a locked list reports the end at the release itself.
    EXPECT_EQ(delegate.ended, std::vector<int>{kSlidingEndNone});
    frames(0.1f);
    EXPECT_FLOAT_EQ(y(layer), 50);
}

TEST_F(CCQ7ScrollLayerTest, HorizontalListsReportTheFarEndFirst) {
    struct Row {
        const char* name;
        float ratio;
        const char* flags;
    };
    // The letters are the other way round from a vertical list, which gives "T-" at its start.
    // Code that shows arrows from these flags has to take the scroll type into account.
    const Row rows[] = {{"at the start", 0.0f, "-B"}, {"at the end", 1.0f, "T-"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        delegate.flags.clear();
        CCQ7ScrollLayer* layer = list(kScrollLayerHorizontal);
        fill(layer, 10);
        layer->setScrollPos(row.ratio);
        // A press and release without any movement is enough to have the flags reported, once per
        // touch.
        down(150, 50);
        up(150, 50);
        EXPECT_EQ(delegate.flags, std::vector<std::string>{row.flags});
        layer->removeFromParent();
    }
}

TEST_F(CCQ7ScrollLayerTest, APausedAutomaticScrollResumesWithTheRemainingTime) {
    CCQ7ScrollLayer* layer = list(kScrollLayerVertical);
    fill(layer, 10);
    // One pass takes 10 s and runs from the start, -750, to the end at 0.
    layer->autoScroll(10.0f, 0);
    EXPECT_FLOAT_EQ(y(layer), -750);
    frames(1.0f);
    down(150, 100);  // pauses
    EXPECT_TRUE(layer->getAutoScrollStop());
    // Moved by hand so that position and elapsed time disagree: 1 s has gone by, yet 300 of the
    // 750 points are done.
    layer->getContainer()->setPosition(0, -450);  // 40 % of the pass
    move(150, 160);
    EXPECT_FLOAT_EQ(y(layer), -450);  // no dragging in automatic mode
    up(150, 160);
    // Lifting the finger resumes the pass. Its time is worked out from the position: 450 of 750
    // points remain, which is 60 % of 10 s, or about 6 s.
    EXPECT_FALSE(layer->getAutoScrollStop());
    // Stops just short of those 6 s, so the content has to be close to the end but not there yet.
    frames(5.95f);
    EXPECT_LT(y(layer), 0.0f);
    EXPECT_GT(y(layer), -1.0f);
    frames(0.1f);
    EXPECT_LT(y(layer), -740.0f);  // the pass ended and the next one started from the bottom
}

TEST_F(CCQ7ScrollLayerTest, ClipChangesMoveTheContentByTheirMode) {
    struct Row {
        const char* name;
        int mode;
        gfx::Rect clip;
        // From -375 at ratio 0.5 with the clip at 0..250: lowering the top edge to 200 takes the
        // content down by 50 in mode 1, and raising the bottom edge to 20 takes it up by 20 in
        // mode 2. The outer modes ignore the old position.
        float expected;
    };
    const Row rows[] = {
        {"0: back to the start", kScrollPosStart, gfx::Rect(0, 0, 300, 200), 200 - 1000},
        {"1: follows the top edge", kScrollPosKeepTop, gfx::Rect(0, 0, 300, 200), -375 - 50},
        {"2: follows the bottom edge", kScrollPosKeepBottom, gfx::Rect(0, 20, 300, 230), -375 + 20},
        {"3: to the end", kScrollPosEnd, gfx::Rect(0, 0, 300, 200), 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CCQ7ScrollLayer* layer = list(kScrollLayerVertical);
        fill(layer, 10);
        layer->setScrollPos(0.5f);
        layer->updateClippingRectEx(row.clip, row.mode);
        // No frame is stepped, so the new clip has to take effect within the call.
        EXPECT_FLOAT_EQ(y(layer), row.expected);
        EXPECT_EQ(layer->getClippingRect(), row.clip);
        layer->removeFromParent();
    }
}

TEST_F(CCQ7ScrollLayerTest, ALongFillIsLaidOutAndCulledOnceWhenItShows) {
    CCQ7ScrollLayer* layer = list(kScrollLayerVertical);  // clip 250 high: rows 0..2 show at the top
    std::vector<gfx::Node*> rows;
    // Culling on every append would visit 1 + 2 + ... + 200 rows, about 20,000 calls in place of
    // 200.
    for (int i = 0; i < 200; ++i) {
        rows.push_back(item(300, 100));
        // The index is known at once, although the layout waits.
        EXPECT_EQ(layer->addItem(rows.back()), i);
    }
    // Nothing has re-culled the list on each append: not one visibility call yet.
    EXPECT_TRUE(delegate.visibility.empty());

    gfx::test::stepFrame(kFrame);  // the frame that draws the list lays it out first
    EXPECT_EQ(delegate.visibility.size(), rows.size());  // one pass, one call per row
    for (int i = 0; i < 200; ++i) {
        SCOPED_TRACE(i);
        // Row 0 ends at 19900 and row 199 at 0, as if each append had been laid out on its own.
        EXPECT_FLOAT_EQ(rows[static_cast<std::size_t>(i)]->getPositionY(), 100.0f * static_cast<float>(199 - i));
        EXPECT_EQ(rows[static_cast<std::size_t>(i)]->isVisible(), i < 3);
    }
    EXPECT_FLOAT_EQ(y(layer), 250 - 200 * 100);  // the top row on the clip's top
    EXPECT_FLOAT_EQ(layer->getScrollPos(), 0.0f);

    // A read through the list settles at once, between frames too.
    layer->addItem(item(300, 50));
    // The new 50 point row goes in at the bottom and lifts the others by its height, so the top
    // row moves from 19900 to 19950.
    EXPECT_FLOAT_EQ(layer->getItemByIndex(0)->getPositionY(), 200 * 100 - 50);
    EXPECT_FLOAT_EQ(layer->getItemByIndex(200)->getPositionY(), 0.0f);
    EXPECT_FALSE(layer->getItemByIndex(200)->isVisible());
}

TEST_F(CCQ7ScrollLayerTest, AppendsMixedWithOtherChangesKeepTheLayout) {
    CCQ7ScrollLayer* layer = list(kScrollLayerVertical);
    fill(layer, 3);
    gfx::Node* inserted = item(300, 50);
    // The order of heights is now 100, 50, 100, 100. The insert needs settled positions, because
    // it shifts the items around the new one.
    EXPECT_TRUE(layer->insertItem(1, inserted));  // settles the appends first
    layer->addItem(item(300, 20));
    // Added up from the bottom: 20, then 100 twice, then 50, with the first item on top at 270.
    EXPECT_EQ(itemYs(layer), (std::vector<float>{270, 220, 120, 20, 0}));
    EXPECT_TRUE(layer->removeItemByIndex(0));
    layer->addItem(item(300, 30));
    // The append just before is still pending, so the sort has to count it in: 50 + 100 + 100 + 20
    // + 30 = 300 points of content.
    layer->SortItem([](gfx::Node* a, gfx::Node* b) { return a->getContentSize().height < b->getContentSize().height; });
    EXPECT_FLOAT_EQ(layer->getContainer()->getContentSize().height, 300);
    std::vector<float> sizes;
    for (int i = 0; i < layer->getItemCount(); ++i) sizes.push_back(layer->getItemByIndex(i)->getContentSize().height);
    EXPECT_EQ(sizes, (std::vector<float>{20, 30, 50, 100, 100}));
    // The slots come from the order before the sort, 50, 100, 100, 20, 30. After it the 20 point
    // item at index 0 stands at 250, where the 50 point one was, because sorting passes the
    // positions on by index and does not compute them again.
    EXPECT_EQ(itemYs(layer), (std::vector<float>{250, 150, 50, 30, 0}));  // the slots stay, the order changes
}
