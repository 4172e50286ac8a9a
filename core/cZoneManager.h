// @file Server zones: the current zone, the configuration file names and addresses, the server list.
#pragma once

#include <map>
#include <string>

#include "core/cServerState.h"
#include "core/cSingleton.h"

class cJSONObject;

/// Process-wide zone manager (cSingleton<cZoneManager>): which service the client talks to (live, QA,
/// the licensor's test service, development), the base address of that zone's configuration files and
/// the file names made from it, the chosen server (world) code, the server list of the server-state
/// document and a review server.
///
/// Owns the cServerState entries of its server list. Created on first use; the zone is the live one
/// at every start until a configuration document moves the client elsewhere.
///
/// Always holds: server codes in the list and the chosen code are lower case.
///
/// --- Points of attention ---
/// - Main thread only.
/// - getBaseURL fills "##ZONE##" with the name of the CURRENT zone, whatever zone is asked for.
/// - checkReal2QAConfigTrans moves a live client only when the Java side set the attach-QA switch,
///   and never to a base address that is not https.
/// - getServerState() answers the review server whenever one is set, whatever the chosen code.
class cZoneManager : public cSingleton<cZoneManager> {
public:
    enum eZone {
        ZONE_REAL = 0,    ///< the live service
        ZONE_QA = 1,
        ZONE_Vantor = 2,  ///< the licensor's test service
        ZONE_DEV = 3,
        ZONE_MAX = 4,     ///< "none"
    };

    cZoneManager();
    ~cZoneManager() override;
    cZoneManager(const cZoneManager&) = delete;
    cZoneManager& operator=(const cZoneManager&) = delete;

    // --- zone ---
    bool checkZone(int zone) const { return m_zone == zone; }
    bool checkDevZone() const { return m_zone == ZONE_DEV; }
    /// Any zone but the live one.
    bool checkTestZone() const { return m_zone == ZONE_DEV || m_zone == ZONE_QA || m_zone == ZONE_Vantor; }
    int getZone() const { return m_zone; }
    /// Sets the zone (start-up code and tests); the file names and writable folders follow it.
    void setZone(int zone) { m_zone = zone; }
    /// Moves to `zone` when it is one (ZONE_REAL to ZONE_DEV) and answers true; otherwise false. Either way
    /// `zone` answers the zone now current.
    bool change_eZone(int& zone);
    /// "Real", "QA", "Vantor", any other value "Dev".
    static std::string getZoneString(int zone);
    std::string getZoneString() const { return getZoneString(m_zone); }

    // --- configuration addresses ---
    /// The stored base address unscrambled, with "##ZONE##" and "##VERSION##" filled; the built-in
    /// live address is stored first when nothing is stored and zone is ZONE_REAL.
    std::string getBaseURL(int zone);
    /// The stored (possibly scrambled) base address; "" until first used.
    const std::string& getStoredBaseURL() const { return m_baseURL; }
    std::string getGameConfigFile(int zone) const;
    std::string getServerStateFile(int zone) const;
    std::string getServerConfigFile(int zone, const std::string& serverCode) const;
    std::string getGameConfigURL(int zone);
    std::string getGameConfigURL() { return getGameConfigURL(m_zone); }
    std::string getServerStateURL();
    std::string getServerConfigURL();

    /// Follows the "qa_environment" of a game configuration document: true when the zone and the
    /// base address changed.
    bool checkReal2QAConfigTrans(const cJSONObject& document);

    // --- servers ---
    /// Rebuilds the server list from the document's "ServerList".
    void setServerList(const cJSONObject& document);
    void serverListClear();
    const std::map<std::string, cServerState*>& getServerList() const { return m_serverList; }
    /// Review server "review" at address:port, active when the address is not empty.
    void setReviewServer(const std::string& address, int port);
    /// Desktop runs: "host:port" (the "ORVITH_MASTER_SERVER" setting) makes that master server the review
    /// server, which every server lookup answers first. Null: nothing; malformed: logged, nothing.
    /// True when the review server was set.
    bool applyMasterServerOverride(const char* value);
    bool isReviewServer() const { return m_reviewServer.isActive(); }
    const cServerState& getReviewServerState() const { return m_reviewServer; }
    /// Stores the chosen server code in lower case.
    void setServerCode(const std::string& code);
    const std::string& getServerCode() const { return m_serverCode; }
    /// The review server when active, else the list entry of the chosen code; null when none.
    const cServerState* getServerState() const;
    const cServerState* getServerState(const std::string& code) const;
    /// 428 with an active review server or for "asia", 628 "america", 728 "europe", else 0.
    int getServerNum(const std::string& code) const;
    int getServerNum() const { return getServerNum(m_serverCode); }

    /// Resets the platform SDK session when the settings store remembers another zone, and remembers
    /// the current zone under "LastConnectZone".
    void checkOldConnectZone();

    // --- switches ---
    bool isBuildInfo() const { return m_buildInfo; }
    void setBuildInfo(bool on) { m_buildInfo = on; }
    /// Set by the Java side: a configuration document may move the live client to QA.
    bool isAttachQAServer() const { return m_attachQA; }
    void setAttachQAServer(bool attach) { m_attachQA = attach; }

    /// The built-in base address of the live configuration server (deployment setting; may be
    /// scrambled). setBuiltInBaseURL replaces it for the process (host start-up, tests).
    static std::string getBuiltInBaseURL();
    static void setBuiltInBaseURL(const std::string& url);

    /// The settings key remembering the zone of the last connection.
    static constexpr const char* kLastConnectZoneKey = "LastConnectZone";
    /// Client version put for "##VERSION##".
    static const int kClientVersion = 54;

    /// The developer overlay of debug information is shown (toggled from the chat input).
    bool getShowDebugInfo() const { return m_showDebugInfo; }
    void setShowDebugInfo(bool show) { m_showDebugInfo = show; }
    bool isEnableDisplayDebugInfo() const { return m_showDebugInfo; }
    /// Turns the overlay on when it is off and off when it is on.
    void changeDisplayDebugInfo() { m_showDebugInfo = !m_showDebugInfo; }

private:
    /// Moves to zone with base address code (scrambled or plain); false when code is not https.
    bool switchZone(int zone, const std::string& code);

    int m_zone;                                        ///< eZone, ZONE_REAL at start
    std::string m_baseURL;                             ///< base address as stored (maybe scrambled)
    cServerState m_reviewServer;                       ///< review server, inactive until set
    std::string m_serverCode;                          ///< chosen server code, lower case
    std::map<std::string, cServerState*> m_serverList; ///< code -> owned entry
    bool m_buildInfo;                                  ///< show build information in test zones
    bool m_attachQA;                                   ///< attach-QA switch of the Java side
    bool m_showDebugInfo = false;                      ///< the debug-information overlay is on
};
