// @file The engine's file utilities: writable path, search paths, file lookup and reading.
#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace gfx {

/// The engine's file utilities (one instance, `getInstance()`).
///
/// Holds the writable path (the folder where the engine and the library keep files
/// such as the settings store), the search paths the engine uses for the files it
/// loads itself (textures by name), and the missing-file popup switch.
///
/// Always holds: the writable path and every search path end in '/'.
///
/// Points of attention:
/// - The writable path is set by the host (`setWritablePath`); until then it is the folder
///   ORVITH_WRITABLE_DIR names (a desktop run's), else "$TMPDIR/orvith_writable/" ("/tmp" when
///   TMPDIR is unset). The folder is created
///   (with its parents) when `getWritablePath` is called and it is missing.
/// - Names are looked up through the file gate (host/engine/FileGate.h): a name the one
///   name rule refuses is found nowhere, and a search path answers only with a regular
///   file whose resolved path stays inside it. `fullPathForFilename` answers the first
///   search path (in order) holding the name, else the name unchanged; an absolute name
///   ('/' first) is answered unchanged but never read. With no search paths nothing is found
///   (the working folder is never searched).
/// - A missing file is not an error value: `getDataFromFile` answers an empty vector
///   (also for an existing empty file). With the popup switch on, a miss is logged
///   (a device would show a popup); with it off, a miss is silent.
/// - Safe from any thread (an internal lock guards the paths).
class FileUtils {
public:
    static FileUtils* getInstance();
    /// Drops the instance; the next `getInstance` starts from the defaults (tests).
    static void destroyInstance();

    /// The writable folder, ending in '/'; created when missing.
    std::string getWritablePath();
    /// Sets the writable folder ('/' appended when missing); "" goes back to the default.
    void setWritablePath(const std::string& path);
    /// The default writable folder: ORVITH_WRITABLE_DIR's, else under $TMPDIR (not created by this call).
    static std::string getDefaultWritablePath();

    /// Replaces the search paths (empty entries are dropped, '/' appended when missing).
    void setSearchPaths(const std::vector<std::string>& paths);
    /// Adds one search path at the end, or at the front when `front` is true; an empty
    /// path or one already present is ignored.
    void addSearchPath(const std::string& path, bool front = false);
    std::vector<std::string> getSearchPaths() const;

    /// The full path of `filename` through the search paths (see the class comment).
    std::string fullPathForFilename(const std::string& filename) const;
    /// True when `filename`, looked up through the search paths, is a regular file.
    bool isFileExist(const std::string& filename) const;
    /// The bytes of `filename` (looked up through the search paths); empty when missing
    /// or unreadable.
    std::vector<unsigned char> getDataFromFile(const std::string& filename) const;

    /// The missing-file popup switch (on by default; the library switches it off at launch).
    void setPopupNotify(bool notify);
    bool isPopupNotify() const;

    /// Creates `folder` and its parents; true when it exists as a folder afterwards.
    static bool createDirectories(const std::string& folder);

private:
    FileUtils() = default;
    std::string fullPathLocked(const std::string& filename) const;

    mutable std::mutex mutex_;               ///< guards every field
    std::string writablePath_;               ///< set by the host, "" = default
    std::vector<std::string> searchPaths_;   ///< in lookup order, each ending in '/'
    bool popupNotify_ = true;                ///< log missing files
};

}  // namespace gfx
