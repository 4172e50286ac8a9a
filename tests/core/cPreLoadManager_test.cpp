// @file Tests of the preload cache: entries, the ignore list through clean-ups, and a real loading worker.
#include "core/cPreLoadManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "host/engine/Director.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/GLProgramCache.h"
#include "host/engine/Ref.h"
#include "host/engine/Scheduler.h"
#include "host/render/Q7Log.h"
#include "host/render/Q7Thread.h"
#include "support/Q7SprWriter.h"
#include "support/ScopedTempDir.h"
#include "ui/CCQ7Sprite.h"

namespace {

// Every test starts from a reset engine, a newly fetched cache and four small sprite files. The
// temporary directory is declared before the other members, so it is destroyed after them.
class cPreLoadManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        gfx::test::resetEngine();
        gfx::GLProgramCache::getInstance();  // made once on the main thread, as the director does
        cPreLoadManager::purgeSharedClass();
        cache = cPreLoadManager::sharedClass();
        for (int i = 0; i < 4; ++i) {
            Q7SprWriter w;
            w.sheet(8, 8);
            files.push_back(dir.file("pre" + std::to_string(i) + ".q7spr"));
            // A fatal failure here ends SetUp, and gtest then skips the test body, so no test runs
            // with fewer than four files.
            ASSERT_TRUE(w.write(files.back()));
        }
    }
    void TearDown() override {
        // The cache holds references to engine objects, so it is purged while the engine that made
        // them is still up. Some tests have already purged it in their body, so a second purge has
        // to do nothing.
        cPreLoadManager::purgeSharedClass();
        gfx::test::resetEngine();
    }

    testsupport::ScopedTempDir dir{"preload"};
    std::vector<std::string> files;
    cPreLoadManager* cache = nullptr;
};

TEST_F(cPreLoadManagerTest, AnEntryIsLoadedOnceAndAFailedLoadLeavesNone) {
    cache->AddPreLoad(files[0], eRESOURCE_CACHE_TYPE_NORMAL);
    gfx::Ref* first = cache->GetPreLoad(files[0]);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(1u, first->getReferenceCount()) << "the cache holds the only reference";
    cache->AddPreLoad(files[0], eRESOURCE_CACHE_TYPE_NORMAL);
    EXPECT_EQ(first, cache->GetPreLoad(files[0])) << "the second call only checks";
    EXPECT_EQ(1, cache->getCount());

    // Starts with text that no lookup returns, so the check below proves that a hit writes the
    // mapped path. The later miss reuses the variable and must clear it again.
    std::string mapped = "stale";
    EXPECT_EQ(first, cache->GetPreLoad(files[0], &mapped));
    EXPECT_EQ(files[0], mapped);
    EXPECT_EQ(files[0], dynamic_cast<CCQ7Sprite*>(first)->getFileName());
    ASSERT_NE(cache->GetPreLoadData(files[0]), nullptr);
    EXPECT_EQ(first, cache->GetPreLoadData(files[0])->object);

    const std::string missing = dir.file("missing.q7spr");
    cache->AddPreLoad(missing, eRESOURCE_CACHE_TYPE_NORMAL);
    EXPECT_EQ(nullptr, cache->GetPreLoad(missing, &mapped));
    EXPECT_EQ("", mapped);
    EXPECT_EQ(nullptr, cache->GetPreLoadData(missing));
    EXPECT_EQ(1, cache->getCount());

    cache->RemovePreLoad(files[0]);
    // Removing a key that is already gone must change nothing: the count below is 0, not -1.
    cache->RemovePreLoad(files[0]);
    EXPECT_EQ(nullptr, cache->GetPreLoad(files[0]));
    EXPECT_EQ(0, cache->getCount());
}

TEST_F(cPreLoadManagerTest, IgnoredKeysSurviveACleanUpAndComeBackAfterAPurge) {
    cache->AddPreLoad(files[0], eRESOURCE_CACHE_TYPE_IGNORE);
    cache->AddPreLoad(files[1], eRESOURCE_CACHE_TYPE_NORMAL);
    // Any kind other than -1 would do. It only has to differ from the value that the clean-up puts
    // back.
    cache->setLoadMapKind(3);
    gfx::Ref* kept = cache->GetPreLoad(files[0]);

    // With false, a clean-up spares the entries whose keys are on the ignore list. With true, as
    // further down, it drops these entries as well but leaves their keys listed, so a later
    // clean-up can load them again.
    cache->RemoveAllPreLoad(false);
    EXPECT_EQ(-1, cache->getLoadMapKind());
    EXPECT_EQ(kept, cache->GetPreLoad(files[0])) << "the ignored sprite stays, the same object";
    EXPECT_EQ(nullptr, cache->GetPreLoad(files[1]));

    cache->RemoveAllPreLoad(true);
    EXPECT_EQ(0, cache->getCount()) << "a purge drops the ignored entries too";
    EXPECT_TRUE(cache->IsIgnoreList(files[0])) << "the list itself stays";
    cache->RemoveAllPreLoad(false);
    EXPECT_NE(nullptr, cache->GetPreLoad(files[0])) << "the first clean-up after a purge reloads the list";
    EXPECT_EQ(1, cache->getCount());

    // Unlike RemoveAllPreLoad(true), this empties the ignore list too, so the next clean-up has
    // nothing to bring back.
    cache->purgeAllPreLoadData();
    EXPECT_EQ(0, cache->getCount());
    EXPECT_FALSE(cache->IsIgnoreList(files[0]));
    cache->RemoveAllPreLoad(false);
    EXPECT_EQ(0, cache->getCount()) << "the emptied list reloads nothing";

    // Being on the list does not depend on the cache type: this key is listed by hand and loaded
    // as NORMAL. Once it is taken off, the clean-up treats it like any other entry.
    cache->AddIgnoreList(files[2]);
    cache->AddPreLoad(files[2], eRESOURCE_CACHE_TYPE_NORMAL);
    cache->DelIgnoreList(files[2]);
    cache->RemoveAllPreLoad(false);
    EXPECT_EQ(0, cache->getCount()) << "a key taken off the list is dropped";
}

/// What the worker of the stress test does and counts.
struct WorkerRun {
    cPreLoadManager* cache = nullptr;
    const std::vector<std::string>* files = nullptr;
    std::atomic<int> passes{0};
};

// Goes through the files 300 times and clears the loading flag as its last use of the cache. The
// main thread's loop ends on that flag alone.
unsigned int FillCache(void* arg) {
    WorkerRun* run = static_cast<WorkerRun*>(arg);
    for (int pass = 0; pass < 300; ++pass) {
        for (size_t i = 0; i < run->files->size(); ++i) {
            // Each pass starts one file further on, so the order of requests keeps changing: with
            // four files, pass 1 asks for 1, 2, 3, 0.
            const std::string& file = (*run->files)[(i + static_cast<size_t>(pass)) % run->files->size()];
            run->cache->AddPreLoadFromWorker(file, file);
        }
        run->passes.fetch_add(1);
    }
    run->cache->setIsLoading(false);
    return 0;
}

TEST_F(cPreLoadManagerTest, AWorkerFillsTheCacheWhileTheMainThreadReadsAndCleansIt) {
    WorkerRun run;
    run.cache = cache;
    run.files = &files;
    Q7Thread worker;
    // Set before the thread exists. Set afterwards, it could overwrite the worker's final false
    // and leave the loop below running for ever.
    cache->setIsLoading(true);
    ASSERT_TRUE(worker.CreateThread(FillCache, &run));
    gfx::Scheduler* scheduler = gfx::Director::getInstance()->getScheduler();
    int rounds = 0;
    while (cache->getIsLoading()) {
        scheduler->runFunctionsFromOtherThreads();  // the frames make the parsed files' sprites
        for (const std::string& key : files) {
            std::string mapped;
            gfx::Ref* object = cache->GetPreLoad(key, &mapped);
            // Since mapped starts empty for each key, this accepts a full hit or a full miss, but
            // not an object without its path or a path without its object.
            EXPECT_EQ(object != nullptr, mapped == key);
            cache->AddIgnoreList("spr/other.q7spr");
            cache->DelIgnoreList("spr/other.q7spr");
        }
        // Round 7 does a normal clean-up, round 14 one that also drops ignored entries, round 21 a
        // normal one again, and so on.
        if (++rounds % 7 == 0) cache->RemoveAllPreLoad(rounds % 14 == 0);
    }
    worker.Join();
    // After the join nothing more can be posted, so this one run finishes what the worker left and
    // the pending count must reach 0.
    scheduler->runFunctionsFromOtherThreads();
    EXPECT_EQ(0, cache->getPendingCount());
    EXPECT_EQ(300, run.passes.load());
    // Four keys allow at most four entries. Fewer are fine, as a late clean-up may have dropped
    // some, and for the same reason the loop below accepts missing keys.
    EXPECT_LE(cache->getCount(), 4);
    for (const std::string& key : files) {
        if (gfx::Ref* object = cache->GetPreLoad(key)) {
            EXPECT_EQ(1u, object->getReferenceCount());
        }
    }
    cache->purgeAllPreLoadData();
    EXPECT_EQ(0, cache->getCount());
}

/// The manager whose loading flag a second thread clears, and whether it has.
struct LoadingFlag {
    cPreLoadManager* cache = nullptr;
    std::atomic<bool> cleared{false};
};

// The order of the two stores matters. The destructor may return as soon as the loading flag is
// false, so cleared must already be true by then, and the cache must not be touched afterwards.
unsigned int ClearLoadingLater(void* arg) {
    LoadingFlag* flag = static_cast<LoadingFlag*>(arg);
    Q7Sleep(150);
    flag->cleared.store(true);
    flag->cache->setIsLoading(false);
    return 0;
}

TEST_F(cPreLoadManagerTest, DestructionWaitsForTheLoadingFlag) {
    cache->AddPreLoad(files[0], eRESOURCE_CACHE_TYPE_NORMAL);
    cache->setIsLoading(true);
    LoadingFlag flag;
    flag.cache = cache;
    Q7Thread worker;
    ASSERT_TRUE(worker.CreateThread(ClearLoadingLater, &flag));
    cPreLoadManager::purgeSharedClass();
    EXPECT_TRUE(flag.cleared.load()) << "the destructor returned before the flag was cleared";
    worker.Join();
}

/// A loading worker as the loading scene runs one: files until the cache asks it to stop.
struct StoppableRun {
    cPreLoadManager* cache = nullptr;
    const std::vector<std::string>* files = nullptr;
    std::atomic<int> added{0};
    std::atomic<bool> sawStop{false};
};

unsigned int LoadUntilStopped(void* arg) {
    StoppableRun* run = static_cast<StoppableRun*>(arg);
    for (size_t i = 0; !run->cache->isStopping(); ++i) {
        const std::string& file = (*run->files)[i % run->files->size()];
        // Even indexes ask for a path that does not exist, odd ones for a real file. With four
        // files, 0 and 2 thus always fail while 1 and 3 load, so the stop is tried amid both
        // outcomes.
        run->cache->AddPreLoadFromWorker(file, file + (i % 2 ? "" : ".missing"));
        run->added.fetch_add(1);
    }
    run->sawStop.store(true);
    run->cache->AddPreLoadFromWorker((*run->files)[0], (*run->files)[0]);  // refused: nothing loads now
    run->cache->setIsLoading(false);
    return 0;
}

// The main thread waits for three finished requests before it purges, so the worker is known to be
// inside its loop when the destructor asks it to stop.
TEST_F(cPreLoadManagerTest, DestructionStopsTheLoadingWorkerAndWaitsForIt) {
    StoppableRun run;
    run.cache = cache;
    run.files = &files;
    cache->setIsLoading(true);
    Q7Thread worker;
    ASSERT_TRUE(worker.CreateThread(LoadUntilStopped, &run));
    while (run.added.load() < 3) std::this_thread::yield();
    cPreLoadManager::purgeSharedClass();  // would wait for ever if the worker were not asked to stop
    EXPECT_TRUE(run.sawStop.load()) << "the destructor returned before the worker stopped";
    worker.Join();
}

TEST_F(cPreLoadManagerTest, DestructionWaitsForAFlagNobodyClearsOnlyUpToItsBound) {
    cPreLoadManager::setExitWaitForTest(50);
    Q7LogCapture::Start();
    auto* stuck = new cPreLoadManager();
    stuck->setIsLoading(true);  // no worker will clear it
    // Destruction runs on a thread of its own, so that an endless wait would fail the test and not
    // hang it. A plain join has no time limit, which is why a future wraps it below.
    std::thread destroying([stuck]() { delete stuck; });
    std::future<void> done = std::async(std::launch::async, [&destroying]() { destroying.join(); });
    const bool ended = done.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    // Only touched when the destructor has not returned, since the object is gone once it has.
    if (!ended) stuck->setIsLoading(false);  // frees the destructor of an unbounded wait
    done.wait();
    const std::vector<std::string> lines = Q7LogCapture::Stop();
    cPreLoadManager::setExitWaitForTest(0);
    EXPECT_TRUE(ended) << "the destructor waited for ever";
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("still set after 50 ms"), std::string::npos) << lines[0];
}

TEST_F(cPreLoadManagerTest, AFileTheWorkerParsedBecomesAnEntryOnTheMainThread) {
    // A lambda can become a plain thread function only if it captures nothing, so cache and path
    // travel through this struct. It lives on the test's stack and stays valid until the join.
    struct Add {
        cPreLoadManager* cache;
        std::string file;
    } add{cache, files[0]};
    Q7Thread worker;
    ASSERT_TRUE(worker.CreateThread(
        [](void* arg) -> unsigned int {
            Add* a = static_cast<Add*>(arg);
            a->cache->AddPreLoadFromWorker("spr/board.q7spr", a->file);
            a->cache->AddPreLoadFromWorker("spr/board.q7spr", a->file);  // waits already: not parsed again
            return 0;
        },
        &add));
    worker.Join();
    EXPECT_EQ(nullptr, cache->GetPreLoad("spr/board.q7spr")) << "no sprite made off the main thread";
    EXPECT_EQ(1, cache->getPendingCount());
    gfx::Director::getInstance()->getScheduler()->runFunctionsFromOtherThreads();  // the posted finish
    EXPECT_EQ(0, cache->getPendingCount());
    std::string mapped;
    gfx::Ref* object = cache->GetPreLoad("spr/board.q7spr", &mapped);
    ASSERT_NE(nullptr, object);
    EXPECT_EQ(files[0], mapped);
    EXPECT_EQ(1u, object->getReferenceCount());

    // The key is the same but the file differs, so the entry is replaced and not kept as the
    // second AddPreLoad of a loaded key would be. The count stays at 1.
    cache->AddPreLoadMapped("spr/board.q7spr", files[1], eRESOURCE_CACHE_TYPE_NORMAL);  // another map kind's file
    EXPECT_NE(object, cache->GetPreLoad("spr/board.q7spr", &mapped));
    EXPECT_EQ(files[1], mapped);
    EXPECT_EQ(1, cache->getCount());
}

}  // namespace
