// @file Tests of the nesting scroll layer: flow layout, nested touches, the drag-start callback and offsets.
#include <gtest/gtest.h>

#include <vector>

#include "ScrollFixture.h"
#include "host/engine/Layer.h"
#include "ui/CCQ7ScrollBar.h"
#include "ui/CCQ7ScrollLayerEx.h"

namespace {

class CCQ7ScrollLayerExTest : public ScrollFixture {
protected:
    // Lists here have no delegate and no gap, so positions follow from the clip and the items
    // alone.
    CCQ7ScrollLayerEx* list(int type, const gfx::Rect& clip) {
        CCQ7ScrollLayerEx* layer = CCQ7ScrollLayerEx::createScrollLayer(type, clip, nullptr, 0);
        scene->addChild(layer);
        return layer;
    }
};

}  // namespace

TEST_F(CCQ7ScrollLayerExTest, FlowLayoutFillsRowsLeftToRightAndGrowsByRow) {
    CCQ7ScrollLayerEx* layer = list(kScrollLayerVertical, gfx::Rect(0, 0, 300, 400));
    // Set before the first append, because the layout of each added item depends on the flags.
    layer->setLayoutFlags(CCQ7ScrollLayerEx::kLayoutFlow);
    struct Cell {
        float w, h;
        // Lower left corner in the container, with y counted up from the content's bottom.
        gfx::Vec2 expected;
    };
    // Rows: {0, 1, 2} 80 high, {3} 40 high, {4} 60 high; items sit at the top of their row.
    const Cell cells[] = {
        {100, 50, {0, 130}}, {100, 50, {100, 130}}, {100, 80, {200, 100}}, {150, 40, {0, 60}}, {200, 60, {0, 0}},
    };
    std::vector<gfx::Node*> nodes;
    for (const Cell& c : cells) {
        nodes.push_back(item(c.w, c.h));
        EXPECT_EQ(layer->addItemEX(nodes.back()), static_cast<int>(nodes.size()) - 1);
    }
    // Positions are compared only once the list is full, because each new row pushes the earlier
    // ones up: item 0 alone would sit at y 0 and ends at 180 - 50 = 130. Item 3 wraps because the
    // first three fill the 300 points, and item 4 because 150 + 200 is more than 300.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(nodes[i]->getPosition(), cells[i].expected);
    }
    // The sum of the row heights, 80 + 40 + 60, each row being as high as its tallest item.
    EXPECT_FLOAT_EQ(layer->getContainer()->getContentSize().height, 180);
    for (std::size_t a = 0; a < nodes.size(); ++a) {
        for (std::size_t b = a + 1; b < nodes.size(); ++b) {
            // Neighbours share edges, such as x 100 between items 0 and 1, so this relies on
            // intersectsRect not counting a shared edge as an overlap.
            EXPECT_FALSE(nodes[a]->getBoundingBox().intersectsRect(nodes[b]->getBoundingBox())) << a << " " << b;
        }
    }
    // The list still starts at its top: the first row's top on the clip's top.
    EXPECT_FLOAT_EQ(layer->getContainer()->getPositionY() + 180, 400);
}

TEST_F(CCQ7ScrollLayerExTest, PlainAndHorizontalAppendsAndTheMinimumCell) {
    CCQ7ScrollLayerEx* vertical = list(kScrollLayerVertical, gfx::Rect(0, 0, 300, 400));
    vertical->setLayoutFlags(CCQ7ScrollLayerEx::kLayoutMinCellSize);
    // The zero width asks for no minimum across. The height lifts the 40 point item to a 60 point
    // cell and leaves the 100 point one alone, so the content is 160 high. The small item stands
    // on the bottom of its cell, at y 100.
    vertical->setMinCellSize(gfx::Size(0, 60));
    gfx::Node* a = item(300, 40);
    gfx::Node* b = item(300, 100);
    vertical->addItemEX(a);
    vertical->addItemEX(b);
    EXPECT_EQ(a->getPosition(), gfx::Vec2(0, 100));  // counted 60 high
    EXPECT_EQ(b->getPosition(), gfx::Vec2(0, 0));
    EXPECT_FLOAT_EQ(vertical->getContainer()->getContentSize().height, 160);

    CCQ7ScrollLayerEx* horizontal = list(kScrollLayerHorizontal, gfx::Rect(0, 0, 300, 100));
    gfx::Node* c = item(70, 100);
    horizontal->addItemEX(item(50, 100));
    horizontal->addItemEX(c);
    EXPECT_EQ(c->getPosition(), gfx::Vec2(50, 0));
    // A refused null takes up no index, so the next item added gets 2.
    EXPECT_EQ(horizontal->addItemEX(nullptr), -1);
    EXPECT_EQ(horizontal->addItemWithTagEX(item(10, 10), 4), 2);
    EXPECT_NE(horizontal->FindItemByTag(4), nullptr);
}

TEST_F(CCQ7ScrollLayerExTest, TheExtendOptionChoosesTheRectangleThatMakesAnItemVisible) {
    CCQ7ScrollLayerEx* layer = list(kScrollLayerVertical, gfx::Rect(0, 0, 300, 200));
    std::vector<gfx::Node*> rows;
    for (int i = 0; i < 3; ++i) {
        rows.push_back(item(50, 100));
        layer->addItem(rows.back());
    }
    // Rows at world y 100..200, 0..100, -100..0, all moved right of the clip.
    for (gfx::Node* row : rows) row->setPositionX(350);
    // The rectangle is relative to the item's corner. For the first row at (350, 100) it covers x
    // 0..300 and y 0..50, inside the clip; for the second at (350, 0) it covers y -100..-50, below
    // it.
    layer->setCustomItemRect(gfx::Rect(-350, -100, 300, 50));
    struct Row {
        int option;
        bool shown[3];
    };
    const Row cases[] = {
        {CCQ7ScrollLayerEx::noneExtendScrollOption, {false, false, false}},
        {CCQ7ScrollLayerEx::usingScrollFullWidth, {true, true, false}},
        {CCQ7ScrollLayerEx::usingCustomItemRect, {true, false, false}},  // world y 0..50 of the first only
        {7, {false, false, false}},
    };
    for (const Row& row : cases) {
        SCOPED_TRACE(row.option);
        layer->setExtendScrollOption(row.option);
        // No frame is stepped here: changing the option has to cull the items again at once. With
        // the full width option x no longer counts, yet the third row stays hidden because it only
        // touches the clip's bottom edge.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(rows[static_cast<std::size_t>(i)]->isVisible(), row.shown[i]) << i;
    }
    // The last case passed 7, so an unknown option reads back as the plain one.
    EXPECT_EQ(layer->getExtendScrollOption(), CCQ7ScrollLayerEx::noneExtendScrollOption);
    layer->setExtendScrollOption(CCQ7ScrollLayerEx::usingCustomItemRect);
    // A new rectangle culls again too. It now lies at y 150..200 for the first row, 50..100 for
    // the second and -50..0 for the third, which only touches the clip.
    layer->setCustomItemRect(gfx::Rect(-350, 50, 300, 50));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(rows[static_cast<std::size_t>(i)]->isVisible(), i < 2) << i;
}

TEST_F(CCQ7ScrollLayerExTest, TouchesOnANestedListGoToItUnlessItIsLocked) {
    struct Row {
        const char* name;
        // Ten items are 1000 points wide and scroll in the 300 point view; two are 200 wide, fit,
        // and leave the nested list locked.
        int innerItems;
        float outerMove;
    };
    const Row rows[] = {{"nested list scrolls: the outer one stays", 10, 0}, {"nested list locked", 2, 30}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CCQ7ScrollLayerEx* outer = list(kScrollLayerVertical, gfx::Rect(0, 0, 300, 250));
        // Switches on the search for a nested list under the touch, which this test depends on.
        outer->setIsFindTouchChildScrollLayer(true);
        CCQ7ScrollLayer* inner = CCQ7ScrollLayer::createScrollLayer(kScrollLayerHorizontal, gfx::Rect(0, 0, 300, 100),
                                                                    nullptr, 0);
        for (int i = 0; i < row.innerItems; ++i) inner->addItem(item(100, 100));
        outer->addItem(inner);  // item 0: world y 150..250 once the list is full
        for (int i = 0; i < 5; ++i) outer->addItem(item(300, 100));
        const float start = outer->getContainer()->getPositionY();
        down(150, 200);
        wait(50);
        // A vertical drag of 30 points, long enough to start scrolling. While the nested list can
        // scroll it keeps the touch, although its own axis is horizontal; once locked it leaves
        // the touch to the outer list, which follows by the full 30.
        move(150, 230);
        EXPECT_FLOAT_EQ(outer->getContainer()->getPositionY(), start + row.outerMove);
        up(150, 230);
        // Any movement after the release runs out before the list leaves the scene, so the next
        // row starts with nothing in motion.
        frames(0.5f);
        outer->removeFromParent();
        frames(kFrame);
    }
}

TEST_F(CCQ7ScrollLayerExTest, ADisabledListRefusesAndADragStartCallsBackLater) {
    CCQ7ScrollLayerEx* layer = list(kScrollLayerVertical, gfx::Rect(0, 0, 300, 250));
    for (int i = 0; i < 10; ++i) layer->addItem(item(300, 100));
    int started = 0;
    layer->setDragStartCallback([&started]() { ++started; });
    layer->setDisableScroll(true);
    // A disabled list turns the touch down without needing the touch or the event, so null will do
    // for both here.
    EXPECT_FALSE(layer->onTouchBegan(nullptr, nullptr));
    down(150, 100);
    move(150, 140);
    up(150, 140);
    EXPECT_FLOAT_EQ(layer->getContainer()->getPositionY(), -750);

    layer->setDisableScroll(false);
    down(150, 100);
    // Ten points are too few to start a drag, so the callback stays silent however many frames
    // pass.
    move(150, 110);
    frames(0.05f);
    EXPECT_EQ(started, 0);
    // Now 30 points from the press, the drag starts. The callback is neither made inside the touch
    // handler nor within the next 0.005 s, but it has come by 0.015 s.
    move(150, 130);
    EXPECT_EQ(started, 0);
    frames(0.005f);
    EXPECT_EQ(started, 0);
    frames(0.01f);
    EXPECT_EQ(started, 1);
    move(150, 150);
    frames(0.05f);
    EXPECT_EQ(started, 1);  // once per drag
    up(150, 150);
}

TEST_F(CCQ7ScrollLayerExTest, OffsetsResizesAndUnlockedSwallowing) {
    CCQ7ScrollLayerEx* layer = list(kScrollLayerVertical, gfx::Rect(0, 0, 300, 250));
    layer->lockUpdateItem();
    gfx::Layer* row = gfx::Layer::create();
    row->setContentSize(gfx::Size(300, 100));
    // An item that swallows touches would keep them from the list behind it. The list clears the
    // setting by the time the held back update has run.
    row->setSwallowsTouches(true);
    layer->addItem(row);
    for (int i = 0; i < 9; ++i) layer->addItem(item(300, 100));
    EXPECT_TRUE(layer->isUpdatePending());
    // While locked, the appends only mark an update as pending; unlocking carries it out.
    layer->unlockUpdateItem();
    EXPECT_FALSE(layer->isUpdatePending());
    EXPECT_FALSE(row->isSwallowsTouches());

    EXPECT_EQ(layer->getScrollMovePosition(), gfx::Vec2(0, 0));
    // The offset counts from the start of the list, where the content stands at 250 - 1000 = -750,
    // so 300 further on is -450.
    layer->setScrollMovePosition(gfx::Vec2(0, 300));
    EXPECT_FLOAT_EQ(layer->getContainer()->getPositionY(), -450);
    EXPECT_EQ(layer->getScrollMovePosition(), gfx::Vec2(0, 300));

    // Only the size of the new rectangle is taken, and the bar must receive the same area, or its
    // thumb would run along the old edges.
    layer->resizeScroll(gfx::Rect(40, 40, 300, 180));
    EXPECT_EQ(layer->getClippingRect(), gfx::Rect(0, 0, 300, 180));  // the origin stays
    EXPECT_EQ(layer->getScrollBar()->getScrollRect(), gfx::Rect(0, 0, 300, 180));
    EXPECT_FLOAT_EQ(layer->getContainer()->getPositionY(), -450);  // the content stays
}

TEST_F(CCQ7ScrollLayerExTest, MetaTextGrowsTheAreaOnTallScreensAndChoosesTheKindAndTheFlow) {
    gfx::Director::getInstance()->setLogicalWorldSize(gfx::Size(1280, 800));  // 80 taller
    struct Row {
        const char* name;
        // A comma separated list in which the first letter of an item decides; empty and unknown
        // items change nothing.
        const char* meta;
        gfx::Rect rect;
        // The area grows downwards and its top stays at 300: "c" takes 40 of the extra 80 points,
        // giving y 60 and height 240, while "r" takes all 80, giving y 20 and height 280.
        int type;
        // A horizontal list drops the flow flag, whichever of the two letters comes first.
        int flags;
    };
    const Row rows[] = {
        {"none", "", gfx::Rect(10, 100, 300, 200), kScrollLayerVertical, 0},
        {"null", nullptr, gfx::Rect(10, 100, 300, 200), kScrollLayerVertical, 0},
        {"c: half the extra height", "c", gfx::Rect(10, 60, 300, 240), kScrollLayerVertical, 0},
        {"r: all of it", "r", gfx::Rect(10, 20, 300, 280), kScrollLayerVertical, 0},
        {"first letters only", "center,flow", gfx::Rect(10, 60, 300, 240), kScrollLayerVertical,
         CCQ7ScrollLayerEx::kLayoutFlow},
        {"f alone flows vertically", "f", gfx::Rect(10, 100, 300, 200), kScrollLayerVertical,
         CCQ7ScrollLayerEx::kLayoutFlow},
        {"h and f: horizontal without flow", "h,f", gfx::Rect(10, 100, 300, 200), kScrollLayerHorizontal, 0},
        {"f and h", "f,h", gfx::Rect(10, 100, 300, 200), kScrollLayerHorizontal, 0},
        {"unknown and empty items", "x,,z", gfx::Rect(10, 100, 300, 200), kScrollLayerVertical, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Made anew for each row, because the call writes the grown area back into it.
        gfx::Rect rect(10, 100, 300, 200);
        CCQ7ScrollLayerEx* layer = CCQ7ScrollLayerEx::createFromMetaInfo(row.meta, &rect, nullptr);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(rect, row.rect);
        EXPECT_EQ(layer->getClippingRect(), row.rect);
        EXPECT_EQ(layer->getScrollType(), row.type);
        EXPECT_EQ(layer->getLayoutFlags(), row.flags);
    }
    // Without a rectangle there is no area to build on, so the result is null and not a list of
    // some default size.
    EXPECT_EQ(CCQ7ScrollLayerEx::createFromMetaInfo("c", nullptr, nullptr), nullptr);
}
