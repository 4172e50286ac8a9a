// @file Names of files and folders that scripts hand to bound functions.
#include "script/binding/LuaFileNames.h"

#include "host/render/Q7Log.h"
#include "text/DataFileName.h"

const char* tolua_filename2(lua_State* L, int index) {
    if (index > lua_gettop(L) || !lua_isstring(L, index)) return nullptr;
    size_t length = 0;
    const char* name = lua_tolstring(L, index, &length);
    if (DataFileName(std::string(name, length)).empty()) {
        // The slot keeps the text alive for the call.
        lua_pushliteral(L, "");
        lua_replace(L, index);
    }
    return lua_tostring(L, index);
}

std::string toLuaFileNameArg(lua_State* L, int index) {
    if (index > lua_gettop(L) || !lua_isstring(L, index)) return std::string();
    size_t length = 0;
    const char* name = lua_tolstring(L, index, &length);
    return DataFileName(std::string(name, length));
}

void tolua_refusedScriptPath2(const char* path) {
    Q7Log("CLua.setScriptPath(\"%s\") refused: the script folder is the game's own", path ? path : "");
}
