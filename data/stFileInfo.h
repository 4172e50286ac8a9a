// @file The descriptor of one data file: table name, file read, time window and kind.
#pragma once

#include <cstdint>
#include <string>

/// Describes one file of a file-backed table: the table (registry key), the file actually read and the
/// window in which it applies.
///
/// An empty descriptor (kind -1, times 0, names empty) stands for "no file". A base table has kind -1,
/// start 0 and both names equal. A "*" in the names stands for the numbers 0 to 99 (100 files).
struct stFileInfo {
    int32_t eventNo = -1;      ///< -1 for an empty descriptor or a base table, else the event-file kind
    int64_t startTime = 0;     ///< start of the window, server seconds; also the version order
    int64_t endTime = 0;       ///< end of the window, server seconds
    std::string fileName;      ///< table name: the registry key, e.g. "Data/CubeData.dat"
    std::string loadFileName;  ///< the path actually read

    /// Back to the empty descriptor.
    void clear() { *this = stFileInfo(); }
};
