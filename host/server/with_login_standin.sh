#!/usr/bin/env bash
# Runs a command with the master-server and game-server stand-in listening on 127.0.0.1; the stand-in stops when
# the command ends. The command starts beside the stand-in, not after it: it gets ORVITH_MASTER_SERVER_FD, a file
# descriptor whose one line is "127.0.0.1:<master port>" once the stand-in listens (nothing when it did not
# start). host/webconfig/with_config_server.sh, the command of every desktop run, reads it while its own server
# starts and passes ORVITH_MASTER_SERVER on to its command. The stand-in gets the words of ORVITH_STANDIN_ARGS
# as its arguments (for example "--game-speed 4"), and with ORVITH_CLOCK_FILE set "--clock" with that file (its
# games then follow a --fast client's stepped clock).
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
# The stand-in's line "master <port> game <port>" becomes the master's address on a pipe of its own (a subshell
# that ends after the line, or at once when the stand-in ends without one).
exec {master}< <(read -r _ port _ _ <&"${STANDIN[0]}" && echo "127.0.0.1:$port")
ORVITH_MASTER_SERVER_FD=$master "$@"
