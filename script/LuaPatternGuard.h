// @file A cost bound on the pattern functions of the string library (one long C call the count hook cannot stop).
#pragma once

#include <cstddef>

extern "C" {
#include <lua.h>
}

namespace LuaPatternGuard {

/// Matching paths a pattern may try over a subject before it is refused.
constexpr double kMaxPaths = 1e9;

/// An upper bound on the matching paths of `pattern` over `subject`: the start positions tried (one when
/// anchored) times, for each repeated item that something after it can make fail, the longest run of subject
/// characters its class matches plus one (two for an optional item). 0 for a pattern it cannot read (Lua
/// reports those itself).
double worstPaths(const char* subject, std::size_t subjectLength, const char* pattern, std::size_t patternLength,
                  bool anchorAllowed);

/// Replaces `string.find`, `string.match`, `string.gmatch` and `string.gsub` of the state by checked versions:
/// a pattern whose bound passes `kMaxPaths` raises a Lua error (with a log line) instead of running; plain
/// finds and everything else go to the library's own functions unchanged.
void install(lua_State* L);

}  // namespace LuaPatternGuard
