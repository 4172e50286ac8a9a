// @file The player result view: the result popup, its twelve reward steps, skips, the sub-popup queue and the end.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <vector>

#include "data/GAMEOVERUSERINFO.h"
#include "data/cPlayer.h"
#include "ingame/controller/CMessenger.h"
#include "ingame/controller/CStateMachine.h"
#include "ingame/scene/result/GameResultRecord.h"

class CCQ7PopupX;
class cSimpleBalloon;

/// Telegram 327: the rank-up popup's ranks and score.
struct stRESULT_POP_GAMEOVER_RANKUP : defaulTel {
    int nNewRank = 0;
    int nOldRank = 0;
    int64_t nScore = 0;
};

/// Telegram 333: a copy of the game-over result for the friend recommendations.
struct stRESULT_POP_GAMEOVER_RECOMMEND : defaulTel {
    GAMEOVERRESULT stResult;
};

/// The player's view of a finished game on the result scene (child tag 0x200007). `SetResultInfo` normalises
/// and sorts the game-over result, finds the local record, computes the reward figures and starts the step
/// sequence: 1 title, 2 score, 3 gold, 4 experience, 5 cube, 6 reward done, 7 monopoly, 8 monopoly done, 9 bonus,
/// 10 bonus done, 11 play count, 12 played done. A touch of "<btn>close" skips to the next skip target when the
/// current step has reached its minimum. After the sequence the queued sub-popups show one at a time in tag
/// order, then OK leaves to the lobby 0.1 s later.
///
/// Points of attention:
/// - Steps only move forward; steps 1, 6, 8, 10 and 12 stop every running action of the view when they start.
/// - `Result` points at the global state's copy of the game-over result (not owned).
/// - Main thread only.
class cResult : public CStateMachine {
public:
    enum eEffStep {
        kStepTitle = 1,
        kStepScore,
        kStepGold,
        kStepExp,
        kStepCube,
        kStepRewardDone,
        kStepMonopoly,
        kStepMonopolyDone,
        kStepBonus,
        kStepBonusDone,
        kStepPlayCount,
        kStepPlayedDone,
    };
    static constexpr int kTagStep = 116;     ///< the delayed step call
    static constexpr int kTagEnd = 911;      ///< the delayed change to the lobby
    static constexpr float kStepDelay = 0.2f;
    static constexpr int kTagFireworks = 0x400001;  ///< the winner's fireworks on the current scene

    /// A new view (autoreleased); null when it cannot be made.
    static cResult* create();
    static cResult* node() { return create(); }

    // --- virtual operations, in slot order ---
    virtual bool getMyWinFlag() const { return m_bMyWin; }
    virtual void setMyWinFlag(bool won) { m_bMyWin = won; }
    virtual int getMyRankIndex() const { return m_myRankIndex; }
    virtual void setMyRankIndex(int index) { m_myRankIndex = index; }
    virtual bool getRpDefence() const { return m_rpDefence; }
    virtual void setRpDefence(bool due) { m_rpDefence = due; }
    virtual CCQ7PopupX* getMyResult() const { return m_myResult; }
    virtual void setMyResult(CCQ7PopupX* popup) { m_myResult = popup; }
    virtual bool getGameRewardSelect() const { return m_gameRewardSelect; }
    virtual void setGameRewardSelect(bool select) { m_gameRewardSelect = select; }
    virtual GAMEOVERRESULT* getResult() const { return m_result; }
    virtual void setResult(GAMEOVERRESULT* result) { m_result = result; }
    /// The final ranking order of the four records.
    virtual void sortFinalUserRank();
    /// The whole set-up of the view; ignored for a null pointer.
    virtual void SetResultInfo(GAMEOVERRESULT* result);
    /// Runs the RESULT_POP_* telegrams 325..335 (not 329..331).
    int OnMessage(defaulTel* telegram, int messageId, CMessengerObject* sender) override;

    void Enter() override;
    void Execute() override {}
    void Exit() override;

    // --- the step engine ---
    /// Makes `step` current (unless below the current one) and runs it after `delay` seconds.
    void UpdateDelayFuncEff(float delay, int step);
    /// Runs the step that is current when the call fires.
    void UpdateRsultFuncEffbyNextStep();
    /// The touch skip; true when it was taken as a skip attempt (the skip list was not empty).
    bool ProcessSkipEff();
    int getCurrentStep() const { return m_curStep; }
    const std::deque<int>& getSkipList() const { return m_skip; }
    /// Bit n set when step n has run (for the sequence's order).
    uint32_t getStepsRun() const { return m_stepsRun; }
    int getStepRuns(int step) const;

    // --- commands, keys, the end ---
    void OnCommand(gfx::Node* sender, void* command);
    void onKeyReleased(int key, gfx::Event* event) override;
    /// True blocks the end for up to 10 s; false clears the block.
    void setPlayBonusTimeRewardWait(bool wait);
    bool isEndBlocked() const { return m_endBlocked; }
    /// True when a blocking overlay exists; with `remove` it is removed.
    bool IsEnableCommandNextStep(bool remove);
    void playScoreSoundEffect();
    void stopScoreSoundEffect();
    void SetNextFuncEff(float) {}
    /// Leaves to the lobby 0.1 s later (once; not while the end is blocked).
    void endResult();

    // --- sub-popups ---
    /// Queues a tag (once).
    void queuePopup(int tag) { m_popupQueue.emplace(tag, false); }
    const std::map<int, bool>& getPopupQueue() const { return m_popupQueue; }
    /// Decides which sub-popups apply (the experience and rank-score message has arrived).
    void SetAnotherResultPop();
    /// The 0.1 s check of the popup phase.
    void procPopupDisplay(float dt);
    /// Opens the sub-popup of a tag at once.
    void showPopup(int tag);
    // --- the popups' operations: with a delay of 1 ms or more a telegram to the view, else at once ---
    void RESULT_POP_GAMEOVER_SCORE_BREAKING(int delayMs, CMessengerObject* sender);
    void RESULT_POP_GAMEOVER_LEVELUP(int delayMs, CMessengerObject* sender);
    void RESULT_POP_GAMEOVER_RANKUP(int delayMs, CMessengerObject* sender, int newRank, int oldRank, int64_t score);
    void RESULT_POP_GAMEOVER_DEFENCE_RP_CONFIRM(int delayMs, CMessengerObject* sender);
    void RESULT_POP_GAMEOVER_THREE_TIME_REWARD(int delayMs, CMessengerObject* sender);
    void RESULT_POP_GAMEOVER_RECOMMEND(int delayMs, CMessengerObject* sender, const GAMEOVERRESULT* result);
    void RESULT_POP_ABUSE_DEFENCE(int delayMs, CMessengerObject* sender);
    void RESULT_POP_GAMEOVER_GRADE_UP_DOWN(int delayMs, CMessengerObject* sender);
    int getOldRank() const { return m_oldRank; }
    int getNewRank() const { return m_newRank; }
    /// The tags opened so far, in order.
    const std::vector<int>& getShownPopups() const { return m_shownPopups; }
    int getPopupPhase() const { return m_popupPhase; }
    void setPopupPhase(int phase) { m_popupPhase = phase; }
    float getWaitTime() const { return m_waitTime; }
    int getPopupCounter() const { return m_popupCounter; }
    /// The z-order for the next popup hung under the view; each call takes the next one.
    int takeChildZOrder() { return ++m_popupCounter; }

    const gameresult::Figures& getFigures() const { return m_figures; }
    const GAMEOVERUSERINFO* myRecord() const;
    /// A control of the result's UI by track name, or null.
    gfx::Node* getControlByName(const char* name) const { return control(name); }
    /// The rank-point protection: the score number shows 0 and my record's score change becomes 0.
    void UpdateDefenceRPInfo();
    /// Puts the new scores of the player, game friends and mutual bookmarks among the four records into this
    /// week's rank cache and their friend or bookmark entries.
    void ApplyGameOverResultRankScore();

protected:
    cResult() = default;
    bool init() override;

private:
    using StepFunc = bool (cResult::*)();
    bool runStep(int step);
    /// Posts the telegram to this view when the delay is 1 ms or more (true), else deletes it (false).
    bool postLater(defaulTel* telegram, int delayMs, CMessengerObject* sender, int id);
    /// Whether another seat of the result may be recommended as a friend.
    bool isRecommendable(const GAMEOVERUSERINFO& record) const;
    bool SetRewardTitle();
    bool SetRewardScore();
    bool SetRewardGold();
    bool SetRewardExp();
    bool SetRewardCube();
    bool SetRewardRewardDone();
    bool SetRewardMonopoly();
    bool SetRewardMonopolyDone();
    bool SetRewardBonusValue();
    bool SetRewardBonusValueDone();
    bool SetRewardbyPlayedCount();
    bool SetRewardPlayedDone();
    void procCheckToEndShow(float dt);
    /// Logs what the popup shows at its end: my place among the seated records, name, win or loss, the three
    /// numbers and whether OK shows.
    void logShownResult() const;
    void countUpStep(int next, const char* number, int64_t value, bool counts);
    gfx::Node* control(const char* name) const;
    void setNumber(const char* name, int64_t value);
    const char* scoreNumberName(bool other) const;
    void InvisibleRewardIcon(bool show);
    /// The effect UI (tag 1) and sprite (tag 2) of the finish type in "<layer>monopoly", both hidden.
    void prepareMonopolyEffect(int32_t finishType, int mapKind);
    /// Whether the multiplier mark of the score (1) or the gold (2) is shown: a full value > 0, gold not cancelled.
    bool multiplierShown(int which) const;
    /// Adds the scene "x<multiplier>" to "<layer>win1" / "<layer>win2" (shown by an action when animated).
    void addMultiplierScene(int which, bool animated);
    /// The looping fireworks on the current scene, removed after twice their length.
    void addFireworks();
    /// Bonus rows 1 score, 2 gold, 3 experience: shown when the sum is > 0 (only row 3 in abuse mode); hot when
    /// the row's hot-time part applies.
    bool bonusRowShown(int row) const;
    bool bonusRowHot(int row) const;
    /// The looping hot-time background of the row (tag 1, centred); null without the layer or the effect.
    gfx::Node* addHotTimeBackground(int row);

    bool m_bMyWin = false;
    int m_myRankIndex = -1;
    bool m_rpDefence = false;
    bool m_gameRewardSelect = false;
    GAMEOVERRESULT* m_result = nullptr;
    CCQ7PopupX* m_popup = nullptr;
    CCQ7PopupX* m_myResult = nullptr;
    std::map<int, bool> m_popupQueue;
    std::vector<int> m_shownPopups;
    int m_popupCounter = 0;
    int m_oldRank = 0;
    int m_newRank = 0;
    int m_popupPhase = 0;
    float m_waitTime = 0.0f;
    std::map<int, StepFunc> m_steps;
    std::deque<int> m_skip;
    int m_curStep = 0;
    uint32_t m_stepsRun = 0;
    std::map<int, int> m_stepRuns;
    gameresult::Figures m_figures;
    gameresult::BonusSums m_bonus;
    gameresult::Targets m_targets;
    bool m_endBlocked = false;
    float m_playCountTime = 1.0f;

    // --- the title (hot time, map event, title loop, hot-time panel) and the reward effects (cube icon,
    // multiplier glow, the lose balloon, event notices) ---
public:
    static constexpr int kTagHotTimeUi = 102;     ///< the hot-time panel in "<layer>hot_time"
    static constexpr int kTagLoseBalloon = 606;   ///< the "<_btn>lose" balloon
    /// What the title found: a hot-time bonus of my record, the map event, the earliest end of their events.
    struct TitleHotTime {
        bool hot = false;
        bool mapEvent = false;
        int64_t earliestEnd = 0;  ///< server seconds; 0 when no running event was found
    };
    /// The hot time and map event of the title; resets the global map-event serial number to -1.
    TitleHotTime CheckTitleHotTime();
    const TitleHotTime& getTitleHotTime() const { return m_titleHot; }
    /// At the title's end: plays it again from the start of its loop and loops 2.0 s to 5.9 s.
    void AfterTitleEffectAni(gfx::Node* title);
    /// The hot-time panel (tag 102) in "<layer>hot_time" with the time left; refreshed every 1.0 s.
    void showHotTimeUi();
    void procLeftHotTime(float dt);
    /// Seconds until the end kept in "<layer>hot_time" (0 when past or without the layer).
    int64_t hotTimeLeft() const;
    /// The reward item's icon and name in "<layer>cube", or the lose count; once.
    void IconRewardCube();
    /// The glow of the finish type in "<layer>eft_item_1" / "_2" and the count of score and gold to their full values.
    void IconRewardbyMonopoly();
    /// The multiplier glow of a finish type ("Eft_Reward_On_Triple", "_Line", "_Magic", else "_None").
    static const char* monopolyGlowName(int32_t finishType);
    /// Shows, plays and removes the glow after its length.
    static void SetRewardBgEffect(gfx::Node* glow);
    /// The balloon of "mg14048" at "<_layer>lose_balloon" (tag 606); null without the layer.
    cSimpleBalloon* showLoseBalloon();
    /// One animated notice per event entry of my record with a result notice row, in "<layer>BounsTime".
    void showEventNotice();
    /// At a notice's end: loops it alone, else hands over to the next one.
    void changeEventNotice(gfx::Node* notice);

private:
    TitleHotTime m_titleHot;

    // The seats' user records and the scene form.
public:
    /// An engine scene holding a new view with tag 6; null when the view cannot be made.
    static gfx::Scene* scene();
    /// The copy of server seat `seat` (0..3) taken by Enter; a zeroed record for another seat.
    const USERINFO& getUserInfoCopy(int seat) const;

private:
    USERINFO m_userInfoCopies[4] = {};  ///< by server seat; cleared by Exit
public:
    // --- play-count layer ---
    /// The play-count layer in "<layer>playreward" of the result popup; null when absent.
    class cGameThreeTimeUILayer* playCountLayer() const;
    /// Creates the play-count layer in "<layer>playreward" (once).
    void addPlayCountLayer();
    /// The play-bonus record arrived: the layer's check effect and button are redrawn.
    void refreshPlayCountLayer();
};
