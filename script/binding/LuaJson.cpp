// @file The JSON library as scripts reach it.
#include "script/binding/LuaJson.h"

#include <set>
#include <string>
#include <vector>

extern "C" {
#include <lauxlib.h>
}

#include "script/binding/LuaObjectLife.h"

namespace {

const char kFreeNodes = 0;  ///< registry key (the address of this byte) of the state's free nodes

/// The nodes a script made and did not add to another, kept beside the state (the state's end deletes them).
struct FreeNodes {
    std::set<cJSON*> nodes;
    bool closed = false;
    void close() {
        for (cJSON* node : nodes) cJSON_Delete(node);
        nodes.clear();
    }
};

FreeNodes* freeNodes(lua_State* L) { return tolua_stateobject2<FreeNodes>(L, &kFreeNodes); }

/// Every node of the tree under `root`, the root first.
std::vector<cJSON*> treeOf(cJSON* root) {
    std::vector<cJSON*> nodes, pending{root};
    while (!pending.empty()) {
        cJSON* node = pending.back();
        pending.pop_back();
        if (!node) continue;
        nodes.push_back(node);
        for (cJSON* child = node->child; child; child = child->next) pending.push_back(child);
    }
    return nodes;
}

bool holds(cJSON* root, const cJSON* node) {
    for (cJSON* each : treeOf(root))
        if (each == node) return true;
    return false;
}

/// The boxes of every node under `root` are emptied: the nodes are about to go.
void emptyTree(lua_State* L, cJSON* root) {
    for (cJSON* node : treeOf(root)) tolua_emptyaddress2(L, node);
}

/// The script's free node `item` (raises a Lua error for any other node), which must not hold `into`.
void checkFree(lua_State* L, cJSON* item, const cJSON* into, const char* function) {
    FreeNodes* owned = freeNodes(L);
    if (!item || !owned || owned->nodes.count(item) == 0)
        luaL_error(L, "%s: only a node the script made and did not add to another", function);
    if (into && holds(item, into)) luaL_error(L, "%s: a node cannot be added inside itself", function);
}

void attached(lua_State* L, cJSON* item) {
    if (FreeNodes* owned = freeNodes(L)) owned->nodes.erase(item);
}

std::string g_lastError;      ///< the rest of the text where the script's last failed parse stopped
bool g_lastFailed = false;    ///< the script's last parse failed

/// The state's free nodes, made first in protected mode: a Lua error (out of memory) ends `node` (which no one
/// holds yet) before it goes on.
FreeNodes* freeNodesFor(lua_State* L, cJSON* node) {
    if (lua_cpcall(L, [](lua_State* S) { freeNodes(S); return 0; }, nullptr) != 0) {
        cJSON_Delete(node);
        lua_error(L);
    }
    return freeNodes(L);
}

}  // namespace

cJSON* tolua_jsonown2(lua_State* L, cJSON* node) {
    if (node)
        if (FreeNodes* owned = freeNodesFor(L, node)) owned->nodes.insert(node);
    return node;
}

namespace {

void pushNode(lua_State* L, void* node) { tolua_pushbox2(L, node, "cJSON"); }

void pushText(lua_State* L, void* text) { lua_pushstring(L, static_cast<const char*>(text)); }

}  // namespace

void tolua_pushjson2(lua_State* L, cJSON* node) {
    if (tolua_pushprotected2(L, pushNode, node)) return;
    tolua_emptyaddress2(L, node);
    FreeNodes* owned = freeNodes(L);
    if (node && owned && owned->nodes.erase(node) != 0) cJSON_Delete(node);  // no box holds it: the script's node goes
    lua_error(L);
}

void tolua_pushjsontext2(lua_State* L, char* text) {
    const bool pushed = tolua_pushprotected2(L, pushText, text);
    cJSON_free(text);
    if (!pushed) lua_error(L);
}

cJSON* tolua_jsonparse2(lua_State* L, const char* text) {
    freeNodesFor(L, nullptr);  // before the copy: nothing made here may be lost to a Lua error
    const std::string copy = text ? text : "";
    cJSON* node = cJSON_Parse(copy.c_str());
    g_lastFailed = node == nullptr;
    g_lastError.clear();
    if (!node) {
        const char* at = cJSON_GetErrorPtr();
        if (at && at >= copy.c_str() && at <= copy.c_str() + copy.size()) g_lastError = at;
    }
    return tolua_jsonown2(L, node);
}

const char* tolua_jsonerror2() { return g_lastFailed ? g_lastError.c_str() : nullptr; }

void tolua_json_Delete(lua_State* L, cJSON* node) {
    if (!node) return;
    checkFree(L, node, nullptr, "cJSON_Delete");
    attached(L, node);
    emptyTree(L, node);
    cJSON_Delete(node);
}

void tolua_json_AddItemToArray(lua_State* L, cJSON* array, cJSON* item) {
    checkFree(L, item, array, "cJSON_AddItemToArray");
    if (cJSON_AddItemToArray(array, item)) attached(L, item);
}

void tolua_json_AddItemToObject(lua_State* L, cJSON* object, const char* name, cJSON* item) {
    checkFree(L, item, object, "cJSON_AddItemToObject");
    if (cJSON_AddItemToObject(object, name, item)) attached(L, item);
}

void tolua_json_AddItemReferenceToArray(lua_State* L, cJSON*, cJSON*) {
    luaL_error(L, "cJSON_AddItemReferenceToArray: a reference would outlive the node it shares; add the node");
}

void tolua_json_AddItemReferenceToObject(lua_State* L, cJSON*, const char*, cJSON*) {
    luaL_error(L, "cJSON_AddItemReferenceToObject: a reference would outlive the node it shares; add the node");
}

void tolua_json_DeleteItemFromArray(lua_State* L, cJSON* array, int which) {
    cJSON* item = cJSON_DetachItemFromArray(array, which);
    if (!item) return;
    emptyTree(L, item);
    cJSON_Delete(item);
}

void tolua_json_DeleteItemFromObject(lua_State* L, cJSON* object, const char* name) {
    cJSON* item = cJSON_DetachItemFromObject(object, name);
    if (!item) return;
    emptyTree(L, item);
    cJSON_Delete(item);
}

void tolua_json_ReplaceItemInArray(lua_State* L, cJSON* array, int which, cJSON* item) {
    checkFree(L, item, array, "cJSON_ReplaceItemInArray");
    cJSON* old = which < 0 ? nullptr : cJSON_GetArrayItem(array, which);
    if (!old) return;
    emptyTree(L, old);
    if (cJSON_ReplaceItemInArray(array, which, item)) attached(L, item);
}

void tolua_json_ReplaceItemInObject(lua_State* L, cJSON* object, const char* name, cJSON* item) {
    checkFree(L, item, object, "cJSON_ReplaceItemInObject");
    cJSON* old = name ? cJSON_GetObjectItem(object, name) : nullptr;
    if (!old) return;
    emptyTree(L, old);
    if (cJSON_ReplaceItemInObject(object, name, item)) attached(L, item);
}

void tolua_json_InitHooks(lua_State* L, cJSON_Hooks*) {
    luaL_error(L, "cJSON_InitHooks: the allocator of the process is not a script's to change");
}
