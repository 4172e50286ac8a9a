// @file The restricted libraries of the first Lua state.
#include "script/CLuaSandbox.h"

#include <cstring>
#include <string>

extern "C" {
#include <lauxlib.h>
#include <lualib.h>
}

#include "script/CLua.h"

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

// Compiles a file of the script folder onto the stack: 0, or an error code with the message pushed.
int loadScriptFile(lua_State* L, const char* name, size_t length) {
    std::string text, reason;
    if (std::strlen(name) != length || !CLua::readScriptFile(name, text, reason)) {
        lua_pushfstring(L, "cannot read %s: %s", name, reason.empty() ? "refused" : reason.c_str());
        return LUA_ERRFILE;
    }
    text.resize(std::strlen(text.c_str()));
    const std::string chunk = std::string("@") + name;
    return loadChunk(L, text.c_str(), text.size(), chunk.c_str());
}

// loadfile(name): the compiled chunk, or nil and the message.
int safeLoadfile(lua_State* L) {
    size_t length = 0;
    const char* name = luaL_checklstring(L, 1, &length);
    if (loadScriptFile(L, name, length) == 0) return 1;
    lua_pushnil(L);
    lua_insert(L, -2);
    return 2;
}

// dofile(name): runs the chunk and answers its results; errors propagate.
int safeDofile(lua_State* L) {
    size_t length = 0;
    const char* name = luaL_checklstring(L, 1, &length);
    lua_settop(L, 1);
    if (loadScriptFile(L, name, length) != 0) return lua_error(L);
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

}  // namespace

bool isSafeScriptName(const char* name, size_t length) {
    if (!name || length == 0 || std::strlen(name) != length) return false;
    if (name[0] == '/' || name[0] == '\\') return false;
    if (std::strchr(name, ':') || std::strchr(name, '\\')) return false;
    return std::strstr(name, "..") == nullptr;
}

int loadChunk(lua_State* L, const char* text, size_t length, const char* chunkName) {
    if (length > 0 && text[0] == LUA_SIGNATURE[0]) {
        lua_pushstring(L, "binary chunks are not loaded");
        return LUA_ERRSYNTAX;
    }
    return luaL_loadbuffer(L, text, length, chunkName);
}

void openFirstStateLibraries(lua_State* L) {
    openLibrary(L, luaopen_base, "");  // also opens coroutine
    openLibrary(L, luaopen_package, LUA_LOADLIBNAME);
    openLibrary(L, luaopen_table, LUA_TABLIBNAME);
    openLibrary(L, luaopen_string, LUA_STRLIBNAME);
    openLibrary(L, luaopen_math, LUA_MATHLIBNAME);
    openLibrary(L, luaopen_os, LUA_OSLIBNAME);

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

    lua_register(L, "dofile", safeDofile);
    lua_register(L, "loadfile", safeLoadfile);
    lua_register(L, "loadstring", safeLoadstring);
    lua_register(L, "load", safeLoad);
}

}  // namespace LuaSandbox
