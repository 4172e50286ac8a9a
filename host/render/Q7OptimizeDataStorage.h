// @file The storage-move worker of the renderer library: moves the stored data folder and reports its progress.
#pragma once

#include <cstdint>
#include <string>

#include "host/render/Q7Thread.h"

/// A worker that moves every file of one folder into another (keeping the relative paths) and then removes
/// the source folder, reporting through its hooks. Subclassed by its user, who owns it; started with
/// `Q7FileUtils::optimizeDataStorageInfo(thread)`.
///
/// Order of the hooks, all called ON THE WORKER: `onNeedRetain`; `onInit(total bytes)` (or `onError(1)` when
/// the source folder is missing); `checkSkipMove` (true: `onComplete` without moving); `onProgress(bytes
/// done)` after each file; `onComplete` or `onError(code)`; `onNeedRelease` last, always.
///
/// Error codes: 1 no source folder (or none set), 2 a file could not be copied, 3 the source could not be
/// removed after the copy.
///
/// Points of attention:
/// - Hooks run on the worker thread: hand results to the main thread through state the owner polls.
/// - A failed copy leaves the source as it was (files copied before stay in the destination).
/// - Delete the object only after the run ended (the destructor joins a run still going).
class Q7OptimizeDataStorageThread : public Q7Thread {
public:
    Q7OptimizeDataStorageThread() = default;
    ~Q7OptimizeDataStorageThread() override { Join(); }

    /// The folder moved and its new place.
    void setFolders(const std::string& from, const std::string& to) {
        m_from = from;
        m_to = to;
    }
    const std::string& getFrom() const { return m_from; }
    const std::string& getTo() const { return m_to; }

    virtual void onNeedRetain() {}
    virtual void onInit(int64_t totalBytes) { (void)totalBytes; }
    virtual void onProgress(int64_t doneBytes) { (void)doneBytes; }
    virtual bool checkSkipMove() { return false; }
    virtual void onComplete() {}
    virtual void onError(int code) { (void)code; }
    virtual void onNeedRelease() {}

protected:
    unsigned int ThreadProc(void* arg) override;

private:
    /// The move itself: 0 done (or skipped), else the error code.
    int move();

    std::string m_from;  ///< folder moved
    std::string m_to;    ///< destination folder
};
