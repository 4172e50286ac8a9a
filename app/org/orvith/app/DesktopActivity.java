// @file The desktop host: loads the native library and drives its frame loop on a headless surface.
package org.orvith.app;

import java.io.File;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import org.orvith.host.AnswerQueue;
import org.orvith.host.CallLog;
import org.orvith.host.GfxRenderer;
import org.orvith.host.HostLoop;
import org.orvith.host.StandInConfig;

/**
 * Command-line stand-in of the Android activity. The main thread is the GL thread: it creates a
 * 1280x720 headless surface, then per frame delivers one queued Java answer and renders, pausing
 * and resuming once half-way. Prints one line per scene change and per Java call (repeats folded).
 *
 * Usage: DesktopActivity [--lib PATH] [--frames N] [--fast] [--config FILE] [--tap SCENE:X,Y]... [--until SCENE]
 * - --lib: the library file; without it System.loadLibrary("orvith").
 * - --frames: how many frames (default: about 3 s at the animation interval).
 * - --fast: no sleeping; every frame gets exactly the animation interval as its delta, and the engine clock
 *   moves with the frames only (a stepped clock). With ORVITH_CLOCK_FILE set, the clock's tick is written
 *   there every frame, for a server stand-in that keeps the client's pace.
 * - --config: a properties file of canned answers (see StandInConfig).
 * - --tap: while the scene named SCENE runs (as reported by onSceneChanged), a finger taps the frame
 *   pixel (X, Y), y down, once every TAP_PERIOD frames: the scripted player of the desktop run. Several
 *   taps of one scene take turns in the order given. "SCENE:X,Y@F" is a one-off tap: it joins the turns once
 *   the scene has run F frames and leaves them after it was taken once; "SCENE:X,Y<F" takes its turns until
 *   the scene has run F frames.
 * - --until: the run ends UNTIL_FRAMES frames after the scene named SCENE started (or after --frames).
 *
 * At the end it prints, per scene in the order first shown, its frames and the wall time they took without the
 * sleeps between them (with --fast: the scene's own frame rate).
 *
 * Exit status: 0 after a clean run (also when the library asked to terminate), 1 when the library
 * cannot be loaded or the engine does not start, 2 for bad arguments.
 */
public final class DesktopActivity {
    static final int WIDTH = 1280;
    static final int HEIGHT = 720;
    static final int MAX_LINE = 160;
    static final int TAP_PERIOD = 30;
    static final int TAP_ID = 0;
    static final int UNTIL_FRAMES = 60;

    /** A scripted tap: the scene it waits for and the frame pixel it taps. */
    static final class Tap {
        final String scene;
        final float x;
        final float y;
        /** A one-off tap's scene age in frames before it joins the turns; -1 for a tap taken every turn. */
        final int after;
        /** The scene age in frames from which the tap takes no more turns; -1 for none. */
        final int before;
        boolean taken;

        Tap(String scene, float x, float y, int after, int before) {
            this.scene = scene;
            this.x = x;
            this.y = y;
            this.after = after;
            this.before = before;
        }

        /** "SCENE:X,Y", "SCENE:X,Y@F" or "SCENE:X,Y<F"; null when malformed. */
        static Tap parse(String text) {
            int after = -1;
            int before = -1;
            int at = Math.max(text.lastIndexOf('@'), text.lastIndexOf('<'));
            if (at >= 0) {
                int frames;
                try {
                    frames = Integer.parseInt(text.substring(at + 1));
                } catch (NumberFormatException e) {
                    return null;
                }
                if (frames < 0) {
                    return null;
                }
                if (text.charAt(at) == '@') {
                    after = frames;
                } else {
                    before = frames;
                }
                text = text.substring(0, at);
            }
            int colon = text.lastIndexOf(':');
            int comma = text.lastIndexOf(',');
            if (colon <= 0 || comma < colon) {
                return null;
            }
            try {
                float x = Float.parseFloat(text.substring(colon + 1, comma));
                float y = Float.parseFloat(text.substring(comma + 1));
                if (!(x >= 0 && x < WIDTH && y >= 0 && y < HEIGHT)) {
                    return null;
                }
                return new Tap(text.substring(0, colon), x, y, after, before);
            } catch (NumberFormatException e) {
                return null;
            }
        }

        /** Whether the tap takes part in the turns of a scene that has run `age` frames. */
        boolean waiting(String current, int age) {
            return scene.equals(current) && (after < 0 || (!taken && age >= after)) && (before < 0 || age < before);
        }
    }

    /** The scene that runs now, from the library's scene-change reports ("" before the first). */
    static final class SceneWatch implements CallLog.Listener {
        private volatile String current = "";

        @Override
        public void onCall(CallLog.Entry entry) {
            if (entry.key().equals("GfxRenderer.onSceneChanged") && entry.args.length > 0) {
                current = entry.args[0];
            }
        }

        String current() {
            return current;
        }
    }

    private DesktopActivity() {}

    /** Prints call log entries, folding runs of identical lines into one count. Thread-safe. */
    static final class Printer implements CallLog.Listener {
        private String previous;   ///< the last line printed
        private int repeats;       ///< identical lines since it was printed
        private int total;         ///< entries seen

        @Override
        public synchronized void onCall(CallLog.Entry entry) {
            ++total;
            String line = entry.key().equals("GfxRenderer.onSceneChanged")
                ? "scene " + (entry.args.length > 0 ? entry.args[0] : "")
                : "java  " + entry;
            if (line.length() > MAX_LINE) {
                line = line.substring(0, MAX_LINE - 3) + "...";
            }
            if (line.equals(previous)) {
                ++repeats;
                return;
            }
            flush();
            System.out.println(line);
            previous = line;
        }

        synchronized void flush() {
            if (repeats > 0) {
                System.out.println("      (" + repeats + " more times)");
            }
            repeats = 0;
        }

        synchronized void note(String line) {
            flush();
            previous = null;
            System.out.println(line);
        }

        synchronized int total() {
            return total;
        }
    }

    public static void main(String[] args) {
        System.exit(run(args));
    }

    static int run(String[] args) {
        String lib = null;
        String config = null;
        int frames = -1;
        boolean fast = false;
        List<Tap> taps = new ArrayList<>();
        String until = null;
        for (int i = 0; i < args.length; ++i) {
            String arg = args[i];
            boolean hasValue = i + 1 < args.length;
            if (arg.equals("--fast")) {
                fast = true;
            } else if (arg.equals("--lib") && hasValue) {
                lib = args[++i];
            } else if (arg.equals("--config") && hasValue) {
                config = args[++i];
            } else if (arg.equals("--tap") && hasValue) {
                Tap tap = Tap.parse(args[++i]);
                if (tap == null) {
                    return usage("bad tap " + args[i]);
                }
                taps.add(tap);
            } else if (arg.equals("--until") && hasValue) {
                until = args[++i];
            } else if (arg.equals("--frames") && hasValue) {
                try {
                    frames = Integer.parseInt(args[++i]);
                } catch (NumberFormatException e) {
                    frames = -2;
                }
                if (frames < 0) {
                    return usage("bad frame count " + args[i]);
                }
            } else {
                return usage("unknown argument " + arg);
            }
        }
        if (config != null && !StandInConfig.loadFile(config)) {
            return usage("cannot read config " + config);
        }
        try {
            if (lib != null) {
                System.load(new File(lib).getAbsolutePath());
            } else {
                System.loadLibrary("orvith");
            }
        } catch (UnsatisfiedLinkError e) {
            System.err.println("cannot load the library: " + e.getMessage());
            return 1;
        }

        Printer printer = new Printer();
        CallLog.addListener(printer);
        SceneWatch scenes = new SceneWatch();
        CallLog.addListener(scenes);
        HostLoop.reset();
        try {
            if (!GfxRenderer.nativeInit(WIDTH, HEIGHT)) {
                printer.flush();
                System.err.println("engine init failed");
                GfxRenderer.nativeShutdown();
                return 1;
            }
        } catch (UnsatisfiedLinkError e) {
            System.err.println("the library lacks the engine entry: " + e.getMessage());
            return 1;
        }

        if (fast) {
            GfxRenderer.nativeSetSteppedClock(true, System.getenv("ORVITH_CLOCK_FILE"));
        }
        double interval = GfxRenderer.nativeGetAnimationInterval();
        if (!(interval > 0.0 && interval < 1.0)) {
            interval = 1.0 / 60.0;
        }
        if (frames < 0) {
            frames = (int) Math.round(3.0 / interval);
        }
        Map<String, long[]> sceneTimes = new LinkedHashMap<>();
        int ran = loop(printer, frames, interval, fast, taps, scenes, until, sceneTimes);
        printer.flush();
        GfxRenderer.nativeShutdown();
        for (Map.Entry<String, long[]> scene : sceneTimes.entrySet()) {
            printer.note(sceneTime(scene.getKey(), scene.getValue()[0], scene.getValue()[1]));
        }
        printer.note("done: " + ran + " frames, " + printer.total() + " java calls, "
            + AnswerQueue.pending() + " answers left"
            + (HostLoop.isStopRequested() ? ", terminated by the application" : "")
            + ", " + peakMemory());
        return 0;
    }

    /** The process's peak resident memory ("VmHWM" of /proc/self/status), or "peak memory unknown". */
    static String peakMemory() {
        try {
            for (String line : Files.readAllLines(Paths.get("/proc/self/status"))) {
                if (line.startsWith("VmHWM:")) {
                    return "peak memory " + line.substring(6).trim();
                }
            }
        } catch (IOException | SecurityException e) {
            // reported as unknown below
        }
        return "peak memory unknown";
    }

    /** The frame rate line of a scene: `frames` frames that took `nanos` of wall time. */
    static String sceneTime(String scene, long frames, long nanos) {
        double ms = nanos / 1e6;
        String rate = nanos > 0 ? String.format("%.1f fps", frames * 1e9 / nanos) : "no time";
        return String.format("frames of %s: %d in %.0f ms, %s", scene.isEmpty() ? "(none)" : scene, frames, ms, rate);
    }

    /**
     * Runs up to `frames` frames; answers the number rendered. `sceneTimes` gets per scene its frames and their
     * wall time without the sleeps.
     */
    private static int loop(Printer printer, int frames, double interval, boolean fast, List<Tap> taps,
                            SceneWatch scenes, String until, Map<String, long[]> sceneTimes) {
        long intervalNanos = (long) (interval * 1e9);
        long next = System.nanoTime() + intervalNanos;
        long last = next - 2 * intervalNanos;
        int pauseAt = frames / 2;
        int ran = 0;
        int end = frames;
        boolean reached = false;
        Map<String, Integer> tapTurns = new HashMap<>();
        String sceneSeen = null;
        int sceneFrom = 0;
        for (int i = 0; i < end && !HostLoop.isStopRequested(); ++i) {
            long frameStart = System.nanoTime();
            String current = scenes.current();
            if (current == null ? sceneSeen != null : !current.equals(sceneSeen)) {
                sceneSeen = current;
                sceneFrom = i;
            }
            if (i == pauseAt && i > 0) {
                printer.note(peakMemory() + " after " + i + " frames");
                printer.note("pause");
                GfxRenderer.nativeOnPause();
                printer.note("resume");
                GfxRenderer.nativeOnResume();
            }
            AnswerQueue.deliverNext();
            if (i % TAP_PERIOD == TAP_PERIOD - 1) {
                tapIn(printer, taps, current, i - sceneFrom, tapTurns);
            }
            float dt = (float) interval;
            if (!fast) {
                long now = System.nanoTime();
                dt = (float) Math.min((now - last) / 1e9, 0.25);
                last = now;
            }
            GfxRenderer.nativeRender(dt);
            ++ran;
            long[] time = sceneTimes.computeIfAbsent(current == null ? "" : current, k -> new long[2]);
            ++time[0];
            time[1] += System.nanoTime() - frameStart;
            if (until != null && !reached && until.equals(scenes.current())) {
                reached = true;
                end = Math.min(frames, i + 1 + UNTIL_FRAMES);
                printer.note("until " + until + ": " + (end - i - 1) + " more frames");
            }
            if (!fast) {
                sleepUntil(next);
                next += intervalNanos;
            }
        }
        return ran;
    }

    /**
     * Taps the next scripted point that waits for `scene`: a touch that begins and ends in place. The
     * taps of one scene take turns in the order given (a button that opens a bar, then a button of the
     * bar), starting again after the last; a one-off tap takes its turn once, after its frames (`age`: the
     * frames the scene has run).
     */
    private static void tapIn(Printer printer, List<Tap> taps, String scene, int age, Map<String, Integer> turns) {
        if (scene == null) {
            return;
        }
        List<Tap> waiting = new ArrayList<>();
        for (Tap tap : taps) {
            if (tap.waiting(scene, age)) {
                waiting.add(tap);
            }
        }
        if (waiting.isEmpty()) {
            return;
        }
        int turn = turns.getOrDefault(scene, 0);
        turns.put(scene, turn + 1);
        Tap tap = waiting.get(turn % waiting.size());
        tap.taken = true;
        printer.note("tap   " + scene + " at " + Math.round(tap.x) + "," + Math.round(tap.y));
        GfxRenderer.nativeTouchesBegin(TAP_ID, tap.x, tap.y);
        GfxRenderer.nativeTouchesEnd(TAP_ID, tap.x, tap.y);
    }

    private static void sleepUntil(long deadline) {
        long wait = deadline - System.nanoTime();
        if (wait <= 0) {
            return;
        }
        try {
            Thread.sleep(wait / 1000000L, (int) (wait % 1000000L));
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
    }

    private static int usage(String problem) {
        System.err.println(problem);
        System.err.println(
            "usage: DesktopActivity [--lib PATH] [--frames N] [--fast] [--config FILE] [--tap SCENE:X,Y]..."
            + " [--until SCENE]");
        return 2;
    }
}
