// @file Fuzzes the store's price text reader: any text reads as a number that is never NaN, 0 without a digit,
// and the same whatever follows a blank after a first word that holds a digit.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "platform/cIAPManager.h"

ORVITH_FUZZ_SEEDS(seeds) {
    for (const char* text : {"0.99", "1,000.00", "12,345,678.5", "  4.5 USD", "-2.5", ".5", "1,0000", "$0.99",
                             "2.5e-1x", "9,999,999,999,999,999,999,999.99", "", "US$ 1,000.00", "-\xE2\x82\xAC" "5",
                             "$-0.99", "\xE2\x82\xAC\xC2\xA0" "12.5", "ABCDEFGHI1"})
        seeds.push_back(text);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16)) return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const double value = cIAPManager::PriceTextToFloat(text);
    fuzzsupport::Expect(!std::isnan(value), "a price is never NaN");
    const bool digit = std::any_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    fuzzsupport::Expect(digit || value == 0.0, "a text without digits reads 0");
    const size_t blank = text.find(' ');
    const bool wordHasDigit = blank != std::string::npos &&
                              std::any_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(blank),
                                          [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    if (wordHasDigit && !std::isspace(static_cast<unsigned char>(text[0])))
        fuzzsupport::Expect(cIAPManager::PriceTextToFloat(text.substr(0, blank) + " 1,000.00") == value,
                            "what follows a blank after the number does not count");
    return 0;
}
