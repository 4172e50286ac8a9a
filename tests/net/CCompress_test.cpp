// @file Tests of the compressor pool and the zlib compressor's failure contract.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "net/CCompress.h"

// Checks how CComPressPool hands out and takes back CZIP objects, and what the compressor returns
// on success and failure. The pool tests follow capacity and free count as instances are drawn and
// returned. The zlib test packs a text, unpacks it and repeats this through the static CUtilZip
// calls, where 0 stands for each failure tried.
TEST(CComPressPoolTest, DoublesWithoutHandingOutHeldObjectsTwice) {
    CComPressPool<CZIP> pool;
    EXPECT_EQ(pool.GetCapacity(), 2);
    EXPECT_EQ(pool.GetFreeCount(), 2);
    std::set<CZIP*> held;
    // The capacity doubles only when an instance is wanted and none is free: the third request
    // finds both in use and makes it 4, the fifth makes it 8. Five are then held, which leaves 3
    // free.
    const int expectedCapacity[] = {2, 2, 4, 4, 8};
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(held.insert(pool.NewInstance()).second) << "instance " << i << " handed out twice";
        EXPECT_EQ(pool.GetCapacity(), expectedCapacity[i]) << "after instance " << i;
    }
    EXPECT_EQ(pool.GetFreeCount(), 3);
    for (CZIP* object : held) EXPECT_TRUE(pool.Free(object));
    EXPECT_EQ(pool.GetFreeCount(), 8);
}

TEST(CComPressPoolTest, RefusesNullForeignAndDoubleFree) {
    CComPressPool<CZIP> pool;
    CZIP foreign;
    CZIP* object = pool.NewInstance();
    EXPECT_FALSE(pool.Free(nullptr));
    EXPECT_FALSE(pool.Free(&foreign));
    EXPECT_TRUE(pool.Free(object));
    // A second return of the same object must not raise the free count, or the pool could later
    // hand that object to two holders.
    EXPECT_FALSE(pool.Free(object));
    EXPECT_EQ(pool.GetFreeCount(), pool.GetCapacity());
}

TEST(CZIPTest, ReportsWrittenBytesAndZeroOnFailure) {
    std::string text(3000, 'q');
    unsigned char* src = reinterpret_cast<unsigned char*>(&text[0]);
    std::vector<unsigned char> packed(4096);
    unsigned char* dst = packed.data();
    CZIP zip;
    CCompress& compressor = zip;

    const unsigned long packedLen = compressor.Compress(src, text.size(), dst, packed.size());
    ASSERT_GT(packedLen, 0u);
    EXPECT_LT(packedLen, text.size());
    EXPECT_EQ(compressor.Compress(src, text.size(), dst, 4), 0u) << "capacity too small";

    std::vector<unsigned char> plain(4096);
    unsigned char* out = plain.data();
    EXPECT_EQ(compressor.Decompress(packed.data(), packedLen, out, plain.size()), text.size());
    EXPECT_EQ(std::string(plain.begin(), plain.begin() + text.size()), text);
    EXPECT_EQ(compressor.Decompress(packed.data(), packedLen, out, 100), 0u) << "capacity too small";
    // The source is a run of 'q' (0x71). Its low four bits are 1 where a zlib stream carries 8, so
    // the header is already refused.
    EXPECT_EQ(compressor.Decompress(src, 100, out, plain.size()), 0u) << "not a zlib stream";

    EXPECT_EQ(CUtilZip::Compress(src, text.size(), dst, packed.size()), packedLen);
    EXPECT_EQ(CUtilZip::Decompress(packed.data(), packedLen, out, plain.size()), text.size());
    EXPECT_EQ(CUtilZip::Decompress(packed.data(), packedLen / 2, out, plain.size()), 0u) << "truncated";
}
