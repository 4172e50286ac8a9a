// @file Mission queries and notices.
#include "progress/MISSION.h"

#include <cstring>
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

bool cMissionPopup::s_bRecvRewardFlag = false;

bool IsMissionComplete(const _EVENT_USER_INFO_CL* record) {
    if (!record) return false;
    int32_t count = 0, goal = 0;
    std::memcpy(&count, record->raw + 56, sizeof(count));
    std::memcpy(&goal, record->raw + 120, sizeof(goal));
    return goal > 0 && count >= goal;
}

void DotoShowPopupMissionSlide(int kind, const char* text) {
    cCallTrace::recordCall("MISSION::DotoShowPopupMissionSlide", std::to_string(kind) + "," + (text ? text : ""));
}

}  // namespace MISSION
