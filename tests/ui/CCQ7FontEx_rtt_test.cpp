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

class CCQ7FontExRttTest : public ::testing::Test {
protected:
    void SetUp() override {
        gfx::test::resetEngine();
        ASSERT_TRUE(m_fonts.make((::testing::TempDir() + "orvith_ccq7fontex_rtt_XXXXXX").c_str()));
        m_fontPath = m_fonts.fontPath;
        m_scene = gfx::Scene::create();
        gfx::Director::getInstance()->runWithScene(m_scene);
        gfx::test::stepFrame(0.016f);
    }
    void TearDown() override {
        gfx::test::resetEngine();
    }

    /// An outlined font of `size` showing `text`, added to the running scene.
    CCQ7FontEx* addFont(float size, const char* text) {
        CCQ7FontEx* font = CCQ7FontEx::fontWithFile(m_fontPath.c_str(), size, 0);
        if (font == nullptr) return nullptr;
        font->setOutline(gfx::Color4B(0, 0, 0, 255), 0.05f, 4);
        font->setText(text);
        m_scene->addChild(font);
        return font;
    }

    static gfx::RenderTexture* cached(CCQ7FontEx* font) {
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
    CCQ7FontEx* font = addFont(24.0f, "abc");
    ASSERT_NE(nullptr, font);
    gfx::test::stepFrame(0.016f);
    gfx::RenderTexture* texture = cached(font);
    ASSERT_NE(nullptr, texture);
    EXPECT_EQ(font, texture->getParent());
    EXPECT_FALSE(drewOnScreen(font)) << "the frame that makes the texture does not draw the text";
    EXPECT_EQ(1u, texture->getDrawnCommands()) << "the copy at size 32 was drawn into the texture";
    EXPECT_EQ(0, texture->getPixelsWide() % 2);
    EXPECT_EQ(0, texture->getPixelsHigh() % 2);
    EXPECT_EQ(3 * 16 + 16, texture->getPixelsWide()) << "three letters of 16 at size 32, plus the margin";
    EXPECT_EQ(static_cast<float>(texture->getPixelsWide()), font->getRenderTextureSize().width);
    EXPECT_FLOAT_EQ(24.0f / 32.0f, texture->getScale());
    EXPECT_EQ(gfx::BlendFunc::ALPHA_PREMULTIPLIED, texture->getSprite()->getBlendFunc());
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
        gfx::RefPtr<gfx::Node> old = font->getCachedRenderTexture();
        row.drop(font);
        gfx::test::stepFrame(0.016f);
        ASSERT_NE(nullptr, cached(font)) << row.name;
        EXPECT_NE(old.get(), font->getCachedRenderTexture()) << row.name << ": made again";
        EXPECT_EQ(nullptr, old->getParent()) << row.name << ": the old one left the node";
        EXPECT_EQ(1u, font->getChildrenCount()) << row.name;
    }

    font->setText("");
    EXPECT_FALSE(font->IsMakeRenderTexture());
    gfx::test::stepFrame(0.016f);
    EXPECT_FALSE(font->IsMakeRenderTexture()) << "an empty text makes nothing";
    EXPECT_FALSE(drewOnScreen(font)) << "and draws nothing";
}

TEST_F(CCQ7FontExRttTest, ScheduledRebuildWaitsUntilTheNodeIsInUse) {
    CCQ7FontEx* font = addFont(24.0f, "abc");
    ASSERT_NE(nullptr, font);
    font->setVisible(false);
    font->setScheduledUpdate(true);
    font->update(0.016f);
    EXPECT_FALSE(font->IsMakeRenderTexture());
    EXPECT_TRUE(font->getScheduledUpdate()) << "not in use: the rebuild stays scheduled";

    font->setVisible(true);
    font->update(0.016f);
    EXPECT_TRUE(font->IsMakeRenderTexture());
    EXPECT_FALSE(font->getScheduledUpdate());

    CCQ7FontEx* plain = CCQ7FontEx::create();
    ASSERT_NE(nullptr, plain);
    EXPECT_FALSE(plain->MakeRenderTextureFont()) << "no font, nothing to draw";
}
