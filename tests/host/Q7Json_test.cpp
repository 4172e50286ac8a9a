// @file Tests of the renderer library's JSON functions: exact 64-bit numbers, printing, malformed input.
#include "host/render/Q7Json.h"

#include <gtest/gtest.h>

#include "tests/support/CjsonTwin.h"

#include <climits>
#include <memory>
#include <string>

namespace {

// Lets a Tree own the root of a document. Items looked up in it are borrowed pointers and are
// valid only while the Tree lives.
struct TreeDeleter {
    void operator()(cJSON* item) const { Q7JSON_Delete(item); }
};
using Tree = std::unique_ptr<cJSON, TreeDeleter>;

// Copies the printed text into a string and gives the buffer back through Q7JSON_Free. A null
// result becomes a visible marker, since building a string from null is undefined.
std::string Print(const cJSON* item)
{
    char* printed = Q7JSON_PrintUnformatted(item);
    if (printed == nullptr) {
        return "<null>";
    }
    std::string text = printed;
    Q7JSON_Free(printed);
    return text;
}

TEST(Q7Json, NumbersKeepTheirExactValueAndPrintBack)
{
    // The 64-bit value comes from the digits of the literal when a double cannot hold them:
    // 9007199254740993 would round to 9007199254740992. The 32-bit getter saturates, so
    // -3000000000 reads as INT_MIN. Integers beyond 64 bits saturate as well, but print from the
    // double, as 1e+20.
    struct Row {
        const char* name;
        const char* document;
        long long int64;
        int int32;
        const char* printed;  ///< null: the document itself
    };
    const Row rows[] = {
        {"beyond 2^53", "{\"v\":9223372036854759998}", 9223372036854759998LL, INT_MAX, nullptr},
        {"64-bit minimum", "{\"v\":-9223372036854775808}", LLONG_MIN, INT_MIN, nullptr},
        {"64-bit maximum", "{\"v\":9223372036854775807}", LLONG_MAX, INT_MAX, nullptr},
        {"2^53 + 1 (no double holds it)", "{\"v\":9007199254740993}", 9007199254740993LL, INT_MAX, nullptr},
        {"below int range", "{\"v\":-3000000000}", -3000000000LL, INT_MIN, nullptr},
        {"plain", "{\"v\":42}", 42, 42, nullptr},
        {"15 digits (the double prints them all)", "{\"v\":-999999999999999}", -999999999999999LL, INT_MIN, nullptr},
        {"10^15 (16 digits: the literal prints)", "{\"v\":1000000000000000}", 1000000000000000LL, INT_MAX, nullptr},
        {"negative zero", "{\"v\":-0}", 0, 0, "{\"v\":0}"},
        {"exponent", "{\"v\":1.5e3}", 1500, 1500, "{\"v\":1500}"},
        {"fraction truncates", "{\"v\":-2.9}", -2, -2, nullptr},
        {"overflowing integer saturates", "{\"v\":99999999999999999999}", LLONG_MAX, INT_MAX, "{\"v\":1e+20}"},
        {"overflowing negative saturates", "{\"v\":-99999999999999999999}", LLONG_MIN, INT_MIN, "{\"v\":-1e+20}"},
    };
    for (const Row& row : rows) {
        Tree tree(Q7JSON_Parse(row.document));
        ASSERT_NE(tree, nullptr) << row.name;
        const cJSON* v = Q7JSON_GetObjectItem(tree.get(), "v");
        // Type 3 is a number. Checking it first matters because the getters answer 0 for other
        // types, which would look like a right value in the negative zero row.
        ASSERT_EQ(Q7JSON_GetType(v), 3) << row.name;
        EXPECT_EQ(Q7JSON_GetInt64(v), row.int64) << row.name;
        EXPECT_EQ(Q7JSON_GetInt(v), row.int32) << row.name;
        // Rows without their own printed text must come back byte for byte.
        EXPECT_EQ(Print(tree.get()), row.printed != nullptr ? row.printed : row.document) << row.name;
    }
}

TEST(Q7Json, LiteralsPairWithNumbersInDocumentOrder)
{
    // Digits and minus signs inside strings and keys must not shift the pairing.
    const char* document =
        "{\"s\":\"12 -3 \\\"4\\\" 5\",\"7\":[1,{\"b\":-9223372036854775807,\"c\":[true,null,"
        "9223372036854775806]}],\"d\":2.5,\"e\":[],\"f\":-12345678901234567}";
    Tree tree(Q7JSON_Parse(document));
    ASSERT_NE(tree, nullptr);
    const cJSON* list = Q7JSON_GetObjectItem(tree.get(), "7");
    // Were the digits in the string "s" counted as numbers, this would read 12 instead of 1.
    EXPECT_EQ(Q7JSON_GetInt64(Q7JSON_GetArrayItem(list, 0)), 1);
    const cJSON* inner = Q7JSON_GetArrayItem(list, 1);
    EXPECT_EQ(Q7JSON_GetInt64(Q7JSON_GetObjectItem(inner, "b")), -9223372036854775807LL);
    // Item 2 follows true and null, which carry no literal and must not use one up.
    EXPECT_EQ(Q7JSON_GetInt64(Q7JSON_GetArrayItem(Q7JSON_GetObjectItem(inner, "c"), 2)), 9223372036854775806LL);
    EXPECT_DOUBLE_EQ(Q7JSON_GetDouble(Q7JSON_GetObjectItem(tree.get(), "d")), 2.5);
    EXPECT_EQ(Q7JSON_GetInt64(Q7JSON_GetObjectItem(tree.get(), "f")), -12345678901234567LL);
    EXPECT_STREQ(Q7JSON_GetString(Q7JSON_GetObjectItem(tree.get(), "s")), "12 -3 \"4\" 5");
    // Printing the whole tree back also checks that member order, the escaped quotes and the empty
    // array survive.
    EXPECT_EQ(Print(tree.get()), document);
}

TEST(Q7Json, MalformedTextAnswersNull)
{
    // Each text must be refused as a whole; no partial tree is returned. In "[1-2]" the number
    // ends before the minus, where only a comma or a bracket may follow. In "{\"a\":1}x" a
    // complete object is still refused because of what comes after it.
    const struct {
        const char* name;
        const char* text;
    } rows[] = {
        {"null text", nullptr},
        {"empty", ""},
        {"only spaces", "   "},
        {"open object", "{"},
        {"member without value", "{\"a\":"},
        {"open array", "[1,2"},
        {"open string", "[\"abc"},
        {"trailing text", "{\"a\":1}x"},
        {"cut keyword", "nul"},
        {"number then minus", "[1-2]"},
        {"byte-order mark (the caller strips it)", "\xEF\xBB\xBF{\"a\":1}"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Q7JSON_Parse(row.text), nullptr) << row.name;
    }
    // Once the mark is gone the same document parses.
    Tree stripped(Q7JSON_Parse("{\"a\":1}"));
    EXPECT_NE(stripped, nullptr);
}

TEST(Q7Json, ReadsWhatCjsonReadsAndRefusesWhatItRefuses)
{
    // These strings come in pairs on either side of a limit: 1000 nested arrays against 1001, and
    // 63 digits against 64.
    const std::string deepest = std::string(1000, '[') + std::string(1000, ']');
    const std::string tooDeep = std::string(1001, '[') + std::string(1001, ']');
    const std::string longNumber = "[" + std::string(63, '1') + "]";
    const std::string tooLongNumber = "[" + std::string(64, '1') + "]";
    // Even after the exponent takes off three places, this is about -1e997, far outside the range
    // of a double.
    const std::string hugeNumber = "[-" + std::string(1000, '9') + ".5e-3]";
    const std::string texts[] = {
        // white space: every byte from 1 to 32, before, between and after
        " \t\r\n{ \"a\" : [ 1 , 2 ] }\x01\x1f ", "\x7f" "1",
        // keywords and their neighbours
        "[true,false,null]", "[truex]", "nullnull", "[nul]", "tru", "{\"t\":true}",
        // numbers: signs, zeros, fractions, exponents, runs strtod reads in part, the length limit
        "0", "-0", "-0.0", "00012", "-", "--1", "+1", "[.5]", "-.5", "1.", "1.e3", "1e", "1e+", "1e+5", "1E-5",
        "1e5e5", "1.2.3", "[1-2]", "1e999", "-1e999", "1e-999", "2147483647", "2147483648", "-2147483648",
        "-2147483649", "123456789012345", "1234567890123456", "9007199254740993", "0.1", "3.14159265358979323846",
        longNumber, tooLongNumber, hugeNumber,
        // strings: escapes, unicode and surrogates, control bytes, unclosed and cut escapes
        "\"a\\\"b\\\\c\\/d\\b\\f\\n\\r\\t\"", "\"\\u00e9\\u20AC\\uD83D\\uDE00\"", "\"\\uD83D\"",
        "\"\\uD83Dx\\uDE00\"", "\"\\uDE00\"", "\"\\uD83D\\u0041\"", "\"\\u12\"", "\"\\uZZZZ\"",
        "\"\\u0000x\"", "\"\\x\"", "\"abc", "\"abc\\", "\"\x01\x1f\xff\"", "\"\"",
        // arrays and objects: empty, trailing commas, missing parts, duplicate keys, nesting limit
        "[]", "{}", "[ ]", "[1,]", "[,1]", "[1 2]", "{\"a\":1,}", "{\"a\"}", "{\"a\" 1}", "{1:2}", "{\"a\":1,\"a\":2}",
        "[[],[[]],{\"x\":{}}]", "{\"k\":[1,{\"b\":-9223372036854775807}],\"\":\"\"}", deepest, tooDeep,
        "[1]]", "{\"a\":1}}", "",
    };
    for (const std::string& text : texts) {
        // An empty difference means that both readers agree, whether they accept the text or
        // refuse it.
        EXPECT_EQ(cjsontwin::Difference(text.c_str()), "") << text;
    }
}

TEST(Q7Json, AccessorsAnswerEmptyValuesForWrongTypes)
{
    Tree tree(Q7JSON_Parse("{\"f\":false,\"t\":true,\"n\":null,\"i\":7,\"s\":\"x\",\"a\":[1,2,3],\"o\":{},\"Key\":1}"));
    ASSERT_NE(tree, nullptr);
    // The codes run from 0 to 6, with false and true as separate types. A missing key makes the
    // lookup return null, and the type of null is -1.
    const struct {
        const char* key;
        int type;
    } types[] = {{"f", 0}, {"t", 1}, {"n", 2}, {"i", 3}, {"s", 4}, {"a", 5}, {"o", 6}, {"missing", -1}};
    for (const auto& row : types) {
        EXPECT_EQ(Q7JSON_GetType(Q7JSON_GetObjectItem(tree.get(), row.key)), row.type) << row.key;
    }
    EXPECT_EQ(Q7JSON_GetObjectItem(tree.get(), "key"), nullptr) << "lookup is exact-case";
    EXPECT_NE(Q7JSON_GetObjectItem(tree.get(), "Key"), nullptr);

    const cJSON* array = Q7JSON_GetObjectItem(tree.get(), "a");
    EXPECT_EQ(Q7JSON_GetArraySize(array), 3);
    EXPECT_EQ(Q7JSON_GetArraySize(tree.get()), -1) << "object is not an array";
    EXPECT_EQ(Q7JSON_GetArraySize(nullptr), -1);
    // The array has three items, so 3 is the first index past the end. Both that and a negative
    // index answer null.
    EXPECT_EQ(Q7JSON_GetArrayItem(array, 3), nullptr);
    EXPECT_EQ(Q7JSON_GetArrayItem(array, -1), nullptr);
    EXPECT_EQ(Q7JSON_GetArrayItem(tree.get(), 0), nullptr) << "index into an object";
    EXPECT_EQ(Q7JSON_GetObjectItem(array, "0"), nullptr) << "key into an array";

    const cJSON* text = Q7JSON_GetObjectItem(tree.get(), "s");
    // Getters do not convert: the number 7 is not turned into a string. The integer getters answer
    // 0 for a string, which is also a valid number, so a caller that must tell them apart has to
    // check the type first.
    EXPECT_EQ(Q7JSON_GetString(Q7JSON_GetObjectItem(tree.get(), "i")), nullptr);
    EXPECT_EQ(Q7JSON_GetInt(text), 0);
    EXPECT_EQ(Q7JSON_GetInt64(text), 0);
    EXPECT_EQ(Q7JSON_GetType(nullptr), -1);
    EXPECT_EQ(Q7JSON_PrintUnformatted(nullptr), nullptr);
}

TEST(Q7Json, BuiltTreesPrintEscapedAndExact)
{
    Tree root(Q7JSON_CreateObject());
    ASSERT_NE(root, nullptr);
    // This stays a raw pointer because root takes the list over once it is added; a Tree around it
    // would delete it a second time.
    cJSON* list = Q7JSON_CreateArray();
    ASSERT_TRUE(Q7JSON_AddItemToArray(list, Q7JSON_CreateInt64(LLONG_MIN)));
    ASSERT_TRUE(Q7JSON_AddItemToArray(list, Q7JSON_CreateInt64(9223372036854759998LL)));
    // 0.1 must print in its short form and 3 without a fraction, even though both are stored as
    // doubles.
    ASSERT_TRUE(Q7JSON_AddItemToArray(list, Q7JSON_CreateNumber(0.1)));
    ASSERT_TRUE(Q7JSON_AddItemToArray(list, Q7JSON_CreateNumber(3)));
    ASSERT_TRUE(Q7JSON_AddItemToArray(list, Q7JSON_CreateBool(false)));
    ASSERT_TRUE(Q7JSON_AddItemToObject(root.get(), "list", list));
    ASSERT_TRUE(Q7JSON_AddItemToObject(root.get(), "q\"k", Q7JSON_CreateString("a\"b\\c\n\t\x01\xED\x95\x9C")));
    // A null string creates an empty string item, not a JSON null.
    ASSERT_TRUE(Q7JSON_AddItemToObject(root.get(), "empty", Q7JSON_CreateString(nullptr)));
    // Refused additions must leave the tree as it was; the exact print below would show anything
    // they added.
    EXPECT_FALSE(Q7JSON_AddItemToObject(root.get(), nullptr, nullptr));
    EXPECT_FALSE(Q7JSON_AddItemToArray(root.get(), nullptr));

    const std::string printed = Print(root.get());
    EXPECT_EQ(printed,
              "{\"list\":[-9223372036854775808,9223372036854759998,0.1,3,false],"
              "\"q\\\"k\":\"a\\\"b\\\\c\\n\\t\\u0001\xED\x95\x9C\",\"empty\":\"\"}");

    // Parsing the printed text again shows that the escapes and the 64-bit values survive a full
    // round trip.
    Tree again(Q7JSON_Parse(printed.c_str()));
    ASSERT_NE(again, nullptr);
    const cJSON* back = Q7JSON_GetObjectItem(again.get(), "list");
    EXPECT_EQ(Q7JSON_GetInt64(Q7JSON_GetArrayItem(back, 0)), LLONG_MIN);
    EXPECT_EQ(Q7JSON_GetInt64(Q7JSON_GetArrayItem(back, 1)), 9223372036854759998LL);
    EXPECT_STREQ(Q7JSON_GetString(Q7JSON_GetObjectItem(again.get(), "q\"k")), "a\"b\\c\n\t\x01\xED\x95\x9C");
}

TEST(Q7Json, ChangedNumberIsReadThroughItsNewValue)
{
    // cJSON's own setter changes the double and leaves the literal text behind.
    Tree tree(Q7JSON_Parse("{\"v\":9223372036854759998}"));
    ASSERT_NE(tree, nullptr);
    cJSON* v = Q7JSON_GetObjectItem(tree.get(), "v");
    cJSON_SetNumberHelper(v, 5);
    // The getter and the printer must both notice that the literal no longer matches the double.
    // Trusting the literal would still give 9223372036854759998 here.
    EXPECT_EQ(Q7JSON_GetInt64(v), 5);
    EXPECT_EQ(Print(tree.get()), "{\"v\":5}");
}

}  // namespace
