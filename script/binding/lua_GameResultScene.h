// @file Script binding of the game result scene.
#pragma once

extern "C" {
#include <lua.h>
}

/// Registers the class `cGameResultScene` (base `cSceneBase`) into the global module of the state (tolua++ opened
/// on it here), with no function bound. Answers 1.
int tolua_GameResultScene_open(lua_State* L);
