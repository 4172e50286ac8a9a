#!/usr/bin/env bash
# One seed gives one game: runs a road of the desktop run twice with the same seed (ORVITH_SEED and the
# stand-in's, as the caller sets them) and compares the game's log lines of the two runs ("[INGAME] ...",
# "[STORY] ...", "[RESULT] ...": HUDs, throws, payments, the game's end, the result). Prints the lines of the
# first run; "FAIL: ..." with their difference when the runs differ, fail or tell no game.
# Usage: same_seed_test.sh LEFT_OUT COMMAND [ARGS...]  (LEFT_OUT and COMMAND as road_run.sh takes them)
set -u
here=$(cd "$(dirname "$0")" && pwd)
d=$(mktemp -d) || exit 1
trap 'rm -rf "$d"' EXIT
failed=0
for run in 1 2; do
  "$here/road_run.sh" "$@" >"$d/out$run" 2>&1 || { echo "FAIL: run $run ended with status $?"; cat "$d/out$run"; failed=1; }
  grep -E '^\[(INGAME|STORY|RESULT)\] ' "$d/out$run" >"$d/game$run"
done
echo "game lines of the first run:"
cat "$d/game1"
grep -q 'Game over : ' "$d/game1" || { echo "FAIL: the first run tells no game over"; failed=1; }
if ! diff "$d/game1" "$d/game2" >"$d/diff"; then
  echo "FAIL: the second run with the same seed played another game:"
  cat "$d/diff"
  failed=1
fi
[ "$failed" = 0 ] && echo "the same $(wc -l <"$d/game1") game lines in both runs"
exit "$failed"
