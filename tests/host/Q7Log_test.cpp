// @file Tests of the renderer library's log capture.
#include "host/render/Q7Log.h"

#include "host/engine/EngineLog.h"

#include <gtest/gtest.h>

#include <atomic>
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

    // Workers log while the main thread swaps the sink: calls stay one at a time, and once
    // setLogSink returns the old sink is not called again.
    std::atomic<int> calls{0};
    std::atomic<bool> retired{false};
    std::atomic<int> lateCalls{0};
    std::atomic<int> inside{0};
    const auto counting = [&](const std::string&) {
        if (inside.fetch_add(1) != 0) ADD_FAILURE() << "two sink calls at once";
        if (retired.load()) lateCalls.fetch_add(1);
        calls.fetch_add(1);
        inside.fetch_sub(1);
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

}  // namespace
