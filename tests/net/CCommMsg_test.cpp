// @file Tests of the message format: header and field bytes, bounded takes, VSTRING, containers, lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <list>
#include <string>
#include <vector>

#include "net/CCommListMsg.h"
#include "net/CCommMsg.h"
#include "net/CMsgBuffer.h"
#include "tests/net/PoolHandOuts.h"
#include "tests/net/WireBytes.h"

namespace {

using nettest::Bytes;
using nettest::Plain;

// Pins the byte layout of CCommMsg and its answers to input it must refuse. Building tests fill a
// message field by field (SetHeader, then pushes) or in one step (SetMessage, SetMessageBody,
// SetRecord) and compare what BytesOf reads back with literals, with nettest::Plain or with a
// second message. Parsing tests go the other way: GetHeader opens a wire string and the takes move
// a cursor through its body. Messages being built draw units from the shared pool behind
// GetMsgBuildPool, so several tests first leave stale bytes in its units and rely on Destroy or
// the end of a scope to give units back.
Bytes BytesOf(const CCommMsg& msg) {
    const uint8_t* at = reinterpret_cast<const uint8_t*>(msg.GetData());
    return Bytes(at, at + msg.GetTotalSize());
}

#pragma pack(push, 1)
// The packing matters: with default alignment b would move to offset 2 and a record would take 4
// bytes, so the 3-byte groups in the expected bodies would not match. The record {1, 0x0302} lies
// in memory as 1, 2, 3, low byte first.
struct Rec3 {
    uint8_t a;
    uint16_t b;
};
#pragma pack(pop)
static_assert(sizeof(Rec3) == 3, "Rec3 is 3 bytes");


TEST(CCommMsg, HeaderAndEveryFieldEncodingHaveTheirBytes) {
    CCommMsg msg;
    ASSERT_EQ(1, msg.SetHeader(25102));
    // The header takes 16 bytes: the two magic letters, the id as a little-endian int16 at offset
    // 2 (25102 is 0x620E, hence 0E 62), the body length as an int32 at offset 4 and the state byte
    // 1 at offset 8.
    EXPECT_EQ((Bytes{'P', 'T', 0x0E, 0x62, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}), BytesOf(msg));

    msg.PushValue<int32_t>(0x01020304);
    msg.PushValue<int64_t>(-2);
    msg.PushValue<uint8_t>(7);
    msg.PushText("ab", 4);
    msg.PushText("abcd", 4);  // too long for a 4-byte field: goes empty
    CCommMsg::VSTRING v;
    // The 2-byte length of a VSTRING counts the closing NUL, so "hi" goes out with length 3 and a
    // null pointer with length 1.
    msg.PushVSTR(v, "hi");
    msg.PushVSTR(v, nullptr);
    msg.PushSTDData(std::string("xyz"));
    // Strings, vectors and lists share one encoding: a 4-byte element count, then the raw
    // elements. The count is of elements, not bytes, so two records of 3 bytes give 2 followed by
    // 6 bytes.
    msg.PushSTDData(std::vector<Rec3>{{1, 0x0302}, {4, 0x0605}});
    msg.PushSTDData(std::list<Rec3>{});
    const Bytes body = {
        0x04, 0x03, 0x02, 0x01,                          // int32
        0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,  // int64 -2
        0x07,                                            // uint8
        'a', 'b', 0, 0,                                  // 4-byte text
        0, 0, 0, 0,                                      // over-long text sent empty
        3, 0, 'h', 'i', 0,                               // VSTRING
        1, 0, 0,                                         // null VSTRING: length 1, one NUL
        3, 0, 0, 0, 'x', 'y', 'z',                       // byte string
        2, 0, 0, 0, 1, 2, 3, 4, 5, 6,                    // vector of two records
        0, 0, 0, 0,                                      // empty list
    };
    // The body adds up to 50 bytes, so the length fits in the byte at offset 4 and the three after
    // it stay 0. Fields added here that take the body past 255 bytes need those bytes set as well.
    Bytes expected = {'P', 'T', 0x0E, 0x62, static_cast<uint8_t>(body.size()), 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
    expected.insert(expected.end(), body.begin(), body.end());
    EXPECT_EQ(expected, BytesOf(msg));
    EXPECT_EQ(16 + static_cast<int>(body.size()), msg.GetTotalSize());
}

TEST(CCommMsg, AWholeMessageInOneStepHasTheBytesOfHeaderAndPush) {
    // Every unit of the pool first holds a longer message of 0xFF bytes.
    const std::vector<uint8_t> filler(64, 0xFF);
    // One message lives per pass and gives its unit back at the end of it. The pool hands out
    // units in rotation, so kUnitCount passes reach each free unit once.
    for (int i = 0; i < CMsgBuffer::kUnitCount; ++i) {
        CCommMsg longer;
        void* where = nullptr;
        ASSERT_EQ(1, longer.SetHeader(9, 64));
        ASSERT_EQ(1, longer.PushData(&where, filler.data(), 64));
    }
    const Rec3 body = {1, 0x0302};
    CCommMsg stepwise;
    void* where = nullptr;
    ASSERT_EQ(1, stepwise.SetHeader(25102, sizeof(body)));
    ASSERT_EQ(1, stepwise.PushData(&where, &body, sizeof(body)));
    CCommMsg whole;
    ASSERT_EQ(1, whole.SetMessage(25102, &body, sizeof(body)));
    EXPECT_EQ(BytesOf(stepwise), BytesOf(whole));
    // After SetMessage the cursor stands at the end of the message, which is where the next push
    // has to write.
    EXPECT_EQ(whole.GetTotalSize(), whole.GetCursor());
    whole.PushValue<uint8_t>(7);
    EXPECT_EQ(4, whole.GetBodyLength()) << "the message still grows";
    // The expected bytes come from the stepwise message: 7 is appended and the low byte of the
    // length, at offset 4, goes from 3 to 4. Had the push landed elsewhere, a stale 0xFF would
    // show up in the comparison.
    Bytes grown = BytesOf(stepwise);
    grown.push_back(7);
    grown[4] = 4;
    EXPECT_EQ(grown, BytesOf(whole)) << "a push after it writes over what the longer message left";

    struct Case {
        const char* name;
        const void* body;
        int length;
        int result;
        int total;
    };
    // A null body is accepted only together with length 0, which gives a bare 16-byte header. The
    // refused rows end with a total of 0, so not even a header is left behind.
    const Case cases[] = {
        {"no body", nullptr, 0, 1, 16},
        {"null body with a length", nullptr, 3, 0, 0},
        {"negative length", &body, -1, 0, 0},
    };
    for (const Case& row : cases) {
        CCommMsg msg;
        EXPECT_EQ(row.result, msg.SetMessage(7, row.body, row.length)) << row.name;
        EXPECT_EQ(row.total, msg.GetTotalSize()) << row.name;
    }
}

TEST(CCommMsg, WholeMessagesInReusedUnitsHaveTheBytesOfFreshOnesAndLeaveNothingToLaterHandOuts) {
    // Every unit first holds a long whole message; then each holds a short one, which must read as a short
    // message built in a fresh unit; then every unit handed out zero-filled must be zero past its header.
    const std::vector<uint8_t> longBody(3000, 0xEE);
    const std::vector<uint8_t> shortBody = {1, 2, 3, 4, 5};
    // The reference message is built through SetHeader and PushData, a different path from the
    // SetMessage calls compared with it below.
    CCommMsg fresh;
    ASSERT_EQ(1, fresh.SetHeader(21013, 64));
    void* where = nullptr;
    ASSERT_EQ(1, fresh.PushData(&where, shortBody.data(), static_cast<int>(shortBody.size())));
    const Bytes expected = BytesOf(fresh);
    // The unit has to go back before the loops. While it is held the rotation skips it, and one
    // unit would miss the long body.
    fresh.Destroy();
    for (int i = 0; i < CMsgBuffer::kUnitCount; ++i) {
        CCommMsg longer;
        ASSERT_EQ(1, longer.SetMessage(9, longBody.data(), static_cast<int>(longBody.size())));
    }
    for (int i = 0; i < CMsgBuffer::kUnitCount; ++i) {
        CCommMsg shorter;
        ASSERT_EQ(1, shorter.SetMessage(21013, shortBody.data(), static_cast<int>(shortBody.size())));
        EXPECT_EQ(expected, BytesOf(shorter)) << "message " << i;
    }
    nettest::ExpectFreeUnitsHandedOutZeroFilled();
}

TEST(CCommMsg, WholeMessagesCopyBodiesOfEveryLengthAndNothingPastThem) {
    // Every unit first holds a long message of 0xEE bytes; then bodies of 0 to 140 bytes (across every
    // copy size) must arrive whole, and the bytes after them must still be the long message's.
    const std::vector<uint8_t> filler(200, 0xEE);
    for (int i = 0; i < CMsgBuffer::kUnitCount; ++i) {
        CCommMsg longer;
        ASSERT_EQ(1, longer.SetMessage(9, filler.data(), static_cast<int>(filler.size())));
    }
    std::vector<uint8_t> body(140);
    // Steps of 7 modulo 256 do not repeat a value within 140 bytes, so a copy that is shifted or
    // repeats a block differs from the source.
    for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<uint8_t>(i * 7 + 1);
    // The lengths have to rise. There are more lengths than units, so units come round again, and
    // what an earlier pass wrote is then shorter than the current body. Counting down would leave
    // bytes of a longer body where 0xEE is expected.
    for (int length = 0; length <= 140; ++length) {
        CCommMsg msg;
        ASSERT_EQ(1, msg.SetMessage(21013, body.data(), length));
        ASSERT_EQ(16 + length, msg.GetTotalSize());
        const uint8_t* data = reinterpret_cast<const uint8_t*>(msg.GetData());
        EXPECT_TRUE(std::equal(body.begin(), body.begin() + length, data + 16)) << length;
        EXPECT_TRUE(std::all_of(data + 16 + length, data + 16 + 200, [](uint8_t b) { return b == 0xEE; })) << length;
    }
}

TEST(CCommMsg, BodiesWrittenInPlaceHaveTheirBytesAndKeepTheDirtyMarks) {
    // Every unit first holds a message of 4,000 0xEE bytes; a body of each length written in place must
    // read as that plain message, leave the stale bytes after it as they were, mark what the unit holds
    // dirty when released, and let every later zero-filled hand-out be zero past its header. The lengths
    // span every copy size, the engine's records, a unit filled to its size and one grown past it.
    constexpr int kStale = 16 + 4000;
    const std::vector<uint8_t> filler(kStale - 16, 0xEE);
    // The last two lengths sit on either side of the unit size: with the 16-byte header,
    // kInitialSize - 16 fills a fresh unit exactly and kInitialSize - 15 needs one byte more, so
    // the unit must grow. kStale - 16 ends exactly where the stale message does, and kStale ends
    // 16 bytes past it.
    const int lengths[] = {0, 1, 3, 4, 9, 17, 42, 64, 65, 141, 201, 3244, kStale - 16, kStale,
                           CBufferUnit::kInitialSize - 16, CBufferUnit::kInitialSize - 15};
    for (int length : lengths) {
        // The units are filled again for each length because the check at the end of a pass has
        // them handed out zero-filled, which wipes the stale bytes.
        for (int i = 0; i < CMsgBuffer::kUnitCount; ++i) {
            CCommMsg longer;
            ASSERT_EQ(1, longer.SetMessage(9, filler.data(), static_cast<int>(filler.size())));
        }
        Bytes body(static_cast<size_t>(length));
        for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<uint8_t>(i * 7 + 1);
        CCommMsg msg;
        // SetMessageBody writes the header and returns where the body goes, leaving the caller to
        // fill it. The pointer is not null even for length 0, so null can stand for failure alone.
        char* at = msg.SetMessageBody(-3, length);
        ASSERT_NE(nullptr, at) << length;
        // An empty vector may return a null data pointer, and memcpy must not be given one even
        // for 0 bytes.
        if (length > 0) std::memcpy(at, body.data(), body.size());
        const std::string plain = Plain(-3, body);
        EXPECT_EQ(Bytes(plain.begin(), plain.end()), BytesOf(msg)) << length;
        EXPECT_EQ(msg.GetTotalSize(), msg.GetCursor()) << length;
        const uint8_t* data = reinterpret_cast<const uint8_t*>(msg.GetData());
        // The max keeps the range valid when the body reaches past the stale message: for length
        // 4016 the body ends at 4032, beyond kStale, so both ends are equal and nothing is
        // compared.
        EXPECT_TRUE(std::all_of(data + 16 + length, data + std::max(kStale, 16 + length),
                                [](uint8_t b) { return b == 0xEE; }))
            << "what the long message left is not written over: " << length;
        CBufferUnit* unit = nullptr;
        // A message does not tell which unit it holds, so the unit is found by its data pointer.
        // This has to happen before Destroy, while the message still has that pointer.
        for (int i = 0; i < CMsgBuffer::kUnitCount; ++i) {
            if (GetMsgBuildPool().GetUnit(i)->m_pData == msg.GetData()) unit = GetMsgBuildPool().GetUnit(i);
        }
        ASSERT_NE(nullptr, unit);
        // The caller can write through the returned pointer unseen by the unit, so while it is
        // held the whole unit counts as dirty.
        EXPECT_EQ(unit->m_nSize, unit->m_nDirty) << "held: dirty over the whole unit";
        msg.Destroy();
        // On release the mark narrows to the furthest byte that may be non-zero. For length 42 the
        // message ends at 58, but the mark stays at 4016 because stale bytes reach that far; for
        // length 4016 it becomes 4032.
        EXPECT_EQ(std::max(kStale, 16 + length), unit->m_nDirty) << length;
        EXPECT_FALSE(unit->m_bUse);
        nettest::ExpectFreeUnitsHandedOutZeroFilled();
    }
}

TEST(CCommMsg, RecordsWrittenInPlaceTakeUnitsAsWholeMessagesDo) {
    // A record filled in place has the bytes of the same record sent whole.
    const Rec3 record = {1, 0x0302};
    CCommMsg whole;
    ASSERT_EQ(1, whole.SetMessage(21008, &record, sizeof(record)));
    CCommMsg msg;
    Rec3* at = msg.SetRecord<Rec3>(21008);
    ASSERT_NE(nullptr, at);
    *at = record;
    EXPECT_EQ(BytesOf(whole), BytesOf(msg));
    whole.Destroy();

    // A message opened and faulted by a take past its end is, once a record is written in it, a clean
    // building message.
    std::string wire = Plain(300, {1});
    CCommMsg reused;
    ASSERT_EQ(1, reused.GetHeader(&wire[0], static_cast<int>(wire.size())));
    WInt32* past = nullptr;
    EXPECT_EQ(0, reused.TakeData(&past, 4));
    ASSERT_TRUE(reused.IsFaulted());
    ASSERT_NE(nullptr, reused.SetRecord<Rec3>(21008));
    EXPECT_FALSE(reused.IsFaulted());
    EXPECT_TRUE(reused.IsBuilding());
    EXPECT_EQ(CCommMsg::kHeaderSize + static_cast<int>(sizeof(Rec3)), reused.GetTotalSize());
    EXPECT_EQ(reused.GetTotalSize(), reused.GetCursor());
    reused.Destroy();

    // Refusals leave the message empty and take no unit; with every unit held there is none to take.
    CMsgBuffer& pool = GetMsgBuildPool();
    // At this point msg still holds its unit from the first SetRecord, while whole and reused have
    // given theirs back. The refused call below releases that unit, hence used - 1.
    const int used = pool.GetUsedCount();
    EXPECT_EQ(nullptr, msg.SetMessageBody(7, -1));
    EXPECT_EQ(0, msg.GetTotalSize());
    EXPECT_FALSE(msg.IsBuilding());
    EXPECT_EQ(used - 1, pool.GetUsedCount()) << "the unit held before is given back";
    // The vector gets its full size at once, one message for each unit still free, and the loop
    // goes by reference so that the messages keep their units.
    std::vector<CCommMsg> held(static_cast<size_t>(CMsgBuffer::kUnitCount - pool.GetUsedCount()));
    for (CCommMsg& one : held) ASSERT_NE(nullptr, one.SetRecord<Rec3>(2));
    EXPECT_EQ(nullptr, msg.SetRecord<Rec3>(2));
    EXPECT_EQ(0, msg.GetTotalSize());
    ASSERT_GE(held.size(), 2u);
    const char* given = held[1].GetData();
    // With the pool full, the rotation has come round to the unit of held[0], which is in use.
    // Releasing the one after it makes the pool search on rather than take its next candidate.
    held[1].Destroy();
    ASSERT_NE(nullptr, msg.SetRecord<Rec3>(2)) << "the unit given back is found past the next one, in use";
    EXPECT_EQ(given, msg.GetData());
}

TEST(CCommMsg, EmptyPushesChangeNothing) {
    CCommMsg msg;
    // The pointer starts out non-null before each push, so the checks prove that a refused push
    // sets it to null and does not merely leave it alone.
    void* where = &msg;
    EXPECT_EQ(0, msg.PushData(&where, "x", 1)) << "no header yet";
    EXPECT_EQ(nullptr, where);
    ASSERT_EQ(1, msg.SetHeader(5));
    where = &msg;
    EXPECT_EQ(0, msg.PushData(&where, "abc", 0));
    EXPECT_EQ(nullptr, where);
    where = &msg;
    EXPECT_EQ(0, msg.PushData(&where, nullptr, 4));
    EXPECT_EQ(nullptr, where);
    EXPECT_EQ(16, msg.GetTotalSize());
    EXPECT_EQ(0, msg.GetBodyLength());
}

TEST(CCommMsg, AByteStringThatCannotGrowTheUnitIsRefusedWhole) {
    CCommMsg msg;
    ASSERT_EQ(1, msg.SetHeader(5));
    msg.PushValue<int32_t>(9);
    // Over half of INT_MAX: the unit refuses to grow, after the count would already be in.
    const std::string huge(static_cast<size_t>(INT32_MAX / 2), 'x');
    EXPECT_EQ(0, msg.PushSTDData(huge));
    // Header and int32 make 20. A total of 24 would mean that the count stayed in without its
    // bytes, and a reader would take whatever came next as the string.
    EXPECT_EQ(20, msg.GetTotalSize());
    EXPECT_EQ(4, msg.GetBodyLength());
    EXPECT_EQ(1, msg.PushSTDData(std::string("ab")));
    const Bytes all = BytesOf(msg);
    // The last 10 bytes are the entire body: the int32 9, the count 2 and "ab". They show that the
    // later push follows directly on the int32, with nothing left of the refused one.
    const Bytes tail(all.end() - 10, all.end());
    EXPECT_EQ((Bytes{9, 0, 0, 0, 2, 0, 0, 0, 'a', 'b'}), tail);
}

TEST(CCommMsg, TakesAreBoundedAndPointersBeforeAFailureStayValid) {
    // The seven body bytes hold an int32 1, an int16 2 and one byte 3, so a third take of 4 bytes
    // finds a single byte left.
    std::string wire = Plain(300, {1, 0, 0, 0, 2, 0, 3});
    CCommMsg msg;
    ASSERT_EQ(1, msg.GetHeader(&wire[0], static_cast<int>(wire.size())));
    EXPECT_EQ(300, msg.GetMsgID());
    WInt32* a = nullptr;
    WInt16* b = nullptr;
    // Both c and none start with a non-null address, so that the null expected after a failed take
    // or a take of 0 bytes must come from the call.
    WInt32* c = reinterpret_cast<WInt32*>(&wire);
    char* none = &wire[0];
    ASSERT_EQ(1, msg.TakeData(&a, 4));
    EXPECT_EQ(1, msg.TakeData(&none, 0));
    EXPECT_EQ(nullptr, none);
    ASSERT_EQ(1, msg.TakeData(&b, 2));
    EXPECT_FALSE(msg.IsFaulted());
    EXPECT_EQ(0, msg.TakeData(&c, 4)) << "one byte left";
    EXPECT_EQ(nullptr, c);
    EXPECT_TRUE(msg.IsFaulted());
    // The cursor is at 16 + 4 + 2 = 22 and stays there, which is why the 1-byte take at the end
    // still succeeds although the message is already faulted.
    EXPECT_EQ(22, msg.GetCursor()) << "a failed take leaves the cursor";
    EXPECT_EQ(0, msg.TakeData(&c, -1));
    EXPECT_EQ(1, *a);
    EXPECT_EQ(2, *b);
    uint8_t last = 0;
    EXPECT_TRUE(msg.TakeData(&last, 1)) << "the copying take of the last byte";
    EXPECT_EQ(3, last);
}

TEST(CCommMsg, OpenIsBoundedByTheBufferGiven) {
    struct Row {
        const char* name;
        std::string wire;
        int len;  // -1: the whole string
        int opens;
    };
    std::string scrambledState = Plain(1, {1, 2});
    scrambledState[8] = 3;
    std::string negative = Plain(1, {});
    // Four 0xFF bytes at offset 4 make the length read as -1. It has to be refused by its sign,
    // since a test for "longer than the buffer" alone would let it pass.
    negative[4] = '\xFF';
    negative[5] = '\xFF';
    negative[6] = '\xFF';
    negative[7] = '\xFF';
    const Row rows[] = {
        {"whole message", Plain(1, {1, 2, 3}), -1, 1},
        {"buffer one byte short of the body", Plain(1, {1, 2, 3}), 18, 0},
        {"header only part", Plain(1, {}), 10, 0},
        {"no magic", "XT" + Plain(1, {}).substr(2), -1, 0},
        {"unknown state", scrambledState, -1, 0},
        {"negative body length", negative, -1, 0},
    };
    for (const Row& row : rows) {
        std::string wire = row.wire;
        // For the short-buffer row the message takes 16 + 3 = 19 bytes but only 18 are declared.
        // The string itself stays whole, so the refusal can come only from the length passed in.
        const int len = row.len < 0 ? static_cast<int>(wire.size()) : row.len;
        CCommMsg msg;
        EXPECT_EQ(row.opens, msg.GetHeader(&wire[0], len)) << row.name;
        CCommMsg readOnly;
        // The cast selects the overload for read-only buffers, which must give the same answers as
        // the writable one above.
        EXPECT_EQ(row.opens, readOnly.GetHeader(static_cast<const char*>(wire.data()), len)) << row.name;
    }
    CCommMsg msg;
    EXPECT_EQ(0, msg.GetHeader(static_cast<char*>(nullptr), 100));
}

TEST(CCommMsg, VstringsAreCheckedWhenTaken) {
    struct Row {
        const char* name;
        Bytes body;
        int ok;
        const char* text;
    };
    // A valid length is positive, fits in the rest of the body and has a NUL as its last counted
    // byte. In {2, 0, 'h', 'i'} the last counted byte is 'i', so it is refused.
    const Row rows[] = {
        {"text", {3, 0, 'h', 'i', 0}, 1, "hi"},
        {"empty text", {1, 0, 0}, 1, ""},
        {"length 32768 reads negative", {0x00, 0x80, 'a', 0}, 0, ""},
        {"length 0", {0, 0}, 0, ""},
        {"longer than the body", {9, 0, 'a', 0}, 0, ""},
        {"no terminator", {2, 0, 'h', 'i'}, 0, ""},
        {"no length", {3}, 0, ""},
    };
    for (const Row& row : rows) {
        std::string wire = Plain(1, row.body);
        CCommMsg msg;
        ASSERT_EQ(1, msg.GetHeader(&wire[0], static_cast<int>(wire.size()))) << row.name;
        CCommMsg::VSTRING v;
        EXPECT_EQ(row.ok, msg.TakeVSTR(v)) << row.name;
        EXPECT_STREQ(row.text, v.c_str()) << row.name;
        if (!row.ok) {
            // A refused VSTRING takes nothing, not even its length: the cursor stays at 16, the
            // start of the body.
            EXPECT_EQ(16, msg.GetCursor()) << row.name;
        }
    }
}

TEST(CCommMsg, ContainersRoundTripAndRejectCountsBeyondTheBody) {
    CCommMsg out;
    ASSERT_EQ(1, out.SetHeader(9));
    out.PushSTDData(std::vector<Rec3>{{1, 2}, {3, 4}, {5, 6}});
    out.PushSTDData(std::string("abc"));
    // This copy holds 16 + 4 + 9 + 4 + 3 = 36 bytes. It can be opened and altered without touching
    // the unit that out still holds.
    std::string wire(out.GetData(), static_cast<size_t>(out.GetTotalSize()));
    {
        CCommMsg in;
        ASSERT_EQ(1, in.GetHeader(&wire[0], static_cast<int>(wire.size())));
        // The records were pushed as a vector and are taken as a list, which works because the
        // encoding does not record the container type.
        std::list<Rec3> records;
        std::string bytes;
        ASSERT_EQ(1, in.TakeSTDData(records));
        ASSERT_EQ(1, in.TakeSTDData(bytes));
        ASSERT_EQ(3u, records.size());
        EXPECT_EQ(5, records.back().a);
        EXPECT_EQ("abc", bytes);
    }
    // After the first count 16 body bytes remain. Five records would need 15 and fit, so 6,
    // needing 18, is the smallest count that must fail. The huge count times 3 does not fit in 32
    // bits, so a size check done in int would be fooled.
    const struct {
        const char* name;
        int32_t count;
    } rows[] = {{"count beyond the body", 6}, {"negative count", -1}, {"huge count", 0x7FFFFFFF}};
    for (const auto& row : rows) {
        std::string bad = wire;
        // Offset 16 is the count of the records, the first field of the body.
        std::memcpy(&bad[16], &row.count, 4);
        CCommMsg in;
        ASSERT_EQ(1, in.GetHeader(&bad[0], static_cast<int>(bad.size())));
        std::vector<Rec3> records;
        EXPECT_EQ(0, in.TakeSTDData(records)) << row.name;
        EXPECT_TRUE(records.empty()) << row.name;
        EXPECT_TRUE(in.IsFaulted()) << row.name;
    }
    std::string shortString = Plain(1, {5, 0, 0, 0, 'a'});
    CCommMsg in;
    ASSERT_EQ(1, in.GetHeader(&shortString[0], static_cast<int>(shortString.size())));
    std::string bytes = "kept";
    EXPECT_EQ(0, in.TakeSTDData(bytes));
    // The count 5 was readable but only one byte follows it, so the cursor is back at 16 and not
    // left at 20, behind the count.
    EXPECT_EQ(16, in.GetCursor());
}

TEST(CCommMsg, ListCountFollowsGrowthOfTheUnit) {
    CCommListMsg<Rec3> list;
    ASSERT_EQ(1, list.m_Msg.SetHeader(77));
    list.m_Msg.PushValue<int32_t>(42);  // a leading field
    // Set opens the list at the current end of the message, so leading fields have to be pushed
    // before it and records added after it. Here the 2-byte count lands at offset 16 + 4 = 20.
    list.Set();
    const int n = 20000;  // 60,000 bytes: more than a fresh unit holds
    for (int i = 0; i < n; ++i) {
        Rec3 r{static_cast<uint8_t>(i), static_cast<uint16_t>(i)};
        ASSERT_EQ(1, list.Add(&r));
    }
    EXPECT_EQ(n, list.GetCount());
    EXPECT_EQ(16 + 4 + 2 + 3 * n, list.m_Msg.GetTotalSize());
    std::string wire(list.m_Msg.GetData(), static_cast<size_t>(list.m_Msg.GetTotalSize()));
    uint16_t count = 0;
    // Growth may move the buffer while records are added. Reading the count from the finished
    // bytes shows that it was updated in the current buffer and not in one given up earlier.
    std::memcpy(&count, &wire[20], 2);
    EXPECT_EQ(n, count);

    CCommListMsg<Rec3> parsed;
    ASSERT_EQ(1, parsed.m_Msg.GetHeader(&wire[0], static_cast<int>(wire.size())));
    WInt32* lead = nullptr;
    ASSERT_EQ(1, parsed.m_Msg.TakeData(&lead, 4));
    // _Get reads the list from the cursor, so the leading int32 must be taken first; otherwise its
    // low bytes, 42, would be read as the count.
    ASSERT_EQ(1, parsed._Get());
    EXPECT_EQ(42, *lead);
    EXPECT_EQ(n, parsed.GetCount());
    // In the packed record b can lie at an odd address, so it is copied into a local before the
    // macro takes it by reference.
    const uint16_t last = parsed.GetElement(n - 1)->b;
    EXPECT_EQ(static_cast<uint16_t>(n - 1), last);
}

TEST(CCommMsg, ListsOpenEmptyAndRejectShortBodies) {
    struct Row {
        const char* name;
        Bytes body;
        int ok;
        int count;
    };
    // The row that is one byte short fails but still reports the 2 it read. A caller therefore has
    // to go by the result of Get, not by GetCount, before touching elements.
    const Row rows[] = {
        {"empty list", {0, 0}, 1, 0},
        {"two records", {2, 0, 1, 2, 3, 4, 5, 6}, 1, 2},
        {"one byte short", {2, 0, 1, 2, 3, 4, 5}, 0, 2},
        {"no count", {}, 0, 0},
    };
    for (const Row& row : rows) {
        std::string wire = Plain(1, row.body);
        CCommListMsg<Rec3> list;
        EXPECT_EQ(row.ok, list.Get(&wire[0], static_cast<int>(wire.size()))) << row.name;
        EXPECT_EQ(row.count, list.GetCount()) << row.name;
        if (row.ok && row.count == 0) {
            EXPECT_EQ(nullptr, list.m_pList) << row.name;
        }
    }
    std::string wire = Plain(1, {2, 0, 1, 2, 3, 4, 5, 6});
    CCommListMsg<Rec3> list;
    ASSERT_EQ(1, list.Get(&wire[0], static_cast<int>(wire.size())));
    EXPECT_EQ(4, list.GetElement(1)->a);
    const uint16_t first = list.GetElement(0)->b;
    EXPECT_EQ(0x0302, first);
    EXPECT_EQ(nullptr, list.GetElement(2));
}

TEST(CCommMsg, StructMessagesAcceptLongerBodiesOnly) {
    CStructMsg_B<Rec3, 19001> out;
    const Rec3 r{9, 0x0102};
    ASSERT_EQ(1, out.Set(&r));
    EXPECT_EQ((Bytes{'P', 'T', 0x39, 0x4A, 3, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 9, 2, 1}), BytesOf(out.m_Msg));
    // Extra bytes after the record are accepted and the record is read from the start of the body;
    // a body shorter than the record is refused, as its last field would lie outside.
    const struct {
        const char* name;
        Bytes body;
        int ok;
    } rows[] = {{"exact", {1, 2, 3}, 1}, {"longer", {1, 2, 3, 4, 5}, 1}, {"shorter", {1, 2}, 0}};
    for (const auto& row : rows) {
        std::string wire = Plain(1, row.body);
        CStructMsg<Rec3> in;
        EXPECT_EQ(row.ok, in.Get(&wire[0], static_cast<int>(wire.size()))) << row.name;
        if (row.ok) {
            EXPECT_EQ(1, in.m_pData->a) << row.name;
        }
    }
}

TEST(CCommMsg, TwentyMessagesUnderConstructionExhaustThePool) {
    CMsgBuffer& pool = GetMsgBuildPool();
    const int before = pool.GetUsedCount();
    // Units already in use are subtracted, so the vector takes exactly what is free and the next
    // SetHeader is the first to find nothing.
    std::vector<CCommMsg> held(static_cast<size_t>(CMsgBuffer::kUnitCount - before));
    for (CCommMsg& msg : held) ASSERT_EQ(1, msg.SetHeader(1));
    CCommMsg extra;
    EXPECT_EQ(0, extra.SetHeader(2));
    EXPECT_EQ(0, extra.GetTotalSize());
    held.back().Destroy();
    EXPECT_EQ(1, extra.SetHeader(2)) << "a released unit is handed out again";
}

}  // namespace
