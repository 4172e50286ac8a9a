// @file Shared fixture of the string-table tests: a private data folder on the search paths.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/engine/Ref.h"
#include "host/render/Q7FileUtils.h"
#include "host/render/Q7Log.h"

/// Makes a fresh folder the renderer's resource path for each test, captures the log, and cleans
/// up (folder, search paths, autoreleased nodes) afterwards.
class StringTableFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* tmp = getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/strtable_XXXXXX";
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        ASSERT_NE(mkdtemp(buffer.data()), nullptr);
        m_root = std::string(buffer.data()) + "/";
        Q7FileUtils::ResetForTest();
        Q7FileUtils::SetResourcePath(m_root.c_str());
        Q7LogCapture::Start();
    }

    void TearDown() override {
        gfx::AutoreleasePool::getInstance()->clear();
        Q7LogCapture::Stop();
        Q7FileUtils::ResetForTest();
        std::error_code error;
        std::filesystem::remove_all(m_root, error);
    }

    /// Writes `bytes` to the data folder + `relative` (folders created).
    void Write(const std::string& relative, const std::string& bytes) {
        const std::string path = m_root + relative;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    void Remove(const std::string& relative) {
        std::error_code error;
        std::filesystem::remove(m_root + relative, error);
    }

    std::string m_root;  ///< the test's data folder, ending in '/'
};
