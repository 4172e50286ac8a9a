// @file Tests of the JSON object: parsing, typed getters by key and index, views and printing.
#include <gtest/gtest.h>

#include <string>

#include "ui/cJSONObject.h"

namespace {

// Holds one member of each kind the getters must tell apart. The uid is above 2^53, where a double
// can no longer hold every integer: near 9.2e18 doubles lie 1024 apart, so a detour through double
// would change its last digits. The list mixes a number, a string and an object, so each index
// suits a different getter.
const char kDocument[] =
    "{\"name\":\"Orvith\",\"count\":7,\"uid\":9223372036854759998,\"list\":[1,\"two\",{\"k\":3}],"
    "\"nested\":{\"inner\":\"x\"},\"flag\":true}";

}  // namespace

TEST(cJSONObjectTest, ParseSkipsByteOrderMarkAndKeepsOldValueOnEmptyText) {
    cJSONObject json;
    EXPECT_FALSE(json.isValid());
    // The three bytes are the UTF-8 byte order mark. The brace is no hex digit, so it ends the
    // last escape.
    EXPECT_TRUE(json.parse("\xEF\xBB\xBF{\"a\":1}"));
    int a = 0;
    EXPECT_TRUE(json.getParamInt("a", a));
    EXPECT_EQ(a, 1);

    // Empty and null texts are refused without touching the old value; malformed text, tried
    // further down, fails too but costs the object its value.
    EXPECT_FALSE(json.parse(""));
    EXPECT_FALSE(json.parse(nullptr));
    EXPECT_TRUE(json.isValid()) << "an empty text leaves the previous value";

    EXPECT_FALSE(json.parse("{\"a\":"));
    EXPECT_FALSE(json.isValid()) << "a truncated document leaves the object invalid";
    EXPECT_FALSE(json.parse("\xEF\xBB\xBF"));
}

TEST(cJSONObjectTest, GettersByKeyCheckPresenceAndType) {
    cJSONObject json;
    ASSERT_TRUE(json.parse(kDocument));

    std::string text;
    int value = 0;
    long long wide = 0;
    EXPECT_TRUE(json.getParamString("name", text));
    EXPECT_EQ(text, "Orvith");
    EXPECT_TRUE(json.getParamInt("count", value));
    EXPECT_EQ(value, 7);
    EXPECT_TRUE(json.getParamInt64("uid", wide));
    EXPECT_EQ(wide, 9223372036854759998LL) << "64-bit values keep every digit";

    // Missing or mistyped members answer false and leave the output alone.
    text = "keep";
    // These values differ from what the document holds, so a getter that wrote before failing
    // would show in the checks below.
    value = -5;
    wide = -6;
    EXPECT_FALSE(json.getParamString("count", text));
    EXPECT_FALSE(json.getParamString("missing", text));
    EXPECT_FALSE(json.getParamInt("name", value));
    // A boolean does not pass as the number 1.
    EXPECT_FALSE(json.getParamInt("flag", value));
    EXPECT_FALSE(json.getParamInt64("nested", wide));
    EXPECT_FALSE(json.getParamInt64(nullptr, wide));
    EXPECT_EQ(text, "keep");
    EXPECT_EQ(value, -5);
    EXPECT_EQ(wide, -6);
    EXPECT_EQ(json.getArraySize(), -1) << "an object is not an array";
    // The document has six members, yet index 0 finds none of them: lookup by index is for arrays.
    EXPECT_EQ(json.getObjectItem(0), nullptr);
}

TEST(cJSONObjectTest, GettersByIndexWalkArraysOnly) {
    cJSONObject json;
    ASSERT_TRUE(json.parse(kDocument));
    cJSONObject list;
    ASSERT_TRUE(json.getParamObject("list", list));
    EXPECT_EQ(list.getArraySize(), 3);

    int number = 0;
    std::string text;
    cJSONObject element;
    EXPECT_TRUE(list.getParamInt(0, number));
    EXPECT_EQ(number, 1);
    EXPECT_TRUE(list.getParamString(1, text));
    EXPECT_EQ(text, "two");
    ASSERT_TRUE(list.getParamObject(2, element));
    EXPECT_TRUE(element.getParamInt("k", number));
    EXPECT_EQ(number, 3);

    // With three elements the valid indexes are 0 to 2, so 3 and -1 are the nearest values
    // outside.
    EXPECT_EQ(list.getObjectItem(3), nullptr);
    EXPECT_EQ(list.getObjectItem(-1), nullptr);
    EXPECT_FALSE(list.getParamInt(1, number));
    EXPECT_FALSE(list.getParamObject(3, element));
    EXPECT_TRUE(element.isValid()) << "a refused getter leaves its output untouched";
    EXPECT_FALSE(list.getParamObject(0, list)) << "an object cannot become a view of itself";
    EXPECT_TRUE(list.isValid());

    cJSONObject invalid;
    EXPECT_EQ(invalid.getArraySize(), -1);
    EXPECT_EQ(invalid.getObjectItem("name"), nullptr);
    EXPECT_EQ(invalid.toString(), "");
}

TEST(cJSONObjectTest, ViewsDoNotOwnAndOwnersMoveTheirTree) {
    cJSONObject owner;
    ASSERT_TRUE(owner.parse(kDocument));
    {
        cJSONObject view;
        ASSERT_TRUE(owner.getParamObject("nested", view));
        EXPECT_EQ(view.toString(), "{\"inner\":\"x\"}");
    }  // the view goes away without deleting the member
    std::string inner;
    cJSONObject nested;
    // The second lookup would reach a deleted member if the first view had freed it.
    ASSERT_TRUE(owner.getParamObject("nested", nested));
    EXPECT_TRUE(nested.getParamString("inner", inner));

    cJSONObject moved(std::move(owner));
    // The source must end up empty, or two objects would both delete one tree.
    EXPECT_FALSE(owner.isValid());
    EXPECT_TRUE(moved.getParamObject("nested", nested));
    // nested still refers into the cleared tree, so nothing reads it after this line.
    moved.clear();
    EXPECT_FALSE(moved.isValid());
}

TEST(cJSONObjectTest, ToStringPrintsUnformatted) {
    cJSONObject json;
    ASSERT_TRUE(json.parse("{ \"a\" : [1, \"b\", true, null],\n  \"c\": {\"d\": -2} }"));
    EXPECT_EQ(json.toString(), "{\"a\":[1,\"b\",true,null],\"c\":{\"d\":-2}}");
}
