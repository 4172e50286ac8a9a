#!/usr/bin/env bash
# Tests of the desktop activity's --pause: the library is paused and resumed once, by default half-way through
# the frame budget, before the budget's frame N, once a scene has run F frames, or never; a bad value is a bad
# argument.
# Usage: pause_test.sh SCENE COMMAND [ARGS...]  (SCENE: the first scene of the start-up; COMMAND: the activity)
set -u
first=$1
shift
failed=0
fail() { echo "FAIL: $*"; failed=1; }
out=$(mktemp -d) || exit 1
trap 'rm -rf "$out"' EXIT

# pause option (or -) | status | lines of the output that must be there, ";" between them | a line that must not
while IFS='|' read -r pause status lines absent; do
  [ -n "$pause" ] || continue
  option=()
  [ "$pause" = - ] || option=(--pause "$pause")
  TMPDIR=$out "$@" --frames 30 --fast "${option[@]}" </dev/null >"$out/log" 2>&1
  got=$?
  [ "$got" = "$status" ] || fail "--pause $pause: status $got, expected $status"
  IFS=';' read -r -a expected <<<"$lines"
  for line in "${expected[@]}"; do
    grep -qE -- "$line" "$out/log" || { fail "--pause $pause: no line '$line'"; cat "$out/log"; }
  done
  if [ -n "$absent" ] && grep -qE -- "$absent" "$out/log"; then fail "--pause $pause: a line '$absent'"; cat "$out/log"; fi
done <<ROWS
-|0|after 15 frames\$;^pause\$;^resume\$|
5|0|after 5 frames\$;^pause\$;^resume\$|
off|0|^done: 30 frames|^pause\$
$first@3|0|^pause\$;^resume\$|
SCENE_NEVER@3|0|^done: 30 frames|^pause\$
x|2|^bad pause x\$|
$first@-1|2|^bad pause $first@-1\$|
ROWS
[ "$failed" = 0 ] && echo "pause_test: all rows passed"
exit "$failed"
