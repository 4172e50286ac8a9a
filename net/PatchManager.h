// @file The patch installer: patch lists, versioned downloads, unpacking, stored files and version files.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/CPatchFileDownloader.h"

class Q7Thread;
class cJSONObject;

/// Resource types of patches and their download folders.
enum eResourceType {
    RESOURCE_WRITABLE_ROOT = 0,  ///< the writable root
    RESOURCE_SHARED = 1,         ///< the downloaded data folder (the shared patch)
    RESOURCE_LANGUAGE = 2,       ///< the language pack folder (the language patch)
    RESOURCE_CONTENTS = 3,       ///< the content pack folder (content packs)
};

/// One patch step, in list order.
struct PATCHFILE_LIST {
    int32_t version = 0;             ///< the version the step installs
    int32_t resourceType = 0;        ///< eResourceType
    std::string command;             ///< download base URL, or "$REMOVEFOLDER$" / "$REMOVEFILE$"
    std::vector<std::string> files;  ///< file names, in document order
    std::vector<std::string> digests;  ///< per file: the listed SHA-256 (hex, lower case) or "" for none
    std::string targetName;          ///< the content pack's name for type 3, else ""
};

/// Reads patch lists and installs what they list, on two worker threads: `StartLoadPatchInfo` (the shared,
/// language and content lists) or `StartInstallContentsInfo` (one content pack) read the lists; then
/// `StartPatchIt` downloads each step's archives (resuming, three attempts), checks them, unpacks them into
/// the step's folder, optionally stores files compressed ("Y4Z@") and writes the folder's version.
///
/// States (`getState`): 2 lists read, files to fetch; 4 downloading; 8 unpacking; 16 installed; 32 nothing
/// to fetch; 64 failed; 128 stopped. Below 16: work in progress.
///
/// Always holds: every file written lies inside its step's folder and reaches it through no link; a step's
/// version is written only after all of its files are installed, so a failed run leaves earlier steps
/// installed and resumes after them.
///
/// Points of attention:
/// - Names in lists and archives that are empty, absolute, hold "..", a drive or a backslash at the start,
///   or reach the folder through a link are refused: the list, or the archive, fails.
/// - A file with a listed "sha256" must match it before it is unpacked; a mismatch fails the run. Every file
///   of a step is fetched and checked before the first is unpacked, so a mismatch leaves the step's folder
///   as it was.
/// - Archives and lists come over https only; entries over kMaxEntryBytes fail the unpacking.
/// - The owner reads the state and counters from the main thread while a worker runs, and starts the next
///   task only after the workers ended (a start while one runs is refused). The step list may be read only
///   then as well.
/// - Folders are taken from the localisation manager when a task starts.
/// - The destructor stops the workers: it sets the stop and abort requests, which end a running transfer
///   (list or file) within about a second, and joins them.
class PatchManager {
public:
    static constexpr int kClientVersion = 54;                ///< high word of the shared and language versions
    static constexpr int64_t kDefaultRequiredSize = 5024000; ///< the prompt threshold before configuration
    static constexpr uint32_t kMaxEntryBytes = 256u << 20;   ///< largest archive entry
    static constexpr uint32_t kMinCompressBuffer = 307200;   ///< smallest compression buffer
    static constexpr int kAttempts = 3;                      ///< transfers of one file before failing

    enum {
        STATE_LIST_READ = 2,
        STATE_DOWNLOADING = 4,
        STATE_UNPACKING = 8,
        STATE_INSTALLED = 16,
        STATE_UP_TO_DATE = 32,
        STATE_FAILED = 64,
        STATE_STOPPED = 128,
    };

    /// Files of 1,025 bytes or more are stored compressed; set once before any worker starts.
    static std::atomic<bool> usingLocalCompress;

    PatchManager();
    virtual ~PatchManager();
    PatchManager(const PatchManager&) = delete;
    PatchManager& operator=(const PatchManager&) = delete;

    /// Clears the steps and the total size and reads the shared list, the language list and (with a
    /// template holding "##ContentsName##") the list of each announced pack that is installed or forced.
    void StartLoadPatchInfo(const char* sharedList, const char* languageList, const char* contentTemplate);
    /// Clears the steps and the total size and reads the list of one content pack: the template with
    /// "##ContentsName##" replaced by the name.
    void StartInstallContentsInfo(const char* name, const char* contentTemplate);
    /// Starts the install worker over the current steps.
    void StartPatchIt();
    /// The install worker exists and runs.
    bool IsPatchRunning() const;
    /// While the install worker runs: stop before the next file (state 128).
    void StopPatch();

    // --- versions and folders ---
    /// Types 1 and 2: the 64-bit value of the folder's "VersionInfo.ini" (client version in the high word,
    /// version in the low word); type 3: the named pack's version; 0 when there is none.
    static long long ReadVersion(int resourceType, const char* name);
    /// The first line of folder + "VersionInfo.ini" as a signed 64-bit decimal; 0 when missing or null.
    static long long ReadVersion(const char* folder);
    /// The named pack's version in the content folder's "VersionInfo.ini"; 0 when absent.
    static int ReadContentsVersion(const char* folder, const char* name);
    /// The folder of a resource type ("" for any other type).
    static std::string GetDownloadPath(int resourceType);
    /// Writes a version: types 1 and 2 the folder's file anew with (54 << 32) | version; type 3 (a name
    /// needed) the pack's line first, then the other packs' lines as read. False when it cannot be written.
    static bool WriteVersion(const std::string& folder, int resourceType, int version, const std::string& name);

    // --- stored files ---
    /// Stores a new[] buffer as a file (the buffer is deleted): compressed as "Y4Z@", the length (uint32,
    /// little-endian) and zlib data when `usingLocalCompress` is on, the length is 1,025 or more, the name
    /// is not one stored as it is and the data is not compressed already, and compression saves more than
    /// 8 bytes; otherwise as it is. True when the file opened.
    static bool reCompressBuffer2File(char* buffer, unsigned int length, const char* path);
    /// Reads a file whole and stores it again through reCompressBuffer2File; with `alreadyCompressed`, or
    /// with local compression off, only shows the development notice.
    static void reCompressFile(const char* path, bool alreadyCompressed);

    // --- readers of outside data (static for their fuzz harnesses) ---
    /// Appends the steps of one patch list document newer than `installedVersion` and adds the listed
    /// sizes; `lastVersion` gets the last element's version. False for a list without "UpdateBaseURL" or
    /// "UpdateFileList", or with a refused file name or a malformed digest.
    static bool ParsePatchList(const cJSONObject& document, const std::string& documentPath, int resourceType,
                               int installedVersion, const std::string& targetName,
                               std::vector<PATCHFILE_LIST>& steps, int64_t& totalSize, int& lastVersion);
    /// Unpacks an archive into a folder (ending in '/'); the archive is deleted in every case. False when it
    /// cannot be opened, holds a refused name, an oversized or damaged entry, or a file cannot be stored.
    static bool _ExtractFile(const char* archive, const std::string& folder, DOWNLOADINFO* info);
    /// A relative name that stays inside a folder: the rule of names from data (`IsSafeRelativeName`).
    static bool isSafeName(const std::string& name);
    /// No part of folder + name below the folder exists as a link.
    static bool reachesWithoutLinks(const std::string& folder, const std::string& name);

    // --- what the owner polls ---
    int getState() const { return m_info.state; }
    int64_t getDownloadSize() const { return m_totalSize; }
    /// The size the owner asks the player about before a patch (the prompt threshold).
    int64_t getInstallSize() const { return m_requiredSize; }
    void setRequiredSize(int64_t size) { m_requiredSize = size; }
    int getTotalFiles() const { return m_info.totalFiles; }
    int getDoneFiles() const { return m_info.doneFiles; }
    int64_t getFileBytesOnDisk() const { return m_info.onDisk; }
    int64_t getFileLength() const { return m_info.length; }
    std::string getCurrentFile() const { return m_info.getCurrentFile(); }
    const std::string& getPackName() const { return m_packName; }
    /// The content list location of StartInstallContentsInfo.
    const std::string& getContentAddress() const { return m_contentAddress; }
    /// The steps (only while no worker runs).
    const std::vector<PATCHFILE_LIST>& getPatchList() const { return m_steps; }
    /// Test hook: waits until both workers have ended.
    void waitForWorkersForTest();

private:
    struct ContentPack {
        std::string name;  ///< pack name
        bool force;        ///< fetched even when never installed
    };

    static unsigned int ListWorker(void* self);
    static unsigned int InstallWorker(void* self);
    /// A worker runs (one that already published its final state is joined first).
    bool workerRunning();
    void takeFolders();
    /// Takes the folders, resets the state and starts the list worker.
    void startListWorker();
    /// Reads one list into the steps; false when it fails.
    bool readList(int resourceType, const std::string& location, const std::string& targetName);
    /// After the lists were read: counts the files and sets state 2, or 32 (running a listed folder reset).
    void finishLists();
    void runInstall();
    /// One download step; false when the run ended (failed or stopped).
    bool installStep(const PATCHFILE_LIST& step, CPatchFileDownloader& downloader);
    bool removeFolder(int resourceType, int version);
    const std::string& folderOf(int resourceType) const;

    std::atomic<int64_t> m_totalSize{0};          ///< sum of the listed sizes
    std::atomic<int64_t> m_requiredSize{kDefaultRequiredSize};  ///< the prompt threshold
    std::vector<PATCHFILE_LIST> m_steps;          ///< in list order
    std::string m_sharedList;                     ///< shared list location
    std::string m_languageList;                   ///< language list location
    std::string m_contentTemplate;                ///< content list template ("##ContentsName##")
    std::string m_contentAddress;                 ///< one content pack's list location
    std::string m_packName;                       ///< one content pack's name
    bool m_singlePack = false;                    ///< the lists are those of one content pack
    std::vector<ContentPack> m_packs;             ///< announced packs, taken when the lists are read
    std::string m_folders[4];                     ///< folders of the resource types, taken at each start
    std::unique_ptr<Q7Thread> m_listWorker;       ///< the list reader of the last start
    std::unique_ptr<Q7Thread> m_installWorker;    ///< the installer of the last start
    DOWNLOADINFO m_info;                          ///< the download record
};
