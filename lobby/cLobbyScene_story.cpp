// @file The lobby's story progress and played-tutorial list messages, and the special-stage exit.
#include <vector>

#include "data/TutorialRewardInfo.h"
#include "data/cDataFileManager.h"
#include "host/engine/UserDefault.h"
#include "ingame/controller/cGamePacketReader.h"
#include "lobby/cGNBManager.h"
#include "lobby/cGNB_BottomUI.h"
#include "lobby/cLobbyScene.h"
#include "lobby/cLobbyScene_support.h"
#include "net/MsgWireRecords.h"
#include "script/CScriptMgr.h"
#include "story/CNetworkManager.h"
#include "story/CStoryModeManager.h"
#include "story/CStorySpecialStageModeManager.h"

using namespace lobbyrx;

namespace {

// Loads the server's story and tutorial lists into their managers and clears the special-stage
// state on exit. Each list handler parses the whole body into a local vector, and only then clears
// the old table and adds the records one by one. The tutorial handler does more: it stores the
// played flags, works out which lobby buttons are open from both the list and the player's level,
// and rebuilds the bottom bar if a relevant flag changed.
constexpr int kFirstLobbyButtonTutorial = 300;
constexpr int kLastLobbyButtonTutorial = 399;
constexpr int kLobbyButtonTutorialType = 19;

// Both ends count: 300 and 399 are lobby button tutorials, 299 and 400 are not.
bool isLobbyButtonTutorial(int id) { return id >= kFirstLobbyButtonTutorial && id <= kLastLobbyButtonTutorial; }

/// Tutorials whose changed flag rebuilds the bottom bar's buttons.
bool changesBottomBar(int id) { return id == 112 || id == 302 || id == 402; }

}  // namespace

// The tables are replaced only by a body that parses whole: a malformed list leaves them as they were.

void cLobbyScene::OnSC_STORY_STAGE_INFO_LIST(char* data, int length) {
    STORYMODE::CStoryModeManager* story = STORYMODE::CStoryModeManager::getInstance();
    if (!story) return;
    cGamePacketReader in(data, length);
    std::vector<_stSTORY_STAGE_INFO> records;
    if (!in.TakeList<uint16_t>(&records)) return;
    // A well-formed list with no records still clears the table and sets the received flag.
    story->ClearStageInfo();
    for (const _stSTORY_STAGE_INFO& record : records) story->AddStageInfo(&record);
    story->setRecvStageList(true);
}

void cLobbyScene::OnSC_STORY_MODE_EP_REWARD_LIST(char* data, int length) {
    STORYMODE::CStoryModeManager* story = STORYMODE::CStoryModeManager::getInstance();
    if (!story) return;
    cGamePacketReader in(data, length);
    std::vector<_stSTORY_MODE_EP_REWARD> records;
    if (!in.TakeList<uint16_t>(&records)) return;
    story->ClearEpisodeInfo();
    for (const _stSTORY_MODE_EP_REWARD& record : records) story->AddEpisodeInfo(&record);
}

void cLobbyScene::OnSC_STORY_STAGE_SPECIAL_MODE_LIST(char* data, int length) {
    STORYMODE::CStorySpecialStageModeManager* special = STORYMODE::CStorySpecialStageModeManager::getInstance();
    if (!special) return;
    cGamePacketReader in(data, length);
    std::vector<_stSTORY_STAGE_INFO_SPECIAL> records;
    if (!in.TakeList<uint16_t>(&records)) return;
    special->ClearSpecialStageInfo();
    for (const _stSTORY_STAGE_INFO_SPECIAL& record : records) special->AddSpecialStageInfo(&record, false, false);
}

void cLobbyScene::OnSC_COMPLETE_TUTORIAL_LIST(char* data, int length) {
    cGamePacketReader in(data, length);
    std::vector<_USER_TUTORIAL_INFO> records;
    if (!in.TakeList<uint16_t>(&records)) return;
    CScriptMgr* script = CScriptMgr::getInstance();
    cGlobal* g = global();
    // The reset comes before both loops because they only switch buttons on; run later, it would
    // undo them.
    if (script) script->resetLobbyButtonControlState(-1);
    bool refreshBar = false;
    for (const _USER_TUTORIAL_INFO& record : records) {
        const int kind = record.tutorialId;
        // The old flag must be read before the next line overwrites it. Id 302 going from 0 to 1
        // requests a rebuild of the bar, while 302 sent again with 1 does not.
        const int oldFlag = g->getPlayedTutorialFlag(kind);
        g->setPlayedTutorialFlag(kind, record.state);
        if (script && isLobbyButtonTutorial(kind)) script->setLobbyButtonControl(kind, true, false);
        if (changesBottomBar(kind) && oldFlag != record.state) refreshBar = true;
    }
    std::vector<const TutorialRewardInfo*> rows;
    cSingleton<cDataFileManager>::sharedClass()->getTutorialListWithType(kLobbyButtonTutorialType, rows, 0);
    const int level = g->GetMyLevel();
    std::vector<int> unlocked;
    for (const TutorialRewardInfo* row : rows) {
        if (!row || !isLobbyButtonTutorial(row->tutorialUID)) continue;
        // A minimum level of zero or less never opens a button here. At level 10 a row with nMinLv
        // 10 passes and one with 11 is skipped.
        if (row->nMinLv <= 0 || row->nMinLv > level) continue;
        if (script) script->setLobbyButtonControl(row->tutorialUID, true, false);
        unlocked.push_back(row->tutorialUID);
    }
    if (script) {
        // The script's list is restarted and then takes only the ids opened by level, not those
        // that came in the message.
        script->initClearTutorialList();
        for (int id : unlocked) script->RegSendTotorial(id, false);
    }
    if (refreshBar)
        if (cGNB_BottomUI* bar = cSingleton<cGNBManager>::sharedClass()->GetBottomUI()) bar->initButton();
}

void cLobbyScene::exitSpecialStageAfterResult() {
    gfx::UserDefault* settings = gfx::UserDefault::getInstance();
    settings->setIntegerForKey("PickedCardUID", 0);
    // Flushed at once, so the cleared card pick is handed to storage before the story mode is shut
    // down.
    settings->flush();
    cSingleton<STORYMODE::CStorySpecialStageModeManager>::sharedClass()->ClearInfo();
    cSingleton<STORYMODE::CNetworkManager>::sharedClass()->EndStoryMode_CheckNetworkSocket(false);
}
