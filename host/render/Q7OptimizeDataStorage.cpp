// @file The storage-move worker of the renderer library: moves the stored data folder and reports its progress.
#include "host/render/Q7OptimizeDataStorage.h"

#include <filesystem>
#include <mutex>
#include <system_error>
#include <vector>

#include "host/engine/FileGate.h"
#include "host/render/Q7FileUtils.h"

namespace fs = std::filesystem;

namespace {

// Decides which of two fixed folders under the writable root should be emptied into the other,
// then does it on a worker thread. initOptimize leaves its choice in one locked record.
// optimizeDataStorageInfo copies that choice into a worker that has no folders yet and starts it,
// and the worker copies the files, deletes the source and repoints the data path. The size queries
// read the same record, so they describe the chosen move only after initOptimize has run.
const char kInternalFolder[] = "CDNData/";
const char kExternalFolder[] = "CardData/";

/// The move initOptimize chose and the test switches.
struct StorageState {
    std::mutex lock;           ///< guards every field
    std::string from;          ///< folder the chosen move leaves ("" none)
    std::string to;            ///< folder it goes to
    int forcedResult = -1;     ///< initOptimize's answer, -1 decide
    long long availSize = -1;  ///< free bytes of the target, -1 ask the file system
    bool onlyCleanup = false;  ///< answer of checkOptimizeOnlyDataStorageCleanup
};

StorageState& Storage() {
    static StorageState* state = new StorageState();  // never destroyed: a worker may read at exit
    return *state;
}

// An empty name, or one that is not a folder, counts as 0 bytes, so callers pass paths on
// unchecked.
long long FolderBytes(const std::string& folder) {
    std::error_code error;
    long long total = 0;
    if (folder.empty() || !fs::is_directory(folder, error)) return 0;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file(error)) total += static_cast<long long>(it->file_size(error));
    }
    return total;
}

}  // namespace

unsigned int Q7OptimizeDataStorageThread::ThreadProc(void* arg) {
    (void)arg;
    onNeedRetain();
    // move() calls onInit, checkSkipMove and onProgress itself. The closing hook is picked here
    // from its code, so a run ends in either onComplete or onError, not both.
    const int code = move();
    if (code == 0) {
        onComplete();
    } else {
        onError(code);
    }
    onNeedRelease();
    return static_cast<unsigned int>(code);
}

int Q7OptimizeDataStorageThread::move() {
    std::error_code error;
    if (m_from.empty() || m_to.empty() || !fs::is_directory(m_from, error)) return 1;
    // The files are listed before the first copy because onInit needs the full byte count ahead of
    // any onProgress.
    std::vector<fs::path> files;
    int64_t total = 0;
    for (fs::recursive_directory_iterator it(m_from, error), end; !error && it != end; it.increment(error)) {
        // Regular files only: a link (which the program never writes there) is not followed out of the storage.
        if (it->symlink_status(error).type() != fs::file_type::regular) continue;
        files.push_back(it->path());
        total += static_cast<int64_t>(it->file_size(error));
    }
    if (error) return 1;
    onInit(total);
    // A skipped run returns before the copy, the delete and SetCDNDataPath, so the source and the
    // data path stay as they were although onComplete follows.
    if (checkSkipMove()) return 0;
    int64_t done = 0;
    for (const fs::path& file : files) {
        // Keeps the subfolders: with source "/r/CardData/" and destination "/r/CDNData/", the file
        // "/r/CardData/a/b" goes to "/r/CDNData/a/b".
        const fs::path target = fs::path(m_to) / fs::relative(file, m_from, error);
        if (error) return 2;
        fs::create_directories(target.parent_path(), error);
        if (error) return 2;
        if (!gfx::FileGate::CopyAbsolute(file.string(), target.string())) return 2;
        done += static_cast<int64_t>(fs::file_size(file, error));
        onProgress(done);
    }
    // Reached only when every listed file was copied. Links skipped by the walk are removed too,
    // but not what they point to.
    fs::remove_all(m_from, error);
    if (error) return 3;
    // The data now lives in the destination; until here the old storage stays in use.
    Q7FileUtils::SetCDNDataPath(m_to.c_str());
    return 0;
}

bool Q7FileUtils::optimizeDataStorageInfo(Q7OptimizeDataStorageThread* thread) {
    if (!thread) return false;
    // Folders the caller set win over the chosen ones. If initOptimize chose no move, both stay
    // empty and the run ends in onError(1).
    if (thread->getFrom().empty() && thread->getTo().empty()) {
        StorageState& state = Storage();
        std::lock_guard<std::mutex> guard(state.lock);
        thread->setFolders(state.from, state.to);
    }
    return thread->CreateThread();
}

std::string Q7FileUtils::GetInternalDataStoragePath() { return GetWritableRoot() + kInternalFolder; }

std::string Q7FileUtils::GetExternalDataStoragePath() { return GetWritableRoot() + kExternalFolder; }

// Answers 0 for no move, 1 for other folder into current, 2 for external into internal and 3 for
// internal into external. The decision below yields only 0 or 1; 2 and 3 come from
// setOptimizeResultForTest.
int Q7FileUtils::initOptimize(DataStorageValidTest valid, DataStorageGreaterTest greater) {
    const std::string internal = GetInternalDataStoragePath();
    const std::string external = GetExternalDataStoragePath();
    const std::string current = GetCDNDataPath().empty() ? internal : GetCDNDataPath();
    const std::string other = current == external ? internal : external;
    StorageState& state = Storage();
    // Held while valid and greater run, so these callbacks must not call a function here that
    // takes the same lock: std::mutex is not recursive.
    std::lock_guard<std::mutex> guard(state.lock);
    state.from.clear();
    state.to.clear();
    int result = state.forcedResult;
    if (result < 0) {
        const bool otherValid = valid && valid(other.c_str());
        const bool currentValid = valid && valid(current.c_str());
        // If only the other folder is valid the answer is 1 without asking greater. If both are
        // valid greater decides, and a null greater gives 0, as does a null valid.
        result = otherValid && (!currentValid || (greater && greater(other.c_str(), current.c_str()))) ? 1 : 0;
    }
    if (result == 1) {
        state.from = other;
        state.to = current;
    } else if (result == 2) {
        state.from = external;
        state.to = internal;
    } else if (result == 3) {
        state.from = internal;
        state.to = external;
    }
    return result;
}

long long Q7FileUtils::getUsedSizeCurrentStorage() {
    std::string from;
    {
        StorageState& state = Storage();
        std::lock_guard<std::mutex> guard(state.lock);
        // The name is copied out so that the slow folder walk runs without the lock.
        from = state.from;
    }
    return FolderBytes(from.empty() ? GetCDNDataPath() : from);
}

long long Q7FileUtils::getAvailSizeToMoveStorage() {
    std::string to;
    {
        StorageState& state = Storage();
        std::lock_guard<std::mutex> guard(state.lock);
        // A test figure of 0 counts as an answer, a full disk; only a negative one asks the file
        // system.
        if (state.availSize >= 0) return state.availSize;
        to = state.to;
    }
    std::error_code error;
    // The destination may not exist yet and fs::space needs an existing path, so the loop climbs
    // to the nearest existing parent.
    fs::path probe = to.empty() ? fs::path(GetWritableRoot()) : fs::path(to);
    while (!probe.empty() && !fs::exists(probe, error)) probe = probe.parent_path();
    const fs::space_info space = fs::space(probe.empty() ? fs::path("/") : probe, error);
    return error ? 0 : static_cast<long long>(space.available);
}

bool Q7FileUtils::checkOptimizeOnlyDataStorageCleanup() {
    StorageState& state = Storage();
    std::lock_guard<std::mutex> guard(state.lock);
    return state.onlyCleanup;
}

void Q7FileUtils::setOptimizeResultForTest(int result) {
    StorageState& state = Storage();
    std::lock_guard<std::mutex> guard(state.lock);
    // A negative value hands the decision back to initOptimize.
    state.forcedResult = result;
}

void Q7FileUtils::setAvailSizeForTest(long long bytes) {
    StorageState& state = Storage();
    std::lock_guard<std::mutex> guard(state.lock);
    state.availSize = bytes;
}

void Q7FileUtils::setOnlyCleanupForTest(bool cleanup) {
    StorageState& state = Storage();
    std::lock_guard<std::mutex> guard(state.lock);
    state.onlyCleanup = cleanup;
}
