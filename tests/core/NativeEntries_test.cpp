// @file Tests of the native entries without a Java VM: used memory, engine counters, null texts and posted work.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "core/NativeEntries.h"
#include "host/HostEngineFixture.h"
#include "host/engine/Application.h"
#include "host/engine/Scheduler.h"
#include "host/render/Q7DrawStats.h"

namespace {

/// A meminfo fixture file, removed at scope end.
class MemInfoFile {
public:
    // mkstemp replaces the six X in place, so it needs a writable buffer, and the path is copied
    // only after the call.
    explicit MemInfoFile(const std::string& content) {
        std::string nameText = ::testing::TempDir() + "orvith-meminfo-XXXXXX";
        char* name = &nameText[0];
        int fd = mkstemp(name);
        m_path = name;
        if (fd >= 0) {
            // EXPECT rather than ASSERT, because an ASSERT returns from the function and cannot be
            // used in a constructor.
            EXPECT_EQ(write(fd, content.data(), content.size()), static_cast<ssize_t>(content.size()));
            close(fd);
        }
    }
    ~MemInfoFile() { std::remove(m_path.c_str()); }
    // Points into m_path, so it is valid only while this object lives.
    const char* path() const { return m_path.c_str(); }

private:
    std::string m_path;  ///< the file
};

// The result is total minus free minus cached, in kB, divided by 1024. An entry that is absent or
// unreadable counts as 0.
TEST(NativeEntriesMemory, UsedMemoryFollowsTheFirstThreeEntries) {
    struct Case {
        const char* name;
        std::string content;
        int expected;
    };
    // First row: 4096000 - 1024000 - 1024000 = 2048000 kB, which is 2000 MB; MemAvailable, Buffers
    // and SwapCached play no part. In the row with two Cached lines, counting the second would
    // give 5 instead of 10. For -2047 kB the answer is -1, where rounding down would give -2.
    const Case cases[] = {
        {"total minus free and cached",
         "MemTotal:        4096000 kB\nMemFree:         1024000 kB\nMemAvailable:    3000000 kB\n"
         "Buffers:           10000 kB\nCached:          1024000 kB\nSwapCached:            0 kB\n",
         2000},
        {"no cached entry still answers at the end of the file",
         "MemTotal: 2048000 kB\nMemFree: 1024000 kB\nBuffers: 1 kB\n", 1000},
        {"names compare without case", "memtotal: 1024 kB\nMEMFREE: 0 kB\ncached: 0 kB\n", 1},
        {"only lines starting with the name count", "SwapCached: 99999 kB\nMemTotal: 10240 kB\nMemFree: 0 kB\n", 10},
        {"the walk stops after three entries", "MemTotal: 10240 kB\nMemFree: 0 kB\nCached: 0 kB\nCached: 5120 kB\n",
         10},
        {"rounds towards zero above", "MemTotal: 2047 kB\n", 1},
        {"rounds towards zero below", "MemTotal: 0 kB\nMemFree: 2047 kB\n", -1},
        {"an unreadable value counts as 0", "MemTotal: 4096 kB\nMemFree: lots\nCached: 1024 kB\n", 3},
        {"a line longer than 511 characters is read in parts", std::string(600, 'x') + "\nMemTotal: 3072 kB\n", 3},
        {"absurd values do not overflow", "MemTotal: 99999999999999999999999 kB\nMemFree: -99999999999999999999 kB\n",
         INT_MAX},
        {"empty file", "", 0},
    };
    for (const Case& row : cases) {
        MemInfoFile file(row.content);
        EXPECT_EQ(nativeentry::usedMemoryMB(file.path()), row.expected) << row.name;
    }
    // A file that cannot be opened answers -1, unlike the empty file above, which answers 0.
    EXPECT_EQ(nativeentry::usedMemoryMB("/tmp/orvith-no-such-meminfo"), -1);
    EXPECT_EQ(nativeentry::usedMemoryMB(nullptr), -1);
}

// The path set for the test outlasts a single call, so null puts the default back at the end. The
// checks are EXPECTs, which do not leave the test early, so a failure cannot skip that step.
TEST(NativeEntriesMemory, TheEntryReadsProcMeminfoUnlessATestNamesAnother) {
    EXPECT_STREQ(nativeentry::memInfoPath(), "/proc/meminfo");
    // The machine's real value is unknown, so only its sign is checked. This needs a system with
    // /proc.
    EXPECT_GT(Java_org_orvith_host_GfxRenderer_usedMemoryMB(nullptr, nullptr), 0);
    MemInfoFile file("MemTotal: 8192 kB\nMemFree: 1024 kB\nCached: 1024 kB\n");
    nativeentry::setMemInfoPathForTest(file.path());
    // 8192 - 1024 - 1024 = 6144 kB, which is 6 MB.
    EXPECT_EQ(Java_org_orvith_host_GfxRenderer_usedMemoryMB(nullptr, nullptr), 6);
    nativeentry::setMemInfoPathForTest("/tmp/orvith-no-such-meminfo");
    EXPECT_EQ(Java_org_orvith_host_GfxRenderer_usedMemoryMB(nullptr, nullptr), -1);
    nativeentry::setMemInfoPathForTest(nullptr);
    EXPECT_STREQ(nativeentry::memInfoPath(), "/proc/meminfo");
}

class NativeEntriesEngine : public HostEngineFixture {};

TEST_F(NativeEntriesEngine, CountersAnswerZeroUntilAnApplicationExists) {
    using Counter = jint (*)(JNIEnv*, jclass);
    struct Row {
        const char* name;
        Counter counter;
    };
    const Row rows[] = {
        {"gfxSceneNodeCount", &Java_org_orvith_host_GfxRenderer_gfxSceneNodeCount},
        {"gfxDrawCalls", &Java_org_orvith_host_GfxRenderer_gfxDrawCalls},
        {"gfxDrawVerts", &Java_org_orvith_host_GfxRenderer_gfxDrawVerts},
        {"q7DrawCalls", &Java_org_orvith_host_GfxRenderer_q7DrawCalls},
        {"q7DrawVerts", &Java_org_orvith_host_GfxRenderer_q7DrawVerts},
        {"ftglDrawCalls", &Java_org_orvith_host_GfxRenderer_ftglDrawCalls},
        {"ftglDrawVerts", &Java_org_orvith_host_GfxRenderer_ftglDrawVerts},
    };
    runScene();
    gfx::test::stepFrame(1.0f / 60.0f);
    // The counters are process-wide: start from what this test draws, whatever ran before it.
    q7drawCallsVertsClear();
    ftglDrawCallsVertsClear();
    // Four different numbers, so an entry that read the wrong counter would show.
    q7drawStatsAdd(3, 12);
    ftglDrawStatsAdd(2, 8);
    // An ASSERT, since the zeros below prove nothing if an application already exists: the
    // counters hold 3, 12, 2 and 8 at this point.
    ASSERT_EQ(gfx::Application::getInstance(), nullptr);
    for (const Row& row : rows) EXPECT_EQ(row.counter(nullptr, nullptr), 0) << row.name;
    Java_org_orvith_host_GfxRenderer_q7DrawCallsVertsClear(nullptr, nullptr);
    // Asks the counter directly, because the entry would answer 0 here whether or not it had been
    // cleared.
    EXPECT_EQ(q7drawCalls(), 3u) << "no clear without an application";

    {
        // The same counters now come through unchanged. The block ends the application's life
        // before the test is over.
        gfx::Application app;
        EXPECT_EQ(Java_org_orvith_host_GfxRenderer_gfxSceneNodeCount(nullptr, nullptr), 1) << "the running scene";
        EXPECT_EQ(Java_org_orvith_host_GfxRenderer_q7DrawCalls(nullptr, nullptr), 3);
        EXPECT_EQ(Java_org_orvith_host_GfxRenderer_q7DrawVerts(nullptr, nullptr), 12);
        EXPECT_EQ(Java_org_orvith_host_GfxRenderer_ftglDrawCalls(nullptr, nullptr), 2);
        EXPECT_EQ(Java_org_orvith_host_GfxRenderer_ftglDrawVerts(nullptr, nullptr), 8);
        EXPECT_EQ(Java_org_orvith_host_GfxRenderer_q7DrawCallsVertsClear(nullptr, nullptr), 0);
        EXPECT_EQ(Java_org_orvith_host_GfxRenderer_q7DrawCalls(nullptr, nullptr), 0);
        EXPECT_EQ(Java_org_orvith_host_GfxRenderer_ftglDrawCalls(nullptr, nullptr), 2) << "fonts are counted apart";
        Java_org_orvith_host_GfxRenderer_ftglDrawCallsVertsClear(nullptr, nullptr);
        EXPECT_EQ(Java_org_orvith_host_GfxRenderer_ftglDrawVerts(nullptr, nullptr), 0);
    }
}

// The number of functions waiting in the scheduler shows whether an entry posted work; what that
// work does is not checked.
TEST_F(NativeEntriesEngine, StoreAnswersWaitForTheNextFrameAndNullTextsAreDropped) {
    gfx::Scheduler* scheduler = gfx::Director::getInstance()->getScheduler();
    Java_kr_co_ravnio_utils_VelmoraIap_NativePurchases(nullptr, nullptr, nullptr);
    Java_kr_co_ravnio_utils_VelmoraIap_NativeRemainTransactions(nullptr, nullptr, nullptr);
    // Must be 0 before the next call, so that the 1 after it can only come from
    // NativePurchasesError, which takes no text and posts regardless.
    EXPECT_EQ(scheduler->getPendingFunctionCount(), 0u) << "null texts post nothing";
    Java_kr_co_ravnio_utils_VelmoraIap_NativePurchasesError(nullptr, nullptr);
    EXPECT_EQ(scheduler->getPendingFunctionCount(), 1u);
    // One frame runs the posted function and empties the queue.
    gfx::test::stepFrame(1.0f / 60.0f);
    EXPECT_EQ(scheduler->getPendingFunctionCount(), 0u);
}

}  // namespace
