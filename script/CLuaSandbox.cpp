// @file The restricted libraries of both Lua states and the reading of their script files.
#include "script/CLuaSandbox.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" {
#include <lauxlib.h>
#include <lualib.h>
}

#include "host/engine/LuaGuard.h"
#include "host/render/Q7FileUtils.h"
#include "script/LuaLibraryBounds.h"
#include "script/LuaPatternGuard.h"
#include "script/LuaToString.h"
#include "text/DataFileName.h"

namespace LuaSandbox {

namespace {

void openLibrary(lua_State* L, lua_CFunction open, const char* name) {
    lua_pushcfunction(L, open);
    lua_pushstring(L, name);
    lua_call(L, 1, 0);
}

// Sets t[key] = nil for the table global `table`.
void removeFields(lua_State* L, const char* table, const char* const* keys) {
    lua_getglobal(L, table);
    if (lua_istable(L, -1)) {
        for (; *keys; ++keys) {
            lua_pushnil(L);
            lua_setfield(L, -2, *keys);
        }
    }
    lua_pop(L, 1);
}

// The reader a function was registered with (its first upvalue).
ScriptReader readerOf(lua_State* L) {
    const ScriptReader* reader = static_cast<const ScriptReader*>(lua_touserdata(L, lua_upvalueindex(1)));
    return reader ? *reader : nullptr;
}

void pushWithReader(lua_State* L, lua_CFunction function, ScriptReader reader) {
    ScriptReader* slot = static_cast<ScriptReader*>(lua_newuserdata(L, sizeof(ScriptReader)));
    *slot = reader;
    lua_pushcclosure(L, function, 1);
}

// Compiles a file of the script folder onto the stack: 0, or an error code with the message pushed.
int loadScriptFile(lua_State* L, ScriptReader reader, const char* name, size_t length) {
    int status = LUA_ERRFILE;
    {
        // No C++ object may live across a Lua error: the strings end with this block.
        std::string text, reason;
        if (!reader || !isSafeScriptName(name, length) || !reader(name, text, reason)) {
            lua_pushfstring(L, "cannot read %s: %s", name, reason.empty() ? kNoScriptFile : reason.c_str());
        } else {
            text.resize(std::strlen(text.c_str()));
            const std::string chunk = std::string("@") + name;
            status = loadChunk(L, text.c_str(), text.size(), chunk.c_str());
        }
    }
    return status;
}

// loadfile(name): the compiled chunk, or nil and the message.
int safeLoadfile(lua_State* L) {
    size_t length = 0;
    const char* name = luaL_checklstring(L, 1, &length);
    if (loadScriptFile(L, readerOf(L), name, length) == 0) return 1;
    lua_pushnil(L);
    lua_insert(L, -2);
    return 2;
}

// dofile(name): runs the chunk and answers its results; errors propagate.
int safeDofile(lua_State* L) {
    size_t length = 0;
    const char* name = luaL_checklstring(L, 1, &length);
    lua_settop(L, 1);
    if (loadScriptFile(L, readerOf(L), name, length) != 0) return lua_error(L);
    lua_call(L, 0, LUA_MULTRET);
    return lua_gettop(L) - 1;
}

// loadstring(text [, chunkname]) without binary chunks.
int safeLoadstring(lua_State* L) {
    size_t length = 0;
    const char* text = luaL_checklstring(L, 1, &length);
    const char* chunkName = luaL_optstring(L, 2, text);
    if (loadChunk(L, text, length, chunkName) == 0) return 1;
    lua_pushnil(L);
    lua_insert(L, -2);
    return 2;
}

// load(function [, chunkname]): the pieces are joined first, then compiled without binary chunks.
int safeLoad(lua_State* L) {
    luaL_checktype(L, 1, LUA_TFUNCTION);
    const char* chunkName = luaL_optstring(L, 2, "=(load)");
    lua_settop(L, 2);
    luaL_Buffer buffer;
    luaL_buffinit(L, &buffer);
    for (;;) {
        lua_pushvalue(L, 1);
        lua_call(L, 0, 1);
        if (lua_isnil(L, -1)) {
            lua_pop(L, 1);
            break;
        }
        if (!lua_isstring(L, -1)) return luaL_error(L, "reader function must return a string");
        luaL_addvalue(&buffer);
    }
    luaL_pushresult(&buffer);
    size_t length = 0;
    const char* text = lua_tolstring(L, -1, &length);
    if (loadChunk(L, text, length, chunkName) == 0) return 1;
    lua_pushnil(L);
    lua_insert(L, -2);
    return 2;
}

int scriptLoader(lua_State* L) { return loadModule(L, readerOf(L)); }

}  // namespace

bool readScriptInFolder(const std::string& folder, const std::string& name, std::string& bytes) {
    bytes.clear();
    // The file gate reads it only where its resolved path stays inside the script folder of a search folder.
    unsigned long size = 0;
    unsigned char* data = Q7FileUtils::GetFileDataInFolder(folder.c_str(), name.c_str(), &size);
    if (!data) return false;
    bytes.assign(reinterpret_cast<const char*>(data), size);
    delete[] data;
    return true;
}

bool isSafeScriptName(const char* name, size_t length) {
    if (!name || length == 0 || std::strlen(name) != length || !IsSafeRelativeName(std::string(name, length))) return false;
    // Stricter than other names from data: a script's name is also the key that runs it once, so each file has one
    // spelling (no '\\', no "..", no empty or "." component).
    if (std::strchr(name, '\\') || std::strstr(name, "..")) return false;
    // Every component names something: no empty one ("a//b", a trailing '/') and no "." ("a/./b").
    for (const char* start = name;;) {
        const char* end = std::strchr(start, '/');
        const size_t size = end ? static_cast<size_t>(end - start) : std::strlen(start);
        if (size == 0 || (size == 1 && start[0] == '.')) return false;
        if (!end) return true;
        start = end + 1;
    }
}

bool isSafeScriptName(const std::string& name) { return isSafeScriptName(name.c_str(), name.size()); }

namespace {

/// The text of a chunk handed to the compiler in small pieces: each piece counts against the entry's budget as
/// its bytes, or, when the compiler took far longer over the last piece than ordinary code takes (a text in one
/// of the constructs it compiles in quadratic time), as the instructions that time would have run.
struct ChunkPieces {
    static constexpr size_t kPiece = 64;
    /// Nanoseconds of one Lua instruction, about, on the development machine.
    static constexpr long long kInstructionNanoseconds = 5;
    /// Compile time of a byte of ordinary code, with room for a slow device (about ten times this machine's).
    static constexpr long long kByteNanoseconds = 1000;
    const char* next;
    size_t left;
    std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();

    static const char* read(lua_State* L, void* data, size_t* size) {
        auto* pieces = static_cast<ChunkPieces*>(data);
        if (pieces->left == 0) {
            *size = 0;
            return nullptr;
        }
        const auto now = std::chrono::steady_clock::now();
        const long long excess = std::chrono::duration_cast<std::chrono::nanoseconds>(now - pieces->last).count() -
                                 static_cast<long long>(kPiece) * kByteNanoseconds;
        pieces->last = now;
        const long long work = excess / kInstructionNanoseconds;
        gfx::chargeLuaWork(L, work > static_cast<long long>(kPiece) ? work : static_cast<long long>(kPiece));
        *size = pieces->left < kPiece ? pieces->left : kPiece;
        const char* piece = pieces->next;
        pieces->next += *size;
        pieces->left -= *size;
        return piece;
    }
};

}  // namespace

int loadChunk(lua_State* L, const char* text, size_t length, const char* chunkName) {
    if (length > 0 && text[0] == LUA_SIGNATURE[0]) {
        lua_pushstring(L, "binary chunks are not loaded");
        return LUA_ERRSYNTAX;
    }
    ChunkPieces pieces{text, length};
    return lua_load(L, &ChunkPieces::read, &pieces, chunkName);
}

int loadModule(lua_State* L, ScriptReader reader) {
    size_t length = 0;
    const char* module = luaL_checklstring(L, 1, &length);
    bool failed = false;
    {
        // No C++ object may live across a Lua error: the strings end with this block.
        const std::string file = std::string(module, length) + ".lua";
        std::string text, reason;
        if (!reader || !isSafeScriptName(file) || !reader(file.c_str(), text, reason)) {
            lua_pushfstring(L, "\n\tno script file '%s' (%s)", file.c_str(), reason.empty() ? kNoScriptFile : reason.c_str());
            return 1;
        }
        text.resize(std::strlen(text.c_str()));
        if (loadChunk(L, text.c_str(), text.size(), file.c_str()) != 0) {
            lua_pushfstring(L, "error loading module %s from file %s :\n\t%s", module, file.c_str(), lua_tostring(L, -1));
            failed = true;
        }
    }
    if (failed) return lua_error(L);
    return 1;
}

void addScriptLoader(lua_State* L, ScriptReader reader) {
    const int top = lua_gettop(L);
    lua_getglobal(L, LUA_LOADLIBNAME);
    if (lua_istable(L, -1)) {
        lua_getfield(L, -1, "loaders");
        if (lua_istable(L, -1)) {
            pushWithReader(L, scriptLoader, reader);
            lua_rawseti(L, -2, static_cast<int>(lua_objlen(L, -2)) + 1);
        }
    }
    lua_settop(L, top);
}

void openRestrictedLibraries(lua_State* L, ScriptReader reader) {
    openLibrary(L, luaopen_base, "");  // also opens coroutine
    gfx::hardenBaseLibrary(L);          // no script code runs with the budget's hook off
    openLibrary(L, luaopen_package, LUA_LOADLIBNAME);
    openLibrary(L, luaopen_table, LUA_TABLIBNAME);
    openLibrary(L, luaopen_string, LUA_STRLIBNAME);
    openLibrary(L, luaopen_math, LUA_MATHLIBNAME);
    openLibrary(L, luaopen_os, LUA_OSLIBNAME);
    LuaPatternGuard::install(L);   // a pattern call is one C call: the matcher counts its work
    LuaLibraryBounds::install(L);  // so do the other functions whose work a script sizes
    LuaToString::install(L);       // no value shows its address

    static const char* const kOsRemoved[] = {"execute", "exit", "getenv", "remove", "rename", "setlocale", "tmpname",
                                             nullptr};
    removeFields(L, LUA_OSLIBNAME, kOsRemoved);
    static const char* const kPackageRemoved[] = {"loadlib", nullptr};
    removeFields(L, LUA_LOADLIBNAME, kPackageRemoved);

    // package.cpath empty; package.loaders keeps only the preload searcher.
    lua_getglobal(L, LUA_LOADLIBNAME);
    lua_pushstring(L, "");
    lua_setfield(L, -2, "cpath");
    lua_getfield(L, -1, "loaders");  // [package] [loaders]
    if (lua_istable(L, -1)) {
        for (int i = static_cast<int>(lua_objlen(L, -1)); i > 1; --i) {
            lua_pushnil(L);
            lua_rawseti(L, -2, i);
        }
    }
    lua_pop(L, 2);

    pushWithReader(L, safeDofile, reader);
    lua_setglobal(L, "dofile");
    pushWithReader(L, safeLoadfile, reader);
    lua_setglobal(L, "loadfile");
    lua_register(L, "loadstring", safeLoadstring);
    lua_register(L, "load", safeLoad);
}

}  // namespace LuaSandbox
