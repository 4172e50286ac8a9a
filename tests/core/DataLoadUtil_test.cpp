// @file Tests of the data-load helpers: error names and the JSON transfer write callback.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/DataLoadUtil.h"

// Codes 0, 5 and -1 lie just outside the named range 1 to 4 and share one fallback. The texts are
// compared character by character, including their mix of blanks and underscores.
TEST(DataLoadUtilTest, LoadErrorNames) {
    const struct {
        int code;
        const char* text;
    } rows[] = {{1, "NULL KEY"}, {2, "NULL_VALUE"}, {3, "DUPL_KEY"}, {4, "CONTAIN_SPACE_IN_KEY"},
                {0, "UNKOWN"},   {5, "UNKOWN"},     {-1, "UNKOWN"}};
    for (const auto& row : rows) EXPECT_STREQ(getLoadErrorString(row.code), row.text) << "code " << row.code;
}

TEST(DataLoadUtilTest, WriteCallbackAppendsAndCountsBytes) {
    // The text starts non-empty to show that chunks are appended. Each part holds six characters,
    // and size times count (2 * 3, then 1 * 6) leaves out the closing zero byte.
    std::string text = "{";
    char part1[] = "\"a\":1,";
    char part2[] = "\"b\":2}";
    EXPECT_EQ(write_JSONScriptData(part1, 2, 3, &text), 6u);
    EXPECT_EQ(write_JSONScriptData(part2, 1, 6, &text), 6u);
    EXPECT_EQ(text, "{\"a\":1,\"b\":2}");

    const struct {
        const char* name;
        char* data;
        size_t size, count;
        std::string* target;
    } refused[] = {
        {"null data", nullptr, 1, 1, &text},
        {"zero size", part1, 0, 4, &text},
        {"zero count", part1, 4, 0, &text},
        {"null text", part1, 1, 4, nullptr},
        {"overflowing product", part1, SIZE_MAX / 2, 3, &text},
    };
    // A refused call returns 0 and leaves the collected text as it was. The last row's product
    // does not fit in size_t, so it must be caught before it is used as a length.
    for (const auto& row : refused) {
        EXPECT_EQ(write_JSONScriptData(row.data, row.size, row.count, row.target), 0u) << row.name;
        EXPECT_EQ(text, "{\"a\":1,\"b\":2}") << row.name;
    }
}

TEST(DataLoadUtilTest, WriteCallbackStopsADocumentAtItsSizeBound) {
    // With four bytes free, a chunk of five is refused whole rather than cut, 2 * 2 fills the
    // document exactly, and one more byte is refused.
    std::string document(kMaxJSONScriptBytes - 4, ' ');
    char chunk[] = "12345";
    EXPECT_EQ(write_JSONScriptData(chunk, 1, 5, &document), 0u) << "one byte past the bound";
    EXPECT_EQ(document.size(), kMaxJSONScriptBytes - 4) << "nothing of the refused chunk is kept";
    EXPECT_EQ(write_JSONScriptData(chunk, 2, 2, &document), 4u) << "up to the bound";
    EXPECT_EQ(document.size(), kMaxJSONScriptBytes);
    EXPECT_EQ(write_JSONScriptData(chunk, 1, 1, &document), 0u) << "a full document takes nothing more";
}
