// @file The round-trip meter (counting placeholder until the network client measures).
#include "net/cPingMessage.h"

void cPingMessage::ReqPing() {
    ++m_reqPingCount;
}

void cPingMessage::OnReceive(char* message, int id, int length) {
    (void)message;
    (void)id;
    (void)length;
    ++m_receiveCount;
}

void cPingMessage::Reset() {
    m_counter = -1;
    ++m_resetCount;
}

void cPingMessage::reportResult(int milliseconds) {
    if (m_resultCallback) m_resultCallback(milliseconds);
}
