// @file Stand-in of the SDK's platform game-service channel: the profile request.
package com.velmora.Y4.VelmoraS;

import org.orvith.host.CallLog;
import org.orvith.host.SdkAnswers;

/** Static platform game-service method, answered with its state. */
public final class KZGooglePlus {
    private static final String NAME = "KZGooglePlus";

    private KZGooglePlus() {}

    public static void requestMyProfile(int state) {
        CallLog.record(NAME, "requestMyProfile", String.format("0x%X", state));
        SdkAnswers.answer(NAME, "requestMyProfile", state);
    }
}
