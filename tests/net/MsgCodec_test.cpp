// @file Tests of body compression and scrambling: golden bytes, check-word ranges, the send and open paths.
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "net/CCommMsg.h"
#include "net/CMsgBuffer.h"
#include "net/MsgCodec.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A plain message (state 1) with id, sequence and body.
Bytes PlainMessage(int16_t id, const Bytes& body, uint16_t sequence = 0) {
    // The header takes 16 bytes: id at 2, body length at 4, state at 8, compression byte at 9,
    // sequence at 10 and the check word at 12. Byte 9 and the check word stay zero here, which the
    // round-trip test relies on when it compares whole messages.
    Bytes m(16, 0);
    m[0] = 'P';
    m[1] = 'T';
    const int32_t length = static_cast<int32_t>(body.size());
    std::memcpy(&m[2], &id, 2);
    std::memcpy(&m[4], &length, 4);
    m[8] = 1;
    std::memcpy(&m[10], &sequence, 2);
    m.insert(m.end(), body.begin(), body.end());
    return m;
}

// The pointer is good only until the vector is resized, so the tests call this anew for each codec
// call.
char* C(Bytes& b) { return reinterpret_cast<char*>(b.data()); }
int N(const Bytes& b) { return static_cast<int>(b.size()); }

// The standard fixes the output of mt19937 for a given seed, so a test gets the same bytes in each
// run and with each library.
Bytes Random(size_t n, unsigned seed) {
    std::mt19937 rng(seed);
    Bytes b(n);
    for (uint8_t& x : b) x = static_cast<uint8_t>(rng());
    return b;
}

Bytes Repeated(size_t n) {
    Bytes b(n);
    // The text has a period of 12 bytes, so the modulo never reaches its terminating zero, and
    // zlib can shrink bodies that hold many periods.
    for (size_t i = 0; i < n; ++i) b[i] = static_cast<uint8_t>("orvith dice "[i % 12]);
    return b;
}

// Restores the compression settings a test changes.
class MsgCodecTest : public ::testing::Test {
protected:
    // Limit and type are static settings of CCommMsg and outlive a test, so both are saved first.
    // Only the limit is then pinned: the threshold rows count on 1024.
    void SetUp() override {
        m_limit = CCommMsg::GetCompressSizeLimit();
        m_kind = CCommMsg::GetCompressType();
        CCommMsg::SetCompressSizeLimit(1024);
    }
    void TearDown() override {
        // gtest runs TearDown after a failed ASSERT as well, so a test that stops halfway still
        // gives the settings back.
        CCommMsg::SetCompressSizeLimit(m_limit);
        CCommMsg::SetCompressReservedType(m_kind);
    }
    int m_limit = 0;
    int m_kind = 0;
};

// A round trip alone would still pass if encoder and decoder changed in the same way. The fixed
// bytes pin the format that the other end of the connection expects.
TEST_F(MsgCodecTest, ScrambledMessageHasItsGoldenBytes) {
    Bytes m = PlainMessage(1234, {1, 2, 3, 0xFE, 0xFF}, 0x0107);
    ASSERT_EQ(1, CCommMsg::EncodeAll(C(m), N(m)));
    const Bytes golden = {0x50, 0x54, 0x78, 0x04, 0x05, 0x00, 0x00, 0x00, 0x02, 0x00, 0x07,
                          0x01, 0x19, 0x75, 0x30, 0x60, 0xC3, 0xC2, 0xCD, 0xC6, 0xC1};
    EXPECT_EQ(golden, m);
    // CheckInfo has to give the plain id although bytes 2 and 3 are still scrambled at this point.
    int id = 0, body = 0;
    ASSERT_EQ(1, CCommMsg::CheckInfo(C(m), &id, &body));
    EXPECT_EQ(1234, id);
    EXPECT_EQ(5, body);
    // The copy proves that a refused encode returns 0 without having changed a byte.
    const Bytes before = m;
    EXPECT_EQ(0, CCommMsg::EncodeAll(C(m), N(m))) << "already scrambled";
    EXPECT_EQ(before, m);
    ASSERT_EQ(1, CCommMsg::DecodeAll(C(m), N(m)));
    EXPECT_EQ(1, m[8]);
    // The shift binds tighter than the or, so this reads a little-endian word: 0xD2 | 0x04 << 8 =
    // 210 + 1024 = 1234.
    EXPECT_EQ(1234, m[2] | m[3] << 8);
    EXPECT_EQ((Bytes{1, 2, 3, 0xFE, 0xFF}), Bytes(m.begin() + 16, m.end()));
    EXPECT_EQ(0, CCommMsg::DecodeAll(C(m), N(m))) << "state 1 is not decoded";
    Bytes plain = PlainMessage(5, {});
    EXPECT_EQ(0, CCommMsg::CheckInfo(C(plain), &id, &body)) << "CheckInfo wants state 2";
}

TEST_F(MsgCodecTest, CheckWordsOfEveryRangeDecodeToTheirValue) {
    // The values sit on both sides of each range limit. The 16-bit and 20-bit ranges end one short
    // of all ones: 65534 is the last value with the 16-bit tag, and 65535 already moves on to the
    // next range. The last value fills all 28 bits.
    const uint32_t values[] = {0, 1, 65534, 65535, 1048574, 1048575, 0x0FFFFFFF};
    // Steps of 17 give 16 keys from 0 to 255, both ends included.
    for (int key = 0; key < 256; key += 17) {
        for (uint32_t v : values) {
            const uint32_t w = msgcodec::EncodeCheckWord(static_cast<uint8_t>(key), v);
            // The low four bits of the word are the tag, which leaves 28 bits for the value.
            const uint32_t tag = w & 0x0F;
            if (v <= 65534) {
                EXPECT_EQ(msgcodec::kTag16, tag) << v;
            } else if (v <= 1048574) {
                // The tag of the middle range depends on the key, so only its bound is checked
                // here; the decode below proves that it fits the key.
                EXPECT_LT(tag, 8u) << v;
            } else {
                EXPECT_EQ(msgcodec::kTag28, tag) << v;
            }
            uint32_t back = 0;
            ASSERT_TRUE(msgcodec::DecodeCheckWord(static_cast<uint8_t>(key), w, &back)) << key << " " << v;
            EXPECT_EQ(v, back) << key << " " << v;
        }
        uint32_t back = 0;
        // One more than the key's table entry, modulo 8, differs from that entry's own low three
        // bits; an entry ending in 7 gives 0. As 0x1230 ends in a zero nibble, the or below makes
        // this the tag of the word.
        const uint32_t foreignTag = (msgcodec::TableAt(static_cast<uint8_t>(key), msgcodec::kTagOffset) + 1) & 7;
        EXPECT_FALSE(msgcodec::DecodeCheckWord(static_cast<uint8_t>(key), 0x1230 | foreignTag, &back));
    }
}

// A body whose masked sum makes the check value exactly `target` for id 1 under `key`.
Bytes BodyForCheckValue(uint8_t key, uint32_t target) {
    // Id 1 and two table values masked to 7 bits make up the fixed part, at most 1 + 127 + 127 =
    // 255. The target must not be smaller, or the unsigned subtraction below wraps.
    const uint32_t fixed = 1 + (msgcodec::ScrambleTable()[key] & 0x7F) +
                           (msgcodec::TableAt(key, msgcodec::kCheckOffset) & 0x7F);
    uint32_t rest = target - fixed;
    // Bytes of 255 fill the sum and one last byte takes the remainder. With target 65534 and a
    // fixed part of 234, the rest is 65300: 256 bytes of 0xFF give 65280, and a final byte of 20
    // completes it.
    Bytes body(rest / 255, 0xFF);
    if (rest % 255) body.push_back(static_cast<uint8_t>(rest % 255));
    return body;
}

TEST_F(MsgCodecTest, ScrambleRoundTripsForBodySizesAndCheckValueRanges) {
    struct Row {
        const char* name;
        Bytes body;
        uint16_t sequence;
        uint32_t checkValue;  // 0: not pinned
    };
    // In the pinned rows the sequence equals the key passed to BodyForCheckValue, because the
    // sequence selects the scramble key. With another sequence the check value would miss its
    // target.
    std::vector<Row> rows = {
        {"empty body", {}, 1, 0},
        {"one byte", {0x80}, 2, 0},
        {"100,000 bytes", Random(100000, 7), 0x1FF, 0},
        {"check value 65,534", BodyForCheckValue(3, 65534), 3, 65534},
        {"check value 65,535", BodyForCheckValue(4, 65535), 4, 65535},
        {"check value 1,048,574", BodyForCheckValue(5, 1048574), 5, 1048574},
        {"check value 1,048,575", BodyForCheckValue(6, 1048575), 6, 1048575},
    };
    for (const Row& row : rows) {
        Bytes m = PlainMessage(1, row.body, row.sequence);
        const Bytes original = m;
        ASSERT_EQ(1, CCommMsg::EncodeAll(C(m), N(m))) << row.name;
        if (!row.body.empty()) {
            EXPECT_NE(original, m) << row.name;
        }
        Bytes decoded = m;
        ASSERT_EQ(1, CCommMsg::DecodeAll(C(decoded), N(decoded))) << row.name;
        // Decoding leaves the plain check value in bytes 12 to 15. It is read out and then zeroed,
        // since the original had zeros there and the comparison below covers the whole message,
        // state byte included.
        uint32_t value = 0;
        std::memcpy(&value, &decoded[12], 4);
        decoded[12] = decoded[13] = decoded[14] = decoded[15] = 0;
        EXPECT_EQ(original, decoded) << row.name;
        if (row.checkValue) {
            EXPECT_EQ(row.checkValue, value) << row.name;
        }
    }
}

TEST_F(MsgCodecTest, AlteredScrambledMessagesAreRejected) {
    Bytes m = PlainMessage(321, Random(24, 3), 0x42);
    ASSERT_EQ(1, CCommMsg::EncodeAll(C(m), N(m)));
    // Each bit of the 24 body bytes is flipped alone, 192 cases in all, so no single-bit change
    // may leave the check value intact.
    for (size_t byte = 16; byte < m.size(); ++byte) {
        for (int bit = 0; bit < 8; ++bit) {
            Bytes bad = m;
            bad[byte] ^= static_cast<uint8_t>(1 << bit);
            EXPECT_EQ(0, CCommMsg::DecodeAll(C(bad), N(bad))) << "body byte " << byte << " bit " << bit;
            EXPECT_EQ(2, bad[8]) << "a rejected message stays scrambled";
        }
    }
    for (int bit = 0; bit < 16; ++bit) {
        Bytes bad = m;
        // Bits 0 to 7 fall in byte 2 and bits 8 to 15 in byte 3, which together hold the scrambled
        // id.
        bad[2 + bit / 8] ^= static_cast<uint8_t>(1 << (bit % 8));
        EXPECT_EQ(0, CCommMsg::DecodeAll(C(bad), N(bad))) << "id bit " << bit;
    }
    Bytes badTag = m;
    badTag[12] ^= 0x08;  // a tag the key does not use
    EXPECT_EQ(0, CCommMsg::DecodeAll(C(badTag), N(badTag)));
    // Byte 10 is the low byte of the sequence. Changing it makes the receiver decode with another
    // key, so the check fails although the body is intact.
    Bytes wrongKey = m;
    wrongKey[10] ^= 1;
    EXPECT_EQ(0, CCommMsg::DecodeAll(C(wrongKey), N(wrongKey)));
    Bytes ok = m;
    // The message needs 16 + 24 = 40 bytes and the call admits only 39, so it must be refused
    // before a byte is decoded.
    EXPECT_EQ(0, CCommMsg::DecodeAll(C(ok), N(ok) - 1)) << "body longer than the buffer";
    EXPECT_EQ(m, ok) << "nothing touched";
}

// Runs the send path (copy, stamp, scramble) and then opens the result as a receiver.
struct SentMessage {
    Bytes wire;
    uint8_t compression = 0;       // compression byte of the copy before scrambling
    uint8_t callerCompression = 0; // compression byte left in the caller's message
};

SentMessage Send(const Bytes& body, uint16_t sequence) {
    CCommMsg msg;
    msg.SetHeader(2000);
    void* where = nullptr;
    msg.PushData(&where, body.data(), N(body));
    // The buffer is far larger than the biggest body used, 200,000 bytes, so an empty result here
    // never comes from lack of room.
    Bytes out(655360);
    const int n = CCommMsg::PrepareSendCopy(msg.GetData(), msg.GetTotalSize(), C(out), N(out));
    SentMessage sent;
    // PrepareSendCopy returns the size of the copy, which is smaller than the message once the
    // body is compressed, and 0 when it refuses; wire is then empty and the header must not be
    // read.
    out.resize(static_cast<size_t>(n));
    sent.compression = out.size() >= 16 ? out[9] : 0;
    sent.callerCompression = static_cast<uint8_t>(msg.GetData()[9]);
    if (n > 0) CCommMsg::StampAndEncode(C(out), N(out), sequence);
    sent.wire = out;
    return sent;
}

TEST_F(MsgCodecTest, SendAndOpenRoundTripAroundTheThreshold) {
    struct Row {
        const char* name;
        Bytes body;
        uint8_t copyByte;    // compression byte of the copy that is sent
        uint8_t callerByte;  // compression byte left in the caller's message
    };
    // The limit itself is exclusive: 1,024 bytes are copied as they are, 1,025 are tried.
    // Compression touches the copy alone, so the caller's byte stays 0; only a try that does not
    // pay leaves 255 in both.
    const Row rows[] = {
        {"1,000 repeated bytes: under the limit", Repeated(1000), 0, 0},
        {"1,024 repeated bytes: at the limit", Repeated(1024), 0, 0},
        {"1,025 repeated bytes", Repeated(1025), 40, 0},
        {"2,000 repeated bytes", Repeated(2000), 40, 0},
        {"2,000 random bytes: does not pay", Random(2000, 11), 255, 255},
        {"16 KiB repeated", Repeated(16384), 40, 0},
        {"200,000 repeated", Repeated(200000), 40, 0},
    };
    for (const Row& row : rows) {
        SentMessage sent = Send(row.body, 77);
        ASSERT_FALSE(sent.wire.empty()) << row.name;
        EXPECT_EQ(row.copyByte, sent.compression) << row.name;
        EXPECT_EQ(row.callerByte, sent.callerCompression) << row.name;
        EXPECT_EQ(2, sent.wire[8]) << row.name;
        EXPECT_EQ(77, sent.wire[10]) << row.name;
        if (row.copyByte == 40) {
            EXPECT_LT(sent.wire.size(), row.body.size()) << row.name;
        }

        Bytes buffer = sent.wire;
        buffer.resize(16 + row.body.size() + 200);  // the receive unit holds the inflated body
        CCommMsg in;
        ASSERT_EQ(1, in.GetHeader(C(buffer), N(buffer))) << row.name;
        EXPECT_EQ(2000, in.GetMsgID()) << row.name;
        EXPECT_EQ(N(row.body), in.GetBodyLength()) << row.name;
        EXPECT_EQ(0, std::memcmp(in.GetData() + 16, row.body.data(), row.body.size())) << row.name;
        CCommMsg second;  // the next receiver of the same buffer reads it plain
        // The cast hands the buffer over as const, so this read depends on the first GetHeader
        // having left the message decoded and inflated in it.
        ASSERT_EQ(1, second.GetHeader(static_cast<const char*>(C(buffer)), N(buffer))) << row.name;
        EXPECT_EQ(N(row.body), second.GetBodyLength()) << row.name;
    }
    // With the limit at 0 even one byte counts as too long and is tried, but zlib's own framing
    // makes the result larger than the body.
    CCommMsg::SetCompressSizeLimit(0);
    EXPECT_EQ(255, Send({1}, 1).callerCompression) << "a one-byte body is tried and refused";
}

TEST_F(MsgCodecTest, CompressedBodyHasItsLayoutAndPaysAtLeastSixteenBytes) {
    Bytes body = Repeated(2000);
    SentMessage sent = Send(body, 0);
    ASSERT_EQ(40, sent.compression);
    Bytes copy = sent.wire;
    // DecodeAll only unscrambles and does not inflate, so the packed layout is visible: the
    // inflated length at 16, then the zlib stream from 20.
    ASSERT_EQ(1, CCommMsg::DecodeAll(C(copy), N(copy)));
    int32_t declared = 0, bodyLength = 0;
    std::memcpy(&declared, &copy[16], 4);
    std::memcpy(&bodyLength, &copy[4], 4);
    EXPECT_EQ(2000, declared);
    EXPECT_EQ(N(copy) - 16, bodyLength);
    // Twice the expected size, so a stream that yields too much shows up as a wrong body and not
    // as a zlib buffer error.
    Bytes inflated(4000);
    uLongf inflatedLength = inflated.size();
    ASSERT_EQ(Z_OK, uncompress(inflated.data(), &inflatedLength, &copy[20], copy.size() - 20));
    inflated.resize(inflatedLength);
    EXPECT_EQ(body, inflated);

    // Random bytes followed by z zeros: the copy is compressed exactly when header + packed ≤ body.
    const Bytes prefix = Random(1100, 5);
    bool sawPlain = false, sawPacked = false;
    for (int zeros = 0; zeros <= 120; ++zeros) {
        Bytes b = prefix;
        b.insert(b.end(), static_cast<size_t>(zeros), 0);
        Bytes z(compressBound(b.size()));
        uLongf zl = z.size();
        ASSERT_EQ(Z_OK, compress(z.data(), &zl, b.data(), b.size()));
        // A body of 1140 bytes pays with a stream of up to 1120: the new body is 4 + 1120 = 1124
        // bytes, 16 fewer than before.
        const bool pays = 16 + 4 + static_cast<int>(zl) <= N(b);
        SentMessage s = Send(b, 9);
        EXPECT_EQ(pays ? 40 : 255, pays ? s.compression : s.callerCompression) << zeros << " zeros";
        if (!pays) {
            EXPECT_EQ(N(b) + 16, N(s.wire)) << zeros << " zeros";
        }
        sawPlain |= !pays;
        sawPacked |= pays;
    }
    // Without this the loop could pass while testing only one side of the rule.
    EXPECT_TRUE(sawPlain && sawPacked) << "the table crosses the 16-byte rule";
}

TEST_F(MsgCodecTest, CompressionOffOrAlreadyDoneCopiesUnchanged) {
    CCommMsg::SetCompressReservedType(0);
    SentMessage off = Send(Repeated(5000), 1);
    EXPECT_EQ(0, off.compression);
    EXPECT_EQ(5016u, off.wire.size());
    CCommMsg::SetCompressReservedType(4);
    // A message in state 2 must go through the send copy byte for byte: its body is already
    // scrambled, and a second stamp would break its key.
    Bytes scrambled = Send(Repeated(5000), 3).wire;
    Bytes again(scrambled.size());
    EXPECT_EQ(N(scrambled), CCommMsg::PrepareSendCopy(C(scrambled), N(scrambled), C(again), N(again)));
    EXPECT_EQ(scrambled, again);
    EXPECT_EQ(0, CCommMsg::StampAndEncode(C(again), N(again), 8)) << "already scrambled";
    Bytes tooSmall(100);
    Bytes plain = PlainMessage(1, Random(200, 2));
    EXPECT_EQ(0, CCommMsg::PrepareSendCopy(C(plain), N(plain), C(tooSmall), N(tooSmall)));
    // The length field says 200 but only 199 body bytes are passed, so the message contradicts its
    // own header.
    EXPECT_EQ(0, CCommMsg::PrepareSendCopy(C(plain), N(plain) - 1, C(tooSmall), N(tooSmall))) << "malformed";
}

TEST_F(MsgCodecTest, BadCompressedBodiesAreDroppedBeforeAllocating) {
    const Bytes good = Send(Repeated(3000), 5).wire;
    struct Row {
        const char* name;
        int32_t declared;  // -1 keeps the sender's
        bool garbleStream;
        int capacity;
    };
    const Row rows[] = {
        {"inflated body larger than the buffer", -1, false, 16 + 2999},
        {"declared length huge", 0x7FFFFFF0, false, 100000},
        {"declared length negative", -5, false, 100000},
        {"declared length wrong", 2999, false, 100000},
        {"garbled stream, inflated in place", -1, true, 100000},
        {"garbled stream, inflated through a scratch unit", -1, true, 16 + 3000 + 8},
    };
    // Inflating may borrow a unit from this pool. The count must be the same after each refusal,
    // or every bad message would cost the pool one unit.
    const int usedBefore = GetMsgBuildPool().GetUsedCount();
    for (const Row& row : rows) {
        Bytes m = good;
        // The message is opened, altered and scrambled again, so that its check word matches the
        // altered body. Otherwise the check would reject it first and the inflating code would
        // never be reached.
        ASSERT_EQ(1, CCommMsg::DecodeAll(C(m), N(m)));
        if (row.declared != -1) std::memcpy(&m[16], &row.declared, 4);
        if (row.garbleStream) m[m.size() / 2] ^= 0x55;
        m[12] = m[13] = m[14] = m[15] = 0;
        m[8] = 1;
        CCommMsg::EncodeAll(C(m), N(m));
        // The buffer grows only after encoding, because EncodeAll gets the size of the whole
        // message. GetHeader is then told the row's capacity, not the size of the vector.
        m.resize(static_cast<size_t>(std::max(row.capacity, N(m))));
        CCommMsg in;
        EXPECT_EQ(0, in.GetHeader(C(m), row.capacity)) << row.name;
        EXPECT_EQ(usedBefore, GetMsgBuildPool().GetUsedCount()) << row.name;
    }
    const Bytes body = Repeated(3000);
    // At 3,016 bytes the inflated body fills the buffer exactly, leaving no room for the packed
    // bytes beside it. Both ways must produce the same body.
    for (const int capacity : {16 + 3000, 100000}) {  // through a scratch unit, then in place
        Bytes fits = good;
        fits.resize(static_cast<size_t>(capacity));
        CCommMsg in;
        ASSERT_EQ(1, in.GetHeader(C(fits), N(fits))) << capacity;
        EXPECT_EQ(3000, in.GetBodyLength()) << capacity;
        EXPECT_EQ(0, std::memcmp(in.GetData() + 16, body.data(), body.size())) << capacity;
    }
}

}  // namespace
