// @file The alarm board over the board: the layer the in-game alarm popups are shown on.
#pragma once

#include "ingame/controller/CStateMachine.h"

/// The balloon layer over the board of a running game. It handles no telegram.
///
/// Points of attention:
/// - Main thread only.
class CAlarmBoard : public CStateMachine {
public:
    /// Autoreleased, or null when the layer cannot be built.
    static CAlarmBoard* create();

    /// Handles no telegram (0 for every id).
    int OnMessage(defaulTel* telegram, int messageId, CMessengerObject* sender) override;

    /// Adds the popup under the tag and z-order; when `ms` is above 0 it removes itself after ms / 1000 s.
    // Not wired yet: will also stamp the popup's creation time and reorder the board's popups.
    virtual void ALARM_CREATE(gfx::Node* popup, int tag, int zOrder, float ms);
    /// Removes every alarm.
    void ALARM_CLEAR() { removeAllChildrenWithCleanup(true); }

protected:
    CAlarmBoard() = default;
};
