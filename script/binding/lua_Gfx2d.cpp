// @file The opener of the whole binding of the game's classes.
#include "script/binding/lua_Gfx2d.h"

#include <tolua++.h>

#include "script/binding/lua_GameResultScene.h"
#include "script/binding/lua_NavigationBars.h"
#include "script/binding/lua_PlayBonus.h"
#include "script/binding/lua_UserInfo.h"

// Not wired yet: will be the generated registration of every bound class, function, variable and constant;
// opens the hand-written parts of the binding for now.
int tolua_Gfx2d_open(lua_State* L) {
    tolua_open(L);
    tolua_GameResultScene_open(L);
    tolua_NavigationBars_open(L);
    tolua_PlayBonus_open(L);
    tolua_UserInfo_open(L);
    return 1;
}
