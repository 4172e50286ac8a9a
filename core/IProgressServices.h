// @file What the code below the feature folders asks of missions, collections, events, notices and guides.
#pragma once

#include "core/cServiceLink.h"
#include "host/engine/Types.h"

namespace gfx {
class Node;
}  // namespace gfx

class cEventInfo;
class cResizableBalloon;
class cSceneBase;
class cUiPopupLayer;
struct TERM_EVENT_INFO;
struct _stAttendanceEvent;

/// Missions, collections, events, notices and guides as the application core, the utilities, the UI framework
/// and the network client reach them (progress/ links the implementation; `ProgressServices()`). Each operation
/// is the call of the same name of the class it names.
///
/// What always holds: these answers are the neutral ones (nothing made or shown, false, null).
///
/// Points of attention:
/// - Main thread only.
class IProgressServices {
public:
    virtual ~IProgressServices() = default;

    // --- notices ---
    /// The rolling notice with a text (`cRollNoticeBox::ShowNoticeBox(text, 0, null, 0, 0)`).
    virtual void ShowRollNotice(const char* /*text*/) {}
    /// The rolling notice of the scene taken off it (an extra reference until it is put back), or null.
    virtual gfx::Node* GetRollNoticeBoxAndRemoveList(cSceneBase* /*scene*/) { return nullptr; }
    virtual void ReAddRollNoticeBox(cSceneBase* /*scene*/, gfx::Node* /*box*/) {}
    virtual void ClearRollNoticeBox() {}
    /// The notice box with a text for some seconds (`cNoticeBox::ShowNoticeBox`).
    virtual void ShowNoticeBox(const char* /*text*/, float /*seconds*/) {}
    /// The string-table text of the key as a notice in the middle of the current scene.
    virtual void showNoticeToSceneCenterWithStringKey(const char* /*key*/) {}
    /// A new collection balloon (`cCollectionBalloon`) of the multi-scene with the text, at most `maxSize`; null
    /// when it cannot be built.
    virtual cResizableBalloon* newCollectionBalloon(const char* /*file*/, const char* /*scene*/, const char* /*text*/,
                                                    int /*direction*/, const gfx::Size& /*maxSize*/) {
        return nullptr;
    }

    // --- missions, attendance, guides ---
    virtual void AutoCompleteMissionShowPopup() {}
    /// Moves to the screen the mission points at.
    virtual void MissionNewMoveToChangeScene(int /*mission*/) {}
    /// A new mission popup, or null.
    virtual gfx::Node* createMissionPopup() { return nullptr; }
    /// A new monthly attendance popup of the record (not for the first login), or null when it cannot be built.
    virtual gfx::Node* createAttendancePopup(const _stAttendanceEvent& /*record*/) { return nullptr; }
    /// A new term attendance popup of the event and its term record (not for the first login), or null.
    virtual gfx::Node* createTermAttendancePopup(const cEventInfo& /*event*/, const TERM_EVENT_INFO& /*term*/) {
        return nullptr;
    }
    /// Opens the guide popup on a page.
    virtual void ShowGuidePopup(int /*page*/) {}
    /// The guide popup on the layer (its tag) drops its web views; nothing without one.
    virtual void RemoveGuideWebViews(cUiPopupLayer* /*layer*/) {}
};

/// The progress services linked by progress/ (the neutral ones without it).
inline IProgressServices& ProgressServices() { return cServiceLink<IProgressServices>::get(); }
