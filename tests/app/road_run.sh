#!/usr/bin/env bash
# Runs one road of the desktop run for a test: COMMAND with its own temporary folder (TMPDIR, the writable
# folder, and the clock file when ORVITH_CLOCK_FILE is set), its output printed whole; then fails (status 1) when
# a screen opened an authored file that the package neither holds nor lists as left out (LEFT_OUT: one file a
# line, "#" lines are comments), naming each. The folder is removed.
# Usage: road_run.sh LEFT_OUT COMMAND [ARGS...]
set -u
left_out=$1
shift
d=$(mktemp -d) || exit 1
trap 'rm -rf "$d"' EXIT
if [ -n "${ORVITH_CLOCK_FILE:-}" ]; then export ORVITH_CLOCK_FILE=$d/clock; fi
TMPDIR=$d ORVITH_WRITABLE_DIR=$d/writable "$@" >"$d/out" 2>&1 </dev/null
rc=$?
cat "$d/out"
missing=$(sed -n 's/.*: no file "\([^"]*\)"$/\1/p' "$d/out" | sort -u | grep -vxF -f <(grep -v '^#' "$left_out") || true)
if [ -n "$missing" ]; then
  for file in $missing; do echo "FAIL: the package lacks \"$file\", which a screen opened"; done
  [ "$rc" != 0 ] || rc=1
fi
exit "$rc"
