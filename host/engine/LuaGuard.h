// @file Guarded Lua states: a memory cap, a budget for each entry from C++ (instructions and a watched wall
// time), protected entries and a close that waits until no call into the state runs.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>

extern "C" {
#include <lua.h>
}

namespace gfx {

/// The bounds of one guarded state.
struct LuaLimits {
    /// Bytes the state may hold at once; an allocation past it fails as Lua's out-of-memory error.
    std::size_t memoryBytes = std::size_t(64) << 20;
    /// Lua instructions one entry may run (nested entries share the outermost one's budget); counted C work
    /// (`chargeLuaWork`) counts as instructions.
    long long instructions = 50000000;
    /// Wall time of one entry, in milliseconds.
    double milliseconds = 10000.0;
};

/// A new state with its own allocator (the memory cap), a count hook (the entry budget) and a panic function,
/// or null when it cannot be made. `name` prefixes its log lines.
///
/// Points of attention:
/// - Every call from C++ into the state goes through a `LuaEntry`: it counts the call (the close waits for it),
///   starts the budget of an outermost entry and runs the work protected.
/// - Past the budget, the running Lua code fails with a Lua error (logged once per entry) and every further
///   instruction of that entry fails again, on every thread of the state: a script's own `pcall`, a coroutine
///   that catches its child's error (`hardenBaseLibrary`) or a nested entry cannot keep it going. An entry whose
///   code ended after its budget was spent answers failure all the same.
/// - The wall time does not wait for the hook's count: a watchdog thread (one for the process, started with the
///   first state) sets the count hook of the thread running an entry to one instruction once the entry is past its
///   wall time, so the entry ends when the C call running then returns. Code that runs Lua on a thread does it
///   inside a `LuaEntry` of that thread or through the coroutine library of `hardenBaseLibrary` (the watchdog
///   knows the running thread only so).
/// - A single C call is not interrupted: the library functions whose work a script sizes count it
///   (`chargeLuaWork`); what one C call of the sandboxed libraries can still take is bounded by the memory cap,
///   measured on the development machine: a full collection of a heap at the cap (under 0.1 s), a copy or
///   conversion of the largest text that fits (string.upper, string.format, tonumber, concatenation: under
///   0.2 s), a table.concat of a table at the cap (about 0.15 s) and the compiler's work on one 64-byte piece
///   of a text (about 0.1 s at the worst).
/// - An entry that reached the memory cap is followed by a full collection (Lua 5.1 does not collect when an
///   allocation fails), so garbage does not fail the next entries.
/// - Main thread only (the watchdog touches nothing but the hook of the running thread).
lua_State* newGuardedState(const char* name, const LuaLimits& limits = LuaLimits());
/// Makes the base library safe for the budget (call after the base library is opened): `xpcall` calls its
/// handler after the failed call has unwound, as a plain call; `newproxy(true)` hides the proxy's metatable (no
/// script-made collector: Lua runs collectors unhooked); `coroutine.create`, `resume` and `wrap` tell the
/// watchdog which thread runs and refuse to start or resume any once the budget is spent (a resume that returns
/// to a spent budget raises in the resumer); `collectgarbage` keeps "collect", "count" and "step" (a collection
/// counts against the budget) while "stop", "restart", "setpause" and "setstepmul" have no effect (they answer 0
/// or the value in force).
void hardenBaseLibrary(lua_State* L);
/// Counts `steps` units of C work (each about one Lua instruction's time) against the running entry's budget, and
/// raises "script budget exceeded" on `L` once the budget is spent (its instructions, its wall time or a budget
/// the entry already spent). A library function whose work a script sizes calls it as it goes. Nothing outside
/// an entry or in a state that is not guarded.
void chargeLuaWork(lua_State* L, long long steps);
/// Closes the state now, or, while an entry into it runs, when the last one returns (nothing may use it after
/// this call). A state that is not guarded is closed at once.
void closeGuardedState(lua_State* L);
/// True for any thread of a state made by `newGuardedState`.
bool isGuardedState(lua_State* L);
/// True while an entry into the state of `L` runs.
bool isInEntry(lua_State* L);
/// Runs `action` once no entry into the state runs: now, or when the last entry returns (at most one action is
/// kept; the action may close the state, and nothing of the entry touches the state after it).
void whenIdle(lua_State* L, std::function<void()> action);
/// The bounds of a guarded state (a test sets small ones).
void setLuaLimits(lua_State* L, const LuaLimits& limits);
LuaLimits luaLimits(lua_State* L);
/// Bytes the state holds now and at most so far (0 for a state that is not guarded).
std::size_t luaBytesInUse(lua_State* L);
std::size_t luaPeakBytes(lua_State* L);
/// The most instructions one entry of the state has run so far (counted in steps of the hook).
long long luaPeakInstructions(lua_State* L);

namespace detail {
struct GuardedState;
}

/// One call from C++ into a state (any thread of it; a null state does nothing). While one lives the state is
/// not closed; the outermost one of a state starts its budget.
///
/// Points of attention:
/// - Declare it before anything of its owner is used and let it go last: the close or `whenIdle` action that
///   waited for it runs in its destructor.
/// - `run` gives the work a frame of its own holding only the values handed to it, and discards what the work
///   leaves there; results go out through the work's captures. The work must keep no C++ object with a
///   destructor across a call that may raise (a Lua error leaves by a long jump).
/// - Outside a protected call, C++ pushes only what allocates nothing (numbers, booleans, light user values):
///   strings, tables and function lookups belong in the work.
class LuaEntry {
public:
    /// `what` names the entry in log lines ("hook BeginChangeScene", ...).
    LuaEntry(lua_State* L, const char* what);
    ~LuaEntry();
    LuaEntry(const LuaEntry&) = delete;
    LuaEntry& operator=(const LuaEntry&) = delete;

    /// Runs `work(L)` in protected mode on the entry's thread, with the `count` values on top of the stack as
    /// the frame's values 1 to `count` (popped): true when it ended normally; false when it raised (the message
    /// is logged, kept in `message` and popped) or without a state.
    template <class Work>
    bool run(Work&& work, int count = 0) {
        using W = std::remove_reference_t<Work>;
        WorkCall call{[](void* w, lua_State* S) { (*static_cast<W*>(w))(S); },
                      const_cast<void*>(static_cast<const void*>(&work))};
        return finish(callProtected(call, count));
    }
    /// Notes a failure that the caller found itself (a failed `lua_resume`: the message on top of `thread`,
    /// left there); logs it as `run` does.
    void failed(lua_State* thread, int status);

    /// The budget of the outermost entry is spent: nothing more runs in it (a caller that resumed a coroutine
    /// itself treats a yield as a failure then).
    bool budgetSpent() const;
    /// Notes and logs a failure for work that ended after the budget was spent ("script budget exceeded").
    void failedPastBudget();

    /// The message of the last failure ("" when none).
    const std::string& message() const { return message_; }

    /// One work, type-erased for the protected trampoline.
    struct WorkCall {
        void (*call)(void* work, lua_State* L);
        void* work;
    };

private:
    int callProtected(WorkCall& call, int count);
    bool finish(int status);

    lua_State* L_;
    detail::GuardedState* state_;
    lua_State* runningBefore_ = nullptr;  ///< the thread a nested entry took over from
    const char* what_;
    std::string message_;
};

/// The value at `index` as a message text without converting it on the stack: a string as it is, a number
/// formatted, anything else "(error with no message)".
std::string luaMessageAt(lua_State* L, int index);

}  // namespace gfx
