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
