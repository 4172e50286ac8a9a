// @file Tests of the script budgets against hostile scripts, each run from outside in the first state, in the
// tutorial state and as a tutorial step: the entry ends (failing when it ran past its budget), and the state's
// next entry and a game hook of that state answer as ever.
#include <gtest/gtest.h>

#include <string>

extern "C" {
#include <lua.h>
}

#include "host/HostEngineFixture.h"
#include "host/engine/LuaGuard.h"
#include "script/CLua.h"
#include "script/cLuaManager.h"
#include "script/cScriptSystem.h"
#include "support/LuaScriptFolder.h"

namespace {

/// An instruction budget smaller than the game's, so that the rows end quickly under the sanitizers, and a wall
/// time no loaded machine reaches before it (the wall time's own test is the guard's).
gfx::LuaLimits smallLimits() {
    gfx::LuaLimits limits;
    limits.instructions = 20000000;
    limits.milliseconds = 60000.0;
    return limits;
}

struct HostileScript {
    const char* name;
    const char* script;
    const char* failure;  ///< what the failed entry logs; null for a script that ends by itself
};

const char kSpent[] = "ran past its budget";

const HostileScript kHostile[] = {
    {"a tree of coroutines",
     "local function burn(d) while true do coroutine.resume(coroutine.create(burn), d + 1) end end "
     "coroutine.resume(coroutine.create(burn), 0)",
     kSpent},
    {"a finite tree of coroutines that catch their children's errors",
     "local function burn(d) for i = 1, 20 do if d < 3 then coroutine.resume(coroutine.create(burn), d + 1) "
     "else for j = 1, 200000 do end end end end burn(0)",
     kSpent},
    {"wrapped coroutines under pcall",
     "local function burn() while true do pcall(coroutine.wrap(burn)) end end burn()", kSpent},
    {"a repeated empty text", "for i = 1, 20 do string.rep('', 2^31 - 1) end", nullptr},
    {"repeated collections of a big heap",
     "local t = {} for i = 1, 500000 do t[i] = {} end for i = 1, 1000 do collectgarbage('collect') end", kSpent},
    {"insertions at the front", "local t = {} for i = 1, 5e5 do t[i] = i end for i = 1, 1e4 do table.insert(t, 1, i) end",
     kSpent},
    {"removals at the front", "local t = {} for i = 1, 5e5 do t[i] = i end for i = 1, 1e4 do table.remove(t, 1) end",
     kSpent},
    {"an insertion far below the table", "table.insert({}, -2^31, 1)", kSpent},
    {"a sort with a constant order function", "local t = {} for i = 1, 2e6 do t[i] = i end table.sort(t, getmetatable)",
     kSpent},
    {"gfind", "for x in string.gfind(('a'):rep(24), ('a*'):rep(12) .. 'b') do end", kSpent},
    {"gsub of a balance", "string.gsub(('('):rep(10^6), '%b()', '')", kSpent},
    {"find of a balance", "string.find(('('):rep(300000), '%b()')", kSpent},
    {"a back reference", "string.find(('a'):rep(30000), '(a*)%1b')", kSpent},
    {"back references", "string.find(('a'):rep(20000), '(a+)%1%1%1x')", kSpent},
    {"a back reference of anything", "string.find(('a'):rep(30000), '(.*)%1x')", kSpent},
    {"a long pattern", "string.find(('a'):rep(200000), ('a'):rep(100000) .. '.b')", kSpent},
    {"a long plain pattern", "assert(not string.find(('a'):rep(3200000), ('a'):rep(1600000) .. 'b'))", nullptr},
    {"anchored runs", "string.find(('a'):rep(30000), '^a*a*b')", kSpent},
    {"a pattern deeper than the C stack", "string.find(('a'):rep(1e5), ('a*'):rep(1e5))", "pattern too complex"},
    {"a text that compiles slowly", "loadstring('local x = ' .. ('a or '):rep(2e5) .. 'a')", kSpent},
    {"a stopped collector", "collectgarbage('stop') for i = 1, 5e5 do local t = {i} end", nullptr},
    {"garbage up to the cap", "t = {} pcall(function() for i = 1, 1e8 do t['k' .. i] = true end end) t = nil", nullptr},
    {"garbage up to the cap, the collector's threshold above it",
     "local live = {} for i = 1, 4.5e5 do live[i] = {} end collectgarbage('collect') live = nil "
     "t = {} pcall(function() for i = 1, 1e8 do t['k' .. i] = true end end) t = nil",
     nullptr},
};

class ScriptBudgetTest : public HostEngineFixture {
protected:
    void SetUp() override {
        HostEngineFixture::SetUp();
        folder.reset(new testsupport::LuaScriptFolder("budget"));
        folder->write("luaMain.lua", "function BeginChangeScene(current, target) return current + target end");
        folder->writeOutside("Script/hook.lua", "function OnChangeScene(scene) return scene + 1 end");
    }
    void TearDown() override {
        folder.reset();
        HostEngineFixture::TearDown();
    }
    /// The tutorial state's global "finished" (set by a hostile script that ran to its end).
    static double finished(cLuaManager& manager) {
        lua_State* L = manager.getLuaState();
        lua_getglobal(L, "finished");
        const double value = lua_tonumber(L, -1);
        lua_pop(L, 1);
        return value;
    }
    /// The tutorial state's next entries: a text, a script's file and a call of its hook.
    static void expectTutorialStateGoesOn(cLuaManager& manager) {
        cLuaScriptPtr next = manager.CreateScript();
        ASSERT_NE(next->getThread(), nullptr);
        EXPECT_EQ(next->RunString("after = {1, 2, 3}"), 0);
        ASSERT_TRUE(next->RunFile("Script/hook.lua", true));
        EXPECT_EQ(next->CallFn("OnChangeScene", 4), 5) << next->getErrorText();
    }

    /// The captured log lines, one a line (shown with a failed expectation).
    std::string logText() const {
        std::string text;
        for (const std::string& line : logLines) text += line + "\n";
        return text;
    }

    std::unique_ptr<testsupport::LuaScriptFolder> folder;
};

}  // namespace

TEST_F(ScriptBudgetTest, TheFirstStateEndsEachEntryAndGoesOn) {
    for (const HostileScript& row : kHostile) {
        SCOPED_TRACE(row.name);
        CLua::release();
        CLua* lua = CLua::sharedClass();
        gfx::setLuaLimits(lua->getLuaStack(), smallLimits());
        logLines.clear();
        EXPECT_EQ(lua->executeString(row.script), row.failure ? 1 : 0) << logText();
        if (row.failure) {
            EXPECT_TRUE(logged(row.failure)) << logText();
        }
        EXPECT_EQ(lua->executeString("after = {1, 2, 3} for i = 1, 1000 do after[i] = i end"), 0);
        LuaValue result;
        EXPECT_EQ(lua->callLuaFuncByFile("luaMain.lua", "BeginChangeScene", result,
                                         {LuaValue::intValueOf(2), LuaValue::intValueOf(3)}),
                  1);
        EXPECT_EQ(result.floatValue, 5.0);
    }
}

TEST_F(ScriptBudgetTest, TheTutorialStateEndsEachEntryAndGoesOn) {
    for (const HostileScript& row : kHostile) {
        SCOPED_TRACE(row.name);
        cLuaManager manager;
        gfx::setLuaLimits(manager.getLuaState(), smallLimits());
        cLuaScriptPtr script = manager.CreateScript();
        logLines.clear();
        EXPECT_EQ(script->RunString((std::string("finished = 0 ") + row.script + " finished = 1").c_str()), 0);
        EXPECT_EQ(finished(manager) == 1, row.failure == nullptr) << logText();
        if (row.failure) {
            EXPECT_TRUE(logged(row.failure)) << logText();
        }
        expectTutorialStateGoesOn(manager);
    }
}

TEST_F(ScriptBudgetTest, AStepEndsOnItsTickAndTheNextStepRuns) {
    for (const HostileScript& row : kHostile) {
        SCOPED_TRACE(row.name);
        folder->writeOutside("Script/hostile.lua", std::string("finished = 0 PT.DELAY(1) ") + row.script +
                                                       " finished = 1");
        cLuaManager manager;
        gfx::setLuaLimits(manager.getLuaState(), smallLimits());
        cScriptSystem runtime;
        ASSERT_TRUE(runtime.RegisterCore("hostile.lua"));
        logLines.clear();
        runtime.Update(1, 0.033f);  // the tick that resumes the step
        ASSERT_NE(runtime.getStepScript(), nullptr);
        EXPECT_TRUE(runtime.getStepScript()->isDead());
        EXPECT_EQ(finished(manager) == 1, row.failure == nullptr) << logText();
        if (row.failure) {
            EXPECT_TRUE(logged(row.failure)) << logText();
        }
        ASSERT_TRUE(runtime.RegisterCore("hook.lua"));
        EXPECT_EQ(runtime.getStepScript()->CallFn("OnChangeScene", 4), 5);
        expectTutorialStateGoesOn(manager);
    }
}
