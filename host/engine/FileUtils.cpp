// @file The engine's file utilities.
#include "host/engine/FileUtils.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "host/engine/EngineLog.h"
#include "host/engine/FileGate.h"

namespace gfx {
namespace {

// Keeps one process-wide object holding the writable folder, the ordered search paths and the
// missing-file switch, and answers lookups by passing those paths to FileGate. One mutex guards
// the creation and removal of the object, another guards its fields. Folders are stored with a
// trailing '/', so equal paths compare equal as text. Existence checks and reads copy what they
// need under the lock and then touch the disk without it.
FileUtils*& instanceSlot() {
    static FileUtils* instance = nullptr;
    return instance;
}

std::mutex& instanceMutex() {
    static std::mutex m;
    return m;
}

std::string withSlash(const std::string& path) {
    // An empty path stays empty instead of becoming "/"; setWritablePath("") depends on this to
    // bring back the default.
    if (path.empty() || path.back() == '/') return path;
    return path + '/';
}

bool isDirectory(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    std::lock_guard<std::mutex> lock(instanceMutex());
    if (!instanceSlot()) instanceSlot() = new FileUtils();
    return instanceSlot();
}

// Pointers handed out earlier by getInstance dangle after this call, so callers must fetch the
// instance again.
void FileUtils::destroyInstance() {
    std::lock_guard<std::mutex> lock(instanceMutex());
    delete instanceSlot();
    instanceSlot() = nullptr;
}

std::string FileUtils::getDefaultWritablePath() {
    const char* named = std::getenv("ORVITH_WRITABLE_DIR");
    // A variable that is set but empty counts as unset. With TMPDIR=/var/tmp and no named folder
    // the result is "/var/tmp/orvith_writable/".
    if (named && *named) return withSlash(named);
    const char* tmp = std::getenv("TMPDIR");
    std::string base = (tmp && *tmp) ? tmp : "/tmp";
    return withSlash(base) + "orvith_writable/";
}

std::string FileUtils::getWritablePath() {
    std::string path;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        path = writablePath_.empty() ? getDefaultWritablePath() : writablePath_;
    }
    // Failure is only logged; the path is returned all the same, so the caller's own file
    // operations have to handle a missing folder.
    if (!createDirectories(path)) log("FileUtils: cannot create the writable folder %s", path.c_str());
    return path;
}

void FileUtils::setWritablePath(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    writablePath_ = withSlash(path);
}

bool FileUtils::createDirectories(const std::string& folder) {
    if (folder.empty()) return false;
    if (isDirectory(folder)) return true;
    // Create each level from the root down; existing levels are fine.
    for (std::size_t pos = 1; pos <= folder.size(); ++pos) {
        if (pos != folder.size() && folder[pos] != '/') continue;
        std::string level = folder.substr(0, pos);
        if (::mkdir(level.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    // EEXIST is also reported when a plain file has the name, so the end result is checked once
    // more.
    return isDirectory(folder);
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    std::lock_guard<std::mutex> lock(mutex_);
    searchPaths_.clear();
    for (const std::string& p : paths) {
        if (p.empty()) continue;
        std::string path = withSlash(p);
        bool known = false;
        // The comparison follows withSlash, so "res" and "res/" count as one entry; the first
        // occurrence keeps its place in the order.
        for (const std::string& s : searchPaths_) known = known || s == path;
        if (!known) searchPaths_.push_back(path);
    }
}

void FileUtils::addSearchPath(const std::string& p, bool front) {
    if (p.empty()) return;
    std::string path = withSlash(p);
    std::lock_guard<std::mutex> lock(mutex_);
    for (const std::string& s : searchPaths_) {
        // A known path is not moved, even when `front` is true.
        if (s == path) return;
    }
    if (front) {
        searchPaths_.insert(searchPaths_.begin(), path);
    } else {
        searchPaths_.push_back(path);
    }
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return searchPaths_;
}

// The caller must already hold mutex_, which is not recursive; searchPaths_ is read here without
// locking.
std::string FileUtils::fullPathLocked(const std::string& filename) const {
    if (filename.empty() || filename[0] == '/') return filename;
    // The lookup opens the file to learn which folder holds it, so the descriptor must be closed
    // again before returning.
    FileGate::Opened found = FileGate::OpenByName(filename, searchPaths_);
    if (found.fd < 0) return filename;
    ::close(found.fd);
    return found.path;
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return fullPathLocked(filename);
}

bool FileUtils::isFileExist(const std::string& filename) const {
    std::vector<std::string> folders;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        folders = searchPaths_;
    }
    FileGate::Opened found = FileGate::OpenByName(filename, folders);
    if (found.fd < 0) return false;
    ::close(found.fd);
    return true;
}

std::vector<unsigned char> FileUtils::getDataFromFile(const std::string& filename) const {
    std::vector<unsigned char> data;
    std::vector<std::string> folders;
    bool notify;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        folders = searchPaths_;
        // The switch is read under the same lock as the folders, so both come from one moment.
        notify = popupNotify_;
    }
    const FileGate::Opened found = FileGate::OpenByName(filename, folders);
    if (found.fd < 0) {
        if (notify) log("FileUtils: file not found: %s", filename.c_str());
        return data;
    }
    // ReadToEnd closes the descriptor whether it succeeds or not, so there is no close here. A
    // read error is logged regardless of the switch.
    if (!FileGate::ReadToEnd(found.fd, data)) {
        log("FileUtils: read error on %s", found.path.c_str());
        data.clear();
    }
    return data;
}

void FileUtils::setPopupNotify(bool notify) {
    std::lock_guard<std::mutex> lock(mutex_);
    popupNotify_ = notify;
}

bool FileUtils::isPopupNotify() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return popupNotify_;
}

}  // namespace gfx
