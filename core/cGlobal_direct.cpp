// @file The global state's chain of rewards the server grants directly: taking the next reward of a type,
// playing its effect and going on once the effect has ended.
#include <cstdint>

#include "core/IInGameServices.h"
#include "core/IItemServices.h"
#include "core/IScriptServices.h"
#include "core/IShopServices.h"
#include "core/ISocialServices.h"
#include "core/IStoryModeServices.h"
#include "core/cGlobal.h"
#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "core/cSingleton.h"
#include "data/cMailBoxInfo.h"
#include "ui/cNavigationSystem.h"
#include "ui/cPopUpManager.h"
#include "ui/cUiPopupLayer.h"

namespace {

const int kTagLuckyBonusPopup = 120;
const int kTagResultView = 2097159;
const int kTagWorldRewardPopup = 446;
const int kStoryExitDirectReward = 7;

cSceneManager* Scenes() { return cSceneManager::sharedClass(); }

// Searches the popup layer of whichever scene is current at the moment of the call. A missing
// scene, layer or child gives null, which the callers here pass on to the services.
gfx::Node* PopupLayerChild(int tag) {
    cSceneBase* scene = Scenes()->getCurScene();
    gfx::Node* layer = scene ? scene->getPopupLayer() : nullptr;
    return layer ? layer->getChildByTag(tag) : nullptr;
}

}  // namespace

// The running reward's type lives in the logkind field of the stored mail record. Both the effect
// and the step after it choose their case by this value.
int cGlobal::getDirectRewardType() const { return m_stDirectGetMailBoxInfo.logkind; }

// One step of the chain: asks the navigation system for the next mail of this type, receives it
// and remembers its record. When it reports -1 the chain is over and m_IsDirectRecieve is cleared.
void cGlobal::DirectGetCommonFunc(int type) {
    cNavigationSystem* navigation = cNavigationSystem::sharedClass();
    const int64_t mailUid = navigation->GetDirectRewardVectorForMailUID(0, type);
    if (mailUid == -1) {
        m_IsDirectRecieve = false;
        return;
    }
    navigation->RecieveDirectRewardVector(mailUid);
    if (cMailBoxInfo* mail = SocialServices().getMailBoxInfo(mailUid)) {
        // The whole record is copied first and its logkind overwritten afterwards. In the reverse
        // order the copy would wipe out the type that the later switches depend on. If the mail is
        // not found, the previous record and type remain.
        m_stDirectGetMailBoxInfo = *mail->GetInfo();
        m_stDirectGetMailBoxInfo.logkind = type;
    }
}

// Starts the effect for the remembered type, so DirectGetCommonFunc has to have stored a record
// first. Types without a case do nothing.
void cGlobal::DirectGetForGoods() {
    switch (getDirectRewardType()) {
        case 18:
            ScriptServices().DirectGetEffectForGoodsTutorialReward();
            break;
        case 33:
            SocialServices().DirectGetEffectForGoodsFriendBaseScene();
            break;
        case 58: {
            gfx::Node* popup = cPopUpManager::sharedClass()->getChildBySequence(popup_sequence_lobby_lucky_bonus_popup);
            // The popup may be registered with the popup manager or sit directly in the scene's
            // popup layer, so the second place is tried when the first has none.
            if (!popup) popup = PopupLayerChild(kTagLuckyBonusPopup);
            ShopServices().DirectGetEffectForGoodsLuckyBonus(popup);
            break;
        }
        case 70:
            ShopServices().DirectGetEffectForGoodsLevelUp(Scenes()->GetSceneBase(SCENE_GAMERESULT));
            break;
        case 90:
            // The bonus-time wait is released only while the result scene is the current one.
            // Elsewhere this type has no effect.
            if (Scenes()->getCurSceneID() == SCENE_GAMERESULT) {
                cSceneBase* result = Scenes()->GetSceneBase(SCENE_GAMERESULT);
                InGameServices().setPlayBonusTimeRewardWait(result ? result->getChildByTag(kTagResultView) : nullptr,
                                                            false);
            }
            break;
        case 95:
            ItemServices().DirectGetEffectForGoodsCubeRewardPopup();
            break;
        case 133:
            // Leaves story mode only from a special stage that is not being played as an episode
            // quest.
            if (StoryModeServices().IsSpecialStageMode() && !StoryModeServices().IsEpisodeQuestMode())
                StoryModeServices().SetStoryModeExit(0, StoryModeServices().GetStoryModePlayStage(), kStoryExitDirectReward,
                                                     false);
            break;
        case 140:
            StoryModeServices().DirectGetEffectForGoodsWorldReward(PopupLayerChild(kTagWorldRewardPopup));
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
    // The popup outlives this call and may outlive this object (a script's own): its close goes to the process's
    // global state.
    gfx::Node* popup = layer ? ShopServices().createDirectGetGoodsPopup([](gfx::Node* sender) {
        if (cGlobal* global = cSingleton<cGlobal>::getInstance()) global->CallbackDirectGet(sender);
    })
                             : nullptr;
    // The popup is created only when a layer exists, so passing this test also proves that layer
    // is not null.
    if (!popup) return;
    layer->addChild(popup);
}

// The step after an effect has ended. It ignores the sender and goes by the remembered type,
// handing most types back to the service that played their effect.
void cGlobal::CallbackDirectGet(gfx::Node*) {
    const int type = getDirectRewardType();
    switch (type) {
        case 18:
            ScriptServices().DirectGetProcTutorialReward();
            break;
        case 33:
            SocialServices().DirectGetProcFriendBaseScene();
            break;
        case 70:
            ShopServices().DirectGetProcLevelUp(Scenes()->GetSceneBase(SCENE_GAMERESULT));
            break;
        case 90:
        case 149:
            // These two types are continued here directly: the same type is passed on, so the
            // chain takes its next mail of that type or ends.
            DirectGetCommonFunc(type);
            break;
        case 95:
            ItemServices().DirectGetProcCubeRewardPopup();
            break;
        case 140:
            StoryModeServices().DirectGetProcWorldReward(PopupLayerChild(kTagWorldRewardPopup));
            break;
        default:
            break;
    }
}
