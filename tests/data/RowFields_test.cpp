// @file Tests of the fixed-offset field reads of opaque table rows.
#include "data/RowFields.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

#pragma pack(push, 1)
// Reads integers and texts from a twelve-byte row at offsets fixed at compile time, checking byte
// order, sign and field ends.
struct Row {
    uint8_t bytes[12];
};
#pragma pack(pop)

// Bytes fe ff read as 0xfffe, which is -2 signed. Offset 8 plus four bytes ends exactly at the
// row's twelfth byte.
TEST(RowFields, ValuesAndTextsAtTheirOffsetsInLittleEndianOrder) {
    const Row row{{0x01, 0x02, 0x03, 0x04, 0xfe, 0xff, 'a', 'b', 'c', 0, 'x', 'y'}};
    EXPECT_EQ((rowfields::Value<0, int32_t>(row)), 0x04030201);
    EXPECT_EQ((rowfields::Value<4, int16_t>(row)), -2) << "unaligned and signed";
    EXPECT_EQ((rowfields::Value<8, int32_t>(row)), 0x79780063) << "the last whole field of the row";
    EXPECT_EQ((rowfields::Text<6, 6>(row)), "abc") << "up to the NUL";
    EXPECT_EQ((rowfields::Text<10, 2>(row)), "xy") << "a full field without a NUL";
    EXPECT_EQ((rowfields::Text<9, 3>(row)), "");
}

}  // namespace
