// @file Tests of the scroll bar: thumb geometry along the edges, colour and the fade after a movement.
#include <gtest/gtest.h>

#include "ScrollFixture.h"
#include "host/render/Q7Stroke.h"
#include "ui/CCQ7ScrollBar.h"
#include "ui/CCQ7ScrollLayer.h"

namespace {

class CCQ7ScrollBarTest : public ScrollFixture {
protected:
    // Items are 100 points along the scroll axis, so ten of them make 1000 points of content
    // against a view of 250 (vertical) or 300 (horizontal).
    CCQ7ScrollLayer* list(int type, int count) {
        const gfx::Rect clip = type == kScrollLayerVertical ? gfx::Rect(0, 0, 300, 250) : gfx::Rect(0, 0, 300, 100);
        CCQ7ScrollLayer* layer = CCQ7ScrollLayer::createScrollLayer(type, clip, nullptr, 0);
        for (int i = 0; i < count; ++i) layer->addItem(type == kScrollLayerVertical ? item(300, 100) : item(100, 100));
        scene->addChild(layer);
        frames(1.1f);  // the filling moved the content: let that thumb fade first
        return layer;
    }
    static const Q7Stroke* stroke(CCQ7ScrollLayer* layer) { return layer->getScrollBar()->getStrokeForTest(); }
};

}  // namespace

TEST_F(CCQ7ScrollBarTest, AVerticalThumbRunsTPointsInsideTheRightEdge) {
    CCQ7ScrollLayer* layer = list(kScrollLayerVertical, 10);
    // Filling the list has already drawn the thumb, so the tests compare draw counts with an
    // earlier reading instead of with zero.
    const int faded = layer->getScrollBar()->getDrawCountForTest();
    frames(0.1f);
    EXPECT_EQ(layer->getScrollBar()->getDrawCountForTest(), faded);  // nothing moved since
    // Ratio 1 is the end of the list, which puts the thumb at the lower end of its track.
    layer->setScrollPos(1.0f);
    frames(kFrame);
    ASSERT_NE(stroke(layer), nullptr);
    ASSERT_EQ(stroke(layer)->GetControlCount(), 2);
    const auto& p = stroke(layer)->GetControls();
    // The right edge at 300 less the thickness of 5 gives 295.
    EXPECT_FLOAT_EQ(p[0].x, 295);
    EXPECT_FLOAT_EQ(p[0].y, 2.5f);  // clamped to half the thickness
    EXPECT_FLOAT_EQ(p[1].x, 295);
    EXPECT_FLOAT_EQ(p[1].y, 62.5f);  // a quarter of the view is a quarter of the content
    EXPECT_FLOAT_EQ(stroke(layer)->GetBrushSize(), 5);
    EXPECT_EQ(stroke(layer)->GetColor().a, 100);
}

TEST_F(CCQ7ScrollBarTest, TheThumbFadesOverOneSecondAfterTheContentStops) {
    CCQ7ScrollLayer* layer = list(kScrollLayerVertical, 10);
    layer->setScrollPos(0.5f);
    // Read after the move but before the frame: the position change itself draws nothing, the next
    // frame does.
    const int before = layer->getScrollBar()->getDrawCountForTest();
    frames(kFrame);
    EXPECT_EQ(layer->getScrollBar()->getDrawCountForTest(), before + 1);
    frames(0.5f);
    EXPECT_NEAR(stroke(layer)->GetColor().a, 100 * 0.5, 2.0);
    layer->getScrollBar()->setColor(gfx::Color3B(128, 255, 255));
    layer->getScrollBar()->setOpacity(128);
    frames(kFrame);
    EXPECT_EQ(stroke(layer)->GetColor().r, 128);  // 255 x (128 / 255)
    EXPECT_EQ(stroke(layer)->GetColor().g, 255);
    // The bar's opacity and what is left of the fade multiply: 100 x 128 / 255 x 0.48 is about 24.
    // The 0.48 stands for the half second plus the frame stepped since.
    EXPECT_NEAR(stroke(layer)->GetColor().a, 100 * (128 / 255.0) * 0.48, 2.0);
    // This takes the time since the move past one second, so the fade is over and the bar stops
    // drawing.
    frames(0.6f);
    const int afterFade = layer->getScrollBar()->getDrawCountForTest();
    EXPECT_FALSE(layer->getScrollBar()->isShowing());
    frames(0.2f);
    EXPECT_EQ(layer->getScrollBar()->getDrawCountForTest(), afterFade);  // nothing until the next move
    layer->setScrollPos(0.0f);
    frames(kFrame);
    EXPECT_EQ(layer->getScrollBar()->getDrawCountForTest(), afterFade + 1);
}

TEST_F(CCQ7ScrollBarTest, AClockSetBackAfterAMoveShowsTheThumbAtMostFullyOpaque) {
    CCQ7ScrollLayer* layer = list(kScrollLayerVertical, 10);
    layer->setScrollPos(0.5f);
    frames(kFrame);
    // The wall clock a long time before the move (the fade's age would be far below zero).
    gfx::Clock::setWallSeconds(gfx::Clock::wallMilliseconds() / 1000 - 100000000);
    frames(kFrame);
    // The fade factor falls from one as the age grows, so a negative age would lift it above one.
    // It has to be capped there, or the alpha would pass 100.
    EXPECT_EQ(stroke(layer)->GetColor().a, 100) << "the bar's own alpha, not more";
    EXPECT_TRUE(layer->getScrollBar()->isShowing());
}

TEST_F(CCQ7ScrollBarTest, ShortContentsShowAThumbOnlyWhenVertical) {
    CCQ7ScrollLayer* narrow = list(kScrollLayerHorizontal, 2);
    CCQ7ScrollLayer* shortList = list(kScrollLayerVertical, 2);
    // Both contents, 200 points long, fit their views. Moving the container directly shows that
    // the bar reacts to the content's position and not just to calls of setScrollPos.
    narrow->getContainer()->setPositionX(10);
    shortList->getContainer()->setPositionY(10);
    const int shortBefore = shortList->getScrollBar()->getDrawCountForTest();
    frames(kFrame);
    // An absolute zero: the short horizontal list has not drawn a thumb even while it was being
    // filled.
    EXPECT_EQ(narrow->getScrollBar()->getDrawCountForTest(), 0);
    EXPECT_EQ(shortList->getScrollBar()->getDrawCountForTest(), shortBefore + 1);

    CCQ7ScrollLayer* wide = list(kScrollLayerHorizontal, 10);
    wide->setScrollPos(0.0f);
    // The thumb's length is 300 x 300 / 1000 = 90, so with its left end at 30 its right end lies
    // at 120.
    wide->getContainer()->setPositionX(-100);
    const int wideBefore = wide->getScrollBar()->getDrawCountForTest();
    frames(kFrame);
    ASSERT_EQ(wide->getScrollBar()->getDrawCountForTest(), wideBefore + 1);
    const auto& p = stroke(wide)->GetControls();
    EXPECT_FLOAT_EQ(p[0].y, 2.5f);  // centred t / 2 above the bottom edge
    EXPECT_FLOAT_EQ(p[0].x, 30);    // 100 x 300 / 1000
    EXPECT_FLOAT_EQ(p[1].x, 120);
}
