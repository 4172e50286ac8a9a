// @file Story mode's local channel (the members the manager and the relay call).
#include "story/CChannelClient.h"

namespace STORYMODE {

void CChannelClient::ProcessPacket(const char* message, int size, int id) {
    if (!message || size <= 0) return;
    m_processed.push_back(id);
}

void CChannelClient::ScheduleUpdate(float) { ++m_updateCount; }

}  // namespace STORYMODE
