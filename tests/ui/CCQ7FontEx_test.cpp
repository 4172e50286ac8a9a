// @file Tests of the extended font node: opening with the default font as fallback, string-table looks, abbreviation, copies and the measuring through styled text.
#include "ui/CCQ7FontEx.h"

#include <gtest/gtest.h>

#include <string>

#include "host/engine/Director.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/Scene.h"
#include "host/render/Q7Device.h"
#include "host/render/Q7FileUtils.h"
#include "text/StringTableFileWriter.h"
#include "text/StringTableTestFixture.h"
#include "text/cStringTable.h"
#include "ui/CCQ7UILayer.h"

namespace {

/// A data folder with the fonts "font/tovi.ttf" (ASCII only), its sub-font (everything) and
/// "font/b.ttf", and the string-table entries "big" (b.ttf, size 40, blue, outlined, right,
/// bottom, "big text") and "small" (tovi.ttf, size 16).
class CCQ7FontExTest : public StringTableFolderTest {
protected:
    // The order matters here: the engine is reset before a scene runs in it, the table file is
    // written before load reads it, and the default font name is saved before it is replaced.
    void SetUp() override {
        StringTableFolderTest::SetUp();
        gfx::test::resetEngine();
        gfx::Director::getInstance()->runWithScene(gfx::Scene::create());
        Write("font/tovi.ttf", "{\"ranges\": [[0, 127]]}");
        Write("font/tovi_zh-cn.ttf", "font");
        Write("font/b.ttf", "font");
        fixture::FileEntry big;
        big.key = "big";
        big.text = "big text";
        big.font = "font/b.ttf";
        big.size = 40;
        big.color = gfx::Color4B(0, 0, 255, 255);
        big.halign = 2;
        big.valign = 6;
        big.style = 0;
        // The second entry starts as a copy of the first, so it keeps the same text, colour and
        // alignments. That is why applying "small" later yields "big text". Style 0 picks the
        // single outline style written below, while −1 leaves this entry without one.
        fixture::FileEntry small = big;
        small.key = "small";
        small.font = "font/tovi.ttf";
        small.size = 16;
        small.style = -1;
        fixture::FileStyle outline;
        outline.outline = gfx::Color4B(1, 2, 3, 255);
        outline.outlineWidth = 0.1f;
        Write("Data/ADD_ALL_EX", fixture::CurrentFormat({{big, small}}, {outline}));
        gStrTable = cStringTable::sharedClass();
        ASSERT_TRUE(gStrTable->load("Data/ADD_ALL_EX"));
        // The default font name is static and outlives the test, so it is kept here and put back
        // in TearDown.
        savedFont = CCQ7UILayer::s_defaultFontName;
        CCQ7UILayer::s_defaultFontName = "font/tovi.ttf";
        // The record of shown boxes is static too. Clearing it lets the first test count exactly
        // one notice.
        Q7MessageBoxRecord::clear();
    }
    void TearDown() override {
        CCQ7UILayer::s_defaultFontName = savedFont;
        cStringTable::purgeSharedClass();
        gfx::test::resetEngine();
        StringTableFolderTest::TearDown();
    }
    // At the default size of 32 a letter is 16 wide, and the width scales with the size. The
    // limits in the tests below are derived from this.
    static CCQ7FontEx* font(const char* path = "font/tovi.ttf", float size = 32.0f) {
        return CCQ7FontEx::fontWithFile(path, size, 0);
    }

    std::string savedFont;
};

}  // namespace

TEST_F(CCQ7FontExTest, AFontThatCannotBeOpenedIsReplacedByTheDefaultOrReported) {
    // The switch is on while the first open falls back, so an empty record means that a successful
    // fallback is silent, not that notices were off.
    Q7FileUtils::SetIsPopupNotify(true);
    CCQ7FontEx* replaced = font("font/missing.ttf", 24.0f);
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(replaced->getFontPath(), "font/tovi.ttf");
    EXPECT_FLOAT_EQ(replaced->getFontSize(), 24.0f);
    EXPECT_TRUE(Q7MessageBoxRecord::shown().empty());
    EXPECT_TRUE(Q7FileUtils::GetIsPopupNotify());  // the notice's switch comes back

    // Now the fallback has no file either. The notice must name the font that was asked for, not
    // the default that was tried after it.
    Remove("font/tovi.ttf");
    EXPECT_EQ(font("font/missing.ttf"), nullptr);
    const auto shown = Q7MessageBoxRecord::shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Get Font data from file(font/missing.ttf) failed!");
    EXPECT_EQ(shown[0].title, "Notification");
    // Running the same failure with the switch off shows that the switch gets its previous value
    // back, rather than being turned on.
    Q7FileUtils::SetIsPopupNotify(false);
    EXPECT_EQ(font("font/missing.ttf"), nullptr);
    EXPECT_FALSE(Q7FileUtils::GetIsPopupNotify());
}

TEST_F(CCQ7FontExTest, TheSameTextOrSizeChangesNothing) {
    CCQ7FontEx* node = font();
    node->setText("abc");
    // This clears the pending parse, so the checks that follow show whether setText itself asks
    // for a new one.
    node->SetStyleFontParse();
    ASSERT_FALSE(node->IsNeedStyleFontParse());
    node->setText("abc");
    EXPECT_FALSE(node->IsNeedStyleFontParse());
    node->setText("abd");
    EXPECT_TRUE(node->IsNeedStyleFontParse());

    node->setFontSize(20.0f);
    EXPECT_FLOAT_EQ(node->getBaseFontSize(), 20.0f);
    node->setContentSize(gfx::Size(30, 40));
    node->setAutoSizeType(1);  // "abd" at 20 is 30 wide: fits
    node->setText("abcdef");   // shrinks to fit 30
    const float fitted = node->getFontSize();
    // If the text had not shrunk, the fitted size would equal the base and the last check would
    // prove nothing. Six letters are 3 × size wide, so a width of 30 allows at most size 10.
    ASSERT_LT(fitted, 20.0f);
    node->setFontSize(fitted);  // the fitted size is the current one: the base stays
    EXPECT_FLOAT_EQ(node->getBaseFontSize(), 20.0f);
}

TEST_F(CCQ7FontExTest, AStringTableLookReplacesFontSizeAlignmentsAndColours) {
    CCQ7FontEx* node = font();
    node->setContentSize(gfx::Size(200, 60));
    node->setText("kept");
    // With false only the look is taken and the node keeps its own text. With true, as further
    // down, the entry's text is taken too.
    node->setFontChange("big", false);
    EXPECT_EQ(node->getFontPath(), "font/b.ttf");
    EXPECT_FLOAT_EQ(node->getFontSize(), 40.0f);
    EXPECT_EQ(node->getLayoutAlignment(), CCQ7Font::kTextAlignment_Right);
    EXPECT_EQ(node->getVertAlignment(), CCQ7Font::kVertAlignment_Bottom);
    EXPECT_EQ(node->getLayoutSize(), gfx::Size(200, 60));
    EXPECT_EQ(node->getTextColor(), gfx::Color4B(0, 0, 255, 255));
    EXPECT_TRUE(node->isOutlineEnabled());
    // The rotation axis is the middle of the content size: 200 / 2 and 60 / 2.
    EXPECT_EQ(node->getRotateAxis(), gfx::Vec2(100, 30));
    EXPECT_EQ(std::string(node->getText()), "kept");
    node->setFontChange("small", true);
    EXPECT_EQ(node->getFontPath(), "font/tovi.ttf");
    EXPECT_EQ(std::string(node->getText()), "big text");
    EXPECT_FALSE(node->IsNeedStyleFontParse());  // parsed at once

    // An unknown key and a null key both leave the node as it was, so the font set by "small" must
    // still be there.
    node->setFontChange("nokey", true);
    node->setFontChange(nullptr, true);
    EXPECT_EQ(node->getFontPath(), "font/tovi.ttf");
}

TEST_F(CCQ7FontExTest, ACanonicalTextIsAbbreviatedOnlyWhenItDoesNotFit) {
    CCQ7FontEx* node = font();  // letters 16, three dots 48
    node->setLayoutContent(gfx::Size(400, 60), 0, 0, 1.0f);
    // The ten letters are 160 wide. Three letters and the dots take 48 + 48 = 96, which is within
    // 100; a fourth letter would make 112. A null suffix still gives the three dots here.
    node->setTextCanonical("abcdefghij", 100.0f, nullptr);
    EXPECT_TRUE(node->getAbbreviate());
    EXPECT_FLOAT_EQ(node->getAbbreviationLimit(), 100.0f);
    EXPECT_EQ(node->getStyleFont().lettersAsUtf8(), "abc...");
    EXPECT_TRUE(node->isLayoutEnabled());  // restored
    EXPECT_LE(node->getTextBounding().size.width, 100.0f);

    CCQ7FontEx* fits = font();
    fits->setTextCanonical("ab", 100.0f, nullptr);
    EXPECT_FALSE(fits->getAbbreviate());
    EXPECT_EQ(std::string(fits->getText()), "ab");
}

TEST_F(CCQ7FontExTest, AnAssignedCopySharesTheFontAndTakesTheLookButNotTheTexture) {
    // Both nodes are held by RefPtr because the autorelease pool is emptied in the middle of the
    // test.
    gfx::RefPtr<CCQ7FontEx> source(font("font/tovi.ttf", 24.0f));
    source->setLayoutContent(gfx::Size(120, 50), 1, 4, 1.5f);
    source->setTextColor(gfx::Color4B(7, 8, 9, 255));
    source->setShadow(gfx::Color4B(1, 1, 1, 128), gfx::Vec2(0.5f, 0.5f));
    source->setRotate(10, 0, 5, 45.0f);
    source->setAutoSizeType(2);
    source->setText("copy me");
    // The count is read before the assignment, so the one extra reference, and its loss at the
    // end, can only come from the copy.
    const int references = source->getQ7Font()->GetRefCount();
    gfx::RefPtr<CCQ7FontEx> copy(CCQ7FontEx::create());
    *copy = *source;
    // Without this the pool could still hold the copy, and reset() below would not destroy it or
    // give back its font reference.
    gfx::AutoreleasePool::getInstance()->clear();  // only the test holds both now
    EXPECT_EQ(copy->getQ7Font(), source->getQ7Font());
    EXPECT_EQ(source->getQ7Font()->GetRefCount(), references + 1);
    EXPECT_EQ(std::string(copy->getText()), "copy me");
    EXPECT_FLOAT_EQ(copy->getFontSize(), source->getFontSize());
    EXPECT_EQ(copy->getLayoutSize(), gfx::Size(120, 50));
    EXPECT_EQ(copy->getLayoutAlignment(), 1);
    EXPECT_EQ(copy->getVertAlignment(), 4);
    EXPECT_FLOAT_EQ(copy->getLayoutLineSpacing(), 1.5f);
    EXPECT_EQ(copy->getTextColor(), gfx::Color4B(7, 8, 9, 255));
    EXPECT_TRUE(copy->isShadowEnabled());
    EXPECT_EQ(copy->getAutoSizeType(), 2);
    EXPECT_EQ(copy->getRotateZ(), 5);
    EXPECT_EQ(copy->getRotateMatrix(), source->getRotateMatrix());
    // The styled font refers back to its node. Copying that link unchanged would leave the copy
    // working on the source.
    EXPECT_EQ(copy->getStyleFont().getCCQ7Font(), copy.get());  // bound to the copy
    EXPECT_EQ(copy->getCachedRenderTexture(), nullptr);
    copy.reset();
    EXPECT_EQ(source->getQ7Font()->GetRefCount(), references);
}

TEST_F(CCQ7FontExTest, MeasuringParsesFirstAndAnswersTheStyledBoundsWhileValid) {
    CCQ7FontEx* node = font();
    // No parse is requested here; the measuring call has to do it, otherwise the tags would be
    // measured as letters.
    node->setText("ab<style=small>c</style>");
    const gfx::Rect bounds = node->getTextBounding();
    ASSERT_TRUE(node->getStyleFont().isValid());
    EXPECT_FALSE(node->IsNeedStyleFontParse());
    EXPECT_EQ(bounds, node->getStyleFont().getBounding());
    EXPECT_NEAR(bounds.size.width, 16 + 16 + 8, 0.01);  // "c" at the style's size 16
}

TEST_F(CCQ7FontExTest, AStyledTextShrinksByBinarySearchUntilItsLettersFit) {
    CCQ7FontEx* node = font();
    node->setContentSize(gfx::Size(100, 40));
    node->setAutoSizeType(1);
    // Ten letters are 5 × size wide, so the width of 100 is reached at size 20.
    node->setText("abcdefghij");  // 160 wide at 32
    const gfx::Rect bounds = node->getTextBounding();  // the parse fits the styled letters
    ASSERT_TRUE(node->getStyleFont().isValid());
    EXPECT_LE(bounds.size.width, 100.0f);
    EXPECT_GT(node->getFontSize(), 19.0f);  // 20 fits exactly; the search ends within a point of it
    EXPECT_LE(node->getFontSize(), 20.0f);
    // Fitting changes only the drawn size. The asked size must survive, since later fits start
    // from it.
    EXPECT_FLOAT_EQ(node->getBaseFontSize(), 32.0f);
    EXPECT_FALSE(node->IsNeedStyleFontParse());
}
