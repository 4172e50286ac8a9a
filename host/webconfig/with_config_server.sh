#!/usr/bin/env bash
# Runs a command with the configuration web server stand-in listening on 127.0.0.1: the command gets
# ORVITH_CONFIG_BASE_URL and ORVITH_CONFIG_CA_FILE; the server and its folder go when the command ends.
# With ORVITH_CONFIG_CERT_DIR set, the server's certificates are made once in that folder and kept there
# (scripts/run keeps them in its build folder); without it each start makes its own.
# Usage: with_config_server.sh COMMAND [ARGS...]
set -euo pipefail
case $0 in */*) here=${0%/*} ;; *) here=. ;; esac
here=$(cd "$here" && pwd)
web=$(mktemp -d)
# Debian's python3 (scripts/deps.sh's package) when it is there: it starts at once, where a version manager's
# wrapper first in PATH can take a good part of a second. -I: no user site or PYTHON* settings.
python=/usr/bin/python3
[ -x "$python" ] || python=python3
# -S: the server needs nothing beyond the standard library, so the site module (a few ms) is not loaded.
coproc WEB { exec "$python" -I -S "$here/config_server.py" "$web" ${ORVITH_CONFIG_CERT_DIR:+"$ORVITH_CONFIG_CERT_DIR"}; }
web_pid=$WEB_PID
cleanup() {
  kill "$web_pid" 2>/dev/null || true
  wait "$web_pid" 2>/dev/null || true
  rm -rf "$web"
}
trap cleanup EXIT
read -r _ port authority <&"${WEB[0]}"
export ORVITH_CONFIG_BASE_URL="https://127.0.0.1:$port/##ZONE##"
export ORVITH_CONFIG_CA_FILE="$authority"
"$@"
