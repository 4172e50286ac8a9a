// @file Tests of the second Lua state: coroutine scripts over ticks, the four CallFn forms, error texts and the
// release of retired coroutines.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

extern "C" {
#include <lua.h>
}

#include "host/engine/EngineTestHooks.h"
#include "host/engine/LuaGuard.h"
#include "host/render/Q7FileUtils.h"
#include "script/CScriptMgr.h"
#include "script/cLuaManager.h"
#include "script/cScriptSystem.h"
#include "support/LuaRaisingProxy.h"
#include "support/ScopedTempDir.h"

namespace {

// Drives the scripts of a cLuaManager from C++ and reads the effects back. Each test writes its
// Lua files into a temporary folder on the search path, creates scripts on the manager's state,
// and then starts, resumes or calls them. Every script has its own coroutine, but they share one
// set of globals, which is how the tests observe progress. Scripts normally end before the manager
// does; one test reverses that order on purpose. A second fixture checks which object the global
// pointers name when several are alive.
class cLuaManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        gfx::test::resetEngine();
        // The temporary folder has to be on the search path before any RunFile, which is given
        // bare names such as "step.lua".
        Q7FileUtils::addSearchPath((dir.path() + "/").c_str(), 2, 3);
        manager = new cLuaManager;
    }
    void TearDown() override {
        // Deleting null does nothing, so a test may delete the manager itself, provided that it
        // clears the pointer.
        delete manager;
        Q7FileUtils::ClearSearchPath();
        gfx::test::resetEngine();
    }
    void write(const std::string& name, const std::string& text) {
        // Creates missing parent folders, so that a name such as "Script/wait.lua" works as well.
        std::filesystem::create_directories(std::filesystem::path(dir.file(name)).parent_path());
        // Binary mode keeps the text byte for byte. The stream closes on return, so the script can
        // be loaded straight away.
        std::ofstream out(dir.file(name), std::ios::binary);
        out << text;
    }
    /// A global of the manager's state as a number.
    double number(const char* name) {
        lua_State* L = manager->getLuaState();
        lua_getglobal(L, name);
        // A global that was never set also reads as 0, so an expected 0 does not by itself prove
        // an assignment.
        const double value = lua_tonumber(L, -1);
        lua_pop(L, 1);
        return value;
    }

    /// Puts the thread into a table of weak values; the slot to ask `held` about.
    int watch(lua_State* thread) {
        lua_State* L = manager->getLuaState();
        // The table sits in the registry, where scripts do not see it among their globals.
        lua_getfield(L, LUA_REGISTRYINDEX, "watched");
        if (lua_isnil(L, -1)) {
            lua_pop(L, 1);
            lua_newtable(L);
            lua_newtable(L);
            // Mode "v" makes the values weak: the table does not keep a thread alive, and the
            // collector clears the slot once nothing else refers to it.
            lua_pushstring(L, "v");
            lua_setfield(L, -2, "__mode");
            lua_setmetatable(L, -2);
            // lua_setfield pops the value it stores, so a copy is stored and the table stays on
            // top, as it does when it already existed.
            lua_pushvalue(L, -1);
            lua_setfield(L, LUA_REGISTRYINDEX, "watched");
        }
        const int slot = static_cast<int>(lua_objlen(L, -1)) + 1;
        // A thread can push only itself, onto its own stack. lua_xmove then carries the value to
        // the manager's stack and leaves the thread's stack as it was, which matters for a
        // suspended coroutine.
        lua_pushthread(thread);
        lua_xmove(thread, L, 1);
        lua_rawseti(L, -2, slot);
        lua_pop(L, 1);
        return slot;
    }
    /// After a full collection: the watched thread is still referenced from somewhere else.
    bool held(int slot) {
        lua_State* L = manager->getLuaState();
        // A full cycle is needed, as a dead thread would otherwise stay in its slot until the
        // collector happened to get there.
        lua_gc(L, LUA_GCCOLLECT, 0);
        lua_getfield(L, LUA_REGISTRYINDEX, "watched");
        lua_rawgeti(L, -1, slot);
        const bool present = !lua_isnil(L, -1);
        lua_pop(L, 2);
        return present;
    }

    testsupport::ScopedTempDir dir{"lua_manager"};
    cLuaManager* manager = nullptr;
};

}  // namespace

TEST_F(cLuaManagerTest, ACoroutineScriptRunsToEachYieldAndGetsOneValueBack) {
    // Receives the delays that the script passes to PT.DELAY and PT.FIXED_DELAY, which is how the
    // test reads them.
    cScriptSystem runtime;
    write("step.lua",
          "steps = 1\n"
          "got = PT.DELAY(3)\n"
          "steps = 2\n"
          "PT.FIXED_DELAY(0.5)\n"
          "steps = 3\n");
    cLuaScriptPtr script = manager->CreateScript();
    EXPECT_EQ(script->getState(), cLuaScript::kStateCreated);
    // True although the script has got no further than its first yield: the result does not mean
    // that it finished.
    ASSERT_TRUE(script->RunFile("step.lua", true));
    EXPECT_EQ(script->getState(), cLuaScript::kStateResumed);
    EXPECT_EQ(number("steps"), 1) << "ran to the first yield";
    EXPECT_EQ(runtime.getDelayTicksForTest(), 3);

    for (int tick = 0; tick < 3; ++tick) manager->Update(20);  // ticks alone resume nothing
    // Three updates of 20 add up to 60. The requested delay was 3, yet three updates leave the
    // script suspended, because continuing it is left to an explicit Resume.
    EXPECT_EQ(script->getElapsed(), 60);
    EXPECT_EQ(number("steps"), 1);

    // The 0 passed here becomes the result of PT.DELAY inside the script and so ends up in got.
    script->Resume(0);
    EXPECT_EQ(number("steps"), 2);
    EXPECT_EQ(number("got"), 0) << "the yielding call returns the resume value";
    EXPECT_FLOAT_EQ(runtime.getFixedDelayForTest(), 0.5f);
    EXPECT_EQ(lua_gettop(script->getThread()), 1) << "one value yielded, none left over";
    script->Resume(0);
    EXPECT_EQ(number("steps"), 3);
    EXPECT_TRUE(script->isDead());
    script->Resume(0);  // a finished coroutine stays finished
    EXPECT_EQ(number("steps"), 3);
    script.reset();
}

TEST_F(cLuaManagerTest, CallFnTakesFourFormsAndTruncatesTowardZero) {
    write("main.lua",
          "function Load(uid) loaded = uid end\n"
          "function Half(x) return x / 2 end\n"
          "function Echo(x) return x end\n"
          "function Sum(...) local s = 0 for _, v in ipairs({...}) do s = s + v end return s end\n"
          "function Len(s) return #s end\n"
          "function Nothing() end\n"
          "function Text() return 'seven' end\n"
          "function Fails() error('broken') end\n");
    // RunFile executes the file's top level, which defines the functions as globals; CallFn then
    // looks them up by name.
    cLuaScriptPtr script = manager->CreateScript();
    ASSERT_TRUE(script->RunFile("main.lua", true));

    EXPECT_EQ(script->CallFn("Load", 1234), 0);
    EXPECT_EQ(number("loaded"), 1234);
    // 5 / 2 is 2.5 and gives 2, while -5 / 2 is -2.5 and gives -2. Rounding down would give -3, so
    // the negative case is the one that tells the two apart.
    EXPECT_EQ(script->CallFn("Half", 5), 2);
    EXPECT_EQ(script->CallFn("Half", -5), -2);
    EXPECT_EQ(script->CallFn("Echo", 2.7f), 2);
    EXPECT_EQ(script->CallFn("Echo", -2.7f), -2);
    const int values[] = {4, 5, 6};
    EXPECT_EQ(script->CallFn("Sum", values, 3), 15);
    // With a count of 0 no value is passed, so the loop in Sum adds nothing.
    EXPECT_EQ(script->CallFn("Sum", values, 0), 0);
    // The literal holds seven characters with a zero in the middle. Measuring it as a C string
    // would stop at 3.
    EXPECT_EQ(script->CallFn("Len", "abc\0def", 7), 7) << "the text keeps its length";
    // No result and a result that is not a number both give 0, which is no error.
    EXPECT_EQ(script->CallFn("Nothing", 1), 0);
    EXPECT_EQ(script->CallFn("Text", 1), 0);
    // Each call has to take its function, arguments and result off again, or the stack would grow
    // with every call.
    EXPECT_EQ(lua_gettop(script->getThread()), 0);

    EXPECT_EQ(script->CallFn("Missing", 1), -1);
    // rfind with position 0 can match only at the start, so this tests a prefix. "Error:" marks a
    // function that was not found, "Runtime Error:" one that was called and raised.
    EXPECT_EQ(std::string(script->getErrorText()).rfind("Error: Missing Lua:", 0), 0u) << script->getErrorText();
    EXPECT_EQ(script->CallFn("Missing", "x", 1), -1);
    EXPECT_EQ(std::string(script->getErrorText()).rfind("Error: Missing Lua:", 0), 0u);
    EXPECT_EQ(script->CallFn("Fails", 1.0f), -1);
    EXPECT_EQ(std::string(script->getErrorText()).rfind("Runtime Error: Fails Lua:", 0), 0u);
    EXPECT_NE(std::string(script->getErrorText()).find("broken"), std::string::npos);
    EXPECT_EQ(script->CallFn("Fails", values, 2), -1);
    EXPECT_EQ(std::string(script->getErrorText()).rfind("Runtime Error: Fails Lua:", 0), 0u);
    script.reset();
}

TEST_F(cLuaManagerTest, ErrorTextsOfMissingAndBrokenFilesAndTheirLength) {
    cLuaScriptPtr script = manager->CreateScript();
    EXPECT_STREQ(script->getErrorText(), "No error.\n");
    EXPECT_FALSE(script->RunFile("nothing.lua", true));
    EXPECT_STREQ(script->getErrorText(), "Syntax Error(error with no message)");
    // The failed load leaves no message or chunk on the stack, so the same script can go on to
    // load other files, as it does below.
    EXPECT_EQ(lua_gettop(script->getThread()), 0);
    write("broken.lua", "function (");
    EXPECT_FALSE(script->RunFile("broken.lua", true));
    EXPECT_EQ(std::string(script->getErrorText()).rfind("Syntax Error[string \"broken.lua\"]:1:", 0), 0u) << script->getErrorText();
    EXPECT_EQ(lua_gettop(script->getThread()), 0);

    // Level 0 makes error add no position, so the message is exactly 400 characters. Together with
    // its prefix it is cut to 255.
    write("long.lua", "function Long() error(string.rep('x', 400), 0) end");
    ASSERT_TRUE(script->RunFile("long.lua", true));
    EXPECT_EQ(script->CallFn("Long", 1), -1);
    EXPECT_EQ(std::string(script->getErrorText()).size(), 255u);
    // RunString reports a chunk that does not compile with -1 and a successful one with 0.
    EXPECT_EQ(script->RunString("x = "), -1);
    EXPECT_EQ(script->RunString("ran = 1"), 0);
    EXPECT_EQ(number("ran"), 1);
    script.reset();

    write("fails.lua", "function Later() return 5 end\nerror('at load')\n");
    cLuaScriptPtr failed = manager->CreateScript();
    // Still true, since the file was found and compiled; the error came while it ran and shows as
    // a dead coroutine. Later was defined before that point and is a global, so it can still be
    // called.
    ASSERT_TRUE(failed->RunFile("fails.lua", true));
    EXPECT_TRUE(failed->isDead());
    EXPECT_EQ(failed->CallFn("Later", 1), 5) << "a failed coroutine still offers its functions";
    failed.reset();
}

TEST_F(cLuaManagerTest, DestroyedScriptsLeaveTheListAndReleaseTheirCoroutine) {
    write("wait.lua", "PT.DELAY(1)\nfinished = 1\n");
    lua_State* L = manager->getLuaState();
    cLuaScriptPtr first = manager->CreateScript();
    cLuaScriptPtr second = manager->CreateScript();
    cLuaScriptPtr third = manager->CreateScript();
    EXPECT_EQ(lua_gettop(L), 0) << "the coroutines are kept by reference, not on the stack";
    // A new script goes to the head of the list, so the order is third, second, first.
    EXPECT_EQ(manager->getFirstScript(), third.get()) << "newest first";
    ASSERT_TRUE(second->RunFile("wait.lua", true));
    EXPECT_EQ(manager->findScript(second->getThread()), second.get());
    // Watched through a weak slot, so that watching does not keep the coroutine alive. This has to
    // happen while the script still has its thread.
    const int watched = watch(second->getThread());
    EXPECT_TRUE(held(watched)) << "a live script keeps its suspended coroutine through a full collection";

    // Kept as an address to search for; after the reset it must not be dereferenced.
    cLuaScript* gone = second.get();
    second.reset();  // suspended
    EXPECT_FALSE(held(watched)) << "the destroyed script's coroutine is collected";
    EXPECT_EQ(manager->getFirstScript(), third.get());
    // The script removed was in the middle, so its neighbours have to be joined: third now leads
    // straight to first.
    EXPECT_EQ(third->getNext(), first.get());
    manager->UnlinkScript(gone);  // absent: nothing
    EXPECT_EQ(lua_gettop(L), 0);
}

TEST_F(cLuaManagerTest, ManyLiveScriptsKeepTheirCoroutinesThroughCollections) {
    write("wait.lua", "PT.DELAY(1)\nfinished = (finished or 0) + 1\n");
    cScriptSystem runtime;
    lua_State* L = manager->getLuaState();
    std::vector<cLuaScriptPtr> scripts;
    for (int i = 0; i < 200; ++i) {
        scripts.push_back(manager->CreateScript());
        ASSERT_TRUE(scripts.back()->RunFile("wait.lua", true)) << i;
    }
    // All 200 coroutines are suspended here, and a collection would take any that the state does
    // not refer to.
    lua_gc(L, LUA_GCCOLLECT, 0);
    for (const cLuaScriptPtr& script : scripts) {
        EXPECT_EQ(manager->findScript(script->getThread()), script.get());
        // Each resumed script adds 1 to the shared global, so the total of 200 counts the
        // coroutines that really continued.
        script->Resume(0);
    }
    EXPECT_EQ(number("finished"), 200) << "every coroutine survived and ran on";
    scripts.clear();
    // Destroying the scripts must empty the manager's list, or it would keep pointers to objects
    // that are gone.
    EXPECT_EQ(manager->getFirstScript(), nullptr);
    EXPECT_EQ(lua_gettop(L), 0);
}

TEST_F(cLuaManagerTest, AScriptWithoutAStateAnswersMinusOne) {
    // Built on a null pointer, the script has no coroutine. Each call has to notice that and
    // report failure, or do nothing, instead of using the missing thread.
    cLuaScript orphan(nullptr);
    EXPECT_EQ(orphan.CallFn("Load", 1), -1);
    EXPECT_FALSE(orphan.RunFile("x.lua", true));
    orphan.Resume(0);
    EXPECT_EQ(orphan.getThread(), nullptr);
}

TEST_F(cLuaManagerTest, AStateThatClosesFirstLeavesEachScriptToItsOneOwner) {
    write("main.lua", "function Load(uid) end function Update(step) return 0 end");
    // RegisterCore is given "wait.lua" below and finds the file in the Script folder.
    write("Script/wait.lua", "PT.DELAY(1)\n");
    cScriptSystem runtime;
    // Held by pointer so that the test can choose when it ends, which is after the state has gone.
    auto tutorials = std::make_unique<CScriptMgr>();  // uses the state and the runtime that exist
    ASSERT_TRUE(tutorials->LoadScript("main.lua"));
    ASSERT_TRUE(runtime.RegisterCore("wait.lua"));
    cLuaScriptPtr own = manager->CreateScript();
    ASSERT_NE(tutorials->getMainScript(), nullptr);
    ASSERT_NE(runtime.getStepScript(), nullptr);

    delete manager;  // the state goes before the scripts' owners
    // Keeps TearDown from deleting the manager a second time.
    manager = nullptr;
    // The manager has cleared the script's thread, but the script object still exists and belongs
    // to its owner.
    EXPECT_EQ(tutorials->getMainScript()->getThread(), nullptr) << "detached";
    EXPECT_EQ(own->CallFn("Update", 1), -1) << "a detached script acts as one without a state";
    own.reset();
    tutorials.reset();  // each owner ends its script once
    // The runtime's own step script is detached too, and clearing must still drop it without a
    // state behind it.
    runtime.ScriptClear();
    EXPECT_EQ(runtime.getStepScript(), nullptr);
}

namespace {

/// Ends what a test of the script objects' registrations left, so a failed check leaves nothing behind.
class ScriptObjectViewsTest : public ::testing::Test {
protected:
    void SetUp() override { gfx::test::resetEngine(); }
    void TearDown() override {
        // Runs even when an assertion ends a test early, so the singleton does not reach the next
        // test.
        CScriptMgr::purgeSharedClass();
        gfx::test::resetEngine();
    }

    /// Two objects of T: the view names the newest live one, whichever of them ends first.
    template <class T, class View>
    static void expectNewestLiveIsCurrent(View view) {
        // Needs a start without any live object of T; one left over from elsewhere would make the
        // later comparisons meaningless.
        ASSERT_EQ(view(), nullptr);
        auto first = std::make_unique<T>();
        auto second = std::make_unique<T>();
        EXPECT_EQ(view(), second.get());
        // This step needs more than a pointer that the constructor sets and the destructor clears:
        // that would be null here, although the first object is still alive.
        second.reset();
        EXPECT_EQ(view(), first.get()) << "the earlier one takes the place again";
        second = std::make_unique<T>();
        // The reverse case: the object that ends is not the current one, so the view must not
        // change.
        first.reset();
        EXPECT_EQ(view(), second.get()) << "an older one that ends leaves the newest in place";
        second.reset();
        EXPECT_EQ(view(), nullptr);
    }
};

}  // namespace

TEST_F(ScriptObjectViewsTest, EachViewNamesTheNewestLiveObject) {
    {
        SCOPED_TRACE("runtime");
        // The view is a function and not a pointer, so that it reads the global afresh at each
        // check.
        expectNewestLiveIsCurrent<cScriptSystem>([] { return g_pScriptSystem; });
    }
    {
        SCOPED_TRACE("Lua state");
        expectNewestLiveIsCurrent<cLuaManager>([] { return cLuaManager::m_pSelfInstance; });
    }
    {
        SCOPED_TRACE("tutorial manager");
        expectNewestLiveIsCurrent<CScriptMgr>([] { return CScriptMgr::getInstance(); });
    }
}

TEST_F(ScriptObjectViewsTest, TheSingletonsManagerKeepsItsPlaceStateAndRuntimeThroughAnotherManager) {
    // No runtime or state exists yet, so this manager makes both and is responsible for ending
    // them.
    CScriptMgr* made = CScriptMgr::sharedClass();
    cScriptSystem* runtime = g_pScriptSystem;
    cLuaManager* state = cLuaManager::m_pSelfInstance;
    ASSERT_NE(runtime, nullptr);
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(made->getScriptSystem(), runtime);
    {
        // The inner block ends this manager before the checks that follow. It borrowed the
        // runtime, so its end must leave the runtime and the state alone.
        CScriptMgr other;  // a test's or an embedder's own manager
        EXPECT_EQ(CScriptMgr::getInstance(), &other);
        EXPECT_EQ(other.getScriptSystem(), runtime) << "uses the runtime that exists";
    }
    EXPECT_EQ(CScriptMgr::getInstance(), made) << "the singleton still holds the manager it made";
    EXPECT_EQ(g_pScriptSystem, runtime);
    EXPECT_EQ(cLuaManager::m_pSelfInstance, state);
    CScriptMgr::purgeSharedClass();
    EXPECT_EQ(CScriptMgr::getInstance(), nullptr);
    EXPECT_EQ(g_pScriptSystem, nullptr) << "the manager ended the runtime it made";
    EXPECT_EQ(cLuaManager::m_pSelfInstance, nullptr) << "and its state";
}

TEST_F(cLuaManagerTest, AYieldInsideACallFnFailsThereAndTheCoroutineResumesAsItWas) {
    cScriptSystem runtime;
    // Entry tries to yield the script's coroutine from inside a C++ call, which Lua does not
    // allow. Wraps yields 7 within a coroutine that it starts itself; that yield ends inside
    // Wraps, which returns the 7.
    write("step.lua",
          "function Entry() PT.DELAY(5) return 1 end\n"
          "function Wraps() return coroutine.wrap(function() coroutine.yield(7) end)() end\n"
          "steps = 1 PT.DELAY(1) steps = 2 PT.DELAY(2) steps = 3\n");
    const int values[2] = {1, 2};
    const struct {
        const char* form;
        // Each CallFn overload is wrapped in the same shape, so that the one loop below checks
        // them alike.
        std::function<int(cLuaScript&)> call;
    } rows[] = {
        {"integer", [](cLuaScript& s) { return s.CallFn("Entry", 1); }},
        {"float", [](cLuaScript& s) { return s.CallFn("Entry", 1.5f); }},
        {"list", [&values](cLuaScript& s) { return s.CallFn("Entry", values, 2); }},
        {"text", [](cLuaScript& s) { return s.CallFn("Entry", "x", 1); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.form);
        cLuaScriptPtr script = manager->CreateScript();
        ASSERT_TRUE(script->RunFile("step.lua", true));
        // Every row begins with a fresh script that runs to its first yield, which sets steps back
        // to 1 and the delay to 1.
        ASSERT_EQ(runtime.getDelayTicksForTest(), 1);
        // Suspended, then finished: neither lets a yield through.
        for (int round = 0; round < 2; ++round) {
            EXPECT_EQ(row.call(*script), -1);
            EXPECT_NE(std::string(script->getErrorText()).find("yield"), std::string::npos) << script->getErrorText();
            EXPECT_EQ(script->CallFn("Wraps", 0), 7) << "a coroutine of the script's own still yields";
            if (round == 0) {
                // PT.DELAY(5) must fail before it records its value: the delay still shows the 1
                // from the script's own yield. Resuming then continues at steps = 2 as though the
                // failed call had not happened.
                EXPECT_EQ(runtime.getDelayTicksForTest(), 1) << "the failed call did none of its work";
                script->Resume(0);
                EXPECT_EQ(number("steps"), 2);
                EXPECT_EQ(runtime.getDelayTicksForTest(), 2);
                script->Resume(0);
                EXPECT_EQ(number("steps"), 3);
                EXPECT_TRUE(script->isDead());
            }
        }
    }
}

TEST_F(cLuaManagerTest, RaisingCollectorsAndEndlessScriptsFailTheirCallAndTheStateGoesOn) {
    cScriptSystem runtime;
    gfx::LuaLimits limits;
    limits.instructions = 2000000;  // small, so that the loops end quickly
    // Set before any script runs, so that each of the runs below is under the small budget.
    gfx::setLuaLimits(manager->getLuaState(), limits);
    testsupport::registerRaisingProxy(manager->getLuaState());  // a collector that raises
    // The pause of 1 makes a new collection cycle start without waiting for memory to grow, so the
    // 2000 raising collectors come due soon. Five and Collect are defined first and remain
    // callable whatever happens later in the file.
    write("proxies.lua", "function Five() return 5 end\n"
                         "function Collect() collectgarbage('collect') return 1 end\n"
                         "hidden = pcall(function() getmetatable(newproxy(true)).__gc = function() end end) and 1 or 0\n"
                         "collectgarbage('setpause', 1)\n"
                         "for i = 1, 2000 do proxy(function() error('gc') end) end\n");
    // Big asks for 8 * 2^24 = 134217728 bytes in one string, to run into the memory limit. The
    // code after PT.DELAY catches errors with pcall in an endless loop, so a budget error that
    // pcall could swallow would not stop it.
    write("spin.lua", "function Spin() while true do end end\n"
                      "function Big() return #string.rep('xxxxxxxx', 2^24) end\n"
                      "PT.DELAY(1) while true do pcall(function() while true do end end) end");
    cLuaScriptPtr proxies = manager->CreateScript();
    ASSERT_TRUE(proxies->RunFile("proxies.lua", true));
    EXPECT_EQ(number("hidden"), 0) << "a script makes no collector of its own";
    // Each of these allocates in the state, so the collectors run and raise: the call they ran in fails.
    cLuaScriptPtr next = manager->CreateScript();
    // The result is ignored, because a raising collector may make this call fail.
    next->CallFn("Five", 0);
    // Collect returns 1 once a full collection passes without an error, and each failed attempt
    // counts. The bound lies well above the 2000 proxies and ends the test if the state does not
    // recover.
    int calls = 0;
    while (proxies->CallFn("Collect", 0) != 1 && calls < 5000) ++calls;
    EXPECT_LT(calls, 5000);
    // Creating a script allocates too, so a collector may have raised during that step and left it
    // without a thread. By now the collectors are spent, and a second attempt has to work.
    if (!next->getThread()) next = manager->CreateScript();
    ASSERT_NE(next->getThread(), nullptr);
    ASSERT_TRUE(next->RunFile("spin.lua", true));
    EXPECT_EQ(proxies->CallFn("Five", "text", 4), 5);

    EXPECT_EQ(next->CallFn("Spin", 0), -1);
    EXPECT_NE(std::string(next->getErrorText()).find("script budget exceeded"), std::string::npos);
    EXPECT_EQ(next->CallFn("Big", 0), -1);
    EXPECT_NE(std::string(next->getErrorText()).find("not enough memory"), std::string::npos);
    next->Resume(0);  // the step's loop that catches its own errors
    EXPECT_TRUE(next->isDead());
    // Five comes from the other script's file and is found through the shared globals. It also
    // shows that a script whose coroutine is dead can still make calls.
    EXPECT_EQ(next->CallFn("Five", 0), 5) << "the state goes on";
}
