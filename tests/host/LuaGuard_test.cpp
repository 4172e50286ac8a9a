// @file Tests of the guarded Lua states through the engine's Lua engine: protected entries, the entry budget (count
// and wall time), the memory cap, and a close that waits for the calls into the state.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "host/engine/EngineLog.h"
#include "host/engine/LuaEngine.h"
#include "host/engine/LuaGuard.h"
#include "support/LuaRaisingProxy.h"

namespace {

/// A bare engine over a guarded state with every standard library.
class LuaGuardTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine.init(nullptr));
        ASSERT_TRUE(gfx::isGuardedState(engine.getLuaStack()));
        gfx::startLogCapture();
    }
    void TearDown() override { gfx::stopLogCapture(); }

    /// The global as a number (0 when it is none), read inside a protected call.
    double number(const char* name) {
        double value = 0;
        gfx::LuaEntry entry(engine.getLuaStack(), "test read");
        entry.run([name, &value](lua_State* L) {
            lua_getglobal(L, name);
            value = lua_tonumber(L, -1);
        });
        return value;
    }
    /// The captured log lines, one a line.
    static std::string capturedText() {
        std::string text;
        for (const std::string& line : gfx::capturedLogLines()) text += line + "\n";
        return text;
    }
    /// True when a captured log line holds `text`.
    static bool logged(const std::string& text) {
        for (const std::string& line : gfx::capturedLogLines())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    gfx::LuaEngine engine;
};

}  // namespace

TEST_F(LuaGuardTest, ARaisingLookUpOrCollectorFailsItsCallAndTheStateGoesOn) {
    lua_State* L = engine.getLuaStack();
    ASSERT_EQ(engine.executeString("function Five() return 5 end "
                                   "setmetatable(_G, {__index = function(t, k) error('no global ' .. k) end})"),
              0);
    EXPECT_EQ(engine.executeGlobalFunction("BeginChangeScene"), 0) << "a raising look-up of a missing hook";
    EXPECT_TRUE(logged("no global BeginChangeScene"));
    EXPECT_EQ(engine.executeGlobalFunction("Five"), 5);

    EXPECT_EQ(engine.executeString("setmetatable(_G, nil) getmetatable(newproxy(true)).__gc = function() end"), 1)
        << "a script reaches no collector of its own";
    // Collectors that raise (as a bound class's could), 2,000 of them collected at every step.
    testsupport::registerRaisingProxy(L);
    engine.executeString("collectgarbage('setpause', 1) for i = 1, 2000 do proxy(function() error('gc') end) end");
    // Each of these allocates and so may run the collectors: a collector that raises fails the call it ran in.
    lua_pushcfunction(L, [](lua_State*) { return 0; });
    engine.refFunction(-1);
    lua_pop(L, 1);
    engine.executeString("made = {}");
    engine.executeGlobalFunction("Five");
    int calls = 0;
    while (engine.executeString("collectgarbage('collect')") != 0 && calls < 5000) ++calls;
    EXPECT_GT(calls, 0);
    EXPECT_LT(calls, 5000) << "each failure ends one collector";
    EXPECT_TRUE(logged("error('gc')") || logged(": gc"));
    EXPECT_EQ(engine.executeGlobalFunction("Five"), 5);
    EXPECT_EQ(lua_gettop(L), 0);
}

TEST_F(LuaGuardTest, AnEntryPastItsBudgetFailsWhateverTheScriptCatches) {
    const struct {
        const char* script;
        gfx::LuaLimits limits;
        const char* reason;
    } rows[] = {
        {"while true do end", {gfx::LuaLimits().memoryBytes, 1000000, 60000.0}, "instructions"},
        {"while true do pcall(function() while true do end end) end", {gfx::LuaLimits().memoryBytes, 1000000, 60000.0},
         "instructions"},
        {"while true do xpcall(function() while true do end end, function() while true do end end) end",
         {gfx::LuaLimits().memoryBytes, 1000000, 60000.0}, "instructions"},
        {"local co = coroutine.wrap(function() while true do end end) while true do pcall(co) end",
         {gfx::LuaLimits().memoryBytes, 1000000, 60000.0}, "instructions"},
        {"while true do end", {gfx::LuaLimits().memoryBytes, 1000000000000LL, 1.0}, "wall time"},
        // Coroutines that catch their children's errors: none runs on once the budget is spent.
        {"local function burn(d) for i = 1, 20 do if d < 3 then coroutine.resume(coroutine.create(burn), d + 1) "
         "else for j = 1, 200000 do end end end end burn(0)",
         {gfx::LuaLimits().memoryBytes, 1000000, 60000.0}, "instructions"},
        {"local function burn(d) while true do pcall(coroutine.wrap(burn), d + 1) end end burn(0)",
         {gfx::LuaLimits().memoryBytes, 1000000, 60000.0}, "instructions"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.script);
        gfx::setLuaLimits(engine.getLuaStack(), row.limits);
        gfx::startLogCapture();
        EXPECT_EQ(engine.executeString(row.script), 1);
        EXPECT_TRUE(logged(std::string("past its budget (") + row.reason));
        EXPECT_TRUE(logged("script budget exceeded"));
        // The next entry has a budget of its own.
        EXPECT_EQ(engine.executeString("n = 0 for i = 1, 1000 do n = n + i end"), 0);
        EXPECT_EQ(number("n"), 500500);
    }
}

TEST_F(LuaGuardTest, TheWallTimeStopsLongCCallsBetweenTwoCountsOfTheHook) {
    // A C function that runs 100 ms: a thousand calls between two counts of the hook would run 100 s.
    lua_register(engine.getLuaStack(), "spin", [](lua_State*) -> int {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
        while (std::chrono::steady_clock::now() < end) {
        }
        return 0;
    });
    gfx::setLuaLimits(engine.getLuaStack(), {gfx::LuaLimits().memoryBytes, 1000000000000LL, 300.0});
    for (const char* script : {"while true do spin() end", "coroutine.wrap(function() while true do spin() end end)()",
                               "local co = coroutine.create(function() while true do pcall(spin) end end) "
                               "while true do coroutine.resume(co) end"}) {
        SCOPED_TRACE(script);
        gfx::startLogCapture();
        EXPECT_EQ(engine.executeString(script), 1);
        EXPECT_TRUE(logged("past its budget (wall time"));
        EXPECT_EQ(engine.executeString("n = 0 for i = 1, 1000 do n = n + i end"), 0);
        EXPECT_EQ(number("n"), 500500);
    }
    EXPECT_EQ(engine.executeString("spin()"), 0) << "one call within the wall time";
}

TEST_F(LuaGuardTest, ScriptsCollectButCannotStopOrRetuneTheCollector) {
    lua_State* L = engine.getLuaStack();
    gfx::setLuaLimits(L, {std::size_t(16) << 20, gfx::LuaLimits().instructions, gfx::LuaLimits().milliseconds});
    ASSERT_EQ(engine.executeString("stopped = collectgarbage('stop') restarted = collectgarbage('restart') "
                                   "pause = collectgarbage('setpause', 1) pause2 = collectgarbage('setpause', 1) "
                                   "stepmul = collectgarbage('setstepmul', 1e6) stepmul2 = collectgarbage('setstepmul') "
                                   "collectgarbage('stop') "
                                   "for i = 1, 1e6 do local t = {i} end "  // 56 MB of garbage: collected as it goes
                                   "count = collectgarbage('count') collected = collectgarbage('collect') "
                                   "stepped = collectgarbage('step') and 1 or 0"),
              0);
    EXPECT_EQ(number("stopped"), 0);
    EXPECT_EQ(number("pause"), 200);
    EXPECT_EQ(number("pause2"), 200) << "the pause stays";
    EXPECT_EQ(number("stepmul2"), 200);
    EXPECT_GT(number("count"), 0);
    EXPECT_EQ(number("collected"), 0);
    EXPECT_EQ(engine.executeString("collectgarbage('other')"), 1);
    EXPECT_TRUE(logged("invalid option 'other'"));

    // One entry fills the state with garbage a pcall hides, after a collection that set the collector's next
    // start above the cap; the next entries run.
    EXPECT_EQ(engine.executeString("local live = {} for i = 1, 1.2e5 do live[i] = {} end collectgarbage('collect') "
                                   "live = nil t = {} "
                                   "pcall(function() for i = 1, 1e8 do t['k' .. i] = true end end) t = nil"),
              0)
        << capturedText();
    EXPECT_TRUE(logged("memory cap of 16777216 bytes"));
    EXPECT_LT(gfx::luaBytesInUse(L), std::size_t(4) << 20) << "collected after the entry";
    EXPECT_EQ(engine.executeString("after = {} for i = 1, 1000 do after[i] = {i} end n = #after"), 0);
    EXPECT_EQ(number("n"), 1000);
}

TEST_F(LuaGuardTest, AllocationsPastTheCapFailAsOutOfMemoryAndTheMemoryComesBack) {
    lua_State* L = engine.getLuaStack();
    EXPECT_EQ(gfx::luaLimits(L).memoryBytes, std::size_t(64) << 20);
    EXPECT_EQ(engine.executeString("big = string.rep('xxxxxxxx', 2^24)"), 1) << "128 MB";
    EXPECT_TRUE(logged("memory cap of 67108864 bytes"));
    EXPECT_TRUE(logged("not enough memory"));
    EXPECT_EQ(engine.executeString("t = {} for i = 1, 1e9 do t[i] = i end"), 1) << "a table that grows for ever";
    EXPECT_EQ(engine.executeString("t = nil collectgarbage('collect')"), 0);
    EXPECT_LT(gfx::luaBytesInUse(L), std::size_t(8) << 20) << "the memory is given back";
    EXPECT_EQ(engine.executeString("ok = #string.rep('x', 2^20)"), 0) << "a megabyte still fits";
    EXPECT_EQ(number("ok"), 1 << 20);
}

TEST_F(LuaGuardTest, BlocksKeepTheirBytesAsTheyGrowAndShrinkAcrossEverySize) {
    // A table's array part grows from one slot to a thousand and shrinks again at a rehash (small blocks of
    // several sizes, the border to large ones, large ones); strings of 1 to 600 bytes; all of it read back.
    ASSERT_EQ(engine.executeString("local t, ok = {}, true "
                                   "for i = 1, 1000 do t[i] = i * 3 end "
                                   "for i = 1000, 9, -1 do t[i] = nil end "
                                   "for k = 1, 40 do t['k' .. k] = k end "
                                   "for i = 1, 8 do ok = ok and t[i] == i * 3 end "
                                   "for k = 1, 40 do ok = ok and t['k' .. k] == k end "
                                   "local texts = {} "
                                   "for n = 1, 600 do texts[n] = string.rep(string.char(65 + n % 26), n) end "
                                   "for n = 1, 600 do ok = ok and #texts[n] == n and texts[n]:byte(n) == 65 + n % 26 end "
                                   "same = ok and 1 or 0"),
              0);
    EXPECT_EQ(number("same"), 1);
    EXPECT_EQ(engine.executeString("collectgarbage('collect') same = #string.rep('y', 300)"), 0);
    EXPECT_EQ(number("same"), 300) << "freed blocks are taken again";
}

TEST_F(LuaGuardTest, AStateClosedInsideAnEntryClosesWhenTheLastEntryReturns) {
    static gfx::LuaEngine* s_inner = nullptr;
    static int s_closed = 0;
    lua_State* L = engine.getLuaStack();
    // A second engine whose state the script ends from inside a call into it.
    s_inner = new gfx::LuaEngine;
    ASSERT_TRUE(s_inner->init(nullptr));
    lua_State* inner = s_inner->getLuaStack();
    lua_pushcfunction(inner, [](lua_State*) -> int {
        gfx::whenIdle(s_inner->getLuaStack(), [] {
            delete s_inner;
            s_inner = nullptr;
            ++s_closed;
        });
        return 0;
    });
    lua_setglobal(inner, "finish");
    ASSERT_EQ(s_inner->executeString("function Run() finish() local t = {} for i = 1, 100 do t[i] = {} end "
                                     "collectgarbage('collect') return #t end"),
              0);
    EXPECT_FALSE(gfx::isInEntry(inner));
    EXPECT_EQ(s_inner->executeGlobalFunction("Run"), 100) << "the state lived to the end of the call";
    EXPECT_EQ(s_closed, 1);
    EXPECT_EQ(s_inner, nullptr);
    EXPECT_FALSE(gfx::isInEntry(L));
}
