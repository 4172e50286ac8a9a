// @file A private folder per benchmark process for the files a benchmark host writes.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "host/engine/FileGate.h"

namespace benchsupport {

/// "$TMPDIR/orvith_bench_<name>_<pid>" (TMPDIR defaults to /tmp), created and opened to the file gate's
/// absolute door, as a test's temporary folder is; the caller removes it.
inline std::string HostFolder(const char* name) {
    const char* tmp = std::getenv("TMPDIR");
    const std::string dir = std::string(tmp && *tmp ? tmp : "/tmp") + "/orvith_bench_" + name + "_" +
                            std::to_string(static_cast<long>(getpid()));
    ::mkdir(dir.c_str(), 0755);
    gfx::FileGate::AcceptAbsoluteNamesUnder(dir);
    return dir;
}

}  // namespace benchsupport
