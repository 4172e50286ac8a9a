// @file The screen recorder wrapper (so far only the recorder state).
#pragma once

#include "core/cSingleton.h"

/// Starts the device's screen recorder and forwards its state changes to the recording indicators
/// (cSingleton<replayKitWrapper>, made on first use).
///
/// Points of attention:
/// - Main thread only.
class replayKitWrapper : public cSingleton<replayKitWrapper> {
public:
    // Not wired yet: will forward the state to the lobby's and the HUD's recording indicators; for now
    // it keeps the state (getRecordStatus).
    void onReceiveRecordStatus(int state) { m_recordStatus = state; }
    // Not wired yet: the state last received (0 before any).
    int getRecordStatus() const { return m_recordStatus; }

private:
    int m_recordStatus = 0;  ///< the recorder state last received
};
