// @file Tests of the scrambled script format: header rules, Base64 body, key setting and round trips.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "script/CLuaEncodeFunc.h"

namespace {

// The same three bytes as the accepted hex texts in the last test, so a body encoded under this
// key decodes again once the setting is loaded.
const unsigned char kKey[3] = {0x5A, 0xC3, 0x17};

// The key is static state shared by the whole process. It is set before and cleared after each
// test so that none depends on what another left behind.
class CLuaEncodeFuncTest : public ::testing::Test {
protected:
    void SetUp() override { CLuaEncodeFunc::SetScriptKey(kKey); }
    void TearDown() override { CLuaEncodeFunc::ClearScriptKey(); }

    static std::string header() {
        const stLuaScriptHeader h = CLuaEncodeFunc::createHeaderInfo();
        return std::string(reinterpret_cast<const char*>(&h), sizeof(h));
    }
    static bool check(const std::string& data) {
        return CLuaEncodeFunc::checkHeaderInfo(reinterpret_cast<const unsigned char*>(data.data()), data.size());
    }
};

}  // namespace

TEST_F(CLuaEncodeFuncTest, TheHeaderHasItsFixedBytes) {
    // All bytes are zero except the header size in byte 0, the version in byte 4 and the marker
    // from byte 12. The cast is needed because 128 does not fit a signed char.
    std::string expected(128, '\0');
    expected[0] = static_cast<char>(128);
    expected[4] = 1;
    std::memcpy(&expected[12], "LUAC", 4);
    EXPECT_EQ(header(), expected);
}

TEST_F(CLuaEncodeFuncTest, EachHeaderRuleBrokenAloneMakesThePlainFormat) {
    struct Row {
        const char* name;
        size_t offset;   // byte to change (ignored for "short")
        char value;
        bool scrambled;
    };
    // Byte 3 is the high byte of the four-byte size, so changing it shows that the whole number is
    // compared. Byte 16 follows the four marker letters and must stay zero.
    const Row rows[] = {
        {"valid", 0, 0, true},
        {"header size 129", 0, static_cast<char>(129), false},
        {"header size high byte", 3, 1, false},
        {"version 2", 4, 2, false},
        {"reserved 1", 8, 1, false},
        {"marker letter", 13, 'X', false},
        {"marker without its zero byte", 16, 'X', false},
        {"reserved tail is not read", 17, 'Z', true},
        {"last header byte is not read", 127, 'Z', true},
    };
    for (const Row& row : rows) {
        std::string data = header() + "body";
        // The first row has neither offset nor value, so the header stays as built.
        if (row.offset || row.value) data[row.offset] = row.value;
        EXPECT_EQ(check(data), row.scrambled) << row.name;
    }
    EXPECT_TRUE(check(header())) << "exactly the header";
    EXPECT_FALSE(check(header().substr(0, 127))) << "fewer than 128 bytes";
    EXPECT_FALSE(check("LUAC")) << "the marker alone";
    // The length of 200 would satisfy the size rule, so the null pointer has to be caught on its
    // own.
    EXPECT_FALSE(CLuaEncodeFunc::checkHeaderInfo(nullptr, 200));
}

TEST_F(CLuaEncodeFuncTest, EncodingRoundTripsAndThreeBytesGiveFourCharacters) {
    EXPECT_EQ(CLuaEncodeFunc::encode("abc").size(), 4u);
    EXPECT_EQ(CLuaEncodeFunc::encode(""), "");
    EXPECT_EQ(CLuaEncodeFunc::decryptWithBase64(""), "");
    // Lengths 1, 2 and 1000 are not multiples of three and need Base64 padding; the 0xFF bytes
    // cover values above 127.
    for (const std::string& text : {std::string("x"), std::string("ab"), std::string("print('hello')\n"),
                                   std::string(1000, '\xff'), std::string("local t = {1, 2, 3}\r\nreturn t")}) {
        const std::string body = CLuaEncodeFunc::encode(text);
        EXPECT_EQ(body.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
                  std::string::npos);
        EXPECT_NE(body, text);
        EXPECT_EQ(CLuaEncodeFunc::decryptWithBase64(body), text);
        // The file is the header followed by the body, and decode takes both, unlike
        // decryptWithBase64, which takes the body alone.
        const std::string file = CLuaEncodeFunc::makeScrambledFile(text);
        EXPECT_TRUE(check(file));
        EXPECT_EQ(CLuaEncodeFunc::decode(reinterpret_cast<const unsigned char*>(file.data()), file.size()), text);
    }
}

TEST_F(CLuaEncodeFuncTest, TheBodyEndsAtAZeroByteAndAnEmptyBodyDecodesToNothing) {
    const std::string file = CLuaEncodeFunc::makeScrambledFile("return 1");
    // The text after the zero byte is not Base64, so reading past the end would spoil the result.
    std::string withTail = file + std::string(1, '\0') + "garbage";
    EXPECT_EQ(CLuaEncodeFunc::decode(reinterpret_cast<const unsigned char*>(withTail.data()), withTail.size()),
              "return 1");
    // A line end added after the body is tolerated, though neither character belongs to the Base64
    // alphabet.
    std::string withLineEnd = file + "\r\n";
    EXPECT_EQ(CLuaEncodeFunc::decode(reinterpret_cast<const unsigned char*>(withLineEnd.data()), withLineEnd.size()),
              "return 1");
    const std::string empty = header();
    EXPECT_EQ(CLuaEncodeFunc::decode(reinterpret_cast<const unsigned char*>(empty.data()), empty.size()), "");
    EXPECT_EQ(CLuaEncodeFunc::decryptWithBase64("not base64!"), "") << "a body that is not Base64";
}

TEST_F(CLuaEncodeFuncTest, TheKeyComesFromTheSettingAndAnotherKeyGivesOtherBytes) {
    const std::string body = CLuaEncodeFunc::encode("print(1)");
    const unsigned char other[3] = {1, 2, 3};
    CLuaEncodeFunc::SetScriptKey(other);
    // A wrong key is not reported; it just yields other bytes.
    EXPECT_NE(CLuaEncodeFunc::decryptWithBase64(body), "print(1)");

    const char* saved = std::getenv("ORVITH_SCRIPT_KEY");
    // Copied into a string because the pointer from getenv may no longer be valid after setenv.
    const std::string savedValue = saved ? saved : "";
    const struct {
        const char* value;  // null: unset
        bool accepted;
    } rows[] = {{"5ac317", true}, {"5AC317", true}, {"5ac31", false}, {"5ac3170", false}, {"5ac3zz", false},
                {nullptr, false}};
    for (const auto& row : rows) {
        // Without this, the key accepted by an earlier row would still be set and a refused text
        // would appear to have loaded.
        CLuaEncodeFunc::ClearScriptKey();
        if (row.value) setenv("ORVITH_SCRIPT_KEY", row.value, 1);
        else unsetenv("ORVITH_SCRIPT_KEY");
        EXPECT_EQ(CLuaEncodeFunc::LoadScriptKeyFromEnv(), row.accepted) << (row.value ? row.value : "unset");
        EXPECT_EQ(CLuaEncodeFunc::HasScriptKey(), row.accepted);
        if (row.accepted) {
            // Decoding the earlier body proves that the hex digits, in either case, became the
            // right bytes.
            EXPECT_EQ(CLuaEncodeFunc::decryptWithBase64(body), "print(1)");
        }
    }
    if (saved) setenv("ORVITH_SCRIPT_KEY", savedValue.c_str(), 1);
    else unsetenv("ORVITH_SCRIPT_KEY");

    CLuaEncodeFunc::ClearScriptKey();
    EXPECT_EQ(CLuaEncodeFunc::encryptWithBase64("abc"), "abc") << "no key: unchanged";
}
