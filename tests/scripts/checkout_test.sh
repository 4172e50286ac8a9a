#!/usr/bin/env bash
# The tests leave nothing in the checkout outside the build folder: "snapshot" (the first test of a run) notes the
# paths git shows as untracked or ignored, "check" (the last) fails on each path that was not there before,
# unless it lies in the build folder. Outside a git checkout both pass with a line saying so.
# Usage: checkout_test.sh snapshot|check SOURCE_DIR BUILD_DIR
set -u
mode=$1
source_dir=$2
build_dir=$3
noted=$build_dir/checkout-paths.txt
paths() { git -C "$source_dir" status --porcelain --ignored 2>/dev/null | sed 's/^...//'; }
if ! git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "$source_dir is no git checkout: nothing to compare"
  exit 0
fi
# The build folder as git names it (when it lies in the checkout).
inside=$(realpath -m --relative-to="$(git -C "$source_dir" rev-parse --show-toplevel)" "$build_dir")
case $inside in ../*) inside="" ;; esac
if [ "$mode" = snapshot ]; then
  paths >"$noted"
  echo "$(wc -l <"$noted") untracked or ignored paths before the tests"
  exit 0
fi
[ -f "$noted" ] || { echo "FAIL: no snapshot $noted (the first test of the run did not run)"; exit 1; }
failed=0
while IFS= read -r path; do
  [ -n "$inside" ] && { [ "${path%/}" = "$inside" ] || [[ "$path" == "$inside"/* ]]; } && continue
  grep -qxF -- "$path" "$noted" && continue
  echo "FAIL: the tests left $path in the checkout"
  failed=1
done < <(paths)
[ "$failed" = 0 ] && echo "the tests left nothing in the checkout outside $build_dir"
exit $failed
