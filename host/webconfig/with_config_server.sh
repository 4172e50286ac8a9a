#!/usr/bin/env bash
# Runs a command with the configuration web server stand-in listening on 127.0.0.1: the command gets
# ORVITH_CONFIG_BASE_URL and ORVITH_CONFIG_CA_FILE; the server (and the folder of its own certificates) goes when
# the command ends. With ORVITH_CONFIG_CERT_DIR set, the server's certificates are made once in that folder and
# kept there (scripts/run keeps them in its build folder); without it each start makes its own.
# The server answers with the master server of ORVITH_MASTER_SERVER ("host:port"). With ORVITH_MASTER_SERVER_FD
# set (host/server/with_login_standin.sh's pipe), the master's address is that descriptor's line instead: the
# server starts before it is known and is told it on its input, and the command gets it as ORVITH_MASTER_SERVER.
# With ORVITH_SETTINGS_ON_INPUT=1 the command (the desktop activity) starts at once, beside the servers, and gets
# those three settings on its input once both listen (lines NAME=VALUE, then an empty line).
# With ORVITH_PROGRAM_START_FILE set, the wall clock's milliseconds when the command starts (with
# ORVITH_SETTINGS_ON_INPUT, when its settings go out) are written there.
# Usage: with_config_server.sh COMMAND [ARGS...]
set -euo pipefail
# (the folder as given: the script changes no folder, and a subshell for its absolute name costs a fork)
case $0 in */*) here=${0%/*} ;; *) here=. ;; esac
# Debian's python3 (scripts/deps.sh's package) when it is there: it starts at once, where a version manager's
# wrapper first in PATH can take a good part of a second. -I: no user site or PYTHON* settings.
python=/usr/bin/python3
[ -x "$python" ] || python=python3
web=""
if [ -n "${ORVITH_CONFIG_CERT_DIR:-}" ]; then
  # The kept certificates' folder is the server's folder too (it writes nothing else there).
  folders=("$ORVITH_CONFIG_CERT_DIR" "$ORVITH_CONFIG_CERT_DIR")
else
  web=$(mktemp -d)
  folders=("$web")
fi
told=()
if [ -n "${ORVITH_MASTER_SERVER_FD:-}" ]; then told=(--master-on-input); fi
# -S: the server needs nothing beyond the standard library, so the site module (a few ms) is not loaded.
coproc WEB { exec "$python" -I -S "$here/config_server.py" ${told[@]+"${told[@]}"} "${folders[@]}"; }
web_pid=$WEB_PID
program_pid=""
told_program=0
cleanup() {
  # A program still waiting for its settings ends with the script.
  if [ -n "$program_pid" ] && [ "$told_program" = 0 ]; then
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
  fi
  kill "$web_pid" 2>/dev/null || true
  wait "$web_pid" 2>/dev/null || true
  if [ -n "$web" ]; then rm -rf "$web"; fi
}
trap cleanup EXIT
if [ "${ORVITH_SETTINGS_ON_INPUT:-}" = 1 ]; then
  exec {settings}> >(unset ORVITH_MASTER_SERVER_FD ORVITH_PROGRAM_START_FILE; exec "$@")
  program_pid=$!
fi
if [ -n "${ORVITH_MASTER_SERVER_FD:-}" ]; then
  # (bounded: the login stand-in listens within a second or ends, which ends its line too)
  read -r -t 60 ORVITH_MASTER_SERVER <&"$ORVITH_MASTER_SERVER_FD" && [ -n "$ORVITH_MASTER_SERVER" ] ||
    { echo "the login stand-in did not start" >&2; exit 1; }
  exec {ORVITH_MASTER_SERVER_FD}<&-
  unset ORVITH_MASTER_SERVER_FD
  export ORVITH_MASTER_SERVER
  echo "$ORVITH_MASTER_SERVER" >&"${WEB[1]}"
fi
read -r _ port authority <&"${WEB[0]}"
export ORVITH_CONFIG_BASE_URL="https://127.0.0.1:$port/##ZONE##"
export ORVITH_CONFIG_CA_FILE="$authority"
if [ -n "${ORVITH_PROGRAM_START_FILE:-}" ]; then
  micros=${EPOCHREALTIME//[.,]/}
  echo $((micros / 1000)) >"$ORVITH_PROGRAM_START_FILE"
  unset ORVITH_PROGRAM_START_FILE
fi
if [ -z "$program_pid" ]; then
  "$@"
  exit
fi
printf '%s\n' ${ORVITH_MASTER_SERVER:+"ORVITH_MASTER_SERVER=$ORVITH_MASTER_SERVER"} \
  "ORVITH_CONFIG_BASE_URL=$ORVITH_CONFIG_BASE_URL" "ORVITH_CONFIG_CA_FILE=$ORVITH_CONFIG_CA_FILE" "" >&"$settings"
exec {settings}>&-
told_program=1
wait "$program_pid"
