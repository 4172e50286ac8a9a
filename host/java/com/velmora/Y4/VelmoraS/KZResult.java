// @file The SDK's result class: the one native through which every SDK answer enters the library.
package com.velmora.Y4.VelmoraS;

/** Declares the SDK answer native; the stand-ins queue calls of it (see SdkAnswers). */
public final class KZResult {
    private KZResult() {}

    public static native void NativeOnResult(int state, int result, String domain, String message, String json);
}
