// @file A freshly seeded MT19937-64 that works out only the state its first outputs need.
#pragma once

#include <cstdint>
#include <memory>
#include <random>

/// The output sequence of `std::mt19937_64(seed)`, bit for bit, for engines that are seeded, drawn from a
/// few times and dropped (one per draw of RANDOM_VALUE).
///
/// The standard engine fills all 312 words of its state when seeded and regenerates all of them at the first
/// draw. Output k (k < 156) of a fresh engine depends only on the seeded words k, k + 1 and k + 156, so this
/// one seeds words up to k + 156 as they are needed and regenerates one word per output: the first output
/// costs about half of the seeding and none of the regeneration.
///
/// --- Points of attention ---
/// - From the 157th output on it hands over to a `std::mt19937_64` advanced to the same place.
/// - Not copyable (the hand-over engine is owned).
class LazyMt19937_64 {
public:
    using result_type = uint64_t;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return ~result_type(0); }

    explicit LazyMt19937_64(uint64_t seed) : m_seed(seed) { m_state[0] = seed; }
    LazyMt19937_64(const LazyMt19937_64&) = delete;
    LazyMt19937_64& operator=(const LazyMt19937_64&) = delete;

    result_type operator()() {
        if (m_next >= kHalf) return handOver();
        const int k = m_next++;
        seedUpTo(k + kHalf);
        const uint64_t y = (m_state[k] & kUpper) | (m_state[k + 1] & kLower);
        uint64_t x = m_state[k + kHalf] ^ (y >> 1) ^ ((y & 1) ? kMatrix : 0);
        x ^= (x >> 29) & 0x5555555555555555ull;
        x ^= (x << 17) & 0x71d67fffeda60000ull;
        x ^= (x << 37) & 0xfff7eee000000000ull;
        x ^= x >> 43;
        return x;
    }

private:
    static constexpr int kWords = 312;
    static constexpr int kHalf = 156;
    static constexpr uint64_t kUpper = 0xffffffff80000000ull;
    static constexpr uint64_t kLower = 0x7fffffffull;
    static constexpr uint64_t kMatrix = 0xb5026f5aa96619e9ull;

    void seedUpTo(int index) {
        for (; m_seeded < index; ++m_seeded) {
            const uint64_t prev = m_state[m_seeded];
            m_state[m_seeded + 1] = 6364136223846793005ull * (prev ^ (prev >> 62)) + uint64_t(m_seeded + 1);
        }
    }
    result_type handOver() {
        if (!m_rest) {
            m_rest.reset(new std::mt19937_64(m_seed));
            m_rest->discard(kHalf);
        }
        return (*m_rest)();
    }

    uint64_t m_seed;                          ///< the seed, for the hand-over
    int m_next = 0;                           ///< outputs given so far
    int m_seeded = 0;                         ///< highest seeded word
    uint64_t m_state[kWords];                 ///< seeded words 0..m_seeded (only those are set)
    std::unique_ptr<std::mt19937_64> m_rest;  ///< the standard engine past the first 156 outputs
};
