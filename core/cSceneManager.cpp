// @file The scene manager: registry, scene change with its checks and hooks, reservations, restart, exit, Back key.
#include "core/cSceneManager.h"

#include <cstdlib>
#include <utility>

#include "clan/cClanHomeScene.h"
#include "clan/cClanMainScene.h"
#include "core/IInGameServices.h"
#include "core/ILobbyServices.h"
#include "core/IPlatformServices.h"
#include "core/IProgressServices.h"
#include "core/IRoomServices.h"
#include "core/IScriptServices.h"
#include "core/ISocialServices.h"
#include "core/IStoryModeServices.h"
#include "core/cGlobal.h"
#include "core/cIntroScene.h"
#include "core/cLog.h"
#include "core/cPreLoadManager.h"
#include "core/cRestartScene.h"
#include "core/cSceneBase.h"
#include "core/cSoundManager.h"
#include "core/cVantorSlideTransition.h"
#include "core/cZoneManager.h"
#include "data/cRoom.h"
#include "host/engine/Actions.h"
#include "host/engine/Director.h"
#include "host/engine/GLView.h"
#include "host/engine/Scheduler.h"
#include "host/render/Q7FileUtils.h"
#include "host/render/Q7Sprite.h"
#include "ingame/scene/CSceneGame.h"
#include "ingame/scene/cGameResultScene.h"
#include "ingame/scene/cInGameLoadingScene.h"
#include "items/cCharacterCreateSceneV49.h"
#include "items/cCubeMessage.h"
#include "items/cMyItemMain.h"
#include "lobby/cLobbyScene.h"
#include "lobby/cLoginScene.h"
#include "lobby/cPatchScene.h"
#include "net/PatchManager.h"
#include "net/cNet.h"
#include "net/cReConnectScene.h"
#include "net/cStaticScheduler.h"
#include "progress/cCollectionAchievementScene.h"
#include "progress/cPuzzleScene.h"
#include "room/cMatchModeScene.h"
#include "room/cRankScene.h"
#include "room/cRoomScene.h"
#include "shop/cGachaScene.h"
#include "social/cFriendBaseScene.h"
#include "story/CStoryModeWorldMap.h"
#include "text/CLocalizeManager.h"
#include "text/cUtil.h"
#include "ui/CCQ7FontEx.h"
#include "ui/CCQ7Popup.h"
#include "ui/cNavigationSystem.h"
#include "ui/cPopUpManager.h"
#include "ui/cUiPopupLayer.h"

namespace {

/// The cSceneBase held by an engine scene as its child with tag 6, or null.
cSceneBase* layerOf(gfx::Scene* scene) {
    if (!scene) return nullptr;
    // The cast gives null when the tagged child is missing or is another kind of node, so each
    // caller tests the result before using it.
    return dynamic_cast<cSceneBase*>(scene->getChildByTag(cSceneManager::kTagSceneLayer));
}

/// The engine's running scene when it is a running slide transition, else null.
cVantorSlideTransition* runningSlideTransition() {
    // While a slide runs, the engine's running scene is the transition object that
    // TransitionReplaceScene handed over, not the scene it leads to, so the type of the running
    // scene tells whether a slide is under way.
    auto* transition = dynamic_cast<cVantorSlideTransition*>(gfx::Director::getInstance()->getRunningScene());
    if (transition && transition->isRunning()) return transition;
    return nullptr;
}

/// Targets whose change needs no connection and is never reserved.
bool isStartUpTarget(int target) {
    return target == SCENE_INTRO || target == SCENE_PATCH || target == SCENE_LOGIN || target == SCENE_RECONNECT ||
           target == SCENE_RESTART;
}

cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }

/// Action tag stopped by ignoreTouchWithTime.
constexpr int kIgnoreTouchActionTag = 10010;
/// Delay of a scene change asked while a tutorial runs, in seconds.
constexpr float kTutorialChangeDelay = 0.01f;
/// Delay between the change to the reconnect scene and the start of the reconnect, in seconds.
constexpr float kReconnectStartDelay = 0.3f;
/// Duration of every slide transition the scene manager makes, in seconds.
constexpr float kTransitionDuration = 0.05f;

}  // namespace

cSceneManager::cSceneManager()
    : m_pSceneMap(new std::map<int32_t, gfx::Scene*>()), m_pCubeMessage(std::make_unique<cCubeMessage>()) {}

cSceneManager::~cSceneManager() {
    if (m_pSceneMap) {
        // Gives back the one reference per scene that _InsertScene took. After Exit the map
        // pointer is null and this part is skipped, so no scene is released twice.
        for (auto& entry : *m_pSceneMap) entry.second->release();
        delete m_pSceneMap;
        m_pSceneMap = nullptr;
    }
    deleteInstaller();
}

// --- accessors ---

SCENE cSceneManager::getReserveChangeSceneID() { return m_reserveChangeSceneID; }
void cSceneManager::setReserveChangeSceneID(SCENE id) { m_reserveChangeSceneID = id; }
bool cSceneManager::getEasyGameLoading() { return m_easyGameLoading; }
void cSceneManager::setEasyGameLoading(bool on) { m_easyGameLoading = on; }
bool cSceneManager::getIsOnResume() { return m_isOnResume; }
void cSceneManager::setIsOnResume(bool on) { m_isOnResume = on; }
bool cSceneManager::getIsSceneTransition() { return m_isSceneTransition; }
void cSceneManager::setIsSceneTransition(bool on) { m_isSceneTransition = on; }

// --- registry ---

void cSceneManager::Init() {
    Q7FileUtils::loadDataStorage();
    _InitScene();
    m_debuginfo[0] = -1;
    m_debuginfo[1] = -1;
    m_pingMessage.setResultCallback([this](int milliseconds) { onChangePingValue(milliseconds); });
    // Inserted here and not in _InitScene, because _InitScene runs again on every restart, while
    // the restart scene outlives the clean-up done by _RemoveScenesByRestart.
    _InsertScene(SCENE_RESTART, cRestartScene::scene());
}

void cSceneManager::_InitScene() {
    if (!m_pSceneMap) return;
    _InsertScene(SCENE_INTRO, cIntroScene::scene());
    _InsertScene(SCENE_PATCH, cPatchScene::scene());
    _InsertScene(SCENE_RECONNECT, cReConnectScene::scene());
}

// Takes the registry's one reference. When the id is in use, the scene passed in was created for
// nothing and gets no reference here, so a caller that wants a fresh scene has to call
// _RemoveScene first.
void cSceneManager::_InsertScene(SCENE id, gfx::Scene* scene) {
    if (!m_pSceneMap || !scene) return;
    if (m_pSceneMap->count(id)) return;  // a registered id keeps its scene
    scene->retain();
    (*m_pSceneMap)[id] = scene;
}

// Ids without a scene are ignored, which lets callers walk whole id ranges. After the current
// scene is removed there is no current layer until the next setCurScene, and runDelayedOnCurScene
// does nothing in the meantime.
void cSceneManager::_RemoveScene(int id) {
    if (!m_pSceneMap) return;
    auto it = m_pSceneMap->find(id);
    if (it == m_pSceneMap->end()) return;
    gfx::Scene* scene = it->second;
    if (cSceneBase* layer = layerOf(scene)) {
        InGameServices().forgetGameSceneLayer(layer);
        // The layer gets its EndScene while its children still exist, and the pointer is cleared
        // before the release below can destroy the layer.
        if (layer == m_pCurScene) {
            layer->EndScene();
            m_pCurScene = nullptr;
        }
    }
    scene->removeAllChildrenWithCleanup(true);
    // TransitionReplaceScene skips a scene equal to this pointer. Left standing, it would dangle,
    // and a new scene created at the same address would be taken for the one already shown.
    if (scene == m_pLastReplacedScene) m_pLastReplacedScene = nullptr;
    // The entry leaves the map before the reference is given back, so the registry never holds a
    // scene that may already be destroyed.
    m_pSceneMap->erase(it);
    scene->release();
}

void cSceneManager::RestoreScene(SCENE keep) {
    // Removal comes first because _InsertScene ignores an id that still has a scene. The intro,
    // patch, reconnect and restart scenes are outside this range and stay as they are.
    for (int id = SCENE_LOGIN; id <= SCENE_TESTSCENE; ++id) {
        if (id == SCENE_INGAME && keep == SCENE_INGAME) continue;
        _RemoveScene(id);
    }
    _InsertScene(SCENE_LOGIN, cLoginScene::scene());
    _InsertScene(SCENE_LOBBY, cLobbyScene::scene());
    _InsertScene(SCENE_CHARCREATE, cCharacterCreateSceneV49::scene());
    _InsertScene(SCENE_MATCHMODE, cMatchModeScene::scene());
    _InsertScene(SCENE_ROOM, cRoomScene::scene());
    _InsertScene(SCENE_INGAMELOADING, cInGameLoadingScene::scene());
    // A kept game scene is still registered, so creating another one would only produce a scene
    // that the registry turns down.
    if (keep != SCENE_INGAME) _InsertScene(SCENE_INGAME, CSceneGame::scene());
    _InsertScene(SCENE_GACHA, cGachaScene::scene());
    _InsertScene(SCENE_RANKBASE, cRankScene::scene());
    _InsertScene(SCENE_FRIENDBASE, cFriendBaseScene::scene());
    _InsertScene(SCENE_STORYMODE, CStoryModeWorldMap::scene());
    _InsertScene(SCENE_MYITEMMAIN, cMyItemMain::scene());
    _InsertScene(SCENE_GAMERESULT, cGameResultScene::scene());
    _InsertScene(SCENE_COLLECTION_ACHIEVEMENT, cCollectionAchievementScene::scene());
    _InsertScene(SCENE_____11, cPuzzleScene::scene());
    _InsertScene(SCENE_CLANMAIN, cClanMainScene::scene());
    _InsertScene(SCENE_CLANHOME, cClanHomeScene::scene());
}

gfx::Scene* cSceneManager::GetScene(SCENE id, bool makeCurrent) {
    if (!m_pSceneMap) return nullptr;
    auto it = m_pSceneMap->find(id);
    if (it == m_pSceneMap->end()) return nullptr;
    gfx::Scene* scene = it->second;
    // This switches the layer only: m_curSceneID and the reservation stay unchanged, and the
    // former layer gets no EndScene. A full change goes through ChangeScene.
    if (makeCurrent) {
        if (cSceneBase* layer = layerOf(scene)) {
            setCurScene(layer);
            layer->StartScene();
        }
    }
    return scene;
}

cSceneBase* cSceneManager::GetSceneBase(SCENE id) { return layerOf(GetScene(id, false)); }

cSceneBase* cSceneManager::getCurScene() { return m_pCurScene; }
SCENE cSceneManager::getCurSceneID() { return m_curSceneID; }
SCENE cSceneManager::getPrevSceneID() { return m_prevSceneID; }
void cSceneManager::setPrevSceneID(SCENE id) { m_prevSceneID = id; }

// With the lobby current, a call for the room scene leaves lobby as previous and room as current.
// A reservation for some third scene survives the call and can still be carried out later.
void cSceneManager::setCurSceneID(SCENE id) {
    m_prevSceneID = m_curSceneID;
    m_curSceneID = id;
    if (m_reserveChangeSceneID == id) m_reserveChangeSceneID = SCENE_NONE;
}

void cSceneManager::setCurScene(cSceneBase* layer) {
    if (layer == m_pCurScene) return;
    m_pCurScene = layer;
    if (!layer) return;
    SCENE id = layer->getSceneID();
    // Returning here skips RemoveAllPreLoad below, so what was preloaded for a game is still there
    // when control passes from the loading scene to the game scene. Any other layer that becomes
    // current drops it.
    if (id == SCENE_INGAMELOADING || id == SCENE_INGAME) {
        Q7Sprite::SetImageRetainMode(0);
        return;
    }
    Q7Sprite::SetImageRetainMode(global()->IsLowSpecPhone() ? 2 : 1);
    cSingleton<cPreLoadManager>::sharedClass()->RemoveAllPreLoad(false);
}

std::vector<int> cSceneManager::getRegisteredSceneIDs() const {
    std::vector<int> ids;
    if (!m_pSceneMap) return ids;
    for (const auto& entry : *m_pSceneMap) ids.push_back(entry.first);
    return ids;
}

// --- scene change ---

void cSceneManager::ChangeScene(SCENE target, bool force) {
    // The marker stays set during the tutorial delay below, so asking twice for the same scene
    // within that time starts one change, while a request for a different scene is accepted and
    // overwrites the marker.
    if (target == m_changeSceneRegValue) return;  // the same change is under way
    if (target != SCENE_INGAME) {
        // The request is parked in the transition before the marker is set. Otherwise the
        // follow-up call for the same target would be dropped as a duplicate by the first check.
        if (cVantorSlideTransition* transition = runningSlideTransition()) {
            transition->regChangeScene(target);  // performed when the transition ends
            return;
        }
    }
    m_changeSceneRegValue = target;
    switch (target) {
        case SCENE_RECONNECT:
            break;
        case SCENE_INGAMELOADING: {
            ROOMINFO* room = global()->getRoomInfo();
            int mapKind = room ? room->mapKind : 0;
            // The game scene is rebuilt only when the preloaded map kind differs from the room's:
            // loaded 3 and room 5 gives a new scene, loaded 5 and room 5 keeps the old one.
            // Without a room the kind counts as 0.
            if (cSingleton<cPreLoadManager>::sharedClass()->getLoadMapKind() != mapKind) {
                _RemoveScene(SCENE_INGAME);
                _InsertScene(SCENE_INGAME, CSceneGame::scene());
            }
            break;
        }
        case SCENE_GAMERESULT:
            if (m_curSceneID != SCENE_INGAME) {
                // Not accepted: the result scene is only reached from the game scene.
                m_changeSceneRegValue = static_cast<SCENE>(-1);
                RoomServices().setOutRoom(SCENE_LOBBY);
                return;
            }
            break;
        case SCENE_INGAME:
            // The game scene is entered at once and forced: no tutorial delay, no connection
            // check, and a pending reservation is dropped.
            _ChangeScene(SCENE_INGAME, true);
            return;
        default:
            if (cSingleton<cRoom>::sharedClass()->isInRoom()) RoomServices().setOutRoom(target);
            break;
    }
    // _ChangeScene can close the script in use, so during a tutorial it runs later from an engine
    // action and not inside the call that asked for it. Without a current layer nothing could
    // carry the action, and the change runs directly.
    if (ScriptServices().isTutorialRunning() && m_pCurScene) {
        runDelayedOnCurScene(kTutorialChangeDelay, [this, target, force]() { _ChangeScene(target, force); });
        return;
    }
    _ChangeScene(target, force);
}

void cSceneManager::feedCubeMessage(char* message, int id, int length) {
    m_pCubeMessage->OnReceive(message, id, length);
}

void cSceneManager::callSceneHook(const char* hook, int entryId, int target) {
    ScriptServices().callHook(kLuaMainFile, hook, entryId, target);
}

void cSceneManager::_ChangeScene(SCENE target, bool force) {
    // Taken before setCurSceneID alters the member halfway through, so that all hooks of one
    // change report the same starting scene.
    const int entryId = m_curSceneID;
    callSceneHook("BeginChangeScene", entryId, target);
    // Cleared before the checks, so a change that ends at one of the early returns below does not
    // block a later request for the same target. The hook above still runs with the marker set.
    m_changeSceneRegValue = static_cast<SCENE>(-1);
    PlatformServices().nearbyClosePopups();
    const SCENE leaving = m_pCurScene ? m_pCurScene->getSceneID() : SCENE_NONE;

    // This branch leaves before any switch: the current layer and m_curSceneID stay what they
    // were, and the reconnect scene is never handed to the engine from here.
    if (target == SCENE_RECONNECT) {
        // The shown scene stays; the reconnect runs under the indicator.
        SetShowReconnectIndicator();
        if (m_pCurScene) m_pCurScene->ReconnectBeforeProcess();
        runDelayedOnCurScene(kReconnectStartDelay, [this]() {
            // The scene is looked up when the delay has passed, not when it starts, because the
            // registry may have changed in between.
            if (auto* reconnect = dynamic_cast<cReConnectScene*>(GetSceneBase(SCENE_RECONNECT))) {
                reconnect->StartReConnect();
            }
        });
        callSceneHook("FinishChangeScene", entryId, target);
        return;
    }

    // A forced change skips the three checks in the other branch, so it can re-enter the scene it
    // leaves, run without a connection and go ahead under the reconnect indicator. The two checks
    // after this block hold for forced changes too.
    if (force) {
        m_reserveChangeSceneID = SCENE_NONE;
    } else {
        if (target == leaving) return;
        // Story mode is the exception that may change scenes with no socket connected. This test
        // comes before the reservation, so a target refused here is not remembered for later.
        if (!CheckNetworkScoket(target) && !StoryModeServices().IsStoryMode()) return;
        if (CheckReserveChangeScene(target)) return;
    }
    if (cSingleton<CLocalizeManager>::sharedClass()->checkUpdateFuncEnableInfo(target)) return;
    // This can carry out a waiting link action that changes the scene in a nested call. False then
    // means the work is done elsewhere, and going on would switch away from the scene the link
    // opened.
    if (!CheckRunParamChangeScene(target)) return;

    HideKeyboard();  // stands in for the renderer library's soft-keyboard hide (it closes the same IME state)
    gfx::Scene* scene = GetScene(target, false);
    // Up to here the old layer has not been ended, so an unregistered target leaves the player in
    // the scene that is running.
    if (!scene) return;

    ScriptServices().RegScriptCallBackFunc(nullptr);
    checkgarbageTutorial();

    // This reference keeps the notice box alive between leaving the old layer and
    // ReAddRollNoticeBox near the end. It stays null when there was no current scene.
    gfx::RefPtr<gfx::Node> rollNoticeBox;
    if (cSceneBase* old = m_pCurScene) {
        // Holds the old layer through its EndScene and the script hooks around it, even if one of
        // them gives up the other references to it.
        gfx::RefPtr<cSceneBase> keep(old);
        rollNoticeBox = ProgressServices().GetRollNoticeBoxAndRemoveList(old);
        old->removeChildByTag(kTagKeyBackNotice, true);
        if (cUiPopupLayer* popups = old->getPopupLayer()) popups->removeAllChildrenWithCleanup(true);
        callSceneHook("BeginEndScene", entryId, target);
        old->EndScene();
        callSceneHook("FinishEndScene", entryId, target);
        old->removeBaseUI();
    }

    if (cPopUpManager* queue = cSingleton<cPopUpManager>::getInstance()) queue->deactivatePopupManager();
    PlatformServices().CloseWebViewPopup();
    HideKeyboard();
    // Sound effects started in the intro or patch scene play on into the next scene; leaving any
    // other scene stops them.
    if (leaving != SCENE_INTRO && leaving != SCENE_PATCH) cSingleton<cSoundManager>::sharedClass()->StopSE();

    cSceneBase* layer = layerOf(scene);
    // Layer and id are both switched before the new layer's StartScene, so code run from there
    // already finds its own scene as the current one. The image retain mode is also set before the
    // engine receives the scene.
    setCurScene(layer);
    setCurSceneID(target);
    TransitionReplaceScene(target, nullptr);

    callSceneHook("BeginStartScene", entryId, target);
    if (layer) layer->StartScene();
    callSceneHook("FinishStartScene", entryId, target);

    if (cPopUpManager* queue = cSingleton<cPopUpManager>::getInstance()) {
        // The popup queue was deactivated before the switch. For the lobby it is left that way
        // here; for other targets the queue is turned on again once the scene has started.
        if (target != SCENE_LOBBY) {
            queue->clearSingleScenePopup();
            queue->activatePopupManager();
        }
    }
    BuildIndicator(false);
    if (global()->getFriendInvite()) {
        CheckFriendInviteResponse();
    } else {
        BuildFriendInvite(false);
    }
    cZoneManager* zones = cSingleton<cZoneManager>::sharedClass();
    if (zones->checkTestZone() && zones->isBuildInfo()) AddBuildInfo();
    DisplayPing(m_displayPing);
    ProgressServices().ReAddRollNoticeBox(m_pCurScene, rollNoticeBox.get());
    StartSceneMessage();
    BuildGotoShop(-1, false);
    BuildIAPBuySuccess(false);
    global()->UpdateWaitingInAppPurchase();
    callSceneHook("FinishChangeScene", entryId, target);
}

// Start-up targets pass without a connection, since they have to be reachable while the game is
// offline. For the rest one of the two sockets is enough.
bool cSceneManager::CheckNetworkScoket(SCENE target) {
    if (isStartUpTarget(target)) return true;
    cNet* net = cSingleton<cNet>::sharedClass();
    return net->checkMasterScoket() || net->checkServerScoket();
}

bool cSceneManager::CheckReserveChangeScene(SCENE target) {
    if (isStartUpTarget(target)) return false;
    // The indicator child on the current layer is itself the sign that a reconnect runs; there is
    // no separate flag. A change to the room scene asked meanwhile is stored and reported as
    // reserved, so _ChangeScene stops there.
    if (!m_pCurScene || !m_pCurScene->getChildByTag(kTagReconnectIndicator)) return false;
    setReserveChangeSceneID(target);
    return true;
}

bool cSceneManager::CheckRunParamChangeScene(SCENE target) {
    stRunActionLink& link = global()->m_RunActionLink;
    // Other action ids do not hold up the change, and the link stays stored. The start-up and game
    // targets below discard the link, while the remaining ones run it.
    if (link.iAction != 0 && link.iAction != 15) return true;
    switch (target) {
        case SCENE_INTRO:
        case SCENE_PATCH:
        case SCENE_LOGIN:
        case SCENE_CHARCREATE:
        case SCENE_INGAMELOADING:
        case SCENE_INGAME:
        case SCENE_RECONNECT:
        case SCENE_RESTART:
            link.Clear();
            return true;
        default:
            break;
    }
    const SCENE before = m_curSceneID;
    // The values are copied and the link cleared before it runs, because the action may ask for a
    // scene change that comes back into this method and must not find the same link again.
    stRunActionLink action = link;
    link.Clear();
    cUtil::runActionLink(action.iAction, action.strValue, action.iOption);
    // Going from lobby to room, a link that leaves the lobby current gives true and the room
    // change goes on; a link that moved to the rank scene gives false. A change to the scene
    // already current also ends with false.
    if (m_curSceneID == before && before != target) return true;
    SocialServices().receiveMailboxLimitDateListInLobby();
    SocialServices().startScheduleCleanMailboxList();
    return false;
}

void cSceneManager::checkgarbageTutorial() {
    IScriptServices& scripts = ScriptServices();
    if (scripts.GetUseOutGameScript()) {
        // The tutorial id is read while the script is still open, and a tutorial not yet recorded
        // as played is reported before CloseScript. The script layer is released even when no
        // script was in use.
        int id = scripts.getPlayingTutorialUID();
        if (!global()->isPlayedTutorialWithRegMessage(id)) scripts.RegSendTotorial(id, false);
        scripts.CloseScript(true);
    }
    scripts.releaseScriptLayer();
}

void cSceneManager::TransitionReplaceScene(SCENE id, gfx::Image* image) {
    gfx::Scene* scene = GetScene(id, false);
    // A scene that was handed over last is not handed over again, so repeated calls start no
    // second slide to the same scene.
    if (!scene || scene == m_pLastReplacedScene) return;
    gfx::Director* director = gfx::Director::getInstance();
    if (cVantorSlideTransition* transition = runningSlideTransition()) {
        // A slide still running is cut short and the target shown directly, so one transition is
        // never started on top of another.
        transition->stopAllActions();
        director->replaceScene(scene);
        if (cSceneBase* layer = layerOf(scene)) layer->StartScene();
    } else if (id == SCENE_GAMERESULT) {
        director->replaceScene(scene);
    } else {
        cVantorSlideTransition* slide =
            cVantorSlideTransition::create(kTransitionDuration, scene, cVantorSlideTransition::FADEIN, image);
        // Leaving before the pointer below is updated matters: a later call for the same scene is
        // then tried again and not skipped as already shown.
        if (!slide) return;  // nothing is replaced
        // While this flag is set, GetKeyBackEnable answers false whatever the block count is.
        setIsSceneTransition(true);
        director->replaceScene(slide);
    }
    m_pLastReplacedScene = scene;
}

void cSceneManager::runDelayedOnCurScene(float delay, std::function<void()> call, int tag) {
    // Without a current layer the call is dropped, not run at once, so callers that cannot lose it
    // test for a layer first.
    if (!m_pCurScene || !call) return;
    gfx::Sequence* wait =
        gfx::Sequence::create(gfx::DelayTime::create(delay), gfx::CallFunc::create(std::move(call)), nullptr);
    if (!wait) return;
    if (tag != -1) wait->setTag(tag);
    m_pCurScene->runAction(wait);
}

// --- reserved changes ---

void cSceneManager::ReserveChangeScene(SCENE id, float delay) {
    if (!m_pCurScene) {
        ChangeScene(id, false);
        return;
    }
    // Asking again for the reserved scene does not restart its delay: reserving the lobby for 2
    // seconds and again one second later still changes at the first timer's end.
    if (m_reserveChangeSceneID == id) return;
    setReserveChangeSceneID(id);
    ReserveChangeScene(delay);
}

void cSceneManager::ReserveChangeScene(float delay) {
    // This overload works on whatever id is already reserved. A zero or negative delay means the
    // change happens now.
    if (delay <= 0.0f || !m_pCurScene) {
        // Without a reservation there is nothing to change to (a change to 0 would leave the room).
        if (m_reserveChangeSceneID != SCENE_NONE) ChangeScene(m_reserveChangeSceneID, false);
        return;
    }
    runDelayedOnCurScene(delay, [this]() { ReserveChangeSceneNoneParameter(); });
}

void cSceneManager::ReserveChangeSceneNoneParameter() {
    // The timer carries no id and uses the reservation found when it fires. Reserve one scene in 1
    // second and then another in 3, and the first timer already changes to the second scene; the
    // later one then finds nothing left to do.
    if (m_reserveChangeSceneID == SCENE_NONE || m_reserveChangeSceneID == m_curSceneID) return;
    ChangeScene(m_reserveChangeSceneID, false);
}

// --- restart, reconnect, exit ---

void cSceneManager::RestartApp() {
    const SCENE current = m_pCurScene ? m_pCurScene->getSceneID() : m_curSceneID;
    // The loading and patch scenes may restart later themselves.
    if (current == SCENE_INGAMELOADING && m_pCurScene && m_pCurScene->reserveRestartApp()) return;
    if (current == SCENE_RESTART) return;  // a restart is running
    // A true answer means the scene has taken the restart over, and nothing is closed here. On
    // false the restart goes on below.
    if (current == SCENE_PATCH && m_pCurScene && m_pCurScene->reserveRestartApp()) return;
    cSingleton<cNet>::sharedClass()->CloseAllSocket(true);
    if (StoryModeServices().IsStoryMode()) {
        StoryModeServices().EndStoryModeForRestart();
    }
    cUtil::DotoRollSlideClear();
    ProgressServices().ClearRollNoticeBox();
    // This works with the sockets already closed, since the restart scene is a start-up target
    // that needs no connection and is not held back by the reconnect indicator.
    ChangeScene(SCENE_RESTART, false);
}

void cSceneManager::_RemoveScenesByRestart() {
    // getInstance may give null, in which case there is no scheduler to stop.
    if (cStaticScheduler* watch = cSingleton<cStaticScheduler>::getInstance()) watch->Stop();
    cSingleton<cPreLoadManager>::sharedClass()->RemoveAllPreLoad(true);
    if (!m_pSceneMap) return;
    _RemoveScene(SCENE_INTRO);
    _RemoveScene(SCENE_PATCH);
    _RemoveScene(SCENE_RECONNECT);
    // The range ends before the restart scene, which therefore stays registered while the others
    // are torn down.
    for (int id = SCENE_LOGIN; id <= SCENE_TESTSCENE; ++id) _RemoveScene(id);
}

void cSceneManager::_RestartApp() {
    _RemoveScenesByRestart();
    // Has to follow the removal, as used ids would keep their old scenes. It brings back intro,
    // patch and reconnect only; the ids from login on stay empty until RestoreScene, and a change
    // to one of them ends when GetScene finds nothing.
    _InitScene();
    ScriptServices().pauseTick();
    ScriptServices().resetScriptValues();
    ScriptServices().RegScriptCallBackFunc(nullptr);
    // The list holds a reference to each node in it, so nodes of the removed scenes would stay
    // alive until it is emptied.
    m_myInfoCallbacks.clear();
    ChangeScene(SCENE_INTRO, false);
}

void cSceneManager::startReconnect() {
    cSingleton<cNavigationSystem>::sharedClass()->clearAll();
    cSingleton<cNet>::sharedClass()->CloseAllSocket(true);
    const SCENE current = m_pCurScene ? m_pCurScene->getSceneID() : m_curSceneID;
    switch (current) {
        // The start-up flow begins here anyway, so closing the sockets is enough. Patch, login and
        // character creation have no place worth returning to and start over from the intro.
        case SCENE_INTRO:
            return;
        case SCENE_PATCH:
        case SCENE_LOGIN:
        case SCENE_CHARCREATE:
        case SCENE_RECONNECT:
        case SCENE_RESTART:
            ChangeScene(SCENE_INTRO, false);
            return;
        default:
            // Records the scene to come back to before the reconnect begins.
            global()->setRestoreSceneID(current);
            ChangeScene(SCENE_RECONNECT, false);
            return;
    }
}

void cSceneManager::Exit() {
    // With the map gone, the registry methods return early, and the two scene pointers are cleared
    // before the singletons below are purged, so nothing reaches a released scene on the way out.
    if (m_pSceneMap) {
        for (auto& entry : *m_pSceneMap) entry.second->release();
        delete m_pSceneMap;
        m_pSceneMap = nullptr;
    }
    m_pCurScene = nullptr;
    m_pLastReplacedScene = nullptr;
    cSingleton<cPreLoadManager>::purgeSharedClass();
    cSingleton<cPopUpManager>::purgeSharedClass();
    // Cleared together with the purge so that the global pointer does not outlive the manager.
    gPopMgr = nullptr;
    gfx::Director::getInstance()->end();
    std::exit(0);
}

// --- Back key ---

void cSceneManager::setKeyBackEnabled(bool enabled) {
    // Blocks are counted, not switched: after two calls with false, one call with true leaves the
    // count at 1 and the key blocked, and the second brings it to 0 and enables the popups' key
    // handling again.
    if (!enabled) {
        ++m_keyBackDisableCount;
        CCQ7Popup::setIsKeypad_allPopupEnabled(false, 2);
        return;
    }
    --m_keyBackDisableCount;
    if (m_keyBackDisableCount > 0) return;
    // An enable call without a matching block takes the count to -1; setting it back to 0 keeps
    // the next single block effective.
    m_keyBackDisableCount = 0;
    CCQ7Popup::setIsKeypad_allPopupEnabled(true, 2);
}

bool cSceneManager::GetKeyBackEnable() {
    if (m_isSceneTransition) return false;
    return m_keyBackDisableCount <= 0;
}

// --- current scene services ---

void cSceneManager::PauseScene() {
    if (m_pCurScene) m_pCurScene->PauseScene();
}

void cSceneManager::ResumeScene() {
    if (m_pCurScene) m_pCurScene->ResumeScene();
}

cUiPopupLayer* cSceneManager::getCurScenePopupLayer() {
    return m_pCurScene ? m_pCurScene->getPopupLayer() : nullptr;
}

cUiPopupLayer* cSceneManager::getCurSceneSystemPopupLayer() {
    return m_pCurScene ? m_pCurScene->getSystemPopupLayer() : nullptr;
}

void cSceneManager::updateCurrentScene(eVantorDataType kind, void* data) {
    if (m_pCurScene) m_pCurScene->refreshAll(kind, data);
}

void cSceneManager::UpdateMailBtn() { updateCurrentScene(VantorDataFunctionOnOff, nullptr); }

void cSceneManager::UpdateOption() {
    LobbyServices().updateOptionPopup();
}

// The test is for the lobby scene; SCENE_MATCHMODE gives false.
bool cSceneManager::isMatchModeScene() { return m_curSceneID == SCENE_LOBBY; }

int cSceneManager::getCurSceneState() {
    if (m_curSceneID == SCENE_RANKBASE) {
        return RoomServices().getRankTabState(m_pCurScene);
    } else if (m_curSceneID == SCENE_FRIENDBASE) {
        return SocialServices().getFriendSceneState(m_pCurScene);
    }
    // Scenes without tabs or states answer 0, so the value only means something together with the
    // scene id.
    return 0;
}

void cSceneManager::HideKeyboard() {
    if (gfx::GLView* view = gfx::Director::getInstance()->getOpenGLView()) view->setIMEKeyboardState(false);
}

void cSceneManager::ignoreTouchWithTime(gfx::Node* node, float seconds) {
    (void)seconds;
    if (node) node->stopActionByTag(kIgnoreTouchActionTag);
}

void cSceneManager::refreshCurSceneTouchDispatcher() {}

void cSceneManager::RestoreResource() {
    if (!m_pSceneMap) return;
    // Scenes that are not shown are covered too, because the registry keeps them alive with their
    // fonts.
    for (auto& entry : *m_pSceneMap) RecursiveQ7FontExRestore(entry.second);
}

void cSceneManager::RecursiveQ7FontExRestore(gfx::Node* node) {
    if (!node) return;
    // A styled text node is handled first and its children are still visited, so text nested
    // inside other text is reached as well.
    if (auto* font = dynamic_cast<CCQ7FontEx*>(node)) font->RestoreRenderTextureFont();
    for (gfx::Node* child : node->getChildren()) RecursiveQ7FontExRestore(child);
}

void cSceneManager::RecursiveQ7FontExRemove(gfx::Node* node) {
    if (!node) return;
    if (auto* font = dynamic_cast<CCQ7FontEx*>(node)) font->RemoveRenderTextureFont();
    for (gfx::Node* child : node->getChildren()) RecursiveQ7FontExRemove(child);
}

