// @file Fixture of the patch tests: the HTTPS server with its files and the three patch folders in a temp root.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/cZoneManager.h"
#include "host/render/Q7FileUtils.h"
#include "net/HttpTestFixture.h"
#include "net/PatchManager.h"
#include "support/ScopedTempDir.h"
#include "support/ZipWriter.h"
#include "text/CLocalizeManager.h"
#include "ui/cJSONObject.h"

namespace net_test {

/// HttpFixture plus a writable root (language "en") whose shared, language and content folders the patches
/// fill, and helpers that serve lists and archives.
class PatchFixture : public HttpFixture {
protected:
    void SetUp() override {
        HttpFixture::SetUp();
        CLocalizeManager::purgeSharedClass();
        CLocalizeManager* localize = CLocalizeManager::sharedClass();
        localize->SetWritableRootPath(root.path() + "/");
        cJSONObject languages;
        ASSERT_TRUE(languages.parse("{\"SupportLanguage\":[\"en\"],\"DefaultLanguage\":\"en\"}"));
        localize->setLanguage(languages);
        ASSERT_FALSE(folder(RESOURCE_LANGUAGE).empty());
        PatchManager::usingLocalCompress = false;
    }
    void TearDown() override {
        PatchManager::usingLocalCompress = false;
        CLocalizeManager::purgeSharedClass();
        Q7FileUtils::ResetForTest();
        HttpFixture::TearDown();
    }

    static std::string folder(int type) { return PatchManager::GetDownloadPath(type); }
    static std::string fileUrl(const std::string& name) { return server().url("/files/" + name); }

    /// Serves a list "<name>" whose base is the list's own folder ("##CURPATH##/") and whose elements are
    /// the given JSON texts.
    static void putList(const std::string& name, const std::vector<std::string>& elements) {
        std::string text = "{\"UpdateBaseURL\":\"##CURPATH##/\",\"UpdateFileList\":[";
        for (size_t i = 0; i < elements.size(); ++i) text += (i ? "," : "") + elements[i];
        put(name, text + "]}");
    }
    /// A list element of one version with files (name, size) and an optional command.
    static std::string element(int version, const std::vector<std::string>& files, const std::string& command = "",
                               const std::vector<std::string>& digests = {}) {
        std::string text = "{\"Version\":" + std::to_string(version);
        if (!command.empty()) text += ",\"command\":\"" + command + "\"";
        text += ",\"File\":[";
        for (size_t i = 0; i < files.size(); ++i) {
            text += std::string(i ? "," : "") + "{\"FileName\":\"" + files[i] + "\",\"size\":100";
            if (i < digests.size() && !digests[i].empty()) text += ",\"sha256\":\"" + digests[i] + "\"";
            text += "}";
        }
        return text + "]}";
    }
    /// Serves an archive of the entries; answers its bytes.
    static std::string putZip(const std::string& name, const std::vector<testsupport::ZipEntry>& entries) {
        const std::string bytes = testsupport::ZipBytes(entries);
        EXPECT_FALSE(bytes.empty()) << name;
        put(name, bytes);
        return bytes;
    }

    /// Reads the lists and waits for the list worker.
    static int readLists(PatchManager& patch, const std::string& shared, const std::string& language,
                         const std::string& contentTemplate = std::string()) {
        patch.StartLoadPatchInfo(shared.c_str(), language.c_str(), contentTemplate.c_str());
        patch.waitForWorkersForTest();
        return patch.getState();
    }
    /// Installs and waits for the install worker.
    static int install(PatchManager& patch) {
        patch.StartPatchIt();
        patch.waitForWorkersForTest();
        return patch.getState();
    }

    static std::string readFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return in ? text.str() : std::string("(missing)");
    }
    static void writeFile(const std::string& path, const std::string& bytes) {
        for (size_t at = path.find('/', 1); at != std::string::npos; at = path.find('/', at + 1))
            ::mkdir(path.substr(0, at).c_str(), 0755);
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static bool exists(const std::string& path) {
        struct stat info;
        return ::lstat(path.c_str(), &info) == 0;
    }
    /// The shared and language version text for a version.
    static std::string versionText(long long version) { return std::to_string((54LL << 32) | version); }

    testsupport::ScopedTempDir root{"patch"};  ///< the writable root
};

}  // namespace net_test
