// @file Base64 of the program's own bit order: encoder and decoder over the renderer's alphabet.
#include "text/Base64Util.h"

#include "host/render/Q7Base64.h"


// Packs bytes, least significant bits first, into six-bit characters and unpacks them again. Both
// functions size a local buffer exactly, run through the whole groups, then treat the short last
// group, and swap the result into out only at the end, so a failing call leaves out as it was.
// With no padding written, the text length alone tells the decoder how many bytes the last group
// holds.
bool base64encoding(const unsigned char* data, int length, std::string& out) {
    if (!data || length < 1) return false;
    const char* alphabet = base64Alphabet();
    const int whole = length / 3 * 3;
    const int rest = length - whole;
    std::string text(size_t(whole / 3) * 4 + size_t(rest == 0 ? 0 : rest + 1), '\0');
    char* write = &text[0];
    for (int i = 0; i < whole; i += 3) {
        const unsigned v = unsigned(data[i]) | unsigned(data[i + 1]) << 8 | unsigned(data[i + 2]) << 16;
        write[0] = alphabet[v & 63];
        write[1] = alphabet[(v >> 6) & 63];
        write[2] = alphabet[(v >> 12) & 63];
        write[3] = alphabet[(v >> 18) & 63];
        write += 4;
    }
    if (rest > 0) {
        // A last group of n bytes gives ceil(8n / 6) = n + 1 characters.
        unsigned v = 0;
        for (int k = 0; k < rest; ++k) v |= unsigned(data[whole + k]) << (8 * k);
        // The single byte 0x01 gives v = 1, hence the characters of values 1 and 0: "BA".
        for (int k = 0; k <= rest; ++k) *write++ = alphabet[(v >> (6 * k)) & 63];
    }
    out.swap(text);
    return true;
}

bool base64decoding(const char* text, int length, std::vector<unsigned char>& out) {
    // One leftover character would carry 6 bits, too few for a byte, so the encoder never produces
    // a length of 4k + 1.
    if (!text || length < 1 || length % 4 == 1) return false;
    const signed char* table = base64SextetTable();
    const unsigned char* in = reinterpret_cast<const unsigned char*>(text);
    const int whole = length / 4 * 4;
    const int rest = length - whole;
    std::vector<unsigned char> data(size_t(whole / 4) * 3 + size_t(rest == 0 ? 0 : rest - 1));
    unsigned char* write = data.data();
    for (int i = 0; i < whole; i += 4) {
        const int s0 = table[in[i]], s1 = table[in[i + 1]], s2 = table[in[i + 2]], s3 = table[in[i + 3]];
        // A negative entry marks a character outside the alphabet; OR keeps its sign bit, so one
        // test covers all four.
        if ((s0 | s1 | s2 | s3) < 0) return false;
        const unsigned v = unsigned(s0) | unsigned(s1) << 6 | unsigned(s2) << 12 | unsigned(s3) << 18;
        write[0] = (unsigned char)(v & 0xFF);
        write[1] = (unsigned char)((v >> 8) & 0xFF);
        write[2] = (unsigned char)((v >> 16) & 0xFF);
        write += 3;
    }
    if (rest > 0) {
        unsigned v = 0;
        for (int k = 0; k < rest; ++k) {
            const int value = table[in[whole + k]];
            if (value < 0) return false;
            v |= unsigned(value) << (6 * k);
        }
        for (int k = 0; k < rest - 1; ++k) *write++ = (unsigned char)((v >> (8 * k)) & 0xFF);
    }
    out.swap(data);
    return true;
}
