// @file Script binding of the profile widget, the user-info popup and its statistics tab.
#pragma once

extern "C" {
#include <lua.h>
}

/// Registers into the global module of the state (tolua++ opened on it here): the classes `cProfileScene`,
/// `cUserInfoPopup` (with its popup, view and balloon constants) and `cPlayerStatInfoTab`. Bound functions
/// forward to the native operation of the same name (`cPlayerStatInfoTab:init` to its stat page load); static
/// functions take their arguments after the class table. A 64-bit argument is an "__int64" user value or a Lua
/// number. A missing object is a Lua error. Answers 1.
int tolua_UserInfo_open(lua_State* L);
