// @file Localisation: language choice, language- and zone-dependent folders, web addresses, number format.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/cSingleton.h"
#include "text/cFunctionOnOff.h"

class cJSONObject;

/// Kinds of web address templates.
enum eLOCAL_URL {
    LOCAL_URL_TOPHELP = 0,
    LOCAL_URL_NOTICE = 1,
    LOCAL_URL_TERM = 2,
    LOCAL_URL_PRIVACY = 3,
    LOCAL_URL_GAMEPOLICY = 4,
    LOCAL_URL_WITHDRAWAL_1 = 5,
    LOCAL_URL_WITHDRAWAL_2 = 6,
};

#pragma pack(push, 1)
/// One record of "Data/Numpunct.dat" (a flat array of them, no header).
struct localNumpunct {
    char language[6];   ///< language code, NUL-padded (6 characters fill it without a NUL)
    char thousandsSep;  ///< thousands separator character
    char decimalPoint;  ///< decimal point character
    char grouping[8];   ///< digit grouping as ASCII digits ("3" = groups of three), NUL-padded
};
#pragma pack(pop)
static_assert(sizeof(localNumpunct) == 16, "localNumpunct is 16 bytes");

/// The number format of the current language.
struct stNumFormat {
    char language[6];   ///< language code field, "en" by default
    char thousandsSep;  ///< thousands separator, ',' by default
    char decimalPoint;  ///< decimal point, '.' by default
    char grouping[8];   ///< group sizes as values (3, not '3'), NUL-terminated; {3} by default
};

/// Process-wide localisation manager (cSingleton<CLocalizeManager>): decides the client language,
/// builds the language- and zone-dependent folders under the writable root and hands them to the
/// renderer library's file access, merges the language's string-table file, keeps the web address
/// templates and the number format, and owns the regional function switches (cFunctionOnOff).
///
/// Always holds: after every syncLocalizeManager the current language is in the supported list, or
/// is the default language; the folders and search paths match the root, the zone and the language.
///
/// --- Points of attention ---
/// - Every language, document or root change re-runs syncLocalizeManager, which clears the renderer
///   library's added search paths and rebuilds them.
/// - Only the process-wide instance (`cSingleton<CLocalizeManager>::getInstance()`) touches the
///   renderer's folders and search paths, the platform language and the language file; any other
///   instance (one a script made) only updates its own fields.
/// - While no supported list is known, setLanguage(code) falls back to the default language.
/// - The writable root is used as a prefix; sync adds the missing '/' for the folders. With an empty
///   root no folder is built and no language file is written.
/// - getURL fills its placeholders with URL-encoded values; an empty value becomes an encoded space.
/// - Main thread only.
class CLocalizeManager : public cSingleton<CLocalizeManager> {
public:
    CLocalizeManager();
    ~CLocalizeManager() override;
    CLocalizeManager(const CLocalizeManager&) = delete;
    CLocalizeManager& operator=(const CLocalizeManager&) = delete;

    /// The 0.2 s job after login: re-issues a scene change the switches reserved.
    virtual void update(float dt);

    // --- language ---
    /// Default language from "LanguageInfo.ini", else from the device (zh + tw rule); then sync.
    void Init();
    /// The code in lower case becomes current; then sync.
    void setLanguage(const char* code);
    /// Supported list from "SupportLanguage", default from "DefaultLanguage" (lower case); then sync.
    void setLanguage(const cJSONObject& document);
    /// The device language and country in lower case turned into a client language: "zh" with
    /// country "tw" is "zh-tw", "zh" with any other country "zh-cn", any other language itself.
    static std::string chooseDeviceLanguage(const std::string& language, const std::string& country);
    const std::string& getLanguage() const { return m_language; }
    const std::vector<std::string>& getSupportLanguage() const { return m_supportLanguages; }
    const std::string& getDefaultLanguage() const { return m_defaultLanguage; }
    /// Exact, case-sensitive comparison with the current language.
    bool isCurrentLanguage(const char* code) const;
    bool isCommonLanguage() const { return m_language == "common"; }

    // --- folders ---
    std::string GetWritableRootPath() const { return m_writableRootPath; }
    /// Replaces the root, then sync.
    void SetWritableRootPath(const std::string& path);
    const std::string& GetDownloadedCachePath() const { return m_downloadCachePath; }
    const std::string& GetLanguagePackPath() const { return m_languagePackPath; }
    const std::string& GetContentsPackPath() const { return m_contentsPath; }
    /// root, then the zone name and "/" outside the live zone, then sub and "/" when sub is given.
    static std::string makeWritablePath(const std::string& root, const char* sub);
    static std::string makeDownloadCachePath(const std::string& root) { return makeWritablePath(root, "Shared"); }
    /// Rebuilds language, folders, search paths, string table merge and number format.
    void syncLocalizeManager();

    // --- web addresses ---
    /// Stores the template of kind (null stores "").
    void setURL(int kind, const char* text);
    /// The template of kind with its placeholders filled; "" for a kind never set.
    std::string getURL(int kind) const;
    /// Fills "##OSTYPE##", "##SNSUID##", "##UID##", "##PID##", "##PIDBASE64##", "##SNSUIDBASE64##",
    /// "##COUNTRY##", "##LANGUAGE##" and "##LOCALE##" with URL-encoded values.
    std::string getURLConvert(const std::string& urlTemplate) const;
    /// Percent-encoding of every byte outside A-Z a-z 0-9 - _ . ~ (upper-case hex).
    static std::string urlEncode(const std::string& value);

    // --- number format ---
    const stNumFormat& getNumFormat() const { return m_numFormat; }
    /// Resets the number format and reads "Data/Numpunct.dat" for the current language.
    void loadNumFormat();

    // --- regional function switches (forwarded to cFunctionOnOff) ---
    cFunctionOnOff& getFunctionOnOff() { return m_funcOnOff; }
    int getFuncState(int id) const { return m_funcOnOff.getFuncState(id); }
    _FuncData getFuncData(int id) const { return m_funcOnOff.getFuncData(id); }
    int getFuncIDByName(const char* key) const { return m_funcOnOff.getFuncIDByName(key); }
    std::string getFuncNameByID(int id) const { return m_funcOnOff.getFuncNameByID(id); }
    int GetFuncMaxLV() const { return m_funcOnOff.getMaxLevel(); }
    bool IsFuncIDUpdated() const { return m_funcOnOff.IsFuncDataUpdated(); }
    void setFuncTargetVersion(int version) { m_funcOnOff.setTargetVersion(version); }
    void refreshFuncDatas() { m_funcOnOff.refreshFuncDatas(); }
    void refreshFuncDataForLock() { m_funcOnOff.refreshFuncDataForLock(); }
    /// The switch document of message 25003 (its text).
    bool recvFuncEnableInfoJSON(const char* text) { return m_funcOnOff.setFuncDatasByJSON(text); }
    /// True when this scene change is skipped and re-issued by the next update().
    bool checkUpdateFuncEnableInfo(int scene) { return m_funcOnOff.reserveChangeSceneIfNeed(scene); }
    /// The state is 1 (on).
    bool IsEnableFuncID(int id) const { return getFuncState(id) == cFunctionOnOff::STATE_ON; }
    bool IsEnableFuncID(const char* key) const { return IsEnableFuncID(getFuncIDByName(key)); }
    /// False when off; when locked, whether level reaches the limit level; true otherwise.
    bool IsEnableFuncID(int id, int level) const;
    /// The switch of a map kind: 1 -> 32, 2 -> 35, 4 -> 33, 5 -> 5, 8 -> 59, any other kind 0 (none).
    static int GetLocalizeFuncIDWithMapKind(int mapKind);
    /// 1 when the map kind has no switch, else the state of its switch.
    int getFuncStateMapKind(int mapKind) const;
    /// True when the map kind has no switch, else IsEnableFuncID of its switch.
    bool IsEnableMapKind(int mapKind) const;

private:
    std::map<int, std::string> m_urlTable;        ///< eLOCAL_URL -> template
    std::string m_language;                       ///< current language, lower case
    std::vector<std::string> m_supportLanguages;  ///< supported languages, lower case, document order
    std::string m_defaultLanguage;                ///< default language
    std::string m_writableRootPath;               ///< writable root as set
    std::string m_downloadCachePath;              ///< root [+ zone/] + "Shared/"
    std::string m_languagePackPath;               ///< root [+ zone/] + "Language/" + language + "/"
    std::string m_contentsPath;                   ///< root [+ zone/] + "Contents/"
    cFunctionOnOff m_funcOnOff;                   ///< the regional function switches
    stNumFormat m_numFormat;                      ///< number format of the current language
};
