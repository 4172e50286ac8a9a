// @file Story-mode switches that other subsystems ask (so far the pause and the running check).
#pragma once

#include <string>

struct STORY_MODE_BASEINFO;
struct _STORYMODE_SUBINFO;
namespace gfx {
class Node;
}

/// Free functions of story mode that scenes and the application object call.
///
/// Points of attention:
/// - Main thread only.
namespace STORYMODE {

// Not wired yet: will answer whether a story game is running; false until story mode exists.
bool IsStoryMode();
/// A story game runs and the seat is 0, the local player's seat in story mode.
bool IsStoryModeMyPlayer(int seat);
// Not wired yet: will pause a running story game.
void SetGamePause();

// Not wired yet: will leave story mode (its stage and world values, whether to show the world map);
// records the call for now.
void SetStoryModeExit(int stage, int world, int value, bool showMap);

// Not wired yet: will answer whether the stage shows the dice gauge; true (every online game shows it).
bool IsVisibleDiceGuage();

// Not wired yet: will answer whether an ability's HUD effect is shown in the current story stage; true.
bool IsShowAbilityEffect(int ability);

// Not wired yet: will answer the story event's dice control (above 0: the stage guides the throw); the test
// value below (0 at start).
int GetEventDiceControl();
void SetEventDiceControlForTest(int value);
// Not wired yet: will answer whether the stage recommends the dice button with arrows; the test switch below.
bool IsStoryModeArrowRecom();
void SetStoryModeArrowRecomForTest(bool on);

// Not wired yet: will answer the special mode of the running special stage; the test switch below (0 at start).
int GetSpecialModeType();
// Not wired yet: test switch behind GetSpecialModeType until the special stages exist.
void SetSpecialModeTypeForTest(int mode);
// Not wired yet: will answer whether the story stage's special mode is active; false until story mode exists.
bool IsSpecialModeActive(int mode);
// Not wired yet: will answer whether a special stage / an episode quest runs and whether the current stage
// has a win condition; false until story mode exists.
bool IsSpecialStageMode();
bool IsEpisodeQuestMode();
bool IsWinCondition();
// Not wired yet: test switches behind IsEpisodeQuestMode and IsWinCondition until story mode exists.
void SetEpisodeQuestModeForTest(bool on);
void SetWinConditionForTest(bool won);
// Not wired yet: will answer whether a monopoly finish applies in the story stage (not in episode quests); true.
bool IsApplyMonopoly(int finishType);

/// The episode number of a stage index (stage / 1000).
int GetEpisodeNumChangeViewID(int stage);
/// The stage before the stage within the episode (story kind 0), or 0.
int GetPrevStageIndex(int stage, int episode);
/// The first stage of the episode (story kind 0; episode 0 or below: of the first episode), or 0.
int GetEpisodeFirstStageIndex(int episode);
/// The stage's base record of the item tables, or null (stage 0 or below, or no item tables).
const STORY_MODE_BASEINFO* GetStoryModeBaseInfo(int stage);

// Not wired yet: will add the flag to the story game's stop flags (the turn flow waits while one is set); keeps
// the flags for GetGameStopFlag for now.
void AddGameStopFlag(int flag);
// Not wired yet: the story game's stop flags (0 at start, cleared by the story-mode test switch).
int GetGameStopFlag();

// Not wired yet: test switch behind IsStoryMode until story mode exists (off at start).
void SetStoryModeForTest(bool on);

// Not wired yet: will answer whether the episode of story mode is cleared; the test set below (none at start).
bool IsStoryModeClear(int episode);
// Not wired yet: test switch behind IsStoryModeClear until story mode exists.
void SetStoryModeClearForTest(int episode, bool cleared);
// Not wired yet: will mark the story features that open at the level as new; records the call
// ("STORYMODE::checkNewIcon(level,flag)") for now.
void checkNewIcon(int level, bool flag);

// Not wired yet: will answer whether the story result popup is shown; the test switch below (off at start).
bool IsViewGameResultPopup();
void SetViewGameResultPopupForTest(bool shown);
// Not wired yet: will add the story pause popup to the game scene of a story game once and return it; records
// the call ("STORYMODE::createPausePopup(flag)") and returns null for now.
gfx::Node* createPausePopup(bool flag);
// Not wired yet: the current stage's base record; the record of the story manager's current stage for now.
const STORY_MODE_BASEINFO* GetStoryModeBaseInfo();

// Not wired yet: will take the server result codes that story mode answers (true when taken); records the call
// ("STORYMODE::OnReceive_RESULT_CODE(code)") and takes none for now.
bool OnReceive_RESULT_CODE(int code);

// Not wired yet: will answer the story stage's win currency value (the game info panel's total) and its turn
// limit; 0 until story mode exists.
long long GetStroyModeWinCurrencyValue();
int GetStoryModeMaxTurnCount();

/// The special bonuses achieved in the running stage as bits 0 to 2.
int GetBitFlag_CurrentSpecialBonus();
/// Whether the bonus kind's bit (0 to 2) is set in the bits.
bool GetAchieve_SpecialBonusBitFlag(int kind, int bits);
// Not wired yet: will format the mission's condition with its type, sub-type and value; the text of the mission's
// key for now (false for a missing record, index or key).
bool GetSpecialBonusText(std::string& out, int index, const _STORYMODE_SUBINFO* info);

}  // namespace STORYMODE
