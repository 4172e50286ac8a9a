// @file Tests of the string class: slicing, search, replacement, bounded formatting, comparison and case.
#include <gtest/gtest.h>

#include <string>
#include <unordered_set>

#include "ui/Q7String.h"

// A start past the end, such as 7 in a six-byte text, gives an empty string, where
// std::string::substr would throw. A start equal to the length gives one too, and so does a
// negative start: it isn't moved up to 0.
TEST(Q7StringTest, MidTakesByteRanges) {
    const Q7String text("abcdef");
    // Of the negative counts here, -1 means "to the end" and -2 takes nothing. A count that
    // overshoots is cut at the end, so (2, 10) gives the same "cdef" as (2, -1).
    struct Row {
        int start, count;
        const char* expected;
    } rows[] = {
        {2, -1, "cdef"}, {2, 10, "cdef"}, {2, 0, ""}, {2, -2, ""}, {0, 3, "abc"},
        {6, -1, ""},     {6, 4, ""},      {7, 1, ""}, {-1, 2, ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(text.Mid(row.start, row.count), row.expected) << "Mid(" << row.start << ", " << row.count << ")";
}

// The search resumes after the text just inserted. With "a" to "aa", a rescan would find its own
// output again and never finish; here "aXa" becomes "aaXaa" in two steps. A null replacement
// deletes each match, while a null or empty mark matches nothing and returns 0.
TEST(Q7StringTest, ReplaceScansLeftToRightWithoutRescanning) {
    struct Row {
        const char* text;
        const char* from;
        const char* to;
        const char* expected;
        int count;
    } rows[] = {
        {"aaaa", "aa", "b", "bb", 2},
        {"aaa", "aa", "b", "ba", 1},
        {"banana", "a", nullptr, "bnn", 3},
        {"aXa", "a", "aa", "aaXaa", 2},
        {"##NAME## and ##NAME##", "##NAME##", "Kim", "Kim and Kim", 2},
        {"abc", "", "x", "abc", 0},
        {"abc", nullptr, "x", "abc", 0},
        {"abc", "z", "x", "abc", 0},
        {"", "a", "x", "", 0},
    };
    for (const Row& row : rows) {
        Q7String text(row.text);
        EXPECT_EQ(text.Replace(row.from, row.to), row.count) << row.text << " / " << (row.from ? row.from : "null");
        EXPECT_EQ(text, row.expected) << row.text << " / " << (row.from ? row.from : "null");
    }
}

// Each "x" turned into 1000 bytes adds 999, so the number of replacements made is the room left
// above 10000 bytes divided by 999, rounded down. One that would cross the bound is not made in
// part.
TEST(Q7StringTest, ReplaceGrowsATextNoFurtherThanTheLongestGrownText) {
    const std::size_t limit = Q7String::kLongestGrownText;
    const std::string longTo(1000, 'y');
    {
        // a short mark replaced by a long text in a long text: stops before the bound, later marks stay
        Q7String text(std::string(10000, 'x'));
        const int made = text.Replace("x", longTo.c_str());
        EXPECT_EQ(made, static_cast<int>((limit - 10000) / 999)) << "as many as fit";
        EXPECT_LE(text.size(), limit);
        EXPECT_EQ(text.size(), 10000u + 999u * static_cast<std::size_t>(made));
        // Ten untouched marks at the end show that work stops from the left and keeps the tail,
        // rather than cutting the text at the bound.
        EXPECT_EQ(text.substr(text.size() - 10), std::string(10, 'x')) << "the rest stays as it was";
    }
    {
        // a replacement that lands exactly on the bound is made
        Q7String text(std::string(limit - 4, 'a') + "#");
        // The text starts at limit - 3 bytes, and swapping one byte for four adds three, which is
        // exactly the limit.
        EXPECT_EQ(text.Replace("#", "bbbb"), 1);
        EXPECT_EQ(text.size(), limit);
        EXPECT_EQ(text.Replace("a", "cc"), 0) << "a full text grows no more";
        EXPECT_EQ(text.size(), limit);
    }
    {
        // replacements that do not grow the text are not bounded, even past the bound
        Q7String text(std::string(limit + 10, 'z'));
        // Two bytes become one, so the bound does not apply. The size check needs an even limit:
        // an odd one would leave a single "z" over.
        EXPECT_EQ(text.Replace("zz", "q"), static_cast<int>((limit + 10) / 2));
        EXPECT_EQ(text.size(), (limit + 10) / 2);
    }
}

// A negative start searches from 0, and a start past the end finds nothing. An empty needle is
// found at the start itself, so ("", 3) answers 3.
TEST(Q7StringTest, FindStringAnswersByteIndexOrMinusOne) {
    const Q7String text("hello world");
    struct Row {
        const char* needle;
        int start, expected;
    } rows[] = {{"o", 0, 4}, {"o", 5, 7}, {"o", 8, -1}, {"z", 0, -1}, {nullptr, 0, -1},
                {"o", 50, -1}, {"o", -3, 4}, {"", 3, 3}};
    for (const Row& row : rows)
        EXPECT_EQ(text.FindString(row.needle, row.start), row.expected)
            << (row.needle ? row.needle : "null") << " from " << row.start;
}

TEST(Q7StringTest, FormatProducesAtMost511BytesPerCall) {
    Q7String text("old");
    text.Format("%d-%s-%05.1f", 42, "x", 3.14159);
    EXPECT_EQ(text, "42-x-003.1");

    const std::string longText(600, 'y');
    text.Format("%s", longText.c_str());
    EXPECT_EQ(text, std::string(511, 'y'));

    text = "ab";
    // The cap is on the bytes one call formats, not on the whole text: 2 + 511 gives 513, and the
    // next call still adds its byte to make 514.
    text.AppendFormat("%s", longText.c_str());
    EXPECT_EQ(text, "ab" + std::string(511, 'y'));
    text.AppendFormat("%c", 'z');
    EXPECT_EQ(text.size(), 514u);

    // The string may be its own argument: the output is built aside first.
    text = "self";
    text.Format("[%s]", text.c_str());
    EXPECT_EQ(text, "[self]");
}

TEST(Q7StringTest, NullTextCountsAsEmpty) {
    // A typed null pointer, so that the calls below go to the const char* overloads. Building a
    // std::string from a null pointer is undefined, so the class has to handle it first.
    const char* none = nullptr;
    Q7String text(none);
    EXPECT_TRUE(text.empty());
    text = "abc";
    text.Append(none);
    EXPECT_EQ(text + none, "abc");
    EXPECT_EQ(text + Q7String("d"), "abcd");
    EXPECT_GT(text.Compare(none), 0);
    text = none;
    EXPECT_TRUE(text.empty());
}

// Upper case sorts before lower case in ASCII, so "Lobby" is less than "lobby"; a text is greater
// than its own prefix "Lob". Just the sign of the result is relied on.
TEST(Q7StringTest, CompareAndCompareNoCase) {
    const Q7String text("Lobby");
    EXPECT_EQ(text.Compare("Lobby"), 0);
    EXPECT_LT(text.Compare("lobby"), 0);
    EXPECT_GT(text.Compare("Lob"), 0);
    EXPECT_EQ(text.CompareNoCase("LOBBY"), 0);
    EXPECT_NE(text.CompareNoCase("lobbyx"), 0);
}

TEST(Q7StringTest, CaseChangesTouchOnlyAsciiLetters) {
    // The bytes of the Korean letters are all 0x80 or above and must come through unchanged, or
    // the UTF-8 would break. The space after \x80 also ends that escape: "abc" straight after it
    // would be read as more hex digits.
    Q7String text("\xED\x95\x9C\xEA\xB8\x80 abc XYZ 09_");  // Korean letters, then ASCII
    text.MakeUpper();
    EXPECT_EQ(text, "\xED\x95\x9C\xEA\xB8\x80 ABC XYZ 09_");
    text.MakeLower();
    EXPECT_EQ(text, "\xED\x95\x9C\xEA\xB8\x80 abc xyz 09_");
}

TEST(Q7StringTest, WorksAsStandardStringAndHashKey) {
    Q7String text(std::string("key"));
    const std::string& standard = text;
    EXPECT_EQ(standard, "key");
    const Q7String joined = text + std::string("s");  // stays a Q7String
    EXPECT_EQ(joined, "keys");
    // Needs a std::hash for Q7String itself, since the one for std::string is not picked up for
    // another type.
    std::unordered_set<Q7String> keys = {Q7String("key"), Q7String("other")};
    EXPECT_EQ(keys.count(text), 1u);
}
