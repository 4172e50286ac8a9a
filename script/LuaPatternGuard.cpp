// @file The pattern functions of both Lua states: Lua 5.1's pattern language, with its work counted.
#include "script/LuaPatternGuard.h"

#include <cctype>
#include <cstddef>
#include <cstring>

extern "C" {
#include <lauxlib.h>
}

#include "host/engine/LuaGuard.h"
#include "host/render/Q7Log.h"

namespace LuaPatternGuard {

namespace {

// Runs a recursive backtracking matcher over Lua patterns and puts it behind the string table's
// search functions. Each call builds a Matcher on the C stack that carries the subject bounds, the
// captures and the work count; match walks the pattern and hands repeats and captures to helpers,
// which call back through matchNested for the rest of the pattern. A null result means backtrack,
// so a helper that changed a capture must undo the change before passing null on. Errors leave
// through luaL_error and do not return, which suits a Matcher that holds only plain data and
// nothing to free.
constexpr char kEscape = '%';
constexpr const char* kSpecials = "^$*+?.([%-";
constexpr std::ptrdiff_t kUnfinished = -1;  ///< a capture still open
constexpr std::ptrdiff_t kPosition = -2;    ///< a position capture "()"
/// Work counted between two looks at the call's and the entry's budgets.
constexpr long long kBatch = 4096;

// The cast keeps bytes above 127 from turning negative, which the cctype functions do not accept
// and which would break range comparisons in bracket classes.
int uchar(char c) { return static_cast<unsigned char>(c); }

/// One call's matching: the subject, the captures and the work counted so far.
struct Matcher {
    lua_State* L;
    const char* subject;
    const char* subjectEnd;
    int level = 0;  ///< captures open or closed
    int depth = 0;  ///< nested matching levels now
    // A len of zero or more is a closed capture's byte count; the negative values are the two
    // markers above, so code must test for them before using len as a size.
    struct {
        const char* init;
        std::ptrdiff_t len;
    } capture[LUA_MAXCAPTURES];
    // Counts down so that the usual step costs one subtraction and one sign test; the budgets are
    // looked at only once it drops below zero.
    long long left = kBatch;  ///< work left before the next look at the budgets
    long long spent = 0;      ///< work of the finished batches

    Matcher(lua_State* state, const char* text, std::size_t length)
        : L(state), subject(text), subjectEnd(text + length) {}

    void count(long long work) {
        left -= work;
        if (left < 0) settle();
    }
    /// Counts the finished batch against the call's bound and the entry's budget.
    void settle() {
        // A large single charge is kept whole: with 4096 left, count(4100) leaves -4, and 4096 -
        // (-4) gives a batch of 4100.
        const long long batch = kBatch - left;
        left = kBatch;
        spent += batch;
        gfx::chargeLuaWork(L, batch);
        if (spent > kMaxSteps) {
            // The log line has to come before luaL_error, which does not return.
            Q7Log("script: a pattern call was stopped after %lld steps over a subject of %zu bytes", spent,
                  static_cast<std::size_t>(subjectEnd - subject));
            luaL_error(L, "pattern too costly for a subject of %d bytes", static_cast<int>(subjectEnd - subject));
        }
    }
};

// --- classes ---

const char* endOfClass(Matcher& m, const char* p) {
    // Returns the position just after one single-character item, where a repeat sign may stand. It
    // moves over one byte for a plain character, two for an escape, and up to and including the
    // closing bracket for a set.
    switch (*p++) {
        case kEscape:
            if (*p == '\0') luaL_error(m.L, "malformed pattern (ends with '%%')");
            return p + 1;
        case '[': {
            const char* start = p;
            if (*p == '^') p++;
            // The body runs before the first test for ']', so a bracket placed first is a member
            // of the set: "[]]" matches a closing bracket.
            do {
                if (*p == '\0') luaL_error(m.L, "malformed pattern (missing ']')");
                // An escape takes the next byte with it, so "%]" does not close the set. The check
                // for zero keeps p from stepping over the pattern's terminator, which the next
                // round then reports as a missing bracket.
                if (*(p++) == kEscape && *p != '\0') p++;
            } while (*p != ']');
            m.count((p - start) / 4);
            return p + 1;
        }
        default: return p;
    }
}

// An upper-case letter gives the complement of its lower-case class, so %D accepts whatever %d
// refuses.
bool matchClass(int c, int cl) {
    // The class letters are ASCII: their case is read without the locale (as tolower and islower read it).
    const bool upper = cl >= 'A' && cl <= 'Z';
    bool result;
    switch (upper ? cl + ('a' - 'A') : cl) {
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
        // Escaped characters that name no class stand for themselves, and the untouched cl is
        // compared: "%." matches only a dot. Returning here skips the complement, which would
        // otherwise invert the test for an unknown upper-case letter.
        default: return cl == c;
    }
    return upper ? !result : result;
}

// p at '[', last at its closing ']'.
bool matchBracketClass(int c, const char* p, const char* last) {
    // Holds the answer to give on a hit; a leading '^' flips it, and running out of members
    // returns the opposite.
    bool in = true;
    if (*(p + 1) == '^') {
        in = false;
        p++;
    }
    while (++p < last) {
        if (*p == kEscape) {
            p++;
            if (matchClass(c, uchar(*p))) return in;
        } else if (*(p + 1) == '-' && p + 2 < last) {
            p += 2;
            if (uchar(*(p - 2)) <= c && c <= uchar(*p)) return in;
        } else if (uchar(*p) == c) {
            return in;
        }
    }
    return !in;
}

// Tests one subject byte against the item between p and ep without moving in the subject. Callers
// must first check that the byte lies before subjectEnd, since '.' accepts whatever it is given.
bool singleMatch(Matcher& m, int c, const char* p, const char* ep) {
    switch (*p) {
        case '.': return true;
        case kEscape: return matchClass(c, uchar(*(p + 1)));
        case '[':
            m.count((ep - p) / 4);
            return matchBracketClass(c, p, ep - 1);
        default: return uchar(*p) == c;
    }
}

// --- matching ---

const char* match(Matcher& m, const char* s, const char* p);

/// One nested level of matching.
const char* matchNested(Matcher& m, const char* s, const char* p) {
    // The count goes back down only on a normal return; a raised error abandons the whole Matcher.
    // Plain items are handled by the loop in match and use no level, so a long literal pattern
    // does not come near the limit.
    if (++m.depth > kMaxDepth) luaL_error(m.L, "pattern too complex");
    const char* result = match(m, s, p);
    --m.depth;
    return result;
}

const char* matchBalance(Matcher& m, const char* s, const char* p) {
    if (*p == '\0' || *(p + 1) == '\0') luaL_error(m.L, "unbalanced pattern");
    // At the end of the subject s points at the terminating zero of the Lua string. The check
    // above has ruled out a zero delimiter, so this comparison fails there and nothing is read
    // past the end.
    if (*s != *p) return nullptr;
    const int open = *p, close = *(p + 1);
    int depth = 1;
    while (++s < m.subjectEnd) {
        m.count(1);
        // The closing delimiter is tested first, so with equal delimiters, as in "%b||", the
        // second one ends the match instead of nesting deeper.
        if (*s == close) {
            if (--depth == 0) return s + 1;
        } else if (*s == open) {
            depth++;
        }
    }
    return nullptr;
}

// Counts the longest run of the item, then tries the rest of the pattern after it. For "a*ab" on
// "aaab" the run is 3, the rest fails at "b", and with a run of 2 the rest matches "ab". A run of
// 0 is tried last.
const char* maxExpand(Matcher& m, const char* s, const char* p, const char* ep) {
    std::ptrdiff_t i = 0;
    while (s + i < m.subjectEnd && singleMatch(m, uchar(*(s + i)), p, ep)) {
        m.count(1);
        i++;
    }
    // The longest run first, then one repetition less at a time.
    while (i >= 0) {
        m.count(1);
        if (const char* result = matchNested(m, s + i, ep + 1)) return result;
        i--;
    }
    return nullptr;
}

// Tries the rest of the pattern first and takes one more character only when that fails, so the
// shortest run wins. It gives up when the next character does not fit or the subject ends.
const char* minExpand(Matcher& m, const char* s, const char* p, const char* ep) {
    for (;;) {
        m.count(1);
        if (const char* result = matchNested(m, s, ep + 1)) return result;
        if (s < m.subjectEnd && singleMatch(m, uchar(*s), p, ep)) s++;
        else return nullptr;
    }
}

const char* startCapture(Matcher& m, const char* s, const char* p, std::ptrdiff_t what) {
    const int level = m.level;
    if (level >= LUA_MAXCAPTURES) luaL_error(m.L, "too many captures");
    m.capture[level].init = s;
    m.capture[level].len = what;
    // The level is raised before the rest is matched so that inner captures take the following
    // slots. On failure it is lowered again, and another attempt can reuse the slot.
    m.level = level + 1;
    const char* result = matchNested(m, s, p);
    if (!result) m.level--;
    return result;
}

int captureToClose(Matcher& m) {
    // Searching from the newest capture down closes the innermost open one, as nested parentheses
    // need. Position captures carry a different marker and are passed over.
    for (int level = m.level - 1; level >= 0; level--)
        if (m.capture[level].len == kUnfinished) return level;
    return luaL_error(m.L, "invalid pattern capture");
}

const char* endCapture(Matcher& m, const char* s, const char* p) {
    const int l = captureToClose(m);
    m.capture[l].len = s - m.capture[l].init;
    const char* result = matchNested(m, s, p);
    // Reopens the capture, because a caller that backtracks may reach the same ')' again at
    // another subject position and must find it still open.
    if (!result) m.capture[l].len = kUnfinished;
    return result;
}

int checkCapture(Matcher& m, int l) {
    // Turns the digit character into a zero-based slot: '1' gives 0, and '0' gives -1, which is
    // refused. A capture that is still open is refused as well, since it has no length yet.
    l -= '1';
    if (l < 0 || l >= m.level || m.capture[l].len == kUnfinished) return luaL_error(m.L, "invalid capture index");
    return l;
}

const char* matchCapture(Matcher& m, const char* s, int l) {
    l = checkCapture(m, l);
    const std::size_t len = static_cast<std::size_t>(m.capture[l].len);
    m.count(static_cast<long long>(len / 16) + 1);
    if (static_cast<std::size_t>(m.subjectEnd - s) >= len && std::memcmp(m.capture[l].init, s, len) == 0)
        return s + len;
    return nullptr;
}

// Returns the end of the match that starts at s, or null. Items with a single way to go on are
// handled in the loop; choices and captures recurse and return directly, because the nested call
// has by then matched the rest of the pattern.
const char* match(Matcher& m, const char* s, const char* p) {
    for (;;) {
        m.count(1);
        switch (*p) {
            case '(':
                if (*(p + 1) == ')') return startCapture(m, s, p + 2, kPosition);
                return startCapture(m, s, p + 1, kUnfinished);
            case ')': return endCapture(m, s, p + 1);
            case '\0': return s;
            case '$':
                // '$' is an anchor only as the last pattern character; elsewhere it drops through
                // and is matched as an ordinary character.
                if (*(p + 1) == '\0') return s == m.subjectEnd ? s : nullptr;
                break;
            case kEscape:
                if (*(p + 1) == 'b') {
                    s = matchBalance(m, s, p + 2);
                    if (!s) return nullptr;
                    // Skips the four bytes of "%bxy"; matchBalance has already made sure that both
                    // delimiters exist.
                    p += 4;
                    continue;
                }
                if (*(p + 1) == 'f') {
                    p += 2;
                    if (*p != '[') luaL_error(m.L, "missing '[' after '%%f' in pattern");
                    const char* ep = endOfClass(m, p);
                    // Both subject edges count as a zero byte: this line supplies it before the
                    // start, and the string's own terminator does so at the end. With "%f[%a]" on
                    // "the", zero is no letter and 't' is, so the frontier holds at the first
                    // character. No subject byte is consumed.
                    const char previous = s == m.subject ? '\0' : *(s - 1);
                    m.count((ep - p) / 2);
                    if (matchBracketClass(uchar(previous), p, ep - 1) || !matchBracketClass(uchar(*s), p, ep - 1))
                        return nullptr;
                    p = ep;
                    continue;
                }
                if (std::isdigit(uchar(*(p + 1)))) {
                    s = matchCapture(m, s, uchar(*(p + 1)));
                    if (!s) return nullptr;
                    p += 2;
                    continue;
                }
                break;
            default: break;
        }
        // A single-character item, perhaps repeated.
        const char* ep = endOfClass(m, p);
        // The bounds test keeps single-character items from consuming the subject's terminating
        // zero.
        const bool matched = s < m.subjectEnd && singleMatch(m, uchar(*s), p, ep);
        switch (*ep) {
            case '?':
                if (matched) {
                    if (const char* result = matchNested(m, s + 1, ep + 1)) return result;
                }
                // Without the item the rest of the pattern continues in this loop, so only the
                // attempt that uses the item costs a nesting level.
                p = ep + 1;
                continue;
            case '*': return maxExpand(m, s, p, ep);
            // One occurrence is already matched, so the expansion starts one character further on
            // and may add none.
            case '+': return matched ? maxExpand(m, s + 1, p, ep) : nullptr;
            case '-': return minExpand(m, s, p, ep);
            default:
                if (!matched) return nullptr;
                s++;
                p = ep;
                continue;
        }
    }
}

// --- captures ---

void pushCapture(Matcher& m, int i, const char* s, const char* e) {
    // Without captures, index 0 stands for the whole match, which is why "%1" in a replacement
    // works for a pattern that has no parentheses.
    if (i >= m.level) {
        if (i == 0) lua_pushlstring(m.L, s, static_cast<std::size_t>(e - s));  // the whole match
        else luaL_error(m.L, "invalid capture index");
        return;
    }
    const std::ptrdiff_t len = m.capture[i].len;
    if (len == kUnfinished) luaL_error(m.L, "unfinished capture");
    // Position captures are returned as one-based numbers, hence the added 1.
    if (len == kPosition) lua_pushinteger(m.L, m.capture[i].init - m.subject + 1);
    else lua_pushlstring(m.L, m.capture[i].init, static_cast<std::size_t>(len));
}

int pushCaptures(Matcher& m, const char* s, const char* e) {
    // A null s means the caller does not want the whole match: find passes it because it has
    // already pushed the two positions, so a pattern without captures adds no values.
    const int levels = (m.level == 0 && s) ? 1 : m.level;
    luaL_checkstack(m.L, levels, "too many captures");
    for (int i = 0; i < levels; i++) pushCapture(m, i, s, e);
    return levels;
}

// --- the library functions ---

/// The first place of `needle` in `haystack` (linear in both lengths), or null.
const char* findPlain(lua_State* L, const char* haystack, std::size_t length, const char* needle, std::size_t size) {
    // An empty needle is found where the search starts, so a plain find of "" from the beginning
    // answers 1 and 0.
    if (size == 0) return haystack;
    if (size > length) return nullptr;
    gfx::chargeLuaWork(L, static_cast<long long>((length + size) / 16));
    return static_cast<const char*>(memmem(haystack, length, needle, size));
}

// Negative positions count from the end: -1 in a subject of 5 bytes gives 5. One that reaches
// before the start gives 0, which findOrMatch then clamps to the first byte.
std::ptrdiff_t relativePosition(std::ptrdiff_t position, std::size_t length) {
    if (position < 0) position += static_cast<std::ptrdiff_t>(length) + 1;
    return position >= 0 ? position : 0;
}

int findOrMatch(lua_State* L, bool find) {
    std::size_t length = 0, patternLength = 0;
    const char* s = luaL_checklstring(L, 1, &length);
    const char* p = luaL_checklstring(L, 2, &patternLength);
    std::ptrdiff_t init = relativePosition(luaL_optinteger(L, 3, 1), length) - 1;
    // Keeps the zero-based start within 0 to length. A start equal to length is allowed, so an
    // empty match at the very end can still be found.
    if (init < 0) init = 0;
    else if (static_cast<std::size_t>(init) > length) init = static_cast<std::ptrdiff_t>(length);
    // Only find takes this shortcut, when the fourth argument asks for plain text or the pattern
    // contains no special character.
    if (find && (lua_toboolean(L, 4) || std::strpbrk(p, kSpecials) == nullptr)) {
        const char* found = findPlain(L, s + init, length - static_cast<std::size_t>(init), p, patternLength);
        if (found) {
            lua_pushinteger(L, found - s + 1);
            lua_pushinteger(L, static_cast<lua_Integer>(found - s + static_cast<std::ptrdiff_t>(patternLength)));
            return 2;
        }
    } else {
        Matcher m(L, s, length);
        const bool anchor = *p == '^';
        if (anchor) p++;
        const char* start = s + init;
        do {
            m.level = 0;
            if (const char* end = match(m, start, p)) {
                if (find) {
                    lua_pushinteger(L, start - s + 1);
                    lua_pushinteger(L, end - s);
                    return pushCaptures(m, nullptr, nullptr) + 2;
                }
                return pushCaptures(m, start, end);
            }
        } while (start++ < m.subjectEnd && !anchor);
    }
    lua_pushnil(L);
    return 1;
}

int find(lua_State* L) { return findOrMatch(L, true); }
int matchFunction(lua_State* L) { return findOrMatch(L, false); }

// The iterator gmatch answers: the subject, the pattern and the next start are its upvalues.
int gmatchNext(lua_State* L) {
    std::size_t length = 0;
    // These pointers stay valid during the call because the closure's upvalues keep both strings
    // alive. The pattern is passed on unchanged, so here a leading '^' is an ordinary character.
    const char* s = lua_tolstring(L, lua_upvalueindex(1), &length);
    const char* p = lua_tostring(L, lua_upvalueindex(2));
    Matcher m(L, s, length);
    for (const char* start = s + static_cast<std::size_t>(lua_tointeger(L, lua_upvalueindex(3)));
         start <= m.subjectEnd; start++) {
        m.level = 0;
        if (const char* end = match(m, start, p)) {
            lua_Integer next = end - s;
            // After an empty match at the end of the subject the stored start becomes length + 1,
            // so the next call skips the loop and returns no values, which ends a Lua for loop.
            if (end == start) next++;  // an empty match: go on one character at least
            lua_pushinteger(L, next);
            lua_replace(L, lua_upvalueindex(3));
            return pushCaptures(m, start, end);
        }
    }
    return 0;
}

int gmatch(lua_State* L) {
    luaL_checkstring(L, 1);
    luaL_checkstring(L, 2);
    // Drops extra arguments so that the subject, the pattern and the start offset 0 are exactly
    // the three values the closure takes, in the order gmatchNext reads them.
    lua_settop(L, 2);
    lua_pushinteger(L, 0);
    lua_pushcclosure(L, gmatchNext, 3);
    return 1;
}

void addReplacementText(Matcher& m, luaL_Buffer& b, const char* s, const char* e) {
    std::size_t length = 0;
    const char* replacement = lua_tolstring(m.L, 3, &length);
    m.count(static_cast<long long>(length));
    for (std::size_t i = 0; i < length; i++) {
        // Copies the replacement byte by byte and expands escapes: "%0" inserts the whole match,
        // "%1" to "%9" a capture, and another escaped character stands for itself, so "%%" gives
        // one percent sign.
        if (replacement[i] != kEscape) {
            luaL_addchar(&b, replacement[i]);
            continue;
        }
        i++;  // past the escape
        if (!std::isdigit(uchar(replacement[i]))) {
            luaL_addchar(&b, replacement[i]);
        } else if (replacement[i] == '0') {
            m.count((e - s) / 16);
            luaL_addlstring(&b, s, static_cast<std::size_t>(e - s));
        } else {
            pushCapture(m, replacement[i] - '1', s, e);
            luaL_addvalue(&b);
        }
    }
}

void addReplacement(Matcher& m, luaL_Buffer& b, const char* s, const char* e) {
    lua_State* L = m.L;
    switch (lua_type(L, 3)) {
        case LUA_TNUMBER:
        case LUA_TSTRING: addReplacementText(m, b, s, e); return;
        case LUA_TFUNCTION: {
            lua_pushvalue(L, 3);
            const int count = pushCaptures(m, s, e);
            lua_call(L, count, 1);
            break;
        }
        case LUA_TTABLE:
            // The lookup key is the first capture, or the whole match when there is none.
            // lua_gettable honours an __index metamethod.
            pushCapture(m, 0, s, e);
            lua_gettable(L, 3);
            break;
        default: break;
    }
    if (!lua_toboolean(L, -1)) {  // nil or false: the text stays
        lua_pop(L, 1);
        lua_pushlstring(L, s, static_cast<std::size_t>(e - s));
    } else if (!lua_isstring(L, -1)) {
        luaL_error(L, "invalid replacement value (a %s)", luaL_typename(L, -1));
    }
    // Takes the value from the top of the stack, so each path above must leave exactly one value
    // there; the buffer may keep pieces of its own below it.
    luaL_addvalue(&b);
}

int gsub(lua_State* L) {
    std::size_t length = 0;
    const char* src = luaL_checklstring(L, 1, &length);
    const char* p = luaL_checkstring(L, 2);
    const int replacementType = lua_type(L, 3);
    // The default limit is length + 1, the number of places where an empty pattern can match: 4 in
    // "abc".
    const int most = luaL_optint(L, 4, static_cast<int>(length + 1));
    const bool anchor = *p == '^';
    if (anchor) p++;
    luaL_argcheck(L,
                  replacementType == LUA_TNUMBER || replacementType == LUA_TSTRING ||
                      replacementType == LUA_TFUNCTION || replacementType == LUA_TTABLE,
                  3, "string/function/table expected");
    luaL_Buffer b;
    luaL_buffinit(L, &b);
    // One Matcher serves the whole substitution, so the step limit covers its matches together and
    // not each one separately.
    Matcher m(L, src, length);
    int count = 0;
    while (count < most) {
        // A successful match leaves its captures in place for the replacement, so they must be
        // cleared before the next attempt.
        m.level = 0;
        const char* e = match(m, src, p);
        if (e) {
            count++;
            addReplacement(m, b, src, e);
        }
        // After an empty match or none, one character is copied to keep the loop moving. Replacing
        // "" by "-" in "abc" therefore gives "-a-b-c-" with a count of 4.
        if (e && e > src) src = e;  // past a match that is not empty
        else if (src < m.subjectEnd) luaL_addchar(&b, *src++);
        else break;
        if (anchor) break;
    }
    // Appends what was not visited, for example after the limit was reached or after the single
    // attempt of an anchored pattern.
    luaL_addlstring(&b, src, static_cast<std::size_t>(m.subjectEnd - src));
    luaL_pushresult(&b);
    lua_pushinteger(L, count);
    return 2;
}

}  // namespace

void install(lua_State* L) {
    lua_getglobal(L, "string");
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        return;
    }
    const luaL_Reg functions[] = {{"find", find},   {"match", matchFunction}, {"gmatch", gmatch},
                                  {"gfind", gmatch}, {"gsub", gsub},           {nullptr, nullptr}};
    for (const luaL_Reg* function = functions; function->name; ++function) {
        lua_getfield(L, -1, function->name);
        // Only names the table already has are replaced, so a state without gfind, for example,
        // does not gain it.
        const bool present = !lua_isnil(L, -1);
        lua_pop(L, 1);
        if (!present) continue;
        lua_pushcfunction(L, function->func);
        lua_setfield(L, -2, function->name);
    }
    lua_pop(L, 1);
}

}  // namespace LuaPatternGuard
