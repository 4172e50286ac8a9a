// @file Stand-in of the platform SDK session: session, sign-in, profile, channels, worlds, codes.
package com.velmora.Y4.VelmoraS;

import org.orvith.host.CallLog;
import org.orvith.host.JsonText;
import org.orvith.host.SdkAnswers;
import org.orvith.host.StandInConfig;

/**
 * Static SDK methods the library calls. Each call with a state is recorded and answered through
 * KZResult.NativeOnResult with the same state (see SdkAnswers for the configuration keys); by
 * default every call succeeds and the profile is the fixed test player.
 */
public final class VelmoraS {
    private static final String NAME = "VelmoraS";

    private VelmoraS() {}

    private static void call(String method, int state, Object... args) {
        Object[] all = new Object[args.length + 1];
        all[0] = String.format("0x%X", state);
        System.arraycopy(args, 0, all, 1, args.length);
        CallLog.record(NAME, method, all);
    }

    public static void createSession(int state) {
        call("createSession", state);
        SdkAnswers.answer(NAME, "createSession", state);
    }

    public static void signIn(int state) {
        call("signIn", state);
        SdkAnswers.answer(NAME, "signIn", state);
    }

    public static void resetSession(int state) {
        call("resetSession", state);
        SdkAnswers.answer(NAME, "resetSession", state);
    }

    public static void requestMyProfile(int state) {
        call("requestMyProfile", state);
        SdkAnswers.answer(NAME, "requestMyProfile", state);
    }

    public static void setChannelSignIn(int state) {
        call("setChannelSignIn", state);
        SdkAnswers.answer(NAME, "setChannelSignIn", state);
    }

    public static void issueOTP(int state) {
        call("issueOTP", state);
        SdkAnswers.answer(NAME, "issueOTP", state);
    }

    public static void requestOTPInfo(int state, String code) {
        call("requestOTPInfo", state, code);
        SdkAnswers.answer(NAME, "requestOTPInfo", state);
    }

    public static void copyPlayerIDWithOTP(int state, String code) {
        call("copyPlayerIDWithOTP", state, code);
        SdkAnswers.answer(NAME, "copyPlayerIDWithOTP", state,
            "{\"playerID\":\"" + SdkAnswers.TEST_PLAYER_ID + "\",\"region\":\"us\"}");
    }

    public static void connectToChannel(int state, int channel) {
        call("connectToChannel", state, channel);
        SdkAnswers.answer(NAME, "connectToChannel", state);
    }

    public static void disconnectFromChannel(int state, int channel) {
        call("disconnectFromChannel", state, channel);
        SdkAnswers.answer(NAME, "disconnectFromChannel", state);
    }

    public static void selectChannelConnectOption(int state, int option) {
        call("selectChannelConnectOption", state, option);
        SdkAnswers.answer(NAME, "selectChannelConnectOption", state, "{\"type\":" + option + "}");
    }

    public static void setWorld(int state, String world) {
        call("setWorld", state, world);
        SdkAnswers.answer(NAME, "setWorld", state, "{\"world\":" + JsonText.quote(world) + "}");
    }

    public static String GetDeviceKey() {
        CallLog.record(NAME, "GetDeviceKey");
        return StandInConfig.getString("VelmoraS.GetDeviceKey", "");
    }
}
