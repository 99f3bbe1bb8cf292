#!/usr/bin/env bash
# Builds and starts a program for a person to use, beside a simulated slave on this machine:
#   scripts/run.sh nettap [en|ja]    Modbus TCP master, with a TCP slave on 127.0.0.1
#   scripts/run.sh linetap [en|ja]   Modbus RTU master, with an RTU slave on a pseudo-terminal
# Without a language, the program's launcher picks it: Japanese under a ja locale, else English.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-nettap}
language=${2:-}
[[ -z $language || $language == en || $language == ja ]] ||
    { echo "usage: $0 nettap|linetap [en|ja]" >&2; exit 2; }
# The slave's mode and its argument: any free loopback port, or slave ID 1.
case "$program" in
nettap) mode=tcp slave_argument=0 ;;
linetap) mode=rtu slave_argument=1 ;;
*)
    echo "usage: $0 nettap|linetap [en|ja]" >&2
    exit 2
    ;;
esac
"$root/scripts/deps.sh"
"$root/scripts/build.sh" "$root/build"

slave_output=$(mktemp)
"$root/build/tools/modbus-slave" "$mode" "$slave_argument" >"$slave_output" &
slave=$!
trap 'kill "$slave" 2>/dev/null; rm -f "$slave_output"' EXIT
# The slave prints where it serves once it is ready.
until [[ -s "$slave_output" ]] || ! kill -0 "$slave" 2>/dev/null; do sleep 0.1; done
cat "$slave_output"
if [[ $mode == tcp ]]; then
    port=$(grep -o 'port [0-9]*' "$slave_output" | cut -d' ' -f2)
    cat <<TEXT

Try it: type 127.0.0.1 into "IP Address:" and $port into "Port:", click modbus_new_tcp, then
modbus_connect; give a start address and a length (0 and 10, say) and click any read or write
button. The default 192.168.1.102 is only a placeholder.

TEXT
else
    device=$(grep -o '/dev/[^ ]*' "$slave_output")
    cat <<TEXT

Try it: type $device into "COM Port:", keep 9600, NONE, 8 and 1, click modbus_new_rtu; type 1
into "Slave ID:" and click modbus_set_slave, then modbus_connect; give a start address and a
length (0 and 10, say) and click any read or write button.

TEXT
fi
executable=$program
[[ -z $language ]] || executable=$program-$language
"$root/build/$executable"
