// @file Tests of the bounds-checked byte reader: little-endian values and reads past the end.
#include "text/cByteReader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

TEST(ByteReaderTest, ReadsLittleEndianValuesInOrder) {
    // The 20 bytes are used up exactly by reads of 1, 2, 2, 4, 4, 4 and 3 bytes, which is why
    // atEnd holds without a failure. The float bytes 00 00 C0 3F form 0x3FC00000, which is 1.5.
    const unsigned char data[] = {0x7F, 0x34, 0x12, 0xFE, 0xFF, 0x78, 0x56, 0x34, 0x12,
                                  0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0xC0, 0x3F, 'a', '\0', 'b'};
    cByteReader reader(data, sizeof(data));
    EXPECT_EQ(reader.readU8(), 0x7F);
    EXPECT_EQ(reader.readU16(), 0x1234);
    EXPECT_EQ(reader.readI16(), -2);
    EXPECT_EQ(reader.readU32(), 0x12345678u);
    EXPECT_EQ(reader.readI32(), -1);
    EXPECT_EQ(reader.readF32(), 1.5f);
    EXPECT_EQ(reader.readString(3), std::string("a\0b", 3)) << "strings may hold NUL bytes";
    EXPECT_TRUE(reader.atEnd());
    EXPECT_FALSE(reader.failed());
}

TEST(ByteReaderTest, AShortReadTakesNothingAndStaysFailed) {
    // Exactly sized heap buffer: any over-read shows under the address sanitizer.
    std::unique_ptr<unsigned char[]> data(new unsigned char[3]{1, 2, 3});
    // The reads are captureless lambdas, so each row can hold them as a plain function pointer.
    // They ask for more than the one byte left after the readU16 in the loop below.
    struct Row {
        const char* name;
        void (*read)(cByteReader&);
    } rows[] = {
        {"u32", [](cByteReader& r) { EXPECT_EQ(r.readU32(), 0u); }},
        {"i32", [](cByteReader& r) { EXPECT_EQ(r.readI32(), 0); }},
        {"f32", [](cByteReader& r) { EXPECT_EQ(r.readF32(), 0.0f); }},
        {"string", [](cByteReader& r) { EXPECT_EQ(r.readString(4), ""); }},
        {"skip", [](cByteReader& r) { EXPECT_FALSE(r.skip(4)); }},
        {"bytes", [](cByteReader& r) {
             unsigned char out[4] = {9, 9, 9, 9};
             EXPECT_FALSE(r.readBytes(out, 4));
             EXPECT_EQ(out[0], 9) << "nothing copied";
         }},
        {"huge count", [](cByteReader& r) { EXPECT_EQ(r.readString(static_cast<size_t>(-1)), ""); }},
    };
    // The huge count guards the bounds check against wrapping: position 2 plus the largest size_t
    // comes to 1, which a check on the sum would accept. The final readU8 has a byte available,
    // value 3, and must still answer 0 because the failure mark is permanent.
    for (const Row& row : rows) {
        cByteReader reader(data.get(), 3);
        EXPECT_EQ(reader.readU16(), 0x0201) << row.name;
        row.read(reader);
        EXPECT_TRUE(reader.failed()) << row.name;
        EXPECT_EQ(reader.position(), 2u) << row.name << ": the position stays";
        EXPECT_EQ(reader.readU8(), 0) << row.name << ": the mark stays";
    }
    // The stated size of 10 is dropped along with the null pointer, so no read can go through it.
    cByteReader empty(nullptr, 10);
    EXPECT_EQ(empty.size(), 0u) << "a null buffer counts as empty";
    EXPECT_TRUE(empty.atEnd());
    EXPECT_EQ(empty.readU8(), 0);
    EXPECT_TRUE(empty.failed());
}
