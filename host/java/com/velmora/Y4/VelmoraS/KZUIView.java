// @file Stand-in of the SDK screens (notice, promotion, coupon, support, review, terms).
package com.velmora.Y4.VelmoraS;

import org.orvith.host.AnswerQueue;
import org.orvith.host.CallLog;
import org.orvith.host.SdkAnswers;
import org.orvith.host.StandInConfig;

/**
 * Static SDK view method; the view state is the answer's state. Views other than the terms are closed at
 * once ({"state":0,"coppa":0}). The terms views answer as a player who reads and accepts them: first
 * "shown" ({"state":0}, unless "KZUIView.termsOpened=false"), then accepted ({"state":1}; the under-13
 * variant {"state":1,"coppa":2}, not under 13). "state.0x10006.json" and so on replace the last answer.
 */
public final class KZUIView {
    private static final String NAME = "KZUIView";
    private static final int TERMS = 0x10006;
    private static final int TERMS_COPPA = 0x10007;

    private KZUIView() {}

    public static void showVelmoraUIView(int state, int parameter) {
        CallLog.record(NAME, "showVelmoraUIView", String.format("0x%X", state), parameter);
        if (state == TERMS || state == TERMS_COPPA) {
            if (StandInConfig.getBoolean("KZUIView.termsOpened", true)) {
                AnswerQueue.post(String.format("KZResult.NativeOnResult(0x%X, 0x0)", state),
                    () -> KZResult.NativeOnResult(state, 0, "", "", "{\"state\":0}"));
            }
            SdkAnswers.answer(NAME, "showVelmoraUIView", state,
                state == TERMS ? "{\"state\":1}" : "{\"state\":1,\"coppa\":2}");
            return;
        }
        SdkAnswers.answer(NAME, "showVelmoraUIView", state, "{\"state\":0,\"coppa\":0}");
    }
}
