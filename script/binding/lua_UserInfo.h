// @file Script binding of the profile widget, the user-info popup, its statistics tab and the game history record.
#pragma once

extern "C" {
#include <lua.h>
}

/// Registers into the global module of the state (tolua++ opened on it here): the classes `cProfileScene`,
/// `cUserInfoPopup` (with its popup, view and balloon constants), `cPlayerStatInfoTab` and the record
/// `GameResultsHistory` with its fields and arrays. Bound functions forward to the native operation of the same
/// name (`cPlayerStatInfoTab:init` to its stat page load); static functions take their arguments after the class
/// table. 64-bit values cross as "__int64" user values: reading a member gives a fresh box aliasing it; a 64-bit
/// argument or assignment also takes a Lua number. A missing object, or an array index outside the array, is a
/// Lua error. Answers 1.
int tolua_UserInfo_open(lua_State* L);
