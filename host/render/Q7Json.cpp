// @file The renderer library's JSON functions over cJSON, with exact 64-bit integers.
#include "host/render/Q7Json.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string>

namespace {

// Parses, reads, builds and prints cJSON trees so that 64-bit integers survive although cJSON
// stores numbers as doubles. The exact text of a large number is kept in the valuestring of its
// number item, a field cJSON itself uses for strings. TreeReader and Q7JSON_CreateInt64() put it
// there; Q7JSON_GetInt64() and the printer take it back through LiteralOf(), which ignores it once
// the double no longer matches. Trees and printed text come from cJSON's allocator, so they must
// go back through Q7JSON_Delete() and Q7JSON_Free().
const char kBom[] = "\xEF\xBB\xBF";
/// Deepest tree the printer walks (the parser refuses deeper documents anyway).
const int kMaxPrintDepth = 1000;

// The low byte of type holds the kind, and the bits above it are flags such as cJSON_IsReference,
// hence the mask before comparing.
bool IsNumber(const cJSON* item)
{
    return item != nullptr && (item->type & 0xFF) == cJSON_Number;
}

/// Copies `length` characters of `text` into memory of cJSON's allocator, so that cJSON_Delete frees it.
char* CopyForCjson(const char* text, size_t length)
{
    // One byte more than length for the terminator. A failed allocation comes back as null, which
    // callers have to check.
    char* copy = static_cast<char*>(cJSON_malloc(length + 1));
    if (copy != nullptr) {
        memcpy(copy, text, length);
        copy[length] = '\0';
    }
    return copy;
}

char* CopyForCjson(const std::string& text)
{
    return CopyForCjson(text.c_str(), text.size());
}

/// Whether a number's literal must be kept: a double holds every integer below 10^15 exactly and prints it
/// in full with 15 digits, so only larger magnitudes (and the sign of -0) need the text.
bool NeedsLiteral(const cJSON* item)
{
    const double value = item->valuedouble;
    // Written as a negated "less than" so that NaN also counts as needing its text.
    // 999999999999999 needs none, 1000000000000000 does. Since -0.0 == 0.0, only signbit tells the
    // two zeros apart.
    return !(std::fabs(value) < 1e15) || (value == 0.0 && std::signbit(value));
}

// Accepts an optional minus followed by digits only. "-12" passes; "-", "", "+5", "1.0" and "1e18"
// do not, so these are read through the double instead.
bool IsIntegerLiteral(const char* text)
{
    const char* p = text;
    if (*p == '-') {
        ++p;
    }
    if (*p == '\0') {
        return false;
    }
    for (; *p != '\0'; ++p) {
        if (*p < '0' || *p > '9') {
            return false;
        }
    }
    return true;
}

/// The literal text of a number item, or null when it has none or the double was changed
/// since (cJSON_SetNumberValue leaves the literal behind).
const char* LiteralOf(const cJSON* item)
{
    // An item flagged as a reference does not own its valuestring, so the text is not taken for a
    // literal.
    if (!IsNumber(item) || item->valuestring == nullptr || (item->type & cJSON_IsReference) != 0) {
        return nullptr;
    }
    const double parsed = strtod(item->valuestring, nullptr);
    // Both sides went through the same rounding, so an untouched item matches even when the double
    // is inexact: "9007199254740993" parses to 9007199254740992, which is also what valuedouble
    // holds. The negated comparison rejects NaN too.
    if (!(parsed == item->valuedouble)) {
        return nullptr;
    }
    return item->valuestring;
}

// Drops the fraction towards zero and clamps at the limits, because casting a double outside the
// range of long long is undefined behaviour. NaN has no nearest integer and gives 0.
long long SaturateToInt64(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    // This is 2^63, one more than LLONG_MAX. LLONG_MAX itself has no exact double, so the
    // comparison is made with the first value that no longer fits.
    if (value >= 9223372036854775808.0) {
        return LLONG_MAX;
    }
    if (value <= -9223372036854775808.0) {
        return LLONG_MIN;
    }
    return static_cast<long long>(value);
}

/// The exact value of an integer literal: false when it is not one or overflows 64 bits.
bool ExactInteger(const char* literal, long long& value)
{
    if (literal == nullptr || !IsIntegerLiteral(literal)) {
        return false;
    }
    // strtoll sets errno only on failure, so a stale ERANGE from an earlier call would otherwise
    // look like an overflow. On overflow value holds the clamped limit and must not be used, as
    // the false result says.
    errno = 0;
    value = strtoll(literal, nullptr, 10);
    return errno != ERANGE;
}

// Appends text in quotes with the escapes JSON requires; null prints as "". A slash is left as it
// is, and bytes from 0x80 up are copied unchanged, so UTF-8 passes through. They are read as
// unsigned, since a negative char would fall below 0x20 and be escaped.
void PrintString(const char* text, std::string& out)
{
    out += '"';
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text != nullptr ? text : "");
         *p != 0; ++p) {
        switch (*p) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (*p < 0x20) {
                char escape[8];
                snprintf(escape, sizeof(escape), "\\u%04x", *p);
                out += escape;
            } else {
                out += static_cast<char>(*p);
            }
        }
    }
    out += '"';
}

void PrintNumber(const cJSON* item, std::string& out)
{
    char buffer[64];
    long long exact = 0;
    // Integers go out from their kept text, so 9007199254740993 is not printed as the neighbouring
    // double. An integer too long for 64 bits fails here and is printed from the double.
    if (ExactInteger(LiteralOf(item), exact)) {
        snprintf(buffer, sizeof(buffer), "%lld", exact);
        out += buffer;
        return;
    }
    const double value = item->valuedouble;
    // JSON has no spelling for these values. Infinity can come from parsing, as 1e400 overflows a
    // double.
    if (std::isnan(value) || std::isinf(value)) {
        out += "null";
        return;
    }
    // The shortest of 15 or 17 significant digits that reads back as the same double.
    snprintf(buffer, sizeof(buffer), "%1.15g", value);
    // 0.1 reads back from "0.1" and stays short. The sum 0.1 + 0.2 gives "0.3" with 15 digits,
    // which is a different double, so it is printed again as 0.30000000000000004.
    if (strtod(buffer, nullptr) != value) {
        snprintf(buffer, sizeof(buffer), "%1.17g", value);
    }
    out += buffer;
}

// Appends the item and everything below it without white space. It returns false for a tree that
// is too deep, a raw item without text or an unknown kind; out then holds a partial text that the
// caller must discard.
bool PrintItem(const cJSON* item, std::string& out, int depth)
{
    if (depth > kMaxPrintDepth) {
        return false;
    }
    switch (item->type & 0xFF) {
    case cJSON_False: out += "false"; return true;
    case cJSON_True: out += "true"; return true;
    case cJSON_NULL: out += "null"; return true;
    case cJSON_Number: PrintNumber(item, out); return true;
    case cJSON_String: PrintString(item->valuestring, out); return true;
    case cJSON_Raw:
        // Raw text is inserted unescaped and unchecked, so whoever made the item answers for it
        // being valid JSON.
        if (item->valuestring == nullptr) {
            return false;
        }
        out += item->valuestring;
        return true;
    case cJSON_Array:
    case cJSON_Object: {
        const bool object = (item->type & 0xFF) == cJSON_Object;
        out += object ? '{' : '[';
        for (const cJSON* child = item->child; child != nullptr; child = child->next) {
            if (child != item->child) {
                out += ',';
            }
            if (object) {
                PrintString(child->string, out);
                out += ':';
            }
            if (!PrintItem(child, out, depth + 1)) {
                return false;
            }
        }
        out += object ? '}' : ']';
        return true;
    }
    default:
        return false;
    }
}


/// A recursive-descent reader that builds cJSON trees (items from cJSON's allocator, so cJSON_Delete frees
/// them) and accepts exactly what cJSON_ParseWithOpts(text, nullptr, 1) accepts, reading the same values. It
/// keeps a number's literal text while it reads it, so no second pass over the tree or the text is needed.
class TreeReader {
public:
    explicit TreeReader(const char* text) : m_p(reinterpret_cast<const unsigned char*>(text)) {}

    /// The tree of the whole text, or null when the text is not one value (with white space around it).
    cJSON* read()
    {
        // The root exists before anything is read, and members are linked to it as soon as they
        // are made. One cJSON_Delete on the root therefore frees whatever a failed read left
        // behind.
        cJSON* root = NewItem();
        if (root == nullptr) {
            return nullptr;
        }
        SkipSpace();
        bool ok = readValue(root);
        if (ok) {
            SkipSpace();
            // Text after the value makes the whole document fail: "1 2" and "{}x" give null.
            ok = *m_p == '\0';
        }
        if (!ok) {
            cJSON_Delete(root);
            return nullptr;
        }
        return root;
    }

private:
    static const int kNestingLimit = CJSON_NESTING_LIMIT;  ///< deeper arrays and objects fail, as in cJSON
    static const size_t kShortNumber = 63;  ///< longer literals are copied to the heap for strtod

    static cJSON* NewItem()
    {
        cJSON* item = static_cast<cJSON*>(cJSON_malloc(sizeof(cJSON)));
        if (item != nullptr) {
            // Zeroed pointers let cJSON_Delete free an item that was only partly filled.
            memset(item, 0, sizeof(cJSON));
        }
        return item;
    }

    /// Every byte from 1 to 32 counts as white space.
    void SkipSpace()
    {
        while (*m_p != '\0' && *m_p <= 32) {
            ++m_p;
        }
    }

    bool readWord(const char* word, size_t length)
    {
        // strncmp stops at the terminator, so a text ending in "nul" is not read past its end. The
        // reading point moves only on a match; what follows the word is checked by the caller.
        if (strncmp(reinterpret_cast<const char*>(m_p), word, length) != 0) {
            return false;
        }
        m_p += length;
        return true;
    }

    bool readValue(cJSON* item)
    {
        switch (*m_p) {
        case 'n':
            item->type = cJSON_NULL;
            return readWord("null", 4);
        case 'f':
            item->type = cJSON_False;
            return readWord("false", 5);
        case 't':
            item->type = cJSON_True;
            // cJSON sets valueint to 1 for true, and code that reads the field directly may expect
            // it.
            item->valueint = 1;
            return readWord("true", 4);
        case '"':
            item->type = cJSON_String;
            return readString(item->valuestring);
        case '[':
            return readList(item, ']', cJSON_Array);
        case '{':
            return readList(item, '}', cJSON_Object);
        default:
            // A plus sign or a dot may occur inside a number but cannot start one. The end of the
            // text lands in this branch too and fails.
            if (*m_p == '-' || (*m_p >= '0' && *m_p <= '9')) {
                return readNumber(item);
            }
            return false;
        }
    }

    static bool IsNumberChar(unsigned char c)
    {
        return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E';
    }

    /// The run of number characters must be one literal that strtod reads whole (whatever strtod left of the
    /// run could never follow a value).
    bool readNumber(cJSON* item)
    {
        const unsigned char* start = m_p;
        const unsigned char* end = start;
        while (IsNumberChar(*end)) {
            ++end;
        }
        const size_t length = static_cast<size_t>(end - start);
        double value = 0.0;
        // Short integers skip the copy and strtod. Anything else, including a malformed run, goes
        // on to the full conversion.
        if (!SmallInteger(start, end, value)) {
            char shortLiteral[kShortNumber + 1];
            std::string longLiteral;
            char* literal = shortLiteral;
            if (length > kShortNumber) {
                longLiteral.assign(reinterpret_cast<const char*>(start), length);
                literal = &longLiteral[0];
            } else {
                // strtod needs a terminated string, and the input goes on after the number. Most
                // literals fit the stack buffer; only longer ones cost a heap string.
                memcpy(literal, start, length);
                literal[length] = '\0';
            }
            char* after = nullptr;
            value = strtod_l(literal, &after, CLocale());
            // A run that strtod reads only in part is refused: "1-2" stops after "1" and "-"
            // converts nothing.
            if (after != literal + length) {
                return false;
            }
        }
        item->type = cJSON_Number;
        item->valuedouble = value;
        // valueint is clamped as cJSON does it, since casting a double outside the int range is
        // undefined. An infinite value ends at one of the limits as well.
        if (value >= INT_MAX) {
            item->valueint = INT_MAX;
        } else if (value <= static_cast<double>(INT_MIN)) {
            item->valueint = INT_MIN;
        } else {
            item->valueint = static_cast<int>(value);
        }
        m_p = end;
        // The literal has to be copied before the text goes away. If that allocation fails the
        // parse fails, rather than returning a number that has silently lost its digits.
        if (NeedsLiteral(item)) {
            item->valuestring = CopyForCjson(reinterpret_cast<const char*>(start), length);
            return item->valuestring != nullptr;
        }
        return true;
    }

    /// An optional minus and 1 to 15 digits: a double holds the value exactly, so no strtod is needed.
    static bool SmallInteger(const unsigned char* p, const unsigned char* end, double& value)
    {
        const bool negative = *p == '-';
        if (negative) {
            ++p;
        }
        const size_t digits = static_cast<size_t>(end - p);
        // Fifteen digits stay below 10^15, so neither the long long sum nor its conversion to
        // double can lose anything. Leading zeros count as digits and are accepted, so "007" gives
        // 7.
        if (digits == 0 || digits > 15) {
            return false;
        }
        long long magnitude = 0;
        for (; p != end; ++p) {
            if (*p < '0' || *p > '9') {
                return false;
            }
            magnitude = magnitude * 10 + (*p - '0');
        }
        // The sign is applied to the double, not to the integer, so "-0" becomes -0.0.
        value = negative ? -static_cast<double>(magnitude) : static_cast<double>(magnitude);
        return true;
    }

    static locale_t CLocale()
    {
        // Numbers are read in the "C" locale because strtod follows the process locale and might
        // expect a comma as decimal separator. The locale is made once, on first use, and kept for
        // the life of the process.
        static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
        return locale;
    }

    static int HexDigit(unsigned char c)
    {
        if (c >= '0' && c <= '9') {
            return c - '0';
        }
        if (c >= 'A' && c <= 'F') {
            return c - 'A' + 10;
        }
        if (c >= 'a' && c <= 'f') {
            return c - 'a' + 10;
        }
        return -1;
    }

    /// Four hexadecimal digits; 0 when one of them is not (cJSON reads such an escape as U+0000).
    static unsigned Hex4(const unsigned char* p)
    {
        unsigned value = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = HexDigit(p[i]);
            if (digit < 0) {
                return 0;
            }
            value = (value << 4) | static_cast<unsigned>(digit);
        }
        return value;
    }

    /// A "\u" escape (with its low surrogate when it is a high one) at `p`, before `end`, as UTF-8 at `out`.
    static bool ReadUnicodeEscape(const unsigned char*& p, const unsigned char* end, char*& out)
    {
        // Backslash, u and four digits must lie before the closing quote, which also keeps Hex4()
        // inside the string.
        if (end - p < 6) {
            return false;
        }
        const unsigned first = Hex4(p + 2);
        // A low surrogate is valid only as the second half of a pair, so one standing first is an
        // error.
        if (first >= 0xDC00 && first <= 0xDFFF) {
            return false;
        }
        unsigned codepoint = first;
        int consumed = 6;
        if (first >= 0xD800 && first <= 0xDBFF) {
            if (end - p < 12 || p[6] != '\\' || p[7] != 'u') {
                return false;
            }
            const unsigned second = Hex4(p + 8);
            if (second < 0xDC00 || second > 0xDFFF) {
                return false;
            }
            codepoint = 0x10000 + (((first & 0x3FF) << 10) | (second & 0x3FF));
            consumed = 12;
        }
        if (codepoint < 0x80) {
            *out++ = static_cast<char>(codepoint);
        } else if (codepoint < 0x800) {
            *out++ = static_cast<char>(0xC0 | (codepoint >> 6));
            *out++ = static_cast<char>(0x80 | (codepoint & 0x3F));
        } else if (codepoint < 0x10000) {
            *out++ = static_cast<char>(0xE0 | (codepoint >> 12));
            *out++ = static_cast<char>(0x80 | ((codepoint >> 6) & 0x3F));
            *out++ = static_cast<char>(0x80 | (codepoint & 0x3F));
        } else {
            *out++ = static_cast<char>(0xF0 | (codepoint >> 18));
            *out++ = static_cast<char>(0x80 | ((codepoint >> 12) & 0x3F));
            *out++ = static_cast<char>(0x80 | ((codepoint >> 6) & 0x3F));
            *out++ = static_cast<char>(0x80 | (codepoint & 0x3F));
        }
        p += consumed;
        return true;
    }

    /// A quoted string at the reading point into memory of cJSON's allocator. Bytes other than escapes are
    /// copied as they stand.
    bool readString(char*& result)
    {
        const unsigned char* p = m_p + 1;
        const unsigned char* end = p;
        size_t escapes = 0;
        // The first pass finds the closing quote and counts the escapes. It steps over the
        // character after a backslash, so an escaped quote does not end the string, and checks
        // that this character is not the terminator before doing so.
        while (*end != '\0' && *end != '"') {
            if (*end == '\\') {
                if (end[1] == '\0') {
                    return false;
                }
                ++escapes;
                ++end;
            }
            ++end;
        }
        if (*end != '"') {
            return false;
        }
        char* output = static_cast<char*>(cJSON_malloc(static_cast<size_t>(end - p) - escapes + 1));
        if (output == nullptr) {
            return false;
        }
        result = output;  // the item owns it from here, so a failure below frees it with the tree
        char* out = output;
        while (p < end) {
            if (*p != '\\') {
                *out++ = static_cast<char>(*p++);
                continue;
            }
            switch (p[1]) {
            case 'b': *out++ = '\b'; break;
            case 'f': *out++ = '\f'; break;
            case 'n': *out++ = '\n'; break;
            case 'r': *out++ = '\r'; break;
            case 't': *out++ = '\t'; break;
            case '"':
            case '\\':
            case '/': *out++ = static_cast<char>(p[1]); break;
            case 'u':
                if (!ReadUnicodeEscape(p, end, out)) {
                    *out = '\0';
                    return false;
                }
                // ReadUnicodeEscape() has already moved p by 6 or 12, so the two-character step
                // below must be skipped.
                continue;
            default:
                *out = '\0';
                return false;
            }
            p += 2;
        }
        *out = '\0';
        m_p = end + 1;
        return true;
    }

    /// An array or an object: members joined by commas, no trailing comma.
    bool readList(cJSON* item, char close, int type)
    {
        // Recursion goes through readValue(), so this bound is what limits the stack depth for
        // nested input.
        if (m_depth >= kNestingLimit) {
            return false;
        }
        ++m_depth;
        item->type = type;
        ++m_p;
        SkipSpace();
        cJSON* last = nullptr;
        if (*m_p != close) {
            for (;;) {
                cJSON* member = NewItem();
                if (member == nullptr) {
                    return false;
                }
                // The member is linked before its name and value are read, so that a failure
                // further down leaves it reachable from the root and freed with it.
                if (last == nullptr) {
                    item->child = member;
                } else {
                    last->next = member;
                    member->prev = last;
                }
                last = member;
                // cJSON keeps the tail of a list in the prev of its first child and uses it to
                // append quickly. Without this, cJSON_AddItemToArray on a parsed array would not
                // find the end. A single member points to itself.
                item->child->prev = last;
                if (type == cJSON_Object) {
                    if (*m_p != '"' || !readString(member->string)) {
                        return false;
                    }
                    SkipSpace();
                    if (*m_p != ':') {
                        return false;
                    }
                    ++m_p;
                    SkipSpace();
                }
                // After a comma another member is required: in "[1,]" the reader stands on the
                // bracket here and fails.
                if (!readValue(member)) {
                    return false;
                }
                SkipSpace();
                if (*m_p != ',') {
                    break;
                }
                ++m_p;
                SkipSpace();
            }
            if (*m_p != close) {
                return false;
            }
        }
        ++m_p;
        // Only a completed list lowers the depth. The error returns leave it raised, which does no
        // harm because the first error ends the whole read.
        --m_depth;
        return true;
    }

    const unsigned char* m_p;  ///< the reading point
    int m_depth = 0;           ///< arrays and objects open around the reading point
};
}  // namespace

// Returns a tree the caller owns and frees with Q7JSON_Delete(), or null for null, empty or
// malformed text.
cJSON* Q7JSON_Parse(const char* text)
{
    if (text == nullptr || text[0] == '\0') {
        return nullptr;
    }
    if (strncmp(text, kBom, sizeof(kBom) - 1) == 0) {
        return nullptr;  // the caller strips a byte-order mark
    }
    return TreeReader(text).read();
}

// Names are compared case-sensitively, and with duplicate names the first member is returned. The
// result still belongs to the object and must not be deleted on its own.
cJSON* Q7JSON_GetObjectItem(const cJSON* object, const char* key)
{
    if (object == nullptr || key == nullptr || (object->type & 0xFF) != cJSON_Object) {
        return nullptr;
    }
    return cJSON_GetObjectItemCaseSensitive(object, key);
}

// Returns -1 for anything but an array, so that an empty array, which gives 0, can be told apart.
// The size is counted by walking the list.
int Q7JSON_GetArraySize(const cJSON* array)
{
    if (array == nullptr || (array->type & 0xFF) != cJSON_Array) {
        return -1;
    }
    return cJSON_GetArraySize(array);
}

// cJSON walks the list from its start on each call, so a loop over all indices of a long array
// takes quadratic time; following next is cheaper. An index past the end gives null.
cJSON* Q7JSON_GetArrayItem(const cJSON* array, int index)
{
    if (array == nullptr || index < 0 || (array->type & 0xFF) != cJSON_Array) {
        return nullptr;
    }
    return cJSON_GetArrayItem(array, index);
}

// Maps cJSON's bit flags to small consecutive codes that callers can rely on. Raw and invalid
// items share -1 with null.
int Q7JSON_GetType(const cJSON* item)
{
    if (item == nullptr) {
        return -1;
    }
    switch (item->type & 0xFF) {
    case cJSON_False: return 0;
    case cJSON_True: return 1;
    case cJSON_NULL: return 2;
    case cJSON_Number: return 3;
    case cJSON_String: return 4;
    case cJSON_Array: return 5;
    case cJSON_Object: return 6;
    default: return -1;
    }
}

// Works from the double and drops the fraction, clamping at the int limits: 2147483648 gives
// 2147483647 and -2.9 gives -2. Anything that is not a number gives 0, so a caller who must tell
// that from a real 0 checks the type first.
int Q7JSON_GetInt(const cJSON* item)
{
    if (!IsNumber(item)) {
        return 0;
    }
    const double value = item->valuedouble;
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= static_cast<double>(INT_MAX)) {
        return INT_MAX;
    }
    if (value <= static_cast<double>(INT_MIN)) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

long long Q7JSON_GetInt64(const cJSON* item)
{
    if (!IsNumber(item)) {
        return 0;
    }
    const char* literal = LiteralOf(item);
    // The text gives exact digits where the double is rounded. A kept literal such as 1e18 is not
    // a plain integer and is converted from the double, as are smaller numbers that have no
    // literal.
    if (literal != nullptr && IsIntegerLiteral(literal)) {
        return strtoll(literal, nullptr, 10);  // saturates at the 64-bit limits
    }
    return SaturateToInt64(item->valuedouble);
}

double Q7JSON_GetDouble(const cJSON* item)
{
    return IsNumber(item) ? item->valuedouble : 0.0;
}

// The pointer belongs to the item and is valid only while the item lives. Numbers give null even
// though their valuestring may hold a literal.
const char* Q7JSON_GetString(const cJSON* item)
{
    if (item == nullptr || (item->type & 0xFF) != cJSON_String) {
        return nullptr;
    }
    return item->valuestring;
}

// The result is the caller's and goes back through Q7JSON_Free(). Null means there was no item,
// the tree could not be printed or memory ran out; a partial text is never returned.
char* Q7JSON_PrintUnformatted(const cJSON* item)
{
    if (item == nullptr) {
        return nullptr;
    }
    std::string out;
    if (!PrintItem(item, out, 0)) {
        return nullptr;
    }
    return CopyForCjson(out);
}

void Q7JSON_Free(void* printed)
{
    if (printed != nullptr) {
        cJSON_free(printed);
    }
}

// Frees the item with everything below it. An item already added to an object or array is freed by
// its parent and must not be passed here as well.
void Q7JSON_Delete(cJSON* item)
{
    if (item != nullptr) {
        cJSON_Delete(item);
    }
}

cJSON* Q7JSON_CreateObject()
{
    return cJSON_CreateObject();
}

cJSON* Q7JSON_CreateArray()
{
    return cJSON_CreateArray();
}

cJSON* Q7JSON_CreateString(const char* text)
{
    return cJSON_CreateString(text != nullptr ? text : "");
}

// Makes a number whose exact digits are kept beside the rounded double. Without the text,
// 9007199254740993 would print as 9007199254740992.
cJSON* Q7JSON_CreateInt64(long long value)
{
    cJSON* item = cJSON_CreateNumber(static_cast<double>(value));
    if (item == nullptr) {
        return nullptr;
    }
    char buffer[32];
    snprintf(buffer, sizeof(buffer), "%lld", value);
    item->valuestring = CopyForCjson(buffer);
    if (item->valuestring == nullptr) {
        cJSON_Delete(item);
        return nullptr;
    }
    return item;
}

// No literal is attached, so large whole values print in the double's format: 1e15 comes out as
// 1e+15, while Q7JSON_CreateInt64() prints all sixteen digits.
cJSON* Q7JSON_CreateNumber(double value)
{
    return cJSON_CreateNumber(value);
}

cJSON* Q7JSON_CreateBool(bool value)
{
    return cJSON_CreateBool(value ? 1 : 0);
}

// On success the object owns the item; on false it stays with the caller, who must still delete
// it. A name already present is not replaced: the new member goes to the end, and
// Q7JSON_GetObjectItem() keeps finding the first.
bool Q7JSON_AddItemToObject(cJSON* object, const char* key, cJSON* item)
{
    if (object == nullptr || key == nullptr || item == nullptr || (object->type & 0xFF) != cJSON_Object) {
        return false;
    }
    return cJSON_AddItemToObject(object, key, item) != 0;
}

// Ownership passes as in Q7JSON_AddItemToObject(), only on true. The item must not already belong
// to another tree, as both parents would free it.
bool Q7JSON_AddItemToArray(cJSON* array, cJSON* item)
{
    if (array == nullptr || item == nullptr || (array->type & 0xFF) != cJSON_Array) {
        return false;
    }
    return cJSON_AddItemToArray(array, item) != 0;
}
