#!/usr/bin/env bash
# One seed gives one game: runs a road of the desktop run twice with the same seed (ORVITH_SEED and the
# stand-in's, as the caller sets them) and compares the game's log lines of the two runs ("[INGAME] ...",
# "[STORY] ...", "[RESULT] ...": HUDs, throws, payments, the game's end, the result). Prints the lines of the
# first run; "FAIL: ..." with their difference when the runs differ, fail or tell no game.
# With ORVITH_TEST_SLOW_SECOND=MS the second run's stand-in answers each request MS of wall time late (its
# --answer-delay-ms): a --fast run plays the same game against a slow server.
# With ORVITH_TEST_LAST_PICTURE=SCENE each run also writes every 10th frame of each scene as a picture, as
# scripts/pictures does (ORVITH_SCREENSHOT_DIR, ORVITH_SCREENSHOT_EVERY), and the last pictures of SCENE of the
# two runs must be the same.
# Usage: same_seed_test.sh LEFT_OUT COMMAND [ARGS...]  (LEFT_OUT and COMMAND as road_run.sh takes them)
set -u
here=$(cd "$(dirname "$0")" && pwd)
d=$(mktemp -d) || exit 1
trap 'rm -rf "$d"' EXIT
failed=0
for run in 1 2; do
  if [ -n "${ORVITH_TEST_LAST_PICTURE:-}" ]; then
    mkdir "$d/shots$run"
    export ORVITH_SCREENSHOT_DIR=$d/shots$run ORVITH_SCREENSHOT_EVERY=10
  fi
  if [ "$run" = 2 ] && [ -n "${ORVITH_TEST_SLOW_SECOND:-}" ]; then
    export ORVITH_STANDIN_ARGS="${ORVITH_STANDIN_ARGS:-} --answer-delay-ms $ORVITH_TEST_SLOW_SECOND"
  fi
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
if [ -n "${ORVITH_TEST_LAST_PICTURE:-}" ]; then
  # (frames.txt: a line a picture, its file and its scene; the frame numbers may differ, as the scenes before the
  # game may take a few frames more or less.)
  scene=$ORVITH_TEST_LAST_PICTURE
  pictures=()
  for run in 1 2; do
    pictures+=("$(awk -v scene="$scene" '{ file = $1; sub(/^[^ ]+ /, "") } $0 == scene { last = file } END { print last }' \
      "$d/shots$run/frames.txt" 2>/dev/null)")
  done
  if [ -z "${pictures[0]}" ] || [ -z "${pictures[1]}" ]; then
    echo "FAIL: a run wrote no picture of $scene: '${pictures[0]}' and '${pictures[1]}'"
    failed=1
  elif ! cmp -s "$d/shots1/${pictures[0]}" "$d/shots2/${pictures[1]}"; then
    echo "FAIL: the runs' last pictures of $scene differ (${pictures[0]} and ${pictures[1]})"
    failed=1
  else
    echo "the same last picture of $scene in both runs"
  fi
fi
[ "$failed" = 0 ] && echo "the same $(wc -l <"$d/game1") game lines in both runs"
exit "$failed"
