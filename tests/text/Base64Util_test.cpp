// @file Tests of the Base64 codec of the program's own bit order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/Base64Util.h"

namespace {

// Checks the Base64 codec with fixed pairs, round trips by length and refused input. The low six
// bits of the first byte make the first character, and no padding is written: 0xFF gives '/' (63)
// for its low six bits and 'D' (3) for the two left over.
std::vector<unsigned char> Bytes(std::initializer_list<int> values) {
    std::vector<unsigned char> out;
    for (int v : values) out.push_back((unsigned char)v);
    return out;
}

}  // namespace

TEST(Base64UtilTest, EncodesLeastSignificantBitsFirstWithoutPadding) {
    struct Row {
        const char* name;
        std::vector<unsigned char> data;
        const char* text;
    } rows[] = {
        {"one set bit", Bytes({0x01, 0x00, 0x00}), "BAAA"},
        {"one byte", Bytes({0xFF}), "/D"},
        {"two bytes", Bytes({0x01, 0x02}), "BIA"},
        {"all ones", Bytes({0xFF, 0xFF, 0xFF}), "////"},
        {"four bytes", Bytes({0x00, 0x00, 0x00, 0x3F}), "AAAA/A"},
    };
    for (const Row& row : rows) {
        // The old text must be replaced, not appended to.
        std::string out = "old";
        ASSERT_TRUE(base64encoding(row.data.data(), int(row.data.size()), out)) << row.name;
        EXPECT_EQ(out, row.text) << row.name;
        std::vector<unsigned char> back;
        ASSERT_TRUE(base64decoding(out.c_str(), int(out.size()), back)) << row.name;
        EXPECT_EQ(back, row.data) << row.name;
    }
}

TEST(Base64UtilTest, RoundTripsEveryLengthUpToThreeBlocks) {
    std::vector<unsigned char> data;
    for (int length = 1; length <= 12; ++length) {
        // One byte is added per pass, so data.size() equals length. The cast wraps: length 7 gives
        // 270, stored as 14.
        data.push_back((unsigned char)(length * 37 + 11));
        std::string text;
        ASSERT_TRUE(base64encoding(data.data(), length, text)) << "length " << length;
        // Bits rounded up to whole six-bit characters: 1 byte gives 13 / 6 = 2, 3 bytes give 29 /
        // 6 = 4.
        EXPECT_EQ(int(text.size()), (8 * length + 5) / 6) << "length " << length;
        std::vector<unsigned char> back;
        ASSERT_TRUE(base64decoding(text.c_str(), int(text.size()), back)) << "length " << length;
        EXPECT_EQ(back, data) << "length " << length;
    }
}

TEST(Base64UtilTest, RefusesBadInputAndLeavesOutputUntouched) {
    const unsigned char byte = 1;
    std::string text = "keep";
    EXPECT_FALSE(base64encoding(&byte, 0, text));
    EXPECT_FALSE(base64encoding(nullptr, 3, text));
    EXPECT_EQ(text, "keep");

    struct Row {
        const char* name;
        const char* text;
        int length;
    } rows[] = {
        {"empty", "", 0},
        {"length 5", "AAAAA", 5},
        {"length 1", "A", 1},
        {"padding character", "AA==", 4},
        {"space", "AA A", 4},
        {"null", nullptr, 4},
    };
    // Lengths 1 and 5 leave one character over, whose six bits cannot fill a byte. The preset 7
    // shows that a refusal does not clear the output.
    for (const Row& row : rows) {
        std::vector<unsigned char> out = Bytes({7});
        EXPECT_FALSE(base64decoding(row.text, row.length, out)) << row.name;
        EXPECT_EQ(out, Bytes({7})) << row.name;
    }
}

TEST(Base64UtilTest, DecodesLengthTwoToOneByte) {
    std::vector<unsigned char> out;
    ASSERT_TRUE(base64decoding("/D", 2, out));
    // Two characters carry 12 bits: one byte and four spare bits.
    EXPECT_EQ(out, Bytes({0xFF}));
}
