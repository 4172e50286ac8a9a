// @file The tutorial manager: which tutorial scripts run, their loading, tick and closing, and their reports.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/cLifeToken.h"
#include "core/cSingleton.h"
#include "host/engine/Event.h"
#include "host/engine/Node.h"
#include "script/cLuaManager.h"

class cScriptSystem;
class cUiLayer;
struct TutorialRewardInfo;

/// One lobby button kept hidden until its tutorial was played or the player reached its level.
struct objectLobbyButtonState {
    bool enabled = false;
    int tutorialUID = 0;
    int openLevel = 0;
    std::string controlName;
    std::string effectScene;  ///< multi-scene of "spr/lobby.q7spr" played when the button shows

    /// Shows or hides the layer's control of this state (nothing when the layer has none).
    void visible(gfx::Node* layer, bool show, bool animate) const;
};

/// One queued tutorial report.
struct sendTutorialItem {
    int uid = 0;
    bool completed = false;
};

/// The process-wide tutorial manager (an engine node: the scheduler target of the tutorial tick), reached through
/// `cSingleton<CScriptMgr>`: the application makes it with `sharedClass` and ends it with `purgeSharedClass`.
///
/// Points of attention:
/// - Main thread only.
/// - The constructor makes every new manager the process-wide one (a test's own manager too); when it ends, the
///   newest manager still alive takes the place again. The singleton owns only the one `sharedClass` made.
/// - Every call into the running script is bracketed by pausing this node, so a Lua call never re-enters the tick.
/// - The report queue survives restarts under "reg_ti<user uid>" (values uid * 2 + completed, UIDs 0 to 999).
/// - It owns its main script; the Lua state and the runtime are its own (`std::unique_ptr`) unless they existed
///   before it (then it uses the current ones through their views and never keeps a pointer to them).
/// - The calls tests observe are reported through the test probe (`cProbe::tutorial`); nothing is kept here.
class CScriptMgr : public gfx::Node, public cSingleton<CScriptMgr> {
    cLifeToken m_life;  ///< ends the callbacks handed to what may outlive this

public:
    CScriptMgr();
    ~CScriptMgr() override;

    static constexpr float kTickInterval = 0.033f;
    static constexpr int kTickStep = 20;
    static constexpr int kBatchSize = 8;
    static constexpr int kMaxStoredValues = 64;
    static constexpr int kMaxRefusals = 4;

    // --- lifecycle and tick ---
    void updateFrame(float dt);
    void InitScriptSystem();
    void resetScriptValues();
    static void releaseScriptLayer();

    // --- queries and setters ---
    bool IsHighScriptRun() const { return m_pMainScript != nullptr; }
    bool isTutorialRunning() const { return m_bUseInGameScript || m_bUseOutGameScript; }
    bool GetUseInGameScript() const { return m_bUseInGameScript; }
    void SetUseInGameScript(bool use) { m_bUseInGameScript = use; }
    bool GetUseOutGameScript() const { return m_bUseOutGameScript; }
    void SetUseOutGameScript(bool use);
    int getPlayingTutorialUID() const { return m_iPlayingTutorialUID; }
    void setPlayingTutorialUID(int uid) { m_iPlayingTutorialUID = uid; }
    void setIsFirstInGameTutorial(bool first) { m_bFirstInGameTutorial = first; }
    void setHoldGNBWithTutorial(bool holdTop, bool holdBottom) {
        m_bHoldGNB[0] = holdTop;
        m_bHoldGNB[1] = holdBottom;
    }
    /// The hold of that bar (0 top, 1 bottom) while a tutorial runs; false otherwise.
    bool isHoldGNBwithTutorial(int part) const {
        return isTutorialRunning() && part >= 0 && part < 2 && m_bHoldGNB[part];
    }
    bool checkplayingOutGameScript(int type) const;
    static int getFirstTutorialUIDWithType(int type, int subKind);
    static bool canStartOutGameScriptWithUID(int uid);
    /// The runtime: its own, or the current one (`g_pScriptSystem`) when it was made with one.
    cScriptSystem* getScriptSystem() const;
    cLuaScript* getMainScript() const { return m_pMainScript.get(); }

    // --- script calls ---
    void onCommand(const char* command);
    bool LoadScript(const char* fileName);
    void loadInGameScript(int uid);
    void loadOutGameScript();
    void CloseScript(bool callEndHandlers);
    void endInGameScript();
    void endOutGameScript();
    void RegScriptCallBackFunc(std::function<void()> callback) { m_fnCloseCallback = std::move(callback); }
    bool hasScriptCallBack() const { return static_cast<bool>(m_fnCloseCallback); }
    /// The screen's Back-key handler while a tutorial script runs, given the key code (empty clears).
    void RegBackKeyCallBackFunc(std::function<void(int)> handler) {
        if (handler)
            m_fnBackKeyHandler = [handler = std::move(handler)](int key, gfx::Event*) { handler(key); };
        else
            m_fnBackKeyHandler = nullptr;
    }
    const std::function<void(int, gfx::Event*)>& getBackKeyCallBack() const { return m_fnBackKeyHandler; }
    void OnBackKeyDownByScriptLayer(int key, gfx::Event* event) {
        if (m_fnBackKeyHandler) m_fnBackKeyHandler(key, event);
    }
    std::function<void(int, gfx::Event*)> m_fnBackKeyHandler;
    std::function<void()> m_fnAllClosedCallback;
    int m_iReserveExchangeID = -1;

    // --- starting out-game tutorials ---
    bool checkStartOutGameScript();
    bool setStartOutGameScript();
    int setStartOutGameScriptWithFirstInPopUP();
    int setStartOutGameScriptWithLobby();
    bool ForcePlayTutorialbyIndex(int uid);
    void DotoStartTestTutorial(int uid);
    void checkPlayOutGameScript();
    bool checkContentsPopupList();
    void callbackContentspopup(gfx::Node* sender, const char* command);
    bool updateScene(int uid, bool removePopups);
    static void _removeAllPopup();

    // --- reports ---
    void RegSendTotorial(int uid, bool completed);
    void onRemoveRegSendTutorial(int uid);
    void onRemoveAlreadlySendListFromRegSendTutorial();
    bool isPlayedTutorialInRegList(int uid) const;
    bool EmptyRegSendTutorial() const { return m_vecRegSendTutorial.empty(); }
    void saveRegSendTutorialList();
    void loadRegSendTutorialList();
    void sendRegTutorialList();
    void initClearTutorialList();
    void onClearScriptIndex(int uid);
    void checkEnableRetryTutorialList();
    void sendResult(bool skipped, const char* uidList);
    /// The settings key of the stored queue for a user.
    static std::string regSendKey(int64_t userUid);
    const std::vector<sendTutorialItem>& getRegSendTutorialList() const { return m_vecRegSendTutorial; }
    int getRegSendFailCount() const { return m_iReportFailCount; }
    void setRegSendFailCount(int count) { m_iReportFailCount = count; }
    bool getEnableRetryTutorial() const { return m_bEnableRetryTutorial; }
    void setEnableRetryTutorial(bool enable) { m_bEnableRetryTutorial = enable; }

    // --- lobby buttons ---
    void resetLobbyButtonControlState(int level);
    void setLobbyButtonControl(int uid, bool enabled, bool animate);
    void updateLobbyButtonControl(gfx::Node* layer);
    bool checkLobbyButtonControl(const std::string& controlName) const;
    const std::vector<objectLobbyButtonState>& getLobbyButtonStates() const { return m_vecLobbyButtonState; }

    /// The content-notice list waits to be shown by the lobby (set by features that defer it).
    bool isContentPopupListPending() const { return m_contentPopupPending; }
    void setContentPopupListPending(bool pending) { m_contentPopupPending = pending; }

private:
    /// Pauses this node around a call into Lua.
    template <class Call>
    int wrapped(Call call);
    const TutorialRewardInfo* playingRecord() const;
    static int sceneId();
    /// Drops the main script (a running one goes when its call returns).
    void dropMainScript();

    cLuaScriptPtr m_pMainScript;                     ///< the running tutorial's main script, or none
    unsigned int m_mainScriptSerial = 0;             ///< counts the main scripts dropped
    std::unique_ptr<cScriptSystem> m_pOwnScriptSystem;  ///< the runtime it made, or none
    std::unique_ptr<cLuaManager> m_pOwnLuaManager;   ///< the Lua state it made, or none
    bool m_bFirstInGameTutorial = false;
    bool m_bUseInGameScript = false;
    bool m_bUseOutGameScript = false;
    int m_iPlayingTutorialUID = -1;
    int m_iContentsTutorialUID = -1;
    int m_iReportFailCount = 0;
    bool m_bEnableRetryTutorial = true;
    std::vector<objectLobbyButtonState> m_vecLobbyButtonState;
    std::function<void()> m_fnCloseCallback;
    std::vector<sendTutorialItem> m_vecRegSendTutorial;
    bool m_bHoldGNB[2] = {false, false};

    bool m_contentPopupPending = false;
};
