// @file One game-server master announced by the server-state document.
#pragma once

#include <string>

/// One game-server master (a world): its code, the master's address and port and whether it is open.
///
/// Plain value record owned by the zone manager (its server list and its review server).
///
/// --- Points of attention ---
/// - The code is kept as given; the zone manager lower-cases codes before calling set().
/// - The address is the plain (unscrambled) master address.
class cServerState {
public:
    cServerState();

    /// Replaces every field.
    void set(const std::string& code, const std::string& address, int port, bool active);

    const std::string& getCode() const { return m_code; }
    const std::string& getIP() const { return m_address; }
    int getPort() const { return m_port; }
    bool isActive() const { return m_active; }

private:
    std::string m_code;     ///< server (world) code, lower case
    std::string m_address;  ///< master server address, plain text
    int m_port;             ///< master server port, 0 when unknown
    bool m_active;          ///< false when the document says "off"
};
