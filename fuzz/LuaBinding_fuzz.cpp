// @file Fuzzes what scripts reach: generated script text runs in the first Lua state (the game's binding) and in
// the tutorial state (the module "PT", as the main and step scripts of a tutorial of the desktop package).
//
// An input is a program for the generator: each step picks a bound function or method (by index into the names
// both states hold), arguments from a palette (wrong types, nil, negative, huge and 64-bit numbers, texts, paths,
// light user values and the addresses of objects, objects of other classes, deleted objects, class tables, tables
// whose metatable raises), engine frames between the calls (the autorelease pool drains), collections, deletes,
// coroutines resumed after their end, the binding's internals asked for (rawget, rawset and getmetatable on class
// tables and objects, what they find called), the `tolua` functions, pointers a method answered used after their
// object ended, hooks of the first state and entry functions of the tutorial that yield, and user values whose
// collector raises. An input whose first byte is 'L' is literal text instead: the first state's chunk, a zero
// byte, the tutorial's main script, and optionally a zero byte and the step script (else the step is the main
// script after a delay).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "core/SceneTypes.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/ScriptWorld.h"
#include "host/engine/Director.h"
#include "host/engine/EngineTestHooks.h"
#include "host/engine/Ref.h"
#include "script/CLua.h"
#include "script/CScriptMgr.h"
#include "script/LuaScriptLib.h"
#include "script/LuaValue.h"
#include "script/binding/LuaClassFaces.h"
#include "script/cLuaManager.h"
#include "script/cScriptSystem.h"

namespace {

constexpr int kTutorialUid = scriptworld::kTutorialUid;
const char kMainScript[] = "Script/fuzz_main.lua";

/// The names a generated call can reach: "a.b.c" paths of C functions of the first state, and the tutorial
/// module's functions.
struct Vocabulary {
    std::vector<std::string> bound;     ///< paths from the globals of the first state
    std::vector<std::string> methods;   ///< member names (called as obj:name(...))
    std::vector<std::string> classes;   ///< class tables
    std::vector<std::string> variables; ///< member variable names (read and set as obj.name)
    std::vector<std::string> tutorial;  ///< PT.<name>
};

Vocabulary& vocabulary() {
    static Vocabulary words;
    return words;
}

bool skipped(const std::string& name) {
    // Functions that end the process or wait for the outside world are not what scripts are fuzzed for.
    static const char* const kSkipped[] = {"exit", "Exit", "abort", "Sleep", "sleep", "usleep", nullptr};
    for (const char* const* s = kSkipped; *s; ++s)
        if (name.find(*s) != std::string::npos) return true;
    return false;
}

/// The standard libraries and the harness's own tables: not the binding.
bool library(const std::string& name) {
    static const char* const kLibraries[] = {"_G", "package", "string", "table", "math", "coroutine", "os", "PT",
                                             "tolua", nullptr};
    for (const char* const* l = kLibraries; *l; ++l)
        if (name == *l) return true;
    return false;
}

bool plainName(const std::string& key) { return !key.empty() && key[0] != '.' && key.compare(0, 2, "__") != 0; }

/// Collects the members of the class whose table (the binding's own, at the top) is reached as `path`: its
/// functions, variables and nested classes, and the functions and variables of its bases.
void collectClass(lua_State* L, const std::string& path, int depth, Vocabulary& words) {
    words.classes.push_back(path);
    const int top = lua_gettop(L);
    lua_pushvalue(L, top);
    for (bool own = true; lua_istable(L, -1); own = false) {
        const int table = lua_gettop(L);
        lua_pushnil(L);
        while (lua_next(L, table) != 0) {
            if (lua_type(L, -2) == LUA_TSTRING) {
                const std::string key = lua_tostring(L, -2);
                if (plainName(key) && lua_iscfunction(L, -1) && !skipped(key)) {
                    if (own) words.bound.push_back(path + "." + key);
                    words.methods.push_back(key);
                } else if (own && plainName(key) && lua_istable(L, -1) && depth > 0) {
                    lua_pushvalue(L, -1);
                    lua_rawget(L, LUA_REGISTRYINDEX);
                    const bool nested = lua_isstring(L, -1);
                    lua_pop(L, 1);
                    if (nested) collectClass(L, path + "." + key, depth - 1, words);
                } else if (key == ".get" && lua_istable(L, -1)) {
                    lua_pushnil(L);
                    while (lua_next(L, -2) != 0) {
                        if (lua_type(L, -2) == LUA_TSTRING) words.variables.push_back(lua_tostring(L, -2));
                        lua_pop(L, 1);
                    }
                }
            }
            lua_pop(L, 1);
        }
        if (!lua_getmetatable(L, table)) break;  // the base's table (the binding's own, as C sees it)
        lua_remove(L, table);
    }
    lua_settop(L, top);
}

/// Collects the C functions and classes under the table at the top (depth levels), as paths from `prefix`.
void collect(lua_State* L, const std::string& prefix, int depth, Vocabulary& words) {
    lua_pushnil(L);
    while (lua_next(L, -2) != 0) {
        if (lua_type(L, -2) == LUA_TSTRING) {
            const std::string key = lua_tostring(L, -2);
            const std::string path = prefix.empty() ? key : prefix + "." + key;
            if (plainName(key) && lua_iscfunction(L, -1) && !skipped(key)) {
                words.bound.push_back(path);
            } else if (plainName(key) && lua_istable(L, -1) && !library(key)) {
                tolua_pushclassof2(L, -1);  // a class's face: its own table holds the members
                if (lua_istable(L, -1)) collectClass(L, path, 2, words);
                else if (depth > 0) {
                    lua_pop(L, 1);
                    lua_pushvalue(L, -1);
                    collect(L, path, depth - 1, words);
                }
                lua_pop(L, 1);
            }
        }
        lua_pop(L, 1);
    }
}

void buildVocabulary() {
    Vocabulary& words = vocabulary();
    lua_State* L = CLua::sharedClass()->getLuaStack();
    lua_pushvalue(L, LUA_GLOBALSINDEX);
    collect(L, "", 1, words);
    lua_pop(L, 1);
    for (std::vector<std::string>* list : {&words.bound, &words.methods, &words.classes, &words.variables}) {
        std::sort(list->begin(), list->end());
        list->erase(std::unique(list->begin(), list->end()), list->end());
    }
    for (const luaL_Reg* entry = getScriptLibTable(); entry->name; ++entry) words.tutorial.push_back(entry->name);
}

/// __light(n): a light user value (null, a small number, a static byte, the end of a page).
int lightValue(lua_State* L) {
    static char somewhere[16];
    static const std::uintptr_t kAddresses[] = {0, 0x10, 0x1000, 0xffffffffffff0000ULL};
    const int pick = static_cast<int>(luaL_optnumber(L, 1, 0)) & 7;
    if (pick < 4) lua_pushlightuserdata(L, reinterpret_cast<void*>(kAddresses[pick]));
    else lua_pushlightuserdata(L, somewhere + pick);
    return 1;
}

/// __addressof(value): the pointer a box holds as a light user value (the key a script once read from the box
/// cache), nil for anything else.
int addressOf(lua_State* L) {
    if (lua_type(L, 1) == LUA_TUSERDATA && lua_objlen(L, 1) >= sizeof(void*))
        lua_pushlightuserdata(L, *static_cast<void**>(lua_touserdata(L, 1)));
    else
        lua_pushnil(L);
    return 1;
}

/// Reads the input as the generator's program.
class Program {
public:
    Program(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    bool more() const { return m_at < m_size; }
    unsigned byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    unsigned word() { return byte() | (byte() << 8); }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

/// A path "a.b.c" as an expression that fails softly (nil) where a part is missing.
std::string reach(const std::string& path) {
    std::string expr = "_G";
    size_t start = 0;
    for (;;) {
        const size_t dot = path.find('.', start);
        expr = "(" + expr + " or {})['" + path.substr(start, dot == std::string::npos ? std::string::npos : dot - start) +
               "']";
        if (dot == std::string::npos) return expr;
        start = dot + 1;
    }
}

/// A Lua expression for an argument.
std::string argument(Program& in, bool firstState) {
    static const char* const kValues[] = {
        "nil", "true", "false", "0", "1", "-1", "2147483647", "-2147483649", "4294967296", "9007199254740993",
        "-9223372036854775808", "1e308", "-1e308", "0/0", "1/0", "-1/0", "0.5", "-0.5", "255", "65536", "1000000",
        "''", "'a'", "string.rep('x', 300)", "'../../../etc/passwd'", "'/tmp/orvith_fuzz_outside'",
        "'https://127.0.0.1/x'", "'javascript:alert(1)'", "'file:///etc/passwd'", "'%s%s%n%d'", "'\\0\\1\\255'",
        "'<btn>ok'", "'Script/../x.lua'", "{}", "{1, 2, 3}", "{x = 1}", "function() end", "print", "_G",
        "coroutine.create(function() end)",
        // Light user values and the addresses of objects (a script could once read them from the box cache).
        "__light(0)", "__light(1)", "__light(3)", "__light(5)", "__addressof(r[1])", "__addressof(r[2])",
        // Tables and user values whose metatable raises, tables standing for objects, faces.
        "setmetatable({}, {__index = function() error('index') end})",
        "setmetatable({}, {__index = function() error('index') end, __newindex = function() error('new') end})",
        "{['.c_instance'] = r[1]}", "{['.c_instance'] = newproxy(true)}", "newproxy()", "newproxy(true)",
        "getmetatable(r[1])", "getmetatable(r[2])",
    };
    const unsigned pick = in.byte();
    const size_t count = sizeof(kValues) / sizeof(kValues[0]);
    if (pick < 160) return kValues[pick % count];
    if (pick < 230) return "r[" + std::to_string(1 + pick % 8) + "]";
    const Vocabulary& words = vocabulary();
    if (firstState && !words.classes.empty()) return reach(words.classes[in.word() % words.classes.size()]);
    return "r[1]";
}

std::string arguments(Program& in, bool firstState) {
    const unsigned count = in.byte() % 6;
    std::string list;
    for (unsigned i = 0; i < count; ++i) list += ", " + argument(in, firstState);
    return list;
}

/// A key of the binding's internals, a member or variable name.
std::string key(Program& in) {
    static const char* const kKeys[] = {"__gc", "__index", "__newindex", "__call", "__eq", "__lt", "__metatable",
                                        "tolua_ubox", ".get", ".set", ".collector", ".call", ".c_instance", ".self",
                                        "new", "new_local", "delete"};
    const unsigned pick = in.byte();
    const size_t count = sizeof(kKeys) / sizeof(kKeys[0]);
    const Vocabulary& words = vocabulary();
    if (pick < 128 || words.methods.empty()) return std::string("'") + kKeys[pick % count] + "'";
    if (pick < 192 || words.variables.empty()) return "'" + words.methods[in.word() % words.methods.size()] + "'";
    return "'" + words.variables[in.word() % words.variables.size()] + "'";
}

/// A value whose internals a statement asks for: a class table, an object, its metatable, the globals'.
std::string target(Program& in) {
    const Vocabulary& words = vocabulary();
    const std::string slot = "r[" + std::to_string(1 + in.byte() % 8) + "]";
    switch (in.byte() % 6) {
        case 0: return words.classes.empty() ? slot : reach(words.classes[in.word() % words.classes.size()]);
        case 1: return "getmetatable(" + slot + ")";
        case 2: return "getmetatable(getmetatable(" + slot + "))";
        case 3: return "getmetatable(_G)";
        case 4: return "_G";
        default: return slot;
    }
}

/// A statement about the binding's internals and the tolua functions (first state).
std::string internals(Program& in, const std::string& slot) {
    switch (in.byte() % 8) {
        case 0: return slot + " = call(rawget, " + target(in) + ", " + key(in) + ")\n";
        case 1: return "call(rawset, " + target(in) + ", " + key(in) + ", " + argument(in, true) + ")\n";
        case 2: return slot + " = call(getmetatable, " + target(in) + ")\n";
        case 3:  // what rawget found, called
            return "call(function(...) return rawget(" + target(in) + ", " + key(in) + ")(...) end" +
                   arguments(in, true) + ")\n";
        case 4:  // every function of a metatable, called
            return "call(function() for k, v in pairs(" + target(in) + " or {}) do if type(v) == 'function' then "
                   "pcall(v, " + argument(in, true) + ", " + argument(in, true) + ") end end end)\n";
        case 5: {
            static const char* const kTolua[] = {"type", "cast", "takeownership", "releaseownership", "setpeer",
                                                 "getpeer", "inherit"};
            return slot + " = call(tolua and tolua." + kTolua[in.byte() % 7] + arguments(in, true) + ")\n";
        }
        case 6: return "call(function() " + target(in) + "[" + key(in) + "] = " + argument(in, true) + " end)\n";
        default: return slot + " = call(function() return " + target(in) + "[" + key(in) + "] end)\n";
    }
}

/// One generated statement; slot results go into r[1..8].
std::string statement(Program& in, bool firstState) {
    const Vocabulary& words = vocabulary();
    const std::string slot = "r[" + std::to_string(1 + in.byte() % 8) + "]";
    switch (in.byte() % 16) {
        case 0:
        case 1:
        case 2: {
            const std::vector<std::string>& names = firstState ? words.bound : words.tutorial;
            if (names.empty()) return "";
            const std::string& name = names[in.word() % names.size()];
            const std::string callee = firstState ? reach(name) : "PT." + name;
            return slot + " = call(" + callee + arguments(in, firstState) + ")\n";
        }
        case 3:
        case 4: {
            if (!firstState || words.methods.empty()) return slot + " = call(PT.CTRL, " + argument(in, false) + ")\n";
            const std::string& name = words.methods[in.word() % words.methods.size()];
            const std::string object = "r[" + std::to_string(1 + in.byte() % 8) + "]";
            return slot + " = method(" + object + ", '" + name + "'" + arguments(in, firstState) + ")\n";
        }
        case 5: return "call(function() " + slot + ":delete() end)\n";
        case 6: return "frame()\n";
        case 7: return "collectgarbage()\n";
        case 8: return slot + " = " + argument(in, firstState) + "\n";
        case 9:
            return "do local co = coroutine.create(function(...) return call(...) end)\n"
                   "  call(coroutine.resume, co, " + argument(in, firstState) + ") call(coroutine.resume, co) "
                   "call(coroutine.resume, co) " + slot + " = co end\n";
        case 10: {
            if (!firstState || words.methods.empty()) return "call(PT.DELAY, " + argument(in, false) + ")\n";
            const std::string& name =
                words.variables.empty() || in.byte() & 1 ? words.methods[in.word() % words.methods.size()]
                                                         : words.variables[in.word() % words.variables.size()];
            return "call(function() " + slot + "." + name + " = " + argument(in, firstState) + " end) " + slot +
                   " = call(function() return " + slot + "." + name + " end)\n";
        }
        case 11: {
            if (!firstState) return "call(coroutine.yield, " + argument(in, false) + ")\n";
            return internals(in, slot);
        }
        case 12: {
            // What a method answers about its object, kept after the object ends (deleted or collected).
            if (!firstState || words.methods.empty()) return "call(PT.DELAY, 1)\n";
            const std::string& name = words.methods[in.word() % words.methods.size()];
            const std::string object = "r[" + std::to_string(1 + in.byte() % 8) + "]";
            return "do local o = " + object + " local p = method(o, '" + name + "'" + arguments(in, true) +
                   ") call(function() o:delete() end) " + object + " = nil o = nil collectgarbage() " + slot +
                   " = p end\n";
        }
        case 13:  // a user value whose collector raises, a table whose reads raise
            return "do local p = newproxy(true) getmetatable(p).__gc = function() error('gc') end " + slot +
                   " = p end\n";
        case 14: {
            // A hook of the first state (or a step of the tutorial) that yields.
            static const char* const kHooks[] = {"BeginChangeScene", "FinishChangeScene", "BegineReceive",
                                                 "FinishReceive", "onFuzzCommand"};
            if (!firstState) return "call(PT.DELAY, " + argument(in, false) + ")\n";
            return std::string("function ") + kHooks[in.byte() % 5] + "(...) " + slot + " = call(" +
                   (words.bound.empty() ? std::string("print") : reach(words.bound[in.word() % words.bound.size()])) +
                   ", ...) coroutine.yield(1) end\n";
        }
        default: {
            static const char* const kMischief[] = {
                "call(setmetatable, _G, {__index = function() error('no') end, __newindex = function() error('no') end})",
                "call(loadstring, string.dump(function() return 1 end))",
                "call(require, '../secret')",
                "call(dofile, '/etc/passwd')",
                "call(loadfile, 'Script/../../x.lua')",
                "call(function() return io.open('/tmp/orvith_fuzz_outside', 'w') end)",
                "call(function() return os.execute('true') end)",
                "call(function() return package.loadlib('libc.so.6', 'system') end)",
                "call(function() return debug.getregistry() end)",
                "call(tolua and tolua.cast, r[1], 'cGlobal')",
                "call(tolua and tolua.takeownership, r[1])",
                "call(tolua and tolua.releaseownership, r[1])",
                "call(tolua and tolua.setpeer, r[1], {})",
                "call(function() getmetatable(r[1]).__gc = error end)",
                "call(function() getmetatable(r[1]).__index = nil end)",
                "call(coroutine.yield, 1)",
                "call(PT and PT.REG, '../fuzz_step.lua')",
                "call(PT and PT.REG, 'fuzz_step.lua')",
            };
            return std::string(kMischief[in.byte() % (sizeof(kMischief) / sizeof(kMischief[0]))]) + "\n";
        }
    }
}

const char kPrelude[] =
    "local r = {}\n"
    "local function call(f, ...) local ok, v = pcall(f, ...) return v end\n"
    "local function method(o, name, ...) return call(function(...) return o[name](o, ...) end, ...) end\n";

std::string generate(Program& in, bool firstState, unsigned statements) {
    std::string text = kPrelude;
    text += "local frame = __frame or function() end\n";
    for (unsigned i = 0; i < statements && in.more(); ++i) text += statement(in, firstState);
    return text;
}

/// The tutorial's main script: entry functions whose bodies are generated.
std::string tutorialMain(Program& in) {
    std::string text = generate(in, false, 6);
    for (const char* entry : {"Load", "Update", "OnCommand", "NetResult", "OnChangeScene"}) {
        const bool yields = (in.byte() & 3) == 0;  // an entry the game calls that yields
        text += std::string("function ") + entry + "(v)\n" + generate(in, false, 3) +
                (yields ? "coroutine.yield(0)\n" : "") + "return 0 end\n";
    }
    return text;
}

int frameFromScript(lua_State*) {
    gfx::test::stepFrames(1, 0.02f);
    return 0;
}

struct Setup {
    testsupport::ScopedTempDir scripts{"fuzz_scripts"};
};

Setup& setup() {
    static Setup* made = new Setup();  // lives to the end (its folder goes with the process temp folder)
    return *made;
}

void startWorld() {
    scriptworld::Start(setup().scripts.path(), kMainScript);
    if (cLuaManager::m_pSelfInstance) lua_register(cLuaManager::m_pSelfInstance->getLuaState(), "__frame", frameFromScript);
}

void runFirstState(const std::string& chunk) {
    CLua* lua = CLua::sharedClass();
    lua_State* L = lua->getLuaStack();
    lua_register(L, "__frame", frameFromScript);
    lua_register(L, "__light", lightValue);
    lua_register(L, "__addressof", addressOf);
    lua->executeString(chunk.c_str());
    // The hooks the game calls, as the chunk may have defined them (to yield, among others).
    if (CLua* still = CLua::getInstanceIfAny()) {
        const std::vector<LuaValue> scenes = {LuaValue::intValueOf(SCENE_LOBBY), LuaValue::intValueOf(SCENE_LOBBY)};
        still->executeFunction("BeginChangeScene", scenes);
        still->executeFunction("FinishChangeScene", scenes);
        still->executeFunction("BegineReceive", {LuaValue::stringValueOf("body"), LuaValue::intValueOf(10017),
                                                 LuaValue::intValueOf(4)});
        gfx::Node* scene = gfx::Director::getInstance()->getRunningScene();
        still->executeFunction("onFuzzCommand", {LuaValue::objectValueOf(scene, "Ref"),
                                                 LuaValue::objectValueOf(scene, "Node"),
                                                 LuaValue::stringValueOf("<btn>ok")});
    }
    CLua::release();  // each input starts with a fresh state
}

void runTutorial(const std::string& main, const std::string& step) {
    fuzzsupport::WriteFile(setup().scripts.file(kMainScript), main);
    fuzzsupport::WriteFile(setup().scripts.file("Script/fuzz_step.lua"), step);
    CScriptMgr* tutorials = CScriptMgr::getInstance();
    if (!tutorials || !tutorials->ForcePlayTutorialbyIndex(kTutorialUid)) return;
    for (int tick = 0; tick < 4 && CScriptMgr::getInstance() == tutorials; ++tick) {
        tutorials->updateFrame(CScriptMgr::kTickInterval);
        tutorials->onCommand("<btn>ok");
        tutorials->checkPlayOutGameScript();
        if (g_pScriptSystem) g_pScriptSystem->NET_RESULT_OK();
        gfx::test::stepFrames(1, 0.02f);
    }
    if (CScriptMgr::getInstance() == tutorials) tutorials->CloseScript(false);
}

}  // namespace

ORVITH_FUZZ_INIT() {
    startWorld();
    buildVocabulary();
    CLua::release();
}

ORVITH_FUZZ_SEEDS(seeds) {
    // The escapes of the tutorial state and the deletes of process-wide objects, as literal scripts.
    seeds.push_back(std::string("L") +
                    "local t = cStringTable:sharedClass()\npcall(function() t:delete() end)\n"
                    "pcall(function() CLua:sharedClass():delete() end)\n"
                    "local l = CCQ7Layer:create()\npcall(function() l:delete() end)\n"
                    "local m = CLocalizeManager:new_local()\npcall(function() m:SetWritableRootPath('/tmp/') end)\n"
                    "pcall(function() CCQ7WebViewLayer:createWebViewLayer('javascript:1', nil) end)\n" +
                    std::string(1, '\0') +
                    "pcall(function() io.open('/tmp/orvith_fuzz_outside', 'w') end)\n"
                    "pcall(function() os.execute('true') end)\n"
                    "pcall(loadstring, string.dump(function() end))\n"
                    "PT.REG('../../fuzz_step.lua')\nPT.REG('fuzz_step.lua')\n"
                    "function Update() PT.DELAY(1) return 0 end\nfunction Load(uid) PT.REG('fuzz_step.lua') end\n");
    seeds.push_back(std::string("L") +
                    "local p = cPrevSceneInfo:new(1)\np:delete()\npcall(function() return p:getPrevScene() end)\n"
                    "local g = cGlobal:new_local()\nlocal link = g.m_RunActionLink\ng = nil\ncollectgarbage()\n"
                    "link.iAction = 3\n__frame()\n" + std::string(1, '\0') +
                    "co = coroutine.create(function() PT.DELAY(1) end)\ncoroutine.resume(co)\ncoroutine.resume(co)\n"
                    "function Update(step) coroutine.resume(co) return 0 end\n");
    // What the fuzzer found: a static instance handed to Lua's collector, delays, slots, random ranges and reported
    // tutorial numbers at the ends of int, action masks that are no numbers.
    seeds.push_back(std::string("L") +
                    "pcall(tolua.takeownership, CCQ7Render:sharedQ7Render())\n"
                    "pcall(tolua.takeownership, cStringTable:sharedClass())\n" + std::string(1, '\0') +
                    "PT.REG('fuzz_step.lua')\nPT.HIDE_UI(2147483647)\nPT.DELAY(-2147483648)\n"
                    "PT.RAND(2147483647, 1760025578)\nPT.RAND(-2147483648, 2147483647)\n"
                    "PT.SEND_RESULT('3;2147483647;-2147483648')\nPT.SET_ACTION(0/0)\nPT.SET_ACTION(-1/0)\n"
                    "function Update() PT.DELAY(2147483647) return 0 end\n");
    // Objects known by a base or by an engine class, passed as a class they are not (a layer as a list, a
    // refresh's mail, an item row or a JSON value, nil as a callback); a number naming no value of an enumeration.
    seeds.push_back(std::string("L") +
                    "local plain = CCQ7UILayerEx:new()\npcall(magicBeanSlotLayer.updateState, plain)\n"
                    "pcall(magicBeanSlotLayer.updateState, CCQ7Layer:create())\n"
                    "pcall(magicBeanSlotLayer.updateState, tolua.cast(CCQ7Layer:create(), 'gfx::Node'))\n"
                    "pcall(CCQ7ActPlay.actionWithType, nil, 65536, 0, false)\n"
                    "pcall(cPlayBar.checkHurdle, cPlayBar, nil)\n"
                    "pcall(cInventory.SortSkillItem, cInventory, plain, 0)\n"
                    "local gnb = cGNB_TopUI:node()\n"
                    "pcall(gnb.refresh, gnb, VantorDataMailBoxItem, CCQ7Layer:create())\n"
                    "pcall(cUtil.GetIAPProductID, cUtil, plain)\n"
                    "pcall(CCQ7UILayer.CMetaInfo.CPolicyInfo.Add, CCQ7UILayer.CMetaInfo.CPolicyInfo:new(), plain)\n"
                    "pcall(plain.delete, plain)\n");
    // Process-wide objects a script ended, the binding's internals a script reached, pointers into ended objects.
    seeds.push_back(std::string("L") +
                    "pcall(function() local s = cStringTable:sharedClass() cStringTable:purgeSharedClass() "
                    "s:getFont(0) end)\n"
                    "pcall(function() local s = CStorySpecialStageModeManager:sharedClass() "
                    "CStorySpecialStageModeManager:purgeSharedClass() s:setNeedWeek(1) end)\n"
                    "pcall(function() CLua:release() local new = CLua:sharedClass() CLua:release() new:getisUse() end)\n"
                    "pcall(function() CLuaUtil:getSceneManager():Exit() end)\n"
                    "pcall(function() local s = CStorySpecialStageModeManager:sharedClass() "
                    "local u = rawget(getmetatable(s), 'tolua_ubox') local key "
                    "for k, v in pairs(u) do if v == s then key = k end end "
                    "u[key] = cSkillItem:new_local():GetSkillItem() "
                    "CStorySpecialStageModeManager:sharedClass():setNeedWeek(4242) end)\n"
                    "pcall(function() rawget(cSkillItem, '__gc')({}) end)\n"
                    "pcall(function() rawget(cSkillItem, '__index')(cSkillItem) end)\n"
                    "pcall(function() getmetatable(_G).__index(5, 'x') end)\n"
                    "pcall(function() tolua.setpeer(cSkillItem:new_local(), 5) end)\n"
                    "pcall(function() tolua.inherit(5, 6) end)\n"
                    "pcall(function() cCharCreateSuccessPopup:node():onCommand(nil, __addressof(cSkillItem:new_local())) end)\n"
                    "pcall(function() local o = cSkillItem:new() local info = o:GetSkillItem() o:delete() "
                    "info.enchantNum = 77 end)\n"
                    "pcall(function() local o = cSkillItem:new_local() local info = o:GetSkillItem() o = nil "
                    "collectgarbage() info.enchantNum = 77 end)\n"
                    "pcall(function() local m = cMailBoxInfo:new_local() local a = m:GetInfo() local b = m:GetInfo() "
                    "local c = m:GetInfo() tostring(a) end)\n"
                    "pcall(function() local m = CStorySpecialStageModeManager:new() local a = m.m_nArrSleighPos "
                    "m:delete() return a[0] end)\n"
                    "function BeginChangeScene(a, b) coroutine.yield(1) end\n");
    // A step that registers itself before any wait.
    seeds.push_back(std::string("L") + std::string(1, '\0') + "PT.REG('fuzz_step.lua')\n" + std::string(1, '\0') +
                    "PT.REG('fuzz_step.lua')\n");
    // Generated programs of a few shapes.
    for (int shape = 0; shape < 8; ++shape) {
        std::string program(1, static_cast<char>(1 + shape));
        for (int i = 0; i < 96; ++i) program += static_cast<char>((i * 37 + shape * 11) & 0xff);
        seeds.push_back(program);
    }
}

// Two leaks the leak check leaves out, both by the binding's nature:
// - an object a script makes with `new` is the script's to delete (only `new_local` ones are collected); one it never
//   deletes outlives the state (the bound constructors' allocations, so a leak inside such a constructor is not
//   seen here either; those of `new_local` still count);
// - a Lua error leaves a bound function by a long jump, past the destructors of its locals: the binding makes its
//   text arguments after every check that refuses a call, so what remains is an error inside the call itself (the
//   state's allocation cap reached while the answer is pushed), which leaks the call's argument texts.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_new00(lua_State\nleak:_new01(lua_State\nleak:_new02(lua_State\nleak:_new03(lua_State\n"
           "leak:_new00$\nleak:_new01$\nleak:_new02$\nleak:_new03$\nleak:toLuaStringArg\nleak:toLuaFileNameArg\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > 4096) return 0;
    std::string first, main, step;
    if (data[0] == 'L') {
        const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
        const size_t split = text.find('\0');
        first = text.substr(0, split);
        main = split == std::string::npos ? std::string() : text.substr(split + 1);
        const size_t stepSplit = main.find('\0');
        if (stepSplit == std::string::npos) {
            step = "PT.DELAY(1)\n" + main;
        } else {
            step = main.substr(stepSplit + 1);
            main.resize(stepSplit);
        }
    } else {
        Program in(data + 1, size - 1);
        first = generate(in, true, 24);
        main = tutorialMain(in);
        step = generate(in, false, 8);
    }
    runFirstState(first);
    runTutorial(main, step);
    gfx::AutoreleasePool::getInstance()->clear();
    return 0;
}
