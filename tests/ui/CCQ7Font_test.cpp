// @file Tests of the font node and the render-texture decisions of the styled font node.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include "host/engine/Director.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/FakeGL.h"
#include "host/engine/GLStateCache.h"
#include "host/engine/Scene.h"
#include "host/render/Q7Font.h"
#include "FakeFontFolder.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7FontEx.h"

namespace {

// Fixed metrics of the renderer stand-in at face size 32: Latin letters advance 16, Hangul 32,
// a space 8; a glyph box spans −6.4 .. 25.6 in y; a line is 38.4 high.
constexpr float kLatin = 16.0f;
constexpr float kHangul = 32.0f;

/// Records the text colour of every pass of a draw.
class RecordingFont : public CCQ7Font {
public:
    // The node joins the autorelease pool only after both init steps succeed, so a failed one is
    // deleted by hand. Callers must not delete the returned node.
    static RecordingFont* create(const char* path, float size) {
        auto* font = new RecordingFont();
        if (!font->init() || !font->initWithFile(path, size, 0)) {
            delete font;
            return nullptr;
        }
        font->autorelease();
        return font;
    }
    // The colour is recorded and then passed on, so the draw goes on as it would with a plain font
    // node.
    void Q7FontUniformTextColor(float r, float g, float b, float a) override {
        passes.push_back({r, g, b, a});
        CCQ7Font::Q7FontUniformTextColor(r, g, b, a);
    }
    std::vector<std::vector<float>> passes;  ///< (r, g, b, a) of each pass
};

// Each test gets a reset engine and its own font file. The default quality and default encoding
// are static, so TearDown puts them back for the tests that follow.
class CCQ7FontTest : public ::testing::Test {
protected:
    void SetUp() override {
        gfx::test::resetEngine();
        // A fatal failure here ends SetUp and keeps the test body from running without a font
        // file.
        ASSERT_TRUE(m_fonts.make((::testing::TempDir() + "orvith_ccq7font_XXXXXX").c_str()));
        m_fontPath = m_fonts.fontPath;
    }
    void TearDown() override {
        CCQ7Font::setDefaultFontQuality(CCQ7Font::kFontQuality_Medium);
        CCQ7Font::setDefaultTextEncoding(true);
        gfx::test::resetEngine();
    }

    // Quality 0 means that the node follows the default quality. With the medium default the face
    // size is 32, so the font scale is size / 32.
    CCQ7Font* makeFont(float size) { return CCQ7Font::fontWithFile(m_fontPath.c_str(), size, 0); }

    FakeFontFolder m_fonts;  ///< temporary folder of the font file, removed with the fixture
    std::string m_fontPath;  ///< a readable font file
};

// Compares with a tolerance because metrics such as 6.4 and 25.6 have no exact float value. The
// row name is added to each message, since all rows share these lines.
void expectRect(const gfx::Rect& expected, const gfx::Rect& actual, const char* row) {
    EXPECT_NEAR(expected.origin.x, actual.origin.x, 0.01f) << row;
    EXPECT_NEAR(expected.origin.y, actual.origin.y, 0.01f) << row;
    EXPECT_NEAR(expected.size.width, actual.size.width, 0.01f) << row;
    EXPECT_NEAR(expected.size.height, actual.size.height, 0.01f) << row;
}

}  // namespace

TEST_F(CCQ7FontTest, FaceSizeFollowsTheQualityAndAMissingFileGivesNoFont) {
    struct Row {
        const char* name;
        int defaultQuality;
        int quality;
        int faceSize;
    };
    // Each row gives the default quality, the node's own quality and the resulting face size. A
    // known quality overrides the default, 0 takes the default, and the unknown 9 ends at 32.
    const Row rows[] = {
        {"default quality medium", 3, 0, 32}, {"very low", 3, 1, 16}, {"low", 3, 2, 24},
        {"medium", 3, 3, 32},                {"high", 3, 4, 64},     {"very high", 3, 5, 128},
        {"unknown quality", 3, 9, 32},       {"default very high", 5, 0, 128},
    };
    for (const Row& row : rows) {
        CCQ7Font::setDefaultFontQuality(row.defaultQuality);
        CCQ7Font* font = CCQ7Font::fontWithFile(m_fontPath.c_str(), 48.0f, row.quality);
        ASSERT_NE(nullptr, font) << row.name;
        EXPECT_EQ(row.faceSize, font->getTextureFaceSize()) << row.name;
        // The node size stays 48 whatever the face size, so the scale makes up the difference: 48
        // / 32 = 1.5 at medium and 48 / 128 = 0.375 at very high.
        EXPECT_FLOAT_EQ(48.0f / row.faceSize, font->getFontScale()) << row.name;
        // A node takes a font file only once. A second call is refused even though the file itself
        // can be read.
        EXPECT_FALSE(font->initWithFile(m_fontPath.c_str(), 20.0f, 0)) << row.name << ": already loaded";
    }

    const std::string missing = m_fonts.folder + "/missing.ttf";
    EXPECT_EQ(nullptr, CCQ7Font::fontWithFile(missing.c_str(), 20.0f, 0));
    EXPECT_EQ(nullptr, CCQ7FontEx::fontWithFile(missing.c_str(), 20.0f, 0));
    EXPECT_EQ(nullptr, CCQ7Font::fontWithFile(nullptr, 20.0f, 0));

    // A node without a font answers the empty values.
    CCQ7FontEx* empty = CCQ7FontEx::create();
    ASSERT_NE(nullptr, empty);
    // The text is set so that the empty answers below come from the absent font and not from an
    // absent text. The count is −1 here, not 3.
    empty->setText("abc");
    EXPECT_EQ(gfx::Rect(), empty->getTextBounding());
    EXPECT_EQ(-1, empty->getUnicodeCount());
    EXPECT_FALSE(empty->isValidText());
    EXPECT_EQ(nullptr, empty->getSimpleMetric());
    gfx::Scene* scene = gfx::Scene::create();
    gfx::Director::getInstance()->runWithScene(scene);
    scene->addChild(empty);
    gfx::test::stepFrame(0.016f);  // draws nothing, does not crash
}

TEST_F(CCQ7FontTest, BoundingFollowsSizeLayoutAndAlignment) {
    using A = CCQ7Font;
    struct Row {
        const char* name;
        float size;
        const char* text;
        bool layout;
        int align;
        int vertAlign;
        gfx::Size box;
        gfx::Rect expected;
    };
    const float h32 = 32.0f;  // one line's glyph box height at size 32
    // The vertical alignment only moves the origin. Top gives 100 − 25.6 = 74.4, centre gives 50 −
    // 9.6 = 40.4, where 9.6 is the middle of the glyph box, and bottom gives 6.4. In the wrapped
    // row the second line adds 38.4 before scaling by 1.5, so the height is 70.4 × 1.5 = 105.6 and
    // the origin 44.8 × 1.5 = 67.2.
    const Row rows[] = {
        {"plain", 32, "abcd", false, A::kTextAlignment_Left, A::kVertAlignment_None, {}, {0, 0, 4 * kLatin, h32}},
        {"plain size 48", 48, "abcd", false, 0, 0, {}, {0, 0, 4 * kLatin * 1.5f, h32 * 1.5f}},
        {"plain hangul", 32, "\xea\xb0\x80\xeb\x82\x98", false, 0, 0, {}, {0, 0, 2 * kHangul, h32}},
        {"layout top", 32, "abcd", true, A::kTextAlignment_Left, A::kVertAlignment_Top, {200, 100},
         {0, 100 - 25.6f, 4 * kLatin, h32}},
        {"layout centre", 32, "abcd", true, 0, A::kVertAlignment_Center, {200, 100},
         {0, 50 - (-6.4f + 16.0f), 4 * kLatin, h32}},
        {"layout bottom", 32, "abcd", true, 0, A::kVertAlignment_Bottom, {200, 100}, {0, 6.4f, 4 * kLatin, h32}},
        {"layout none", 32, "abcd", true, 0, A::kVertAlignment_None, {200, 100}, {0, 0, 4 * kLatin, h32}},
        {"layout right keeps the text width", 32, "abcd", true, A::kTextAlignment_Right, A::kVertAlignment_None,
         {200, 100}, {0, 0, 4 * kLatin, h32}},
        {"layout centred keeps the text width", 32, "abcd", true, A::kTextAlignment_Center, A::kVertAlignment_None,
         {200, 100}, {0, 0, 4 * kLatin, h32}},
        // Wrap width 90 at size 48 is 60 at the face size: "aa aa" (72) breaks into two lines.
        {"layout wraps at the face size", 48, "aa aa", true, 0, A::kVertAlignment_Bottom, {90, 200},
         {0, (38.4f + 6.4f) * 1.5f, 2 * kLatin * 1.5f, (25.6f + 38.4f + 6.4f) * 1.5f}},
    };
    for (const Row& row : rows) {
        CCQ7Font* font = makeFont(row.size);
        ASSERT_NE(nullptr, font) << row.name;
        font->setText(row.text);
        if (row.layout) font->setLayoutContent(row.box, row.align, row.vertAlign, 1.0f);
        expectRect(row.expected, font->getTextBounding(), row.name);
    }
}

TEST_F(CCQ7FontTest, LayoutSettersMarkDirtyAndTheOffsetFollowsTheVerticalAlignment) {
    CCQ7Font* font = makeFont(32.0f);
    ASSERT_NE(nullptr, font);
    font->setText("abcd");
    EXPECT_TRUE(font->isLayoutDirty()) << "a first text marks the layout dirty";

    // A non-zero offset is planted so that the reset to zero can be seen.
    font->setOffset(3.0f, 4.0f);
    font->adjustOffsetByVAlign();
    EXPECT_EQ(gfx::Vec2(0.0f, 0.0f), font->getOffset()) << "without layout the offset is zero";

    font->setLayoutContent(gfx::Size(200.0f, 100.0f), 0, CCQ7Font::kVertAlignment_Top, 1.0f);
    font->adjustOffsetByVAlign();
    EXPECT_FALSE(font->isLayoutDirty());
    // The box height less the part of the glyph box above the baseline: 100 − 25.6.
    EXPECT_NEAR(74.4f, font->getOffset().y, 0.01f);

    // The offset is spoilt on purpose. If it survives, the adjustment was skipped because the
    // layout was clean.
    font->setOffset(3.0f, 4.0f);
    font->adjustOffsetByVAlign();
    EXPECT_EQ(gfx::Vec2(3.0f, 4.0f), font->getOffset()) << "a clean layout keeps the offset";

    font->setText("abcd");
    EXPECT_FALSE(font->isLayoutDirty()) << "the same text again";
    font->setVerticalAlignment(CCQ7Font::kVertAlignment_Bottom);
    EXPECT_TRUE(font->isLayoutDirty());
    font->adjustOffsetByVAlign();
    // The glyph box reaches 6.4 below the baseline, so the text is lifted by that much to rest on
    // the bottom edge.
    EXPECT_NEAR(6.4f, font->getOffset().y, 0.01f);

    // This call also sets the vertical alignment to none. As it leaves the layout clean, the
    // offset is not recomputed until the size change below marks it dirty.
    font->setLayoutWrapWidth(150.0f, CCQ7Font::kTextAlignment_Right, 2.0f);
    EXPECT_FALSE(font->isLayoutDirty()) << "wrap width does not mark dirty";
    EXPECT_EQ(CCQ7Font::kVertAlignment_None, font->getVertAlignment());
    EXPECT_EQ(150.0f, font->getLayoutWidth());
    font->setFontSize(40.0f);
    EXPECT_TRUE(font->isLayoutDirty());
    font->adjustOffsetByVAlign();
    EXPECT_EQ(gfx::Vec2(0.0f, 0.0f), font->getOffset()) << "no vertical alignment";
}

TEST_F(CCQ7FontTest, FittingCutsAtTheLastCharacterThatFitsWithTheSuffix) {
    const std::string legacy4 = "\xb0\xa1\xb3\xaa\xb4\xd9\xb6\xf3";          // four syllables, legacy page
    const std::string hangul4 = "\xea\xb0\x80\xeb\x82\x98\xeb\x8b\xa4\xeb\x9d\xbc";  // the same in UTF-8
    // Each syllable takes three bytes in UTF-8, so six bytes are two whole syllables.
    const std::string hangul2 = hangul4.substr(0, 6);
    struct Row {
        const char* name;
        std::string text;  ///< as given (legacy code page)
        float width;
        const char* suffix;
        std::string expected;
        std::string original;
    };
    // Letters and dots are 16 wide, so "abcdef" is 96. At a limit of 100 it falls inside the
    // margin and is cut: "abcd.." is 96, while "abcde.." would be 112. At 98 without a suffix the
    // cutting step runs too, but all six letters fit. One character is kept even when nothing
    // fits. For Hangul, two syllables and the dots take 64 + 32 = 96.
    const Row rows[] = {
        {"fits", "abcdef", 200.0f, "..", "abcdef", "abcdef"},
        {"inside the margin", "abcdef", 100.0f, "..", "abcd..", "abcdef"},
        {"three letters", "abcdef", 80.0f, "..", "abc..", "abcdef"},
        {"not even one letter", "abcdef", 10.0f, "..", "a..", "abcdef"},
        {"no suffix", "abcdef", 40.0f, nullptr, "ab", "abcdef"},
        {"hangul converted once", legacy4, 100.0f, "..", hangul2 + "..", hangul4},
        {"whole text within the margin stays", "abcdef", 98.0f, nullptr, "abcdef", "abcdef"},
    };
    for (const Row& row : rows) {
        CCQ7Font* font = makeFont(32.0f);
        ASSERT_NE(nullptr, font) << row.name;
        font->setLayoutContent(gfx::Size(300.0f, 50.0f), 0, 0, 1.0f);
        // With the switch off, the input is read as legacy text and converted. The cut result is
        // already UTF-8 and must not be converted a second time, yet the switch has to be off
        // again afterwards.
        font->setTextEncoding(false);
        font->setTextCanonical(row.text.c_str(), row.width, row.suffix);
        EXPECT_EQ(row.expected, font->getText()) << row.name;
        // The uncut text is kept in its converted form, not as the bytes that were passed in.
        EXPECT_EQ(row.original, font->getOriginalText()) << row.name;
        EXPECT_TRUE(font->isLayoutEnabled()) << row.name << ": layout switch restored";
        EXPECT_FALSE(font->getTextEncoding()) << row.name << ": encoding switch restored";
    }
    CCQ7Font* font = makeFont(32.0f);
    font->setTextCanonical("abcdef", 80.0f, "..");
    font->setText("xyz");
    EXPECT_EQ("xyz", font->getOriginalText()) << "a new text forgets the uncut one";
}

TEST_F(CCQ7FontTest, LegacyTextIsConvertedAndCutOnlyAtAWholeCharacter) {
    const std::string ga = "\xb0\xa1";          // one syllable in the legacy code page
    const std::string gaUtf8 = "\xea\xb0\x80";  // the same syllable in UTF-8
    std::string syllables;
    // 700 syllables are 1400 bytes in the legacy page but 2100 in UTF-8, so the limit is crossed
    // only by the conversion.
    for (int i = 0; i < 700; ++i) syllables += ga;
    struct Row {
        const char* name;
        std::string text;
        size_t bytes;  ///< UTF-8 bytes kept
    };
    // The limit works out as 2047 bytes. 682 syllables take 2046, and one leading letter fills the
    // last byte. With two letters, 682 syllables would need 2048, so one syllable is dropped and 2
    // + 2043 = 2045 bytes remain.
    const Row rows[] = {
        {"short text", ga + ga, 6},
        {"syllables only: 682 whole ones", syllables, 682 * 3},
        {"one letter first: exactly at the limit", "a" + syllables, 1 + 682 * 3},
        {"two letters first: the 682nd would cross the limit", "ab" + syllables, 2 + 681 * 3},
    };
    for (const Row& row : rows) {
        CCQ7Font* font = makeFont(32.0f);
        ASSERT_NE(nullptr, font) << row.name;
        font->setTextEncoding(false);
        font->setText(row.text.c_str());
        const std::string& text = font->getText();
        EXPECT_EQ(row.bytes, text.size()) << row.name;
        EXPECT_LE(text.size(), static_cast<size_t>(CCQ7Font::kConvertedTextMaxBytes)) << row.name;
        EXPECT_TRUE(font->isValidText()) << row.name;
        // The text must end in a complete syllable; a cut at a plain byte limit could leave one or
        // two bytes of the next one.
        EXPECT_EQ(gaUtf8, text.substr(text.size() - 3)) << row.name;
    }
    CCQ7Font* font = makeFont(32.0f);
    font->setText(gaUtf8.c_str());
    EXPECT_EQ(gaUtf8, font->getText()) << "UTF-8 nodes store the text as given";
    EXPECT_EQ(1, font->getUnicodeCount());
    ASSERT_NE(nullptr, font->getSimpleMetric());
    EXPECT_FLOAT_EQ(kHangul, font->getSimpleMetric()[0].width);
}

// With relative scaling on, the engine node holds the caller's scale times the native scale, while
// the font's own getters answer the caller's part alone.
TEST_F(CCQ7FontTest, RelativeScaleKeepsTheScaleTheCallerSees) {
    CCQ7Font* font = makeFont(32.0f);
    ASSERT_NE(nullptr, font);
    font->setScaleZ(5.0f);
    font->setNativeScale(gfx::Vec2(2.0f, 2.0f));
    font->setRelativeScale(true);
    font->setScale(1.0f);
    EXPECT_FLOAT_EQ(2.0f, font->gfx::Node::getScaleX());
    EXPECT_FLOAT_EQ(2.0f, font->gfx::Node::getScaleY());
    EXPECT_FLOAT_EQ(1.0f, font->getScale());
    EXPECT_FLOAT_EQ(5.0f, font->getScaleZ()) << "Z is never changed by the forwarding";

    // Only Y is set: 3 × 2 = 6 reaches the node, and X stays at its earlier value.
    font->setScaleY(3.0f);
    EXPECT_FLOAT_EQ(6.0f, font->gfx::Node::getScaleY());
    // A new native scale must not change what the caller reads. The caller's scale stays 1 and 3,
    // while the node's X becomes 1 × 4 = 4.
    font->setNativeScale(gfx::Vec2(4.0f, 1.0f));
    EXPECT_FLOAT_EQ(1.0f, font->getScaleX());
    EXPECT_FLOAT_EQ(3.0f, font->getScaleY());
    EXPECT_FLOAT_EQ(4.0f, font->gfx::Node::getScaleX());

    // Turning the feature off takes the native factor out again, so the node itself falls back to
    // the caller's 1 and 3.
    font->setRelativeScale(false);
    EXPECT_FLOAT_EQ(1.0f, font->getScaleX());
    EXPECT_FLOAT_EQ(1.0f, font->gfx::Node::getScaleX());
    EXPECT_FLOAT_EQ(3.0f, font->gfx::Node::getScaleY());

    font->setNativeScale(gfx::Vec2(0.0f, 0.0f));
    font->setRelativeScale(true);
    EXPECT_FLOAT_EQ(0.0f, font->getScaleX()) << "a zero native scale answers 0, no division by zero";
}

TEST_F(CCQ7FontTest, OutlineAndShadowExcludeEachOtherAndDrawWithTheNodeOpacity) {
    CCQ7Font* font = makeFont(32.0f);
    ASSERT_NE(nullptr, font);
    font->enableOutline(true);
    font->enableShadow(true);
    EXPECT_TRUE(font->isShadowEnabled());
    EXPECT_FALSE(font->isOutlineEnabled());
    font->setOutline(gfx::Color4B(0, 0, 0, 200), 0.1f, 8);
    EXPECT_TRUE(font->isOutlineEnabled());
    EXPECT_FALSE(font->isShadowEnabled());
    // Turning the outline off does not bring back the shadow that it displaced.
    font->enableOutline(false);
    EXPECT_FALSE(font->isOutlineEnabled());
    EXPECT_FALSE(font->isShadowEnabled());

    gfx::Scene* scene = gfx::Scene::create();
    gfx::Director::getInstance()->runWithScene(scene);
    RecordingFont* drawn = RecordingFont::create(m_fontPath.c_str(), 32.0f);
    ASSERT_NE(nullptr, drawn);
    drawn->setText("ab");
    drawn->setTextColor(gfx::Color4B(255, 255, 255, 255));
    drawn->setOpacity(128);
    drawn->setOutline(gfx::Color4B(0, 0, 0, 200), 0.1f, 8);
    scene->addChild(drawn);
    // A known blend pair is set before the frame, so the check after it can tell whether the draw
    // put the pair back.
    gfx::GLStateCache::blendFunc(gfx::gl::GL_ONE, gfx::gl::GL_ONE_MINUS_SRC_ALPHA);

    gfx::test::stepFrame(0.016f);
    // The outline passes come before the text, so the first record is an outline pass and the last
    // is the text itself. Drawn the other way round, the outline would cover the letters.
    ASSERT_GE(drawn->passes.size(), 2u);
    EXPECT_NEAR(50.0f / 255.0f, drawn->passes.front()[3], 0.002f) << "outline alpha 200 × 128 / 255 = 100, halved by 8 passes";
    EXPECT_NEAR(128.0f / 255.0f, drawn->passes.back()[3], 0.002f) << "text alpha 255 × 128 / 255";
    // The pushes and pops made during the draw must cancel out, or the next draw would start from
    // a leftover transform.
    EXPECT_EQ(0u, drawn->getTransformStackDepth());
    gfx::GLint source = 0;
    gfx::GLint destination = 0;
    gfx::gl::glGetIntegerv(gfx::gl::GL_BLEND_SRC_ALPHA, &source);
    gfx::gl::glGetIntegerv(gfx::gl::GL_BLEND_DST_ALPHA, &destination);
    EXPECT_EQ(static_cast<gfx::GLint>(gfx::gl::GL_ONE), source) << "the blend pair is set back";
    EXPECT_EQ(static_cast<gfx::GLint>(gfx::gl::GL_ONE_MINUS_SRC_ALPHA), destination);
    EXPECT_TRUE(drawn->getQ7Font()->GetLayoutWordBreak()) << "word break set back on";

    // The earlier records are dropped so that the exact count below covers one frame only.
    drawn->passes.clear();
    // Word break is a setting of the Q7 font, which several nodes can share. The draw may switch
    // it off for this node but has to turn it on again for the others.
    drawn->setUseWordBreak(false);
    drawn->setShadow(gfx::Color4B(10, 10, 10, 255), gfx::Vec2(0.1f, 0.1f));
    gfx::test::stepFrame(0.016f);
    EXPECT_EQ(2u, drawn->passes.size()) << "shadow, then the text";
    EXPECT_TRUE(drawn->getQ7Font()->GetLayoutWordBreak());
}

TEST_F(CCQ7FontTest, TransformCallbacksPushAndPopBalanced) {
    CCQ7Font* font = makeFont(32.0f);
    ASSERT_NE(nullptr, font);
    const gfx::Mat4 start = font->getCurrentTransform();
    font->Q7FontPopTransform();
    EXPECT_EQ(start, font->getCurrentTransform()) << "popping an empty stack does nothing";
    font->Q7FontPushTransform();
    font->Q7FontTranslate(5.0f, 6.0f, 0.0f);
    q7::Mat4 scale = q7::Mat4::Scaling(2.0f, 2.0f, 1.0f);
    font->Q7FontMultMatrix(&scale);
    // The point (1, 1) is scaled to (2, 2) and then moved by (5, 6) to (7, 8). In the opposite
    // order it would land on (12, 14).
    const gfx::Vec2 point = font->getCurrentTransform().transformPoint(gfx::Vec2(1.0f, 1.0f));
    EXPECT_FLOAT_EQ(7.0f, point.x) << "the renderer matrix applies first, then the translation";
    EXPECT_FLOAT_EQ(8.0f, point.y);
    font->Q7FontPopTransform();
    EXPECT_EQ(start, font->getCurrentTransform());
    EXPECT_EQ(0u, font->getTransformStackDepth());
}

TEST_F(CCQ7FontTest, StyledFontNeedsACachedTextureOnlyForSmallOutlinedText) {
    struct Row {
        const char* name;
        bool outline;
        bool cacheSwitch;
        float size;
        const char* text;
        bool needed;
    };
    // The first row meets every condition: an outline, the switch on, a small size and some text.
    // Each other row breaks just one of them, so a wrong answer points at that condition. The size
    // limit lies somewhere from 32 up to 40.
    const Row rows[] = {
        {"outline size 32", true, true, 32.0f, "abc", true},
        {"outline size 40", true, true, 40.0f, "abc", false},
        {"switch off", true, false, 20.0f, "abc", false},
        {"no outline", false, true, 20.0f, "abc", false},
        {"no text", true, true, 20.0f, "", false},
    };
    for (const Row& row : rows) {
        CCQ7FontEx* font = CCQ7FontEx::fontWithFile(m_fontPath.c_str(), row.size, 0);
        ASSERT_NE(nullptr, font) << row.name;
        if (row.outline) font->setOutline(gfx::Color4B(0, 0, 0, 255), 0.05f, 4);
        font->setUseRenderTexture(row.cacheSwitch);
        font->setText(row.text);
        EXPECT_EQ(row.needed, font->IsNeedRenderTexture()) << row.name;
        // The call answers whether there is a texture to act on. It is false here, and true in the
        // next test once one is installed.
        EXPECT_FALSE(font->SetReserveRenderTexture(false)) << row.name << ": none made yet";
    }
}

TEST_F(CCQ7FontTest, CachedTextureIsDroppedByColourRestoreAndEmptyText) {
    gfx::Scene* scene = gfx::Scene::create();
    gfx::Director::getInstance()->runWithScene(scene);
    gfx::test::stepFrame(0.016f);
    CCQ7FontEx* font = CCQ7FontEx::fontWithFile(m_fontPath.c_str(), 24.0f, 0);
    ASSERT_NE(nullptr, font);
    font->setOutline(gfx::Color4B(0, 0, 0, 255), 0.05f, 4);
    font->setText("abc");
    scene->addChild(font);
    EXPECT_TRUE(font->IsUseReserveResource());

    // A plain node is enough, since the test looks at parentage and removal and not at pixels. The
    // font drops the node in each case below, so every case installs a new one, and the old
    // pointer should not be used after the drop.
    const auto install = [&]() {
        gfx::Node* texture = gfx::Node::create();
        font->setCachedRenderTexture(texture, gfx::Size(64.0f, 32.0f));
        return texture;
    };
    gfx::Node* texture = install();
    EXPECT_EQ(font, texture->getParent());
    EXPECT_TRUE(font->IsMakeRenderTexture());
    EXPECT_TRUE(font->SetReserveRenderTexture(false));
    // The cached texture is a child drawn in place of the letters, so it has to take over the
    // node's opacity.
    font->setOpacity(90);
    EXPECT_EQ(90, texture->getOpacity());

    font->setTextColor(gfx::Color4B(255, 255, 255, 255));
    EXPECT_TRUE(font->IsMakeRenderTexture()) << "the same colour keeps the texture";
    font->setVisible(true);
    EXPECT_TRUE(font->IsMakeRenderTexture()) << "unchanged visibility keeps the texture";
    // A really different colour makes the cached picture outdated. The child is removed and the
    // stored size goes back to zero along with it.
    font->setTextColor(gfx::Color4B(1, 2, 3, 255));
    EXPECT_FALSE(font->IsMakeRenderTexture());
    EXPECT_EQ(0u, font->getChildrenCount());
    EXPECT_EQ(gfx::Size(0.0f, 0.0f), font->getRenderTextureSize());

    install();
    font->RestoreRenderTextureFont();
    EXPECT_FALSE(font->IsMakeRenderTexture()) << "a restore drops the texture";

    install();
    font->setText("");
    EXPECT_FALSE(font->IsMakeRenderTexture()) << "an empty text drops the texture";

    // Reserve resources were in use while the node was visible; hiding the node alone is enough to
    // end that.
    font->setVisible(false);
    EXPECT_FALSE(font->IsUseReserveResource());
}

TEST_F(CCQ7FontTest, StyleParseIsNeededAfterLayoutChangesAndExitUndoesTheRebuild) {
    gfx::Scene* scene = gfx::Scene::create();
    gfx::Director::getInstance()->runWithScene(scene);
    gfx::test::stepFrame(0.016f);
    CCQ7FontEx* font = CCQ7FontEx::fontWithFile(m_fontPath.c_str(), 24.0f, 0);
    ASSERT_NE(nullptr, font);
    font->setText("abc");
    EXPECT_TRUE(font->IsNeedStyleFontParse());
    font->adjustOffsetByVAlign();  // layout off: nothing to clean
    font->setLayoutWrapWidth(120.0f, CCQ7Font::kTextAlignment_Left, 1.0f);
    // A parse is needed when the layout is dirty or when the layout values differ from the
    // recorded ones. Recording settles only the second, so the dirty mark from setText still asks
    // for a parse until the adjustment clears it.
    font->recordStyleFontParse();
    EXPECT_TRUE(font->IsNeedStyleFontParse()) << "the text change left the layout dirty";
    font->adjustOffsetByVAlign();
    EXPECT_FALSE(font->IsNeedStyleFontParse());
    // 130 differs from the recorded 120, which calls for a parse even though nothing marked the
    // layout dirty.
    font->setLayoutWidth(130.0f);
    EXPECT_TRUE(font->IsNeedStyleFontParse());
    // The recorded width is put back first, so that the alignment is the only difference left.
    font->setLayoutWidth(120.0f);
    font->setTextAlignment(CCQ7Font::kTextAlignment_Center);
    EXPECT_TRUE(font->IsNeedStyleFontParse());

    scene->addChild(font);
    font->setScheduledUpdate(true);
    // The scene's removal could otherwise free the node before its flag is read. The release at
    // the end pairs with this.
    font->retain();
    font->removeFromParentAndCleanup(false);
    EXPECT_FALSE(font->getScheduledUpdate()) << "leaving the scene unschedules the rebuild";
    font->release();
}

TEST_F(CCQ7FontTest, AutomaticSizingShrinksToTheLargestSizeThatFits) {
    struct Row {
        const char* name;
        int fitMode;
        const char* text;
        gfx::Size content;
        float lowest;   ///< the drawn size is in (lowest, highest]
        float highest;
    };
    // Size s draws a Latin letter s / 2 wide and a line s high.
    const Row rows[] = {
        {"width: ten letters into 100", 1, "abcdefghij", {100, 10}, 19.9f, 20.0f},
        {"height: one line into 16", 2, "ab", {500, 16}, 15.0f, 16.0f},
        {"both: the tighter side wins", 3, "abcdefghij", {100, 16}, 15.0f, 16.0f},
        {"already fits", 3, "ab", {200, 40}, 31.9f, 32.0f},
        {"nothing fits: the last size tried (8.75)", 1, "ab", {4, 40}, 8.7f, 8.75f},
        {"no fit mode", 0, "abcdefghij", {10, 10}, 31.9f, 32.0f},
        {"a zero side does not constrain", 1, "abcdefghij", {0, 10}, 31.9f, 32.0f},
    };
    for (const Row& row : rows) {
        CCQ7FontEx* font = CCQ7FontEx::fontWithFile(m_fontPath.c_str(), 32.0f, 0);
        ASSERT_NE(nullptr, font) << row.name;
        font->setContentSize(row.content);
        font->setText(row.text);
        // The mode is set last here, so setting it has to refit a text that is already there.
        // Elsewhere the mode comes first and setText does the fitting.
        font->setAutoSizeType(row.fitMode);
        EXPECT_GT(font->getFontSize(), row.lowest) << row.name;
        EXPECT_LE(font->getFontSize(), row.highest) << row.name;
        EXPECT_EQ(32.0f, font->getBaseFontSize()) << row.name;
        const gfx::Rect bounds = font->getTextBounding();
        // Widths of 4 and 0 are left out: nothing tried fits into 4, and 0 sets no limit.
        if (row.fitMode == 1 && row.content.width > 8.0f) {
            EXPECT_LE(bounds.size.width, row.content.width) << row.name;
        }
    }
    CCQ7FontEx* font = CCQ7FontEx::fontWithFile(m_fontPath.c_str(), 32.0f, 0);
    font->setLayoutContent(gfx::Size(100.0f, 40.0f), 0, CCQ7Font::kVertAlignment_Top, 1.0f);
    font->setAutoSizeType(2);
    // At size 32 the letters are 160 wide against a wrap width of 100. Two lines are 32 + 38.4 =
    // 70.4 high, too much for 40, so the height mode has to shrink the text.
    font->setText("abcdefghij");  // wraps into two lines at size 32
    EXPECT_LT(font->getFontSize(), 32.0f);
    EXPECT_LE(font->getTextBounding().size.height, 40.0f);
    // The new fit starts from the asked size and not from the shrunken one; otherwise a text could
    // only ever get smaller.
    font->setText("ab");
    EXPECT_EQ(32.0f, font->getFontSize()) << "a shorter text gets the asked size back";
}
