// @file The renderer library's file utilities: search paths, whole-file reads, package and data folders.
#include "host/render/Q7FileUtils.h"

#include "host/engine/FileGate.h"
#include "host/render/Q7Log.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <minizip/unzip.h>
#include <mutex>
#include <new>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

const char kCdnFolder[] = "CDNData/";
const char kTempFolder[] = "Temp/";
const char kDataStorageFile[] = "DataStorage.info";
/// Largest zip entry read into memory; a larger claimed size is refused.
const unsigned long kMaxZipEntrySize = 1UL << 30;
/// Bytes inflated per read of a zip entry, and the first buffer of an entry.
const unsigned long kZipReadChunk = 1UL << 20;

struct SearchPath {
    std::string path;  ///< the folder, ending in '/'
    int kind;          ///< first int given with it (kept, not used)
    int priority;      ///< second int given with it (kept, not used)
};

struct FileState {
    std::mutex lock;                       ///< guards every field
    std::string downloadedCachePath;       ///< searched first
    std::string languagePackPath;          ///< searched second
    std::string cdnDataPath;               ///< searched third
    std::vector<SearchPath> searchPaths;   ///< searched next, in order added
    std::string resourcePath;              ///< the package folder, searched last
    std::string writableRoot;              ///< "" = the default root
    std::string versionInfoName;           ///< the version file named by updateCDNDataPath
    bool popupNotify = true;               ///< log a miss
};

FileState& State()
{
    static FileState* state = new FileState();  // never destroyed: workers may read at exit
    return *state;
}

std::string Slashes(const char* text) { return gfx::FileGate::OpenedName(text); }

/// A folder with '/' forward slashes and a trailing '/'; "" stays "".
std::string Folder(const char* text)
{
    std::string folder = Slashes(text);
    if (!folder.empty() && folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

std::string DefaultWritableRoot()
{
    const char* named = getenv("ORVITH_WRITABLE_DIR");
    if (named != nullptr && named[0] != '\0') {
        return Folder(named);
    }
    const char* tmp = getenv("TMPDIR");
    std::string root = (tmp != nullptr && tmp[0] != '\0') ? tmp : "/tmp";
    if (root.back() != '/') {
        root += '/';
    }
    return root + "orvith_writable/";
}

std::string WritableRootLocked(const FileState& state)
{
    return state.writableRoot.empty() ? DefaultWritableRoot() : state.writableRoot;
}

bool MakeFolder(const std::string& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return std::filesystem::is_directory(folder, error);
}

/// The folders to try for a relative name, in search order.
std::vector<std::string> SearchFolders()
{
    FileState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    std::vector<std::string> folders;
    for (const std::string* folder : {&state.downloadedCachePath, &state.languagePackPath, &state.cdnDataPath}) {
        if (!folder->empty()) {
            folders.push_back(*folder);
        }
    }
    for (const SearchPath& entry : state.searchPaths) {
        folders.push_back(entry.path);
    }
    if (!state.resourcePath.empty()) {
        folders.push_back(state.resourcePath);
    }
    return folders;
}

/// `name` opened through the gate under the search folders (in their sub-folder `within` when given; fd -1: refused
/// or not found).
gfx::FileGate::Opened Open(const std::string& name, const std::string& within = std::string())
{
    return gfx::FileGate::OpenByName(name, SearchFolders(), within);
}

/// The whole file of an open descriptor (closed here) as a new[] buffer (at least one byte allocated), or null.
/// The buffer is sized from the file and filled by one read; a file that grows meanwhile is read to its end.
unsigned char* ReadWholeFile(int fd, unsigned long* size)
{
    if (fd < 0) {
        return nullptr;
    }
    struct stat info;
    size_t capacity = (fstat(fd, &info) == 0 && info.st_size > 0) ? static_cast<size_t>(info.st_size) : 0;
    unsigned char* buffer = new (std::nothrow) unsigned char[capacity == 0 ? 1 : capacity];
    size_t done = 0;
    bool ok = buffer != nullptr;
    while (ok) {
        if (done == capacity) {
            // At the size the file claimed: one more byte tells the end from a file that grew.
            unsigned char probe = 0;
            const ssize_t extra = read(fd, &probe, 1);
            if (extra == 0) {
                break;
            }
            if (extra < 0) {
                ok = errno == EINTR;
                continue;
            }
            const size_t grown = std::max<size_t>(capacity * 2, 65536);
            unsigned char* larger = new (std::nothrow) unsigned char[grown];
            if (larger == nullptr) {
                ok = false;
                break;
            }
            if (done > 0) {
                memcpy(larger, buffer, done);
            }
            delete[] buffer;
            buffer = larger;
            capacity = grown;
            buffer[done++] = probe;
            continue;
        }
        const ssize_t got = read(fd, buffer + done, capacity - done);
        if (got > 0) {
            done += static_cast<size_t>(got);
        } else if (got == 0) {
            break;  // the file shrank
        } else if (errno != EINTR) {
            ok = false;
        }
    }
    close(fd);
    if (!ok) {
        delete[] buffer;
        return nullptr;
    }
    *size = static_cast<unsigned long>(done);
    return buffer;
}

/// Reads `size` bytes from an open file into `out`; false on a read error or an early end.
bool ReadExactly(int fd, unsigned char* out, size_t size)
{
    size_t done = 0;
    while (done < size) {
        const ssize_t got = read(fd, out + done, size - done);
        if (got > 0) {
            done += static_cast<size_t>(got);
        } else if (got == 0 || errno != EINTR) {
            return false;
        }
    }
    return true;
}

void ReportMiss(const char* what, const std::string& name)
{
    if (Q7FileUtils::GetIsPopupNotify()) {
        Q7Log("Q7FileUtils: %s \"%s\" not found", what, name.c_str());
    }
}

/// A miss by name: a name the gate refuses is logged as refused (whatever the popup switch), else as a miss.
void ReportNameMiss(const std::string& name)
{
    if (!gfx::FileGate::TakesName(name)) {
        Q7Log("Q7FileUtils: file name \"%s\" refused (not a relative name inside the search folders)", name.c_str());
        return;
    }
    ReportMiss("file", name);
}

}  // namespace

unsigned char* Q7FileUtils::GetFileData(const char* path, const char* mode, unsigned long* size)
{
    (void)mode;
    unsigned long ignored = 0;
    unsigned long* out = size != nullptr ? size : &ignored;
    *out = 0;
    if (path == nullptr || path[0] == '\0') {
        return nullptr;
    }
    const std::string name = Slashes(path);
    unsigned char* data = ReadWholeFile(Open(name).fd, out);
    if (data == nullptr) {
        *out = 0;
        ReportNameMiss(name);
    }
    return data;
}

unsigned char* Q7FileUtils::GetFileDataInFolder(const char* folder, const char* name, unsigned long* size)
{
    unsigned long ignored = 0;
    unsigned long* out = size != nullptr ? size : &ignored;
    *out = 0;
    if (name == nullptr || name[0] == '\0') {
        return nullptr;
    }
    const std::string within = Slashes(folder);
    const std::string opened = Slashes(name);
    unsigned char* data = ReadWholeFile(Open(opened, within).fd, out);
    if (data == nullptr) {
        *out = 0;
    }
    return data;
}

bool Q7FileUtils::ReadFileInto(const char* path, const std::function<unsigned char*(unsigned long size)>& storage)
{
    if (path == nullptr || path[0] == '\0') {
        return false;
    }
    const std::string name = Slashes(path);
    const int fd = Open(name).fd;
    if (fd < 0) {
        ReportNameMiss(name);
        return false;
    }
    struct stat info;
    bool ok = fstat(fd, &info) == 0 && info.st_size >= 0;
    if (ok) {
        const size_t size = static_cast<size_t>(info.st_size);
        unsigned char* out = storage(static_cast<unsigned long>(size));
        ok = out != nullptr && ReadExactly(fd, out, size);
    }
    close(fd);
    return ok;
}

bool Q7FileUtils::IsFileExist(const char* path)
{
    if (path == nullptr || path[0] == '\0') {
        return false;
    }
    const int fd = Open(path).fd;
    if (fd < 0) {
        return false;
    }
    close(fd);
    return true;
}

std::string Q7FileUtils::FindFileBySearchPath(const char* name, bool flag)
{
    (void)flag;
    if (name == nullptr) {
        return std::string();
    }
    const gfx::FileGate::Opened found = Open(name);
    if (found.fd < 0) {
        return name;
    }
    close(found.fd);
    return found.path;
}

unsigned char* Q7FileUtils::GetFileDataFromZip(const char* zipPath, const char* entry, unsigned long* size)
{
    unsigned long ignored = 0;
    unsigned long* out = size != nullptr ? size : &ignored;
    *out = 0;
    if (zipPath == nullptr || entry == nullptr || entry[0] == '\0') {
        return nullptr;
    }
    unzFile zip = gfx::FileGate::OpenZipAbsolute(zipPath);
    if (zip == nullptr) {
        ReportMiss("archive", zipPath);
        return nullptr;
    }
    const std::string entryName = Slashes(entry);
    unsigned char* buffer = nullptr;
    unz_file_info info;
    if (unzLocateFile(zip, entryName.c_str(), 1) != UNZ_OK ||
        unzGetCurrentFileInfo(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK ||
        info.uncompressed_size > kMaxZipEntrySize || unzOpenCurrentFile(zip) != UNZ_OK) {
        unzClose(zip);
        ReportMiss("zip entry", entryName);
        return nullptr;
    }
    const unsigned long expected = info.uncompressed_size;
    // The directory's size is only a claim: the buffer grows with the bytes actually inflated.
    unsigned long capacity = std::min(expected, kZipReadChunk);
    buffer = new (std::nothrow) unsigned char[capacity == 0 ? 1 : capacity];
    bool ok = buffer != nullptr;
    unsigned long done = 0;
    while (ok && done < expected) {
        if (done == capacity) {
            const unsigned long grown = std::min(expected, capacity * 2);
            unsigned char* larger = new (std::nothrow) unsigned char[grown];
            if (larger == nullptr) {
                ok = false;
                break;
            }
            std::memcpy(larger, buffer, done);
            delete[] buffer;
            buffer = larger;
            capacity = grown;
        }
        const unsigned long want = std::min(capacity - done, kZipReadChunk);
        const int got = unzReadCurrentFile(zip, buffer + done, static_cast<unsigned>(want));
        if (got <= 0) {
            ok = false;
        } else {
            done += static_cast<unsigned long>(got);
        }
    }
    unsigned char extra = 0;
    if (ok && unzReadCurrentFile(zip, &extra, 1) != 0) {
        ok = false;  // more (or broken) data than the directory claims
    }
    if (unzCloseCurrentFile(zip) != UNZ_OK) {
        ok = false;  // checksum mismatch
    }
    unzClose(zip);
    if (!ok) {
        delete[] buffer;
        Q7Log("Q7FileUtils: zip entry \"%s\" of \"%s\" is unreadable", entryName.c_str(), zipPath);
        return nullptr;
    }
    *out = expected;
    return buffer;
}

std::string Q7FileUtils::OpenedName(const char* name)
{
    return Slashes(name);
}

std::vector<Q7FileUtils::SearchCandidate> Q7FileUtils::SearchCandidates(const char* name)
{
    std::vector<SearchCandidate> candidates;
    const std::string given = name != nullptr ? name : "";
    for (gfx::FileGate::Candidate& candidate : gfx::FileGate::Candidates(given, SearchFolders())) {
        candidates.push_back(SearchCandidate{std::move(candidate.folder), std::move(candidate.path)});
    }
    return candidates;
}

void Q7FileUtils::ClearSearchPath()
{
    FileState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    state.searchPaths.clear();
}

void Q7FileUtils::addSearchPath(const char* path, int kind, int priority)
{
    const std::string folder = Folder(path);
    if (folder.empty()) {
        return;
    }
    FileState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    for (const SearchPath& entry : state.searchPaths) {
        if (entry.path == folder) {
            return;
        }
    }
    state.searchPaths.push_back(SearchPath{folder, kind, priority});
}

void Q7FileUtils::SetDownloadedCachePath(const char* path)
{
    FileState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    state.downloadedCachePath = Folder(path);
}

std::string Q7FileUtils::GetDownloadedCachePath()
{
    FileState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    return state.downloadedCachePath;
}

void Q7FileUtils::SetLanguagePackPath(const char* path)
{
    FileState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    state.languagePackPath = Folder(path);
}

std::string Q7FileUtils::GetLanguagePackPath()
{
    FileState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    return state.languagePackPath;
}

std::string Q7FileUtils::GetCDNDataPath()
{
    FileState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    return state.cdnDataPath;
}

bool Q7FileUtils::updateCDNDataPath(const char* versionInfoName)
{
    std::string folder;
    {
        FileState& state = State();
        std::lock_guard<std::mutex> guard(state.lock);
        folder = WritableRootLocked(state) + kCdnFolder;
        state.versionInfoName = versionInfoName != nullptr ? versionInfoName : "";
    }
    if (!MakeFolder(folder)) {
        Q7Log("Q7FileUtils: cannot create the data folder \"%s\"", folder.c_str());
        return false;
    }
    FileState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    state.cdnDataPath = folder;
    return true;
}

void Q7FileUtils::SetCDNDataPath(const char* path)
{
    FileState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    state.cdnDataPath = Folder(path);
}

bool Q7FileUtils::loadDataStorage()
{
    std::string infoPath;
    std::string folder;
    {
        FileState& state = State();
        std::lock_guard<std::mutex> guard(state.lock);
        infoPath = WritableRootLocked(state) + kDataStorageFile;
        folder = WritableRootLocked(state) + kCdnFolder;
    }
    std::string versionName;
    if (FILE* file = gfx::FileGate::FopenAbsolute(infoPath, "rb")) {
        char line[4096];
        // Line 1: the content-delivery folder; line 2: the version file name.
        if (fgets(line, sizeof(line), file) != nullptr) {
            line[strcspn(line, "\r\n")] = '\0';
            if (line[0] == '/') {
                folder = Folder(line);
            }
            if (fgets(line, sizeof(line), file) != nullptr) {
                line[strcspn(line, "\r\n")] = '\0';
                versionName = line;
            }
        }
        fclose(file);
    }
    if (!MakeFolder(folder)) {
        Q7Log("Q7FileUtils: cannot create the data folder \"%s\"", folder.c_str());
        return false;
    }
    FileState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    state.cdnDataPath = folder;
    if (!versionName.empty()) {
        state.versionInfoName = versionName;
    }
    return true;
}

bool Q7FileUtils::saveDataStorageInfo()
{
    std::string root;
    std::string content;
    {
        FileState& state = State();
        std::lock_guard<std::mutex> guard(state.lock);
        root = WritableRootLocked(state);
        content = state.cdnDataPath + "\n" + state.versionInfoName + "\n";
    }
    if (!MakeFolder(root)) {
        Q7Log("Q7FileUtils: cannot create the writable folder \"%s\"", root.c_str());
        return false;
    }
    const std::string infoPath = root + kDataStorageFile;
    FILE* file = gfx::FileGate::FopenAbsolute(infoPath, "wb");
    if (file == nullptr) {
        Q7Log("Q7FileUtils: cannot write \"%s\"", infoPath.c_str());
        return false;
    }
    const bool written = fwrite(content.data(), 1, content.size(), file) == content.size();
    const bool closed = fclose(file) == 0;
    if (!written || !closed) {
        Q7Log("Q7FileUtils: cannot write \"%s\"", infoPath.c_str());
        return false;
    }
    return true;
}

void Q7FileUtils::SetResourcePath(const char* path)
{
    FileState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    state.resourcePath = Folder(path);
}

std::string Q7FileUtils::GetResourcePath()
{
    FileState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    return state.resourcePath;
}

void Q7FileUtils::SetIsPopupNotify(bool notify)
{
    FileState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    state.popupNotify = notify;
}

bool Q7FileUtils::GetIsPopupNotify()
{
    FileState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    return state.popupNotify;
}

std::string Q7FileUtils::GetTempPath()
{
    std::string folder;
    {
        FileState& state = State();
        std::lock_guard<std::mutex> guard(state.lock);
        folder = WritableRootLocked(state) + kTempFolder;
    }
    if (!MakeFolder(folder)) {
        Q7Log("Q7FileUtils: cannot create the temporary folder \"%s\"", folder.c_str());
    }
    return folder;
}

void Q7FileUtils::SetWritableRoot(const char* path)
{
    FileState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    state.writableRoot = Folder(path);
}

std::string Q7FileUtils::GetWritableRoot()
{
    FileState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    return WritableRootLocked(state);
}

void Q7FileUtils::ResetForTest()
{
    FileState& state = State();
    std::lock_guard<std::mutex> guard(state.lock);
    state.downloadedCachePath.clear();
    state.languagePackPath.clear();
    state.cdnDataPath.clear();
    state.searchPaths.clear();
    state.resourcePath.clear();
    state.writableRoot.clear();
    state.versionInfoName.clear();
    state.popupNotify = true;
    setOptimizeResultForTest(-1);
    setAvailSizeForTest(-1);
    setOnlyCleanupForTest(false);
}
