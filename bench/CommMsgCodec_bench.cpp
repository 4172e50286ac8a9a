// @file Benchmark of building, compressing and scrambling a message and opening it again, beside plain zlib.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "core/cGameApp.h"
#include "net/CCommMsg.h"

namespace {

#pragma pack(push, 1)
/// A ranking-like row: small numbers and a name, so the body compresses about as a real list does.
struct BenchRow {
    int64_t uid;       ///< user uid
    int32_t score;     ///< score
    int32_t rank;      ///< rank
    uint8_t level;     ///< level
    char name[33];     ///< NUL-padded name
};
#pragma pack(pop)
static_assert(sizeof(BenchRow) == 50, "BenchRow is 50 bytes");

std::vector<uint8_t> MakeBody(size_t bytes) {
    std::mt19937 rng(12345);
    std::vector<uint8_t> body(bytes);
    for (size_t at = 0, i = 0; at < bytes; at += sizeof(BenchRow), ++i) {
        BenchRow row{};
        row.uid = 100000000 + static_cast<int64_t>(rng() % 5000000);
        row.score = static_cast<int32_t>(rng() % 200000);
        row.rank = static_cast<int32_t>(i + 1);
        row.level = static_cast<uint8_t>(rng() % 100);
        const int length = 4 + static_cast<int>(rng() % 12);
        for (int c = 0; c < length; ++c) row.name[c] = static_cast<char>('a' + rng() % 26);
        std::memcpy(&body[at], &row, std::min(sizeof(row), bytes - at));
    }
    return body;
}

// The product's compression limit, set as its start-up sets it: a body of the limit goes plain, one byte more
// is compressed.
struct Limit {
    Limit() : m_saved(CCommMsg::GetCompressSizeLimit()) {
        CCommMsg::SetCompressSizeLimit(cGameApp::kCompressSizeLimit);
    }
    ~Limit() { CCommMsg::SetCompressSizeLimit(m_saved); }
    int m_saved;
};

std::vector<char> g_send(655360 * 2);

int EncodeOnce(const std::vector<uint8_t>& body, uint16_t sequence) {
    CCommMsg msg;
    msg.SetHeader(25000);
    void* where = nullptr;
    msg.PushData(&where, body.data(), static_cast<int>(body.size()));
    const int n = CCommMsg::PrepareSendCopy(msg.GetData(), msg.GetTotalSize(), g_send.data(),
                                            static_cast<int>(g_send.size()));
    CCommMsg::StampAndEncode(g_send.data(), n, sequence);
    return n;
}

/// Fails the benchmark unless a message of `bytes` went on the wire as the product sends it: plain up to the
/// limit, compressed above it.
void CheckWireForm(benchmark::State& state, size_t bytes, int wireBytes) {
    const bool plain = wireBytes == static_cast<int>(CCommMsg::kHeaderSize + bytes);
    if (plain != (static_cast<int>(bytes) <= cGameApp::kCompressSizeLimit))
        state.SkipWithError(plain ? "the body went plain above the limit" : "the body was compressed at the limit");
}

void BM_CodecEncode(benchmark::State& state) {
    Limit limit;
    const std::vector<uint8_t> body = MakeBody(static_cast<size_t>(state.range(0)));
    uint16_t sequence = 0;
    int wireBytes = 0;
    for (auto _ : state) benchmark::DoNotOptimize(wireBytes = EncodeOnce(body, ++sequence));
    CheckWireForm(state, body.size(), wireBytes);
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_ZlibCompress(benchmark::State& state) {
    const std::vector<uint8_t> body = MakeBody(static_cast<size_t>(state.range(0)));
    std::vector<uint8_t> out(compressBound(body.size()));
    for (auto _ : state) {
        uLongf length = out.size();
        compress(out.data(), &length, body.data(), body.size());
        benchmark::DoNotOptimize(length);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_CodecDecode(benchmark::State& state) {
    Limit limit;
    const std::vector<uint8_t> body = MakeBody(static_cast<size_t>(state.range(0)));
    const int n = EncodeOnce(body, 7);
    CheckWireForm(state, body.size(), n);
    const std::vector<char> wire(g_send.begin(), g_send.begin() + n);
    std::vector<char> received(512000);  // the network client's read buffer
    for (auto _ : state) {
        std::memcpy(received.data(), wire.data(), wire.size());  // the framing's copy into a receive unit
        CCommMsg msg;
        benchmark::DoNotOptimize(msg.GetHeader(received.data(), static_cast<int>(received.size())));
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_ZlibUncompress(benchmark::State& state) {
    const std::vector<uint8_t> body = MakeBody(static_cast<size_t>(state.range(0)));
    std::vector<uint8_t> packed(compressBound(body.size()));
    uLongf packedLength = packed.size();
    compress(packed.data(), &packedLength, body.data(), body.size());
    std::vector<uint8_t> out(body.size());
    for (auto _ : state) {
        uLongf length = out.size();
        uncompress(out.data(), &length, packed.data(), packedLength);
        benchmark::DoNotOptimize(length);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

}  // namespace

// Both sides of the product's limit (1024 plain, 1025 compressed), 16 KiB and 256 KiB; compress() of 1 KiB is
// also the anchor of the whole game.
BENCHMARK(BM_CodecEncode)->Arg(1024)->Arg(1025)->Arg(16 << 10)->Arg(256 << 10);
BENCHMARK(BM_ZlibCompress)->Arg(1024)->Arg(1025)->Arg(16 << 10)->Arg(256 << 10);
BENCHMARK(BM_CodecDecode)->Arg(1024)->Arg(1025)->Arg(16 << 10)->Arg(256 << 10);
BENCHMARK(BM_ZlibUncompress)->Arg(1025)->Arg(16 << 10)->Arg(256 << 10);
