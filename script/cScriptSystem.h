// @file The tutorial runtime (so far what the in-game controller asks of it).
#pragma once

#include <map>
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

    // Not wired yet: the tutorial's control values (the scripts set them through their library); a plain map
    // (0 for a value never set) for now.
    int GetCtrl(int n) const {
        auto it = m_controls.find(n);
        return it == m_controls.end() ? 0 : it->second;
    }
    void SetCtrl(int n, int value) { m_controls[n] = value; }
    // Not wired yet: will be the tutorial's control mode (the script drives the board's buttons); a plain flag.
    bool getControlMode() const { return m_bControlMode; }
    void setControlMode(bool on) { m_bControlMode = on; }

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
    std::map<int, int> m_controls;           ///< control values by number
    bool m_bControlMode = false;             ///< the script drives the board's buttons
};

/// The tutorial runtime, or null.
extern cScriptSystem* g_pScriptSystem;
