// @file Every test program works in a temporary folder of its own, removed when the program ends.
//
// Before main, TMPDIR is pointed at a fresh "orvith_test_<pid>_XXXXXX" folder, so ::testing::TempDir(), mkdtemp
// patterns built on it and the host's default writable folder all land inside it (a desktop run's writable folder
// named in ORVITH_WRITABLE_DIR is not the tests'); at exit the whole folder goes, also after failed tests. The
// tests name their fixture files there by path: the file gate is told to take absolute names under the folder.
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "host/engine/FileGate.h"

namespace {

class ProcessTempDir {
public:
    ProcessTempDir() {
        const char* outer = getenv("TMPDIR");
        std::string pattern = std::string(outer && *outer ? outer : "/tmp");
        if (pattern.back() != '/') pattern += '/';
        pattern += "orvith_test_" + std::to_string(static_cast<long>(getpid())) + "_XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) return;
        path_ = pattern;
        setenv("TMPDIR", path_.c_str(), 1);
        gfx::FileGate::AcceptAbsoluteNamesUnder(path_);
        unsetenv("ORVITH_WRITABLE_DIR");
    }
    ~ProcessTempDir() {
        if (path_.empty()) return;
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }

private:
    std::string path_;
};

const ProcessTempDir kProcessTempDir;

}  // namespace
