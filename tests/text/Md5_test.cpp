// @file Tests of the MD5 digest: RFC 1321 vectors, block boundaries and unaligned, chunked input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "text/md5.h"

namespace {

std::string Hex(const md5_byte_t digest[16]) {
    static const char kDigits[] = "0123456789abcdef";
    std::string text;
    for (int i = 0; i < 16; ++i) {
        text += kDigits[digest[i] >> 4];
        text += kDigits[digest[i] & 15];
    }
    return text;
}

// Digest of data fed in chunks of the given sizes (cycled), from an odd address.
std::string ChunkedDigest(const std::string& data, const std::vector<int>& chunks) {
    std::vector<md5_byte_t> shifted(data.size() + 1);
    std::memcpy(shifted.data() + 1, data.data(), data.size());
    const md5_byte_t* p = shifted.data() + 1;  // deliberately not 4-byte aligned
    md5_state_t state;
    md5_init(&state);
    size_t done = 0;
    for (size_t i = 0; done < data.size(); ++i) {
        const size_t n = std::min(size_t(chunks[i % chunks.size()]), data.size() - done);
        md5_append(&state, p + done, int(n));
        done += n;
    }
    md5_byte_t digest[16];
    md5_finish(&state, digest);
    return Hex(digest);
}

struct Vector {
    const char* input;
    const char* digest;
};

// The test suite of RFC 1321, appendix A.5.
const Vector kRfcVectors[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a"},
};

}  // namespace

TEST(Md5Test, CreateMd5GivesRfcVectors) {
    for (const Vector& row : kRfcVectors)
        EXPECT_EQ(Create_MD5(row.input), row.digest) << "input \"" << row.input << "\"";
}

TEST(Md5Test, ChunkedUnalignedInputGivesSameDigest) {
    // Chunk patterns that cross the 56- and 64-byte boundaries from every side.
    const std::vector<std::vector<int>> patterns = {{1}, {3, 5}, {55, 1, 8}, {63}, {64}, {65, 2}, {200}};
    for (const Vector& row : kRfcVectors) {
        for (const auto& pattern : patterns)
            EXPECT_EQ(ChunkedDigest(row.input, pattern), row.digest)
                << "input \"" << row.input << "\" first chunk " << pattern[0];
    }
}

TEST(Md5Test, MillionBytesSpanManyBlocks) {
    const std::string data(1000000, 'a');
    EXPECT_EQ(Create_MD5(data.c_str()), "7707d6ae4e027c70eea2a935c2296f21");
    EXPECT_EQ(ChunkedDigest(data, {4093}), "7707d6ae4e027c70eea2a935c2296f21");
}

// Texts that end on each side of the padding's boundaries: the bit count fits after the 0x80 up to 55 bytes in
// the last block; from 56 it takes a block of its own.
TEST(Md5Test, TextsOnEachSideOfThePaddingBoundariesGiveTheirDigests) {
    const struct {
        size_t length;
        const char* digest;
    } rows[] = {
        {55, "ef1772b6dff9a122358552954ad0df65"},  {56, "3b0c8ac703f828b04c6c197006d17218"},
        {57, "652b906d60af96844ebd21b674f35e93"},  {63, "b06521f39153d618550606be297466d5"},
        {64, "014842d480b571495a4a0363793f7367"},  {65, "c743a45e0d2e6a95cb859adae0248435"},
        {119, "8a7bd0732ed6a28ce75f6dabc90e1613"}, {120, "5f61c0ccad4cac44c75ff505e1f1e537"},
        {128, "e510683b3f5ffe4093d021808bc6ff70"},
    };
    for (const auto& row : rows) {
        const std::string text(row.length, 'a');
        EXPECT_EQ(Create_MD5(text.c_str()), row.digest) << row.length << " bytes";
        EXPECT_EQ(ChunkedDigest(text, {7}), row.digest) << row.length << " bytes in chunks";
    }
}

TEST(Md5Test, NonPositiveLengthAndNullTextAddNothing) {
    md5_state_t state;
    md5_init(&state);
    const md5_byte_t byte = 'x';
    md5_append(&state, &byte, 0);
    md5_append(&state, &byte, -5);
    md5_byte_t digest[16];
    md5_finish(&state, digest);
    EXPECT_EQ(Hex(digest), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Create_MD5(nullptr), "d41d8cd98f00b204e9800998ecf8427e");
}
