// @file The betting mini-game view: stake menu, bet buttons, countdown, reveal, result and prize, and its
// one-button variant of the rule-change board.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/engine/Layer.h"
#include "rules/GamePacketRecords.h"
#include "ui/Q7String.h"

class CCQ7AnimationUILayer;
class CCQ7MenuItemSprite;
class CCQ7PopupEx;
class CCQ7UILayer;

namespace BONUSGAME {

/// One button the game pad can reach: its control name and the button.
struct stButtonInfo {
    Q7String name;                          ///< the control name
    CCQ7MenuItemSprite* button = nullptr;   ///< the button (owned by its layer)
};

/// Stake level of coin index 0..2: 1 gives 23, 2 gives 24, any other 22.
int GetBettingType(int index);

/// The betting view of one game, shown on every client: the handlers (cMapBase) create it for the room's map
/// kind, add it to the game scene and feed it 25114 (InitBonusGameBetting), 23012 (InitBonusGame) and 23013
/// (SetBettingResult). The local better's choices go to the server (15069, 13015); the others see the same
/// game with the buttons hidden or disabled.
///
/// States: 0 reset, 1 set-up, 2 next bet, 3 reveal, 4 result, 5 first bet, 6 stake choice. States 3 and 4
/// move on by themselves after the length of the animation they started (PlayNextState).
///
/// --- Points of attention ---
/// - Without a window (its file is missing) results, updates, countdowns and pad keys do nothing.
/// - A missing control, layer or child is skipped; the rest of the step still runs.
/// - It removes itself from its parent at the end of the game.
class CBonusGame : public gfx::Layer {
public:
    static constexpr int kCenterTipTag = 123;
    static constexpr int kBottomTipTag = 124;
    static constexpr int kBettingMenuTag = 125;
    static constexpr int kSelectLayerTag = 126;
    static constexpr int kGameViewTag = 127;
    static constexpr int kTimerTag = 100;
    static constexpr int kNextStateActionTag = 7301;  ///< the timed step to the next state
    static constexpr int kTimerActionTag = 7302;      ///< the pending start of the countdown

    static CBonusGame* node();
    bool init() override;

    // --- virtual operations, in slot order ---
    virtual int getGameState() const { return m_iGameState; }
    virtual CCQ7PopupEx* getPopupLasvegas() const { return m_pPopupLasvegas; }
    virtual void setPopupLasvegas(CCQ7PopupEx* popup) { m_pPopupLasvegas = popup; }
    virtual const SScBettingMacauResult& getBettingResult() const { return m_stBettingResult; }
    virtual void setBettingResult(const SScBettingMacauResult& result) { m_stBettingResult = result; }
    virtual int getUserNum() const { return m_iUserNum; }
    virtual void setUserNum(int userNum) { m_iUserNum = userNum; }
    virtual int64_t getGainMoney() const { return m_tGainMoney; }
    virtual void setGainMoney(int64_t money) { m_tGainMoney = money; }
    virtual int getBettingType() const { return m_iBettingType; }
    virtual void setBettingType(int level) { m_iBettingType = level; }
    virtual int getPNum() const { return m_iPNum; }
    virtual void setPNum(int seat) { m_iPNum = seat; }
    virtual float getTimerDelay() const { return m_fTimerDelay; }
    virtual void setTimerDelay(float delay) { m_fTimerDelay = delay; }
    virtual float getStateDelay() const { return m_fStateDelay; }
    virtual void setStateDelay(float delay) { m_fStateDelay = delay; }
    /// Commands of the window and of the layers the view puts into it (the command is the control name).
    virtual void OnCommand(gfx::Node* sender, void* command);
    /// A game-pad key; true when it was used.
    virtual bool onPadKeyState(int key, bool pressed, float time);
    /// Sends a bet (choice 1 low, 2 high, continue set) or a stop (choice 0, continue clear).
    virtual void SendBettingMacau(int choice, bool go);
    /// 25114: the stake choice begins.
    virtual void InitBonusGameBetting(const SScBettingMacauSelect* record);
    /// 23012: a game begins.
    virtual void InitBonusGame(const SScBettingMacau* record);
    /// 23013: one bet's result.
    virtual void SetBettingResult(const SScBettingMacauResult* record);
    /// The closing animation, then the removal.
    virtual void SetHideAction();
    /// The automatic transition: 3 to 4; 4 closes after a loss, the last bet or a collect, else goes to 2.
    virtual void PlayNextState();
    virtual int GetMaxBettingCount() const { return 3; }
    virtual int GetMaxSelect() const { return 2; }
    /// The buttons of the state.
    virtual void UpdateEnableBTN();
    /// "<btn>BtnSel%d" and "<scene>BtnSel%d" with i + 1.
    virtual std::string GetSelectBTNName(int i) const;
    virtual std::string GetSelectBTNSubScene(int i) const;
    virtual void SetEnableSelectBTN(bool shown, int pressed);
    virtual void SetEnableStopBTN(bool on);
    virtual void SetEnableBetBTN(bool on);
    /// The work of entering the current state.
    virtual void UpdateGameState();
    /// Schedules PlayNextState after the state delay in states 3 and 4.
    virtual void SetNextStateAction();
    /// Chooses a stake level (the affordable one); nothing when it is the current one.
    virtual void SetBettingType(int level);
    virtual void UpdateBettingType();
    virtual void UpdateBettingView();
    /// The prize display: the gain money, or the stake x 2^n; counted up from half over 0.5 s when animated.
    virtual void UpdateGainMoney(int n, bool animated);
    virtual void CreateBettingMenu();
    virtual void removeBettingMenu();
    virtual void CreateMiniGame();
    virtual void UpdateGameView();
    /// "left_success", "right_fail", "right_success", "left_fail" in state 3 by the shown card; else "ready".
    virtual std::string GetGameViewMultiSceneName() const;
    virtual void UpdatePlayerInfo();
    virtual void UpdateGameCount();
    virtual void UpdateResult();
    /// "Result_WinYou", "Result_WinMini", "Result_StopWin" or "Result_Lose".
    virtual std::string GetResultMultiSceneName() const;
    virtual void CreateCardBuff();
    virtual void CreateTimer();

    // --- non-virtual operations ---
    /// Enters a state; nothing when the view is already in it.
    void SetGameState(int state);
    /// The better's seat is 0..3 and holds the local user.
    bool IsMyPlayBonusGame() const;
    /// The stake level a seat can pay, from `level` down (24, 23, 22); the asked level without a player.
    static int GetCheckBettingType(int level, int seat);
    /// Starts the countdown animation in "<layer>dTimer".
    void approchTimer(float);
    void removeTimer();
    void ShowCenterTip();
    void ShowBottomGameTip();
    void HideAllTip();
    /// Rebuilds the pad list of the state.
    void UpdateButtonList();
    const std::vector<stButtonInfo>& getPadList() const { return m_vecPadList; }
    int getPadFocus() const { return m_iPadFocus; }
    void CloseRemoveFromParent();

protected:
    CBonusGame() = default;
    /// The better's HUD turn timer (seconds left); 0 (no countdown) without a HUD.
    virtual float GetBetterTurnTimeLeft() const;
    /// The stake of a level (the room seed's option).
    static int64_t StakeOf(int level);
    /// Entries of the betting view's map-change row (kind 36, index 0): its text keys in row order.
    enum eMapChangeText { kCenterTipText = 0, kBottomTipText = 1, kTitleText = 2, kNameCaptionText = 3 };
    /// The string-table text of an entry of the room map kind's map-change row; empty without a row or a
    /// string table.
    static Q7String GetMapChangeText(int entry);
    /// The bet-button layer (tag 126 inside the window's "<layer>Select"), or null.
    CCQ7UILayer* getSelectLayer() const;
    /// The stake menu (tag 125), or null.
    CCQ7UILayer* getBettingMenu() const;
    /// A control of the window, or null.
    gfx::Node* windowControl(const char* name) const;
    /// The window pops in (scale 0, shown, 1.2 in 0.2 s, 1.0 in 0.2 s).
    void PopIn();
    /// Player and user number of a server seat.
    void TakeBetter(int serverSeat);

    int m_iGameState = 0;                       ///< 0..6
    CCQ7PopupEx* m_pPopupLasvegas = nullptr;    ///< the window, a child of the view
    SScBettingMacauResult m_stBettingResult{};  ///< the last result
    int m_iUserNum = 0;                         ///< the better's user number
    int64_t m_tGainMoney = 0;                   ///< the last result's amount
    int m_iBettingType = 0;                     ///< stake level 22..24
    int m_iPNum = -1;                           ///< the better's client seat
    float m_fTimerDelay = 0.0f;                 ///< seconds until the countdown starts
    float m_fStateDelay = 0.0f;                 ///< length of the animation just started
    int m_iPadFocus = -1;                       ///< index in the pad list, -1 none
    std::vector<stButtonInfo> m_vecPadList;     ///< the buttons the pad reaches
};

/// The one-button variant of the rule-change board: the reveal always plays "left_success" or "right_fail".
class CKitbrokoBonusGame : public CBonusGame {
public:
    static CKitbrokoBonusGame* node();
    void SendBettingMacau(int choice, bool go) override;
    void SetBettingResult(const SScBettingMacauResult* record) override;
    void UpdateEnableBTN() override;

protected:
    CKitbrokoBonusGame() = default;
};

/// The view of a map kind: the one-button variant for map kind 8, else the base view; null when it fails.
CBonusGame* CreateBonusGame(int mapKind);

/// Adds the countdown sprite "BgTimer" of "spr/Bg_Timer.q7spr" to `holder`, scaled to its size: played from its
/// start when `delay` (seconds until the countdown should start) is above 0, advanced by the missing seconds
/// when it is between -9 and 0 (both exclusive) so that it ends with the turn timer; nothing (null) otherwise.
CCQ7AnimationUILayer* AddTurnCountdown(gfx::Node* holder, float delay, int zOrder, int tag);

}  // namespace BONUSGAME
