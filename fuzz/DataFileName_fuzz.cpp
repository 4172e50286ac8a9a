// @file Fuzzes the one check of file names from data against the file layer's own path handling: every path the
// file layer would try for a name that passes lies inside the search folder it is tried under, a name that fails is
// tried nowhere; DataFileName gives a name unchanged or refuses it as a whole.
#include <cstdint>
#include <filesystem>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "host/engine/FileGate.h"
#include "host/render/Q7FileUtils.h"
#include "host/render/Q7Log.h"
#include "text/DataFileName.h"

ORVITH_FUZZ_SEEDS(seeds) {
    for (const char* name : {"spr/pop_store.q7spr", "spr\\pop_store.q7spr", "a..b", "spr/../x", "spr\\..\\x",
                             "..\\..\\..\\etc\\hostname", "\\etc\\hostname", "/etc/x", "C:x", "spr/./x", "..", "x/..",
                             "x\\..", ".\\..\\x", "spr//x", "\\\\host\\x"})
        seeds.push_back(name);
}

namespace {

/// The search folders of the run: every kind the file layer has, none on disk (the candidates are only spelled).
void setFolders() {
    static const bool set = [] {
        Q7FileUtils::ResetForTest();
        gfx::FileGate::SetAbsoluteNameFolders({});  // as in the game: no absolute name is taken
        Q7FileUtils::SetDownloadedCachePath("/fuzz/cache");
        Q7FileUtils::SetLanguagePackPath("/fuzz/language/en/");
        Q7FileUtils::SetCDNDataPath("/fuzz/cdn");
        Q7FileUtils::addSearchPath("/fuzz/contents/", 2, 3);
        Q7FileUtils::SetResourcePath("/fuzz/package/");
        return true;
    }();
    (void)set;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 2 * kMaxDataFileNameLength) return 0;
    setFolders();
    const std::string name(reinterpret_cast<const char*>(data), size);
    const bool safe = IsSafeRelativeName(name);
    Q7LogCapture::Start();  // refusals log; keep the run quiet
    const std::string given = DataFileName(name);
    Q7LogCapture::Stop();
    fuzzsupport::Expect(given == (safe ? name : std::string()), "a name passes whole or not at all");
    fuzzsupport::Expect(!IsBareFileName(name) || (safe && name.find_first_of("/\\") == std::string::npos),
                        "a bare name is a safe name without a folder");
    // The file layer is given the name up to its first NUL.
    const std::string opened(name.c_str());
    const auto candidates = Q7FileUtils::SearchCandidates(opened.c_str());
    fuzzsupport::Expect(IsSafeRelativeName(opened) || candidates.empty(), "a refused name is looked up nowhere");
    if (!safe) return 0;
    fuzzsupport::Expect(candidates.size() == 5, "a passing name is looked up under every search folder");
    for (const Q7FileUtils::SearchCandidate& candidate : candidates) {
        fuzzsupport::Expect(!candidate.folder.empty(), "a passing name is never read as an absolute path");
        // The folder without its closing '/' (a trailing empty element would not compare).
        const std::filesystem::path folder(candidate.folder.substr(0, candidate.folder.size() - 1));
        const std::filesystem::path inside =
            std::filesystem::path(candidate.path).lexically_normal().lexically_relative(folder.lexically_normal());
        fuzzsupport::Expect(!inside.empty() && *inside.begin() != "..",
                            "every path tried for a passing name stays inside its search folder");
    }
    return 0;
}
