// @file Fuzzes the patch version files: the input is a folder's "VersionInfo.ini" as found on disk, read as a
// shared version (`ReadVersion`) and as a content pack list (`ReadContentsVersion`, the pack lines), then a
// pack's version is written into it and read back.
#include <string>

#include "fuzz/FuzzSupport.h"
#include "net/PatchManager.h"

ORVITH_FUZZ_SEEDS(seeds) {
    seeds.push_back("231928233991\n");  // (54 << 32) | 7
    seeds.push_back("Season_Pack:12\nmaps : 3 : extra\r\nno colon here\n:5\n");
    seeds.push_back("-9223372036854775809\nSeason_Pack:99999999999999999999\n");
    seeds.push_back(std::string(230, 'x') + ":7\nSeason_Pack:4294967295\n");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string folder = fuzzsupport::TempDir() + "/versions/";
    const std::string path = folder + "VersionInfo.ini";
    fuzzsupport::Expect(fuzzsupport::WriteFile(path, data, size), "the version file can be written");

    PatchManager::ReadVersion(folder.c_str());
    PatchManager::ReadContentsVersion(folder.c_str(), "Season_Pack");
    PatchManager::ReadContentsVersion(folder.c_str(), "");

    // The pack's own line goes first, so it reads back whatever else the file holds.
    fuzzsupport::Expect(PatchManager::WriteVersion(folder, RESOURCE_CONTENTS, 12345, "Season_Pack"),
                        "a pack version can be written");
    fuzzsupport::Expect(PatchManager::ReadContentsVersion(folder.c_str(), "Season_Pack") == 12345,
                        "a written pack version reads back");
    fuzzsupport::Expect(PatchManager::WriteVersion(folder, RESOURCE_CONTENTS, 6, "Season_Pack") &&
                            PatchManager::ReadContentsVersion(folder.c_str(), "Season_Pack") == 6,
                        "a pack version written again replaces the first");
    return 0;
}
