// @file The storage-move worker of the renderer library: moves the stored data folder and reports its progress.
#include "host/render/Q7OptimizeDataStorage.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "host/render/Q7FileUtils.h"

namespace fs = std::filesystem;

unsigned int Q7OptimizeDataStorageThread::ThreadProc(void* arg) {
    (void)arg;
    onNeedRetain();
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
    std::vector<fs::path> files;
    int64_t total = 0;
    for (fs::recursive_directory_iterator it(m_from, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file(error)) continue;
        files.push_back(it->path());
        total += static_cast<int64_t>(it->file_size(error));
    }
    if (error) return 1;
    onInit(total);
    if (checkSkipMove()) return 0;
    int64_t done = 0;
    for (const fs::path& file : files) {
        const fs::path target = fs::path(m_to) / fs::relative(file, m_from, error);
        if (error) return 2;
        fs::create_directories(target.parent_path(), error);
        if (error) return 2;
        if (!fs::copy_file(file, target, fs::copy_options::overwrite_existing, error) || error) return 2;
        done += static_cast<int64_t>(fs::file_size(file, error));
        onProgress(done);
    }
    fs::remove_all(m_from, error);
    return error ? 3 : 0;
}

bool Q7FileUtils::optimizeDataStorageInfo(Q7OptimizeDataStorageThread* thread) {
    return thread && thread->CreateThread();
}
