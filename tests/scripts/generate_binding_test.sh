#!/usr/bin/env bash
# scripts/generate_binding and its cache: the first generation of a package writes the binding and keeps it in the
# cache (a line with its time); the next one with the same inputs takes the same bytes from the cache, also into
# another folder; a changed package file is generated again; a package that does not parse fails and is not
# kept. The cache and the outputs are folders of the test's own, removed at the end.
# Usage: generate_binding_test.sh GENERATE_BINDING TOLUA HOOK PACKAGE
set -u
script=$1
tolua=$2
hook=$3
package=$4
failed=0
fail() { echo "FAIL: $*"; failed=1; }
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/package"
cp "$(dirname "$package")"/*.pkg "$work/package/"
pkg=$work/package/$(basename "$package")
export ORVITH_BINDING_CACHE=$work/cache
# generate OUTPUT_FOLDER: the sample's binding in two parts into that folder; its lines in $work/line.
generate() { "$script" "$tolua" "$hook" Sample 2 "$pkg" "$1/lua_Sample_generated.cpp" >"$work/line" 2>&1; }
outputs="lua_Sample_generated.cpp lua_Sample_generated_part1.cpp lua_Sample_generated_part2.cpp"

generate "$work/first" || fail "the first generation ended with status $?: $(cat "$work/line")"
grep -q '^binding Sample: generated in [0-9.]* s$' "$work/line" || fail "the first generation says: $(cat "$work/line")"
for file in $outputs; do [ -s "$work/first/$file" ] || fail "the first generation wrote no $file"; done
[ "$(find "$work/cache" -name done | wc -l)" = 1 ] || fail "the cache does not hold one binding: $(ls -R "$work/cache")"

generate "$work/second" || fail "the second generation ended with status $?: $(cat "$work/line")"
grep -q '^binding Sample: taken from the binding cache' "$work/line" || fail "the same inputs again: $(cat "$work/line")"
for file in $outputs; do cmp -s "$work/first/$file" "$work/second/$file" || fail "$file from the cache differs"; done

echo "// a changed package file" >>"$pkg"
generate "$work/third" || fail "the third generation ended with status $?: $(cat "$work/line")"
grep -q '^binding Sample: generated in' "$work/line" || fail "a changed package file was not generated again: $(cat "$work/line")"
[ "$(find "$work/cache" -name done | wc -l)" = 2 ] || fail "the cache does not hold both bindings"

# A package that does not parse fails (the generator itself answers 0) and is not kept.
echo "class Broken { int x(; };" >>"$pkg"
generate "$work/broken" && fail "a package that does not parse: status 0: $(cat "$work/line")"
[ "$(find "$work/cache" -name done | wc -l)" = 2 ] || fail "a failed generation was kept in the cache"
sed -i '$d' "$pkg"

ORVITH_BINDING_CACHE=off generate "$work/fourth" || fail "without the cache: status $?"
grep -q '^binding Sample: generated in' "$work/line" || fail "ORVITH_BINDING_CACHE=off took it from a cache: $(cat "$work/line")"
[ "$failed" = 0 ] && echo "the binding is generated once per set of inputs and taken from the cache after"
exit $failed
