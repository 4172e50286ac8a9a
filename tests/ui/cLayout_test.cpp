// @file Tests of the layout areas: the safe and screen areas from the engine's margins.
#include <gtest/gtest.h>

#include "host/engine/Director.h"
#include "host/engine/EngineTestHooks.h"
#include "ui/cLayout.h"

namespace {

class cLayoutTest : public ::testing::Test {
protected:
    void SetUp() override { gfx::test::resetEngine(); }
    void TearDown() override { gfx::test::resetEngine(); }
};

void ExpectArea(const cLayout::stLayoutArea& area, float left, float right, const gfx::Rect& rect) {
    EXPECT_FLOAT_EQ(area.leftOffset, left);
    EXPECT_FLOAT_EQ(area.rightOffset, right);
    EXPECT_EQ(area.rect, rect);
}

}  // namespace

TEST_F(cLayoutTest, AreasAreZeroWithoutScreenMargins) {
    gfx::test::setFrameSize(2400, 1080);
    gfx::test::setDisplayInputs(gfx::Size(1280, 720), 2, 2.0f);
    gfx::test::setSafeArea(gfx::Rect(40, 0, 1520, 720));
    ExpectArea(cLayout::GetSafeArea(), 0, 0, gfx::Rect());
    ExpectArea(cLayout::GetScreenArea(), 0, 0, gfx::Rect());
}

TEST_F(cLayoutTest, AreasFollowTheSafeRectangleAndTheLogicalFrame) {
    // 2400 x 1080 in mode 2: scale 1.5, logical frame 1600 x 720, window 1440 x 720 (cap 2.0).
    gfx::test::setFrameSize(2400, 1080);
    gfx::test::setDisplayInputs(gfx::Size(1280, 720), 2, 2.0f);
    gfx::test::setScreenMargin(60, 0, 30, 15, 7);
    gfx::test::setSafeArea(gfx::Rect(40, 10, 1380, 720));
    gfx::Director* director = gfx::Director::getInstance();
    const float vw = director->getLogicalViewport().size.width;
    const float vh = director->getLogicalViewport().size.height;
    const float fw = director->getLogicalFrameSize().width;
    ASSERT_FLOAT_EQ(vw, 1440);
    ASSERT_FLOAT_EQ(fw, 1600);

    ExpectArea(cLayout::GetSafeArea(), 40, 1380 - vw + 40, gfx::Rect(40, 10, 1380, 710));
    const cLayout::stLogicalMargin margin = cLayout::GetLogicalMargin();
    EXPECT_FLOAT_EQ(margin.left, 40);
    EXPECT_FLOAT_EQ(margin.bottom, 10);
    EXPECT_FLOAT_EQ(margin.extra, 7);
    ExpectArea(cLayout::GetScreenArea(), (vw - fw) / 2, (fw - vw) / 2, gfx::Rect(0, -10, fw, 10 + vh));
}
