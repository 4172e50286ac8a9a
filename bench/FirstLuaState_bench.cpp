// @file Benchmark of the first Lua state: its build (the libraries, the game's binding and its lock-down) and
// its release, as a scene change builds it and the end of the patch scene builds it again.
#include <benchmark/benchmark.h>

#include "host/engine/EngineTestHooks.h"
#include "script/CLua.h"

namespace {

/// Per iteration: CLua::sharedClass() builds the first state, CLua::release() closes it.
void BM_FirstLuaState(benchmark::State& state) {
    gfx::test::resetEngine();
    CLua::release();
    for (auto _ : state) {
        CLua* lua = CLua::sharedClass();
        if (!lua || !lua->getLuaStack()) {
            state.SkipWithError("the first Lua state was not built");
            break;
        }
        CLua::release();
    }
    CLua::release();
    gfx::test::resetEngine();
}
BENCHMARK(BM_FirstLuaState)->Unit(benchmark::kMillisecond);

}  // namespace
