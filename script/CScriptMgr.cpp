// @file The tutorial manager: selection, loading, tick and closing, content notices, reports and lobby buttons.
#include "script/CScriptMgr.h"
#include "script/CScriptMgrRecord.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cProbe.h"
#include "core/cSceneBase.h"
#include "core/cSceneManager.h"
#include "data/TutorialRewardInfo.h"
#include "data/cDataFileManager.h"
#include "data/cPlayer.h"
#include "host/engine/Director.h"
#include "host/engine/Scheduler.h"
#include "host/engine/UserDefault.h"
#include "host/render/Q7Base64.h"
#include "items/cExchangeSystem.h"
#include "net/cNet.h"
#include "platform/TovikLogAPI.h"
#include "room/cMatchModeScene.h"
#include "script/LiveInstances.h"
#include "script/cLuaManager.h"
#include "story/STORYMODE.h"
#include "script/cScriptSystem.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7MenuItemSpriteEx.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/cMessageBox.h"
#include "ui/cPopUpManager.h"


namespace {

// Chooses a tutorial, runs its Lua script, ticks it and unwinds it when it ends. An out-game start
// goes from `checkStartOutGameScript` through `setStartOutGameScript`, which leaves its choice in
// `m_iPlayingTutorialUID`, to `loadOutGameScript` and `LoadScript`. `CloseScript` is the way back,
// and its out-game ending may start the next tutorial before it returns. The uid and the two use
// flags are shared by nearly all steps, so the order in which they are set and cleared matters.
// `CallFn` calls into the script run inside `wrapped`, which holds the tick off meanwhile.
constexpr int kSceneLobby = 4;
constexpr int kSceneCharCreate = 5;
constexpr int kSceneGame = 10;
constexpr int kSceneShop = 23;
constexpr int kSceneResult = 25;
// Tags of children in the current popup layer; a popup counts as open when a child with its tag is
// found there.
constexpr int kTagGiftScene = 124;
constexpr int kTagLuckyBonus = 120;
constexpr int kTagMission = 47;

cDataFileManager* data() { return cSingleton<cDataFileManager>::getInstance(); }
cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }
cSceneManager* scenes() { return cSingleton<cSceneManager>::getInstance(); }
void publishManager(CScriptMgr* manager) { cSingleton<CScriptMgr>::setInstance(manager); }
using LiveManagers = LiveInstances<CScriptMgr, &publishManager>;



// Null when there is no scene manager, no current scene or no layer; callers take that as "no
// popup open".
cUiPopupLayer* currentPopupLayer() {
    cSceneManager* manager = scenes();
    cSceneBase* scene = manager ? manager->getCurScene() : nullptr;
    return scene ? scene->getPopupLayer() : nullptr;
}

}  // namespace

// The Lua manager comes before the script system, and `resetScriptValues` runs after both because
// it initialises the runtime and drops the main script.
CScriptMgr::CScriptMgr() {
    // An existing state or runtime (made by a test or an embedder) is used and left to its owner.
    if (!cLuaManager::m_pSelfInstance) m_pOwnLuaManager = std::make_unique<cLuaManager>();
    // The callback holds a bare `this`, so the destructor has to unschedule it under the same name
    // and target.
    if (gfx::Director* director = gfx::Director::getInstance())
        director->getScheduler()->schedule([this](float dt) { updateFrame(dt); }, static_cast<void*>(this),
                                           kTickInterval, false, "CScriptMgr::updateFrame");
    LiveManagers::add(this);
    if (!g_pScriptSystem) m_pOwnScriptSystem = std::make_unique<cScriptSystem>();
    m_iContentsTutorialUID = 0;
    m_iReserveExchangeID = 0;
    m_iReportFailCount = 0;
    m_bEnableRetryTutorial = true;
    resetScriptValues();
    cProbe::tutorial(cProbe::TutorialCall::ManagerMade);  // the calls observed are those made after creation
}

// Unscheduling comes first so that no tick reaches members already released.
CScriptMgr::~CScriptMgr() {
    cCallTrace::record("~CScriptMgr");
    if (gfx::Director* director = gfx::Director::getInstance())
        director->getScheduler()->unschedule("CScriptMgr::updateFrame", static_cast<void*>(this));
    // The main script was made by the Lua manager's `CreateScript`, so it goes before the manager.
    // An owned runtime goes before both.
    m_pOwnScriptSystem.reset();
    m_pMainScript.reset();
    m_pOwnLuaManager.reset();
    LiveManagers::remove(this);
}

// The runtime this manager made wins over the global one; null when neither exists.
cScriptSystem* CScriptMgr::getScriptSystem() const {
    return m_pOwnScriptSystem ? m_pOwnScriptSystem.get() : g_pScriptSystem;
}

// The serial rises even when no script is loaded. A `LoadScript` still on the stack compares it to
// learn that its script was dropped or replaced.
void CScriptMgr::dropMainScript() {
    ++m_mainScriptSerial;
    m_pMainScript.reset();
}

// Runs one call into the script with the manager paused. `updateFrame` returns at once while
// paused, so a frame that passes during the call cannot enter the script a second time.
template <class Call>
int CScriptMgr::wrapped(Call call) {
    pause();
    const int result = call();
    resume();
    return result;
}

// -1 without a scene manager, which equals none of the scene constants above.
int CScriptMgr::sceneId() {
    cSceneManager* manager = scenes();
    return manager ? static_cast<int>(manager->getCurSceneID()) : -1;
}

const TutorialRewardInfo* CScriptMgr::playingRecord() const {
    cDataFileManager* files = data();
    return files ? files->getTutorialInfo(m_iPlayingTutorialUID) : nullptr;
}

// --- lifecycle and tick ---

void CScriptMgr::updateFrame(float dt) {
    // The Lua manager and the script advance by the fixed `kTickStep`; the measured `dt` goes to
    // the runtime alone.
    if (isPaused() || !isTutorialRunning()) return;
    if (cScriptSystem* runtime = getScriptSystem()) runtime->Update(kTickStep, dt);
    if (cLuaManager::m_pSelfInstance) cLuaManager::m_pSelfInstance->Update(kTickStep);
    // Tested only now because the updates above may have closed the tutorial and dropped the
    // script.
    if (!m_pMainScript) return;
    cLuaScript* script = m_pMainScript.get();
    // Any nonzero result of the script's `Update` ends the tutorial, with its end handlers.
    if (wrapped([script] { return script->CallFn("Update", kTickStep); }) != 0) CloseScript(true);
}

// Clears all three callbacks. Since `LoadScript` calls this, a callback meant for a tutorial has
// to be set after its load, and `CloseScript` must move out beforehand those it still needs.
void CScriptMgr::InitScriptSystem() {
    m_fnBackKeyHandler = nullptr;
    m_fnAllClosedCallback = nullptr;
    m_fnCloseCallback = nullptr;
    if (cScriptSystem* runtime = getScriptSystem()) runtime->Init();
    m_bHoldGNB[0] = m_bHoldGNB[1] = false;
}

// Returns to the idle state without the end handlers or callbacks of `CloseScript`, so no scene
// changes and no further tutorial starts from here.
void CScriptMgr::resetScriptValues() {
    cCallTrace::record("CScriptMgr::resetScriptValues");
    cProbe::tutorial(cProbe::TutorialCall::ScriptValuesReset);
    m_bFirstInGameTutorial = false;
    releaseScriptLayer();
    m_bUseInGameScript = false;
    m_bUseOutGameScript = false;
    m_iPlayingTutorialUID = -1;
    if (getScriptSystem()) InitScriptSystem();
    dropMainScript();
    cMatchModeScene::s_iReserveDotoInGameTutorial = -1;
}

void CScriptMgr::releaseScriptLayer() {
    cCallTrace::record("CScriptMgr::releaseScriptLayer");
    if (getInstance()) cProbe::tutorial(cProbe::TutorialCall::ScriptLayerReleased);
    if (g_pScriptSystem) g_pScriptSystem->ReleaseScriptLayer();
}

// --- queries ---

void CScriptMgr::SetUseOutGameScript(bool use) {
    m_bUseOutGameScript = use;
    cScriptSystem* runtime = getScriptSystem();
    if (!runtime) return;
    // The layer is created or released only when its presence differs from the wish, so repeated
    // calls with the same value change nothing.
    if (use && !runtime->getOutGameScriptLayer()) runtime->CreateOutGameLayer();
    if (!use && runtime->getOutGameScriptLayer()) runtime->ReleaseOutGameLayer();
}

// The use flag is checked first, so the uid of an in-game tutorial never matches here.
bool CScriptMgr::checkplayingOutGameScript(int type) const {
    const TutorialRewardInfo* record = m_bUseOutGameScript ? playingRecord() : nullptr;
    return record && record->tutorialType == type;
}

int CScriptMgr::getFirstTutorialUIDWithType(int type, int subKind) {
    cDataFileManager* files = data();
    const TutorialRewardInfo* record = files ? files->getFirstTutorialInfoWithType(type, subKind) : nullptr;
    return record ? record->tutorialUID : -1;
}

// -1 is the "no record" answer of `getFirstTutorialUIDWithType`, so a lookup can be passed in
// directly. Without a `cGlobal` no played state is known and every other uid may start.
bool CScriptMgr::canStartOutGameScriptWithUID(int uid) {
    if (uid == -1) return false;
    cGlobal* g = global();
    return !g || !g->isPlayedTutorialWithRegMessage(uid);
}

// --- script calls ---

void CScriptMgr::onCommand(const char* command) {
    // Recorded before the checks, so commands that are then dropped are observed too.
    cProbe::tutorial(cProbe::TutorialCall::Command, 0, 0, command);
    if (!m_pMainScript || !command || !*command) return;
    cLuaScript* script = m_pMainScript.get();
    const int length = static_cast<int>(std::strlen(command));
    // The result is ignored: unlike `Update`, a nonzero answer from `OnCommand` does not close the
    // tutorial.
    wrapped([script, command, length] { return script->CallFn("OnCommand", command, length); });
}

// Expects `m_iPlayingTutorialUID` to be set already: the log, the script's `Load` and the failure
// flag all use it. True means that the main chunk ran; the result of `Load` is not looked at.
bool CScriptMgr::LoadScript(const char* fileName) {
    dropMainScript();
    InitScriptSystem();
    cLuaManager* lua = cLuaManager::m_pSelfInstance;
    if (lua) m_pMainScript = lua->CreateScript();
    // Taken after the drop above. If the serial is 7 here and the chunk closes the tutorial,
    // `CloseScript` raises it to 8 and the comparison fails.
    const unsigned int serial = m_mainScriptSerial;
    // The main chunk may close the tutorial while it runs: only the script still loaded goes on.
    if (m_pMainScript && fileName && m_pMainScript->RunFile(fileName, true) && serial == m_mainScriptSerial &&
        m_pMainScript) {
        CCQ7MenuItemSpriteEx::DisableLongTouchMode = true;
        if (TovikLogAPI* log = TovikLogAPI::getInstance()) log->StartTutorial(m_iPlayingTutorialUID);
        cLuaScript* script = m_pMainScript.get();
        const int uid = m_iPlayingTutorialUID;
        wrapped([script, uid] { return script->CallFn("Load", uid); });
        if (cScriptSystem* runtime = getScriptSystem()) runtime->setIngameDragLock(true);
        return true;
    }
    // The close has already been done in full; a second `CloseScript` could end a tutorial that
    // the first one started.
    if (serial != m_mainScriptSerial) return false;  // closed by its own chunk
    // Set before the close, while the uid still names the failed tutorial. The end handlers change
    // it to -1 or to the next choice.
    if (cGlobal* g = global()) g->setPlayedTutorialFlag(m_iPlayingTutorialUID, 2);
    CloseScript(true);
    return false;
}

// The record is looked up before the uid is stored, so an unknown uid closes under the old one.
// `m_bUseInGameScript` is not set here, and `CloseScript` runs the in-game ending only when it is
// set.
void CScriptMgr::loadInGameScript(int uid) {
    cProbe::tutorial(cProbe::TutorialCall::InGameScriptLoaded, uid);
    cDataFileManager* files = data();
    const TutorialRewardInfo* record = files ? files->getTutorialInfo(uid) : nullptr;
    if (!record) {
        CloseScript(true);
        return;
    }
    m_iPlayingTutorialUID = uid;
    LoadScript(tutorial_record::scriptFile(*record).c_str());
}

// Loads the tutorial already chosen in `m_iPlayingTutorialUID`; without a record for it the
// tutorial is closed.
void CScriptMgr::loadOutGameScript() {
    const TutorialRewardInfo* record = playingRecord();
    if (!record) {
        CloseScript(true);
        return;
    }
    // For type 18 the scene name is read as a list of uids. Those that `appendReported` collects
    // go to the server in one message before the script loads; an empty list sends nothing.
    if (record->tutorialType == 18) {
        std::vector<int> uids, skipped;
        tutorial_record::appendSplit(tutorial_record::sceneName(*record), uids);
        for (int uid : uids) tutorial_record::appendReported(skipped, uid, 1);
        if (!skipped.empty())
            if (cNet* net = cSingleton<cNet>::getInstance()) net->SendCS_SUCCESS_PLAY_TUTORIAL(skipped, true);
    }
    LoadScript(tutorial_record::scriptFile(*record).c_str());
}

// Ends the current tutorial. With `callEndHandlers` false the flags are still cleared and the
// callbacks still run, but neither ending changes the scene or looks for a next tutorial.
void CScriptMgr::CloseScript(bool callEndHandlers) {
    cProbe::tutorial(cProbe::TutorialCall::ScriptClosed);
    dropMainScript();
    // Moved to a local because `InitScriptSystem` clears the member and the call comes only at the
    // end. A moved-from `std::function` has no specified content, hence the explicit null.
    std::function<void()> closeCallback = std::move(m_fnCloseCallback);
    m_fnCloseCallback = nullptr;
    m_fnBackKeyHandler = nullptr;
    // The room information is cleared only when the playing uid belongs to an in-game record. This
    // has to precede the end handlers, which overwrite the uid.
    if (cDataFileManager* files = data()) {
        std::vector<const TutorialRewardInfo*> inGame;
        files->getTutorialListWithTypeAll(1, inGame);
        for (const TutorialRewardInfo* record : inGame)
            if (record && record->tutorialUID == m_iPlayingTutorialUID) {
                if (cGlobal* g = global()) g->RoomInfoClear();
                break;
            }
    }
    // Carried around `InitScriptSystem`, which would otherwise wipe it.
    std::function<void()> allClosed = std::move(m_fnAllClosedCallback);
    InitScriptSystem();
    m_fnAllClosedCallback = std::move(allClosed);
    if (m_bUseInGameScript) {
        if (cScriptSystem* runtime = getScriptSystem()) runtime->GAME_OVER();
        m_bUseInGameScript = false;
        if (callEndHandlers) endInGameScript();
    }
    // The flag falls before the handler runs, because `checkStartOutGameScript` refuses to start
    // anything while it is set.
    if (m_bUseOutGameScript) {
        SetUseOutGameScript(false);
        if (callEndHandlers) endOutGameScript();
    }
    if (closeCallback) closeCallback();
    // Asked afresh, since the end handler or the close callback may have started another tutorial.
    // In that case the exchange notice stays reserved for a later close.
    if (!isTutorialRunning()) {
        if (m_fnAllClosedCallback) {
            // Emptied before the call, so the callback can install a new one without losing it
            // afterwards.
            std::function<void()> callback = std::move(m_fnAllClosedCallback);
            m_fnAllClosedCallback = nullptr;
            callback();
        }
        // -1 means nothing is reserved. The id is reset even when the exchange is unknown, so it
        // is tried once.
        if (m_iReserveExchangeID != -1) {
            // The exchange reward notice held back while the tutorial ran.
            cExchangeSystem* exchange = cExchangeSystem::sharedClass();
            if (exchange->getExchangeInfo(m_iReserveExchangeID)) {
                exchange->updateWithGroup(exchange->getExchangeGroup(m_iReserveExchangeID), true);
                exchange->showNewRewardPopup();
            }
            m_iReserveExchangeID = -1;
        }
    }
    CCQ7MenuItemSpriteEx::DisableLongTouchMode = false;
}

void CScriptMgr::endInGameScript() {
    m_iPlayingTutorialUID = -1;
    releaseScriptLayer();
    // A one-time mark: the first in-game tutorial leads to the lobby, later ones leave through
    // `PrevScene`.
    if (m_bFirstInGameTutorial) {
        m_bFirstInGameTutorial = false;
        if (cSceneManager* manager = scenes()) manager->ChangeScene(static_cast<SCENE>(kSceneLobby));
        return;
    }
    if (cGlobal* g = global()) g->PrevScene(kSceneLobby, 0);
}

void CScriptMgr::endOutGameScript() {
    // Copied first because `checkStartOutGameScript` overwrites the member, with -1 to begin with.
    const int ended = m_iPlayingTutorialUID;
    cDataFileManager* files = data();
    const TutorialRewardInfo* record = files ? files->getTutorialInfo(ended) : nullptr;
    // A record with `seelType` 1000 does not lead on to another tutorial; an ended uid without a
    // record does.
    if (!record || record->seelType != 1000) checkStartOutGameScript();
    updateScene(ended, true);
    if (m_bUseOutGameScript) return;
    // `checkContentsPopupList` opens a notice only in the lobby, and the lobby returns here in any
    // case. The popup manager is therefore activated only in other scenes.
    if (checkContentsPopupList() || sceneId() == kSceneLobby) return;
    if (cPopUpManager* popups = cSingleton<cPopUpManager>::getInstance()) popups->activatePopupManager();
    // The shop's free-button refresh belongs to the shop scene.
    (void)kSceneShop;
}

// --- starting out-game tutorials ---

bool CScriptMgr::checkStartOutGameScript() {
    // The choice comes last in the condition because it overwrites the playing uid, which must not
    // happen while a tutorial is in use.
    if (m_bUseInGameScript || m_bUseOutGameScript || !setStartOutGameScript()) return false;
    SetUseOutGameScript(true);
    if (!updateScene(m_iPlayingTutorialUID, false)) {
        SetUseOutGameScript(false);
        return false;
    }
    loadOutGameScript();
    // True says that a tutorial was chosen and its load tried, even if the script then failed to
    // load.
    return true;
}

// Looks for a tutorial belonging to an open popup. With the lucky bonus open (tag 120) it asks for
// type 18, kind 21; if that gives -1 it falls back to type 13, and only this fallback is tested
// for having been played. -1 means no popup or no tutorial for it.
int CScriptMgr::setStartOutGameScriptWithFirstInPopUP() {
    cUiPopupLayer* layer = currentPopupLayer();
    if (!layer) return -1;
    int subKind = 0;
    if (layer->getChildByTag(kTagLuckyBonus)) subKind = 21;
    else if (layer->getChildByTag(kTagGiftScene)) subKind = 20;
    else if (layer->getChildByTag(kTagMission)) subKind = 22;
    else return -1;
    int uid = getFirstTutorialUIDWithType(18, subKind);
    if (uid <= 0 && subKind == 21) {
        uid = getFirstTutorialUIDWithType(13, 0);
        return canStartOutGameScriptWithUID(uid) ? uid : -1;
    }
    return uid;
}

// Three answers: -1 when one of the three popups is open and nothing may start, 1 when a uid was
// chosen and stored, 0 when the caller should go on to its general candidates.
int CScriptMgr::setStartOutGameScriptWithLobby() {
    if (cUiPopupLayer* layer = currentPopupLayer())
        if (layer->getChildByTag(kTagGiftScene) || layer->getChildByTag(kTagLuckyBonus) ||
            layer->getChildByTag(kTagMission))
            return -1;
    int uid = getFirstTutorialUIDWithType(4, 0);
    if (canStartOutGameScriptWithUID(uid)) {
        m_iPlayingTutorialUID = uid;
        return 1;
    }
    uid = getFirstTutorialUIDWithType(5, 0);
    if (!canStartOutGameScriptWithUID(uid)) return 0;
    cGlobal* g = global();
    if (g && g->checkRookieStart(0) == 0 && g->CheckSPoint()) {
        m_iPlayingTutorialUID = uid;
        return 1;
    }
    // A player with at least one finished game, such as 0 wins and 1 loss, has the type 5 tutorial
    // reported as done without seeing it. The answer is still 0.
    const cPlayer* me = g ? g->GetMyPlayerInfo() : nullptr;
    if (me && me->UI.WinNum + me->UI.LooseNum > 0)
        if (cNet* net = cSingleton<cNet>::getInstance()) net->SendCS_SUCCESS_PLAY_TUTORIAL(uid, true, true);
    return 0;
}

bool CScriptMgr::setStartOutGameScript() {
    // Every path that returns false leaves the uid at -1.
    m_iPlayingTutorialUID = -1;
    const int fromPopup = setStartOutGameScriptWithFirstInPopUP();
    // A tutorial for an open popup goes ahead of those tied to the scene.
    if (fromPopup > 0) {
        m_iPlayingTutorialUID = fromPopup;
        return true;
    }
    auto take = [this](int uid) {
        if (!canStartOutGameScriptWithUID(uid)) return false;
        m_iPlayingTutorialUID = uid;
        return true;
    };
    switch (sceneId()) {
        case kSceneLobby: {
            const int lobby = setStartOutGameScriptWithLobby();
            if (lobby < 0) return false;
            if (lobby == 1) {
                if (cUiPopupLayer* layer = currentPopupLayer()) layer->removeAllChildren();
                return true;
            }
            break;
        }
        case kSceneCharCreate:
            if (take(getFirstTutorialUIDWithType(2, 0))) return true;
            break;
        case kSceneGame:
        case kSceneResult:
            // In story mode only type 14 is considered, and only while the result popup is shown;
            // type 15 belongs to other games.
            if (STORYMODE::IsStoryMode()) {
                if (STORYMODE::IsViewGameResultPopup() && take(getFirstTutorialUIDWithType(14, 0))) return true;
            } else if (take(getFirstTutorialUIDWithType(15, 0))) {
                return true;
            }
            break;
        default: break;
    }
    // Type 16 is a substitute for a missing type 18 record, not for a played one: if type 18 gives
    // uid 1800 and it was played, `take` fails and type 16 is not tried.
    int candidate = fromPopup;
    if (fromPopup < 0) {
        candidate = getFirstTutorialUIDWithType(18, 0);
        if (candidate < 0) candidate = getFirstTutorialUIDWithType(16, 0);
        if (candidate < 0) return false;
    }
    return take(candidate);
}

// Starts a given uid without asking whether it was played. 999 is refused, 1000 is accepted; a uid
// without a record restores the idle state.
bool CScriptMgr::ForcePlayTutorialbyIndex(int uid) {
    if (isTutorialRunning() || uid <= 999) return false;
    m_iPlayingTutorialUID = uid;
    SetUseOutGameScript(true);
    const bool ready = updateScene(uid, false);
    if (ready) {
        loadOutGameScript();
    } else {
        m_iPlayingTutorialUID = -1;
        SetUseOutGameScript(false);
    }
    return ready;
}

void CScriptMgr::DotoStartTestTutorial(int uid) {
    m_iPlayingTutorialUID = uid;
    SetUseOutGameScript(true);
    if (updateScene(uid, false)) loadOutGameScript();
}

// Tells the runtime which scene is current while an out-game tutorial is in use. The layer is made
// first if it is absent, so that the runtime has one when it is called.
void CScriptMgr::checkPlayOutGameScript() {
    cProbe::tutorial(cProbe::TutorialCall::OutGameScriptChecked);
    cScriptSystem* runtime = getScriptSystem();
    if (m_bUseInGameScript || !m_bUseOutGameScript || !runtime) return;
    if (!runtime->getOutGameScriptLayer()) runtime->CreateOutGameLayer();
    runtime->callOnChangeScene(sceneId());
}

// Shows the first type 17 notice, in the lobby only. True means that a box was opened and queued.
bool CScriptMgr::checkContentsPopupList() {
    m_iContentsTutorialUID = -1;
    cDataFileManager* files = data();
    if (!files || sceneId() != kSceneLobby) return false;
    std::vector<const TutorialRewardInfo*> notices;
    files->getTutorialListWithType(17, notices, 0);
    const TutorialRewardInfo* record = notices.empty() ? nullptr : notices.front();
    if (!record || record->displayOrder <= 0) return false;
    // Values from 100 up also carry a type to mark as new: 105 marks type 5, while 99 marks
    // nothing.
    if (record->displayOrder > 99)
        if (cGlobal* g = global()) g->SetIsNewToType(record->displayOrder - 100, true);
    cStringTable* texts = cSingleton<cStringTable>::sharedClass();
    // The title is a fixed-size array that may be filled to the last byte, so its length is
    // bounded by the array.
    const std::string title(record->tutorialTitle, strnlen(record->tutorialTitle, sizeof(record->tutorialTitle)));
    CCQ7PopupEx* box =
        cMessageBox::ShowMessageBoxContentsOpen(texts->getText(title.c_str()).c_str(), texts->getText("mg2157").c_str(),
                                                this, m_life.guard([this](gfx::Node* node, void* command) {
                                                    callbackContentspopup(node, static_cast<const char*>(command));
                                                }));
    if (!box) return false;
    // Reported as soon as the box exists, not when it is answered; if no box could be made nothing
    // is reported.
    if (cNet* net = cSingleton<cNet>::getInstance()) net->SendCS_SUCCESS_PLAY_TUTORIAL(record->tutorialUID, true, true);
    // The low 32 bits hold the uid of the tutorial that follows the notice: 0x1000003E9 gives
    // 1001.
    m_iContentsTutorialUID = static_cast<int32_t>(record->currencyValue & 0xffffffff);
    if (cPopUpManager* popups = cSingleton<cPopUpManager>::getInstance())
        popups->insertPopup(box, popup_sequence_lobby_phase_content_pop_start, kSceneLobby, false, 0);
    return true;
}

// Runs when the notice is answered. Without a follow-up uid, or with one already played, it looks
// for the next notice, so several can appear in turn; otherwise the follow-up tutorial starts.
void CScriptMgr::callbackContentspopup(gfx::Node*, const char*) {
    if (cPopUpManager* popups = cSingleton<cPopUpManager>::getInstance())
        popups->removeBySequenceAndScene(popup_sequence_lobby_phase_content_pop_start, sceneId());
    cGlobal* g = global();
    if (m_iContentsTutorialUID < 1 || (g && g->isPlayedTutorialWithRegMessage(m_iContentsTutorialUID))) {
        m_iContentsTutorialUID = -1;
        checkContentsPopupList();
        return;
    }
    m_iPlayingTutorialUID = m_iContentsTutorialUID;
    SetUseOutGameScript(true);
    loadOutGameScript();
    m_iContentsTutorialUID = -1;
}

// False only when the uid has no record, so the starting paths, which pass false for
// `removePopups`, use it as an existence check.
bool CScriptMgr::updateScene(int uid, bool removePopups) {
    cDataFileManager* files = data();
    const TutorialRewardInfo* record = files ? files->getTutorialInfo(uid) : nullptr;
    if (!record) return false;
    switch (record->tutorialType) {
        // These types leave popups open whatever the caller asks. Type 18 allows the removal up to
        // `mapIndex` 19 and keeps the popups from 20 on.
        case 2:
        case 13:
        case 16: removePopups = false; break;
        case 18: removePopups = removePopups && record->mapIndex <= 19; break;
        default: break;
    }
    if (removePopups)
        if (cUiPopupLayer* layer = currentPopupLayer()) layer->removeAllChildren();
    return true;
}

// Empties the popup layer except for the children tagged 308 and 69, which are taken out and put
// back with their old order and tag.
void CScriptMgr::_removeAllPopup() {
    cUiPopupLayer* layer = currentPopupLayer();
    if (!layer) return;
    struct Kept {
        gfx::Node* node;
        int z;
        int tag;
    };
    std::vector<Kept> kept;
    for (int tag : {308, 69})
        if (gfx::Node* child = layer->getChildByTag(tag)) {
            // Keeps the node alive while it has no parent; the release after `addChild` balances
            // it.
            child->retain();
            kept.push_back({child, child->getLocalZOrder(), tag});
            layer->removeChild(child, false);
        }
    layer->removeAllChildren();
    // Added back from the lowest order up; at equal order 308 stays ahead of 69, as collected.
    std::stable_sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) { return a.z < b.z; });
    for (const Kept& k : kept) {
        layer->addChild(k.node, k.z, k.tag);
        k.node->release();
    }
}
