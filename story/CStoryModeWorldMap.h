// @file The story world map (scene 22): the episode shown with its stage nodes, the arrival steps, the
// episode switch, the stage start and the special stages of the day.
#pragma once

#include <map>
#include <string>

#include "core/ClientTagCodes.h"
#include "core/SceneFactory.h"
#include "core/cLifeToken.h"
#include "core/cSceneBase.h"
#include "host/engine/Types.h"

class CCQ7UILayerEx;
class CWorldMapEpisodeItem;
namespace gfx {
class Node;
}

/// Scene SCENE_STORYMODE (22), the hub of story mode: the layer of the engine scene that `scene()` makes, child
/// tag 6. It shows one episode at a time (the episode map, tag 435, with its stage nodes), a header with the
/// episode's stars and reward box (tag 436), the episode arrows (tag 437), the bottom layer (tag 438) and the
/// special-stage icon (tag 479).
///
/// On arrival (`StartScene`) it turns `s_iMapOpenEffectKind` and `s_iStoryModeRetryStageIndex` into a queue of
/// arrival steps (`eWorldMap_Step`, one entry per step, smallest first) and plays them one after the other;
/// the queue waits while an out-of-game tutorial script starts and resumes from the script's callback.
///
/// Points of attention:
/// - The arrows are disabled while a step plays; a swipe or arrow press then does nothing.
/// - A stage counts as cleared by CStoryModeManager::IsStageCleared, everywhere here.
/// - Every command goes to CScriptMgr::onCommand first; stage commands wait out the 0.3 s delay (key 10009).
/// - Messages (18045, 18048, 25116, 17006) are offered whether the scene is shown or not; a short body is
///   dropped with no change.
/// - Main thread only.
class CStoryModeWorldMap : public cSceneBase {
public:
    /// Constants scripts read on the class table.
    enum { InTag_StoryMode_SeatSelectEffect = 10, InTag_StoryMode_SpriteCharacter = 100, EPISODE_NONE = 0, EPISODE_START = 1, EPISODE_FANTASYLAND = 1, EPISODE_PIPPETFRIENDS = 2, EPISODE_RIMEVA = 3, EPISODE_TERVANIA = 4, EPISODE_MAX = 5 };
    ORVITH_SCENE_FACTORIES(CStoryModeWorldMap, SCENE_STORYMODE);

    /// Open-effect kinds of the next arrival (CStoryModeWorldMap::s_iMapOpenEffectKind).
    enum OPEN_EFFECT_KIND {
        OPEN_EFFECT_KIND_NONE = 0,
        OPEN_EFFECT_KIND_FIRST_START = 1,
        OPEN_EFFECT_KIND_NEXT_STAGE = 2,
        OPEN_EFFECT_KIND_RETRY_STAGE = 3,
        OPEN_EFFECT_KIND_EXIT_STAGE = 4,
        OPEN_EFFECT_KIND_ALL_CLEAR = 5,
        OPEN_EFFECT_KIND_FORCED_TUTORIAL = 6,
        OPEN_EFFECT_KIND_RETRY_SPECIALSTAGE = 7,
        OPEN_EFFECT_KIND_EXIT_SPECIALSTAGE = 8,
    };

    /// Arrival steps, played in ascending order.
    enum eWorldMap_Step {
        eWorldMap_StepNone = -1,
        eWorldMap_AllClearEffect = 0,
        eWorldMap_MoveEpisode = 1,
        eWorldMap_ReceiveReward = 2,
        eWorldMap_StageOpenEffect = 3,
        eWorldMap_OpenStartPopup = 4,
    };

    /// The parameter of eWorldMap_MoveEpisode and the direction of DoMOVEEDISODE.
    enum MOVEEDISODE {
        prev_episode = 1,
        next_episode = 2,
        enter_episode = 3,
    };

    static constexpr const char* kUiFile = "spr/Map_ui.q7spr";
    static constexpr const char* kLoadingFile = "spr/StoryModeWorldMapLoading.q7spr";
    static constexpr const char* kDontShowNoticeKey = "InGameTutorialNoticeDontShow";
    static constexpr int kTutorialImagePopupTag = 534;
    static constexpr int kSpecialBalloonTag = 606;
    static constexpr int kArrowTag = 708;
    static constexpr float kSwipeDistance = 64.0f;  ///< a swipe beyond this moves to the next episode
    static constexpr int kLastEpisodeOfAllClear = 4;

    /// Open-effect kind of the next arrival (OPEN_EFFECT_KIND_*); set back to 0 on arrival.
    static inline int s_iMapOpenEffectKind = 0;
    /// The stage a story game's exit asks the world map to offer again (0: none).
    static inline int s_iStoryModeRetryStageIndex = 0;
    /// Every episode was fully cleared at the previous arrival (the all-clear effect plays once).
    static inline bool s_isPrevLastClear = false;

    // --- scene hooks ---
    bool init() override;
    void onKeyReleased(int keyCode, gfx::Event* event) override;
    void StartScene() override;
    void EndScene() override;
    void OnReceive(char* message, int id, int length) override;
    /// BGM_LOBBY (5).
    void ChangeBGM() override;
    int onscriptCommandMessage(const char* command, int value, int unused) override;

    // --- arrival steps ---
    /// Inserts the step with its parameter (playing the queue when asked); a pending step only gets the new one.
    void AddNextStep(int step, int param, bool play);
    void RemoveNextStep(int step);
    /// The current step is (step, param) or the step is pending with param.
    bool IsNextStep(int step, int param) const;
    void ClearNextStep();
    /// Plays the smallest pending step (see the class comment).
    void PlayNextStep(gfx::Node* node = nullptr);
    void CallFunc_PlayNextStep();

    // --- episodes ---
    void DoMOVEEDISODE(int direction);
    void DotoMoveEsp();
    /// Called by tutorial scripts: clears the queue, shows the episode and plays the leave effect.
    void DotoMoveTutoEsp(int episode);
    void LoadEspMap();
    void DoneLoadEspMap();
    void SetEnableArrowBTN(bool on);
    void BuildEspInfoUi();
    void SetMapIcon();
    void OpenPopupTextEffect();

    // --- the episode map and its nodes ---
    void LoadWorldMap(int episode);
    void SetStageInfoBtn(int from, int to, CWorldMapEpisodeItem* map, bool animate);
    void CreateCharPan(CCQ7UILayerEx* ui, gfx::Node* stageSprite, int stage, bool animate, bool* levelTextShown);
    /// The node UI of a stage (tag 448 of its "<_layer>Character%02d"), or null.
    CCQ7UILayerEx* GetCharPan(int stage);
    /// The stage after the episode's last cleared one (that one when it has no successor), else its first
    /// stage; episode 0 means the shown one.
    int GetPossiblePlayStageIndex(int episode);
    /// The stage after the most recently cleared one (that stage when it has no successor), 0 when none is
    /// cleared: the arrival's focus when no stage is given.
    int GetNextStageIndex();
    /// The episode shown (curEpisode).
    int GetEpisodeIndex() const { return m_curEpisode; }
    void SetEffectOpenNextStageStep1();
    void DoneOpenEffectNextStage();
    void DotoShowRewardInfo(int stage);
    CWorldMapEpisodeItem* getEpisodeMap();

    // --- commands and the stage start ---
    void OnCommandStoryModeWorldMap(gfx::Node* sender, void* command);
    void DotoShowStartInfoPopup(int stage);
    void StartInfoPopupGameStart();
    void _sendGameStartMessage(bool ok);
    void OnCommandStoryModeFreeOfCharge(gfx::Node* sender, void* command);
    void OnCommandInGameTutorialNotice(gfx::Node* sender, void* command);
    void OnCommandStoryModeEpisodeReward(gfx::Node* sender, void* command);
    void OnCommandStoryModeAllClear(gfx::Node* sender, void* command);
    void OnCommandEpisodeReward();
    void CreatePopupEpisodeReward();
    void UpdatePopupEpisodeReward();

    // --- special stages of the day ---
    void DotoOpenSpecialStage(bool fromArrival);
    void CheckSpecialStageOpen();
    void UpdatespecialStageIcon();
    void UpdatespecialStageleftTime(float dt);
    void ResetStoryModeInfo();

    // --- messages ---
    void OnSC_STORY_MODE_EP_REWARD(const char* data, int size);

    // --- state ---
    /// The episode shown (1 or more once a map is loaded; 0 before the first arrival).
    int getCurEpisode() const { return m_curEpisode; }
    bool getIsEpisodeRewardReady() const { return m_isEpisodeRewardReady; }
    bool getIsStartPending() const { return m_isStartPending; }
    int getSelectedStage() const { return m_selectedStage; }
    int getCurStep() const { return m_curStep; }
    const std::map<int, int>& getPendingSteps() const { return m_pendingSteps; }
    gfx::Node* getMySeatStageLayer() const { return m_mySeatStageLayer; }
    bool areArrowsEnabled() const { return m_arrowsEnabled; }
    CCQ7UILayerEx* getLayout(int tag);

protected:
    CStoryModeWorldMap() = default;

private:
    cLifeToken m_life;  ///< ends the callbacks handed to what may outlive this
    /// Every episode 1 to 4 has its last stage cleared.
    static bool isAllClear();
    void buildLayouts();
    /// The episode arrows shown as the shown episode has a previous or next one.
    void showEpisodeArrows();
    void playStep(int step, int param);
    void playLeaveEffect();
    void playEnterEffect();
    void setText(CCQ7UILayerEx* layer, const char* control, const std::string& text);
    void startLeftTimeCountdown();
    void stopLeftTimeCountdown();
    void handleStageStart(const char* message, int length);
    void handleChargeCount();
    void handlePlayerRecord(int length);

    int m_curEpisode = 0;                  ///< the episode shown
    bool m_isEpisodeRewardReady = false;   ///< every star held and the reward not taken
    bool m_isStartPending = false;         ///< the stage start answer arrived; the story game starts
    int m_selectedStage = 0;               ///< the stage of the open start popup
    gfx::Vec2 m_lastTokenPos;              ///< origin of the next token jump, world space
    int m_curStep = eWorldMap_StepNone;    ///< the arrival step being played
    int m_curStepParam = 0;                ///< its parameter
    std::map<int, int> m_pendingSteps;     ///< step -> parameter
    gfx::Node* m_mySeatStageLayer = nullptr;  ///< the node UI the token stands on (not owned)
    bool m_arrowsEnabled = false;          ///< the episode arrows take commands
    bool m_countdownOn = false;            ///< the special-stage countdown is scheduled
};
