// @file The story result popups the result scene shows after a story game: the won stage's reward steps, the
// lost stage's notice, the special stage's reward and the episode quest's result.
#pragma once

#include <functional>
#include <map>

#include "core/cLifeToken.h"
#include "data/GlobalClientRecords.h"
#include "net/MsgWireRecords.h"
#include "rules/TarnelItemRecords_story.h"
#include "ui/CCQ7PopupX.h"

namespace STORYMODE {
constexpr int kStoryResultPopupTag = 2097159;  ///< tag of a story result popup on the result scene
constexpr int kStoryFireworksTag = 4194305;    ///< z-order and tag of the fireworks on the current scene
}  // namespace STORYMODE

/// The result of a won episode-quest stage ("Quest_result" of "spr/pop_result.q7spr"): the quest's lucky item
/// with its texts and the player's token; closing leaves story mode for the my-items scene (26).
///
/// Points of attention:
/// - Hidden until its effect starts; without the equipped card or the stage row it stays hidden (Back leaves).
/// - Main thread only.
class CEpisodeQuestResult : public CCQ7PopupX {
public:
    /// Built, initialised, commands to `onCommand`, taps off; null when the scene cannot be built.
    static CEpisodeQuestResult* simplePopup(const char* file, const char* scene, bool dim, int openAction);

    void InitPopup();
    void SetEffect();
    void onCommand(gfx::Node* sender, const char* command) override;
    void onKeyReleased(int keyCode, gfx::Event* event) override;
    /// A reveal popup closed over the result: leaves as the close button does.
    void CloseFunc(gfx::Node* node);

protected:
    CEpisodeQuestResult() = default;
};

/// The reward of a won special stage ("Reward_one_N" of "spr/pop_result.q7spr"): the title with fireworks,
/// then the stage's reward item by its type, then "<btn>ok".
///
/// Points of attention:
/// - "<btn>ok" first receives a held direct reward of kind 133; a non-currency reward then leaves to the
///   receive flow, anything else leaves story mode with the retry kind 7.
/// - Main thread only.
class CGameSpecialModeRewardPopup : public CCQ7PopupX {
public:
    /// Null when the file does not load.
    static CGameSpecialModeRewardPopup* node();

    /// Builds the popup and starts its effect; false when the file does not load.
    bool InitPopup();
    /// Runs the step after the seconds.
    void PlayEffect(float delay, std::function<void()> step);
    void SetEffectTitle();
    void SetEffectReward();
    /// Shows the item held in the layer's user value.
    void SetReward(gfx::Node* layer);
    void SkipEffect() {}
    bool isCurrencyReward() const { return m_currencyReward; }
    void onCommand(gfx::Node* sender, const char* command) override;
    void onKeyReleased(int keyCode, gfx::Event* event) override;
    /// A reveal popup closed over the result: leaves story mode.
    void CloseFunc(gfx::Node* node);

protected:
    CGameSpecialModeRewardPopup() = default;

private:
    bool m_currencyReward = false;  ///< the reward is gold or cash
};

/// The reward of a won story stage ("storyMpde_Reward_N" of "spr/pop_result.q7spr"): auto steps (title, gold
/// and experience count-ups, new stars, the reward reveal), a skip to the final state, then a chain of
/// follow-up steps (tutorial, level-up) before the player retries, goes on or leaves.
///
/// Points of attention:
/// - `AutoPlayStep` and `CommandPlayStep` only grow; a step that schedules the next answers true.
/// - The Back key does not close it; it runs the chain and leaves.
/// - Main thread only.
class CGameResultPopup : public CCQ7PopupX {
public:
    /// Constants scripts read on the class table.
    enum { InTag_StoryMode_RandomBoxClickEffect = 1, InTag_StoryMode_Popup_LevelUp = 2, eControlType_Icon = 1, eControlType_IconBg = 2 };
    enum eResultEffect {
        Result_Effect_None = -1,
        Result_Effect_Title = 1,
        Result_Effect_Gold = 2,
        Result_Effect_Exp = 3,
        Result_Effect_Star = 4,
        Result_Effect_QuestReward = 5,
        Result_Effect_Reward_Done = 6,
        Max_Result_Effect = 7,
    };
    enum eResultPopup {
        Result_Popup_None = -1,
        Result_Popup_Tutorial = 0,
        Result_Popup_RandomBoxDealy = 1,
        Result_Popup_RandomBoxPopup = 2,
        Result_Popup_LevelupPopup = 3,
        Result_Popup_OpenReviewPopup = 4,
        Max_Result_Popup = 5,
    };
    enum eRewardEffectType {
        Reward_EffectTpye_CharacterCard = 1,
        Reward_EffectTpye_CardPack = 2,
        Reward_EffectTpye_Coin = 3,
    };
    static constexpr int InTag_StoryMode_Effect_RandomBoxPopup = 3;
    static constexpr int kStepDelayTag = 116;
    static constexpr int kLevelupTag = 501;

    /// Built from the multi-scene with `initPopup(info)`, commands to `onCommand`, anchored.
    static CGameResultPopup* simplePopup(const char* file, const char* scene, const stSTORYMODE_GAMEENDINFO& info,
                                         bool dim, int openAction);
    /// A popup without its file or end info (for scripts): the members keep their first values.
    static CGameResultPopup* node();

    const _stSTORY_STAGE_INFO& getStageInfoResult() const { return m_stageInfo; }
    void setStageInfoResult(const _stSTORY_STAGE_INFO& info) { m_stageInfo = info; }
    int getOriScore() const { return m_oriScore; }
    void setOriScore(int value) { m_oriScore = value; }
    bool getBonusRewardFlag() const { return m_bonusRewardFlag; }
    void setBonusRewardFlag(bool on) { m_bonusRewardFlag = on; }
    int getBonusRewardItemID_Cash() const { return m_bonusItemCash; }
    void setBonusRewardItemID_Cash(int id) { m_bonusItemCash = id; }
    int getBonusRewardItemID_Other() const { return m_bonusItemOther; }
    void setBonusRewardItemID_Other(int id) { m_bonusItemOther = id; }
    int getThreeStartRewardIndex() const { return m_threeStarIndex; }
    void setThreeStartRewardIndex(int index) { m_threeStarIndex = index; }
    int getOriExp() const { return m_oriExp; }
    void setOriExp(int exp) { m_oriExp = exp; }
    bool getLevelUp() const { return m_levelUp; }
    void setLevelUp(bool on) { m_levelUp = on; }
    bool getIsOpenReviewPopup() const { return m_openReview; }
    void setIsOpenReviewPopup(bool on) { m_openReview = on; }
    int getAutoPlayStep() const { return m_autoStep; }
    void setAutoPlayStep(int step) { m_autoStep = step; }
    int getCommandPlayStep() const { return m_commandStep; }
    void setCommandPlayStep(int step) { m_commandStep = step; }
    bool getNextOpen() const { return m_nextOpen; }
    void setNextOpen(bool on) { m_nextOpen = on; }
    /// The end record the popup was made from.
    const stSTORYMODE_GAMEENDINFO& getEndInfo() const { return m_info; }

    void initPopup(const stSTORYMODE_GAMEENDINFO& info);
    void UpdateUI();
    /// The next auto step after the seconds (an action with tag 116).
    void SetNextStepDelay(float seconds);
    void UpdateNextStep();
    /// False once the chain has reached its end step.
    bool CommandNextStep();
    void ResumePopup();
    void CloseFunc(gfx::Node*) { CommandNextStep(); }
    /// True when the presentation was running (shown at its end now) or not yet at its end.
    bool ProcessSkip();
    void VisibleEffectStar(gfx::Node* node, int star);
    void VisibleMainUi() { setVisible(true); }
    void CreateGameRewardPopup(gfx::Node*) {}
    void UpdateRandomBox() {}

    void onCommand(gfx::Node* sender, const char* command) override;
    void onKeyReleased(int keyCode, gfx::Event* event) override;
    void onExit() override;

protected:
    CGameResultPopup() = default;

private:
    cLifeToken m_life;  ///< ends the callbacks handed to what may outlive this
    void registerSteps();
    void InitToken();
    bool EffectTitle();
    bool EffectGold();
    bool EffectExp();
    bool EffectStar();
    bool EffectQuestReward();
    bool EffectEnd();
    bool CommandTutorial();
    bool CommandLevelUp();
    /// The icon effect on the layer, then the target sprite; the effect's length x 0.1.
    float UpdateRewardIcon(const char* layer, const char* effect, const char* target);
    /// Count-up of the number control to the value after the delay; the effect's length x 0.2 + 1.
    float UpdateReward(float delay, const char* number, long long value, int index, bool instant);
    /// The reward reveal; its length (0 instant or without a reward layer).
    float SetEffectCard(bool instant);
    void showFinalButtons(bool final);
    void showFinalState();
    const STORY_MODE_REWARD* stageReward() const;
    static void stopCoinSound();

    stSTORYMODE_GAMEENDINFO m_info;
    _stSTORY_STAGE_INFO m_stageInfo{};
    int m_oriScore = 0;
    bool m_bonusRewardFlag = false;
    int m_bonusItemCash = 0;
    int m_bonusItemOther = 0;
    int m_threeStarIndex = 0;
    int m_oriExp = 0;
    bool m_levelUp = false;
    bool m_openReview = false;
    int m_autoStep = Result_Effect_None;
    int m_commandStep = Result_Popup_None;
    bool m_nextOpen = false;
    std::map<int, std::function<bool()>> m_autoSteps;
    std::map<int, std::function<bool()>> m_commandSteps;
    int m_questItem = 0;
    gfx::Node* m_rewardLayer = nullptr;  ///< the greyed reward layer until the reveal, or null
    int m_rewardKind = 0;                ///< eRewardEffectType of the reward layer
};

/// The notice of a lost story stage ("Fail_N" of "spr/pop_result.q7spr"): the finish banner, then retry and quit.
///
/// Points of attention:
/// - The Back key does not close it; it leaves story mode.
/// - Main thread only.
class CGameResultFailPopup : public CCQ7PopupX {
public:
    /// Built from the multi-scene, the stage stored, `UpdateUI`, anchored; null when it cannot be built.
    static CGameResultFailPopup* simplePopup(const char* file, const char* scene, int stage, bool dim,
                                             int openAction);
    /// A popup without its file (for scripts), stage 0.
    static CGameResultFailPopup* node();
    /// The banner scene of a finish type ("" for none).
    static const char* bannerOf(int finishType);

    int getStageIndex() const { return m_stage; }
    void setStageIndex(int stage) { m_stage = stage; }
    int getStage() const { return m_stage; }

    void UpdateUI();
    void OnCommand(gfx::Node* sender, const char* command);
    void onCommand(gfx::Node* sender, const char* command) override { OnCommand(sender, command); }
    void onKeyReleased(int keyCode, gfx::Event* event) override;

protected:
    CGameResultFailPopup() = default;
    int m_stage = 0;
};
