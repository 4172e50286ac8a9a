// @file Stand-in of the device class: locale, memory, keyboard and application end.
package kr.co.ravnio.utils;

import org.orvith.host.AnswerQueue;
import org.orvith.host.CallLog;
import org.orvith.host.HostLoop;
import org.orvith.host.StandInConfig;

/**
 * Static methods the library calls for device facts and the soft keyboard, and the natives it
 * exports for this class. Keeps the text of the focused input.
 *
 * Points of attention:
 * - CalcKeyboardHight queues NativeKeyboardHight with "Device.CalcKeyboardHight" (pixels).
 * - Terminate only asks the frame loop to stop (HostLoop); the loop ends before its next frame.
 * - onClickKeyboardSend may be called from any thread; the other natives only on the GL thread.
 */
public final class Device {
    private static final String NAME = "Device";
    private static volatile String imeText = "";

    private Device() {}

    public static String GetLocale() {
        CallLog.record(NAME, "GetLocale");
        return StandInConfig.getString("Device.GetLocale", "");
    }

    public static String GetLanguage() {
        CallLog.record(NAME, "GetLanguage");
        return StandInConfig.getString("Device.GetLanguage", "");
    }

    public static String GetCountry() {
        CallLog.record(NAME, "GetCountry");
        return StandInConfig.getString("Device.GetCountry", "");
    }

    public static int GetMemory() {
        CallLog.record(NAME, "GetMemory");
        return StandInConfig.getInt("Device.GetMemory", 0);
    }

    public static void RefreshImeFocus(String text) {
        CallLog.record(NAME, "RefreshImeFocus", text);
        imeText = text == null ? "" : text;
    }

    public static void CalcKeyboardHight() {
        CallLog.record(NAME, "CalcKeyboardHight");
        final float height = StandInConfig.getFloat("Device.CalcKeyboardHight", 0f);
        AnswerQueue.post("Device.NativeKeyboardHight", () -> NativeKeyboardHight(height));
    }

    public static void Terminate() {
        CallLog.record(NAME, "Terminate");
        HostLoop.requestStop();
    }

    /** The text the library last put into the IME. */
    public static String imeText() {
        return imeText;
    }

    public static native void onClickKeyboardSend(int value);
    public static native void NativeKeyboardHight(float height);
    public static native void setAttachQAServer(boolean attach);
}
