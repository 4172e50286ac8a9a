// @file Tests of the UI framework members bound last, driven from Lua: the extended font's cache, link and
// render-texture fields, the scroll layer's option constants, the scrolling text's automatic steps, the model's
// animation time, the menu item's touch sound and the raw font fields of fonts and UI layers.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "NodeBindingFixture.h"

#include "ui/CCQ7FontEx.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7Model.h"
#include "ui/CCQ7UILayer.h"
#include "ui/CCScrollText.h"

namespace {

/// The nodes' fixture with a font file named by the global "fontPath".
class UiFrameworkMembersBindingTest : public luatest::NodeBindingTest {
protected:
    // The base fixture has to run first, because the lines below use the directory and the Lua
    // state it provides.
    void SetUp() override {
        NodeBindingTest::SetUp();
        // The member keeps the path of the file inside the fixture's directory for C++ callers,
        // while the Lua global gets the bare name. The stream lives in a block of its own, so the
        // file is closed and its bytes are written before a script opens it.
        fontPath = dir.file("face.ttf");
        { std::ofstream(fontPath) << "font"; }
        lua_pushstring(L, "face.ttf");
        lua_setglobal(L, "fontPath");
    }
    std::string fontPath;
};

}  // namespace

// The script changes the font through setters and raw fields, then C++ reads the same object
// through its getters. An empty answer from run means that the chunk finished without an error,
// failed asserts included.
TEST_F(UiFrameworkMembersBindingTest, ExtendedFontFieldsReachTheNodesOwnState) {
    ASSERT_EQ(run("font = CCQ7FontEx:fontWithFile(fontPath, 24, 0)\n"
                  "assert(font.m_enableCache)\nfont:setCacheMode(false)\n"
                  "assert(font.m_sLink == 0)\nfont:setSLink(7)\nassert(font.m_sLink == 7)\n"
                  "assert(not font.m_bReMakeRenderTexture)\nfont.m_bReMakeRenderTexture = true\n"
                  "assert(not font.m_bRenderTextureDraw and font.m_fRenderTextureFontSize == 0)\n"
                  "font:setText('Roll the dice')\nassert(font:MakeRenderTextureFont())"),
              "");
    auto* font = global<CCQ7FontEx>("font");
    ASSERT_NE(font, nullptr);
    EXPECT_FALSE(font->getUseRenderTexture()) << "the cache mode is the render-texture switch";
    EXPECT_EQ(font->getSLink(), 7u);
    EXPECT_TRUE(font->getReMakeRenderTexture());
    const gfx::Size gap = font->getRenderExtraSize();
    ASSERT_GT(gap.width, 0.0f) << "the text is wider than the node's empty content";
    // The field is compared with the getter's value. The global stays for the loop below, which
    // needs a value of the right type to assign.
    ASSERT_EQ(run("gap = font.m_sizeTextRectGap"), "");
    EXPECT_EQ(*global<gfx::Size>("gap"), gap);
    // The link has two ways in, the setter used above (7) and the field used here (9), and both
    // must end in the same state.
    ASSERT_EQ(run("font.m_sLink = 9\nfont:setCacheMode(true)"), "");
    EXPECT_EQ(font->getSLink(), 9u);
    EXPECT_TRUE(font->getUseRenderTexture());
    // Each right-hand side has the type of its field, so the error comes from the missing setter
    // and not from a wrong argument type.
    for (const char* assignment : {"font.m_bRenderTextureDraw = true", "font.m_fRenderTextureFontSize = 3",
                                   "font.m_sizeTextRectGap = gap"}) {
        SCOPED_TRACE(assignment);
        EXPECT_NE(run(assignment), "") << "read-only";
    }
}

TEST_F(UiFrameworkMembersBindingTest, RawFontFieldsAnswerWhatWasSetNotTheDefaults) {
    ASSERT_EQ(run("font = CCQ7Font:fontWithFile(fontPath, 32, 0)\n"
                  "font:setTextCanonical('abcdef', 80, '..')\n"
                  "cut = font.m_strOriText\nshown = font.m_strText\n"
                  "font:setText('x')\nafter = font.m_strOriText\n"
                  "layer = CCQ7UILayer()\n"
                  "before = {layer.m_fontName, layer.m_fontSize, layer.m_fontQuality, layer:getFontName()}\n"
                  "layer:setFont('own.ttf', 20, 2)\n"
                  "own = {layer.m_fontName, layer.m_fontSize, layer.m_fontQuality}"),
              "");
    EXPECT_EQ(luatest::evalText(L, "cut"), "abcdef");
    // Three letters and the two dots fit into the width of 80. The uncut text stays readable in
    // m_strOriText until the next setText.
    EXPECT_EQ(luatest::evalText(L, "shown"), "abc..");
    EXPECT_EQ(luatest::evalText(L, "after"), "") << "a new text drops the uncut copy";
    // Joining items 1 to 3 leaves out the getter's answer. The raw fields of a fresh layer are an
    // empty name, size 0 and quality 0, hence ",0,0".
    EXPECT_EQ(luatest::evalText(L, "table.concat(before, ',', 1, 3)"), ",0,0");
    EXPECT_EQ(luatest::evalText(L, "before[4]"), CCQ7UILayer::s_defaultFontName) << "the getter's default";
    EXPECT_EQ(luatest::evalText(L, "table.concat(own, ',')"), "own.ttf,20,2");
    for (const char* assignment : {"font.m_strOriText = 'y'", "layer.m_fontName = 'z'", "layer.m_fontSize = 1",
                                   "layer.m_fontQuality = 1"}) {
        SCOPED_TRACE(assignment);
        EXPECT_NE(run(assignment), "") << "read-only";
    }
}

TEST_F(UiFrameworkMembersBindingTest, ScrollingTextStepsOneAxisEachAndNothingWithoutScrollData) {
    CCScrollText::Option vertical;
    vertical.mode = CCScrollText::VERTICAL;
    vertical.direction = CCScrollText::kDirectionUp;
    vertical.automatic = 1;
    std::string tall;
    // Twenty words of six characters make 120, far too many for one line of the 100-wide view, so
    // there is text to scroll vertically.
    for (int i = 0; i < 20; ++i) tall += "aaaaa ";
    const struct {
        const char* call;
        bool verticalText;
        const char* text;
        float dx, dy;
    } rows[] = {
        {"updateAutoVerticalScroll(0.5)", true, tall.c_str(), 0.0f, 25.0f},
        {"updateAutoHorizontalScroll(1)", false, "abcdefghij", -50.0f, 0.0f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.call);
        CCScrollText* text = CCScrollText::scrollTextWithFile(fontPath.c_str(), 32, 0, gfx::Rect(0, 0, 100, 40));
        ASSERT_NE(text, nullptr);
        text->setOption(row.verticalText ? vertical : CCScrollText::Option());
        scene->addChild(text);
        text->setText(row.text);
        ASSERT_NE(text->getScrollData(), nullptr);
        // The distance is measured from where the text stands after setText, so its starting
        // offset does not enter the expected values.
        const gfx::Vec2 start = text->getLocalPosition();
        setGlobal("text", text, "CCScrollText");
        ASSERT_EQ(run(std::string("text:") + row.call), "");
        // Both rows move at 50 units a second: 0.5 s gives 25 upwards, 1 s gives 50 to the left.
        // The other axis must stay still.
        EXPECT_NEAR(text->getLocalPosition().x - start.x, row.dx, 0.01);
        EXPECT_NEAR(text->getLocalPosition().y - start.y, row.dy, 0.01);
    }
    // This text gets neither option nor string and so has no scroll data. Both steps must then
    // return without an error.
    gfx::RefPtr<CCScrollText> idle(CCScrollText::create());
    ASSERT_TRUE(idle);
    ASSERT_EQ(idle->getScrollData(), nullptr);
    setGlobal("idle", idle.get(), "CCScrollText");
    EXPECT_EQ(run("idle:updateAutoVerticalScroll(1)\nidle:updateAutoHorizontalScroll(1)"), "");
}

TEST_F(UiFrameworkMembersBindingTest, ModelTimeRestartsAndTouchSoundIsTheActivationSound) {
    ASSERT_EQ(run("model = CCQ7Model('')\nmodel:update(0.5)\n"
                  "item = CCQ7MenuItemSprite()\nitem:setTouchSound('se/tap.ogg')\n"
                  "assert(CCQ7ScrollLayerEx.noneExtendScrollOption == 0)\n"
                  "assert(CCQ7ScrollLayerEx.usingScrollFullWidth == 1)\n"
                  "assert(CCQ7ScrollLayerEx.usingCustomItemRect == 2)"),
              "");
    auto* model = global<CCQ7Model>("model");
    auto* item = global<CCQ7MenuItemSprite>("item");
    ASSERT_TRUE(model && item);
    EXPECT_EQ(model->getElapsedMs(), 500u);
    EXPECT_EQ(item->getSoundEffectFile(), "se/tap.ogg");
    // The reset brings the 500 ms back to zero, and a nil sound has to arrive as an empty file
    // name.
    ASSERT_EQ(run("model:resetFirstFrameTime()\nitem:setTouchSound(nil)"), "");
    EXPECT_EQ(model->getElapsedMs(), 0u);
    EXPECT_EQ(item->getSoundEffectFile(), "") << "no sound";
    // A total of 750 here would mean that the time before the reset still counted.
    ASSERT_EQ(run("model:update(0.25)"), "");
    EXPECT_EQ(model->getElapsedMs(), 250u) << "counting goes on from the first frame";
}
