// @file Mission queries and notices (so far the parts the scene base needs).
#pragma once

#include "core/SceneFactory.h"
#include "ui/CCQ7PopupEx.h"

/// Missions: records, states, navigation to their screens and completion notices.
namespace MISSION {
// Not wired yet: will move to the screen the mission points at; records the call for now.
void MissionNewMoveToChangeScene(int missionId);

/// The mission popup.
class cMissionPopup : public CCQ7PopupEx {
public:
    // Not wired yet: will build the mission list popup; an empty popup for now.
    static cMissionPopup* node();
    template <class U>
    friend U* ::createSceneLayer();

protected:
    cMissionPopup() = default;
};


// Not wired yet: will show the mission completion notice kept for the current scene (scene
// option 1001) when the scene can show rolling notices; for now counts the calls.
void AutoCompleteMissionShowPopup();
// Not wired yet: test view of the placeholder: how often AutoCompleteMissionShowPopup ran.
int getAutoCompleteMissionShowPopupCount();

}  // namespace MISSION
