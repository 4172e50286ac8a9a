// @file One game-server master announced by the server-state document.
#include "core/cServerState.h"

cServerState::cServerState() : m_port(0), m_active(false) {}

void cServerState::set(const std::string& code, const std::string& address, int port, bool active) {
    m_code = code;
    m_address = address;
    m_port = port;
    m_active = active;
}
