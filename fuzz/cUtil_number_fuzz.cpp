// @file Fuzzes the checked number readings of outside texts: the fallback unless the whole text is one decimal
// number in the reading's range (int or 64 bits), and then exactly the value its digits spell.
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "text/cUtil.h"

namespace {

// Works out independently what number a text spells and holds the two checked readings of cUtil
// against it. The text becomes a sign and a magnitude, which are tested against the int range and
// then the 64-bit range; each result decides whether the value or the fallback is expected.
bool isLeadingBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
// Narrower than the leading set: "\v5" is a number, "5\v" is not.
bool isTrailingBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

/// What the text spells: blanks, one sign, digits, blanks; a magnitude past 2^63 stays just above it.
struct Spelled {
    bool number = false;
    bool negative = false;
    unsigned long long magnitude = 0;

    // Expects low <= 0 <= high, so one bound per sign is enough. Subtracting low from zero as
    // unsigned gives its magnitude even for INT64_MIN, which has no positive signed counterpart.
    bool fits(long long low, long long high) const {
        if (!number) return false;
        if (negative) return magnitude <= 0ull - static_cast<unsigned long long>(low);
        return magnitude <= static_cast<unsigned long long>(high);
    }
    // Meaningful only after fits() has accepted the 64-bit range.
    long long value() const {
        return negative ? static_cast<long long>(0ull - magnitude) : static_cast<long long>(magnitude);
    }
};

Spelled spell(const std::string& text) {
    constexpr unsigned long long kCap = 1ull << 63;
    Spelled out;
    size_t at = 0;
    while (at < text.size() && isLeadingBlank(text[at])) ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) out.negative = text[at++] == '-';
    size_t digits = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at, ++digits) {
        const unsigned digit = static_cast<unsigned>(text[at] - '0');
        // At kCap / 10 the largest next result is 922337203685477580 * 10 + 9, exactly kCap + 1,
        // so nothing wraps. Once above the cap it stays there; otherwise 18446744073709551617
        // would wrap to 1.
        out.magnitude = out.magnitude > kCap / 10 ? kCap + 1 : out.magnitude * 10 + digit;
    }
    while (at < text.size() && isTrailingBlank(text[at])) ++at;
    out.number = digits > 0 && at == text.size();
    return out;
}

}  // namespace

ORVITH_FUZZ_SEEDS(seeds) {
    for (const char* text : {"3", " -12 ", "+7", "2147483647", "-2147483648", "2147483648", "4294967299", "12abc",
                             "", "-", "0x10", "007", "9223372036854775807", "-9223372036854775808",
                             "9223372036854775808", "18446744073709551617", "\v5\r\n"})
        seeds.push_back(text);
    // The explicit length keeps the NUL and the 9 after it, which make the text no number.
    seeds.push_back(std::string("12\0" "9", 4));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 256) return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const Spelled spelled = spell(text);
    if (spelled.fits(INT32_MIN, INT32_MAX)) {
        fuzzsupport::Expect(cUtil::GetCheckedInt(text, -7) == spelled.value(), "an int text gives the value it spells");
    } else {
        // Two different fallbacks show that the result follows the argument and is not a fixed
        // value.
        fuzzsupport::Expect(cUtil::GetCheckedInt(text, -7) == -7 && cUtil::GetCheckedInt(text, 9) == 9,
                            "any other text gives the fallback of the int reading");
    }
    if (spelled.fits(INT64_MIN, INT64_MAX)) {
        fuzzsupport::Expect(cUtil::GetCheckedInt64(text, -7) == spelled.value(),
                            "a 64-bit text gives the value it spells");
    } else {
        fuzzsupport::Expect(cUtil::GetCheckedInt64(text, -7) == -7 && cUtil::GetCheckedInt64(text, 9) == 9,
                            "any other text gives the fallback of the 64-bit reading");
    }
    return 0;
}
