// @file Tests of styled text: tags, styles, wrapping, abbreviation, Arabic shaping and reordering, and the passes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StringTableFileWriter.h"
#include "StringTableTestFixture.h"
#include "host/engine/Director.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/GLProgram.h"
#include "host/engine/Scene.h"
#include "text/cStringTable.h"
#include "text/cStyleFont.h"
#include "ui/CCQ7FontEx.h"

namespace {

using gfx::Color4B;

/// Code units as UTF-8.
std::string utf8Of(const std::vector<unsigned short>& units) {
    // Units from 0x80 to 0x7FF become two bytes and higher ones three: 0x0628 gives D8 A8. Each
    // unit is encoded by itself, so a surrogate pair would not come out as one four-byte
    // character; the rows that use this helper hold only single-unit letters.
    std::string out;
    for (unsigned short u : units) {
        if (u < 0x80) {
            out += static_cast<char>(u);
        } else if (u < 0x800) {
            out += static_cast<char>(0xC0 | (u >> 6));
            out += static_cast<char>(0x80 | (u & 0x3F));
        } else {
            // Three-byte case, which the Arabic presentation forms need: 0xFE91 splits into F, 3A
            // and 11 (hex) and gives EF BA 91.
            out += static_cast<char>(0xE0 | (u >> 12));
            out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    return out;
}

/// A string table with "s1770" (size 40, red, blue outline) and "s2" (size 16, green, no style);
/// a base font covering ASCII only and its sub-font covering everything; a running scene.
class cStyleFontTest : public StringTableFolderTest {
protected:
    // Order matters here: the base fixture comes first because Write() works on its folder, and
    // the string table file must be written before load() reads it. The fonts are in place before
    // a test makes its first node.
    void SetUp() override {
        StringTableFolderTest::SetUp();
        gfx::test::resetEngine();
        gfx::test::setLogicalWindowSize(gfx::Size(1280, 720));
        scene = gfx::Scene::create();
        gfx::Director::getInstance()->runWithScene(scene);
        // The range list limits this font to code points 0 to 127, so a letter such as U+00E9 has
        // to come from the sub-font.
        Write("font/tovi.ttf", "{\"ranges\": [[0, 127]]}");
        Write("font/tovi_zh-cn.ttf", "font");
        fixture::FileEntry styled;
        styled.key = "s1770";
        styled.text = "x";
        styled.size = 40;
        styled.color = Color4B(255, 0, 0, 255);
        // Index into the list of outline styles passed to CurrentFormat below. The second entry
        // sets no index and so ends up without an outline.
        styled.style = 0;
        fixture::FileEntry green;
        green.key = "s2";
        green.text = "y";
        green.size = 16;
        green.color = Color4B(0, 255, 0, 255);
        fixture::FileStyle outline;
        outline.outline = Color4B(0, 0, 255, 255);
        outline.outlineWidth = 0.1f;
        // Alpha 0 stands for no shadow: the parsed style is expected to report hasShadow as false.
        outline.shadow = Color4B(0, 0, 0, 0);
        Write("Data/ADD_ALL_EX", fixture::CurrentFormat({{styled, green}}, {outline}));
        // A fatal failure here keeps the test body from running, so the tests can rely on both
        // keys being present.
        ASSERT_TRUE(cStringTable::sharedClass()->load("Data/ADD_ALL_EX"));
        gStrTable = cStringTable::sharedClass();
    }
    // Undoes SetUp in reverse: the shared table goes first, then the engine, and the base fixture
    // last.
    void TearDown() override {
        cStringTable::purgeSharedClass();
        gfx::test::resetEngine();
        StringTableFolderTest::TearDown();
    }

    /// A node of size 32 (the face size: scale 1) showing `text`, parsed.
    CCQ7FontEx* node(const std::string& text, bool layout = false, float width = 100.0f) {
        // Each call makes a separate node. The text is parsed at once, so a test can read letters
        // and styles without drawing a frame. Layout is off unless asked for, which leaves the
        // text on one line; with layout the box is `width` by 200.
        CCQ7FontEx* font = CCQ7FontEx::fontWithFile("font/tovi.ttf", 32, 0);
        EXPECT_NE(font, nullptr);
        // EXPECT_NE records the failure but does not stop the function, so this return keeps the
        // calls below from using a null node. Callers that assert on the result then stop as well.
        if (!font) return nullptr;
        if (layout) font->setLayoutContent(gfx::Size(width, 200), 0, 0, 1.0f);
        font->setText(text.c_str());
        font->getStyleFont().parse();
        return font;
    }
    // One entry per letter in list order; -1 marks a letter without a style, other values index
    // getStyles().
    static std::vector<int> styleIndexes(const cStyleFont& style) {
        std::vector<int> out;
        for (int i = 0; i < style.getLetters().size(); ++i) out.push_back(style.getLetters().get(i)->styleIndex);
        return out;
    }
    /// The visible letters line by line ("|" between lines), from their positions.
    static std::string lines(const cStyleFont& style) {
        // A change of y between two visible letters counts as a new line. Blank lines therefore
        // leave no extra "|", and hidden letters such as a wrapped space or a line feed neither
        // show up nor start a line.
        std::string out;
        float lineY = 0.0f;
        bool first = true;
        for (int i = 0; i < style.getLetters().size(); ++i) {
            const stLetterInfo* letter = style.getLetters().get(i);
            if (letter->hidden) continue;
            if (!first && letter->y != lineY) out += "|";
            // Set only after the first visible letter, so the result never begins with "|",
            // whatever y that letter has.
            first = false;
            lineY = letter->y;
            out += letter->utf8;
        }
        return out;
    }

    gfx::Scene* scene = nullptr;
};

}  // namespace

// Tags are removed from the letters and only choose their style index. A closing tag returns to
// the style that was open before it, so in the nested row "c" gets 0 again after "b" had 1. A tag
// with an unknown or empty key still disappears but leaves -1. An opening tag without ">" is no
// tag at all: its 12 characters and the "a" before them give 13 plain letters.
TEST_F(cStyleFontTest, TagsChooseTheStyleOfTheLettersBetweenThem) {
    struct Row {
        const char* name;
        const char* text;
        const char* letters;
        std::vector<int> styles;
    };
    const Row rows[] = {
        {"known key", "a<style=s1770>b</style>c", "abc", {-1, 0, -1}},
        {"unknown key: all alike", "a<style=nokey>b</style>c", "abc", {-1, -1, -1}},
        {"closing tag without an open one", "</style>x", "x", {-1}},
        {"opening tag without >", "a<style=s1770", "a<style=s1770", std::vector<int>(13, -1)},
        {"nested", "<style=s1770>a<style=s2>b</style>c</style>d", "abcd", {0, 1, 0, -1}},
        {"empty key", "<style=>z", "z", {-1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CCQ7FontEx* font = node(row.text);
        ASSERT_NE(font, nullptr);
        const cStyleFont& style = font->getStyleFont();
        // Holds for the rows without a usable style too: finding no style does not make the parse
        // invalid.
        ASSERT_TRUE(style.isValid());
        EXPECT_EQ(style.lettersAsUtf8(), row.letters);
        EXPECT_EQ(styleIndexes(style), row.styles);
    }
}

// A style's scale is its table size divided by the reference size, which is the node's size 32
// until a fixed size is set.
TEST_F(cStyleFontTest, StylesScaleAgainstTheReferenceSizeAndCarryTheirColours) {
    CCQ7FontEx* font = node("a<style=s1770>b</style><style=s2>c</style>");
    const cStyleFont& style = font->getStyleFont();
    ASSERT_EQ(style.getStyles().size(), 2);
    const stStyleInfo* red = style.getStyles().get(0);
    EXPECT_FLOAT_EQ(red->scale, 40.0f / 32.0f);
    EXPECT_TRUE(red->hasColor);
    EXPECT_EQ(red->color, Color4B(255, 0, 0, 255));
    EXPECT_TRUE(red->hasOutline);
    EXPECT_EQ(red->outlineColor, Color4B(0, 0, 255, 255));
    EXPECT_FALSE(red->hasShadow);
    const stStyleInfo* green = style.getStyles().get(1);
    EXPECT_FLOAT_EQ(green->scale, 16.0f / 32.0f);
    EXPECT_FALSE(green->hasOutline);
    // An index past the end gives null, which also shows that the list holds the two styles and
    // nothing more.
    EXPECT_EQ(style.getStyles().get(2), nullptr);
    // Letters measure at their style's size: 0.5 x face size for ASCII.
    EXPECT_FLOAT_EQ(style.getLetters().get(0)->advance, 16.0f);
    // Half of 32 times the scale 40/32 is 20; for the next letter, half of 32 times 16/32 is 8.
    EXPECT_FLOAT_EQ(style.getLetters().get(1)->advance, 20.0f);
    EXPECT_FLOAT_EQ(style.getLetters().get(2)->advance, 8.0f);

    // A fixed reference size takes the place of the base size.
    font->setFixedFontSize(20.0f);
    // Scales are worked out during parsing, so the new reference only shows after another parse:
    // 40 / 20 = 2.
    font->getStyleFont().parse();
    EXPECT_FLOAT_EQ(font->getStyleFont().getStyles().get(0)->scale, 2.0f);
}

// The widths decide each row. "aaa bb" takes 48 + 8 + 32 = 88 and fits in 100. "aaa bbb" would
// take 104, so the word moves down and the space stays visible at the end of its line. In "aaaaaa
// bbb" the letters take 96 and the space itself passes 100, so the space is hidden. Nine letters
// without a space break after the sixth, since a seventh would end at 112.
TEST_F(cStyleFontTest, LinesBreakAtSpacesAndInsideLongWords) {
    struct Row {
        const char* name;
        const char* text;
        int autoSize;
        const char* lines;
    };
    // ASCII letters advance 16, a space 8; the box is 100 wide.
    const Row rows[] = {
        {"fits", "aaa bb", 0, "aaa bb"},
        {"the word after a space moves down", "aaa bbb", 0, "aaa |bbb"},
        {"overflow at a space: the space goes", "aaaaaa bbb", 0, "aaaaaa|bbb"},
        {"a word longer than the box breaks inside", "aaaaaaaaa", 0, "aaaaaa|aaa"},
        {"line feed", "ab\ncd", 0, "ab|cd"},
        {"auto-size 1 never wraps", "aaaaaaaaa", 1, "aaaaaaaaa"},
        {"auto-size 3 never wraps", "aaa bbb", 3, "aaa bbb"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CCQ7FontEx* font = CCQ7FontEx::fontWithFile("font/tovi.ttf", 32, 0);
        ASSERT_NE(font, nullptr);
        font->setLayoutContent(gfx::Size(100, 200), 0, 0, 1.0f);
        // Types 1 and 3 turn wrapping off even though the box is only 100 wide: nine letters of 16
        // stay on one line of 144.
        font->setAutoSizeType(row.autoSize);
        font->setContentSize(gfx::Size(0, 0));  // sizing does not shrink the text here
        font->setText(row.text);
        font->getStyleFont().parse();
        EXPECT_EQ(lines(font->getStyleFont()), row.lines);
    }
}

// Lines go down towards negative y by 1.2 times the size, here 38.4 a line. The total height is
// the first line's ascent, the heights of the lines after it and the last descent: 25.6 + 38.4 +
// 6.4 = 70.4.
TEST_F(cStyleFontTest, LinesGoDownByTheirHeightAndTheSummaryCoversThem) {
    CCQ7FontEx* font = node("aaa bbb", true);
    const cStyleFont& style = font->getStyleFont();
    // Index 4 is the first "b": three letters and the space come before it, and the space keeps
    // its place in the list after wrapping.
    const stLetterInfo* b = style.getLetters().get(4);
    EXPECT_FLOAT_EQ(b->x, 0.0f);
    EXPECT_FLOAT_EQ(b->y, -32.0f * 1.2f);
    const stBoundingInfo& info = style.getLayoutInfo();
    EXPECT_FLOAT_EQ(info.firstLineAscent, 32.0f * 0.8f);
    EXPECT_FLOAT_EQ(info.followingHeights, 32.0f * 1.2f);
    // The descent is stored as a negative number, while the bounding height adds its size.
    EXPECT_FLOAT_EQ(info.lastDescent, -32.0f * 0.2f);
    EXPECT_FLOAT_EQ(info.width, 56.0f);  // "aaa " = 48 + 8 (the space's box ends at its advance)
    EXPECT_EQ(style.getBounding(), gfx::Rect(0, 0, 56.0f, 32.0f * (0.8f + 1.2f + 0.2f)));

    // Centred lines start at half the free width; a blank line keeps its height.
    CCQ7FontEx* centred = CCQ7FontEx::fontWithFile("font/tovi.ttf", 32, 0);
    // Horizontal alignment 1 centres each line within the box width, and vertical alignment 4 puts
    // the text at the top.
    centred->setLayoutContent(gfx::Size(100, 200), 1, 4, 1.0f);
    centred->setText("ab\n\ncd");
    centred->getStyleFont().parse();
    const cStyleFont& c = centred->getStyleFont();
    // "ab" is 32 wide, so it starts at (100 - 32) / 2 = 34.
    EXPECT_FLOAT_EQ(c.getLetters().get(0)->x, (100 - 32) / 2.0f);
    // Both line feeds count as letters, so "c" has index 4. It lies two line heights down, at
    // -76.8, because the empty line between takes a full height.
    EXPECT_FLOAT_EQ(c.getLetters().get(4)->y, -2 * 32.0f * 1.2f);
    // The first baseline lies one ascent below the top of the box: 200 - 25.6 = 174.4.
    EXPECT_FLOAT_EQ(c.getVerticalOffset(), 200 - 32.0f * 0.8f);  // top alignment
}

// Without a layout box the line feed does not start a new line. It remains in the list, not hidden
// but flagged as a space or line end, and the letters after it keep y = 0.
TEST_F(cStyleFontTest, WithoutLayoutTheTextIsOneLineAndALineFeedOnlyGoesUndrawn) {
    CCQ7FontEx* font = node("ab\ncd");
    const cStyleFont& style = font->getStyleFont();
    ASSERT_EQ(style.getLetters().size(), 5);
    const stLetterInfo* feed = style.getLetters().get(2);
    EXPECT_FALSE(feed->hidden);
    EXPECT_TRUE(feed->spaceOrLineEnd);
    EXPECT_FLOAT_EQ(style.getLetters().get(4)->y, 0.0f);
}

// With a limit of 100, "c" ends at 48 and 48 + 48 = 96 still passes, but "d" ends at 64 and 64 +
// 48 = 112 does not, so the cut starts at "d". The second row cuts at the same letter and must
// still show three dots, not the text's own six. "ab" needs only 32 and is left alone.
TEST_F(cStyleFontTest, AbbreviationEndsInExactlyThreeDots) {
    struct Row {
        const char* name;
        const char* text;
        float limit;
        const char* shown;
    };
    // Three dots take 48; a letter whose right edge plus 48 passes the limit starts the cut.
    const Row rows[] = {
        {"cut", "abcdefghij", 100, "abc..."},
        {"text ending in dots", "abcd......", 100, "abc..."},
        {"fits", "ab", 100, "ab"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CCQ7FontEx* font = CCQ7FontEx::fontWithFile("font/tovi.ttf", 32, 0);
        // The box is 400 wide and each row needs at most 160, so wrapping plays no part and only
        // the abbreviation limit shortens the text.
        font->setLayoutContent(gfx::Size(400, 200), 0, 0, 1.0f);
        font->setAbbreviation(true, row.limit);
        font->setText(row.text);
        font->getStyleFont().parse();
        EXPECT_EQ(font->getStyleFont().lettersAsUtf8(), row.shown);
    }
}

// The digits take the advance of the given character, here the space with 8, in place of their own
// 16. "1" and "8" therefore line up, while the letter "a" keeps its normal width.
TEST_F(cStyleFontTest, FixedDigitsTakeTheRoomOfOneCharacter) {
    CCQ7FontEx* font = CCQ7FontEx::fontWithFile("font/tovi.ttf", 32, 0);
    // Has to be set before parse(), which gives the letters their advances.
    font->getStyleFont().setFixedNumberFontSize(' ', true);
    font->setText("18a");
    font->getStyleFont().parse();
    const cLetterList& letters = font->getStyleFont().getLetters();
    EXPECT_FLOAT_EQ(letters.get(0)->advance, 8.0f);
    EXPECT_FLOAT_EQ(letters.get(1)->advance, 8.0f);
    EXPECT_FLOAT_EQ(letters.get(2)->advance, 16.0f);
}

// The base font covers code points up to 127, so "a" stays in it while U+00E9 is marked for the
// sub-font.
TEST_F(cStyleFontTest, LettersTheBaseFontLacksGoToTheSubFont) {
    CCQ7FontEx* font = node("a\xC3\xA9");  // "a", U+00E9
    const cLetterList& letters = font->getStyleFont().getLetters();
    EXPECT_TRUE(letters.get(0)->inBaseFont);
    EXPECT_FALSE(letters.get(1)->inBaseFont);
    EXPECT_NE(font->getStyleFont().getSubFont(), nullptr);

    struct Row {
        const char* language;
        const char* path;
    };
    // Japanese and traditional Chinese have sub-fonts of their own; Korean, English and an empty
    // language fall back to the zh-cn file.
    const Row rows[] = {{"ko", "font/tovi_zh-cn.ttf"}, {"", "font/tovi_zh-cn.ttf"}, {"ja", "font/tovi_ja.ttf"},
                        {"zh-tw", "font/tovi_zh-tw.ttf"}, {"en", "font/tovi_zh-cn.ttf"}};
    for (const Row& row : rows) {
        EXPECT_EQ(cStyleFont::subFontPath("font/tovi.ttf", row.language), row.path) << row.language;
    }
    // The suffix goes in before each dot, so a dot in a folder name changes the folder too.
    EXPECT_EQ(cStyleFont::subFontPath("a.b/c.ttf", "ko"), "a_zh-cn.b/c_zh-cn.ttf");  // every "."
}

TEST_F(cStyleFontTest, WithoutASubFontTheNodeDrawsItself) {
    // The file must go before the node is created and parsed. Although the text is plain ASCII,
    // which the base font covers, a missing sub-font makes the whole styled text invalid and
    // leaves no letters.
    Remove("font/tovi_zh-cn.ttf");
    CCQ7FontEx* font = node("a<style=s1770>b</style>");
    EXPECT_FALSE(font->getStyleFont().isValid());
    EXPECT_EQ(font->getStyleFont().getLetters().size(), 0);
}

// The form of a letter depends on its neighbours: beh (0x0628) becomes 0xFE91 when it joins the
// next letter and 0xFE8F when it stands alone. Dal and alef do not join forward, so the letter
// after them starts afresh. Lam followed by alef merges into one code, which makes the result one
// unit shorter than the input. A hamza keeps its code; the letters around it join across it, but
// if nothing Arabic follows, the letter before it takes its closing form.
TEST_F(cStyleFontTest, ArabicLettersTakeTheirPresentationForms) {
    struct Row {
        const char* name;
        std::vector<unsigned short> in;
        std::vector<unsigned short> out;
    };
    const Row rows[] = {
        {"beh teh: initial, final", {0x0628, 0x062A}, {0xFE91, 0xFE96}},
        {"alef alone", {0x0627}, {0xFE8D}},
        {"lam alef ligature", {0x0644, 0x0627}, {0xFEFB}},
        {"beh lam alef: joined ligature", {0x0628, 0x0644, 0x0627}, {0xFE91, 0xFEFC}},
        {"dal alef dal: none joins forward", {0x062F, 0x0627, 0x062F}, {0xFEA9, 0xFE8D, 0xFEA9}},
        {"beh yeh teh: medial", {0x0628, 0x064A, 0x062A}, {0xFE91, 0xFEF4, 0xFE96}},
        {"hamza inside a run", {0x0628, 0x0621, 0x062A}, {0xFE91, 0x0621, 0xFE96}},
        {"hamza ends the run", {0x0628, 0x0621}, {0xFE8F, 0x0621}},
        {"lam and another letter", {0x0644, 0x0628}, {0xFEDF, 0xFE90}},
        {"latin around", {'x', 0x0628, 0x062A, 'y'}, {'x', 0xFE91, 0xFE96, 'y'}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(cStyleFont::replaceArabicGraphic(row.in), row.out);
    }
    // A form that joins the next letter is turned into the matching form that does not: initial
    // becomes isolated and medial becomes final. Forms that already end stay as they are.
    EXPECT_EQ(cStyleFont::arabicEndGraphicLetter(0xFE91), 0xFE8F);  // initial -> isolated
    EXPECT_EQ(cStyleFont::arabicEndGraphicLetter(0xFEF4), 0xFEF2);  // medial -> final
    EXPECT_EQ(cStyleFont::arabicEndGraphicLetter(0xFE8E), 0xFE8E);  // a final alef stays
}

// The expected units are in display order from left to right. Arabic letters are shaped and then
// reversed, so beh teh appears as 0xFE96, 0xFE91. "12.5" keeps its digits and its point in reading
// order and moves to the left as one block, as do Latin words together with the space between
// them. An opening bracket is shown as ")" because it now faces the other way.
TEST_F(cStyleFontTest, RightToLeftLinesKeepNumbersAndLatinWordsInOrder) {
    struct Row {
        const char* name;
        std::vector<unsigned short> text;
        std::vector<unsigned short> shown;  // left to right
    };
    const Row rows[] = {
        {"word and number", {0x0628, 0x062A, ' ', '1', '2', '.', '5'}, {'1', '2', '.', '5', ' ', 0xFE96, 0xFE91}},
        {"bracket mirrored", {0x0628, '(', '1'}, {'1', ')', 0xFE8F}},
        {"latin word", {0x0628, ' ', 'a', 'b', 'c'}, {'a', 'b', 'c', ' ', 0xFE8F}},
        {"latin words with a space", {0x0628, ' ', 'a', ' ', 'b'}, {'a', ' ', 'b', ' ', 0xFE8F}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The node has no layout box, so the whole text is reordered as a single line.
        CCQ7FontEx* font = node(utf8Of(row.text));
        ASSERT_TRUE(font->getStyleFont().isRightToLeft());
        EXPECT_EQ(font->getStyleFont().lettersAsUtf8(), utf8Of(row.shown));
    }
}

// Reads the drawing order from the logged values of u_textColor. The outline passes must come
// before the text pass, or the outline would cover the letters. In each pass the colour is written
// three times: for "a", for the styled "b" and again for "c".
TEST_F(cStyleFontTest, DrawingRunsTheOutlinePassesThenTheTextPassWithStyleColours) {
    CCQ7FontEx* font = CCQ7FontEx::fontWithFile("font/tovi.ttf", 32, 0);
    font->setTextColor(Color4B(10, 20, 30, 255));
    font->setOutline(Color4B(40, 50, 60, 255), 0.05f, 4);
    font->setText("a<style=s1770>b</style>c");
    font->setUseRenderTexture(false);
    scene->addChild(font);
    // The recording has to exist before the frame is drawn, and the log is cleared so that only
    // this frame's writes are counted. The test does not call parse(), so the node must have
    // parsed its text by the time it draws.
    gfx::GLProgram::UniformLogRecording recording;
    gfx::GLProgram::clearUniformLog();
    gfx::test::stepFrame(0.016f);
    std::vector<std::vector<float>> colours;
    for (const auto& write : gfx::GLProgram::getUniformLog()) {
        if (write.uniform == "u_textColor") colours.push_back(write.values);
    }
    ASSERT_TRUE(font->getStyleFont().isValid());
    // Four outline passes with three writes each fill indexes 0 to 11; the text pass takes 12 to
    // 14. The exact count must hold before the fixed indexes below are read.
    ASSERT_EQ(colours.size(), 4u * 3u + 3u);  // 4 outline passes and the text pass, 3 style changes each
    // Uniform values lie between 0 and 1, so the byte channels are divided by 255. Alpha is not
    // compared.
    const auto expect = [&colours](std::size_t i, float r, float g, float b) {
        EXPECT_NEAR(colours[i][0], r / 255.0f, 1e-5) << i;
        EXPECT_NEAR(colours[i][1], g / 255.0f, 1e-5) << i;
        EXPECT_NEAR(colours[i][2], b / 255.0f, 1e-5) << i;
    };
    expect(0, 40, 50, 60);  // outline pass: the node's outline
    expect(1, 0, 0, 255);   // the style's outline
    expect(12, 10, 20, 30);  // text pass: the node's colour
    expect(13, 255, 0, 0);   // the style's colour
    // After the closing tag the node's own colour returns.
    expect(14, 10, 20, 30);
}

// The bounds tell three outcomes apart. Plain "abc" would take 48, fit into 50 and stay at size
// 32. Measured with its style it takes 60, so the size has to drop to about 32 * 50 / 60 = 26.7.
// If the characters of the tags were measured as well, it would end far below 24.
TEST_F(cStyleFontTest, AutomaticSizingMeasuresTheStyledText) {
    CCQ7FontEx* font = CCQ7FontEx::fontWithFile("font/tovi.ttf", 32, 0);
    font->setContentSize(gfx::Size(50, 0));
    font->setAutoSizeType(1);
    font->setText("<style=s1770>abc</style>");  // 3 x 20 at size 32; the tags are not measured
    font->SetStyleFontParse();
    ASSERT_TRUE(font->getStyleFont().isValid());
    EXPECT_LT(font->getFontSize(), 32.0f * 50 / 60 + 0.01f);
    EXPECT_GT(font->getFontSize(), 24.0f);
    EXPECT_LE(font->getStyleFont().getBounding().size.width, 50.0f);
}

// The limit counts bytes, not letters, and a character that does not fit whole is dropped whole.
// 1,022 + 2 = 1,024 bytes is one too many, so the accented letter goes; 1,021 + 2 = 1,023 just
// fits. A four-byte character needs two code units, so 1,019 letters and one pair give 1,021
// entries.
TEST_F(cStyleFontTest, LongTextsAreCutAtACharacterBoundary) {
    struct Row {
        const char* name;
        std::string text;
        int letters;
        std::string last;
    };
    const Row rows[] = {
        {"a two-byte letter across the 1,023-byte limit", std::string(1022, 'a') + "\xC3\xA9", 1022, "a"},
        {"a two-byte letter inside it", std::string(1021, 'a') + "\xC3\xA9", 1022, "\xC3\xA9"},
        {"a four-byte letter across it", std::string(1020, 'a') + "\xF0\x9F\x98\x80", 1020, "a"},
        {"a four-byte letter inside it (a surrogate pair)", std::string(1019, 'a') + "\xF0\x9F\x98\x80", 1021, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CCQ7FontEx* font = node(row.text);
        const cLetterList& letters = font->getStyleFont().getLetters();
        // Fatal on purpose: the next line reads the last entry and needs a list of the expected
        // length.
        ASSERT_EQ(letters.size(), row.letters);
        // For a surrogate pair the last entry is the second unit, whose text is empty.
        EXPECT_EQ(std::string(letters.get(letters.size() - 1)->utf8), row.last);
    }
    // The pair is one character: its first unit carries it whole.
    CCQ7FontEx* font = node(std::string(1019, 'a') + "\xF0\x9F\x98\x80");
    EXPECT_EQ(std::string(font->getStyleFont().getLetters().get(1019)->utf8), "\xF0\x9F\x98\x80");
}
