// @file Story-mode switches that other subsystems ask (so far the pause and the running check).
#include "story/STORYMODE.h"

#include <string>

#include "core/cCallTrace.h"
#include "data/cDataFileManager.h"
#include "data/cTarnelItemManager.h"
#include "story/CStoryModeManager.h"
#include "story/CStorySpecialStageModeManager.h"

namespace STORYMODE {

namespace {
bool g_storyModeForTest = false;  // switch behind IsStoryMode
int g_gameStopFlags = 0;          // the stop flags
int g_specialModeForTest = 0;     // switch behind GetSpecialModeType
bool g_resultPopupForTest = false; // switch behind IsViewGameResultPopup
bool g_specialStageForTest = false; // switch behind IsSpecialStageMode
int g_eventDiceControlForTest = 0;  // value behind GetEventDiceControl
bool g_arrowRecomForTest = false;   // switch behind IsStoryModeArrowRecom
bool g_episodeQuestForTest = false; // switch behind IsEpisodeQuestMode
bool g_winConditionForTest = false; // switch behind IsWinCondition
}  // namespace

bool IsStoryMode() { return g_storyModeForTest; }

void AddGameStopFlag(int flag) { g_gameStopFlags |= flag; }
int GetGameStopFlag() { return g_gameStopFlags; }

bool IsStoryModeMyPlayer(int seat) { return IsStoryMode() && seat == 0; }

bool IsVisibleDiceGuage() { return true; }

bool IsShowAbilityEffect(int) { return true; }

int GetEventDiceControl() { return g_eventDiceControlForTest; }
void SetEventDiceControlForTest(int value) { g_eventDiceControlForTest = value; }
bool IsStoryModeArrowRecom() { return g_arrowRecomForTest; }
void SetStoryModeArrowRecomForTest(bool on) { g_arrowRecomForTest = on; }

bool IsSpecialModeActive(int) { return false; }
bool IsSpecialStageMode() { return g_specialStageForTest; }
void SetSpecialStageModeForTest(bool on) { g_specialStageForTest = on; }

bool IsEpisodeQuestMode() { return g_episodeQuestForTest; }
void SetEpisodeQuestModeForTest(bool on) { g_episodeQuestForTest = on; }

bool IsWinCondition() { return g_winConditionForTest; }
void SetWinConditionForTest(bool won) { g_winConditionForTest = won; }
bool IsApplyMonopoly(int) { return true; }

long long GetStroyModeWinCurrencyValue() { return 0; }
int GetStoryModeMaxTurnCount() { return 0; }

int GetEpisodeNumChangeViewID(int stage) { return stage / 1000; }

int GetPrevStageIndex(int stage, int episode) {
    return gDataFileMan ? gDataFileMan->GetStoryModePrevStageIndex(0, stage, episode) : 0;
}

int GetEpisodeFirstStageIndex(int episode) {
    if (!gDataFileMan) return 0;
    if (episode <= 0) episode = gDataFileMan->GetStoryModeFirstEpisodeIndex(0);
    return gDataFileMan->GetStoryModeEpisodeFirstStageIndex(0, episode);
}

const STORY_MODE_BASEINFO* GetStoryModeBaseInfo(int stage) {
    if (stage <= 0 || !gDataFileMan || !gDataFileMan->getTarnelItem()) return nullptr;
    return gDataFileMan->getTarnelItem()->get_story_mode_BaseInfo(stage);
}

bool IsViewGameResultPopup() { return g_resultPopupForTest; }
void SetViewGameResultPopupForTest(bool shown) { g_resultPopupForTest = shown; }

gfx::Node* createPausePopup(bool flag) {
    cCallTrace::recordCall("STORYMODE::createPausePopup", flag ? "1" : "0");
    return nullptr;
}

const STORY_MODE_BASEINFO* GetStoryModeBaseInfo() {
    const CStoryModeManager* manager = cSingleton<CStoryModeManager>::getInstance();
    return manager ? GetStoryModeBaseInfo(manager->getCurrentStage()) : nullptr;
}

void SetStoryModeForTest(bool on) {
    g_storyModeForTest = on;
    g_gameStopFlags = 0;
    g_specialStageForTest = false;
    g_eventDiceControlForTest = 0;
    g_arrowRecomForTest = false;
    g_episodeQuestForTest = false;
    g_winConditionForTest = false;
}

void checkNewIcon(int level, bool flag) {
    cCallTrace::recordCall("STORYMODE::checkNewIcon", std::to_string(level) + (flag ? ",1" : ",0"));
}

int GetSpecialModeType() { return g_specialModeForTest; }

void SetSpecialModeTypeForTest(int mode) { g_specialModeForTest = mode; }

void SetGamePause() { cCallTrace::record("STORYMODE::SetGamePause"); }

void SetStoryModeExit(int, int, int, bool) { cCallTrace::record("STORYMODE::SetStoryModeExit"); }

bool OnReceive_RESULT_CODE(int code) {
    cCallTrace::recordCall("STORYMODE::OnReceive_RESULT_CODE", std::to_string(code));
    return false;
}

}  // namespace STORYMODE
