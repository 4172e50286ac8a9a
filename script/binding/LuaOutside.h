// @file The servers a bound function may reach for a script: only those the game's configuration names.
#pragma once

#include <string>

extern "C" {
#include <lua.h>
}

/// Raises a Lua error naming `function` unless `host`:`port` is a master server of the zone's configuration (an
/// entry of the server list or the review server).
void tolua_configuredmaster2(lua_State* L, const char* host, int port, const char* function);
/// Raises a Lua error naming `function` unless `url` is an http or https address on a host the configuration
/// names: the configuration server's (the zone's base address), a master server's, or the content server set for
/// the build.
void tolua_configuredurl2(lua_State* L, const char* url, const char* function);
inline void tolua_configuredurl2(lua_State* L, const std::string& url, const char* function) {
    tolua_configuredurl2(L, url.c_str(), function);
}
/// The gate of a text (or a Q7String) that may hold an address the game opens, at once or later (`what` is
/// "CLASS.NAME"): the text at `index`, when it starts with a scheme the game opens (http://, https:// or market://,
/// in any case), must be an address that `tolua_configuredurl2` accepts; "" and other texts (names, keys) pass.
void tolua_configuredlink2(lua_State* L, int index, const char* what);
/// The gate of a text variable that holds a server's host (an IP): the text at `index`, when not empty, must be the
/// host of a master server of the configuration, else a Lua error naming `what` is raised.
void tolua_configuredhost2(lua_State* L, int index, const char* what);
