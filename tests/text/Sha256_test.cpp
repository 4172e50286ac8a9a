// @file Tests of the SHA-256 digest against the published test vectors.
#include "text/Sha256.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/ScopedTempDir.h"

namespace {

// Compares digests of known messages, as lower-case hex, with the published values. The same hash
// is reached through bytes in memory, through repeated updates of one object and through a file,
// and a file that cannot be opened gives false.
TEST(Sha256Test, PublishedVectorsAcrossBlockBoundaries) {
    EXPECT_EQ(Sha256::ofBytes("", 0), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Sha256::ofBytes("abc", 3), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // These 56 bytes, the padding byte and the 8-byte length make 65, so the padding spills into a
    // second 64-byte block.
    const std::string twoBlocks = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
    EXPECT_EQ(Sha256::ofBytes(twoBlocks.data(), twoBlocks.size()),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    Sha256 million;
    const std::string chunk(1000, 'a');
    // 1000 is no multiple of 64, so an update has to carry the 40 bytes left over into the next
    // one.
    for (int i = 0; i < 1000; ++i) million.update(chunk.data(), chunk.size());
    EXPECT_EQ(million.hexDigest(), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

TEST(Sha256Test, DigestOfAFile) {
    testsupport::ScopedTempDir dir("sha256");
    const std::string path = dir.file("abc.bin");
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fputs("abc", file);
    std::fclose(file);
    std::string hex;
    ASSERT_TRUE(Sha256::ofFile(path.c_str(), hex));
    EXPECT_EQ(hex, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_FALSE(Sha256::ofFile(dir.file("missing").c_str(), hex));
    EXPECT_FALSE(Sha256::ofFile(nullptr, hex));
}

}  // namespace
