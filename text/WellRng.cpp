// @file WELL512a generator over a process-wide state of sixteen words.
#include "text/WellRng.h"

#include "text/RandomValue.h"

namespace {

// Produces pseudo-random doubles from a ring of sixteen words shared by all callers. Seed it
// first: the words start at zero, and the shifts, xors and mask turn an all-zero state into zero
// again, so every result would be 0.0.
uint32_t g_state[16];   // the sixteen state words
unsigned g_index = 0;   // index of the current word, 0..15

uint32_t At(unsigned offset) { return g_state[(g_index + offset) & 15u]; }

}  // namespace

void InitWELLRNG512a(const uint32_t* seed) {
    if (seed) {
        for (int i = 0; i < 16; ++i) g_state[i] = seed[i];
        g_index = 0;
        return;
    }
    for (int i = 0; i < 16; ++i) g_state[i] = uint32_t(GetBigRandomValue(0, 2147483647));
}

double WELLRNG512a() {
    const uint32_t v0 = At(0);
    const uint32_t vm1 = At(13);
    const uint32_t vm2 = At(9);
    const uint32_t z0 = At(15);
    const uint32_t z1 = (v0 ^ (v0 << 16)) ^ (vm1 ^ (vm1 << 15));
    const uint32_t z2 = vm2 ^ (vm2 >> 11);
    const uint32_t newV1 = z1 ^ z2;
    g_state[g_index] = newV1;
    const uint32_t newV0 = (z0 ^ (z0 << 2)) ^ (z1 ^ (z1 << 18)) ^ (z2 << 28) ^ (newV1 ^ ((newV1 << 5) & 0xda442d24u));
    g_state[(g_index + 15) & 15u] = newV0;
    // Adding 15 modulo 16 steps back one slot, 0 to 15 and 15 to 14, onto the word just stored.
    g_index = (g_index + 15) & 15u;
    return double(g_state[g_index]) * 2.32830643653869628906e-10;
}
