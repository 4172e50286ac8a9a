// @file Tests of the styled font node's cached render texture: when it is made, dropped and drawn.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>

#include "host/engine/Director.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/RenderTexture.h"
#include "host/engine/Scene.h"
#include "FakeFontFolder.h"
#include "ui/CCQ7FontEx.h"

namespace {

// Puts font nodes into a running scene and steps frames by hand, since the cached texture is made
// while drawing. The tests tell the two ways of drawing apart by looking at which node issued the
// commands of the last frame: the font itself or the texture's sprite.
class CCQ7FontExRttTest : public ::testing::Test {
protected:
    void SetUp() override {
        gfx::test::resetEngine();
        ASSERT_TRUE(m_fonts.make((::testing::TempDir() + "orvith_ccq7fontex_rtt_XXXXXX").c_str()));
        m_fontPath = m_fonts.fontPath;
        m_scene = gfx::Scene::create();
        gfx::Director::getInstance()->runWithScene(m_scene);
        // One frame passes before any font exists, so the first step in a test is also the first
        // draw of its font.
        gfx::test::stepFrame(0.016f);
    }
    void TearDown() override {
        gfx::test::resetEngine();
    }

    /// An outlined font of `size` showing `text`, added to the running scene.
    CCQ7FontEx* addFont(float size, const char* text) {
        // Null when the font cannot be made; callers assert on the result before using it.
        CCQ7FontEx* font = CCQ7FontEx::fontWithFile(m_fontPath.c_str(), size, 0);
        if (font == nullptr) return nullptr;
        // The outline is what makes a text eligible for caching; without it the font draws itself
        // on every frame.
        font->setOutline(gfx::Color4B(0, 0, 0, 255), 0.05f, 4);
        font->setText(text);
        m_scene->addChild(font);
        return font;
    }

    static gfx::RenderTexture* cached(CCQ7FontEx* font) {
        // Null both when nothing is cached and when the cached node is not a render texture.
        return dynamic_cast<gfx::RenderTexture*>(font->getCachedRenderTexture());
    }

    /// Whether the last frame ran a screen command of `node`.
    static bool drewOnScreen(const gfx::Node* node) {
        for (const auto& command : gfx::test::executedCommands()) {
            if (command.node == node) return true;
        }
        return false;
    }

    FakeFontFolder m_fonts;  ///< temporary folder of the font file, removed with the fixture
    std::string m_fontPath;        ///< a readable font file
    gfx::Scene* m_scene = nullptr; ///< the running scene
};

}  // namespace

TEST_F(CCQ7FontExRttTest, FirstDrawOfSmallOutlinedTextMakesTheTextureAndLaterFramesDrawItsSprite) {
    // Size 24 lies below the limit of 32. The text is rendered into the texture at 32 and shown at
    // 24 / 32 = 0.75.
    CCQ7FontEx* font = addFont(24.0f, "abc");
    ASSERT_NE(nullptr, font);
    gfx::test::stepFrame(0.016f);
    gfx::RenderTexture* texture = cached(font);
    ASSERT_NE(nullptr, texture);
    // The texture hangs below the font as a child, so it moves and disappears with it.
    EXPECT_EQ(font, texture->getParent());
    EXPECT_FALSE(drewOnScreen(font)) << "the frame that makes the texture does not draw the text";
    EXPECT_EQ(1u, texture->getDrawnCommands()) << "the copy at size 32 was drawn into the texture";
    EXPECT_EQ(0, texture->getPixelsWide() % 2);
    EXPECT_EQ(0, texture->getPixelsHigh() % 2);
    EXPECT_EQ(3 * 16 + 16, texture->getPixelsWide()) << "three letters of 16 at size 32, plus the margin";
    EXPECT_EQ(static_cast<float>(texture->getPixelsWide()), font->getRenderTextureSize().width);
    EXPECT_FLOAT_EQ(24.0f / 32.0f, texture->getScale());
    EXPECT_EQ(gfx::BlendFunc::ALPHA_NON_PREMULTIPLIED, texture->getSprite()->getBlendFunc());
    EXPECT_TRUE(texture->getSprite()->isAntiAliased());

    gfx::test::stepFrame(0.016f);
    EXPECT_EQ(texture, cached(font)) << "the texture is kept";
    EXPECT_FALSE(drewOnScreen(font));
    EXPECT_TRUE(drewOnScreen(texture->getSprite())) << "the cached sprite stands for the text";
    EXPECT_EQ(1u, texture->getDrawnCommands()) << "the text is not drawn into it again";
}

TEST_F(CCQ7FontExRttTest, TextThatNeedsNoTextureIsDrawnItself) {
    struct Row {
        const char* name;
        float size;
        bool outline;
        bool useSwitch;
        const char* text;
    };
    // 70 * 16 = 1120 pixels before the margin, while the largest side is 1024.
    const std::string tooWide(70, 'a');  // 70 × 16 at size 32 is beyond the largest texture
    const Row rows[] = {
        {"no outline", 24.0f, false, true, "abc"},
        {"larger than 32", 40.0f, true, true, "abc"},
        {"switch off", 24.0f, true, false, "abc"},
        {"too wide to cache", 24.0f, true, true, tooWide.c_str()},
    };
    for (const Row& row : rows) {
        CCQ7FontEx* font = addFont(row.size, row.text);
        ASSERT_NE(nullptr, font) << row.name;
        // addFont outlines every font, so this row takes the outline off again. It must happen
        // before the first step, which would otherwise already make the texture.
        if (!row.outline) font->enableOutline(false);
        font->setUseRenderTexture(row.useSwitch);
        gfx::test::stepFrame(0.016f);
        EXPECT_FALSE(font->IsMakeRenderTexture()) << row.name;
        EXPECT_TRUE(drewOnScreen(font)) << row.name;
        font->removeFromParent();
    }
}

TEST_F(CCQ7FontExRttTest, ColourRestoreAndEmptyTextDropTheTextureAndTheNextDrawMakesItAgain) {
    CCQ7FontEx* font = addFont(20.0f, "abc");
    ASSERT_NE(nullptr, font);
    gfx::test::stepFrame(0.016f);
    ASSERT_NE(nullptr, cached(font));

    const struct {
        const char* name;
        void (*drop)(CCQ7FontEx*);
    } rows[] = {
        {"colour change", [](CCQ7FontEx* f) { f->setTextColor(gfx::Color4B(9, 8, 7, 255)); }},
        {"restore", [](CCQ7FontEx* f) { f->RestoreRenderTextureFont(); }},
        {"new layout", [](CCQ7FontEx* f) { f->setLayoutContent(gfx::Size(200.0f, 60.0f), 1, 5, 0.0f); }},
    };
    for (const auto& row : rows) {
        // The extra reference keeps the dropped texture alive. Without it the new one could be
        // allocated at the same address and look unchanged, and reading the old parent would touch
        // freed memory.
        gfx::RefPtr<gfx::Node> old = font->getCachedRenderTexture();
        row.drop(font);
        gfx::test::stepFrame(0.016f);
        ASSERT_NE(nullptr, cached(font)) << row.name;
        EXPECT_NE(old.get(), font->getCachedRenderTexture()) << row.name << ": made again";
        EXPECT_EQ(nullptr, old->getParent()) << row.name << ": the old one left the node";
        // Only the new texture is left as a child; a second one would mean that old textures pile
        // up with every change.
        EXPECT_EQ(1u, font->getChildrenCount()) << row.name;
    }

    font->setText("");
    // Checked before the next frame: setting the empty text drops the texture at once, not at the
    // next draw.
    EXPECT_FALSE(font->IsMakeRenderTexture());
    gfx::test::stepFrame(0.016f);
    EXPECT_FALSE(font->IsMakeRenderTexture()) << "an empty text makes nothing";
    EXPECT_FALSE(drewOnScreen(font)) << "and draws nothing";
}

TEST_F(CCQ7FontExRttTest, ScheduledRebuildWaitsUntilTheNodeIsInUse) {
    CCQ7FontEx* font = addFont(24.0f, "abc");
    ASSERT_NE(nullptr, font);
    // A hidden node counts as not in use. update is called directly here, without stepping a
    // frame, so no draw can make the texture in its place.
    font->setVisible(false);
    font->setScheduledUpdate(true);
    font->update(0.016f);
    EXPECT_FALSE(font->IsMakeRenderTexture());
    EXPECT_TRUE(font->getScheduledUpdate()) << "not in use: the rebuild stays scheduled";

    font->setVisible(true);
    // Once the node is visible, the same call makes the texture without a draw and clears the
    // request.
    font->update(0.016f);
    EXPECT_TRUE(font->IsMakeRenderTexture());
    EXPECT_FALSE(font->getScheduledUpdate());

    CCQ7FontEx* plain = CCQ7FontEx::create();
    ASSERT_NE(nullptr, plain);
    EXPECT_FALSE(plain->MakeRenderTextureFont()) << "no font, nothing to draw";
}

TEST_F(CCQ7FontExRttTest, CacheSidesAreTheTextOrBoxAtSize32PlusTheMarginRoundedToEven) {
    struct Row {
        const char* name;
        float size;
        gfx::Size box;  ///< layout box (0: none)
        int vertical;
        const char* text;
        int wide, high;        ///< texture pixels
        gfx::Size extra;       ///< beyond the box, real points
        gfx::Vec2 centre;      ///< texture centre, node space
    };
    // Each side is the text or box measured at size 32 plus 16, made even. At size 16 the box 50 x
    // 20 doubles to 100 x 40 and gives 116 x 56. In the last row five letters fit in a width of
    // 80, so eight letters take two rows; 70.4 - 20 leaves 50.4 beyond the box.
    const Row rows[] = {
        // Three letters of 16 at size 32 (1 high, 32 from its line): no box.
        {"text only", 32, {0, 0}, 0, "abc", 64, 48, {48, 32}, {24, 16}},
        // A box 101 wide: 117 is odd, so the width becomes 102 (the extra is taken before).
        {"odd side grows by one", 32, {101, 40}, 6, "abc", 118, 56, {0, 0}, {51, 20}},
        // Size 16: everything doubles at 32; the texture is scaled back by half.
        {"half size", 16, {50, 20}, 6, "abc", 116, 56, {0, 0}, {25, 10}},
        // Two rows (70.4 high) in a box 20 high at the top: the copy sits 50.4 higher, and the
        // texture (86, rounded down from 86.4) is centred just below the text's middle (-15.2).
        {"taller than a top box", 32, {80, 20}, 4, "abcdefgh", 96, 86, {0, 50.4f}, {40, -15.4f}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CCQ7FontEx* font = addFont(row.size, row.text);
        ASSERT_NE(nullptr, font);
        // Rows with a zero box skip the layout call, so the text's own size counts and all of it,
        // 48 x 32, is reported as extra.
        if (row.box.width > 0) font->setLayoutContent(row.box, 0, row.vertical, 1.0f);
        gfx::test::stepFrame(0.016f);
        gfx::RenderTexture* texture = cached(font);
        ASSERT_NE(nullptr, texture);
        EXPECT_EQ(texture->getPixelsWide(), row.wide);
        EXPECT_EQ(texture->getPixelsHigh(), row.high);
        // The texture is always rendered at size 32, so the scale brings it back to the font's
        // size: 16 / 32 = 0.5.
        EXPECT_FLOAT_EQ(texture->getScale(), row.size / 32.0f);
        // Sizes such as 70.4 have no exact float form, hence the tolerance for extra size and
        // centre.
        EXPECT_NEAR(font->getRenderExtraSize().width, row.extra.width, 0.01);
        EXPECT_NEAR(font->getRenderExtraSize().height, row.extra.height, 0.01);
        EXPECT_NEAR(texture->getPositionX(), row.centre.x, 0.01);
        EXPECT_NEAR(texture->getPositionY(), row.centre.y, 0.01);
        EXPECT_EQ(texture->getClearDepth(), 1.0f);
        font->removeFromParent();
    }
}

TEST_F(CCQ7FontExRttTest, ATextBeyondTheLargestTextureSwitchesTheCacheOff) {
    const std::string wide(63, 'a');  // 1008 at size 32: 1024 with the margin, the largest side
    CCQ7FontEx* largest = addFont(24.0f, wide.c_str());
    ASSERT_NE(nullptr, largest);
    gfx::test::stepFrame(0.016f);
    ASSERT_NE(nullptr, cached(largest));
    EXPECT_EQ(cached(largest)->getPixelsWide(), 1024);

    // One more letter makes 64 * 16 + 16 = 1040, past the limit of 1024.
    CCQ7FontEx* beyond = addFont(24.0f, (wide + "a").c_str());
    ASSERT_NE(nullptr, beyond);
    gfx::test::stepFrame(0.016f);
    EXPECT_EQ(nullptr, cached(beyond));
    // The font turns its own switch off when the text is too large, so it reports no need for a
    // texture and draws itself in the same frame.
    EXPECT_FALSE(beyond->getUseRenderTexture());
    EXPECT_FALSE(beyond->IsNeedRenderTexture());
    EXPECT_TRUE(drewOnScreen(beyond));
}
