// @file Story mode's in-memory packet relay between the client and its local server.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/cSingleton.h"
#include "host/engine/Ref.h"

namespace gfx {
class Node;
}

namespace STORYMODE {

/// Direction of a relayed message.
enum eSTORYMODE_RELAYTYPE {
    eSTORYMODE_RELAYTYPE_SEND = 0,  ///< client-bound: made by the local server, delivered to the client
    eSTORYMODE_RELAYTYPE_RECV = 1,  ///< server-bound: made by the client, handled by the local server
};

/// One relayed message: its id and an owned copy of the whole message (16-byte header and body).
class CPacketQueue {
public:
    CPacketQueue(const void* message, int size, int id);
    /// Replaces the copy with `size` bytes of `message` (nothing for a null message or a negative size).
    void SetData(const void* message, int size);
    int getId() const { return m_id; }
    int getSize() const { return static_cast<int>(m_bytes.size()); }
    char* getData() { return m_bytes.data(); }
    /// A copy of the message bytes, as long as the entry.
    std::string getDataText() const { return std::string(m_bytes.begin(), m_bytes.end()); }

private:
    int m_id;                  ///< message id
    std::vector<char> m_bytes; ///< the message as built
};

/// The relay of a story game (cSingleton<STORYMODE::CNetworkManager>): it keeps the client's outgoing game
/// messages that the local server handles and the local server's messages for the client, and delivers one
/// message a frame, client-bound first, each direction in its order. While a story stop flag is set only
/// what was released before the stop and the effect-skip request 30023 flow on.
///
/// Points of attention:
/// - Main thread only; no locks.
/// - Inert outside story mode: RecvProcessPacket takes nothing then.
/// - Tag 504 marks the reconnect question; a second one is never shown.
class CNetworkManager : public gfx::Ref, public cSingleton<CNetworkManager> {
public:
    using Queue = std::multimap<int, std::unique_ptr<CPacketQueue>>;

    /// Tag of the reconnect question on the popup layer.
    static constexpr int kReconnectBoxTag = 504;
    /// The effect-skip request, released even while the game is stopped.
    static constexpr int kEffectSkipId = 30023;

    CNetworkManager() = default;
    ~CNetworkManager() override;

    virtual bool getIsRetryGameEndPacket() const { return m_retryGameEnd; }
    virtual void setIsRetryGameEndPacket(bool retry) { m_retryGameEnd = retry; }

    /// Called for every outgoing game message: true (taken, not to be sent) when story mode runs and the
    /// local server handles the id; the message is then queued as server-bound.
    bool RecvProcessPacket(const void* message, int size, int id);
    /// Queues a message of the local server for the client (id from the header) and shows it to the story
    /// events at once.
    void SendProcessPacket(const void* message, int size);
    /// Copies the message into a new entry at the end of the packet queue; a null message is ignored.
    void AddPacketQueue(int relayType, const void* message, int size, int id);

    /// Releases waiting messages: all of them while running, only the first server-bound 30023 when stopped.
    void ChangeQueueList(bool stopped);
    /// Delivers and frees the first released message, if any.
    void ProcessTemporarilyQueue();
    /// The per-frame step: release, then deliver one message.
    void Update(float dt);

    void ClearPacketQueue(bool freeEntries);
    void ClearTemporarilyQueue();
    void ClearQueue();
    /// Both queues emptied and the retry flag cleared.
    void Clear();

    /// The stage-end report: sent by the local room when the game server is reachable, else kept for the
    /// reconnect (stop flag 16, retry flag set) and the reconnect question asked or the reconnect started.
    void EndStoryMode_SendGameEndPacket(bool ask);
    /// Leaves the story game when the game server is reachable (true); else waits for it (stop flag 16,
    /// retry flag clear) and answers false. True outside story mode.
    bool EndStoryMode_CheckNetworkSocket(bool ask);
    /// After a reconnect: the report again when it was not sent, else the exit.
    void SetStoryModeReconnect(bool ask);
    /// With ask, the reconnect question (tag 504) once; without, the reconnect through the master server.
    void SetNetworkConnectStep(bool ask);
    /// The reconnect question's commands ("<btn>yesBtn", "<btn>noBtn", "<btn>closeBtn").
    void OnCommandCheckNetworkSocket(gfx::Node* sender, void* command);
    /// Ends the story game to the world map, or restarts the client when the game server is still away.
    void SetCommandStoryModeEnd();

    const Queue& getPacketQueue() const { return m_packetQueue; }
    const Queue& getTemporaryQueue() const { return m_temporaryQueue; }

private:
    /// Whether the game-server connection is up.
    static bool gameServerConnected();

    bool m_retryGameEnd = false; ///< the stage-end report waits for the reconnect
    Queue m_packetQueue;         ///< messages waiting to be released, by relay type then insertion
    Queue m_temporaryQueue;      ///< released messages waiting for delivery
};

}  // namespace STORYMODE
