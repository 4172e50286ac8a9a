// @file Stand-in of the Twitter poster.
package com.velmora.Y4.Twitter;

import org.orvith.host.CallLog;

/**
 * Static Twitter methods, recorded only.
 *
 * Points of attention:
 * - init records the call without its arguments: the consumer key and secret never reach the log.
 */
public final class TwitterManager {
    private static final String NAME = "TwitterManager";
    private static volatile boolean initialised;

    private TwitterManager() {}

    public static void init(String consumerKey, String consumerSecret) {
        CallLog.record(NAME, "init");
        initialised = consumerKey != null && consumerSecret != null;
    }

    public static void tweets(String text) {
        CallLog.record(NAME, "tweets", text);
    }

    /** Whether init was given both texts. */
    public static boolean isInitialised() {
        return initialised;
    }
}
