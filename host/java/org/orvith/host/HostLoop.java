// @file The stop request shared by the stand-ins and the frame loop that runs them.
package org.orvith.host;

/**
 * One flag: set when the application asked to end (Device.Terminate); the frame loop polls it
 * before each frame. Any thread may set or read it.
 */
public final class HostLoop {
    private static volatile boolean stopRequested;

    private HostLoop() {}

    public static void requestStop() {
        stopRequested = true;
    }

    public static boolean isStopRequested() {
        return stopRequested;
    }

    /** Clears the request (a new run, or a test). */
    public static void reset() {
        stopRequested = false;
    }
}
