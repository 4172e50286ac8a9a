// @file Mission queries and notices (so far the parts the scene base needs).
#pragma once

#include <vector>

#include "core/SceneFactory.h"
#include "net/MsgWireRecords.h"
#include "ui/CCQ7PopupEx.h"

/// Missions: records, states, navigation to their screens and completion notices.
namespace MISSION {
// Not wired yet: will move to the screen the mission points at; records the call for now.
void MissionNewMoveToChangeScene(int missionId);

/// The mission popup.
class cMissionPopup : public CCQ7PopupEx {
public:
    /// Some mission reward waits: a progress record with a mission reached its goal with rewards left.
    static bool s_bRecvRewardFlag;
    // Not wired yet: will update the row of the progress record and answer whether a row changed; keeps the
    // record and answers the test switch (true) for now.
    bool updateEventUserInfo(const _EVENT_USER_INFO_CL& record) {
        m_updated.push_back(record);
        return m_updateChanges;
    }
    // Not wired yet: will rebuild the mission list; counts the calls for now.
    void reloadList() { ++m_reloadCount; }
    void setUpdateChangesForTest(bool changes) { m_updateChanges = changes; }
    const std::vector<_EVENT_USER_INFO_CL>& getUpdatedForTest() const { return m_updated; }
    int getReloadCountForTest() const { return m_reloadCount; }
    // Not wired yet: will build the mission list popup; an empty popup for now.
    static cMissionPopup* node();
    template <class U>
    friend U* ::createSceneLayer();

protected:
    cMissionPopup() = default;

private:
    std::vector<_EVENT_USER_INFO_CL> m_updated;  ///< records given to updateEventUserInfo
    bool m_updateChanges = true;                ///< updateEventUserInfo's answer
    int m_reloadCount = 0;                      ///< reloadList calls
};

// Not wired yet: will answer whether the mission of the progress record is complete (its count at its goal);
// the current count (int32 at 56) at or above option 1 (int32 at 120, the goal, above 0) for now.
bool IsMissionComplete(const _EVENT_USER_INFO_CL* record);
// Not wired yet: will slide in the mission-completed notice of the kind with the text; records the call
// ("MISSION::DotoShowPopupMissionSlide(kind,text)") for now.
void DotoShowPopupMissionSlide(int kind, const char* text);


// Not wired yet: will show the mission completion notice kept for the current scene (scene
// option 1001) when the scene can show rolling notices; for now counts the calls.
void AutoCompleteMissionShowPopup();
// Not wired yet: test view of the placeholder: how often AutoCompleteMissionShowPopup ran.
int getAutoCompleteMissionShowPopupCount();

}  // namespace MISSION
