#!/usr/bin/env bash
# Runs a command with the master-server and game-server stand-in listening on 127.0.0.1: the command gets
# ORVITH_MASTER_SERVER ("127.0.0.1:<master port>"); the stand-in stops when the command ends. The stand-in
# gets the words of ORVITH_STANDIN_ARGS as its arguments (for example "--game-speed 4"), and with
# ORVITH_CLOCK_FILE set "--clock" with that file (its games then follow a --fast client's stepped clock).
# Usage: with_login_standin.sh STANDIN_PROGRAM COMMAND [ARGS...]
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: $0 STANDIN_PROGRAM COMMAND [ARGS...]" >&2; exit 2; }
program=$1
shift
# The stand-in is a program of its own: a sanitizer runtime preloaded for the command is not for it.
read -r -a standin_args <<<"${ORVITH_STANDIN_ARGS:-}"
if [ -n "${ORVITH_CLOCK_FILE:-}" ]; then standin_args+=(--clock "$ORVITH_CLOCK_FILE"); fi
coproc STANDIN { unset LD_PRELOAD; exec "$program" ${standin_args[@]+"${standin_args[@]}"}; }
standin_pid=$STANDIN_PID
cleanup() {
  kill "$standin_pid" 2>/dev/null || true
  wait "$standin_pid" 2>/dev/null || true
}
trap cleanup EXIT
read -r _ master_port _ _ <&"${STANDIN[0]}" || { echo "the login stand-in did not start" >&2; exit 1; }
export ORVITH_MASTER_SERVER="127.0.0.1:$master_port"
"$@"
