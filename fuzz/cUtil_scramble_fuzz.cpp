// @file Fuzzes the text descrambler of cUtil with a key set: a text it unscrambles is exactly the scrambled form
// of what it gives, and every text of a scrambling length survives scrambling.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "text/cUtil.h"

namespace {

const unsigned char kKey[3] = {0x3C, 0xA5, 0x0F};

}  // namespace

ORVITH_FUZZ_SEEDS(seeds) {
    cUtil::SetScrambleKey(kKey);
    seeds.push_back(cUtil::encryptWithBase64("https://config.example.test/##ZONE##"));
    seeds.push_back(cUtil::encryptWithBase64("10.0.0.1"));
    seeds.push_back(cUtil::encryptWithBase64(std::string("a\0b", 3)));
    seeds.push_back(">_<");
}

ORVITH_FUZZ_INIT() { cUtil::SetScrambleKey(kKey); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string plain = cUtil::decryptWithBase64(text);
    if (plain != text) fuzzsupport::Expect(cUtil::encryptWithBase64(plain) == text, "an unscrambled text scrambles back to itself");
    const std::string scrambled = cUtil::encryptWithBase64(text);
    if (size >= size_t(cUtil::kScrambleMinLength) && size <= size_t(cUtil::kScrambleMaxLength)) {
        fuzzsupport::Expect(scrambled != text, "a text of a scrambling length is scrambled");
        fuzzsupport::Expect(cUtil::decryptWithBase64(scrambled) == text, "a scrambled text unscrambles to itself");
    }
    return 0;
}
