// @file cUtil: numbers written as grouped amounts.
#include <string>

#include "text/CLocalizeManager.h"
#include "text/cUtil.h"

namespace {

/// The current language's thousands separator; ',' while no localisation manager exists.
char thousandsSeparator() {
    const CLocalizeManager* manager = cSingleton<CLocalizeManager>::m_pInstance;
    if (!manager) return ',';
    const char sep = manager->getNumFormat().thousandsSep;
    return sep ? sep : ',';
}

}  // namespace

std::string cUtil::NumToMoney(long long value, int width, const char* fill) {
    // The magnitude in unsigned arithmetic: the lowest value has no positive twin.
    const unsigned long long magnitude =
        value < 0 ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    std::string digits = std::to_string(magnitude);
    const int count = static_cast<int>(digits.size());
    if (width > count && fill && *fill) {
        std::string front;
        for (int i = 0; i < width - count; ++i) front += fill;
        digits = front + digits;
    }
    const char separator = thousandsSeparator();
    std::string grouped;
    grouped.reserve(digits.size() + digits.size() / 3 + 1);
    const std::size_t size = digits.size();
    for (std::size_t i = 0; i < size; ++i) {
        if (i > 0 && (size - i) % 3 == 0) grouped += separator;
        grouped += digits[i];
    }
    return value < 0 ? "-" + grouped : grouped;
}
