// @file WELL512a generator (Panneton, L'Ecuyer, Matsumoto) with one process-wide state.
#pragma once

#include <cstdint>

/// Seeds the process-wide state. With a seed the sixteen words are copied and the index set to 0;
/// with null the words are filled with GetBigRandomValue(0, 2147483647) and the index is kept.
void InitWELLRNG512a(const uint32_t* seed = nullptr);

/// Next value in [0, 1): the new state word times 2^-32. Main thread only (the state is not locked).
double WELLRNG512a();
