// @file Events a test or the desktop host raises on the Java side: typed text, keys, radio, store.
package org.orvith.host;

import com.velmora.Y4.VelmoraS.KZResult;
import com.velmora.Y4.achievement.AchievementManager;
import gpgs.media.Y4ScreenRecorder;
import kr.co.ravnio.ShortRangeCommunications.ShortRangeCommunicationsManager;
import kr.co.ravnio.utils.Device;
import kr.co.ravnio.utils.Gateway;
import kr.co.ravnio.utils.VelmoraIap;

/**
 * Raises the answers that no library call asks for (the user typing, a scanned payload, a recorder
 * state). Stateless.
 *
 * Points of attention:
 * - Everything is queued for a later frame on the GL thread, except keyboardHide and keyboardSend,
 *   which call the native at once on the calling thread (the library accepts them on any thread).
 */
public final class StandInEvents {
    private StandInEvents() {}

    public static void typeText(final String text) {
        AnswerQueue.post("Gateway.NativeSetText", () -> Gateway.NativeSetText(text));
    }

    public static void keyboardHide() {
        Gateway.nativeKeyboardHide();
    }

    public static void keyboardSend(int value) {
        Device.onClickKeyboardSend(value);
    }

    public static void attachQAServer(final boolean attach) {
        AnswerQueue.post("Device.setAttachQAServer", () -> Device.setAttachQAServer(attach));
    }

    public static void sdkResult(final int state, final int result, final String domain, final String message,
                                 final String json) {
        AnswerQueue.post(String.format("KZResult.NativeOnResult(0x%X, 0x%X)", state, result),
            () -> KZResult.NativeOnResult(state, result, domain, message, json));
    }

    public static void purchase(final String json) {
        AnswerQueue.post("VelmoraIap.NativePurchases", () -> VelmoraIap.NativePurchases(json));
    }

    public static void purchaseError() {
        AnswerQueue.post("VelmoraIap.NativePurchasesError", VelmoraIap::NativePurchasesError);
    }

    public static void shortRangeStart() {
        AnswerQueue.post("ShortRangeCommunicationsManager.nativeOnStart",
            ShortRangeCommunicationsManager::nativeOnStart);
    }

    public static void shortRangeStop(final int reason) {
        AnswerQueue.post("ShortRangeCommunicationsManager.nativeOnStop",
            () -> ShortRangeCommunicationsManager.nativeOnStop(reason));
    }

    public static void bluetoothDenied() {
        AnswerQueue.post("ShortRangeCommunicationsManager.nativeBluetoothDenied",
            ShortRangeCommunicationsManager::nativeBluetoothDenied);
    }

    public static void scannedPayload(final String payload) {
        AnswerQueue.post("ShortRangeCommunicationsManager.nativeScannedPayload",
            () -> ShortRangeCommunicationsManager.nativeScannedPayload(payload));
    }

    public static void recorderState(final int state) {
        AnswerQueue.post("Y4ScreenRecorder.onScreenRecordStateChangedJNI",
            () -> Y4ScreenRecorder.onScreenRecordStateChangedJNI(state));
    }

    public static void achievementResult(final int request, final int result) {
        AnswerQueue.post("AchievementManager.OnResult", () -> AchievementManager.OnResult(request, result));
    }

    public static void achievementReconnect() {
        AnswerQueue.post("AchievementManager.Reconnect", AchievementManager::Reconnect);
    }

    public static void achievementDisconnect() {
        AnswerQueue.post("AchievementManager.Disconnect", AchievementManager::Disconnect);
    }
}
