// @file MD5 digest (RFC 1321): block function, padding and the hexadecimal text helper.
#include "text/md5.h"

#include <cstring>

namespace {

md5_word_t RotateLeft(md5_word_t x, int n) { return (x << n) | (x >> (32 - n)); }

md5_word_t LoadLittleEndian(const md5_byte_t* p) {
    return md5_word_t(p[0]) | (md5_word_t(p[1]) << 8) | (md5_word_t(p[2]) << 16) | (md5_word_t(p[3]) << 24);
}

// Three of the round functions of RFC 1321, each in a form whose last operation takes x, the word the step
// before wrote: the parts of y and z (older words) are ready first.
inline md5_word_t F(md5_word_t x, md5_word_t y, md5_word_t z) { return z ^ (x & (y ^ z)); }
inline md5_word_t H(md5_word_t x, md5_word_t y, md5_word_t z) { return x ^ (y ^ z); }
inline md5_word_t I(md5_word_t x, md5_word_t y, md5_word_t z) { return y ^ (x | ~z); }

// One step: a = b + ((a + f(b, c, d) + word + t) <<< s), the terms that do not wait for b summed first. The
// G step adds G(b, c, d) = (b & d) | (c & ~d) as the sum of its two terms (they have no bit in common), the
// one of c and d early.
#define MD5_STEP(f, a, b, c, d, word, t, s) a = b + RotateLeft(a + (word) + (t) + f(b, c, d), s)
#define MD5_STEP_G(a, b, c, d, word, t, s) a = b + RotateLeft(a + (word) + (t) + (c & ~d) + (b & d), s)

// Runs the 64 steps over one 64-byte block, written out with the sine-derived constants
// T[i] = floor(2^32 * |sin(i + 1)|). The block is read byte by byte as little-endian words, so input of
// any alignment is handled.
void ProcessBlock(md5_state_t* pms, const md5_byte_t* data) {
    md5_word_t x[16];
    for (int i = 0; i < 16; ++i) x[i] = LoadLittleEndian(data + i * 4);
    md5_word_t a = pms->abcd[0], b = pms->abcd[1], c = pms->abcd[2], d = pms->abcd[3];

    MD5_STEP(F, a, b, c, d, x[0], 0xd76aa478, 7);
    MD5_STEP(F, d, a, b, c, x[1], 0xe8c7b756, 12);
    MD5_STEP(F, c, d, a, b, x[2], 0x242070db, 17);
    MD5_STEP(F, b, c, d, a, x[3], 0xc1bdceee, 22);
    MD5_STEP(F, a, b, c, d, x[4], 0xf57c0faf, 7);
    MD5_STEP(F, d, a, b, c, x[5], 0x4787c62a, 12);
    MD5_STEP(F, c, d, a, b, x[6], 0xa8304613, 17);
    MD5_STEP(F, b, c, d, a, x[7], 0xfd469501, 22);
    MD5_STEP(F, a, b, c, d, x[8], 0x698098d8, 7);
    MD5_STEP(F, d, a, b, c, x[9], 0x8b44f7af, 12);
    MD5_STEP(F, c, d, a, b, x[10], 0xffff5bb1, 17);
    MD5_STEP(F, b, c, d, a, x[11], 0x895cd7be, 22);
    MD5_STEP(F, a, b, c, d, x[12], 0x6b901122, 7);
    MD5_STEP(F, d, a, b, c, x[13], 0xfd987193, 12);
    MD5_STEP(F, c, d, a, b, x[14], 0xa679438e, 17);
    MD5_STEP(F, b, c, d, a, x[15], 0x49b40821, 22);

    MD5_STEP_G(a, b, c, d, x[1], 0xf61e2562, 5);
    MD5_STEP_G(d, a, b, c, x[6], 0xc040b340, 9);
    MD5_STEP_G(c, d, a, b, x[11], 0x265e5a51, 14);
    MD5_STEP_G(b, c, d, a, x[0], 0xe9b6c7aa, 20);
    MD5_STEP_G(a, b, c, d, x[5], 0xd62f105d, 5);
    MD5_STEP_G(d, a, b, c, x[10], 0x02441453, 9);
    MD5_STEP_G(c, d, a, b, x[15], 0xd8a1e681, 14);
    MD5_STEP_G(b, c, d, a, x[4], 0xe7d3fbc8, 20);
    MD5_STEP_G(a, b, c, d, x[9], 0x21e1cde6, 5);
    MD5_STEP_G(d, a, b, c, x[14], 0xc33707d6, 9);
    MD5_STEP_G(c, d, a, b, x[3], 0xf4d50d87, 14);
    MD5_STEP_G(b, c, d, a, x[8], 0x455a14ed, 20);
    MD5_STEP_G(a, b, c, d, x[13], 0xa9e3e905, 5);
    MD5_STEP_G(d, a, b, c, x[2], 0xfcefa3f8, 9);
    MD5_STEP_G(c, d, a, b, x[7], 0x676f02d9, 14);
    MD5_STEP_G(b, c, d, a, x[12], 0x8d2a4c8a, 20);

    MD5_STEP(H, a, b, c, d, x[5], 0xfffa3942, 4);
    MD5_STEP(H, d, a, b, c, x[8], 0x8771f681, 11);
    MD5_STEP(H, c, d, a, b, x[11], 0x6d9d6122, 16);
    MD5_STEP(H, b, c, d, a, x[14], 0xfde5380c, 23);
    MD5_STEP(H, a, b, c, d, x[1], 0xa4beea44, 4);
    MD5_STEP(H, d, a, b, c, x[4], 0x4bdecfa9, 11);
    MD5_STEP(H, c, d, a, b, x[7], 0xf6bb4b60, 16);
    MD5_STEP(H, b, c, d, a, x[10], 0xbebfbc70, 23);
    MD5_STEP(H, a, b, c, d, x[13], 0x289b7ec6, 4);
    MD5_STEP(H, d, a, b, c, x[0], 0xeaa127fa, 11);
    MD5_STEP(H, c, d, a, b, x[3], 0xd4ef3085, 16);
    MD5_STEP(H, b, c, d, a, x[6], 0x04881d05, 23);
    MD5_STEP(H, a, b, c, d, x[9], 0xd9d4d039, 4);
    MD5_STEP(H, d, a, b, c, x[12], 0xe6db99e5, 11);
    MD5_STEP(H, c, d, a, b, x[15], 0x1fa27cf8, 16);
    MD5_STEP(H, b, c, d, a, x[2], 0xc4ac5665, 23);

    MD5_STEP(I, a, b, c, d, x[0], 0xf4292244, 6);
    MD5_STEP(I, d, a, b, c, x[7], 0x432aff97, 10);
    MD5_STEP(I, c, d, a, b, x[14], 0xab9423a7, 15);
    MD5_STEP(I, b, c, d, a, x[5], 0xfc93a039, 21);
    MD5_STEP(I, a, b, c, d, x[12], 0x655b59c3, 6);
    MD5_STEP(I, d, a, b, c, x[3], 0x8f0ccc92, 10);
    MD5_STEP(I, c, d, a, b, x[10], 0xffeff47d, 15);
    MD5_STEP(I, b, c, d, a, x[1], 0x85845dd1, 21);
    MD5_STEP(I, a, b, c, d, x[8], 0x6fa87e4f, 6);
    MD5_STEP(I, d, a, b, c, x[15], 0xfe2ce6e0, 10);
    MD5_STEP(I, c, d, a, b, x[6], 0xa3014314, 15);
    MD5_STEP(I, b, c, d, a, x[13], 0x4e0811a1, 21);
    MD5_STEP(I, a, b, c, d, x[4], 0xf7537e82, 6);
    MD5_STEP(I, d, a, b, c, x[11], 0xbd3af235, 10);
    MD5_STEP(I, c, d, a, b, x[2], 0x2ad7d2bb, 15);
    MD5_STEP(I, b, c, d, a, x[9], 0xeb86d391, 21);

    pms->abcd[0] += a;
    pms->abcd[1] += b;
    pms->abcd[2] += c;
    pms->abcd[3] += d;
}

#undef MD5_STEP
#undef MD5_STEP_G

}  // namespace

void md5_init(md5_state_t* pms) {
    if (!pms) return;
    pms->count[0] = pms->count[1] = 0;
    pms->abcd[0] = 0x67452301;
    pms->abcd[1] = 0xefcdab89;
    pms->abcd[2] = 0x98badcfe;
    pms->abcd[3] = 0x10325476;
}

void md5_append(md5_state_t* pms, const md5_byte_t* data, int nbytes) {
    if (!pms || !data || nbytes <= 0) return;
    const md5_byte_t* p = data;
    unsigned left = unsigned(nbytes);
    const unsigned offset = (pms->count[0] >> 3) & 63;
    const md5_word_t nbits = md5_word_t(nbytes) << 3;

    pms->count[1] += md5_word_t(unsigned(nbytes) >> 29);
    pms->count[0] += nbits;
    if (pms->count[0] < nbits) pms->count[1]++;

    // Complete a partly filled block first.
    if (offset) {
        const unsigned copy = (offset + left > 64) ? 64 - offset : left;
        std::memcpy(pms->buf + offset, p, copy);
        if (offset + copy < 64) return;
        p += copy;
        left -= copy;
        ProcessBlock(pms, pms->buf);
    }
    for (; left >= 64; p += 64, left -= 64) ProcessBlock(pms, p);
    if (left) std::memcpy(pms->buf, p, left);
}

void md5_finish(md5_state_t* pms, md5_byte_t digest[16]) {
    if (!pms || !digest) return;
    // The bytes of the last block so far, then 0x80, zeros to byte 56 (a block more when they do not fit) and
    // the bit count before padding, little-endian.
    unsigned used = (pms->count[0] >> 3) & 63;
    pms->buf[used++] = 0x80;
    if (used > 56) {
        std::memset(pms->buf + used, 0, 64 - used);
        ProcessBlock(pms, pms->buf);
        used = 0;
    }
    std::memset(pms->buf + used, 0, 56 - used);
    for (int i = 0; i < 8; ++i) pms->buf[56 + i] = md5_byte_t(pms->count[i >> 2] >> ((i & 3) << 3));
    ProcessBlock(pms, pms->buf);
    for (int i = 0; i < 16; ++i) digest[i] = md5_byte_t(pms->abcd[i >> 2] >> ((i & 3) << 3));
}

std::string Create_MD5(const char* text) {
    md5_state_t state;
    md5_init(&state);
    if (text) md5_append(&state, reinterpret_cast<const md5_byte_t*>(text), int(std::strlen(text)));
    md5_byte_t digest[16];
    md5_finish(&state, digest);
    static const char kHex[] = "0123456789abcdef";
    std::string hex(32, '0');
    for (int i = 0; i < 16; ++i) {
        hex[size_t(i) * 2] = kHex[digest[i] >> 4];
        hex[size_t(i) * 2 + 1] = kHex[digest[i] & 15];
    }
    return hex;
}
