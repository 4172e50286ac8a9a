// @file Versions of the data stored under a writable root, for choosing between two storage places.
#pragma once

#include <string>

/// Static helpers over the patch version kept in a writable root's download cache folder.
///
/// --- Points of attention ---
/// - The folder depends on the current zone (outside the live zone the zone name is part of it).
/// - A root without any installed patch has version 0, which is not a valid storage.
class _DataStorageUtils {
public:
    _DataStorageUtils() = delete;

    /// The download cache folder of a root: root ('/' added when missing) + [zone/] + "Shared/".
    static std::string DownloadCachePathOfRoot(const std::string& root);
    /// The patch version installed under root (PatchManager::ReadVersion of its download cache folder).
    static long long ReadVersionFromWritablePath(const std::string& root);
    /// That version is above 0.
    static bool checkValidDataStorage(const std::string& root);
    /// The version under a is greater than the one under b.
    static bool greaterDataStorageVersion(const std::string& a, const std::string& b);
};
