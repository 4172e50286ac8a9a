// @file Free functions over byte strings: marker replacement, formatting, trimming, case, splitting and time texts.
#include "text/STRINGUTIL.h"

#include <cstdio>
#include <cstring>

#include "text/cStringTable.h"

namespace {

// Works on byte strings, mostly changing the caller's string in place and returning a reference to
// it so that calls can be chained. The typed replace overloads turn their value into text through
// printed and all end in the one that takes plain characters, while all printf-style formatting
// ends in stringToPrintV. The time functions at the end join texts of the string table with these
// replacements. Letters and digits are tested as ASCII, so bytes of multi-byte characters count as
// neither.
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// `format` with its first integer conversion ("%d", "%i", "%u", with "l" or "ll") replaced by
/// `count` and "%%" by "%"; every other "%" sequence is kept as written (a data text is never
/// handed to printf).
std::string FormatCount(const std::string& format, long long count) {
    std::string out;
    bool used = false;
    for (size_t i = 0; i < format.size(); ++i) {
        // A "%" at the very end has nothing after it and is copied like any other character.
        if (format[i] != '%' || i + 1 >= format.size()) {
            out += format[i];
            continue;
        }
        if (format[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        // Skips at most two "l", so j ends on the conversion letter: in "%lld" it stands on "d"
        // and the whole sequence is replaced by the number.
        size_t j = i + 1;
        while (j < format.size() && format[j] == 'l' && j - i <= 2) ++j;
        if (!used && j < format.size() && (format[j] == 'd' || format[j] == 'i' || format[j] == 'u')) {
            out += std::to_string(count);
            used = true;
            i = j;
            continue;
        }
        // Only the "%" is copied here; the rest of the sequence follows as ordinary characters in
        // the next rounds. A second "%d" therefore stays in the text as written.
        out += format[i];
    }
    return out;
}

struct TimeUnit {
    const char* key;     ///< string-table key of the unit's text
    const char* marker;  ///< placeholder in that text
    long long divisor;   ///< units of this kind per unit of the next
};

// The order matters: GetTimeSpanStr goes through it from the smallest unit up and compares the
// index with its skipOverKind.
const TimeUnit kTimeUnits[] = {
    {"s1713", "##MIN##", 60},
    {"s1712", "##HOUR##", 24},
    {"s1711", "##DAY##", 31},
};

}  // namespace

namespace STRINGUTIL {

std::string& replace(std::string& text, const char* marker, const char* value) {
    if (marker == nullptr || marker[0] == '\0' || value == nullptr) return text;
    // An empty value is inserted as one space, so a marker never vanishes without leaving a
    // character.
    const std::string inserted = value[0] != '\0' ? value : " ";
    const size_t markerLength = std::strlen(marker);
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at)) {
        text.replace(at, markerLength, inserted);
        // The search goes on behind the inserted text. Without this step a value that contains the
        // marker would be replaced again and again without end.
        at += inserted.size();
    }
    return text;
}

std::string& replace(std::string& text, const char* marker, const std::string& value) {
    return replace(text, marker, value.c_str());
}

std::string& replace(std::string& text, const char* marker, int value) {
    return replace(text, marker, printed("%d", value));
}

std::string& replace(std::string& text, const char* marker, unsigned int value) {
    return replace(text, marker, printed("%u", value));
}

std::string& replace(std::string& text, const char* marker, long value) {
    // Widened to long long so that the format fits whether long has 32 or 64 bits on the platform.
    return replace(text, marker, printed("%lld", static_cast<long long>(value)));
}

std::string& replace(std::string& text, const char* marker, unsigned long value) {
    return replace(text, marker, printed("%llu", static_cast<unsigned long long>(value)));
}

std::string& replace(std::string& text, const char* marker, long long value) {
    return replace(text, marker, printed("%lld", value));
}

std::string& replace(std::string& text, const char* marker, unsigned long long value) {
    return replace(text, marker, printed("%llu", value));
}

std::string& replace(std::string& text, const char* marker, float value) {
    // Fractions are shown with one decimal, so 3.14159 becomes "3.1"; use replacef for another
    // format.
    return replace(text, marker, printed("%.1f", static_cast<double>(value)));
}

std::string& replace(std::string& text, const char* marker, double value) {
    return replace(text, marker, printed("%.1f", value));
}

std::string& replacef(std::string& text, const char* marker, const char* format, ...) {
    std::string value;
    va_list args;
    va_start(args, format);
    stringToPrintV(value, format, args);
    va_end(args);
    return replace(text, marker, value);
}

std::string& stringToPrintf(std::string& text, const char* format, ...) {
    va_list args;
    va_start(args, format);
    stringToPrintV(text, format, args);
    va_end(args);
    return text;
}

std::string printed(const char* format, ...) {
    std::string out;
    va_list args;
    va_start(args, format);
    stringToPrintV(out, format, args);
    va_end(args);
    return out;
}

// Formats twice: once without a buffer to learn the length, then into the string. The text is
// emptied before the arguments are read, so none of them may point into it. A null format, an
// error or an empty result leaves it empty.
std::string& stringToPrintV(std::string& text, const char* format, va_list args) {
    text.clear();
    if (format == nullptr) return text;
    va_list measure;
    // Each vsnprintf call uses up its list, so both work on copies; the caller's list stays unread
    // and is closed by the caller.
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    if (length <= 0) return text;
    // One byte more than the length, because vsnprintf also writes a terminating zero; the last
    // resize drops it again.
    text.resize(static_cast<size_t>(length) + 1);
    va_list write;
    va_copy(write, args);
    std::vsnprintf(&text[0], text.size(), format, write);
    va_end(write);
    text.resize(static_cast<size_t>(length));
    return text;
}

char _touppercase(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

char _tolowercase(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string& make_upper(std::string& text) {
    for (char& c : text) c = _touppercase(c);
    return text;
}

std::string& make_lower(std::string& text) {
    for (char& c : text) c = _tolowercase(c);
    return text;
}

std::string getUpper(const char* text) {
    std::string copy = text != nullptr ? text : "";
    return make_upper(copy);
}

std::string& rtrim(std::string& text, const char* chars) {
    if (chars == nullptr) return text;
    const size_t last = text.find_last_not_of(chars);
    // When every character is in the set, nothing is found and the whole text is erased.
    text.erase(last == std::string::npos ? 0 : last + 1);
    return text;
}

std::string& ltrim(std::string& text, const char* chars) {
    if (chars == nullptr) return text;
    // If no other character is found, the position is npos and erase clears the whole text. An
    // empty set removes nothing.
    text.erase(0, text.find_first_not_of(chars));
    return text;
}

std::string& trim(std::string& text, const char* chars) { return ltrim(rtrim(text, chars), chars); }

bool isAlphaNum(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text) {
        if (!IsLetter(c) && !IsDigit(c)) return false;
    }
    return true;
}

// Accepts digits only, so "-5", "1.5" and an empty text are no numbers. The length is not limited,
// so a true answer does not mean that the value fits an integer type.
bool is_number(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text) {
        if (!IsDigit(c)) return false;
    }
    return true;
}

// Trimming and lowering are done on the caller's own strings, which stay changed after the call;
// pass copies if the original spelling is still needed.
bool checkSubString(std::string& text, std::string& part, bool ignoreCase, bool trimSpaces) {
    if (text.empty() || part.empty()) return false;
    if (trimSpaces) {
        trim(text, " ");
        trim(part, " ");
    }
    if (ignoreCase) {
        make_lower(text);
        make_lower(part);
    }
    return text.find(part) != std::string::npos;
}

std::string& removeAllChar(std::string& text, char c) {
    std::string kept;
    kept.reserve(text.size());
    for (char each : text) {
        if (each != c) kept += each;
    }
    text.swap(kept);
    return text;
}

// Empty pieces are kept: "a,,b" gives "a", "" and "b", and a separator at the end gives a last
// empty piece. The result has at least one element, even for an empty text.
std::vector<std::string> Split(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    if (separator.empty()) {
        pieces.push_back(text);
        return pieces;
    }
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

std::vector<std::string> Split(const std::string& text, char separator) {
    return Split(text, std::string(1, separator));
}

// Seconds are cut to whole minutes, and anything below one minute gives the "s1714" text. With a
// skipOverKind of 2, 93784 seconds are 1563 minutes: 3 minutes remain and 26 hours go on, then 2
// hours remain and 1 day goes on.
std::string GetTimeSpanStr(long long seconds, int skipOverKind) {
    cStringTable* table = cStringTable::sharedClass();
    long long value = seconds / 60;
    if (value <= 0) return table->getText("s1714");
    std::string built;
    for (int i = 0; i < 3 && value > 0; ++i) {
        const TimeUnit& unit = kTimeUnits[i];
        const long long count = value % unit.divisor;
        // The quotient is carried to the next unit only while the index is below skipOverKind;
        // otherwise value becomes 0 and ends the loop after this unit. Days are the last row of
        // the table, so nothing is carried past them.
        if (i < skipOverKind && i <= 1) {
            value /= unit.divisor;
        } else {
            value = 0;
        }
        // Units with a count of zero are left out, so exactly one hour shows no minutes.
        if (count <= 0) continue;
        std::string piece = FormatCount(table->getText(unit.key), count);
        // The unit's text may hold the number as a printf conversion, filled in by FormatCount, or
        // as the marker filled in here.
        replace(piece, unit.marker, count);
        // Units are found from small to large, so each piece goes in front to put the largest
        // first.
        built = piece + built;
    }
    return built;
}

std::string GetLeftTimeStr(long long seconds) {
    std::string text = cStringTable::sharedClass()->getText("gs1610");
    // The reference returned by replace is copied into the result before the local text is
    // destroyed.
    return replace(text, "##TIME##", GetTimeSpanStr(seconds, eTIMESHOW_SKIP_OVER_DAYS));
}

}  // namespace STRINGUTIL
