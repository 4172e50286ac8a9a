// @file The engine's renderer class: the native entries of the frame loop and the engine counters.
package org.orvith.host;

/**
 * Static bridge between the Java frame loop and the engine in the native library. No state; the
 * natives are exported by the library as Java_org_orvith_host_GfxRenderer_*.
 *
 * Points of attention:
 * - Every native runs on the GL thread (the thread that called nativeInit).
 * - Touch coordinates are frame pixels; ids are the pointer ids of the touch.
 * - nativeGetAnimationInterval() is in seconds (1/60 by default).
 * - usedMemoryMB() answers the used memory in MB from /proc/meminfo (-1 when unreadable); the
 *   counters answer 0 while the library has no application instance. q7DrawCallsVertsClear and
 *   ftglDrawCallsVertsClear clear and answer 0.
 */
public final class GfxRenderer {
    private GfxRenderer() {}

    public static native boolean nativeInit(int width, int height);
    /**
     * Sets the library's setting `name` (an environment variable starting with "ORVITH_") to `value`, for the
     * start-up to read: called before nativeInit. False for another name or a null.
     */
    public static native boolean nativeSetSetting(String name, String value);
    public static native void nativeRender(float dt);
    /** The engine clock moves only with the frames (by each frame's dt); a non-null file gets its tick. */
    public static native void nativeSetSteppedClock(boolean on, String clockFile);
    public static native void nativeTouchesBegin(int id, float x, float y);
    public static native void nativeTouchesMove(int[] ids, float[] xs, float[] ys);
    public static native void nativeTouchesEnd(int id, float x, float y);
    public static native void nativeTouchesCancel(int[] ids, float[] xs, float[] ys);
    /** What the touches since the last nativeTouchesBegin hit (a button's command), or null for nothing. */
    public static native String nativeLastTouchTarget();
    /**
     * What a touch beginning at (x, y) now would meet, delivering nothing: TOUCH_NOTHING, TOUCH_BACKGROUND (a
     * layer's background keeps it from what lies below), TOUCH_BUTTON or TOUCH_UNKNOWN (a handler of its own).
     */
    public static native int nativeTouchProbe(int id, float x, float y);

    public static final int TOUCH_NOTHING = 0;
    public static final int TOUCH_BACKGROUND = 1;
    public static final int TOUCH_BUTTON = 2;
    public static final int TOUCH_UNKNOWN = 3;
    public static native boolean nativeKeyDown(int keyCode);
    public static native boolean nativeKeyUp(int keyCode);
    public static native void nativeOnPause();
    public static native void nativeOnResume();
    public static native float nativeGetAnimationInterval();
    /**
     * Seconds until the engine is next due: a timer that does not run every frame fires or a running action
     * ends (0: at the next frame); -1 for neither, or while the engine is paused.
     */
    public static native double nativeNextDue();
    /** Whether functions posted to the GL thread from other threads wait for the next frame. */
    public static native boolean nativeFunctionsWaiting();
    public static native void nativeShutdown();

    public static native int usedMemoryMB();
    public static native int gfxSceneNodeCount();
    public static native int gfxDrawCalls();
    public static native int gfxDrawVerts();
    public static native int q7DrawCallsVertsClear();
    public static native int q7DrawCalls();
    public static native int q7DrawVerts();
    public static native int ftglDrawCallsVertsClear();
    public static native int ftglDrawCalls();
    public static native int ftglDrawVerts();
    /** The library's HTTP transfers running now (downloads and web requests, on their worker threads). */
    public static native int transfersRunning();
    /**
     * The bytes the network client's sockets have to read (a hang-up or the end of a connect attempt counts 1),
     * asked without waiting.
     */
    public static native int bytesToReceive();
    /** The messages the network client has sent since the start. */
    public static native long messagesSent();

    /** Called by the native side when the running scene changes. */
    public static void onSceneChanged(String name) {
        CallLog.record("GfxRenderer", "onSceneChanged", name);
    }
}
