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

class NeutralProgressServices;

/// Missions, collections, events, notices and guides as the application core, the utilities, the UI framework
/// and the network client reach them (progress/ links the implementation; `ProgressServices()`). Each operation
/// is the call of the same name of the class it names.
///
/// Points of attention:
/// - Main thread only.
class IProgressServices {
public:
    using Neutral = NeutralProgressServices;  ///< the link's default

    virtual ~IProgressServices() = default;

    // --- notices ---
    /// The rolling notice with a text (`cRollNoticeBox::ShowNoticeBox(text, 0, null, 0, 0)`).
    virtual void ShowRollNotice(const char* text) = 0;
    /// The rolling notice of the scene taken off it (an extra reference until it is put back), or null.
    virtual gfx::Node* GetRollNoticeBoxAndRemoveList(cSceneBase* scene) = 0;
    virtual void ReAddRollNoticeBox(cSceneBase* scene, gfx::Node* box) = 0;
    virtual void ClearRollNoticeBox() = 0;
    /// The notice box with a text for some seconds (`cNoticeBox::ShowNoticeBox`).
    virtual void ShowNoticeBox(const char* text, float seconds) = 0;
    /// The string-table text of the key as a notice in the middle of the current scene.
    virtual void showNoticeToSceneCenterWithStringKey(const char* key) = 0;
    /// A new collection balloon (`cCollectionBalloon`) of the multi-scene with the text, at most `maxSize`; null
    /// when it cannot be built.
    virtual cResizableBalloon* newCollectionBalloon(const char* file, const char* scene, const char* text,
                                                    int direction, const gfx::Size& maxSize) = 0;

    // --- missions, attendance, guides ---
    virtual void AutoCompleteMissionShowPopup() = 0;
    /// Moves to the screen the mission points at.
    virtual void MissionNewMoveToChangeScene(int mission) = 0;
    /// A new mission popup, or null.
    virtual gfx::Node* createMissionPopup() = 0;
    /// A new monthly attendance popup of the record (not for the first login), or null when it cannot be built.
    virtual gfx::Node* createAttendancePopup(const _stAttendanceEvent& record) = 0;
    /// A new term attendance popup of the event and its term record (not for the first login), or null.
    virtual gfx::Node* createTermAttendancePopup(const cEventInfo& event, const TERM_EVENT_INFO& term) = 0;
    /// Opens the guide popup on a page.
    virtual void ShowGuidePopup(int page) = 0;
    /// The guide popup on the layer (its tag) drops its web views; nothing without one.
    virtual void RemoveGuideWebViews(cUiPopupLayer* layer) = 0;
};

/// The answers without progress/ (the link's default): nothing made or shown, false, null.
class NeutralProgressServices : public IProgressServices {
public:
    void ShowRollNotice(const char* /*text*/) override {}
    gfx::Node* GetRollNoticeBoxAndRemoveList(cSceneBase* /*scene*/) override { return nullptr; }
    void ReAddRollNoticeBox(cSceneBase* /*scene*/, gfx::Node* /*box*/) override {}
    void ClearRollNoticeBox() override {}
    void ShowNoticeBox(const char* /*text*/, float /*seconds*/) override {}
    void showNoticeToSceneCenterWithStringKey(const char* /*key*/) override {}
    cResizableBalloon* newCollectionBalloon(const char* /*file*/, const char* /*scene*/, const char* /*text*/,
                                            int /*direction*/, const gfx::Size& /*maxSize*/) override {
        return nullptr;
    }
    void AutoCompleteMissionShowPopup() override {}
    void MissionNewMoveToChangeScene(int /*mission*/) override {}
    gfx::Node* createMissionPopup() override { return nullptr; }
    gfx::Node* createAttendancePopup(const _stAttendanceEvent& /*record*/) override { return nullptr; }
    gfx::Node* createTermAttendancePopup(const cEventInfo& /*event*/, const TERM_EVENT_INFO& /*term*/) override {
        return nullptr;
    }
    void ShowGuidePopup(int /*page*/) override {}
    void RemoveGuideWebViews(cUiPopupLayer* /*layer*/) override {}
};

/// The progress services linked by progress/ (the neutral ones without it).
inline IProgressServices& ProgressServices() { return cServiceLink<IProgressServices>::get(); }
