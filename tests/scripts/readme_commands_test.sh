#!/usr/bin/env bash
# Runs one command of the README as written (from the checkout, on a build's programs as they are) and checks
# that it shows what the README's comment says, in one stream on stdout (nothing on stderr) and without the
# lines that only --verbose adds (Java calls, the stand-in's message ids, the library's detail lines); with the
# key "listed", checks that every scripts/run command of the README has its row below and every row's command
# stands in the README.
# Usage: readme_commands_test.sh SOURCE_DIR BUILD_DIR KEY
# The run's writable folder, temporary files and pictures go into a folder of its own, removed at the end.
set -u
source_dir=$1
build_dir=$2
key=$3
readme="$source_dir/README.md"
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# key | the command as the README writes it | exit status | expressions the output holds, in order (grep -E over
# the whole output as one line; ";" between them) | a file the run leaves in DIR (a glob) or -
rows=$(cat <<'ROWS'
default|scripts/run|0|scene SCENE_LOGIN;scene SCENE_LOBBY;until SCENE_LOBBY: 60 more frames;done: |-
screenshot|scripts/run --screenshot DIR|0|scene SCENE_LOBBY;until SCENE_LOBBY: 60 more frames;done: |frame-*.png
until|scripts/run --until SCENE_LOBBY|0|scene SCENE_LOBBY;until SCENE_LOBBY: 60 more frames;done: |-
verbose|scripts/run --verbose|0|java  ;cPatchScene: state ;stand-in: master 4001 [(];scene SCENE_LOBBY;until SCENE_LOBBY: 60 more frames;done: |-
help|scripts/run --help|0|--road ROAD;--fault close-after N;--fresh;--frames N;--until SCENE|-
timings|scripts/run --timings|0|scene SCENE_LOBBY;timings: scene SCENE_PATCH started at [0-9]+ ms;timings: scene SCENE_LOBBY started at [0-9]+ ms;timings: package check [0-9]+ ms, .*program [0-9]+ ms, total [0-9]+ ms|-
quick|scripts/run --road quick --fast --frames 15000 --until 'SCENE_LOBBY#2'|0|scene SCENE_INGAME;pause;resume;\[INGAME\] Game over : ;scene SCENE_GAMERESULT;\[RESULT\] Place [1-4] of 4, .* : Score -?[1-9][0-9,]*, Gold [1-9][0-9,]*, Exp [1-9][0-9,]*, OK = shown;scene SCENE_LOBBY;until SCENE_LOBBY#2: 60 more frames;done: |-
story|scripts/run --road story --fast --frames 30000 --until SCENE_GAMERESULT|0|scene SCENE_STORYMODE;scene SCENE_INGAME;pause;resume;\[STORY\] Game over : ;\[STORY\] Result popup : [A-Za-z_]+, Stage = [0-9]+, shown;scene SCENE_GAMERESULT;until SCENE_GAMERESULT: 60 more frames;done: |-
fault|scripts/run --road quick --fast --fault close-after 30 --frames 20000 --until 'SCENE_LOBBY#3'|0|closed mid-game after 30 game packets;tap   SCENE_INGAME at 640,460;scene SCENE_LOBBY;\[INGAME\] HUD : ;\[INGAME\] Game over : ;\[RESULT\] Place [1-4] of 4, .*OK = shown;until SCENE_LOBBY#3: 60 more frames;done: |-
every|scripts/run --screenshot DIR --every 30|0|scene SCENE_LOBBY;done: |frames.txt
ROWS
)

# The scripts/run commands of the README's code blocks (indented by four spaces), without their comments (from
# the first " #" on).
readme_commands() {
  awk '/^    scripts\/run( |$)/ { line = substr($0, 5); at = index(line, " #"); if (at) line = substr(line, 1, at - 1);
                                   sub(/ +$/, "", line); print line }' "$readme"
}

if [ "$key" = listed ]; then
  mapfile -t commands < <(readme_commands)
  [ ${#commands[@]} -gt 0 ] || fail "no scripts/run command found in $readme"
  for command in "${commands[@]}"; do
    grep -qF -- "|$command|" <<<"$rows" || fail "the README's command '$command' has no row in $0"
  done
  while IFS='|' read -r _ command _; do
    printf '%s\n' "${commands[@]}" | grep -qxF -- "$command" || fail "the row's command '$command' is not in the README"
  done <<<"$rows"
  exit $failed
fi

row=$(grep "^$key|" <<<"$rows") || { echo "FAIL: no row $key"; exit 1; }
IFS='|' read -r _ command status expressions leaves <<<"$row"
readme_commands | grep -qxF -- "$command" || fail "the README does not hold '$command'"
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tmp" "$work/dir"
line=${command//DIR/$work/dir}
cd "$source_dir" || exit 1
TMPDIR=$work/tmp ORVITH_RUN_BUILD=$build_dir ORVITH_RUN_PREBUILT=1 ORVITH_RUN_WRITABLE=$work/writable \
  env -u ORVITH_WRITABLE_DIR -u ORVITH_CLOCK_FILE -u ORVITH_VERBOSE bash -c "$line" </dev/null >"$work/out" 2>"$work/err"
got=$?
cat "$work/out" "$work/err"
[ "$got" = "$status" ] || fail "'$command': exit status $got, expected $status"
[ -s "$work/err" ] && fail "'$command' wrote to stderr: its log is one stream on stdout"
# The lines that only --verbose adds.
verbose_only='^(java  |stand-in: (master|game) [0-9]+ [(]|stand-in: game sent |cPatchScene: state |KZResult State: )'
if [ "$key" != verbose ] && grep -qE -- "$verbose_only" "$work/out"; then
  fail "'$command': lines that only --verbose adds: $(grep -E -m 3 -- "$verbose_only" "$work/out" | tr '\n' ' ')"
fi
# The output as one line: the expressions follow one another over line ends.
flat=$(tr '\n' '\001' <"$work/out")
pattern=""
IFS=';' read -r -a parts <<<"$expressions"
for part in "${parts[@]}"; do
  pattern="$pattern${pattern:+.*}$part"
  grep -qE -- "$pattern" <<<"$flat" || { fail "'$command': no '$part' (after the ones before it)"; break; }
done
if [ "$leaves" != - ]; then
  compgen -G "$work/dir/$leaves" >/dev/null || fail "'$command': nothing like $leaves in DIR"
fi
# Nothing of the run is left outside its own folder.
[ -z "$(ls -A "$work/tmp")" ] || fail "'$command' left files in its temporary folder: $(ls -A "$work/tmp")"
exit $failed
