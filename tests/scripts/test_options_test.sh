#!/usr/bin/env bash
# scripts/test checks its options before anything is installed, configured or built: a mistake ends it with one
# line saying why and status 2, at once (its build folder, named by ORVITH_TEST_BUILD, is never made); --help
# lists the options. (The check of a selection against the configured tests is not run here: it configures.)
# Usage: test_options_test.sh SCRIPTS_TEST
set -u
script=$1
failed=0
fail() { echo "FAIL: $*"; failed=1; }
nowhere=$(mktemp -d) || exit 1
trap 'rm -rf "$nowhere"' EXIT

# environment (NAME=VALUE or -) | arguments | a word of the line saying why
while IFS='|' read -r env args why; do
  [ -n "$args$env" ] || continue
  envs=()
  [ "$env" = - ] || envs=("$env")
  # shellcheck disable=SC2086
  out=$(env ORVITH_TEST_BUILD="$nowhere/build" ${envs[@]+"${envs[@]}"} "$script" $args 2>&1 </dev/null)
  status=$?
  [ "$status" = 2 ] || fail "'$env $args': status $status, expected 2"
  [[ "$out" == *"$why"* ]] || fail "'$env $args': '$out' does not say '$why'"
  [ "$(wc -l <<<"$out")" = 1 ] || fail "'$env $args': more than one line: '$out'"
  [ ! -e "$nowhere/build" ] || fail "'$env $args': the build folder was made"
done <<'ROWS'
-|--bogus|unknown option --bogus
-|-R|-R needs a regular expression
-|-R a(|-R: not a regular expression: a(
-|-E|-E needs a regular expression
-|-j x|-j needs a number above 0
-|-j0|-j needs a number above 0
-|--repeat 3|--repeat needs until-fail:N
-|--timeout|--timeout needs a number
-|-R test_net --verbose-ish|unknown option --verbose-ish
ORVITH_SANITIZE=address|-R test_net|ORVITH_SANITIZE must be ON or thread (got address)
ORVITH_BENCH=yes|-R test_net|ORVITH_BENCH must be ON or OFF (got yes)
ORVITH_JOBS=many|-R test_net|ORVITH_JOBS needs a number above 0
ROWS

help=$("$script" --help 2>&1) || fail "--help: status $?"
for option in "-R REGEX" "-j N" "-N" "--repeat" "ORVITH_TEST_FILTER"; do
  grep -qF -- "$option" <<<"$help" || fail "--help does not name $option"
done
[ "$failed" = 0 ] && echo "every bad option ends scripts/test before the build"
exit $failed
