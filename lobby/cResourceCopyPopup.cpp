// @file The storage-move progress popup and its worker.
#include "lobby/cResourceCopyPopup.h"

#include <new>
#include <thread>

#include "core/cGlobal.h"
#include "lobby/PatchConfig.h"
#include "lobby/cPatchScene.h"
#include "text/cStringTable.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7Sprite.h"

namespace {

// Runs a storage move on a worker thread and shows its progress in a popup. The worker's callbacks
// store into one process-wide set of atomics, which updateFileMove polls on the main thread to
// draw the gauge. On a final status it joins the worker, resets the status to idle, closes the
// popup and tells the scene. start has to reset the atomics before the worker begins to write
// them.
constexpr int kStatusIdle = 0;
constexpr int kStatusRunning = 1;
constexpr int kStatusComplete = 2;
constexpr int kStatusFailed = 3;

cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }

// The thread that made the workers: reference counts are touched there only (they are not atomic).
std::thread::id& mainThread() {
    // The static keeps the id of whichever thread calls first, so create makes that call on the
    // main thread before a worker can run.
    static std::thread::id id = std::this_thread::get_id();
    return id;
}

bool onMainThread() { return std::this_thread::get_id() == mainThread(); }

}  // namespace

// --- the worker ---

cResourceCopyPopup::cOptimizeDataStorageThread* cResourceCopyPopup::cOptimizeDataStorageThread::create() {
    mainThread();
    auto* worker = new (std::nothrow) cOptimizeDataStorageThread();
    if (worker) worker->autorelease();
    return worker;
}

// The renderer's thread procedure calls these two on the worker as well; only the main thread's calls count.
void cResourceCopyPopup::cOptimizeDataStorageThread::onNeedRetain() {
    if (onMainThread()) retain();
}

void cResourceCopyPopup::cOptimizeDataStorageThread::onNeedRelease() {
    if (onMainThread()) release();
}

void cResourceCopyPopup::cOptimizeDataStorageThread::onInit(int64_t total) {
    // The two stores are separate, so a reader can meet a new total with an old count;
    // updateFileMove clamps the ratio for such a frame.
    progress().total.store(total);
    progress().current.store(0);
}

void cResourceCopyPopup::cOptimizeDataStorageThread::onProgress(int64_t current) { progress().current.store(current); }

void cResourceCopyPopup::cOptimizeDataStorageThread::onComplete() { progress().status.store(kStatusComplete); }

void cResourceCopyPopup::cOptimizeDataStorageThread::onError(int) { progress().status.store(kStatusFailed); }

// --- the popup ---

cResourceCopyPopup::Progress& cResourceCopyPopup::progress() {
    static Progress s_progress;
    return s_progress;
}

cResourceCopyPopup* cResourceCopyPopup::create() {
    return gfx::init_autorelease(new (std::nothrow) cResourceCopyPopup(),
                                 [&](cResourceCopyPopup* popup) { return popup->initCopyPopup(); });
}

cResourceCopyPopup::~cResourceCopyPopup() {
    // The popup can be destroyed while the move runs. Join blocks until the thread has ended, so
    // the worker is not released under it.
    if (m_worker) {
        m_worker->Join();
        m_worker->onNeedRelease();
        m_worker = nullptr;
    }
}

bool cResourceCopyPopup::initCopyPopup() {
    if (!initWithMultiSceneOfFile("spr/pop_common.q7spr", "data_loading", true, 1)) return false;
    setIsKeypad_closePopupEnabled(false);
    setIsKeypad_stopEnabled(false);
    return true;
}

void cResourceCopyPopup::start(cPatchScene* scene) {
    m_scene = scene;
    // The status must leave idle, because updateFileMove does nothing on idle. The total starts at
    // 100 since a total of 0 would be drawn as a full gauge until onInit stores the real one.
    progress().status.store(kStatusRunning);
    progress().current.store(0);
    progress().total.store(100);
    schedule(GFX_SCHEDULE_SELECTOR(cResourceCopyPopup::updateFileMove));
    cOptimizeDataStorageThread* worker = cOptimizeDataStorageThread::create();
    if (!worker) {
        // The update is already scheduled, so the next frame sees the failure, closes the popup
        // and calls FailResourceCopy.
        progress().status.store(kStatusFailed);
        return;
    }
    if (worker->IsThreadRunning()) return;
    // The worker is autoreleased; this reference keeps it alive beyond the current frame while its
    // thread runs.
    worker->onNeedRetain();
    m_worker = worker;
    if (!Q7FileUtils::optimizeDataStorageInfo(worker)) {
        worker->onError(0);
        // With m_worker cleared, updateFileMove will not join or release a worker that did not
        // start.
        m_worker = nullptr;
        worker->onNeedRelease();
    }
}

void cResourceCopyPopup::updateFileMove(float) {
    const int status = progress().status.load();
    const int64_t total = progress().total.load();
    const int64_t current = progress().current.load();
    global()->setAOSMoveFileStatus(status);
    global()->setAOSMoveFileTotalCount(total);
    global()->setAOSMoveFileCurrenctCount(current);
    if (status == kStatusIdle) return;
    if (status == kStatusRunning) {
        // 30 of 120 gives 0.25 and the text 25; 1 of 3 gives 33, because the percentage is cut and
        // not rounded.
        float ratio = total <= 0 ? 1.0f : static_cast<float>(static_cast<double>(current) / static_cast<double>(total));
        if (ratio < 0.0f) ratio = 0.0f;
        if (ratio > 1.0f) ratio = 1.0f;
        m_ratio = ratio;
        if (CCQ7Sprite* gauge = getControlAsCCQ7Sprite("<scene>guage")) gauge->aniSetProgressRatio(ratio);
        int percent = static_cast<int>(ratio * 100.0f);
        if (percent < 0 || percent > 100) percent = 100;
        const std::string text = PatchConfig::replaceAll(cSingleton<cStringTable>::sharedClass()->getText("mgi1854"),
                                                         "##PERCENT##", std::to_string(percent));
        if (text != m_text) {
            m_text = text;
            if (CCQ7Font* font = getControlAsCCQ7Font("<text>contenys")) font->setText(text.c_str());
        }
        return;
    }
    unschedule(GFX_SCHEDULE_SELECTOR(cResourceCopyPopup::updateFileMove));
    if (m_worker) {
        m_worker->Join();
        m_worker->onNeedRelease();
        m_worker = nullptr;
    }
    progress().status.store(kStatusIdle);
    // Closing may free the popup, so the scene is copied first and the popup held. The local
    // status is used below because the shared one is already idle.
    cPatchScene* scene = m_scene;
    gfx::RefPtr<cResourceCopyPopup> keep(this);
    closePopup(nullptr);
    if (!scene) return;
    if (status == kStatusComplete) {
        scene->EndResourceCopy();
    } else {
        scene->FailResourceCopy();
    }
}

void cResourceCopyPopup::waitForWorkerForTest() {
    if (m_worker) m_worker->Join();
}
