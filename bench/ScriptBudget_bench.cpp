// @file Benchmarks of the script budgets: the wall time of ordinary script work in both Lua states (what the
// budgets must leave as it was), and one run of each hostile script in the first state, the tutorial state and
// as a tutorial step (how long the entry took, and whether it and the state's next entries answered as they
// should). The hostile runs are single iterations: pick them with --benchmark_filter=Hostile/<case>.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "BenchFolder.h"
#include "host/engine/EngineTestHooks.h"
#include "host/render/Q7FileUtils.h"
#include "script/CLua.h"
#include "script/cLuaManager.h"
#include "script/cScriptSystem.h"

namespace {

/// Ordinary work of the package's scripts: texts cut, searched and rebuilt, lists filled, sorted and joined,
/// coroutines resumed.
const char kOrdinaryWork[] =
    "local words = {} "
    "for i = 1, 200 do words[#words + 1] = 'item' .. i .. ' = ' .. (i * 7) % 13 end "
    "local text = table.concat(words, ', ') "
    "local count = 0 "
    "for key, value in string.gmatch(text, '(%w+) = (%d+)') do count = count + #key + tonumber(value) end "
    "local replaced = string.gsub(text, '%s*=%s*', ':') "
    "assert(string.find(replaced, 'item17:', 1, true)) "
    "assert(string.match('  Hello ##TUTORIAL_USER_NAME##!  ', '^%s*(.-)%s*$')) "
    "table.sort(words, function(a, b) return #a < #b or (#a == #b and a < b) end) "
    "table.insert(words, 1, 'first') table.remove(words) "
    "local co = coroutine.wrap(function() for i = 1, 50 do coroutine.yield(i) end end) "
    "for i = 1, 50 do count = count + co() end "
    "result = count + #string.format('%5.2f %s %d', 1.5, 'x', 3) + #string.rep('ab', 10)";

/// A folder of script files on the renderer's search paths: the first state's "luaMain.lua" and the tutorial
/// steps; removed at the end.
class ScriptFolder {
public:
    ScriptFolder() : dir_(benchsupport::HostFolder("script_budget")) {
        gfx::test::resetEngine();
        CLua::release();
        CLua::setScriptPath("Script/toLuaScript");
        write("Script/toLuaScript/luaMain.lua", "function BeginChangeScene(a, b) return 1 end");
        Q7FileUtils::addSearchPath((dir_ + "/").c_str(), 2, 3);
    }
    ~ScriptFolder() {
        CLua::release();
        Q7FileUtils::ClearSearchPath();
        gfx::test::resetEngine();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    void write(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories(std::filesystem::path(dir_ + "/" + name).parent_path());
        std::ofstream(dir_ + "/" + name, std::ios::binary) << text;
    }

private:
    std::string dir_;
};

/// Per iteration: the ordinary work as one text entry of the first state.
void BM_OrdinaryScriptFirstState(benchmark::State& state) {
    ScriptFolder folder;
    CLua* lua = CLua::sharedClass();
    for (auto _ : state) {
        if (lua->executeString(kOrdinaryWork) != 0) {
            state.SkipWithError("the ordinary work failed");
            break;
        }
    }
}
BENCHMARK(BM_OrdinaryScriptFirstState)->Unit(benchmark::kMicrosecond);

/// Per iteration: a tutorial state made, a step that does the ordinary work between two waits run to its end
/// over three ticks of the runtime, and the state closed.
void BM_TutorialStep(benchmark::State& state) {
    ScriptFolder folder;
    folder.write("Script/work.lua", std::string("PT.DELAY(1) ") + kOrdinaryWork + " PT.DELAY(1) done = 1");
    for (auto _ : state) {
        cLuaManager manager;
        cScriptSystem runtime;
        if (!runtime.RegisterCore("work.lua")) {
            state.SkipWithError("the step did not start");
            break;
        }
        for (int tick = 0; tick < 3; ++tick) runtime.Update(1, 0.033f);
        if (!runtime.getStepScript() || !runtime.getStepScript()->isDead()) {
            state.SkipWithError("the step did not end");
            break;
        }
    }
}
BENCHMARK(BM_TutorialStep)->Unit(benchmark::kMicrosecond);

/// The hostile scripts, each one entry from outside.
struct HostileCase {
    const char* name;
    const char* script;
};
const HostileCase kHostile[] = {
    {"CoroutineTree",
     "local function burn(d) while true do coroutine.resume(coroutine.create(burn), d + 1) end end "
     "coroutine.resume(coroutine.create(burn), 0)"},
    {"FiniteCoroutineTree",
     "local function burn(d) for i = 1, 20 do if d < 3 then coroutine.resume(coroutine.create(burn), d + 1) "
     "else for j = 1, 200000 do end end end end burn(0)"},
    {"RepEmpty", "for i = 1, 20 do string.rep('', 2^31 - 1) end"},
    {"CollectBigHeap",
     "local t = {} for i = 1, 500000 do t[i] = {} end for i = 1, 1000 do collectgarbage('collect') end"},
    {"InsertFront", "local t = {} for i = 1, 2e6 do t[i] = i end for i = 1, 1e4 do table.insert(t, 1, i) end"},
    {"RemoveFront", "local t = {} for i = 1, 2e6 do t[i] = i end for i = 1, 1e4 do table.remove(t, 1) end"},
    {"InsertFarBelow", "table.insert({}, -2^31, 1)"},
    {"Gfind", "for x in string.gfind(('a'):rep(24), ('a*'):rep(12) .. 'b') do end"},
    {"GsubBalance", "string.gsub(('('):rep(10^6), '%b()', '')"},
    {"FindBalance", "string.find(('('):rep(300000), '%b()')"},
    {"BackReference", "string.find(('a'):rep(30000), '(a*)%1b')"},
    {"BackReferences", "string.find(('a'):rep(20000), '(a+)%1%1%1x')"},
    {"BackReferenceAny", "string.find(('a'):rep(30000), '(.*)%1x')"},
    {"LongPattern", "string.find(('a'):rep(200000), ('a'):rep(100000) .. '.b')"},
    {"PlainFind", "string.find(('a'):rep(3200000), ('a'):rep(1600000) .. 'b')"},
    {"AnchoredRuns", "string.find(('a'):rep(30000), '^a*a*b')"},
    {"SortConstantComparator",
     "local t = {} for i = 1, 2e6 do t[i] = i end table.sort(t, getmetatable)"},
    {"OrChainCompile", "loadstring('local x = ' .. ('a or '):rep(2e5) .. 'a')"},
    {"CollectorStopped", "collectgarbage('stop') for i = 1, 3e6 do local t = {i} end"},
    {"GarbageAtCap", "t = {} pcall(function() for i = 1, 1e8 do t['k' .. i] = true end end) t = nil"},
    {"GarbageAboveThreshold",
     "local live = {} for i = 1, 4.5e5 do live[i] = {} end collectgarbage('collect') live = nil "
     "t = {} pcall(function() for i = 1, 1e8 do t['k' .. i] = true end end) t = nil"},
};

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Reports one hostile run: its seconds, whether the entry failed (1) and whether the state's next entry and
/// a hook answered as they should (1).
void report(benchmark::State& state, double seconds, bool failed, bool recovered) {
    state.counters["seconds"] = seconds;
    state.counters["entry_failed"] = failed ? 1 : 0;
    state.counters["next_ok"] = recovered ? 1 : 0;
}

void runFirstState(benchmark::State& state, const HostileCase& hostile) {
    ScriptFolder folder;
    CLua* lua = CLua::sharedClass();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const bool failed = lua->executeString(hostile.script) != 0;
        const double seconds = secondsSince(start);
        const bool recovered = lua->executeString("after = {1, 2, 3}") == 0 &&
                               lua->callLuaFuncByFile("luaMain.lua", "BeginChangeScene", {}) == 1;
        report(state, seconds, failed, recovered);
    }
}

/// The tutorial state's global "finished" (set by a hostile script that ran to its end).
double finished(cLuaManager& manager) {
    lua_State* L = manager.getLuaState();
    lua_getglobal(L, "finished");
    const double value = lua_tonumber(L, -1);
    lua_pop(L, 1);
    return value;
}

void runTutorialState(benchmark::State& state, const HostileCase& hostile) {
    ScriptFolder folder;
    folder.write("Script/hook.lua", "function OnChangeScene(scene) return scene + 1 end");
    cLuaManager manager;
    cLuaScriptPtr script = manager.CreateScript();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        script->RunString("finished = 0");
        script->RunString((std::string(hostile.script) + " finished = 1").c_str());
        const double seconds = secondsSince(start);
        const bool failed = finished(manager) != 1;
        cLuaScriptPtr next = manager.CreateScript();
        const bool recovered = next->RunString("after = {1, 2, 3}") == 0 && next->RunFile("Script/hook.lua", true) &&
                               next->CallFn("OnChangeScene", 4) == 5;
        report(state, seconds, failed, recovered);
    }
}

void runStep(benchmark::State& state, const HostileCase& hostile) {
    ScriptFolder folder;
    folder.write("Script/hostile.lua", std::string("finished = 0 PT.DELAY(1) ") + hostile.script + " finished = 1");
    folder.write("Script/next.lua", "function OnChangeScene(scene) return scene + 1 end PT.DELAY(1) after = 1");
    cLuaManager manager;
    cScriptSystem runtime;
    for (auto _ : state) {
        if (!runtime.RegisterCore("hostile.lua")) {
            state.SkipWithError("the step did not start");
            break;
        }
        const auto start = std::chrono::steady_clock::now();
        runtime.Update(1, 0.033f);  // the tick that resumes the step
        const double seconds = secondsSince(start);
        const bool failed = finished(manager) != 1;
        const bool recovered = runtime.RegisterCore("next.lua") &&
                               runtime.getStepScript()->CallFn("OnChangeScene", 4) == 5;
        report(state, seconds, failed, recovered);
    }
}

const bool kRegistered = [] {
    const struct {
        const char* form;
        void (*run)(benchmark::State&, const HostileCase&);
    } forms[] = {{"FirstState", &runFirstState}, {"TutorialState", &runTutorialState}, {"Step", &runStep}};
    for (const HostileCase& hostile : kHostile) {
        for (const auto& form : forms) {
            const std::string name = std::string("Hostile/") + hostile.name + "/" + form.form;
            benchmark::RegisterBenchmark(name.c_str(), [&hostile, run = form.run](benchmark::State& state) {
                run(state, hostile);
            })->Iterations(1)->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}();

}  // namespace
