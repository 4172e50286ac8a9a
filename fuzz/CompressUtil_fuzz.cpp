// @file Fuzzes the one-buffer inflaters: `UtilDecompress`, `CUtilZip::Decompress` and the pooled compressor's
// `Decompress`. The input's first byte picks the output capacity, the rest is the stream as received.
#include <cstring>
#include <string>
#include <vector>

#include <zlib.h>

#include "fuzz/FuzzSupport.h"
#include "net/CCompress.h"
#include "text/CompressUtil.h"

namespace {

/// Capacity for the pick: a few fixed sizes, else four times the stream (the inflated length is not known).
unsigned long Capacity(uint8_t pick, size_t streamBytes) {
    const unsigned long sizes[] = {0, 1, 15, 16, 255, 4096, 65536};
    const size_t count = sizeof(sizes) / sizeof(sizes[0]);
    return pick < count ? sizes[pick] : static_cast<unsigned long>(streamBytes * 4 + pick);
}

std::string Packed(uint8_t pick, const std::string& text) {
    uLongf length = compressBound(text.size());
    std::string out(length, '\0');
    compress(reinterpret_cast<Bytef*>(&out[0]), &length, reinterpret_cast<const Bytef*>(text.data()), text.size());
    out.resize(length);
    return std::string(1, static_cast<char>(pick)) + out;
}

}  // namespace

ORVITH_FUZZ_SEEDS(seeds) {
    seeds.push_back(Packed(5, "a body of a message, several times over: a body of a message"));
    seeds.push_back(Packed(3, std::string(16, 'x')));     // fits exactly
    seeds.push_back(Packed(2, std::string(16, 'x')));     // one byte too many
    seeds.push_back(Packed(200, ""));                      // an empty stream
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const unsigned long capacity = Capacity(data[0], size - 1);
    // The stream in a buffer of its own size: a read past it is an overread.
    std::vector<unsigned char> stream(data + 1, data + size);
    unsigned char* src = stream.empty() ? nullptr : stream.data();
    const unsigned long srcLen = static_cast<unsigned long>(stream.size());
    // Outputs of exactly the capacity, with a guard after them that must stay untouched.
    const size_t guard = 16;
    std::vector<unsigned char> first(capacity + guard, 0xA5), second(capacity + guard, 0xA5),
        third(capacity + guard, 0xA5);

    unsigned long firstLen = capacity;
    const int kind = UtilDecompress(40, first.data(), firstLen, src, srcLen);
    fuzzsupport::Expect(kind == 40 || kind == -1, "UtilDecompress answers the kind or -1");
    fuzzsupport::Expect(firstLen <= capacity, "UtilDecompress writes at most the capacity");
    if (kind == -1) fuzzsupport::Expect(firstLen == 0, "a failed inflate reports no bytes");

    unsigned char* out = second.data();
    const unsigned long secondLen = CUtilZip::Decompress(src, srcLen, out, capacity);
    fuzzsupport::Expect(secondLen <= capacity, "CUtilZip::Decompress writes at most the capacity");
    fuzzsupport::Expect(secondLen == (kind == 40 ? firstLen : 0), "both inflaters agree");

    CCompress* pooled = GetCompress(40);
    fuzzsupport::Expect(pooled != nullptr, "the pool hands out a zlib compressor");
    out = third.data();
    const unsigned long thirdLen = pooled->Decompress(src, srcLen, out, capacity);
    FreeCompress(40, pooled);
    fuzzsupport::Expect(thirdLen == secondLen, "the pooled compressor inflates as the helper does");

    for (size_t i = 0; i < guard; ++i) {
        fuzzsupport::Expect(first[capacity + i] == 0xA5 && second[capacity + i] == 0xA5 &&
                                third[capacity + i] == 0xA5,
                            "nothing is written past the capacity");
    }
    fuzzsupport::Expect(std::memcmp(first.data(), second.data(), secondLen) == 0 &&
                            std::memcmp(second.data(), third.data(), secondLen) == 0,
                        "every inflater gives the same bytes");
    return 0;
}
