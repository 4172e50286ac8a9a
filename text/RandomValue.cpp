// @file Random numbers over lrand48 and over a fresh 64-bit Mersenne Twister per call.
#include "text/RandomValue.h"

#include "text/LazyMt64.h"

#include <cstring>
#include <limits>
#include <memory>
#include <mutex>
#include <random>
#include <stdlib.h>
#include <utility>

// Draws random integers from two separate sources. The plain functions all end in this one and so
// share and advance the lrand48 state, which makes their results depend on call order. The
// namespace functions build a new 64-bit engine per call instead, seeded by the argument or, when
// that is negative, by a replaceable seed source.
int GetBigRandomValue(int low, int high) {
    if (low >= high) return low;
    // The span is taken in double so that wide ranges cannot overflow int.
    const double span = double(high) - double(low);
    return int(int64_t(low) + int64_t(double(lrand48()) / 2147483647.0 * span));
}

int GetRandomValue(int low, int high) {
    if (low == high) return low;
    if (low > high) {
        const int swap = low;
        low = high;
        high = swap;
    }
    // Counted in 64 bits because the full int range has 2^32 values. For 5 and 1 the bounds are
    // swapped, n is 5, and a draw of 12 gives 1 + 12 % 5 = 3.
    const int64_t n = int64_t(high) - int64_t(low) + 1;
    const int64_t draw = GetBigRandomValue(0, 2147483647);
    return int(int64_t(low) + draw % n);
}

int GetUniformRandomIndex(int count) {
    if (count <= 1) return 0;
    constexpr int64_t kValues = int64_t(1) << 31;  // GetBigRandomValue(0, 2147483647) is lrand48 itself
    // For a count of 3 the limit is 2147483646, so the two highest draws are thrown away and each
    // remainder comes up equally often. Fewer than half of the draws can be rejected, so the loop
    // ends quickly.
    const int64_t limit = kValues - kValues % count;
    for (;;) {
        const int64_t draw = GetBigRandomValue(0, 2147483647);
        if (draw < limit) return int(draw % count);
    }
}

int GetUniformRandomValue(int low, int high) {
    if (low > high) std::swap(low, high);
    const int64_t count = int64_t(high) - low + 1;
    if (count > std::numeric_limits<int>::max()) return GetRandomValue(low, high);  // wider than one draw
    return int(low + GetUniformRandomIndex(int(count)));
}

namespace RANDOM_VALUE {
namespace {

// One shared object, created on first use; while it is empty, DeviceSeed asks the device.
std::function<uint32_t()>& SeedSource() {
    static std::function<uint32_t()> source;
    return source;
}

}  // namespace

uint32_t DeviceSeed() {
    if (SeedSource()) return SeedSource()();
    std::random_device device;
    return uint32_t(device());
}

int64_t generate(int64_t min, int64_t max, int64_t seed) {
    if (min >= max) return min;
    LazyMt19937_64 engine(seed >= 0 ? uint64_t(seed) : uint64_t(DeviceSeed()));
    const uint64_t urange = uint64_t(max) - uint64_t(min);  // n - 1
    const uint64_t kEngineMax = std::numeric_limits<uint64_t>::max();
    // Must come before the next line: urange + 1 would wrap to 0 here and the division by n would
    // fail.
    if (urange == kEngineMax) return int64_t(uint64_t(min) + engine());  // every 64-bit value is in range
    const uint64_t n = urange + 1;
    // Splits the engine's range into n equal blocks. For 1..6 the 4 highest engine values lie past
    // the last block and are redrawn; a draw of 2^63 falls in block 3 and gives 4.
    const uint64_t scaling = kEngineMax / n;
    const uint64_t past = n * scaling;
    uint64_t r;
    do {
        r = engine();
    } while (r >= past);
    return int64_t(uint64_t(min) + r / scaling);
}

int64_t generate(int64_t seed) { return generate(0, std::numeric_limits<int64_t>::max(), seed); }

void SeedDeviceSource(uint32_t seed) {
    struct Stream {
        std::mutex lock;
        std::mt19937 engine;
    };
    // Held by shared_ptr because std::function needs a copyable target and a mutex is not; copies
    // of the function continue the same stream.
    auto stream = std::make_shared<Stream>();
    stream->engine.seed(seed);
    SeedSource() = [stream]() {
        std::lock_guard<std::mutex> hold(stream->lock);
        return uint32_t(stream->engine());
    };
}

bool SeedDeviceSourceFromSetting(const char* text) {
    if (!text || !*text) return true;
    if (std::strlen(text) > 10) return false;  // past 4294967295 whatever the digits
    uint64_t seed = 0;
    for (const char* c = text; *c; ++c) {
        if (*c < '0' || *c > '9') return false;
        seed = seed * 10 + uint64_t(*c - '0');
    }
    // Ten digits fit easily in 64 bits, so the sum above cannot wrap before this test. The source
    // is replaced only after the whole text has passed.
    if (seed > std::numeric_limits<uint32_t>::max()) return false;
    SeedDeviceSource(uint32_t(seed));
    return true;
}

void SetSeedSourceForTest(std::function<uint32_t()> source) { SeedSource() = std::move(source); }

}  // namespace RANDOM_VALUE
