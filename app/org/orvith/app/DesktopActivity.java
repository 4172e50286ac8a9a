// @file The desktop host: loads the native library and drives its frame loop on a headless surface.
package org.orvith.app;

import java.io.File;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Paths;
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
 * Usage: DesktopActivity [--lib PATH] [--frames N] [--fast] [--config FILE]
 * - --lib: the library file; without it System.loadLibrary("orvith").
 * - --frames: how many frames (default: about 3 s at the animation interval).
 * - --fast: no sleeping; every frame gets exactly the animation interval as its delta.
 * - --config: a properties file of canned answers (see StandInConfig).
 *
 * Exit status: 0 after a clean run (also when the library asked to terminate), 1 when the library
 * cannot be loaded or the engine does not start, 2 for bad arguments.
 */
public final class DesktopActivity {
    static final int WIDTH = 1280;
    static final int HEIGHT = 720;
    static final int MAX_LINE = 160;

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
        for (int i = 0; i < args.length; ++i) {
            String arg = args[i];
            boolean hasValue = i + 1 < args.length;
            if (arg.equals("--fast")) {
                fast = true;
            } else if (arg.equals("--lib") && hasValue) {
                lib = args[++i];
            } else if (arg.equals("--config") && hasValue) {
                config = args[++i];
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

        double interval = GfxRenderer.nativeGetAnimationInterval();
        if (!(interval > 0.0 && interval < 1.0)) {
            interval = 1.0 / 60.0;
        }
        if (frames < 0) {
            frames = (int) Math.round(3.0 / interval);
        }
        int ran = loop(printer, frames, interval, fast);
        printer.flush();
        GfxRenderer.nativeShutdown();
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

    /** Runs up to `frames` frames; answers the number rendered. */
    private static int loop(Printer printer, int frames, double interval, boolean fast) {
        long intervalNanos = (long) (interval * 1e9);
        long next = System.nanoTime() + intervalNanos;
        long last = next - 2 * intervalNanos;
        int pauseAt = frames / 2;
        int ran = 0;
        for (int i = 0; i < frames && !HostLoop.isStopRequested(); ++i) {
            if (i == pauseAt && i > 0) {
                printer.note(peakMemory() + " after " + i + " frames");
                printer.note("pause");
                GfxRenderer.nativeOnPause();
                printer.note("resume");
                GfxRenderer.nativeOnResume();
            }
            AnswerQueue.deliverNext();
            float dt = (float) interval;
            if (!fast) {
                long now = System.nanoTime();
                dt = (float) Math.min((now - last) / 1e9, 0.25);
                last = now;
            }
            GfxRenderer.nativeRender(dt);
            ++ran;
            if (!fast) {
                sleepUntil(next);
                next += intervalNanos;
            }
        }
        return ran;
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
        System.err.println("usage: DesktopActivity [--lib PATH] [--frames N] [--fast] [--config FILE]");
        return 2;
    }
}
