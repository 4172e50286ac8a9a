// @file Conversions shared by the bound functions of the script binding.
#include "script/binding/LuaBindingSupport.h"

#include <climits>
#include <new>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <sys/stat.h>

extern "C" {
#include <lauxlib.h>
}
#include <tolua++.h>

#include "core/VantorDataType.h"
#include "host/engine/EngineLog.h"
#include "host/engine/LuaGuard.h"
#include "host/engine/LuaRefMapping.h"
#include "host/render/Q7StringUtil.h"
#include "script/binding/LuaClassCasts.h"
#include "text/CLocalizeManager.h"

/// The callbacks' view of a Lua state: the thread they run on and whether the state is still open.
struct LuaFunctionRef::StateLife {
    lua_State* thread = nullptr;
    bool open = true;
};

namespace {

/// Registry key of the state's callback table (its life guard and its thread).
const char kCallbackStateKey = 0;

using StateLifeHandle = std::shared_ptr<LuaFunctionRef::StateLife>;

int closeStateLife(lua_State* L) {
    auto* handle = static_cast<StateLifeHandle*>(lua_touserdata(L, 1));
    if (handle && *handle) {
        (*handle)->open = false;
        handle->reset();
    }
    return 0;
}

/// The state's callback life, made on first use: a guard whose collector (run when the state closes) marks
/// it closed, and a thread kept beside it. The handle lives in the guard, which its collector ends: a Lua error
/// (out of memory) while it is made loses nothing.
const StateLifeHandle& stateLife(lua_State* L) {
    lua_pushlightuserdata(L, const_cast<char*>(&kCallbackStateKey));
    lua_rawget(L, LUA_REGISTRYINDEX);
    if (lua_istable(L, -1)) {
        lua_rawgeti(L, -1, 1);
        const StateLifeHandle& life = *static_cast<StateLifeHandle*>(lua_touserdata(L, -1));
        lua_pop(L, 2);  // the registry keeps the guard
        return life;
    }
    lua_pop(L, 1);
    lua_pushlightuserdata(L, const_cast<char*>(&kCallbackStateKey));
    lua_createtable(L, 2, 0);
    auto* handle = new (lua_newuserdata(L, sizeof(StateLifeHandle))) StateLifeHandle();  // empty: owns nothing yet
    lua_createtable(L, 0, 1);
    lua_pushcfunction(L, closeStateLife);
    lua_setfield(L, -2, "__gc");
    lua_setmetatable(L, -2);
    *handle = std::make_shared<LuaFunctionRef::StateLife>();
    lua_rawseti(L, -2, 1);
    (*handle)->thread = lua_newthread(L);
    lua_rawseti(L, -2, 2);
    lua_rawset(L, LUA_REGISTRYINDEX);
    return *handle;
}

bool beyondTop(lua_State* L, int index) { return index > lua_gettop(L); }

/// The path with links resolved, or "" when it does not exist.
std::string realPath(const std::string& path) {
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) ? std::string(resolved) : std::string();
}

bool exists(const std::string& path) {
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0;
}

bool within(const std::string& path, const std::string& root) {
    return path == root || (path.size() > root.size() && path.compare(0, root.size(), root) == 0 &&
                            path[root.size()] == '/');
}

/// `name` (relative) resolved under the writable root into `out`: "." and ".." folded, the root's links
/// resolved, and the deepest existing part of the result still inside the root once its links are resolved.
bool resolveUnderRoot(const char* name, bool allowRoot, std::string& out) {
    CLocalizeManager* localize = cSingleton<CLocalizeManager>::getInstance();
    if (!name || name[0] == '/' || !localize || localize->GetWritableRootPath().empty()) return false;
    std::string root = realPath(localize->GetWritableRootPath());
    if (root.empty()) return false;
    std::vector<std::string> parts;
    for (const char* at = name; *at;) {
        const char* end = std::strchr(at, '/');
        const std::string part = end ? std::string(at, end) : std::string(at);
        at = end ? end + 1 : at + part.size();
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            if (parts.empty()) return false;
            parts.pop_back();
        } else {
            parts.push_back(part);
        }
    }
    if (parts.empty() && !allowRoot) return false;
    out = root;
    for (const std::string& part : parts) out += "/" + part;
    // The deepest part that exists, links resolved (a linked folder or file counts where it leads).
    std::string existing = out;
    while (existing != root && !exists(existing)) existing = existing.substr(0, existing.rfind('/'));
    return within(realPath(existing), root);
}

}  // namespace

int push_table_instance(lua_State* L, int index) {
    if (!lua_istable(L, index)) return 0;
    lua_pushliteral(L, ".c_instance");
    lua_rawget(L, index);  // raw: a field a metatable would make up is no instance (and runs no script code)
    if (!tolua_isbox2(L, -1)) {
        lua_pop(L, 1);
        return 0;
    }
    lua_replace(L, index);
    return 1;
}

void* tolua_tousertype2(lua_State* L, int index) {
    if (beyondTop(L, index)) return nullptr;
    if (lua_istable(L, index) && !push_table_instance(L, index)) return nullptr;
    if (!tolua_isbox2(L, index)) return nullptr;
    return *static_cast<void**>(lua_touserdata(L, index));
}

namespace {

/// True when the class registered as `derived` lists `base` among its bases.
bool derivesFrom(lua_State* L, const char* derived, const char* base) {
    luaL_getmetatable(L, derived);
    luaL_getmetatable(L, base);
    const int top = lua_gettop(L);
    const bool found = lua_istable(L, top - 1) && lua_istable(L, top) && gfx::derivesFrom(L, top - 1, top);
    lua_pop(L, 2);
    return found;
}

/// `type` without a leading "const " into `out` (cut at its size).
void withoutConst(const char* type, char* out, size_t size) {
    const char* name = type ? type : "";
    if (std::strncmp(name, "const ", 6) == 0) name += 6;
    std::snprintf(out, size, "%s", name);
}

bool registered(lua_State* L, const char* type) {
    luaL_getmetatable(L, type);
    const bool known = !lua_isnil(L, -1);
    lua_pop(L, 1);
    return known;
}

/// The box at `index` is registered as `type`.
bool isNamed(lua_State* L, int index, const char* type) {
    if (!lua_getmetatable(L, index)) return false;
    lua_rawget(L, LUA_REGISTRYINDEX);
    const char* name = lua_tostring(L, -1);
    const bool same = name && std::strcmp(name, type) == 0;
    lua_pop(L, 1);
    return same;
}

/// The box at `index` is of a class registered as derived from `type` (tolua++'s table of bases, read raw).
bool derivesFromNamed(lua_State* L, int index, const char* type) {
    lua_pushliteral(L, "tolua_super");
    lua_rawget(L, LUA_REGISTRYINDEX);
    if (!lua_istable(L, -1) || !lua_getmetatable(L, index)) {
        lua_pop(L, 1);
        return false;
    }
    lua_rawget(L, -2);
    bool derived = false;
    if (lua_istable(L, -1)) {
        lua_pushstring(L, type);
        lua_rawget(L, -2);
        derived = lua_toboolean(L, -1) != 0;
        lua_pop(L, 1);
    }
    lua_pop(L, 2);
    return derived;
}

/// The object at `index` (its box's pointer `object`) as the class `type`; raises a Lua error when it is not one.
/// An engine object or one of a polymorphic class is taken by its own class, whatever class its box names: the
/// answer is the address of its `type` part. Other objects: one of the class or of a class derived from it passes;
/// one known by a base only when the script made it as the class (or one derived from it). An object of a class
/// only declared to the binding (no conversions known) is taken as its own class alone: the callee would use its
/// bytes as the class it names.
/// (No owning locals: the error does not return.)
void* checkedClass(lua_State* L, int index, const char* type, void* object) {
    char wanted[256], wantedConst[262], held[256];
    withoutConst(type, wanted, sizeof wanted);
    withoutConst(tolua_typename(L, index), held, sizeof held);
    lua_pop(L, 1);
    // Every place names a registered class (the generated-binding check holds the generator to it).
    if (!registered(L, wanted)) luaL_error(L, "argument #%d: no class %s is bound", index, wanted);
    if (std::strcmp(held, wanted) == 0) return object;
    const LuaClassCasts* heldCasts = tolua_castsof2(L, held);
    const LuaClassCasts* wantedCasts = tolua_castsof2(L, wanted);
    if (heldCasts && wantedCasts) {
        if (gfx::Ref* ref = heldCasts->toRef(object)) {
            if (void* part = wantedCasts->fromRef(ref)) return part;
            luaL_error(L, "argument #%d: %s expected, got %s (an object of another class)", index, wanted, held);
        }
    }
    std::snprintf(wantedConst, sizeof wantedConst, "const %s", wanted);
    // The class or one derived from it, const or not.
    if (isNamed(L, index, wanted) || isNamed(L, index, wantedConst) || derivesFromNamed(L, index, wanted) ||
        derivesFromNamed(L, index, wantedConst))
        return object;
    // A base: only an object the script made as the class is known to be one.
    if (derivesFrom(L, wanted, held) && tolua_madeasclass2(L, object, wanted)) return object;
    luaL_error(L, "argument #%d: %s expected, got %s", index, wanted, held);
    return nullptr;
}

}  // namespace

void* tolua_toclass2(lua_State* L, int index, const char* type) {
    void* object = tolua_tousertype2(L, index);
    return object ? checkedClass(L, index, type, object) : nullptr;
}

void tolua_checkself2(lua_State* L, int index, const char* type, const char* message) {
    if (!tolua_toclass2(L, index, type)) luaL_error(L, "%s", message);
}

void* tolua_toself2(lua_State* L, int index, const char* type, const char* message) {
    void* self = tolua_toclass2(L, index, type);
    if (!self) luaL_error(L, "%s", message);
    return self;
}

void* tolua_toobject2(lua_State* L, int index, const char* type, const char* message) {
    void* object = tolua_toclass2(L, index, type);
    if (!object) luaL_error(L, "%s", message);
    return object;
}

void tolua_checkclass2(lua_State* L, int index, const char* type) { tolua_toclass2(L, index, type); }

void tolua_checkobject2(lua_State* L, int index, const char* type, const char* message) {
    if (!tolua_toclass2(L, index, type)) luaL_error(L, "%s", message);
}

void tolua_checkuserdata2(lua_State* L, int index) { tolua_touserdata2(L, index); }

void tolua_checkcommand2(lua_State* L, int index) { tolua_tocommand2(L, index); }

void tolua_checkrefreshdata2(lua_State* L, int kindIndex, int index) { tolua_torefreshdata2(L, kindIndex, index); }

void tolua_checkfunction2(lua_State* L, int index) {
    if (!lua_isnoneornil(L, index) && !lua_isfunction(L, index)) luaL_typerror(L, index, "function");
}

void tolua_checkcallable2(lua_State* L, int index, bool takesFunction) {
    if (lua_isnoneornil(L, index)) return;
    if (takesFunction && lua_isfunction(L, index)) return;
    luaL_error(L, "argument #%d: %s expected, got %s", index, takesFunction ? "a function or nil" : "nil",
               luaL_typename(L, index));
}

void tolua_checkint64_2(lua_State* L, int index) {
    if (lua_type(L, index) != LUA_TNUMBER) tolua_tovalueclass2(L, index, "__int64");
}

void tolua_checkarrayself2(lua_State* L, int index) { tolua_arrayself2(L, index); }

void tolua_checkvalueclass2(lua_State* L, int index, const char* type, bool optional) {
    if (optional && beyondTop(L, index)) return;
    tolua_tovalueclass2(L, index, type);
}

void tolua_checkfieldvalues2(lua_State* L, int index, int count, const char* type) {
    if (!lua_istable(L, index)) luaL_error(L, "argument #%d: a table expected, got %s", index, luaL_typename(L, index));
    for (int key = 1; key <= count; ++key) tolua_tofieldvalue2(L, index, key, type);
}

int tolua_isusertype2(lua_State* L, int index, const char* type, int def, tolua_Error* err) {
    if (def && lua_gettop(L) < std::abs(index)) return 1;
    if (lua_isnil(L, index)) return 1;
    if (lua_istable(L, index)) push_table_instance(L, index);
    if (tolua_isbox2(L, index) && (isNamed(L, index, type) || derivesFromNamed(L, index, type))) return 1;
    if (err) {
        err->index = index;
        err->array = 0;
        err->type = type;
    }
    return 0;
}

int tolua_isnumberarray2(lua_State* L, int index, int size, int def, tolua_Error* err) {
    if (def && lua_gettop(L) < std::abs(index)) return 1;
    bool numbers = lua_istable(L, index);
    for (int key = 1; numbers && key <= size; ++key) {
        lua_rawgeti(L, index, key);
        numbers = lua_isnumber(L, -1) != 0;
        lua_pop(L, 1);
    }
    if (numbers) return 1;
    if (err) {
        err->index = index;
        err->array = 1;
        err->type = "number";
    }
    return 0;
}

lua_Number tolua_tofieldnumber2(lua_State* L, int index, int key, lua_Number fallback) {
    if (!lua_istable(L, index)) return fallback;
    lua_rawgeti(L, index, key);
    const lua_Number value = lua_isnil(L, -1) ? fallback : lua_tonumber(L, -1);
    lua_pop(L, 1);
    return value;
}

void tolua_pushfieldnumber2(lua_State* L, int index, int key, lua_Number value) {
    if (!lua_istable(L, index)) return;
    lua_pushnumber(L, value);
    lua_rawseti(L, index, key);
}

const char* tolua_tostring2(lua_State* L, int index) {
    if (beyondTop(L, index)) return nullptr;
    return lua_tostring(L, index);
}

void* tolua_touserdata2(lua_State* L, int index) {
    if (beyondTop(L, index) || lua_isnil(L, index)) return nullptr;
    void* object = tolua_tousertype2(L, index);
    if (!object && !tolua_isbox2(L, index))
        luaL_error(L, "argument #%d: an object or nil expected, got %s", index, luaL_typename(L, index));
    return object;
}

void* tolua_arrayself2(lua_State* L, int index) {
    if (lua_type(L, index) != LUA_TUSERDATA || lua_objlen(L, index) < sizeof(void*))
        luaL_error(L, "an array of an object is expected, got %s", luaL_typename(L, index));
    void* object = *static_cast<void**>(lua_touserdata(L, index));
    if (!object) luaL_error(L, "invalid 'self' of an array: its object has ended");
    return object;
}

namespace {

/// The bound class of the data a refresh of `kind` reads (null: the kind carries none a script can pass).
const char* refreshDataClass(int kind) {
    switch (kind) {
        case VantorDataPlayerEventStoreBuyCountUpdate: return "__int64";
        case VantorDataMailBoxHeart: return "cReceiveSocialPointInfo";
        case VantorDataMailBoxItem: return "cMailBoxInfo";
        case VantorDataMailboxDidEndReceive: return "MailboxReceiveInfo";
        default: return nullptr;
    }
}

}  // namespace

void* tolua_torefreshdata2(lua_State* L, int kindIndex, int index) {
    if (beyondTop(L, index) || lua_isnil(L, index)) return nullptr;
    const int kind = static_cast<int>(tolua_toenum2<eVantorDataType>(L, kindIndex, 0));
    const char* type = refreshDataClass(kind);
    if (!type || !registered(L, type))
        luaL_error(L, "argument #%d: a refresh of kind %d takes no data from a script (nil expected)", index, kind);
    void* object = tolua_tousertype2(L, index);
    if (!object) luaL_error(L, "argument #%d: %s expected, got %s", index, type, luaL_typename(L, index));
    return checkedClass(L, index, type, object);
}

void* tolua_tocommand2(lua_State* L, int index) {
    if (beyondTop(L, index) || lua_isnil(L, index)) return nullptr;
    if (lua_type(L, index) == LUA_TSTRING) return const_cast<char*>(lua_tostring(L, index));
    luaL_error(L, "argument #%d: a command (text) or nil expected, got %s", index, luaL_typename(L, index));
    return nullptr;
}

void tolua_checkbytes2(lua_State* L, int index, int size) {
    if (beyondTop(L, index) || lua_type(L, index) != LUA_TSTRING)
        luaL_error(L, "argument #%d: a text of bytes expected, got %s", index, luaL_typename(L, index));
    const size_t held = lua_objlen(L, index);
    if (size < 0 || static_cast<size_t>(size) > held)
        luaL_error(L, "argument #%d: %d bytes asked of a text of %d", index, size, static_cast<int>(held));
}

std::string toLuaStringArg(lua_State* L, int index) {
    size_t length = 0;
    const char* text = beyondTop(L, index) ? nullptr : lua_tolstring(L, index, &length);
    return text ? std::string(text, length) : std::string();  // zero bytes inside the text stay
}

void* tolua_tofieldusertype2(lua_State* L, int index, int key) {
    if (beyondTop(L, index) || !lua_istable(L, index)) return nullptr;
    lua_rawgeti(L, index, key);
    void* found = tolua_isbox2(L, -1) ? *static_cast<void**>(lua_touserdata(L, -1)) : nullptr;
    lua_pop(L, 1);
    return found;
}

const char* tolua_writablepath2(lua_State* L, const char* name, char* buffer, std::size_t size, bool allowRoot,
                                const char* function) {
    bool ok = false;
    {
        std::string resolved;
        if (resolveUnderRoot(name, allowRoot, resolved) && resolved.size() < size) {
            std::memcpy(buffer, resolved.c_str(), resolved.size() + 1);
            ok = true;
        }
    }
    if (!ok) luaL_error(L, "%s: only a name inside the writable root is accepted", function);
    return buffer;
}

void tolua_checkwritablepath2(lua_State* L, const char* name, bool allowRoot, const char* function) {
    char buffer[4096];
    tolua_writablepath2(L, name, buffer, sizeof buffer, allowRoot, function);
}

void tolua_checkindex2(lua_State* L, int index, int size, const char* message) {
    const int at = tolua_tonumber2<int>(L, index, 0);
    if (at < 0 || at >= size) luaL_error(L, "%s", message);
}

namespace {

struct Bytes {
    const char* data;
    std::size_t size;
};

void pushBytes(lua_State* L, void* data) {
    const auto* bytes = static_cast<const Bytes*>(data);
    if (bytes->data) lua_pushlstring(L, bytes->data, bytes->size);
    else lua_pushnil(L);
}

/// Pushes the text (nil for none) protected: false, with the error on top, when the push failed.
bool pushBytesProtected(lua_State* L, const char* data, std::size_t size) {
    Bytes bytes{data, size};
    return tolua_pushprotected2(L, pushBytes, &bytes);
}

}  // namespace

void tolua_pushbytes2(lua_State* L, std::string&& text) {
    bool pushed = false;
    {
        const std::string held(std::move(text));  // the getter's text is left empty: it owns nothing
        pushed = pushBytesProtected(L, held.data(), held.size());
    }
    if (!pushed) lua_error(L);
}

void tolua_pushbytes2(lua_State* L, unsigned char*& bytes, int size) {
    const bool pushed = pushBytesProtected(L, bytes && size > 0 ? reinterpret_cast<const char*>(bytes) : nullptr,
                                           size > 0 ? static_cast<std::size_t>(size) : 0);
    delete[] bytes;
    bytes = nullptr;
    if (!pushed) lua_error(L);
}

int tolua_readonly_set2(lua_State* L) {
    return luaL_error(L, "a read-only variable cannot be assigned");
}

void* tolua_tovalueclass2(lua_State* L, int index, const char* type) {
    void* object = tolua_tousertype2(L, index);
    if (!object) luaL_error(L, "argument #%d: an object is expected, got %s", index, luaL_typename(L, index));
    return checkedClass(L, index, type, object);
}

void* tolua_tofieldvalue2(lua_State* L, int index, int key, const char* type) {
    if (beyondTop(L, index) || !lua_istable(L, index)) luaL_error(L, "argument #%d: a table expected", index);
    lua_rawgeti(L, index, key);
    void* object = tolua_isbox2(L, -1) ? *static_cast<void**>(lua_touserdata(L, -1)) : nullptr;
    if (!object) luaL_error(L, "argument #%d: element %d is not an object", index, key);
    object = checkedClass(L, lua_gettop(L), type, object);
    lua_pop(L, 1);
    return object;
}

void tolua_copytext2(char* buffer, std::size_t size, const char* text) {
    if (size == 0) return;
    std::memset(buffer, 0, size);
    if (text) std::strncpy(buffer, text, size - 1);
}

lua_Number tolua_tonumber2raw(lua_State* L, int index, lua_Number fallback) {
    if (beyondTop(L, index) || lua_isnoneornil(L, index)) return fallback;
    return lua_tonumber(L, index);
}

void tolua_ensurecollector2(lua_State* L, const char* type, lua_CFunction collector) {
    luaL_getmetatable(L, type);
    if (lua_istable(L, -1)) {
        lua_pushstring(L, ".collector");
        lua_rawget(L, -2);
        const bool has = !lua_isnil(L, -1);
        lua_pop(L, 1);
        if (!has) {
            lua_pushstring(L, ".collector");
            lua_pushcfunction(L, collector);
            lua_rawset(L, -3);
        }
    }
    lua_pop(L, 1);
}

namespace {

const char kHolderMark = 0;  ///< the key that marks the metatables of held locals

bool isHolder(lua_State* L, int index) {
    if (lua_type(L, index) != LUA_TUSERDATA || !lua_getmetatable(L, index)) return false;
    lua_pushlightuserdata(L, const_cast<char*>(&kHolderMark));
    lua_rawget(L, -2);
    const bool held = lua_toboolean(L, -1) != 0;
    lua_pop(L, 2);
    return held;
}

}  // namespace

void* lualocals::newHolder(lua_State* L, std::size_t size, void (*end)(void*), const void* key, lua_CFunction collect) {
    luaL_checkstack(L, LUA_MINSTACK, "a bound call");  // the locals stand below the call's results
    auto* header = static_cast<Header*>(lua_newuserdata(L, size));
    header->end = end;
    header->alive = false;  // nothing to end until the value is made
    tolua_localmetatable2(L, key, collect);
    lua_pushlightuserdata(L, const_cast<char*>(&kHolderMark));
    lua_rawget(L, -2);
    const bool marked = lua_toboolean(L, -1) != 0;
    lua_pop(L, 1);
    if (!marked) {
        lua_pushlightuserdata(L, const_cast<char*>(&kHolderMark));
        lua_pushboolean(L, 1);
        lua_rawset(L, -3);
    }
    lua_setmetatable(L, -2);
    header->alive = true;  // the value is made in place before any Lua call
    return header;
}

int tolua_endlocals2(lua_State* L, int results) {
    for (int index = lua_gettop(L) - results; index >= 1; --index) {
        if (!isHolder(L, index)) continue;
        auto* header = static_cast<lualocals::Header*>(lua_touserdata(L, index));
        header->end(header);
    }
    return results;
}

__int64 tolua_toint64_2(lua_State* L, int index) {
    if (lua_type(L, index) == LUA_TNUMBER) return tolua_tonumber2<__int64>(L, index, 0);
    return *static_cast<const __int64*>(tolua_tovalueclass2(L, index, "__int64"));
}

void tolua_pushmember2(lua_State* L, void* member, const char* type) {
    tolua_pushbox2(L, member, type, 1);  // the getter's object (or array proxy) at index 1 lives as long as the box
}

LuaFunctionRef::~LuaFunctionRef() {
    if (!m_life->open) return;
    gfx::LuaEntry entry(m_life->thread, "releasing a script callback");
    entry.run([ref = m_ref](lua_State* S) { luaL_unref(S, LUA_REGISTRYINDEX, ref); });
}

lua_State* LuaFunctionRef::pushFunction() const {
    if (!m_life->open) return nullptr;
    lua_rawgeti(m_life->thread, LUA_REGISTRYINDEX, m_ref);
    return m_life->thread;
}

void LuaFunctionRef::call(lua_State* thread, int count) const {
    // An entry of its own: a callback that ends the state's owner (a release) closes it only once this returns.
    gfx::LuaEntry entry(thread, "script callback");
    entry.run([count](lua_State* S) { lua_call(S, count, 0); }, count + 1);
}

bool LuaFunctionRef::ask(lua_State* thread, int count) const {
    bool yes = false;
    gfx::LuaEntry entry(thread, "script callback");
    entry.run([count, &yes](lua_State* S) {
        lua_call(S, count, 1);
        yes = lua_toboolean(S, -1) != 0;
    }, count + 1);
    return yes;
}

LuaFunction tolua_tofunction2(lua_State* L, int index) {
    if (lua_isnoneornil(L, index)) return LuaFunction();
    if (!lua_isfunction(L, index)) {
        luaL_typerror(L, index, "function");
        return LuaFunction();
    }
    // Every Lua step that may raise comes before the C++ values are made (no local owns memory across them).
    const StateLifeHandle& life = stateLife(L);
    lua_pushvalue(L, index);
    const int ref = luaL_ref(L, LUA_REGISTRYINDEX);
    return LuaFunction(std::make_shared<LuaFunctionRef>(life, ref));
}

std::string& Q7StringUtil::q7strncpy(std::string& destination, const char* source, std::size_t limit) {
    if (limit == 0) return destination;
    // A script's limit can be anything: the buffer needs no more than the source and its terminator.
    const std::size_t needed = (source ? std::strlen(source) : 0) + 1;
    std::vector<char> buffer(limit < needed ? limit : needed);
    q7strncpy(buffer.data(), source, buffer.size());
    destination.assign(buffer.data());
    return destination;
}
