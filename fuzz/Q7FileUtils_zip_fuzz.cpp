// @file Fuzzes zip entries read by the renderer's file utilities: the input is the archive (the package); each
// entry its directory names, and a few names it may lack, are read as the game reads its packaged files.
#include <minizip/unzip.h>
#include <minizip/zip.h>

#include <string>
#include <utility>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "host/render/Q7FileUtils.h"

namespace {

std::string Path() { return fuzzsupport::TempDir() + "/package.apk"; }

/// A zip of the given entries written with minizip (stored or deflated).
std::string Zip(const std::vector<std::pair<std::string, std::string>>& entries, int method) {
    const std::string path = fuzzsupport::TempDir() + "/seed.zip";
    zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    if (!zip) return std::string();
    for (const auto& entry : entries) {
        zipOpenNewFileInZip(zip, entry.first.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, method,
                            method ? Z_DEFAULT_COMPRESSION : 0);
        zipWriteInFileInZip(zip, entry.second.data(), static_cast<unsigned>(entry.second.size()));
        zipCloseFileInZip(zip);
    }
    zipClose(zip, nullptr);
    std::string bytes = fuzzsupport::ReadFile(path);
    std::remove(path.c_str());
    return bytes;
}

/// The entry names of the archive's directory (at most 16), as minizip lists them.
std::vector<std::string> EntryNames(const std::string& path) {
    std::vector<std::string> names;
    unzFile zip = unzOpen(path.c_str());
    if (!zip) return names;
    for (int at = unzGoToFirstFile(zip); at == UNZ_OK && names.size() < 16; at = unzGoToNextFile(zip)) {
        char name[512];
        unz_file_info info;
        if (unzGetCurrentFileInfo(zip, &info, name, sizeof(name), nullptr, 0, nullptr, 0) == UNZ_OK) {
            names.emplace_back(name);
        }
    }
    unzClose(zip);
    return names;
}

}  // namespace

ORVITH_FUZZ_SEEDS(seeds) {
    seeds.push_back(Zip({{"assets/a.txt", "hello zip"}, {"assets/big.bin", std::string(20000, 'z')}}, Z_DEFLATED));
    seeds.push_back(Zip({{"assets/Data/ADD_ALL_EX", "Y4S2\0\0"}, {"assets/empty", ""}}, 0));
}

ORVITH_FUZZ_INIT() { Q7FileUtils::SetIsPopupNotify(false); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = Path();
    if (!fuzzsupport::WriteFile(path, data, size)) return 0;
    std::vector<std::string> names = EntryNames(path);
    names.push_back("assets/a.txt");
    names.push_back("assets\\big.bin");
    for (const std::string& name : names) {
        unsigned long length = 7;
        unsigned char* bytes = Q7FileUtils::GetFileDataFromZip(path.c_str(), name.c_str(), &length);
        fuzzsupport::Expect(bytes != nullptr || length == 0, "a failed read answers size 0");
        delete[] bytes;
    }
    return 0;
}
