// @file The storage-move progress popup and its worker.
#pragma once

#include <atomic>
#include <cstdint>

#include "host/engine/Ref.h"
#include "host/render/Q7FileUtils.h"
#include "host/render/Q7OptimizeDataStorage.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/create_func.h"

class cPatchScene;

/// Shows the progress of the storage move ("data_loading" of "spr/pop_common.q7spr") and ends the start-up's
/// storage step when the move ends: `EndResourceCopy` after a complete move, `FailResourceCopy` after a
/// failed one. The Back key neither closes it nor is stopped by it.
///
/// Made by `create` and added by the patch scene under tag 307 of its popup layer; owned by it.
///
/// Points of attention:
/// - The worker's progress reaches the main thread only through the three atomic fields of `Progress`,
///   read every frame by `updateFileMove`, which copies them into the global state's move fields
///   (`AOSMoveFileStatus`, `AOSMoveFileTotalCount`, `AOSMoveFileCurrenctCount`) on the main thread.
/// - The worker object is retained for the life of its thread.
class cResourceCopyPopup : public CCQ7PopupEx {
public:
    friend struct create_func<cResourceCopyPopup>;

    /// The move worker: the renderer's thread procedure moves the data and calls these on the worker thread.
    class cOptimizeDataStorageThread : public gfx::Ref, public Q7FileUtils::OptimizeDataStorageThread {
    public:
        static cOptimizeDataStorageThread* create();
        void onNeedRetain() override;
        void onNeedRelease() override;
        void onInit(int64_t total) override;
        void onProgress(int64_t current) override;
        void onComplete() override;
        void onError(int code) override;
        bool checkSkipMove() override { return false; }

    private:
        cOptimizeDataStorageThread() = default;
    };

    /// What the worker thread writes and the main thread reads.
    struct Progress {
        std::atomic<int> status{0};        ///< 0 idle, 1 running, 2 complete, 3 failed
        std::atomic<int64_t> total{0};     ///< bytes to move
        std::atomic<int64_t> current{0};   ///< bytes moved
    };
    static Progress& progress();

    static cResourceCopyPopup* create();
    /// Builds the popup from its layout; false when it cannot be built.
    bool initCopyPopup();

    /// Remembers the scene, resets the progress (status 1, 0 of 100), schedules `updateFileMove` every frame
    /// and starts the worker; status 3 when it cannot start.
    void start(cPatchScene* scene);
    cPatchScene* GetPatchScene() const { return m_scene; }
    /// Every frame: the gauge and the percentage while running; the end of the step once the move ended.
    void updateFileMove(float dt);

    float getShownRatio() const { return m_ratio; }
    const std::string& getShownText() const { return m_text; }
    /// Test hook: waits until the worker thread ended.
    void waitForWorkerForTest();

protected:
    cResourceCopyPopup() = default;
    ~cResourceCopyPopup() override;

private:
    cPatchScene* m_scene = nullptr;                 ///< the scene that started the move (not retained)
    cOptimizeDataStorageThread* m_worker = nullptr; ///< retained while this popup lives
    float m_ratio = 0.0f;                           ///< the gauge shown
    std::string m_text;                             ///< the percentage text shown
};
