// @file Harness support for data-file readers: a valid data set in a temporary folder, one file replaced by the input.
#pragma once

#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "host/render/Q7FileUtils.h"
#include "tests/rules/ContentDataSet.h"

/// A valid data set written to a temporary folder that is the renderer's resource folder, so readers
/// find "Data/..." names in it. An input is one byte choosing a file of the set, then the file's bytes.
///
/// Points of attention:
/// - The folder is removed when the object is destroyed (at exit for a function-local static).
/// - Seeds need no folder: `AddSeeds` only turns the valid files into inputs.
class FuzzDataFolder {
public:
    using Files = std::vector<std::pair<std::string, std::string>>;

    explicit FuzzDataFolder(Files files) : m_files(std::move(files)) {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/orvith_fuzzdata_XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        m_root = pattern;
        for (const auto& file : m_files)
            if (!ContentDataSet::WriteFile(m_root + "/" + file.first, file.second)) std::abort();
        Q7FileUtils::SetResourcePath((m_root + "/").c_str());
    }
    ~FuzzDataFolder() {
        std::error_code error;
        std::filesystem::remove_all(m_root, error);
    }
    FuzzDataFolder(const FuzzDataFolder&) = delete;
    FuzzDataFolder& operator=(const FuzzDataFolder&) = delete;

    /// One seed per file: its index, then its valid bytes.
    static void AddSeeds(const Files& files, std::vector<std::string>& seeds) {
        for (size_t i = 0; i < files.size(); ++i)
            seeds.push_back(std::string(1, static_cast<char>(i)) + files[i].second);
    }

    /// Replaces the file chosen by the first byte with the rest of the input, runs `read`, puts the file back.
    template <class Read>
    void WithInput(const uint8_t* data, size_t size, Read read) {
        if (size == 0 || m_files.empty()) return;
        const auto& file = m_files[data[0] % m_files.size()];
        const std::string path = m_root + "/" + file.first;
        ContentDataSet::WriteFile(path, std::string(reinterpret_cast<const char*>(data + 1), size - 1));
        read();
        ContentDataSet::WriteFile(path, file.second);
    }

private:
    Files m_files;      ///< the valid set: (relative name, bytes)
    std::string m_root; ///< the temporary folder
};
