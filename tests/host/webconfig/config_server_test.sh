#!/usr/bin/env bash
# The configuration server stand-in: servers started together on an empty certificate folder make one set of
# certificates and each answers over TLS verified by the authority it told (two sets made at once left a server
# with the other's authority), and the port is told at once, the request after it answered. A server told its
# master server on its input (--master-on-input) names it, also to a request that came before the line, and names
# the fallback when its input ends without one.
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
# server_state PORT AUTHORITY FIELD: the server state's FIELD (of its first server when not a top-level one),
# after a line "sent" once the request went out.
server_state() {
  "$python" -I -c '
import http.client, json, ssl, sys
context = ssl.create_default_context(cafile=sys.argv[2])
connection = http.client.HTTPSConnection("127.0.0.1", int(sys.argv[1]), context=context, timeout=60)
connection.request("GET", "/zone.ServerState.json")
print("sent", flush=True)
state = json.load(connection.getresponse())
print(state.get(sys.argv[3], state["ServerList"][0].get(sys.argv[3])))
' "$@" 2>&1
}
for i in 1 2 3 4; do
  "$python" -I "$server" "$work/web$i" "$work/certs" >"$work/line$i" &
  pids+=($!)
done
for i in 1 2 3 4; do
  for _ in $(seq 600); do [ -s "$work/line$i" ] && break; sleep 0.05; done
  read -r word port authority <"$work/line$i" || { fail "server $i told no port"; continue; }
  [ "$word" = PORT ] || { fail "server $i: '$word $port $authority'"; continue; }
  answer=$(server_state "$port" "$authority" AllServerState) ||
    { fail "server $i did not answer over TLS: $answer"; continue; }
  [ "$answer" = "sent"$'\n'"on" ] || fail "server $i answered '$answer'"
done
[ "$(ls "$work/certs" | grep -c -v '^lock$')" = 1 ] || fail "more than one set: $(ls "$work/certs")"
# Told on its input: the line is written once the request went out (its answer waits for it); an input that
# ends without a line leaves the fallback.
for told in "127.0.0.1:4321 4321" "- 9000"; do
  read -r line want <<<"$told"
  coproc SERVER {
    ORVITH_MASTER_SERVER=127.0.0.1:1 exec "$python" -I "$server" --master-on-input "$work/web" "$work/certs"
  }
  pids+=("$SERVER_PID")
  read -r _ port authority <&"${SERVER[0]}" || { fail "the told server told no port"; continue; }
  exec {answer}< <(server_state "$port" "$authority" MasterPort)
  read -r sent <&"$answer"
  if [ "$line" != - ]; then echo "$line" >&"${SERVER[1]}"; fi
  exec {SERVER[1]}>&-
  read -r got <&"$answer"
  exec {answer}<&-
  [ "$sent $got" = "sent $want" ] || fail "told '$line': the master port is '$sent $got', not $want"
  kill "$SERVER_PID"
  wait "$SERVER_PID" 2>/dev/null
done
exit $failed
