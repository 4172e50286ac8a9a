// @file Tests of the scheduler: intervals, delay, repeat, pause, unschedule in callbacks, order, posted functions, script entries.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "HostEngineFixture.h"
#include "host/engine/Scheduler.h"

using namespace gfx;

namespace {

/// A Ref target that records its firings.
class Recorder : public Ref {
public:
    // The two vectors grow in step, so index i in both describes the same firing. The hook runs
    // last, so a firing is recorded even when the hook unschedules this recorder.
    void tick(float dt) {
        dts.push_back(dt);
        frames.push_back(*frame);
        if (onTick) onTick();
    }
    void update(float dt) { tick(dt); }

    std::vector<float> dts;
    std::vector<int> frames;
    // Points at the fixture's frame counter and is set by recorder(). The tick dereferences it
    // without a check, so it must be set before the first firing.
    const int* frame = nullptr;
    std::function<void()> onTick;
};

/// A scheduler of its own, stepped by the test.
class SchedulerTest : public HostEngineFixture {
protected:
    void SetUp() override {
        HostEngineFixture::SetUp();
        // This scheduler is separate from the director's. Only step() moves it, while
        // test::stepFrame() drives the director's.
        scheduler = new Scheduler();
    }
    void TearDown() override {
        // Drops the reference that came from new. The recorders in owned are destroyed with the
        // fixture object, after TearDown, so the targets outlive the scheduler.
        scheduler->release();
        HostEngineFixture::TearDown();
    }
    // Makes a recorder whose only lasting owner is the owned vector. The raw pointer handed back
    // stays valid until the fixture is destroyed, so tests can capture it in callbacks freely.
    Recorder* recorder() {
        auto* r = new Recorder();
        r->frame = &frame;
        owned.emplace_back(r);
        // The RefPtr has taken its own reference by now, so this drops only the one from new.
        // Releasing before the emplace would destroy the recorder.
        r->release();
        return r;
    }
    void step(int count, float dt) {
        for (int i = 0; i < count; ++i) {
            // Counting before the update makes the first step frame 1, which is what the expected
            // frame lists are based on.
            ++frame;
            scheduler->update(dt);
        }
    }

    Scheduler* scheduler = nullptr;
    int frame = 0;
    std::vector<RefPtr<Recorder>> owned;
};

}  // namespace

TEST_F(SchedulerTest, TimerFiresOncePerFrameWithTheAccumulatedTime) {
    // passedDt is the time the callback should receive, which can differ from the step dt. With
    // interval 0.033 and steps of 1/60, one step gives 0.0167 and is too short; two give 0.0333,
    // so the timer fires on frame 2 and passes on all 0.0333. A step of 0.35 against an interval
    // of 0.1 gives one firing with 0.35, not three.
    struct Row {
        const char* name;
        float interval;
        float dt;
        int frames;
        std::vector<int> firingFrames;
        float passedDt;
    } rows[] = {
        {"0.1 at 0.05 fires every 2nd frame", 0.1f, 0.05f, 6, {2, 4, 6}, 0.1f},
        {"interval 0 fires every frame", 0.0f, 0.05f, 3, {1, 2, 3}, 0.05f},
        {"long frames fire once each with the whole dt", 0.1f, 0.35f, 3, {1, 2, 3}, 0.35f},
        {"1/60 at 1/60", 1.0f / 60.0f, 1.0f / 60.0f, 3, {1, 2, 3}, 1.0f / 60.0f},
        {"0.033 at 1/60 every 2nd frame", 0.033f, 1.0f / 60.0f, 4, {2, 4}, 2.0f / 60.0f},
        {"1.0 at 0.1 on the 10th frame", 1.0f, 0.1f, 10, {10}, 1.0f},
    };
    for (const auto& row : rows) {
        frame = 0;
        Recorder* r = recorder();
        scheduler->schedule(GFX_SCHEDULE_SELECTOR(Recorder::tick), r, row.interval, false);
        step(row.frames, row.dt);
        EXPECT_EQ(row.firingFrames, r->frames) << row.name;
        for (float dt : r->dts) EXPECT_NEAR(row.passedDt, dt, 1e-5f) << row.name;
        scheduler->unscheduleAllForTarget(r);
    }
}

TEST_F(SchedulerTest, DelayRepeatAndOnce) {
    Recorder* r = recorder();
    // First firing after 0.25 s, then every 0.1 s, 1 + 2 firings in all.
    scheduler->schedule(GFX_SCHEDULE_SELECTOR(Recorder::tick), r, 0.1f, 2, 0.25f, false);
    step(12, 0.05f);
    // Steps of 0.05 reach the 0.25 delay on frame 5, then each 0.1 interval takes two more frames,
    // giving 7 and 9. Twelve steps also cover frame 11, where a fourth firing would show if the
    // repeat count were ignored.
    EXPECT_EQ((std::vector<int>{5, 7, 9}), r->frames);
    EXPECT_NEAR(0.25f, r->dts[0], 1e-5f);
    EXPECT_FALSE(scheduler->isScheduled(GFX_SCHEDULE_SELECTOR(Recorder::tick), r)) << "done after its repeats";

    Recorder* once = recorder();
    frame = 0;
    // Repeat 0 means a single firing. The interval is 0, so the 0.3 delay alone decides the frame:
    // three steps of 0.1. A plain function has no selector to identify it, so it is scheduled with
    // a target pointer and a key.
    scheduler->schedule([once](float dt) { once->tick(dt); }, static_cast<void*>(once), 0.0f, 0, 0.3f, false,
                        "once");
    step(10, 0.1f);
    EXPECT_EQ((std::vector<int>{3}), once->frames);
    EXPECT_EQ(0u, scheduler->getEntryCount());
}

TEST_F(SchedulerTest, RescheduleUpdatesTheIntervalInPlace) {
    Recorder* r = recorder();
    scheduler->schedule(GFX_SCHEDULE_SELECTOR(Recorder::tick), r, 1.0f, false);
    step(2, 0.1f);
    // The same selector and target name the entry that already exists, so this call changes its
    // interval and adds no second one.
    scheduler->schedule(GFX_SCHEDULE_SELECTOR(Recorder::tick), r, 0.1f, false);
    step(2, 0.1f);
    // Four steps add up to 0.4, too little for the first interval of 1.0, so these firings can
    // only come from the new interval.
    EXPECT_EQ((std::vector<int>{3, 4}), r->frames);
    EXPECT_EQ(1u, scheduler->getEntryCount());
}

TEST_F(SchedulerTest, PausedTargetsGetNothingUntilResumed) {
    Recorder* r = recorder();
    Recorder* other = recorder();
    scheduler->schedule(GFX_SCHEDULE_SELECTOR(Recorder::tick), r, 0.0f, false);
    // The second target is never paused. It shows that pausing works per target and does not stop
    // the whole scheduler.
    scheduler->scheduleUpdate(other, 0, false);
    scheduler->pauseTarget(r);
    step(2, 0.1f);
    EXPECT_TRUE(r->frames.empty());
    EXPECT_EQ(2u, other->frames.size());
    scheduler->resumeTarget(r);
    step(1, 0.1f);
    EXPECT_EQ((std::vector<int>{3}), r->frames);
    EXPECT_NEAR(0.1f, r->dts[0], 1e-6f) << "paused time does not accumulate";

    Recorder* late = recorder();
    scheduler->schedule(GFX_SCHEDULE_SELECTOR(Recorder::tick), late, 0.0f, true);  // scheduled paused
    step(1, 0.1f);
    EXPECT_TRUE(late->frames.empty());
    EXPECT_TRUE(scheduler->isTargetPaused(late));
}

TEST_F(SchedulerTest, UnschedulingInsideCallbacksIsSafe) {
    Recorder* self = recorder();
    Recorder* victim = recorder();
    Recorder* update = recorder();
    // This runs inside the scheduler's own walk over its timers, so each removal changes what is
    // being walked. The three cases are the running timer, one whose turn has not come yet, and an
    // update that has already run in this frame.
    self->onTick = [&] {
        scheduler->unschedule(GFX_SCHEDULE_SELECTOR(Recorder::tick), self);  // the running one
        scheduler->unscheduleAllForTarget(victim);                           // a later one
        scheduler->unscheduleUpdate(update);
    };
    scheduler->scheduleUpdate(update, 0, false);
    scheduler->schedule(GFX_SCHEDULE_SELECTOR(Recorder::tick), self, 0.0f, false);
    scheduler->schedule(GFX_SCHEDULE_SELECTOR(Recorder::tick), victim, 0.0f, false);
    step(3, 0.1f);
    EXPECT_EQ(1u, self->frames.size());
    // The victim was scheduled after self, so it would have fired later in the same frame. Its
    // removal has to take effect during the current walk, not from the next frame on.
    EXPECT_TRUE(victim->frames.empty());
    EXPECT_EQ(1u, update->frames.size()) << "updates run before timers";
    EXPECT_EQ(0u, scheduler->getEntryCount());
}

TEST_F(SchedulerTest, UnschedulingBetweenFramesKeepsTheOtherUpdates) {
    // Several updates, one removed outside a tick: the others must keep running (the list is
    // compacted once, after the walk).
    std::vector<Recorder*> r;
    for (int i = 0; i < 4; ++i) {
        r.push_back(recorder());
        scheduler->scheduleUpdate(r.back(), 0, false);
    }
    step(1, 0.1f);
    // The two removals hit neighbours in the middle through different calls, while the first and
    // last updates stay. A skipped or doubled neighbour would show in the counts of r[0] or r[3].
    scheduler->unscheduleUpdate(r[1]);
    scheduler->unscheduleAllForTarget(r[2]);
    step(1, 0.1f);
    EXPECT_EQ(2u, r[0]->frames.size());
    EXPECT_EQ(1u, r[1]->frames.size());
    EXPECT_EQ(1u, r[2]->frames.size());
    EXPECT_EQ(2u, r[3]->frames.size());
    EXPECT_EQ(2u, scheduler->getEntryCount());
}

TEST_F(SchedulerTest, OrderIsUpdatesByPriorityThenTimersAndAdditionsWaitForTheNextTick) {
    std::vector<std::string> order;
    Recorder* a = recorder();
    Recorder* b = recorder();
    Recorder* c = recorder();
    scheduler->schedule([&](float) { order.push_back("timer1"); }, static_cast<void*>(a), 0.0f, false, "t1");
    // Priority 5 is registered before priority -3, so the order expected below can come only from
    // sorting by priority, lower first.
    scheduler->scheduleUpdate(static_cast<void*>(b), 5, false, [&](float) { order.push_back("update5"); });
    unsigned int script = scheduler->scheduleScriptFunc(42, 0.0f, false);
    scheduler->scheduleUpdate(static_cast<void*>(c), -3, false, [&](float) {
        order.push_back("update-3");
        // The update runs on every tick, so this check keeps it from scheduling the timer again
        // once the key is in use.
        if (!scheduler->isScheduled("added", static_cast<void*>(c))) {
            scheduler->schedule([&](float) { order.push_back("added"); }, static_cast<void*>(c), 0.0f, false,
                                "added");
        }
    });
    scheduler->schedule([&](float) { order.push_back("timer2"); }, static_cast<void*>(b), 0.0f, false, "t2");
    // The hook is set after the script entry was scheduled and still receives its firings, with
    // the handler number 42 given at scheduling.
    scheduler->setScriptHook([&](int handler, float) { order.push_back("script" + std::to_string(handler)); });
    EXPECT_GT(script, 0u);

    step(1, 0.1f);
    // The script entry runs between timer1 and timer2, in the order of scheduling, so script
    // entries share one sequence with the other timers. The timer called added was scheduled by an
    // update, before this tick's timers ran, and still has to wait.
    EXPECT_EQ((std::vector<std::string>{"update-3", "update5", "timer1", "script42", "timer2"}), order);
    order.clear();
    step(1, 0.1f);
    EXPECT_EQ((std::vector<std::string>{"update-3", "update5", "timer1", "script42", "timer2", "added"}), order);

    scheduler->unscheduleScriptEntry(script);
    order.clear();
    step(1, 0.1f);
    // Six callbacks ran in the tick before. Removing the script entry leaves five.
    EXPECT_EQ(5u, order.size());
}

TEST_F(SchedulerTest, ScriptEntriesKeepTheirPausedFlagAndInterval) {
    std::vector<std::pair<int, float>> calls;
    scheduler->setScriptHook([&](int handler, float dt) { calls.emplace_back(handler, dt); });
    unsigned int paused = scheduler->scheduleScriptFunc(1, 0.0f, true);
    unsigned int every = scheduler->scheduleScriptFunc(2, 0.2f, false);
    EXPECT_NE(paused, every);
    step(4, 0.1f);
    // Four steps of 0.1 with an interval of 0.2 give two calls, both from handler 2. Handler 1 was
    // scheduled paused with interval 0 and would have added four calls if the flag were lost.
    ASSERT_EQ(2u, calls.size());
    EXPECT_EQ(2, calls[0].first);
    EXPECT_NEAR(0.2f, calls[0].second, 1e-6f);
}

TEST_F(SchedulerTest, FunctionsPostedFromOtherThreadsRunInArrivalOrderAtTheNextFrame) {
    // Uses the director's scheduler, not the fixture's, because test::stepFrame() advances that
    // one.
    Scheduler* main = Director::getInstance()->getScheduler();
    std::vector<int> ran;
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i) main->performOnMainThread([&ran, i] { ran.push_back(i); });
    });
    // Joining first makes the three posts complete before the checks, so the pending count is
    // exact and this thread can read the vector without a lock.
    worker.join();
    EXPECT_TRUE(ran.empty()) << "nothing runs on the posting thread";
    EXPECT_EQ(3u, main->getPendingFunctionCount());
    // Posting from the test's own thread queues the function too and does not run it at once, so 9
    // comes after the worker's three.
    main->performOnMainThread([&] {
        ran.push_back(9);
        main->performOnMainThread([&] { ran.push_back(10); });  // waits for the frame after
    });
    test::stepFrame(0.02f);
    EXPECT_EQ((std::vector<int>{0, 1, 2, 9}), ran);
    test::stepFrame(0.02f);
    EXPECT_EQ((std::vector<int>{0, 1, 2, 9, 10}), ran);
}

TEST_F(SchedulerTest, SecondsToNextTimerIsTheFirstDueOfTheTimersThatDoNotRunEveryTick) {
    // -1 is the answer when no timer qualifies. It is distinct from 0, which would mean that a
    // timer is due now.
    EXPECT_DOUBLE_EQ(-1.0, scheduler->secondsToNextTimer()) << "none";
    Recorder* everyTick = recorder();
    scheduler->scheduleUpdate(everyTick, 0, false);
    scheduler->schedule(GFX_SCHEDULE_SELECTOR(Recorder::tick), recorder(), 0.0f, false);
    EXPECT_DOUBLE_EQ(-1.0, scheduler->secondsToNextTimer()) << "updates and interval 0 run every tick";

    Recorder* slow = recorder();
    scheduler->schedule(GFX_SCHEDULE_SELECTOR(Recorder::tick), slow, 1.0f, false);
    Recorder* delayed = recorder();
    scheduler->schedule(GFX_SCHEDULE_SELECTOR(Recorder::tick), delayed, 0.1f, 3, 0.5f, false);
    step(1, 0.2f);
    // After 0.2 the slow timer has 0.8 left and the delayed one 0.5 - 0.2 = 0.3, so the smaller
    // value is returned.
    EXPECT_NEAR(0.3, scheduler->secondsToNextTimer(), 1e-6) << "the delay before the first firing";
    step(2, 0.2f);
    EXPECT_EQ(1u, delayed->frames.size());
    // The steps end at 0.4 and 0.6, so the 0.5 delay is passed by 0.1 when the timer fires. The
    // full interval of 0.1 is still reported afterwards: the overshoot is not taken off the next
    // wait.
    EXPECT_NEAR(0.1, scheduler->secondsToNextTimer(), 1e-6) << "then its interval";
    scheduler->pauseTarget(delayed);
    // Only the slow timer is left to count, with 1.0 - 0.6 = 0.4 to go.
    EXPECT_NEAR(0.4, scheduler->secondsToNextTimer(), 1e-6) << "a paused target's timers are left out";
    scheduler->unscheduleAllForTarget(slow);
    EXPECT_DOUBLE_EQ(-1.0, scheduler->secondsToNextTimer());

    const unsigned int entry = scheduler->scheduleScriptFunc(1, 0.25f, false);
    EXPECT_NEAR(0.25, scheduler->secondsToNextTimer(), 1e-6) << "a script entry with an interval";
    scheduler->unscheduleScriptEntry(entry);
    EXPECT_DOUBLE_EQ(-1.0, scheduler->secondsToNextTimer());
}
