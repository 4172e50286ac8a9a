// @file Tests of the global state's direct-reward chain: taking the next reward, its effect by type and the
// step after the effect.
#include <gtest/gtest.h>

#include <string>

#include "core/GlobalStateFixture.h"
#include "core/cCallTrace.h"
#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "data/cDummyData.h"
#include "host/engine/Scene.h"
#include "ingame/scene/cGameResultScene.h"
#include "ingame/scene/cResult.h"
#include "lobby/cLobbyScene.h"
#include "shop/cDirectGetGoodsPopup.h"
#include "shop/cLevelupContentsOpen.h"
#include "shop/cLuckyBonusGamePopup.h"
#include "social/cMailBox.h"
#include "ui/cNavigationSystem.h"
#include "ui/cUiPopupLayer.h"

namespace {

// Sets up a lobby and a result scene and records calls in cCallTrace, because the effect of a
// reward is visible mainly as a call on the screen it is sent to. Tests queue rewards in
// cNavigationSystem, play an effect and then look at the trace, the queue or the receiving flag.
class GlobalDirectRewardTest : public testsupport::GlobalStateTest {
protected:
    void SetUp() override {
        GlobalStateTest::SetUp();
        scenes = cSceneManager::sharedClass();
        scenes->_InsertScene(SCENE_LOBBY, cLobbyScene::scene());
        // The result scene is registered as well but not shown, so tests can reach it through
        // GetSceneBase while the lobby is current.
        scenes->_InsertScene(SCENE_GAMERESULT, cGameResultScene::scene());
        show(SCENE_LOBBY);
        // Tracing starts only after the scenes are built, so the calls of their construction do
        // not appear in it.
        cCallTrace::reset();
        cCallTrace::setEnabled(true);
    }
    void TearDown() override {
        cCallTrace::reset();
        // These singletons outlive a single test. Purging them keeps queued rewards and open
        // popups from reaching the next one.
        cSceneManager::purgeSharedClass();
        cNavigationSystem::purgeSharedClass();
        cMailBox::purgeSharedClass();
        cDummyData::purgeSharedClass();
        GlobalStateTest::TearDown();
    }
    // Changes the current scene and its id together, since the two are stored separately and must
    // name the same scene.
    void show(SCENE id) {
        scenes->setCurScene(scenes->GetSceneBase(id));
        scenes->setCurSceneID(id);
    }
    // Looked up on each call, because the layer belongs to whichever scene is current at that
    // moment.
    gfx::Node* popupLayer() { return scenes->getCurScene()->getPopupLayer(); }
    /// Plays the effect of a stored reward of the type.
    void effect(int type) {
        // DirectGetForGoods takes the type from the stored mail's logkind, so the type has to be
        // set first.
        global->m_stDirectGetMailBoxInfo.logkind = type;
        global->DirectGetForGoods();
    }

    cSceneManager* scenes = nullptr;
};

TEST_F(GlobalDirectRewardTest, NextRewardOfATypeIsTakenFromTheQueue) {
    // The flag starts as true so that the false below can only come from the call, which found no
    // reward in the queue.
    global->setIsDirectRecieve(true);
    global->DirectGetCommonFunc(149);
    EXPECT_FALSE(global->getIsDirectRecieve());

    // The arguments are in a different order in the two calls: the reward is added as type 149 and
    // uid 77, but looked up as uid 77 and type 149.
    cNavigationSystem::sharedClass()->AddDirectRewardVector(1, 149, 77);
    cNavigationSystem::sharedClass()->AddDirectRewardVector(2, 90, 78);
    global->setIsDirectRecieve(true);
    // Only the reward of type 149 is taken. The one of type 90 stays queued, and the receiving
    // flag remains true because there was something to take.
    global->DirectGetCommonFunc(149);
    EXPECT_TRUE(global->getIsDirectRecieve());
    EXPECT_FALSE(cNavigationSystem::sharedClass()->CheckHasDirectRewardVector(77, 149));
    EXPECT_TRUE(cNavigationSystem::sharedClass()->CheckHasDirectRewardVector(78, 90));
}

TEST_F(GlobalDirectRewardTest, EffectsGoToTheScreenOfTheirType) {
    struct Row {
        int type;
        const char* call;
    };
    for (const Row& row : {Row{18, "cScriptLayer::DirectGetEffectForGoodsTutorialReward"},
                           Row{95, "cCubeMessage::DirectGetEffectForGoodsCubeRewardPopup"}}) {
        // Cleared for each row, so a match can only stem from the effect just played.
        cCallTrace::clear();
        effect(row.type);
        EXPECT_TRUE(cCallTrace::contains(row.call)) << row.type;
    }
    const char* lucky = "cLuckyBonusGamePopup::DirectGetEffectForGoodsLuckyBonusRewardPopup";
    effect(58);  // no lucky bonus popup shown: nothing
    EXPECT_FALSE(cCallTrace::contains(lucky));
    // The same effect now finds its popup in the current scene's popup layer and passes the reward
    // on.
    popupLayer()->addChild(cLuckyBonusGamePopup::create(), 0, 120);
    effect(58);
    EXPECT_TRUE(cCallTrace::contains(lucky));

    // The level-up layer hangs under the result scene's result view.
    cSceneBase* result = scenes->GetSceneBase(SCENE_GAMERESULT);
    cResult* view = cResult::create();
    result->addChild(view, 0, 2097159);
    view->addChild(cLevelupContentsOpen::create(), 0, 501);
    // The lobby is still the current scene, so this effect reaches the level-up layer through the
    // registered result scene.
    effect(70);
    EXPECT_TRUE(cCallTrace::contains("cLevelupContentsOpen::DirectGetEffectForGoodsLevelUp"));
    // The result view already exists here, so the missing call is due to the lobby being current
    // and not to an absent view.
    effect(90);  // the play-bonus wait ends only in the result scene
    EXPECT_FALSE(cCallTrace::contains("cResult::setPlayBonusTimeRewardWait(false)"));
    show(SCENE_GAMERESULT);
    effect(90);
    EXPECT_TRUE(cCallTrace::contains("cResult::setPlayBonusTimeRewardWait(false)"));
    cCallTrace::clear();
    // The callback goes by the logkind that the last effect stored, here 90. With no such reward
    // queued it ends the chain and clears the flag.
    global->CallbackDirectGet(nullptr);  // 90 takes the next reward of its type: none left
    EXPECT_FALSE(global->getIsDirectRecieve());
}

TEST_F(GlobalDirectRewardTest, DirectRewardPopupTakesTheNextRewardWhenClosed) {
    // Reward 80 waits in the queue while the popup shows the stored one, which lets the test see
    // when the next reward is taken.
    cNavigationSystem::sharedClass()->AddDirectRewardVector(1, 149, 80);
    global->setIsDirectRecieve(true);
    effect(149);
    cDirectGetGoodsPopup* popup = nullptr;
    // The effect returns nothing, so the popup is searched for by its type among the layer's
    // children.
    for (gfx::Node* child : popupLayer()->getChildren())
        if (auto* found = dynamic_cast<cDirectGetGoodsPopup*>(child)) popup = found;
    ASSERT_NE(nullptr, popup);
    // Closing moves the chain one step on: reward 80 leaves the queue and the flag stays true, but
    // no second popup appears yet.
    popup->close();
    EXPECT_FALSE(cNavigationSystem::sharedClass()->CheckHasDirectRewardVector(80, 149));
    EXPECT_TRUE(global->getIsDirectRecieve());
    for (gfx::Node* child : popupLayer()->getChildren()) EXPECT_EQ(nullptr, dynamic_cast<cDirectGetGoodsPopup*>(child));
    // The queue is empty now, so the next step ends the chain.
    global->CallbackDirectGet(nullptr);
    EXPECT_FALSE(global->getIsDirectRecieve());
}

TEST_F(GlobalDirectRewardTest, DirectRewardPopupOutlivesTheGlobalStateThatShowedIt) {
    // A global state of a script's own shows the popup and ends before it closes: the close reaches the
    // process's global state.
    cNavigationSystem::sharedClass()->AddDirectRewardVector(1, 149, 81);
    global->setIsDirectRecieve(true);
    // The reward is stored in the process's global state, not in the short-lived one created next,
    // which is only used to show the popup.
    global->m_stDirectGetMailBoxInfo.logkind = 149;
    auto* other = new cGlobal;
    other->DirectGetGoodsCommonFunc();
    // Deleted before the popup closes: a popup that kept a pointer to this object would call into
    // freed memory on close.
    delete other;
    cDirectGetGoodsPopup* popup = nullptr;
    for (gfx::Node* child : popupLayer()->getChildren())
        if (auto* found = dynamic_cast<cDirectGetGoodsPopup*>(child)) popup = found;
    ASSERT_NE(nullptr, popup);
    popup->close();
    // Reward 81 having left the queue proves that the close still advanced the chain.
    EXPECT_FALSE(cNavigationSystem::sharedClass()->CheckHasDirectRewardVector(81, 149));
}

}  // namespace
