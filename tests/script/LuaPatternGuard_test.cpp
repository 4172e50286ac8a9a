// @file Tests of the bounded library functions: every one answers as Lua's own, and a pathological pattern fails
// as a Lua error while ordinary ones run.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}

#include "script/CLuaSandbox.h"
#include "script/LuaPatternGuard.h"

namespace {

// Reader passed to the bounded states: it refuses each request with a reason and leaves the
// content string alone, so nothing these tests run depends on a script file.
bool noReader(const char*, std::string&, std::string& reason) {
    reason = "none";
    return false;
}

}  // namespace

/// Runs the chunk and answers what it printed into the global `out` (or the error).
std::string runChunk(lua_State* L, const char* chunk) {
    // Non-zero covers a chunk that does not compile as well as one that raises. The message is
    // copied into a std::string before the stack is cleared, because the pointer belongs to a Lua
    // string that may be collected once it is popped.
    if (luaL_dostring(L, chunk) != 0) {
        const std::string message = lua_tostring(L, -1);
        lua_settop(L, 0);
        return "error: " + message;
    }
    lua_getglobal(L, "out");
    size_t length = 0;
    // The length comes from Lua rather than from strlen: subjects such as 'a\0b\0' put zero bytes
    // into the results, and a plain C string would end the comparison at the first one. An unset
    // `out` gives an empty text.
    const char* text = lua_tolstring(L, -1, &length);
    const std::string out = text ? std::string(text, length) : "";
    lua_settop(L, 0);
    return out;
}

// Every pattern function and the bounded table and string functions, over a table of subjects and patterns
// (well formed, malformed, with captures, balances, frontiers and back references), answer what Lua's own
// library answers, errors included; the sort compares the same pairs in the same order.
const char kSameAsLua[] = R"(
local results = {}
local function add(...)
  local n = select('#', ...)
  local parts = {}
  for i = 1, n do local v = select(i, ...) parts[#parts + 1] = type(v) .. ':' .. tostring(v) end
  results[#results + 1] = table.concat(parts, ',')
end
local function try(f, ...) add(pcall(f, ...)) end
local subjects = {'', 'a', 'aaa', 'aaab', 'hello world', '  x y  ', 'key=1, k2=22', '(a(b)c)', 'THE (quick) fox',
  'a.b-c', 'a\0b\0', 'abc123def', 'ab ab ab', '[x]%y', 12345}
local patterns = {'', 'a', 'a*', 'a+', 'a-', 'a?', '^a', 'a$', '.', '%a+', '%d+', '(%w+)=(%w+)', '%b()', '%f[%w]%w+',
  '(a)%1', '()a()', '[%a_][%w_]*', '[^%s]+', '[a-c]+', '^%s*(.-)%s*$', '(', ')', '%', '[a', '%b', '%bx', '%f',
  '%fa', '%1', '(()', 'a%z', '[%]]', '[]]', '[^]]', '.-b', '(a*(.)%w(%s*))', 'x*$', '^(%d+)', '(.)%1', '%%',
  '[a-]', '[-a]', '%f[%z]', '^', '$', '^$', 'a-b', '(a-)b', '%u%l*', '[%w%.]+', 'a\0', '%x+', 3, '%S+%s?'}
for _, s in ipairs(subjects) do
  for _, p in ipairs(patterns) do
    try(string.find, s, p) try(string.find, s, p, 3) try(string.find, s, p, -2) try(string.find, s, p, 1, true)
    try(string.find, s, p, 100)
    try(string.match, s, p) try(string.match, s, p, 2)
    try(function() local all = {} for a, b in string.gmatch(s, p) do all[#all + 1] = tostring(a) .. '/' .. tostring(b) end
      return table.concat(all, ';') end)
    try(function() local all = {} for a in string.gfind(s, p) do all[#all + 1] = tostring(a) end return #all end)
    try(string.gsub, s, p, '<%0>') try(string.gsub, s, p, '%1%%') try(string.gsub, s, p, 'x', 1)
    try(string.gsub, s, p, function(a, b) return b and (tostring(a) .. tostring(b)) or nil end)
    try(string.gsub, s, p, {a = 'A', [''] = 'E', hello = false}) try(string.gsub, s, p, true)
    try(string.gsub, s, p, '%9') try(string.gsub, s, p, '%')
  end
end
try(('x'):rep(3, 1).find, 'abc', 'b')
for _, n in ipairs({-1, 0, 1, 5}) do try(string.rep, 'ab', n) try(string.rep, '', n) end
local order = {}
local t = {}
for i = 1, 300 do t[i] = (i * 7919) % 61 end
table.sort(t, function(a, b) order[#order + 1] = a .. '<' .. b return a < b end)
add(table.concat(t, ' ')) add(table.concat(order, ' '))
local words = {'pear', 'fig', 'apple', 'fig', 'kiwi', 'date'}
table.sort(words) add(table.concat(words, ' '))
try(table.sort, {3, 'x', 1}) try(table.sort, {1, 2, 3}, function() return true end) try(table.sort, {1}, 5)
local list = {1, 2, 3}
table.insert(list, 'end') table.insert(list, 1, 'front') table.insert(list, 9, 'far') try(table.insert, list, 1, 2, 3)
add(table.remove(list), table.remove(list, 1), table.remove(list, 99), table.remove({}), #list)
add(table.foreachi({5, 6, 7}, function(i, v) if v == 6 then return i end end))
add(table.foreach({x = 1}, function(k, v) return k .. v end))
try(table.insert, nil, 1) try(table.foreachi, {}, nil)
out = table.concat(results, '\n')
)";

// Runs the same chunk in a state with the stock libraries and in one with the restricted ones,
// then compares the two result texts as a whole. The expected answers are therefore never written
// down: a new subject or pattern in the chunk is covered without further work.
TEST(LuaPatternGuard, EveryFunctionAnswersAsLuasOwn) {
    lua_State* own = luaL_newstate();
    luaL_openlibs(own);
    lua_State* bounded = luaL_newstate();
    LuaSandbox::openRestrictedLibraries(bounded, &noReader);
    const std::string expected = runChunk(own, kSameAsLua);
    const std::string answered = runChunk(bounded, kSameAsLua);
    // Two states that failed early in the same way would also compare equal, so the expected text
    // must be long and must not be an error. rfind with position 0 can match only at index 0,
    // which makes it a "starts with" test.
    EXPECT_GT(expected.size(), 100000u);
    EXPECT_EQ(expected.rfind("error: ", 0), std::string::npos) << expected.substr(0, 300);
    // Compared inside EXPECT_TRUE so that a failure prints one byte offset instead of two texts of
    // over 100,000 bytes. The four-iterator mismatch stops at the end of the shorter text, so
    // differing lengths are fine.
    EXPECT_TRUE(expected == answered) << "first difference at byte "
                                      << std::mismatch(expected.begin(), expected.end(), answered.begin(),
                                                       answered.end()).first - expected.begin();
    lua_close(own);
    lua_close(bounded);
}

// The rows share one state, so each row after a refused pattern also shows that the state still
// works once the error was caught.
TEST(LuaPatternGuard, APathologicalPatternFailsAsALuaErrorAndOrdinaryOnesRun) {
    lua_State* L = luaL_newstate();
    LuaSandbox::openRestrictedLibraries(L, &noReader);
    // The costly rows have no possible match, which forces a backtracking matcher through every
    // split. For '^a*a*b' on 30000 'a's that is about 30000 * 30000 / 2 = 450 million pairs;
    // twelve 'a*' on only 24 'a's give over a billion, so a short subject alone proves nothing.
    // The rows with "" are the counterpart: a hundred 'a?' must still match where 100,000 of them
    // are refused.
    const struct {
        const char* chunk;
        const char* error;  ///< "" for none
    } rows[] = {
        {"return string.find(string.rep('a', 30000), string.rep('a*', 30) .. 'b')", "pattern too costly"},
        {"return (string.rep('a', 30000)):match('a*a*a*b')", "pattern too costly"},
        {"for w in string.gmatch(string.rep('a', 30000), 'a*a*b') do end", "pattern too costly"},
        {"return string.gsub(string.rep('a', 30000), 'a-a-b', '')", "pattern too costly"},
        {"for w in string.gfind(string.rep('a', 24), string.rep('a*', 12) .. 'b') do end", "pattern too costly"},
        {"string.find(string.rep('(', 300000), '%b()')", "pattern too costly"},
        {"string.find(string.rep('a', 30000), '(a*)%1b')", "pattern too costly"},
        {"string.find(string.rep('a', 30000), '^a*a*b')", "pattern too costly"},
        // Nested levels past the C stack (Lua 5.1's own matcher overflows it).
        {"string.find(string.rep('a', 1e5), string.rep('a?', 1e5))", "pattern too complex"},
        {"string.find(string.rep('a', 1e5), string.rep('a*', 1e5))", "pattern too complex"},
        {"assert(string.find(string.rep('a', 3200000), string.rep('a', 1600000) .. 'b') == nil)", ""},
        {"assert(string.find(string.rep('a', 200), string.rep('a?', 100)) == 1)", ""},
        {"assert(string.find(string.rep('a', 30000), 'a*a*b', 1, true) == nil)", ""},
        {"assert(select(2, string.gsub('a  b   c', '%s+', ' ')) == 2)", ""},
        {"assert(string.match('  x y  ', '^%s*(.-)%s*$') == 'x y')", ""},
        {"assert(string.find('key=1', '([%w_]+)=(%d)') == 1)", ""},
        {"assert(select('#', string.find(12345, 3)) == 2)", ""},
        {"string.find('x', '%')", "malformed pattern"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.chunk);
        // A chunk that starts with `return` may leave results on the stack when it succeeds, so
        // the stack is emptied after each row whatever the status was.
        const int status = luaL_dostring(L, row.chunk);
        const std::string message = status != 0 ? lua_tostring(L, -1) : "";
        lua_settop(L, 0);
        // An expected error is searched for as a part of the message, since Lua puts the chunk
        // name and line in front. For "" the message must be empty, which also catches a failed
        // assert inside the chunk.
        if (*row.error) EXPECT_NE(message.find(row.error), std::string::npos) << message;
        else EXPECT_EQ(message, "");
    }
    lua_close(L);
}
