// @file Test helper that writes packed-record data files into a temporary resource folder.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/render/Q7FileUtils.h"

/// Owns a temporary folder set as the renderer's resource path, so relative names such as
/// "Data/ItemList.dat" resolve into it; writes records there as their raw bytes.
/// Everything is put back (folder removed, file utilities reset) on destruction.
class DataFileWriter {
public:
    DataFileWriter() {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/datafiles_XXXXXX";
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (mkdtemp(buffer.data()) != nullptr) m_root = std::string(buffer.data()) + "/";
        Q7FileUtils::ResetForTest();
        Q7FileUtils::SetWritableRoot((m_root + "writable").c_str());
        Q7FileUtils::SetResourcePath(m_root.c_str());
    }
    ~DataFileWriter() {
        Q7FileUtils::ResetForTest();
        std::error_code error;
        std::filesystem::remove_all(m_root, error);
    }
    DataFileWriter(const DataFileWriter&) = delete;
    DataFileWriter& operator=(const DataFileWriter&) = delete;

    /// Writes raw bytes to the relative name (folders created).
    void WriteBytes(const std::string& relative, const std::string& bytes) const {
        const std::filesystem::path path = m_root + relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    /// Writes the records' bytes, then `extraBytes` more bytes of 0x5A (a partial record).
    template <typename T>
    void Write(const std::string& relative, const std::vector<T>& records, size_t extraBytes = 0) const {
        std::string bytes(reinterpret_cast<const char*>(records.data()), records.size() * sizeof(T));
        bytes.append(extraBytes, '\x5A');
        WriteBytes(relative, bytes);
    }

    const std::string& root() const { return m_root; }

private:
    std::string m_root; ///< the temporary folder, ending in '/'
};
