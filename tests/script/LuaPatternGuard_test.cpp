// @file Tests of the cost bound on the string library's pattern functions: the bound of a table of patterns, and
// a pathological one refused in both states while ordinary ones run.
#include <gtest/gtest.h>

#include <string>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include "script/CLuaSandbox.h"
#include "script/LuaPatternGuard.h"

namespace {

bool noReader(const char*, std::string&, std::string& reason) {
    reason = "none";
    return false;
}

}  // namespace

TEST(LuaPatternGuard, TheBoundCountsOnlyBranchesThatCanBeTried) {
    const std::string as(30000, 'a');
    std::string words;
    for (int i = 0; i < 2000; ++i) words += "hello world ";
    std::string thirty;
    for (int i = 0; i < 30; ++i) thirty += "a*";
    const struct {
        const std::string& subject;
        std::string pattern;
        bool anchorAllowed;
        bool refused;
    } rows[] = {
        {as, thirty + "b", true, true},
        {as, "a*a*b", true, true},              // cubic over 30,000 characters
        {as, "^a*a*b", true, false},            // anchored: one start, 30,001^2 paths
        {as, "^a*a*b", false, true},            // gmatch takes '^' as a character
        {as, "a*", true, false},                // nothing after the repetition can fail
        {as, "(a+)%s*", true, false},
        {words, "^%s*(.-)%s*$", true, false},   // the runs of spaces are short
        {words, "%s+", true, false},
        {words, "(%w+) (%w+)", true, false},
        {words, ".-hello", true, false},
        {words, ".-.-hello", true, true},
        {words, "%d*%d*%d*%d*y", true, false},  // no digit: every run is empty
        {words, "[%w_]+=", true, false},
        {words, "%", true, false},              // malformed: Lua reports it
        {words, "[a", true, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pattern);
        const double paths = LuaPatternGuard::worstPaths(row.subject.data(), row.subject.size(), row.pattern.data(),
                                                         row.pattern.size(), row.anchorAllowed);
        EXPECT_EQ(paths > LuaPatternGuard::kMaxPaths, row.refused) << paths;
    }
}

TEST(LuaPatternGuard, APathologicalPatternFailsAsALuaErrorAndOrdinaryOnesRun) {
    lua_State* L = luaL_newstate();
    LuaSandbox::openRestrictedLibraries(L, &noReader);
    const struct {
        const char* chunk;
        const char* error;  ///< "" for none
    } rows[] = {
        {"return string.find(string.rep('a', 30000), string.rep('a*', 30) .. 'b')", "pattern too costly"},
        {"return (string.rep('a', 30000)):match('a*a*a*b')", "pattern too costly"},
        {"for w in string.gmatch(string.rep('a', 30000), 'a*a*b') do end", "pattern too costly"},
        {"return string.gsub(string.rep('a', 30000), 'a-a-b', '')", "pattern too costly"},
        {"assert(string.find(string.rep('a', 30000), 'a*a*b', 1, true) == nil)", ""},
        {"assert(select(2, string.gsub('a  b   c', '%s+', ' ')) == 2)", ""},
        {"assert(string.match('  x y  ', '^%s*(.-)%s*$') == 'x y')", ""},
        {"assert(string.find('key=1', '([%w_]+)=(%d)') == 1)", ""},
        {"assert(select('#', string.find(12345, 3)) == 2)", ""},
        {"string.find('x', '%')", "malformed pattern"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.chunk);
        const int status = luaL_dostring(L, row.chunk);
        const std::string message = status != 0 ? lua_tostring(L, -1) : "";
        lua_settop(L, 0);
        if (*row.error) EXPECT_NE(message.find(row.error), std::string::npos) << message;
        else EXPECT_EQ(message, "");
    }
    lua_close(L);
}
