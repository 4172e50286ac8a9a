// @file Tests of the JNI helper without a Java VM: empty answers and the UTF-8 / UTF-16 conversions.
#include "host/engine/JniHelper.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Runs the JNI helper in a process where no Java VM is registered, so each lookup has to answer
// null, false or an empty string instead of calling into JNI. The two conversion tests need no VM:
// they pass pointer and length pairs through utf8ToUtf16 and utf16ToUtf8 and compare the results
// with tables of rows. The first table also sends its UTF-16 result back through utf16ToUtf8,
// which ties the two directions together for well-formed input.
TEST(JniHelperNoVm, EveryLookupAndConversionAnswersEmpty) {
    // A fatal check, because the answers expected below hold only while no VM is set.
    ASSERT_EQ(gfx::JniHelper::getJavaVM(), nullptr);
    EXPECT_EQ(gfx::JniHelper::getEnv(), nullptr);
    EXPECT_EQ(gfx::JniHelper::findClass("kr/co/ravnio/utils/Device"), nullptr);

    gfx::JniMethodInfo info;
    info.env = reinterpret_cast<JNIEnv*>(0x1);  // stale content must be cleared
    EXPECT_FALSE(gfx::JniHelper::getStaticMethodInfo(info, "kr/co/ravnio/utils/Device", "GetMemory", "()I"));
    EXPECT_EQ(info.env, nullptr);
    EXPECT_EQ(info.classID, nullptr);
    EXPECT_EQ(info.methodID, nullptr);
    EXPECT_FALSE(gfx::JniHelper::getStaticMethodInfo(info, nullptr, nullptr, nullptr));

    EXPECT_EQ(gfx::JniHelper::jstring2string(nullptr), "");
    EXPECT_EQ(gfx::JniHelper::newStringUTF("text"), nullptr);
    EXPECT_EQ(gfx::JniHelper::newStringArray(nullptr, {"a"}), nullptr);
    EXPECT_FALSE(gfx::JniHelper::clearException(nullptr));
}

struct Utf8Case {
    const char* name;        ///< row name
    std::string utf8;        ///< input bytes
    std::u16string utf16;    ///< expected units
    // False for each row with a replacement: "\xFF" becomes U+FFFD, which encodes as EF BF BD and
    // not as the input byte.
    bool roundTrips;         ///< whether utf16ToUtf8 gives the input back
};

TEST(JniHelperNoVm, Utf8ToUtf16ReplacesEachBadSequence) {
    // A truncated but so far valid start counts as one bad sequence, so E2 82 gives one U+FFFD.
    // Where the second byte can't follow the lead byte, each byte is replaced by itself: E0 80 AF
    // gives three.
    const Utf8Case cases[] = {
        {"empty", "", u"", true},
        {"ascii", "abc", u"abc", true},
        {"nul inside", std::string("a\0b", 3), std::u16string(u"a\0b", 3), true},
        {"two-byte", "\xC3\xA9", u"\u00E9", true},
        {"hangul", "\xED\x95\x9C\xEA\xB8\x80", u"\uD55C\uAE00", true},
        {"last before surrogates", "\xED\x9F\xBF", u"\uD7FF", true},
        {"emoji", "\xF0\x9F\x98\x80", u"\U0001F600", true},
        {"highest code point", "\xF4\x8F\xBF\xBF", u"\U0010FFFF", true},
        {"lone continuation", "\x80x", u"\uFFFDx", false},
        {"truncated three-byte at end", "a\xE2\x82", u"a\uFFFD", false},
        {"truncated four-byte then ascii", "\xF0\x9F\x98z", u"\uFFFDz", false},
        {"overlong two-byte", "\xC0\xAF", u"\uFFFD\uFFFD", false},
        {"overlong three-byte", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD", false},
        {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD", false},
        {"above U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD", false},
        {"invalid lead byte", "\xFF", u"\uFFFD", false},
    };
    for (const Utf8Case& row : cases) {
        std::u16string units = gfx::JniHelper::utf8ToUtf16(row.utf8.data(), row.utf8.size());
        EXPECT_EQ(units, row.utf16) << row.name;
        std::string back = gfx::JniHelper::utf16ToUtf8(units.data(), units.size());
        if (row.roundTrips) {
            EXPECT_EQ(back, row.utf8) << row.name;
        }
    }
    // A null pointer gives an empty result even with a length other than zero.
    EXPECT_TRUE(gfx::JniHelper::utf8ToUtf16(nullptr, 5).empty());
}

TEST(JniHelperNoVm, Utf16ToUtf8ReplacesLoneSurrogates) {
    struct Case {
        const char* name;
        std::u16string utf16;
        std::string utf8;
    };
    const Case cases[] = {
        {"pair", u"\U0001F600", "\xF0\x9F\x98\x80"},
        {"lone high at end", std::u16string(1, char16_t(0xD83D)), "\xEF\xBF\xBD"},
        {"lone low", std::u16string{char16_t(0xDE00), u'a'}, "\xEF\xBF\xBD" "a"},
        {"reversed pair", std::u16string{char16_t(0xDE00), char16_t(0xD83D)}, "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"high then ascii", std::u16string{char16_t(0xD83D), u'b'}, "\xEF\xBF\xBD" "b"},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(gfx::JniHelper::utf16ToUtf8(row.utf16.data(), row.utf16.size()), row.utf8) << row.name;
    }
}

}  // namespace
