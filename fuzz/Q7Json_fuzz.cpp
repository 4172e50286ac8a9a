// @file Fuzzes JSON documents through the renderer's JSON functions and the UI's document object: parse, read
// every value by its type, print, and parse the print again (it must read back as the same values); the tree
// must be the one cJSON itself reads.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "host/render/Q7Json.h"
#include "tests/support/CjsonTwin.h"
#include "tests/support/Q7SprWriter.h"
#include "ui/cJSONObject.h"

namespace {

/// Reads an item and everything below it with the getters the callers use; depth-limited like the parser.
void Walk(const cJSON* item, int depth) {
    if (!item || depth > 1000) return;
    Q7JSON_GetType(item);
    Q7JSON_GetInt(item);
    Q7JSON_GetInt64(item);
    Q7JSON_GetDouble(item);
    Q7JSON_GetString(item);
    const int size = Q7JSON_GetArraySize(item);
    for (int i = 0; i < size; ++i) Walk(Q7JSON_GetArrayItem(item, i), depth + 1);
    if (Q7JSON_GetType(item) == 6) {
        for (const cJSON* child = item->child; child; child = child->next) {
            if (child->string) fuzzsupport::Expect(Q7JSON_GetObjectItem(item, child->string) != nullptr, "a member is found by its key");
            Walk(child, depth + 1);
        }
    }
}

/// Whether two trees hold the same values: types, keys in order, texts, exact integers and doubles. A number
/// without a finite double prints as null, so it matches null.
bool Same(const cJSON* a, const cJSON* b, int depth) {
    if (!a || !b || depth > 1000) return a == b;
    const auto finite = [](const cJSON* item) { return std::isfinite(Q7JSON_GetDouble(item)); };
    const int typeA = Q7JSON_GetType(a) == 3 && !finite(a) ? 2 : Q7JSON_GetType(a);
    const int typeB = Q7JSON_GetType(b) == 3 && !finite(b) ? 2 : Q7JSON_GetType(b);
    if (typeA != typeB) return false;
    if (typeA == 3) return Q7JSON_GetInt64(a) == Q7JSON_GetInt64(b) && Q7JSON_GetDouble(a) == Q7JSON_GetDouble(b);
    if (typeA == 4) return std::strcmp(Q7JSON_GetString(a), Q7JSON_GetString(b)) == 0;
    if (typeA != 5 && typeA != 6) return true;
    const cJSON* x = a->child;
    const cJSON* y = b->child;
    for (; x && y; x = x->next, y = y->next) {
        if (typeA == 6 && std::strcmp(x->string ? x->string : "", y->string ? y->string : "") != 0) return false;
        if (!Same(x, y, depth + 1)) return false;
    }
    return x == nullptr && y == nullptr;
}

/// The document object's getters on every member of the top level.
void ReadObject(const cJSONObject& document) {
    std::string text;
    int value = 0;
    long long wide = 0;
    const int size = document.getArraySize();
    for (int i = 0; i < size && i < 64; ++i) {
        cJSONObject element;
        document.getParamObject(i, element);
        document.getParamString(i, text);
        document.getParamInt(i, value);
        document.getParamInt64(i, wide);
    }
    const cJSON* root = document.getItem();
    if (root && Q7JSON_GetType(root) == 6) {
        int count = 0;
        for (const cJSON* child = root->child; child && count < 64; child = child->next, ++count) {
            if (!child->string) continue;
            cJSONObject member;
            document.getParamObject(child->string, member);
            document.getParamString(child->string, text);
            document.getParamInt(child->string, value);
            document.getParamInt64(child->string, wide);
            member.toString();
        }
    }
}

}  // namespace

ORVITH_FUZZ_SEEDS(seeds) {
    Q7SprWriter sprite;
    sprite.sheet(8, 8);
    sprite.scene("idle", 100).cell(0, 0, 8, 8);
    seeds.push_back(sprite.json());
    seeds.push_back("{\"SupportLanguage\":[\"EN\",\"Ja\",7],\"DefaultLanguage\":\"EN\",\"uid\":9007199254740993,"
                    "\"big\":-9223372036854775808,\"f\":1.5e3,\"s\":\"\\u00e9\\n\",\"n\":null,\"b\":[true,false]}");
    seeds.push_back("\xEF\xBB\xBF[1, 2.25, \"three\", {\"four\": {}}]");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string difference = cjsontwin::Difference(text.c_str());
    if (!difference.empty()) std::fprintf(stderr, "differs from cJSON: %s\n", difference.c_str());
    fuzzsupport::Expect(difference.empty(), "the reader accepts and reads what cJSON accepts and reads");
    if (cJSON* root = Q7JSON_Parse(text.c_str())) {
        Walk(root, 0);
        if (char* printed = Q7JSON_PrintUnformatted(root)) {
            cJSON* again = Q7JSON_Parse(printed);
            fuzzsupport::Expect(again != nullptr, "a printed document parses");
            fuzzsupport::Expect(Same(root, again, 0), "a printed document reads back with the same values");
            Q7JSON_Delete(again);
            Q7JSON_Free(printed);
        }
        Q7JSON_Delete(root);
    }
    cJSONObject document;
    if (document.parse(text.c_str())) {
        ReadObject(document);
        document.toString();
    }
    return 0;
}
