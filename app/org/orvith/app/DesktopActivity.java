// @file The desktop host: loads the native library and drives its frame loop on a headless surface.
package org.orvith.app;

import java.io.BufferedReader;
import java.io.File;
import java.io.IOException;
import java.io.InputStreamReader;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.concurrent.locks.LockSupport;
import org.orvith.host.AnswerQueue;
import org.orvith.host.CallLog;
import org.orvith.host.GfxRenderer;
import org.orvith.host.HostLoop;
import org.orvith.host.StandInConfig;

/**
 * Command-line stand-in of the Android activity. The main thread is the GL thread: it creates a
 * 1280x720 headless surface, then per frame delivers the queued Java answers and renders, pausing
 * and resuming once (as the application going to the background and back; by default half-way).
 * Prints one line per scene change and per scripted tap that hit a button, with --verbose also one per Java call
 * (repeats folded) and every tap; a run that printed nothing for WAIT_NOTE_SECONDS of wall time says which scene
 * it is in and how far it got ("still in SCENE (N s): frame F of B, until U"), again every WAIT_NOTE_SECONDS.
 *
 * Usage: DesktopActivity [--lib PATH] [--frames N] [--fast] [--config FILE] [--tap SCENE:X,Y]... [--until SCENE]
 *        [--pause N|SCENE@F|off] [--verbose]
 *        DesktopActivity --help
 * - --lib: the library file; without it System.loadLibrary("orvith").
 * - --frames: how many frames (default: about 3 s at the animation interval, with --until about 60 s).
 * - --fast: no sleeping; every frame gets exactly the animation interval as its delta, and the engine clock
 *   moves with the frames only (a stepped clock). With ORVITH_CLOCK_FILE set, the clock's tick is written
 *   there every frame, for a server stand-in that keeps the client's pace. While an HTTP transfer of the
 *   library runs, a frame waits for it up to its interval of wall time, and such frames do not count
 *   against --frames: the stepped clock does not run ahead of a transfer, and a slow one spends no budget.
 * - --config: a properties file of canned answers (see StandInConfig).
 * - --tap: while the scene named SCENE runs (as reported by onSceneChanged), a finger taps the frame
 *   pixel (X, Y), y down: the scripted player of the desktop run. Several taps of one scene take turns in the
 *   order given, from the first each time the scene starts. A turn's tap is taken at the first frame the scene
 *   can take it: the library tells what a touch there would meet (GfxRenderer.nativeTouchProbe), and on
 *   nothing or on a layer's background (a screen still busy, a bar not open yet) the finger waits; the next
 *   turn comes TAP_PERIOD frames after a tap, or passes on after TAP_PERIOD frames of waiting. "SCENE:X,Y@F"
 *   is a one-off tap: it joins the turns once the scene has run F frames and leaves them after it was taken
 *   once; "SCENE:X,Y<F" takes its turns until the scene has run F frames; a tap ending in "!" is taken only
 *   where a button takes it (not on the board or a handler of its own behind it). A tap is logged when it
 *   hits a button, with the button's command ("tap   SCENE at X,Y: <btn>ok of FILE SCENE"); with --verbose
 *   every tap, a miss as "tap   SCENE at X,Y: nothing"; with --verbose also every Java call.
 * - --until: the run ends UNTIL_FRAMES frames after the scene named SCENE started, whatever the frame
 *   count; --frames bounds only the frames before it. "SCENE#N" waits for the scene's N-th start (a road
 *   that comes back to a scene it passed).
 * - --pause: when the library is paused and resumed: before the budget's frame N (default: half the budget),
 *   once the scene SCENE has run F frames ("SCENE@F", its first start), or never ("off").
 *
 * With ORVITH_SETTINGS_ON_INPUT=1 the library's settings (ORVITH_... variables it reads as it starts) come on the
 * standard input after the library was loaded, up to an empty line: a run can start the JVM before the servers
 * those settings name listen.
 *
 * At the end it prints, per scene in the order first shown, its frames and the wall time they took without the
 * sleeps between them (with --fast: the scene's own frame rate); with ORVITH_TIMINGS_FROM_MS set (wall-clock
 * milliseconds: scripts/run's start of the stand-ins), a line per scene start telling when it came after that.
 *
 * Exit status: 0 after a clean run (also when the library asked to terminate), 1 when the library
 * cannot be loaded or the engine does not start, 2 for bad arguments, 3 when the --until scene did not
 * start (a line on stderr says so).
 */
public final class DesktopActivity {
    static final int WIDTH = 1280;
    static final int HEIGHT = 720;
    static final int MAX_LINE = 160;
    static final int TAP_PERIOD = 30;
    static final int TAP_ID = 0;
    static final int UNTIL_FRAMES = 60;
    static final double UNTIL_BUDGET_SECONDS = 60.0;
    static final int EXIT_UNTIL_MISSED = 3;
    static final long TRANSFER_POLL_NANOS = 1000000L;
    static final long WAIT_NOTE_SECONDS = 5;
    /** With this environment variable "1", the library's settings come on the standard input (readSettings). */
    static final String SETTINGS_ON_INPUT = "ORVITH_SETTINGS_ON_INPUT";

    /** A scripted tap: the scene it waits for and the frame pixel it taps. */
    static final class Tap {
        final String scene;
        final float x;
        final float y;
        /** A one-off tap's scene age in frames before it joins the turns; -1 for a tap taken every turn. */
        final int after;
        /** The scene age in frames from which the tap takes no more turns; -1 for none. */
        final int before;
        /** Taken only where a button takes the touch. */
        final boolean buttonOnly;
        boolean taken;

        Tap(String scene, float x, float y, int after, int before, boolean buttonOnly) {
            this.scene = scene;
            this.x = x;
            this.y = y;
            this.after = after;
            this.before = before;
            this.buttonOnly = buttonOnly;
        }

        /** "SCENE:X,Y", "SCENE:X,Y@F" or "SCENE:X,Y<F", each also ending in "!"; null when malformed. */
        static Tap parse(String text) {
            boolean buttonOnly = text.endsWith("!");
            if (buttonOnly) {
                text = text.substring(0, text.length() - 1);
            }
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
                return new Tap(text.substring(0, colon), x, y, after, before, buttonOnly);
            } catch (NumberFormatException e) {
                return null;
            }
        }

        /** Whether the tap takes part in the turns of a scene that has run `age` frames. */
        boolean waiting(String current, int age) {
            return scene.equals(current) && (after < 0 || (!taken && age >= after)) && (before < 0 || age < before);
        }

        /** Whether the scene can take the tap now, by what a touch at its pixel would meet. */
        boolean takenBy(int probe) {
            return buttonOnly ? probe == GfxRenderer.TOUCH_BUTTON
                              : probe == GfxRenderer.TOUCH_BUTTON || probe == GfxRenderer.TOUCH_UNKNOWN;
        }
    }

    /** The turns of the scripted taps in the scene that runs; reset when a scene starts. */
    static final class Turns {
        int turn;     ///< turns taken or passed on in this scene
        int readyAt;  ///< the scene age (frames) from which the next tap may be taken
        int since;    ///< the scene age at which the current turn began

        void reset() {
            turn = 0;
            readyAt = 0;
            since = 0;
        }
    }

    /**
     * The scene that runs now, from the library's scene-change reports ("" before the first), and when each
     * report came (wall-clock milliseconds).
     */
    static final class SceneWatch implements CallLog.Listener {
        private volatile String current = "";
        private final List<String> started = new ArrayList<>();
        private final List<Long> startedAt = new ArrayList<>();

        @Override
        public synchronized void onCall(CallLog.Entry entry) {
            if (entry.key().equals("GfxRenderer.onSceneChanged") && entry.args.length > 0) {
                current = entry.args[0];
                started.add(current);
                startedAt.add(System.currentTimeMillis());
            }
        }

        String current() {
            return current;
        }

        /** A line per scene start: when it came after `fromMs` (wall clock), and how long after the one before. */
        synchronized List<String> timings(long fromMs) {
            List<String> lines = new ArrayList<>();
            long before = fromMs;
            for (int i = 0; i < started.size(); ++i) {
                long at = startedAt.get(i);
                lines.add(String.format("timings: scene %s started at %d ms (+%d ms)",
                                        started.get(i).isEmpty() ? "(none)" : started.get(i), at - fromMs, at - before));
                before = at;
            }
            return lines;
        }
    }

    private DesktopActivity() {}

    /**
     * Prints the scene changes of the call log and, when verbose, every Java call, folding runs of identical lines
     * into one count. Thread-safe.
     */
    static final class Printer implements CallLog.Listener {
        private final boolean verbose;  ///< Java calls printed too
        private String previous;   ///< the last line printed
        private int repeats;       ///< identical lines since it was printed
        private int total;         ///< entries seen
        private long printedAt = System.nanoTime();  ///< when the last line was printed

        Printer(boolean verbose) {
            this.verbose = verbose;
        }

        @Override
        public synchronized void onCall(CallLog.Entry entry) {
            ++total;
            boolean scene = entry.key().equals("GfxRenderer.onSceneChanged");
            if (!scene && !verbose) {
                return;
            }
            String line = scene ? "scene " + (entry.args.length > 0 ? entry.args[0] : "") : "java  " + entry;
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
            printedAt = System.nanoTime();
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
            printedAt = System.nanoTime();
        }

        /** Wall-clock nanoseconds since the last line printed. */
        synchronized long quietNanos() {
            return System.nanoTime() - printedAt;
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
        Pause pause = new Pause(null, -1);
        boolean verbose = false;
        for (int i = 0; i < args.length; ++i) {
            String arg = args[i];
            boolean hasValue = i + 1 < args.length;
            if (arg.equals("--help")) {
                System.out.println(USAGE);
                return 0;
            } else if (arg.equals("--fast")) {
                fast = true;
            } else if (arg.equals("--verbose")) {
                verbose = true;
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
                if (Until.parse(until) == null) {
                    return usage("bad scene " + until);
                }
            } else if (arg.equals("--pause") && hasValue) {
                pause = Pause.parse(args[++i]);
                if (pause == null) {
                    return usage("bad pause " + args[i]);
                }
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

        if ("1".equals(System.getenv(SETTINGS_ON_INPUT)) && !readSettings()) {
            System.err.println("the settings did not come on the input (" + SETTINGS_ON_INPUT + "=1: lines"
                + " ORVITH_NAME=VALUE, then an empty line)");
            return 1;
        }

        Printer printer = new Printer(verbose);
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
            frames = (int) Math.round((until != null ? UNTIL_BUDGET_SECONDS : 3.0) / interval);
        }
        Map<String, long[]> sceneTimes = new LinkedHashMap<>();
        if (pause.scene == null && pause.frame == -1) {
            pause = new Pause(null, frames / 2);
        }
        Run run = loop(printer, frames, interval, fast, taps, scenes, until, pause, verbose, sceneTimes);
        printer.flush();
        GfxRenderer.nativeShutdown();
        for (Map.Entry<String, long[]> scene : sceneTimes.entrySet()) {
            printer.note(sceneTime(scene.getKey(), scene.getValue()[0], scene.getValue()[1]));
        }
        String timingsFrom = System.getenv("ORVITH_TIMINGS_FROM_MS");
        if (timingsFrom != null && timingsFrom.matches("[0-9]{1,18}")) {
            for (String line : scenes.timings(Long.parseLong(timingsFrom))) {
                printer.note(line);
            }
        }
        printer.note("done: " + run.ran + " frames"
            + (run.waited > 0 ? " (" + run.waited + " waiting for transfers, not counted)" : "") + ", "
            + printer.total() + " java calls, " + AnswerQueue.pending() + " answers left"
            + (HostLoop.isStopRequested() ? ", terminated by the application" : "")
            + ", " + peakMemory());
        if (until != null && !run.reached) {
            System.err.println("until " + until + ": not reached in " + frames + " frames");
            return EXIT_UNTIL_MISSED;
        }
        return 0;
    }

    /**
     * The library's settings from the standard input (SETTINGS_ON_INPUT): lines "ORVITH_NAME=VALUE", each set for
     * the library's start, up to an empty line. False when the input ends before it or a line is no setting.
     */
    static boolean readSettings() {
        try {
            BufferedReader input = new BufferedReader(new InputStreamReader(System.in, StandardCharsets.UTF_8));
            for (String line = input.readLine(); line != null; line = input.readLine()) {
                if (line.isEmpty()) {
                    return true;
                }
                int equals = line.indexOf('=');
                if (equals < 0
                    || !GfxRenderer.nativeSetSetting(line.substring(0, equals), line.substring(equals + 1))) {
                    return false;
                }
            }
        } catch (IOException e) {
            // reported as not come
        }
        return false;
    }

    /** The --until scene: its name and which of its starts ends the run ("SCENE" or "SCENE#N", N from 1). */
    static final class Until {
        final String scene;
        final int start;

        Until(String scene, int start) {
            this.scene = scene;
            this.start = start;
        }

        /** The parsed argument, or null for an empty name or a bad count. */
        static Until parse(String text) {
            int hash = text.lastIndexOf('#');
            if (hash < 0) {
                return text.isEmpty() ? null : new Until(text, 1);
            }
            try {
                int start = Integer.parseInt(text.substring(hash + 1));
                return hash > 0 && start >= 1 ? new Until(text.substring(0, hash), start) : null;
            } catch (NumberFormatException e) {
                return null;
            }
        }
    }

    /**
     * When the run pauses and resumes the library once: before the budget's frame `frame` (no scene), once
     * the scene `scene` has run `frame` frames, or never (frame -2). Frame -1 without a scene: not given.
     */
    static final class Pause {
        final String scene;
        final int frame;

        Pause(String scene, int frame) {
            this.scene = scene;
            this.frame = frame;
        }

        /** "N", "SCENE@F" or "off"; null when malformed. */
        static Pause parse(String text) {
            if (text.equals("off")) {
                return new Pause(null, -2);
            }
            int at = text.lastIndexOf('@');
            try {
                int frame = Integer.parseInt(text.substring(at + 1));
                if (frame < 0 || at == 0) {
                    return null;
                }
                return new Pause(at > 0 ? text.substring(0, at) : null, frame);
            } catch (NumberFormatException e) {
                return null;
            }
        }

        /** Whether the pause is due at the budget's frame `counted`, in the scene `current` of age `age`. */
        boolean due(int counted, String current, int age, int sceneStarts) {
            if (scene == null) {
                return frame > 0 && counted == frame;
            }
            return scene.equals(current) && sceneStarts == 1 && age >= frame;
        }
    }

    /** What a run of the frame loop did. */
    static final class Run {
        int ran;          ///< frames rendered
        int waited;       ///< of them, --fast frames that waited for a transfer (not counted)
        boolean reached;  ///< the --until scene started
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
    private static Run loop(Printer printer, int frames, double interval, boolean fast, List<Tap> taps,
                            SceneWatch scenes, String until, Pause pause, boolean verbose,
                            Map<String, long[]> sceneTimes) {
        long intervalNanos = (long) (interval * 1e9);
        long next = System.nanoTime() + intervalNanos;
        long last = next - 2 * intervalNanos;
        boolean paused = false;
        Map<String, Integer> sceneStarts = new HashMap<>();
        Run run = new Run();
        int end = frames;
        Turns tapTurns = new Turns();
        Until untilScene = until != null ? Until.parse(until) : null;
        int untilStarts = 0;
        String shownBefore = null;
        String sceneSeen = null;
        int sceneFrom = 0;
        long sceneFromNanos = System.nanoTime();
        // `counted` counts the frames of the budget (a --fast frame that waits for a transfer does not), `i`
        // every frame: taps and scene ages go by it.
        int counted = 0;
        for (int i = 0; counted < end && !HostLoop.isStopRequested(); ++i) {
            boolean waited = fast && waitForTransfers(System.nanoTime() + intervalNanos);
            long frameStart = System.nanoTime();
            String current = scenes.current();
            if (current == null ? sceneSeen != null : !current.equals(sceneSeen)) {
                sceneSeen = current;
                sceneFrom = i;
                sceneFromNanos = frameStart;
                sceneStarts.merge(current == null ? "" : current, 1, Integer::sum);
                tapTurns.reset();
            }
            if (!paused && !waited
                && pause.due(counted, current, i - sceneFrom, sceneStarts.getOrDefault(current, 0))) {
                paused = true;
                printer.note(peakMemory() + " after " + counted + " frames");
                printer.note("pause");
                GfxRenderer.nativeOnPause();
                printer.note("resume");
                GfxRenderer.nativeOnResume();
            }
            AnswerQueue.deliverPending();
            tapIn(printer, taps, current, i - sceneFrom, tapTurns, verbose);
            float dt = (float) interval;
            if (!fast) {
                long now = System.nanoTime();
                dt = (float) Math.min((now - last) / 1e9, 0.25);
                last = now;
            }
            GfxRenderer.nativeRender(dt);
            ++run.ran;
            if (waited) {
                ++run.waited;
            } else {
                ++counted;
            }
            long[] time = sceneTimes.computeIfAbsent(current == null ? "" : current, k -> new long[2]);
            ++time[0];
            time[1] += System.nanoTime() - frameStart;
            String shown = scenes.current();
            if (untilScene != null && !run.reached && untilScene.scene.equals(shown) && !shown.equals(shownBefore)
                && ++untilStarts == untilScene.start) {
                run.reached = true;
                end = counted + UNTIL_FRAMES;
                printer.note("until " + until + ": " + UNTIL_FRAMES + " more frames");
            }
            shownBefore = shown;
            if (printer.quietNanos() >= WAIT_NOTE_SECONDS * 1000000000L) {
                printer.note(String.format("still in %s (%d s): frame %d of %d%s",
                                           shown == null || shown.isEmpty() ? "(no scene)" : shown,
                                           (System.nanoTime() - sceneFromNanos) / 1000000000L, counted, end,
                                           untilScene != null && !run.reached ? ", until " + until : ""));
            }
            if (!fast) {
                sleepUntil(next);
                next += intervalNanos;
            }
        }
        return run;
    }

    /**
     * While an HTTP transfer of the library runs, waits until it ends or `deadline` (System.nanoTime) passes.
     * True when a transfer was running.
     */
    private static boolean waitForTransfers(long deadline) {
        if (GfxRenderer.transfersRunning() == 0) {
            return false;
        }
        while (System.nanoTime() < deadline && GfxRenderer.transfersRunning() > 0) {
            sleepUntil(Math.min(deadline, System.nanoTime() + TRANSFER_POLL_NANOS));
        }
        return true;
    }

    /**
     * Taps the next scripted point that waits for `scene`: a touch that begins and ends in place. The taps of
     * one scene take turns in the order given (a button that opens a bar, then a button of the bar), starting
     * again after the last; a one-off tap takes its turn once, after its frames (`age`: the frames the scene has
     * run). A turn's tap waits until the scene can take it (Tap.takenBy); after a tap the next turn comes
     * TAP_PERIOD frames later, and a turn that waited TAP_PERIOD frames passes on to the next tap.
     */
    private static void tapIn(Printer printer, List<Tap> taps, String scene, int age, Turns turns,
                              boolean verbose) {
        if (scene == null || age < turns.readyAt) {
            return;
        }
        List<Tap> waiting = new ArrayList<>();
        for (Tap tap : taps) {
            if (tap.waiting(scene, age)) {
                waiting.add(tap);
            }
        }
        if (waiting.isEmpty()) {
            turns.since = age;
            return;
        }
        Tap tap = waiting.get(turns.turn % waiting.size());
        if (!tap.takenBy(GfxRenderer.nativeTouchProbe(TAP_ID, tap.x, tap.y))) {
            if (age - turns.since >= TAP_PERIOD) {
                ++turns.turn;
                turns.since = age;
            }
            return;
        }
        ++turns.turn;
        turns.readyAt = age + TAP_PERIOD;
        turns.since = turns.readyAt;
        tap.taken = true;
        GfxRenderer.nativeTouchesBegin(TAP_ID, tap.x, tap.y);
        GfxRenderer.nativeTouchesEnd(TAP_ID, tap.x, tap.y);
        String hit = GfxRenderer.nativeLastTouchTarget();
        if (hit != null || verbose) {
            printer.note("tap   " + scene + " at " + Math.round(tap.x) + "," + Math.round(tap.y) + ": "
                + (hit != null ? hit : "nothing"));
        }
    }

    /**
     * Sleeps until `deadline` (System.nanoTime) and no longer: a frame starts as soon as it is due (Thread.sleep
     * rounds to whole milliseconds, up to half a millisecond past it or before it).
     */
    private static void sleepUntil(long deadline) {
        for (long wait = deadline - System.nanoTime(); wait > 0; wait = deadline - System.nanoTime()) {
            LockSupport.parkNanos(wait);
            if (Thread.interrupted()) {
                Thread.currentThread().interrupt();
                return;
            }
        }
    }

    static final String USAGE =
        "usage: DesktopActivity [--lib PATH] [--frames N] [--fast] [--config FILE] [--tap SCENE:X,Y]..."
        + " [--until SCENE] [--pause N|SCENE@F|off] [--verbose]\n"
        + "  --lib PATH        the native library (default: orvith from java.library.path)\n"
        + "  --frames N        the frame budget (default: about 3 s of frames; with --until about 60 s)\n"
        + "  --fast            no sleeping: each frame moves the engine clock by one frame interval (written to\n"
        + "                    ORVITH_CLOCK_FILE when set); frames that only wait for an HTTP transfer are not counted\n"
        + "  --config FILE     canned answers of the Java stand-ins (a properties file)\n"
        + "  --tap SCENE:X,Y   tap pixel X,Y (y down) while SCENE runs, when the scene can take it, at most every\n"
        + "                    " + TAP_PERIOD + " frames; SCENE:X,Y@F once from the scene's frame F, SCENE:X,Y<F until its\n"
        + "                    frame F; SCENE:X,Y! only where a button takes the tap\n"
        + "  --until SCENE     end " + UNTIL_FRAMES + " frames after SCENE started (SCENE#N: its N-th start); exit\n"
        + "                    status " + EXIT_UNTIL_MISSED + " when it does not start within the frame budget\n"
        + "  --verbose         log every scripted tap (without it only those that hit a button) and every Java call\n"
        + "  --pause N|SCENE@F|off\n"
        + "                    pause and resume the library once (the application to the background and back):\n"
        + "                    before the budget's frame N (default: half the budget), once SCENE has run F\n"
        + "                    frames (its first start), or never\n"
        + "  --help            print this and exit";

    private static int usage(String problem) {
        System.err.println(problem);
        System.err.println(USAGE);
        return 2;
    }
}
