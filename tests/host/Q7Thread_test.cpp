// @file Tests of the renderer library's worker thread and re-entrant lock.
#include "host/render/Q7Thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <thread>

namespace {

// Adding to the counter, rather than setting it, makes a second run visible. The 7 comes back as
// the thread's exit code.
unsigned int CountRun(void* arg)
{
    static_cast<std::atomic<int>*>(arg)->fetch_add(1);
    return 7;
}

// Holds a worker at a known point until the test lets it go. A promise can be set only once, so
// one gate serves one run.
struct Gate {
    std::promise<void> entered;  ///< set once the worker runs
    std::promise<void> release;  ///< the worker waits for it
    std::atomic<bool> finished{false};
};

unsigned int WaitAtGate(void* arg)
{
    Gate* gate = static_cast<Gate*>(arg);
    gate->entered.set_value();
    gate->release.get_future().wait();
    // Stored as the last step, so a true value shows that the run got to its end and not merely
    // past the wait.
    gate->finished.store(true);
    return 0;
}

TEST(Q7Thread, RunsTheFunctionOnceAndStopsRunning)
{
    std::atomic<int> runs{0};
    Q7Thread thread;
    EXPECT_FALSE(thread.IsThreadRunning());
    ASSERT_TRUE(thread.CreateThread(&CountRun, &runs));
    thread.Join();
    EXPECT_EQ(runs.load(), 1);
    EXPECT_FALSE(thread.IsThreadRunning());
    EXPECT_EQ(thread.GetExitCode(), 7u);

    ASSERT_TRUE(thread.CreateThread(&CountRun, &runs)) << "a finished thread starts again";
    thread.Join();
    EXPECT_EQ(runs.load(), 2);
}

TEST(Q7Thread, RunningUntilTheFunctionReturns)
{
    // Declared before the thread and so destroyed after it, which keeps the worker's pointer to
    // the gate valid until the thread is joined.
    Gate gate;
    Q7Thread thread;
    ASSERT_TRUE(thread.CreateThread(&WaitAtGate, &gate));
    EXPECT_TRUE(thread.IsThreadRunning()) << "true as soon as the start succeeded";
    gate.entered.get_future().wait();
    EXPECT_TRUE(thread.IsThreadRunning());
    // If this start were accepted, the second run would set the entered promise again, which
    // throws.
    EXPECT_FALSE(thread.CreateThread(&WaitAtGate, &gate)) << "refused while running";
    // The release has to come before the join, or the two threads would wait for each other
    // forever.
    gate.release.set_value();
    thread.Join();
    EXPECT_FALSE(thread.IsThreadRunning());
    EXPECT_TRUE(gate.finished.load());
}

TEST(Q7Thread, DestructorJoinsARunningThread)
{
    Gate gate;
    auto thread = std::make_unique<Q7Thread>();
    ASSERT_TRUE(thread->CreateThread(&WaitAtGate, &gate));
    gate.entered.get_future().wait();
    // Released first because the destructor waits for the run. The finished flag read below is
    // then true only if it really waited.
    gate.release.set_value();
    thread.reset();
    EXPECT_TRUE(gate.finished.load()) << "the destructor returned before the run ended";
}

// The argument is kept in a plain pointer, so the test reads it after Join, when the worker can no
// longer write it.
class Worker : public Q7Thread {
public:
    std::atomic<int> runs{0};     ///< ThreadProc calls
    void* seen = nullptr;         ///< argument ThreadProc received

protected:
    unsigned int ThreadProc(void* arg) override
    {
        seen = arg;
        ++runs;
        return 3;
    }
};

TEST(Q7Thread, SubclassFormRunsThreadProc)
{
    int marker = 0;
    Worker worker;
    // A null function selects the virtual ThreadProc, and the argument is still handed through to
    // it.
    ASSERT_TRUE(worker.CreateThread(nullptr, &marker));
    worker.Join();
    EXPECT_EQ(worker.runs.load(), 1);
    EXPECT_EQ(worker.seen, &marker);
    EXPECT_EQ(worker.GetExitCode(), 3u);
}

/// Gives up its own last reference at the end of its run, like a self-owning loader.
class SelfDeleting : public Q7Thread {
public:
    explicit SelfDeleting(std::promise<void>* gone) : m_gone(gone) {}
    // Runs on the worker's own thread and before the base class destructor, so the signal says
    // that the deletion has begun.
    ~SelfDeleting() override { m_gone->set_value(); }

protected:
    unsigned int ThreadProc(void*) override
    {
        // Nothing after this line may use a member; the return value is a constant.
        delete this;
        return 0;
    }

private:
    std::promise<void>* m_gone;  ///< set by the destructor
};

TEST(Q7Thread, ThreadProcMayDeleteItsObject)
{
    std::promise<void> gone;
    std::future<void> goneFuture = gone.get_future();
    auto* worker = new SelfDeleting(&gone);
    // From here on the object may already be gone, so the test waits on its own future and no
    // longer uses the pointer.
    ASSERT_TRUE(worker->CreateThread());
    goneFuture.wait();  // the sanitizer reports any later touch of the freed object
}

TEST(Q7CriticalSection, ReentrantOnItsThreadExclusiveForOthers)
{
    Q7CriticalSection section;
    section.Lock();
    section.Lock();
    // Starts as true so that the first check can pass only if TryLock ran and was refused.
    bool otherGot = true;
    // The attempt needs another thread because the owner would get the lock again. The join right
    // after it makes the plain bool ready to read.
    std::thread([&]() { otherGot = section.TryLock(); }).join();
    EXPECT_FALSE(otherGot);
    section.Unlock();
    std::thread([&]() { otherGot = section.TryLock(); }).join();
    EXPECT_FALSE(otherGot) << "still held once";
    section.Unlock();
    // A thread that gets the lock also has to give it back itself before it ends.
    std::thread([&]() {
        otherGot = section.TryLock();
        if (otherGot) {
            section.Unlock();
        }
    }).join();
    EXPECT_TRUE(otherGot);
}

}  // namespace
