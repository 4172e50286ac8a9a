// @file Tests of the renderer's fonts: fixed metrics, layout breaks, coverage, UTF-8 checks and render callbacks.
#include "host/render/Q7Font.h"

#include "host/render/Q7DrawStats.h"
#include "tests/support/Q7SprWriter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

/// Records the callbacks and checks that pushes and pops balance.
struct Recorder : Q7FontRenderInterface {
    // Depth goes up by one per push and down by one per pop, so a balanced render ends at 0.
    int depth = 0;
    int maxDepth = 0;
    // Counts pops that arrive with no push open. A pop followed by a push also ends at depth 0, so
    // the final depth alone would miss that wrong order.
    int underflows = 0;
    int colours = 0;
    int translates = 0;
    std::vector<float> scales;
    std::vector<std::vector<float>> colourValues;
    void Q7FontUniformTextColor(float r, float g, float b, float a) override
    {
        ++colours;
        colourValues.push_back({r, g, b, a});
    }
    // Keeps just the x factor. The tests use the length of the list as well, to check that the
    // scale is set once per render.
    void Q7FontScale(float x, float, float) override { scales.push_back(x); }
    std::vector<float> xs;
    void Q7FontTranslate(float x, float, float) override
    {
        ++translates;
        xs.push_back(x);
    }
    void Q7FontPushTransform() override { maxDepth = std::max(maxDepth, ++depth); }
    void Q7FontPopTransform() override
    {
        if (--depth < 0) ++underflows;
    }
};

// Gives each test its own temporary directory holding one font file. Open records the fonts it
// hands out, and TearDown releases them before the directory goes.
class Q7FontTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An unset or empty TMPDIR falls back to /tmp. mkdtemp overwrites the six X characters in
        // place, so it needs a writable, null-terminated buffer and not the string's constant
        // data.
        const char* tmp = getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/q7font_XXXXXX";
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        ASSERT_NE(mkdtemp(buffer.data()), nullptr);
        m_dir = buffer.data();
        m_path = m_dir + "/plain.ttf";
        // The file has to exist, because a missing path gives no font, but its content is plain
        // text. The metrics expected below therefore depend on the face size and not on glyph
        // data.
        ASSERT_TRUE(Q7SprWriter::writeText(m_path, "not really a font"));
        // The draw counters are global and keep their values between tests, so they start from
        // zero here.
        ftglDrawCallsVertsClear();
    }
    void TearDown() override
    {
        // The list holds one entry per successful Open, so a font opened twice with the same path
        // and size is released twice.
        for (Q7Font* f : m_fonts) f->Release();
        // With an error code, a failed removal is ignored; the other overload would throw out of
        // TearDown.
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    Q7Font* Open(const std::string& path, int face)
    {
        Q7Font* f = Q7Font::Font(path.c_str(), face);
        if (f) m_fonts.push_back(f);
        return f;
    }

    std::string m_dir;
    std::string m_path;
    std::vector<Q7Font*> m_fonts;
};

TEST_F(Q7FontTest, FontsAreSharedPerPathAndFaceSize)
{
    Q7Font* a = Open(m_path, 32);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(Open(m_path, 32), a);
    EXPECT_NE(Open(m_path, 16), a);
    // These three calls bypass Open because they expect null: a file that does not exist, a null
    // path and a face size of 0.
    EXPECT_EQ(Q7Font::Font((m_dir + "/missing.ttf").c_str(), 32), nullptr);
    EXPECT_EQ(Q7Font::Font(nullptr, 32), nullptr);
    EXPECT_EQ(Q7Font::Font(m_path.c_str(), 0), nullptr);
}

TEST_F(Q7FontTest, FixedMetricsAtTheFaceSize)
{
    Q7Font* f = Open(m_path, 32);
    ASSERT_NE(f, nullptr);
    // Advances are fractions of the face size: a quarter for the space (8 of 32), a half up to
    // U+10FF (16), and the full size from U+1100 on (32). The two neighbouring code points pin the
    // place where the width changes.
    struct Row { const char* ch; float advance; } rows[] = {
        {"a", 16}, {" ", 8}, {"\xE1\x83\xBF" /* U+10FF */, 16}, {"\xE1\x84\x80" /* U+1100 */, 32},
        {"\xEA\xB0\x80" /* U+AC00 */, 32}, {"\xF0\x9F\x98\x80" /* U+1F600 */, 32},
    };
    for (const Row& r : rows) {
        EXPECT_FLOAT_EQ(f->GetAdvance(r.ch), r.advance) << r.ch;
        double lower[3], upper[3];
        ASSERT_TRUE(f->GetGlyphBox(r.ch, lower, upper)) << r.ch;
        // The box runs from 0.2 of the face size below the baseline to 0.8 above it: -6.4 and 25.6
        // at size 32. The line height is 1.2 times the size, 38.4.
        EXPECT_DOUBLE_EQ(lower[1], -6.4) << r.ch;
        EXPECT_DOUBLE_EQ(upper[0], r.advance) << r.ch;
        EXPECT_DOUBLE_EQ(upper[1], 25.6) << r.ch;
    }
    EXPECT_FLOAT_EQ(f->GetLineHeight(), 38.4f);

    q7::Vec3 lo, hi;
    // Three letters and a space add up to 16 + 16 + 8 + 16 = 56.
    ASSERT_TRUE(f->GetTextBound("ab c", lo, hi));
    EXPECT_FLOAT_EQ(hi.x, 56);
    EXPECT_FLOAT_EQ(lo.y, -6.4f);
    EXPECT_FLOAT_EQ(hi.y, 25.6f);
    // The widest line sets the width, here "cdef" with 4 * 16 = 64. The second line moves the
    // lower edge down by one line height, while the top stays that of the first line.
    ASSERT_TRUE(f->GetTextBound("ab\ncdef", lo, hi));
    EXPECT_FLOAT_EQ(hi.x, 64);
    EXPECT_FLOAT_EQ(lo.y, -6.4f - 38.4f);
    EXPECT_FALSE(f->GetTextBound("", lo, hi));

    int count = 0;
    // The literal is split before "b" because b is a hex digit and would otherwise be read as part
    // of the \x80 escape. Offsets are running sums of the advances: 0, 16, then 16 + 32 = 48. The
    // caller owns the returned array and frees it with delete[].
    FontMetric* m = f->GetSimpleMetric("a\xEA\xB0\x80" "b", &count);
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(count, 3);
    EXPECT_FLOAT_EQ(m[1].width, 32);
    EXPECT_FLOAT_EQ(m[1].offset_x, 16);
    EXPECT_FLOAT_EQ(m[2].offset_x, 48);
    EXPECT_FLOAT_EQ(m[0].corner_y, -6.4f);
    delete[] m;
}

TEST_F(Q7FontTest, LayoutBreaksAndAlignment)
{
    Q7Font* f = Open(m_path, 10);  // ascii advance 5, space 2.5, line height 12
    ASSERT_NE(f, nullptr);
    // At width 30, "aa bb" takes 10 + 2.5 + 10 = 22.5, and adding " cc" makes 35, so cc wraps.
    // Breaking anywhere lets one more letter in: 22.5 + 2.5 + 5 = 30 just fits. The slack of 7.5
    // is halved for centre (3.75) and put in front for right. The ten-letter word fits four
    // letters per line, hence three lines and two steps of 12.
    struct Row {
        const char* name; const char* text; float width; bool wordBreak; int align; float spacing;
        float lowX, highX, lowY;
    } rows[] = {
        {"word break", "aa bb cc", 30, true, 0, 1, 0, 22.5f, -2 - 12},
        {"fits one line", "aa bb", 30, true, 0, 1, 0, 22.5f, -2},
        {"break anywhere", "aa bb cc", 30, false, 0, 1, 0, 30, -2 - 12},
        {"long word split", "abcdefghij", 20, true, 0, 1, 0, 20, -2 - 24},
        {"centre", "aa bb cc", 30, true, 1, 1, 3.75f, 26.25f, -2 - 12},
        {"right", "aa bb cc", 30, true, 2, 1, 7.5f, 30, -2 - 12},
        {"justify", "aa bb cc", 30, true, 3, 1, 0, 30, -2 - 12},
        {"spacing doubles the step", "aa bb cc", 30, true, 0, 2, 0, 22.5f, -2 - 24},
        {"newline", "aa\nbb", 100, true, 0, 1, 0, 10, -2 - 12},
    };
    for (const Row& r : rows) {
        // Word breaking is a setting of the font and not an argument of the call, so each row sets
        // it before measuring.
        f->SetLayoutWordBreak(r.wordBreak);
        q7::Vec3 lo, hi;
        ASSERT_TRUE(f->GetLayoutBound(r.text, r.width, r.align, r.spacing, lo, hi)) << r.name;
        EXPECT_FLOAT_EQ(lo.x, r.lowX) << r.name;
        EXPECT_FLOAT_EQ(hi.x, r.highX) << r.name;
        EXPECT_FLOAT_EQ(lo.y, r.lowY) << r.name;
        EXPECT_FLOAT_EQ(hi.y, 8) << r.name;
    }
    f->SetLayoutWordBreak(true);
}

TEST_F(Q7FontTest, RenderCallsBalancedCallbacksAndCountsGlyphs)
{
    Q7Font* f = Open(m_path, 32);
    ASSERT_NE(f, nullptr);
    // "ab c" draws 3 glyphs per pass, since the space draws nothing. Shadow adds one pass (2 * 3 =
    // 6); an outline of 4 adds four (5 * 3 = 15). Each pass sets the colour once.
    struct Row { const char* name; int mode; int colours; unsigned draws; } rows[] = {
        {"plain", 0, 1, 3}, {"shadow", 1, 2, 6}, {"outline of 4 passes", 2, 5, 15},
    };
    for (const Row& r : rows) {
        // Both effects persist on the font, so each row clears them first. SetShadow and
        // SetOutline switch their effect back on by themselves.
        f->EnableShadow(false);
        f->EnableOutline(false);
        if (r.mode == 1) f->SetShadow(Q7ColorB(0, 0, 0, 128), 0.03f, 0.02f);
        if (r.mode == 2) f->SetOutline(Q7ColorB(0, 0, 0, 200), 0.05f, 4);
        f->SetFontSize(48);
        f->SetTextColor(Q7ColorB(255, 0, 0, 255));
        ftglDrawCallsVertsClear();
        Recorder rec;
        f->RenderText(1, 2, "ab c", &rec);
        EXPECT_EQ(rec.depth, 0) << r.name;
        EXPECT_EQ(rec.underflows, 0) << r.name;
        EXPECT_EQ(rec.colours, r.colours) << r.name;
        ASSERT_FALSE(rec.colourValues.empty()) << r.name;
        EXPECT_EQ(rec.colourValues.back(), (std::vector<float>{1, 0, 0, 1})) << r.name;  // text pass last
        ASSERT_EQ(rec.scales.size(), 1u) << r.name;
        // Font size 48 on a face of 32 is reached by scaling: 48 / 32 = 1.5.
        EXPECT_FLOAT_EQ(rec.scales[0], 1.5f) << r.name;
        EXPECT_EQ(ftglDrawCalls(), r.draws) << r.name;
        EXPECT_EQ(ftglDrawVerts(), r.draws * 4) << r.name;
    }
    // The last row left the outline on; with it the layout below would draw five passes of its 6
    // letters instead of one.
    f->EnableOutline(false);
    ftglDrawCallsVertsClear();
    Recorder rec;
    f->RenderLayout(0, 0, "aa bb cc", 100, 1, 1, &rec);
    EXPECT_EQ(rec.depth, 0);
    EXPECT_EQ(ftglDrawCalls(), 6u);
    f->RenderText(0, 0, "\xC0\x80", &rec);  // invalid text draws nothing
    f->RenderText(0, 0, "abc", nullptr);
    EXPECT_EQ(ftglDrawCalls(), 6u);
}

TEST_F(Q7FontTest, JustifiedLinesSpreadTheirSpaces)
{
    Q7Font* f = Open(m_path, 10);
    ASSERT_NE(f, nullptr);
    // Translates: origin, pass offset, then one per drawn glyph.
    struct Row { int align; std::vector<float> glyphX; } rows[] = {
        {0, {0, 5, 12.5f, 17.5f, 0, 5}},
        {3, {0, 5, 20, 25, 0, 5}},        // "aa bb" fills 30: its one space grows by 7.5
        {2, {7.5f, 12.5f, 20, 25, 20, 25}},
    };
    for (const Row& r : rows) {
        Recorder rec;
        f->RenderLayout(0, 0, "aa bb cc", 30, r.align, 1, &rec);
        // This stops the test before the line below skips two entries: two leading translates plus
        // six letters make 8.
        ASSERT_EQ(rec.xs.size(), 8u) << r.align;
        EXPECT_EQ(std::vector<float>(rec.xs.begin() + 2, rec.xs.end()), r.glyphX) << r.align;
    }
}

TEST_F(Q7FontTest, CoverageFileLimitsGlyphs)
{
    const std::string path = m_dir + "/latin.json";
    // Both ends of a range are included: 126 is "~", which the rows expect to be covered, and
    // U+AC02 lies one past the second range.
    ASSERT_TRUE(q7spr::writeFontCoverage(path, {{32, 126}, {0xAC00, 0xAC01}}));
    Q7Font* f = Open(path, 32);
    ASSERT_NE(f, nullptr);
    Q7Font* plain = Open(m_path, 32);
    struct Row { const char* ch; bool covered; } rows[] = {
        {"a", true}, {"~", true}, {"\xC3\xA9" /* U+00E9 */, false}, {"\xEA\xB0\x80", true},
        {"\xEA\xB0\x82" /* U+AC02 */, false}, {"", false},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(f->IsGlyphAvailable(r.ch), r.covered) << r.ch;
        EXPECT_EQ(plain->IsGlyphAvailable(r.ch), *r.ch != '\0') << r.ch;
    }
    double lo[3], hi[3];
    EXPECT_FALSE(f->GetGlyphBox("\xC3\xA9", lo, hi));
    ftglDrawCallsVertsClear();
    Recorder rec;
    f->RenderText(0, 0, "a\xC3\xA9" "b", &rec);
    EXPECT_EQ(ftglDrawCalls(), 2u);  // the missing glyph is not drawn
}

TEST_F(Q7FontTest, Utf8Validity)
{
    Q7Font* f = Open(m_path, 32);
    ASSERT_NE(f, nullptr);
    struct Row { const char* name; const char* text; int count; } rows[] = {
        {"ascii", "abc", 3},
        {"mixed", "a\xEA\xB0\x80\xF0\x9F\x98\x80", 3},
        {"empty", "", 0},
        {"overlong", "\xC0\x80", -1},
        {"surrogate", "\xED\xA0\x80", -1},
        {"above max", "\xF4\x90\x80\x80", -1},
        {"lone continuation", "a\x80", -1},
        {"truncated", "\xE3\x81", -1},
        {"null", nullptr, -1},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(Q7Font::CheckUTF8TextIsValid(r.text), r.count >= 0) << r.name;
        EXPECT_EQ(f->GetCharCount(r.text), r.count) << r.name;
        // The start value 7 is never a right answer, so a call that leaves the count unwritten
        // fails. Empty and invalid text must both set it to 0.
        int n = 7;
        FontMetric* m = f->GetSimpleMetric(r.text, &n);
        EXPECT_EQ(m != nullptr, r.count > 0) << r.name;
        EXPECT_EQ(n, r.count > 0 ? r.count : 0) << r.name;
        delete[] m;
    }
}

}  // namespace
