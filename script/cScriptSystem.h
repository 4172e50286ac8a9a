// @file The tutorial runtime (so far what the in-game controller asks of it).
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "host/engine/Node.h"
#include "rules/stSTRUCT_INFO.h"

struct defaulTel;
class CMessengerObject;

/// The tutorial runtime, reached through `g_pScriptSystem` (set by its constructor, cleared by its destructor).
/// Only the members the in-game controller uses exist yet.
///
/// Points of attention:
/// - Main thread only.
class cScriptSystem : public gfx::Node {
public:
    cScriptSystem();
    ~cScriptSystem() override;

    virtual int getUserNum() { return m_nUserNum; }
    virtual void setUserNum(int userNum) { m_nUserNum = userNum; }
    virtual stSTRUCT_CELL getChangeStructCell() { return m_stChangeStructCell; }
    /// The structures the player chose in the build popup while the overlay is shown.
    virtual void setChangeStructCell(stSTRUCT_CELL cell) { m_stChangeStructCell = cell; }

    // Not wired yet: will answer whether the tutorial overlay exists (over the game scene in a game); the test switch.
    bool IsScriptLayer() const { return m_bScriptLayer; }
    void setScriptLayerForTest(bool shown) { m_bScriptLayer = shown; }
    // Not wired yet: will answer the player's requests from the tutorial script; records the ids, answers 0.
    int OnMessage(defaulTel* telegram, int messageId, CMessengerObject* sender, CMessengerObject* receiver);
    const std::vector<int>& getReceivedMessages() const { return m_receivedMessages; }
    // Not wired yet: will hand a block tap (the block's state and index) to the running tutorial; records them.
    void clickBlock(CMessengerObject* block, int state, int blockIndex) {
        (void)block;
        m_blockClicks.push_back({state, blockIndex});
    }
    const std::vector<std::pair<int, int>>& getBlockClicks() const { return m_blockClicks; }
    // Not wired yet: will tell the running tutorial which button was pressed; stores it.
    void setButtonClick(int button) { m_nButtonClick = button; }
    int getButtonClick() const { return m_nButtonClick; }
    // Not wired yet: will be set by the script call LuaDisableIngameDrag; a plain flag.
    bool getIngameDragLock() const { return m_bDragLock; }
    void setIngameDragLock(bool locked) { m_bDragLock = locked; }

    // Not wired yet: will finish the scripted process step when it is step 5; counts the calls for now.
    void StopProcess() { ++m_nStopProcessCount; }
    int getStopProcessCountForTest() const { return m_nStopProcessCount; }
    // Not wired yet: will suspend the tutorial coroutine; counts the calls for now.
    void ScriptWait() { ++m_nScriptWaitCount; }
    int getScriptWaitCountForTest() const { return m_nScriptWaitCount; }
    /// Nothing to do: the coroutine goes on by its own next step.
    void ScriptResume() {}

    /// Control values 0 to 349 (0 until set); other indexes read 0 and are not stored.
    static const int kCtrlCount = 350;
    /// The control value that `setProcessRun` stores.
    static const int kCtrlProcessRun = 250;
    int GetCtrl(int n) const {
        auto it = m_controls.find(n);
        return it == m_controls.end() ? 0 : it->second;
    }
    void SetCtrl(int n, int value) {
        if (n >= 0 && n < kCtrlCount) m_controls[n] = value;
    }
    void setProcessRun(int value) { SetCtrl(kCtrlProcessRun, value); }

    // Not wired yet: will make a step coroutine, load "Script/<name>" into it and resume it, dropping the step
    // script registered before; records the name for now.
    void RegisterCore(const char* name) { m_registeredSteps.emplace_back(name ? name : ""); }
    const std::vector<std::string>& getRegisteredStepsForTest() const { return m_registeredSteps; }
    // Not wired yet: will wait that many tutorial ticks (at least one) before resuming the step coroutine;
    // stores the count for now.
    void SetDelay(int ticks) { m_nDelayTicks = ticks < 1 ? 1 : ticks; }
    int getDelayTicksForTest() const { return m_nDelayTicks; }
    // Not wired yet: will wait that many seconds of real time before resuming the step coroutine; stores them
    // for now.
    void SetFixedDelay(float seconds) { m_fFixedDelay = seconds; }
    float getFixedDelayForTest() const { return m_fFixedDelay; }

    /// base plus a uniform random integer from 0 to count - 1 (base for a count of 1 or less).
    int GetRand(int base, int count) const;
    /// ORs the mask into the expected-action bits.
    void SetActionFlag(unsigned int mask) { m_uActionFlag |= mask; }
    // Not wired yet: numbers outside 0 to 31 will be answered as the runtime's other action checks do; they
    // answer 1 for now.
    /// 1 when bit `bit` of the expected-action bits is clear, else 0.
    int CheckActionType(int bit) const;
    /// Clears bit k when the player completed action k.
    void completeAction(int bit) {
        if (bit >= 0 && bit < 32) m_uActionFlag &= ~(1u << bit);
    }
    unsigned int getActionFlag() const { return m_uActionFlag; }
    void setSAuto(bool on) { m_bSAuto = on; }
    bool getSAuto() const { return m_bSAuto; }
    /// The turn count of player 0 (kind 0) or player 1 (kind 1); 0 for other kinds.
    int GetGameTurnState(int kind) const { return kind == 0 || kind == 1 ? m_iTurnCount[kind] : 0; }
    /// Kind 0 or 1: one more turn of that player, and the other player's turn; other kinds nothing.
    void InGameTurnStateUp(int kind);
    int getTurnPlayer() const { return m_iTurnPlayer; }
    // Not wired yet: will be the tutorial's control mode (the script drives the board's buttons); a plain flag.
    bool getControlMode() const { return m_bControlMode; }
    void setControlMode(bool on) { m_bControlMode = on; }

    // Not wired yet: will reset the runtime's steps, controls and overlay state; counts the calls for now.
    void Init() { ++m_nInitCount; }
    int getInitCountForTest() const { return m_nInitCount; }
    // Not wired yet: will run the step coroutine's delays and the board of the scripted game; counts for now.
    void Update(int step, float dt) { (void)step; (void)dt; ++m_nUpdateCount; }
    int getUpdateCountForTest() const { return m_nUpdateCount; }
    // Not wired yet: will end the scripted board game; counts the calls for now.
    void GAME_OVER() { ++m_nGameOverCount; }
    int getGameOverCountForTest() const { return m_nGameOverCount; }
    // Not wired yet: will call the step script's "NetResult" (1); counts the calls for now.
    void NET_RESULT_OK() { ++m_nNetResultCount; }
    int getNetResultCountForTest() const { return m_nNetResultCount; }
    // Not wired yet: will call the step script's "OnChangeScene" with the scene id; records the ids for now.
    void callOnChangeScene(int sceneId) { m_changedScenes.push_back(sceneId); }
    const std::vector<int>& getChangedScenesForTest() const { return m_changedScenes; }
    // Not wired yet: will remove the tutorial overlay of the game scene; counts for now.
    void ReleaseScriptLayer() { ++m_nReleaseLayerCount; }
    int getReleaseLayerCountForTest() const { return m_nReleaseLayerCount; }
    // Not wired yet: will answer the out-game overlay of the current scene; a plain flag for now.
    bool getOutGameScriptLayer() const { return m_bOutGameLayer; }
    // Not wired yet: will add the out-game overlay over the current scene; sets the flag for now.
    void CreateOutGameLayer() { m_bOutGameLayer = true; }
    // Not wired yet: will remove the out-game overlay; clears the flag for now.
    void ReleaseOutGameLayer() { m_bOutGameLayer = false; }

private:
    int m_nStopProcessCount = 0;             ///< StopProcess calls
    int m_nScriptWaitCount = 0;              ///< ScriptWait calls
    int m_nUserNum = 0;                      ///< user number the scripted answers carry
    stSTRUCT_CELL m_stChangeStructCell{};    ///< the structures chosen in the build popup
    bool m_bScriptLayer = false;             ///< the overlay is shown (test switch)
    std::vector<int> m_receivedMessages;     ///< telegram ids handed to OnMessage
    std::vector<std::pair<int, int>> m_blockClicks;  ///< (state, block index) of the taps handed over
    int m_nButtonClick = 0;                  ///< the last button pressed
    bool m_bDragLock = false;                ///< the board may not be dragged
    std::map<int, int> m_controls;           ///< control values by number (0 to 349)
    std::vector<std::string> m_registeredSteps;  ///< step script names given to RegisterCore
    int m_nDelayTicks = 0;                   ///< tick count of the last SetDelay
    float m_fFixedDelay = 0.0f;              ///< seconds of the last SetFixedDelay
    unsigned int m_uActionFlag = 0;          ///< expected-action bits
    bool m_bSAuto = false;                   ///< automatic mode
    int m_iTurnCount[2] = {0, 0};            ///< turns of players 0 and 1
    int m_iTurnPlayer = 0;                   ///< the player whose turn it is
    bool m_bControlMode = false;             ///< the script drives the board's buttons
    int m_nInitCount = 0;                    ///< Init calls
    int m_nUpdateCount = 0;                  ///< Update calls
    int m_nGameOverCount = 0;                ///< GAME_OVER calls
    int m_nNetResultCount = 0;               ///< NET_RESULT_OK calls
    std::vector<int> m_changedScenes;        ///< scene ids given to callOnChangeScene
    int m_nReleaseLayerCount = 0;            ///< ReleaseScriptLayer calls
    bool m_bOutGameLayer = false;            ///< the out-game overlay exists
};

/// The tutorial runtime, or null.
extern cScriptSystem* g_pScriptSystem;
