// @file The renderer library's worker thread, re-entrant lock and millisecond sleep.
#pragma once

#include <memory>
#include <mutex>

/// One worker thread that runs one function once per start.
///
/// Two forms: `CreateThread(fn, arg)` runs fn(arg); `CreateThread()` (no function) runs
/// the virtual `ThreadProc(arg)` of a subclass. The object is owned by its creator.
///
/// Always holds: `IsThreadRunning()` is true from the moment `CreateThread` succeeds until
/// the function has returned.
///
/// Points of attention:
/// - `CreateThread` refuses (false) while a run is still going; after a run has finished
///   it may start again.
/// - Deleting the object joins a run still going; deleting a finished one is safe at once.
/// - The function may delete the object itself (a subclass giving up its last reference
///   from `ThreadProc`): the thread is then let go and nothing touches the object again.
/// - `ThreadProc` is called on the worker: the subclass must still be alive when the run
///   starts, so a subclass destructor that may run while the thread runs calls `Join()`.
class Q7Thread {
public:
    typedef unsigned int (*ThreadFunc)(void* arg);

    Q7Thread();
    virtual ~Q7Thread();
    Q7Thread(const Q7Thread&) = delete;
    Q7Thread& operator=(const Q7Thread&) = delete;

    /// Starts the worker. False when a run is still going or no thread can be started.
    bool CreateThread(ThreadFunc fn = nullptr, void* arg = nullptr);
    bool IsThreadRunning() const;
    /// Waits for the current run to end (does nothing when called from the worker itself).
    void Join();
    /// The value the last finished run returned (0 before any).
    unsigned int GetExitCode() const;

protected:
    /// The subclass form's body; the base answers 0 at once.
    virtual unsigned int ThreadProc(void* arg);

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;  ///< state the worker keeps alive past this object
};

/// A re-entrant lock: the owning thread may lock it again, and unlocks as often.
///
/// Points of attention: every `Lock` needs one `Unlock` on the same thread.
class Q7CriticalSection {
public:
    Q7CriticalSection() = default;
    Q7CriticalSection(const Q7CriticalSection&) = delete;
    Q7CriticalSection& operator=(const Q7CriticalSection&) = delete;

    void Lock() { m_mutex.lock(); }
    void Unlock() { m_mutex.unlock(); }
    /// True when the lock was taken without waiting.
    bool TryLock() { return m_mutex.try_lock(); }

private:
    std::recursive_mutex m_mutex;  ///< the lock itself
};

/// Sleeps the calling thread for `ms` milliseconds (0 yields).
void Q7Sleep(unsigned int ms);
