// @file What the code below the feature folders asks of the scripts: the tutorial manager and the Lua hooks.
#pragma once

#include <functional>
#include <string>

#include "core/cServiceLink.h"

class NeutralScriptServices;

/// The tutorial manager (`CScriptMgr`) and the Lua state (`CLua`) as the application core, the utilities, the UI
/// framework, the data model, the network client, the rules engine and story mode reach them (script/ links the
/// implementation; `ScriptServices()`). Each tutorial operation is the manager's call of the same name.
///
/// Points of attention:
/// - The Lua hooks run in the first Lua state, which the first call makes.
/// - Main thread only.
class IScriptServices {
public:
    using Neutral = NeutralScriptServices;  ///< the link's default

    virtual ~IScriptServices() = default;

    // --- the tutorial manager's life ---
    /// Makes the tutorial manager (a singleton) unless it exists.
    virtual void createTutorialManager() = 0;
    /// Ends the tutorial manager singleton (its end clears its registration).
    virtual void deleteTutorialManager() = 0;

    // --- tutorial state ---
    /// An in-game or out-game tutorial runs.
    virtual bool isTutorialRunning() = 0;
    /// The tutorial's main script is loaded.
    virtual bool IsHighScriptRun() = 0;
    virtual bool GetUseInGameScript() = 0;
    virtual bool GetUseOutGameScript() = 0;
    virtual void SetUseInGameScript(bool use) = 0;
    virtual void SetUseOutGameScript(bool use) = 0;
    /// The tutorial playing; -1 for none.
    virtual int getPlayingTutorialUID() = 0;
    /// The tutorial waits in the report queue.
    virtual bool isPlayedTutorialInRegList(int uid) = 0;

    // --- what the layers below set going ---
    virtual void resetScriptValues() = 0;
    /// Starts the next out-game tutorial when one is due; true when it started.
    virtual bool checkStartOutGameScript() = 0;
    /// The call made when the script closes (empty: none).
    virtual void RegScriptCallBackFunc(std::function<void()> callback) = 0;
    virtual void CloseScript(bool callEndHandlers) = 0;
    virtual void releaseScriptLayer() = 0;
    /// Stops the tutorial tick (the scheduler pauses the manager).
    virtual void pauseTick() = 0;
    virtual void checkPlayOutGameScript() = 0;
    virtual void onCommand(const char* command) = 0;
    virtual void resetLobbyButtonControlState(int level) = 0;
    /// Queues the tutorial's report.
    virtual void RegSendTotorial(int uid, bool completed) = 0;
    virtual void saveRegSendTutorialList() = 0;
    virtual void onClearScriptIndex(int uid) = 0;
    /// The effect and the next step of a direct tutorial reward.
    virtual void DirectGetEffectForGoodsTutorialReward() = 0;
    virtual void DirectGetProcTutorialReward() = 0;

    // --- the Lua state ---
    /// Reads the scripts' key from the environment; true when one was set.
    virtual bool loadScriptKey() = 0;
    virtual void setScriptPath(const char* folder) = 0;
    /// The folder of the script files ("" when none is set).
    virtual const std::string& getScriptPath() = 0;
    /// Calls the file's hook with two numbers.
    virtual void callHook(const char* file, const char* hook, int first, int second) = 0;
    /// Calls the file's hook with a text and two numbers.
    virtual void callHook(const char* file, const char* hook, const std::string& text, int first, int second) = 0;
    /// Hands a received message to the Lua state's receivers.
    virtual void onReceive(char* message, int id, int length) = 0;
    /// Runs a command script's handler with its text and option: the file's function, or the global function of
    /// that name when `asFunction`; false when the file does not run.
    virtual bool runCommandHandler(const char* file, const char* function, const std::string& text,
                                   const std::string& option, bool asFunction) = 0;
};

/// The answers without script/ (the link's default): no tutorial runs: false, 0, -1, ""; nothing done, which is what
/// script/ answers while no tutorial manager exists.
class NeutralScriptServices : public IScriptServices {
public:
    void createTutorialManager() override {}
    void deleteTutorialManager() override {}
    bool isTutorialRunning() override { return false; }
    bool IsHighScriptRun() override { return false; }
    bool GetUseInGameScript() override { return false; }
    bool GetUseOutGameScript() override { return false; }
    void SetUseInGameScript(bool /*use*/) override {}
    void SetUseOutGameScript(bool /*use*/) override {}
    int getPlayingTutorialUID() override { return -1; }
    bool isPlayedTutorialInRegList(int /*uid*/) override { return false; }
    void resetScriptValues() override {}
    bool checkStartOutGameScript() override { return false; }
    void RegScriptCallBackFunc(std::function<void()> /*callback*/) override {}
    void CloseScript(bool /*callEndHandlers*/) override {}
    void releaseScriptLayer() override {}
    void pauseTick() override {}
    void checkPlayOutGameScript() override {}
    void onCommand(const char* /*command*/) override {}
    void resetLobbyButtonControlState(int /*level*/) override {}
    void RegSendTotorial(int /*uid*/, bool /*completed*/) override {}
    void saveRegSendTutorialList() override {}
    void onClearScriptIndex(int /*uid*/) override {}
    void DirectGetEffectForGoodsTutorialReward() override {}
    void DirectGetProcTutorialReward() override {}
    bool loadScriptKey() override { return false; }
    void setScriptPath(const char* /*folder*/) override {}
    const std::string& getScriptPath() override {
        static const std::string* const none = new std::string();
        return *none;
    }
    void callHook(const char* /*file*/, const char* /*hook*/, int /*first*/, int /*second*/) override {}
    void callHook(const char* /*file*/, const char* /*hook*/, const std::string& /*text*/, int /*first*/,
                  int /*second*/) override {}
    void onReceive(char* /*message*/, int /*id*/, int /*length*/) override {}
    bool runCommandHandler(const char* /*file*/, const char* /*function*/, const std::string& /*text*/,
                           const std::string& /*option*/, bool /*asFunction*/) override {
        return false;
    }
};

/// The script services linked by script/ (the neutral ones without it).
inline IScriptServices& ScriptServices() { return cServiceLink<IScriptServices>::get(); }
