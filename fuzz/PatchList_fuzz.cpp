// @file Fuzzes the patch list reader: the input is the list document as the server sends it.
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "net/PatchManager.h"
#include "ui/cJSONObject.h"

// Parses the input as a patch list for an installed version of 1 and checks the steps that come
// out: their versions, file names, digests and total size. A document that does not parse, or that
// ParsePatchList refuses, ends the run before any check.
ORVITH_FUZZ_SEEDS(seeds) {
    seeds.push_back("{\"UpdateBaseURL\":\"##CURPATH##/\",\"UpdateFileList\":[{\"Version\":1,\"File\":[{\"FileName\":"
                    "\"a.zip\",\"size\":100}]},{\"Version\":2,\"command\":\"$REMOVEFILE$\",\"File\":[{\"FileName\":"
                    "\"Data/x.dat\"}]},{\"Version\":3,\"command\":\"x\",\"File\":[{\"FileName\":\"b.zip\",\"size\":"
                    "5000000000,\"sha256\":\"e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855\"}]}]}");
    // One entry has a version but no files, the other files but no version.
    seeds.push_back("{\"UpdateBaseURL\":\"https://cdn.example/p/\",\"UpdateFileList\":[{\"Version\":9},{\"File\":[]}]}");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    cJSONObject document;
    if (!document.parse(text.c_str())) return 0;
    std::vector<PATCHFILE_LIST> steps;
    int64_t total = 0;
    int last = 0;
    if (!PatchManager::ParsePatchList(document, "https://cdn.example/p", RESOURCE_SHARED, 1, "", steps, total, last))
        return 0;
    // The first seed's size of 5000000000 exceeds 32 bits (4294967295 at most), so the sum has to
    // be carried in 64 bits to stay right.
    fuzzsupport::Expect(total >= 0, "the total size is never negative");
    for (const PATCHFILE_LIST& step : steps) {
        fuzzsupport::Expect(step.version > 1, "only versions newer than the installed one are steps");
        // Files and digests are parallel vectors matched by index. A file listed without "sha256",
        // such as "a.zip", still needs an empty slot, or later digests would shift onto the wrong
        // file.
        fuzzsupport::Expect(step.files.size() == step.digests.size(), "one digest slot per file");
        for (const std::string& name : step.files)
            fuzzsupport::Expect(PatchManager::isSafeName(name), "every listed name stays inside the folder");
        for (const std::string& digest : step.digests)
            fuzzsupport::Expect(digest.empty() || digest.size() == 64, "a digest is 64 hexadecimal characters");
    }
    return 0;
}
