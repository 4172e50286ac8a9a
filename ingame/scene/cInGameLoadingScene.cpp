// @file The matching and loading scene: matching slots, computer-player wait, content pack, preload, loading done.
#include "ingame/scene/cInGameLoadingScene.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "core/cGlobal.h"
#include "core/cInGameLoadData.h"
#include "core/cLoadingTip.h"
#include "core/cOption.h"
#include "core/cPreLoadManager.h"
#include "core/cSceneManager.h"
#include "core/cSoundManager.h"
#include "data/ClientLobbyRecords.h"
#include "data/GlobalDataManager.h"
#include "data/TutorialRewardInfo.h"
#include "data/cDataFileManager.h"
#include "data/cInventory.h"
#include "data/cTarnelItemManager.h"
#include "data/cPlayer.h"
#include "data/cRoom.h"
#include "host/engine/ActionEase.h"
#include "host/engine/ActionInstants.h"
#include "host/engine/Actions.h"
#include "host/engine/Director.h"
#include "host/engine/Scheduler.h"
#include "host/render/Q7Sprite.h"
#include "ingame/board/LoadingUserCard.h"
#include "ingame/scene/CSceneGame.h"
#include "net/cNet.h"
#include "rules/TarnelItemRecords_rewards.h"
#include "script/CScriptMgr.h"
#include "story/STORYMODE.h"
#include "text/CLocalizeManager.h"
#include "text/DataFileName.h"
#include "text/RandomValue.h"
#include "text/cFunctionOnOff.h"
#include "text/cStringTable.h"
#include "text/cUtil.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7MenuItemSprite.h"
#include "ui/CCQ7SpriteACT.h"
#include "ui/CCQ7SpriteActions.h"
#include "ui/CCQ7UILayer.h"
#include "ui/cMessageBox.h"
#include "ui/cUiPopupLayer.h"

namespace {

// Takes the player from an open or full room into the game. StartScene builds one of three screens
// (story, reconnect or observer, matching with user slots), then waits for the map's content pack
// before startSchedule begins the preload and two one-second ticks. `matching` watches the waiting
// time and asks for computer players or leaves; `loading` waits for the preload and decides what
// follows. Loading can end before or after the match fills, so both `loading` and `didEndMatch`
// may report completion, and a flag lets one report through. endCommon undoes the timers, frame
// rate and preload for both normal end and reconnect.
constexpr const char* kMatchingFile = "spr/matching.q7spr";
constexpr const char* kMatchingKey = "matching";
constexpr const char* kLoadingKey = "loading";
constexpr int kTagBaseBg = 2;             ///< the looping gauge background on "<_layer>bg"
constexpr int kTagDelayed = 10020;        ///< delayed steps of the scene (start, loading complete, leave)
constexpr int kClientOptionFastStart = 39;
constexpr int kClientOptionStoryMinimum = 54;
constexpr int kOptionAiWait = 131;
constexpr int kOptionMatchServerCount = 147;
constexpr int kOptionAiWaitFewServers = 148;
constexpr int kSoundButton = 7;
constexpr int kSoundMatching = 49;
// Frame intervals in seconds: 20 frames a second while loading, about 30 in sleep mode and 50
// otherwise.
constexpr double kLoadingInterval = 0.05;
constexpr double kSleepModeInterval = 1.0 / 30.0;
constexpr double kDefaultInterval = 0.02;

cGlobal* global() { return cSingleton<cGlobal>::sharedClass(); }
cRoom* room() { return cSingleton<cRoom>::sharedClass(); }
ROOMINFO* roomInfo() { return room()->getRoomInfo(); }
cNet* net() { return cSingleton<cNet>::sharedClass(); }
cSceneManager* scenes() { return cSingleton<cSceneManager>::getInstance(); }
// Gives 0 without the data files, which the timers built on it read as "off" or "no minimum".
int64_t clientOption(int index) {
    cDataFileManager* data = cSingleton<cDataFileManager>::getInstance();
    return data ? data->getClientOption(index) : 0;
}
bool inGameTutorial() {
    CScriptMgr* script = CScriptMgr::getInstance();
    return script && script->GetUseInGameScript();
}
void playSE(int id) {
    if (cSoundManager* sound = cSingleton<cSoundManager>::getInstance()) sound->PlaySE(id, false);
}
/// The leave request of the local player with the reason.
void sendLeave(int reason) {
    cPlayer* me = global()->GetMyPlayerInfo();
    // Reason 0 is sent for a cancel or a failed install, reason 1 when the wait for players has
    // run out. Without a local player the ids go out as 0.
    net()->SendCS_ASK_OUTROOM(roomInfo()->RoomNum, me ? me->UI.iUserNum : 0, me ? me->getUserUid() : 0, reason);
}
// A missing layer or control is skipped, so callers may name controls that only some of the
// layouts have.
void showControl(CCQ7UILayer* ui, const char* name, bool on) {
    if (gfx::Node* control = ui ? ui->getControl(name) : nullptr) control->setVisible(on);
}
/// Runs the gauge sprite from its current ratio to `ratio` over `seconds` (exponential ease-out when `ease`).
void runGauge(CCQ7Sprite* gauge, float from, float ratio, float seconds, bool ease) {
    if (!gauge) return;
    // An earlier fill would go on changing the ratio against the new one.
    gauge->stopAllActions();
    gauge->aniSetProgressRatio(from);
    gfx::ActionInterval* fill = CCQ7ActPlayRatioTo::create(seconds, ratio);
    if (ease) fill = gfx::EaseExponentialOut::create(fill);
    if (fill) gauge->runAction(fill);
}

}  // namespace

cInGameLoadingScene::~cInGameLoadingScene() = default;

// Brings the fields to a known start, with every slot at -1 for "no seat", because seat 0 is a
// real seat.
bool cInGameLoadingScene::init() {
    if (!cSceneBase::init()) return false;
    m_preload.reset();
    m_aiRequested = false;
    m_elapsed = m_aiWaitLimit = m_fastStartTimer = m_storyRemaining = 0.0f;
    m_uiTag = kTagMatchingUi;
    for (int& seat : m_slotSeats) seat = -1;
    m_fullAtStart = false;
    m_startTogether.clear();
    m_matchedReconnect = false;
    if (cGlobal* g = cSingleton<cGlobal>::getInstance()) g->DeleteAllPrevScene();
    return true;
}

// Held between 0 and 4, the size of the slot arrays: a room value of 6 gives 4 and -1 gives 0.
int cInGameLoadingScene::maxUsers() const {
    const int max = roomInfo()->MaxUserNum;
    return max < 0 ? 0 : (max > 4 ? 4 : max);
}

CCQ7UILayer* cInGameLoadingScene::getMatchingUi() const {
    return dynamic_cast<CCQ7UILayer*>(getChildByTag(kTagMatchingUi));
}

// The loading screen lives inside the matching screen's "<layer>back", so removing the matching
// screen takes it along. On the story and reconnect screens this is null, and the slot methods
// then do nothing to the display.
CCQ7UILayer* cInGameLoadingScene::getLoadingUi() const {
    CCQ7UILayer* matching = getMatchingUi();
    gfx::Node* back = matching ? matching->getControl("<layer>back") : nullptr;
    return back ? dynamic_cast<CCQ7UILayer*>(back->getChildByTag(kTagLoadingUi)) : nullptr;
}

void cInGameLoadingScene::runAfter(float delay, int tag, std::function<void()> fn) {
    gfx::Action* action = gfx::Sequence::create(gfx::DelayTime::create(delay), gfx::CallFunc::create(std::move(fn)));
    if (!action) return;
    // A tagged step replaces the one still waiting under the same tag, so at most one of start,
    // completion and leave is pending. A step with tag 0 is neither replaced nor stopped by tag.
    if (tag) {
        stopActionByTag(tag);
        action->setTag(tag);
    }
    runAction(action);
}

// --- start and end ---

void cInGameLoadingScene::StartScene() {
    cSceneBase::StartScene();
    buildBaseUI("spr/bg2.q7spr", "bg", false, false, false, nullptr);
    resetAiWaitTime();
    // Has to run before the story screen is built, which reads the file and scene names chosen
    // here.
    makeBackground();

    cGlobal* g = global();
    for (int& seat : m_slotSeats) seat = -1;
    for (bool& done : m_gaugeFinished) done = false;
    g->m_chatList.clear();
    m_aiRequested = false;
    m_loadingCompleteSent = false;
    m_elapsed = 0.0f;
    m_storyRemaining = 0.0f;
    m_tip.clear();
    m_uiTag = kTagMatchingUi;
    // A room that is full on arrival skips the search: user cards are shown at once and the cancel
    // button stays away.
    m_fullAtStart = roomInfo()->NowUserNum == roomInfo()->MaxUserNum;

    if (STORYMODE::IsStoryMode()) {
        m_uiTag = kTagStoryUi;
        if (CCQ7UILayer* ui = CCQ7UILayer::simpleUI(kMatchingFile, "loading3")) {
            ui->setCommandTarget(this, &cInGameLoadingScene::onCommand);
            addChild(ui, 1, kTagStoryUi);
            gfx::Node* back = ui->getControl("<layer>back");
            if (back && !m_storyFile.empty()) {
                if (CCQ7SpriteACT* anim = CCQ7SpriteACT::spriteMultiSceneWithFile(m_storyFile.c_str(), m_storyScene.c_str())) {
                    anim->aniSetPlayLoop(true);
                    back->addChild(anim);
                }
            }
        }
        updateTip(kTagStoryUi);
        // The shortest time in seconds the story screen stays up, counted down by `loading`.
        m_storyRemaining = static_cast<float>(clientOption(kClientOptionStoryMinimum));
    } else if ((room()->isInRoom() && room()->getGameObserver()) || !room()->isInRoom()) {
        // Taken by observers and by a client that is not in a room, which have no seats to show
        // and so need no slots.
        m_uiTag = kTagReconnectUi;
        if (CCQ7UILayer* ui = CCQ7UILayer::simpleUI(kMatchingFile, "loading2")) {
            ui->setCommandTarget(this, &cInGameLoadingScene::onCommand);
            addChild(ui, 1, kTagReconnectUi);
            if (gfx::Node* back = ui->getControl("<layer>back")) {
                if (CCQ7SpriteACT* anim = CCQ7SpriteACT::spriteMultiSceneWithFile("spr/start_loading.q7spr", "pippyloading")) {
                    anim->aniSetPlayLoop(true);
                    back->addChild(anim);
                }
            }
        }
        updateTip(kTagReconnectUi);
    } else {
        // The order matters: the loading screen is placed inside the matching screen, and the
        // slots are filled into the loading screen.
        buildMatchingUi();
        buildLoadingUi();
        setMatchingUi();
        setLoadingUi();
    }

    g->setAddFriendNickName(Q7String());
    g->setAddFriendAlertIndex(0);
    if (cPlayer* me = g->GetMyPlayerInfo()) g->setMyBeforeAllScore(static_cast<int32_t>(me->UI.weekRankScore));
    if (inGameTutorial()) {
        if (auto* game = scenes() ? dynamic_cast<CSceneGame*>(scenes()->GetSceneBase(SCENE_INGAME)) : nullptr)
            game->makeScriptGameRoomInfo();
    }
    room()->cleateEnterFriend();
    // The seat check comes before the player lookup, so empty seats are passed over.
    for (int seat = 0; seat < 4; ++seat) {
        if (room()->checkPlayerUserID(seat)) room()->addEnterFriend(room()->GetPlayerInfo(seat)->getUserUid());
    }

    char pack[32];
    // Each map has its own pack, so map kind 3 asks for "map_3".
    std::snprintf(pack, sizeof(pack), "map_%d", roomInfo()->mapKind);
    cSceneManager* manager = scenes();
    if (!manager || manager->isInstalledContents(pack) != 0) {
        // Installed (1), or not a listed pack (-1): nothing to install.
        showLoadingGuage(true);
        // The delay is as long as the gauge background's fade-in.
        runAfter(0.5f, kTagDelayed, [this] { startSchedule(); });
    } else {
        showLoadingGuage(false);
        // The reference keeps the scene alive until the download has answered, even when the scene
        // has been left by then.
        gfx::RefPtr<cInGameLoadingScene> self(this);
        if (!manager->InstallContentsReq(pack, [self](int failed) { self->onDownloadContentComplete(failed); },
                                         std::function<void(int)>(), true)) {
            // A request that could not be started takes the same way out as a failed download.
            onDownloadContentComplete(-1);
        }
    }
    playSE(kSoundMatching);
    // Drops a retry for computer players left from an earlier wait.
    stopActionByTag(kTagAiRequestAction);
}

void cInGameLoadingScene::onDownloadContentComplete(int failed) {
    cSceneManager* manager = scenes();
    // An answer that comes after the scene has changed is ignored; otherwise it would start
    // loading or leave the room from the wrong scene.
    if (manager && manager->getCurSceneID() != SCENE_INGAMELOADING) return;
    if (failed != 0) {
        cUiPopupLayer* popups = getPopupLayer();
        auto* box = popups ? dynamic_cast<CCQ7UILayer*>(popups->getChildByTag(cMessageBox::kMessageBoxTag)) : nullptr;
        if (box) {
            // When a message box is already up, leaving waits until the player has closed it and
            // can read it; otherwise the leave follows after half a second.
            box->setOnDestroyTarget(this, &cInGameLoadingScene::installFailActionNode);
        } else {
            runAfter(0.5f, kTagDelayed, [this] { installFailAction(); });
        }
        return;
    }
    showLoadingGuage(true);
    runAfter(0.1f, kTagDelayed, [this] { startSchedule(); });
}

void cInGameLoadingScene::installFailActionNode(gfx::Node*) { installFailAction(); }

// Sends the leave request and changes no scene itself.
void cInGameLoadingScene::installFailAction() { sendLeave(0); }

void cInGameLoadingScene::startSchedule() {
    gfx::Director* director = gfx::Director::getInstance();
    director->setAnimationInterval(kLoadingInterval);
    // The former mode is kept so that `loading` can put it back once the preload is done.
    m_savedLazy = Q7Sprite::GetLazyCreateTextureMode();
    Q7Sprite::SetLazyCreateTextureMode(true);
    m_preload = gfx::RefPtr<cInGameLoadData>(new cInGameLoadData());
    // A new object starts with one reference and the RefPtr adds a second. Without this release
    // the count would never reach zero and the load data would stay in memory.
    m_preload->release();  // the RefPtr holds the one reference
    m_preload->Init();
    cPreLoadManager* cache = cSingleton<cPreLoadManager>::sharedClass();
    // The map preloaded for the last game is used again when the kind is the same, and no load is
    // started.
    if (cache->getLoadMapKind() != roomInfo()->mapKind) {
        m_preload->refreshFacts();
        m_preload->StartLoad();
    }
    gfx::Scheduler* scheduler = director->getScheduler();
    // Both ticks run once a second under keys of their own, so either can be stopped while the
    // other goes on.
    scheduler->schedule([this](float dt) { matching(dt); }, this, 1.0f, false, kMatchingKey);
    scheduler->schedule([this](float dt) { loading(dt); }, this, 1.0f, false, kLoadingKey);
}

void cInGameLoadingScene::stopSchedule() {
    gfx::Scheduler* scheduler = gfx::Director::getInstance()->getScheduler();
    scheduler->unschedule(kMatchingKey, this);
    scheduler->unschedule(kLoadingKey, this);
    // State 0 is also what `loading` takes as finished, so its tick is unscheduled before the
    // state is set.
    if (m_preload) m_preload->setState(0);
}

// Shared by the normal end and the reconnect. The ticks and delayed steps stop first, because they
// use the preload data that is released last.
void cInGameLoadingScene::endCommon() {
    stopSchedule();
    stopActionByTag(kTagAiRequestAction);
    stopActionByTag(kTagDelayed);
    if (cSceneManager* manager = scenes()) manager->stopInstallContents();
    cOption* option = cSingleton<cGlobal>::getInstance() ? global()->getOption() : nullptr;
    // Undoes the loading frame rate; without an option object the default interval is used.
    gfx::Director::getInstance()->setAnimationInterval(option && option->getSleepMode() ? kSleepModeInterval
                                                                                          : kDefaultInterval);
    for (int tag = 271; tag <= 280; ++tag) {
        while (getChildByTag(tag)) removeChildByTag(tag, true);
    }
    m_preload.reset();  // joins the worker
}

void cInGameLoadingScene::EndScene() {
    cSceneBase::EndScene();
    endCommon();
    m_startTogether.clear();
    m_matchedReconnect = false;  // set anew for each rejoined game
}

void cInGameLoadingScene::ReconnectBeforeProcess() { endCommon(); }

void cInGameLoadingScene::ReconnectAfterProcess() {
    // A rejoined game that is already matched needs no move to another scene. Otherwise a tutorial
    // of type 1 starts over, a client with a room number asks to leave it, and the rest go to the
    // lobby.
    if (m_matchedReconnect) return;
    cSceneManager* manager = scenes();
    auto* game = manager ? dynamic_cast<CSceneGame*>(manager->GetSceneBase(SCENE_INGAME)) : nullptr;
    cDataFileManager* data = cSingleton<cDataFileManager>::getInstance();
    const TutorialRewardInfo* tutorial = game && data ? data->getTutorialInfo(game->getTutorialKind()) : nullptr;
    if (tutorial && tutorial->tutorialType == 1) {
        manager->GotoIngameTutorial(tutorial->tutorialUID);
    } else if (roomInfo()->RoomNum > 0) {
        sendLeave(0);
    } else if (manager) {
        manager->ChangeScene(SCENE_LOBBY, false);
    }
}

// True means the restart is put off until the preload has finished, when `loading` carries it out.
// False means nothing is loading and no restart has been reserved.
bool cInGameLoadingScene::reserveRestartApp() {
    if (!m_preload || m_preload->getState() == 0) return false;
    m_preload->setReserveStop(true);
    return true;
}

void cInGameLoadingScene::gameLoadingComplete() {
    // Matching may end between two loading ticks: both paths then ask, the server hears it once.
    if (m_loadingCompleteSent) return;
    // Set before sending and cleared by the next StartScene, so it holds for one visit.
    m_loadingCompleteSent = true;
    net()->SendCS_GAME_LOADING_COMPLETE();
}

// --- matching ---

void cInGameLoadingScene::matching(float dt) {
    gfx::Scheduler* scheduler = gfx::Director::getInstance()->getScheduler();
    // With the room full or the connection gone, there is nobody left to wait for, so the tick
    // ends itself.
    if (!net()->checkServerScoket() || roomInfo()->NowUserNum == roomInfo()->MaxUserNum) {
        scheduler->unschedule(kMatchingKey, this);
        return;
    }
    if (m_aiWaitLimit > 0.0f) {
        m_elapsed += dt;
        // The tick goes on after the limit, so the request is repeated each second;
        // `m_aiRequested` turns the repeats into no-ops once one has gone out.
        if (m_elapsed >= m_aiWaitLimit) {
            SetRequestAIMatch();
            return;
        }
    }
    updateFastStartLogic(dt);
}

void cInGameLoadingScene::updateFastStartLogic(float dt) {
    // A timer at or below zero counts as off. It therefore fires once, on the tick that crosses
    // zero: a timer of 5 fires on the fifth tick.
    if (!global()->isMaster() || m_fastStartTimer <= 0.0f) return;
    m_fastStartTimer -= dt;
    if (m_fastStartTimer <= 0.0f) SetRequestAIMatch();
}

void cInGameLoadingScene::resetAiWaitTime() {
    m_fastStartTimer = 0.0f;
    if (global()->isMaster() && room()->isInRoom()) resetFastStartTimer();
    const int64_t wait = global()->GetOptionData(kOptionAiWait);
    // No waiting time switches the limit off, which leaves the fast start as the one automatic way
    // on.
    if (wait <= 0) {
        m_aiWaitLimit = 0.0f;
        return;
    }
    const bool fewServers = roomInfo()->nMatchServerCount < global()->GetOptionData(kOptionMatchServerCount);
    // The limit is a point on the `m_elapsed` clock, not a duration: with 12 s gone and a wait of
    // 30 it becomes 42. A room with few match servers takes its own waiting time.
    m_aiWaitLimit = m_elapsed + static_cast<float>(fewServers ? global()->GetOptionData(kOptionAiWaitFewServers) : wait);
}

void cInGameLoadingScene::resetFastStartTimer() {
    // A seed that may not start with computer players sets the timer to 0, which is off.
    m_fastStartTimer = isEnableAIStartSeed(roomInfo()->seedType) ? static_cast<float>(clientOption(kClientOptionFastStart))
                                                                 : 0.0f;
}

bool cInGameLoadingScene::isEnableAIStartSeed(int seed) {
    static const int kSeedSwitches[3] = {44, 45, 46};  // FUNC_AI_SEED_MIAMI, _MACAU, _LASVEGAS
    if (seed >= 0 && seed <= 2) {
        CLocalizeManager* localize = cSingleton<CLocalizeManager>::getInstance();
        // The switch works in reverse: when on, it forbids the computer start for that seed. Seeds
        // outside 0 to 2 have no switch and go on to the balance check.
        if (localize && localize->getFuncState(kSeedSwitches[seed]) == cFunctionOnOff::STATE_ON) return false;
    }
    if (!room()->isInRoom()) return false;
    cPlayer* me = global()->GetMyPlayerInfo();
    const _ALLRANK_REWARD_INFO* row = me ? cUtil::GetAllRankRewardInfo(0, me->UI.weekRankScore, 0, false) : nullptr;
    // The tier comes from the player's weekly score, else from the inventory's fallback row, else
    // it stays 6.
    int tier = 6;
    if (row) {
        tier = row->nIndex;
    } else if (cInventory* inventory = global()->getInventory()) {
        cTarnelItemManager* items = inventory->GetTarnelItemManager();
        if (const _ALLRANK_REWARD_INFO* fallback = items ? items->GetAllRankRewardInfoPro(5, 0) : nullptr)
            tier = fallback->nIndex;
    }
    // The balance data the game options come from (the inventory's), else the data tables' own.
    cInventory* inventory = global()->getInventory();
    GlobalDataManager* balance = inventory ? inventory->getGlobalDataManager() : nullptr;
    cDataFileManager* data = cSingleton<cDataFileManager>::getInstance();
    if (!balance && data) balance = data->getGlobalData();
    // Without balance data the answer is no, so the room never asks for computer players on a
    // guess.
    return balance && balance->IsPassableAIMatch(seed, roomInfo()->cTeamFlag, roomInfo()->MaxUserNum, tier);
}

void cInGameLoadingScene::SetRequestAIMatch() {
    cGlobal* g = global();
    // One request per visit, and none while cancelling the match is disabled.
    if (m_aiRequested || g->getMatchCancelEnableFlag() == 0) return;
    if (g->getIsGameServerMove()) {
        // During a server move the request is tried again after 1.2 s. `m_aiRequested` is still
        // false here, or the retry would be turned away. A further call in the meantime replaces
        // the waiting retry.
        runAfter(1.2f, kTagAiRequestAction, [this] { SetRequestAIMatch(); });
        return;
    }
    if (CCQ7UILayer* ui = getMatchingUi()) {
        if (auto* gauge = dynamic_cast<CCQ7Sprite*>(ui->getControl("<_scene>gauge"))) {
            gauge->stopAllActions();
            // The fast start can fire before the gauge is full, so it is set to the end.
            gauge->aniSetProgressRatio(1.0f);
        }
    }
    m_aiRequested = true;
    // Just the master may ask for computer players, and only where they are allowed; every other
    // client leaves the room with reason 1.
    if (g->isMaster() && isEnableAIStartSeed(roomInfo()->seedType)) {
        net()->SendCS_GAME_AI_USER_REQUEST();
    } else {
        sendLeave(1);
    }
}

// --- the screens ---

void cInGameLoadingScene::buildMatchingUi() {
    // Removed first so that a rebuild does not stack a second screen under the same tag.
    removeChildByTag(kTagMatchingUi, true);
    CCQ7UILayer* ui = CCQ7UILayer::simpleUI(kMatchingFile, "matching");
    if (!ui) return;
    ui->setCommandTarget(this, &cInGameLoadingScene::onCommand);
    addChild(ui, 1, kTagMatchingUi);
    if (m_fullAtStart) return;
    gfx::Node* search = ui->getControl("<layer>search");
    CCQ7SpriteACT* effect = CCQ7SpriteACT::spriteMultiSceneWithFile(kMatchingFile, "player_searching_eft");
    if (!search || !effect) return;
    effect->aniSetPlayLoop(true);
    search->addChild(effect);
    // Lines the search effect up with the matching text, whose position comes from the layout.
    if (gfx::Node* text = ui->getControl("<text>Matching")) search->setPositionX(text->getPositionX());
}

void cInGameLoadingScene::buildLoadingUi() {
    CCQ7UILayer* matching = getMatchingUi();
    gfx::Node* back = matching ? matching->getControl("<layer>back") : nullptr;
    if (!back) return;
    back->removeChildByTag(kTagLoadingUi, true);
    // The team layout needs a full room, because before that the sides are not complete.
    const bool team = roomInfo()->cTeamFlag == 1 && m_fullAtStart;
    char name[32];
    // The layouts are named by the number of opponents: a room for 4 uses "loading_3", a room for
    // 2 "loading_1".
    std::snprintf(name, sizeof(name), "loading_%d", roomInfo()->MaxUserNum - 1);
    CCQ7UILayer* ui = CCQ7UILayer::simpleUI(kMatchingFile, team ? "loading_team" : name);
    if (!ui) return;
    ui->setCommandTarget(this, &cInGameLoadingScene::onCommand);
    if (gfx::Node* vs = ui->getControl("<scene>vs")) {
        if (team) {
            vs->setVisible(false);
        } else if (auto* sprite = dynamic_cast<CCQ7Sprite*>(vs)) {
            sprite->aniSetPlayLoop(false);
            sprite->setSceneWithName("eft_vs");
        }
    }
    back->addChild(ui, 1, kTagLoadingUi);
}

void cInGameLoadingScene::setMatchingUi() {
    setMatchingUiTip();
    // The cancel button stays hidden until `loading` has finished the preload and the room is
    // still not full.
    setCancelBTNState(false, false);
}

void cInGameLoadingScene::setMatchingUiTip() {
    // The tip is kept for the visit, so a second call shows the same text instead of drawing a new
    // one.
    if (m_tip.size() < 2) {
        cLoadingTip* tips = cSingleton<cLoadingTip>::getInstance();
        if (tips) {
            // Tips are grouped by kind, and the multiplayer kinds start at 4: seed 1 asks for kind
            // 5.
            m_tip = STORYMODE::IsStoryMode() ? tips->getSinglePlayTip(false)
                                             : tips->getMultiPlayTip(roomInfo()->seedType + 4);
        }
    }
    if (CCQ7UILayer* ui = dynamic_cast<CCQ7UILayer*>(getChildByTag(m_uiTag))) {
        if (CCQ7Font* text = ui->getControlAsCCQ7Font("<text>tip")) text->setText(m_tip.c_str());
    }
}

void cInGameLoadingScene::updateTip(int tag) {
    const int saved = m_uiTag;
    // `setMatchingUiTip` writes to the screen named by `m_uiTag`, so the tag is swapped for the
    // call and then put back.
    m_uiTag = tag;
    setMatchingUiTip();
    m_uiTag = saved;
}

void cInGameLoadingScene::showLoadingGuage(bool shown) {
    CCQ7UILayer* ui = getMatchingUi();
    if (!ui) return;
    gfx::Node* bg = ui->getControl("<scene>bg");
    if (bg) bg->setVisible(shown);
    if (shown) {
        gfx::Node* layer = ui->getControl("<_layer>bg");
        // The tag check keeps a second call, as after a download, from adding another loop.
        if (layer && !layer->getChildByTag(kTagBaseBg)) {
            if (CCQ7SpriteACT* loop = CCQ7SpriteACT::spriteMultiSceneWithFile(kMatchingFile, "matching_eft_bg")) {
                loop->aniSetPlayLoop(true);
                layer->addChild(loop, 0, kTagBaseBg);
            }
        }
        setMatchingUiGauge();
        if (bg) {
            bg->setOpacity(0);
            bg->runAction(gfx::FadeTo::create(0.5f, 255));
        }
    }
    if (gfx::Node* text = ui->getControl("<text>Downloading")) {
        // The old blink would otherwise run on beside the new one or on hidden text.
        text->stopAllActions();
        text->setVisible(!shown);
        if (!shown) {
            // One blink takes 1.1 s: 0.5 s up to full, 0.3 s held, 0.3 s down to 96.
            text->runAction(gfx::RepeatForever::create(gfx::Sequence::create(
                gfx::FadeTo::create(0.5f, 255), gfx::DelayTime::create(0.3f), gfx::FadeTo::create(0.3f, 96))));
        }
    }
}

void cInGameLoadingScene::setMatchingUiGauge() {
    CCQ7UILayer* ui = getMatchingUi();
    if (!ui) return;
    if (gfx::Node* eft = ui->getControl("<_layer>eft")) {
        if (!eft->getChildByTag(kTagBaseBg)) {
            if (CCQ7SpriteACT* loop = CCQ7SpriteACT::spriteMultiSceneWithFile("spr/gauge01.q7spr", "matching_gauge_eft")) {
                loop->aniSetPlayLoop(true);
                eft->addChild(loop, 0, kTagBaseBg);
            }
        }
    }
    if (m_aiWaitLimit > 0.0f) {
        // Fills evenly over the waiting limit, so the bar is full about when `matching` asks for
        // computer players. Without a limit the gauge is left as it is.
        runGauge(dynamic_cast<CCQ7Sprite*>(ui->getControl("<_scene>gauge")), 0.0f, 1.0f, m_aiWaitLimit, false);
    }
}

void cInGameLoadingScene::setCancelBTNState(bool enabled, bool shown) {
    CCQ7UILayer* ui = getMatchingUi();
    auto* button = ui ? dynamic_cast<gfx::MenuItem*>(ui->getControl("<btn>cancel")) : nullptr;
    if (!button) return;
    // The global flag overrides both arguments, so no caller can bring the button back while
    // cancelling is disabled.
    if (global()->getMatchCancelEnableFlag() == 0) {
        button->setEnabled(false);
        button->setVisible(false);
        return;
    }
    // Tested before the visibility is set below, so the fade runs only when the button goes from
    // hidden to shown.
    if (!button->isVisible() && shown) {
        button->setOpacity(0);
        button->runAction(gfx::FadeTo::create(0.5f, 255));
    }
    button->setEnabled(enabled);
    button->setVisible(shown);
}

// --- slots ---

gfx::Node* cInGameLoadingScene::slotLayer(int slot) const {
    CCQ7UILayer* ui = getLoadingUi();
    if (!ui || slot < 0 || slot > 3) return nullptr;
    char name[32];
    // Control names count slots from 1: slot 0 in a room for 4 is "<layer>user_4_1".
    std::snprintf(name, sizeof(name), "<layer>user_%d_%d", roomInfo()->MaxUserNum, slot + 1);
    return ui->getControl(name);
}

int cInGameLoadingScene::GetSlotNumber(int seat, bool giveNew) {
    if (seat < 0 || seat > 3) return -1;
    const int mine = room()->GetMyPlayerClinetPNum();
    const bool observer = room()->getGameObserver();
    // The local player has slot 0; an observer has no seat of their own, so for them the slots are
    // filled from 0 with the players.
    if (!observer && seat == mine) return 0;
    // A seat that already has a slot keeps it, so cards do not jump as others come and go.
    for (int slot = 0; slot < 4; ++slot) {
        if (m_slotSeats[slot] == seat) return slot;
    }
    if (!giveNew) return -1;
    if (roomInfo()->cTeamFlag == 1 && m_fullAtStart) {
        const cPlayer* me = observer ? nullptr : room()->GetPlayerInfo(mine);
        // Decides which team gets the first two slots: the player's own, or team 1 for an
        // observer.
        const int referenceTeam = me ? me->Ps.Team : 1;
        const cPlayer* player = room()->GetPlayerInfo(seat);
        const int team = player ? player->Ps.Team : 0;
        if (!observer && team == referenceTeam) return 1;  // the team-mate
        int before = 0;
        for (int other = 0; other < seat; ++other) {
            if (!observer && other == mine) continue;
            const cPlayer* p = room()->checkPlayerUserID(other) ? room()->GetPlayerInfo(other) : nullptr;
            if (p && p->Ps.Team == team) ++before;
        }
        // Places a seat by how many lower seats are on its team, with the other team starting at
        // slot 2. With the player and seat 2 on one team, the player in seat 0, and seats 1 and 3
        // on the other, seat 2 gets slot 1, seat 1 slot 2 and seat 3 slot 3.
        return team == referenceTeam ? before : before + 2;
    }
    // Slot 0 is left for the local player, and the rest follow in seat order. In a full room with
    // the player in seat 2, seats 0, 1 and 3 get slots 1, 2 and 3.
    int slot = observer ? 0 : 1;
    for (int other = 0; other < seat; ++other) {
        if (!observer && other == mine) continue;
        if (room()->checkPlayerUserID(other)) ++slot;
    }
    return slot;
}

void cInGameLoadingScene::setUserSlot(int slot, int seat, bool animate) {
    if (slot < 0 || slot > 3) return;
    m_slotSeats[slot] = seat;
    m_gaugeFinished[slot] = false;
    if (seat < 0 || !room()->checkPlayerUserID(seat)) {
        // A seat number without a player behind it is also stored as empty, so later loops can
        // rely on -1.
        m_slotSeats[slot] = -1;
        setUserEmptyUI(slot);
    } else {
        const bool mine = !room()->getGameObserver() && seat == room()->GetMyPlayerClinetPNum();
        const int64_t uid = room()->GetPlayerInfo(seat)->getUserUid();
        // Strangers stay behind a cover card until the match is full; the local player and those
        // who started together are shown at once.
        if (m_fullAtStart || mine || m_startTogether.count(uid)) {
            setUserLoadingUi(slot, seat);
        } else {
            setUserCoverUI(slot);
        }
    }
    gfx::Node* layer = slotLayer(slot);
    if (!animate || !layer) return;
    // An enter or leave effect still playing is dropped before the next one is added.
    layer->removeChildByTag(kTagSlotAnimation, true);
    const bool leaving = m_slotSeats[slot] < 0;
    CCQ7SpriteACT* effect = CCQ7SpriteACT::spriteMultiSceneWithFile(kMatchingFile, leaving ? "use_out" : "user_in");
    if (!effect) return;
    effect->aniSetPlayLoop(false);
    if (leaving) effect->stopAnimation();
    layer->addChild(effect, 2, kTagSlotAnimation);
}

void cInGameLoadingScene::setUserEmptyUI(int slot) {
    gfx::Node* layer = slotLayer(slot);
    if (!layer) return;
    // The empty, cover and user cards share one tag, so a slot holds one card at a time. The two
    // methods below depend on the same removal.
    layer->removeChildByTag(kTagSlotContent, true);
    if (CCQ7UILayer* card = CCQ7UILayer::simpleUI(kMatchingFile, "user_card_0")) layer->addChild(card, 1, kTagSlotContent);
}

void cInGameLoadingScene::setUserCoverUI(int slot) {
    gfx::Node* layer = slotLayer(slot);
    if (!layer) return;
    layer->removeChildByTag(kTagSlotContent, true);
    if (CCQ7UILayer* card = CCQ7UILayer::simpleUI(kMatchingFile, "user_cover")) layer->addChild(card, 1, kTagSlotContent);
}

void cInGameLoadingScene::setUserLoadingUi(int slot, int seat) {
    gfx::Node* layer = slotLayer(slot);
    if (!layer) return;
    layer->removeChildByTag(kTagSlotContent, true);
    CCQ7UILayer* card = CCQ7UILayer::simpleUI(kMatchingFile, "user_card_1");
    if (!card) return;
    layer->addChild(card, 1, kTagSlotContent);
    updateUserUI(card, room()->GetPlayerInfo(seat));
    // A fresh card hides its gauge until the match has ended and the loading state is shown.
    setUserGauge(slot, seat, false, false);
}

void cInGameLoadingScene::setUserGauge(int slot, int seat, bool shown, bool animate) {
    gfx::Node* layer = slotLayer(slot);
    // An empty or cover card is found here as well; the missing controls are then skipped by
    // `showControl` and `runGauge`.
    auto* card = layer ? dynamic_cast<CCQ7UILayer*>(layer->getChildByTag(kTagSlotContent)) : nullptr;
    if (!card) return;
    showControl(card, "<scene>gage_bg", shown);
    if (!shown) return;
    const cPlayer* player = room()->GetPlayerInfo(seat);
    if (!player) return;
    const char* gaugeName = "<_scene>gauge";
    // In a team game the gauge takes the team's colour and its name label replaces the loading and
    // loaded texts; otherwise the team controls are hidden.
    if (roomInfo()->cTeamFlag == 1) {
        showControl(card, "<_text>loading", false);
        showControl(card, "<_text>loaded", false);
        showControl(card, "<_scene>gauge", false);
        const bool red = player->Ps.Team == 1;
        showControl(card, "<_text>red_team", red);
        showControl(card, "<_text>blue_team", !red);
        gaugeName = red ? "<_scene>gauge_red" : "<_scene>gauge_blue";
    } else {
        for (const char* name : {"<_text>red_team", "<_text>blue_team", "<_scene>gauge_red", "<_scene>gauge_blue"})
            showControl(card, name, false);
        const bool loaded = player->Ps.nLodingFlag == 1;
        showControl(card, "<_text>loading", !loaded);
        showControl(card, "<_text>loaded", loaded);
    }
    auto* gauge = dynamic_cast<CCQ7Sprite*>(card->getControl(gaugeName));
    if (!animate) {
        runGauge(gauge, 0.0f, 0.8f, 3.0f, true);
        m_gaugeFinished[slot] = false;
    } else if (player->Ps.nLodingFlag == 1 && !m_gaugeFinished[slot]) {
        // Goes on from the ratio shown at the moment, so the bar does not jump back before it
        // fills in 0.3 s.
        runGauge(gauge, gauge ? gauge->aniGetProgressRatio() : 0.0f, 1.0f, 0.3f, true);
        // Keeps later updates, which come with each loading report, from starting the last fill
        // again.
        m_gaugeFinished[slot] = true;
    }
}

void cInGameLoadingScene::setLoadingUi() {
    for (int slot = 0; slot < 4; ++slot) {
        if (gfx::Node* layer = slotLayer(slot)) layer->setVisible(true);
        // Old seats are forgotten first, because `GetSlotNumber` would otherwise hand back the
        // slots of the former layout.
        m_slotSeats[slot] = -1;
    }
    bool placed[4] = {};
    for (int seat = 0; seat < maxUsers(); ++seat) {
        if (!room()->checkPlayerUserID(seat)) continue;
        const int slot = GetSlotNumber(seat, true);
        if (slot < 0 || slot > 3) continue;
        setUserSlot(slot, seat, true);
        placed[slot] = true;
    }
    for (int slot = 0; slot < maxUsers(); ++slot) {
        // Slots that no seat claimed show the empty card without a leave effect, as nobody has
        // left.
        if (!placed[slot]) setUserSlot(slot, -1, false);
    }
}

void cInGameLoadingScene::updateUserInfoByPNum(int seat, bool entered) {
    // A seat that leaves may only look up its slot; a seat that never had one gives -1 and is
    // ignored.
    const int slot = GetSlotNumber(seat, entered);
    if (slot < 0 || slot > 3) return;
    setUserSlot(slot, entered ? seat : -1, true);
}

void cInGameLoadingScene::updateLoadingUi() {
    for (int slot = 0; slot < maxUsers(); ++slot) {
        const int seat = m_slotSeats[slot];
        if (seat < 0 || !room()->checkPlayerUserID(seat)) continue;
        cPlayer* player = room()->GetPlayerInfo(seat);
        // A computer player has no client to report that it has loaded, so it counts as loaded
        // here.
        if (player->checkAIPlayer()) player->Ps.nLodingFlag = 1;
        setUserGauge(slot, seat, true, true);
    }
}

// Remembers by user id who was in the room at this point, so `setUserSlot` can show their cards
// openly while strangers are covered. The ids stay until EndScene.
void cInGameLoadingScene::CheckStartTogetherMember() {
    m_startTogether.clear();
    const int mine = room()->GetMyPlayerClinetPNum();
    for (int seat = 0; seat < roomInfo()->NowUserNum && seat < 4; ++seat) {
        if (seat == mine || !room()->checkPlayerUserID(seat)) continue;
        const int64_t uid = room()->GetPlayerInfo(seat)->getUserUid();
        if (uid > 0) m_startTogether.insert(uid);
    }
}

void cInGameLoadingScene::didEndMatch() {
    // Set before the rebuild, because the team layout, the slot order and the open user cards all
    // depend on it.
    m_fullAtStart = true;
    buildLoadingUi();
    setLoadingUi();
    if (CCQ7UILayer* loading = getLoadingUi()) {
        if (auto* vs = dynamic_cast<CCQ7Sprite*>(loading->getControl("<scene>vs"))) {
            vs->setVisible(true);
            vs->aniSetPlayLoop(false);
            vs->setSceneWithName("eft_vs");
        }
    }
    if (CCQ7UILayer* ui = getMatchingUi()) {
        showControl(ui, "<scene>bg", false);
        if (CCQ7Font* text = ui->getControlAsCCQ7Font("<text>Matching"))
            text->setText(cSingleton<cStringTable>::sharedClass()->getText("mg11051").c_str());
        if (gfx::Node* search = ui->getControl("<layer>search")) search->removeAllChildren();
    }
    setCancelBTNState(false, false);
    for (int slot = 0; slot < 4; ++slot) {
        if (m_slotSeats[slot] >= 0) setUserGauge(slot, m_slotSeats[slot], true, true);
    }
    // When the preload is already done, the `loading` tick has stopped and can no longer report,
    // so the report is sent from here after 2 s. Otherwise `loading` sends it when it finishes.
    if (m_preload && m_preload->getState() == 0) runAfter(2.0f, kTagDelayed, [this] { gameLoadingComplete(); });
}

// --- loading ---

void cInGameLoadingScene::loading(float dt) {
    gfx::Scheduler* scheduler = gfx::Director::getInstance()->getScheduler();
    if (!m_preload) {
        scheduler->unschedule(kLoadingKey, this);
        return;
    }
    // Counts down during the preload, so loading time is part of the minimum display time.
    m_storyRemaining -= dt;
    m_preload->refreshFacts();
    if (m_preload->getState() != 0) return;
    // Everything below runs once, since the tick is removed as soon as the preload is finished.
    scheduler->unschedule(kLoadingKey, this);
    // Lets the next `startSchedule` see that this map is already loaded.
    cSingleton<cPreLoadManager>::sharedClass()->setLoadMapKind(roomInfo()->mapKind);
    // A player still waiting for others may now cancel; with a full room the button stays hidden.
    if (!m_fullAtStart) setCancelBTNState(true, true);
    Q7Sprite::SetLazyCreateTextureMode(m_savedLazy);
    // A restart asked for during the preload comes before every other step.
    if (m_preload->getReserveStop()) {
        if (cSceneManager* manager = scenes()) manager->RestartApp();
        return;
    }
    if (STORYMODE::IsStoryMode()) {
        if (m_storyRemaining <= 0.0f) {
            gameLoadingComplete();
        } else {
            // With a minimum of 5 s and a preload seen as done on the third tick, the report waits
            // 2 s more.
            runAfter(m_storyRemaining, kTagDelayed, [this] { gameLoadingComplete(); });
        }
        return;
    }
    if (global()->getIsPlaydisconnect()) {
        if (cSceneManager* manager = scenes()) {
            // After a lost game connection the login scene connects to the game server again, and
            // nothing is reported from here.
            if (cSceneBase* login = manager->GetSceneBase(SCENE_LOGIN)) login->loginGameServer(0);
        }
        return;
    }
    // The tutorial is tested before the connection, so it enters the game without asking the
    // server.
    if (inGameTutorial()) {
        if (cSceneManager* manager = scenes()) manager->ChangeScene(SCENE_INGAME, true);
    } else if (!net()->checkServerScoket()) {
        net()->ShowMessageBoxDisconnect(0, 6);
    } else if (room()->getGameObserver()) {
        net()->SendCS_ASK_DONE_OBSERVE_LOAD();
    } else if (roomInfo()->State == 2) {
        // In any other room state the match is still open, and `didEndMatch` reports later.
        gameLoadingComplete();
    }
}

// --- commands ---

void cInGameLoadingScene::onCommand(gfx::Node*, void* data) {
    playSE(kSoundButton);
    const char* command = static_cast<const char*>(data);
    if (!command || std::strcmp(command, "<btn>cancel") != 0) return;
    // Stops the ticks first, so no request for computer players or loading report follows the
    // leave request.
    stopSchedule();
    sendLeave(0);
    // The button stays visible but dead for 3 s, which keeps a second press from sending another
    // leave. It then comes back in case the client is still in the room.
    setCancelBTNState(false, true);
    runAfter(3.0f, 0, [this] { setCancelBTNState(true, true); });
}

void cInGameLoadingScene::onKeyReleased(int keyCode, gfx::Event*) {
    if (keyCode != 6 || _keyBackClicked()) return;
    CCQ7UILayer* ui = getMatchingUi();
    if (!ui || !ui->isVisible()) return;
    auto* button = dynamic_cast<gfx::MenuItem*>(ui->getControl("<btn>cancel"));
    // The Back key sends the button's own command, so both take the same path, and it does nothing
    // while the button is hidden or disabled.
    if (button && button->isVisible() && button->isEnabled()) ui->sendCommand("<btn>cancel");
}

// --- the story loading animation ---

int cInGameLoadingScene::pickLoadingImage(const LoadingImageInfo*, const int* weights, int count, int64_t draw) {
    int64_t running = 0;
    for (int i = 0; i < count; ++i) {
        running += weights[i];
        if (running > draw) return i;
    }
    return -1;
}

void cInGameLoadingScene::makeBackground() {
    m_storyFile.clear();
    m_storyScene.clear();
    cDataFileManager* data = cSingleton<cDataFileManager>::getInstance();
    if (!data) return;
    const int kind = STORYMODE::IsStoryMode() ? 2 : roomInfo()->seedType + 4;
    const int level = global()->GetMyLevel();
    // The rows keep running totals: a row's own weight is its total minus the one before.
    std::vector<LoadingImageInfo> all;
    std::vector<int> allWeights;
    int previous = 0;
    for (const LoadingImageInfo& row : data->getLoadingImageInfoList()) {
        all.push_back(row);
        // Totals of 30, 80 and 100 give weights 30, 50 and 20. A total that does not rise gives 0
        // instead of a negative weight. This is done over the full list, since filtering first
        // would subtract the wrong neighbour.
        allWeights.push_back(row.probability > previous ? row.probability - previous : 0);
        previous = row.probability;
    }
    std::vector<LoadingImageInfo> rows;
    std::vector<int> weights;
    for (size_t i = 0; i < all.size(); ++i) {
        const LoadingImageInfo& row = all[i];
        // A row fits when it is for kind 1 or the current kind and the player's level lies within
        // its limits, both ends included.
        if ((row.value136 == 1 || row.value136 == kind) && row.minLv <= level && level <= row.maxLv &&
            allWeights[i] > 0) {
            rows.push_back(row);
            weights.push_back(allWeights[i]);
        }
    }
    // When no row fits, the choice is made among the whole list.
    if (rows.empty()) {
        rows = all;
        weights = allWeights;
    }
    int64_t sum = 0;
    for (int w : weights) sum += w;
    // Without any weight there is nothing to draw, and the range from 0 to sum - 1 would be empty.
    if (sum < 1) return;
    const int picked = pickLoadingImage(rows.data(), weights.data(), static_cast<int>(rows.size()),
                                        RANDOM_VALUE::generate(0, sum - 1));
    if (picked < 0) return;
    const LoadingImageInfo& row = rows[static_cast<size_t>(picked)];
    // The names are fixed-size arrays that may be filled to the last byte, so the length is
    // bounded by the array.
    const std::string file(row.spriteName, strnlen(row.spriteName, sizeof(row.spriteName)));
    const std::string scene(row.multiSceneName, strnlen(row.multiSceneName, sizeof(row.multiSceneName)));
    // Leaving here keeps both names empty, and StartScene then builds the story screen without the
    // animation.
    if (weights[static_cast<size_t>(picked)] <= 0 || file.empty() || scene.empty()) return;
    m_storyFile = DataFileName("spr/" + file);
    m_storyScene = scene;
}
