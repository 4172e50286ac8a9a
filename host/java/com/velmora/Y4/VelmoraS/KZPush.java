// @file Stand-in of the SDK push settings: read, change and send push notifications.
package com.velmora.Y4.VelmoraS;

import org.orvith.host.CallLog;
import org.orvith.host.SdkAnswers;
import org.orvith.host.StandInConfig;

/**
 * Static SDK push methods. setAllowPushNotification stores the three switches (1 on, 2 off) as the
 * JSON that getAllowPushNotification answers from then on. Every call is answered with its state.
 */
public final class KZPush {
    private static final String NAME = "KZPush";

    private KZPush() {}

    public static void getAllowPushNotification(int state) {
        CallLog.record(NAME, "getAllowPushNotification", String.format("0x%X", state));
        SdkAnswers.answer(NAME, "getAllowPushNotification", state);
    }

    public static void setAllowPushNotification(int state, int notice, int game, int night) {
        CallLog.record(NAME, "setAllowPushNotification", String.format("0x%X", state), notice, game, night);
        String json = "{\"notice\":" + notice + ",\"game\":" + game + ",\"nightNotice\":" + night + "}";
        StandInConfig.set("KZPush.getAllowPushNotification.json", json);
        SdkAnswers.answer(NAME, "setAllowPushNotification", state, json);
    }

    public static void sendPushNotification(int state, String[] receivers, String text) {
        CallLog.record(NAME, "sendPushNotification", String.format("0x%X", state), receivers, text);
        SdkAnswers.answer(NAME, "sendPushNotification", state);
    }
}
