// @file Localisation: language choice, language- and zone-dependent folders, web addresses, number format.
#include "text/CLocalizeManager.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "core/IPlatformServices.h"
#include "core/cCallTrace.h"
#include "core/cDevice.h"
#include "core/cGlobal.h"
#include "core/cZoneManager.h"
#include "data/cDataFileManager.h"
#include "data/cPlayer.h"
#include "host/render/Q7Base64.h"
#include "host/render/Q7FileUtils.h"
#include "host/render/Q7Log.h"
#include "text/LANGUAGEFILEDATA.h"
#include "text/cStringTable.h"
#include "ui/cJSONObject.h"

namespace {

// Settles the current language and derives the folders, search paths, string table and number
// format from it. Init and the setters only change an input (language, supported list, default or
// root) and then call syncLocalizeManager, which recomputes everything in a fixed order: language
// first, then folders, then number format. Web addresses are kept as templates and filled on every
// request, so they follow the current player and language. The map-kind helpers translate a kind
// into a switch id and leave the state to the function switches.
const char kNumpunctFile[] = "Data/Numpunct.dat";

// The cast to unsigned char matters: std::tolower is undefined for negative values, which a plain
// char above 127 can be.
std::string toLower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string base64(const std::string& value) {
    if (value.empty()) return std::string();
    // Four characters per started group of three bytes, plus one spare: 4 bytes give 4 * 2 + 1 =
    // 9. The string is cut to the written count afterwards.
    const int capacity = static_cast<int>(4 * ((value.size() + 2) / 3) + 1);
    std::string out(static_cast<size_t>(capacity), '\0');
    const int written = base64encode(reinterpret_cast<const unsigned char*>(value.data()),
                                     static_cast<int>(value.size()), &out[0], capacity);
    if (written <= 0) return std::string();
    out.resize(static_cast<size_t>(written));
    return out;
}

/// Replaces every marker by the encoded value; an empty value stands as one (encoded) space.
void fill(std::string& text, const char* marker, const std::string& value) {
    const std::string encoded = CLocalizeManager::urlEncode(value.empty() ? std::string(" ") : value);
    const size_t markerLength = std::strlen(marker);
    // The search resumes behind the inserted text, so a replaced value is not scanned again.
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + encoded.size())) {
        text.replace(at, markerLength, encoded);
    }
}

/// A language code names a folder and files: a bare code of ASCII letters, digits, '-' and '_' only.
bool isBareLanguageCode(const std::string& code) {
    if (code.empty()) return false;
    for (char c : code) {
        // Explicit ASCII ranges keep the result independent of the C locale; '/' and '.' fail, so
        // a code stays a single folder name.
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!letter && !(c >= '0' && c <= '9') && c != '-' && c != '_') return false;
    }
    return true;
}

void setDefaultNumFormat(stNumFormat& format) {
    // Zeroing everything first also terminates the language and the group list.
    std::memset(&format, 0, sizeof(format));
    std::memcpy(format.language, "en", 2);
    format.thousandsSep = ',';
    format.decimalPoint = '.';
    format.grouping[0] = 3;
}

// The record's code may fill all 6 bytes without a NUL, so its length is counted within the field
// instead of with strlen.
bool sameLanguage(const localNumpunct& record, const std::string& language) {
    size_t length = 0;
    while (length < sizeof(record.language) && record.language[length] != '\0') ++length;
    return language.size() == length && std::memcmp(record.language, language.data(), length) == 0;
}

// Copies separators and grouping only; format.language keeps its previous content. Grouping "32"
// becomes the values {3, 2, 0, ...}.
void applyNumpunct(const localNumpunct& record, stNumFormat& format) {
    format.thousandsSep = record.thousandsSep;
    format.decimalPoint = record.decimalPoint;
    std::memset(format.grouping, 0, sizeof(format.grouping));
    // At most 7 sizes so the group list stays NUL-terminated; the first non-digit ends it.
    for (size_t i = 0; i + 1 < sizeof(format.grouping); ++i) {
        const char digit = record.grouping[i];
        if (digit < '0' || digit > '9') break;
        format.grouping[i] = static_cast<char>(digit - '0');
    }
}

}  // namespace

// Does not sync: language and folders stay empty until Init or one of the setters runs.
CLocalizeManager::CLocalizeManager() : m_writableRootPath(Q7FileUtils::GetCDNDataPath()) {
    setDefaultNumFormat(m_numFormat);
}

CLocalizeManager::~CLocalizeManager() = default;

void CLocalizeManager::update(float dt) { m_funcOnOff.update(dt); }

// --- language ---

std::string CLocalizeManager::chooseDeviceLanguage(const std::string& language, const std::string& country) {
    const std::string lang = toLower(language);
    if (lang != "zh") return lang;
    return toLower(country) == "tw" ? "zh-tw" : "zh-cn";
}

// A stored language wins over the device's. Only the default is set here; sync makes it current
// when the present language is not in the supported list. The country is asked for only when the
// device reports "zh", the one case that depends on it.
void CLocalizeManager::Init() {
    cCallTrace::record("CLocalizeManager::Init");
    m_defaultLanguage = LANGUAGEFILEDATA::read();
    if (m_defaultLanguage.empty()) {
        const std::string device = toLower(cDevice::GetLanguage());
        m_defaultLanguage = chooseDeviceLanguage(device, device == "zh" ? cDevice::GetCountry() : std::string());
    }
    syncLocalizeManager();
}

// Null counts as "", which is never in the supported list, so it selects the default language.
void CLocalizeManager::setLanguage(const char* code) {
    m_language = toLower(code ? code : "");
    syncLocalizeManager();
}

void CLocalizeManager::setLanguage(const cJSONObject& document) {
    // Both settings are replaced, not merged: a document lacking a key leaves that setting empty.
    m_supportLanguages.clear();
    m_defaultLanguage.clear();
    cJSONObject list;
    if (document.getParamObject("SupportLanguage", list)) {
        const int count = list.getArraySize();
        for (int i = 0; i < count; ++i) {
            std::string code;
            if (!list.getParamString(i, code)) continue;
            if (isBareLanguageCode(code)) m_supportLanguages.push_back(toLower(code));
            else Q7Log("CLocalizeManager: supported language \"%s\" refused (not a bare code)", code.c_str());
        }
    }
    std::string fallback;
    if (document.getParamString("DefaultLanguage", fallback)) {
        // Refused as a listed code is: the current language falls back to the default, which must name a folder.
        if (isBareLanguageCode(fallback)) m_defaultLanguage = toLower(fallback);
        else Q7Log("CLocalizeManager: default language \"%s\" refused (not a bare code)", fallback.c_str());
    }
    syncLocalizeManager();
}

bool CLocalizeManager::isCurrentLanguage(const char* code) const { return code && m_language == code; }

// --- folders ---

void CLocalizeManager::SetWritableRootPath(const std::string& path) {
    m_writableRootPath = path;
    syncLocalizeManager();
}

// Adds no '/' after root, so root must already end with one. Root "/w/", zone string "qa" and sub
// "Shared" give "/w/qa/Shared/"; in the real zone the result is "/w/Shared/".
std::string CLocalizeManager::makeWritablePath(const std::string& root, const char* sub) {
    std::string path = root;
    cZoneManager* zones = cZoneManager::sharedClass();
    if (!zones->checkZone(cZoneManager::ZONE_REAL)) path += zones->getZoneString() + "/";
    if (sub) path += std::string(sub) + "/";
    return path;
}

void CLocalizeManager::syncLocalizeManager() {
    // An empty supported list contains nothing, so the default is then taken whatever was
    // requested.
    if (std::find(m_supportLanguages.begin(), m_supportLanguages.end(), m_language) == m_supportLanguages.end()) {
        m_language = m_defaultLanguage;
    }
    // The default chosen by Init has not passed the bare-code check, so it is checked here, before
    // the code becomes part of a path. A refused code leaves no language and therefore no language
    // pack folder.
    if (!m_language.empty() && !isBareLanguageCode(m_language)) {
        Q7Log("CLocalizeManager: language \"%s\" refused (not a bare code)", m_language.c_str());
        m_language.clear();
    }
    // Only the process-wide instance moves the process-wide settings and folders; another one (a script's) keeps
    // what it computes in its own fields.
    const bool shared = cSingleton<CLocalizeManager>::getInstance() == this;
    if (shared && !m_language.empty()) {
        PlatformServices().setLanguage(m_language.c_str());
        LANGUAGEFILEDATA::write(m_language.c_str());
    }

    std::string root = m_writableRootPath;
    if (!root.empty() && root.back() != '/') root += '/';
    // Without a root there is no folder to build (it would land in the file system's root).
    m_downloadCachePath = root.empty() ? std::string() : makeDownloadCachePath(root);
    m_languagePackPath =
        root.empty() || m_language.empty() ? std::string() : makeWritablePath(root, "Language") + m_language + "/";
    m_contentsPath = root.empty() ? std::string() : makeWritablePath(root, "Contents");

    if (shared) {
        // Must come before addSearchPath below, or the contents folder just added would be cleared
        // again.
        Q7FileUtils::ClearSearchPath();
        Q7FileUtils::SetDownloadedCachePath(m_downloadCachePath.c_str());
        Q7FileUtils::SetLanguagePackPath(m_languagePackPath.c_str());
        if (!m_language.empty()) cStringTable::sharedClass()->IntegratedString(m_language.c_str());
        if (!m_contentsPath.empty()) Q7FileUtils::addSearchPath(m_contentsPath.c_str(), 2, 3);
    }
    // Runs last because the records are matched against the language settled above.
    loadNumFormat();
}

// --- web addresses ---

void CLocalizeManager::setURL(int kind, const char* text) { m_urlTable[kind] = text ? text : ""; }

// Uses find, not operator[], so asking for an unknown kind adds no entry.
std::string CLocalizeManager::getURL(int kind) const {
    auto it = m_urlTable.find(kind);
    return it == m_urlTable.end() ? std::string() : getURLConvert(it->second);
}

std::string CLocalizeManager::urlEncode(const std::string& value) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    // Iterating as unsigned char keeps c >> 4 within 0 to 15, a valid index into kHex. Multi-byte
    // characters are encoded byte by byte: 0xC3 0xA9 becomes "%C3%A9".
    for (unsigned char c : value) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

std::string CLocalizeManager::getURLConvert(const std::string& urlTemplate) const {
    cGlobal* global = cGlobal::sharedClass();
    std::string snsUid;
    std::string uid;
    const cPlayer* player = global->GetMyPlayerInfo();
    // Without a player or a positive uid both ids stay empty, and their markers become "%20".
    if (player && player->getUserUid() > 0) {
        // The length is bounded by the array, so an id that fills it without a NUL is read
        // correctly.
        snsUid.assign(player->UI.snsUID, strnlen(player->UI.snsUID, sizeof player->UI.snsUID));
        uid = std::to_string(static_cast<long long>(player->getUserUid()));
    }
    const std::string pid = global->getloginUUID();

    std::string url = urlTemplate;
    // Each marker includes its closing "##", so "##PID##" does not match inside "##PIDBASE64##"
    // and the order of these calls is free.
    fill(url, "##OSTYPE##", "AOS");
    fill(url, "##SNSUID##", snsUid);
    fill(url, "##UID##", uid);
    fill(url, "##PID##", pid);
    // Base64 comes first, percent-encoding second. An empty pid stays empty in base64() and so
    // ends as "%20", not as the Base64 of a space.
    fill(url, "##PIDBASE64##", base64(pid));
    fill(url, "##SNSUIDBASE64##", base64(snsUid));
    fill(url, "##COUNTRY##", global->getCountry());
    fill(url, "##LANGUAGE##", m_language);
    fill(url, "##LOCALE##", cDataFileManager::sharedClass()->getLanguageWithCountry());
    return url;
}

// --- number format ---

void CLocalizeManager::loadNumFormat() {
    // Resetting first means every early return, and a table without a matching record, leaves the
    // defaults rather than the previous language's format.
    setDefaultNumFormat(m_numFormat);
    if (!Q7FileUtils::IsFileExist(kNumpunctFile)) return;  // no table: the defaults, without a miss log
    unsigned long size = 0;
    unsigned char* data = Q7FileUtils::GetFileData(kNumpunctFile, "rb", &size);
    if (!data) return;
    // Integer division drops an incomplete record at the end: 40 bytes count as 2 records of 16.
    const size_t count = size / sizeof(localNumpunct);
    localNumpunct record;
    bool found = false;
    for (size_t i = 0; i < count && !found; ++i) {
        // The copy outlives the file buffer, which is freed before the record is applied.
        std::memcpy(&record, data + i * sizeof(localNumpunct), sizeof(record));
        // A table with a single record applies to every language, whatever code it carries.
        found = count == 1 || sameLanguage(record, m_language);
    }
    delete[] data;
    if (found) applyNumpunct(record, m_numFormat);
}

// --- regional function switches ---

bool CLocalizeManager::IsEnableFuncID(int id, int level) const {
    const int state = getFuncState(id);
    if (state == cFunctionOnOff::STATE_OFF) return false;
    // With a limit level of 10, level 9 gives false and level 10 true. The overload without a
    // level treats a locked function as disabled.
    if (state == cFunctionOnOff::STATE_LOCKED) return level >= getFuncData(id).limitLevel;
    return true;
}

// LOCALIZE_SARN_FUNCID_START serves as the "no switch" result; both callers below test for it
// before asking for a state, so a new map kind without a case counts as enabled.
int CLocalizeManager::GetLocalizeFuncIDWithMapKind(int mapKind) {
    switch (mapKind) {
        case 1: return LOCALIZE_SARN_FUNCID_PLAY_SPACEMAP;
        case 2: return LOCALIZE_FUNCID_LOCAL_MAP;
        case 4: return LOCALIZE_SARN_FUNCID_PLAY_THEMEPARKMAP;
        case 5: return LOCALIZE_SARN_FUNCID_PLAY_ADVENTUREMAP;
        case 8: return FUNC_TEMPLE_MAP;
        default: return LOCALIZE_SARN_FUNCID_START;
    }
}

int CLocalizeManager::getFuncStateMapKind(int mapKind) const {
    const int id = GetLocalizeFuncIDWithMapKind(mapKind);
    return id == LOCALIZE_SARN_FUNCID_START ? cFunctionOnOff::STATE_ON : getFuncState(id);
}

bool CLocalizeManager::IsEnableMapKind(int mapKind) const {
    const int id = GetLocalizeFuncIDWithMapKind(mapKind);
    // A locked switch gives false here, since no level is passed, while getFuncStateMapKind still
    // reports it as locked.
    return id == LOCALIZE_SARN_FUNCID_START || IsEnableFuncID(id);
}
