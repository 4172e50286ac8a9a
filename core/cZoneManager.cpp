// @file Server zones: the current zone, the configuration file names and addresses, the server list.
#include "core/cZoneManager.h"

#include <cctype>
#include <cstdlib>

#include "core/IPlatformServices.h"
#include "core/cCallTrace.h"
#include "core/cGlobal.h"
#include "host/engine/EngineLog.h"
#include "host/engine/UserDefault.h"
#include "host/render/Q7Json.h"
#include "text/cUtil.h"
#include "ui/cJSONObject.h"

namespace {

// Keeps the current zone and its base address, builds the configuration addresses from them, and
// looks up game servers by code. The base address is stored as received and unscrambled at each
// use, so its markers are filled with the zone that is current at that moment. A game
// configuration document can move the client through checkReal2QAConfigTrans, which changes zone
// and base address together in switchZone. A server-state document refills the server list, and
// lookups without a code try the review server before that list.
const int kJsonObject = 6;  // item type of a JSON object

// Deployment setting: the live configuration server. "##ZONE##" and "##VERSION##" are filled at use.
std::string& builtInBaseURL() {
    static std::string url = "https://config.orvith-dice.invalid/##ZONE##/##VERSION##";
    return url;
}

std::string toLower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

void replaceAll(std::string& text, const std::string& marker, const std::string& value) {
    if (marker.empty()) return;
    // The search resumes behind the inserted value, so a value that contains the marker itself is
    // not replaced again and the loop ends.
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + value.size())) {
        text.replace(at, marker.size(), value);
    }
}

bool isHttps(const std::string& url) {
    static const char kScheme[] = "https://";
    const size_t n = sizeof(kScheme) - 1;
    return url.size() > n && toLower(url.substr(0, n)) == kScheme;
}

}  // namespace

cZoneManager::cZoneManager() : m_zone(ZONE_REAL), m_buildInfo(false), m_attachQA(false) {}

cZoneManager::~cZoneManager() {
    cCallTrace::record("~cZoneManager");
    serverListClear();
}

std::string cZoneManager::getZoneString(int zone) {
    switch (zone) {
        case ZONE_REAL: return "Real";
        case ZONE_QA: return "QA";
        case ZONE_Vantor: return "Vantor";
        default: return "Dev";
    }
}

std::string cZoneManager::getBuiltInBaseURL() { return builtInBaseURL(); }

void cZoneManager::setBuiltInBaseURL(const std::string& url) { builtInBaseURL() = url; }

std::string cZoneManager::getBaseURL(int zone) {
    // The built-in address is copied once, on the first request for the live zone; after that
    // setBuiltInBaseURL no longer affects this object. On the live zone its path becomes /Real/54.
    if (m_baseURL.empty() && zone == ZONE_REAL) m_baseURL = builtInBaseURL();
    std::string url = cUtil::decryptWithBase64(m_baseURL);
    replaceAll(url, "##ZONE##", getZoneString());
    replaceAll(url, "##VERSION##", std::to_string(kClientVersion));
    return url;
}

std::string cZoneManager::getGameConfigFile(int zone) const {
    std::string name = "##ZONE##.GameConfig.json";
    replaceAll(name, "##ZONE##", getZoneString(zone));
    return name;
}

std::string cZoneManager::getServerStateFile(int zone) const {
    std::string name = "##ZONE##.ServerState.json";
    replaceAll(name, "##ZONE##", getZoneString(zone));
    return name;
}

std::string cZoneManager::getServerConfigFile(int zone, const std::string& serverCode) const {
    std::string name = "##ZONE##.ServerConfig.##SERVER_CODE##.json";
    replaceAll(name, "##ZONE##", getZoneString(zone));
    replaceAll(name, "##SERVER_CODE##", serverCode);
    return name;
}

std::string cZoneManager::getGameConfigURL(int zone) { return getBaseURL(zone) + "/" + getGameConfigFile(zone); }

std::string cZoneManager::getServerStateURL() { return getBaseURL(m_zone) + "/" + getServerStateFile(m_zone); }

std::string cZoneManager::getServerConfigURL() {
    return getBaseURL(m_zone) + "/" + getServerConfigFile(m_zone, m_serverCode);
}

bool cZoneManager::switchZone(int zone, const std::string& code) {
    // A downloaded document must never point the client at a plain-text or unknown scheme.
    if (!isHttps(cUtil::decryptWithBase64(code))) return false;
    m_zone = zone;
    m_baseURL = code;
    return true;
}

bool cZoneManager::checkReal2QAConfigTrans(const cJSONObject& document) {
    cJSONObject qa;
    if (!document.getParamObject("qa_environment", qa)) return false;
    if (Q7JSON_GetType(qa.getItem()) != kJsonObject) return false;
    // The live client follows a redirection only when the Java side attached it to QA.
    if (m_zone == ZONE_REAL && !m_attachQA) return false;

    std::string code;
    // With the switch on, a code alone decides: any zone except QA moves to QA, and neither the
    // build list nor the "zone" name is consulted.
    if (m_attachQA && qa.getParamString("code", code)) {
        if (m_zone == ZONE_QA) return false;
        return switchZone(ZONE_QA, code);
    }

    cJSONObject aos;
    // Without that shortcut the client's build must be listed: for build 102 and the list [101,
    // 102] the second entry matches and ends the loop. A missing or empty list moves nobody.
    if (!qa.getParamObject("AOS", aos) || aos.getArraySize() <= 0) return false;
    const int build = cGlobal::sharedClass()->getBuildVersion();
    bool matched = false;
    for (int i = 0; i < aos.getArraySize() && !matched; ++i) {
        int version = 0;
        matched = aos.getParamInt(i, version) && version == build;
    }
    if (!matched) return false;
    if (!qa.getParamString("code", code)) return false;

    // QA is the default, also for a zone name not recognised below.
    int zone = ZONE_QA;
    std::string zoneName;
    if (qa.getParamString("zone", zoneName)) {
        if (zoneName == "DEV") zone = ZONE_DEV;
        else if (zoneName == "REAL") zone = ZONE_REAL;
        else if (zoneName == "VANTOR") zone = ZONE_Vantor;
    }
    // A redirection to the current zone is ignored, even if its code differs from the stored
    // address.
    if (zone == m_zone) return false;
    return switchZone(zone, code);
}

// Deletes the entries, so a pointer obtained from getServerState must not be kept across this call
// or setServerList.
void cZoneManager::serverListClear() {
    for (auto& entry : m_serverList) delete entry.second;
    m_serverList.clear();
}

void cZoneManager::setServerList(const cJSONObject& document) {
    // Clearing comes first: a document without "ServerList" leaves the list empty, not as it was.
    serverListClear();
    cJSONObject list;
    if (!document.getParamObject("ServerList", list)) return;
    const int count = list.getArraySize();
    for (int i = 0; i < count; ++i) {
        cJSONObject server;
        if (!list.getParamObject(i, server)) continue;
        std::string code;
        std::string address;
        std::string state;
        int port = 0;
        if (!server.getParamString("ServerCode", code)) continue;  // an entry without a code names nothing
        server.getParamString("MasterIP", address);
        server.getParamInt("MasterPort", port);
        server.getParamString("ServerState", state);
        code = toLower(code);
        if (code.empty()) continue;
        // Only "off", in any case, makes a server inactive; a missing state counts as active.
        const bool active = toLower(state) != "off";
        // A new code gets a null slot that is filled below. Codes that differ only in case share
        // one slot, so the last entry wins and nothing leaks.
        cServerState*& entry = m_serverList[code];
        if (!entry) entry = new cServerState();
        entry->set(code, cUtil::decryptWithBase64(address), port, active);
    }
}

void cZoneManager::setReviewServer(const std::string& address, int port) {
    m_reviewServer.set("review", address, port, !address.empty());
}

bool cZoneManager::applyMasterServerOverride(const char* value) {
    if (value == nullptr) return false;
    const std::string text(value);
    // Splits at the last colon, so "a:b:9000" gives host "a:b" and port 9000. No colon or an empty
    // host returns false without a log line.
    const size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) return false;
    const int port = cUtil::GetCheckedInt(text.substr(colon + 1), 0);
    if (port <= 0 || port > 65535) {
        gfx::log("ORVITH_MASTER_SERVER: not host:port: %s", value);
        return false;
    }
    setReviewServer(text.substr(0, colon), port);
    return true;
}

bool cZoneManager::change_eZone(int& zone) {
    const bool valid = zone >= ZONE_REAL && zone < ZONE_MAX;
    if (valid) m_zone = zone;
    zone = m_zone;
    return valid;
}

void cZoneManager::setServerCode(const std::string& code) { m_serverCode = toLower(code); }

const cServerState* cZoneManager::getServerState() const {
    if (m_reviewServer.isActive()) return &m_reviewServer;
    return getServerState(m_serverCode);
}

const cServerState* cZoneManager::getServerState(const std::string& code) const {
    // Keys are lower case and the code is not converted here, so the caller must pass it in lower
    // case.
    auto it = m_serverList.find(code);
    return it == m_serverList.end() ? nullptr : it->second;
}

int cZoneManager::getServerNum(const std::string& code) const {
    if (m_reviewServer.isActive() || code == "asia") return 428;
    if (code == "america") return 628;
    if (code == "europe") return 728;
    return 0;
}

void cZoneManager::checkOldConnectZone() {
    gfx::UserDefault* settings = gfx::UserDefault::getInstance();
    if (!settings) return;
    const int stored = settings->getIntegerForKey(kLastConnectZoneKey, ZONE_MAX);
    if (stored == m_zone) return;
    // ZONE_MAX means no zone was remembered: a first run only stores the zone, while going from 0
    // to 1 also resets the session.
    if (stored != ZONE_MAX) PlatformServices().resetSession(0);
    settings->setIntegerForKey(kLastConnectZoneKey, m_zone);
    settings->flush();
}
