#!/usr/bin/env bash
# Builds and starts a program for a person to use, beside a simulated slave on this machine:
#   scripts/run.sh nettap     Modbus TCP master, with a TCP slave on 127.0.0.1
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-nettap}
"$root/scripts/deps.sh"
"$root/scripts/build.sh" "$root/build"

slave_output=$(mktemp)
trap 'kill "$slave" 2>/dev/null; rm -f "$slave_output"' EXIT
case "$program" in
nettap)
    "$root/build/tools/modbus-slave" tcp 0 >"$slave_output" &
    slave=$!
    ;;
*)
    echo "usage: $0 nettap" >&2
    exit 2
    ;;
esac
# The slave prints where it listens once it is ready.
until [[ -s "$slave_output" ]] || ! kill -0 "$slave" 2>/dev/null; do sleep 0.1; done
cat "$slave_output"
port=$(grep -o 'port [0-9]*' "$slave_output" | cut -d' ' -f2)
cat <<TEXT

Try it: in Nettap, type 127.0.0.1 into "IP Address:" and $port into "Port:", click
modbus_new_tcp, then modbus_connect; then give a start address and a length (0 and 10, say)
and click any read or write button. The default 192.168.1.102 is a placeholder, not a device here.

TEXT
"$root/build/$program"
