// @file Tests of cUtil's amounts, plain numbers, digits and quoted numbers, and the size-class helpers.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "text/TextUtil.h"
#include "text/cUtil.h"
#include "ui/Q7String.h"

namespace {

// Pins down how cUtil turns numbers into text and digits, and how it reads numbers back. The tests
// share no state: they feed rows of input to the functions and compare the results, so a new case
// is usually one more row. Two kinds of reading stand side by side, a strict one that answers the
// caller's fallback for anything but a whole number in range, and a loose one that first drops
// quotation marks.
TEST(cUtilNumber, NumToMoneyGroupsInThreesWithFillAndSign) {
    struct Row {
        long long value;
        int width;
        const char* fill;
        const char* text;
    };
    // The width counts digits, without commas or sign: 42 at width 5 becomes 00042 and is then
    // grouped as 00,042. A width below the number's own length changes nothing, and a null fill
    // turns filling off. LLONG_MIN is included because its positive value does not fit in a long
    // long.
    const Row rows[] = {
        {0, -1, "_", "0"},
        {999, 0, "_", "999"},
        {1000, -1, "_", "1,000"},
        {-1234567, 0, "0", "-1,234,567"},
        {42, 5, "0", "00,042"},
        {42, 1, "0", "42"},
        {42, 4, nullptr, "42"},
        {LLONG_MIN, 0, nullptr, "-9,223,372,036,854,775,808"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(cUtil::NumToMoney(row.value, row.width, row.fill), row.text) << row.value << " w" << row.width;
    }
}

TEST(cUtilNumber, AFillOfAScriptsWidthStopsAtTheLongestGrownText) {
    for (const char* fill : {"0", "abc"}) {
        const std::string filled = cUtil::NumToString(-42, 2147483647, fill);
        EXPECT_LE(filled.size(), Q7String::kLongestGrownText) << fill << ": the sign too";
        // The second half of the bound: one more fill text and a sign would go past the limit, so
        // the fill stops as late as it can and not merely somewhere below it.
        EXPECT_GT(filled.size() + std::strlen(fill) + 1, Q7String::kLongestGrownText) << fill;
        EXPECT_EQ(filled.substr(filled.size() - 2), "42") << "the digits stay whole";
        const std::string money = cUtil::NumToMoney(-42, 2147483647, fill);
        EXPECT_LE(money.size(), Q7String::kLongestGrownText) << fill << ": grouped with the sign";
        EXPECT_EQ(money.substr(money.size() - 2), "42");
    }
}

TEST(cUtilNumber, NumToStringFillsWithoutGrouping) {
    EXPECT_EQ(cUtil::NumToString(-7, 3, "0"), "-007") << "the sign goes in front of the fill";
    EXPECT_EQ(cUtil::NumToString(1234567, 0, "0"), "1234567");
    // The width sets how often the fill is repeated, not the final length: 5 - 2 = 3 times "ab"
    // gives eight characters.
    EXPECT_EQ(cUtil::NumToString(12, 5, "ab"), "ababab12") << "the fill text repeats whole";
    EXPECT_EQ(cUtil::NumToString(LLONG_MIN, 0, nullptr), "-9223372036854775808");
    EXPECT_EQ(cUtil::FloatToNumFormat(3.5f), "");
}

TEST(cUtilNumber, DivideDigitNumberBothDirections) {
    std::vector<int> d(5, -1);
    EXPECT_EQ(cUtil::divideDigitNumber(305, d.data(), 5, true), 3);
    // With true the units go into the first cell, with false the number ends in the last cell. The
    // cells that are not needed keep their -1, which is why the vector is reset before a call.
    EXPECT_EQ(d, (std::vector<int>{5, 0, 3, -1, -1}));
    d.assign(5, -1);
    EXPECT_EQ(cUtil::divideDigitNumber(305, d.data(), 5, false), 3);
    EXPECT_EQ(d, (std::vector<int>{-1, -1, 3, 0, 5}));
    d.assign(5, -1);
    EXPECT_EQ(cUtil::divideDigitNumber(0, d.data(), 5, true), 1);
    EXPECT_EQ(d[0], 0);
    d.assign(5, -1);
    EXPECT_EQ(cUtil::divideDigitNumber(0, d.data(), 5, false), 1);
    EXPECT_EQ(d, (std::vector<int>{-1, -1, -1, -1, 0}));
    d.assign(5, -1);
    EXPECT_EQ(cUtil::divideDigitNumber(-4, d.data(), 5, true), 0);
    EXPECT_EQ(cUtil::divideDigitNumber(-4, d.data(), 5, false), 1);
    EXPECT_EQ(d, std::vector<int>(5, -1)) << "a negative value writes nothing";
    d.assign(3, -1);
    // With too few cells the low digits win: of 987654 only 4, 5 and 6 are stored, in the order
    // the flag asks for.
    EXPECT_EQ(cUtil::divideDigitNumber(987654, d.data(), 3, true), 3) << "stops at the last cell";
    EXPECT_EQ(d, (std::vector<int>{4, 5, 6}));
    d.assign(3, -1);
    EXPECT_EQ(cUtil::divideDigitNumber(987654, d.data(), 3, false), 3);
    EXPECT_EQ(d, (std::vector<int>{6, 5, 4}));
}

// Blanks around the number and a plus sign are accepted; a blank inside, a fraction or a hex
// prefix is not. One step beyond either end of the int range gives the fallback, not the nearest
// limit.
TEST(cUtilNumber, ACheckedNumberIsTheWholeTextInTheIntRangeOrTheFallback) {
    const struct {
        const char* text;
        int value;
    } rows[] = {
        {"12", 12},           {"-7", -7},           {"+3", 3},           {" 42 ", 42},
        {"2147483647", INT_MAX}, {"-2147483648", INT_MIN}, {"2147483648", -1}, {"-2147483649", -1},
        {"99999999999999999999", -1}, {"", -1},     {"  ", -1},          {"-", -1},
        {"12abc", -1},        {"abc", -1},          {"1.5", -1},         {"0x10", -1},
        {"1 2", -1},
    };
    for (const auto& row : rows) EXPECT_EQ(cUtil::GetCheckedInt(row.text, -1), row.value) << '"' << row.text << '"';
    // The explicit length keeps the NUL and the 9 in the string, which would otherwise end after
    // "12".
    EXPECT_EQ(cUtil::GetCheckedInt(std::string("12\0" "9", 4), -1), -1) << "nothing after a NUL either";
    EXPECT_EQ(cUtil::GetCheckedInt("garbage", 5), 5) << "the caller's fallback";
}

// Follows the same rules as the int reader but with the wider range, so 2147483648, refused there,
// is valid here.
TEST(cUtilNumber, ACheckedLongNumberIsTheWholeTextInThe64BitRangeOrTheFallback) {
    const struct {
        const char* text;
        int64_t value;
    } rows[] = {
        {"9223372036854775807", INT64_MAX}, {"-9223372036854775808", INT64_MIN}, {"9223372036854775808", -1},
        {"-9223372036854775809", -1},       {" 2147483648 ", 2147483648LL},       {"+0", 0},
        {"", -1},                           {"-", -1},                            {"12abc", -1},
        {"1e3", -1},                        {"0x10", -1},                         {"3 4", -1},
    };
    for (const auto& row : rows) EXPECT_EQ(cUtil::GetCheckedInt64(row.text, -1), row.value) << '"' << row.text << '"';
    // The literal is split on purpose: written together, \01 would be read as one octal character
    // and not as a NUL followed by 1.
    EXPECT_EQ(cUtil::GetCheckedInt64(std::string("7\0" "1", 3), 5), 5) << "nothing after a NUL";
}

TEST(cUtilNumber, QuotedNumbersAndSizeClasses) {
    EXPECT_EQ(cUtil::GetAtoiReplaceDoubleQuotationMarks("\"12\"3"), 123);
    // This is 2 to the power of 53 plus 1, a value a double cannot hold, so a conversion that went
    // through a double would show here.
    EXPECT_EQ(cUtil::GetAtoi64ReplaceDoubleQuotationMarks("\"9007199254740993\""), 9007199254740993LL);
    EXPECT_EQ(cUtil::GetAtoiReplaceDoubleQuotationMarks("\"\""), 0);

    struct Row {
        long long amount;
        int level;
    };
    // The rows sit on both sides of a threshold: 4999999 is still level 1 and 5000000 is already
    // level 2. Negative amounts stay at level 1 and the top level has no upper end.
    const Row rows[] = {{-1, 1},          {4999999, 1},     {5000000, 2},      {19999999, 2},    {20000000, 3},
                        {99999999, 3},    {100000000, 4},   {299999999, 4},    {300000000, 5},   {999999999, 5},
                        {1000000000, 6},  {2999999999, 6},  {3000000000, 7},   {9999999999, 7},  {10000000000, 8},
                        {49999999999, 8}, {50000000000, 9}, {LLONG_MAX, 9}};
    for (const Row& row : rows) EXPECT_EQ(GetLevel(row.amount), row.level) << row.amount;

    EXPECT_DOUBLE_EQ(GetWinPro(0, 0), 0.0);
    // The rate is wins divided by wins plus losses, in percent: 1 / (1 + 3) gives 25. A sum of
    // zero gives 0.
    EXPECT_DOUBLE_EQ(GetWinPro(1, 3), 25.0);
    EXPECT_DOUBLE_EQ(GetWinPro(2, 0), 100.0);
    EXPECT_DOUBLE_EQ(GetWinPro(3, -3), 0.0) << "no division by zero";
}

TEST(cUtilNumber, BigNumDivideTakesTheLastFourDigits) {
    int units = -1, tens = -1, hundreds = -1, thousands = -1;
    EXPECT_EQ(GetBigNumDivide(123456, &units, &tens, &hundreds, &thousands), 6);
    // Packs the four outputs into one number, so a swapped pair shows up as well as a wrong digit.
    EXPECT_EQ(units * 1000 + tens * 100 + hundreds * 10 + thousands, 6543);
    EXPECT_EQ(GetBigNumDivide(7, &units, &tens, nullptr, &thousands), 1);
    EXPECT_EQ(units, 7);
    EXPECT_EQ(tens, 0);
    EXPECT_EQ(hundreds, 4) << "a null output is left alone";
    EXPECT_EQ(thousands, 0);
    // The return value counts printed characters, so -25 gives 3, while the outputs hold the
    // digits 5 and 2 without a sign.
    EXPECT_EQ(GetBigNumDivide(-25, &units, &tens, &hundreds, nullptr), 3) << "the sign is a printed character";
    EXPECT_EQ(units, 5);
    EXPECT_EQ(tens, 2);
    EXPECT_EQ(hundreds, 0);
}

}  // namespace
