// @file The renderer library's Base64 codec (standard alphabet, with padding).
#include "host/render/Q7Base64.h"

namespace {

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

const char* base64Alphabet()
{
    return kAlphabet;
}

int base64SextetOf(char c)
{
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

int base64encode(const unsigned char* in, int length, char* out, int capacity)
{
    if (length < 0 || capacity < 0 || out == nullptr) {
        return -1;
    }
    if (length == 0) {
        if (capacity > 0) {
            out[0] = '\0';
        }
        return 0;
    }
    if (in == nullptr) {
        return -1;
    }
    const long long needed = (static_cast<long long>(length) + 2) / 3 * 4;
    if (needed > capacity) {
        return -1;
    }
    int written = 0;
    for (int i = 0; i < length; i += 3) {
        const int rest = length - i;
        const unsigned int b0 = in[i];
        const unsigned int b1 = rest > 1 ? in[i + 1] : 0;
        const unsigned int b2 = rest > 2 ? in[i + 2] : 0;
        const unsigned int group = (b0 << 16) | (b1 << 8) | b2;
        out[written++] = kAlphabet[(group >> 18) & 0x3F];
        out[written++] = kAlphabet[(group >> 12) & 0x3F];
        out[written++] = rest > 1 ? kAlphabet[(group >> 6) & 0x3F] : '=';
        out[written++] = rest > 2 ? kAlphabet[group & 0x3F] : '=';
    }
    if (written < capacity) {
        out[written] = '\0';
    }
    return written;
}

int base64decode(const char* in, int length, unsigned char* out, int capacity)
{
    if (length < 0 || capacity < 0) {
        return -1;
    }
    if (length == 0) {
        return 0;
    }
    if (in == nullptr || out == nullptr || length % 4 != 0) {
        return -1;
    }
    int padding = 0;
    if (in[length - 1] == '=') {
        padding = (in[length - 2] == '=') ? 2 : 1;
    }
    const long long produced = static_cast<long long>(length) / 4 * 3 - padding;
    if (produced > capacity) {
        return -1;
    }
    int written = 0;
    for (int i = 0; i < length; i += 4) {
        const bool last = (i + 4 == length);
        const int kept = last ? 4 - padding : 4;
        unsigned int group = 0;
        for (int k = 0; k < 4; ++k) {
            int sextet = 0;
            if (k < kept) {
                sextet = base64SextetOf(in[i + k]);
                if (sextet < 0) {
                    return -1;  // bad character, or '=' before the end
                }
            }
            group = (group << 6) | static_cast<unsigned int>(sextet);
        }
        // The bits the padding leaves unused must be zero, as the encoder writes them.
        if ((kept == 2 && (group & 0xFFFF) != 0) || (kept == 3 && (group & 0xFF) != 0)) {
            return -1;
        }
        out[written++] = static_cast<unsigned char>(group >> 16);
        if (kept > 2) out[written++] = static_cast<unsigned char>(group >> 8);
        if (kept > 3) out[written++] = static_cast<unsigned char>(group);
    }
    return written;
}
