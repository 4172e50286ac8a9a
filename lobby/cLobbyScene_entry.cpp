// @file The lobby's entry and reconnect steps that reach other parts of the client: the first-entry reports,
// the cube queue, the controller navigation, tutorials, offers, the reveal clean-up, the messenger invite,
// the reserved special stage, the guide and lucky-bonus popups after a reconnect, and the social menu.
#include "lobby/cLobbyScene.h"

#include <string>

#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "data/cInventory.h"
#include "rules/TarnelItemRecords.h"
#include "host/engine/UserDefault.h"
#include "items/V49ChestOpenPopup.h"
#include "items/magicBeanLayer.h"
#include "lobby/cGNBManager.h"
#include "lobby/cGNB_BottomUI.h"
#include "lobby/cGNB_TopUI.h"
#include "lobby/cLobbyLeftMenu.h"
#include "net/cNet.h"
#include "platform/AchievementManager.h"
#include "platform/MatManager.h"
#include "platform/TovikLogAPI.h"
#include "platform/cKZOSSocial.h"
#include "progress/cLevelupRewardBalloon.h"
#include "progress/cTotalGuidePopup.h"
#include "room/cPlayBar.h"
#include "script/CScriptMgr.h"
#include "shop/cGrowPackageItemView.h"
#include "shop/cShopDiaTicketPopup.h"
#include "shop/smartPurchasingGuidance.h"
#include "social/cGiftScene.h"
#include "social/cMailBox.h"
#include "story/CStoryModeWorldMap.h"
#include "ui/CCQ7CharacterToken.h"
#include "ui/CCQ7MenuItemSpriteEx.h"
#include "ui/CCQ7SpriteACT.h"
#include "ui/DPADController_JSON.h"
#include "ui/cPopUpManager.h"
#include "ui/cQ7UiLayer.h"
#include "ui/cUiPopupLayer.h"

namespace {

cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }
// Action tag on the token slot. While an action with this tag runs there, replayToken leaves the
// token alone.
constexpr int kTokenEntryAction = 1001;
constexpr int kTagLuckyBonus = 120;
// Serves both offers in showVisitOffers: the exact visit for the grow package and the first visit
// of the reward balloon's range. Changing it moves both.
constexpr int kGrowPackVisit = 2;
constexpr int kLastRewardBalloonVisit = 9;

}  // namespace

void cLobbyScene::reportFirstLobbyEntry() {
    cCallTrace::record("cLobbyScene::reportFirstLobbyEntry");
    cGlobal* g = global();
    MatManager::getInstance()->onTutorialComplete(g->getloginUUID(), g->getFacebookID(), g->getGoogleplusID(),
                                                  g->getGamecenterID());
    TovikLogAPI::getInstance()->FirstLobbyIn();
}

// Does nothing when the player UI, its slot or the cube layer is missing; the lobby then simply
// has no cube queue.
void cLobbyScene::addCubeQueueLayer() {
    cCallTrace::record("cLobbyScene::addCubeQueueLayer");
    gfx::Node* host = m_pPlayerUI ? m_pPlayerUI->getControl("<layer>acc") : nullptr;
    if (!host) return;
    magicBeanLayer* cubes = magicBeanLayer::create("spr/Inventory_Cube.q7spr", "new_cube");
    if (!cubes) return;
    const gfx::Size& box = host->getContentSize();
    const gfx::Size& content = cubes->getContentSize();
    // Half of the spare room on each axis. A host 200 wide with content 80 wide gives x = 60;
    // content wider than the host gives a negative offset.
    cubes->setPosition(gfx::Vec2((box.width - content.width) / 2, (box.height - content.height) / 2));
    host->addChild(cubes);
}

void cLobbyScene::activateNavigation() {
    cCallTrace::record("cLobbyScene::activateNavigation");
    if (DPADGroup* main = getDPADInterfaceByName("main")) {
        main->setEnabled(true);
        main->updateButtonList(this);
    }
    if (DPADGroup* left = getDPADInterfaceByName("leftmenu")) {
        // The left group follows the open state of the menu, so a closed menu cannot take
        // controller input. Its button list is rebuilt only while the menu is open and can supply
        // controls by name.
        left->setEnabled(cLobbyLeftMenu::s_isOpen);
        auto* menu = dynamic_cast<DPAD_interfaceGetControName*>(cLobbyLeftMenu::get());
        if (cLobbyLeftMenu::s_isOpen && menu) left->updateButtonList(menu);
    }
}

void cLobbyScene::startReservedInGameTutorial(int id) {
    cCallTrace::recordCall("cLobbyScene::startReservedInGameTutorial", std::to_string(id));
    if (cSceneManager* scenes = cSingleton<cSceneManager>::getInstance()) scenes->GotoIngameTutorial(id);
}

bool cLobbyScene::hasPendingContentPopup() {
    CScriptMgr* script = CScriptMgr::getInstance();
    return script && script->isContentPopupListPending();
}

bool cLobbyScene::showPurchasePopup() {
    return cSingleton<smartPurchasingGuidance>::sharedClass()->checkShowPurchasePopup(-1, 1);
}

// Two independent offers chosen by the lobby visit counter. On visit 2 both may appear, on visits
// 3 to 9 only the balloon, and on other visits neither.
void cLobbyScene::showVisitOffers() {
    cCallTrace::recordCall("cLobbyScene::showVisitOffers", std::to_string(m_enterCount));
    cGlobal* g = global();
    if (m_enterCount == kGrowPackVisit) {
        gfx::UserDefault* settings = gfx::UserDefault::getInstance();
        const int level = static_cast<int>(g->GetMyLevel());
        const int stored = settings->getIntegerForKey("growpack", 0);
        // The stored number is the level at which the package was last offered, with 0 for never.
        // Stored 5 at level 5 shows nothing; stored 5 at level 6 offers again, provided the
        // package is still available.
        if ((stored == 0 || stored != level) && g->IsShowGrowPackage()) {
            // Saved and flushed before the view opens, so the same level does not bring the offer
            // back.
            settings->setIntegerForKey("growpack", level);
            settings->flush();
            cGrowPackageItemView::show(g->GetCanBuyPackageStockId());
        }
    }
    if (m_enterCount >= kGrowPackVisit && m_enterCount <= kLastRewardBalloonVisit) {
        cGNBManager* bars = cSingleton<cGNBManager>::getInstance();
        cGNB_TopUI* top = bars ? bars->GetTopUI() : nullptr;
        // A missing bar manager, top bar or anchor layer ends in null here, and the balloon is
        // skipped without further effect.
        auto* hand = top ? dynamic_cast<CCQ7Layer*>(top->getControl("<layer>eft_lobby_bg_infor_hand")) : nullptr;
        if (hand) cLevelupRewardBalloon::show(hand, 1, 0.0f);
    }
}

void cLobbyScene::cleanUpRevealLeftOvers() {
    cCallTrace::record("cLobbyScene::cleanUpRevealLeftOvers");
    V49ChestOpenPopup::checkSullage();
}

void cLobbyScene::sendPendingMessengerInvite() {
    cCallTrace::record("cLobbyScene::sendPendingMessengerInvite");
    cGlobal* g = global();
    if (!g->getIsBFriendInvite()) return;
    cSingleton<cNet>::sharedClass()->SendCS_ADD_BOOKMARKFRIEND(g->getBFriendInviteCsCode(), -1, true);
}

void cLobbyScene::openStorySpecialStageIfReserved() {
    // Value 7 is the reservation this step waits for; other values belong to other uses of the
    // field and are left untouched.
    if (CStoryModeWorldMap::s_iMapOpenEffectKind != 7) return;
    cGNBManager* bars = cSingleton<cGNBManager>::getInstance();
    if (cGNB_BottomUI* bottom = bars ? bars->GetBottomUI() : nullptr) bottom->OnCommandPlay();
    // The play bar pointer is read only after the play command has run, so a bar that comes into
    // being during that command is used as well.
    if (cPlayBar::Bar) cPlayBar::Bar->OnCommandStorySpecialStageMode(true);
    // Clears the reservation, also when a bar was missing, so the next call does not open the
    // stage again.
    CStoryModeWorldMap::s_iMapOpenEffectKind = 0;
}

void cLobbyScene::stopMailboxCleanUp() {
    cCallTrace::record("cLobbyScene::stopMailboxCleanUp");
    cSingleton<cMailBox>::sharedClass()->stopScheduleCleanMailboxList();
}

void cLobbyScene::reopenGuideAfterReconnect() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    // The guide is reopened only in the lobby. In another scene the popup layer is not even
    // searched.
    if (!scenes || scenes->getCurSceneID() != SCENE_LOBBY) return;
    cUiPopupLayer* layer = getPopupLayer();
    auto* guide = layer ? dynamic_cast<cTotalGuidePopup*>(layer->getChildByTag(cTotalGuidePopup::kTag)) : nullptr;
    if (!guide) return;
    // The existing web views are removed first, so the tab is reopened without them.
    guide->RemoveAllWebView();
    guide->reopenCurrentMainTab();
}

void cLobbyScene::closeLuckyBonusAfterReconnect() {
    // The popup can live in two places, matching the two ways CheckToVisibleLuckyBonus adds it:
    // the popup queue, or the popup layer under its tag. The queue is asked first.
    gfx::Node* popup = gPopMgr ? gPopMgr->getChildBySequence(popup_sequence_lobby_lucky_bonus_popup) : nullptr;
    cUiPopupLayer* layer = getPopupLayer();
    if (!popup && layer) popup = layer->getChildByTag(kTagLuckyBonus);
    if (!popup) return;
    // The chest popup has to forget this node before it is removed, otherwise it would keep a
    // close target that no longer exists.
    if (V49ChestOpenPopup::isAlive) V49ChestOpenPopup::isAlive->removeCloseTarget(popup);
    // The pointer comparison finds out who owns the popup. A queued one must leave through the
    // manager so that its sequence entry goes too; one on the layer is detached directly.
    if (gPopMgr && gPopMgr->getChildBySequence(popup_sequence_lobby_lucky_bonus_popup) == popup) {
        gPopMgr->removeBySequence(popup_sequence_lobby_lucky_bonus_popup);
    } else {
        popup->removeFromParentAndCleanup(true);
    }
}

bool cLobbyScene::isGiftScene(gfx::Node* node) { return cGiftScene::isGiftScene(node); }

// A sender that is null or not this button type counts as a normal press.
bool cLobbyScene::isLongPress(gfx::Node* sender) {
    auto* button = dynamic_cast<CCQ7MenuItemSpriteEx*>(sender);
    return button && button->getIsLongTouch();
}

void cLobbyScene::replayToken() {
    cCallTrace::record("cLobbyScene::replayToken");
    gfx::Node* slot = m_pPlayerUI ? m_pPlayerUI->getControl("<layer>token") : nullptr;
    auto* token = slot ? dynamic_cast<CCQ7CharacterToken*>(slot->getChildByTag(kTagToken)) : nullptr;
    // Replaying is refused while the entry action or an earlier animation runs, so a repeated tap
    // cannot restart it midway. A token that was found also proves that slot is not null.
    if (!token || slot->getActionByTag(kTokenEntryAction) || m_tokenAnimating) return;
    resetTokenCache();
    setPlayerToken();
    // Looks the token up again by tag, because setPlayerToken may have put another node into the
    // slot.
    playTokenAnimation();
}

void cLobbyScene::playTokenAnimation() {
    cCallTrace::record("cLobbyScene::playTokenAnimation");
    gfx::Node* slot = m_pPlayerUI ? m_pPlayerUI->getControl("<layer>token") : nullptr;
    auto* token = slot ? dynamic_cast<CCQ7CharacterToken*>(slot->getChildByTag(kTagToken)) : nullptr;
    CCQ7SpriteACT* sprite = token ? token->getTokenSpr() : nullptr;
    if (!sprite) return;
    // Stays set until the end callback clears it; replayToken reads it as its lock.
    m_tokenAnimating = true;
    // Looping must be off for this pass, since the unlock depends on the animation reaching its
    // end.
    sprite->aniSetPlayLoop(false);
    sprite->aniSetCurrentTime(0);
    sprite->playAnimation();
    // The callback writes to a scene member after this method has returned. The counted reference
    // keeps the scene alive for as long as the sprite holds the callback.
    gfx::RefPtr<cLobbyScene> keep(this);
    sprite->setPlayEndCallback([keep](CCQ7Sprite* done) {
        keep->m_tokenAnimating = false;
        // After the single pass the sprite goes back to looping as its resting state.
        done->aniSetPlayLoop(true);
        done->playAnimation();
    });
}

void cLobbyScene::showDiaTicketPopup() {
    cCallTrace::record("cLobbyScene::showDiaTicketPopup");
    cGlobal* g = global();
    cInventory* inventory = g->getInventory();
    // The player is needed only for the preselection; without one the popup still opens with
    // nothing selected.
    cPlayer* me = g->GetMyPlayerInfo();
    if (!inventory) return;
    cInventory::ItemRows products;
    inventory->getShopListByCategory(kDiaTicketShopCategory, products, true);
    // The popup is given at most two products, in the order the inventory returned them. Trimming
    // comes before the search, so the selected index always refers to a product that is passed on.
    if (products.size() > 2) products.resize(2);
    // -1 stands for no selection. If two rows carry the player's ticket item, the later index
    // wins.
    int selected = -1;
    for (size_t i = 0; i < products.size(); ++i)
        if (me && products[i] && products[i]->itemInfoUID == me->getDiaTicketItemUid()) selected = static_cast<int>(i);
    cShopDiaTicketPopup::show(products, selected);
}

void cLobbyScene::showPlatformAchievements() {
    cCallTrace::record("cLobbyScene::showPlatformAchievements");
    cSingleton<AchievementManager>::sharedClass()->ShowAchievement();
}

void cLobbyScene::showPlatformLeaderboard() {
    cCallTrace::record("cLobbyScene::showPlatformLeaderboard");
    cSingleton<AchievementManager>::sharedClass()->ShowDefaultLeaderboard();
}

void cLobbyScene::connectOSSocial() {
    cCallTrace::record("cLobbyScene::connectOSSocial");
    cKZOSSocial::connect(0);
}
