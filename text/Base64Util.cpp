// @file Base64 of the program's own bit order: encoder and decoder over the renderer's alphabet.
#include "text/Base64Util.h"

#include "host/render/Q7Base64.h"


bool base64encoding(const unsigned char* data, int length, std::string& out) {
    if (!data || length < 1) return false;
    std::string text;
    text.reserve(size_t(length / 3 + 1) * 4);
    for (int i = 0; i < length; i += 3) {
        const int n = (length - i < 3) ? length - i : 3;
        unsigned v = 0;
        for (int k = 0; k < n; ++k) v |= unsigned(data[i + k]) << (8 * k);
        const int chars = (8 * n + 5) / 6;
        for (int k = 0; k < chars; ++k) text.push_back(base64Alphabet()[(v >> (6 * k)) & 63]);
    }
    out.swap(text);
    return true;
}

bool base64decoding(const char* text, int length, std::vector<unsigned char>& out) {
    if (!text || length < 1 || length % 4 == 1) return false;
    const int bytes = (length / 4) * 3 + (length % 4 == 0 ? 0 : length % 4 - 1);
    std::vector<unsigned char> data;
    data.reserve(size_t(bytes));
    for (int i = 0; i < length; i += 4) {
        const int n = (length - i < 4) ? length - i : 4;
        unsigned v = 0;
        for (int k = 0; k < n; ++k) {
            const int value = base64SextetOf(text[i + k]);
            if (value < 0) return false;
            v |= unsigned(value) << (6 * k);
        }
        for (int k = 0; k < n - 1; ++k) data.push_back((unsigned char)((v >> (8 * k)) & 0xFF));
    }
    out.swap(data);
    return true;
}
