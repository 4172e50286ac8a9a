// @file A cost bound on the pattern functions of the string library.
#include "script/LuaPatternGuard.h"

#include <cctype>
#include <cstring>
#include <vector>

extern "C" {
#include <lauxlib.h>
}

#include "host/render/Q7Log.h"

namespace LuaPatternGuard {

namespace {

// The pattern syntax of Lua 5.1's string library: classes, sets, items and their repetitions.

bool matchClass(int c, int cl) {
    bool result;
    switch (std::tolower(cl)) {
        case 'a': result = std::isalpha(c) != 0; break;
        case 'c': result = std::iscntrl(c) != 0; break;
        case 'd': result = std::isdigit(c) != 0; break;
        case 'l': result = std::islower(c) != 0; break;
        case 'p': result = std::ispunct(c) != 0; break;
        case 's': result = std::isspace(c) != 0; break;
        case 'u': result = std::isupper(c) != 0; break;
        case 'w': result = std::isalnum(c) != 0; break;
        case 'x': result = std::isxdigit(c) != 0; break;
        case 'z': result = c == 0; break;
        default: return cl == c;
    }
    return std::islower(cl) ? result : !result;
}

// p at '[', last at the closing ']'.
bool matchSet(int c, const char* p, const char* last) {
    bool in = true;
    if (p[1] == '^') {
        in = false;
        ++p;
    }
    while (++p < last) {
        if (*p == '%') {
            ++p;
            if (matchClass(c, static_cast<unsigned char>(*p))) return in;
        } else if (p[1] == '-' && p + 2 < last) {
            p += 2;
            if (static_cast<unsigned char>(p[-2]) <= c && c <= static_cast<unsigned char>(*p)) return in;
        } else if (static_cast<unsigned char>(*p) == c) {
            return in;
        }
    }
    return !in;
}

bool singleMatch(int c, const char* p, const char* end) {
    switch (*p) {
        case '.': return true;
        case '%': return matchClass(c, static_cast<unsigned char>(p[1]));
        case '[': return matchSet(c, p, end - 1);
        default: return static_cast<unsigned char>(*p) == c;
    }
}

// The end of the single-character class at p; null when malformed.
const char* classEnd(const char* p) {
    const char c = *p++;
    if (c == '%') return *p ? p + 1 : nullptr;
    if (c != '[') return p;
    if (*p == '^') ++p;
    do {
        if (!*p) return nullptr;
        if (*p++ == '%' && *p) ++p;
    } while (*p != ']');
    return p + 1;
}

struct Item {
    const char* p = nullptr;  ///< the class
    const char* end = nullptr;
    char repeat = 0;          ///< '*', '+', '-', '?' or 0
    bool canFail = true;      ///< may fail to match where it is tried
};

size_t longestRun(const char* subject, size_t length, const Item& item) {
    size_t longest = 0, run = 0;
    for (size_t i = 0; i < length; ++i) {
        run = singleMatch(static_cast<unsigned char>(subject[i]), item.p, item.end) ? run + 1 : 0;
        if (run > longest) longest = run;
    }
    return longest;
}

int checked(lua_State* L) {
    const bool anchorAllowed = lua_toboolean(L, lua_upvalueindex(2)) != 0;
    const bool isFind = lua_toboolean(L, lua_upvalueindex(3)) != 0;
    const int subjectType = lua_type(L, 1), patternType = lua_type(L, 2);
    const bool texts = (subjectType == LUA_TSTRING || subjectType == LUA_TNUMBER) &&
                       (patternType == LUA_TSTRING || patternType == LUA_TNUMBER);
    if (texts && !(isFind && lua_toboolean(L, 4))) {
        size_t length = 0;
        const char* subject = lua_tolstring(L, 1, &length);
        const char* pattern = lua_tostring(L, 2);
        const double paths = worstPaths(subject, length, pattern, std::strlen(pattern), anchorAllowed);
        if (paths > kMaxPaths) {
            Q7Log("script: a pattern was refused (up to %.3g matching paths over a subject of %zu bytes)", paths,
                  length);
            return luaL_error(L, "pattern too costly for a subject of %d bytes", static_cast<int>(length));
        }
    }
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
    return lua_gettop(L);
}

}  // namespace

double worstPaths(const char* subject, std::size_t subjectLength, const char* pattern, std::size_t patternLength,
                  bool anchorAllowed) {
    const char* p = pattern;
    const char* const end = pattern + patternLength;
    bool anchored = false;
    if (anchorAllowed && p < end && *p == '^') {
        anchored = true;
        ++p;
    }
    std::vector<Item> items;
    while (p < end && *p) {
        if (*p == '(' || *p == ')') {
            ++p;
            continue;
        }
        Item item;
        if (*p == '$' && p + 1 == end) {
            item.p = p++;  // the end anchor: can fail, matches nothing
            items.push_back(item);
            continue;
        }
        if (*p == '%' && (p[1] == 'b' || p[1] == 'f' || std::isdigit(static_cast<unsigned char>(p[1])))) {
            if (p[1] == 'b') {
                if (p + 3 >= end) return 0;
                p += 4;
            } else if (p[1] == 'f') {
                p += 2;
                if (*p != '[' || !(p = classEnd(p))) return 0;
            } else {
                p += 2;
            }
            items.push_back(item);  // balances, frontiers and back references do not branch
            continue;
        }
        const char* classLast = classEnd(p);
        if (!classLast || classLast > end) return 0;
        item.p = p;
        item.end = classLast;
        p = classLast;
        if (p < end && (*p == '*' || *p == '+' || *p == '-' || *p == '?')) {
            item.repeat = *p++;
            item.canFail = item.repeat == '+';
        }
        items.push_back(item);
    }
    // A repeated item branches only when something after it can fail (else its first choice stands).
    const double n = static_cast<double>(subjectLength);
    double bound = anchored ? 1.0 : n + 1.0;
    std::vector<size_t> branching;
    bool failAfter = false;
    for (size_t i = items.size(); i-- > 0;) {
        const Item& item = items[i];
        if (item.repeat && failAfter) branching.push_back(i);
        if (item.canFail) failAfter = true;
    }
    // First with every run as long as the subject; only when that is too much, with the real runs.
    double rough = bound;
    for (size_t i : branching) rough *= items[i].repeat == '?' ? 2.0 : n + 1.0;
    if (rough <= kMaxPaths) return rough;
    for (size_t i : branching) {
        const Item& item = items[i];
        bound *= item.repeat == '?' ? 2.0 : static_cast<double>(longestRun(subject, subjectLength, item)) + 1.0;
        if (bound > kMaxPaths * 1e6) break;  // far past the bound: the rest changes nothing
    }
    return bound;
}

void install(lua_State* L) {
    lua_getglobal(L, "string");
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        return;
    }
    const struct {
        const char* name;
        bool anchorAllowed;  ///< a leading '^' anchors (not in gmatch)
        bool isFind;         ///< a fourth argument asks for a plain find
    } functions[] = {{"find", true, true}, {"match", true, false}, {"gmatch", false, false}, {"gsub", true, false}};
    for (const auto& function : functions) {
        lua_getfield(L, -1, function.name);
        if (!lua_isfunction(L, -1)) {
            lua_pop(L, 1);
            continue;
        }
        lua_pushboolean(L, function.anchorAllowed);
        lua_pushboolean(L, function.isFind);
        lua_pushcclosure(L, checked, 3);
        lua_setfield(L, -2, function.name);
    }
    lua_pop(L, 1);
}

}  // namespace LuaPatternGuard
