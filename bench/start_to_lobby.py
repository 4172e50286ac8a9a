#!/usr/bin/env python3
"""Start to lobby: the desktop run (scripts/run --until SCENE_LOBBY) from its start to the lobby, beside the waits
the screens ask for, each run's lines stamped as they arrive.

Usage: bench/start_to_lobby.py [RUNS]   (default 5; run from the checkout; the first run builds the run's build)

The start is the moment the script starts the stand-ins (scripts/run's package check, configure and build check,
which it reports with --timings, are left out). The waits are the two the screens ask for: the intro's logo
(LOGO_WAIT_S) and the login's delay after its connection ends before it takes a tap (LOGIN_DELAY_S); the goal is
the lobby within GOAL_MARGIN_S of them. Everything else (the stand-ins' start, the exchanges with them, the
frames) counts against the margin. Prints a line per run with the time of each scene and of the login's tap, and
the median of the runs as a ratio to its goal, as bench/ratios.py prints the others."""
import re
import statistics
import subprocess
import sys
import time

LOGO_WAIT_S = 1.04    # the intro's logo
LOGIN_DELAY_S = 0.5   # the login's delay after its connection ends, before it takes a tap
GOAL_MARGIN_S = 0.5   # the lobby within half a second of the waits
SCENE = re.compile(r"^scene (\S+)")
LOGIN_TAP = re.compile(r"^tap +SCENE_LOGIN ")
TIMINGS = re.compile(r"package check (\d+) ms, configure (\d+) ms, build check (\d+) ms")


def one_run():
    """(seconds from the stand-ins' start to the lobby, login tap wait, [(scene, seconds)]) or None."""
    start = time.monotonic()
    process = subprocess.Popen(["scripts/run", "--timings", "--until", "SCENE_LOBBY", "--frames", "4000"],
                               stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, bufsize=1)
    scenes, lobby, login, tap, setup = [], None, None, None, 0.0
    for line in process.stdout:
        at = time.monotonic() - start
        match = SCENE.match(line)
        if match:
            scenes.append((match.group(1), at))
            if match.group(1) == "SCENE_LOGIN" and login is None:
                login = at
            if match.group(1) == "SCENE_LOBBY" and lobby is None:
                lobby = at
        elif LOGIN_TAP.match(line) and tap is None:
            tap = at
        match = TIMINGS.search(line)
        if match:
            setup = sum(int(value) for value in match.groups()) / 1000.0
    process.wait()
    if process.returncode != 0 or lobby is None or login is None or tap is None:
        return None
    return lobby - setup, tap - login, [(name, at - setup) for name, at in scenes]


def main():
    runs = int(sys.argv[1]) if len(sys.argv) > 1 else 5
    results = []
    for index in range(runs):
        result = one_run()
        if result is None:
            print("start to lobby: run %d did not reach the lobby" % (index + 1), file=sys.stderr)
            return 1
        lobby, tap_wait, scenes = result
        results.append(result)
        print("start to lobby, run %d: %.2f s (login tap after %.2f s; %s)" % (
            index + 1, lobby, tap_wait, ", ".join("%s %.2f s" % (name, at) for name, at in scenes)))
    lobby = statistics.median(r[0] for r in results)
    goal = LOGO_WAIT_S + LOGIN_DELAY_S + GOAL_MARGIN_S
    ratio = lobby / goal
    print("%-58s %7.2fx  (min %.2fx; %.2f s against the waits %.2f s + %.2f s + %.1f s, %.2f s: %s)" % (
        "start to lobby vs the waits + 0.5 s (median of %d)" % runs, ratio, min(r[0] for r in results) / goal,
        lobby, LOGO_WAIT_S, LOGIN_DELAY_S, GOAL_MARGIN_S, goal, "met" if ratio <= 1.0 else "NOT MET"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
