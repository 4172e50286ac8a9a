// @file Fuzzes the unpacking of a patch archive: the input is the downloaded archive, unpacked into a fresh folder.
#include <filesystem>
#include <string>
#include <system_error>

#include "fuzz/FuzzSupport.h"
#include "net/PatchManager.h"
#include "tests/support/ZipWriter.h"

// Unpacks the input with PatchManager::_ExtractFile from an archive placed beside an emptied
// target folder, then judges the result from the parent folder, where only "out" may remain.
ORVITH_FUZZ_SEEDS(seeds) {
    seeds.push_back(testsupport::ZipBytes({{"Data/a.dat", std::string(3000, 'a')}, {"Data/", ""}, {"b.png", "png"}}));
    // From "out/", "../up.dat" resolves to "up.dat" in the base folder, the place the directory
    // loop inspects.
    seeds.push_back(testsupport::ZipBytes({{"stored.dat", "stored", false}, {"../up.dat", "x"}}));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string base = fuzzsupport::TempDir();
    const std::string archive = base + "/patch.zip";
    const std::string folder = base + "/out/";
    std::error_code error;
    std::filesystem::remove_all(base + "/out", error);
    std::filesystem::create_directories(base + "/out", error);
    if (!fuzzsupport::WriteFile(archive, data, size)) return 0;
    DOWNLOADINFO info;
    PatchManager::_ExtractFile(archive.c_str(), folder, &info);
    fuzzsupport::Expect(!std::filesystem::exists(archive, error), "the archive is deleted in every case");
    // The archive itself sits in this folder, so the loop can hold only once unpacking has deleted
    // "patch.zip"; any other name is an entry that left "out".
    for (const auto& entry : std::filesystem::directory_iterator(base, error)) {
        const std::string name = entry.path().filename().string();
        fuzzsupport::Expect(name == "out", "nothing is written beside the target folder");
    }
    std::filesystem::remove_all(base + "/out", error);
    return 0;
}
