// @file The answers of the platform SDK stand-ins, delivered through KZResult.NativeOnResult.
package org.orvith.host;

import com.velmora.Y4.VelmoraS.KZResult;
import java.util.Properties;

/**
 * Turns one SDK call (class, method, state) into a queued KZResult.NativeOnResult answer with the
 * same state. Stateless; the texts come from StandInConfig.
 *
 * Lookup, first hit wins, for each of result / domain / message / json / answer:
 * "state.0x1002.result", then "VelmoraS.signIn.result", then the built-in default (result 0,
 * empty domain and message, the method's default JSON or the call's own JSON, answer true).
 *
 * Points of attention:
 * - "answer=false" makes the SDK stay silent (the call is still recorded).
 * - The default profile is a fixed test player, so the desktop run signs in successfully.
 */
public final class SdkAnswers {
    /** The fixed test player of the default profile. */
    public static final String TEST_PLAYER_ID = "TESTPLAYER0001";

    private SdkAnswers() {}

    static void putDefaults(Properties values) {
        values.setProperty("VelmoraS.requestMyProfile.json",
            "{\"playerID\":\"" + TEST_PLAYER_ID + "\",\"token\":\"test-access-token\","
            + "\"joinedCountry\":\"US\",\"country\":\"US\",\"region\":\"us\",\"world\":\"w01\","
            + "\"loginOSSocial\":\"false\",\"loginFacebook\":\"false\"}");
        values.setProperty("VelmoraS.setChannelSignIn.json", "{\"channel\":0}");
        values.setProperty("VelmoraS.issueOTP.json",
            "{\"OTP\":\"A1B2C3D4\",\"playerID\":\"" + TEST_PLAYER_ID + "\",\"region\":\"us\"}");
        values.setProperty("VelmoraS.requestOTPInfo.json",
            "{\"playerID\":\"" + TEST_PLAYER_ID + "\",\"region\":\"us\"}");
        values.setProperty("KZFacebook.requestMyProfile.json",
            "{\"name\":\"Test Player\",\"url\":\"\",\"facebookID\":\"100000000000001\",\"gamecenterID\":\"\"}");
        values.setProperty("KZFacebook.requestFriends.json", "{\"friends\":[]}");
        values.setProperty("KZGooglePlus.requestMyProfile.json",
            "{\"googleplusID\":\"g-test-0001\",\"gamecenterID\":\"\"}");
        values.setProperty("KZPush.getAllowPushNotification.json",
            "{\"notice\":1,\"game\":1,\"nightNotice\":2}");
    }

    /** Queues the answer of one SDK call with the default JSON of the method. */
    public static void answer(String className, String method, int state) {
        answer(className, method, state, "{}");
    }

    /** Queues the answer of one SDK call; callJson is used when no JSON is configured. */
    public static void answer(String className, String method, int state, String callJson) {
        String byState = "state." + String.format("0x%X", state);
        String byMethod = className + "." + method;
        if (!StandInConfig.getBoolean(pick(byState, byMethod, ".answer"), true)) {
            return;
        }
        final int result = StandInConfig.getInt(pick(byState, byMethod, ".result"), 0);
        final String domain = StandInConfig.getString(pick(byState, byMethod, ".domain"), "");
        final String message = StandInConfig.getString(pick(byState, byMethod, ".message"), "");
        final String json = StandInConfig.getString(pick(byState, byMethod, ".json"), callJson);
        String name = String.format("KZResult.NativeOnResult(0x%X, 0x%X)", state, result);
        AnswerQueue.post(name, () -> KZResult.NativeOnResult(state, result, domain, message, json));
    }

    private static String pick(String byState, String byMethod, String suffix) {
        return StandInConfig.get(byState + suffix) != null ? byState + suffix : byMethod + suffix;
    }
}
