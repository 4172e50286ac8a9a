// @file Per-process names for fixture files: ctest runs the cases of one program in parallel processes.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

namespace testsupport {

/// A path in the test temporary folder that no other test process uses.
inline std::string TempPath(const std::string& name) {
    return ::testing::TempDir() + "orvith_" + std::to_string(static_cast<long>(getpid())) + "_" + name;
}

}  // namespace testsupport
