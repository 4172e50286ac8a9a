// @file Story mode's local channel: decodes the client's requests for the local room.
#pragma once

#include "host/engine/Ref.h"
#include "story/CRoomClient.h"

namespace STORYMODE {

/// The local channel of a story game: owned by the story manager (one reference, released by its
/// ClearChannel); it holds the local room and hands it the requests the relay takes from the client.
///
/// Points of attention:
/// - A request shorter than its record is dropped with no change; ids without a handler are consumed.
/// - Main thread only.
class CChannelClient : public gfx::Ref {
public:
    CChannelClient() = default;
    ~CChannelClient() override;

    /// Gives the room's seats their play records.
    void Init() { m_room.InitRoom(); }
    void Clear() {}
    CRoomClient* GetRoomClient() { return &m_room; }

    /// Decodes one whole request (16-byte header and body) and calls its handler; always 1.
    int ProcessPacket(const char* message, int size, int id);
    /// Once a frame while no stop flag is set: the room's game timer.
    void ScheduleUpdate(float dt);

private:
    CRoomClient m_room;  ///< the local room
};

}  // namespace STORYMODE
