// @file The renderer library's string helpers: bounded formatting, case-insensitive compare, UTF-8 walking.
#include "host/render/Q7StringUtil.h"

#include <cstdio>
#include <cstring>

namespace Q7StringUtil {

// Returns what was really stored, where vsnprintf returns the length it wanted. The buffer is
// emptied before the format is looked at, so a null format still leaves a readable "".
int q7vsnprintf(char* buffer, size_t limit, const char* format, va_list args)
{
    if (buffer == nullptr || limit == 0) {
        return 0;
    }
    buffer[0] = '\0';
    if (format == nullptr) {
        return 0;
    }
    const int wanted = vsnprintf(buffer, limit, format, args);
    // After a formatting error the buffer may hold part of the output, so it is emptied to match
    // the answer 0.
    if (wanted < 0) {
        buffer[0] = '\0';
        return 0;
    }
    // vsnprintf did not count the terminator, so wanting exactly limit characters is already a
    // cut: limit 8 and ten characters wanted leave seven in the buffer and answer 7.
    if (static_cast<size_t>(wanted) >= limit) {
        buffer[limit - 1] = '\0';
        return static_cast<int>(limit - 1);
    }
    return wanted;
}

int q7snprintf(char* buffer, size_t limit, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const int written = q7vsnprintf(buffer, limit, format, args);
    va_end(args);
    return written;
}

char* q7strncpy(char* destination, const char* source, size_t limit)
{
    if (destination == nullptr || limit == 0) {
        return destination;
    }
    size_t length = 0;
    if (source != nullptr) {
        // The + 1 keeps a slot for the terminator: limit 4 with "abcdef" stops at length 3. The
        // bytes go through memcpy, so source and destination must not overlap.
        while (length + 1 < limit && source[length] != '\0') {
            ++length;
        }
        std::memcpy(destination, source, length);
    }
    destination[length] = '\0';
    return destination;
}

}  // namespace Q7StringUtil

namespace {

int LowerAscii(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c;
}

/// Length of the character starting at `p` (p[0] is not the terminator): the lead byte's
/// sequence length when every continuation byte is present, else 1.
int CharLength(const unsigned char* p)
{
    const unsigned char lead = p[0];
    int length = 1;
    if (lead >= 0xC0 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
    } else if (lead >= 0xF0 && lead <= 0xF7) {
        length = 4;
    }
    for (int i = 1; i < length; ++i) {
        // A terminator is not a continuation byte, so the walk stops before it.
        if ((p[i] & 0xC0) != 0x80) {
            // Answering 1 lets the walk resume at the very next byte: E2 41 counts as two
            // characters, and the 41 is not swallowed.
            return 1;
        }
    }
    return length;
}

}  // namespace

int q7stricmp(const char* a, const char* b)
{
    const unsigned char* pa = reinterpret_cast<const unsigned char*>(a != nullptr ? a : "");
    const unsigned char* pb = reinterpret_cast<const unsigned char*>(b != nullptr ? b : "");
    for (;; ++pa, ++pb) {
        const int ca = LowerAscii(*pa);
        const int cb = LowerAscii(*pb);
        // One test covers both ends: equal texts leave at the shared terminator with 0, and a
        // shorter text leaves with its 0 against a letter, so "ab" against "abc" gives -99.
        if (ca != cb || ca == 0) {
            return ca - cb;
        }
    }
}

int q7strnicmp(const char* a, const char* b, size_t n)
{
    const unsigned char* pa = reinterpret_cast<const unsigned char*>(a != nullptr ? a : "");
    const unsigned char* pb = reinterpret_cast<const unsigned char*>(b != nullptr ? b : "");
    for (size_t i = 0; i < n; ++i) {
        const int ca = LowerAscii(pa[i]);
        const int cb = LowerAscii(pb[i]);
        if (ca != cb || ca == 0) {
            return ca - cb;
        }
    }
    return 0;
}

int q7UTF8CharNum(const char* text)
{
    if (text == nullptr) {
        return 0;
    }
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    int count = 0;
    while (*p != 0) {
        // The step is at least 1 and does not pass the terminator, so the loop ends; 61 C3 A9 62
        // counts as 3.
        p += CharLength(p);
        ++count;
    }
    return count;
}

int q7UTF8CharIndex(const char* text, int n)
{
    if (text == nullptr || n < 0) {
        return -1;
    }
    const unsigned char* start = reinterpret_cast<const unsigned char*>(text);
    const unsigned char* p = start;
    for (int i = 0; i < n; ++i) {
        if (*p == 0) {
            return -1;
        }
        p += CharLength(p);
    }
    // The position after the last character is no character: "ab" with n 2 answers -1, not 2.
    if (*p == 0) {
        return -1;
    }
    return static_cast<int>(p - start);
}

int q7UTF8CharNextIndex(const char* text, int i)
{
    if (text == nullptr || i < 0) {
        return i;
    }
    // The length is measured first so that an index beyond the text is refused before any byte at
    // i is read.
    const size_t length = strlen(text);
    if (static_cast<size_t>(i) >= length) {
        return i;
    }
    return i + CharLength(reinterpret_cast<const unsigned char*>(text) + i);
}
