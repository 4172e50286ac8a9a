// @file Fuzzes the data-storage information reader (`Q7FileUtils::loadDataStorage`): the input is
// "DataStorage.info" as found in the writable folder (the content-delivery folder, then the version file name).
// What it reads is saved and read again, and must come back the same.
//
// The reader creates the folder the file names: the harness keeps every such folder inside its temporary folder
// (an absolute folder is taken below "<temporary>/stored", a name with ".." is not run).
#include <filesystem>
#include <string>
#include <system_error>

#include "fuzz/FuzzSupport.h"
#include "host/render/Q7FileUtils.h"

namespace {

std::string Root() { return fuzzsupport::TempDir() + "/datastorage"; }

/// Points the library at the harness's writable folder.
void Reset() {
    Q7FileUtils::ResetForTest();
    Q7FileUtils::SetWritableRoot((Root() + "/writable/").c_str());
}

}  // namespace

ORVITH_FUZZ_SEEDS(seeds) {
    seeds.push_back("/sdcard/moved\nVersionInfo.ini\n");
    seeds.push_back("/cdn/\r\nInfo.ini\r\n");
    seeds.push_back("relative/is/ignored\n");
    seeds.push_back("/only/a/folder");
    seeds.push_back("/" + std::string(5000, 'a') + "\nVersion\n");  // longer than the reader's line
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string file(reinterpret_cast<const char*>(data), size);
    const std::string firstLine = file.substr(0, file.find('\n'));
    if (firstLine.find("..") != std::string::npos) return 0;
    const std::string stored = Root() + "/stored";
    if (!file.empty() && file[0] == '/') file.insert(0, stored);

    std::error_code ignored;
    std::filesystem::remove_all(Root(), ignored);
    Reset();
    const std::string info = Root() + "/writable/DataStorage.info";
    fuzzsupport::Expect(fuzzsupport::WriteFile(info, file), "the information file can be written");
    if (!Q7FileUtils::loadDataStorage()) return 0;

    const std::string folder = Q7FileUtils::GetCDNDataPath();
    fuzzsupport::Expect(!folder.empty() && folder.back() == '/', "the folder ends in '/'");
    fuzzsupport::Expect(std::filesystem::is_directory(folder, ignored), "the folder exists");
    fuzzsupport::Expect(folder.compare(0, Root().size(), Root()) == 0, "the folder is the one the file names");

    // Saved and read again, the information stays what it was.
    fuzzsupport::Expect(Q7FileUtils::saveDataStorageInfo(), "the information can be saved");
    const std::string saved = fuzzsupport::ReadFile(info);
    Reset();
    fuzzsupport::Expect(Q7FileUtils::loadDataStorage(), "saved information loads");
    fuzzsupport::Expect(Q7FileUtils::GetCDNDataPath() == folder, "the saved folder reads back");
    fuzzsupport::Expect(Q7FileUtils::saveDataStorageInfo() && fuzzsupport::ReadFile(info) == saved,
                        "the saved version file name reads back");
    return 0;
}
