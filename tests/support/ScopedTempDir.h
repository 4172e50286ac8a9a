// @file A temporary folder that a test owns and removes with everything in it, also when the test fails.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace testsupport {

/// Makes "<temp>/orvith_<tag>_XXXXXX" on construction and removes the whole tree on destruction.
///
/// Points of attention:
/// - The removal never follows symbolic links out of the folder.
/// - path() ends without a separator; file(name) joins a name to it.
/// - Hold it as a fixture member or a local: the destructor runs after a failed ASSERT as well.
class ScopedTempDir {
public:
    explicit ScopedTempDir(const std::string& tag = "tmp") {
        std::string pattern = ::testing::TempDir() + "orvith_" + tag + "_XXXXXX";
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
        else ADD_FAILURE() << "mkdtemp failed for " << pattern;
    }
    ~ScopedTempDir() { Remove(); }
    ScopedTempDir(const ScopedTempDir&) = delete;
    ScopedTempDir& operator=(const ScopedTempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

    /// Removes the folder now (the destructor then does nothing).
    void Remove() {
        if (path_.empty()) return;
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
        path_.clear();
    }

private:
    std::string path_;
};

/// A file path that is removed on destruction (with "<path>.tmp", which atomic writers leave).
class ScopedTempFile {
public:
    explicit ScopedTempFile(std::string path) : path_(std::move(path)) {}
    ~ScopedTempFile() {
        std::error_code ec;
        std::filesystem::remove(path_, ec);
        std::filesystem::remove(path_ + ".tmp", ec);
    }
    ScopedTempFile(const ScopedTempFile&) = delete;
    ScopedTempFile& operator=(const ScopedTempFile&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace testsupport
