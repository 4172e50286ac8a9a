// @file Shared part of every fuzz harness: set-up, and the seed writer behind ORVITH_FUZZ_WRITE_SEEDS.
#include "fuzz/FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "host/engine/EngineLog.h"

__attribute__((weak)) void OrvithFuzzInit() {}

namespace fuzzsupport {

std::vector<std::string> Seeds() {
    std::vector<std::string> seeds;
    OrvithFuzzSeeds(seeds);
    return seeds;
}

bool WriteSeeds(const std::string& dir) {
    const std::vector<std::string> seeds = Seeds();
    for (size_t i = 0; i < seeds.size(); ++i) {
        const std::string path = dir + "/seed_" + std::to_string(i);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(seeds[i].data(), static_cast<std::streamsize>(seeds[i].size()));
        if (!out) return false;
    }
    return true;
}

}  // namespace fuzzsupport

// libFuzzer calls this once; the replay program calls it too. With ORVITH_FUZZ_WRITE_SEEDS=<dir> the program only
// writes its seeds there and exits.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (const char* dir = std::getenv("ORVITH_FUZZ_WRITE_SEEDS")) {
        const bool ok = fuzzsupport::WriteSeeds(dir);
        if (!ok) std::fprintf(stderr, "cannot write the seeds to %s\n", dir);
        std::exit(ok ? 0 : 1);
    }
    // Readers log every refused input; a fuzz run would spend its time printing.
    if (!std::getenv("ORVITH_FUZZ_LOG")) gfx::setLogQuiet(true);
    OrvithFuzzInit();
    return 0;
}
