// @file Tests of the layout areas: the safe and screen areas from the engine's margins.
#include <gtest/gtest.h>

#include <climits>

#include "host/engine/Director.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/Node.h"
#include "host/render/Q7XSprAni.h"
#include "ui/CCQ7ScrollLayerEx.h"
#include "ui/cImgNumber.h"
#include "ui/cLayout.h"

namespace {

// Resets the engine before and after each test, because frame size, margins and safe area are
// state shared by the whole process. TearDown also runs after a failed assertion, so one test's
// display settings do not reach the next.
class cLayoutTest : public ::testing::Test {
protected:
    void SetUp() override { gfx::test::resetEngine(); }
    void TearDown() override { gfx::test::resetEngine(); }
};

// Offsets are compared with float tolerance because they come from divisions and subtractions; the
// rectangle uses its own equality.
void ExpectArea(const cLayout::stLayoutArea& area, float left, float right, const gfx::Rect& rect) {
    EXPECT_FLOAT_EQ(area.leftOffset, left);
    EXPECT_FLOAT_EQ(area.rightOffset, right);
    EXPECT_EQ(area.rect, rect);
}

}  // namespace

TEST_F(cLayoutTest, AreasAreZeroWithoutScreenMargins) {
    gfx::test::setFrameSize(2400, 1080);
    gfx::test::setDisplayInputs(gfx::Size(1280, 720), 2, 2.0f);
    // A safe rectangle alone has no effect: no screen margin is set here, and the areas stay zero.
    gfx::test::setSafeArea(gfx::Rect(40, 0, 1520, 720));
    ExpectArea(cLayout::GetSafeArea(), 0, 0, gfx::Rect());
    ExpectArea(cLayout::GetScreenArea(), 0, 0, gfx::Rect());
}

TEST_F(cLayoutTest, AreasFollowTheSafeRectangleAndTheLogicalFrame) {
    // 2400 x 1080 in mode 2: scale 1.5, logical frame 1600 x 720, window 1440 x 720 (cap 2.0).
    gfx::test::setFrameSize(2400, 1080);
    // The numbers follow from the height: 1080 / 720 = 1.5, and 2400 / 1.5 = 1600 for the frame.
    // The cap limits the window to 720 * 2.0 = 1440, so frame and window differ by 160.
    gfx::test::setDisplayInputs(gfx::Size(1280, 720), 2, 2.0f);
    gfx::test::setScreenMargin(60, 0, 30, 15, 7);
    gfx::test::setSafeArea(gfx::Rect(40, 10, 1380, 720));
    gfx::Director* director = gfx::Director::getInstance();
    const float vw = director->getLogicalViewport().size.width;
    const float vh = director->getLogicalViewport().size.height;
    const float fw = director->getLogicalFrameSize().width;
    // The expectations below are built from these sizes, so the test stops here if the display
    // setup gives others.
    ASSERT_FLOAT_EQ(vw, 1440);
    ASSERT_FLOAT_EQ(fw, 1600);

    // The right offset is 1380 - 1440 + 40 = -20: the safe area ends at 1420, 20 short of the
    // window's right edge. The height loses the bottom offset, 720 - 10 = 710.
    ExpectArea(cLayout::GetSafeArea(), 40, 1380 - vw + 40, gfx::Rect(40, 10, 1380, 710));
    const cLayout::stLogicalMargin margin = cLayout::GetLogicalMargin();
    // Device margins are divided by the scale: 60 / 1.5 = 40 and 15 / 1.5 = 10, which agrees with
    // the origin of the safe rectangle. The extra value 7 comes through unscaled.
    EXPECT_FLOAT_EQ(margin.left, 40);
    EXPECT_FLOAT_EQ(margin.bottom, 10);
    EXPECT_FLOAT_EQ(margin.extra, 7);
    // The wider frame is centred on the window, so the offsets are (1440 - 1600) / 2 = -80 and
    // +80. The rectangle starts 10 below the window and is 730 high.
    ExpectArea(cLayout::GetScreenArea(), (vw - fw) / 2, (fw - vw) / 2, gfx::Rect(0, -10, fw, 10 + vh));
}

namespace {

/// Frames of several shapes in display mode 2 (the world 1280 x 720, the width cap 2.0).
struct FrameRow {
    const char* name;
    float frameWidth;
    float frameHeight;
    // The logical window size expected for this frame.
    gfx::Size window;
};

// The world always fits: a wider frame adds width and a narrower one adds height. For 4:3 the
// width stays 1280 and the height becomes 1280 * 720 / 960 = 960.
const FrameRow kFrames[] = {
    {"16:9", 1280, 720, gfx::Size(1280, 720)},
    {"2:1", 1440, 720, gfx::Size(1440, 720)},
    {"4:3", 960, 720, gfx::Size(1280, 960)},
    {"1280 x 800", 1280, 800, gfx::Size(1280, 800)},
};

}  // namespace

TEST_F(cLayoutTest, AnchorNumbersFromDataOutsideTheEnumeratorsAreNone) {
    // Data may hold any integer, so the extremes of int are tried next to the values just outside
    // the range.
    const struct {
        int value;
        cLayout::eVerticalAnchor anchor;
    } rows[] = {
        {0, cLayout::eVerticalAnchor_Top},        {1, cLayout::eVerticalAnchor_Center},
        {2, cLayout::eVerticalAnchor_Bottom},     {3, cLayout::eVerticalAnchor_CenterBoth},
        {4, cLayout::eVerticalAnchor_None},       {5, cLayout::eVerticalAnchor_None},
        {8, cLayout::eVerticalAnchor_None},       {-1, cLayout::eVerticalAnchor_None},
        {INT_MIN, cLayout::eVerticalAnchor_None}, {INT_MAX, cLayout::eVerticalAnchor_None},
    };
    for (const auto& row : rows) EXPECT_EQ(row.anchor, cLayout::verticalAnchorOf(row.value)) << row.value;
}

TEST_F(cLayoutTest, AnchorsMoveDesignPositionsToTheDevice) {
    cLayout::setDesignSize(1280, 720);
    for (const FrameRow& row : kFrames) {
        // Names the row in a failure message, since every row runs the same lines.
        SCOPED_TRACE(row.name);
        gfx::test::setFrameSize(row.frameWidth, row.frameHeight);
        gfx::test::setDisplayInputs(gfx::Size(1280, 720), 2, 2.0f);
        ASSERT_EQ(cLayout::getScreenSize(), row.window);
        // The surplus of the window over the design size. For 4:3 dh is 240, so Top shifts by 240,
        // Center by 120 and Bottom by 0, with y counted upwards. For 2:1 dw is 160, and
        // CenterBoth, the one anchor here that touches x, gives (80, 0).
        const float dw = row.window.width - 1280;
        const float dh = row.window.height - 720;
        EXPECT_EQ(cLayout::calOffsetForDesignToDevice(cLayout::eVerticalAnchor_Top), gfx::Vec2(0, dh));
        EXPECT_EQ(cLayout::calOffsetForDesignToDevice(cLayout::eVerticalAnchor_Center), gfx::Vec2(0, dh / 2));
        EXPECT_EQ(cLayout::calOffsetForDesignToDevice(cLayout::eVerticalAnchor_Bottom), gfx::Vec2(0, 0));
        EXPECT_EQ(cLayout::calOffsetForDesignToDevice(cLayout::eVerticalAnchor_CenterBoth), gfx::Vec2(dw / 2, dh / 2));
        EXPECT_EQ(cLayout::calOffsetForDesignToDevice(cLayout::eVerticalAnchor_None), gfx::Vec2(0, 0));
        gfx::RefPtr<gfx::Node> node(gfx::Node::create());
        node->setPosition(10, 20);
        // Adds the offset to the position already set: on 4:3, y goes from 20 to 260.
        cLayout::addPositionByAnchor(node.get(), cLayout::eVerticalAnchor_Top);
        EXPECT_EQ(node->getPosition(), gfx::Vec2(10, 20 + dh));
        // Replaces the position instead of adding to it, so the anchor shift above leaves no
        // trace.
        cLayout::setPositionToCenter(node.get());
        EXPECT_EQ(node->getPosition(), gfx::Vec2(row.window.width / 2, row.window.height / 2));
        // Without margins the areas do not apply: their scales are 1.
        EXPECT_FLOAT_EQ(cLayout::GetSafeAreaScaleX(), 1.0f);
        EXPECT_FLOAT_EQ(cLayout::GetScreenAreaScaleX(), 1.0f);
    }
    // The design size is held statically by cLayout and not by the test, so it is put back to zero
    // for the tests that follow.
    cLayout::setDesignSize(0, 0);
}

TEST_F(cLayoutTest, AreaScalesFollowTheSafeAndScreenAreasWithInsets) {
    cLayout::setDesignSize(1280, 720);
    gfx::test::setFrameSize(1440, 720);
    gfx::test::setDisplayInputs(gfx::Size(1280, 720), 2, 2.0f);
    gfx::test::setScreenInsets(48, 0, 48, 0);
    gfx::test::setScreenMargin(48, 0, 48, 0, 0);
    // The safe width is the window less both insets: 1440 - 2 * 48 = 1344.
    gfx::test::setSafeArea(gfx::Rect(48, 0, 1344, 720));
    // The safe area scales by 1.05 and the full screen area by 1.125.
    EXPECT_FLOAT_EQ(cLayout::GetSafeAreaScaleX(), 1344.0f / 1280.0f);
    EXPECT_FLOAT_EQ(cLayout::GetScreenAreaScaleX(), 1440.0f / 1280.0f);
    // Only the display mode changes here, and the safe area's scale falls back to 1: the margins
    // count in mode 2 but not in mode 4.
    gfx::test::setDisplayInputs(gfx::Size(1280, 720), 4, 2.0f);
    EXPECT_FLOAT_EQ(cLayout::GetSafeAreaScaleX(), 1.0f);
    cLayout::setDesignSize(0, 0);
}

TEST_F(cLayoutTest, CentringBySizeCountsTheWidthAtMost1280) {
    gfx::test::setLogicalWindowSize(gfx::Size(1560, 720));
    gfx::RefPtr<gfx::Node> node(gfx::Node::create());
    // The window is 1560 wide but counts as 1280, so x is (1280 - 800) / 2 = 240 and not 380. The
    // height is used whole: (720 - 400) / 2 = 160.
    cLayout::setPositionToCenterBySize(node.get(), gfx::Size(800, 400));
    EXPECT_EQ(node->getPosition(), gfx::Vec2(240, 160));
    // A null node must be ignored; the call passes by returning.
    cLayout::setPositionToCenterBySize(nullptr, gfx::Size(1, 1));
}

TEST_F(cLayoutTest, TheLayoutTrackChoosesTheAnchorAndTheRectangle) {
    struct Row {
        const char* name;
        const char* trackName;
        bool script;
        const char* text;
        // The expected return value. It tells whether the track is a layout track, not whether an
        // anchor was found: an unknown letter still answers true.
        bool parsed;
        cLayout::eVerticalAnchor anchor;
    };
    // The first letter of the text selects the anchor. The track name is compared whole and
    // without regard to case, so "<LAYOUT>" matches and "<layout>x" does not.
    const Row rows[] = {
        {"m: centre", "<layout>", true, "middle", true, cLayout::eVerticalAnchor_Center},
        {"c: centre", "<layout>", true, "c", true, cLayout::eVerticalAnchor_Center},
        {"t: top", "<layout>", true, "top", true, cLayout::eVerticalAnchor_Top},
        {"b: bottom", "<LAYOUT>", true, "b", true, cLayout::eVerticalAnchor_Bottom},
        {"other letter: unchanged", "<layout>", true, "x", true, cLayout::eVerticalAnchor_None},
        {"no script data: true, nothing set", "<layout>", false, "", true, cLayout::eVerticalAnchor_None},
        {"a longer name", "<layout>x", true, "t", false, cLayout::eVerticalAnchor_None},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        XTrackData track;
        track.name = row.trackName;
        track.hasScript = row.script;
        track.script.text = row.text;
        // The script gives edges and the result is an origin with a size: origin (10, 20), width
        // 30 - 10 = 20 and height 50 - 20 = 30.
        track.script.left = 10;
        track.script.top = 50;
        track.script.right = 30;
        track.script.bottom = 20;
        cLayout::eVerticalAnchor anchor = cLayout::eVerticalAnchor_None;
        gfx::Rect rect;
        EXPECT_EQ(cLayout::parserLayout(row.trackName, &track, anchor, rect), row.parsed);
        EXPECT_EQ(anchor, row.anchor);
        // The rectangle is filled only for a layout track with script data, even when the letter
        // is unknown; otherwise it keeps its default.
        const bool set = row.parsed && row.script;
        EXPECT_EQ(rect, set ? gfx::Rect(10, 20, 20, 30) : gfx::Rect());
    }
    cLayout::eVerticalAnchor anchor = cLayout::eVerticalAnchor_None;
    gfx::Rect rect;
    EXPECT_FALSE(cLayout::parserLayout("<layout>", nullptr, anchor, rect));
}

namespace {

/// Margins L = 40 and R = 168 (s = 1.1), restored afterwards.
class cLayoutHorizontalTest : public cLayoutTest {
protected:
    void SetUp() override {
        cLayoutTest::SetUp();
        // virtualSize is static and shared by all layout code, so the old value is kept and put
        // back in TearDown.
        saved = cLayout::virtualSize;
        // The offsets are set directly, not derived from a display, to keep the numbers easy to
        // follow. They give s = (1280 + 168 - 40) / 1280 = 1.1.
        cLayout::virtualSize.leftOffset = 40.0f;
        cLayout::virtualSize.rightOffset = 168.0f;
    }
    void TearDown() override {
        cLayout::virtualSize = saved;
        cLayoutTest::TearDown();
    }
    cLayout::stLayoutArea saved;
};

}  // namespace

TEST_F(cLayoutHorizontalTest, EachAnchorGivesItsXAndOnlyApplyMovesTheNode) {
    struct Row {
        cLayout::eHorizontalAnchor anchor;
        float x;
    };
    // Each x starts from a node at 100. Left and Right add 40 or 168, the Minus anchors subtract
    // them (100 - 168 = -68) and the Half anchors add 20 or 84. Proportional scales first and then
    // adds the left margin: 40 + 110 = 150.
    const Row rows[] = {
        {cLayout::eHorizontalAnchor_Left, 140},        {cLayout::eHorizontalAnchor_Right, 268},
        {cLayout::eHorizontalAnchor_MinusLeft, 60},    {cLayout::eHorizontalAnchor_MinusRight, -68},
        {cLayout::eHorizontalAnchor_HalfLeft, 120},    {cLayout::eHorizontalAnchor_HalfRight, 184},
        {cLayout::eHorizontalAnchor_Proportional, 40 + 1408.0f * 100 / 1280},
        {cLayout::eHorizontalAnchor_RightOfThreshold, 0}, {cLayout::eHorizontalAnchor_LeftOfThreshold, 0},
        {static_cast<cLayout::eHorizontalAnchor>(12), 0}, {cLayout::eHorizontalAnchor_None, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.anchor);
        gfx::RefPtr<gfx::Node> node(gfx::Node::create());
        node->setPosition(100, 7);
        EXPECT_FLOAT_EQ(cLayout::getDesginedHorizontalPosition(row.anchor, node.get(), false, nullptr), row.x);
        // With the apply flag false the x is only returned and the node stays where it was.
        EXPECT_FLOAT_EQ(node->getPositionX(), 100.0f);
        cLayout::getDesginedHorizontalPosition(row.anchor, node.get(), true, nullptr);
        // Numbers below 6 and from 8 to 11 store their x in the node, even when it is 0. Numbers
        // 6, 7 and 12 leave it at 100 although the call returns 0.
        const bool positioned = row.anchor < 6 || (row.anchor > 7 && row.anchor < 12);
        EXPECT_FLOAT_EQ(node->getPositionX(), positioned ? row.x : 100.0f);
    }
    // A null node gives 0 even when asked to apply the result.
    EXPECT_FLOAT_EQ(cLayout::getDesginedHorizontalPosition(cLayout::eHorizontalAnchor_Left, nullptr, true, nullptr), 0);
}

TEST_F(cLayoutHorizontalTest, StretchingWidensANodeOrTheScrollAreaAndResizingScalesIt) {
    gfx::RefPtr<gfx::Node> node(gfx::Node::create());
    node->setPosition(10, 0);
    node->setContentSize(gfx::Size(200, 50));
    // The returned x is 10 + 40 = 50. The false flag holds back only the position: the width still
    // grows, to 200 + 168 - 40 = 328.
    EXPECT_FLOAT_EQ(cLayout::getDesginedHorizontalPosition(cLayout::eHorizontalAnchor_Stretch, node.get(), false, nullptr),
                    50.0f);
    EXPECT_EQ(node->getContentSize(), gfx::Size(328, 50));  // + R - L

    gfx::RefPtr<CCQ7ScrollLayerEx> scroll(CCQ7ScrollLayerEx::createScrollLayer(0, gfx::Rect(0, 0, 300, 100), nullptr, 0));
    ASSERT_TRUE(scroll);
    scroll->setContentSize(gfx::Size(300, 100));
    EXPECT_FLOAT_EQ(
        cLayout::getDesginedHorizontalPosition(cLayout::eHorizontalAnchor_Stretch, scroll.get(), false, nullptr), 0.0f);
    // A scroll layer widens its clipping rectangle instead, by the whole right margin: 300 + 168 =
    // 468.
    EXPECT_EQ(scroll->getClippingRect().size, gfx::Size(468, 100));

    gfx::RefPtr<gfx::Node> plain(gfx::Node::create());
    plain->setPosition(0, 0);
    // Resizing scales the node, also without the apply flag, and only in x, so the height keeps
    // its proportions.
    cLayout::getDesginedHorizontalPosition(cLayout::eHorizontalAnchor_ProportionalResize, plain.get(), false, nullptr);
    EXPECT_FLOAT_EQ(plain->getScaleX(), 1.1f);
    EXPECT_FLOAT_EQ(plain->getScaleY(), 1.0f);

    gfx::RefPtr<cImgNumber> number(cImgNumber::create());
    number->setPosition(100, 20);
    // Unlike the plain node in the test above, an image number moves even though the apply flag is
    // false.
    cLayout::getDesginedHorizontalPosition(cLayout::eHorizontalAnchor_Left, number.get(), false, nullptr);
    EXPECT_FLOAT_EQ(number->getPositionX(), 140.0f);  // the image number keeps the result as its origin
}

TEST_F(cLayoutHorizontalTest, AChildShiftMovesEveryChildByHalfTheWidthChange) {
    gfx::RefPtr<gfx::Node> node(gfx::Node::create());
    gfx::Node* a = gfx::Node::create();
    gfx::Node* b = gfx::Node::create();
    a->setPosition(5, 1);
    b->setPosition(-5, 2);
    node->addChild(a);
    node->addChild(b);
    // Each child gets 30 / 2 = 15 added to its x whichever side it is on, so 5 becomes 20 and -5
    // becomes 10. The y values stay.
    cLayout::moveChildPositionByResize(node.get(), 30.0f);
    EXPECT_EQ(a->getPosition(), gfx::Vec2(20, 1));
    EXPECT_EQ(b->getPosition(), gfx::Vec2(10, 2));
    cLayout::moveChildPositionByResize(nullptr, 30.0f);
}
