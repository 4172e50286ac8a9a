// @file The renderer library's worker thread, re-entrant lock and millisecond sleep.
#include "host/render/Q7Thread.h"

#include "host/render/Q7Log.h"

#include <atomic>
#include <chrono>
#include <system_error>
#include <thread>

struct Q7Thread::Shared {
    std::mutex lock;                       ///< guards `worker`
    std::thread worker;                    ///< the thread of the last start
    std::atomic<bool> running{false};      ///< a run has started and not returned
    std::atomic<unsigned int> exitCode{0}; ///< result of the last finished run
};

Q7Thread::Q7Thread() : m_shared(std::make_shared<Shared>()) {}

Q7Thread::~Q7Thread()
{
    std::thread worker;
    {
        std::lock_guard<std::mutex> guard(m_shared->lock);
        worker = std::move(m_shared->worker);
    }
    if (!worker.joinable()) {
        return;
    }
    if (worker.get_id() == std::this_thread::get_id()) {
        worker.detach();  // deleted from its own run: the shared state outlives us
    } else {
        worker.join();
    }
}

bool Q7Thread::CreateThread(ThreadFunc fn, void* arg)
{
    std::lock_guard<std::mutex> guard(m_shared->lock);
    if (m_shared->running.load()) {
        return false;  // also the case for a call from the worker's own run
    }
    if (m_shared->worker.joinable()) {
        m_shared->worker.join();  // the previous run has returned; reap its thread
    }
    m_shared->running.store(true);
    std::shared_ptr<Shared> shared = m_shared;
    Q7Thread* self = this;
    try {
        m_shared->worker = std::thread([shared, self, fn, arg]() {
            const unsigned int code = fn != nullptr ? fn(arg) : self->ThreadProc(arg);
            // `self` may be gone now: only the shared state is touched.
            shared->exitCode.store(code);
            shared->running.store(false);
        });
    } catch (const std::system_error& error) {
        m_shared->running.store(false);
        Q7Log("Q7Thread: cannot start a thread: %s", error.what());
        return false;
    }
    return true;
}

bool Q7Thread::IsThreadRunning() const
{
    return m_shared->running.load();
}

void Q7Thread::Join()
{
    std::thread worker;
    {
        std::lock_guard<std::mutex> guard(m_shared->lock);
        if (!m_shared->worker.joinable() || m_shared->worker.get_id() == std::this_thread::get_id()) {
            return;
        }
        worker = std::move(m_shared->worker);
    }
    worker.join();
}

unsigned int Q7Thread::GetExitCode() const
{
    return m_shared->exitCode.load();
}

unsigned int Q7Thread::ThreadProc(void* arg)
{
    (void)arg;
    return 0;
}

void Q7Sleep(unsigned int ms)
{
    if (ms == 0) {
        std::this_thread::yield();
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}
