// @file The special-stage picker of story mode.
#pragma once

#include <vector>

#include "core/cLifeToken.h"
#include "host/engine/Types.h"
#include "ui/CCQ7PopupEx.h"
#include "ui/InitOnce.h"

class CCQ7AnimationUILayerEx;

/// The picker of today's special stages ("SpecialStage_ui" of "spr/Map_ui.q7spr"), on the current popup layer
/// under tag 481: a carousel of three positions (previous, current, next) with the selected stage's difficulty,
/// lock, plays left, reward and description, and the start.
///
/// The list is every special stage of the sub-info table whose NeedWeek is today's weekday, in table order; the
/// first selection is the hardest unlocked stage (the first among equals). Plays left never go below 0. With no
/// plays left "<btn>Start" opens the charge popup (484); a stage with entry terms opens the pick popup (488);
/// otherwise the stage starts (STORYMODE::DotoStart).
///
/// Points of attention:
/// - Start commands are ignored while the command delay of key 10009 runs (the play bar sets 0.3 s).
/// - The countdown runs every 1.0 s while it is needed and stops on exit; at the day's end the picker closes and
///   the special stages of the new day are rebuilt.
/// - Main thread only.
class CStorySpecialStageMode : public CCQ7PopupEx {
    cLifeToken m_life;  ///< ends the callbacks handed to what may outlive this

public:
    /// Constants scripts read on the class table.
    enum { SpecialStageModeValue_RollCnt = 2, SpecialStageModeValue_StarMaxCnt = 5 };
    static constexpr int kTag = 481;
    static constexpr int kRollLeftTag = 485;
    static constexpr int kRollRightTag = 486;
    static constexpr int kBalloonTag = 606;
    static constexpr int kArrowTag = 708;
    static constexpr float kSwipeDistance = 32.0f;

    enum {
        SpecialStageModeValue_LeftBtn = -1,
        SpecialStageModeValue_NoneMove = 0,
        SpecialStageModeValue_RightBtn = 1,
        SpecialStageModeValue_StageVisibleCnt = 3,
        SpecialStageModeValue_Easy = 1,
        SpecialStageModeValue_Normal = 2,
        SpecialStageModeValue_Hard = 3,
    };

    /// The built picker (autoreleased); null when its scene cannot be built.
    static CStorySpecialStageMode* node();
    /// The build `node` runs: the scene "SpecialStage_ui", today's stages and the carousel; a second call builds
    /// nothing and answers what the first did.
    bool init() override;

    void SetPopInfo();
    /// Selects the stage played last and redraws.
    void UpdatePrevMode();
    /// After an extra play was bought: redraws the selected stage, its reward and its description.
    void UpdateAfterCharge();
    void goLeft();
    void goRight();
    int GetSpecialStageIndex() const { return GetSpecialStageIndex(m_curIndex); }
    /// The stage at i, 0 when out of range.
    int GetSpecialStageIndex(int i) const;
    /// Previous, current and next stage (wrapping).
    void SetStageIndex(int out[3]) const;
    void SetStageList();
    void SetUI();
    void SetRollLayer();
    void UpdateStageInRoll(int tag, int delta, bool withBg);
    void UpdateReward();
    void SetRewardBallon();
    void UpdateDescription();
    void DotoStart();
    void DotoPickCard();
    void _sendGameStartMessage(bool ok);
    void OnCommand(gfx::Node* sender, void* command);
    void onKeyReleased(int keyCode, gfx::Event* event) override;
    void onExit() override;
    bool onTouchBegan(gfx::Touch* touch, gfx::Event* event) override;
    void onTouchMoved(gfx::Touch* touch, gfx::Event* event) override;
    void onTouchEnded(gfx::Touch* touch, gfx::Event* event) override;

    /// Plays left today for the stage: max(0, plays per day + tickets bought - plays counted).
    static int remainPlaysOf(int stage);
    /// The stage needs a cleared stage the player has not reached.
    static bool isLocked(int stage);

    const std::vector<int>& getStageList() const { return m_stageList; }
    int getCurIndex() const { return m_curIndex; }
    int getRemainPlays() const { return m_remainPlays; }
    CCQ7AnimationUILayerEx* getRollLayer(int tag);
    int getPrevModeCountForTest() const { return m_prevModeCount; }
    int getAfterChargeCountForTest() const { return m_afterChargeCount; }

protected:
    CStorySpecialStageMode() = default;

private:
    /// The picker's content once its scene is built.
    bool build();
    void UpdateBtn(bool locked);
    void setStartButtonText();
    void updateLeftTime(float dt);
    void startCountdown();
    void stopCountdown();
    void fillPosition(CCQ7AnimationUILayerEx* roll, const char* position, int stage, bool centre, bool withBg);

    std::vector<int> m_stageList;  ///< today's special stages, in table order
    int m_curIndex = 0;            ///< the selected position
    int m_remainPlays = 0;         ///< plays left today for the selected stage
    gfx::Vec2 m_touchStart;        ///< where the touch began
    bool m_isRollTouch = false;    ///< the touch began inside the carousel
    bool m_countdownOn = false;    ///< the countdown is scheduled
    int m_prevModeCount = 0;       ///< UpdatePrevMode calls
    int m_afterChargeCount = 0;    ///< UpdateAfterCharge calls
    InitOnce m_once;              ///< init's build
};
