// @file Tests of the tutorial runtime: step coroutines through the real Lua state, their waits over stepped
// ticks, the message waits on the overlay, control values and action bits.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "script/TutorialOverlayFixture.h"

namespace {

using RuntimeTest = scripttest::TutorialOverlayFixture;

// Counts the ticks until a step goes on, for delays in ticks and in seconds. A delay of 0 or less
// still costs one tick, because the step is resumed by a tick and not within the call.
TEST_F(RuntimeTest, DelaysResumeTheStepOnTheirTick) {
    struct Row {
        const char* wait;
        float dt;
        int tick;  ///< the tick on which the step goes on
    } rows[] = {
        {"PT.DELAY(30)", 0.033f, 30},       {"PT.DELAY(1)", 0.033f, 1},        {"PT.DELAY(0)", 0.033f, 1},
        {"PT.FIXED_DELAY(0.1)", 0.033f, 4}, {"PT.FIXED_DELAY(0.1)", 0.2f, 1},  {"PT.FIXED_DELAY(1)", 0.5f, 2},
        {"PT.DELAY(-2147483648)", 0.033f, 1}, {"PT.DELAY(-1e300)", 0.033f, 1},  // the count stays in range
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.wait);
        // The script resets the global itself, so a 1 left by the previous row cannot end the loop
        // early.
        writeStep("wait.lua", std::string("after = 0 ") + row.wait + " after = 1");
        ASSERT_TRUE(runtime->RegisterCore("wait.lua"));
        EXPECT_STREQ("Script/wait.lua", runtime->getStepScriptPath());
        // Registering runs the step up to its first wait, so the delay state is set before any
        // tick.
        EXPECT_EQ(cScriptSystem::kStateDelay, runtime->getState());
        int ticks = 0;
        // The limit of 100 turns a step that is not resumed into a failed count instead of an
        // endless loop.
        while (global("after") == 0 && ticks < 100) {
            tick(row.dt);
            ++ticks;
        }
        EXPECT_EQ(row.tick, ticks);
        EXPECT_EQ(cScriptSystem::kStateRun, runtime->getState());
    }
}

// A stop signal counts just while the step waits on the board. One sent earlier must not be saved
// up, or the wait would end at once when it begins.
TEST_F(RuntimeTest, TheBoardWaitEndsOnlyByStopProcessInItsState) {
    writeStep("board.lua", "after = 0 coroutine.yield(0) after = 1");
    ASSERT_TRUE(runtime->RegisterCore("board.lua"));
    runtime->StopProcess();  // not waiting on the board yet: ignored
    runtime->SetState(cScriptSystem::kStateProcess);
    tick();
    EXPECT_EQ(0, global("after"));
    // Sets a flag that the next tick reads; the script does not run inside this call.
    runtime->StopProcess();
    EXPECT_EQ(0, global("after")) << "the tick resumes, not the call";
    tick();
    EXPECT_EQ(1, global("after"));
    EXPECT_FALSE(runtime->ProcessUpdate()) << "resuming clears the process flag";
}

// Covers a step replacing itself while it is running, and then a registration that fails.
TEST_F(RuntimeTest, AStepRegisteredFromTheRunningStepKeepsTheOldOneUntilTheNextTick) {
    writeStep("second.lua", "second = 1");
    // REG runs the second step at once and then returns, so the first one continues to its delay.
    // By then it has been replaced, and its last assignment must not happen.
    writeStep("first.lua", "PT.REG('second.lua') first = 1 PT.DELAY(2) first = 2");
    ASSERT_TRUE(runtime->RegisterCore("first.lua"));
    EXPECT_EQ(1, global("first")) << "the replaced step ran on after registering";
    EXPECT_EQ(1, global("second"));
    EXPECT_STREQ("Script/second.lua", runtime->getStepScriptPath());
    // Three ticks are one more than the delay of 2, enough for the old step to have gone on if it
    // were still resumed.
    tick();
    tick();
    tick();
    EXPECT_EQ(1, global("first")) << "the retired step is not resumed";
    // A file that cannot be loaded still removes the current step: the pointer is null afterwards,
    // so callers have to check it.
    EXPECT_FALSE(runtime->RegisterCore("missing.lua"));
    EXPECT_EQ(nullptr, runtime->getStepScript());
    EXPECT_EQ(cScriptSystem::kStateRun, runtime->getState());
}

// Two limits stop runaway registration: one on the depth, which ends the chains, and one on the
// number of steps run for one outer registration. The second is needed for the step with three
// calls, whose runs grow threefold with each level.
TEST_F(RuntimeTest, StepsThatRegisterEachOtherBeforeAnyWaitNestOnlySoDeep) {
    // One step that registers itself, a ring of two, one that registers itself thrice (3^8 runs): each
    // registration runs the new step at once.
    writeStep("self.lua", "self_runs = (self_runs or 0) + 1 PT.REG('self.lua')");
    writeStep("ring_a.lua", "ring_runs = (ring_runs or 0) + 1 PT.REG('ring_b.lua')");
    writeStep("ring_b.lua", "ring_runs = (ring_runs or 0) + 1 PT.REG('ring_a.lua')");
    writeStep("fan.lua", "fan_runs = (fan_runs or 0) + 1 PT.REG('fan.lua') PT.REG('fan.lua') PT.REG('fan.lua')");
    writeStep("wait.lua", "after = 0 PT.DELAY(1) after = 1");
    const struct {
        const char* first;
        const char* runs;
        int expected;
    } rows[] = {{"self.lua", "self_runs", cScriptSystem::kMaxNestedSteps},
                {"ring_a.lua", "ring_runs", cScriptSystem::kMaxNestedSteps},
                {"fan.lua", "fan_runs", cScriptSystem::kMaxStepsPerRegistration}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.first);
        // The outer registration succeeds although the innermost ones are refused.
        EXPECT_TRUE(runtime->RegisterCore(row.first));
        EXPECT_EQ(row.expected, global(row.runs));
        // Shows that both counts start again once the outer registration is over; otherwise the
        // next script would be refused too.
        ASSERT_TRUE(runtime->RegisterCore("wait.lua")) << "a later step registers as before";
        tick();
        EXPECT_EQ(1, global("after"));
    }
}

// Covers a message that a touch ends and a talk whose overlay goes away.
TEST_F(RuntimeTest, MessageWaitsEndOnTheTickAfterTheTouch) {
    cScriptLayer* overlay = showOverlay();
    ASSERT_NE(nullptr, overlay);
    cScriptSystem::setTutorialUserName("Ann");
    // The delay comes first so that a touch can be tried in a state that ignores it; the yield
    // after it is the wait the message takes over.
    writeStep("msg.lua", "after = 0 PT.DELAY(1) coroutine.yield(0) after = 1");
    ASSERT_TRUE(runtime->RegisterCore("msg.lua"));
    runtime->setTouch(true);
    EXPECT_FALSE(runtime->getTouch()) << "a touch in the delay state is ignored";
    tick();
    // The second argument asks for the dimmer, which has to appear and disappear together with the
    // box.
    runtime->showMessage(gfx::Vec2(100, 100), true, "k1", 4, "", "");
    EXPECT_EQ("Hello Ann, Ann!", runtime->getMessage());
    EXPECT_EQ(cScriptSystem::kStateMessage, runtime->getState());
    ASSERT_NE(nullptr, overlay->getChildByTag(cScriptLayer::kTagBox));
    EXPECT_NE(nullptr, overlay->getChildByTag(cScriptLayer::kTagDimmer));
    tick();
    EXPECT_EQ(0, global("after"));
    runtime->setTouch(true);
    tick();
    EXPECT_EQ(1, global("after"));
    EXPECT_EQ(nullptr, overlay->getChildByTag(cScriptLayer::kTagBox)) << "the box is hidden";
    EXPECT_EQ(nullptr, overlay->getChildByTag(cScriptLayer::kTagDimmer));

    writeStep("talk.lua", "after = 0 coroutine.yield(0) after = 1");
    ASSERT_TRUE(runtime->RegisterCore("talk.lua"));
    runtime->showCharMessage(1, "tutorial.q7spr", "face", false, "k1", false, 0.2f);
    EXPECT_EQ(cScriptSystem::kStateTalk, runtime->getState());
    // Switching the script overlay off takes away what could receive the touch. The step must go
    // on by itself, or it would wait forever.
    tutorials->SetUseOutGameScript(false);
    tick();
    EXPECT_EQ(1, global("after")) << "without an overlay the wait ends";
}

// Groups the small pieces of runtime state: control values, action bits and turn counts, and
// finally what Init resets.
TEST_F(RuntimeTest, ControlValuesActionBitsAndTurns) {
    // 349 is the last valid index. Writes at 350 and -1 are dropped, and reads there give 0.
    runtime->SetCtrl(349, 7);
    runtime->SetCtrl(350, 8);
    runtime->SetCtrl(-1, 9);
    EXPECT_EQ(7, runtime->GetCtrl(349));
    EXPECT_EQ(0, runtime->GetCtrl(350));
    EXPECT_EQ(0, runtime->GetCtrl(-1));
    // Bits 31 and 2 are set. The rows build on each other: 35 clears nothing, 258 clears bit 2,
    // and 31 clears the last one, after which 40, read as bit 31, counts as done.
    runtime->SetActionFlag(0x80000004u);
    struct Row {
        int complete;
        int check;
        int answer;
    } rows[] = {
        {35, 31, 0},   // 32..255 clear nothing
        {35, 35, 0},   // and read bit 31
        {258, 2, 1},   // 258 is 2 modulo 256
        {31, 40, 1},
    };
    for (const Row& row : rows) {
        runtime->CompleteActionType(row.complete);
        EXPECT_EQ(row.answer, runtime->CheckActionType(row.check)) << row.complete << " then " << row.check;
    }
    runtime->InGameTurnStateUp(0);
    runtime->InGameTurnStateUp(0);
    runtime->InGameTurnStateUp(1);
    runtime->InGameTurnStateUp(2);
    EXPECT_EQ(2, runtime->GetGameTurnState(0));
    EXPECT_EQ(1, runtime->GetGameTurnState(1));
    EXPECT_EQ(0, runtime->getTurnPlayer());
    runtime->Init();
    EXPECT_EQ(0, runtime->GetCtrl(349));
    EXPECT_EQ(-1, runtime->getButtonClick());
    EXPECT_EQ(0u, runtime->getActionFlag());
    EXPECT_EQ(cScriptSystem::kStateIdle, runtime->getState());
}

// A draw lies between base and base + count - 1, so (1, 6) gives 1 to 6. A count of 0 or less
// gives the base itself, and a sum past the largest int is cut off there. From the smallest int
// with the largest count, the top is -2.
TEST_F(RuntimeTest, RandomNumbersStayInsideTheirRangeAtTheEndsOfInt) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Row {
        int base;
        int count;
        int low;
        int high;
    } rows[] = {
        {5, 1, 5, 5},          {1, 6, 1, 6},           {-3, 0, -3, -3},          {7, kMin, 7, 7},
        {kMax, 1760025578, kMax, kMax},  // a script's range past the largest int ends there
        {kMax - 2, kMax, kMax - 2, kMax}, {kMin, kMax, kMin, -2},    {kMin, 2, kMin, kMin + 1},
    };
    for (const Row& row : rows) {
        // The draws are random, so each row is repeated. Only the bounds are checked, not how the
        // values are spread.
        for (int draw = 0; draw < 20; ++draw) {
            const int value = runtime->GetRand(row.base, row.count);
            EXPECT_GE(value, row.low) << row.base << ", " << row.count;
            EXPECT_LE(value, row.high) << row.base << ", " << row.count;
        }
    }
}

}  // namespace

namespace {

// An empty key passes without a box or a wait, so the step reaches its second message during
// registration and parks there.
TEST_F(RuntimeTest, TheModuleMessageWaitsForItsTouchAndAnEmptyKeyDoesNotWait) {
    cScriptLayer* overlay = showOverlay();
    ASSERT_NE(nullptr, overlay);
    writeStep("msg.lua", "a = 0 PT.MSG(10, 10, 0, '') a = 1 PT.MSG(10, 10, 1, 'k1') a = 2 PT.SET_TOUCH_LOCK()");
    ASSERT_TRUE(runtime->RegisterCore("msg.lua"));
    EXPECT_EQ(1, global("a"));
    EXPECT_EQ(cScriptSystem::kStateMessage, runtime->getState());
    ASSERT_NE(nullptr, overlay->getChildByTag(cScriptLayer::kTagBox));
    tick();
    EXPECT_EQ(1, global("a"));
    runtime->setTouch(true);
    tick();
    EXPECT_EQ(2, global("a"));
    // The lock is the script's last call, so finding the window on shows that the step ran to its
    // end after the touch.
    EXPECT_TRUE(overlay->getTouchWindowOn());
}

// The scene hook is called from outside the step's coroutine and cannot wait. Its failed delay
// must leave the step's own delay untouched.
TEST_F(RuntimeTest, AStepWhoseSceneHookYieldsGoesOnThroughItsOwnWaits) {
    writeStep("scene.lua", "function OnChangeScene(id) seen = id PT.DELAY(1) seen = -1 end\n"
                           "after = 0 PT.DELAY(1) after = 1 PT.DELAY(1) after = 2");
    ASSERT_TRUE(runtime->RegisterCore("scene.lua"));
    runtime->callOnChangeScene(7);
    // The hook's last assignment would have made this -1, so 7 shows that it was broken off at its
    // delay and is not resumed later.
    EXPECT_EQ(7, global("seen")) << "the hook ran up to its wait, which failed";
    ASSERT_NE(nullptr, runtime->getStepScript());
    EXPECT_NE(std::string(runtime->getStepScript()->getErrorText()).find("yield"), std::string::npos);
    EXPECT_EQ(cScriptSystem::kStateDelay, runtime->getState());
    tick();
    EXPECT_EQ(1, global("after"));
    tick();
    EXPECT_EQ(2, global("after"));
    // Dead here means that the step finished normally after its second delay; the script object
    // itself is still held by the runtime.
    EXPECT_TRUE(runtime->getStepScript()->isDead());
}

}  // namespace
