// @file Tests of the text scrambler: golden texts, round trips up to the longest text, refusals, the key setting.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "host/render/Q7Log.h"
#include "text/cUtil.h"

namespace {

// Byte i of a text is XORed with key[i mod 3]: "abc" is 61 62 63 in hex and becomes 70 40 50,
// which Base64 writes as cEBQ.
const unsigned char kTestKey[3] = {0x11, 0x22, 0x33};

// The step of 7 shares no factor with 26, so the letters run A, H, O, V, C and repeat only after
// 26 places. As 26 is no multiple of 3, a repeated letter meets a different key byte.
std::string Text(size_t length) {
    std::string text(length, '\0');
    for (size_t i = 0; i < length; ++i) text[i] = char('A' + (i * 7) % 26);
    return text;
}

// The key is static state of cUtil, so it is set before each test and cleared afterwards;
// otherwise a test's result could depend on the one before it.
class cUtilScrambleTest : public ::testing::Test {
protected:
    void SetUp() override { cUtil::SetScrambleKey(kTestKey); }
    void TearDown() override { cUtil::ClearScrambleKey(); }
};

}  // namespace

TEST_F(cUtilScrambleTest, GoldenTextsAreMarkerAndBase64OfXoredBytes) {
    // Expected values: standard Base64 (with padding) of each byte XORed with key[i mod 3].
    EXPECT_EQ(cUtil::encryptWithBase64("abc"), ">_<cEBQ");
    EXPECT_EQ(cUtil::encryptWithBase64("Orvith"), ">_<XlBFeFZb");
    EXPECT_EQ(cUtil::decryptWithBase64(">_<cEBQ"), "abc");
    EXPECT_EQ(cUtil::decryptWithBase64(">_<XlBFeFZb"), "Orvith");
}

TEST_F(cUtilScrambleTest, RoundTripsEveryLengthClassUpToTheLongestText) {
    // 6141 is the longest text whose scrambled form fits 8192 bytes; 6142 to 7168 need the larger buffer.
    for (size_t length : {size_t(1), size_t(2), size_t(3), size_t(4), size_t(100), size_t(6141), size_t(6142),
                          size_t(7000), size_t(7168)}) {
        const std::string text = Text(length);
        // Lengths 1, 2 and 3 cover two, one and no padding characters. The size check rounds up to
        // whole groups of three: 6141 bytes give 3 + 4 * 2047 = 8191 characters, 6142 give 8195.
        const std::string scrambled = cUtil::encryptWithBase64(text);
        ASSERT_EQ(scrambled.compare(0, 3, ">_<"), 0) << "length " << length;
        EXPECT_EQ(scrambled.size(), 3 + 4 * ((length + 2) / 3)) << "length " << length;
        EXPECT_EQ(cUtil::decryptWithBase64(scrambled), text) << "length " << length;
    }
    // The explicit length 4 is needed because the literal begins with a zero byte, which would
    // otherwise end the string at once.
    const std::string binary("\0\x11\xff\x22", 4);  // bytes that XOR to zero keep their place
    EXPECT_EQ(cUtil::decryptWithBase64(cUtil::encryptWithBase64(binary)), binary);
}

// A refusal is visible only as the unchanged input. The last row has 9564 Base64 characters, one
// group of four more than the 9560 that 7168 bytes produce, so it is refused for its length and
// not for its form.
TEST_F(cUtilScrambleTest, OtherTextsComeBackUnchanged) {
    struct Row {
        const char* name;
        std::string text;
        bool encrypt;
    } rows[] = {
        {"encrypt empty", "", true},
        {"encrypt 7169 bytes", Text(7169), true},
        {"decrypt without marker", "cEBQ", false},
        {"decrypt two bytes", ">_", false},
        {"decrypt marker only", ">_<", false},
        {"decrypt bad Base64", ">_<c@BQ", false},
        {"decrypt above the longest scrambled form", ">_<" + std::string(9564, 'A'), false},
    };
    for (const Row& row : rows) {
        const std::string out = row.encrypt ? cUtil::encryptWithBase64(row.text) : cUtil::decryptWithBase64(row.text);
        EXPECT_EQ(out, row.text) << row.name;
    }
}

TEST_F(cUtilScrambleTest, WithoutKeyTextsStayAsTheyAreAndOneLineIsLogged) {
    cUtil::ClearScrambleKey();
    EXPECT_FALSE(cUtil::HasScrambleKey());
    Q7LogCapture::Start();
    EXPECT_EQ(cUtil::encryptWithBase64("abc"), "abc");
    EXPECT_EQ(cUtil::decryptWithBase64(">_<cEBQ"), ">_<cEBQ");
    EXPECT_EQ(cUtil::encryptWithBase64("abc"), "abc");
    // Three calls in both directions went through without a key, yet a single line is expected.
    // The size is asserted first because lines[0] is read next.
    const std::vector<std::string> lines = Q7LogCapture::Stop();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("scramble key"), std::string::npos) << lines[0];
    cUtil::SetScrambleKey(kTestKey);
    EXPECT_TRUE(cUtil::HasScrambleKey());
    EXPECT_EQ(cUtil::decryptWithBase64(">_<cEBQ"), "abc");
}

TEST_F(cUtilScrambleTest, KeyFromEnvironmentNeedsSixHexDigits) {
    const char* saved = std::getenv("ORVITH_SCRAMBLE_KEY");
    // The value is copied because setenv and unsetenv may invalidate the pointer from getenv;
    // later that pointer is only compared with null.
    const std::string savedValue = saved ? saved : "";
    struct Row {
        const char* value;  // null: unset
        bool accepted;
    } rows[] = {{nullptr, false}, {"", false},        {"a1b2c", false},  {"a1b2c3d", false},
                {"a1b2cg", false}, {"0x1b2c", false}, {"a1B2c3", true}};
    for (const Row& row : rows) {
        // Each row starts from the known key, so a refused value must still give cEBQ. The
        // accepted a1B2c3 turns 61 62 63 into c0 d0 a0, which is wNCg. "0x1b2c" has six
        // characters, but x is no hex digit.
        cUtil::SetScrambleKey(kTestKey);
        if (row.value)
            setenv("ORVITH_SCRAMBLE_KEY", row.value, 1);
        else
            unsetenv("ORVITH_SCRAMBLE_KEY");
        EXPECT_EQ(cUtil::LoadScrambleKeyFromEnv(), row.accepted) << (row.value ? row.value : "(unset)");
        // A refused value keeps the key that was set.
        EXPECT_EQ(cUtil::encryptWithBase64("abc"), row.accepted ? ">_<wNCg" : ">_<cEBQ")
            << (row.value ? row.value : "(unset)");
    }
    // The loop uses only EXPECT checks, so a failing row doesn't leave the test before the
    // variable is put back.
    if (saved)
        setenv("ORVITH_SCRAMBLE_KEY", savedValue.c_str(), 1);
    else
        unsetenv("ORVITH_SCRAMBLE_KEY");
}
