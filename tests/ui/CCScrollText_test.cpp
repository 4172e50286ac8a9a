// @file Tests of the scrolling text: options, tickers with their repeat copy, single passes, touch drags, flings and bounces.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "ScissorProbe.h"
#include "ScrollFixture.h"
#include "host/engine/RenderTexture.h"
#include "host/render/Q7FileUtils.h"
#include "host/render/Q7Stroke.h"
#include "host/render/Q7XSprAni.h"
#include "support/Q7SprWriter.h"
#include "support/ScopedTempDir.h"
#include "text/StringTableFileWriter.h"
#include "text/cStringTable.h"
#include "ui/CCQ7ClippingLayer.h"
#include "ui/CCQ7UILayer.h"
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
    // The option goes in before the text, so the text is laid out with its scroll mode and
    // direction already known. The null check uses EXPECT and a plain return because the ASSERT
    // macros work only in functions that return void.
    CCScrollText* text(const Option& option, const std::string& shown) {
        CCScrollText* t = CCScrollText::scrollTextWithFile(fontPath.c_str(), 32, 0, gfx::Rect(0, 0, 100, 40));
        EXPECT_NE(t, nullptr);
        if (!t) return nullptr;
        t->setOption(option);
        scene->addChild(t);
        t->setText(shown.c_str());
        return t;
    }
    // Fields not set here keep their defaults, so a text made with this option and scrolled
    // automatically moves at the default 50 points per second.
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
        // A word takes 5 x 16 = 80 points and two words with their space take 176, so each word
        // gets a row of its own. That makes 20 x 38.4 = 768 points of height, or 728 more than the
        // box of 40.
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
    // The string mixes upper and lower case, blanks round a colon and a line break after a comma,
    // all of which must be accepted. The entries "broken" and "a:b:c" are not key and value pairs;
    // they are passed over without making the whole parse fail.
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
    // The result tells whether the script asks for scrolling, not whether it was well formed:
    // "none" gives false although the direction is a valid one.
    EXPECT_FALSE(CCScrollText::ParseParam("dir:x,scrolltype:none", plain));
    EXPECT_EQ(plain.mode, 1);
    EXPECT_EQ(plain.direction, CCScrollText::kDirectionLeft);

    struct Row {
        int mode;
        float offset;
        float expected;
    };
    // An offset of exactly -1 stands for "not given" and becomes the default of the mode, 0.75 for
    // horizontal and 0.5 for vertical. Other values are clamped to 0..1, so 1.5 becomes 1 and -0.5
    // becomes 0, not the default.
    const Row rows[] = {{1, -1, 0.75f}, {0, -1, 0.5f}, {1, 1.5f, 1}, {0, -0.5f, 0}};
    for (const Row& row : rows) {
        CCScrollText* t = CCScrollText::create();
        Option in;
        in.mode = row.mode;
        in.offset = row.offset;
        t->setOption(in);
        EXPECT_FLOAT_EQ(t->getOption().offset, row.expected) << row.mode << " " << row.offset;
    }
    // Track alignments are not passed straight through. Horizontally 0 and 1 trade places and 2
    // stays; vertically 0, 1 and 2 become 5, 4 and 6, so the two sets of results do not overlap.
    EXPECT_EQ(CCScrollText::convertTextTrackHoriz(0), 1);
    EXPECT_EQ(CCScrollText::convertTextTrackHoriz(2), 2);
    EXPECT_EQ(CCScrollText::convertTextTrackHoriz(1), 0);
    EXPECT_EQ(CCScrollText::convertTextTrackVert(1), 4);
    EXPECT_EQ(CCScrollText::convertTextTrackVert(2), 6);
    EXPECT_EQ(CCScrollText::convertTextTrackVert(0), 5);
}

TEST_F(CCScrollTextTest, AShortTextDoesNotScroll) {
    // Three letters take 48 points and fit in the 100 of the box, so no scroll data is made and
    // callers must expect a null pointer here.
    CCScrollText* t = text(Option(), "abc");
    EXPECT_FALSE(t->IsScrollable());
    EXPECT_EQ(t->getScrollData(), nullptr);
    EXPECT_EQ(t->getLayoutAlignment(), 1);  // the no-scroll alignment
}

TEST_F(CCScrollTextTest, ATickerWrapsAroundWithItsRepeatCopy) {
    CCScrollText* t = text(Option(), "abcdefghij");  // 160 wide
    ASSERT_TRUE(t->IsScrollable());
    const CCScrollText::ScrollData* d = t->getScrollData();
    // Positions are offsets from the centred place. The text is wholly outside the box after half
    // the box plus half the text, 50 + 80 = 130, and a margin of 16 makes 146 on either side.
    EXPECT_FLOAT_EQ(d->leftLimit, -146);
    EXPECT_FLOAT_EQ(d->rightLimit, 146);
    // The distance between the text and its copy is the text's width plus half the box: 160 + 50 =
    // 210.
    EXPECT_FLOAT_EQ(d->loopGap, 210);
    EXPECT_FLOAT_EQ(t->getLocalPosition().x, 146 - 75);  // starts at 75 % of the box
    ASSERT_NE(t->getSecondFont(), nullptr);
    EXPECT_FLOAT_EQ(t->getSecondFont()->getPositionX(), 71 + 210);
    int ends = 0;
    t->setAutoScrollEndCallback([&ends](gfx::Node*) { ++ends; });
    frames(1.0f);
    // One second at 50 points per second takes the text from 71 to 21 and the copy from 281 to
    // 231; the two move together, so the gap stays 210.
    EXPECT_NEAR(t->getLocalPosition().x, 21, 0.01);
    EXPECT_NEAR(t->getSecondFont()->getPositionX(), 231, 0.01);
    // After 4.35 seconds the text has moved 217.5 points, from 71 to -146.5, just past the limit
    // of -146. The copy is then at 63.5, so the text goes to 63.5 + 210 = 273.5 and the two have
    // swapped their order.
    frames(3.35f);  // the text passes the left limit: it re-enters one gap behind the copy
    EXPECT_GT(t->getLocalPosition().x, t->getSecondFont()->getPositionX());
    EXPECT_NEAR(t->getLocalPosition().x - t->getSecondFont()->getPositionX(), 210, 0.01);
    // Five more seconds move the copy 250 points, past the left limit as well, so both have
    // wrapped by the time the callback count is checked.
    frames(5.0f);
    EXPECT_EQ(ends, 0);  // a looping ticker never calls it
}

TEST_F(CCScrollTextTest, AOnePassTickerCallsBackOnceAndStops) {
    Option o;
    // Without looping there is nothing to follow the text, so no repeat copy is made.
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
    // The way from 71 to -146 is 217 points, or 4.34 seconds after the delay of 2. At this point
    // 6.3 seconds have gone by, so the text has covered 215 points and is just short of the end;
    // the next 0.3 seconds take it over.
    frames(4.2f);  // 217 points at 50 per second
    EXPECT_EQ(ends, 0);
    frames(0.3f);
    EXPECT_EQ(ends, 1);
    const float stopped = t->getLocalPosition().x;
    // The end is noticed once the text is beyond the limit, and the text stays where that frame
    // left it instead of being set back to -146. Hence the comparison with the recorded position
    // below.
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
    // Four points from the touch-began point are still a tap; the fifth, in the next move, turns
    // it into a drag.
    move(50, 14);
    EXPECT_EQ(t->getScrollData()->dragState, 0);
    move(50, 15);
    EXPECT_EQ(t->getScrollData()->dragState, 1);
    EXPECT_FLOAT_EQ(localY(t), 0);  // the move that starts the drag scrolls nothing
    move(50, 20);
    EXPECT_FLOAT_EQ(localY(t), 10);  // the whole distance since touch-began
    // The finger rests for 0.3 seconds and lifts where it was, so nothing is left to turn into a
    // fling and the frames that follow must not move the text.
    wait(300);
    up(50, 20);
    frames(0.1f);
    EXPECT_FLOAT_EQ(localY(t), 10);  // inside the range: no bounce
}

TEST_F(CCScrollTextTest, DraggedPastTheEndItFollowsAtThirtyPercentAndBouncesBack) {
    CCScrollText* t = text(vertical(false, true), tall());
    // The resting range runs from 0, with the first row at the top of the box, to the text's
    // height less the box, with the last row at its bottom. A released text outside this range
    // goes back to the nearer end.
    const float far = t->getTextSize().height - 40;
    down(50, 10);
    move(50, 20);  // drag starts, the touch point stays at 10
    move(50, 0);   // 10 down: y = -10
    EXPECT_FLOAT_EQ(localY(t), -10);
    // The lower limit lies further out than the resting range: at -10 the text is already below 0
    // and yet followed the finger in full. The thirty percent applies to a move that would cross
    // this limit.
    const float lower = t->getScrollData()->lowerLimit;
    t->setLocalPosition(gfx::Vec2(0, lower + 5));
    // The finger goes 10 down from 0. From lower + 5 that would end at lower - 5, so 30 % of it, 3
    // points, is applied and the text ends at lower + 2.
    move(50, -10);  // would pass the lower limit
    EXPECT_FLOAT_EQ(localY(t), lower + 5 - 3);
    // This mark is what the release looks at to drop the fling, so it has to last from the damped
    // move until the finger lifts.
    EXPECT_TRUE(t->getScrollData()->slidingCancel);
    wait(10);
    up(50, -30);  // a fast release, but the damped drag suppresses the fling
    frames(0.075f);
    EXPECT_FLOAT_EQ(localY(t), 0);
    // The same return is checked at the other end. The touch does not move, which shows that a
    // text out of range is brought back without a drag.
    t->setLocalPosition(gfx::Vec2(0, far + 30));
    down(50, 10);
    up(50, 10);
    frames(0.075f);
    EXPECT_FLOAT_EQ(localY(t), far);
}

TEST_F(CCScrollTextTest, AFlingInATallTextMayEndFarFromItsTop) {
    CCScrollText* t = text(vertical(false, true), tall());
    const float far = t->getTextSize().height - 40;
    // The fling below should end at 530. This guard makes sure that the value lies inside the
    // resting range, since otherwise a bounce would change the result and the test would fail for
    // a misleading reason.
    ASSERT_GT(far, 600);
    down(50, 10);
    move(50, 20);
    move(50, 30);  // 20 from the touch-began point: y = 20
    wait(20);
    up(50, 70);  // 40 more within 0.02 s: 40 x min(0.15 / 0.02 x 1.7, 30) = 510
    // A second is enough for the fling to run out: 20 from the drag plus 510 from the release
    // gives the 530 expected.
    frames(1.0f);
    EXPECT_NEAR(localY(t), 530, 0.01);

    // Beyond the far end the fling stops a margin past it, then bounces back.
    t->setLocalPosition(gfx::Vec2(0, far - 20));
    // The drag adds 20 and so already brings the text to the far end; the whole 510 of the fling
    // would lie beyond it.
    down(50, 10);
    move(50, 20);
    move(50, 30);
    wait(20);
    up(50, 70);
    // These 0.6 seconds have to cover both the way out and the way back, because the position is
    // checked only after the bounce.
    frames(0.6f);
    EXPECT_NEAR(localY(t), far, 0.01);
}

TEST_F(CCScrollTextTest, TouchesReachOnlyTouchScrolledVerticalTexts) {
    CCScrollText* ticker = text(Option(), "abcdefghij");
    EXPECT_EQ(ticker->getTouchListener(), nullptr);
    // Both arguments are null, so a text that does not take touches has to refuse before it reads
    // either of them.
    EXPECT_FALSE(ticker->onTouchBegan(nullptr, nullptr));
    CCScrollText* automatic = text(vertical(true, false), tall());
    EXPECT_EQ(automatic->getTouchListener(), nullptr);
    ASSERT_NE(automatic->getSecondFont(), nullptr);
    const float y = localY(automatic);
    frames(1.0f);
    EXPECT_NEAR(localY(automatic), y + 50, 0.01);  // up at the speed option
    // Resetting drops both the scroll data and the repeat copy, so pointers taken from the getters
    // earlier must be fetched again.
    automatic->reset();
    EXPECT_EQ(automatic->getScrollData(), nullptr);
    EXPECT_EQ(automatic->getSecondFont(), nullptr);
}

namespace {

/// Scrolling texts made from scripts, text tracks and string-table entries: a string table in a
/// private data folder with "ticker" ("abcdefghij", size 32, red, centred), "tall" (20 rows),
/// "plain" ("abc", size 20) and a fake default font "font/tovi.ttf" of size 18.
class CCScrollTextCreateTest : public ScrollFixture {
protected:
    void SetUp() override {
        ScrollFixture::SetUp();
        // The file state is cleared before the path is set, and the path is set before the string
        // table is loaded, because the table and the fonts are named relative to this private
        // folder.
        Q7FileUtils::ResetForTest();
        Q7FileUtils::SetResourcePath((data.path() + "/").c_str());
        write("font/tovi.ttf", "font");
        fixture::FileEntry ticker;
        ticker.key = "ticker";
        ticker.text = "abcdefghij";
        ticker.font = "font/tovi.ttf";
        ticker.size = 32;
        ticker.color = gfx::Color4B(255, 0, 0, 255);
        // The other two entries start as copies of the first and so share its font and colour;
        // only the fields that matter to a test are changed.
        fixture::FileEntry tall = ticker;
        tall.key = "tall";
        tall.text = tallText();
        tall.halign = 0;
        tall.valign = 4;
        fixture::FileEntry plain = ticker;
        plain.key = "plain";
        plain.text = "abc";
        plain.size = 20;
        write("Data/ADD_ALL_EX", fixture::CurrentFormat({{ticker, tall, plain}}, {}));
        gStrTable = cStringTable::sharedClass();
        ASSERT_TRUE(gStrTable->load("Data/ADD_ALL_EX"));
        // The default font and size are static and shared with other tests. They are saved here
        // and put back in TearDown.
        savedFont = CCQ7UILayer::s_defaultFontName;
        savedSize = CCQ7UILayer::s_defaultFontSize;
        CCQ7UILayer::s_defaultFontName = "font/tovi.ttf";
        CCQ7UILayer::s_defaultFontSize = 18.0f;
    }
    void TearDown() override {
        // The defaults, the string table and the file paths all outlive a test, so each is put
        // back before the base fixture tears down the rest.
        CCQ7UILayer::s_defaultFontName = savedFont;
        CCQ7UILayer::s_defaultFontSize = savedSize;
        cStringTable::purgeSharedClass();
        Q7FileUtils::ResetForTest();
        ScrollFixture::TearDown();
    }
    void write(const std::string& relative, const std::string& bytes) {
        const std::string path = data.file(relative);
        // An output stream creates the file but not its folders, and binary mode keeps the table's
        // bytes unchanged on platforms that translate line ends.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string tallText() {
        std::string s;
        for (int i = 0; i < 20; ++i) s += "aaaaa ";
        return s;
    }
    /// The node of a script in a 100 x 40 box centred at (300, 200), added to the scene.
    CCQ7FontEx* fromScript(const char* script, gfx::Rect rect = gfx::Rect(250, 180, 100, 40)) {
        gfx::Vec2 centre(rect.origin.x + rect.size.width / 2, rect.origin.y + rect.size.height / 2);
        CCQ7FontEx* font = CCScrollText::CreateWithScript(script, rect, centre);
        if (font) scene->addChild(font);
        return font;
    }
    /// Commands of `node` run in the last frame.
    static int commandsOf(const gfx::Node* node) {
        int count = 0;
        // Comparing by node leaves out the commands of children, so a probe added to a text does
        // not raise the text's own count.
        for (const auto& command : gfx::test::executedCommands()) count += command.node == node ? 1 : 0;
        return count;
    }

    testsupport::ScopedTempDir data{"scrolltext_table"};
    std::string savedFont;
    float savedSize = 0.0f;
};

}  // namespace

TEST_F(CCScrollTextCreateTest, ScriptsWithAScrollTypeScrollAndOthersAreFontsOfTheirKey) {
    // Both kinds of result come back as the font base class. The cast tells them apart: it gives
    // null for a plain font, which the later cases use as their check.
    auto* up = dynamic_cast<CCScrollText*>(fromScript("scrolltype:auto,dir:u,speed:30,font:tall"));
    ASSERT_NE(up, nullptr);
    EXPECT_TRUE(up->IsVerticalMode());
    EXPECT_EQ(up->getOption().direction, CCScrollText::kDirectionUp);
    EXPECT_TRUE(up->getScrollTextMark());
    EXPECT_EQ(std::string(up->getText()), tallText());  // the entry's text
    EXPECT_EQ(up->getTextColor(), gfx::Color4B(255, 0, 0, 255));
    EXPECT_EQ(up->getAnchorPoint(), gfx::Vec2(0.5f, 0.5f));
    EXPECT_EQ(up->getPosition(), gfx::Vec2(300, 200));
    const float y = up->getLocalPosition().y;
    frames(1.0f);
    EXPECT_NEAR(up->getLocalPosition().y, y + 30, 0.01);

    // No speed is given, so the default of 50 applies, and the malformed "a:b:c" in the middle
    // does not keep the entries after it from being read.
    auto* left = dynamic_cast<CCScrollText*>(fromScript("scrolltype:auto,dir:x,a:b:c,font:ticker,relativeScale:true"));
    ASSERT_NE(left, nullptr);
    EXPECT_TRUE(left->IsHorizontalMode());
    EXPECT_EQ(left->getOption().direction, CCScrollText::kDirectionLeft);
    EXPECT_TRUE(left->getRelativeScale());
    const float x = left->getLocalPosition().x;
    frames(1.0f);
    EXPECT_NEAR(left->getLocalPosition().x, x - 50, 0.01);

    // No scroll type: the script is a key (here none: the default font shows it).
    CCQ7FontEx* plain = fromScript("dir:u,speed:30");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(dynamic_cast<CCScrollText*>(plain), nullptr);
    // The whole script, commas and all, was looked up as one key. No entry has that name, so the
    // key itself is shown.
    EXPECT_EQ(std::string(plain->getText()), "dir:u,speed:30");

    // The key ends at the first semicolon and the suffixes after it set the look in any order:
    // vertical alignment, automatic size and horizontal alignment here.
    CCQ7FontEx* suffixed = fromScript("plain;vtop;alink;hcenter");
    ASSERT_NE(suffixed, nullptr);
    EXPECT_EQ(dynamic_cast<CCScrollText*>(suffixed), nullptr);
    EXPECT_EQ(std::string(suffixed->getText()), "abc");
    EXPECT_EQ(suffixed->getLayoutAlignment(), CCQ7Font::kTextAlignment_Center);
    EXPECT_EQ(suffixed->getVertAlignment(), CCQ7Font::kVertAlignment_Top);
    EXPECT_EQ(suffixed->getAutoSizeType(), 3);
    EXPECT_EQ(suffixed->getPosition(), gfx::Vec2(300, 200));
}

TEST_F(CCScrollTextCreateTest, AVerticalScrollDownStartsHalfABoxBelowTheTop) {
    auto* down = dynamic_cast<CCScrollText*>(
        fromScript("scrolltype:auto,dir:d,offset:0.5,font:tall", gfx::Rect(0, 0, 100, 200)));
    ASSERT_NE(down, nullptr);
    const CCScrollText::ScrollData* d = down->getScrollData();
    ASSERT_NE(d, nullptr);
    // The 20 rows are 768 high, so the upper limit is 768 + 16 = 784 and the lower one -200 - 16 =
    // -216. The wrap distance is half the box plus the text, 100 + 768 = 868.
    EXPECT_FLOAT_EQ(d->upperLimit, down->getTextSize().height + 16);
    EXPECT_FLOAT_EQ(d->lowerLimit, -200 - 16);
    EXPECT_FLOAT_EQ(d->loopGap, 100 + down->getTextSize().height);
    // The offset of 0.5 is a share of the box, 0.5 x 200 = 100, taken off the upper limit, so the
    // text starts at 684 and its copy at 684 + 868 = 1552.
    EXPECT_FLOAT_EQ(down->getLocalPosition().y, d->upperLimit - 100);
    // The repeat copy follows one wrap distance above (scrolling down).
    ASSERT_NE(down->getSecondFont(), nullptr);
    EXPECT_FLOAT_EQ(down->getSecondFont()->getPositionY(), down->getLocalPosition().y + d->loopGap);
    EXPECT_EQ(down->getSecondFont()->getVertAlignment(), CCQ7Font::kVertAlignment_Top);
}

TEST_F(CCScrollTextCreateTest, ATextThatFitsStandsStillAlignedByItsOptionAndUnclipped) {
    auto* still = dynamic_cast<CCScrollText*>(fromScript("scrolltype:auto,noscrollalign:l,font:plain"));
    ASSERT_NE(still, nullptr);
    EXPECT_FALSE(still->IsScrollable());
    EXPECT_EQ(still->getScrollData(), nullptr);
    EXPECT_EQ(still->getLayoutAlignment(), CCQ7Font::kTextAlignment_Left);
    EXPECT_EQ(std::string(still->getText()), "abc");
    // The probe is a child of the text, so it is drawn while the text's clip, if there were one,
    // would be in force. It records the scissor state of that moment.
    ScissorProbe* probe = ScissorProbe::create();
    still->addChild(probe);
    frames(kFrame);
    EXPECT_FALSE(probe->enabled);
    // Clipping would need commands of its own before and after the text, so a count of one shows
    // that none were issued.
    EXPECT_EQ(commandsOf(still), 1);  // only its text
}

TEST_F(CCScrollTextCreateTest, AScrollingTextClipsToItsBoxInsideAnEnclosingClip) {
    auto* ticker = dynamic_cast<CCScrollText*>(fromScript("scrolltype:auto,font:ticker"));
    ASSERT_NE(ticker, nullptr);
    ASSERT_TRUE(ticker->IsScrollable());
    EXPECT_EQ(ticker->getClipRect(), gfx::Rect(250, 180, 100, 40));
    ScissorProbe* probe = ScissorProbe::create();
    ticker->addChild(probe);
    frames(kFrame);
    EXPECT_TRUE(probe->enabled);
    EXPECT_EQ(probe->box, gfx::Rect(250, 180, 100, 40));
    EXPECT_EQ(gfx::gl::glIsEnabled(gfx::gl::GL_SCISSOR_TEST), gfx::gl::GL_FALSE);  // switched off again

    // Inside a clipping layer only the common part is drawn, and the layer's box comes back.
    CCQ7ClippingLayer* clip = CCQ7ClippingLayer::createClippingLayer(gfx::Rect(0, 0, 280, 720), nullptr);
    clip->setAnchorPoint(gfx::Vec2(0, 0));
    scene->addChild(clip);
    // The extra reference keeps the ticker alive while it has no parent; it is given back once the
    // new parent holds the node.
    ticker->retain();
    ticker->removeFromParent();
    clip->addChild(ticker);
    ticker->release();
    // This second probe is added after the ticker and so drawn after it. It sees the box the
    // ticker leaves behind, which must be the layer's again and not a switched-off scissor.
    ScissorProbe* after = ScissorProbe::create();
    clip->addChild(after);
    frames(kFrame);
    EXPECT_EQ(probe->box, gfx::Rect(250, 180, 30, 40));
    EXPECT_TRUE(after->enabled);
    EXPECT_EQ(after->box, gfx::Rect(0, 0, 280, 720));

    // A box wholly off the frame draws nothing.
    ticker->setBox(gfx::Rect(2000, 0, 100, 40));
    EXPECT_EQ(ticker->getClipRect(), gfx::Rect());
}

TEST_F(CCScrollTextCreateTest, TheScrollBarFadesOutWithinASecondOfTheLastMove) {
    auto* text = dynamic_cast<CCScrollText*>(fromScript("scrolltype:user,dir:u,font:tall", gfx::Rect(0, 0, 100, 200)));
    ASSERT_NE(text, nullptr);
    ASSERT_TRUE(text->getScrollData()->bar);
    frames(kFrame);
    // The stroke is made when the bar is first shown, so the getter returns null until the text
    // has moved.
    EXPECT_EQ(text->getBarStrokeForTest(), nullptr);  // not moved yet: hidden
    const float H = text->getTextSize().height;
    text->setLocalPosition(gfx::Vec2(0, 100));
    frames(kFrame);
    ASSERT_NE(text->getBarStrokeForTest(), nullptr);
    EXPECT_TRUE(text->getScrollData()->barVisible);
    const Q7Stroke* stroke = text->getBarStrokeForTest();
    EXPECT_FLOAT_EQ(stroke->GetBrushSize(), 5.0f);
    EXPECT_EQ(stroke->GetColor().a, 100);  // white at alpha 100, no fade yet
    gfx::Vec2 from, to;
    ASSERT_TRUE(text->getScrollBarLine(from, to));
    // With H = 768 the values are r = 0.26, e = 284 and base = 167.2. The line then runs from
    // about 156.2 to 178.1, both within the clamp of 2.5 to 197.5, which keeps half the 5 point
    // brush clear of the box's edges. The x of 95 is the box's width less 5.
    const float r = 200 / H, e = (H - 200) / 2, base = 200 - (100 + r * 100) * r;
    EXPECT_FLOAT_EQ(from.x, 95);
    EXPECT_FLOAT_EQ(from.y, std::min(std::max(base + r * (200 - e) / 2, 2.5f), 197.5f));
    EXPECT_FLOAT_EQ(to.y, std::min(std::max(base + r * (e - 200) / 2, 2.5f), 197.5f));
    EXPECT_EQ(stroke->GetControls().size(), 2u);

    const int renders = stroke->GetRenderCountForTest();
    wait(500);
    frames(kFrame);
    // The fade changes the colour, so the stroke is rendered once more for this frame.
    EXPECT_EQ(stroke->GetRenderCountForTest(), renders + 1);
    EXPECT_NEAR(stroke->GetColor().a, 100 * 0.48, 1);  // half a second (plus a frame) later
    wait(520);  // a second after the move
    frames(kFrame);
    // Past one second the bar is hidden and not rendered again, so the count stays where the last
    // visible frame left it.
    EXPECT_EQ(stroke->GetRenderCountForTest(), renders + 1);
    EXPECT_FALSE(text->getScrollData()->barVisible);

    auto* bare = dynamic_cast<CCScrollText*>(fromScript("scrolltype:user,dir:u,bar:0,font:tall"));
    ASSERT_NE(bare, nullptr);
    // The text is moved on purpose: a missing stroke would prove nothing on a text at rest, whose
    // bar is hidden anyway.
    bare->setLocalPosition(gfx::Vec2(0, 50));
    frames(kFrame);
    EXPECT_EQ(bare->getBarStrokeForTest(), nullptr);
}

TEST_F(CCScrollTextCreateTest, TextTracksGiveTheirLookAndAMissingKeyShowsTheKey) {
    XTRACK_TEXT track;
    track.fontSize = 24;
    track.textColor = Q7ColorB(0, 128, 255, 255);
    track.outline = true;
    track.outlineColor = Q7ColorB(9, 9, 9, 255);
    track.outlineWidth = 0.1f;
    // Alignments in a track are characters, not numbers: '2' gives right and 'T' gives top below.
    track.hAlign = '2';
    track.vAlign = 'T';
    gfx::Rect rect(0, 0, 300, 40);
    gfx::Vec2 centre(150, 20);
    CCQ7FontEx* font = CCScrollText::CreateWithTextTrack(&track, "tovi.ttf", "plain", rect, centre, 1);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->getFontPath(), "font/tovi.ttf");
    EXPECT_EQ(std::string(font->getText()), "abc");
    // The table entry "plain" is red, so this blue shows that the track's look wins while the
    // entry still supplies the text.
    EXPECT_EQ(font->getTextColor(), gfx::Color4B(0, 128, 255, 255));
    EXPECT_TRUE(font->isOutlineEnabled());
    EXPECT_EQ(font->getOutlineQuality(), 8);
    EXPECT_EQ(font->getLayoutAlignment(), CCQ7Font::kTextAlignment_Right);
    EXPECT_EQ(font->getVertAlignment(), CCQ7Font::kVertAlignment_Top);
    EXPECT_EQ(font->getAutoSizeType(), 1);

    CCQ7FontEx* missing = CCScrollText::CreateWithTextTrack(&track, "", "no such key", rect, centre, 0);
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(std::string(missing->getText()), "no such key");
    EXPECT_EQ(missing->getFontPath(), "font/tovi.ttf");  // the default font for an empty name

    // With parameters: a scrolling text of the track's look.
    gfx::Rect box(0, 0, 100, 40);
    auto* scrolling = dynamic_cast<CCScrollText*>(
        CCScrollText::CreateWithTextTrackAndScript(&track, "tovi.ttf", "ticker", "scrolltype:auto", box, centre));
    ASSERT_NE(scrolling, nullptr);
    EXPECT_EQ(scrolling->getTextColor(), gfx::Color4B(0, 128, 255, 255));
    EXPECT_TRUE(scrolling->isOutlineEnabled());
    EXPECT_TRUE(scrolling->IsScrollable());
    // The parameters hold no scroll type, so a plain font is made, but the suffix after the
    // semicolon still sets its automatic size.
    CCQ7FontEx* sized = CCScrollText::CreateWithTextTrackAndScript(&track, "tovi.ttf", "plain", "x;slink", box, centre);
    ASSERT_NE(sized, nullptr);
    EXPECT_EQ(dynamic_cast<CCScrollText*>(sized), nullptr);
    EXPECT_EQ(sized->getAutoSizeType(), 2);
}

TEST_F(CCScrollTextCreateTest, ControlRecordsPickTheirCreationAndSetupFallsBackToTheDefaultFont) {
    Q7SprWriter w;
    w.sheet(8, 8);
    auto& m = w.multiScene("texts", 1000);
    m.bound(0, {0, 0}, {400, 300});
    // The two controls differ in what they carry: this one has a script and the next one a text
    // with its own size, key and font. Create looks at the record to choose between the two ways.
    m.track("<text>scripted", 4).setScript("scrolltype:auto,font:ticker", 0, 40, 100, 0);
    auto& plain = m.track("<text>plain", 4);
    plain.hasText = true;
    plain.text.size = 20;
    plain.text2 = "plain";
    plain.font = "tovi.ttf";
    const std::string file = data.file("texts.q7spr");
    ASSERT_TRUE(w.write(file));
    // The reference pointer owns the layer for the length of the test, since it is not added to a
    // scene; the control records read below are taken from it.
    gfx::RefPtr<CCQ7UILayer> layer(CCQ7UILayer::simpleUI(file.c_str(), "texts"));
    ASSERT_TRUE(layer);
    auto* scripted = dynamic_cast<CCScrollText*>(CCScrollText::Create(layer->getControlProperty("<text>scripted")));
    ASSERT_NE(scripted, nullptr);
    EXPECT_TRUE(scripted->IsScrollable());
    CCQ7FontEx* fromTrack = CCScrollText::Create(layer->getControlProperty("<text>plain"));
    ASSERT_NE(fromTrack, nullptr);
    EXPECT_EQ(std::string(fromTrack->getText()), "abc");
    EXPECT_EQ(CCScrollText::Create(nullptr), nullptr);

    // A font key without an entry: the default font showing the key.
    gfx::RefPtr<CCScrollText> text(CCScrollText::create());
    CCScrollText::Option option;
    option.font = "unknown";
    // Setup succeeds although the key has no entry, and the size of 18 expected below is the
    // default that the fixture put in place.
    ASSERT_TRUE(text->Setup(gfx::Rect(0, 0, 100, 40), option, nullptr, nullptr, nullptr));
    EXPECT_EQ(std::string(text->getText()), "unknown");
    EXPECT_FLOAT_EQ(text->getFontSize(), 18.0f);
    EXPECT_EQ(text->getContentSize(), gfx::Size(100, 40));
    EXPECT_TRUE(text->getScrollTextMark());
}
