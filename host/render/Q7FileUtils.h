// @file The renderer library's file utilities: search paths, whole-file reads, package and data folders.
#pragma once

#include <functional>
#include <string>
#include <vector>

class Q7OptimizeDataStorageThread;

/// Whole-file reads through the renderer library's search paths (static operations only).
///
/// A relative name is looked up, in this order, under: the downloaded cache path, the
/// language pack path, the content-delivery data path, every added search path in the
/// order added, and the package (resource) path. Every lookup goes through the file gate
/// (host/engine/FileGate.h): the name must pass the one name rule (no absolute name, no ".."
/// component, no ':', no NUL, at most 255 bytes: refused, it is found nowhere), and the first
/// folder holding it as a regular file whose resolved path (links followed) stays inside that
/// folder wins. Folders that are not set ("") are skipped; the current directory is never
/// searched. A file at an absolute path is read through the gate's absolute-path door instead
/// (an absolute name is taken only under a folder a program declared to the gate, which the
/// library never does).
///
/// Always holds: every folder kept (search paths, cache, language pack, content-delivery,
/// resource, writable root) is "" or ends in '/'.
///
/// Points of attention:
/// - Backslashes in a name are read as '/' (".\\SkillData\\a.dat" is "./SkillData/a.dat"): `OpenedName`
///   gives a name as every operation opens it, `SearchCandidates` the paths it tries.
/// - `GetFileData` answers a `new[]` buffer that the caller frees with `delete[]`, and the
///   exact size; a missing file answers null with size 0, an existing empty file a
///   non-null buffer with size 0. Modes "r" and "rb" read the same bytes (no newline
///   translation); the mode is otherwise ignored.
/// - With the popup switch on (the default), a miss writes one log line; a refused name always writes one.
/// - The two ints of `addSearchPath` are kept and ignored; adding a folder already present
///   does nothing.
/// - The writable root defaults to the folder ORVITH_WRITABLE_DIR names (a desktop run's), else
///   "$TMPDIR/orvith_writable/" ("/tmp/..." when TMPDIR is unset); the host sets its own with `SetWritableRoot` at start. The content-delivery
///   path is its folder "CDNData/", set by `updateCDNDataPath` (created when missing); the
///   temporary folder is its folder "Temp/" (created when asked for).
/// - The data-storage information is the file "DataStorage.info" in the writable root: it
///   records the content-delivery folder (`saveDataStorageInfo`) and `loadDataStorage`
///   takes it back.
/// - Safe from any thread: one lock guards the folders; reads run outside it.
class Q7FileUtils {
public:
    static unsigned char* GetFileData(const char* path, const char* mode, unsigned long* size);
    /// `GetFileData` of `name` in the sub-folder `folder` of every search folder ("" or null: the search folder
    /// itself): found only where its resolved path stays inside that sub-folder. A miss writes no line (callers
    /// probe names).
    static unsigned char* GetFileDataInFolder(const char* folder, const char* name, unsigned long* size);
    /// Reads the file `GetFileData` would find straight into storage the caller provides:
    /// `storage` gets the file's size and answers where to write that many bytes (null
    /// refuses). True when exactly that many bytes were read; false for a miss (logged as
    /// `GetFileData` logs it), a refusal, or a file that is shorter than it claimed.
    static bool ReadFileInto(const char* path, const std::function<unsigned char*(unsigned long size)>& storage);
    /// True when the search paths find the name (as `GetFileData` would).
    static bool IsFileExist(const char* path);
    /// The full path (search folder + name) under which the search paths find `name`, else
    /// `name` unchanged (also for a refused name). `flag` is accepted and ignored.
    static std::string FindFileBySearchPath(const char* name, bool flag);
    /// One entry of the zip archive at the absolute path `zipPath` (such as "assets/" + path) as a
    /// `new[]` buffer; null and size 0 when the archive or the entry is missing or unreadable (an
    /// entry holding more or less than its directory claims is unreadable). Memory follows the
    /// bytes inflated, not the claimed size.
    static unsigned char* GetFileDataFromZip(const char* zipPath, const char* entry, unsigned long* size);

    /// A name as the operations above open it: every '\\' read as '/' (null gives "").
    static std::string OpenedName(const char* name);
    /// One path tried for a name: the search folder (ending in '/') and the path.
    struct SearchCandidate {
        std::string folder;
        std::string path;
    };
    /// The paths tried for a name, in search order: each search folder followed by the opened name (an absolute name
    /// under a declared folder: that path alone). None for a name the gate refuses (an empty one included).
    static std::vector<SearchCandidate> SearchCandidates(const char* name);

    /// Drops every added search path (the named folders are kept).
    static void ClearSearchPath();
    static void addSearchPath(const char* path, int kind, int priority);
    static void SetDownloadedCachePath(const char* path);
    static std::string GetDownloadedCachePath();
    static void SetLanguagePackPath(const char* path);
    static std::string GetLanguagePackPath();
    /// The content-delivery data folder, ending in '/'; "" until `updateCDNDataPath` or
    /// `loadDataStorage` set it.
    static std::string GetCDNDataPath();
    /// Sets the content-delivery data folder (writable root + "CDNData/"), creating it;
    /// the version file name is kept for the data-storage information. False when the
    /// folder cannot be created.
    static bool updateCDNDataPath(const char* versionInfoName);
    /// Reads the data-storage information; sets the content-delivery folder from it (or
    /// the default folder when there is none) and creates it. False when that fails.
    static bool loadDataStorage();
    /// Writes the data-storage information. False when it cannot be written.
    static bool saveDataStorageInfo();
    static void SetResourcePath(const char* path);
    static std::string GetResourcePath();
    static void SetIsPopupNotify(bool notify);
    static bool GetIsPopupNotify();
    /// The library's temporary folder (writable root + "Temp/"), created when missing.
    static std::string GetTempPath();

    /// Host hook: the writable root ('/' appended when missing); null or "" goes back to
    /// the default.
    static void SetWritableRoot(const char* path);
    static std::string GetWritableRoot();
    /// Test hook: every folder, search path and switch back to its start value.
    static void ResetForTest();

    /// The storage-move worker (host/render/Q7OptimizeDataStorage.h).
    using OptimizeDataStorageThread = Q7OptimizeDataStorageThread;
    /// Starts the move on the worker; false for null or a run still going. A worker without folders
    /// gets those of the move `initOptimize` chose.
    static bool optimizeDataStorageInfo(Q7OptimizeDataStorageThread* thread);

    // --- data storages (host/render/Q7OptimizeDataStorage.cpp) ---
    /// Tests of a storage root: it holds valid data; the data under a is newer than under b.
    using DataStorageValidTest = bool (*)(const char* path);
    using DataStorageGreaterTest = bool (*)(const char* a, const char* b);
    /// Whether the data must move between the two storages: 0 nothing to move, 1 move without asking
    /// (the other storage holds newer valid data), 2 and 3 ask (the test switch only). Chooses the move
    /// that `optimizeDataStorageInfo` runs.
    static int initOptimize(DataStorageValidTest valid, DataStorageGreaterTest greater);
    /// Bytes of data in the storage the chosen move leaves.
    static long long getUsedSizeCurrentStorage();
    /// Bytes free where the chosen move goes.
    static long long getAvailSizeToMoveStorage();
    /// The old storage still needs a clean-up even when the player declines the move.
    static bool checkOptimizeOnlyDataStorageCleanup();
    /// The two storage roots: the internal one (writable root + "CDNData/") and the card
    /// (writable root + "CardData/").
    static std::string GetInternalDataStoragePath();
    static std::string GetExternalDataStoragePath();
    /// The content-delivery folder after a finished move ('/' appended).
    static void SetCDNDataPath(const char* path);
    /// Test hooks: the answer of initOptimize (-1: decide from the storages), the free bytes of the
    /// target (-1: the file system's), the clean-up answer.
    static void setOptimizeResultForTest(int result);
    static void setAvailSizeForTest(long long bytes);
    static void setOnlyCleanupForTest(bool cleanup);
};
