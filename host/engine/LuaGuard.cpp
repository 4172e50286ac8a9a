// @file Guarded Lua states: allocator with a cap, entry budget through a count hook, panic log, deferred close.
#include "host/engine/LuaGuard.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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
    bool memoryLogged = false;       ///< the cap was logged in the running entry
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

void countHook(lua_State* L, lua_Debug*) {
    GuardedState* state = guardedStateOf(L);
    if (!state || state->depth == 0) return;  // Lua run outside an entry (a test's own call) has no budget
    if (!state->exhausted) {
        state->counted += lua_gethookcount(L);
        if (state->counted > state->peakCounted) state->peakCounted = state->counted;
        const bool overCount = state->counted > state->limits.instructions;
        const bool overTime = !overCount && elapsedMilliseconds(*state) > state->limits.milliseconds;
        if (!overCount && !overTime) {
            // A thread left at single steps by an exhausted entry counts in whole steps again.
            if (lua_gethookcount(L) != kHookStep) lua_sethook(L, countHook, LUA_MASKCOUNT, kHookStep);
            return;
        }
        state->exhausted = true;
        log("%s: a script ran past its budget (%s: %lld instructions, %.0f ms); the call fails",
            state->name.c_str(), overCount ? "instructions" : "wall time", state->counted, elapsedMilliseconds(*state));
    }
    // Every further instruction of this entry fails too: a script's own pcall cannot keep it running.
    lua_sethook(L, countHook, LUA_MASKCOUNT, 1);
    luaL_error(L, "script budget exceeded");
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

}  // namespace

void hardenBaseLibrary(lua_State* L) {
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
    if (state_->depth++ > 0) return;
    state_->counted = 0;
    state_->exhausted = false;
    state_->memoryLogged = false;
    state_->start = Clock::now();
}

LuaEntry::~LuaEntry() {
    GuardedState* state = state_;
    if (!state || --state->depth > 0) return;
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
    if (status == 0) {
        message_.clear();
        return true;
    }
    if (!L_) return false;
    failed(L_, status);
    lua_pop(L_, 1);
    return false;
}

void LuaEntry::failed(lua_State* thread, int status) {
    message_ = luaMessageAt(thread, -1);
    const char* kind = status == LUA_ERRMEM ? "out of memory" : status == LUA_ERRERR ? "error in error handling" : "error";
    log("%s: %s failed (%s): %s", state_ ? state_->name.c_str() : "Lua", what_, kind, message_.c_str());
}

}  // namespace gfx
