#!/usr/bin/env bash
# Tests of the desktop activity's --until: the run ends 60 frames after the scene started, also past the frame
# count; a scene that does not start within the frames ends the run with status 3 and one line saying so; SCENE#N
# waits for the scene's N-th start (the first scene starts once), a count below 1 is a bad argument.
# Usage: until_test.sh SCENE COMMAND [ARGS...]  (SCENE: the first scene of the start-up; COMMAND: the activity)
set -u
first=$1
shift
failed=0
fail() { echo "FAIL: $*"; failed=1; }
out=$(mktemp -d) || exit 1
trap 'rm -rf "$out"' EXIT

# frames | until | status | lines of the output (stdout and stderr), ";" between them
while IFS='|' read -r frames until status lines; do
  [ -n "$frames" ] || continue
  TMPDIR=$out "$@" --frames "$frames" --fast --until "$until" </dev/null >"$out/log" 2>&1
  got=$?
  [ "$got" = "$status" ] || fail "--frames $frames --until $until: status $got, expected $status"
  IFS=';' read -r -a expected <<<"$lines"
  for line in "${expected[@]}"; do
    grep -qE -- "$line" "$out/log" || { fail "--frames $frames --until $until: no line '$line'"; cat "$out/log"; }
  done
done <<ROWS
5|$first|0|^until $first: 60 more frames\$;^done: 6[0-9] frames
30|SCENE_NEVER|3|^until SCENE_NEVER: not reached in 30 frames\$;^done: 30 frames
5|$first#1|0|^until $first#1: 60 more frames\$;^done: 6[0-9] frames
30|$first#2|3|^until $first#2: not reached in 30 frames\$;^done: 30 frames
5|$first#0|2|^bad scene $first#0\$
ROWS
exit $failed
