// @file Tests of the bounded game packet reader: records in order, the list-count rule and the one log line.
#include "ingame/controller/cGamePacketReader.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "host/render/Q7Log.h"
#include "net/WireBytes.h"

namespace {

using nettest::Bytes;
using nettest::Fields;

#pragma pack(push, 1)
// Packed to 5 bytes, 4 for a and 1 for b, to match the wire layout. With default alignment it
// would typically take 8 bytes, and the sizes and offsets expected below would no longer hold.
struct Pair {
    int32_t a;
    uint8_t b;
};
#pragma pack(pop)

std::string Message(int id, const Bytes& body) { return nettest::Plain(static_cast<int16_t>(id), body); }

TEST(cGamePacketReader, RecordsAreCopiedInOrderAndAShortRestFailsEveryLaterRead) {
    // The body is 4 + 1 + 4 = 9 bytes. The first Pair takes 5 of them, which leaves 4 for the
    // reads that follow.
    std::string message = Message(21011, Fields().i32(7).u8(3).i32(9).bytes());
    cGamePacketReader reader(&message[0], static_cast<int>(message.size()));
    Pair first{};
    ASSERT_TRUE(reader.Take(&first));
    EXPECT_EQ(7, first.a);
    EXPECT_EQ(3, first.b);
    EXPECT_EQ(4, reader.GetRemaining());

    Q7LogCapture::Start();
    // The values differ from anything in the message, so a partial copy by the failed read would
    // show.
    Pair second{-1, 0xEE};
    EXPECT_FALSE(reader.Take(&second)) << "5 bytes wanted, 4 left";
    EXPECT_EQ(-1, second.a) << "nothing is copied";
    // An int32 would fit exactly into the 4 bytes left, so this failure can come only from the
    // earlier one and not from a lack of data.
    int32_t value = 0;
    EXPECT_FALSE(reader.Take(&value)) << "a failed reader stays failed, even where bytes are left";
    EXPECT_FALSE(reader.IsGood());
    const std::vector<std::string> lines = Q7LogCapture::Stop();
    ASSERT_EQ(1u, lines.size()) << "one line per packet";
    EXPECT_EQ("game packet 21011 ignored: a record of 5 bytes at body offset 5, 4 bytes left", lines[0]);
}

TEST(cGamePacketReader, ABufferThatIsNoMessageFailsAndBytesAfterTheLastReadAreAllowed) {
    std::string garbage(24, '\0');
    Q7LogCapture::Start();
    cGamePacketReader none(&garbage[0], static_cast<int>(garbage.size()));
    int32_t value = 0;
    EXPECT_FALSE(none.Take(&value));
    EXPECT_EQ(1u, Q7LogCapture::Stop().size()) << "the message layer reports the buffer";

    // The body has 12 bytes and the record takes 8. The 4 bytes that remain are not an error.
    std::string message = Message(23016, Fields().i64(5).i32(1).bytes());
    int64_t total = 0;
    EXPECT_TRUE(ReadGamePacketRecord(&message[0], static_cast<int>(message.size()), &total));
    EXPECT_EQ(5, total);
}

// One row of the list table: the body to read, the width of its count and the expected outcome.
struct ListCase {
    const char* name;
    Bytes body;     ///< count and elements
    bool sixteen;   ///< a uint16 count, else int32
    bool accepted;  ///< the list is read
    size_t count;   ///< elements read
};

TEST(cGamePacketReader, AListCountMustBeNonNegativeAndItsElementsMustFitTheBody) {
    // Two packed entries, {1, 2} and {3, 4}, 10 bytes together.
    const Bytes two = Fields().i32(1).u8(2).i32(3).u8(4).bytes();
    auto with = [](Fields count, const Bytes& tail) {
        Bytes body = count.bytes();
        body.insert(body.end(), tail.begin(), tail.end());
        return body;
    };
    // A count is accepted when it is not negative and count times 5 bytes fits what follows it.
    // With the 10 bytes of two, a count of 2 fits and 3 would need 15. INT_MAX times 5 does not
    // fit 32 bits, so the row also guards against a size check that wraps. The cut row has 2 bytes
    // where the count itself needs 4.
    const std::vector<ListCase> cases = {
        {"int32 exact", with(Fields().i32(2), two), false, true, 2},
        {"int32 zero", with(Fields().i32(0), {}), false, true, 0},
        {"int32 fewer than the body holds", with(Fields().i32(1), two), false, true, 1},
        {"int32 too long", with(Fields().i32(3), two), false, false, 0},
        {"int32 one byte missing", with(Fields().i32(2), Bytes(two.begin(), two.end() - 1)), false, false, 0},
        {"int32 negative", with(Fields().i32(-1), two), false, false, 0},
        {"int32 most negative", with(Fields().i32(INT_MIN), two), false, false, 0},
        {"int32 huge", with(Fields().i32(INT_MAX), two), false, false, 0},
        {"int32 count cut", Fields().u8(2).u8(0).bytes(), false, false, 0},
        {"uint16 exact", with(Fields().u16(2), two), true, true, 2},
        {"uint16 too long", with(Fields().u16(3), two), true, false, 0},
        {"uint16 0xFFFF (-1 as int16)", with(Fields().u16(0xFFFF), two), true, false, 0},
    };
    for (const ListCase& c : cases) {
        std::string message = Message(22018, c.body);
        cGamePacketReader reader(&message[0], static_cast<int>(message.size()));
        // Starts with one entry so both outcomes are visible: a refused list keeps size 1, and an
        // accepted count of zero must bring it down to 0.
        std::vector<Pair> list(1, Pair{0, 0});
        Q7LogCapture::Start();
        // The template argument is the type of the count on the wire, so it decides how many bytes
        // are consumed before the entries.
        const bool read = c.sixteen ? reader.TakeList<uint16_t>(&list) : reader.TakeList<int32_t>(&list);
        const std::vector<std::string> lines = Q7LogCapture::Stop();
        EXPECT_EQ(c.accepted, read) << c.name;
        if (c.accepted) {
            ASSERT_EQ(c.count, list.size()) << c.name;
            if (c.count > 0) {
                EXPECT_EQ(1, list[0].a) << c.name;
            }
            if (c.count > 1) {
                EXPECT_EQ(4, list[1].b) << c.name;
            }
            EXPECT_TRUE(lines.empty()) << c.name;
        } else {
            EXPECT_EQ(1u, list.size()) << c.name << ": the list is replaced only when read";
            ASSERT_EQ(1u, lines.size()) << c.name;
            // Only the start of the line is compared, because the rest depends on why the row was
            // refused.
            EXPECT_EQ(0u, lines[0].find("game packet 22018 ignored: ")) << lines[0];
        }
    }
}

TEST(cGamePacketReader, TheListLineNamesTheCount) {
    // The body is the count alone, so after its 4 bytes nothing is left, which gives the 0 in the
    // expected line.
    std::string message = Message(23009, Fields().i32(-5).bytes());
    cGamePacketReader reader(&message[0], static_cast<int>(message.size()));
    std::vector<Pair> list;
    Q7LogCapture::Start();
    EXPECT_FALSE(reader.TakeList<int32_t>(&list));
    const std::vector<std::string> lines = Q7LogCapture::Stop();
    ASSERT_EQ(1u, lines.size());
    EXPECT_EQ("game packet 23009 ignored: list count -5 of 5-byte entries does not fit the 0 bytes left", lines[0]);
}

}  // namespace
