// @file Hostile arguments in the first Lua state: every bound call checks all its arguments before it converts
// any (tables are read raw, so no script code runs in the middle of a call), every object place is class-checked,
// a function-typed place takes nil or a Lua function, never an object's bytes, and nothing a call makes is lost
// when the state's memory runs out in the middle of it.
#include <gtest/gtest.h>

#include <string>

#include "FirstStateFixture.h"
#include "host/engine/LuaGuard.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVITH_TEST_LEAKS 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ORVITH_TEST_LEAKS 1
#endif
#ifdef ORVITH_TEST_LEAKS
#include <sanitizer/lsan_interface.h>
#endif

namespace {

using CheckedCallsTest = FirstStateFixture;

/// A table that stands for `value` only to a reader that runs script code: its ".c_instance" comes from its
/// metatable, which ends `victim` first and counts the reads.
const char* const kEvilTable =
    "reads = 0\n"
    "local function evil(victim, value)\n"
    "  return setmetatable({}, {__index = function(t, k)\n"
    "    reads = reads + 1\n"
    "    if k == '.c_instance' then victim:delete() return value end\n"
    "  end})\n"
    "end\n";

}  // namespace

TEST_F(CheckedCallsTest, NoCheckOfAnArgumentRunsScriptCode) {
    const struct {
        const char* call;     ///< `victim` was made by the script, `value` is an object to hand
        const char* refused;  ///< a fragment of the error ("" when the call runs)
    } cases[] = {
        // a variable's setter took self before it checked the value
        {"victim.UI = evil(victim, value)", "an object is expected, got table"},
        // an overload test of a reference form (tolua++'s read the instance through the metatable), then the
        // first form, which takes the table as no 64-bit amount
        {"victim:hasCurrency(evil(victim, Currency:new_local()))", "an object is expected, got no value"},
        // a number array: its elements were read through the metatable
        {"CQ7GLGfxV3:new_local():MultMatrixf(evil(victim, value))", ""},
        // a pointer place of a free function's overload test, then of its first form (no object: null)
        {"IsStructSame(evil(victim, value), evil(victim, value))", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        EXPECT_EQ(run(std::string(kEvilTable) + "victim = cPlayer:new()\nvalue = cPlayer:new_local().UI\n"
                      "local ok, message = pcall(function() " + c.call + " end)\n"
                      "if reads ~= 0 then fail('the metatable ran ' .. reads .. ' times') return end\n"
                      "if ok ~= (" + (*c.refused ? "false" : "true") + ") then fail(message) return end\n"
                      "if not ok and not message:find('" + c.refused + "', 1, true) then fail(message) return end\n"
                      "victim:delete()"),
                  "");
    }
    // The instance a table stands for is its own raw field.
    EXPECT_EQ(run("local victim = cPlayer:new()\nlocal record = cPlayer:new_local().UI\nrecord.Greeting = 'hi'\n"
                  "victim.UI = {['.c_instance'] = record}\n"
                  "if victim.UI.Greeting ~= 'hi' then fail(victim.UI.Greeting) end\nvictim:delete()"),
              "");
}

TEST_F(CheckedCallsTest, AFunctionTypedParameterTakesNilOrALuaFunctionNeverAnObjectsBytes) {
    // The record's bytes would have been read as a callback: the game would call an address the script chose.
    EXPECT_EQ(run("local r = ACTIVE_SKILL_INFO:new_local()\nr.iLimitSkill_RemainCount = 1094795585\n"
                  "r.iLimitSkill_MaxCount = 0\nlocal p = cProfileScene:node()\n"
                  "local ok, message = pcall(p.initWithItemInfo, p, 1, 1, p, r)\n"
                  "if ok or not message:find('argument #5: nil expected, got userdata', 1, true) then fail(message) end\n"
                  "p:initWithItemInfo(1, 1, p, nil)\np:initWithItemInfo(1, 1, p)"),
              "");
    const struct {
        const char* call;
        const char* refused;  ///< "" when the call runs
    } cases[] = {
        // a command callback (its arguments are objects): nil only
        {"p:initWithItemInfo(1, 1, p, function() end)", "argument #5: nil expected, got function"},
        // a callback of no arguments: a Lua function or nil
        {"cPlayBar:checkHurdle(function() end)", ""},
        {"cPlayBar:checkHurdle(p)", "argument #2: a function or nil expected, got userdata"},
        // a menu handler (a member function of the game): nil only, even a genuine one
        {"CCQ7MenuItemSprite:new_local():initWithSheetOfFile('none.q7spr', 0, 1, 1, p, p)",
         "argument #7: nil expected, got userdata"},
        // a record by value: its own class only
        {"p:updateSize(cUtil:getNodeCenterPosition(p), true)", "gfx::Size expected, got gfx::Vec2"},
        {"p:updateSize(cUtil:itemContentSize(p), true)", ""},
        // a 64-bit member: a number or an "__int64", not another object's bytes
        {"cPlayer:new_local().UI.DailyItemReceiveTime = p", "__int64 expected, got cProfileScene"},
        {"cPlayer:new_local().UI.DailyItemReceiveTime = 5", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        EXPECT_EQ(run(std::string("local p = cProfileScene:node()\nlocal ok, message = pcall(function() ") + c.call +
                      " end)\n"
                      "if ok ~= (" + (*c.refused ? "false" : "true") + ") then fail(message) return end\n"
                      "if not ok and not message:find('" + c.refused + "', 1, true) then fail(message) end"),
                  "");
    }
}

TEST_F(CheckedCallsTest, NothingACallMakesIsLostWhenTheStateRunsOutOfMemoryInTheMiddle) {
    lua_State* L = lua->getLuaStack();
    ASSERT_EQ(run("long = ('x'):rep(100)\nscenes = cSceneManager:new_local()\nnode = cProfileScene:node()\n"
                  "json = cJSON_CreateObject()\n"
                  "calls = {\n"
                  "  function() return CCScrollText.Option:new_local() end,\n"  // constructors Lua owns
                  "  function() return MoneyInfo:new_local() end,\n"
                  "  function() return STRINGUTIL.replace(long, 'x', long) end,\n"  // texts in and out
                  "  function() return cUtil:itemContentSize(node) end,\n"  // a copy of a value result
                  "  function() return cJSON_CreateObject() end,\n"  // a node the script owns
                  "  function() return cJSON_Print(json) end,\n"  // a text the printer allocates
                  "  function() scenes:insertChangeMyInfoCallback(node, function() end) end,\n"  // a callback
                  "}\n"
                  "failed, done = 0, 0\n"
                  "function round()\n"
                  "  chain = chain[1]\n"
                  "  for _, call in ipairs(calls) do\n"
                  "    if pcall(call) then done = done + 1 else failed = failed + 1 end\n"
                  "  end\n"
                  "  return 1\n"
                  "end"),
              "");
    // The state is filled to its cap with a chain of small tables, then given back one link at a time: each call
    // runs out of memory at another step of its work. (Each round is an entry of its own, collected from outside:
    // a script's collection costs its entry's budget, and a chunk would need memory to compile.)
    lua_gc(L, LUA_GCCOLLECT, 0);
    const gfx::LuaLimits before = gfx::luaLimits(L);
    gfx::LuaLimits tight = before;
    tight.memoryBytes = gfx::luaBytesInUse(L) + (256 << 10);
    gfx::setLuaLimits(L, tight);
    EXPECT_EQ(run("chain = nil\npcall(function() while true do chain = {chain} end end)"), "");
    for (int round = 0; round < 120; ++round) {
        lua_gc(L, LUA_GCCOLLECT, 0);
        lua->executeFunction("round", {});  // (a round that cannot even start counts nothing)
    }
    lua_pushnil(L);
    lua_setglobal(L, "chain");
    gfx::setLuaLimits(L, before);
    EXPECT_EQ(run("collectgarbage()\nif failed == 0 or done == 0 then fail(failed .. ' failed, ' .. done .. ' done') end"),
              "")
        << "the calls ran out of memory at some steps and went through at others";
    lua_gc(L, LUA_GCCOLLECT, 0);
#ifdef ORVITH_TEST_LEAKS
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0) << "a call lost what it made (see the leak report above)";
#endif
}

TEST_F(CheckedCallsTest, ObjectsMadeInAFreshStateAtItsCapAreEndedAndTheStateClosesThere) {
    CLua::release();  // a state whose binding has made nothing yet
    lua = CLua::sharedClass();
    lua_State* L = lua->getLuaStack();
    lua_gc(L, LUA_GCCOLLECT, 0);
    gfx::LuaLimits tight = gfx::luaLimits(L);
    tight.memoryBytes = gfx::luaBytesInUse(L) + (256 << 10);
    gfx::setLuaLimits(L, tight);
    // The first objects the binding makes are made at the cap; the state is closed there, its collectors run.
    EXPECT_EQ(run("chain = nil\npcall(function() while true do chain = {chain} end end)\n"
                  "for i = 1, 20 do\n"
                  "  pcall(CCScrollText.Option.new_local, CCScrollText.Option)\n  pcall(MoneyInfo.new_local, MoneyInfo)\n"
                  "  if i % 5 == 0 then chain = chain[1] end\n"
                  "end"),
              "");
    CLua::release();
    lua = nullptr;
#ifdef ORVITH_TEST_LEAKS
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0) << "an object made at the cap was lost (see the leak report above)";
#endif
}
