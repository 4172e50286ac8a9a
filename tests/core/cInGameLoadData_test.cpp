// @file Tests of the preload worker: its file list, a real worker filling the cache, stops and restarts.
#include "core/cInGameLoadData.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <thread>
#include <vector>

#include "core/cPreLoadManager.h"
#include "host/engine/Director.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/GLProgramCache.h"
#include "host/engine/Scheduler.h"
#include "host/engine/UserDefault.h"
#include "host/render/Q7FileUtils.h"
#include "host/render/Q7Thread.h"
#include "support/Q7SprWriter.h"
#include "support/ScopedTempDir.h"

namespace {

// Runs the preload worker as a real thread against small sprite files in a temporary folder and
// checks what reaches the shared cache. SetUp purges the cache first and then writes a file for
// each common name, so a full run makes 53 entries. A test starts a worker, lets it end or stops
// it, and compares the worker's current count with the cache's count. The worker only parses; the
// sprites are made when the main thread runs the scheduler's queued functions, so waitForEnd does
// both steps in that order.
class cInGameLoadDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        gfx::test::resetEngine();
        gfx::GLProgramCache::getInstance();
        cPreLoadManager::purgeSharedClass();
        cache = cPreLoadManager::sharedClass();
        gfx::UserDefault::destroyInstance();
        gfx::UserDefault::setFileLocation(dir.file("settings.txt"));
        ::mkdir(dir.file("spr").c_str(), 0755);
        Q7FileUtils::addSearchPath((dir.path() + "/").c_str(), 2, 3);
        // Every common file exists, so each name handed over makes one entry.
        cInGameLoadData probe;
        // The probe starts no worker; it is filled only to learn the file names, so the files on
        // disk follow the list without a second copy of it here.
        probe.PreLoadFileAllPush(PreloadListFacts());
        for (const std::string& name : probe.getFileList()) {
            Q7SprWriter w;
            w.sheet(8, 8);
            ASSERT_TRUE(w.write(dir.file(name)));
        }
    }
    void TearDown() override {
        cPreLoadManager::purgeSharedClass();
        Q7FileUtils::ClearSearchPath();
        gfx::UserDefault::destroyInstance();
        gfx::UserDefault::setFileLocation("");
        gfx::test::resetEngine();
    }

    /// Waits for the worker of `data` to end (a real thread: no frame time involved), then lets the main thread
    /// make the sprites of the files it parsed.
    static void waitForEnd(cInGameLoadData& data) {
        while (data.getQ7thread() && data.getQ7thread()->IsThreadRunning()) std::this_thread::yield();
        // Runs after the thread has ended, so this worker can queue nothing more behind it.
        gfx::Director::getInstance()->getScheduler()->runFunctionsFromOtherThreads();
    }

    testsupport::ScopedTempDir dir{"preloadworker"};
    cPreLoadManager* cache = nullptr;
};

TEST_F(cInGameLoadDataTest, TheListHoldsTheCommonFilesThenTheMapKindStoryAndEventFiles) {
    struct Case {
        PreloadListFacts facts;
        int count;
        // Checked as a prefix only: map kind 5 names one file here although its count of 61 means
        // 53 + 8, while the first case lists all of its 53 + 6 = 59.
        std::vector<std::string> tail;  // the names after the 53 common files
    };
    const std::vector<Case> cases = {
        {{4, false, false, true}, 59,
         {"spr/GameForkIcon.q7spr", "spr/GameEffectFork.q7spr", "spr/GameEffectParade.q7spr",
          "spr/GameEffectParadecar.q7spr", "spr/GameEffectWarning.q7spr", "spr/map_event.q7spr"}},
        {{2, true, true, false}, 58,
         {"spr/GameBokbulbok.q7spr", "spr/StoryMode.q7spr", "spr/storymode_ingame.q7spr", "spr/specialstage.q7spr",
          "spr/specialstage_bomb.q7spr"}},
        {{5, false, false, false}, 61, {"spr/AdventureBossNum.q7spr"}},
        {{8, false, false, false}, 59, {"spr/GameRaiseBlock.q7spr"}},
        {{0, false, false, false}, 53, {}}, {{1, false, false, false}, 53, {}}, {{3, false, false, false}, 53, {}},
        {{6, false, false, false}, 53, {}}, {{7, false, false, false}, 53, {}},
    };
    for (const Case& c : cases) {
        cInGameLoadData data;
        data.PreLoadFileAllPush(c.facts);
        const std::vector<std::string> names = data.getFileList();
        ASSERT_EQ(c.count, static_cast<int>(names.size())) << "map kind " << c.facts.mapKind;
        EXPECT_EQ(c.count, data.getMaxCount());
        EXPECT_EQ(c.count, data.getCurCount());
        EXPECT_EQ("spr/alarm.q7spr", names.front());
        // Index 52 is the last of the 53 common names, so the tail of each case starts at index
        // 53.
        EXPECT_EQ("spr/Timer.q7spr", names[52]);
        for (size_t i = 0; i < c.tail.size(); ++i) EXPECT_EQ(c.tail[i], names[53 + i]) << c.facts.mapKind;
    }
}

TEST_F(cInGameLoadDataTest, TheWorkerHandsEveryFileToTheCacheAndEnds) {
    cache->AddPreLoad("spr/alarm.q7spr", eRESOURCE_CACHE_TYPE_IGNORE);  // purged by the start
    auto* data = new cInGameLoadData();
    data->StartLoad();
    // The maximum stays put while the worker runs. The current count falls with every file handed
    // over, so it is read only after the wait.
    EXPECT_EQ(53, data->getMaxCount());
    waitForEnd(*data);
    EXPECT_EQ(0, data->getState());
    EXPECT_EQ(0, data->getCurCount());
    EXPECT_EQ(53, cache->getCount());
    EXPECT_FALSE(cache->getIsLoading());
    EXPECT_EQ(0, gfx::UserDefault::getInstance()->getIntegerForKey("LastPlayMapKind", -1));
    EXPECT_TRUE(data->getFileList().empty()) << "the worker took the list over";
    // This object lives on the heap and is given up through its reference count; the tests that
    // keep theirs on the stack must not release it.
    data->release();
}

TEST_F(cInGameLoadDataTest, AStopFromTheMainThreadEndsAfterTheFileInHand) {
    cInGameLoadData data;
    data.StartLoad();
    while (data.getCurCount() > 50) std::this_thread::yield();
    // The worker may be in the middle of a file here, so the number handed over differs from run
    // to run and the checks below compare counts instead of naming one.
    data.setState(0);
    waitForEnd(data);
    const int handed = data.getMaxCount() - data.getCurCount();
    // The loop above ended at a current count of 50 or less, so at least 53 - 50 = 3 names had
    // been handed over before the stop.
    EXPECT_GE(handed, 3);
    EXPECT_EQ(handed, cache->getCount()) << "the current count counts exactly the names not handed over";
    EXPECT_FALSE(cache->getIsLoading());
}

TEST_F(cInGameLoadDataTest, ALostConnectionStopsTheWorkerOutsideTheTutorialOnly) {
    cInGameLoadData lost;
    // Published before the start so that the worker's first check already sees it. The two halves
    // of this test differ only in the second argument, which lets the worker go on without a
    // connection.
    lost.publishFacts(false, false);
    lost.StartLoad();
    waitForEnd(lost);
    EXPECT_EQ(0, lost.getState());
    EXPECT_EQ(53, lost.getCurCount()) << "nothing handed over";
    EXPECT_EQ(0, cache->getCount());

    cInGameLoadData tutorial;
    tutorial.publishFacts(false, true);
    tutorial.StartLoad();
    waitForEnd(tutorial);
    EXPECT_EQ(0, tutorial.getCurCount());
    // The first worker left the cache at 0, so all 53 entries come from this one.
    EXPECT_EQ(53, cache->getCount());
}

TEST_F(cInGameLoadDataTest, StartsStopsRestartsAndDeletionsWhileTheMainThreadReads) {
    gfx::Scheduler* scheduler = gfx::Director::getInstance()->getScheduler();
    // The remainders by 5 and by 4 share no factor, so the first 20 rounds pair every number of
    // reads (0 to 4) with every way of ending. Round 7, for instance, reads twice (7 % 5) and is
    // deleted while running (7 % 4 = 3).
    for (int round = 0; round < 24; ++round) {
        auto* data = new cInGameLoadData();
        data->StartLoad();
        for (int i = 0; i < round % 5; ++i) {
            std::string mapped;
            // The answer is ignored because the file may or may not be loaded yet; the call is
            // there to read the cache while the worker fills it.
            cache->GetPreLoad("spr/hud.q7spr", &mapped);
            scheduler->runFunctionsFromOtherThreads();
            std::this_thread::yield();
        }
        switch (round % 4) {
            case 0:
                data->setState(0);  // the scene's cancel
                break;
            case 1:
                data->StartLoad();  // waits for the first worker, then empties and refills
                break;
            case 2:
                waitForEnd(*data);
                EXPECT_EQ(53, cache->getCount());
                break;
            default:
                break;  // deleted while it runs
        }
        data->release();  // joins the worker
        scheduler->runFunctionsFromOtherThreads();
        EXPECT_FALSE(cache->getIsLoading()) << "round " << round;
        // Only the round that waits for the end has a fixed count. A worker cut short leaves
        // anything from 0 up to the full 53.
        EXPECT_LE(cache->getCount(), 53);
    }
    scheduler->runFunctionsFromOtherThreads();
    // Functions queued by stopped or deleted workers must also settle their entries, otherwise
    // something would stay pending after the last round.
    EXPECT_EQ(0, cache->getPendingCount());
}

TEST_F(cInGameLoadDataTest, TheCacheWaitsForARunningWorkerWhenItIsDestroyed) {
    cInGameLoadData data;
    data.StartLoad();
    cPreLoadManager::purgeSharedClass();  // stops the worker before its next file and waits for it
    EXPECT_EQ(0, data.getState()) << "the worker ended before the cache went";
    // The thread has ended already, so this only runs functions that may still be queued. They run
    // after the cache is gone and must cope with that.
    waitForEnd(data);
    // The purge destroyed the object behind this pointer; TearDown purges through the class and
    // does not need it.
    cache = nullptr;
}

}  // namespace
