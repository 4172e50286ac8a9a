// @file The binding sweep's catalog: classes and members from the registry, globals by comparison with a plain
// state, the tutorial module from its own table.
#include "fuzz/sweep/SweepCatalog.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>

extern "C" {
#include <lauxlib.h>
}

#include "script/CLuaSandbox.h"
#include "script/LuaScriptLib.h"
#include "script/binding/LuaClassFaces.h"

namespace sweep {

namespace {

int absolute(lua_State* L, int index) { return index > 0 || index <= LUA_REGISTRYINDEX ? index : lua_gettop(L) + index + 1; }

/// The value at `index` is a type's metatable: the registry holds it under its name and the name under it.
bool typeMetatable(lua_State* L, int index) {
    index = absolute(L, index);
    const int top = lua_gettop(L);
    lua_pushvalue(L, index);
    lua_rawget(L, LUA_REGISTRYINDEX);
    if (lua_type(L, -1) == LUA_TSTRING) luaL_getmetatable(L, lua_tostring(L, -1));
    const bool is = lua_istable(L, index) && lua_rawequal(L, -1, index) != 0;
    lua_settop(L, top);
    return is;
}

/// A key of a script's own: not the binding's "." fields, "__" events or "tolua_" tables.
bool plainName(const char* key) {
    return key[0] != '.' && !(key[0] == '_' && key[1] == '_') && std::strncmp(key, "tolua_", 6) != 0;
}

/// The operators tolua++ binds as "." entries of a class's table.
bool operatorName(const char* key) {
    static const char* const kOperators[] = {".add", ".sub", ".mul", ".div", ".lt", ".le", ".eq", nullptr};
    for (const char* const* each = kOperators; *each; ++each)
        if (std::strcmp(key, *each) == 0) return true;
    return false;
}

/// The keys of the table at `index` whose values are C functions (functions) and tables (arrays), of ".get".
void readVariables(lua_State* L, int mt, std::map<std::string, Member>& members) {
    for (const char* field : {".get", ".set"}) {
        lua_pushstring(L, field);
        lua_rawget(L, mt);
        if (lua_istable(L, -1)) {
            lua_pushnil(L);
            while (lua_next(L, -2) != 0) {
                if (lua_type(L, -2) == LUA_TSTRING) {
                    const std::string key = lua_tostring(L, -2);
                    const bool array = lua_istable(L, -1);
                    if (array || lua_iscfunction(L, -1)) {
                        Member& m = members[key];
                        m.name = key;
                        if (field[1] == 'g') m.kind = array ? MemberKind::Array : MemberKind::Variable;
                        else m.writable = true;
                    }
                }
                lua_pop(L, 1);
            }
        }
        lua_pop(L, 1);
    }
}

/// The members of the class whose metatable is at `mt`: its own functions, variables, arrays and operators.
std::vector<Member> readMembers(lua_State* L, int mt) {
    mt = absolute(L, mt);
    std::map<std::string, Member> members;
    lua_pushnil(L);
    while (lua_next(L, mt) != 0) {
        if (lua_type(L, -2) == LUA_TSTRING && lua_iscfunction(L, -1)) {
            const char* key = lua_tostring(L, -2);
            if (plainName(key)) members[key] = Member{key, MemberKind::Function, false};
            else if (operatorName(key)) members[key] = Member{key, MemberKind::Operator, false};
        }
        lua_pop(L, 1);
    }
    readVariables(L, mt, members);
    // A setter without a getter is no member a script can read; it stays writable.
    std::vector<Member> list;
    for (auto& entry : members) list.push_back(entry.second);
    return list;
}

/// The names of the classes the class `name` (its metatable at `mt`) derives from (tolua++'s bases table, whose
/// "const " names are those of the classes).
std::vector<std::string> readBases(lua_State* L, int mt, const std::string& name) {
    mt = absolute(L, mt);
    std::vector<std::string> bases;
    lua_pushliteral(L, "tolua_super");
    lua_rawget(L, LUA_REGISTRYINDEX);
    if (lua_istable(L, -1)) {
        lua_pushvalue(L, mt);
        lua_rawget(L, -2);
        if (lua_istable(L, -1)) {
            lua_pushnil(L);
            while (lua_next(L, -2) != 0) {
                if (lua_type(L, -2) == LUA_TSTRING && lua_toboolean(L, -1)) {
                    std::string base = lua_tostring(L, -2);
                    if (base.compare(0, 6, "const ") == 0) base.erase(0, 6);
                    if (base != name) bases.push_back(base);
                }
                lua_pop(L, 1);
            }
        }
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
    std::sort(bases.begin(), bases.end());
    bases.erase(std::unique(bases.begin(), bases.end()), bases.end());
    return bases;
}

/// Records the script paths of the classes reachable from the table at the top (a module or the globals) and,
/// through their tables, of their nested classes: metatable (as a pointer) -> path.
void readPaths(lua_State* L, const std::string& prefix, int depth, std::map<const void*, std::string>& paths) {
    const int table = lua_gettop(L);
    lua_pushnil(L);
    while (lua_next(L, table) != 0) {
        if (lua_type(L, -2) == LUA_TSTRING && lua_istable(L, -1)) {
            const std::string key = lua_tostring(L, -2);
            const std::string path = prefix.empty() ? key : prefix + "." + key;
            tolua_pushclassof2(L, -1);  // a face: the class's own table
            if (typeMetatable(L, -1)) {
                const void* mt = lua_topointer(L, -1);
                if (!paths.count(mt) && depth > 0) {
                    paths[mt] = path;
                    readPaths(L, path, depth - 1, paths);  // its nested classes
                }
            } else if (typeMetatable(L, -2)) {  // a nested class's own table (inside a class's table)
                const void* mt = lua_topointer(L, -2);
                if (!paths.count(mt) && depth > 0) {
                    paths[mt] = path;
                    lua_pushvalue(L, -2);
                    readPaths(L, path, depth - 1, paths);
                    lua_pop(L, 1);
                }
            } else if (prefix.empty() && key != "_G" && key != "package" && depth > 0) {
                lua_pushvalue(L, -2);  // a module of the globals
                readPaths(L, path, depth - 1, paths);
                lua_pop(L, 1);
            }
            lua_pop(L, 1);
        }
        lua_pop(L, 1);
    }
}

/// The names of the globals of a state with the libraries both states share (nothing of the binding).
std::set<std::string> libraryGlobals() {
    lua_State* plain = luaL_newstate();
    LuaSandbox::openRestrictedLibraries(plain, [](const char*, std::string&, std::string&) { return false; });
    std::set<std::string> names = {"tolua"};
    lua_pushnil(plain);
    while (lua_next(plain, LUA_GLOBALSINDEX) != 0) {
        if (lua_type(plain, -2) == LUA_TSTRING) names.insert(lua_tostring(plain, -2));
        lua_pop(plain, 1);
    }
    lua_close(plain);
    return names;
}

/// Adds the C functions of the table at the top as functions named `prefix` + key (modules one level down).
void readGlobalFunctions(lua_State* L, const std::set<std::string>& library, const std::string& prefix,
                         std::vector<Member>& members) {
    const int table = lua_gettop(L);
    lua_pushnil(L);
    while (lua_next(L, table) != 0) {
        if (lua_type(L, -2) == LUA_TSTRING) {
            const std::string key = lua_tostring(L, -2);
            if (prefix.empty() && library.count(key)) {
                // the libraries
            } else if (lua_iscfunction(L, -1) && plainName(key.c_str())) {
                members.push_back(Member{prefix + key, MemberKind::Function, false});
            } else if (prefix.empty() && lua_istable(L, -1)) {
                lua_pushvalue(L, -1);
                lua_rawget(L, LUA_REGISTRYINDEX);
                const bool face = !lua_isnil(L, -1);
                lua_pop(L, 1);
                if (!face) readGlobalFunctions(L, library, key + ".", members);
            }
        }
        lua_pop(L, 1);
    }
}

/// The globals: the binding's free functions (and those of its modules), its global variables and arrays (the
/// getter and setter tables the globals' events keep as their upvalues).
SweptClass readGlobals(lua_State* L) {
    SweptClass globals;
    globals.name = "_G";
    globals.path = "_G";
    lua_pushvalue(L, LUA_GLOBALSINDEX);
    readGlobalFunctions(L, libraryGlobals(), "", globals.members);
    lua_pop(L, 1);
    std::map<std::string, Member> variables;
    if (lua_getmetatable(L, LUA_GLOBALSINDEX)) {
        const int meta = lua_gettop(L);
        for (const char* event : {"__index", "__newindex"}) {
            lua_getfield(L, meta, event);
            if (lua_iscfunction(L, -1) && lua_getupvalue(L, -1, event[2] == 'i' ? 1 : 2)) {
                const bool getters = event[2] == 'i';
                lua_pushnil(L);
                while (lua_next(L, -2) != 0) {
                    if (lua_type(L, -2) == LUA_TSTRING) {
                        const std::string key = lua_tostring(L, -2);
                        Member& m = variables[key];
                        m.name = key;
                        if (getters) m.kind = lua_istable(L, -1) ? MemberKind::Array : MemberKind::Variable;
                        else m.writable = true;
                    }
                    lua_pop(L, 1);
                }
                lua_pop(L, 1);
            }
            lua_pop(L, 1);
        }
        lua_pop(L, 1);
    }
    for (auto& entry : variables) globals.members.push_back(entry.second);
    return globals;
}

}  // namespace

std::vector<SweptClass> ReadCatalog(lua_State* L) {
    const int top = lua_gettop(L);
    std::map<const void*, std::string> paths;
    lua_pushvalue(L, LUA_GLOBALSINDEX);
    readPaths(L, "", 4, paths);
    lua_pop(L, 1);

    std::vector<SweptClass> classes;
    std::set<std::string> names;
    lua_pushnil(L);
    while (lua_next(L, LUA_REGISTRYINDEX) != 0) {
        if (lua_type(L, -2) == LUA_TSTRING && typeMetatable(L, -1)) names.insert(lua_tostring(L, -2));
        lua_pop(L, 1);
    }
    for (const std::string& name : names) {
        // A "const " type has its class's members (tolua++ gives it the same tables through its base).
        if (name.compare(0, 6, "const ") == 0 && names.count(name.substr(6))) continue;
        lua_getfield(L, LUA_REGISTRYINDEX, name.c_str());
        SweptClass swept;
        swept.name = name;
        auto found = paths.find(lua_topointer(L, -1));
        if (found != paths.end()) swept.path = found->second;
        swept.members = readMembers(L, -1);
        swept.bases = readBases(L, -1, name);
        lua_pop(L, 1);
        classes.push_back(std::move(swept));
    }
    classes.push_back(readGlobals(L));
    for (StateKind state : {StateKind::Tutorial, StateKind::Playing}) {
        SweptClass tutorial;
        tutorial.name = state == StateKind::Tutorial ? "PT" : "PT@playing";
        tutorial.path = "PT";
        tutorial.state = state;
        for (const luaL_Reg* entry = getScriptLibTable(); entry->name; ++entry)
            tutorial.members.push_back(Member{entry->name, MemberKind::Function, false});
        std::sort(tutorial.members.begin(), tutorial.members.end(),
                  [](const Member& a, const Member& b) { return a.name < b.name; });
        tutorial.members.erase(std::unique(tutorial.members.begin(), tutorial.members.end(),
                                           [](const Member& a, const Member& b) { return a.name == b.name; }),
                               tutorial.members.end());
        classes.push_back(std::move(tutorial));
    }
    lua_settop(L, top);
    return classes;
}

std::string FileName(const std::string& className) {
    std::string file = className;
    for (char& c : file)
        if (c == ':' || c == ' ' || c == '@' || c == '/') c = '_';
    return file;
}

}  // namespace sweep
