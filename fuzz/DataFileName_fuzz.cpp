// @file Fuzzes the relative-name check of file names from data: a name that passes, put under a folder,
// still names something inside that folder; DataFileName gives it unchanged or refuses it as a whole.
#include <cstdint>
#include <filesystem>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "host/render/Q7Log.h"
#include "text/DataFileName.h"

ORVITH_FUZZ_SEEDS(seeds) {
    for (const char* name : {"spr/pop_store.q7spr", "a..b", "spr/../x", "/etc/x", "C:x", "spr/./x", "..", "x/.."})
        seeds.push_back(name);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 512) return 0;
    const std::string name(reinterpret_cast<const char*>(data), size);
    const bool safe = IsSafeRelativeName(name);
    Q7LogCapture::Start();  // refusals log; keep the run quiet
    const std::string given = DataFileName(name);
    Q7LogCapture::Stop();
    fuzzsupport::Expect(given == (safe ? name : std::string()), "a name passes whole or not at all");
    if (!safe) return 0;
    const std::filesystem::path root("/resources/folder");
    const std::filesystem::path joined = (root / name).lexically_normal();
    const std::filesystem::path inside = joined.lexically_relative(root);
    fuzzsupport::Expect(!inside.empty() && *inside.begin() != "..", "a passing name stays inside the folder");
    return 0;
}
