#!/usr/bin/env bash
# Tests of scripts/run's options without a build: --dry-run prints the stand-in's and the desktop activity's
# arguments, --help the options, and a bad option (the script's or the activity's) ends with status 2 and a
# line saying why, before anything is built.
# Usage: run_test.sh SCRIPTS_RUN
set -u
run=$1
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# name | environment (NAME=VALUE or -) | arguments | the stand-in's line | what the activity's line ends with
while IFS='|' read -r name env args standin activity_end; do
  [ -n "$name" ] || continue
  envs=()
  [ "$env" = - ] || envs=("$env")
  # shellcheck disable=SC2086
  out=$(env -u ORVITH_STANDIN_ARGS ${envs[@]+"${envs[@]}"} "$run" --dry-run $args 2>&1 </dev/null) || { fail "$name: status $?: $out"; continue; }
  got_standin=$(sed -n 's/^stand-in: //p' <<<"$out")
  got_activity=$(sed -n 's/^activity: //p' <<<"$out")
  [ "$got_standin" = "$standin" ] || fail "$name: stand-in '$got_standin', expected '$standin'"
  [[ "$got_activity" == *"$activity_end" ]] || fail "$name: activity '$got_activity' does not end with '$activity_end'"
  [[ "$got_activity" == "--tap SCENE_LOGIN:640,535"* ]] || fail "$name: the login tap comes first: '$got_activity'"
done <<'ROWS'
the lobby road has no stand-in options|-|--frames 90||--frames 90
without frames or an end the run ends in the lobby|-|||--tap SCENE_LOGIN:640,535 --until SCENE_LOBBY
the quick road alone plays its game to the lobby after it, paused in the game|-|--road quick|--game-speed 2 --turns 10|--tap SCENE_GAMERESULT:640,560 --frames 15000 --until SCENE_LOBBY#2 --pause SCENE_INGAME@600
the story road alone plays its game to the result|-|--road story||--tap SCENE_INGAME:640,540@1900 --frames 30000 --until SCENE_GAMERESULT --pause SCENE_INGAME@600
a pause of one's own stays|-|--road quick --pause off|--game-speed 2 --turns 10|--tap SCENE_GAMERESULT:640,560 --pause off --frames 15000 --until SCENE_LOBBY#2
turns and seed follow the road's (the later wins)|-|--road quick --turns 4 --seed 7 --frames 10|--game-speed 2 --turns 10 --turns 4 --seed 7|--tap SCENE_GAMERESULT:640,560 --frames 10 --pause SCENE_INGAME@600
a close keeps the road and adds the disconnect box's OK, only on a button|-|--road quick --fault close-after 30 --fast --until SCENE_LOBBY#3|--game-speed 2 --turns 10 --close-after 30|--tap SCENE_GAMERESULT:640,560 --tap SCENE_INGAME:640,460! --fast --until SCENE_LOBBY#3 --frames 15000 --pause SCENE_INGAME@600
a close of every game|-|--road quick --fault close-every 30 --frames 10|--game-speed 2 --turns 10 --close-every 30|--tap SCENE_INGAME:640,460! --frames 10 --pause SCENE_INGAME@600
a late turn holds a minute by default|-|--road quick --fault late-turn 2 --frames 10|--game-speed 2 --turns 10 --late-turn 2 --late-ms 60000|--tap SCENE_GAMERESULT:640,560 --frames 10 --pause SCENE_INGAME@600
a late turn for another time|-|--road quick --fault late-turn 3 --late-ms 5000 --until SCENE_GAMERESULT|--game-speed 2 --turns 10 --late-turn 3 --late-ms 5000|--tap SCENE_GAMERESULT:640,560 --until SCENE_GAMERESULT --frames 15000 --pause SCENE_INGAME@600
ORVITH_STANDIN_ARGS adds to the road's, last|ORVITH_STANDIN_ARGS=--trace 1 --turns 3|--road quick --seed 2 --frames 10|--game-speed 2 --turns 10 --seed 2 --trace 1 --turns 3|--tap SCENE_GAMERESULT:640,560 --frames 10 --pause SCENE_INGAME@600
the story road's taps and the activity's options|-|--road story --fast --frames 30000 --until SCENE_GAMERESULT||--tap SCENE_INGAME:640,540@1900 --fast --frames 30000 --until SCENE_GAMERESULT --pause SCENE_INGAME@600
a master server of one's own, by name or address, has no stand-in|-|--master game-1.example:4000 --frames 5|none (master server game-1.example:4000)|--frames 5
a master server of one's own, by name or address, has no stand-in|-|--master 10.0.0.255:1|none (master server 10.0.0.255:1)|--until SCENE_LOBBY
a tap of one's own, in its three forms|-|--tap SCENE_LOBBY:10,20 --tap SCENE_LOBBY:1.5,2.5@30 --tap SCENE_LOBBY:10,20<5! --frames 1||--tap SCENE_LOBBY:10,20 --tap SCENE_LOBBY:1.5,2.5@30 --tap SCENE_LOBBY:10,20<5! --frames 1
ROWS

# arguments | a word of the line saying why. Run without --dry-run on programs that do not exist: an option
# that got past the checks would fail otherwise (status 1), and nothing is built.
nowhere=$(mktemp -d) || exit 1
trap 'rm -rf "$nowhere"' EXIT
while IFS='|' read -r args why; do
  [ -n "$args" ] || continue
  # shellcheck disable=SC2086
  out=$(ORVITH_RUN_PREBUILT=1 ORVITH_RUN_BUILD=$nowhere/build ORVITH_RUN_WRITABLE=$nowhere/writable "$run" $args 2>&1 </dev/null)
  status=$?
  [ "$status" = 2 ] || fail "'$args': status $status, expected 2"
  [[ "$out" == *"$why"* ]] || fail "'$args': '$out' does not say '$why'"
  [ "$(wc -l <<<"$out")" = 1 ] || fail "'$args': more than one line: '$out'"
done <<'ROWS'
--turns many|--turns needs a number
--turns 0|--turns needs a number from 1 to 100
--turns 101|--turns needs a number from 1 to 100
--seed 4294967296|--seed needs a number from 0 to 4294967295
--bogus|unknown option --bogus
--lib /tmp/other.so|unknown option --lib
--frames abc|--frames needs a number
--frames|--frames needs a number
--frames -5|--frames needs a number
--until SCENE_LOBY|--until: no scene SCENE_LOBY (the scenes: SCENE_NONE SCENE_INTRO
--until SCENE_LOBBY#0|--until needs a scene (SCENE or SCENE#N, N from 1)
--until|--until needs a scene
--tap SCENE_LOBBY:1280,10|lies outside the 1280 x 720 frame
--tap SCENE_LOBBY:10|--tap needs SCENE:X,Y
--tap SCENE_LOBI:10,10|--tap: no scene SCENE_LOBI
--road quick --fault late-turn 0|--fault late-turn needs a number from 1 to 65535
--road quick --fault late-turn 2 --late-ms 70000|--late-ms needs a number from 0 to 65535
--seed|--seed needs a number
--road quick --fault bogus 1|unknown fault bogus
--road quick --fault close-after|--fault needs
--fault close-after 30|--fault goes with --road quick
--road story --fault late-turn 2|--fault goes with --road quick
--road quick --fault close-after 3 --fault late-turn 2|one --fault a run
--road quick --late-ms 500|--late-ms goes with --fault late-turn
--road nowhere|unknown road nowhere
--every 10|--every goes with --screenshot
--master 127.0.0.1:1 --road quick --turns 3|not with --master
--master foo|--master needs HOST:PORT
--master 127.0.0.1|--master needs HOST:PORT
--master -host:80|--master needs HOST:PORT
--master 127.0.0.1:0|--master: the port must be 1 to 65535
--master 127.0.0.1:65536|--master: the port must be 1 to 65535
--master 300.0.0.1:80|--master: not an IPv4 address: 300.0.0.1
--master 1.2.3:80|--master: not an IPv4 address: 1.2.3
ROWS

# --help: the script's own options and the activity's, status 0.
help=$("$run" --help 2>&1) || fail "--help: status $?"
for option in --road --turns --seed "--fault close-after N" "--fault close-every N" "--fault late-turn N" --late-ms \
  --master --screenshot --every --fresh --timings --dry-run --frames --fast --until --tap --pause; do
  grep -q -- "^  $option" <<<"$help" || fail "--help does not list $option"
done
exit $failed
