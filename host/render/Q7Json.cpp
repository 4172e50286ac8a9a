// @file The renderer library's JSON functions over cJSON, with exact 64-bit integers.
#include "host/render/Q7Json.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

const char kBom[] = "\xEF\xBB\xBF";
/// Deepest tree the printer walks (the parser refuses deeper documents anyway).
const int kMaxPrintDepth = 1000;

bool IsNumber(const cJSON* item)
{
    return item != nullptr && (item->type & 0xFF) == cJSON_Number;
}

/// Copies `text` into memory of cJSON's allocator, so that cJSON_Delete frees it.
char* CopyForCjson(const std::string& text)
{
    char* copy = static_cast<char*>(cJSON_malloc(text.size() + 1));
    if (copy != nullptr) {
        memcpy(copy, text.c_str(), text.size() + 1);
    }
    return copy;
}

/// Walks the number literals of a document that parsed, in document order. Numbers start with '-' or a digit
/// outside strings and run over the characters a literal may hold.
class LiteralScanner {
public:
    explicit LiteralScanner(const char* text) : m_p(text) {}
    /// The next literal; false when there is none.
    bool next(const char*& start, size_t& length)
    {
        const char* p = m_p;
        for (;;) {
            const char c = *p;
            if (c == '\0') {
                m_p = p;
                return false;
            }
            if (c == '"') {
                ++p;
                while (*p != '\0' && *p != '"') {
                    if (*p == '\\' && p[1] != '\0') {
                        ++p;
                    }
                    ++p;
                }
                if (*p == '"') {
                    ++p;
                }
                continue;
            }
            if (c == '-' || (c >= '0' && c <= '9')) {
                start = p;
                while (IsLiteralChar(*p)) {
                    ++p;
                }
                length = static_cast<size_t>(p - start);
                m_p = p;
                return true;
            }
            ++p;
        }
    }

private:
    static bool IsLiteralChar(char c)
    {
        return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E';
    }
    const char* m_p;  ///< where the scan goes on
};

/// Calls visit(item) for every item of a tree in document order (pre-order, children in list order).
template <typename Visit>
void WalkTree(cJSON* root, Visit&& visit)
{
    std::vector<cJSON*> parents;
    cJSON* item = root;
    while (item != nullptr) {
        visit(item);
        if (item->child != nullptr) {
            parents.push_back(item);
            item = item->child;
            continue;
        }
        while (item != nullptr && item != root && item->next == nullptr) {
            item = parents.empty() ? nullptr : parents.back();
            if (!parents.empty()) {
                parents.pop_back();
            }
        }
        item = item == nullptr || item == root ? nullptr : item->next;
    }
}

/// Whether a number's literal must be kept: a double holds every integer below 10^15 exactly and prints it
/// in full with 15 digits, so only larger magnitudes (and the sign of -0) need the text.
bool NeedsLiteral(const cJSON* item)
{
    const double value = item->valuedouble;
    return !(std::fabs(value) < 1e15) || (value == 0.0 && std::signbit(value));
}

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
    if (!IsNumber(item) || item->valuestring == nullptr || (item->type & cJSON_IsReference) != 0) {
        return nullptr;
    }
    const double parsed = strtod(item->valuestring, nullptr);
    if (!(parsed == item->valuedouble)) {
        return nullptr;
    }
    return item->valuestring;
}

long long SaturateToInt64(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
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
    errno = 0;
    value = strtoll(literal, nullptr, 10);
    return errno != ERANGE;
}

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
    if (ExactInteger(LiteralOf(item), exact)) {
        snprintf(buffer, sizeof(buffer), "%lld", exact);
        out += buffer;
        return;
    }
    const double value = item->valuedouble;
    if (std::isnan(value) || std::isinf(value)) {
        out += "null";
        return;
    }
    // The shortest of 15 or 17 significant digits that reads back as the same double.
    snprintf(buffer, sizeof(buffer), "%1.15g", value);
    if (strtod(buffer, nullptr) != value) {
        snprintf(buffer, sizeof(buffer), "%1.17g", value);
    }
    out += buffer;
}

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

}  // namespace

cJSON* Q7JSON_Parse(const char* text)
{
    if (text == nullptr || text[0] == '\0') {
        return nullptr;
    }
    if (strncmp(text, kBom, sizeof(kBom) - 1) == 0) {
        return nullptr;  // the caller strips a byte-order mark
    }
    cJSON* root = cJSON_ParseWithOpts(text, nullptr, 1);
    if (root == nullptr) {
        return nullptr;
    }
    bool needed = false;
    WalkTree(root, [&needed](cJSON* item) { needed = needed || (IsNumber(item) && NeedsLiteral(item)); });
    if (!needed) {
        return root;
    }
    // Pair the number items with the literals of the text, both in document order.
    LiteralScanner literals(text);
    bool paired = true;
    bool outOfMemory = false;
    WalkTree(root, [&](cJSON* item) {
        if (!paired || !IsNumber(item)) {
            return;
        }
        const char* start = nullptr;
        size_t length = 0;
        if (!literals.next(start, length)) {
            paired = false;
            return;
        }
        if (!NeedsLiteral(item)) {
            return;
        }
        item->valuestring = CopyForCjson(std::string(start, length));
        outOfMemory = outOfMemory || item->valuestring == nullptr;
    });
    if (outOfMemory) {
        cJSON_Delete(root);
        return nullptr;
    }
    const char* start = nullptr;
    size_t length = 0;
    if (!paired || literals.next(start, length)) {
        // Cannot pair them safely: numbers are read through their doubles.
        WalkTree(root, [](cJSON* item) {
            if (IsNumber(item) && item->valuestring != nullptr) {
                cJSON_free(item->valuestring);
                item->valuestring = nullptr;
            }
        });
    }
    return root;
}

cJSON* Q7JSON_GetObjectItem(const cJSON* object, const char* key)
{
    if (object == nullptr || key == nullptr || (object->type & 0xFF) != cJSON_Object) {
        return nullptr;
    }
    return cJSON_GetObjectItemCaseSensitive(object, key);
}

int Q7JSON_GetArraySize(const cJSON* array)
{
    if (array == nullptr || (array->type & 0xFF) != cJSON_Array) {
        return -1;
    }
    return cJSON_GetArraySize(array);
}

cJSON* Q7JSON_GetArrayItem(const cJSON* array, int index)
{
    if (array == nullptr || index < 0 || (array->type & 0xFF) != cJSON_Array) {
        return nullptr;
    }
    return cJSON_GetArrayItem(array, index);
}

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
    if (literal != nullptr && IsIntegerLiteral(literal)) {
        return strtoll(literal, nullptr, 10);  // saturates at the 64-bit limits
    }
    return SaturateToInt64(item->valuedouble);
}

double Q7JSON_GetDouble(const cJSON* item)
{
    return IsNumber(item) ? item->valuedouble : 0.0;
}

const char* Q7JSON_GetString(const cJSON* item)
{
    if (item == nullptr || (item->type & 0xFF) != cJSON_String) {
        return nullptr;
    }
    return item->valuestring;
}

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

cJSON* Q7JSON_CreateNumber(double value)
{
    return cJSON_CreateNumber(value);
}

cJSON* Q7JSON_CreateBool(bool value)
{
    return cJSON_CreateBool(value ? 1 : 0);
}

bool Q7JSON_AddItemToObject(cJSON* object, const char* key, cJSON* item)
{
    if (object == nullptr || key == nullptr || item == nullptr || (object->type & 0xFF) != cJSON_Object) {
        return false;
    }
    return cJSON_AddItemToObject(object, key, item) != 0;
}

bool Q7JSON_AddItemToArray(cJSON* array, cJSON* item)
{
    if (array == nullptr || item == nullptr || (array->type & 0xFF) != cJSON_Array) {
        return false;
    }
    return cJSON_AddItemToArray(array, item) != 0;
}
