// @file Shared part of every fuzz harness: set-up, and the seed writer behind ORVITH_FUZZ_WRITE_SEEDS.
#include "fuzz/FuzzSupport.h"

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "host/engine/EngineLog.h"
#include "host/engine/FileGate.h"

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
        if (!WriteFile(dir + "/seed_" + std::to_string(i), seeds[i])) return false;
    }
    return true;
}

namespace {

std::string& TempDirPath() {
    static std::string path;
    return path;
}

void RemoveTempDir() {
    std::error_code ignored;
    if (!TempDirPath().empty()) std::filesystem::remove_all(TempDirPath(), ignored);
}

}  // namespace

const std::string& TempDir() {
    std::string& path = TempDirPath();
    if (path.empty()) {
        char pattern[] = "/tmp/orvith_fuzz_XXXXXX";
        if (!mkdtemp(pattern)) {
            std::perror("mkdtemp");
            std::abort();
        }
        path = pattern;
        // Whatever the program writes under $TMPDIR goes into this folder too, the default writable folder with
        // it (not a desktop run's, which ORVITH_WRITABLE_DIR names).
        setenv("TMPDIR", path.c_str(), 1);
        unsetenv("ORVITH_WRITABLE_DIR");
        // The harnesses name their fixture files there by path: the file gate takes absolute names under it.
        gfx::FileGate::AcceptAbsoluteNamesUnder(path);
        std::atexit(RemoveTempDir);
    }
    return path;
}

namespace {
// The folder exists before the harness first runs.
const bool kTempDirMade = !TempDir().empty();
}  // namespace

bool WriteFile(const std::string& path, const void* data, size_t size) {
    std::error_code ignored;
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ignored);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (size) out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    out.close();
    return static_cast<bool>(out);
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return in ? bytes.str() : std::string();
}

void Expect(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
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
