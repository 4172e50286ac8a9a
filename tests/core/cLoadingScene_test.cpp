// @file Tests of the waiting indicator built from its file: the mark, the Back-key rules and a broken file.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/stat.h>

#include "core/SceneManagerTestSupport.h"
#include "core/cLoadingScene.h"
#include "host/engine/EngineTestHooks.h"
#include "host/render/Q7FileUtils.h"
#include "support/Q7SprWriter.h"
#include "support/TempPath.h"
#include "ui/CCQ7ResizablePopupEx.h"
#include "ui/CCQ7Sprite.h"

namespace {

// Builds the waiting indicator and the busy notice from sprite files written to a temporary
// folder, then presses the Back key to see how they and the scene manager work together. The
// manager owns the flow: BuildIndicator(true) blocks the Back key and a press shows a notice
// instead, and BuildIndicator(false) lifts the block. The two write helpers decide which file a
// test finds, so a test can also run with an unsuitable indicator file or with none.
class cLoadingSceneTest : public scenemgr_test::SceneManagerFixture {
protected:
    void SetUp() override {
        SceneManagerFixture::SetUp();
        root = testsupport::TempPath("loading/");
        ::mkdir(root.c_str(), 0700);
        ::mkdir((root + "spr").c_str(), 0700);
        Q7FileUtils::addSearchPath(root.c_str(), 0, 0);
    }
    void TearDown() override {
        std::remove((root + cLoadingScene::kFile).c_str());
        std::remove((root + "spr/pop_common.q7spr").c_str());
        ::rmdir((root + "spr").c_str());
        ::rmdir(root.c_str());
        Q7FileUtils::ClearSearchPath();
        SceneManagerFixture::TearDown();
    }
    // The multi-scene name is a parameter so that a test can write a readable file lacking the
    // name the indicator looks for. The mark's cells reach from -10 to 10 around their origin, so
    // placing it at (50, 50) centres it in the 100 by 100 bound.
    void writeIndicator(const char* multiScene) {
        Q7SprWriter w;
        w.sheet(32, 16);
        w.scene("spin", 400).cell(-10, -10, 10, 10, -1, 0).bound(0, {-10, -10}, {10, 10});
        auto& m = w.multiScene(multiScene, 400);
        m.bound(0, {0, 0}, {100, 100});
        m.track("<bound>", 4).setScript("<bound>", 0, 100, 100, 0);
        auto& mark = m.track("<scene>mark", 1);
        // Index of the "spin" scene, the first one added to this file.
        mark.scene = 0;
        mark.hasHeader = true;
        mark.header.x = 50;
        mark.header.y = 50;
        ASSERT_TRUE(w.write(root + cLoadingScene::kFile));
    }
    /// The common popup file with the busy notice's multi-scene.
    void writeNotice() {
        Q7SprWriter w;
        w.sheet(32, 16);
        w.scene("bg", 400).cell(-50, -20, 50, 20, -1, 0).bound(0, {-50, -20}, {50, 20});
        auto& m = w.multiScene("Msg_NetworkIsBusy", 400);
        m.bound(0, {0, 0}, {100, 40});
        m.track("<bound>", 4).setScript("<bound>", 0, 40, 100, 0);
        auto& bg = m.track("<scene>resize", 1);
        bg.scene = 0;
        bg.hasHeader = true;
        // The background spans -50 to 50 and -20 to 20, so an origin at (50, 20) makes it cover
        // the 100 by 40 bound exactly.
        bg.header.x = 50;
        bg.header.y = 20;
        ASSERT_TRUE(w.write(root + "spr/pop_common.q7spr"));
    }
    std::string root;  ///< folder holding "spr/Loadingicon.q7spr", ends in '/'
};

TEST_F(cLoadingSceneTest, TheIndicatorFromItsFileSpinsItsMarkAndOnlyShowsTheBusyNoticeOnBack) {
    writeIndicator("Loading");
    writeNotice();
    registerRecording({SCENE_LOBBY});
    showScene(SCENE_LOBBY);
    manager->BuildIndicator(true);
    // The indicator is a child of the current scene and is found by its tag; the cast gives null
    // if another kind of node stands there.
    auto* indicator = dynamic_cast<cLoadingScene*>(manager->getCurScene()->getChildByTag(cSceneManager::kTagWaitingIndicator));
    ASSERT_NE(indicator, nullptr);
    EXPECT_EQ(indicator->getSprFileName(), cLoadingScene::kFile);
    ASSERT_NE(indicator->getMark(), nullptr);
    EXPECT_TRUE(indicator->getMark()->aniGetPlayLoop());
    EXPECT_TRUE(indicator->getMark()->aniIsPlaying());
    EXPECT_FALSE(indicator->getIsKeypad_closePopupEnabled());
    EXPECT_EQ(indicator->getBackColorLayer(), nullptr) << "no dim background";
    EXPECT_FALSE(manager->GetKeyBackEnable());

    // Popups in general take the key from here on, so the indicator stays open because of its own
    // setting and not because keys are off.
    CCQ7Popup::setIsKeypad_allPopupEnabled(true, 2);
    gfx::test::pressKey(6);
    EXPECT_FALSE(indicator->getIsClosingPopup()) << "the Back key never closes the indicator";
    EXPECT_NE(manager->getCurScene()->getChildByTag(cSceneManager::kTagKeyBackNotice), nullptr) << "the busy notice";
    // Two frames give a close that had only been started time to take effect; the same object must
    // still be there.
    gfx::test::stepFrames(2, 0.1f);
    EXPECT_EQ(manager->getCurScene()->getChildByTag(cSceneManager::kTagWaitingIndicator), indicator);

    manager->BuildIndicator(false);
    EXPECT_TRUE(manager->GetKeyBackEnable()) << "the block goes with the indicator";
}

// The file exists and can be read but holds only the multi-scene "Other". The result is null, so a
// caller has to check it before adding the node.
TEST_F(cLoadingSceneTest, AnInstalledFileThatCannotBeBuiltMakesNoIndicator) {
    writeIndicator("Other");
    EXPECT_EQ(cLoadingScene::node(), nullptr);
}

TEST_F(cLoadingSceneTest, TheBackKeyUnderTheIndicatorShowsTheBusyNoticeForOneSecond) {
    // No indicator file is written in this test: the key block and the notice have to work without
    // it.
    writeNotice();
    registerRecording({SCENE_LOBBY});
    showScene(SCENE_LOBBY);
    manager->BuildIndicator(true);
    gfx::test::pressKey(6);
    cSceneBase* scene = manager->getCurScene();
    auto* notice = dynamic_cast<CCQ7ResizablePopupEx*>(scene->getChildByTag(cSceneManager::kTagKeyBackNotice));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getLocalZOrder(), 1073741824);
    EXPECT_EQ(notice->getSprFileName(), "spr/pop_common.q7spr");
    EXPECT_EQ(notice->getMultiSceneName(), "Msg_NetworkIsBusy");
    EXPECT_EQ(notice->getOpenActionType(), 3);
    // While a notice stands, a further request leaves it alone, so repeated presses do not pile up
    // notices.
    manager->ShowKeyBackNotice();  // a second notice is not made
    EXPECT_EQ(scene->getChildByTag(cSceneManager::kTagKeyBackNotice), notice);

    // 4 frames of 0.2 s make 0.8 s and the notice is still up; two more make 1.2 s, past its one
    // second, and it is gone.
    gfx::test::stepFrames(4, 0.2f);
    EXPECT_NE(scene->getChildByTag(cSceneManager::kTagKeyBackNotice), nullptr);
    gfx::test::stepFrames(2, 0.2f);
    EXPECT_EQ(scene->getChildByTag(cSceneManager::kTagKeyBackNotice), nullptr);

    // The notice has already ended by itself, so this checks that removing the indicator is enough
    // to free the Back key.
    manager->BuildIndicator(false);
    EXPECT_EQ(scene->getChildByTag(cSceneManager::kTagWaitingIndicator), nullptr);
    EXPECT_TRUE(manager->GetKeyBackEnable());
}

}  // namespace
