// @file The queue of answers the Java stand-ins send back into the library.
package org.orvith.host;

import java.util.ArrayDeque;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.locks.LockSupport;

/**
 * FIFO of pending answers (calls of native entries) produced by the stand-ins. Process-wide; any
 * thread may post, the frame loop takes them on the GL thread at the start of a frame.
 *
 * Points of attention:
 * - deliverNext() runs exactly one answer; deliverPending() (the frame loop's) runs those pending when it
 *   is called, as a GL thread runs its queued events before a frame. An answer posted during frame N runs
 *   at frame N+1 at the earliest (also one posted by an answer), and answers never overlap.
 * - A post wakes the waiter thread (setWaiter), so a frame loop parked until its next frame can run the
 *   answer sooner.
 * - A failing answer (e.g. a native the library does not export yet) is reported on stderr and
 *   counted in failures(); it never stops the loop.
 */
public final class AnswerQueue {
    private static final class Answer {
        final String name;     ///< what the answer calls, for logs and tests
        final Runnable body;   ///< the native call

        Answer(String name, Runnable body) {
            this.name = name;
            this.body = body;
        }
    }

    private static final ArrayDeque<Answer> queue = new ArrayDeque<>();
    private static int failures;
    private static volatile Thread waiter;

    private AnswerQueue() {}

    /** Appends one answer. */
    public static void post(String name, Runnable body) {
        if (body == null) {
            return;
        }
        synchronized (queue) {
            queue.addLast(new Answer(name == null ? "" : name, body));
        }
        Thread thread = waiter;
        if (thread != null) {
            LockSupport.unpark(thread);
        }
    }

    /** The thread a post wakes (LockSupport.unpark): the frame loop's, parked until its next frame; null, none. */
    public static void setWaiter(Thread thread) {
        waiter = thread;
    }

    /** Runs the oldest answer on the calling thread; false when none was pending. */
    public static boolean deliverNext() {
        Answer answer;
        synchronized (queue) {
            answer = queue.pollFirst();
        }
        if (answer == null) {
            return false;
        }
        try {
            answer.body.run();
        } catch (Throwable t) {
            synchronized (queue) {
                ++failures;
            }
            System.err.println("answer " + answer.name + " failed: " + t);
        }
        return true;
    }

    /**
     * Runs the answers pending at the call, oldest first, on the calling thread; those posted meanwhile (also
     * by these answers) wait for the next call. Answers how many ran.
     */
    public static int deliverPending() {
        int count = pending();
        int ran = 0;
        while (ran < count && deliverNext()) {
            ++ran;
        }
        return ran;
    }

    public static int pending() {
        synchronized (queue) {
            return queue.size();
        }
    }

    /** The names of the pending answers, oldest first. */
    public static String[] pendingNames() {
        List<String> names = new ArrayList<>();
        synchronized (queue) {
            for (Answer answer : queue) {
                names.add(answer.name);
            }
        }
        return names.toArray(new String[0]);
    }

    public static int failures() {
        synchronized (queue) {
            return failures;
        }
    }

    /** Drops every pending answer and the failure count. */
    public static void clear() {
        synchronized (queue) {
            queue.clear();
            failures = 0;
        }
    }
}
