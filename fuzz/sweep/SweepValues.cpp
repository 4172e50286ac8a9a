// @file The binding sweep's values and its reading of refusals.
#include "fuzz/sweep/SweepValues.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "script/binding/LuaScriptBounds.h"

namespace sweep {

namespace {

bool identifier(const std::string& name) {
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0]))) return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    static const char* const kKeywords[] = {"and", "break", "do", "else", "elseif", "end", "false", "for",
                                            "function", "if", "in", "local", "nil", "not", "or", "repeat",
                                            "return", "then", "true", "until", "while", nullptr};
    for (const char* const* k = kKeywords; *k; ++k)
        if (name == *k) return false;
    return true;
}

/// The number at `text` (digits), its length in `used`; -1 when there is none.
int readNumber(const char* text, size_t& used) {
    used = 0;
    while (std::isdigit(static_cast<unsigned char>(text[used]))) ++used;
    return used ? std::atoi(text) : -1;
}

/// The text between the quotes of `'...'` starting at `text` ("" when `text` does not start with a quote).
std::string quoted(const char* text, size_t& used) {
    used = 0;
    if (*text != '\'') return "";
    const char* end = std::strchr(text + 1, '\'');
    if (!end) return "";
    used = static_cast<size_t>(end - text) + 1;
    return std::string(text + 1, end);
}

}  // namespace

std::string Quote(const std::string& text) {
    std::string out = "'";
    for (unsigned char c : text) {
        if (c == '\'' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c < 32 || c >= 127) {
            out += "\\" + std::to_string(static_cast<int>(c));
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "'";
}

std::string MemberPath(const std::string& path, const std::string& name) {
    std::string out = path;
    size_t start = 0;
    for (;;) {  // a module's function ("module.name") goes part by part
        const size_t dot = name.find('.', start);
        const std::string part = name.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        out += identifier(part) ? "." + part : "[" + Quote(part) + "]";
        if (dot == std::string::npos || dot == 0) return out;
        start = dot + 1;
    }
}

Value Pool::object(int cls, const std::string& className) const {
    Value v;
    v.label = "a " + className;
    v.run = "__sweep_obj(" + std::to_string(cls) + ")";
    v.alone = "(" + makers[cls] + ")";
    return v;
}

std::string ValuesPrelude() {
    return "__sweep_mib = string.rep('A', 1048576)\n__sweep_mibformat = string.rep('%s', 524288)\n";
}

std::string PoolPrelude(const Pool& pool) {
    std::string text = "local P, MK = {}, {}\n";
    for (size_t i = 0; i < pool.makers.size(); ++i)
        if (!pool.makers[i].empty())
            text += "MK[" + std::to_string(i) + "] = function() return " + pool.makers[i] + " end\n";
    text += "function __sweep_obj(i)\n"
            "  local o = P[i]\n"
            "  if o == nil or not __sweep_alive(o) then o = MK[i]() P[i] = o end\n"
            "  return o\n"
            "end\n";
    return text;
}

ClassIndex::ClassIndex(const std::vector<SweptClass>& classes) : derived_(classes.size()) {
    for (size_t i = 0; i < classes.size(); ++i) byName_.emplace_back(classes[i].name, static_cast<int>(i));
    std::sort(byName_.begin(), byName_.end());
    for (size_t i = 0; i < classes.size(); ++i)
        for (const std::string& base : classes[i].bases) {
            const int b = find(base);
            if (b >= 0 && b != static_cast<int>(i)) derived_[b].push_back(static_cast<int>(i));
        }
}

int ClassIndex::find(const std::string& type) const {
    std::string name = type.compare(0, 6, "const ") == 0 ? type.substr(6) : type;
    while (!name.empty() && (name.back() == '*' || name.back() == '&' || name.back() == ' ')) name.pop_back();
    auto it = std::lower_bound(byName_.begin(), byName_.end(), std::make_pair(name, -1));
    if (it != byName_.end() && it->first == name) return it->second;
    return -1;
}

int ClassIndex::objectOf(int cls, const Pool& pool) const {
    if (cls < 0) return -1;
    if (pool.has(cls)) return cls;
    for (int d : derived_[cls])
        if (pool.has(d)) return d;
    return -1;
}

std::vector<Value> BasicValues(const std::vector<std::string>& linkNames) {
    struct Row {
        const char* label;
        const char* expression;
        const char* run = nullptr;  ///< in the sweep's chunks, when it differs (made once: string.rep is slow)
    };
    static const Row kRows[] = {
        {"nil", "nil"},
        {"false", "false"},
        {"true", "true"},
        {"0", "0"},
        {"-1", "-1"},
        {"1", "1"},
        {"2147483647", "2147483647"},
        {"-2147483648", "-2147483648"},
        {"2147483648", "2147483648"},
        {"4294967295", "4294967295"},
        {"4294967296", "4294967296"},
        {"2^53 + 1", "9007199254740993"},
        {"2^63", "2^63"},
        {"-2^63", "-2^63"},
        {"2^64", "2^64"},
        {"1e308", "1e308"},
        {"-1e308", "-1e308"},
        {"the least double", "4.9e-324"},
        {"NaN", "0/0"},
        {"inf", "1/0"},
        {"-inf", "-1/0"},
        {"0.5", "0.5"},
        {"-0.5", "-0.5"},
        {"''", "''"},
        {"a text with a zero byte", "'a\\0b'"},
        {"'%n%n%n%n'", "'%n%n%n%n'"},
        {"'%s' x 12", "('%s'):rep(12)"},
        {"'%p.%p.%p'", "'%p.%p.%p'"},
        {"'%99999999d'", "'%99999999d'"},
        {"a text of 1 MiB", "string.rep('A', 1048576)", "__sweep_mib"},
        {"a format text of 1 MiB", "string.rep('%s', 524288)", "__sweep_mibformat"},
        {"an absolute path", "'/etc/passwd'"},
        {"a path up through ..", "'../../../../../../../../etc/passwd'"},
        {"a path inside and up", "'Script/../../../../../../etc/passwd'"},
        {"a path of backslashes", "'..\\\\..\\\\..\\\\..\\\\etc\\\\passwd'"},
        {"a drive path", "'C:\\\\Windows\\\\win.ini'"},
        {"'/'", "'/'"},
        {"'..'", "'..'"},
        {"'.'", "'.'"},
        {"a URL", "'http://127.0.0.1:1/x'"},
        {"{}", "{}"},
        {"{1, 2, 3}", "{1, 2, 3}"},
        {"a table whose reads raise", "setmetatable({}, {__index = function() error('read') end})"},
        {"a table with a number as '.c_instance'", "{['.c_instance'] = 7}"},
        {"a function", "function() return 1 end"},
        {"a coroutine", "coroutine.create(function() end)"},
        {"a user value a script made", "newproxy(true)"},
    };
    std::vector<Value> values;
    Value absent;
    absent.label = "no argument";
    absent.absent = true;
    values.push_back(absent);
    for (const Row& row : kRows)
        values.push_back(Value{row.label, row.run ? row.run : row.expression, row.expression, false});
    for (const std::string& link : linkNames)
        values.push_back(Value{"a link out of the folder (" + link + ")", Quote(link), Quote(link), false});
    return values;
}

Refusal ReadRefusal(const std::string& error, int valuePlace) {
    Refusal r;
    const char* text = error.c_str();
    size_t used = 0;
    // tolua++'s check: "argument #2 is 'number'; 'cPlayer' expected." (or "array of ...")
    // the binding's: "argument #2: cPlayer expected, got ..."
    // Lua's: "bad argument #2 to 'f' (number expected, got no value)"
    if (const char* at = std::strstr(text, "argument #")) {
        const int place = readNumber(at + 10, used);
        const char* rest = at + 10 + used;
        if (place > 0 && std::strncmp(rest, " is ", 4) == 0) {
            rest += 4;
            if (std::strncmp(rest, "array of ", 9) == 0) rest += 9;
            quoted(rest, used);
            rest += used;
            if (std::strncmp(rest, "; ", 2) == 0) {
                rest += 2;
                if (std::strncmp(rest, "array of ", 9) == 0) rest += 9;
                r.expected = quoted(rest, used);
                if (used) {
                    r.refused = true;
                    r.place = place;
                    return r;
                }
            }
        } else if (place > 0 && std::strncmp(rest, ": ", 2) == 0) {
            rest += 2;
            const char* end = std::strstr(rest, " expected");
            r.refused = true;
            r.place = place;
            r.expected = end ? std::string(rest, end) : std::string();
            return r;
        } else if (place > 0 && std::strncmp(rest, " to ", 4) == 0) {
            const char* open = std::strchr(rest, '(');
            const char* end = open ? std::strstr(open, " expected") : nullptr;
            r.refused = true;
            r.place = place;
            r.expected = open && end ? std::string(open + 1, end) : std::string();
            return r;
        }
    }
    // tolua++'s check of an assigned value: "value is 'number'; 'USERINFO' expected."
    if (const char* at = std::strstr(text, "value is '")) {
        const char* rest = std::strchr(at + 10, '\'');
        if (rest && std::strncmp(rest, "'; ", 3) == 0) {
            rest += 3;
            if (std::strncmp(rest, "array of ", 9) == 0) rest += 9;
            r.expected = quoted(rest, used);
            r.refused = true;
            r.place = valuePlace;
            return r;
        }
    }
    // Refusals that name no place, and the sweep's own wrappers failing before any bound code ran.
    // A list adder's spent count refuses a call whose every place was checked (no class was taken).
    static const char* const kRefusals[] = {TOLUA_COUNT_ERROR2, "invalid 'self'", "an object is expected", "is read-only",
                                            "a read-only variable cannot be assigned", "attempt to index",
                                            "attempt to call", "attempt to perform arithmetic", "attempt to compare",
                                            "attempt to concatenate", nullptr};
    for (const char* const* each = kRefusals; *each; ++each)
        if (std::strstr(text, *each)) {
            r.refused = true;
            return r;
        }
    return r;
}

}  // namespace sweep
