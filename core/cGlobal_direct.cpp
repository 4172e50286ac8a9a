// @file The global state's chain of rewards the server grants directly: taking the next reward of a type,
// playing its effect and going on once the effect has ended.
#include <cstdint>

#include "core/cGlobal.h"
#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "data/cMailBoxInfo.h"
#include "ingame/scene/cResult.h"
#include "items/cCubeMessage.h"
#include "script/cScriptLayer.h"
#include "shop/cDirectGetGoodsPopup.h"
#include "shop/cLevelupContentsOpen.h"
#include "shop/cLuckyBonusGamePopup.h"
#include "social/cFriendBaseScene.h"
#include "social/cMailBox.h"
#include "story/CStoryModeManager.h"
#include "story/CStoryModeWorldRewardPopup.h"
#include "story/STORYMODE.h"
#include "ui/cNavigationSystem.h"
#include "ui/cPopUpManager.h"
#include "ui/cUiPopupLayer.h"

namespace {

const int kTagLuckyBonusPopup = 120;
const int kTagLevelUpContents = 501;
const int kTagResultView = 2097159;
const int kTagWorldRewardPopup = 446;
const int kStoryExitDirectReward = 7;

cSceneManager* Scenes() { return cSceneManager::sharedClass(); }

gfx::Node* PopupLayerChild(int tag) {
    cSceneBase* scene = Scenes()->getCurScene();
    gfx::Node* layer = scene ? scene->getPopupLayer() : nullptr;
    return layer ? layer->getChildByTag(tag) : nullptr;
}

/// The level-up contents layer: child 501 of the result scene, else of its result view.
cLevelupContentsOpen* LevelUpContents() {
    cSceneBase* result = Scenes()->GetSceneBase(SCENE_GAMERESULT);
    if (!result) return nullptr;
    if (auto* layer = dynamic_cast<cLevelupContentsOpen*>(result->getChildByTag(kTagLevelUpContents))) return layer;
    gfx::Node* view = result->getChildByTag(kTagResultView);
    return view ? dynamic_cast<cLevelupContentsOpen*>(view->getChildByTag(kTagLevelUpContents)) : nullptr;
}

cFriendBaseScene* FriendsScene() { return dynamic_cast<cFriendBaseScene*>(Scenes()->GetSceneBase(SCENE_FRIENDBASE)); }

}  // namespace

int cGlobal::getDirectRewardType() const { return m_stDirectGetMailBoxInfo.logkind; }

void cGlobal::DirectGetCommonFunc(int type) {
    cNavigationSystem* navigation = cNavigationSystem::sharedClass();
    const int64_t mailUid = navigation->GetDirectRewardVectorForMailUID(0, type);
    if (mailUid == -1) {
        m_IsDirectRecieve = false;
        return;
    }
    navigation->RecieveDirectRewardVector(mailUid);
    if (cMailBoxInfo* mail = cMailBox::sharedClass()->getMailBoxInfo(mailUid)) {
        m_stDirectGetMailBoxInfo = *mail->GetInfo();
        m_stDirectGetMailBoxInfo.logkind = type;
    }
}

void cGlobal::DirectGetForGoods() {
    switch (getDirectRewardType()) {
        case 18:
            cScriptLayer::DirectGetEffectForGoodsTutorialReward();
            break;
        case 33:
            if (cFriendBaseScene* friends = FriendsScene()) friends->DirectGetEffectForGoodsFriendBaseScene();
            break;
        case 58: {
            gfx::Node* popup = cPopUpManager::sharedClass()->getChildBySequence(popup_sequence_lobby_lucky_bonus_popup);
            if (!popup) popup = PopupLayerChild(kTagLuckyBonusPopup);
            if (auto* bonus = dynamic_cast<cLuckyBonusGamePopup*>(popup)) bonus->DirectGetEffectForGoodsLuckyBonusRewardPopup();
            break;
        }
        case 70:
            if (cLevelupContentsOpen* layer = LevelUpContents()) layer->DirectGetEffectForGoodsLevelUp();
            break;
        case 90:
            if (Scenes()->getCurSceneID() == SCENE_GAMERESULT) {
                cSceneBase* result = Scenes()->GetSceneBase(SCENE_GAMERESULT);
                if (auto* view = dynamic_cast<cResult*>(result ? result->getChildByTag(kTagResultView) : nullptr))
                    view->setPlayBonusTimeRewardWait(false);
            }
            break;
        case 95:
            Scenes()->getCubueMessageClass()->DirectGetEffectForGoodsCubeRewardPopup();
            break;
        case 133:
            if (STORYMODE::IsSpecialStageMode() && !STORYMODE::IsEpisodeQuestMode())
                STORYMODE::SetStoryModeExit(0, STORYMODE::CStoryModeManager::sharedClass()->getStoryModePlayStage(), kStoryExitDirectReward,
                                            false);
            break;
        case 140:
            if (auto* popup = dynamic_cast<CStoryModeWorldRewardPopup*>(PopupLayerChild(kTagWorldRewardPopup)))
                popup->DirectGetEffectForGoodsStoryModeWorldRewardPopup();
            break;
        case 149:
            DirectGetGoodsCommonFunc();
            break;
        default:
            break;
    }
}

void cGlobal::DirectGetGoodsCommonFunc() {
    cSceneBase* scene = Scenes()->getCurScene();
    gfx::Node* layer = scene ? scene->getPopupLayer() : nullptr;
    cDirectGetGoodsPopup* popup = layer ? cDirectGetGoodsPopup::create() : nullptr;
    if (!popup) return;
    popup->setCloseCallback([this](gfx::Node* sender) { CallbackDirectGet(sender); });
    layer->addChild(popup);
}

void cGlobal::CallbackDirectGet(gfx::Node*) {
    const int type = getDirectRewardType();
    switch (type) {
        case 18:
            cScriptLayer::DirectGetProcTutorialReward(nullptr);
            break;
        case 33:
            if (cFriendBaseScene* friends = FriendsScene()) friends->DirectGetProcFriendBaseScene(nullptr);
            break;
        case 70:
            if (cLevelupContentsOpen* layer = LevelUpContents()) layer->DirectGetProcLevelUp(nullptr, false);
            break;
        case 90:
        case 149:
            DirectGetCommonFunc(type);
            break;
        case 95:
            Scenes()->getCubueMessageClass()->DirectGetProcCubeRewardPopup(nullptr);
            break;
        case 140:
            if (auto* popup = dynamic_cast<CStoryModeWorldRewardPopup*>(PopupLayerChild(kTagWorldRewardPopup)))
                popup->DirectGetProcStoryModeWorldRewardPopup(nullptr);
            break;
        default:
            break;
    }
}
