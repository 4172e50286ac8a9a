// @file Stand-in of the SDK screens (notice, promotion, coupon, support, review, terms).
package com.velmora.Y4.VelmoraS;

import org.orvith.host.CallLog;
import org.orvith.host.SdkAnswers;

/** Static SDK view method; the view state is the answer's state (closed at once by default). */
public final class KZUIView {
    private static final String NAME = "KZUIView";

    private KZUIView() {}

    public static void showVelmoraUIView(int state, int parameter) {
        CallLog.record(NAME, "showVelmoraUIView", String.format("0x%X", state), parameter);
        SdkAnswers.answer(NAME, "showVelmoraUIView", state);
    }
}
