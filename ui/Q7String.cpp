// @file The program's string class.
#include "ui/Q7String.h"

#include <cstdarg>
#include <cstring>

#include "host/render/Q7StringUtil.h"

namespace {

// Work buffer of one Format call: 511 bytes of output plus the terminator.
const size_t kFormatBufferSize = 512;

// Formats into a zero-filled work buffer; the formatter's limit counts the terminator slot, so the
// whole buffer is passed and at most 511 bytes come out.
std::string FormatToString(const char* format, va_list args) __attribute__((format(printf, 1, 0)));

std::string FormatToString(const char* format, va_list args) {
    // A null format yields the empty text, so Format then clears the string and AppendFormat
    // leaves it as it was.
    if (!format) return std::string();
    char buffer[kFormatBufferSize];
    std::memset(buffer, 0, sizeof(buffer));
    Q7StringUtil::q7vsnprintf(buffer, sizeof(buffer), format, args);
    // The string constructor below reads up to the first NUL, so the last slot is forced to one to
    // keep that read inside the buffer.
    buffer[kFormatBufferSize - 1] = '\0';
    return std::string(buffer);
}

}  // namespace

// Building a std::string from a null pointer is undefined, so null becomes "" before the base
// class sees it.
Q7String::Q7String(const char* text) : std::string(text ? text : "") {}

Q7String::Q7String(const std::string& text) : std::string(text) {}

Q7String::Q7String(std::string&& text) : std::string(std::move(text)) {}

Q7String& Q7String::operator=(const std::string& text) {
    std::string::operator=(text);
    return *this;
}

Q7String& Q7String::operator=(const char* text) {
    std::string::operator=(text ? text : "");
    return *this;
}

Q7String Q7String::operator+(const char* text) const {
    Q7String result(*this);
    result.Append(text);
    return result;
}

Q7String Q7String::operator+(const Q7String& other) const {
    Q7String result(*this);
    result.append(other);
    return result;
}

Q7String Q7String::operator+(const std::string& other) const {
    Q7String result(*this);
    result.append(other);
    return result;
}

// The cast selects the const overload, so other is copied from and keeps its text.
Q7String Q7String::operator+(std::string&& other) const { return *this + static_cast<const std::string&>(other); }

void Q7String::Append(const char* text) {
    if (text) append(text);
}

void Q7String::Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    // The output is complete before the old text is replaced, so an argument may point into this
    // string: with "ab" held, Format("%s!", c_str()) gives "ab!".
    std::string formatted = FormatToString(format, args);
    va_end(args);
    std::string::operator=(std::move(formatted));
}

void Q7String::AppendFormat(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string formatted = FormatToString(format, args);
    va_end(args);
    append(formatted);
}

Q7String Q7String::Mid(int start, int count) const {
    // substr throws when start lies beyond the length, so that case is answered here. A start
    // equal to the length passes and gives the empty text.
    if (start < 0 || size_t(start) > size()) return Q7String();
    if (count == -1) return Q7String(substr(size_t(start)));
    if (count > 0) return Q7String(substr(size_t(start), size_t(count)));
    return Q7String();
}

int Q7String::FindString(const char* text, int start) const {
    if (!text) return -1;
    const size_t found = find(text, start < 0 ? 0 : size_t(start));
    return found == npos ? -1 : int(found);
}

int Q7String::ReverseFind(char ch) const {
    const size_t found = rfind(ch);
    return found == npos ? -1 : int(found);
}

int Q7String::FindOneOf(const char* set) const {
    if (!set) return -1;
    const size_t found = find_first_of(set);
    return found == npos ? -1 : int(found);
}

int Q7String::ReverseFindString(const char* text) const {
    // rfind would report an empty text as found at the end of the string, so it is refused first.
    if (!text || !*text) return -1;
    const size_t found = rfind(text);
    return found == npos ? -1 : int(found);
}

// Builds the result in a second string, alternating untouched stretches with the replacement. For
// "a,b,c" with "," replaced by "--" it grows as "a--", "a--b--", then takes the tail "c" and
// returns 2.
int Q7String::Replace(const char* from, const char* to) {
    if (!from || !*from) return 0;
    const size_t fromLength = std::strlen(from);
    size_t found = find(from);
    if (found == npos) return 0;
    const size_t toLength = to ? std::strlen(to) : 0;
    // Only a longer replacement is held to the length limit; one that shrinks the text or keeps
    // its length is made even in a text already above it.
    const bool grows = toLength > fromLength;
    std::string rebuilt;
    size_t copied = 0;
    int count = 0;
    while (found != npos) {
        // the length with this replacement made and the rest of the text as it is
        if (grows && rebuilt.size() + toLength + (size() - copied - fromLength) > kLongestGrownText) break;
        rebuilt.append(*this, copied, found - copied);
        if (to) rebuilt.append(to, toLength);
        copied = found + fromLength;
        ++count;
        // The search goes on in the original text, behind the match, so inserted text is not seen:
        // "a" replaced by "aa" turns "aa" into "aaaa" and ends.
        found = find(from, copied);
    }
    // Copies what follows the last replacement, whether the loop ended for want of a match or at
    // the length limit.
    rebuilt.append(*this, copied, npos);
    // The string stays unchanged up to here because from and to may point into its own buffer.
    std::string::operator=(std::move(rebuilt));
    return count;
}

// strcmp stops at the first NUL, so bytes behind an embedded NUL do not count.
int Q7String::Compare(const char* text) const { return std::strcmp(c_str(), text ? text : ""); }

int Q7String::CompareNoCase(const char* text) const { return q7stricmp(c_str(), text ? text : ""); }

void Q7String::MakeUpper() {
    for (char& c : *this)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
}

void Q7String::MakeLower() {
    for (char& c : *this)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
}
