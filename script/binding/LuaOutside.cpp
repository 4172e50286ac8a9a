// @file The servers a bound function may reach for a script.
#include "script/binding/LuaOutside.h"

#include <cctype>
#include <string>

extern "C" {
#include <lauxlib.h>
}

#include "core/cGlobal.h"
#include "core/cServerState.h"
#include "core/cSingleton.h"
#include "core/cZoneManager.h"
#include "script/binding/LuaBindingSupport.h"
#include "ui/Q7String.h"

namespace {

/// The host of an http or https address in lower case ("" for anything else).
std::string hostOf(const std::string& url) {
    std::string lower;
    for (char c : url) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    std::size_t start = 0;
    if (lower.compare(0, 7, "http://") == 0) start = 7;
    else if (lower.compare(0, 8, "https://") == 0) start = 8;
    else return "";
    const std::size_t end = lower.find_first_of("/?#", start);
    const std::string authority = lower.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // No user part (a client takes the host after the last '@', whatever comes before it) and no backslash.
    if (authority.find_first_of("@\\") != std::string::npos) return "";
    return authority.substr(0, authority.find(':'));
}

bool sameHost(const std::string& host, const std::string& other) {
    if (host.empty() || host.size() != other.size()) return false;
    for (std::size_t i = 0; i < host.size(); ++i) {
        const char c = other[i];
        if (host[i] != (c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c)) return false;
    }
    return true;
}

/// Calls `each` with every master server of the zone's configuration; true when one answered true.
template <class F>
bool anyMaster(F each) {
    cZoneManager* zones = cSingleton<cZoneManager>::getInstance();
    if (!zones) return false;
    if (zones->isReviewServer() && each(zones->getReviewServerState())) return true;
    for (const auto& entry : zones->getServerList())
        if (entry.second && each(*entry.second)) return true;
    return false;
}

/// Whether host:port is a master server of the zone's configuration.
bool isConfiguredMaster(const char* host, int port) {
    const std::string wanted = host ? host : "";
    return anyMaster([&](const cServerState& state) { return state.getPort() == port && state.getIP() == wanted; });
}

/// Whether the address is an http or https address on a host the configuration names.
bool isConfiguredUrl(const char* url) {
    const std::string host = hostOf(url ? url : "");
    if (host.empty()) return false;
    if (anyMaster([&](const cServerState& state) { return sameHost(host, state.getIP()); })) return true;
    cZoneManager* zones = cSingleton<cZoneManager>::getInstance();
    if (zones && host == hostOf(zones->getBaseURL(zones->getZone()))) return true;
    cGlobal* global = cSingleton<cGlobal>::getInstance();
    return global && host == hostOf(global->getCDNUrl());
}

/// Whether the host (in any case) is a master server's host.
bool isConfiguredHost(const char* text) {
    std::string host = text ? text : "";
    for (char& c : host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return anyMaster([&](const cServerState& state) { return sameHost(host, state.getIP()); });
}

/// Whether the game would open the text as an address: it starts with http://, https:// or market:// in any case.
bool opensAsAddress(const char* text) {
    for (const char* scheme : {"http://", "https://", "market://"}) {
        std::size_t at = 0;
        while (scheme[at] && text[at] && std::tolower(static_cast<unsigned char>(text[at])) == scheme[at]) ++at;
        if (!scheme[at]) return true;
    }
    return false;
}

}  // namespace

// The gates decide in the functions above, whose texts end before a refusal: a Lua error unwinds no C++ object.

void tolua_configuredmaster2(lua_State* L, const char* host, int port, const char* function) {
    if (isConfiguredMaster(host, port)) return;
    luaL_error(L, "%s: %s:%d is no master server of the game's configuration", function, host ? host : "", port);
}

void tolua_configuredurl2(lua_State* L, const char* url, const char* function) {
    if (!isConfiguredUrl(url)) luaL_error(L, "%s: the address is on no server of the game's configuration", function);
}

void tolua_configuredlink2(lua_State* L, int index, const char* what) {
    const char* text = nullptr;
    if (lua_type(L, index) == LUA_TSTRING) {
        text = lua_tostring(L, index);
    } else if (lua_type(L, index) == LUA_TUSERDATA) {
        if (const auto* q = static_cast<const Q7String*>(tolua_tovalueclass2(L, index, "Q7String"))) text = q->c_str();
    }
    if (text && opensAsAddress(text)) tolua_configuredurl2(L, text, what);
}

void tolua_configuredhost2(lua_State* L, int index, const char* what) {
    // A number is a text to the setter's conversion, and a resolver takes "2130706433" as an address.
    if (lua_type(L, index) != LUA_TSTRING && lua_type(L, index) != LUA_TNUMBER) return;
    if (lua_objlen(L, index) == 0) return;
    if (!isConfiguredHost(lua_tostring(L, index)))
        luaL_error(L, "%s: the host is no master server of the game's configuration", what);
}
