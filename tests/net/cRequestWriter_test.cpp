// @file Tests of the request writer: the three text copy rules, identifiers, lists, and refusals that stop a request.
#include "net/cRequestWriter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "WireBytes.h"
#include "host/engine/EngineTestHooks.h"

namespace {

using Body = nettest::Fields;

// Gives the wire body, which is everything after the 16-byte header, so expectations list fields
// only and the header is checked apart.
std::string BodyOf(const cRequestWriter& w) {
    return std::string(w.message().GetData() + 16, w.message().GetTotalSize() - 16);
}

TEST(TextCopyTest, StrictCutAndFullCopies) {
    struct Row {
        const char* text;
        int size;
        bool strictFits;
        std::string strict, cut, full;  // the field bytes each rule leaves
    };
    // The 5-byte field is tried on both sides of its limit: "abcd" takes 4 bytes and a terminator
    // and fits, "abcde" does not. Strict then leaves the field zeroed, Cut keeps 4 characters and
    // the terminator, Full uses all 5 bytes and gives up the terminator.
    const Row rows[] = {
        {nullptr, 5, true, std::string(5, '\0'), std::string(5, '\0'), std::string(5, '\0')},
        {"", 5, true, std::string(5, '\0'), std::string(5, '\0'), std::string(5, '\0')},
        {"abcd", 5, true, std::string("abcd\0", 5), std::string("abcd\0", 5), std::string("abcd\0", 5)},
        {"abcde", 5, false, std::string(5, '\0'), std::string("abcd\0", 5), "abcde"},
        {"abcdefgh", 5, false, std::string(5, '\0'), std::string("abcd\0", 5), "abcde"},
    };
    for (const Row& row : rows) {
        const std::string name = row.text ? row.text : "(null)";
        char field[5];
        // Filling with x first shows that a rule writes the whole field: a byte it left alone
        // would still be an x where a zero is expected.
        std::memset(field, 'x', sizeof(field));
        EXPECT_EQ(textcopy::Strict(field, row.size, row.text), row.strictFits) << name;
        EXPECT_EQ(std::string(field, 5), row.strict) << name;
        EXPECT_EQ(textcopy::Fits(row.text, row.size), row.strictFits) << name;
        std::memset(field, 'x', sizeof(field));
        textcopy::Cut(field, row.size, row.text);
        EXPECT_EQ(std::string(field, 5), row.cut) << name;
        std::memset(field, 'x', sizeof(field));
        textcopy::Full(field, row.size, row.text);
        EXPECT_EQ(std::string(field, 5), row.full) << name;
    }
}

class RequestWriterTest : public ::testing::Test {
protected:
    void SetUp() override { gfx::test::resetEngine(); }
    void TearDown() override { gfx::test::resetEngine(); }
};

TEST_F(RequestWriterTest, FieldsArePackedLittleEndianInWireOrder) {
    cRequestWriter w(12345, "Builder");
    // The same six letters go into 4 bytes twice: cut leaves abc and a terminator, full leaves
    // abcd without one.
    w.u8(1).i16(-2).i32(0x01020304).i64(-5).f32(0.5f).flag(true).cut("abcdef", 4).full("abcdef", 4).strict("ab", 4);
    // The list is opened without naming a count. Two elements follow, and the expected bytes hold
    // the count 2 in 16 bits ahead of them, so the writer keeps it up to date.
    w.text16("hi").str32("xyz").beginList().element<int32_t>(7).element<int32_t>(8);
    ASSERT_TRUE(w.ok());
    EXPECT_EQ(w.message().GetMsgID(), 12345);
    EXPECT_EQ(BodyOf(w), Body()
                             .u8(1)
                             .i16(-2)
                             .i32(0x01020304)
                             .i64(-5)
                             .f32(0.5f)
                             .u8(1)
                             .text("abc", 4)
                             .text("abcd", 4)
                             .text("ab", 4)
                             .text16("hi")
                             .str32("xyz")
                             .u16(2)
                             .i32(7)
                             .i32(8)
                             .str());
    EXPECT_EQ(w.message().GetBodyLength(), static_cast<int>(BodyOf(w).size())) << "the header's body length";
}

TEST_F(RequestWriterTest, TheFirstRefusalStopsTheRequest) {
    cRequestWriter w(1, "Builder");
    // The second text breaks a rule as well, yet the reason must still name the 7 bytes of the
    // first: later calls on a refused request neither write nor replace the reason.
    w.i32(1).strict("toolong", 4).identifier("also too long", 4).i32(2);
    EXPECT_FALSE(w.ok());
    EXPECT_NE(w.reason().find("7 bytes does not fit a field of 4"), std::string::npos) << w.reason();
    EXPECT_EQ(BodyOf(w), Body().i32(1).str()) << "nothing written after the refusal";

    cRequestWriter id(2, "Builder");
    id.identifier("abc", 4).identifier("abcd", 4);
    EXPECT_FALSE(id.ok()) << "an identifier that fills its field has no room for its terminator";
    EXPECT_EQ(BodyOf(id), Body().text("abc", 4).str());

    cRequestWriter text(3, "Builder");
    // 32767 is the largest value of a signed 16-bit length, and a text of that many bytes is
    // already refused.
    text.text16(std::string(32767, 't').c_str());
    EXPECT_FALSE(text.ok()) << "too long for a 16-bit length";
    cRequestWriter list(4, "Builder");
    list.element<int32_t>(1);
    EXPECT_FALSE(list.ok());
    EXPECT_EQ(list.reason(), "an element without a list");
}

TEST_F(RequestWriterTest, IdentifierElementsThatDoNotFitAreLeftOutOfTheList) {
    cRequestWriter w(5, "Builder");
    w.beginList();
    EXPECT_TRUE(w.identifierElement("abc", 4));
    EXPECT_FALSE(w.identifierElement("abcd", 4)) << "no room for the terminator";
    EXPECT_TRUE(w.identifierElement(nullptr, 4)) << "an absent identifier is an empty field";
    EXPECT_TRUE(w.ok()) << "leaving one out does not refuse the request";
    // Three elements were offered and one left out, so the count is 2, and the absent identifier
    // takes four zero bytes rather than vanishing.
    EXPECT_EQ(BodyOf(w), Body().u16(2).text("abc", 4).zeros(4).str());
}

}  // namespace
