#!/usr/bin/env bash
# The configuration server stand-in: servers started together on an empty certificate folder make one set of
# certificates and each answers over TLS verified by the authority it told (two sets made at once left a server
# with the other's authority), and the port is told at once, the request after it answered.
# Usage: config_server_test.sh CONFIG_SERVER_PY
set -u
server=$1
python=/usr/bin/python3
[ -x "$python" ] || python=python3
failed=0
fail() { echo "FAIL: $*"; failed=1; }
work=$(mktemp -d) || exit 1
pids=()
trap 'kill ${pids[@]+"${pids[@]}"} 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
for i in 1 2 3 4; do
  "$python" -I "$server" "$work/web$i" "$work/certs" >"$work/line$i" &
  pids+=($!)
done
for i in 1 2 3 4; do
  for _ in $(seq 600); do [ -s "$work/line$i" ] && break; sleep 0.05; done
  read -r word port authority <"$work/line$i" || { fail "server $i told no port"; continue; }
  [ "$word" = PORT ] || { fail "server $i: '$word $port $authority'"; continue; }
  answer=$("$python" -I -c '
import json, ssl, sys, urllib.request
context = ssl.create_default_context(cafile=sys.argv[2])
with urllib.request.urlopen("https://127.0.0.1:%s/zone.ServerState.json" % sys.argv[1], context=context, timeout=20) as reply:
    print(json.load(reply)["AllServerState"])
' "$port" "$authority" 2>&1) || { fail "server $i did not answer over TLS: $answer"; continue; }
  [ "$answer" = on ] || fail "server $i answered '$answer'"
done
[ "$(ls "$work/certs" | grep -c -v '^lock$')" = 1 ] || fail "more than one set: $(ls "$work/certs")"
exit $failed
