#!/usr/bin/env bash
# Times the real programs and plain Qt programs with the same controls from exec to their first
# painted frame on a real X server (Xvfb, no window manager), in alternated runs; then measures
# their processor time over an idle spell, all four side by side.
# Usage: startup.sh BUILD RESULTS RUNS IDLE_SECONDS
set -euo pipefail
build=$1 results=$2 runs=$3 idle=$4

if [[ -z "${INSIDE_XVFB:-}" ]]; then
    INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1600x1800x24 -noreset" "$0" "$@"
fi
timeout 60 bash -c 'until xprop -root >/dev/null 2>&1; do sleep 0.1; done'
export QT_QPA_PLATFORM=xcb
# The programs' settings and run-time files go to a folder of their own, not to the user's.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_CONFIG_HOME=$scratch XDG_RUNTIME_DIR=$scratch

mkdir -p "$results"
declare -A programs=([nettap]=$build/nettap-en [plain_nettap]=$build/bench/plain_nettap
                     [linetap]=$build/linetap-en [plain_linetap]=$build/bench/plain_linetap)
order=(nettap plain_nettap linetap plain_linetap)
for name in "${order[@]}"; do : >"$results/startup-$name"; done
for ((run = 0; run < runs; ++run)); do
    # Each run starts with another program, so that no side always follows the same one.
    for ((turn = 0; turn < ${#order[@]}; ++turn)); do
        name=${order[(turn + run) % ${#order[@]}]}
        "$build/bench/first_frame" "${programs[$name]}" >>"$results/startup-$name"
    done
done
for name in "${order[@]}"; do
    "$build/bench/first_frame" --idle "$idle" "${programs[$name]}" >"$results/idle-$name" &
done
wait
