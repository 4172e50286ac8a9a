// @file Tests of the renderer library's log capture.
#include "host/render/Q7Log.h"

#include "host/engine/EngineLog.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

TEST(Q7Log, CaptureCollectsWholeLinesFromEveryThread)
{
    Q7LogCapture::Start();
    EXPECT_TRUE(Q7LogCapture::IsCapturing());
    Q7Log("value %d of %s\n", 3, "x");
    Q7Log(nullptr);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t]() {
            for (int i = 0; i < 50; ++i) {
                Q7Log("thread %d line %d", t, i);
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    const std::string longText(3000, 'L');
    Q7Log("%s", longText.c_str());
    const std::vector<std::string> lines = Q7LogCapture::Stop();
    EXPECT_FALSE(Q7LogCapture::IsCapturing());
    ASSERT_EQ(lines.size(), 202u);
    EXPECT_EQ(lines.front(), "value 3 of x") << "trailing newline dropped";
    EXPECT_EQ(lines.back(), longText) << "long lines are not cut";
    for (size_t i = 1; i + 1 < lines.size(); ++i) {
        EXPECT_EQ(lines[i].rfind("thread ", 0), 0u) << lines[i];
    }

    Q7LogCapture::Start();
    EXPECT_TRUE(Q7LogCapture::Lines().empty()) << "a new capture starts empty";
    Q7LogCapture::Stop();
}

TEST(Q7Log, ASinkMayLogCaptureAndReplaceItselfWhileWorkersLog)
{
    std::vector<std::string> seen;
    int depth = 0;
    gfx::setLogSink([&](const std::string& line) {
        seen.push_back(line);
        ++depth;
        Q7Log("echo of %s", line.c_str());  // a sink that logs: its own line skips the sink
        EXPECT_TRUE(gfx::isCapturingLog());
        --depth;
    });
    gfx::startLogCapture();
    Q7Log("first");
    EXPECT_EQ(depth, 0);
    EXPECT_EQ(seen, std::vector<std::string>{"first"});
    EXPECT_EQ(gfx::capturedLogLines(), (std::vector<std::string>{"first", "echo of first"}));

    // Workers log while the main thread swaps the sink: once setLogSink returns the old sink is not
    // called again.
    std::atomic<int> calls{0};
    std::atomic<bool> retired{false};
    std::atomic<int> lateCalls{0};
    const auto counting = [&](const std::string&) {
        if (retired.load()) lateCalls.fetch_add(1);
        calls.fetch_add(1);
    };
    gfx::setLogSink(counting);
    std::vector<std::thread> threads;
    for (int t = 0; t < 3; ++t) {
        threads.emplace_back([t]() {
            for (int i = 0; i < 200; ++i) Q7Log("worker %d line %d", t, i);
        });
    }
    for (int i = 0; i < 20; ++i) gfx::setLogSink(counting);
    gfx::setLogSink([&](const std::string&) {
        gfx::setLogSink(nullptr);  // a sink that removes itself
        calls.fetch_add(1);
    });
    retired.store(true);
    for (std::thread& thread : threads) thread.join();
    Q7Log("after");
    gfx::setLogSink(nullptr);
    const std::vector<std::string> lines = gfx::stopLogCapture();
    EXPECT_EQ(lateCalls.load(), 0);
    EXPECT_LE(calls.load(), 601);
    EXPECT_EQ(lines.size(), 2u + 600u + 1u) << "the capture sees every line";
}

// The sink runs with no lock of the log held: a sink may wait for another thread that logs, or for a
// lock that a logging thread holds. Each wait is bounded, so a sink that blocks fails instead of hanging.
TEST(Q7Log, ASinkMayWaitForThreadsThatLog)
{
    constexpr auto kBound = std::chrono::seconds(5);
    std::mutex seenLock;
    std::vector<std::string> seen;
    std::mutex held;                   // taken by a thread around its line, and by the sink
    std::promise<void> inSink;         // the sink of "take the lock" runs
    std::promise<void> holderHasLock;  // the holder took `held`
    bool workerDone = false;
    bool lockTaken = false;
    std::thread worker;
    gfx::setLogSink([&](const std::string& line) {
        {
            std::lock_guard<std::mutex> guard(seenLock);
            seen.push_back(line);
        }
        if (line == "wait for a worker") {
            auto logged = std::make_shared<std::promise<void>>();  // outlives a sink call that gave up
            std::future<void> done = logged->get_future();
            worker = std::thread([logged]() {
                Q7Log("from the worker");
                logged->set_value();
            });
            workerDone = done.wait_for(kBound) == std::future_status::ready;
        } else if (line == "take the lock") {
            inSink.set_value();
            holderHasLock.get_future().wait();
            std::unique_lock<std::mutex> guard(held, std::defer_lock);
            const auto end = std::chrono::steady_clock::now() + kBound;
            while (!guard.try_lock() && std::chrono::steady_clock::now() < end) std::this_thread::yield();
            lockTaken = guard.owns_lock();
        }
    });

    Q7Log("wait for a worker");
    worker.join();
    EXPECT_TRUE(workerDone) << "the worker's line waited for the sink call that waited for it";

    std::thread taker([]() { Q7Log("take the lock"); });
    inSink.get_future().wait();
    std::thread holder([&]() {
        std::lock_guard<std::mutex> guard(held);
        holderHasLock.set_value();
        Q7Log("while holding the lock");
    });
    holder.join();
    taker.join();
    gfx::setLogSink(nullptr);
    EXPECT_TRUE(lockTaken) << "the sink waited for a lock whose holder waited for the sink";
    EXPECT_EQ(seen, (std::vector<std::string>{"wait for a worker", "from the worker", "take the lock",
                                              "while holding the lock"}));
}

}  // namespace
