// @file Stand-in of the SDK's Facebook channel: profile, friends, invitations and posts.
package com.velmora.Y4.VelmoraS;

import org.orvith.host.CallLog;
import org.orvith.host.SdkAnswers;

/** Static Facebook methods, each answered with its state; declares the post-image native. */
public final class KZFacebook {
    private static final String NAME = "KZFacebook";

    private KZFacebook() {}

    private static void call(String method, int state, Object... args) {
        Object[] all = new Object[args.length + 1];
        all[0] = String.format("0x%X", state);
        System.arraycopy(args, 0, all, 1, args.length);
        CallLog.record(NAME, method, all);
        SdkAnswers.answer(NAME, method, state);
    }

    public static void requestMyProfile(int state) {
        call("requestMyProfile", state);
    }

    public static void requestFriends(int state) {
        call("requestFriends", state);
    }

    public static void inviteFriends(int state) {
        call("inviteFriends", state);
    }

    public static void RequestGame(int state, String title, String message) {
        call("RequestGame", state, title, message);
    }

    public static void sharetoFacebook(int state, String message, String picturePath) {
        call("sharetoFacebook", state, message, picturePath);
    }

    public static native void nativeFacebookPostImage(int code, String text, int length);
}
