// @file Random numbers: the rules' integer draws over lrand48 and the fresh-engine 64-bit draw.
#pragma once

#include <cstdint>
#include <functional>

/// low + (int)(lrand48() / 2147483647.0 * (high - low)), so the result lies in low..high and reaches high
/// only on lrand48's largest value; low when low >= high. Uses (and advances) the process-wide lrand48
/// state, which the login scene seeds with srand48.
int GetBigRandomValue(int low, int high);

/// Uniform integer of the rules engine in the inclusive range between low and high (swapped when
/// low > high): low + GetBigRandomValue(0, 2147483647) mod n with n = high - low + 1. low = high gives low
/// without a draw. The range size is computed in 64 bits, so any pair of ints is safe.
int GetRandomValue(int low, int high);

/// An index 0..count-1 of a list, every index equally likely (the last one too): draws of
/// GetBigRandomValue(0, 2147483647) (2^31 equally likely values) are rejected above the largest multiple
/// of `count` and the rest taken modulo `count`. 0 without a draw when `count` is 1 or less.
int GetUniformRandomIndex(int count);

/// Uniform integer in low..high inclusive (swapped when low > high), every value equally likely (the
/// rejection draw of GetUniformRandomIndex over the range size). low = high gives low without a draw.
int GetUniformRandomValue(int low, int high);

/// 64-bit draws for presentation, scripts and table choices.
///
/// --- Points of attention ---
/// - Every call seeds a fresh MT19937-64 engine: with the seed when it is 0 or more, else with one 32-bit
///   value of the device's random source. Two calls with the same seed give the same value.
/// - The draw is down-scaling with rejection, written out here so it does not depend on the standard
///   library's distribution algorithm.
namespace RANDOM_VALUE {

/// Uniform in min..max inclusive; min when min >= max.
int64_t generate(int64_t min, int64_t max, int64_t seed = -1);

/// Uniform in 0..2^63 - 1.
int64_t generate(int64_t seed);

/// One 32-bit value of the device's random source (or of the seeded or test source when one is set).
uint32_t DeviceSeed();

/// Replaces the device's random source by a fixed stream: the outputs of an MT19937 (32-bit) seeded with
/// `seed`, one a call. Draws of a run then depend on `seed` and on the order of the calls only, so one seed
/// gives one run.
void SeedDeviceSource(uint32_t seed);

/// The launch setting of the seed: a decimal number 0..4294967295 (digits only) seeds the source
/// (SeedDeviceSource) and answers true; null or "" changes nothing and answers true; any other text changes
/// nothing and answers false.
bool SeedDeviceSourceFromSetting(const char* text);

/// Replaces the device seed source (tests); an empty function restores the device's random source.
void SetSeedSourceForTest(std::function<uint32_t()> source);

}  // namespace RANDOM_VALUE
