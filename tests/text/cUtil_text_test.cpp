// @file Tests of cUtil's splitting, URL codec, JSON printing, grade keys and the free text helpers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/render/Q7Json.h"
#include "support/ScopedTempDir.h"
#include "text/TextUtil.h"
#include "text/cUtil.h"

namespace {

using Pieces = std::vector<std::string>;

TEST(cUtilText, SplittersKeepOrDropEmptyPieces) {
    Pieces out;
    StringSplit(",a,,b c,", ", ", out);
    EXPECT_EQ(out, (Pieces{"a", "b", "c"})) << "runs of delimiters, no empty token";
    out.clear();
    cUtil::tokenize("  x  ", out, " ");
    EXPECT_EQ(out, (Pieces{"x"}));
    out.clear();
    StringSplit("", ",", out);
    EXPECT_TRUE(out.empty());

    out.clear();
    EXPECT_EQ(cUtil::stringSplit("a,,b,", ",", out), 4);
    EXPECT_EQ(out, (Pieces{"a", "", "b", ""}));
    out.clear();
    EXPECT_EQ(cUtil::stringSplit("abc", ",", out), 1);
    EXPECT_EQ(out, (Pieces{"abc"}));
    out.clear();
    EXPECT_EQ(cUtil::stringSplit("xabyz", "ab", out), 2) << "the scan resumes one character on";
    EXPECT_EQ(out, (Pieces{"x", "byz"}));
    out.clear();
    EXPECT_EQ(cUtil::stringSplit("a,b", "", out), 1);

    std::vector<int> numbers = {9};
    EXPECT_EQ(cUtil::stringSplitInt("1,x,-3", ",", numbers), 4);
    EXPECT_EQ(numbers, (std::vector<int>{9, 1, 0, -3}));
    numbers = {5};
    EXPECT_EQ(cUtil::stringSplitInt_EXNUM("1,5,0,1,2", ",", numbers, 0), 3);
    EXPECT_EQ(numbers, (std::vector<int>{5, 1, 2})) << "without the excluded value and repeats";
}

TEST(cUtilText, SubstrAndTrim) {
    char out[16];
    std::memset(out, 'x', sizeof(out));
    EXPECT_EQ(substr("hello", 1, 3, out), 3);
    EXPECT_STREQ(out, "ell");
    EXPECT_EQ(substr("hello", 3, 10, out), 2) << "cut at the end";
    EXPECT_STREQ(out, "lo");
    EXPECT_EQ(substr("hello", 9, 2, out), 0);
    EXPECT_STREQ(out, "");
    EXPECT_EQ(substr("hello", -1, 2, out), 0);
    EXPECT_EQ(substr(nullptr, 0, 2, out), 0);
    EXPECT_EQ(substr("hello", 0, 2, nullptr), 0);

    EXPECT_EQ(trim("  a b  "), "a b");
    EXPECT_EQ(trim("\tx "), "\tx") << "blanks only";
    EXPECT_EQ(trim("   "), "   ") << "a text of blanks comes back unchanged";
    EXPECT_EQ(wtrim(L" w "), L"w");
    EXPECT_EQ(wtrim(L"  "), L"  ");
}

TEST(cUtilText, UrlCodec) {
    EXPECT_EQ(cUtil::URLencode("a b&c/d:e@f\\g_h-i.j~"), "a%20b%26c/d:e@f\\g_h-i.j%7e");
    EXPECT_EQ(cUtil::URLencode("\xEC\x95"), "%ec%95") << "lower-case hex";
    EXPECT_EQ(cUtil::URLencode(nullptr), "");
    char text[] = "a+b%2Fc%2fd%zz%4";
    EXPECT_EQ(cUtil::URLdecode(text), text);
    EXPECT_STREQ(text, "a b/c/d%zz%4") << "a % without two hex digits stays";
    EXPECT_EQ(cUtil::URLdecode(nullptr), nullptr);
    const std::string round = "x y&z=\xC3\xA9";
    std::string encoded = cUtil::URLencode(round.c_str());
    EXPECT_EQ(std::string(cUtil::URLdecode(&encoded[0])), round);
}

TEST(cUtilText, JsonMembersAndPrinting) {
    cJSON* json = Q7JSON_Parse(R"({"name":"Ann","n":7,"big":9007199254740993,"on":"TRUE","one":"1","list":[1,{}],"e":{}})");
    ASSERT_NE(json, nullptr);
    EXPECT_EQ(getJsonItem(json, "name"), "Ann");
    EXPECT_EQ(getJsonItem(json, "n"), "") << "not a string";
    EXPECT_EQ(getJsonItem(json, "none"), "");
    EXPECT_EQ(getJsonItemInt(json, "n"), 7);
    EXPECT_EQ(getJsonItemInt(json, "name"), -1);
    EXPECT_EQ(getJsonItemInt(json, "none"), -1);
    EXPECT_TRUE(getJsonItemBool(json, "on"));
    EXPECT_FALSE(getJsonItemBool(json, "one"));
    EXPECT_FALSE(getJsonItemBool(json, "none"));
    EXPECT_FALSE(getJsonItemBool(nullptr, "on"));

    std::string out = "old";
    ASSERT_TRUE(cUtil::convertJSONtoString(out, json, false));
    EXPECT_EQ(out, R"({"name":"Ann","n":7,"big":9007199254740993,"on":"TRUE","one":"1","list":[1,{}],"e":{}})");
    ASSERT_TRUE(cUtil::convertJSONtoString(out, json, true));
    EXPECT_NE(out.find("\n\t\"big\":\t9007199254740993,\n"), std::string::npos) << out;
    EXPECT_NE(out.find("\"e\":\t{}\n}"), std::string::npos) << out;
    cJSON* again = Q7JSON_Parse(out.c_str());
    ASSERT_NE(again, nullptr) << "the formatted text is JSON";
    EXPECT_EQ(Q7JSON_GetInt64(Q7JSON_GetObjectItem(again, "big")), 9007199254740993LL);
    Q7JSON_Delete(again);
    cJSON* tricky = Q7JSON_Parse(R"({"t":"a,{b}:[c]\"d"})");
    ASSERT_TRUE(cUtil::convertJSONtoString(out, tricky, true));
    EXPECT_EQ(out, "{\n\t\"t\":\t\"a,{b}:[c]\\\"d\"\n}") << "text inside strings is left alone";
    Q7JSON_Delete(tricky);
    EXPECT_FALSE(cUtil::convertJSONtoString(out, nullptr, true));
    EXPECT_EQ(out, "");
    Q7JSON_Delete(json);
}

TEST(cUtilText, GradesAbilityKeysAndCodePages) {
    const char* grades[] = {"C", "B", "A", "A+", "S", "S+"};
    for (int g = 0; g < 6; ++g) EXPECT_STREQ(cUtil::getGradeStringByType(g), grades[g]);
    EXPECT_STREQ(cUtil::getGradeStringByType(6), "?");
    EXPECT_STREQ(cUtil::getGradeStringByType(-1), "?");
    EXPECT_STREQ(cUtil::getStrIndexbyType(0), "mg2328");
    EXPECT_STREQ(cUtil::getStrIndexbyType(6), "mg2334");
    EXPECT_STREQ(cUtil::getStrIndexbyType(7), "mg2726");
    EXPECT_STREQ(cUtil::getStrIndexbyType(10), "mg2729");
    EXPECT_STREQ(cUtil::getStrIndexbyType(11), "mg2335");
    EXPECT_STREQ(cUtil::getStrIndexbyType(100), "mg5108");
    EXPECT_STREQ(cUtil::getStrIndexbyType(12), "");

    struct Row {
        unsigned lead, trail;
        bool uhc;
    };
    const Row rows[] = {
        {0x80, 0xA1, false}, {0x81, 'A', true},   {0x81, 0x81, true},  {0xA0, 0xFE, true},  {0x81, 0x40, false},
        {0xA1, 'z', true},   {0xC5, 0xA0, true},  {0xA1, 0xA1, true},  {0xC6, 0x41, true},  {0xC6, 0x52, true},
        {0xC6, 0x53, false}, {0xC8, 0xFE, true},  {0xC9, 0xA1, false}, {0xC8, 0x81, false}, {0xFE, 0xFE, false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(IsUHCCode(static_cast<unsigned char>(row.lead), static_cast<unsigned char>(row.trail)), row.uhc)
            << std::hex << row.lead << " " << row.trail;
    EXPECT_FALSE(IsHangul(0xAC00));
    EXPECT_TRUE(CheckNickNameFillter("anything"));
}

TEST(cUtilText, FilePrintfAppendsToTheOutputFile) {
    testsupport::ScopedTempDir dir("fileprintf");
    char previous[4096];
    ASSERT_NE(getcwd(previous, sizeof(previous)), nullptr);
    ASSERT_EQ(chdir(dir.path().c_str()), 0);
    int marker = 0;
    FilePrintf(&marker, "one ");
    FilePrintf(&marker, "two");
    FilePrintf(nullptr, "three");
    FilePrintf(&marker, nullptr);
    std::ifstream file("Output.txt");
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_EQ(text.str(), "one two");
    ASSERT_EQ(chdir(previous), 0);
}

}  // namespace
