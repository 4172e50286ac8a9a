// @file Fuzzes the decoder of the program's own Base64 bit order: the input is the text; what decodes encodes
// to text that decodes to the same bytes, and the input as bytes survives an encoding.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "text/Base64Util.h"

ORVITH_FUZZ_SEEDS(seeds) {
    const std::string bytes = "own bit order \x01\x00\x00 and more";
    for (size_t length : {size_t(1), size_t(2), size_t(3), bytes.size()}) {
        std::string text;
        if (base64encoding(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(length), text))
            seeds.push_back(text);
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20)) return 0;
    const int length = static_cast<int>(size);
    std::vector<unsigned char> decoded;
    if (base64decoding(reinterpret_cast<const char*>(data), length, decoded)) {
        fuzzsupport::Expect(decoded.size() == size / 4 * 3 + (size % 4 ? size % 4 - 1 : 0), "the decoded length follows the text");
        std::string text;
        std::vector<unsigned char> again;
        fuzzsupport::Expect(decoded.empty() ||
                   (base64encoding(decoded.data(), static_cast<int>(decoded.size()), text) &&
                    base64decoding(text.data(), static_cast<int>(text.size()), again) && again == decoded),
               "decoded bytes encode and decode to themselves");
    }
    std::string encoded;
    if (base64encoding(data, length, encoded)) {
        std::vector<unsigned char> back;
        fuzzsupport::Expect(base64decoding(encoded.data(), static_cast<int>(encoded.size()), back) && back.size() == size &&
                   std::memcmp(back.data(), data, size) == 0,
               "encoded bytes decode back");
    }
    return 0;
}
