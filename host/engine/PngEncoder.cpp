// @file A PNG encoder made for flat pictures.
#include "host/engine/PngEncoder.h"

#include <zlib.h>

#include <cstring>
#include <memory>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace gfx {
namespace picture {
namespace {

/// A Huffman code or code-and-extra-bits group, ready for the LSB-first writer.
struct Bits {
    std::uint32_t value = 0;
    int count = 0;
};

std::uint32_t Reverse(std::uint32_t code, int count) {
    std::uint32_t reversed = 0;
    for (int i = 0; i < count; ++i) reversed |= ((code >> i) & 1u) << (count - 1 - i);
    return reversed;
}

/// The fixed literal/length code of a symbol (0-287), reversed for the writer.
Bits FixedSymbol(int symbol) {
    if (symbol < 144) return {Reverse(0x30u + static_cast<std::uint32_t>(symbol), 8), 8};
    if (symbol < 256) return {Reverse(0x190u + static_cast<std::uint32_t>(symbol - 144), 9), 9};
    if (symbol < 280) return {Reverse(static_cast<std::uint32_t>(symbol - 256), 7), 7};
    return {Reverse(0xC0u + static_cast<std::uint32_t>(symbol - 280), 8), 8};
}

const int kLengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                             31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
const int kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
const int kDistanceBase[30] = {1,   2,   3,   4,   5,    7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
                               193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
const int kDistanceExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

/// Every code the encoder writes, made once.
struct Codes {
    Bits literal[256];
    Bits length[259];  ///< index 3-258: the length symbol and its extra bits
    Bits endOfBlock;

    Codes() {
        for (int value = 0; value < 256; ++value) literal[value] = FixedSymbol(value);
        for (int code = 0; code < 29; ++code) {
            const int last = code == 28 ? 258 : kLengthBase[code] + (1 << kLengthExtra[code]) - 1;
            for (int length = kLengthBase[code]; length <= last && length <= 258; ++length) {
                const Bits symbol = FixedSymbol(257 + code);
                setLength(length, symbol, static_cast<std::uint32_t>(length - kLengthBase[code]), kLengthExtra[code]);
            }
        }
        endOfBlock = FixedSymbol(256);
    }

    void setLength(int length, Bits symbol, std::uint32_t extra, int extraCount) {
        Bits& bits = this->length[length];
        bits.value = symbol.value | (extra << symbol.count);
        bits.count = symbol.count + extraCount;
    }
};

const Codes& FixedCodes() {
    static const Codes codes;
    return codes;
}

/// The distance code (5 bits, reversed) and its extra bits for a distance of 1 to 32768.
Bits DistanceBits(int distance) {
    int code = 29;
    while (kDistanceBase[code] > distance) --code;
    Bits bits;
    bits.value = Reverse(static_cast<std::uint32_t>(code), 5) |
                 (static_cast<std::uint32_t>(distance - kDistanceBase[code]) << 5);
    bits.count = 5 + kDistanceExtra[code];
    return bits;
}

/// Writes bits least significant first into a buffer large enough for the worst case.
class BitWriter {
public:
    explicit BitWriter(std::uint8_t* out) : m_out(out) {}
    void put(std::uint32_t value, int count) {
        m_bits |= static_cast<std::uint64_t>(value) << m_count;
        m_count += count;
        if (m_count >= 32) {
            const std::uint32_t word = static_cast<std::uint32_t>(m_bits);
            m_out[0] = static_cast<std::uint8_t>(word);
            m_out[1] = static_cast<std::uint8_t>(word >> 8);
            m_out[2] = static_cast<std::uint8_t>(word >> 16);
            m_out[3] = static_cast<std::uint8_t>(word >> 24);
            m_out += 4;
            m_bits >>= 32;
            m_count -= 32;
        }
    }
    void put(const Bits& bits) { put(bits.value, bits.count); }
    /// Pads to a whole byte and answers the end of what was written.
    std::uint8_t* finish() {
        while (m_count > 0) {
            *m_out++ = static_cast<std::uint8_t>(m_bits);
            m_bits >>= 8;
            m_count -= 8;
        }
        m_count = 0;
        return m_out;
    }

private:
    std::uint8_t* m_out;
    std::uint64_t m_bits = 0;
    int m_count = 0;
};

std::uint32_t Pixel(const std::uint8_t* p) {
    std::uint32_t value;
    std::memcpy(&value, p, 4);
    return value;
}

/// How many pixels from `x` on equal the pixel `backBytes` bytes before each of them (within the data).
int RunLength(const std::uint8_t* row, int x, int width, std::ptrdiff_t backBytes) {
    int end = x;
#if defined(__SSE2__)
    // Four pixels a step: the first that differs ends the run.
    for (; end + 4 <= width; end += 4) {
        const std::uint8_t* at = row + end * 4;
        const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        const __m128i there = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at - backBytes));
        const unsigned same = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi32(here, there)));
        if (same != 0xFFFFu) return end + __builtin_ctz(~same) / 4 - x;
    }
#endif
    while (end < width && Pixel(row + end * 4) == Pixel(row + end * 4 - backBytes)) ++end;
    return end - x;
}

constexpr std::uint32_t kAdlerBase = 65521;
constexpr std::size_t kAdlerChunk = 5552;  ///< bytes whose sums fit 32 bits before a reduction (a multiple of 16)

/// Adler-32 of `length` bytes continued from `adler` (zlib's adler32, which the picture's rows would spend most
/// of the encoder's time in): 16 bytes a step with SSE2, the sums reduced once a chunk.
std::uint32_t Adler32(std::uint32_t adler, const std::uint8_t* data, std::size_t length) {
    std::uint64_t s1 = adler & 0xFFFF;
    std::uint64_t s2 = adler >> 16;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i weightsLow = _mm_setr_epi16(16, 15, 14, 13, 12, 11, 10, 9);
    const __m128i weightsHigh = _mm_setr_epi16(8, 7, 6, 5, 4, 3, 2, 1);
    while (length >= 16) {
        const std::size_t chunk = (length < kAdlerChunk ? length : kAdlerChunk) & ~static_cast<std::size_t>(15);
        length -= chunk;
        __m128i sums = zero;      // the byte sums so far (in two lanes)
        __m128i earlier = zero;   // the byte sums before each step, added up
        __m128i weighted = zero;  // each step's bytes weighted 16 down to 1
        for (const std::uint8_t* end = data + chunk; data < end; data += 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data));
            earlier = _mm_add_epi32(earlier, sums);
            sums = _mm_add_epi32(sums, _mm_sad_epu8(bytes, zero));
            weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpacklo_epi8(bytes, zero), weightsLow));
            weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpackhi_epi8(bytes, zero), weightsHigh));
        }
        alignas(16) std::uint32_t lanes[3][4];
        _mm_store_si128(reinterpret_cast<__m128i*>(lanes[0]), sums);
        _mm_store_si128(reinterpret_cast<__m128i*>(lanes[1]), earlier);
        _mm_store_si128(reinterpret_cast<__m128i*>(lanes[2]), weighted);
        const auto total = [](const std::uint32_t* lane) {
            return static_cast<std::uint64_t>(lane[0]) + lane[1] + lane[2] + lane[3];
        };
        s2 += chunk * s1 + 16 * total(lanes[1]) + total(lanes[2]);
        s1 += total(lanes[0]);
        s1 %= kAdlerBase;
        s2 %= kAdlerBase;
    }
#endif
    while (length > 0) {
        const std::size_t chunk = length < kAdlerChunk ? length : kAdlerChunk;
        length -= chunk;
        for (const std::uint8_t* end = data + chunk; data < end; ++data) {
            s1 += *data;
            s2 += s1;
        }
        s1 %= kAdlerBase;
        s2 %= kAdlerBase;
    }
    return static_cast<std::uint32_t>(s2 << 16 | s1);
}

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value >> 24));
    out.push_back(static_cast<std::uint8_t>(value >> 16));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
    out.push_back(static_cast<std::uint8_t>(value));
}

void PutChunk(std::vector<std::uint8_t>& out, const char type[4], const std::uint8_t* data, std::size_t size) {
    PutBigEndian(out, static_cast<std::uint32_t>(size));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data, data + size);
    PutBigEndian(out, static_cast<std::uint32_t>(crc32(0L, out.data() + start, static_cast<uInt>(size + 4))));
}

}  // namespace

std::vector<std::uint8_t> encodePng(const std::uint8_t* rgba, int width, int height) {
    std::vector<std::uint8_t> png;
    if (!rgba || width <= 0 || height <= 0) return png;
    const Codes& codes = FixedCodes();
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    const std::size_t stride = rowBytes + 1;  // the filter byte, then the row
    // A copy reaches back at most 32768 bytes: the row above only while a row is that short.
    const bool upCopies = stride <= 32768;
    const Bits left = DistanceBits(4);
    const Bits up = DistanceBits(upCopies ? static_cast<int>(stride) : 1);

    // Worst case: four 9-bit literals a pixel and the filter byte of each row, plus headers.
    const std::size_t capacity = (static_cast<std::size_t>(height) * (rowBytes * 9 + 9)) / 8 + 64;
    std::unique_ptr<std::uint8_t[]> stream(new std::uint8_t[capacity]);
    stream[0] = 0x78;  // deflate, 32 KiB window
    stream[1] = 0x01;  // no dictionary, fastest
    BitWriter writer(stream.get() + 2);
    writer.put(3, 3);  // the last block, fixed codes
    std::uint32_t adler = 1;
    static const std::uint8_t kNoFilter = 0;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = rgba + static_cast<std::size_t>(y) * rowBytes;
        adler = Adler32(adler, &kNoFilter, 1);
        adler = Adler32(adler, row, rowBytes);
        writer.put(codes.literal[0]);
        int x = 0;
        while (x < width) {
            const int leftRun = x > 0 ? RunLength(row, x, width, 4) : 0;
            const int upRun = upCopies && y > 0 ? RunLength(row, x, width, static_cast<std::ptrdiff_t>(rowBytes)) : 0;
            int run = leftRun >= upRun ? leftRun : upRun;
            // A near copy costs fewer bits: take one pixel from above when the left run carries on after it.
            if (upRun > leftRun && x + 1 < width && RunLength(row, x + 1, width, 4) + 1 >= upRun) run = 1;
            if (run == 0) {
                const std::uint8_t* p = row + x * 4;
                writer.put(codes.literal[p[0]]);
                writer.put(codes.literal[p[1]]);
                writer.put(codes.literal[p[2]]);
                writer.put(codes.literal[p[3]]);
                ++x;
                continue;
            }
            const Bits& distance = leftRun >= upRun ? left : up;
            for (std::size_t bytes = static_cast<std::size_t>(run) * 4; bytes > 0;) {
                // The longest copy is 258 bytes; what is left must stay 3 or more.
                const std::size_t piece = bytes <= 258 ? bytes : bytes - 258 >= 3 ? 258 : bytes - 3;
                writer.put(codes.length[piece]);
                writer.put(distance);
                bytes -= piece;
            }
            x += run;
        }
    }
    writer.put(codes.endOfBlock);
    std::uint8_t* end = writer.finish();
    for (int shift = 24; shift >= 0; shift -= 8) *end++ = static_cast<std::uint8_t>(adler >> shift);
    const std::size_t streamSize = static_cast<std::size_t>(end - stream.get());

    static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    png.reserve(streamSize + 64);
    png.insert(png.end(), kSignature, kSignature + 8);
    std::uint8_t header[13];
    for (int i = 0; i < 4; ++i) {
        header[i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(width) >> (24 - 8 * i));
        header[4 + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(height) >> (24 - 8 * i));
    }
    header[8] = 8;   // bits a sample
    header[9] = 6;   // RGBA
    header[10] = 0;  // deflate
    header[11] = 0;  // adaptive filters (all rows say none)
    header[12] = 0;  // not interlaced
    PutChunk(png, "IHDR", header, sizeof header);
    PutChunk(png, "IDAT", stream.get(), streamSize);
    PutChunk(png, "IEND", nullptr, 0);
    return png;
}

}  // namespace picture
}  // namespace gfx
