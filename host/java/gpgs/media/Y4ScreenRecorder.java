// @file Stand-in of the screen recorder: support flag and recording start.
package gpgs.media;

import org.orvith.host.CallLog;
import org.orvith.host.StandInConfig;

/**
 * Static recorder methods the library calls, and the native through which the recorder reports its
 * state (raised by StandInEvents on request of a test). Support answers
 * "Y4ScreenRecorder.IsSupportRecordFunction" (false by default).
 */
public final class Y4ScreenRecorder {
    private static final String NAME = "Y4ScreenRecorder";

    private Y4ScreenRecorder() {}

    public static boolean IsSupportRecordFunction() {
        CallLog.record(NAME, "IsSupportRecordFunction");
        return StandInConfig.getBoolean("Y4ScreenRecorder.IsSupportRecordFunction", false);
    }

    public static void StartRecord(String text) {
        CallLog.record(NAME, "StartRecord", text);
    }

    public static native void onScreenRecordStateChangedJNI(int state);
}
