// @file The scripts' answers to the code below the feature folders, linked while the program loads.
#include "core/IScriptServices.h"

#include <utility>
#include <vector>

#include "host/engine/Director.h"
#include "host/engine/Scheduler.h"
#include "script/CLua.h"
#include "script/CLuaEncodeFunc.h"
#include "script/CScriptMgr.h"
#include "script/LuaValue.h"
#include "script/cScriptLayer.h"

namespace {

// Code below the script folder reaches the tutorial manager, the reward layer and the Lua runner
// through one interface object, which is registered at program load. Calls for the tutorial
// manager fetch it afresh through this function and, when there is none, do nothing or answer
// false or -1. The manager lives from createTutorialManager() to deleteTutorialManager(), so
// callers may use the interface outside that span. The Lua and reward calls go to their own
// classes without asking for the manager.
CScriptMgr* Manager() { return CScriptMgr::getInstance(); }

// The class has no fields, so a manager created or purged between two calls is noticed at the next
// one.
class cScriptServices final : public IScriptServices {
public:
    void createTutorialManager() override { CScriptMgr::sharedClass(); }
    void deleteTutorialManager() override { CScriptMgr::purgeSharedClass(); }

    bool isTutorialRunning() override { return Manager() && Manager()->isTutorialRunning(); }
    bool IsHighScriptRun() override { return Manager() && Manager()->IsHighScriptRun(); }
    bool GetUseInGameScript() override { return Manager() && Manager()->GetUseInGameScript(); }
    bool GetUseOutGameScript() override { return Manager() && Manager()->GetUseOutGameScript(); }
    void SetUseInGameScript(bool use) override {
        if (CScriptMgr* scripts = Manager()) scripts->SetUseInGameScript(use);
    }
    void SetUseOutGameScript(bool use) override {
        if (CScriptMgr* scripts = Manager()) scripts->SetUseOutGameScript(use);
    }
    // Without a manager the answer is -1, not 0, so test for that value and not for zero.
    int getPlayingTutorialUID() override { return Manager() ? Manager()->getPlayingTutorialUID() : -1; }
    bool isPlayedTutorialInRegList(int uid) override { return Manager() && Manager()->isPlayedTutorialInRegList(uid); }

    void resetScriptValues() override {
        if (CScriptMgr* scripts = Manager()) scripts->resetScriptValues();
    }
    bool checkStartOutGameScript() override { return Manager() && Manager()->checkStartOutGameScript(); }
    void RegScriptCallBackFunc(std::function<void()> callback) override {
        // The callback is moved into the manager. Without a manager it is dropped: it is neither
        // stored nor run.
        if (CScriptMgr* scripts = Manager()) scripts->RegScriptCallBackFunc(std::move(callback));
    }
    void CloseScript(bool callEndHandlers) override {
        if (CScriptMgr* scripts = Manager()) scripts->CloseScript(callEndHandlers);
    }
    void releaseScriptLayer() override {
        // The release is a static call that needs no instance; the test ties it to the manager's
        // lifetime.
        if (Manager()) CScriptMgr::releaseScriptLayer();
    }
    void pauseTick() override {
        // Only the manager's scheduled callbacks stop. The object stays alive, and its other
        // methods can still be called.
        if (CScriptMgr* scripts = Manager()) gfx::Director::getInstance()->getScheduler()->pauseTarget(scripts);
    }
    void checkPlayOutGameScript() override {
        if (CScriptMgr* scripts = Manager()) scripts->checkPlayOutGameScript();
    }
    void onCommand(const char* command) override {
        if (CScriptMgr* scripts = Manager()) scripts->onCommand(command);
    }
    void resetLobbyButtonControlState(int level) override {
        if (CScriptMgr* scripts = Manager()) scripts->resetLobbyButtonControlState(level);
    }
    void RegSendTotorial(int uid, bool completed) override {
        if (CScriptMgr* scripts = Manager()) scripts->RegSendTotorial(uid, completed);
    }
    void saveRegSendTutorialList() override {
        if (CScriptMgr* scripts = Manager()) scripts->saveRegSendTutorialList();
    }
    void onClearScriptIndex(int uid) override {
        if (CScriptMgr* scripts = Manager()) scripts->onClearScriptIndex(uid);
    }
    // Both reward calls are static functions of the layer and run even when no tutorial manager
    // exists.
    void DirectGetEffectForGoodsTutorialReward() override { cScriptLayer::DirectGetEffectForGoodsTutorialReward(); }
    void DirectGetProcTutorialReward() override { cScriptLayer::DirectGetProcTutorialReward(nullptr); }

    bool loadScriptKey() override { return CLuaEncodeFunc::LoadScriptKeyFromEnv(); }
    void setScriptPath(const char* folder) override { CLua::setScriptPath(folder); }
    const std::string& getScriptPath() override { return CLua::getScriptPath(); }
    void callHook(const char* file, const char* hook, int first, int second) override {
        // The hook receives its two numbers in this order, and whatever it returns is not passed
        // back.
        CLua::sharedClass()->callLuaFuncByFile(file, hook, {LuaValue::intValueOf(first), LuaValue::intValueOf(second)});
    }
    void callHook(const char* file, const char* hook, const std::string& text, int first, int second) override {
        // In this overload the text comes first, so the Lua function must be declared as text,
        // first, second.
        CLua::sharedClass()->callLuaFuncByFile(
            file, hook, {LuaValue::stringValueOf(text), LuaValue::intValueOf(first), LuaValue::intValueOf(second)});
    }
    void onReceive(char* message, int id, int length) override { CLua::sharedClass()->onReceive(message, id, length); }
    bool runCommandHandler(const char* file, const char* function, const std::string& text, const std::string& option,
                           bool asFunction) override {
        CLua* lua = CLua::sharedClass();
        // The file has to run first, since running it is what defines its functions. On a non-zero
        // status the handler is not called and the caller gets false.
        if (lua->executeScriptFile(file) != 0) return false;
        const std::vector<LuaValue> args{LuaValue::stringValueOf(text), LuaValue::stringValueOf(option)};
        // Both ways pass the same two texts. One calls the function by its name alone, the other
        // looks it up together with its file.
        if (asFunction) {
            lua->executeFunction(function, args);
        } else {
            lua->callLuaFuncByFile(file, function, args);
        }
        // True says only that the file ran; a failure inside the handler is not reported.
        return true;
    }
};

// The link is made while this file's globals are initialised, so initialisers in other source
// files cannot count on it being there yet.
cServiceLink<IScriptServices>::Registration<cScriptServices> g_link;

}  // namespace
