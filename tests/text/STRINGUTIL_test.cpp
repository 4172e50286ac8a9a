// @file Tests of the string utilities: marker replacement, formatting, trimming, case, splitting, time texts.
#include "text/STRINGUTIL.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "StringTableFileWriter.h"
#include "StringTableTestFixture.h"
#include "text/cStringTable.h"

namespace {

// Runs the string helpers over tables of small inputs, with null, empty and multibyte text among
// them, and compares the exact result. Several helpers work on the caller's string, so this
// wrapper takes its text by value and each row starts from a fresh copy. The time texts come from
// the shared string table instead: their fixture writes a table file, loads it before each test
// and purges it afterwards.
std::string Replaced(std::string text, const char* marker, const char* value) {
    return STRINGUTIL::replace(text, marker, value);
}

}  // namespace

TEST(StringUtilTest, ReplacesEveryMarkerOnce) {
    struct Row {
        const char* name;
        const char* text;
        const char* marker;
        const char* value;
        const char* result;
    } rows[] = {
        {"plain", "##NAME## wins", "##NAME##", "Ann", "Ann wins"},
        {"every occurrence", "##A##-##A####A##", "##A##", "b", "b-bb"},
        {"empty value is one space", "[##NAME##]", "##NAME##", "", "[ ]"},
        {"inserted value not searched again", "hi ##NAME##!", "##NAME##", "x##NAME##", "hi x##NAME##!"},
        {"null value", "##NAME##", "##NAME##", nullptr, "##NAME##"},
        {"null marker", "##NAME##", nullptr, "x", "##NAME##"},
        {"empty marker", "abc", "", "x", "abc"},
        {"no marker in text", "abc", "##X##", "x", "abc"},
        {"multibyte value", "##N##!", "##N##", "\xEC\x95\x88", "\xEC\x95\x88!"},
    };
    // In "##A##-##A####A##" two markers touch. The search goes on right behind each replaced
    // marker, so the four # in the middle end one marker and begin the next, which gives "b-bb".
    for (const Row& row : rows) EXPECT_EQ(Replaced(row.text, row.marker, row.value), row.result) << row.name;

    std::string text = "##V##";
    // The assignment sets the string back to the bare marker and passes that same string on, so no
    // row sees the value put in by the row before.
    EXPECT_EQ(STRINGUTIL::replace(text = "##V##", "##V##", -5), "-5");
    // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold, so a detour
    // through floating point would change the last digit. int64_t is long on some platforms and
    // long long on others, so this row and the next may pick different overloads.
    EXPECT_EQ(STRINGUTIL::replace(text = "##V##", "##V##", static_cast<int64_t>(9007199254740993LL)), "9007199254740993");
    EXPECT_EQ(STRINGUTIL::replace(text = "##V##", "##V##", -9007199254740993LL), "-9007199254740993");
    // The value lies above INT32_MAX; printed as a signed int it would come out negative.
    EXPECT_EQ(STRINGUTIL::replace(text = "##V##", "##V##", 4000000000u), "4000000000");
    EXPECT_EQ(STRINGUTIL::replace(text = "##V##", "##V##", 3.14159f), "3.1");
    // Floating values keep one decimal and are rounded, not cut: 2.75 gives 2.8.
    EXPECT_EQ(STRINGUTIL::replace(text = "##V##", "##V##", 2.75), "2.8");
    EXPECT_EQ(STRINGUTIL::replace(text = "##V##", "##V##", std::string("s")), "s");
    EXPECT_EQ(STRINGUTIL::replacef(text = "a##V##b", "##V##", "%03d/%s", 7, "x"), "a007/xb");
}

TEST(StringUtilTest, PrintfIntoAStringHasTheExactLength) {
    std::string text = "old";
    EXPECT_EQ(STRINGUTIL::stringToPrintf(text, "%s-%d", "a", 12), "a-12");
    EXPECT_EQ(text.size(), 4u);
    const std::string longText(3000, 'q');
    STRINGUTIL::stringToPrintf(text, "<%s>", longText.c_str());
    EXPECT_EQ(text, "<" + longText + ">") << "no fixed buffer limit";
    STRINGUTIL::stringToPrintf(text, "%s", "");
    EXPECT_TRUE(text.empty());
    // Filled again first, so that the empty result below can only come from the call with the null
    // format.
    text = "old";
    STRINGUTIL::stringToPrintf(text, nullptr);
    EXPECT_TRUE(text.empty());
}

TEST(StringUtilTest, CaseAndTrimming) {
    // The two escaped bytes are one UTF-8 letter and must pass through unchanged. The brace is the
    // character right after z, which catches a letter range that is one too long. The escape ends
    // at Z because Z is no hex digit; a letter from a to f there would be read as part of it.
    std::string text = "abc\xC3\xA4Z1{";
    EXPECT_EQ(STRINGUTIL::make_upper(text), "ABC\xC3\xA4Z1{") << "ASCII letters only";
    EXPECT_EQ(STRINGUTIL::make_lower(text), "abc\xC3\xA4z1{");
    EXPECT_EQ(STRINGUTIL::getUpper("mix Ed"), "MIX ED");
    EXPECT_EQ(STRINGUTIL::getUpper(nullptr), "");
    EXPECT_EQ(STRINGUTIL::_touppercase('q'), 'Q');
    EXPECT_EQ(STRINGUTIL::_touppercase('@'), '@');
    EXPECT_EQ(STRINGUTIL::_tolowercase('Q'), 'q');
    EXPECT_EQ(STRINGUTIL::_tolowercase('['), '[');

    struct Row {
        const char* name;
        // The lambdas capture nothing, so they convert to this plain function pointer, and the
        // by-value text gives each trim its own string to work on.
        std::string (*trim)(std::string, const char*);
        const char* text;
        const char* chars;
        const char* result;
    } rows[] = {
        {"rtrim", [](std::string s, const char* c) { return STRINGUTIL::rtrim(s, c); }, "  a b  ", " ", "  a b"},
        {"ltrim", [](std::string s, const char* c) { return STRINGUTIL::ltrim(s, c); }, "  a b  ", " ", "a b  "},
        {"trim", [](std::string s, const char* c) { return STRINGUTIL::trim(s, c); }, "  a b  ", " ", "a b"},
        {"trim a set", [](std::string s, const char* c) { return STRINGUTIL::trim(s, c); }, "xyaxby", "xy", "axb"},
        {"trim everything", [](std::string s, const char* c) { return STRINGUTIL::trim(s, c); }, "   ", " ", ""},
        {"trim with null set", [](std::string s, const char* c) { return STRINGUTIL::trim(s, c); }, " a ", nullptr, " a "},
    };
    // The characters form a set, not a prefix: "xyaxby" loses x and y at the front and y at the
    // back, while the x between a and b stays. A null set trims nothing.
    for (const Row& row : rows) EXPECT_EQ(row.trim(row.text, row.chars), row.result) << row.name;
}

TEST(StringUtilTest, CharacterClassesAndSubstrings) {
    struct Row {
        const char* text;
        bool alphaNum;
        bool number;
    } rows[] = {
        {"", false, false},      {"abc123", true, false}, {"abc 1", false, false}, {"0123", true, true},
        {"12a", true, false},    {"-1", false, false},    {"\xEC\x95\x88", false, false},
    };
    // A number is made of digits only, so the sign rules out "-1". The empty text belongs to
    // neither class, although it holds no wrong character.
    for (const Row& row : rows) {
        EXPECT_EQ(STRINGUTIL::isAlphaNum(row.text), row.alphaNum) << row.text;
        EXPECT_EQ(STRINGUTIL::is_number(row.text), row.number) << row.text;
    }

    std::string text = " Hello World ", part = "WORLD ";
    // The third argument asks for lower-casing and the fourth for trimming. Here the texts are
    // trimmed but keep their case, so "WORLD" is not found in "Hello World".
    EXPECT_FALSE(STRINGUTIL::checkSubString(text, part, false, true));
    EXPECT_EQ(text, "Hello World") << "trimmed in the caller's string";
    EXPECT_EQ(part, "WORLD");
    // Works on the strings the call above has already trimmed, so the order of the two calls
    // matters.
    EXPECT_TRUE(STRINGUTIL::checkSubString(text, part, true, false));
    EXPECT_EQ(text, "hello world") << "lower-cased in the caller's string";
    std::string empty;
    // An empty part counts as not found, unlike with std::string::find, which finds it at position
    // 0.
    EXPECT_FALSE(STRINGUTIL::checkSubString(text, empty, true, true));

    std::string commas = "a,b,,c,";
    EXPECT_EQ(STRINGUTIL::removeAllChar(commas, ','), "abc");
}

TEST(StringUtilTest, SplitKeepsEveryPiece) {
    using Pieces = std::vector<std::string>;
    struct Row {
        const char* text;
        const char* separator;
        Pieces pieces;
    } rows[] = {
        {"", ",", {""}},
        {"a", ",", {"a"}},
        {"a,b", ",", {"a", "b"}},
        {"a,,b,", ",", {"a", "", "b", ""}},
        {",", ",", {"", ""}},
        {"a::b", "::", {"a", "b"}},
        {"a,b", "", {"a,b"}},
    };
    // A text with n separators gives n + 1 pieces: the three commas of "a,,b," give four, two of
    // them empty. An empty separator cannot cut, so the text comes back whole.
    for (const Row& row : rows) {
        EXPECT_EQ(STRINGUTIL::Split(row.text, row.separator), row.pieces) << row.text << " by " << row.separator;
    }
    EXPECT_EQ(STRINGUTIL::Split("1|2", '|'), (Pieces{"1", "2"}));
}

/// Time texts read the shared string table.
class StringUtilTimeTest : public StringTableFolderTest {
protected:
    void SetUp() override {
        StringTableFolderTest::SetUp();
        std::vector<fixture::FileEntry> entries;
        // The hour text takes its number at %d and the day and minute texts at a ## marker. The %s
        // behind the hour has no value and must show up unchanged in the results.
        for (auto key_text : std::vector<std::pair<std::string, std::string>>{
                 {"s1711", "##DAY##d "}, {"s1712", "%dh%s "}, {"s1713", "##MIN##m "}, {"s1714", "<1m"},
                 {"gs1610", "left: ##TIME##"}}) {
            fixture::FileEntry e;
            e.key = key_text.first;
            e.text = key_text.second;
            entries.push_back(e);
        }
        Write("Data/ADD_ALL_EX", fixture::CurrentFormat({entries}));
        ASSERT_TRUE(cStringTable::sharedClass()->load("Data/ADD_ALL_EX"));
    }

    void TearDown() override {
        // The shared table outlives a single test, so it is dropped here to keep these texts from
        // reaching the next one.
        cStringTable::purgeSharedClass();
        StringTableFolderTest::TearDown();
    }
};

TEST_F(StringUtilTimeTest, TimeSpansCarryAsFarAsTheKindAllows) {
    struct Row {
        long long seconds;
        int kind;
        const char* text;
    } rows[] = {
        {-5, eTIMESHOW_SKIP_OVER_DAYS, "<1m"},
        {59, eTIMESHOW_SKIP_OVER_DAYS, "<1m"},
        {60, eTIMESHOW_SKIP_OVER_DAYS, "1m "},
        {150 * 60, eTIMESHOW_SKIP_OVER_MINS, "30m "},
        {150 * 60, eTIMESHOW_SKIP_OVER_HOURS, "2h%s 30m "},  // a unit text is never a printf format
        {1565 * 60, eTIMESHOW_SKIP_OVER_DAYS, "1d 2h%s 5m "},
        {1565 * 60, eTIMESHOW_SKIP_OVER_HOURS, "2h%s 5m "},
        {60 * 60, eTIMESHOW_SKIP_OVER_DAYS, "1h%s "},
        {45LL * 24 * 3600, eTIMESHOW_SKIP_OVER_DAYS, "14d "},
    };
    // 1565 minutes are 1440 + 120 + 5, so "1d 2h 5m"; the hour kind leaves the day out and keeps
    // "2h 5m". Units of zero are skipped, as an exact hour shows no minutes, and a span under a
    // minute, negative ones too, gives the "<1m" text. 45 days show as 14, what remains after 31.
    for (const Row& row : rows) {
        EXPECT_EQ(STRINGUTIL::GetTimeSpanStr(row.seconds, row.kind), row.text) << row.seconds << " s, kind " << row.kind;
    }
    // The span is built as far as days and then put into the marker of gs1610.
    EXPECT_EQ(STRINGUTIL::GetLeftTimeStr(1565 * 60), "left: 1d 2h%s 5m ");
}
