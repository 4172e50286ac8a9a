// Tests of the script services the layers below the feature folders call: the tutorial manager's state and calls
// reach it, and without a manager every answer is the neutral one.
#include <gtest/gtest.h>

#include <vector>

#include "core/IScriptServices.h"
#include "core/cGlobal.h"
#include "core/cSingleton.h"
#include "data/cDataFileManager.h"
#include "host/engine/EngineTestHooks.h"
#include "net/cNet.h"
#include "script/CScriptMgr.h"

namespace {

// Drives the script services interface and checks it against CScriptMgr::getInstance(), the
// manager that the services create and delete. State is set on one side and read on the other, so
// a service that kept its own copy would be noticed. The manager outlives a single call, so
// TearDown deletes it before purging the shared singletons and resetting the engine. The second
// test relies on starting with no manager.
class ScriptServicesTest : public ::testing::Test {
protected:
    void SetUp() override { gfx::test::resetEngine(); }
    void TearDown() override {
        // Runs after a failed ASSERT too, so a manager cannot leak into the next test. It must
        // also accept having no manager, which is the state both tests normally end in.
        ScriptServices().deleteTutorialManager();
        cSingleton<cNet>::purgeSharedClass();
        cSingleton<cGlobal>::purgeSharedClass();
        cSingleton<cDataFileManager>::purgeSharedClass();
        gfx::test::resetEngine();
    }
};

TEST_F(ScriptServicesTest, TheCallsReachTheTutorialManagerItMakesOnce) {
    IScriptServices& scripts = ScriptServices();
    scripts.createTutorialManager();
    CScriptMgr* manager = CScriptMgr::getInstance();
    ASSERT_NE(manager, nullptr);
    scripts.createTutorialManager();
    EXPECT_EQ(CScriptMgr::getInstance(), manager) << "a second call makes no second manager";

    EXPECT_FALSE(scripts.isTutorialRunning());
    // The flag alone makes a tutorial count as running; no script has been loaded here.
    scripts.SetUseOutGameScript(true);
    EXPECT_TRUE(manager->GetUseOutGameScript());
    EXPECT_TRUE(scripts.GetUseOutGameScript());
    EXPECT_TRUE(scripts.isTutorialRunning());
    manager->SetUseInGameScript(true);
    EXPECT_TRUE(scripts.GetUseInGameScript());
    manager->setPlayingTutorialUID(1200);
    EXPECT_EQ(scripts.getPlayingTutorialUID(), 1200);

    // The close callback registered through the services runs when the script closes.
    std::vector<int> closed;
    scripts.RegScriptCallBackFunc([&] { closed.push_back(1); });
    scripts.CloseScript(false);
    EXPECT_EQ(closed, std::vector<int>{1});
    scripts.RegScriptCallBackFunc([&] { closed.push_back(2); });
    // Registering null clears the pending callback, so the one that would push 2 is dropped
    // without running.
    scripts.RegScriptCallBackFunc(nullptr);
    EXPECT_FALSE(manager->hasScriptCallBack());

    scripts.RegSendTotorial(1201, true);
    EXPECT_TRUE(scripts.isPlayedTutorialInRegList(1201));
    EXPECT_FALSE(scripts.isPlayedTutorialInRegList(1202));

    scripts.deleteTutorialManager();
    EXPECT_EQ(CScriptMgr::getInstance(), nullptr);
}

TEST_F(ScriptServicesTest, WithoutATutorialManagerEveryAnswerIsTheNeutralOneAndTheCallsDoNothing) {
    ASSERT_EQ(CScriptMgr::getInstance(), nullptr);
    IScriptServices& scripts = ScriptServices();
    // The setters and registrations come before the queries, so any state they kept without a
    // manager would show up in the answers below.
    scripts.SetUseInGameScript(true);
    scripts.SetUseOutGameScript(true);
    scripts.RegSendTotorial(1201, true);
    scripts.RegScriptCallBackFunc([] {});
    scripts.CloseScript(true);
    scripts.resetScriptValues();
    scripts.releaseScriptLayer();
    scripts.pauseTick();
    scripts.onCommand("<btn>ok");
    scripts.onClearScriptIndex(1201);
    EXPECT_FALSE(scripts.isTutorialRunning());
    EXPECT_FALSE(scripts.IsHighScriptRun());
    EXPECT_FALSE(scripts.GetUseInGameScript());
    EXPECT_FALSE(scripts.GetUseOutGameScript());
    EXPECT_FALSE(scripts.checkStartOutGameScript());
    EXPECT_FALSE(scripts.isPlayedTutorialInRegList(1201));
    EXPECT_EQ(scripts.getPlayingTutorialUID(), -1);
    // None of the calls above may create the manager on demand.
    EXPECT_EQ(CScriptMgr::getInstance(), nullptr);
}

}  // namespace
