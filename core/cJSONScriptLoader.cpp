// @file Loads one cJSONScript on a worker thread and reports the state to the main thread.
#include "core/cJSONScriptLoader.h"

#include "host/engine/Director.h"
#include "host/engine/Scheduler.h"
#include "net/HttpTransfer.h"

cJSONScriptLoader* cJSONScriptLoader::create() {
    cJSONScriptLoader* loader = new cJSONScriptLoader();
    loader->autorelease();
    return loader;
}

cJSONScriptLoader::cJSONScriptLoader() : m_state(STATE_IDLE), m_mainThread(nullptr) {}

cJSONScriptLoader::~cJSONScriptLoader() {
    // The worker may still be returning from ThreadProc after it posted the release.
    Join();
}

void cJSONScriptLoader::startLoad(const std::string& url) {
    if (m_state.load(std::memory_order_acquire) != STATE_IDLE) return;
    m_mainThread = gfx::Director::getInstance()->getScheduler();
    m_script.setURL(url);
    retain();  // kept for the worker; released on the main thread once it is done
    m_state.store(STATE_LOADING, std::memory_order_release);
    httptransfer::workerStarting();
    if (!CreateThread()) {
        httptransfer::workerEnded();
        m_state.store(STATE_FAILED, std::memory_order_release);
        release();
    }
}

unsigned int cJSONScriptLoader::ThreadProc(void* /*arg*/) {
    const int result = m_script.load();
    int state = STATE_FAILED;
    if (result == cJSONScript::LOAD_OK) state = STATE_LOADED;
    else if (result == cJSONScript::LOAD_TIMEOUT) state = STATE_TIMEOUT;
    // Reference counts are not atomic: the extra reference is given back on the main thread.
    gfx::Scheduler* mainThread = m_mainThread;
    m_state.store(state, std::memory_order_release);
    mainThread->performOnMainThread([this]() { release(); });
    httptransfer::workerEnded();
    return 0;
}
