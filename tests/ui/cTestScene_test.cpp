// @file Tests of the developer's test scene: its engine scene, the Back key to the lobby and the emptied popup layer.
#include "ui/cTestScene.h"

#include <gtest/gtest.h>

#include "core/SceneManagerTestSupport.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/Event.h"
#include "ui/cUiPopupLayer.h"

namespace {

class cTestSceneTest : public scenemgr_test::SceneManagerFixture {
protected:
    void SetUp() override {
        SceneManagerFixture::SetUp();
        registerRecording({SCENE_LOBBY});
        net->setServerConnected(true);
        manager->_InsertScene(SCENE_TESTSCENE, cTestScene::scene());
        showScene(SCENE_TESTSCENE);
        settle();
        layer = dynamic_cast<cTestScene*>(manager->GetSceneBase(SCENE_TESTSCENE));
        ASSERT_NE(layer, nullptr);
    }
    cTestScene* layer = nullptr;
};

}  // namespace

TEST_F(cTestSceneTest, TheEngineSceneHoldsTheLayerAsTag6WithId33) {
    gfx::Scene* made = cTestScene::scene();
    ASSERT_NE(made, nullptr);
    auto* child = dynamic_cast<cTestScene*>(made->getChildByTag(6));
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->getSceneID(), SCENE_TESTSCENE);
}

TEST_F(cTestSceneTest, BackGoesToTheLobbyUnlessTheKeyIsIgnoredOrAMessageBoxBlocks) {
    manager->setKeyBackEnabled(false);  // ignored by the scene base
    gfx::test::pressKey(gfx::KeyCode::Back);
    settle();
    EXPECT_EQ(manager->getCurSceneID(), SCENE_TESTSCENE);
    manager->setKeyBackEnabled(true);

    // Any box blocks; the global state only compares the pointer with null.
    cSingleton<cGlobal>::sharedClass()->setBlockMsgBox(reinterpret_cast<cBlockedUserPopup*>(layer));
    gfx::test::pressKey(gfx::KeyCode::Back);
    settle();
    EXPECT_EQ(manager->getCurSceneID(), SCENE_TESTSCENE);
    cSingleton<cGlobal>::sharedClass()->setBlockMsgBox(nullptr);

    gfx::test::pressKey(gfx::KeyCode::Back);
    settle();
    EXPECT_EQ(manager->getCurSceneID(), SCENE_LOBBY);
}

TEST_F(cTestSceneTest, LeavingEmptiesThePopupLayerOfTheCurrentScene) {
    cUiPopupLayer* popups = manager->getCurScenePopupLayer();
    ASSERT_NE(popups, nullptr);
    popups->addChild(gfx::Node::create());
    layer->EndScene();
    EXPECT_EQ(popups->getChildrenCount(), 0u);
}
