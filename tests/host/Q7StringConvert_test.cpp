// @file Tests of the renderer library's text conversions.
#include "host/render/Q7StringConvert.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// A syllable takes two bytes here and three in UTF-8, so these 4 bytes grow to 6.
const char kHangulEucKr[] = "\xC7\xD1\xB1\xDB";     // two syllables in the legacy code page
const char kHangulUtf8[] = "\xED\x95\x9C\xEA\xB8\x80";

TEST(Q7StringConvert, LegacyCodePageToUtf8IsBoundedAtCharacters)
{
    // The size includes the terminator. Size 7 holds both syllables (6 + 1), size 6 leaves 5 bytes
    // and so one syllable, and size 3 leaves 2 bytes, too few for any.
    const struct {
        const char* name;
        const char* input;
        int size;
        const char* expected;
    } rows[] = {
        {"whole", kHangulEucKr, 16, kHangulUtf8},
        {"ASCII passes", "ab1", 16, "ab1"},
        {"exact room", kHangulEucKr, 7, kHangulUtf8},
        {"one syllable fits", kHangulEucKr, 6, "\xED\x95\x9C"},
        {"no syllable fits", kHangulEucKr, 3, ""},
        {"unreadable byte", "a\xFF" "b", 16, "a?b"},
        {"cut-short pair", "a\xC7", 16, "a?"},
    };
    for (const auto& row : rows) {
        char out[16];
        // The filler makes a missing terminator show up as a wrong string.
        memset(out, '#', sizeof(out));
        const int written = Q7StringConvert::MbsToUtf8(row.input, out, row.size);
        EXPECT_STREQ(out, row.expected) << row.name;
        EXPECT_EQ(written, static_cast<int>(strlen(row.expected))) << row.name;
        EXPECT_LT(written, row.size) << row.name;
    }
    char out[4] = "xyz";
    // A null input fails with -1 but still empties the buffer, so the old "xyz" cannot be taken
    // for a result.
    EXPECT_EQ(Q7StringConvert::MbsToUtf8(nullptr, out, 4), -1);
    EXPECT_STREQ(out, "");
    EXPECT_EQ(Q7StringConvert::MbsToUtf8("a", out, 4, "no-such-code-page"), -1);
}

TEST(Q7StringConvert, Utf8ToUtf16KeepsPairsWhole)
{
    // The literal is split because a hex escape takes in every hex digit that follows, and the
    // letter A is one.
    const char text[] = "\xED\x95\x9C" "A\xF0\x9F\x98\x80";  // syllable, letter, emoji
    // The emoji is U+1F600. Less 0x10000 that is 0xF600, whose upper and lower ten bits give the
    // pair 0xD83D, 0xDE00.
    const struct {
        int units;
        std::vector<unsigned short> expected;
    } rows[] = {
        {8, {0xD55C, 0x0041, 0xD83D, 0xDE00}},
        {4, {0xD55C, 0x0041, 0xD83D, 0xDE00}},
        {3, {0xD55C, 0x0041}},  // the pair does not fit: not split
        {1, {0xD55C}},
    };
    for (const auto& row : rows) {
        // One unit more than the stated room serves as a guard. Four units hold all four values,
        // so no terminator is added.
        std::vector<unsigned short> out(static_cast<size_t>(row.units) + 1, 0x7777);
        const int written = Q7StringConvert::Utf8ToUtf16(text, out.data(), row.units);
        ASSERT_EQ(written, static_cast<int>(row.expected.size())) << row.units;
        EXPECT_EQ(std::vector<unsigned short>(out.begin(), out.begin() + written), row.expected) << row.units;
        EXPECT_EQ(out[static_cast<size_t>(row.units)], 0x7777) << "wrote past " << row.units;
    }
    unsigned short out[4];
    // The unreadable byte becomes one replacement unit, so two units are written. A room of zero
    // is an error, not an empty result.
    EXPECT_EQ(Q7StringConvert::Utf8ToUtf16("a\xFF", out, 4), 2);
    EXPECT_EQ(out[1], 0xFFFD);
    EXPECT_EQ(Q7StringConvert::Utf8ToUtf16("a", out, 0), -1);
}

}  // namespace
