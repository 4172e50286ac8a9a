// @file What the code below the feature folders asks of the scripts: the tutorial manager and the Lua hooks.
#pragma once

#include <functional>
#include <string>

#include "core/cServiceLink.h"

/// The tutorial manager (`CScriptMgr`) and the Lua state (`CLua`) as the application core, the utilities, the UI
/// framework, the data model, the network client, the rules engine and story mode reach them (script/ links the
/// implementation; `ScriptServices()`). Each tutorial operation is the manager's call of the same name.
///
/// What always holds: these answers are the neutral ones (no tutorial runs: false, 0, -1, ""; nothing done), which
/// is what script/ answers while no tutorial manager exists.
///
/// Points of attention:
/// - The Lua hooks run in the first Lua state, which the first call makes.
/// - Main thread only.
class IScriptServices {
public:
    virtual ~IScriptServices() = default;

    // --- the tutorial manager's life ---
    /// Makes the tutorial manager (a singleton) unless it exists.
    virtual void createTutorialManager() {}
    /// Ends the tutorial manager singleton (its end clears its registration).
    virtual void deleteTutorialManager() {}

    // --- tutorial state ---
    /// An in-game or out-game tutorial runs.
    virtual bool isTutorialRunning() { return false; }
    /// The tutorial's main script is loaded.
    virtual bool IsHighScriptRun() { return false; }
    virtual bool GetUseInGameScript() { return false; }
    virtual bool GetUseOutGameScript() { return false; }
    virtual void SetUseInGameScript(bool /*use*/) {}
    virtual void SetUseOutGameScript(bool /*use*/) {}
    /// The tutorial playing; -1 for none.
    virtual int getPlayingTutorialUID() { return -1; }
    /// The tutorial waits in the report queue.
    virtual bool isPlayedTutorialInRegList(int /*uid*/) { return false; }

    // --- what the layers below set going ---
    virtual void resetScriptValues() {}
    /// Starts the next out-game tutorial when one is due; true when it started.
    virtual bool checkStartOutGameScript() { return false; }
    /// The call made when the script closes (empty: none).
    virtual void RegScriptCallBackFunc(std::function<void()> /*callback*/) {}
    virtual void CloseScript(bool /*callEndHandlers*/) {}
    virtual void releaseScriptLayer() {}
    /// Stops the tutorial tick (the scheduler pauses the manager).
    virtual void pauseTick() {}
    virtual void checkPlayOutGameScript() {}
    virtual void onCommand(const char* /*command*/) {}
    virtual void resetLobbyButtonControlState(int /*level*/) {}
    /// Queues the tutorial's report.
    virtual void RegSendTotorial(int /*uid*/, bool /*completed*/) {}
    virtual void saveRegSendTutorialList() {}
    virtual void onClearScriptIndex(int /*uid*/) {}
    /// The effect and the next step of a direct tutorial reward.
    virtual void DirectGetEffectForGoodsTutorialReward() {}
    virtual void DirectGetProcTutorialReward() {}

    // --- the Lua state ---
    /// Reads the scripts' key from the environment; true when one was set.
    virtual bool loadScriptKey() { return false; }
    virtual void setScriptPath(const char* /*folder*/) {}
    /// The folder of the script files ("" when none is set).
    virtual const std::string& getScriptPath() {
        static const std::string* const none = new std::string();
        return *none;
    }
    /// Calls the file's hook with two numbers.
    virtual void callHook(const char* /*file*/, const char* /*hook*/, int /*first*/, int /*second*/) {}
    /// Calls the file's hook with a text and two numbers.
    virtual void callHook(const char* /*file*/, const char* /*hook*/, const std::string& /*text*/, int /*first*/,
                          int /*second*/) {}
    /// Hands a received message to the Lua state's receivers.
    virtual void onReceive(char* /*message*/, int /*id*/, int /*length*/) {}
    /// Runs a command script's handler with its text and option: the file's function, or the global function of
    /// that name when `asFunction`; false when the file does not run.
    virtual bool runCommandHandler(const char* /*file*/, const char* /*function*/, const std::string& /*text*/,
                                   const std::string& /*option*/, bool /*asFunction*/) {
        return false;
    }
};

/// The script services linked by script/ (the neutral ones without it).
inline IScriptServices& ScriptServices() { return cServiceLink<IScriptServices>::get(); }
