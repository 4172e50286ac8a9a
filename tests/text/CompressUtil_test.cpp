// @file Tests of the compression helpers: kinds, round trips, the pool behind them and zlib failures.
#include <gtest/gtest.h>

#include <zlib.h>

#include <string>
#include <vector>

#include "net/CCompress.h"
#include "text/CompressUtil.h"

namespace {

// Drives the compression helpers with generated data and checks both the returned kind and the
// length, which goes in as the destination's capacity and comes back as the byte count. Noise
// supplies repeatable bytes that barely compress, used both for a large round trip and to force
// failures for lack of room. Packed output is also read by zlib directly, so a helper pair that
// only understood itself would not pass. The last test works on the global pool g_CZIPPool and
// measures it relative to its state on entry.
std::vector<unsigned char> Noise(size_t length) {
    std::vector<unsigned char> out(length);
    // The seed must not be zero: the shifts and XORs below map 0 to 0, so the whole buffer would
    // be zeros.
    uint32_t x = 2463534242u;
    for (auto& b : out) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        b = (unsigned char)x;
    }
    return out;
}

}  // namespace

TEST(CompressUtilTest, RoundTripsThroughZlibKinds) {
    struct Row {
        const char* name;
        int kind;
        std::vector<unsigned char> data;
    } rows[] = {
        {"empty", 4, {}},
        {"one byte", 4, {'a'}},
        {"repeated bytes, kind 40", 40, std::vector<unsigned char>(2000, 'x')},
        {"noise, kind 49", 49, Noise(100000)},
    };
    for (const Row& row : rows) {
        std::vector<unsigned char> packed(compressBound(row.data.size()));
        unsigned long packedLen = packed.size();
        // Kinds 40 and 49 also return 4 here, while UtilDecompress below returns the very kind it
        // was given.
        ASSERT_EQ(UtilCompress(row.kind, packed.data(), packedLen, row.data.data(), row.data.size()), 4) << row.name;
        ASSERT_GT(packedLen, 0u) << row.name;

        // The output is a plain zlib stream.
        std::vector<unsigned char> plain(row.data.size() + 1);
        // The spare byte keeps the buffer non-empty for the empty row and would let an overlong
        // result show up as a wrong length.
        uLongf plainLen = plain.size();
        ASSERT_EQ(uncompress(plain.data(), &plainLen, packed.data(), packedLen), Z_OK) << row.name;
        EXPECT_EQ(plainLen, row.data.size()) << row.name;

        std::vector<unsigned char> back(row.data.size() + 16, 0);
        unsigned long backLen = back.size();
        EXPECT_EQ(UtilDecompress(row.kind, back.data(), backLen, packed.data(), packedLen), row.kind) << row.name;
        ASSERT_EQ(backLen, row.data.size()) << row.name;
        EXPECT_TRUE(std::equal(row.data.begin(), row.data.end(), back.begin())) << row.name;
    }
}

TEST(CompressUtilTest, KindWithoutCompressorLeavesDestinationUntouched) {
    const std::vector<unsigned char> data(100, 'z');
    for (int kind : {0, 3, 5, 6, 30, 50}) {
        std::vector<unsigned char> dst(200, 0xAB);
        unsigned long dstLen = dst.size();
        // An unsupported kind keeps the capacity of 200 in dstLen; a zlib failure, tested below,
        // sets the length to 0 instead.
        EXPECT_EQ(UtilCompress(kind, dst.data(), dstLen, data.data(), data.size()), 0) << "kind " << kind;
        EXPECT_EQ(dstLen, 200u) << "kind " << kind;
        EXPECT_EQ(dst, std::vector<unsigned char>(200, 0xAB)) << "kind " << kind;
        EXPECT_EQ(GetCompress(kind), nullptr) << "kind " << kind;
    }
    EXPECT_EQ(FreeCompress(40, nullptr), 4);
    EXPECT_EQ(FreeCompress(3, nullptr), 3);
}

TEST(CompressUtilTest, ZlibFailuresAreReportedWithZeroLength) {
    const std::vector<unsigned char> noise = Noise(5000);
    std::vector<unsigned char> small(64);
    unsigned long smallLen = small.size();
    // 5000 bytes of noise cannot be squeezed into 64.
    EXPECT_EQ(UtilCompress(4, small.data(), smallLen, noise.data(), noise.size()), 0) << "capacity too small";
    EXPECT_EQ(smallLen, 0u);

    std::vector<unsigned char> packed(compressBound(noise.size()));
    unsigned long packedLen = packed.size();
    ASSERT_EQ(UtilCompress(4, packed.data(), packedLen, noise.data(), noise.size()), 4);

    struct Row {
        const char* name;
        const unsigned char* src;
        unsigned long srcLen;
        unsigned long capacity;
    } rows[] = {
        {"garbage", noise.data(), 100, 10000},
        {"truncated stream", packed.data(), packedLen / 2, 10000},
        {"capacity too small", packed.data(), packedLen, 100},
        {"empty source", packed.data(), 0, 10000},
    };
    for (const Row& row : rows) {
        std::vector<unsigned char> out(10000);
        // The claimed capacity may be smaller than the real buffer of 10000, so the row with 100
        // tests the limit without risking an overrun.
        unsigned long outLen = row.capacity;
        EXPECT_EQ(UtilDecompress(4, out.data(), outLen, row.src, row.srcLen), -1) << row.name;
        EXPECT_EQ(outLen, 0u) << row.name;
    }
}

TEST(CompressUtilTest, PoolGrowsWhenEveryCompressorIsHeld) {
    const int capacity = g_CZIPPool.GetCapacity();
    const int free = g_CZIPPool.GetFreeCount();
    std::vector<CCompress*> held;
    // The loop runs to free inclusive, taking one compressor more than is ready, which forces
    // exactly one doubling.
    for (int i = 0; i <= free; ++i) held.push_back(GetCompress(4));
    EXPECT_EQ(g_CZIPPool.GetCapacity(), capacity * 2);
    for (size_t i = 0; i < held.size(); ++i)
        for (size_t j = i + 1; j < held.size(); ++j) EXPECT_NE(held[i], held[j]) << i << " and " << j;
    // Taken as kind 4 and given back as kind 44: both must lead to the same pool.
    for (CCompress* c : held) FreeCompress(44, c);
    // With capacity 10 and 10 free, 11 are taken, the capacity becomes 20, and 20 = 10 + 10 are
    // free afterwards.
    EXPECT_EQ(g_CZIPPool.GetFreeCount(), free + capacity);
}
