// @file The tutorial manager: which tutorial scripts run, their overlay and their reports.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "host/engine/Ref.h"

/// The process-wide tutorial manager. Created by the application at launch (the constructor
/// registers the instance; `getInstance()` is null before that and after its deletion).
///
/// Only the members the application core calls exist yet; they keep plain state that tests
/// can set and read.
///
/// Points of attention:
/// - Main thread only.
/// - It is the scheduler target of the tutorial tick (a Ref), so the scheduler can pause it.
class CScriptMgr : public gfx::Ref {
public:
    /// Registers this instance as the process-wide tutorial manager.
    CScriptMgr();
    /// Clears the registration when it names this instance.
    ~CScriptMgr() override;

    /// The tutorial manager, or null when none exists.
    static CScriptMgr* getInstance() { return s_instance; }

    /// Number of the in-game tutorial waiting to start in the lobby; -1 (negative) for none.
    static int s_iReserveDotoInGameTutorial;

    // Not wired yet: will answer true while either tutorial script state is active; the test switch.
    bool isTutorialRunning() const { return m_tutorialRunning; }
    void setTutorialRunningForTest(bool running) { m_tutorialRunning = running; }
    // Not wired yet: will answer true while a high-level script runs; the test switch.
    bool IsHighScriptRun() const { return m_highScriptRun; }
    void setHighScriptRunForTest(bool running) { m_highScriptRun = running; }
    // Not wired yet: will release the tutorial overlay layer; for now counts.
    void releaseScriptLayer();
    // Not wired yet: will reset every tutorial value; for now counts.
    void resetScriptValues();
    /// Stores the script callback; an empty function clears it.
    void RegScriptCallBackFunc(std::function<void()> callback);
    bool hasScriptCallBack() const { return static_cast<bool>(m_scriptCallback); }
    /// The registered script-close callback (empty when none).
    const std::function<void()>& getScriptCallBack() const { return m_scriptCallback; }
    /// The screen's Back-key handler while a tutorial script runs (empty clears); given the key code.
    void RegBackKeyCallBackFunc(std::function<void(int)> handler) { m_backKeyHandler = std::move(handler); }
    const std::function<void(int)>& getBackKeyCallBack() const { return m_backKeyHandler; }
    // Not wired yet: will answer whether the tutorial's content popup list waits to be shown (the phase
    // scripts); the value setContentPopupListPending gave (false) for now.
    bool isContentPopupListPending() const { return m_contentPopupPending; }
    void setContentPopupListPending(bool pending) { m_contentPopupPending = pending; }
    bool GetUseOutGameScript() const { return m_useOutGameScript; }
    void SetUseOutGameScript(bool use) { m_useOutGameScript = use; }
    bool GetUseInGameScript() const { return m_useInGameScript; }
    void SetUseInGameScript(bool use) { m_useInGameScript = use; }
    // Not wired yet: will load the tutorial script of a tutorial record (none closes the tutorial); records the
    // index for now.
    void loadInGameScript(int index) { m_loadedInGameScripts.push_back(index); }
    const std::vector<int>& getLoadedInGameScriptsForTest() const { return m_loadedInGameScripts; }
    // Not wired yet: will answer the id of the playing tutorial; the test value.
    int getPlayingTutorialUID() const { return m_playingTutorialUID; }
    void setPlayingTutorialUIDForTest(int id) { m_playingTutorialUID = id; }
    // Not wired yet: will report a tutorial to the server; for now records the id.
    void RegSendTotorial(int id, bool flag);
    // Not wired yet: will answer whether the tutorial waits in the saved report list; the ids recorded by
    // RegSendTotorial for now.
    bool isPlayedTutorialInRegList(int id) const;
    // Not wired yet: will save the list of reported tutorials with the settings; for now counts.
    void saveRegSendTutorialList() { ++m_saveRegSendCount; }
    int getSaveRegSendTutorialListCount() const { return m_saveRegSendCount; }
    // Not wired yet: will clear the script index of a tutorial so that it may run again; for now records the id.
    void onClearScriptIndex(int id) { m_clearedScriptIndexes.push_back(id); }
    const std::vector<int>& getClearedScriptIndexes() const { return m_clearedScriptIndexes; }
    /// The second argument of each RegSendTotorial call, in order.
    const std::vector<bool>& getSentTutorialFlags() const { return m_sentTutorialFlags; }
    // Not wired yet: will hand a pressed control's command name to the running tutorial script;
    // for now records it.
    void onCommand(const char* command) { m_commands.emplace_back(command ? command : ""); }
    const std::vector<std::string>& getCommandsForTest() const { return m_commands; }
    // Not wired yet: will close the running script; for now counts.
    void CloseScript(bool flag);
    // Not wired yet: will start an out-of-game tutorial that waits for the current scene; counts.
    void checkPlayOutGameScript();
    // Not wired yet: will set the lobby buttons' tutorial states for the level; records the level for now.
    void resetLobbyButtonControlState(int level) { m_resetLobbyButtonLevels.push_back(level); }
    const std::vector<int>& getResetLobbyButtonLevels() const { return m_resetLobbyButtonLevels; }
    // Not wired yet: will unlock (or lock) the lobby button of a tutorial id 300 to 399; records the unlocked
    // ids in call order for now.
    void setLobbyButtonControl(int id, bool unlock, bool flag) {
        (void)flag;
        if (unlock) m_unlockedLobbyButtons.push_back(id);
    }
    const std::vector<int>& getUnlockedLobbyButtonsForTest() const { return m_unlockedLobbyButtons; }
    // Not wired yet: will rebuild the list of cleared tutorials from the played flags; counts the calls for now.
    void initClearTutorialList() { ++m_initClearTutorialListCount; }
    int getInitClearTutorialListCount() const { return m_initClearTutorialListCount; }
    // Not wired yet: will answer whether the running tutorial holds a navigation bar (0 top, 1 bottom); the test
    // switch for now.
    bool isHoldGNBwithTutorial(int bar) const { return bar >= 0 && bar < 2 && m_holdGNB[bar]; }
    void setHoldGNBForTest(int bar, bool hold) { if (bar >= 0 && bar < 2) m_holdGNB[bar] = hold; }
    // Not wired yet: will answer whether a finished tutorial may be retried from the guide (the top bar's guide
    // new mark); the stored flag, false at creation, for now.
    bool getEnableRetryTutorial() const { return m_bEnableRetryTutorial; }
    void setEnableRetryTutorial(bool enable) { m_bEnableRetryTutorial = enable; }

    // Not wired yet: will take the tutorial out of the list of tutorials to report; removes it from the ids
    // recorded by RegSendTotorial for now.
    void onRemoveRegSendTutorial(int id);
    // Not wired yet: will send the list of tutorials to report again (10047); counts for now.
    void sendRegTutorialList() { ++m_sendRegListCount; }
    int getSendRegTutorialListCount() const { return m_sendRegListCount; }
    /// The retry counter of tutorial reports (failed answers in a row).
    int getRegSendFailCount() const { return m_regSendFailCount; }
    void setRegSendFailCount(int count) { m_regSendFailCount = count; }
    // Not wired yet: will start the out-of-game tutorial of the current scene when one is due and answer
    // whether it started; the test switch (false) for now.
    bool checkStartOutGameScript() const { return m_outGameScriptDue; }
    void setOutGameScriptDueForTest(bool due) { m_outGameScriptDue = due; }

    // Not wired yet: will report the listed tutorials as skipped and the running one as completed; records the
    // flag and the list for now.
    void sendResult(bool flag, const char* uidList) {
        m_sendResults.emplace_back(flag, uidList ? uidList : "");
    }
    const std::vector<std::pair<bool, std::string>>& getSendResultsForTest() const { return m_sendResults; }

    int getReleaseScriptLayerCount() const { return m_releaseScriptLayerCount; }
    int getResetScriptValuesCount() const { return m_resetScriptValuesCount; }
    int getCloseScriptCount() const { return m_closeScriptCount; }
    int getCheckPlayOutGameScriptCount() const { return m_checkPlayOutGameScriptCount; }
    const std::vector<int>& getSentTutorials() const { return m_sentTutorials; }

private:
    static CScriptMgr* s_instance;       ///< the registered instance, not owned here

    bool m_tutorialRunning = false;      ///< a tutorial script state is active
    bool m_holdGNB[2] = {false, false};  ///< the tutorial holds the top / bottom bar
    bool m_bEnableRetryTutorial = false; ///< a finished tutorial may be retried from the guide
    std::vector<int> m_resetLobbyButtonLevels; ///< levels given to resetLobbyButtonControlState
    std::vector<int> m_unlockedLobbyButtons;   ///< ids given to setLobbyButtonControl with unlock
    int m_initClearTutorialListCount = 0;      ///< initClearTutorialList calls
    bool m_highScriptRun = false;        ///< a high-level script runs
    bool m_contentPopupPending = false;  ///< the content popup list waits
    bool m_useOutGameScript = false;     ///< an out-of-game tutorial script is in use
    bool m_useInGameScript = false;      ///< the in-game tutorial script is in use
    int m_playingTutorialUID = 0;        ///< id of the playing tutorial
    std::function<void()> m_scriptCallback;  ///< registered script callback, may be empty
    std::function<void(int)> m_backKeyHandler;  ///< the screen's Back-key handler, may be empty
    int m_releaseScriptLayerCount = 0;   ///< releaseScriptLayer calls
    int m_resetScriptValuesCount = 0;    ///< resetScriptValues calls
    int m_closeScriptCount = 0;          ///< CloseScript calls
    int m_checkPlayOutGameScriptCount = 0;  ///< checkPlayOutGameScript calls
    std::vector<int> m_sentTutorials;    ///< ids given to RegSendTotorial
    std::vector<bool> m_sentTutorialFlags;  ///< flags given to RegSendTotorial
    std::vector<int> m_clearedScriptIndexes;  ///< ids given to onClearScriptIndex
    int m_saveRegSendCount = 0;          ///< saveRegSendTutorialList calls
    std::vector<std::string> m_commands;  ///< commands given to onCommand
    std::vector<int> m_loadedInGameScripts;  ///< indexes given to loadInGameScript
    int m_sendRegListCount = 0;          ///< sendRegTutorialList calls
    int m_regSendFailCount = 0;          ///< failed tutorial reports in a row
    bool m_outGameScriptDue = false;     ///< checkStartOutGameScript's answer
    std::vector<std::pair<bool, std::string>> m_sendResults;  ///< sendResult calls
};
