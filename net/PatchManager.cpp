// @file The content installer (the version reads and the polled state).
#include "net/PatchManager.h"

#include <map>

namespace {
std::map<std::string, int>& TestVersions() {
    static std::map<std::string, int> versions;
    return versions;
}
}  // namespace

int PatchManager::ReadVersion(int resourceType, const char* name) {
    if (resourceType != 3 || !name) return 0;
    auto found = TestVersions().find(name);
    return found == TestVersions().end() ? 0 : found->second;
}

void PatchManager::setInstalledVersionForTest(const char* name, int version) {
    if (name) TestVersions()[name] = version;
}

void PatchManager::clearInstalledVersionsForTest() { TestVersions().clear(); }

void PatchManager::StartInstallContentsInfo(const char* name, const std::string& contentAddress) {
    m_packName = name ? name : "";
    m_contentAddress = contentAddress;
}
