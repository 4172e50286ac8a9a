// @file Tests of the intro scene: the login state reset, the two logos and the hand-over to the patch scene.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/stat.h>

#include "core/SceneManagerTestSupport.h"
#include "core/cIntroScene.h"
#include "host/render/Q7FileUtils.h"
#include "platform/BluetoothInterface.h"
#include "platform/TovikLogAPI.h"
#include "script/CScriptMgr.h"
#include "story/CStoryModeManager.h"
#include "support/Q7SprWriter.h"
#include "support/StoryModeState.h"
#include "support/TempPath.h"
#include "ui/CCQ7Sprite.h"
#include "support/ProbeRecorder.h"

namespace {

/// The scene manager fixture with the real intro scene and, when asked, the two logo files
/// (platform logo 0.5 s, maker's logo 0.4 s) under a search path.
class cIntroSceneTest : public scenemgr_test::SceneManagerFixture {
protected:
    // Resets the state that outlives a scene, so each test begins as the first run whatever ran
    // before it. The folder for the logos is made but stays empty, and a test that does not call
    // writeLogos takes the path for missing files.
    void SetUp() override {
        SceneManagerFixture::SetUp();
        cIntroScene::resetProcessStateForTest();
        root = testsupport::TempPath("intro/");
        ::mkdir(root.c_str(), 0700);
        ::mkdir((root + "spr").c_str(), 0700);
        Q7FileUtils::addSearchPath(root.c_str(), 0, 0);
    }
    // Files go before their folders because rmdir removes only empty ones; removing a logo that
    // was never written just fails without effect. The singletons are purged before the base
    // fixture takes down the manager and the engine.
    void TearDown() override {
        std::remove((root + "spr/googleplay.q7spr").c_str());
        std::remove((root + "spr/CI.q7spr").c_str());
        ::rmdir((root + "spr").c_str());
        ::rmdir(root.c_str());
        Q7FileUtils::ClearSearchPath();
        cIntroScene::resetProcessStateForTest();
        cSingleton<STORYMODE::CStoryModeManager>::purgeSharedClass();
        cSingleton<BluetoothInterface>::purgeSharedClass();
        TovikLogAPI::Release();
        SceneManagerFixture::TearDown();
    }

    void writeLogos() {
        writeLogo("spr/googleplay.q7spr", "google", 500);
        writeLogo("spr/CI.q7spr", "CI", 400);
    }
    // The length is given in milliseconds and read back from the sprite in seconds, so 400 becomes
    // an aniGetLength of 0.4. Needs the "spr" folder made by SetUp.
    void writeLogo(const std::string& name, const std::string& multiScene, unsigned ms) {
        Q7SprWriter w;
        w.multiScene(multiScene, ms).bound(0, {0, 0}, {200, 100});
        ASSERT_TRUE(w.write(root + name));
    }
    // Looked up anew on each call, because a restart builds another layer and a kept pointer would
    // refer to the old one.
    cIntroScene* intro() { return dynamic_cast<cIntroScene*>(manager->GetSceneBase(SCENE_INTRO)); }
    // Null when no child carries the logo tag, which the tests use to see that a logo is missing
    // or removed. The intro scene itself must exist.
    CCQ7Sprite* logo() { return dynamic_cast<CCQ7Sprite*>(intro()->getChildByTag(cIntroScene::kTagLogo)); }

    std::string root;  ///< folder of the logo files, ends in '/'
};

TEST_F(cIntroSceneTest, TheFirstIntroShowsBothLogosThenHandsOverToThePatchScene) {
    writeLogos();
    showScene(SCENE_INTRO);
    ASSERT_NE(intro(), nullptr);
    EXPECT_TRUE(intro()->getFirstRun());
    EXPECT_EQ(intro()->getStep(), 0);
    ASSERT_NE(logo(), nullptr);
    EXPECT_EQ(logo()->getLocalZOrder(), 1);
    EXPECT_TRUE(logo()->aniIsPlaying());
    EXPECT_FALSE(logo()->aniGetPlayLoop());
    gfx::Node* white = intro()->getChildByTag(cIntroScene::kTagBackground);
    ASSERT_NE(white, nullptr);
    EXPECT_EQ(white->getLocalZOrder(), 0);

    gfx::test::stepFrames(4, 0.1f);  // 0.4 s: the platform logo still plays
    EXPECT_EQ(intro()->getStep(), 0);
    // Six frames make 0.6 s, past the 0.5 s of the first logo, so the step has moved on while the
    // second logo has most of its 0.4 s left.
    gfx::test::stepFrames(2, 0.1f);  // its end: the maker's logo
    EXPECT_EQ(intro()->getStep(), 1);
    ASSERT_NE(logo(), nullptr);
    EXPECT_TRUE(logo()->aniIsPlaying());
    // The two files differ in length so that this value tells which of them is playing.
    EXPECT_FLOAT_EQ(logo()->aniGetLength(), 0.4f);
    EXPECT_EQ(manager->getCurSceneID(), SCENE_INTRO);

    // Five more frames give the second logo at least its 0.4 s, and the hand-over follows from its
    // end.
    gfx::test::stepFrames(5, 0.1f);  // its end: the patch scene takes over
    EXPECT_EQ(manager->getCurSceneID(), SCENE_PATCH);
    EXPECT_FALSE(intro()->getFirstRun());
    EXPECT_EQ(intro()->getChildByTag(cIntroScene::kTagLogo), nullptr) << "the intro's end removes the logo";
    EXPECT_EQ(intro()->getChildByTag(cIntroScene::kTagBackground), nullptr);
    // The manager's scene ID changes at the hand-over itself; the director's running scene is
    // compared only after things have settled.
    settle();
    EXPECT_EQ(gfx::Director::getInstance()->getRunningScene(), manager->GetScene(SCENE_PATCH, false));
}

TEST_F(cIntroSceneTest, AnIntroAfterTheFirstHandOverShowsOnlyTheMakersLogo) {
    writeLogos();
    showScene(SCENE_INTRO);
    // 1.2 s covers both logos (0.5 + 0.4 = 0.9 s), so the first hand-over is done and the first
    // run is over.
    gfx::test::stepFrames(12, 0.1f);
    ASSERT_EQ(manager->getCurSceneID(), SCENE_PATCH);
    settle();

    // A restart builds a new intro layer: it too starts with the maker's logo.
    manager->RestartApp();
    settle();
    ASSERT_EQ(manager->getCurSceneID(), SCENE_INTRO);
    registerRecording({SCENE_PATCH});  // the restart built the real start-up scene again
    // The layer is new but the answer is false, so the flag belongs to the process and not to the
    // layer. That is why the fixture has to reset it around each test.
    EXPECT_FALSE(intro()->getFirstRun());
    EXPECT_EQ(intro()->getStep(), 1);
    ASSERT_NE(logo(), nullptr);
    EXPECT_FLOAT_EQ(logo()->aniGetLength(), 0.4f);
    gfx::test::stepFrames(5, 0.1f);
    EXPECT_EQ(manager->getCurSceneID(), SCENE_PATCH);
}

TEST_F(cIntroSceneTest, MissingLogoFilesHandOverAfterTheWaitThroughTheFrameLoop) {
    showScene(SCENE_INTRO);
    EXPECT_EQ(logo(), nullptr);
    EXPECT_EQ(manager->getCurSceneID(), SCENE_INTRO) << "never inside the start itself";
    // The wait is bracketed: after 0.9 s the intro still stands and after 1.1 s it has handed
    // over. It is one wait for the whole intro, not one for each missing logo.
    gfx::test::stepFrames(9, 0.1f);
    EXPECT_EQ(manager->getCurSceneID(), SCENE_INTRO);
    gfx::test::stepFrames(2, 0.1f);
    EXPECT_EQ(manager->getCurSceneID(), SCENE_PATCH);
}

TEST_F(cIntroSceneTest, LeavingTheIntroCancelsAPendingHandOver) {
    registerRecording({SCENE_LOGIN});
    showScene(SCENE_INTRO);
    manager->ChangeScene(SCENE_LOGIN, true);
    settle();
    ASSERT_EQ(manager->getCurSceneID(), SCENE_LOGIN);
    // No logo files exist here, so the timed hand-over was pending when the scene changed. Two
    // seconds is well past that wait, and a timer left running would have replaced the login scene
    // by now.
    gfx::test::stepFrames(20, 0.1f);
    EXPECT_EQ(manager->getCurSceneID(), SCENE_LOGIN);
}

TEST_F(cIntroSceneTest, EveryStartResetsTheLoginState) {
    // A script manager has to exist for the start to reset its values; the probe counts those
    // resets below.
    CScriptMgr scripts;
    cGlobal* global = cSingleton<cGlobal>::sharedClass();
    // The second round dirties the same state again and restarts the same layer, which shows that
    // the reset is not limited to the first start.
    for (int round = 0; round < 2; ++round) {
        net->setMasterConnected(true);
        net->setServerConnected(true);
        global->setAccessToken("token");
        // Created on purpose, so that the null answer after the start proves a purge and not
        // merely that nobody had asked for it.
        cSingleton<BluetoothInterface>::sharedClass();
        TovikLogAPI::getInstance()->setUpdatePatchVersion(7);  // the log exists, as on a device
        // Taken in each round because this counter keeps running, and only the difference made by
        // one start matters.
        const int navClears = cSingleton<cNavigationSystem>::sharedClass()->getClearAllCount();
        storytest::SetStageRecord(1001, 1);

        intro()->StartScene();
        EXPECT_FALSE(net->checkMasterScoket()) << round;
        EXPECT_FALSE(net->checkServerScoket()) << round;
        EXPECT_EQ(global->getAccessToken(), "") << round;
        EXPECT_EQ(cSingleton<BluetoothInterface>::getInstance(), nullptr) << round;
        EXPECT_EQ(TovikLogAPI::getInstance()->getCounter(1), 0) << round;
        EXPECT_EQ(cSingleton<cNavigationSystem>::sharedClass()->getClearAllCount(), navClears + 1) << round;
        EXPECT_EQ(cSingleton<STORYMODE::CStoryModeManager>::sharedClass()->GetStageInfo(1001), nullptr)
            << round << ": the story progress is forgotten";
        EXPECT_EQ(testprobe::tutorialCalls().resetScriptValuesCount, round + 1);
        int whites = 0;
        // Each comparison adds 0 or 1. A start that added a white layer without dropping the
        // previous one would give 2 in the second round.
        for (gfx::Node* child : intro()->getChildren()) whites += child->getTag() == cIntroScene::kTagBackground;
        EXPECT_EQ(whites, 1) << "one white layer, however often the intro starts";
    }
}

}  // namespace
