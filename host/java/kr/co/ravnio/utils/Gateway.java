// @file Stand-in of the application's gateway class: device services the library calls.
package kr.co.ravnio.utils;

import org.orvith.host.AnswerQueue;
import org.orvith.host.CallLog;
import org.orvith.host.GfxRenderer;
import org.orvith.host.StandInConfig;

/**
 * Static methods the library calls (each recorded in the CallLog and answered from StandInConfig)
 * and the natives it exports for this class. Keeps the clipboard text and the file-move path.
 *
 * Points of attention:
 * - MakeFakeTouchMessage queues the touch (pointer id 0) for a later frame: action 0 begins,
 *   1 ends, 2 moves; other actions are recorded and dropped.
 * - GetRunParam answers "Gateway.GetRunParam"; when true it also queues nativeRunParam with
 *   "Gateway.GetRunParam.text".
 * - nativeKeyboardHide may be called from any thread; the other natives only on the GL thread.
 */
public final class Gateway {
    private static final String NAME = "Gateway";
    private static final Object activity = new Object();
    private static volatile String clipboard = "";
    private static volatile String filePath = "";

    private Gateway() {}

    public static void JVelmora_Marshmallow_Toast(String text) {
        CallLog.record(NAME, "JVelmora_Marshmallow_Toast", text);
    }

    public static String GetVersionName() {
        CallLog.record(NAME, "GetVersionName");
        return StandInConfig.getString("Gateway.GetVersionName", "");
    }

    public static Object getJavaActivity() {
        CallLog.record(NAME, "getJavaActivity");
        return activity;
    }

    public static void PlayVibrate() {
        CallLog.record(NAME, "PlayVibrate");
    }

    public static void SendPostMessageToSocial(int kind, String text) {
        CallLog.record(NAME, "SendPostMessageToSocial", kind, text);
    }

    public static boolean CheckAccountSigned() {
        CallLog.record(NAME, "CheckAccountSigned");
        return StandInConfig.getBoolean("Gateway.CheckAccountSigned", false);
    }

    public static boolean GetIsInstalledSocial(int kind) {
        CallLog.record(NAME, "GetIsInstalledSocial", kind);
        return StandInConfig.getBoolean(StandInConfig.keyFor("Gateway.GetIsInstalledSocial", kind), false);
    }

    public static void SetFilePath(String path) {
        CallLog.record(NAME, "SetFilePath", path);
        filePath = path == null ? "" : path;
    }

    public static int getIsExistMoveFile() {
        CallLog.record(NAME, "getIsExistMoveFile");
        return StandInConfig.getInt("Gateway.getIsExistMoveFile", 0);
    }

    public static String GetWritablePath() {
        CallLog.record(NAME, "GetWritablePath");
        return StandInConfig.getString("Gateway.GetWritablePath", "");
    }

    public static long GetAvailableExternalSize() {
        CallLog.record(NAME, "GetAvailableExternalSize");
        return StandInConfig.getLong("Gateway.GetAvailableExternalSize", 0);
    }

    public static long GetAvailableInternalSize() {
        CallLog.record(NAME, "GetAvailableInternalSize");
        return StandInConfig.getLong("Gateway.GetAvailableInternalSize", 0);
    }

    public static long GetCopyFileSize(int kind) {
        CallLog.record(NAME, "GetCopyFileSize", kind);
        return StandInConfig.getLong(StandInConfig.keyFor("Gateway.GetCopyFileSize", kind), 0);
    }

    public static boolean GetRunParam() {
        CallLog.record(NAME, "GetRunParam");
        if (!StandInConfig.getBoolean("Gateway.GetRunParam", false)) {
            return false;
        }
        final String text = StandInConfig.getString("Gateway.GetRunParam.text", "");
        AnswerQueue.post("Gateway.nativeRunParam", () -> nativeRunParam(text));
        return true;
    }

    public static void MoveFile(int kind) {
        CallLog.record(NAME, "MoveFile", kind);
    }

    public static void MakeFakeTouchMessage(final float x, final float y, final int action) {
        CallLog.record(NAME, "MakeFakeTouchMessage", x, y, action);
        switch (action) {
            case 0:
                AnswerQueue.post("GfxRenderer.nativeTouchesBegin", () -> GfxRenderer.nativeTouchesBegin(0, x, y));
                break;
            case 1:
                AnswerQueue.post("GfxRenderer.nativeTouchesEnd", () -> GfxRenderer.nativeTouchesEnd(0, x, y));
                break;
            case 2:
                AnswerQueue.post("GfxRenderer.nativeTouchesMove",
                    () -> GfxRenderer.nativeTouchesMove(new int[] {0}, new float[] {x}, new float[] {y}));
                break;
            default:
                break;
        }
    }

    public static void SetClipboardData(String text) {
        CallLog.record(NAME, "SetClipboardData", text);
        clipboard = text == null ? "" : text;
    }

    public static void SaveLanguageInfoInstallPath(String path) {
        CallLog.record(NAME, "SaveLanguageInfoInstallPath", path);
    }

    public static void toggleFullscreen(boolean on) {
        CallLog.record(NAME, "toggleFullscreen", on);
    }

    public static void JVelmoraSendLog(int logId, int detailId, String gameCode, String channelUserId,
                                       String pcSequence, String json) {
        CallLog.record(NAME, "JVelmoraSendLog", logId, detailId, gameCode, channelUserId, pcSequence, json);
    }

    /** The last clipboard text the library set. */
    public static String clipboard() {
        return clipboard;
    }

    /** The last storage-move path the library set. */
    public static String filePath() {
        return filePath;
    }

    public static native void nativeKeyboardHide();
    public static native void NativeSetText(String text);
    public static native void nativeControllerDown(int key);
    public static native void nativeControllerUp(int key);
    public static native boolean nativecheckexpansion();
    public static native String NativeDecript(String text);
    public static native void nativeSetMoveFileTotalCount(int count);
    public static native void nativeSetMoveFileCurrentCount(int count);
    public static native boolean NativeCheckReal();
    public static native String nativeGetZoneString();
    public static native void nativeRunParam(String text);
}
