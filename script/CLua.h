// @file The first Lua state: script files of the script folder, the scene, packet and command hooks, schedules.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "host/engine/LuaEngine.h"
#include "script/LuaValue.h"

namespace gfx {
class Node;
class Ref;
}  // namespace gfx
class CLuaAction;

/// One scheduled Lua callback of the first state.
class CScheduleData {
public:
    CScheduleData() = default;
    virtual ~CScheduleData() = default;
    CScheduleData(const CScheduleData&) = default;
    CScheduleData& operator=(const CScheduleData&) = default;

    static CScheduleData create(int handler, unsigned int entry, gfx::Ref* target, bool once);

    virtual int getIdFun() const { return m_idFun; }
    virtual void setIdFun(int handler) { m_idFun = handler; }
    virtual unsigned int getIdEntry() const { return m_idEntry; }
    virtual void setIdEntry(unsigned int entry) { m_idEntry = entry; }
    virtual bool getIsOnce() const { return m_isOnce; }
    virtual void setIsOnce(bool once) { m_isOnce = once; }
    virtual float getInterval() const { return m_interval; }
    virtual void setInterval(float interval) { m_interval = interval; }
    virtual gfx::Ref* getTargetObject() const { return m_target; }
    virtual void setTargetObject(gfx::Ref* target) { m_target = target; }

private:
    int m_idFun = 0;               ///< Lua handler id
    unsigned int m_idEntry = 0;    ///< engine scheduler entry id
    bool m_isOnce = true;          ///< erased after it fired once
    float m_interval = 0.0f;       ///< seconds (left 0)
    gfx::Ref* m_target = nullptr;  ///< not retained: the schedule goes when it ends
};

/// The first Lua state (one instance, `sharedClass()`): the game's binding, the files of the script folder
/// (plain or scrambled), the hooks of "luaMain.lua", UI-command functions and scheduled callbacks.
///
/// The state is restricted: base, table, string, math, coroutine and the time functions of os only; no io, no
/// process functions, no C modules. `require`, `dofile` and `loadfile` read only names relative to the script
/// folder (no absolute name, no ".."), through the renderer library's read-only search paths (the package and
/// the digest-checked patches), and only files whose resolved path lies inside the script folder of the search
/// folder holding them (a link out of it is no file); a refused name answers as a missing file; binary chunks are
/// refused. Scripts cannot move the folder: the binding's `CLua.setScriptPath` is logged and ignored.
///
/// Points of attention:
/// - A file runs once per instance (the name is kept before it runs, so a failing file is not retried);
///   overlay files run on every request.
/// - `release` destroys the instance (also the state): a rebuilt instance runs every file again. Released
///   while any call into the state runs (from any C++ path: a hook, a schedule, a callback of the engine), the
///   instance goes when the last one returns.
/// - Every call into the state is protected and bounded (gfx::LuaEntry): an error, an unbounded loop or the
///   memory cap fails that call with a log line, and the game goes on.
/// - Schedule records stay after unscheduling; only a once-record that fired is erased, and the records of a
///   target that ends (unscheduled then: the target is not retained).
/// - Main thread only.
class CLua : public gfx::LuaEngine {
public:
    /// Life states (`getState`).
    enum { LUA_STATE_NONE = 0, LUA_STATE_STANDBY = 1, LUA_STATE_RUN = 2 };
    /// Answers of `executeScriptFile` besides 0 and 1.
    enum { kFileMissing = -1, kNotInUse = -3 };

    ~CLua() override;

    /// The folder the state's script files are read from (null empties it); set by the game's start-up only. It
    /// outlives `release`: a rebuilt state reads the same folder.
    static void setScriptPath(const char* path) { s_scriptPath = path ? path : ""; }
    static const std::string& getScriptPath() { return s_scriptPath; }
    static int getState() { return s_eState; }

    /// The instance, made on first use (state, binding, loader, script engine, module folder).
    static CLua* sharedClass();
    /// The instance or null (makes none).
    static CLua* getInstanceIfAny() { return s_pSharedClass; }
    /// Unschedules every callback, removes the script engine and destroys the instance.
    static void release();

    /// 0 ran now without error or was requested before; 1 compile or run error (also a scrambled file
    /// without the script key); -1 missing or empty; -3 while `isUse` is false.
    int executeScriptFile(const char* name) override;
    /// Runs name + ".lua" when an instance exists and it was not requested before.
    static void require(const char* name);
    /// The file runs again on every `executeScriptFile` (null is ignored).
    void addLoadingOverlayFile(const char* name);
    void allLoadingOverlay() {}
    /// The script text of a file of the script folder, decoded when scrambled; "" when missing or refused.
    std::string loadLua(const char* name);

    /// Calls the global function with the values and one result: a number as it is, a boolean 1 or 0,
    /// anything else (or a failure) 0.
    double executeFunction(const char* function, const std::vector<LuaValue>& args);
    /// The same for the function of a handler id.
    double executeFunction(int handler, const std::vector<LuaValue>& args);
    /// 1 when the call succeeded (a number, boolean or text result is stored in `result`), 0 otherwise.
    int executeFunction(const char* function, const std::vector<LuaValue>& args, LuaValue& result);
    /// Runs the file; when that answers 0, calls the function: 1 on success, 0 otherwise.
    int callLuaFuncByFile(const char* file, const char* function, const std::vector<LuaValue>& args);
    int callLuaFuncByFile(const char* file, const char* function, LuaValue& result, const std::vector<LuaValue>& args);

    /// A repeating script entry of the handler; its entry id, 0 with no instance or when the handler already
    /// has a record.
    static unsigned int schedule(int handler, gfx::Ref* target, float interval);
    /// The same, fired once.
    static unsigned int scheduleOnce(int handler, gfx::Ref* target, float interval);
    int executeSchedule(int handler, float elapsed, gfx::Node* node = nullptr) override;
    /// An engine object ends: its box in the state is emptied, and a script-made one is forgotten.
    void removeScriptObjectByObject(gfx::Ref* object) override;
    /// The engine's text call (a binary chunk is refused as by every loader of the state).
    int executeString(const char* codes) override;
    void unSchedule(unsigned int entry);
    void unscheduleSelector(gfx::Ref* target);
    void unscheduleAll();
    const std::map<int, CScheduleData>& getSchedules() const { return m_schedules; }

    /// Runs the list's combined action on the node; releases the list afterwards when asked.
    static void runAction(gfx::Node* node, CLuaAction* list, bool releaseAfter);
    static void addChild(gfx::Node* parent, gfx::Node* child, int zOrder, int tag);
    static void addChildByPopupManager(gfx::Node* node, int sequence, int sceneId, bool flag);
    /// Sets a text control of a `CCQ7UILayer` to the string-table text of the key.
    static void setText(gfx::Ref* object, const char* control, const char* key);
    /// Formats and discards the message (nothing is written).
    static void logf(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static void log(const char* text) { (void)text; }
    static bool isDebug(int n) { (void)n; return false; }
    static bool isPlatform(int n) { return n == 2; }
    /// The state's own packet hook: no effect.
    void onReceive(char* message, int id, int length);

    bool getisUse() const { return m_isUse; }
    void setisUse(bool use) { m_isUse = use; }

    /// Reads a file of the script folder for a script-side loader (`require`, `dofile`, `loadfile`): the name
    /// must be relative and without "..", the file inside the folder; scrambled files are decoded. False with a
    /// reason: the same one for a refused name and a missing file.
    static bool readScriptFile(const char* name, std::string& text, std::string& reason);

protected:
    void openLibraries(lua_State* L) override;

private:
    CLua() = default;
    /// Pushes the values (inside a protected call).
    static void pushValues(lua_State* L, const std::vector<LuaValue>& args);
    unsigned int addSchedule(int handler, gfx::Ref* target, float interval, bool once);

    static std::string s_scriptPath;       ///< folder of the script files
    static CLua* s_pSharedClass;           ///< the instance, null until first use
    static int s_eState;                   ///< LUA_STATE_*

    std::set<std::string> m_overlayFiles;  ///< run on every request
    std::set<std::string> m_runFiles;      ///< requested once
    std::map<int, CScheduleData> m_schedules;  ///< by handler id
    bool m_isUse = true;                   ///< while false no file runs
};

/// Opens the whole binding into a state (`tolua_Gfx2d_open`).
int luaopen_Gfx2d(lua_State* L);
/// Module loader of `require`: the module name + ".lua" from the script folder.
int loader_Android(lua_State* L);
