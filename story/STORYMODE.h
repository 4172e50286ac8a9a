// @file Story mode's free functions: the story-game entry points, the stop flags and the story queries.
#pragma once

#include <string>

struct STORY_MODE_BASEINFO;
struct STORY_MODE_EP_REWARD;
struct STORY_MODE_REWARD;
struct _STORYMODE_SUBINFO;
struct _STORYMODE_MODEINFO;
struct _stSTORY_MODE_EP_REWARD;
class CCQ7Font;
class CCQ7Sprite;
namespace gfx {
class Node;
}

/// Free functions of story mode that the other subsystems call instead of reading the story managers.
///
/// Points of attention:
/// - Main thread only.
/// - Outside story mode every query answers its neutral value (false, 0, -1, null, or true for the rule
///   switches that must not restrict a networked game), so callers need no story test of their own.
/// - A stage index is episode x 1000 + stage number; division and remainder truncate toward zero.
namespace STORYMODE {

class CChannelClient;
class CRoomClient;
class CBoardProcessClient;
class CGameGuideSpecialBonus;

/// Reasons that freeze a story game (a bit set).
enum eSTORYMODE_GAMESTOPFLAG {
    eSTORYMODE_GAMESTOPFLAG_NONE = 0,
    eSTORYMODE_GAMESTOPFLAG_STOP = 2,             ///< pause
    eSTORYMODE_GAMESTOPFLAG_DIALOGBOX = 4,        ///< talk box
    eSTORYMODE_GAMESTOPFLAG_START = 8,            ///< start effect running
    eSTORYMODE_GAMESTOPFLAG_DISCONNECT = 16,      ///< waiting for the game server at the stage end
    eSTORYMODE_GAMESTOPFLAG_MISSIONEXPRESS = 32,  ///< mission presentation
    eSTORYMODE_GAMESTOPFLAG_NOTICEMODE = 64,      ///< special-mode notice
    eSTORYMODE_GAMESTOPFLAG_GETBOMB = 128,        ///< bomb pick-up
    eSTORYMODE_GAMESTOPFLAG_INGAME = 256,         ///< in game
};

/// Match type of a stage start request (10035).
enum eSTORYMODE_MATCHTYPE {
    eSTORYMODE_MATCHTYPE_SINGLE_2 = 0,
    eSTORYMODE_MATCHTYPE_SINGLE_3 = 1,
    eSTORYMODE_MATCHTYPE_SINGLE_4 = 2,
    eSTORYMODE_MATCHTYPE_TEAM = 3,
};

/// Game mode of a stage's sub-info row.
enum eSTORYMODE_GAMEMODE {
    eSTORYMODE_GAMEMODE_NORMAL = 0,
    eSTORYMODE_GAMEMODE_SPECIAL = 1,
    eSTORYMODE_GAMEMODE_EPISODEQUEST = 2,
    eSTORYMODE_GAMEMODE_BOOTCAMP = 3,
};

/// Controls an arrow may point at during a stage's first turns.
enum eSTORYMODE_ARROWRECOM {
    eSTORYMODE_ARROWRECOM_NONE = 0,
    eSTORYMODE_ARROWRECOM_DICEBUTTON = 1,
    eSTORYMODE_ARROWRECOM_BUYCITYPOPUP = 2,
    eSTORYMODE_ARROWRECOM_LANDMARKPOPUP = 3,
    eSTORYMODE_ARROWRECOM_TAKEOVERPOPUP = 4,
};

/// Special-bonus kinds and their score bits.
enum eSTORYMODE_SPECIALBONUS {
    eSTORYMODE_SPECIALBONUS_KIND_FIRST = 0,
    eSTORYMODE_SPECIALBONUS_KIND_SECOND = 1,
    eSTORYMODE_SPECIALBONUS_KIND_THIRD = 2,
    eSTORYMODE_SPECIALBONUS_KIND_MAX = 3,
    eSTORYMODE_SPECIALBONUS_SCOREVALUE_FIRST = 1,
    eSTORYMODE_SPECIALBONUS_SCOREVALUE_SECOND = 2,
    eSTORYMODE_SPECIALBONUS_SCOREVALUE_THIRD = 4,
    eSTORYMODE_SPECIALBONUS_ALLCLEAR = 7,
};

constexpr int g_nEpisodeCategory = 1000;     ///< stages of one episode
constexpr int g_nSpecialModeCategory = 100000; ///< special stages lie above

// ---- entry points of a story game ----

/// The start request of a stage: sent at once when its map is installed, else after the download question.
void DotoStart(int stage);
/// Sends 10035 (the stage's index and match type) when go is true.
void _sendGameStartMessage(int stage, bool go);
/// Adds the flag; the first flag releases the relay, stores the stop tick and stops the board timer.
void AddGameStopFlag(int flag);
/// Removes the flag; when the last goes, resumes the board timer and runs the end-event function.
void DelGameStopFlag(int flag);
/// Any stop flag set (false outside story mode).
bool IsGameStopFlag();
/// Every bit of the flag set (false outside story mode).
bool IsGameStopFlag(int flag);
/// The stop flag of the pause; the application core calls it when it goes to the background.
void SetGamePause();
/// In story mode on the game scene (with onlyIfPaused only while the stop flag 2 is set): the pause popup on the
/// game scene's layer (z-order and tag 16777224), added once; null when it cannot be shown.
gfx::Node* createPausePopup(bool onlyIfPaused);
/// Leaves a story game to the scene (below 1: the start scene, the world map or its fallback), storing the
/// world map's open-effect kind and retry stage; with prepareOnly only the first steps run.
void SetStoryModeExit(int sceneId, int retryStage, int openEffectKind, bool prepareOnly);
/// Exactly the three computer players' user ids.
bool IsAIPlayerUID(long long uid);
CChannelClient* GetChannelClient();
CRoomClient* GetRoomClient();
CBoardProcessClient* GetBoardProcessClient();

// ---- mode and rule switches ----

bool IsStoryMode();
/// A story game runs and the seat is 0, the human player's seat.
bool IsStoryModeMyPlayer(int seat);
bool IsEpisodeQuestMode();
bool IsVisibleDiceGuage();
bool IsUseTakeOver();
/// Whether a monopoly finish ends the game (in an episode quest only the one special bonus 1 asks for).
bool IsApplyMonopoly(int finishType);
int GetStoryModeMaxTurnCount();
/// An arrow points at the control (eSTORYMODE_ARROWRECOM_*) during the stage's first turns.
bool IsStoryModeArrowRecom(int kind);
/// The stage's record exists and holds bonus bits.
bool IsStoryModeClear(int stage);
bool IsWinCondition();
bool IsEventAchieve_WinCondition();
/// The current scene shows the story result popup (tag 2097159).
bool IsViewGameResultPopup();

// ---- stage data ----

const STORY_MODE_BASEINFO* GetStoryModeBaseInfo(int stage);
const STORY_MODE_BASEINFO* GetStoryModeBaseInfo();
const _STORYMODE_SUBINFO* GetStoryModeSubInfo(int stage);
const _STORYMODE_SUBINFO* GetStoryModeSubInfo();
const _STORYMODE_MODEINFO* GetStorySpecialModeInfo(int mode);
int GetStoryModeWinCurrencyType(int stage);
int GetStoryModeWinCurrencyType();
long long GetStroyModeWinCurrencyValue(int stage);
long long GetStroyModeWinCurrencyValue();
const STORY_MODE_EP_REWARD* GetEpisodeRewardData(int episode);
const _stSTORY_MODE_EP_REWARD* GetEpisodeRewardInfo(int episode);
/// Stars held and offered in the episode; nothing written when an out-pointer is null.
void GetEpisodeStarCount(int episode, int* have, int* max);
/// The name of computer seat 1, 2 or 3 of the row ("" otherwise).
std::string GetStoryModeTargetName(int seat, const _STORYMODE_SUBINFO* row);
/// The computer seat special bonus kind 0..2 of the row is about, -1 when none.
int GetStoryModeSpecialBonusTargetPNum(int kind, const _STORYMODE_SUBINFO* row);

// ---- index arithmetic ----

int GetEpisodeIndexChangeEpisodeThousandsIndex(int episode);
int GetEpisodeNumThousands(int stage);
/// The episode number of a stage index.
int GetEpisodeNumChangeViewID(int stage);
int GetStoryModeIndexChangeViewID(int stage);
int GetPrevStageIndex(int stage, int episode);
int GetNextStageIndex(int stage, int episode);
int GetPrevEpisodeIndex(int episode);
int GetNextEpisodeIndex(int episode);
int GetEpisodeFirstStageIndex(int episode);
int GetEpisodeLastStageIndex(int episode);
int GetEpisodeLastStageIndexbyMapKind(int mapKind);

// ---- special bonuses ----

/// Bit kind (0..2) of the bits, as 0 or 1; 0 for any other kind.
int GetAchieve_SpecialBonusBitFlag(int kind, int bits);
int GetAchieve_StarCount(int bits);
/// The special bonuses achieved in the running stage as bits 0 to 2.
int GetBitFlag_CurrentSpecialBonus();
bool IsEventAchieve_AllClear();
/// Appends the bonus's text with its values, target name and block name (false for a null row or a kind
/// outside 0..2).
bool GetSpecialBonusText(std::string& text, int kind, const _STORYMODE_SUBINFO* row);
/// The same, then the progress count when asked and the bonus counts to more than 1.
bool GetSpecialBonusTextAddCount(std::string& text, int kind, const _STORYMODE_SUBINFO* row, bool withCount);
/// The target gauge zone of the stage's dice-control event, -1 when none.
int GetEventDiceControl();

// ---- special-stage state ----

bool IsSpecialStageMode();
bool IsSpecialModeActive();
void SetSpecialModeActive(bool active);
int GetSpecialModeType();
bool IsSpecialModeActive(int mode);
int GetSpecialModeRealPos(bool high);
void SetSpecialModeRealPos(int value);
int GetSpecialModeSleighCnt();
bool IsShowAbilityEffect(int kind);

// ---- UI helpers ----

/// Marks the story mode new when the level opens the stage after the last cleared one.
void checkNewIcon(int level, bool orAbove);
/// Shows the box of a story result code; true when the code was one.
bool OnReceive_RESULT_CODE(int code);
/// The special-bonus guide on the running game scene, or null.
CGameGuideSpecialBonus* GetGuideSpecialBonusPopup();
/// Whether bonus `kind` (0..2) of the reward gives something: a currency, else experience or an item.
bool IsPossibleSpecialBonusReward(const STORY_MODE_REWARD* reward, int kind);
/// Adds the dialogue icon of the reward's star-box item to the layer; null when there is none.
CCQ7Sprite* setItemIconImage(const STORY_MODE_REWARD* reward, int kind, gfx::Node* layer);
/// The display name of the reward's star-box item, written into the font when given.
std::string setItemName(const STORY_MODE_REWARD* reward, CCQ7Font* font);
/// The count text of bonus reward `kind` (0..2), written into the font when given.
std::string setItemCount(const STORY_MODE_REWARD* reward, int kind, CCQ7Font* font);
/// Takes the first pending story reward into the direct-receive slot when it is a character deck or, when
/// `flag` is set, a currency of type 2 or 5; true when it is a character card whose reward effect is skipped.
bool SendtoreceiveReward(bool flag);

}  // namespace STORYMODE
