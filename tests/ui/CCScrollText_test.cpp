// @file Tests of the scrolling text: options, tickers with their repeat copy, single passes, touch drags, flings and bounces.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "ScrollFixture.h"
#include "support/ScopedTempDir.h"
#include "ui/CCScrollText.h"

namespace {

using Option = CCScrollText::Option;

/// Scrolling texts of a fake font at size 32 (letters advance 16) in a 100 x 40 box.
class CCScrollTextTest : public ScrollFixture {
protected:
    void SetUp() override {
        ScrollFixture::SetUp();
        fontPath = folder.file("tovi.ttf");
        std::ofstream(fontPath) << "font";
    }
    CCScrollText* text(const Option& option, const std::string& shown) {
        CCScrollText* t = CCScrollText::scrollTextWithFile(fontPath.c_str(), 32, 0, gfx::Rect(0, 0, 100, 40));
        EXPECT_NE(t, nullptr);
        if (!t) return nullptr;
        t->setOption(option);
        scene->addChild(t);
        t->setText(shown.c_str());
        return t;
    }
    static Option vertical(bool automatic, bool user) {
        Option o;
        o.mode = 0;
        o.direction = CCScrollText::kDirectionUp;
        o.automatic = automatic ? 1 : 0;
        o.user = user;
        return o;
    }
    /// 20 words of 5 letters: 20 rows of 38.4 points in a box 100 wide.
    static std::string tall() {
        std::string s;
        for (int i = 0; i < 20; ++i) s += "aaaaa ";
        return s;
    }
    static float localY(CCScrollText* t) { return t->getLocalPosition().y; }

    testsupport::ScopedTempDir folder{"scrolltext"};
    std::string fontPath;
};

}  // namespace

TEST_F(CCScrollTextTest, ParametersAndOptionDefaults) {
    Option o;
    EXPECT_TRUE(CCScrollText::ParseParam(
        "font : f1, scrolltype:AUTO_user,speed:80,\ndelay:2, offset:0.25,ScrollOffsetWeight:2,dir:u,AutoScrollLoop:FALSE,"
        "noscrollalign:r,bar:0,broken,a:b:c",
        o));
    EXPECT_EQ(std::string(o.font), "f1");
    EXPECT_EQ(o.automatic, 1);
    EXPECT_TRUE(o.user);
    EXPECT_FLOAT_EQ(o.speed, 80);
    EXPECT_FLOAT_EQ(o.delay, 2);
    EXPECT_FLOAT_EQ(o.offset, 0.25f);
    EXPECT_FLOAT_EQ(o.offsetWeight, 2);
    EXPECT_EQ(o.mode, 0);
    EXPECT_EQ(o.direction, CCScrollText::kDirectionUp);
    EXPECT_FALSE(o.loop);
    EXPECT_EQ(o.noScrollAlign, 2);
    EXPECT_FALSE(o.bar);
    Option plain;
    EXPECT_FALSE(CCScrollText::ParseParam("dir:x,scrolltype:none", plain));
    EXPECT_EQ(plain.mode, 1);
    EXPECT_EQ(plain.direction, CCScrollText::kDirectionLeft);

    struct Row {
        int mode;
        float offset;
        float expected;
    };
    const Row rows[] = {{1, -1, 0.75f}, {0, -1, 0.5f}, {1, 1.5f, 1}, {0, -0.5f, 0}};
    for (const Row& row : rows) {
        CCScrollText* t = CCScrollText::create();
        Option in;
        in.mode = row.mode;
        in.offset = row.offset;
        t->setOption(in);
        EXPECT_FLOAT_EQ(t->getOption().offset, row.expected) << row.mode << " " << row.offset;
    }
    EXPECT_EQ(CCScrollText::convertTextTrackHoriz(0), 1);
    EXPECT_EQ(CCScrollText::convertTextTrackHoriz(2), 2);
    EXPECT_EQ(CCScrollText::convertTextTrackHoriz(1), 0);
    EXPECT_EQ(CCScrollText::convertTextTrackVert(1), 4);
    EXPECT_EQ(CCScrollText::convertTextTrackVert(2), 6);
    EXPECT_EQ(CCScrollText::convertTextTrackVert(0), 5);
}

TEST_F(CCScrollTextTest, AShortTextDoesNotScroll) {
    CCScrollText* t = text(Option(), "abc");
    EXPECT_FALSE(t->IsScrollable());
    EXPECT_EQ(t->getScrollData(), nullptr);
    EXPECT_EQ(t->getLayoutAlignment(), 1);  // the no-scroll alignment
}

TEST_F(CCScrollTextTest, ATickerWrapsAroundWithItsRepeatCopy) {
    CCScrollText* t = text(Option(), "abcdefghij");  // 160 wide
    ASSERT_TRUE(t->IsScrollable());
    const CCScrollText::ScrollData* d = t->getScrollData();
    EXPECT_FLOAT_EQ(d->leftLimit, -146);
    EXPECT_FLOAT_EQ(d->rightLimit, 146);
    EXPECT_FLOAT_EQ(d->loopGap, 210);
    EXPECT_FLOAT_EQ(t->getLocalPosition().x, 146 - 75);  // starts at 75 % of the box
    ASSERT_NE(t->getSecondFont(), nullptr);
    EXPECT_FLOAT_EQ(t->getSecondFont()->getPositionX(), 71 + 210);
    int ends = 0;
    t->setAutoScrollEndCallback([&ends](gfx::Node*) { ++ends; });
    frames(1.0f);
    EXPECT_NEAR(t->getLocalPosition().x, 21, 0.01);
    EXPECT_NEAR(t->getSecondFont()->getPositionX(), 231, 0.01);
    frames(3.35f);  // the text passes the left limit: it re-enters one gap behind the copy
    EXPECT_GT(t->getLocalPosition().x, t->getSecondFont()->getPositionX());
    EXPECT_NEAR(t->getLocalPosition().x - t->getSecondFont()->getPositionX(), 210, 0.01);
    frames(5.0f);
    EXPECT_EQ(ends, 0);  // a looping ticker never calls it
}

TEST_F(CCScrollTextTest, AOnePassTickerCallsBackOnceAndStops) {
    Option o;
    o.loop = false;
    o.delay = 2.0f;
    CCScrollText* t = text(o, "abcdefghij");
    EXPECT_EQ(t->getSecondFont(), nullptr);
    int ends = 0;
    t->setAutoScrollEndCallback([&ends](gfx::Node*) { ++ends; });
    frames(1.9f);
    EXPECT_FLOAT_EQ(t->getLocalPosition().x, 71);  // still waiting
    frames(0.2f);
    EXPECT_LT(t->getLocalPosition().x, 71);
    frames(4.2f);  // 217 points at 50 per second
    EXPECT_EQ(ends, 0);
    frames(0.3f);
    EXPECT_EQ(ends, 1);
    const float stopped = t->getLocalPosition().x;
    EXPECT_LT(stopped, -146);
    frames(1.0f);
    EXPECT_FLOAT_EQ(t->getLocalPosition().x, stopped);
    EXPECT_EQ(ends, 1);
}

TEST_F(CCScrollTextTest, FivePointsStartADragThatFollowsTheFinger) {
    CCScrollText* t = text(vertical(false, true), tall());
    ASSERT_TRUE(t->isTouchScroll());
    ASSERT_NE(t->getTouchListener(), nullptr);
    EXPECT_FLOAT_EQ(localY(t), 0);
    down(50, 10);
    move(50, 14);
    EXPECT_EQ(t->getScrollData()->dragState, 0);
    move(50, 15);
    EXPECT_EQ(t->getScrollData()->dragState, 1);
    EXPECT_FLOAT_EQ(localY(t), 0);  // the move that starts the drag scrolls nothing
    move(50, 20);
    EXPECT_FLOAT_EQ(localY(t), 10);  // the whole distance since touch-began
    wait(300);
    up(50, 20);
    frames(0.1f);
    EXPECT_FLOAT_EQ(localY(t), 10);  // inside the range: no bounce
}

TEST_F(CCScrollTextTest, DraggedPastTheEndItFollowsAtThirtyPercentAndBouncesBack) {
    CCScrollText* t = text(vertical(false, true), tall());
    const float far = t->getTextSize().height - 40;
    down(50, 10);
    move(50, 20);  // drag starts, the touch point stays at 10
    move(50, 0);   // 10 down: y = -10
    EXPECT_FLOAT_EQ(localY(t), -10);
    const float lower = t->getScrollData()->lowerLimit;
    t->setLocalPosition(gfx::Vec2(0, lower + 5));
    move(50, -10);  // would pass the lower limit
    EXPECT_FLOAT_EQ(localY(t), lower + 5 - 3);
    EXPECT_TRUE(t->getScrollData()->slidingCancel);
    wait(10);
    up(50, -30);  // a fast release, but the damped drag suppresses the fling
    frames(0.075f);
    EXPECT_FLOAT_EQ(localY(t), 0);
    t->setLocalPosition(gfx::Vec2(0, far + 30));
    down(50, 10);
    up(50, 10);
    frames(0.075f);
    EXPECT_FLOAT_EQ(localY(t), far);
}

TEST_F(CCScrollTextTest, AFlingInATallTextMayEndFarFromItsTop) {
    CCScrollText* t = text(vertical(false, true), tall());
    const float far = t->getTextSize().height - 40;
    ASSERT_GT(far, 600);
    down(50, 10);
    move(50, 20);
    move(50, 30);  // 20 from the touch-began point: y = 20
    wait(20);
    up(50, 70);  // 40 more within 0.02 s: 40 x min(0.15 / 0.02 x 1.7, 30) = 510
    frames(1.0f);
    EXPECT_NEAR(localY(t), 530, 0.01);

    // Beyond the far end the fling stops a margin past it, then bounces back.
    t->setLocalPosition(gfx::Vec2(0, far - 20));
    down(50, 10);
    move(50, 20);
    move(50, 30);
    wait(20);
    up(50, 70);
    frames(0.6f);
    EXPECT_NEAR(localY(t), far, 0.01);
}

TEST_F(CCScrollTextTest, TouchesReachOnlyTouchScrolledVerticalTexts) {
    CCScrollText* ticker = text(Option(), "abcdefghij");
    EXPECT_EQ(ticker->getTouchListener(), nullptr);
    EXPECT_FALSE(ticker->onTouchBegan(nullptr, nullptr));
    CCScrollText* automatic = text(vertical(true, false), tall());
    EXPECT_EQ(automatic->getTouchListener(), nullptr);
    ASSERT_NE(automatic->getSecondFont(), nullptr);
    const float y = localY(automatic);
    frames(1.0f);
    EXPECT_NEAR(localY(automatic), y + 50, 0.01);  // up at the speed option
    automatic->reset();
    EXPECT_EQ(automatic->getScrollData(), nullptr);
    EXPECT_EQ(automatic->getSecondFont(), nullptr);
}
