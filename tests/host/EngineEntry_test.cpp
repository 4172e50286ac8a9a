// @file Tests of the engine entry points: start-up order, frame, input routing, pause, resume, shutdown.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "HostEngineFixture.h"
#include "host/engine/Application.h"
#include "host/engine/Clock.h"
#include "host/engine/EngineEntry.h"
#include "host/engine/EventDispatcher.h"
#include "host/engine/EventListener.h"
#include "host/engine/GLView.h"
#include "host/engine/Touch.h"
#include "support/ScopedTempDir.h"

using namespace gfx;

namespace {

// Global because the application writes to it from its destructor, and the test reads it after
// shutdown has deleted the application.
std::vector<std::string> g_journal;
// What the launch hook answers. SetUp puts it back to true, since the test of a failed launch
// leaves it false.
bool g_launchResult = true;

/// Records its hooks; makes the GL view in launch as the library does.
class JournalApp : public Application {
public:
    ~JournalApp() override { g_journal.push_back("~JournalApp"); }
    bool initInstance() override {
        g_journal.push_back("initInstance");
        return true;
    }
    void initGLContextAttrs() override {
        g_journal.push_back("initGLContextAttrs");
        GLView::setGLContextAttrs(8, 8, 8, 8, 24, 8);
    }
    bool applicationDidFinishLaunching() override {
        g_journal.push_back("launch");
        // The view is made without a size. The frame size passed to entry::init has reached it by
        // the time init returns.
        Director::getInstance()->setOpenGLView(GLView::create("app"));
        return g_launchResult;
    }
    void applicationDidEnterBackground() override { g_journal.push_back("background"); }
    void applicationWillEnterForeground() override { g_journal.push_back("foreground"); }
};

// The caller gets a plain owning pointer; the application is deleted by entry::shutdown, as the
// last journal entry of the start-up test shows.
Application* makeApp() { return new JournalApp(); }

}  // namespace

class EngineEntryTest : public HostEngineFixture {
protected:
    void SetUp() override {
        HostEngineFixture::SetUp();
        g_journal.clear();
        g_launchResult = true;
    }
    void TearDown() override {
        // The application goes first, while the engine it uses still stands, then the factory,
        // then the base fixture. Some tests have already shut down or never started, so shutdown
        // must bear being called with nothing running.
        entry::shutdown();
        entry::setApplicationFactory(nullptr);
        HostEngineFixture::TearDown();
    }
};

TEST_F(EngineEntryTest, StartUpRunsTheHooksInOrderAndShutdownDeletesTheApplication) {
    entry::setApplicationFactory(nullptr);  // the library registers its own at load
    EXPECT_FALSE(entry::init(1440, 720)) << "no factory, no application";
    entry::setApplicationFactory(makeApp);
    ASSERT_TRUE(entry::init(1440, 720));
    EXPECT_EQ((std::vector<std::string>{"initInstance", "initGLContextAttrs", "launch"}), g_journal);
    ASSERT_NE(nullptr, Application::getInstance());
    ASSERT_NE(nullptr, Director::getInstance()->getOpenGLView());
    EXPECT_EQ(Size(1440, 720), Director::getInstance()->getOpenGLView()->getFrameSize())
        << "the view the application made has the platform's frame";

    // The platform's pause and resume reach the application as its background and foreground
    // hooks, which the journal below expects in this order.
    entry::pause();
    entry::resume();
    // Compared with the count before, since pause and resume say nothing about how many frames
    // have run so far.
    unsigned int frames = Director::getInstance()->getTotalFrames();
    entry::frame(0.02f);
    EXPECT_EQ(frames + 1, Director::getInstance()->getTotalFrames());
    entry::shutdown();
    EXPECT_EQ((std::vector<std::string>{"initInstance", "initGLContextAttrs", "launch", "background", "foreground",
                                        "~JournalApp"}),
              g_journal);
    EXPECT_EQ(nullptr, Application::getInstance());
    EXPECT_EQ(nullptr, Director::getInstance()->getOpenGLView());
}

TEST_F(EngineEntryTest, TheSteppedClockMovesWithTheFramesOnlyAndWritesItsTickToTheFile) {
    testsupport::ScopedTempDir dir("stepped_clock");
    const std::string file = dir.file("clock");
    auto tickInFile = [&file] {
        std::ifstream in(file, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A missing or partly written file gives the largest 64-bit value, which fails the
        // comparisons below instead of passing as a small tick.
        if (bytes.size() != 8) return ~std::uint64_t{0};
        std::uint64_t ms = 0;
        // The lowest byte comes first in the file, so the loop starts with the last one. Bytes
        // 0x10, 0x27 and six zeros give 0x2710, which is 10000. The cast keeps bytes above 0x7F
        // from turning negative.
        for (int i = 7; i >= 0; --i) ms = (ms << 8) | static_cast<unsigned char>(bytes[static_cast<size_t>(i)]);
        return ms;
    };
    entry::setSteppedClock(true, file.c_str());
    ASSERT_TRUE(Clock::hasOverride());
    const std::uint64_t tick = Clock::tickNanoseconds();
    const std::int64_t wall = Clock::wallMilliseconds();
    // The file holds milliseconds while the tick is in nanoseconds, hence the division by a
    // million.
    EXPECT_EQ(tick / 1000000u, tickInFile()) << "written when it starts";
    EXPECT_EQ(tick, Clock::tickNanoseconds()) << "no frame, no time";
    // Three frames of 16.6 ms: 16, 17 (16 + 0.6 + 0.6 carried) and 16 whole milliseconds.
    for (int i = 0; i < 3; ++i) entry::frame(0.0166f);
    // 16 + 17 + 16 is 49 whole milliseconds out of 49.8; the 0.8 left over has not reached the
    // clock yet.
    EXPECT_EQ(tick + 49000000u, Clock::tickNanoseconds());
    EXPECT_EQ(wall + 49, Clock::wallMilliseconds());
    // The sum is divided, not the parts, so a fraction of a millisecond in the starting tick is
    // treated as the writer treats it.
    EXPECT_EQ((tick + 49000000u) / 1000000u, tickInFile());
    entry::frame(-1.0f);
    EXPECT_EQ(tick + 49000000u, Clock::tickNanoseconds()) << "a negative frame does not go back";
    entry::setSteppedClock(false);
    EXPECT_FALSE(Clock::hasOverride());
    entry::frame(0.5f);
    EXPECT_EQ((tick + 49000000u) / 1000000u, tickInFile()) << "off: the file is no longer written";
}

TEST_F(EngineEntryTest, FailedLaunchIsReported) {
    entry::setApplicationFactory(makeApp);
    g_launchResult = false;
    // The application and its view were made, yet the false answer of the launch hook alone makes
    // init fail.
    EXPECT_FALSE(entry::init(1280, 720));
}

TEST_F(EngineEntryTest, TouchesNeedAViewAndReachListeners) {
    Scene* scene = runScene();
    std::vector<Vec2> began;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch* t, Event*) {
        began.push_back(t->getLocation());
        return true;
    };
    // The listener hangs on a scene that runs before any application exists, and it still works
    // after init below.
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, scene);
    entry::touchesBegin(1, 10, 700);  // no view yet: dropped
    EXPECT_TRUE(began.empty());

    entry::setApplicationFactory(makeApp);
    ASSERT_TRUE(entry::init(1280, 720));
    entry::touchesBegin(1, 10, 700);
    entry::touchesEnd(1, 10, 700);
    ASSERT_EQ(1u, began.size());
    // Input counts y from the top of the frame and locations count it from the bottom: 720 - 700 =
    // 20, while x stays 10.
    EXPECT_EQ(Vec2(10, 20), began[0]);
}
