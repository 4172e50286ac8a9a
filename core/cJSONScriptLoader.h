// @file Loads one cJSONScript on a worker thread and reports the state to the main thread.
#pragma once

#include <atomic>
#include <string>

#include "core/cJSONScript.h"
#include "host/engine/Ref.h"
#include "host/render/Q7Thread.h"

namespace gfx {
class Scheduler;
}

/// A one-shot loader: startLoad() downloads one document on its own worker thread into its cJSONScript.
///
/// Reference-counted engine object made by create() (autoreleased). While the worker runs the loader
/// holds one extra reference to itself, so the owner may drop its own at any time; the worker never
/// touches the reference count (counts are not atomic): when it is done it posts the release of the
/// extra reference to the main thread (the director's scheduler), which runs it on the next frame.
///
/// States: 0 idle, 1 loading, 2 loaded, 3 timed out, 4 failed. The state only moves forward:
/// 0 -> 1 -> 2, 3 or 4.
///
/// --- Points of attention ---
/// - Poll getState() from the main thread; read getJSONScript() only after a final state (2, 3, 4):
///   the worker writes the document first and the state last.
/// - A loader is used once: startLoad() on a loader that is not idle does nothing.
/// - The extra reference goes away only when a frame runs after the worker ended; a process that
///   stops stepping frames keeps the loader alive (and its worker joined) until then.
class cJSONScriptLoader : public gfx::Ref, public Q7Thread {
public:
    enum eState {
        STATE_IDLE = 0,
        STATE_LOADING = 1,
        STATE_LOADED = 2,
        STATE_TIMEOUT = 3,
        STATE_FAILED = 4,
    };

    /// A new autoreleased loader in state 0.
    static cJSONScriptLoader* create();

    ~cJSONScriptLoader() override;

    /// Starts the download of url (main thread). Ignored unless the state is 0. When no worker can
    /// be started the loader ends in state 4 at once.
    void startLoad(const std::string& url);

    int getState() const { return m_state.load(std::memory_order_acquire); }
    cJSONScript* getJSONScript() { return &m_script; }
    const cJSONScript* getJSONScript() const { return &m_script; }

protected:
    cJSONScriptLoader();
    unsigned int ThreadProc(void* arg) override;

private:
    cJSONScript m_script;          ///< the document filled by the worker
    std::atomic<int> m_state;      ///< eState; written last by the worker
    gfx::Scheduler* m_mainThread;  ///< scheduler that runs the release on the main thread
};
