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
# What building and running need, no test tool; the programs and the slave, no test.
"$root/scripts/deps.sh" run
"$root/scripts/build.sh" "$root/build" -DBUILD_TESTING=OFF

slave_output=$(mktemp)
"$root/build/tools/modbus-slave" "$mode" "$slave_argument" >"$slave_output" &
slave=$!
trap 'kill "$slave" 2>/dev/null; rm -f "$slave_output"' EXIT
# The slave prints where it serves, and how to try it, once it is ready.
until [[ -s "$slave_output" ]] || ! kill -0 "$slave" 2>/dev/null; do sleep 0.1; done
cat "$slave_output"
echo
executable=$program
[[ -z $language ]] || executable=$program-$language
"$root/build/$executable"
