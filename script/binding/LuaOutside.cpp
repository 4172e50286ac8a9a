// @file The servers a bound function may reach for a script.
#include "script/binding/LuaOutside.h"

#include <string>

extern "C" {
#include <lauxlib.h>
}

#include "core/cGlobal.h"
#include "core/cServerState.h"
#include "core/cSingleton.h"
#include "core/cZoneManager.h"

namespace {

/// The host of an http or https address in lower case ("" for anything else).
std::string hostOf(const std::string& url) {
    std::string lower;
    for (char c : url) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    std::size_t start = 0;
    if (lower.compare(0, 7, "http://") == 0) start = 7;
    else if (lower.compare(0, 8, "https://") == 0) start = 8;
    else return "";
    const std::size_t end = lower.find_first_of(":/?#@\\", start);
    if (end != std::string::npos && lower[end] == '@') return "";  // no user part: it hides the host
    return lower.substr(start, end == std::string::npos ? std::string::npos : end - start);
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

}  // namespace

void tolua_configuredmaster2(lua_State* L, const char* host, int port, const char* function) {
    const std::string wanted = host ? host : "";
    if (anyMaster([&](const cServerState& state) { return state.getPort() == port && state.getIP() == wanted; }))
        return;
    luaL_error(L, "%s: %s:%d is no master server of the game's configuration", function, wanted.c_str(), port);
}

void tolua_configuredurl2(lua_State* L, const char* url, const char* function) {
    const std::string host = hostOf(url ? url : "");
    bool named = !host.empty() && anyMaster([&](const cServerState& state) { return sameHost(host, state.getIP()); });
    if (!named && !host.empty()) {
        if (cZoneManager* zones = cSingleton<cZoneManager>::getInstance())
            named = host == hostOf(zones->getBaseURL(zones->getZone()));
    }
    if (!named && !host.empty()) {
        if (cGlobal* global = cSingleton<cGlobal>::getInstance()) named = host == hostOf(global->getCDNUrl());
    }
    if (!named) luaL_error(L, "%s: the address is on no server of the game's configuration", function);
}
