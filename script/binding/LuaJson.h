// @file The JSON library as scripts reach it: the nodes a script makes (parsed, created, detached) are its own
// until it adds them to another node; it deletes only those, and every box of a deleted node is emptied.
#pragma once

#include <cjson/cJSON.h>

extern "C" {
#include <lua.h>
}

#include "script/binding/LuaObjectLife.h"

/// The boxes of a node are emptied when the node ends through the library's functions below (or the state's end).
template <>
struct tolua_boxlife2<cJSON> : std::integral_constant<int, tolua_followedlife2> {};

/// A node the script made (null passes through): recorded as one of its free nodes. The state's end deletes the
/// free nodes left.
cJSON* tolua_jsonown2(lua_State* L, cJSON* node);
/// cJSON_Parse of a copy of the text (cJSON keeps a pointer into the text it failed on); the node is the script's.
cJSON* tolua_jsonparse2(lua_State* L, const char* text);
/// Pushes a node the script made (`tolua_jsonown2`, `tolua_jsonparse2`): a Lua error (out of memory) at the push
/// deletes it (no box holds it) before it goes on.
void tolua_pushjson2(lua_State* L, cJSON* node);
/// Pushes a text a printer allocated (nil for null) and frees it, also when the push fails.
void tolua_pushjsontext2(lua_State* L, char* text);
/// Where the script's last failed parse stopped (a copy of the rest of its text), null when it did not fail.
const char* tolua_jsonerror2();

/// The library's functions that end, attach or replace nodes, checked: a node deleted, added or put in another's
/// place must be one of the script's free nodes (and not hold the node it is added to); a deleted or replaced
/// node's boxes (its children's too) are emptied. The hooks and the reference forms raise a Lua error.
void tolua_json_Delete(lua_State* L, cJSON* node);
void tolua_json_AddItemToArray(lua_State* L, cJSON* array, cJSON* item);
void tolua_json_AddItemToObject(lua_State* L, cJSON* object, const char* name, cJSON* item);
void tolua_json_AddItemReferenceToArray(lua_State* L, cJSON* array, cJSON* item);
void tolua_json_AddItemReferenceToObject(lua_State* L, cJSON* object, const char* name, cJSON* item);
void tolua_json_DeleteItemFromArray(lua_State* L, cJSON* array, int which);
void tolua_json_DeleteItemFromObject(lua_State* L, cJSON* object, const char* name);
void tolua_json_ReplaceItemInArray(lua_State* L, cJSON* array, int which, cJSON* item);
void tolua_json_ReplaceItemInObject(lua_State* L, cJSON* object, const char* name, cJSON* item);
void tolua_json_InitHooks(lua_State* L, cJSON_Hooks* hooks);
