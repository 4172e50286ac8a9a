// @file Stand-in of the Bluetooth LE and NFC manager: support flags, modes and the NFC payload.
package kr.co.ravnio.ShortRangeCommunications;

import org.orvith.host.CallLog;
import org.orvith.host.StandInConfig;

/**
 * Static methods the library calls for short-range communication, and the natives through which
 * the manager reports events (raised by StandInEvents on request of a test).
 *
 * Points of attention:
 * - Support flags answer "ShortRangeCommunicationsManager.<method>" (false by default: no radio).
 * - JniGetNFCPayload answers the payload set by StandInEvents.setNfcPayload ("" when none);
 *   JniRemoveNFCPayload clears it.
 */
public final class ShortRangeCommunicationsManager {
    private static final String NAME = "ShortRangeCommunicationsManager";
    private static volatile String nfcPayload = "";

    private ShortRangeCommunicationsManager() {}

    private static boolean flag(String method) {
        CallLog.record(NAME, method);
        return StandInConfig.getBoolean(NAME + "." + method, false);
    }

    public static boolean JniIsSupportedBluetooth() {
        return flag("JniIsSupportedBluetooth");
    }

    public static boolean JniIsSupportedBluetoothLowEnergy() {
        return flag("JniIsSupportedBluetoothLowEnergy");
    }

    public static boolean JniIsSupportedScanBluetoothLowEnergy() {
        return flag("JniIsSupportedScanBluetoothLowEnergy");
    }

    public static boolean JniIsSupportedAdvertiseBluetoothLowEnergy() {
        return flag("JniIsSupportedAdvertiseBluetoothLowEnergy");
    }

    public static boolean JniIsSupportedNFC() {
        return flag("JniIsSupportedNFC");
    }

    public static void JniSelectMode(int mode) {
        CallLog.record(NAME, "JniSelectMode", mode);
    }

    public static void JniSetActionDuration(int duration) {
        CallLog.record(NAME, "JniSetActionDuration", duration);
    }

    public static void JniSetServiceName(String name) {
        CallLog.record(NAME, "JniSetServiceName", name);
    }

    public static void JniStartAdvertising(String payload) {
        CallLog.record(NAME, "JniStartAdvertising", payload);
    }

    public static void JniStartAdvertisingAndScan(String payload) {
        CallLog.record(NAME, "JniStartAdvertisingAndScan", payload);
    }

    public static void JniStop() {
        CallLog.record(NAME, "JniStop");
    }

    public static void JniStartScan() {
        CallLog.record(NAME, "JniStartScan");
    }

    public static void JniRemoveNFCPayload() {
        CallLog.record(NAME, "JniRemoveNFCPayload");
        nfcPayload = "";
    }

    public static String JniGetNFCPayload() {
        CallLog.record(NAME, "JniGetNFCPayload");
        return nfcPayload;
    }

    /** Sets the payload the next JniGetNFCPayload answers (a test's NFC tag). */
    public static void setNfcPayload(String payload) {
        nfcPayload = payload == null ? "" : payload;
    }

    public static native void nativeOnStart();
    public static native void nativeOnStop(int reason);
    public static native void nativeBluetoothDenied();
    public static native void nativeScannedPayload(String payload);
}
