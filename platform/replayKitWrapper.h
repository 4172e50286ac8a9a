// @file The screen recorder wrapper: support, start, and the recorder state sent to the recording indicators.
#pragma once

#include "core/cSingleton.h"
#include "host/engine/Types.h"

/// Starts the device's screen recorder and forwards its state changes to the recording indicators
/// (cSingleton<replayKitWrapper>, made on first use).
///
/// Points of attention:
/// - Broadcasting is not supported: its queries answer false and its operations do nothing.
/// - Main thread only.
class replayKitWrapper : public cSingleton<replayKitWrapper> {
public:
    /// The Java side's answer (false when the method is missing).
    bool isSupportRecordFunction() const;
    /// Broadcast or record support, that is record support.
    bool isSupportReplayKitFunction() const { return isSupportBroadcastFunction() || isSupportRecordFunction(); }
    bool isSupportBroadcastFunction() const { return false; }
    bool isRecording() const { return false; }
    bool isBroadcasting() const { return false; }
    /// Java StartRecord with the text of "mg14168".
    void startRecord();
    void stopRecord() {}
    void startBroadcast() {}
    void stopBroadcast() {}
    void onReceiveBroadcastStatus(int /*state*/) {}
    /// The recording indicator's place as fractions of the logical window; only kept (the Java side takes none).
    void setRelativeUIPoint(float x, float y) { m_relativeUIPoint = gfx::Vec2(x, y); }
    gfx::Vec2 getRelativeUIPoint() const { return m_relativeUIPoint; }
    /// Keeps the state and hands it to the lobby's indicator when the lobby is current.
    void onReceiveRecordStatus(int state);
    /// The state last received (0 before any).
    int getRecordStatus() const { return m_recordStatus; }

private:
    int m_recordStatus = 0;  ///< the recorder state last received
    gfx::Vec2 m_relativeUIPoint;  ///< the indicator's place last told
};
