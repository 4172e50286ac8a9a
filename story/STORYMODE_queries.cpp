// @file The story queries: mode and rule switches, stage data, index arithmetic and special-stage state.
#include <cstring>
#include <string>

#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "core/cSceneManager.h"
#include "core/cSceneBase.h"
#include "data/ClientGuideRecords.h"
#include "data/StoryModeAIRecords.h"
#include "data/cDataFileManager.h"
#include "data/cRoom.h"
#include "data/cTarnelItemManager.h"
#include "host/engine/UserDefault.h"
#include "rules/CRgnInfo.h"
#include "rules/TarnelItemRecords_story.h"
#include "story/CStoryModeEventManager.h"
#include "story/CStoryModeManager.h"
#include "story/CStorySpecialStageModeManager.h"
#include "story/STORYMODE.h"
#include "text/STRINGUTIL.h"
#include "text/SaturatingMath.h"
#include "text/UtilTableAccess.h"
#include "text/cStringTable.h"
#include "ui/cMessageBox.h"

namespace STORYMODE {

namespace {

// Answers questions about story play by joining the play stage held by the story manager with rows
// of the data tables and the state of the special-stage manager. Most queries go from the stage
// number to a sub-info or base-info row and on to what that row points at, and fall back to a
// neutral answer when a manager, table or row is absent. The special-stage setters forward their
// value while story mode is on and otherwise drop it. Two UI helpers at the end set the new-stage
// icon flag and turn server result codes into message boxes.
constexpr int kStoryResultPopupTag = 2097159;
constexpr int kNewTypeOpenStoryMode = 7;

const CStoryModeManager* manager() { return cSingleton<CStoryModeManager>::getInstance(); }

// 0 stands for no stage; the parameterless queries below test for it or pass it to
// GetStoryModeBaseInfo, which refuses stages below 1.
int playStage() {
    const CStoryModeManager* stories = manager();
    return stories ? stories->getStoryModePlayStage() : 0;
}

const cTarnelItemManager* items() { return gDataFileMan ? gDataFileMan->getTarnelItem() : nullptr; }

const STORY_MODE_REWARD* rewardOf(int stage) {
    const STORY_MODE_BASEINFO* base = GetStoryModeBaseInfo(stage);
    return base && items() ? items()->get_story_mode_Reward(base->RewardIndex) : nullptr;
}

const CStorySpecialStageModeManager* specials() { return cSingleton<CStorySpecialStageModeManager>::getInstance(); }

int firstEpisode() { return gDataFileMan ? gDataFileMan->GetStoryModeFirstEpisodeIndex(0) : 0; }

}  // namespace

// ---- mode and rule switches ----

bool IsEpisodeQuestMode() {
    // Outside story mode the row is not looked up at all, so a play stage left in the manager
    // cannot make an ordinary game look like a quest.
    const _STORYMODE_SUBINFO* sub = IsStoryMode() ? GetStoryModeSubInfo() : nullptr;
    return sub && sub->GameMode == eSTORYMODE_GAMEMODE_EPISODEQUEST;
}

bool IsVisibleDiceGuage() {
    const _STORYMODE_SUBINFO* sub = IsStoryMode() ? GetStoryModeSubInfo() : nullptr;
    // No row means no restriction: ordinary games and stages without a sub-info row keep the
    // gauge, and IsUseTakeOver follows the same rule for takeovers.
    return !sub || sub->VisibleDiceGauge != 0;
}

bool IsUseTakeOver() {
    const _STORYMODE_SUBINFO* sub = IsStoryMode() ? GetStoryModeSubInfo() : nullptr;
    return !sub || sub->UseTakeover != 0;
}

// In an episode quest, finish types 1 to 3 count only when the first special bonus asks for them.
// With a first bonus of type 4, finish type 2 gives true while 1 and 3 give false. Other finish
// types, and games that are not quests, are unrestricted.
bool IsApplyMonopoly(int finishType) {
    if (!IsEpisodeQuestMode()) return true;
    const _STORYMODE_SUBINFO* sub = GetStoryModeSubInfo();
    if (!sub) return true;
    const int asked = sub->SpecialBonus[0].type;
    switch (finishType) {
        case 1: return asked == 3;
        case 2: return asked == 4;
        case 3: return asked == 5;
        default: return true;
    }
}

// The stage row's limit takes precedence; without a row the limit comes from the channel guide of
// the room's seed type and map kind. 0 means that no limit could be found or that this is not
// story mode.
int GetStoryModeMaxTurnCount() {
    if (!IsStoryMode()) return 0;
    if (const _STORYMODE_SUBINFO* sub = GetStoryModeSubInfo()) return sub->MaxTurnCount;
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    cRoom* room = cSingleton<cRoom>::getInstance();
    const CRgnInfo* rules = global ? global->getRgnInfoWithMode() : nullptr;
    if (!rules || !room) return 0;
    const stChannelGuideInfo* guide = rules->GetChannelGuideInfo(room->getRoomInfo()->seedType, room->getRoomInfo()->mapKind);
    return guide ? guide->iTurnLimit : 0;
}

bool IsStoryModeArrowRecom(int kind) {
    if (!IsStoryMode() || kind < eSTORYMODE_ARROWRECOM_DICEBUTTON || kind > eSTORYMODE_ARROWRECOM_TAKEOVERPOPUP)
        return false;
    const _STORYMODE_ARROWRECOM* row = gDataFileMan ? gDataFileMan->GetStoryModeArrowRecom(playStage()) : nullptr;
    cRoom* room = cSingleton<cRoom>::getInstance();
    if (!row || !room) return false;
    const ROOMINFO* info = room->getRoomInfo();
    // Turns played are the room's maximum less the turns left: 30 and 27 give 3, so a table limit
    // of 5 still shows the arrow and a limit of 3 no longer does.
    const int played = info->shMAXGameTurnCount - info->shLeftGameTurnCount;
    // The order must match the arrow kinds, because kind - 1 is the index; the range test at the
    // top keeps it within the four entries.
    const int32_t turns[4] = {row->nDiceButton, row->nBuyCityPopup, row->nLandmarkPopup, row->nTakeoverPopup};
    return played < turns[kind - 1];
}

bool IsStoryModeClear(int stage) {
    const CStoryModeManager* stories = manager();
    return stage != 0 && stories && CStoryModeManager::IsStageCleared(stories->GetStageInfo(stage));
}

bool IsWinCondition() {
    const CStoryModeManager* stories = manager();
    return IsEventAchieve_WinCondition() || (stories && stories->getIsGameWinFlag());
}

bool IsEventAchieve_WinCondition() {
    const CStoryModeManager* stories = manager();
    // The cheat flag is tested before the quest check, so it wins in story stages that are not
    // quests as well.
    if (stories && stories->getCheatGameWin()) return true;
    if (!IsEpisodeQuestMode()) return false;
    const CStoryModeEventManager* events = cSingleton<CStoryModeEventManager>::getInstance();
    // In a quest the first special bonus is the win condition; the other two do not decide the
    // game.
    return events && events->IsEventAchieve_SpecialBonus(eSTORYMODE_SPECIALBONUS_KIND_FIRST);
}

bool IsViewGameResultPopup() {
    cSceneManager* scenes = cSingleton<cSceneManager>::getInstance();
    cSceneBase* scene = scenes ? scenes->getCurScene() : nullptr;
    return scene && scene->getChildByTag(kStoryResultPopupTag) != nullptr;
}

// ---- stage data ----

const STORY_MODE_BASEINFO* GetStoryModeBaseInfo(int stage) {
    if (stage <= 0 || !items()) return nullptr;
    return items()->get_story_mode_BaseInfo(stage);
}

const STORY_MODE_BASEINFO* GetStoryModeBaseInfo() { return GetStoryModeBaseInfo(playStage()); }

const _STORYMODE_SUBINFO* GetStoryModeSubInfo(int stage) {
    return gDataFileMan ? gDataFileMan->GetStoryModeSubInfo(stage) : nullptr;
}

const _STORYMODE_SUBINFO* GetStoryModeSubInfo() {
    const int stage = playStage();
    return stage >= 1 ? GetStoryModeSubInfo(stage) : nullptr;
}

const _STORYMODE_MODEINFO* GetStorySpecialModeInfo(int mode) {
    return gDataFileMan ? gDataFileMan->GetStorySpecialModeTypeInfo(mode) : nullptr;
}

int GetStoryModeWinCurrencyType(int stage) {
    const STORY_MODE_REWARD* reward = rewardOf(stage);
    return reward ? reward->nWinCurrencyKind : 0;
}

int GetStoryModeWinCurrencyType() { return playStage() >= 1 ? GetStoryModeWinCurrencyType(playStage()) : 0; }

long long GetStroyModeWinCurrencyValue(int stage) {
    const STORY_MODE_REWARD* reward = rewardOf(stage);
    return reward ? reward->nWinCurrency : 0;
}

long long GetStroyModeWinCurrencyValue() { return playStage() >= 1 ? GetStroyModeWinCurrencyValue(playStage()) : 0; }

const STORY_MODE_EP_REWARD* GetEpisodeRewardData(int episode) {
    return items() ? items()->get_story_mode_ep_Reward(GetEpisodeIndexChangeEpisodeThousandsIndex(episode)) : nullptr;
}

const _stSTORY_MODE_EP_REWARD* GetEpisodeRewardInfo(int episode) {
    const CStoryModeManager* stories = manager();
    return stories ? stories->GetEpisodeInfo(GetEpisodeIndexChangeEpisodeThousandsIndex(episode)) : nullptr;
}

// Writes nothing unless both pointers are given. The maximum is three stars per stage of the
// episode, so ten stages give 30, while the earned count is looked up by the episode's thousands
// index instead of its number.
void GetEpisodeStarCount(int episode, int* have, int* max) {
    if (!have || !max) return;
    const CStoryModeManager* stories = manager();
    *have = stories ? stories->GetStageInfoEpisodeStarCount(GetEpisodeIndexChangeEpisodeThousandsIndex(episode)) : 0;
    *max = 3 * (gDataFileMan ? gDataFileMan->GetStoryModeEpisodeStageCount(0, episode) : 0);
}

// Follows the chain from seat to AI level row, equipment row and name key. A seat outside 1 to 3
// or a break in the chain gives an empty string, which GetSpecialBonusText takes as nothing to
// insert.
std::string GetStoryModeTargetName(int seat, const _STORYMODE_SUBINFO* row) {
    if (!row || seat < 1 || seat > 3 || !gDataFileMan) return std::string();
    const int level = seat == 1 ? row->AIIndex1 : seat == 2 ? row->AIIndex2 : row->AIIndex3;
    const STORYMODE_AI_LEVELINFO* ai = gDataFileMan->GetStoryModeAIlevelInfo(level);
    const STORYMODE_AI_EQUIPINFO* equip = ai ? gDataFileMan->GetStoryModeAIEquipInfo(ai->nEquipInfoIndex) : nullptr;
    if (!equip) return std::string();
    const std::string key = utiltables::Field(equip->strName);
    return gStrTable ? std::string(gStrTable->getText(key.c_str()).c_str()) : key;
}

// Types 40 to 42 and 43 to 45 each name seats 1 to 3 in order, so 44 gives seat 2. The -1 for
// other types lies outside the seats GetStoryModeTargetName accepts.
int GetStoryModeSpecialBonusTargetPNum(int kind, const _STORYMODE_SUBINFO* row) {
    if (!row || kind < 0 || kind > 2) return -1;
    switch (row->SpecialBonus[kind].type) {
        case 40: case 43: return 1;
        case 41: case 44: return 2;
        case 42: case 45: return 3;
        default: return -1;
    }
}

// ---- index arithmetic ----

// An episode number comes from scripts too: its first stage is clamped into the int range.
int GetEpisodeIndexChangeEpisodeThousandsIndex(int episode) {
    // The product is formed in 64 bits, since an int multiplication could overflow before the
    // clamp saw the result.
    return ClampToInt32(static_cast<int64_t>(episode) * g_nEpisodeCategory);
}
// The remainder is the stage's place within its episode. Were g_nEpisodeCategory 1000, stage 2013
// would give 2000 here, 2 as the episode's view number and 13 as the stage's view number.
int GetEpisodeNumThousands(int stage) { return stage - stage % g_nEpisodeCategory; }
int GetEpisodeNumChangeViewID(int stage) { return (stage - stage % g_nEpisodeCategory) / g_nEpisodeCategory; }
int GetStoryModeIndexChangeViewID(int stage) { return stage % g_nEpisodeCategory; }

// Without a current stage (0 or less) both the previous and the next stage are the first stage of
// the tables; 0 means the tables are not loaded.
int GetPrevStageIndex(int stage, int episode) {
    if (!gDataFileMan) return 0;
    return stage > 0 ? gDataFileMan->GetStoryModePrevStageIndex(0, stage, episode)
                     : gDataFileMan->GetStoryModeFirstStageIndex(0);
}

int GetNextStageIndex(int stage, int episode) {
    if (!gDataFileMan) return 0;
    return stage > 0 ? gDataFileMan->GetStoryModeNextStageIndex(0, stage, episode)
                     : gDataFileMan->GetStoryModeFirstStageIndex(0);
}

int GetPrevEpisodeIndex(int episode) {
    if (!gDataFileMan) return 0;
    return episode > 0 ? gDataFileMan->GetStoryModePrevEpisodeIndex(0, episode) : firstEpisode();
}

// An episode below 1 starts at the first episode, as it does in the previous, first-stage and
// last-stage queries around this one.
int GetNextEpisodeIndex(int episode) {
    if (!gDataFileMan) return 0;
    return episode < 1 ? firstEpisode() : gDataFileMan->GetStoryModeNextEpisodeIndex(0, episode);
}

int GetEpisodeFirstStageIndex(int episode) {
    if (!gDataFileMan) return 0;
    return gDataFileMan->GetStoryModeEpisodeFirstStageIndex(0, episode < 1 ? firstEpisode() : episode);
}

int GetEpisodeLastStageIndex(int episode) {
    if (!gDataFileMan) return 0;
    return gDataFileMan->GetStoryModeEpisodeLastStageIndex(0, episode < 1 ? firstEpisode() : episode);
}

int GetEpisodeLastStageIndexbyMapKind(int mapKind) {
    return gDataFileMan ? gDataFileMan->GetStoryModeStageindexByMapKind(0, mapKind) : 0;
}

// ---- special-stage state ----

bool IsSpecialStageMode() { return IsStoryMode() && specials() && specials()->getSpecialMode(); }

bool IsSpecialModeActive() { return IsStoryMode() && specials() && specials()->getIsSpecialStageModeActive(); }

void SetSpecialModeActive(bool active) {
    if (IsStoryMode()) cSingleton<CStorySpecialStageModeManager>::sharedClass()->setIsSpecialStageModeActive(active);
}

int GetSpecialModeType() { return IsStoryMode() && specials() ? specials()->getSpecialStageModeType() : 0; }

// The mode has to be set, switched on and of the asked type; a matching type alone is not enough.
bool IsSpecialModeActive(int mode) { return IsSpecialStageMode() && IsSpecialModeActive() && GetSpecialModeType() == mode; }

// The position packs two 16-bit halves into one int: 327683 is 5 * 65536 + 3, so high gives 5 and
// low gives 3. A negative value means no position and is answered with -1 before the halves are
// split.
int GetSpecialModeRealPos(bool high) {
    const int packed = IsStoryMode() && specials() ? specials()->getRealPos() : -1;
    if (packed < 0) return -1;
    return high ? (packed >> 16) & 0xFFFF : packed & 0xFFFF;
}

void SetSpecialModeRealPos(int value) {
    if (IsStoryMode()) cSingleton<CStorySpecialStageModeManager>::sharedClass()->setRealPos(value);
}

int GetSpecialModeSleighCnt() { return IsStoryMode() && specials() ? specials()->getSleighCnt() : -1; }

bool IsShowAbilityEffect(int kind) {
    if (!IsSpecialStageMode() || kind != 5) return true;
    // IsSpecialStageMode has already found the manager, so it is used here without another null
    // test. Kind 5 in a special stage is the one effect that can be hidden.
    return !specials()->getHideAbilityEffect();
}

// ---- UI helpers ----

void checkNewIcon(int level, bool orAbove) {
    cCallTrace::recordCall("STORYMODE::checkNewIcon", std::to_string(level) + (orAbove ? ",1" : ",0"));
    gfx::UserDefault* settings = gfx::UserDefault::getInstance();
    const CStoryModeManager* stories = manager();
    if (!settings || !stories) return;
    const _stSTORY_STAGE_INFO* last = stories->GetLastClearStageInfo(0);
    // The stage after the last cleared one decides. If that number has no base row, as may happen
    // at the end of an episode, no flag is set.
    const STORY_MODE_BASEINFO* next = last ? GetStoryModeBaseInfo(last->nStage + 1) : nullptr;
    if (!next) return;
    // With a limit level of 10, level 12 sets the flag when orAbove is true but not on the exact
    // comparison; level 10 sets it both ways.
    if (orAbove ? level >= next->LimitLevel : level == next->LimitLevel) {
        settings->setBoolForKey("PHASE_STORYMODE_STAGE", true);  // read back as a truth value by the lobby
        if (cGlobal* global = cSingleton<cGlobal>::getInstance()) global->SetIsNewToType(kNewTypeOpenStoryMode, true);
    }
}

// Sorts the code into a message and a choice between staying and leaving the story. Codes outside
// the listed groups return false before a box is opened, so the caller can tell that they were not
// handled here.
bool OnReceive_RESULT_CODE(int code) {
    cCallTrace::recordCall("STORYMODE::OnReceive_RESULT_CODE", std::to_string(code));
    const char* text = nullptr;
    bool leave = false;
    if (code == 1064 || code == 1065 || code == 1066 || code == 1186) {
        text = "mg1781";
    } else if (code == 1067 || code == 1068) {
        text = code == 1067 ? "mg2800" : "mg2801";
    } else if ((code >= 1069 && code <= 1074) || code == 1077 || code == 1078 || (code >= 1100 && code <= 1102)) {
        text = "mg1781";
        leave = true;
    } else if (code == 1075 || code == 1076) {
        text = code == 1075 ? "mg2800" : "mg2801";
        leave = true;
    } else {
        return false;
    }
    if (cMessageBox* box = cMessageBox::ShowMessageBox(0, text, "mg3822")) {
        // The general message names the code itself. The box was opened with the table key, so the
        // text is fetched again, its mark is replaced, and the box is laid out anew for the final
        // text.
        if (std::strcmp(text, "mg1781") == 0) {
            std::string body = gStrTable ? std::string(gStrTable->getText(text).c_str()) : std::string(text);
            STRINGUTIL::replace(body, "##RCCode##", code);
            const std::string title = gStrTable ? std::string(gStrTable->getText("mg3822").c_str()) : "mg3822";
            box->resizeWithText(body.c_str(), title.c_str());
        }
        // For the leaving group the box's command goes to the story exit handler; the other codes
        // keep the default command of the box.
        if (leave) box->setCommandTarget(box, &cMessageBox::OnCommandStoryModeExit);
    }
    // Runs even when no box could be made, and the code still counts as handled.
    if (cSceneManager* scenes = cSingleton<cSceneManager>::getInstance()) scenes->BuildIndicator(false);
    return true;
}

}  // namespace STORYMODE
