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

/// The number literals of a document that parsed, in document order. Numbers start with
/// '-' or a digit outside strings and run over the characters a literal may hold.
std::vector<std::string> ScanNumberLiterals(const char* text)
{
    std::vector<std::string> literals;
    const char* p = text;
    while (*p != '\0') {
        if (*p == '"') {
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
        if (*p == '-' || (*p >= '0' && *p <= '9')) {
            const char* start = p;
            while (*p != '\0' && (strchr("0123456789+-.eE", *p) != nullptr)) {
                ++p;
            }
            literals.emplace_back(start, static_cast<size_t>(p - start));
            continue;
        }
        ++p;
    }
    return literals;
}

/// The number items of a tree in document order (pre-order, children in list order).
void CollectNumbers(cJSON* root, std::vector<cJSON*>& numbers)
{
    std::vector<cJSON*> pending{root};
    while (!pending.empty()) {
        cJSON* item = pending.back();
        pending.pop_back();
        if (IsNumber(item)) {
            numbers.push_back(item);
        }
        std::vector<cJSON*> children;
        for (cJSON* child = item->child; child != nullptr; child = child->next) {
            children.push_back(child);
        }
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            pending.push_back(*it);
        }
    }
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
    std::vector<cJSON*> numbers;
    CollectNumbers(root, numbers);
    if (numbers.empty()) {
        return root;
    }
    const std::vector<std::string> literals = ScanNumberLiterals(text);
    if (literals.size() != numbers.size()) {
        return root;  // cannot pair them safely: numbers read through their doubles
    }
    for (size_t i = 0; i < numbers.size(); ++i) {
        char* copy = CopyForCjson(literals[i]);
        if (copy == nullptr) {
            cJSON_Delete(root);
            return nullptr;
        }
        numbers[i]->valuestring = copy;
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
