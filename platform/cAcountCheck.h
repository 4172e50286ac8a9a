// @file The machine shared by the account checks: world request, server-state document, own master connection.
#pragma once

#include <string>

#include "host/engine/Ref.h"
#include "net/clClientSocket.h"

class cJSONScriptLoader;

/// One account check on a master-server connection of its own. States (`cVelmoraEnum::eAcountState`) only
/// move forward: 1 get the player's world over the web, 2 load the server-state document, 3 connect to that
/// world's master server, 4 ask, 5 error (reported, then the check ends). A 0.1 s update polls the web
/// request and the loader and, in states 3 and 4, pumps the socket and counts the silence since the last
/// request: more than 15.0 s of it is an error.
///
/// Reference-counted; the subclass's `pInstance` keeps the running check. Ending a check closes its socket
/// and stops its update; the object itself goes at the end of the frame, so a check may end inside one of
/// its own callbacks.
///
/// Points of attention:
/// - A socket error or disconnect after the check ended, or after its error state, changes nothing.
/// - A get-world request refused because another one runs is asked again at the next poll.
/// - Main thread only.
class cAcountCheck : public gfx::Ref, public IClientSocketEventDelegate {
public:
    static constexpr float kPollSeconds = 0.1f;
    static constexpr float kSilenceSeconds = 15.0f;

    ~cAcountCheck() override;

    /// Ignores a state not greater than the current one; else stores it and runs its entry action.
    void updateState(int state);
    int getState() const { return m_state; }
    bool hasEnded() const { return m_ended; }
    float getSilence() const { return m_silence; }
    const std::string& getWorld() const { return m_world; }
    int getServerNum() const { return m_serverNum; }
    const std::string& getMaintenanceCode() const { return m_maintenanceCode; }

    void OnConnect(clClientSocket*) override {}
    void OnRecvPacket(clClientSocket*) override {}
    void OnDisConnect(clClientSocket* socket) override;
    void OnError(clClientSocket* socket, _ERROR error) override;
    void OnCompletePacket(clClientSocket* socket, char* data, int length) override;

protected:
    cAcountCheck() = default;

    /// Creates the loader and socket and schedules the update (not for a check without them).
    void startMachine(const std::string& playerId, const std::string& region, bool withConnection);
    /// Stops the update and closes the socket; the subclass clears its instance.
    void end();
    void scheduleUpdate();
    void unscheduleUpdate();
    void resetSilence() { m_silence = 0.0f; }
    /// Sends one built message on the check's own socket; false when it is not connected.
    bool sendOwn(const void* data, int length);
    clClientSocket* socket() const { return m_socket; }
    const std::string& playerId() const { return m_playerId; }
    const std::string& region() const { return m_region; }
    void indicator(bool shown) const;

    // --- what the two checks do differently ---
    /// Whether states 1 to 3 show the waiting indicator.
    virtual bool showsIndicator() const = 0;
    /// Entry of state 4.
    virtual void onAsk() = 0;
    /// Entry of state 5: report, then end.
    virtual void onError() = 0;
    /// A framed message of the master server other than 4000 (which enters state 4).
    virtual void onMessage(int id, char* data, int length) = 0;
    /// 4000 arrived.
    virtual void onHello();

private:
    void update(float dt);
    void enterGetWorld();
    void startWorldRequest();
    void pollGetWorld();
    void enterServerState();
    void pollServerState();
    void enterConnect();

    int m_state = 0;
    std::string m_playerId;
    std::string m_region;
    std::string m_world;
    int m_serverNum = 0;
    cJSONScriptLoader* m_loader = nullptr;  ///< retained
    clClientSocket* m_socket = nullptr;     ///< owned, deleted with the check
    std::string m_maintenanceCode;
    float m_silence = 0.0f;
    bool m_worldRequestStarted = false;
    bool m_scheduled = false;
    bool m_ended = false;
};
