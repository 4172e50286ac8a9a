// @file Story mode's local room (the members the manager and the story events call).
#include "story/CRoomClient.h"

namespace STORYMODE {

void CRoomClient::StartGamePrepare() {
    ++m_prepareCount;
    m_active = !m_refusePrepare;
}

}  // namespace STORYMODE
