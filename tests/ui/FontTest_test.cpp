// @file Tests of the developer's font popup: the sample text, the fading background, touches and rebuilt texts.
#include "ui/FontTest.h"

#include <gtest/gtest.h>

#include "UILayerFixture.h"
#include "host/engine/LayerColor.h"
#include "ui/CCQ7FontEx.h"

namespace {

// The popup's texts need a default font, so SetUp installs one after the base fixture's own SetUp
// has run. A failed ASSERT in SetUp keeps the test body from running, so a missing font shows up
// here and not as a wrong text later.
class FontTestTest : public UILayerFixture {
protected:
    void SetUp() override {
        UILayerFixture::SetUp();
        ASSERT_TRUE(installDefaultFont("fonttest"));
    }
};

}  // namespace

TEST_F(FontTestTest, TheSampleTextIsCentredOnABlackLayerThatFadesIn) {
    FontTest* popup = FontTest::create();
    ASSERT_NE(popup, nullptr);
    scene->addChild(popup);
    CCQ7FontEx* text = popup->getTestFont();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::string(text->getText()), "TEST TEXT");
    EXPECT_FLOAT_EQ(text->getFontSize(), CCQ7UILayer::s_defaultFontSize);
    EXPECT_EQ(text->getTextColor(), gfx::Color4B(255, 255, 255, 255));
    EXPECT_TRUE(text->isOutlineEnabled());
    // The outline width is a fraction of the font size: one over the default size, so it follows a
    // change of that default.
    EXPECT_FLOAT_EQ(text->getOutlineWidth(), 1.0f / CCQ7UILayer::s_defaultFontSize);
    EXPECT_EQ(text->getOutlineQuality(), 8);
    EXPECT_EQ(text->getPosition(), gfx::Vec2(640, 360));
    EXPECT_EQ(popup->getBackground()->getOpacity(), 0);
    // Six steps of 0.02 s make 0.12 s, which must be enough for the opacity to go from 0 to 255; a
    // longer fade would fail here.
    gfx::test::stepFrames(6, 0.02f);
    EXPECT_EQ(popup->getBackground()->getOpacity(), 255);
    EXPECT_EQ(popup->getBackground()->getColor(), gfx::Color3B(0, 0, 0));
}

TEST_F(FontTestTest, ATouchMovesTheTextAndARebuildTakesTheTestSize) {
    FontTest* popup = FontTest::create();
    scene->addChild(popup);
    gfx::test::touchBeginAt(1, gfx::Vec2(100, 200));
    gfx::test::touchEndAt(1, gfx::Vec2(100, 200));
    EXPECT_EQ(popup->getTestFont()->getPosition(), gfx::Vec2(100, 200));

    // The colour argument tints the background, not the text: (10, 20, 30, 255) comes back as the
    // background's (10, 20, 30). The text is fetched again after the call because the rebuild
    // replaces the node.
    popup->SetTestText("abc", gfx::Color4B(10, 20, 30, 255));
    EXPECT_EQ(std::string(popup->getTestFont()->getText()), "abc");
    EXPECT_FLOAT_EQ(popup->getTestFont()->getFontSize(), 18.0f);
    EXPECT_EQ(popup->getTestFont()->getParent(), popup);
    EXPECT_EQ(popup->getBackground()->getColor(), gfx::Color3B(10, 20, 30));
    // The new size shows with the next SetTestText call, which is why a rebuild follows before the
    // size is read.
    popup->setTestSize(30.0f);
    popup->SetTestText("x", gfx::Color4B(0, 0, 0, 255));
    EXPECT_FLOAT_EQ(popup->getTestFont()->getFontSize(), 30.0f);
    EXPECT_EQ(popup->getChildrenCount(), 2u);  // the background and one text
}
