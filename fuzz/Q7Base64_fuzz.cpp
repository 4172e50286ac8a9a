// @file Fuzzes the renderer's Base64 decoder: the input is the text, decoded into buffers of exact sizes; what
// decodes must be exactly what the encoder writes for those bytes (and the bytes encoded decode back).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "host/render/Q7Base64.h"

namespace {

std::string Encoded(const unsigned char* bytes, int length) {
    std::vector<char> out(static_cast<size_t>((length + 2) / 3 * 4 + 1));
    const int written = base64encode(bytes, length, out.data(), static_cast<int>(out.size()));
    return written > 0 ? std::string(out.data(), static_cast<size_t>(written)) : std::string();
}

/// Decodes into a heap buffer of exactly `capacity` bytes, so a write past it is caught.
int DecodeInto(const std::string& text, int capacity, std::vector<unsigned char>& out) {
    std::unique_ptr<unsigned char[]> buffer(new unsigned char[capacity > 0 ? capacity : 1]);
    const int written = base64decode(text.data(), static_cast<int>(text.size()), buffer.get(), capacity);
    out.assign(buffer.get(), buffer.get() + (written > 0 ? written : 0));
    return written;
}

}  // namespace

ORVITH_FUZZ_SEEDS(seeds) {
    const std::string bytes = "the renderer's own \x01\x02\xFF bytes";
    for (int length : {1, 2, 3, 16, static_cast<int>(bytes.size())}) {
        seeds.push_back(Encoded(reinterpret_cast<const unsigned char*>(bytes.data()), length));
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20)) return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const int most = static_cast<int>(size / 4 * 3);
    std::vector<unsigned char> decoded;
    const int written = DecodeInto(text, most, decoded);
    if (written > 0) {
        fuzzsupport::Expect(Encoded(decoded.data(), written) == text, "only the encoder's own texts decode");
        std::vector<unsigned char> exact;
        fuzzsupport::Expect(DecodeInto(text, written, exact) == written && exact == decoded, "the exact size is enough");
        fuzzsupport::Expect(DecodeInto(text, written - 1, exact) <= 0, "one byte less is refused");
    }
    // The other way: the input as bytes survives an encoding.
    if (size > 0) {
        const std::string encoded = Encoded(data, static_cast<int>(size));
        std::vector<unsigned char> back;
        fuzzsupport::Expect(DecodeInto(encoded, static_cast<int>(size), back) == static_cast<int>(size) &&
                   std::memcmp(back.data(), data, size) == 0,
               "encoded bytes decode back");
    }
    return 0;
}
