// @file The network client's process-wide object (recording placeholder until the client is built).
#include "net/cNet.h"

#include "core/cCallTrace.h"

cNet::~cNet() { cCallTrace::record("~cNet"); }

void cNet::SendCS_HEARTBEAT_RES() {
    cCallTrace::record("cNet::SendCS_HEARTBEAT_RES");
    m_sent.push_back({101, false});
}

void cNet::SendCM_HEARTBEAT_RES() {
    cCallTrace::record("cNet::SendCM_HEARTBEAT_RES");
    m_sent.push_back({101, true});
}

void cNet::SendCS_ASK_SERVERTIME() {
    cCallTrace::record("cNet::SendCS_ASK_SERVERTIME");
    m_sent.push_back({15028, false});
}

void cNet::SendCS_REWARD_FREE_CUBE_REFILL() {
    cCallTrace::record("cNet::SendCS_REWARD_FREE_CUBE_REFILL");
    m_sent.push_back({15080, false});
}

void cNet::SendCS_REQUEST_CUMLATIVE_LOGINTIME() {
    cCallTrace::record("cNet::SendCS_REQUEST_CUMLATIVE_LOGINTIME");
    m_sent.push_back({15137, false});
}

void cNet::CloseAllSocket(bool notify) {
    cCallTrace::record("cNet::CloseAllSocket");
    (void)notify;
    ++m_closeAllCount;
    m_serverConnected = false;
    m_masterConnected = false;
}

void cNet::closeMasterServerSocket() {
    cCallTrace::record("cNet::closeMasterServerSocket");
    m_masterConnected = false;
}

void cNet::closeGameServerSocket() {
    cCallTrace::record("cNet::closeGameServerSocket");
    m_serverConnected = false;
}

void cNet::ShowMessageBoxDisconnect(int kind, int code) {
    cCallTrace::record("cNet::ShowMessageBoxDisconnect");
    (void)kind;
    (void)code;
    ++m_disconnectBoxCount;
}

void cNet::startPacketProcess() {
    cCallTrace::record("cNet::startPacketProcess");
    ++m_startPacketProcessCount;
}
