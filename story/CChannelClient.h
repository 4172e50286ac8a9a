// @file Story mode's local channel (only what the manager and the relay call exist yet).
#pragma once

#include <vector>

#include "host/engine/Ref.h"
#include "story/CRoomClient.h"

namespace STORYMODE {

/// The local channel of a story game: owned by the story manager (one reference, released by its
/// ClearChannel); it holds the local room. Only the members the manager and the relay call exist yet.
///
/// Points of attention:
/// - Main thread only.
class CChannelClient : public gfx::Ref {
public:
    CChannelClient() = default;
    ~CChannelClient() override = default;

    // Not wired yet: will set up the local room and its tables; counts for now.
    void Init() { ++m_initCount; }
    int getInitCountForTest() const { return m_initCount; }
    CRoomClient* GetRoomClient() { return &m_room; }

    // Not wired yet: will hand a server-bound story message to the local room's handler table; records the
    // ids for now.
    void ProcessPacket(const char* message, int size, int id);
    const std::vector<int>& getProcessedIdsForTest() const { return m_processed; }

    // Not wired yet: will tick the room's game timer and the turn engine; counts for now.
    void ScheduleUpdate(float dt);
    int getScheduleUpdateCountForTest() const { return m_updateCount; }

private:
    CRoomClient m_room;           ///< the local room
    std::vector<int> m_processed; ///< ids given to ProcessPacket, in order
    int m_initCount = 0;          ///< Init calls
    int m_updateCount = 0;        ///< ScheduleUpdate calls
};

}  // namespace STORYMODE
