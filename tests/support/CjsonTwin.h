// @file Reads a text with Q7JSON_Parse and with cJSON itself and tells where the two trees differ.
#pragma once

#include <cjson/cJSON.h>

#include <cstring>
#include <string>

#include "host/render/Q7Json.h"

namespace cjsontwin {

/// Compares every field cJSON fills (types, keys, texts, valueint, the double bit for bit, the child list
/// and its tail link). A number item may carry its literal in valuestring on our side only.
inline bool SameItem(const cJSON* ours, const cJSON* theirs, std::string& path, int depth)
{
    if (depth > CJSON_NESTING_LIMIT + 1) return true;
    if (ours->type != theirs->type) return path += ": type", false;
    const bool keyed = ours->string != nullptr || theirs->string != nullptr;
    if (keyed && (!ours->string || !theirs->string || std::strcmp(ours->string, theirs->string) != 0))
        return path += ": key", false;
    if (ours->valueint != theirs->valueint) return path += ": valueint", false;
    if (std::memcmp(&ours->valuedouble, &theirs->valuedouble, sizeof(double)) != 0)
        return path += ": valuedouble", false;
    if ((ours->type & 0xFF) == cJSON_String &&
        (!ours->valuestring || !theirs->valuestring || std::strcmp(ours->valuestring, theirs->valuestring) != 0))
        return path += ": string", false;
    if ((ours->type & 0xFF) != cJSON_Number && (ours->type & 0xFF) != cJSON_String &&
        (ours->valuestring || theirs->valuestring))
        return path += ": valuestring", false;
    const cJSON* a = ours->child;
    const cJSON* b = theirs->child;
    if ((a == nullptr) != (b == nullptr)) return path += ": children", false;
    if (a && ((a->prev == nullptr) != (b->prev == nullptr))) return path += ": tail link", false;
    for (int index = 0; a && b; a = a->next, b = b->next, ++index) {
        const size_t mark = path.size();
        path += "/" + std::to_string(index);
        if (!SameItem(a, b, path, depth + 1)) return false;
        path.resize(mark);
        if ((a->next == nullptr) != (b->next == nullptr)) return path += ": length", false;
        if (a->next == nullptr && ours->child->prev != a) return path += ": tail", false;
    }
    return true;
}

/// "" when both readers accept the text with the same tree or both refuse it; otherwise what differs.
/// A text with a byte-order mark is not compared: Q7JSON_Parse refuses it (callers strip the mark).
inline std::string Difference(const char* text)
{
    if (std::strncmp(text, "\xEF\xBB\xBF", 3) == 0) {
        cJSON* ours = Q7JSON_Parse(text);
        cJSON_Delete(ours);
        return ours ? "a byte-order mark was accepted" : "";
    }
    cJSON* ours = Q7JSON_Parse(text);
    cJSON* theirs = cJSON_ParseWithOpts(text, nullptr, 1);
    std::string path;
    if ((ours == nullptr) != (theirs == nullptr)) {
        path = ours ? "accepted by us only" : "accepted by cJSON only";
    } else if (ours && !SameItem(ours, theirs, path, 0)) {
        path = "tree" + path;
    } else {
        path.clear();
    }
    cJSON_Delete(ours);
    cJSON_Delete(theirs);
    return path;
}

}  // namespace cjsontwin
