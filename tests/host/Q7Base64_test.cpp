// @file Tests of the renderer library's Base64 codec.
#include "host/render/Q7Base64.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

TEST(Q7Base64, StandardVectorsBothWays)
{
    const struct {
        const char* plain;
        const char* encoded;
    } rows[] = {
        {"", ""},           {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& row : rows) {
        const int plainLength = static_cast<int>(strlen(row.plain));
        const int encodedLength = static_cast<int>(strlen(row.encoded));
        char text[32];
        // Filled with a visible character, so a missing terminator makes the string comparison
        // below fail.
        memset(text, 'X', sizeof(text));
        // The returned length leaves out the terminator, though the encoder writes one when there
        // is room.
        ASSERT_EQ(base64encode(reinterpret_cast<const unsigned char*>(row.plain), plainLength, text,
                               static_cast<int>(sizeof(text))),
                  encodedLength)
            << row.plain;
        EXPECT_STREQ(text, row.encoded) << row.plain;

        unsigned char bytes[32];
        ASSERT_EQ(base64decode(row.encoded, encodedLength, bytes, static_cast<int>(sizeof(bytes))), plainLength)
            << row.encoded;
        // Built from pointer and length, because the decoder's output is bytes and not a
        // terminated string.
        EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes), static_cast<size_t>(plainLength)), row.plain);
    }
}

TEST(Q7Base64, EveryByteValueRoundTrips)
{
    std::vector<unsigned char> bytes(256);
    for (int i = 0; i < 256; ++i) {
        bytes[static_cast<size_t>(i)] = static_cast<unsigned char>(255 - i);
    }
    std::vector<char> text(400);
    const int length = base64encode(bytes.data(), 256, text.data(), static_cast<int>(text.size()));
    // 256 bytes are 85 groups of three and one byte over: 85 * 4 + 4 = 344.
    ASSERT_EQ(length, 344);
    std::vector<unsigned char> back(256);
    ASSERT_EQ(base64decode(text.data(), length, back.data(), 256), 256);
    EXPECT_EQ(back, bytes);
}

TEST(Q7Base64, EveryLengthEncodesAsItsSextetsAndPadding)
{
    // The text written from the definition, sextet by sextet: the encoder's wide steps and its tail
    // must give it for every length (the steps change at multiples of 3 and 6 and at 8 bytes left).
    const auto reference = [](const std::vector<unsigned char>& bytes) {
        const char* alphabet = base64Alphabet();
        std::string text;
        // Steps through the input six bits at a time, highest bit first. The byte 0x66 gives
        // 011001 = 25, 'Z', then 10 filled up to 100000 = 32, 'g', and two padding characters.
        for (size_t bit = 0; bit < bytes.size() * 8; bit += 6) {
            unsigned value = 0;
            for (size_t k = bit; k < bit + 6; ++k) {
                // Bits past the end count as zero. Bit 9, for example, is in byte 1 and is shifted
                // down by 6.
                const unsigned set = k < bytes.size() * 8 ? (bytes[k / 8] >> (7 - k % 8)) & 1u : 0u;
                value = value << 1 | set;
            }
            text += alphabet[value];
        }
        while (text.size() % 4 != 0) text += '=';
        return text;
    };
    std::vector<unsigned char> bytes;
    for (int length = 0; length <= 70; ++length) {
        // The exact room for the text and its terminator: length 4 gives (4 + 2) / 3 * 4 + 1 = 9.
        std::vector<char> text(static_cast<size_t>(length + 2) / 3 * 4 + 1, '#');
        const int written = base64encode(bytes.data(), length, text.data(), static_cast<int>(text.size()));
        ASSERT_EQ(written, static_cast<int>(text.size()) - 1) << length;
        EXPECT_EQ(std::string(text.data()), reference(bytes)) << length;
        // Added after the check, so the vector always holds exactly `length` bytes when it is
        // encoded; the first pass encodes an empty one.
        bytes.push_back(static_cast<unsigned char>(length * 97 + 61));
    }
}

TEST(Q7Base64, EncodeRespectsCapacity)
{
    const unsigned char input[] = {'f', 'o', 'o', 'b'};
    // Exactly the characters, no room for the terminator: written, not terminated.
    char exact[9];
    // A guard just past the capacity handed over, to show that the encoder stops at 8.
    exact[8] = '#';
    EXPECT_EQ(base64encode(input, 4, exact, 8), 8);
    EXPECT_EQ(std::string(exact, 8), "Zm9vYg==");
    EXPECT_EQ(exact[8], '#');

    char small[8];
    memset(small, '#', sizeof(small));
    // Eight characters are needed and seven are allowed. Zero and negative answers both count as
    // refusal.
    EXPECT_LE(base64encode(input, 4, small, 7), 0);
    EXPECT_LE(base64encode(nullptr, 4, small, 8), 0);
    EXPECT_LE(base64encode(input, -1, small, 8), 0);
}

TEST(Q7Base64, DecodeRefusesWhatTheEncoderNeverWrites)
{
    // Two rows turn on leftover bits: 'h' is 33, 100001, whose low four bits must be zero before
    // two pads, and '9' is 61, 111101, whose low two bits must be zero before one pad. In the last
    // row, eight characters hold six bytes but only five fit.
    const struct {
        const char* name;
        const char* text;
        int capacity;
    } rows[] = {
        {"length not a multiple of 4", "Zg=", 8},
        {"length 5", "Zm9vY", 8},
        {"padding inside", "Zg=A", 8},
        {"padding in an inner group", "Zg==Zm8=", 8},
        {"three padding characters", "Z===", 8},
        {"no data before padding", "====", 8},
        {"character outside the alphabet", "Zm9v!A==", 8},
        {"URL-safe alphabet", "Zm-_", 8},
        {"white space", "Zm9 ", 8},
        {"unused bits set (two pads)", "Zh==", 8},
        {"unused bits set (one pad)", "Zm9=", 8},
        {"output too small", "Zm9vYmFy", 5},
    };
    for (const auto& row : rows) {
        unsigned char out[8];
        EXPECT_LE(base64decode(row.text, static_cast<int>(strlen(row.text)), out, row.capacity), 0) << row.name;
    }
    unsigned char out[4];
    EXPECT_LE(base64decode(nullptr, 4, out, 4), 0);
    EXPECT_EQ(base64decode("Zm9v", 4, out, 3), 3) << "exact capacity is enough";
}

}  // namespace
