// @file Fuzzes the checked number reading of outside texts: the fallback unless the whole text is one decimal int,
// and then exactly the value its digits spell.
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "text/cUtil.h"

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

}  // namespace

ORVITH_FUZZ_SEEDS(seeds) {
    for (const char* text : {"3", " -12 ", "+7", "2147483647", "-2147483648", "2147483648", "4294967299", "12abc",
                             "", "-", "0x10", "007"})
        seeds.push_back(text);
    seeds.push_back(std::string("12\0" "9", 4));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 256) return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const int low = cUtil::GetCheckedInt(text, -7);
    const int high = cUtil::GetCheckedInt(text, 9);
    if (low != high) {
        fuzzsupport::Expect(low == -7 && high == 9, "a text that is no number gives the fallback");
        return 0;
    }
    // A number: blanks, one sign, digits, blanks; the digits spell the value.
    size_t at = 0;
    while (at < text.size() && isBlank(text[at])) ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    int64_t value = 0;
    size_t digits = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at, ++digits)
        if (value <= 2147483648LL) value = value * 10 + (text[at] - '0');
    while (at < text.size() && isBlank(text[at])) ++at;
    fuzzsupport::Expect(digits > 0 && at == text.size(), "only a whole decimal text is a number");
    fuzzsupport::Expect((negative ? -value : value) == low, "the value its digits spell");
    return 0;
}
