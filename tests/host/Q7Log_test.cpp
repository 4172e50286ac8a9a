// @file Tests of the renderer library's log capture.
#include "host/render/Q7Log.h"

#include <gtest/gtest.h>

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

}  // namespace
