#!/usr/bin/env bash
# Another seed, another game: runs a road of the desktop run once per seed of ORVITH_TEST_SEEDS (side by side),
# each with that seed as the client's (ORVITH_SEED) and the stand-in's (its --seed, after the words of
# ORVITH_STANDIN_ARGS), and compares the game's log lines of the runs ("[INGAME] ...", "[STORY] ...",
# "[RESULT] ..."). Prints each run's game-over line; "FAIL: ..." when a run fails or tells no game over, or when
# two seeds played the same game.
# Usage: seeds_test.sh LEFT_OUT COMMAND [ARGS...]  (LEFT_OUT and COMMAND as road_run.sh takes them)
set -u
here=$(cd "$(dirname "$0")" && pwd)
read -r -a seeds <<<"${ORVITH_TEST_SEEDS:-}"
[ ${#seeds[@]} -ge 2 ] || { echo "FAIL: ORVITH_TEST_SEEDS names fewer than two seeds"; exit 1; }
d=$(mktemp -d) || exit 1
trap 'rm -rf "$d"' EXIT
pids=()
for seed in "${seeds[@]}"; do
  ORVITH_SEED=$seed ORVITH_STANDIN_ARGS="${ORVITH_STANDIN_ARGS:-} --seed $seed" \
    "$here/road_run.sh" "$@" >"$d/out$seed" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!seeds[@]}"; do
  seed=${seeds[$i]}
  wait "${pids[$i]}" || { echo "FAIL: the run of seed $seed ended with status $?"; cat "$d/out$seed"; failed=1; }
  grep -E '^\[(INGAME|STORY|RESULT)\] ' "$d/out$seed" >"$d/game$seed"
  over=$(grep -m 1 'Game over : ' "$d/game$seed") || { echo "FAIL: the run of seed $seed tells no game over"; failed=1; }
  echo "seed $seed: ${over:-}"
done
games=$(for seed in "${seeds[@]}"; do md5sum <"$d/game$seed"; done | sort -u | wc -l)
if [ "$games" != "${#seeds[@]}" ]; then
  echo "FAIL: ${#seeds[@]} seeds played only $games different games"
  failed=1
fi
[ "$failed" = 0 ] && echo "${#seeds[@]} seeds, ${#seeds[@]} different games"
exit "$failed"
