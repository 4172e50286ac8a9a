// @file What every fuzz harness defines and may call: the entry, its seeds and an optional set-up.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

/// The harness: feeds one input to its reader the way the program does. Returns 0.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

/// A few valid inputs of the harness, made by the project's own fixture writers.
void OrvithFuzzSeeds(std::vector<std::string>& seeds);

/// Optional, once before the first input (a harness defines it when its reader needs the host set up).
void OrvithFuzzInit();

#define ORVITH_FUZZ_SEEDS(seeds) void OrvithFuzzSeeds(std::vector<std::string>& seeds)
#define ORVITH_FUZZ_INIT() void OrvithFuzzInit()

namespace fuzzsupport {

/// The seeds as one vector (calls OrvithFuzzSeeds).
std::vector<std::string> Seeds();

/// Writes every seed to "<dir>/seed_<n>"; false when a file cannot be written.
bool WriteSeeds(const std::string& dir);

/// A folder of this process ("/tmp/orvith_fuzz_XXXXXX", no '/' at the end), made on the first call and removed
/// with everything in it at exit. Harnesses whose reader takes files write them here.
const std::string& TempDir();

/// Writes the bytes as the whole file (missing folders made); false when that fails.
bool WriteFile(const std::string& path, const void* data, size_t size);
inline bool WriteFile(const std::string& path, const std::string& bytes) {
    return WriteFile(path, bytes.data(), bytes.size());
}

/// The whole file; "" when it cannot be read.
std::string ReadFile(const std::string& path);

/// Harnesses of a message dispatch: an input's first byte chooses the message id from the harness's table, the
/// rest is the body. `IdOf` is the id an input chooses; `IdSeed` the seed that chooses `id` (a table id) with
/// `body`.
template <size_t N>
int IdOf(const int (&ids)[N], uint8_t firstByte) {
    return ids[firstByte % N];
}
template <size_t N>
std::string IdSeed(const int (&ids)[N], int id, const std::string& body) {
    for (size_t index = 0; index < N; ++index)
        if (ids[index] == id) return std::string(1, static_cast<char>(index)) + body;
    return std::string(1, '\0') + body;
}

/// A promise of the reader checked by a harness: when it does not hold, says which and aborts (a finding).
void Expect(bool holds, const char* promise);

}  // namespace fuzzsupport
