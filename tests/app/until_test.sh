#!/usr/bin/env bash
# Tests of the desktop activity's --until: the run ends 60 frames after the scene started, also past the frame
# count; a scene that does not start within the frames ends the run with status 3 and one line saying so; SCENE#N
# waits for the scene's N-th start (the first scene starts once), a count below 1 is a bad argument; a run (in
# real time) that printed nothing for five seconds says which scene it is in and how far it got.
# With --pause, of the activity's --pause instead: the library is paused and resumed once, by default half-way
# through the frame budget, before the budget's frame N, once a scene has run F frames, or never; a bad value is
# a bad argument.
# With --settings, of the settings that come on the activity's input (ORVITH_SETTINGS_ON_INPUT=1): they reach the
# library before it starts; an input that ends before the empty line, or a line that is no ORVITH_ setting, ends
# the run with status 1 before the library starts.
# Usage: until_test.sh [--pause|--settings] SCENE COMMAND [ARGS...]  (SCENE: the first scene of the start-up;
# COMMAND: the activity)
set -u
table=until
if [ "$1" = --pause ] || [ "$1" = --settings ]; then table=${1#--}; shift; fi
first=$1
shift
failed=0
fail() { echo "FAIL: $*"; failed=1; }
# (a --fast run writes its clock into ORVITH_CLOCK_FILE: not into a caller's)
unset ORVITH_CLOCK_FILE
out=$(mktemp -d) || exit 1
trap 'rm -rf "$out"' EXIT

# A row: the activity's options | status | lines of the output (stdout and stderr), ";" between them | a line
# that must not be there (or nothing) | the activity's input (printf's format; none: nothing).
run_rows() {
  while IFS='|' read -r options status lines absent input; do
    [ -n "$options" ] || continue
    read -r -a words <<<"$options"
    # shellcheck disable=SC2059
    # Its own temporary and writable folders (a caller's ORVITH_WRITABLE_DIR would win over TMPDIR's).
    printf "$input" | TMPDIR=$out ORVITH_WRITABLE_DIR=$out/writable "$@" "${words[@]}" >"$out/log" 2>&1
    got=$?
    [ "$got" = "$status" ] || fail "$options: status $got, expected $status"
    IFS=';' read -r -a expected <<<"$lines"
    for line in "${expected[@]}"; do
      grep -qE -- "$line" "$out/log" || { fail "$options: no line '$line'"; cat "$out/log"; }
    done
    if [ -n "$absent" ] && grep -qE -- "$absent" "$out/log"; then fail "$options: a line '$absent'"; cat "$out/log"; fi
  done
}

if [ "$table" = until ]; then
run_rows "$@" <<ROWS
--frames 5 --fast --until $first|0|^until $first: 60 more frames\$;^done: 6[0-9] frames|
--frames 30 --fast --until SCENE_NEVER|3|^until SCENE_NEVER: not reached in 30 frames\$;^done: 30 frames|
--frames 5 --fast --until $first#1|0|^until $first#1: 60 more frames\$;^done: 6[0-9] frames|
--frames 30 --fast --until $first#2|3|^until $first#2: not reached in 30 frames\$;^done: 30 frames|
--frames 5 --fast --until $first#0|2|^bad scene $first#0\$|
--frames 480 --pause off --until SCENE_NEVER|3|^still in [A-Z_ ]+ [(][0-9]+ s[)]: frame [0-9]+ of 480, until SCENE_NEVER\$;^until SCENE_NEVER: not reached in 480 frames\$|
ROWS
elif [ "$table" = settings ]; then
ORVITH_SETTINGS_ON_INPUT=1 run_rows "$@" <<ROWS
--frames 5 --fast|0|^cGameApp: the random source is seeded with 7\$;^scene $first\$|settings did not come|ORVITH_SEED=7\\n\\n
--frames 5 --fast|1|^the settings did not come on the input|^scene |ORVITH_SEED=7\\n
--frames 5 --fast|1|^the settings did not come on the input|^scene |PATH=/\\n\\n
--frames 5 --fast|1|^the settings did not come on the input|^scene |ORVITH_SEED\\n\\n
ROWS
  [ "$failed" = 0 ] && echo "settings rows: all passed"
else
run_rows "$@" <<ROWS
--frames 30 --fast|0|after 15 frames\$;^pause\$;^resume\$|
--frames 30 --fast --pause 5|0|after 5 frames\$;^pause\$;^resume\$|
--frames 30 --fast --pause off|0|^done: 30 frames|^pause\$
--frames 30 --fast --pause $first@3|0|^pause\$;^resume\$|
--frames 30 --fast --pause SCENE_NEVER@3|0|^done: 30 frames|^pause\$
--frames 30 --fast --pause x|2|^bad pause x\$|
--frames 30 --fast --pause $first@-1|2|^bad pause $first@-1\$|
ROWS
  [ "$failed" = 0 ] && echo "pause rows: all passed"
fi
exit $failed
