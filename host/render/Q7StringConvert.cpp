// @file The renderer library's text conversions: legacy code page to UTF-8, UTF-8 to UTF-16.
#include "host/render/Q7StringConvert.h"

#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <string>

namespace {

/// Converts `text` with iconv into at most `capacity` bytes of `out`, replacing bytes
/// the source cannot read by `replacement`. Answers the bytes written, −1 when the
/// conversion cannot be opened.
long ConvertBounded(const char* from, const char* to, const char* text, char* out, size_t capacity,
                    const char* replacement, size_t replacementSize)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        return -1;
    }
    char* in = const_cast<char*>(text);
    size_t inLeft = strlen(text);
    char* outPtr = out;
    size_t outLeft = capacity;
    while (inLeft > 0) {
        const size_t result = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        if (result != static_cast<size_t>(-1)) {
            break;
        }
        if (errno == E2BIG) {
            break;
        }
        // EILSEQ or EINVAL: one unreadable byte.
        if (outLeft < replacementSize) {
            break;
        }
        memcpy(outPtr, replacement, replacementSize);
        outPtr += replacementSize;
        outLeft -= replacementSize;
        ++in;
        --inLeft;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);  // back to the initial shift state
    }
    iconv_close(cd);
    return static_cast<long>(outPtr - out);
}

}  // namespace

int Q7StringConvert::MbsToUtf8(const char* text, char* out, int size, const char* codePage)
{
    if (out == nullptr || size <= 0) {
        return -1;
    }
    out[0] = '\0';
    if (text == nullptr || codePage == nullptr) {
        return -1;
    }
    const long written = ConvertBounded(codePage, "UTF-8", text, out, static_cast<size_t>(size - 1), "?", 1);
    if (written < 0) {
        return -1;
    }
    out[written] = '\0';
    return static_cast<int>(written);
}

int Q7StringConvert::Utf8ToUtf16(const char* text, unsigned short* out, int units)
{
    if (out == nullptr || units <= 0) {
        return -1;
    }
    out[0] = 0;
    if (text == nullptr) {
        return -1;
    }
    std::string bytes(static_cast<size_t>(units) * 2, '\0');
    const char replacement[2] = {static_cast<char>(0xFD), static_cast<char>(0xFF)};  // U+FFFD, LE
    const long written = ConvertBounded("UTF-8", "UTF-16LE", text, &bytes[0], bytes.size(), replacement, 2);
    if (written < 0) {
        return -1;
    }
    const int count = static_cast<int>(written / 2);
    for (int i = 0; i < count; ++i) {
        out[i] = static_cast<unsigned short>(static_cast<unsigned char>(bytes[2 * i]) |
                                             (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
    }
    if (count < units) {
        out[count] = 0;
    }
    return count;
}
