// @file Story mode's in-memory packet relay between the client and its local server.
#pragma once

#include "core/cSingleton.h"

namespace STORYMODE {

/// The in-memory relay of story mode (cSingleton<STORYMODE::CNetworkManager>). Only the member
/// the scene manager calls exists yet.
///
/// Points of attention:
/// - Main thread only.
class CNetworkManager : public cSingleton<CNetworkManager> {
public:
    CNetworkManager() = default;
    ~CNetworkManager() override = default;

    // Not wired yet: will resume the relay after a reconnect; for now stores the flag.
    void SetStoryModeReconnect(bool reconnect) { m_reconnect = reconnect; }
    bool getStoryModeReconnect() const { return m_reconnect; }
    // Not wired yet: will keep the outgoing game messages its local server handles (true = handled, not
    // sent); for now it keeps none.
    bool RecvProcessPacket(const void* message, int length, int id) {
        (void)message;
        (void)length;
        (void)id;
        return false;
    }

    // Not wired yet: will tell the relay whether the stage-end message must be sent again; stored.
    void setIsRetryGameEndPacket(bool retry) { m_retryGameEnd = retry; }
    bool getIsRetryGameEndPacket() const { return m_retryGameEnd; }
    // Not wired yet: will end story mode when its local connection is gone; counts the calls for now.
    void EndStoryMode_CheckNetworkSocket(bool flag) {
        (void)flag;
        ++m_endCheckCount;
    }
    int getEndCheckCountForTest() const { return m_endCheckCount; }

private:
    bool m_retryGameEnd = false;  ///< last value given to setIsRetryGameEndPacket
    int m_endCheckCount = 0;      ///< EndStoryMode_CheckNetworkSocket calls
    bool m_reconnect = false;  ///< last value given to SetStoryModeReconnect
};

}  // namespace STORYMODE
