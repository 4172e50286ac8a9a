// @file The network client's process-wide object: socket state, message builders and the receive pump.
#pragma once

#include <vector>

#include "core/cSingleton.h"

/// The network client (cSingleton<cNet>): the master and game connections and every message builder.
///
/// Only the members the scene manager and start-up need exist yet; they record what they were
/// asked to do so that tests can check it, and the connection state is a switch.
///
/// Points of attention:
/// - Main thread only.
/// - "Scoket" is the spelling of the operation names.
class cNet : public cSingleton<cNet> {
public:
    /// One recorded outgoing message: its id and the socket it was meant for.
    struct SentMessage {
        int id = 0;            ///< message id
        bool master = false;   ///< true: master socket, false: game socket
    };

    cNet() = default;
    // Not wired yet: will close the sockets and free the receive ring; records "~cNet".
    ~cNet() override;

    // Not wired yet: will answer whether the game socket is connected; for now the test switch.
    bool checkServerScoket() { return m_serverConnected; }
    // Not wired yet: will answer whether the master socket is connected; for now the test switch.
    bool checkMasterScoket() { return m_masterConnected; }
    // Not wired yet: will send message 101 with an empty body on the game socket; for now records it.
    void SendCS_HEARTBEAT_RES();
    // Not wired yet: will send message 101 with an empty body on the master socket; for now records it.
    void SendCM_HEARTBEAT_RES();
    // Not wired yet: will send message 15028 (ask the server time); for now records it.
    void SendCS_ASK_SERVERTIME();
    // Not wired yet: will send message 15080 (refill the free boxes) with an empty body; for now records it.
    void SendCS_REWARD_FREE_CUBE_REFILL();
    // Not wired yet: will show the busy indicator and send message 15137 (cumulative login time) with an
    // empty body; for now records it.
    void SendCS_REQUEST_CUMLATIVE_LOGINTIME();
    // Not wired yet: will close both sockets; for now clears both switches and counts.
    void CloseAllSocket(bool notify);
    // Not wired yet: will close the master socket; for now clears its switch.
    void closeMasterServerSocket();
    // Not wired yet: will close the game socket; for now clears its switch.
    void closeGameServerSocket();
    // Not wired yet: will show the disconnect message box (reconnect or restart); for now counts.
    void ShowMessageBoxDisconnect(int kind, int code);
    // Not wired yet: will reset the read unit and schedule the receive pump and its one-second tick.
    void startPacketProcess();

    /// Test switches of the connection state.
    void setServerConnected(bool connected) { m_serverConnected = connected; }
    void setMasterConnected(bool connected) { m_masterConnected = connected; }
    const std::vector<SentMessage>& getSentMessages() const { return m_sent; }
    void clearSentMessages() { m_sent.clear(); }
    int getCloseAllSocketCount() const { return m_closeAllCount; }
    int getDisconnectBoxCount() const { return m_disconnectBoxCount; }
    int getStartPacketProcessCount() const { return m_startPacketProcessCount; }

private:
    bool m_serverConnected = false;    ///< game socket connected (test switch)
    bool m_masterConnected = false;    ///< master socket connected (test switch)
    std::vector<SentMessage> m_sent;   ///< messages asked for, in order
    int m_closeAllCount = 0;           ///< CloseAllSocket calls
    int m_disconnectBoxCount = 0;      ///< ShowMessageBoxDisconnect calls
    int m_startPacketProcessCount = 0; ///< startPacketProcess calls
};
