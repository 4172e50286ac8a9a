// @file Guarded Lua states: allocator with a cap, entry budget through a count hook, panic log, deferred close.
#include "host/engine/LuaGuard.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <unordered_set>
#include <utility>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define ORVITH_POOL_POISON 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVITH_POOL_POISON 1
#endif
#endif
#ifdef ORVITH_POOL_POISON
#include <sanitizer/asan_interface.h>
#define POOL_POISON(block, size) ASAN_POISON_MEMORY_REGION(block, size)
#define POOL_UNPOISON(block, size) ASAN_UNPOISON_MEMORY_REGION(block, size)
#else
#define POOL_POISON(block, size) ((void)(block), (void)(size))
#define POOL_UNPOISON(block, size) ((void)(block), (void)(size))
#endif

extern "C" {
#include <lauxlib.h>
}

#include "host/engine/EngineLog.h"

namespace gfx {

namespace detail {

using Clock = std::chrono::steady_clock;

/// The small blocks of one state (Lua's strings, tables, closures and their parts): blocks of up to
/// kLargest bytes in steps of kStep, cut from slabs and kept on a free list per size once Lua frees them; the
/// slabs go with the state. Larger blocks come from the C library.
class BlockPool {
public:
    static constexpr std::size_t kStep = 16;
    static constexpr std::size_t kLargest = 256;
    static constexpr std::size_t kSlab = 64 * 1024;

    BlockPool() = default;
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;
    ~BlockPool() {
        for (char* slab : m_slabs) {
            POOL_UNPOISON(slab, kSlab);
            std::free(slab);
        }
        for (void* block : m_foreign) std::free(block);
    }

    static bool small(std::size_t size) { return size <= kLargest; }
    static std::size_t sizeClass(std::size_t size) { return (size + kStep - 1) / kStep; }

    /// A block of `size` (1 to kLargest) bytes; null when no slab can be had.
    void* take(std::size_t size) {
        const std::size_t cls = sizeClass(size);
        if (Free* block = m_free[cls]) {
            POOL_UNPOISON(block, cls * kStep);
            m_free[cls] = block->next;
            return block;
        }
        const std::size_t bytes = cls * kStep;
        if (static_cast<std::size_t>(m_end - m_next) < bytes) {
            char* slab = static_cast<char*>(std::malloc(kSlab));
            if (!slab) return nullptr;
            m_slabs.push_back(slab);
            POOL_POISON(slab, kSlab);
            m_next = slab;
            m_end = slab + kSlab;
        }
        void* block = m_next;
        m_next += bytes;
        POOL_UNPOISON(block, bytes);
        return block;
    }

    /// Gives back a block of `size` bytes that take answered (or one of the C library's, see keepForeign).
    void give(void* block, std::size_t size) {
        if (!m_foreign.empty() && m_foreign.erase(block) != 0) {
            std::free(block);
            return;
        }
        const std::size_t cls = sizeClass(size);
        Free* free = static_cast<Free*>(block);
        free->next = m_free[cls];
        m_free[cls] = free;
        POOL_POISON(block, cls * kStep);
    }

    /// A block of the C library now known by a small size (a shrink that found no slab): freed when given back.
    void keepForeign(void* block) { m_foreign.insert(block); }

private:
    struct Free {
        Free* next;
    };
    Free* m_free[kLargest / kStep + 1] = {};
    char* m_next = nullptr;
    char* m_end = nullptr;
    std::vector<char*> m_slabs;
    std::unordered_set<void*> m_foreign;
};

struct GuardedState {
    std::string name;                ///< log prefix
    BlockPool pool;                  ///< the state's small blocks
    LuaLimits limits;
    std::size_t used = 0;            ///< bytes held now
    std::size_t peak = 0;            ///< most bytes held so far
    int depth = 0;                   ///< entries running
    long long counted = 0;           ///< instructions of the running outermost entry
    long long peakCounted = 0;       ///< most instructions of one entry so far
    Clock::time_point start;         ///< start of the running outermost entry
    bool exhausted = false;          ///< the running entry ran past its budget
    bool memoryLogged = false;       ///< the cap was reached in the running entry
    std::atomic<bool> expired{false};  ///< the watchdog found the running entry past its wall time
    // Kept under the watchdog's lock:
    Clock::time_point deadline;      ///< when the watchdog next looks at the running entry
    lua_State* running = nullptr;    ///< the thread that runs the entry's code now (alive while set)
    bool closePending = false;       ///< close once the last entry returns
    bool inIdleAction = false;       ///< the idle action runs (a close then frees this record after it)
    bool closed = false;             ///< the state was closed inside the idle action
    std::function<void()> idle;      ///< runs once no entry runs
    lua_State* main = nullptr;       ///< the state's main thread
};

}  // namespace detail

namespace {

using detail::Clock;
using detail::BlockPool;
using detail::GuardedState;

/// Instructions between two calls of the count hook.
constexpr int kHookStep = 1000;

/// Registry key of the protected trampoline of a guarded state.
const char kTrampolineKey = 0;

int trampoline(lua_State* L) {
    auto* call = static_cast<LuaEntry::WorkCall*>(lua_touserdata(L, -1));
    lua_pop(L, 1);
    call->call(call->work, L);
    return 0;
}

/// Moves the block `ptr` of `osize` bytes (null: none) to one of `nsize` (not 0) bytes: pooled while small, the C
/// library's beyond. Null when no memory is left (the old block is then untouched).
void* resizeBlock(BlockPool& pool, void* ptr, std::size_t osize, std::size_t nsize) {
    const bool wasSmall = ptr && BlockPool::small(osize);
    if (BlockPool::small(nsize)) {
        if (wasSmall && BlockPool::sizeClass(osize) == BlockPool::sizeClass(nsize)) return ptr;
        void* block = pool.take(nsize);
        if (!block) return nullptr;
        if (ptr) {
            std::memcpy(block, ptr, osize < nsize ? osize : nsize);
            if (wasSmall) pool.give(ptr, osize);
            else std::free(ptr);
        }
        return block;
    }
    if (ptr && !wasSmall) return std::realloc(ptr, nsize);
    void* block = std::malloc(nsize);
    if (!block) return nullptr;
    if (ptr) {
        std::memcpy(block, ptr, osize);
        pool.give(ptr, osize);
    }
    return block;
}

void* guardedAlloc(void* ud, void* ptr, std::size_t osize, std::size_t nsize) {
    auto* state = static_cast<GuardedState*>(ud);
    if (nsize == 0) {
        if (ptr) {
            if (BlockPool::small(osize)) state->pool.give(ptr, osize);
            else std::free(ptr);
        }
        state->used -= osize;
        return nullptr;
    }
    if (nsize > osize && state->used - osize + nsize > state->limits.memoryBytes) {
        if (!state->memoryLogged) {
            state->memoryLogged = true;
            log("%s: a script reached the memory cap of %zu bytes (%zu held, %zu more asked)", state->name.c_str(),
                state->limits.memoryBytes, state->used, nsize - osize);
        }
        return nullptr;  // Lua raises its out-of-memory error
    }
    void* block = resizeBlock(state->pool, ptr, osize, nsize);
    if (!block) {
        if (nsize > osize) return nullptr;
        // A shrink never fails for Lua: the block stays as it is, known by its new size from now on.
        if (ptr && !BlockPool::small(osize) && BlockPool::small(nsize)) state->pool.keepForeign(ptr);
        block = ptr;
    }
    state->used = state->used - osize + nsize;
    if (state->used > state->peak) state->peak = state->used;
    return block;
}

GuardedState* guardedStateOf(lua_State* L) {
    if (!L) return nullptr;
    void* ud = nullptr;
    return lua_getallocf(L, &ud) == &guardedAlloc ? static_cast<GuardedState*>(ud) : nullptr;
}

double elapsedMilliseconds(const GuardedState& state) {
    return std::chrono::duration<double, std::milli>(Clock::now() - state.start).count();
}

void countHook(lua_State* L, lua_Debug*);

/// One thread for every guarded state of the process: when a running entry passes its wall time it marks the
/// state expired and sets the count hook of the thread that runs the entry's code to one instruction, so the
/// clock does not wait for the next thousand instructions (a long C call ends first, then nothing more runs).
/// Lua lets `lua_sethook` be called from another thread; the thread it arms stays alive while it is `running`,
/// which only changes under this lock.
class Watchdog {
public:
    static Watchdog& instance() {
        static Watchdog* watchdog = new Watchdog;  // never ends: states may close during the process's exit
        return *watchdog;
    }

    /// A state was made: the thread starts with the first one and then waits for entries for good (a state
    /// made and closed again and again costs no thread each time).
    void addState() {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_started) return;
        m_started = true;
        std::thread([this] { watch(); }).detach();
    }

    /// An outermost entry starts on `thread` / ends.
    void begin(GuardedState* state, lua_State* thread) {
        std::lock_guard<std::mutex> lock(m_mutex);
        state->expired.store(false, std::memory_order_relaxed);
        state->deadline = state->start + wallTime(state->limits.milliseconds);
        state->running = thread;
        m_watched.push_back(state);
        if (state->deadline < m_waitingUntil) m_wake.notify_one();
    }
    void end(GuardedState* state) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_watched.erase(std::remove(m_watched.begin(), m_watched.end(), state), m_watched.end());
        state->running = nullptr;
    }
    /// The entry's code now runs on `thread`; answers the thread that ran it before.
    lua_State* run(GuardedState* state, lua_State* thread) {
        std::lock_guard<std::mutex> lock(m_mutex);
        lua_State* before = state->running;
        state->running = thread;
        return before;
    }

private:
    /// How often an expired entry's running thread is armed again (a resume may have moved the entry on).
    static constexpr std::chrono::milliseconds kRearm{20};

    static Clock::duration wallTime(double milliseconds) {
        // Past about thirty years no entry ends anyway.
        const double bounded = std::min(std::max(milliseconds, 0.0), 1e12);
        return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(bounded));
    }

    void watch() {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            const Clock::time_point now = Clock::now();
            Clock::time_point next = Clock::time_point::max();
            for (GuardedState* state : m_watched) {
                if (now >= state->deadline) {
                    state->expired.store(true, std::memory_order_relaxed);
                    if (state->running) lua_sethook(state->running, countHook, LUA_MASKCOUNT, 1);
                    state->deadline = now + kRearm;
                }
                next = std::min(next, state->deadline);
            }
            m_waitingUntil = next;
            if (next == Clock::time_point::max()) m_wake.wait(lock);
            else m_wake.wait_until(lock, next);
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::vector<GuardedState*> m_watched;  ///< states whose outermost entry runs
    Clock::time_point m_waitingUntil = Clock::time_point::max();
    bool m_started = false;
};

/// The running entry's budget is spent (counted, timed or found expired by the watchdog).
bool spentBudget(GuardedState& state) {
    return state.exhausted || state.expired.load(std::memory_order_relaxed);
}

/// Ends the entry's budget on `L`: logged once per entry; `L` then fails at every further instruction (a
/// script's own pcall cannot keep it running), and so does every thread that runs after it.
[[noreturn]] void spend(lua_State* L, GuardedState& state, const char* reason) {
    if (!state.exhausted) {
        state.exhausted = true;
        log("%s: a script ran past its budget (%s: %lld instructions, %.0f ms); the call fails", state.name.c_str(),
            reason, state.counted, elapsedMilliseconds(state));
    }
    lua_sethook(L, countHook, LUA_MASKCOUNT, 1);
    luaL_error(L, "script budget exceeded");
    std::abort();  // luaL_error does not return
}

/// Adds `steps` to the running entry's count and raises once the budget is spent.
void charge(lua_State* L, GuardedState& state, long long steps) {
    if (state.depth == 0) return;  // Lua run outside an entry has no budget
    if (state.exhausted) spend(L, state, "");
    state.counted += steps;
    if (state.counted > state.peakCounted) state.peakCounted = state.counted;
    if (state.counted > state.limits.instructions) spend(L, state, "instructions");
    if (state.expired.load(std::memory_order_relaxed) || elapsedMilliseconds(state) > state.limits.milliseconds)
        spend(L, state, "wall time");
}

void countHook(lua_State* L, lua_Debug*) {
    GuardedState* state = guardedStateOf(L);
    if (!state || state->depth == 0) return;  // Lua run outside an entry (a test's own call) has no budget
    const int step = lua_gethookcount(L);
    charge(L, *state, step);
    // A thread left at single steps (by an exhausted entry or the watchdog) counts in whole steps again.
    if (step != kHookStep) lua_sethook(L, countHook, LUA_MASKCOUNT, kHookStep);
}

int panicHandler(lua_State* L) {
    // Every entry is protected: reaching this is a fault of ours, not of a script.
    GuardedState* state = guardedStateOf(L);
    log("%s: unprotected Lua error: %s", state ? state->name.c_str() : "Lua", luaMessageAt(L, -1).c_str());
    std::abort();
}

void closeNow(GuardedState* state) {
    lua_State* L = state->main;
    state->closePending = false;
    state->main = nullptr;
    // The collectors that run at the close are one more entry: they have a budget too.
    ++state->depth;
    state->counted = 0;
    state->exhausted = false;
    state->start = Clock::now();
    lua_close(L);
    if (state->inIdleAction) {
        state->closed = true;
        return;
    }
    delete state;
}

// xpcall(f, handler): the handler gets the message once the call has unwound, as an ordinary call.
int hookSafeXpcall(lua_State* L) {
    luaL_checkany(L, 2);
    lua_settop(L, 2);
    lua_pushvalue(L, 1);  // [f] [handler] [f]
    if (lua_pcall(L, 0, LUA_MULTRET, 0) == 0) {
        lua_pushboolean(L, 1);
        lua_replace(L, 2);  // [f] [true] [results...]
        return lua_gettop(L) - 1;
    }
    lua_pushvalue(L, 2);
    lua_insert(L, -2);  // [f] [handler] [handler] [message]
    if (lua_pcall(L, 1, 1, 0) != 0) {
        lua_pop(L, 1);
        lua_pushliteral(L, "error in error handling");
    }
    lua_pushboolean(L, 0);
    lua_insert(L, -2);
    return 2;
}

// newproxy(...): the library's proxy, whose new metatable a script cannot reach.
int hiddenNewproxy(lua_State* L) {
    const bool fresh = lua_isboolean(L, 1) && lua_toboolean(L, 1);
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, 1);
    if (fresh && lua_getmetatable(L, -1)) {
        lua_pushboolean(L, 0);
        lua_setfield(L, -2, "__metatable");
        lua_pop(L, 1);
    }
    return 1;
}

// --- the coroutine library: each resume is known to the watchdog, and none runs past a spent budget ---

enum CoroutineStatus { kRunning, kSuspended, kNormal, kDead };
const char* const kStatusNames[] = {"running", "suspended", "normal", "dead"};

CoroutineStatus coroutineStatus(lua_State* L, lua_State* co) {
    if (L == co) return kRunning;
    switch (lua_status(co)) {
        case LUA_YIELD: return kSuspended;
        case 0: {
            lua_Debug frame;
            if (lua_getstack(co, 0, &frame) > 0) return kNormal;  // it resumed another one
            return lua_gettop(co) == 0 ? kDead : kSuspended;      // not started yet
        }
        default: return kDead;  // it failed
    }
}

/// Raises on `L` when the running entry's budget is spent.
void refuseWhenSpent(lua_State* L) {
    GuardedState* state = guardedStateOf(L);
    if (state && state->depth > 0 && spentBudget(*state)) spend(L, *state, "wall time");
}

/// Resumes `co` with the `count` values on top of `L`: the count of results moved onto `L`, or -1 with the
/// message on top. A resume that returns to a spent budget raises on `L` instead.
int resumeCoroutine(lua_State* L, lua_State* co, int count) {
    refuseWhenSpent(L);
    const CoroutineStatus status = coroutineStatus(L, co);
    if (!lua_checkstack(co, count)) luaL_error(L, "too many arguments to resume");
    if (status != kSuspended) {
        lua_pushfstring(L, "cannot resume %s coroutine", kStatusNames[status]);
        return -1;
    }
    lua_xmove(L, co, count);
    lua_setlevel(L, co);  // nested resumes count as nested C calls
    GuardedState* state = guardedStateOf(L);
    lua_State* before = state ? Watchdog::instance().run(state, co) : nullptr;
    const int result = lua_resume(co, count);
    if (state) Watchdog::instance().run(state, before);
    refuseWhenSpent(L);
    if (result == 0 || result == LUA_YIELD) {
        const int results = lua_gettop(co);
        if (!lua_checkstack(L, results + 1)) luaL_error(L, "too many results to resume");
        lua_xmove(co, L, results);
        return results;
    }
    lua_xmove(co, L, 1);
    return -1;
}

/// The work of making a coroutine and collecting it later, in instructions.
constexpr long long kCoroutineWork = 100;

// coroutine.create(f)
int guardedCreate(lua_State* L) {
    refuseWhenSpent(L);
    if (GuardedState* state = guardedStateOf(L)) charge(L, *state, kCoroutineWork);
    lua_State* co = lua_newthread(L);
    luaL_argcheck(L, lua_isfunction(L, 1) && !lua_iscfunction(L, 1), 1, "Lua function expected");
    lua_pushvalue(L, 1);
    lua_xmove(L, co, 1);
    return 1;
}

// coroutine.resume(co, ...): true and the results, or false and the message.
int guardedResume(lua_State* L) {
    lua_State* co = lua_tothread(L, 1);
    luaL_argcheck(L, co, 1, "coroutine expected");
    const int results = resumeCoroutine(L, co, lua_gettop(L) - 1);
    if (results < 0) {
        lua_pushboolean(L, 0);
        lua_insert(L, -2);
        return 2;
    }
    lua_pushboolean(L, 1);
    lua_insert(L, -(results + 1));
    return results + 1;
}

// The function coroutine.wrap answers: resumes its coroutine, raising its errors.
int wrappedCoroutine(lua_State* L) {
    lua_State* co = lua_tothread(L, lua_upvalueindex(1));
    const int results = resumeCoroutine(L, co, lua_gettop(L));
    if (results < 0) {
        if (lua_isstring(L, -1)) {
            luaL_where(L, 1);
            lua_insert(L, -2);
            lua_concat(L, 2);
        }
        lua_error(L);
    }
    return results;
}

// coroutine.wrap(f)
int guardedWrap(lua_State* L) {
    guardedCreate(L);
    lua_pushcclosure(L, wrappedCoroutine, 1);
    return 1;
}

// --- collectgarbage: scripts collect and count, and cannot stop or retune the collector ---

int restrictedCollectgarbage(lua_State* L) {
    static const char* const kOptions[] = {"stop", "restart", "collect", "count", "step", "setpause", "setstepmul",
                                           nullptr};
    const int option = luaL_checkoption(L, 1, "collect", kOptions);
    const int data = luaL_optint(L, 2, 0);
    GuardedState* state = guardedStateOf(L);
    switch (option) {
        case 0:
        case 1:
            lua_pushinteger(L, 0);  // the collector keeps running as it is
            return 1;
        case 5:
        case 6: {
            // Answers the value in force, which stays.
            const int what = option == 5 ? LUA_GCSETPAUSE : LUA_GCSETSTEPMUL;
            const int current = lua_gc(L, what, 200);
            lua_gc(L, what, current);
            lua_pushinteger(L, current);
            return 1;
        }
        case 3:
            lua_pushnumber(L, lua_gc(L, LUA_GCCOUNT, 0) + lua_gc(L, LUA_GCCOUNTB, 0) / 1024.0);
            return 1;
        default: {
            // A collection walks the whole heap in one C call: it costs the entry as many instructions as a
            // quarter of the bytes held (a step at most as much as the bytes it asks for).
            if (state) {
                std::size_t bytes = state->used;
                if (option == 4 && data > 0) bytes = std::min(bytes, static_cast<std::size_t>(data) * 1024);
                charge(L, *state, static_cast<long long>(bytes / 4));
            }
            const int answer = lua_gc(L, option == 2 ? LUA_GCCOLLECT : LUA_GCSTEP, data);
            if (option == 4) lua_pushboolean(L, answer);
            else lua_pushinteger(L, answer);
            return 1;
        }
    }
}

void setField(lua_State* L, const char* table, const char* name, lua_CFunction function) {
    lua_getglobal(L, table);
    if (lua_istable(L, -1)) {
        lua_pushcfunction(L, function);
        lua_setfield(L, -2, name);
    }
    lua_pop(L, 1);
}

}  // namespace

void chargeLuaWork(lua_State* L, long long steps) {
    if (GuardedState* state = guardedStateOf(L)) charge(L, *state, steps);
}

void hardenBaseLibrary(lua_State* L) {
    lua_getglobal(L, "collectgarbage");
    if (lua_isfunction(L, -1)) {
        lua_pushcfunction(L, restrictedCollectgarbage);
        lua_setglobal(L, "collectgarbage");
    }
    lua_pop(L, 1);
    setField(L, "coroutine", "create", guardedCreate);
    setField(L, "coroutine", "resume", guardedResume);
    setField(L, "coroutine", "wrap", guardedWrap);
    lua_getglobal(L, "xpcall");
    if (lua_isfunction(L, -1)) {
        lua_pushcfunction(L, hookSafeXpcall);
        lua_setglobal(L, "xpcall");
    }
    lua_pop(L, 1);
    lua_getglobal(L, "newproxy");
    if (lua_isfunction(L, -1)) {
        lua_pushcclosure(L, hiddenNewproxy, 1);
        lua_setglobal(L, "newproxy");
    } else {
        lua_pop(L, 1);
    }
}

std::string luaMessageAt(lua_State* L, int index) {
    if (lua_type(L, index) == LUA_TSTRING) {
        std::size_t length = 0;
        const char* text = lua_tolstring(L, index, &length);
        return std::string(text, length);
    }
    if (lua_type(L, index) == LUA_TNUMBER) {
        char text[64];
        std::snprintf(text, sizeof(text), "%.14g", lua_tonumber(L, index));
        return text;
    }
    return "(error with no message)";
}

lua_State* newGuardedState(const char* name, const LuaLimits& limits) {
    auto* state = new GuardedState;
    state->name = name ? name : "Lua";
    state->limits = limits;
    lua_State* L = lua_newstate(&guardedAlloc, state);
    if (!L) {
        delete state;
        return nullptr;
    }
    state->main = L;
    lua_atpanic(L, &panicHandler);
    // Made once, so that an entry pushes nothing that allocates before its protected call.
    lua_pushlightuserdata(L, const_cast<char*>(&kTrampolineKey));
    lua_pushcfunction(L, &trampoline);
    lua_rawset(L, LUA_REGISTRYINDEX);
    // Set before any thread exists: every thread inherits it.
    lua_sethook(L, countHook, LUA_MASKCOUNT, kHookStep);
    Watchdog::instance().addState();
    return L;
}

void closeGuardedState(lua_State* L) {
    GuardedState* state = guardedStateOf(L);
    if (!state) {
        if (L) lua_close(L);
        return;
    }
    if (state->depth > 0) {
        state->closePending = true;
        return;
    }
    closeNow(state);
}

bool isGuardedState(lua_State* L) { return guardedStateOf(L) != nullptr; }

bool isInEntry(lua_State* L) {
    GuardedState* state = guardedStateOf(L);
    return state && state->depth > 0;
}

void whenIdle(lua_State* L, std::function<void()> action) {
    GuardedState* state = guardedStateOf(L);
    if (!state || state->depth == 0) {
        if (action) action();
        return;
    }
    state->idle = std::move(action);
}

void setLuaLimits(lua_State* L, const LuaLimits& limits) {
    if (GuardedState* state = guardedStateOf(L)) state->limits = limits;
}

LuaLimits luaLimits(lua_State* L) {
    GuardedState* state = guardedStateOf(L);
    return state ? state->limits : LuaLimits();
}

std::size_t luaBytesInUse(lua_State* L) {
    GuardedState* state = guardedStateOf(L);
    return state ? state->used : 0;
}

std::size_t luaPeakBytes(lua_State* L) {
    GuardedState* state = guardedStateOf(L);
    return state ? state->peak : 0;
}

long long luaPeakInstructions(lua_State* L) {
    GuardedState* state = guardedStateOf(L);
    return state ? state->peakCounted : 0;
}

// --- LuaEntry ---

LuaEntry::LuaEntry(lua_State* L, const char* what) : L_(L), state_(guardedStateOf(L)), what_(what ? what : "call") {
    if (!state_) return;
    if (state_->depth++ > 0) {
        // A nested entry runs its code on its own thread, under the outermost entry's budget.
        runningBefore_ = Watchdog::instance().run(state_, L);
        if (spentBudget(*state_)) lua_sethook(L, countHook, LUA_MASKCOUNT, 1);
        return;
    }
    state_->counted = 0;
    state_->exhausted = false;
    state_->memoryLogged = false;
    state_->start = Clock::now();
    Watchdog::instance().begin(state_, L);
}

LuaEntry::~LuaEntry() {
    GuardedState* state = state_;
    if (!state) return;
    if (state->depth > 1) {
        Watchdog::instance().run(state, runningBefore_);
        --state->depth;
        return;
    }
    Watchdog::instance().end(state);
    if (state->memoryLogged && state->main) {
        // Lua 5.1 does not collect when an allocation fails: garbage that filled the state to its cap would
        // fail every later entry. Collected here, outside the allocator and the entry's code.
        WorkCall collect{[](void*, lua_State* S) { lua_gc(S, LUA_GCCOLLECT, 0); }, nullptr};
        lua_State* main = state->main;
        const int top = lua_gettop(main);
        lua_pushlightuserdata(main, const_cast<char*>(&kTrampolineKey));
        lua_rawget(main, LUA_REGISTRYINDEX);
        lua_pushlightuserdata(main, &collect);
        if (lua_pcall(main, 1, 0, 0) != 0)
            log("%s: the collection after the memory cap failed: %s", state->name.c_str(), luaMessageAt(main, -1).c_str());
        lua_settop(main, top);
        state->memoryLogged = false;
    }
    --state->depth;
    if (state->idle) {
        std::function<void()> action = std::move(state->idle);
        state->idle = nullptr;
        state->inIdleAction = true;
        action();  // may close the state
        state->inIdleAction = false;
        if (state->closed) {
            delete state;
            return;
        }
    }
    if (state->closePending) closeNow(state);
}

int LuaEntry::callProtected(WorkCall& call, int count) {
    if (!L_) return -1;
    const int base = lua_gettop(L_) - count;
    lua_pushlightuserdata(L_, const_cast<char*>(&kTrampolineKey));
    lua_rawget(L_, LUA_REGISTRYINDEX);
    if (!lua_iscfunction(L_, -1)) {
        // A state that is not guarded (a test's own): made here.
        lua_pop(L_, 1);
        lua_pushcfunction(L_, &trampoline);
    }
    lua_insert(L_, base + 1);  // [trampoline] [values...]
    lua_pushlightuserdata(L_, &call);
    return lua_pcall(L_, count + 1, 0, 0);
}

bool LuaEntry::finish(int status) {
    if (status == 0 && budgetSpent()) {
        // The work ended, but past the budget (a C call that ran on after it): it fails all the same.
        failedPastBudget();
        return false;
    }
    if (status == 0) {
        message_.clear();
        return true;
    }
    if (!L_) return false;
    failed(L_, status);
    lua_pop(L_, 1);
    return false;
}

void LuaEntry::failedPastBudget() {
    message_ = "script budget exceeded";
    log("%s: %s failed (error): %s", state_ ? state_->name.c_str() : "Lua", what_, message_.c_str());
}

bool LuaEntry::budgetSpent() const { return state_ && state_->depth > 0 && spentBudget(*state_); }

void LuaEntry::failed(lua_State* thread, int status) {
    message_ = luaMessageAt(thread, -1);
    const char* kind = status == LUA_ERRMEM ? "out of memory" : status == LUA_ERRERR ? "error in error handling" : "error";
    log("%s: %s failed (%s): %s", state_ ? state_->name.c_str() : "Lua", what_, kind, message_.c_str());
}

}  // namespace gfx
