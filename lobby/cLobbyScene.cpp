// @file The lobby scene: life cycle, commands, refresh kinds and the state kept across visits.
#include "lobby/cLobbyScene.h"

#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cOption.h"
#include "core/cPreLoadManager.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "host/engine/Event.h"
#include "host/engine/UserDefault.h"
#include "lobby/cGNBManager.h"
#include "lobby/cGNB_BottomUI.h"
#include "lobby/cLobbyLeftMenu.h"
#include "room/cMatchModeScene.h"
#include "room/cPlayBar.h"
#include "script/CScriptMgr.h"
#include "shop/smartPurchasingGuidance.h"
#include "social/cMailBox.h"
#include "text/cUtil.h"
#include "ui/cMessageBox.h"
#include "ui/cNavigationSystem.h"
#include "ui/cPopUpManager.h"
#include "ui/cQ7UiLayer.h"
#include "ui/cUiPopupLayer.h"

namespace {

constexpr int kKeyBack = 6;
constexpr int kTagDiaTicketPopup = 344;
constexpr int kTagSocialMenu = 134;
constexpr int kTagLeftMenu = 245;
constexpr int kTagGiftBox = 124;
// clearChildren sweeps this tag range, which covers the left menu (245) and the social menu (134).
// A child of the scene with a tag outside it has to be removed separately, as clearOtherUI does
// with 87.
constexpr int kFirstOwnChildTag = 104;
constexpr int kLastOwnChildTag = 253;
constexpr const char* kEventNoticeKey = "checkEventNotice";

cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }
cSceneManager* scenes() { return cSingleton<cSceneManager>::sharedClass(); }

}  // namespace

cLobbyScene::~cLobbyScene() { ClearSpDataQueue(); }

bool cLobbyScene::init() {
    if (!cSceneBase::init()) return false;
    m_sPlusCard = false;
    m_allRankMySort = true;
    m_allRankListAdd = false;
    m_allRankListIsUp = false;
    // StartScene counts up from here, so the value is 1 during the first visit; the entry sound
    // and showEntryOffers depend on that.
    m_enterCount = 0;
    m_nLastListNumber = 0;
    m_dailyItem = nullptr;
    m_checkQuiescence = false;
    m_autoPlayResult = USER_AUTOPLAY_HISTORY{};
    m_pPlayerUI = nullptr;
    resetTokenCache();
    m_showEventKind = -1;
    return true;
}

// Assigning a fresh value resets every field at once, including fields added to the struct later.
void cLobbyScene::resetTokenCache() { m_displayTokenInfo = standTokenInfo{}; }

// Carries over what should survive when one lobby object replaces another. The visit count and the
// token cache are not among the copied fields. The popup queue is copied, so the other scene keeps
// its own entries. Returns 1 when copied and 0 for null.
int cLobbyScene::RestoreScene(cLobbyScene* other) {
    if (!other) return 0;
    m_willShowSPointTag = other->m_willShowSPointTag;
    m_sPlusCard = other->m_sPlusCard;
    m_allRankMySort = other->m_allRankMySort;
    m_allRankListAdd = other->m_allRankListAdd;
    m_allRankListIsUp = other->m_allRankListIsUp;
    m_willShowFriendKind = other->m_willShowFriendKind;
    m_willShowFriendUid = other->m_willShowFriendUid;
    m_willShowHighScore = other->m_willShowHighScore;
    m_QueueSpPopup = other->m_QueueSpPopup;
    m_autoPlayResult = other->m_autoPlayResult;
    m_suppressEventNotice = other->m_suppressEventNotice;
    return 1;
}

// --- life cycle ---

void cLobbyScene::StartScene() {
    // The count stops at its maximum instead of growing without end, so it cannot overflow.
    if (m_enterCount < kMaxEnterCount) ++m_enterCount;
    m_suppressEventNotice = false;
    m_nLastListNumber = 0;
    resetTokenCache();
    m_showEventKind = -1;
    buildBaseUI("spr/bg.q7spr", "bg", true, true, false, nullptr);
    cGlobal* g = global();
    g->setUpdateGiftListTime(10.0f);
    cUtil::SendThreeDayReconnentPush();
    preLoadResource();
    buildLobbyPlayer();
    setLobbyPlayer();
    setOtherUI();
    showAutoPlayResult();
    RefreshLastWeekRank();
    initSocialMenu();
    showEventTimeoutBox();
    cMailBox* mail = cSingleton<cMailBox>::sharedClass();
    mail->receiveMailboxLimitDateListInLobby();
    mail->startScheduleCleanMailboxList();
    // The key is absent before the first visit, so the default false triggers the report. It is
    // flushed at once so that a later start finds it set; the flag is written after the report, so
    // an abort in between means the report is made again.
    if (gfx::UserDefault* settings = gfx::UserDefault::getInstance(); !settings->getBoolForKey("FirstInLobby", false)) {
        reportFirstLobbyEntry();
        settings->setBoolForKey("FirstInLobby", true);
        settings->flush();
    }
    // The player UI or its control can be missing, in which case the cube queue is left out.
    if (m_pPlayerUI && m_pPlayerUI->getControl("<layer>acc")) addCubeQueueLayer();
    // The lambda holds a raw `this`. EndScene stops it through the same key, so the two uses of
    // kEventNoticeKey must stay in step.
    schedule([this](float) { checkEventNotice(); }, 1.0f, kEventNoticeKey);
    buildFloatingEventBanner();
    ShowPlayBonusInfo();
    setVIPIcon();
}

void cLobbyScene::onEnterTransitionDidFinish() {
    cSceneBase::onEnterTransitionDidFinish();
    setLeftEventMenu();
    activateNavigation();
    // With a run parameter the entry ends here: the left menu and navigation are ready, but no
    // tutorial, popup or offer follows.
    if (cUtil::GetRunParam()) return;
    // Zero and above is a reservation, -1 means none. It is reset after starting so that the next
    // lobby entry does not start it again, and the return keeps popups and offers away from the
    // tutorial.
    if (cMatchModeScene::s_iReserveDotoInGameTutorial >= 0) {
        startReservedInGameTutorial(cMatchModeScene::s_iReserveDotoInGameTutorial);
        cMatchModeScene::s_iReserveDotoInGameTutorial = -1;
        return;
    }
    CScriptMgr* script = CScriptMgr::getInstance();
    // A pending content popup takes precedence; the script check runs only when there is none. If
    // a script is already in use, neither happens.
    if (script && !script->GetUseOutGameScript()) {
        if (hasPendingContentPopup()) {
            checkPhaseContentPopup();
        } else {
            script->checkPlayOutGameScript();
        }
    }
    // Read only now because the script check above may just have started a tutorial. The
    // attendance popups are then taken out before activatePopupManager below, so that it does not
    // find them.
    const bool tutorial = script && script->isTutorialRunning();
    if (tutorial) {
        if (gPopMgr) {
            gPopMgr->removeBySequence(popup_sequence_lobby_attendance_event);
            gPopMgr->removeBySequence(popup_sequence_lobby_attendance_event_multi_week);
        }
    } else {
        checkLuckyBonusFromLeftMenu();
    }
    if (gPopMgr) gPopMgr->activatePopupManager();
    cGlobal* g = global();
    g->EventNotice(this, g->getEventNearEndKind());
    // Played on the first visit only, since StartScene has already raised the count to 1.
    if (m_enterCount == 1) cSingleton<cSoundManager>::sharedClass()->PlaySE(62, false);
    showEntryOffers(tutorial);
    cleanUpRevealLeftOvers();
    if (!tutorial) sendPendingMessengerInvite();
    openStorySpecialStageIfReserved();
}

void cLobbyScene::EndScene() {
    cSceneBase::EndScene();
    // Kind -1 is passed in place of the near-end kind given on entry; clearOtherUI later stores
    // the same -1 as the notice kind.
    global()->EventNotice(this, -1);
    ClearSpDataQueue();
    clearOtherUI();
    // This also nulls m_pPlayerUI, so steps that need the player UI must come before it.
    clearChildren();
    stopMailboxCleanUp();
    unschedule(kEventNoticeKey);
}

void cLobbyScene::ReconnectAfterProcess() {
    cCallTrace::record("cLobbyScene::ReconnectAfterProcess");
    reopenGuideAfterReconnect();
    closeLuckyBonusAfterReconnect();
    if (cUiPopupLayer* layer = getPopupLayer()) layer->removeChildByTag(47, true);
    // Both kinds return to -1, the value they have when no notice is up, and the hot-time layer is
    // hidden to match. The left menu and the banner are then built anew.
    global()->setNoticeKind(-1);
    m_showEventKind = -1;
    if (m_pPlayerUI) {
        if (gfx::Node* hot = m_pPlayerUI->getControl("<layer>m_hot_time")) hot->setVisible(false);
    }
    setLeftEventMenu();
    buildFloatingEventBanner();
}

void cLobbyScene::onKeyReleased(int keyCode, gfx::Event* event) {
    if (keyCode != kKeyBack) return;
    // Four stages: the scene's own back handling, then the message box block, then the play bar,
    // then the terminate question. With the play bar shown, the first press hides it and the next
    // one brings up the question.
    if (!_keyBackClicked()) {
        if (!global()->getBlockMsgBox()) {
            if (cPlayBar::isShown()) {
                cPlayBar::hide();
            } else {
                cMessageBox::ShowMessageBoxTerminate();
            }
        }
    }
    // These two run for every back press, handled or not; stopping the event keeps it from
    // reaching further listeners.
    cSceneBase::onKeyReleased(keyCode, event);
    if (event) event->stopPropagation();
}

CCQ7UILayer* cLobbyScene::getUILayer() { return m_pPlayerUI; }

void cLobbyScene::refresh(eVantorDataType kind, void* data) {
    // Kinds 0, 2 and 3 update the player parts whatever scene is current, while 6, 32 and 45 act
    // only when the lobby is the current scene.
    const bool shown = scenes()->getCurSceneID() == SCENE_LOBBY;
    switch (static_cast<int>(kind)) {
    case 0:
        setLobbyPlayer();
        break;
    case 2:
        setLobbyPlayer();
        RefreshLastWeekRank();
        break;
    case 3:
        setPlayerInfo();
        break;
    case 6:
        if (!shown) break;
        setVIPIcon();
        if (cUiPopupLayer* layer = getPopupLayer()) layer->removeChildByTag(kTagDiaTicketPopup, true);
        break;
    case 7:
        // For this kind `data` must point to an int64_t; null is passed on as 0. The menu item is
        // refreshed in any scene, the banner only in the lobby.
        refreshLeftMenuItem(data ? *static_cast<const int64_t*>(data) : 0);
        if (shown) buildFloatingEventBanner();
        break;
    case 32:
        if (shown) buildFloatingEventBanner();
        break;
    case 42:
        showMailboxReceiveEffect(data);
        break;
    case 44:
        // Accepted without any action, like the default.
        break;
    case 45:
        if (shown) rebuildLeftMenuList();
        break;
    default:
        break;
    }
}

// --- screen parts ---

void cLobbyScene::preLoadResource() {
    static const char* const kFiles[] = {"spr/largeCardBg.q7spr", "spr/LuckyItem.q7spr", "spr/Store_Goods.q7spr",
                                         "spr/Store_Dice.q7spr",  "spr/frame.q7spr",     "spr/btn_01.q7spr",
                                         "spr/image.q7spr",       "spr/gnb.q7spr"};
    cPreLoadManager* preload = cSingleton<cPreLoadManager>::sharedClass();
    for (const char* file : kFiles) preload->AddPreLoad(file, 1);
}

void cLobbyScene::RemovePopup() {
    // These are direct children of the scene, not of the popup layer. The removal runs on entry
    // through setOtherUI and on leaving through clearOtherUI.
    for (int tag : {115, 116, 118, 129, 119}) removeChildByTag(tag, true);
}

void cLobbyScene::setOtherUI() {
    RemovePopup();
    cGlobal* g = global();
    g->DeleteAllPrevScene();
    g->setCurVerifyKey(0);
}

void cLobbyScene::clearOtherUI() {
    RemovePopup();
    removeChildByTag(kTagBuffTicker, true);
    // Tag 87 lies below the range clearChildren sweeps, so it has to be removed here.
    removeChildByTag(87, true);
    cGlobal* g = global();
    // Cleared so that the global object, which outlives this scene's children, does not keep
    // pointing at a removed node.
    g->setNoticeNode(nullptr);
    g->setNoticeKind(-1);
}

void cLobbyScene::clearChildren() {
    // Several children may share a tag and one call removes a single child, so each tag is
    // repeated until none is left.
    for (int tag = kFirstOwnChildTag; tag <= kLastOwnChildTag; ++tag) {
        while (getChildByTag(tag)) removeChildByTag(tag, true);
    }
    // The null checks on this pointer elsewhere then skip their work instead of touching a removed
    // layer.
    m_pPlayerUI = nullptr;
}

void cLobbyScene::initSocialMenu() {
    if (!m_pPlayerUI) return;
    if (gfx::Node* apple = m_pPlayerUI->getControl("<btn>apple")) apple->setVisible(false);
    if (gfx::Node* google = m_pPlayerUI->getControl("<btn>google")) google->setVisible(true);
}

void cLobbyScene::checkPhaseContentPopup() {
    CScriptMgr* script = CScriptMgr::getInstance();
    // Returning before the setting is read keeps it for a later call. Otherwise it is used up:
    // cleared and flushed first, then type 7 is marked new, so one stored flag gives one mark.
    if (script && script->GetUseOutGameScript()) return;
    gfx::UserDefault* settings = gfx::UserDefault::getInstance();
    if (!settings->getBoolForKey("PHASE_STORYMODE_STAGE", false)) return;
    settings->setBoolForKey("PHASE_STORYMODE_STAGE", false);
    settings->flush();
    global()->SetIsNewToType(7, true);
}

gfx::Node* cLobbyScene::GetGiftBox() {
    cUiPopupLayer* layer = getPopupLayer();
    gfx::Node* box = layer ? layer->getChildByTag(kTagGiftBox) : nullptr;
    // The tag alone does not prove the node is the gift box, so its kind is checked as well.
    return box && isGiftScene(box) ? box : nullptr;
}

void cLobbyScene::removeEventNotice(gfx::Node* node) {
    if (node) node->removeFromParentAndCleanup(true);
}

void cLobbyScene::UpdateState() {
    cOption* option = global()->getOption();
    if (option && option->getLobbyLuckyItemMaxEnhanceAlert()) option->setLobbyLuckyItemMaxEnhanceAlert(false);
}

void cLobbyScene::PushSpData(int type, int value) { m_QueueSpPopup.push({type, value}); }

// Takes entries in the order they were pushed; an empty queue gives a default entry, so callers
// need not test first.
cLobbyScene::QueSpPopupData cLobbyScene::PopSpData() {
    if (m_QueueSpPopup.empty()) return QueSpPopupData{};
    QueSpPopupData front = m_QueueSpPopup.front();
    m_QueueSpPopup.pop();
    return front;
}

void cLobbyScene::ClearSpDataQueue() { m_QueueSpPopup = {}; }

// Uses up a whole entry but returns only its type; the value is dropped. After pushes of types 3
// and 5, two calls give 3 and then 5.
int cLobbyScene::procSPointExpType() { return PopSpData().spointExpType; }

// --- commands ---

void cLobbyScene::OnCommand(gfx::Node* sender, void* command) {
    const char* name = static_cast<const char*>(command);
    if (!name) return;
    // A null name has returned by now, so it makes no sound, unlike in OnCommandSocialPlus, where
    // the sound comes first.
    cSingleton<cSoundManager>::sharedClass()->PlaySE(7, false);
    if (CScriptMgr* script = CScriptMgr::getInstance()) script->onCommand(name);
    const std::string cmd = name;
    if (cmd == "<btn>token") {
        // A long press asks for the player's own friend info, and only if the player record
        // exists; a short tap replays the token.
        if (isLongPress(sender)) {
            cPlayer* me = global()->GetMyPlayerInfo();
            if (me) cUtil::checkAskFriendInfo(me->getUserUid(), -1);
        } else {
            replayToken();
        }
    } else if (cmd == "<btn>rank") {
        // The tab must be stored before the scene change, because the ranking scene reads it on
        // starting. The dice command below keeps the same order.
        setRankSceneTab(3);
        scenes()->ChangeScene(SCENE_RANKBASE);
    } else if (cmd == "<btn>google") {
        ShowSocialMenu("menu_googleplus");
    } else if (cmd == "<btn>apple") {
        ShowSocialMenu("menu_gamecenter");
    } else if (cmd == "<btn>VIP") {
        showDiaTicketPopup();
    } else if (cmd == "<btn>blank") {
        showVIPDescriptionBalloon();
    } else if (cmd == "<btn>dice") {
        setNavigationOption(26, "Dice");
        scenes()->ChangeScene(SCENE_MYITEMMAIN);
    }
}

void cLobbyScene::OnCommandStart() { scenes()->ChangeScene(SCENE_MATCHMODE); }

void cLobbyScene::OnCommandInventory() { scenes()->ChangeScene(SCENE_MYITEMMAIN); }

void cLobbyScene::OnCommandSocialPlus(gfx::Node*, void* command) {
    const char* name = static_cast<const char*>(command);
    cSingleton<cSoundManager>::sharedClass()->PlaySE(7, false);
    if (!name) return;
    if (CScriptMgr* scripts = CScriptMgr::getInstance()) scripts->onCommand(name);
    const std::string cmd = name;
    if (cmd == "<btn>achievement") {
        showPlatformAchievements();
    } else if (cmd == "<btn>leaderboard") {
        showPlatformLeaderboard();
    }
}

void cLobbyScene::ShowSocialMenu(const char* multiScene) {
    // Without a stored ID the tap only starts the connection and opens no menu. This holds for
    // both the google and the apple button.
    if (global()->getGoogleplusID().empty()) {
        connectOSSocial();
        return;
    }
    // Removing the old menu first keeps repeated taps from stacking menus.
    removeChildByTag(kTagSocialMenu, true);
    CCQ7UILayer* menu = CCQ7UILayer::simpleUI("spr/lobby.q7spr", multiScene);
    if (!menu) return;
    menu->setCommandTarget(this, &cLobbyScene::OnCommandSocialPlus);
    addChild(menu, 1, kTagSocialMenu);
}

void cLobbyScene::setLeftEventMenu() {
    // The menu is looked for both on the scene and on the player UI, and removed from each before
    // building. That makes repeated calls, as after a reconnect, leave one menu.
    removeChildByTag(kTagLeftMenu, true);
    if (m_pPlayerUI) m_pPlayerUI->removeChildByTag(kTagLeftMenu, true);
    buildLeftMenu();
}

gfx::Node* cLobbyScene::_getMainUIButtonNode(const char* name) {
    if (!name) return nullptr;
    const std::string wanted = name;
    if (wanted == "@LEFTMENU|open") return leftMenuButton(true);
    if (wanted == "@LEFTMENU|close") return leftMenuButton(false);
    return nullptr;
}

// --- stand-ins of later families ---

void cLobbyScene::showEntryOffers(bool tutorial) {
    smartPurchasingGuidance* guidance = cSingleton<smartPurchasingGuidance>::sharedClass();
    // From the second visit on, a package above 0 shows its guidance and ends the offers, even
    // during a tutorial. On the first visit this step is skipped.
    if (m_enterCount > 1) {
        if (const int package = guidance->getSuccessPackage(10); package > 0) {
            guidance->showPurchasingGuidance(package, SCENE_LOBBY);
            return;
        }
    }
    // During a tutorial showPurchasePopup is not even called. When it returns true it has taken
    // this visit's place and the visit offers stay away.
    if (tutorial || showPurchasePopup()) return;
    showVisitOffers();
}
void cLobbyScene::setRankSceneTab(int tab) {
    // The ranking scene takes its opening tab from its navigation option when it starts.
    cSingleton<cNavigationSystem>::sharedClass()->setSceneOptionData(SCENE_RANKBASE, tab);
}
void cLobbyScene::setNavigationOption(int scene, const char* value) {
    cSingleton<cNavigationSystem>::sharedClass()->setSceneOptionData(scene, value);
}


