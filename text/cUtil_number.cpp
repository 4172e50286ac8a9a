// @file cUtil: amounts and plain numbers, digits, quoted numbers; the free size-class, win-rate and digit helpers.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "text/CLocalizeManager.h"
#include "text/TextUtil.h"
#include "text/cUtil.h"
#include "ui/Q7String.h"

namespace {

/// The current language's thousands separator; ',' while no localisation manager exists.
char thousandsSeparator() {
    const CLocalizeManager* manager = cSingleton<CLocalizeManager>::getInstance();
    if (!manager) return ',';
    const char sep = manager->getNumFormat().thousandsSep;
    return sep ? sep : ',';
}

/// The decimal digits of |value| with `fill` put in front (width - digits) times when width is larger, no
/// longer than `longest` bytes with the fill (a longer fill stops before).
std::string FilledDigits(long long value, int width, const char* fill, std::size_t longest) {
    // The magnitude in unsigned arithmetic: the lowest value has no positive twin.
    const unsigned long long magnitude =
        value < 0 ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    std::string digits = std::to_string(magnitude);
    const int count = static_cast<int>(digits.size());
    if (width > count && fill && *fill) {
        const std::size_t fillLength = std::strlen(fill);
        std::string front;
        for (int i = 0; i < width - count && front.size() + fillLength + digits.size() <= longest; ++i) front += fill;
        digits = front + digits;
    }
    return digits;
}

/// The text without any double quotation mark.
std::string WithoutQuotes(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '"') out += c;
    return out;
}

}  // namespace

std::string cUtil::NumToMoney(long long value, int width, const char* fill) {
    // grouped, the digits grow by a third: the text stays within the longest a grown text may be
    const std::string digits = FilledDigits(value, width, fill, (Q7String::kLongestGrownText - 1) / 4 * 3);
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

std::string cUtil::NumToString(long long value, int width, const char* fill) {
    const std::string digits = FilledDigits(value, width, fill, Q7String::kLongestGrownText - 1);
    return value < 0 ? "-" + digits : digits;
}

std::string cUtil::FloatToNumFormat(float) { return std::string(); }

int cUtil::divideDigitNumber(long long value, int* digits, int count, bool lowFirst) {
    if (lowFirst) {
        if (value < 0) return 0;
        int written = 0;
        do {
            if (!digits || written >= count) break;
            digits[written++] = static_cast<int>(value % 10);
            value /= 10;
        } while (value > 0);
        return written;
    }
    if (value < 0) return 1;
    if (value == 0) {
        if (digits && count > 0) digits[count - 1] = 0;
        return 1;
    }
    int produced = 0;
    for (int cell = count > 0 ? count - 1 : -1; value > 0 && cell >= 0 && digits; --cell) {
        digits[cell] = static_cast<int>(value % 10);
        value /= 10;
        ++produced;
    }
    return produced;
}

// The checked readings below: 0 (atoi's answer for no number) for a text that is not a whole number in range.
int cUtil::GetAtoiReplaceDoubleQuotationMarks(const std::string& text) { return GetCheckedInt(WithoutQuotes(text), 0); }

long long cUtil::GetAtoi64ReplaceDoubleQuotationMarks(const std::string& text) {
    return GetCheckedInt64(WithoutQuotes(text), 0);
}

namespace {

/// The whole text as one decimal number in 64 bits (blanks around it, one sign); false for anything else.
bool WholeDecimal(const std::string& text, long long& value) {
    // strtoll takes leading blanks, one sign and digits only; what it leaves must be blanks to the end.
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    value = std::strtoll(begin, &end, 10);
    if (end == begin || errno == ERANGE) return false;
    const std::string::size_type used = static_cast<std::string::size_type>(end - begin);
    return text.find_first_not_of(" \t\r\n", used) == std::string::npos;
}

}  // namespace

bool cUtil::ParseCheckedInt(const std::string& text, int& value) {
    long long read = 0;
    if (!WholeDecimal(text, read) || read < INT_MIN || read > INT_MAX) return false;
    value = static_cast<int>(read);
    return true;
}

bool cUtil::ParseCheckedInt64(const std::string& text, int64_t& value) {
    long long read = 0;
    if (!WholeDecimal(text, read)) return false;
    value = static_cast<int64_t>(read);
    return true;
}

int cUtil::GetCheckedInt(const std::string& text, int fallback) {
    int value = fallback;
    return ParseCheckedInt(text, value) ? value : fallback;
}

int64_t cUtil::GetCheckedInt64(const std::string& text, int64_t fallback) {
    int64_t value = fallback;
    return ParseCheckedInt64(text, value) ? value : fallback;
}

int GetLevel(long long amount) {
    static const long long kLimits[] = {5000000LL,   20000000LL,   100000000LL,   300000000LL,
                                        1000000000LL, 3000000000LL, 10000000000LL, 50000000000LL};
    int level = 1;
    for (long long limit : kLimits) {
        if (amount < limit) return level;
        ++level;
    }
    return level;
}

double GetWinPro(int wins, int losses) {
    const double total = static_cast<double>(wins) + static_cast<double>(losses);
    if (total == 0.0) return 0.0;
    return static_cast<double>(wins) * 100.0 / total;
}

int GetBigNumDivide(int value, int* units, int* tens, int* hundreds, int* thousands) {
    char text[16];
    const int length = std::snprintf(text, sizeof(text), "%d", value);
    int* outputs[4] = {units, tens, hundreds, thousands};
    for (int place = 0; place < 4; ++place) {
        if (!outputs[place]) continue;
        const int at = length - 1 - place;
        const char c = at >= 0 ? text[at] : '0';
        *outputs[place] = c >= '0' && c <= '9' ? c - '0' : 0;
    }
    return length;
}
