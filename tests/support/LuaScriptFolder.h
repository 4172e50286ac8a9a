// @file A script folder of the first Lua state for tests, and a "luaMain.lua" that records every hook call.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern "C" {
#include <lua.h>
}

#include "host/render/Q7FileUtils.h"
#include "script/CLua.h"
#include "support/ScopedTempDir.h"

namespace testsupport {

/// One call a recording script saw: the function name and its arguments as texts (numbers as integers,
/// objects as "object", nil as "nil").
struct LuaCall {
    std::string function;
    std::vector<std::string> args;
    bool operator==(const LuaCall& other) const { return function == other.function && args == other.args; }
};

inline std::ostream& operator<<(std::ostream& out, const LuaCall& call) {
    out << call.function << "(";
    for (size_t i = 0; i < call.args.size(); ++i) out << (i ? ", " : "") << call.args[i];
    return out << ")";
}

/// A temporary folder holding "Script/toLuaScript", added to the renderer's search paths, with the first
/// state's script folder pointing at it. The first Lua state is released at both ends.
///
/// Points of attention:
/// - The recorded calls live in the state: `CLua::release` forgets them.
class LuaScriptFolder {
public:
    explicit LuaScriptFolder(const char* tag = "lua") : dir_(tag) {
        CLua::release();
        savedPath_ = CLua::getScriptPath();
        CLua::setScriptPath("Script/toLuaScript");
        std::filesystem::create_directories(dir_.file("Script/toLuaScript"));
        Q7FileUtils::addSearchPath((dir_.path() + "/").c_str(), 2, 3);
    }
    ~LuaScriptFolder() {
        CLua::release();
        CLua::setScriptPath(savedPath_.c_str());
        Q7FileUtils::ClearSearchPath();
    }
    LuaScriptFolder(const LuaScriptFolder&) = delete;
    LuaScriptFolder& operator=(const LuaScriptFolder&) = delete;

    /// Writes a file of the script folder (the bytes as given).
    void write(const std::string& name, const std::string& bytes) const { writeOutside("Script/toLuaScript/" + name, bytes); }
    /// Writes a file relative to the folder itself (outside the script folder).
    void writeOutside(const std::string& name, const std::string& bytes) const {
        std::filesystem::create_directories(std::filesystem::path(dir_.file(name)).parent_path());
        std::ofstream out(dir_.file(name), std::ios::binary);
        out << bytes;
    }
    const std::string& path() const { return dir_.path(); }

    /// "luaMain.lua" and "luaCommandFunc.lua" whose hook and command functions record their calls.
    void writeRecordingScripts() const {
        write("luaMain.lua", recorder({"BeginChangeScene", "BeginEndScene", "FinishEndScene", "BeginStartScene",
                                       "FinishStartScene", "FinishChangeScene", "BegineReceive", "FinishReceive"}));
        write("luaCommandFunc.lua", recorder({"onCommandHandlerByJSON"}));
    }

    /// A chunk that defines each function as a recorder of its calls.
    static std::string recorder(const std::vector<std::string>& functions) {
        std::string chunk =
            "__calls = __calls or {}\n"
            "local function record(name) return function(...)\n"
            "  local call = {name}\n"
            "  for i = 1, select('#', ...) do\n"
            "    local v = select(i, ...)\n"
            "    if type(v) == 'number' then call[#call + 1] = string.format('%d', v)\n"
            "    elseif type(v) == 'userdata' then call[#call + 1] = 'object'\n"
            "    else call[#call + 1] = tostring(v) end\n"
            "  end\n"
            "  __calls[#__calls + 1] = call\n"
            "end end\n";
        for (const std::string& name : functions) chunk += name + " = record('" + name + "')\n";
        return chunk;
    }

    /// The calls recorded in the first state so far (none without an instance).
    static std::vector<LuaCall> calls() {
        std::vector<LuaCall> out;
        CLua* lua = CLua::getInstanceIfAny();
        lua_State* L = lua ? lua->getLuaStack() : nullptr;
        if (!L) return out;
        const int top = lua_gettop(L);
        lua_getglobal(L, "__calls");
        if (lua_istable(L, -1)) {
            for (int i = 1; i <= static_cast<int>(lua_objlen(L, -1)); ++i) {
                lua_rawgeti(L, -1, i);
                LuaCall call;
                for (int j = 1; j <= static_cast<int>(lua_objlen(L, -1)); ++j) {
                    lua_rawgeti(L, -1, j);
                    const char* text = lua_tostring(L, -1);
                    if (j == 1) call.function = text ? text : "";
                    else call.args.emplace_back(text ? std::string(text, lua_objlen(L, -1)) : "");
                    lua_pop(L, 1);
                }
                out.push_back(call);
                lua_pop(L, 1);
            }
        }
        lua_settop(L, top);
        return out;
    }
    /// Runs the text in the first state (made when missing); true on success.
    static bool run(const std::string& chunk) { return CLua::sharedClass()->executeString(chunk.c_str()) == 0; }
    /// The object pointer held by a global of the first state (a bound user value), or null.
    static void* globalObject(const char* name) {
        CLua* lua = CLua::getInstanceIfAny();
        lua_State* L = lua ? lua->getLuaStack() : nullptr;
        if (!L) return nullptr;
        lua_getglobal(L, name);
        void* object = lua_isuserdata(L, -1) ? *static_cast<void**>(lua_touserdata(L, -1)) : nullptr;
        lua_pop(L, 1);
        return object;
    }
    /// Forgets the recorded calls.
    static void clearCalls() {
        CLua* lua = CLua::getInstanceIfAny();
        if (lua && lua->getLuaStack()) lua->executeString("__calls = {}");
    }

private:
    ScopedTempDir dir_;
    std::string savedPath_;
};

}  // namespace testsupport
