// @file The renderer library's Base64 codec (standard alphabet, with padding).
#include "host/render/Q7Base64.h"

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

/// The 6-bit value of every byte, -1 outside the alphabet.
struct SextetTable {
    signed char value[256];
    constexpr SextetTable() : value()
    {
        for (int i = 0; i < 256; ++i) {
            value[i] = -1;
        }
        for (int i = 0; i < 64; ++i) {
            value[static_cast<unsigned char>(kAlphabet[i])] = static_cast<signed char>(i);
        }
    }
};

constexpr SextetTable kSextets;

}  // namespace

const signed char* base64SextetTable()
{
    return kSextets.value;
}

const char* base64Alphabet()
{
    return kAlphabet;
}

int base64SextetOf(char c)
{
    return kSextets.value[static_cast<unsigned char>(c)];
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
    const signed char* table = kSextets.value;
    const unsigned char* text = reinterpret_cast<const unsigned char*>(in);
    const int whole = padding > 0 ? length - 4 : length;
    unsigned char* write = out;
    for (int i = 0; i < whole; i += 4) {
        const int s0 = table[text[i]];
        const int s1 = table[text[i + 1]];
        const int s2 = table[text[i + 2]];
        const int s3 = table[text[i + 3]];
        if ((s0 | s1 | s2 | s3) < 0) {
            return -1;  // bad character, or '=' before the end
        }
        const unsigned int group = (static_cast<unsigned int>(s0) << 18) | (static_cast<unsigned int>(s1) << 12) |
                                   (static_cast<unsigned int>(s2) << 6) | static_cast<unsigned int>(s3);
        write[0] = static_cast<unsigned char>(group >> 16);
        write[1] = static_cast<unsigned char>(group >> 8);
        write[2] = static_cast<unsigned char>(group);
        write += 3;
    }
    if (padding > 0) {
        const unsigned char* last = text + whole;
        const int s0 = table[last[0]];
        const int s1 = table[last[1]];
        const int s2 = padding == 1 ? table[last[2]] : 0;
        if ((s0 | s1 | s2) < 0) {
            return -1;
        }
        const unsigned int group = (static_cast<unsigned int>(s0) << 18) | (static_cast<unsigned int>(s1) << 12) |
                                   (static_cast<unsigned int>(s2) << 6);
        // The bits the padding leaves unused must be zero, as the encoder writes them.
        if ((padding == 2 && (group & 0xFFFF) != 0) || (padding == 1 && (group & 0xFF) != 0)) {
            return -1;
        }
        *write++ = static_cast<unsigned char>(group >> 16);
        if (padding == 1) *write++ = static_cast<unsigned char>(group >> 8);
    }
    return static_cast<int>(write - out);
}
