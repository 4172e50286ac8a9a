// @file The renderer library's Base64 codec (standard alphabet, with padding).
#include "host/render/Q7Base64.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr bool kLittleEndian = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__;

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

/// The two characters of every 12-bit value as a 16-bit word, in memory order (the first at the lower address).
struct PairTable {
    std::uint16_t text[4096];
    constexpr PairTable() : text()
    {
        for (int i = 0; i < 4096; ++i) {
            const auto first = static_cast<unsigned char>(kAlphabet[i >> 6]);
            const auto second = static_cast<unsigned char>(kAlphabet[i & 0x3F]);
            text[i] = static_cast<std::uint16_t>(kLittleEndian ? first | second << 8 : first << 8 | second);
        }
    }
};

constexpr PairTable kPairs;

std::uint64_t BigEndian64(std::uint64_t value)
{
    return kLittleEndian ? __builtin_bswap64(value) : value;
}

std::uint32_t BigEndian32(std::uint32_t value)
{
    return kLittleEndian ? __builtin_bswap32(value) : value;
}

/// Set in a shifted sextet of a byte outside the alphabet (above the 24 bits of a group).
constexpr std::uint32_t kBadSextet = 0x01000000u;

/// For each of a group's four places, every byte's sextet shifted to its place in the 24-bit group
/// (kBadSextet for a byte outside the alphabet).
struct ShiftedSextets {
    std::uint32_t at[4][256];
    constexpr ShiftedSextets() : at()
    {
        for (int place = 0; place < 4; ++place) {
            for (int i = 0; i < 256; ++i) {
                at[place][i] = kBadSextet;
            }
            for (int i = 0; i < 64; ++i) {
                at[place][static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::uint32_t>(i) << (18 - 6 * place);
            }
        }
    }
};

constexpr ShiftedSextets kShifted;

/// The two characters of the 12-bit value `bits` at `out`.
inline void PutPair(char* out, std::uint64_t bits)
{
    std::memcpy(out, &kPairs.text[bits], 2);
}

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
    // Whole groups through the pair table (two characters a lookup): two groups a step from one 8-byte read
    // while 8 bytes are left to read, then single groups; the last one or two bytes with their padding.
    const unsigned char* read = in;
    const unsigned char* const wholeEnd = in + length / 3 * 3;
    char* write = out;
    for (; wholeEnd - read >= 8; read += 6, write += 8) {
        std::uint64_t bytes;
        std::memcpy(&bytes, read, sizeof bytes);
        bytes = BigEndian64(bytes);  // read[0] in the top byte
        const std::uint64_t first = bytes >> 40, second = (bytes >> 16) & 0xFFFFFF;
        PutPair(write, first >> 12);
        PutPair(write + 2, first & 0xFFF);
        PutPair(write + 4, second >> 12);
        PutPair(write + 6, second & 0xFFF);
    }
    for (; read < wholeEnd; read += 3, write += 4) {
        const unsigned int group =
            static_cast<unsigned int>(read[0]) << 16 | static_cast<unsigned int>(read[1]) << 8 | read[2];
        PutPair(write, group >> 12);
        PutPair(write + 2, group & 0xFFF);
    }
    const int rest = length % 3;
    if (rest > 0) {
        const unsigned int group =
            static_cast<unsigned int>(read[0]) << 16 | (rest > 1 ? static_cast<unsigned int>(read[1]) << 8 : 0u);
        write[0] = kAlphabet[group >> 18];
        write[1] = kAlphabet[(group >> 12) & 0x3F];
        write[2] = rest > 1 ? kAlphabet[(group >> 6) & 0x3F] : '=';
        write[3] = '=';
        write += 4;
    }
    const int written = static_cast<int>(write - out);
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
    const unsigned char* text = reinterpret_cast<const unsigned char*>(in);
    const int whole = padding > 0 ? length - 4 : length;
    unsigned char* write = out;
    int i = 0;
    // A group is the OR of its four characters' shifted sextets (a bad character sets kBadSextet). While
    // another whole group follows, its three bytes go as one 4-byte store whose last byte the next one
    // overwrites.
    for (; i + 8 <= whole; i += 4, write += 3) {
        const std::uint32_t group = kShifted.at[0][text[i]] | kShifted.at[1][text[i + 1]] |
                                    kShifted.at[2][text[i + 2]] | kShifted.at[3][text[i + 3]];
        if (group & kBadSextet) {
            return -1;  // bad character, or '=' before the end
        }
        const std::uint32_t bytes = BigEndian32(group << 8);
        std::memcpy(write, &bytes, sizeof bytes);
    }
    for (; i < whole; i += 4, write += 3) {
        const std::uint32_t group = kShifted.at[0][text[i]] | kShifted.at[1][text[i + 1]] |
                                    kShifted.at[2][text[i + 2]] | kShifted.at[3][text[i + 3]];
        if (group & kBadSextet) {
            return -1;
        }
        write[0] = static_cast<unsigned char>(group >> 16);
        write[1] = static_cast<unsigned char>(group >> 8);
        write[2] = static_cast<unsigned char>(group);
    }
    const signed char* table = kSextets.value;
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
