// @file The first Lua state: files of the script folder, hooks, function calls and scheduled callbacks.
#include "script/CLua.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <utility>

extern "C" {
#include <lauxlib.h>
#include <lualib.h>
}
#include <tolua++.h>

#include "core/cCallTrace.h"
#include "host/engine/Director.h"
#include "host/engine/LuaGuard.h"
#include "host/engine/LuaRefMapping.h"
#include "host/engine/Node.h"
#include "host/engine/Ref.h"
#include "host/engine/RefIds.h"
#include "host/engine/Scheduler.h"
#include "host/render/Q7FileUtils.h"
#include "host/render/Q7Log.h"
#include "script/CLuaAction.h"
#include "script/CLuaEncodeFunc.h"
#include "script/CLuaSandbox.h"
#include "script/LuaGfxAdapter.h"
#include "script/binding/LuaClassFaces.h"
#include "script/binding/LuaObjectLife.h"
#include "script/binding/lua_Gfx2d.h"
#include "text/cStringTable.h"
#include "ui/CCQ7Font.h"
#include "ui/CCQ7UILayer.h"
#include "ui/cPopUpManager.h"

// Runs the game's scripts in one shared Lua state: it reads files from the script folder, executes
// them, calls their functions and drives their timed callbacks. Text from a file comes through
// readScript, which checks the name and decodes scrambled content. Work in the state goes through
// a gfx::LuaEntry, whose run turns a Lua error into a false result. sharedClass() builds the
// instance and release() retires it, with deletion put off while a call is still running.
// Schedules are kept in m_schedules under their handler, so that a handler has one at most.
std::string CLua::s_scriptPath;
// Null until sharedClass() creates the instance and again from release() on; static calls such as
// require() and schedule() test it and do nothing without an instance.
CLua* CLua::s_pSharedClass = nullptr;
// Goes to STANDBY when the instance is created, to RUN once a file has run without error, and back
// to NONE on release.
int CLua::s_eState = CLua::LUA_STATE_NONE;

namespace {

// The failures are kept apart because callers treat them differently: scripts are told the same
// for Refused and Missing, while executeScriptFile logs Refused, NoKey and Undecodable but not
// Missing.
enum class ReadResult { Ok, Missing, Refused, NoKey, Undecodable };

// Reads name from the script folder (decoded when scrambled).
ReadResult readScript(const char* name, std::string& text) {
    // Cleared first, so that a failed read leaves empty text; executeScriptFile relies on this to
    // catch a missing file.
    text.clear();
    if (!name || !LuaSandbox::isSafeScriptName(name, std::strlen(name))) return ReadResult::Refused;
    // A folder not set yet reads the name through the search paths alone (never from the file-system root).
    const bool notify = Q7FileUtils::GetIsPopupNotify();
    // The notification is switched off for this read only, and the earlier setting is put back
    // before the Missing return can leave the function.
    Q7FileUtils::SetIsPopupNotify(false);
    std::string bytes;
    const bool read = LuaSandbox::readScriptInFolder(CLua::getScriptPath(), name, bytes);
    Q7FileUtils::SetIsPopupNotify(notify);
    if (!read) return ReadResult::Missing;
    const unsigned char* data = reinterpret_cast<const unsigned char*>(bytes.data());
    // Content without the header is plain script text and is handed over unchanged.
    if (!CLuaEncodeFunc::checkHeaderInfo(data, bytes.size())) {
        text = std::move(bytes);
        return ReadResult::Ok;
    }
    if (!CLuaEncodeFunc::HasScriptKey()) return ReadResult::NoKey;
    text = CLuaEncodeFunc::decode(data, bytes.size());
    // Empty output counts as a decoding failure only when bytes follow the header; a file of
    // exactly the header size is a valid empty script.
    return text.empty() && bytes.size() > CLuaEncodeFunc::kHeaderSize ? ReadResult::Undecodable : ReadResult::Ok;
}

// Pushes exactly one value for each argument, because lua_call is later told args.size() and would
// take the wrong slots otherwise.
void pushValue(lua_State* L, const LuaValue& value) {
    switch (value.type) {
        case LuaValue::Type::Int: lua_pushnumber(L, static_cast<lua_Number>(value.intValue)); break;
        case LuaValue::Type::Float: lua_pushnumber(L, value.floatValue); break;
        case LuaValue::Type::Boolean: lua_pushboolean(L, value.booleanValue ? 1 : 0); break;
        case LuaValue::Type::String:
            // The length is passed along, so zero bytes inside the string survive.
            lua_pushlstring(L, value.stringValue.data(), value.stringValue.size());
            break;
        case LuaValue::Type::Object:
            if (!value.objectValue) {
                lua_pushnil(L);
                break;
            }
            // tolua++ pushes nothing for a type it does not know: make sure it knows the name (guarded as the
            // binding's types are).
            luaL_getmetatable(L, value.stringValue.c_str());
            if (lua_isnil(L, -1)) {
                tolua_usertype(L, value.stringValue.c_str());
                tolua_guardtype2(L, value.stringValue.c_str());
            }
            // Drops the metatable or nil left by the look-up, which keeps the stack level before
            // the object itself is pushed.
            lua_pop(L, 1);
            tolua_pushbox2(L, value.objectValue, value.stringValue.c_str());
            if (!lua_isnil(L, -1)) tolua_followobject2(L, value.objectRef, value.stringValue.c_str());
            break;
    }
}

}  // namespace

CScheduleData CScheduleData::create(int handler, unsigned int entry, gfx::Ref* target, bool once) {
    CScheduleData data;
    data.setIdFun(handler);
    data.setIdEntry(entry);
    data.setTargetObject(target);
    data.setIsOnce(once);
    return data;
}

CLua::~CLua() {
    // A new instance may already be shared when a released one is finally deleted, so the pointer
    // is cleared only if it still names this object.
    if (s_pSharedClass == this) s_pSharedClass = nullptr;
}

CLua* CLua::sharedClass() {
    if (s_pSharedClass) return s_pSharedClass;
    s_eState = LUA_STATE_STANDBY;
    CLua* lua = new CLua;
    // Set before init, so that a call to sharedClass() during the set-up finds this instance and
    // does not build a second one.
    s_pSharedClass = lua;
    if (lua->init(tolua_Gfx2d_open)) lua->addLuaLoader(loader_Android);
    lua->allLoadingOverlay();
    gfx::ScriptEngineManager::getInstance()->setScriptEngine(new LuaGfxAdapter);
    lua->addSearchPath((Q7FileUtils::GetCDNDataPath() + s_scriptPath + "/").c_str());
    return lua;
}

// Schedules and the script engine go first, so that neither starts new calls into the retiring
// state. The shared pointer is cleared before the deletion, which may come later, and from then on
// sharedClass() would create a fresh instance.
void CLua::release() {
    CLua* lua = s_pSharedClass;
    if (!lua) return;
    s_eState = LUA_STATE_NONE;
    lua->unscheduleAll();
    gfx::ScriptEngineManager::getInstance()->removeScriptEngine();
    s_pSharedClass = nullptr;
    // While any call into the state runs (a hook, a schedule, a callback the engine runs), the instance and
    // its state go when the last one returns.
    gfx::whenIdle(lua->getLuaStack(), [lua] { delete lua; });
}

void CLua::openLibraries(lua_State* L) { LuaSandbox::openRestrictedLibraries(L, &CLua::readScriptFile); }

// --- files ---

std::string CLua::loadLua(const char* name) {
    std::string text;
    return readScript(name, text) == ReadResult::Ok ? text : std::string();
}

// Serves as the file reader of the restricted libraries and of loader_Android, so both follow the
// rules of readScript. The reason is written only when the answer is false.
bool CLua::readScriptFile(const char* name, std::string& text, std::string& reason) {
    switch (readScript(name, text)) {
        case ReadResult::Ok: return true;
        // A refused name answers as a missing file: a script learns nothing of files outside its folder.
        case ReadResult::Missing:
        case ReadResult::Refused: reason = LuaSandbox::kNoScriptFile; break;
        case ReadResult::NoKey: reason = "scrambled, and no script key is set (ORVITH_SCRIPT_KEY)"; break;
        case ReadResult::Undecodable: reason = "scrambled body is not Base64"; break;
    }
    return false;
}

// Answers 0 when the file ran or had already run, and 1 when it is scrambled and unreadable or
// raised an error. kFileMissing covers a null, refused or missing name and also an empty file.
int CLua::executeScriptFile(const char* name) {
    if (!m_isUse) return kNotInUse;
    if (!name) return kFileMissing;
    if (m_overlayFiles.count(name) == 0) {
        if (m_runFiles.count(name) != 0) return 0;
        // Recorded before the file runs, so that two files requiring each other do not recurse
        // without end. Overlay files skip this record and run on every call.
        m_runFiles.insert(name);
    }
    std::string text;
    const ReadResult read = readScript(name, text);
    if (read == ReadResult::NoKey || read == ReadResult::Undecodable) {
        Q7Log("CLua: %s is scrambled and cannot be read: %s", name,
              read == ReadResult::NoKey ? "no script key is set (ORVITH_SCRIPT_KEY)" : "its body is not Base64");
        return 1;
    }
    if (read == ReadResult::Refused) {
        Q7Log("CLua: refused script file \"%s\" (outside the script folder)", name);
        return kFileMissing;
    }
    // The chunk ends at its first zero byte.
    text.resize(std::strlen(text.c_str()));
    lua_State* L = getLuaStack();
    if (text.empty() || !L) return kFileMissing;

    gfx::LuaEntry entry(L, name);  // goes last: a release inside the file ends the instance there
    const bool ok = entry.run([&text](lua_State* S) {
        // A chunk that fails to load is raised as an error here, so that run reports it just like
        // an error while running.
        if (LuaSandbox::loadChunk(S, text.c_str(), text.size(), text.c_str()) != 0) lua_error(S);
        lua_call(S, 0, LUA_MULTRET);
    });
    // A collector that raises fails this collection only.
    entry.run([](lua_State* S) { lua_gc(S, LUA_GCCOLLECT, 0); });
    // The file may have called release(), which set the state to NONE; without this test a retired
    // instance would set it back to RUN.
    if (ok && s_pSharedClass == this) s_eState = LUA_STATE_RUN;
    return ok ? 0 : 1;
}

// Takes the name without its extension: "main" is looked up and run as "main.lua". The result of
// the run is dropped.
void CLua::require(const char* name) {
    if (!s_pSharedClass || !name) return;
    const std::string file = std::string(name) + ".lua";
    if (s_pSharedClass->m_runFiles.count(file) != 0) return;
    s_pSharedClass->executeScriptFile(file.c_str());
}

void CLua::addLoadingOverlayFile(const char* name) {
    if (name) m_overlayFiles.insert(name);
}

// --- calls ---

void CLua::pushValues(lua_State* L, const std::vector<LuaValue>& args) {
    // Raises a Lua error when the stack cannot grow, so this must be called inside a protected
    // run, as the callers here do.
    luaL_checkstack(L, static_cast<int>(args.size()) + 1, "too many arguments");
    for (const LuaValue& value : args) pushValue(L, value);
}

// Numbers arrive as Float from the overload below, so 7 gives 7.0 and true gives 1.0. A string,
// even "7", gives 0.0, as do a missing function and an error.
double CLua::executeFunction(const char* function, const std::vector<LuaValue>& args) {
    LuaValue result;
    if (!executeFunction(function, args, result)) return 0.0;
    if (result.type == LuaValue::Type::Float) return result.floatValue;
    if (result.type == LuaValue::Type::Boolean) return result.booleanValue ? 1.0 : 0.0;
    return 0.0;
}

// Answers 1 when the function was called and raised nothing. If it returns nil or a table the
// answer is still 1, but result keeps the value the caller gave it.
int CLua::executeFunction(const char* function, const std::vector<LuaValue>& args, LuaValue& result) {
    lua_State* L = getLuaStack();
    if (!L || !function) return 0;
    bool called = false;
    gfx::LuaEntry entry(L, function);  // goes last: a release inside the call ends the instance there
    // The look-up is inside the protected call too: a metatable a script gave the globals may raise.
    const bool ok = entry.run([&](lua_State* S) {
        lua_getglobal(S, function);
        // Leaving here is not an error, so run still succeeds; the called flag is what tells a
        // missing function from one that ran.
        if (!lua_isfunction(S, -1)) return;
        pushValues(S, args);
        lua_call(S, static_cast<int>(args.size()), 1);
        called = true;
        switch (lua_type(S, -1)) {
            case LUA_TNUMBER: result = LuaValue::floatValueOf(lua_tonumber(S, -1)); break;
            case LUA_TBOOLEAN: result = LuaValue::booleanValueOf(lua_toboolean(S, -1) != 0); break;
            case LUA_TSTRING: {
                size_t length = 0;
                const char* text = lua_tolstring(S, -1, &length);
                result = LuaValue::stringValueOf(std::string(text, length));
                break;
            }
            default: break;
        }
    });
    return ok && called ? 1 : 0;
}

// An unknown handler, an error or a result that is neither number nor boolean gives 0.0. C++
// exceptions end here too and do not reach the caller.
double CLua::executeFunction(int handler, const std::vector<LuaValue>& args) {
    lua_State* L = getLuaStack();
    if (!L) return 0.0;
    double result = 0.0;
    gfx::LuaEntry entry(L, "handler call");  // goes last
    try {
        entry.run([&](lua_State* S) {
            if (!pushFunctionByHandler(handler)) return;
            pushValues(S, args);
            lua_call(S, static_cast<int>(args.size()), 1);
            if (lua_type(S, -1) == LUA_TNUMBER) result = lua_tonumber(S, -1);
            else if (lua_isboolean(S, -1)) result = lua_toboolean(S, -1) ? 1.0 : 0.0;
        });
    } catch (...) {
        result = 0.0;
    }
    return result;
}

// Answers 0 for success and 1 for failure, the reverse of executeFunction by name. The text ends
// at its first zero byte.
int CLua::executeString(const char* codes) {
    lua_State* L = getLuaStack();
    if (!L || !codes) return 1;
    gfx::LuaEntry entry(L, "text chunk");  // goes last
    const bool ok = entry.run([codes](lua_State* S) {
        if (LuaSandbox::loadChunk(S, codes, std::strlen(codes), "[string]") != 0) lua_error(S);
        lua_call(S, 0, 0);
    });
    return ok ? 0 : 1;
}

int CLua::callLuaFuncByFile(const char* file, const char* function, const std::vector<LuaValue>& args) {
    LuaValue ignored;
    return callLuaFuncByFile(file, function, ignored, args);
}

int CLua::callLuaFuncByFile(const char* file, const char* function, LuaValue& result,
                            const std::vector<LuaValue>& args) {
    if (!file || !function) return 0;
    cCallTrace::record("CLua::callLuaFuncByFile");
    // Without this outer entry, a release inside the file would delete the instance as soon as the
    // file returned, and executeFunction would then run on a freed object.
    gfx::LuaEntry entry(getLuaStack(), function);  // the instance lives through both calls
    int answer = 0;
    // An answer of 0 also means the file had run before, so repeated calls load it once but call
    // the function each time.
    if (executeScriptFile(file) == 0) answer = executeFunction(function, args, result);
    return answer;
}

void CLua::onReceive(char* message, int id, int length) {
    (void)message;
    (void)id;
    (void)length;
    cCallTrace::record("CLua::onReceive");
}

// --- schedules ---

unsigned int CLua::addSchedule(int handler, gfx::Ref* target, float interval, bool once) {
    // A handler that is already scheduled is left as it is, and 0 tells the caller that nothing
    // was added.
    if (m_schedules.count(handler) != 0) return 0;
    if (target) gfx::referenceIdOf(target);  // the engine then tells when it ends, and its schedules go
    const unsigned int entry =
        gfx::Director::getInstance()->getScheduler()->scheduleScriptFunc(handler, interval, false);
    m_schedules[handler] = CScheduleData::create(handler, entry, target, once);
    return entry;
}

unsigned int CLua::schedule(int handler, gfx::Ref* target, float interval) {
    return s_pSharedClass ? s_pSharedClass->addSchedule(handler, target, interval, false) : 0;
}

unsigned int CLua::scheduleOnce(int handler, gfx::Ref* target, float interval) {
    return s_pSharedClass ? s_pSharedClass->addSchedule(handler, target, interval, true) : 0;
}

// Passes the handler its target, the elapsed time and the entry number. Without a record the
// target arrives as nil and the entry as 0.
int CLua::executeSchedule(int handler, float elapsed, gfx::Node* node) {
    (void)node;
    gfx::Ref* target = nullptr;
    unsigned int entry = 0;
    auto it = m_schedules.find(handler);
    if (it != m_schedules.end()) {
        target = it->second.getTargetObject();
        entry = it->second.getIdEntry();
        if (it->second.getIsOnce()) {
            // A one-time schedule is removed before its handler runs, so the handler can schedule
            // itself again; addSchedule would refuse it while the record is there. Target and
            // entry were copied out above because erasing ends the record.
            gfx::Director::getInstance()->getScheduler()->unscheduleScriptEntry(entry);
            m_schedules.erase(it);
        }
    }
    return toInt(executeFunction(handler, {LuaValue::objectValueOf(target, "Ref"), LuaValue::floatValueOf(elapsed),
                                           LuaValue::intValueOf(entry)}));
}

// Schedules are dropped before the test for a Lua state, so the scheduler is cleaned up even when
// no state is there.
void CLua::removeScriptObjectByObject(gfx::Ref* object) {
    // A schedule whose target ends is unscheduled: its handler would get a freed address every tick.
    for (auto it = m_schedules.begin(); it != m_schedules.end();) {
        if (object && it->second.getTargetObject() == object) {
            unSchedule(it->second.getIdEntry());
            // Erasing invalidates the current iterator, so the loop goes on from the one erase
            // returns.
            it = m_schedules.erase(it);
        } else {
            ++it;
        }
    }
    lua_State* L = getLuaStack();
    if (!L) return;
    gfx::LuaEntry entry(L, "forgetting an ended object");
    entry.run([object](lua_State* S) {
        gfx::removeObjectByReferenceId(S, object);
        tolua_objectended2(S, object);
    });
}

void CLua::unSchedule(unsigned int entry) {
    gfx::Director::getInstance()->getScheduler()->unscheduleScriptEntry(entry);
}

void CLua::unscheduleSelector(gfx::Ref* target) {
    for (const auto& record : m_schedules) {
        if (record.second.getTargetObject() == target) unSchedule(record.second.getIdEntry());
    }
}

void CLua::unscheduleAll() {
    for (const auto& record : m_schedules) unSchedule(record.second.getIdEntry());
}

// --- nodes and actions ---

void CLua::runAction(gfx::Node* node, CLuaAction* list, bool releaseAfter) {
    if (node && list) {
        if (gfx::FiniteTimeAction* action = list->getActions()) node->runAction(action);
    }
    if (releaseAfter && list) {
        // Only a reference beyond those the autorelease pool still holds is ours to drop.
        if (static_cast<std::size_t>(list->getReferenceCount()) > gfx::AutoreleasePool::getInstance()->countOf(list))
            list->release();
    }
}

void CLua::addChild(gfx::Node* parent, gfx::Node* child, int zOrder, int tag) {
    if (parent && child) parent->addChild(child, zOrder, tag);
}

void CLua::addChildByPopupManager(gfx::Node* node, int sequence, int sceneId, bool flag) {
    // Scripts give the sequence as a plain number.
    cSingleton<cPopUpManager>::sharedClass()->insertPopup(node, static_cast<ePopupSequence>(sequence), sceneId, flag, 0);
}

// The key is looked up in the string table and the text found there is shown. Nothing happens when
// the object is not a CCQ7UILayer or the control is not a font; a null object fails the cast in
// the same way.
void CLua::setText(gfx::Ref* object, const char* control, const char* key) {
    CCQ7UILayer* layer = dynamic_cast<CCQ7UILayer*>(object);
    if (!layer || !control || !key) return;
    CCQ7Font* font = layer->getControlAsCCQ7Font(control);
    if (!font) return;
    font->setText(cSingleton<cStringTable>::sharedClass()->getText(key).c_str());
}

void CLua::logf(const char* format, ...) {
    if (!format) return;
    char buffer[2048];
    const int prefix = std::snprintf(buffer, sizeof(buffer), "[LUA LOG] ");
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer + prefix, sizeof(buffer) - static_cast<size_t>(prefix), format, args);
    va_end(args);
}

// --- engine-side entry points ---

int loader_Android(lua_State* L) { return LuaSandbox::loadModule(L, &CLua::readScriptFile); }
