// @file Benchmarks of the standard Base64 encoder and decoder beside OpenSSL's block functions, of the two
// decoders beside plain table-driven reference decoders, and of the MD5 hex text beside the bare digest and
// beside OpenSSL's MD5 with a hex loop.
#define OPENSSL_SUPPRESS_DEPRECATED  // MD5(): the one-call form the comparison is made with
#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <openssl/md5.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "host/render/Q7Base64.h"
#include "text/Base64Util.h"
#include "text/md5.h"

namespace {

/// A 256-entry table of sextets, -1 outside the standard alphabet.
struct ReferenceTable {
    // Signed elements let a sextet (0 to 63) and the -1 marker share one byte, so a decoder finds
    // a bad character by testing the sign.
    int8_t value[256];
    ReferenceTable() {
        // Setting every byte to 0xFF reads back as -1 only because the elements are one byte wide.
        std::memset(value, -1, sizeof(value));
        const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        // '=' is not in the alphabet and keeps its -1, so the decoders have to deal with padding
        // apart from the lookup.
        for (int i = 0; i < 64; ++i) value[static_cast<unsigned char>(alphabet[i])] = static_cast<int8_t>(i);
    }
};

// The table is built on the first call and shared by both reference decoders, which fetch its
// pointer once, ahead of their loops.
const ReferenceTable& Table() {
    static const ReferenceTable table;
    return table;
}

/// Reference decoder of padded standard Base64 (first sextet in the high bits); -1 on a bad character.
int ReferenceDecode(const char* in, size_t length, unsigned char* out) {
    const int8_t* t = Table().value;
    const unsigned char* s = reinterpret_cast<const unsigned char*>(in);
    // Counts '=' in the last two places, 0 to 2; the length tests keep an empty or one-character
    // input from being read before its start.
    size_t padding = (length > 0 && in[length - 1] == '=') + (length > 1 && in[length - 2] == '=');
    unsigned char* w = out;
    // Only whole groups of four are decoded; one to three characters left over are ignored without
    // an error.
    for (size_t i = 0; i + 4 <= length; i += 4) {
        const bool last = i + 4 == length;
        const int a = t[s[i]], b = t[s[i + 1]];
        // A padded place counts as sextet 0 and skips the table, where '=' would give -1. Only the
        // final group gets this, so '=' anywhere earlier fails the decode.
        const int c = last && padding == 2 ? 0 : t[s[i + 2]];
        const int d = last && padding >= 1 ? 0 : t[s[i + 3]];
        // One test covers all four: the OR is negative exactly when at least one of them is -1.
        if ((a | b | c | d) < 0) return -1;
        // "TWFu" gives 19, 22, 5 and 46, so v is 0x4D616E and the bytes come out as 'M', 'a', 'n'.
        const uint32_t v = uint32_t(a) << 18 | uint32_t(b) << 12 | uint32_t(c) << 6 | uint32_t(d);
        *w++ = uint8_t(v >> 16);
        // "TQ==" writes one byte here and a group with a single '=' writes two, so the returned
        // count leaves the padding out.
        if (!(last && padding == 2)) *w++ = uint8_t(v >> 8);
        if (!(last && padding >= 1)) *w++ = uint8_t(v);
    }
    return int(w - out);
}

/// Reference decoder of the program's own order (first sextet in the low bits, no padding) into a vector.
bool ReferenceDecodeOwnOrder(const char* in, size_t length, std::vector<unsigned char>& out) {
    const int8_t* t = Table().value;
    const unsigned char* s = reinterpret_cast<const unsigned char*>(in);
    const size_t rest = length % 4;
    // Two characters left over carry one byte and three carry two: 7 characters give 3 + 2 = 5
    // bytes. A single one is checked below but yields no byte.
    out.resize(length / 4 * 3 + (rest ? rest - 1 : 0));
    unsigned char* w = out.data();
    size_t i = 0;
    for (; i + 4 <= length; i += 4) {
        const int a = t[s[i]], b = t[s[i + 1]], c = t[s[i + 2]], d = t[s[i + 3]];
        if ((a | b | c | d) < 0) return false;
        // "BCDE" gives 1, 2, 3 and 4, so v is 0x103081, written lowest byte first as 0x81, 0x30,
        // 0x10.
        const uint32_t v = uint32_t(a) | uint32_t(b) << 6 | uint32_t(c) << 12 | uint32_t(d) << 18;
        w[0] = uint8_t(v);
        w[1] = uint8_t(v >> 8);
        w[2] = uint8_t(v >> 16);
        w += 3;
    }
    uint32_t v = 0;
    for (size_t k = 0; k < rest; ++k) {
        const int x = t[s[i + k]];
        if (x < 0) return false;
        v |= uint32_t(x) << (6 * k);
    }
    // The test is k + 1 < rest because rest is unsigned: rest - 1 would wrap round when nothing is
    // left over.
    for (size_t k = 0; k + 1 < rest; ++k) *w++ = uint8_t(v >> (8 * k));
    return true;
}

// The same bytes on each run: 7, 138, 13 and so on. As 131 is odd, all 256 values appear before
// the pattern repeats.
std::vector<unsigned char> Bytes(size_t n) {
    std::vector<unsigned char> bytes(n);
    for (size_t i = 0; i < n; ++i) bytes[i] = static_cast<unsigned char>(i * 131 + 7);
    return bytes;
}

std::string StandardText(size_t n) {
    const std::vector<unsigned char> bytes = Bytes(n);
    // Four characters for each started group of three bytes, plus one for the NUL: 48 bytes need
    // 65.
    std::string text((n + 2) / 3 * 4 + 1, '\0');
    const int written = base64encode(bytes.data(), int(n), &text[0], int(text.size()));
    text.resize(size_t(written));
    return text;
}

std::string OwnOrderText(size_t n) {
    const std::vector<unsigned char> bytes = Bytes(n);
    std::string text;
    base64encoding(bytes.data(), int(n), text);
    return text;
}

void BM_Base64DecodeReference(benchmark::State& state) {
    const std::string text = StandardText(size_t(state.range(0)));
    // Allocated outside the loop to keep the allocation out of the timing; the text's size is more
    // than the decoded bytes need.
    std::vector<unsigned char> out(text.size());
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReferenceDecode(text.data(), text.size(), out.data()));
        // Makes the compiler treat the writes to the buffer as seen, so it cannot drop them.
        benchmark::ClobberMemory();
    }
    // The decoders' rates count characters read, while the encoders' count raw bytes, so the two
    // are not directly comparable.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_Base64DecodeReference)->Arg(48)->Arg(4096);

void BM_Base64Decode(benchmark::State& state) {
    const std::string text = StandardText(size_t(state.range(0)));
    std::vector<unsigned char> out(text.size());
    for (auto _ : state) {
        benchmark::DoNotOptimize(base64decode(text.data(), int(text.size()), out.data(), int(out.size())));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_Base64Decode)->Arg(48)->Arg(4096);

void BM_OwnOrderDecodeReference(benchmark::State& state) {
    const std::string text = OwnOrderText(size_t(state.range(0)));
    for (auto _ : state) {
        // A new vector in each iteration puts its allocation into the timing; BM_OwnOrderDecode
        // does the same, which keeps the pair comparable.
        std::vector<unsigned char> out;
        benchmark::DoNotOptimize(ReferenceDecodeOwnOrder(text.data(), text.size(), out));
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_OwnOrderDecodeReference)->Arg(48)->Arg(4096);

void BM_OwnOrderDecode(benchmark::State& state) {
    const std::string text = OwnOrderText(size_t(state.range(0)));
    for (auto _ : state) {
        std::vector<unsigned char> out;
        benchmark::DoNotOptimize(base64decoding(text.data(), int(text.size()), out));
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_OwnOrderDecode)->Arg(48)->Arg(4096);

/// The standard encoder of `state.range(0)` bytes into a buffer of the text's size and its NUL.
void BM_Base64Encode(benchmark::State& state) {
    const std::vector<unsigned char> bytes = Bytes(size_t(state.range(0)));
    std::vector<char> out((bytes.size() + 2) / 3 * 4 + 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(base64encode(bytes.data(), int(bytes.size()), out.data(), int(out.size())));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Base64Encode)->Arg(48)->Arg(1024)->Arg(4096)->Arg(65536);

/// The yardstick: OpenSSL's EVP_EncodeBlock of the same bytes (it writes the same text and its NUL).
void BM_OpenSslEncodeBlock(benchmark::State& state) {
    const std::vector<unsigned char> bytes = Bytes(size_t(state.range(0)));
    std::vector<unsigned char> out((bytes.size() + 2) / 3 * 4 + 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(EVP_EncodeBlock(out.data(), bytes.data(), int(bytes.size())));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_OpenSslEncodeBlock)->Arg(48)->Arg(1024)->Arg(4096)->Arg(65536);

/// The yardstick of the standard decoder: OpenSSL's EVP_DecodeBlock of the same text.
void BM_OpenSslDecodeBlock(benchmark::State& state) {
    const std::string text = StandardText(size_t(state.range(0)));
    std::vector<unsigned char> out(text.size());
    for (auto _ : state) {
        // EVP_DecodeBlock counts padding as zero bytes: the 5464 characters made from 4096 bytes
        // return 4098, where ReferenceDecode returns 4096.
        benchmark::DoNotOptimize(EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                                 int(text.size())));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_OpenSslDecodeBlock)->Arg(48)->Arg(4096);

const char* const kShortText = "player-1234567@orvith";

void BM_Md5Digest(benchmark::State& state) {
    for (auto _ : state) {
        // The state is set up anew for each digest, since finishing one uses it up.
        md5_state_t md5;
        md5_init(&md5);
        md5_append(&md5, reinterpret_cast<const md5_byte_t*>(kShortText), int(std::strlen(kShortText)));
        md5_byte_t digest[16];
        md5_finish(&md5, digest);
        benchmark::DoNotOptimize(digest);
    }
}
BENCHMARK(BM_Md5Digest);

void BM_Md5HexText(benchmark::State& state) {
    for (auto _ : state) {
        std::string hex = Create_MD5(kShortText);
        benchmark::DoNotOptimize(hex.data());
    }
}
BENCHMARK(BM_Md5HexText);

/// A text of `n` printable characters.
std::string Text(size_t n) {
    std::string text(n, ' ');
    // 37 and 90 share no factor, so the text runs through all 90 characters from '!' to 'z' before
    // repeating. None is a NUL, so the C string keeps its full length n.
    for (size_t i = 0; i < n; ++i) text[i] = static_cast<char>('!' + (i * 37 + 11) % 90);
    return text;
}

/// Create_MD5 of texts of 21 bytes (kShortText's length), 64 bytes, 1 KiB and 16 KiB.
void BM_Md5HexTextOfSize(benchmark::State& state) {
    const std::string text = Text(size_t(state.range(0)));
    for (auto _ : state) {
        std::string hex = Create_MD5(text.c_str());
        benchmark::DoNotOptimize(hex.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Md5HexTextOfSize)->Arg(21)->Arg(64)->Arg(1024)->Arg(16384);

/// The yardstick: OpenSSL's MD5 of the same texts, then the same hex loop into a string.
void BM_OpenSslMd5HexTextOfSize(benchmark::State& state) {
    const std::string text = Text(size_t(state.range(0)));
    static const char kHex[] = "0123456789abcdef";
    for (auto _ : state) {
        unsigned char digest[MD5_DIGEST_LENGTH];
        // The length is measured inside the loop because Create_MD5 is handed only a C string as
        // well, and its timing includes finding the end.
        MD5(reinterpret_cast<const unsigned char*>(text.c_str()), std::strlen(text.c_str()), digest);
        std::string hex(32, '0');
        for (int i = 0; i < 16; ++i) {
            // The high half of each byte comes first: 0xAF becomes "af".
            hex[size_t(i) * 2] = kHex[digest[i] >> 4];
            hex[size_t(i) * 2 + 1] = kHex[digest[i] & 15];
        }
        benchmark::DoNotOptimize(hex.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_OpenSslMd5HexTextOfSize)->Arg(21)->Arg(64)->Arg(1024)->Arg(16384);

} // namespace
