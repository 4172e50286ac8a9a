// @file Mission queries and notices.
#include "progress/MISSION.h"

namespace MISSION {
namespace {
int s_autoCompleteMissionShowPopupCount = 0;  // calls of AutoCompleteMissionShowPopup
}

void AutoCompleteMissionShowPopup() { ++s_autoCompleteMissionShowPopupCount; }

int getAutoCompleteMissionShowPopupCount() { return s_autoCompleteMissionShowPopupCount; }

}  // namespace MISSION
