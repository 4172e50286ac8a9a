// @file Script binding of the game result scene.
#include "script/binding/lua_GameResultScene.h"

#include <tolua++.h>

// Registers both type names first, so that tolua_cclass finds the metatables it links as class and
// base, then opens and closes an empty class table.
int tolua_GameResultScene_open(lua_State* L) {
    tolua_open(L);
    tolua_usertype(L, "cGameResultScene");
    tolua_usertype(L, "cSceneBase");
    tolua_module(L, nullptr, 0);
    tolua_beginmodule(L, nullptr);
    tolua_cclass(L, "cGameResultScene", "cGameResultScene", "cSceneBase", nullptr);
    tolua_beginmodule(L, "cGameResultScene");
    tolua_endmodule(L);
    tolua_endmodule(L);
    return 1;
}
