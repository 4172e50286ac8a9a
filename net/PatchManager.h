// @file The content installer: version reads, pack information, download and installation.
#pragma once

/// The content installer. Only the version read the scene manager's build information uses exists yet.
///
/// Points of attention:
/// - Resource types: 1 and 2 are the two content sets, 3 a content pack.
class PatchManager {
public:
    PatchManager() = default;
    virtual ~PatchManager() = default;

    // Not wired yet: will read the installed version of a resource type (and pack name); 0 for now
    // (not installed).
    static int ReadVersion(int resourceType, const char* name);
    // Not wired yet: will read the first line of folder + "VersionInfo.ini" as a signed 64-bit decimal
    // (0 when the file cannot be opened or folder is null); answers 0 for now.
    static long long ReadVersion(const char* folder) {
        (void)folder;
        return 0;
    }
};
