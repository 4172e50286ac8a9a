// @file Story mode's entry points: stage start, stop flags, exit, and the local server's reach.
#include "story/STORYMODE.h"

#include <string>

#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "data/cCardTarnelItem.h"
#include "data/cInventory.h"
#include "host/engine/UserDefault.h"
#include "ingame/board/CObjectBoard.h"
#include "lobby/cReqDownloadMAP_Popup.h"
#include "net/cNet.h"
#include "rules/TarnelItemRecords.h"
#include "rules/TarnelItemRecords_story.h"
#include "ingame/controller/CInGameData.h"
#include "story/CChannelClient.h"
#include "story/CGamePausePopup.h"
#include "story/CNetworkManager.h"
#include "story/CStoryModeEventManager.h"
#include "story/CStoryModeManager.h"
#include "story/CStoryModeWorldMap.h"
#include "story/CStorySpecialStageModeManager.h"
#include "text/TimeUtil.h"
#include "text/cUtil.h"

namespace STORYMODE {

namespace {

// The same size is given to the download question for every map.
constexpr long long kMapDownloadSize = 15728640;

// Null both without a manager and outside a story game, so one null test in the callers covers
// both cases.
CStoryModeManager* runningManager() {
    CStoryModeManager* manager = cSingleton<CStoryModeManager>::getInstance();
    return manager && manager->getIsStoryMode() ? manager : nullptr;
}

}  // namespace

bool IsStoryMode() { return runningManager() != nullptr; }

bool IsStoryModeMyPlayer(int seat) { return IsStoryMode() && seat == 0; }

bool IsAIPlayerUID(long long uid) {
    for (long long ai : kStoryAIPlayerUID)
        if (uid == ai) return true;
    return false;
}

// Unlike runningManager this does not ask whether a story game runs. Room and engine are reached
// through it, and a null at any link makes the later getters answer null.
CChannelClient* GetChannelClient() {
    CStoryModeManager* manager = cSingleton<CStoryModeManager>::getInstance();
    return manager ? manager->getChannel() : nullptr;
}

CRoomClient* GetRoomClient() {
    CChannelClient* channel = GetChannelClient();
    return channel ? channel->GetRoomClient() : nullptr;
}

CBoardProcessClient* GetBoardProcessClient() {
    CRoomClient* room = GetRoomClient();
    return room ? room->GetBoardProcessClient() : nullptr;
}

// ---- starting a stage ----

void DotoStart(int stage) {
    const STORY_MODE_BASEINFO* base = GetStoryModeBaseInfo(stage);
    // An unknown stage ends here without a request or a question.
    if (!base) return;
    if (cUtil::isDownloadedMap(base->MapInfo)) {
        _sendGameStartMessage(stage, true);
        return;
    }
    // The stage is captured by value because the answer can come after this function has returned.
    // _sendGameStartMessage looks the row up again from it, and a false answer sends nothing.
    cReqDownloadMAP_Popup::create(kMapDownloadSize, base->MapInfo,
                                  [stage](bool answer) { _sendGameStartMessage(stage, answer); });
}

void _sendGameStartMessage(int stage, bool go) {
    const STORY_MODE_BASEINFO* base = GetStoryModeBaseInfo(stage);
    if (!go || !base) return;
    cSingleton<cNet>::sharedClass()->SendCS_STORY_STAGE_START(base->StoryModeIndex, base->TeamMatch);
}

// ---- stop flags ----

void AddGameStopFlag(int flag) {
    CStoryModeManager* manager = runningManager();
    if (!manager) return;
    // Only the step from no flag to the first one freezes the game. With pause (2) set, adding the
    // talk box (4) just makes the flags 6, and the stop tick stays that of the pause.
    if (manager->getGameStopFlag() == 0 && flag != 0) {
        cSingleton<CNetworkManager>::sharedClass()->ChangeQueueList(false);
        manager->setStopTurnStateTime(GetTickCountOtherPlatform());
        if (g_pObjBoard) g_pObjBoard->BOARD_STOP_TIMER(0, nullptr);
    }
    manager->setGameStopFlag(manager->getGameStopFlag() | flag);
}

void DelGameStopFlag(int flag) {
    CStoryModeManager* manager = runningManager();
    if (!manager) return;
    const int before = manager->getGameStopFlag();
    const int remaining = before & ~flag;
    // Resumes only when the last reason goes: from 6, removing 2 leaves 4 and the game stays
    // frozen, then removing 4 leaves 0. The test of the old flags keeps a removal in a running
    // game from resuming the timer again.
    if (before != 0 && remaining == 0) {
        // The engine supplies the seat whose turn it is for the timer. Without an engine neither
        // the timer nor the end-event function runs, but the stop tick and the flags are still
        // updated.
        if (CBoardProcessClient* engine = GetBoardProcessClient()) {
            if (g_pObjBoard) g_pObjBoard->BOARD_RESUME_TIMER(0, nullptr, engine->GetNowTurnPNum());
            cSingleton<CStoryModeEventManager>::sharedClass()->callEndEventFunc();
        }
        manager->setStopTurnStateTime(0);
    }
    // Stored last, so IsGameStopFlag still answers true while the end-event function runs.
    manager->setGameStopFlag(remaining);
}

bool IsGameStopFlag() {
    const CStoryModeManager* manager = runningManager();
    return manager && manager->getGameStopFlag() != 0;
}

bool IsGameStopFlag(int flag) {
    const CStoryModeManager* manager = runningManager();
    // All the asked bits must be set: with flags 6, asking for 10 leaves 2 and answers false.
    // Asking for 0 is false too, though the mask comparison alone would hold.
    return manager && flag != 0 && (manager->getGameStopFlag() & flag) == flag;
}

void SetGamePause() {
    cCallTrace::record("STORYMODE::SetGamePause");
    // Outside a story game this changes nothing; only the trace entry above is made.
    AddGameStopFlag(eSTORYMODE_GAMESTOPFLAG_STOP);
}

gfx::Node* createPausePopup(bool onlyIfPaused) {
    if (!IsStoryMode()) return nullptr;
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    if (!scenes || scenes->getCurSceneID() != SCENE_INGAME) return nullptr;
    if (onlyIfPaused && !IsGameStopFlag(eSTORYMODE_GAMESTOPFLAG_STOP)) return nullptr;
    CInGameData* game = cSingleton<CInGameData>::getInstance();
    gfx::Node* layer = game ? game->getGameSceneLayer() : nullptr;
    if (!layer) return nullptr;
    // A popup already on the layer is returned as it is, so repeated calls do not stack popups.
    // The lookup relies on the tag given to addChild below.
    if (gfx::Node* shown = layer->getChildByTag(kGamePausePopupTag)) return shown;
    CGamePausePopup* popup = CGamePausePopup::createPopup();
    if (!popup) return nullptr;
    layer->addChild(popup, kGamePausePopupTag, kGamePausePopupTag);
    return popup;
}

// ---- leaving ----

void SetStoryModeExit(int sceneId, int retryStage, int openEffectKind, bool prepareOnly) {
    CStoryModeManager* manager = cSingleton<CStoryModeManager>::sharedClass();
    if (sceneId < 1) {
        // The stored scene is kept only when it is the world map. Any other stored value is
        // replaced by the item scene in an episode quest, else by the lobby.
        sceneId = manager->getChangeSceneID();
        if (sceneId != SCENE_STORYMODE) sceneId = IsEpisodeQuestMode() ? SCENE_MYITEMMAIN : SCENE_LOBBY;
    }
    // Written before any of the returns below, so they also take effect with prepareOnly or while
    // an equip answer is awaited.
    CStoryModeWorldMap::s_iMapOpenEffectKind = openEffectKind;
    CStoryModeWorldMap::s_iStoryModeRetryStageIndex = retryStage;

    cGlobal* global = cSingleton<cGlobal>::getInstance();
    if (IsSpecialStageMode() && global) {
        // An equip request is already under way, so a second call must not send another or go on
        // with the exit.
        if (global->getisChangeToCardUID()) return;
        const int picked = global->getPickedCardUID();
        cInventory* inventory = global->getInventory();
        cPlayer* me = global->GetMyPlayerInfo();
        if (picked > 0 && gfx::UserDefault::getInstance() && inventory && me) {
            cCardTarnelItem* card = inventory->GetCardItem(picked);
            // Only a card other than the equipped one needs a request. The flag set after sending
            // is what holds back the rest of the exit.
            if (card && card->getOwnedItemUid() != me->UI.stCharInfo.ownedItemUID) {
                const _ITEM_INFO* row = global->GetItemInfo(card->getItemInfoUid());
                cSingleton<cNet>::sharedClass()->SendCS_EQUIP_TARNEL_ITEM(me->UI.UNum, row ? row->itemType : 0,
                                                                           card->getOwnedItemUid());
                global->setisChangeToCardUID(true);
            }
        }
    }
    // A preparing call may have sent the equip request, but it neither stores the target scene nor
    // closes the game.
    if (prepareOnly) return;

    // Must come before the return for a pending equip, so that the target scene is already stored
    // when the exit is continued.
    manager->setChangeSceneID(sceneId);
    // These scenes get the lobby as their previous scene.
    if (global && (sceneId == SCENE_MATCHMODE || sceneId == SCENE_STORYMODE || sceneId == SCENE_GACHA ||
                   sceneId == SCENE_MYITEMMAIN))
        global->AddPrevScene(SCENE_LOBBY, 0);
    if (global && global->getisChangeToCardUID()) return;  // the equip answer continues the exit

    // Cleared only once the exit really goes through; while the equip answer is awaited the
    // special-stage state stays as it was.
    cSingleton<CStorySpecialStageModeManager>::sharedClass()->ClearInfo();
    cSingleton<CNetworkManager>::sharedClass()->EndStoryMode_CheckNetworkSocket(false);
}

}  // namespace STORYMODE
