#!/usr/bin/env bash
# host/package/make_screens.py writes the package's files again, byte for byte, into a folder of its own: the
# package's authored screens, font and tables are the script's output (a change of the script comes with the
# files it writes, and nothing in them varies between runs). The folder is removed.
# Usage: make_screens_test.sh PYTHON PACKAGE
set -u
python=$1
package=$2
d=$(mktemp -d) || exit 1
trap 'rm -rf "$d"' EXIT
"$python" "$package/make_screens.py" "$d" || { echo "FAIL: make_screens.py ended with status $?"; exit 1; }
failed=0
for folder in spr charspr font Data; do
  if ! out=$(diff -rq "$package/$folder" "$d/$folder" 2>&1); then
    echo "FAIL: $folder differs from what make_screens.py writes:"
    echo "$out"
    failed=1
  fi
done
[ "$failed" = 0 ] && echo "PASS: the package is what make_screens.py writes"
exit "$failed"
