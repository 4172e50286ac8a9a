// @file Mission queries and notices.
#include "progress/MISSION.h"

#include <string>

#include "core/cCallTrace.h"

namespace MISSION {
namespace {
int s_autoCompleteMissionShowPopupCount = 0;  // calls of AutoCompleteMissionShowPopup
}

void AutoCompleteMissionShowPopup() { ++s_autoCompleteMissionShowPopupCount; }

int getAutoCompleteMissionShowPopupCount() { return s_autoCompleteMissionShowPopupCount; }

void MissionNewMoveToChangeScene(int missionId) {
    cCallTrace::recordCall("MISSION::MissionNewMoveToChangeScene", std::to_string(missionId));
}

cMissionPopup* cMissionPopup::node() { return createSceneLayer<cMissionPopup>(); }

}  // namespace MISSION
