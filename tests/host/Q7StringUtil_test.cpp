// @file Tests of the renderer library's string helpers: bounded formatting, compare, UTF-8 walking.
#include "host/render/Q7StringUtil.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

/// The text in a heap block of exactly its size, so a read past the terminator is caught.
std::vector<char> Exact(const char* text)
{
    return std::vector<char>(text, text + strlen(text) + 1);
}

TEST(Q7StringUtil, FormattingIsCutAndTerminated)
{
    // The limit includes the terminator, so 7 is the smallest that holds all of "abc-12". The
    // result is the number of characters stored: limit 2 gives 1, where the standard snprintf
    // would return the full length, 6.
    const struct {
        size_t limit;
        const char* expected;
        int written;
    } rows[] = {{1, "", 0}, {2, "a", 1}, {4, "abc", 3}, {7, "abc-12", 6}, {8, "abc-12", 6}, {64, "abc-12", 6}};
    for (const auto& row : rows) {
        char buffer[64];
        memset(buffer, '#', sizeof(buffer));
        EXPECT_EQ(Q7StringUtil::q7snprintf(buffer, row.limit, "%s-%d", "abc", 12), row.written) << row.limit;
        EXPECT_STREQ(buffer, row.expected) << row.limit;
        // The row with limit 64 has no byte of the buffer beyond its limit to look at.
        if (row.limit < sizeof(buffer)) {
            EXPECT_EQ(buffer[row.limit], '#') << "wrote past the limit " << row.limit;
        }
    }
    // With a limit of zero there is no room even for the terminator, so the single byte has to
    // stay as it was.
    char untouched = '#';
    EXPECT_EQ(Q7StringUtil::q7snprintf(&untouched, 0, "abc"), 0);
    EXPECT_EQ(untouched, '#');
    EXPECT_EQ(Q7StringUtil::q7snprintf(nullptr, 10, "abc"), 0);
}

TEST(Q7StringUtil, CopiesAreCutAndTerminated)
{
    // A null source is copied as an empty string.
    const struct {
        const char* source;
        size_t limit;
        const char* expected;
    } rows[] = {{"dice", 1, ""}, {"dice", 3, "di"}, {"dice", 5, "dice"}, {"dice", 64, "dice"}, {nullptr, 4, ""}};
    for (const auto& row : rows) {
        char buffer[64];
        memset(buffer, '#', sizeof(buffer));
        EXPECT_EQ(Q7StringUtil::q7strncpy(buffer, row.source, row.limit), buffer);
        EXPECT_STREQ(buffer, row.expected) << row.limit;
        // Looks at the byte right after the terminator, not the one at the limit. With "dice" and
        // 64 it is byte 5, which the standard strncpy would have filled with zero.
        EXPECT_EQ(buffer[strlen(row.expected) + 1], '#') << "wrote past the copy " << row.limit;
    }
    char untouched = '#';
    EXPECT_EQ(Q7StringUtil::q7strncpy(&untouched, "abc", 0), &untouched);
    EXPECT_EQ(untouched, '#');
    EXPECT_EQ(Q7StringUtil::q7strncpy(nullptr, "abc", 4), nullptr);
}

TEST(Q7StringUtil, CaseInsensitiveCompare)
{
    // Null compares equal to the empty string and below any other text. '[' and '{' are 0x20
    // apart, just like the two cases of a letter, so folding by that bit without checking for
    // letters would make them equal. The last bytes of the UTF-8 row, 0xA9 and 0x89, are 0x20
    // apart too.
    const struct {
        const char* a;
        const char* b;
        int sign;
    } rows[] = {
        {"Abc", "aBC", 0}, {"abc", "abd", -1}, {"b", "A", 1}, {"ab", "abc", -1}, {nullptr, "", 0},
        {nullptr, "a", -1}, {"a", nullptr, 1}, {"[", "{", -1},  // '[' is not a case of '{'
        {"\xC3\xA9", "\xC3\x89", 1},                             // UTF-8 bytes compare as they are
    };
    // Only the sign of the result is checked, so the size of the difference may change freely.
    auto sign = [](int v) { return (v > 0) - (v < 0); };
    for (const auto& row : rows) {
        EXPECT_EQ(sign(q7stricmp(row.a, row.b)), row.sign)
            << (row.a ? row.a : "(null)") << " vs " << (row.b ? row.b : "(null)");
    }
    // The first six characters, "hello " with its space, match apart from case. The seventh
    // compares 'w' with 't' and gives a positive result.
    EXPECT_EQ(q7strnicmp("HELLO world", "hello there", 6), 0);
    EXPECT_GT(q7strnicmp("HELLO world", "hello there", 7), 0);
    EXPECT_EQ(q7strnicmp("a", "b", 0), 0);
    EXPECT_EQ(q7strnicmp("ab", "AB", 10), 0) << "stops at the terminator";
}

TEST(Q7StringUtil, Utf8CountsAndIndexes)
{
    // The number of starts is also the expected character count. In a broken sequence every byte
    // counts as a character of its own: "a\xED\x95" lacks its last byte and gives the starts 0, 1
    // and 2.
    const struct {
        const char* name;
        const char* text;
        std::vector<int> starts;  ///< byte position of each character
    } rows[] = {
        {"empty", "", {}},
        {"Korean then ASCII", "\xED\x95\x9C\xEA\xB8\x80" "ab", {0, 3, 6, 7}},
        {"two-byte and four-byte", "\xC3\xA9\xF0\x9F\x98\x80" "x", {0, 2, 6}},
        {"sequence cut by the end", "a\xED\x95", {0, 1, 2}},
        {"sequence cut by ASCII", "\xE2(a", {0, 1, 2}},
        {"stray continuation bytes", "\x80\xBF", {0, 1}},
        {"impossible lead byte", "\xFF" "a", {0, 1}},
    };
    for (const auto& row : rows) {
        const std::vector<char> text = Exact(row.text);
        const int count = static_cast<int>(row.starts.size());
        EXPECT_EQ(q7UTF8CharNum(text.data()), count) << row.name;
        for (int n = 0; n < count; ++n) {
            EXPECT_EQ(q7UTF8CharIndex(text.data(), n), row.starts[static_cast<size_t>(n)]) << row.name << " #" << n;
            // The position after the last character is the length of the text, which is where the
            // terminator stands.
            const int next = n + 1 < count ? row.starts[static_cast<size_t>(n) + 1] : static_cast<int>(strlen(row.text));
            EXPECT_EQ(q7UTF8CharNextIndex(text.data(), row.starts[static_cast<size_t>(n)]), next)
                << row.name << " #" << n;
        }
        // An index equal to the count has no character and answers -1, not the position of the
        // terminator.
        EXPECT_EQ(q7UTF8CharIndex(text.data(), count), -1) << row.name << ": n equal to the count";
        EXPECT_EQ(q7UTF8CharIndex(text.data(), count + 5), -1) << row.name;
        const int end = static_cast<int>(strlen(row.text));
        // At the terminator the position no longer advances, so a loop over the text has to stop
        // on the terminator itself.
        EXPECT_EQ(q7UTF8CharNextIndex(text.data(), end), end) << row.name << ": at the terminator";
    }
    EXPECT_EQ(q7UTF8CharNum(nullptr), 0);
    EXPECT_EQ(q7UTF8CharIndex("abc", -1), -1);
    EXPECT_EQ(q7UTF8CharIndex(nullptr, 0), -1);
    // A position beyond the end comes back unchanged; it is neither advanced nor pulled back to 3.
    EXPECT_EQ(q7UTF8CharNextIndex("abc", 9), 9) << "past the end";
}

}  // namespace
