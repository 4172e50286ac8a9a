// @file Mission queries and notices (so far the parts the scene base needs).
#pragma once

/// Missions: records, states, navigation to their screens and completion notices.
namespace MISSION {

// Not wired yet: will show the mission completion notice kept for the current scene (scene
// option 1001) when the scene can show rolling notices; for now counts the calls.
void AutoCompleteMissionShowPopup();
// Not wired yet: test view of the placeholder: how often AutoCompleteMissionShowPopup ran.
int getAutoCompleteMissionShowPopupCount();

}  // namespace MISSION
