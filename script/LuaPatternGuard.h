// @file The pattern functions of both Lua states: the string library's matcher, counting its work.
#pragma once

extern "C" {
#include <lua.h>
}

namespace LuaPatternGuard {

/// Units of work (a character tried, a class scanned, a byte compared in bulk) one pattern call may do before
/// it fails with "pattern too costly for a subject of N bytes" (about a tenth of a second of matching).
constexpr long long kMaxSteps = 50000000;
/// Nested matching levels of one call (each repeated or optional item that matched, each capture): past them
/// the call fails with "pattern too complex" instead of overflowing the C stack.
constexpr int kMaxDepth = 200;

/// Replaces `string.find`, `string.match`, `string.gmatch`, `string.gfind` and `string.gsub` of the state (and
/// so the method forms of strings) by the same functions over a matcher that counts its work: every call
/// answers as Lua 5.1's own does, or fails as a Lua error past `kMaxSteps` or `kMaxDepth` (with a log line).
/// The work also counts against the running entry's budget of a guarded state (`gfx::chargeLuaWork`). A plain
/// find runs in time linear in the subject and the pattern.
void install(lua_State* L);

}  // namespace LuaPatternGuard
