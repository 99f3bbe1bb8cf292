#!/usr/bin/env bash
# Times the real programs and plain Qt programs with the same controls from exec to their first
# painted frame on a real X server (Xvfb, no window manager), in alternated runs; counts the
# instructions each runs from exec to its first frame's flush to the X server, with callgrind,
# which the machine's load hardly moves; then measures their processor time over an idle spell,
# all four side by side.
# Usage: startup.sh BUILD RESULTS RUNS IDLE_SECONDS [COUNTED_RUNS]
set -euo pipefail
build=$1 results=$2 runs=$3 idle=$4 counted_runs=${5:-3}

if [[ -z "${INSIDE_XVFB:-}" ]]; then
    INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1600x1800x24 -noreset" "$0" "$@"
fi
source "$(dirname "$0")/../tests/support/desktop.sh"
wait_until 'xprop -root >/dev/null 2>&1'
export QT_QPA_PLATFORM=xcb
# The programs' settings and run-time files go to a folder of their own, not to the user's.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_CONFIG_HOME=$scratch XDG_RUNTIME_DIR=$scratch

mkdir -p "$results"
declare -A programs=([nettap]=$build/nettap-en [plain_nettap]=$build/bench/plain_nettap
                     [linetap]=$build/linetap-en [plain_linetap]=$build/bench/plain_linetap)
order=(nettap plain_nettap linetap plain_linetap)
for name in "${order[@]}"; do
    : >"$results/startup-$name"
    : >"$results/instructions-$name"
done
for ((run = 0; run < runs; ++run)); do
    # Each run starts with another program, so that no side always follows the same one.
    for ((turn = 0; turn < ${#order[@]}; ++turn)); do
        name=${order[(turn + run) % ${#order[@]}]}
        "$build/bench/first_frame" "${programs[$name]}" >>"$results/startup-$name"
    done
done

# The instructions from exec to the first flush of a painted frame (Qt's QBackingStore::flush,
# before which callgrind writes its counts down), as callgrind counts them; the program is then
# ended. Counts move so little from run to run that the four programs count side by side.
count_instructions() {
    local name=$1 out=$scratch/callgrind-$1-$2
    valgrind --tool=callgrind --callgrind-out-file="$out.%p" --dump-before='QBackingStore::flush*' \
        "${programs[$name]}" 2>"$out.log" &
    local pid=$!
    wait_until "[[ -e '$out.$pid.1' ]] || ! kill -0 $pid 2>/dev/null" 120 ||
        { echo "startup.sh: $name under callgrind never flushed a frame" >&2; exit 1; }
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    [[ -e $out.$pid.1 ]] || { cat "$out.log" >&2; exit 1; }
    sed -n 's/^summary: //p' "$out.$pid.1"
}
for ((run = 0; run < counted_runs; ++run)); do
    counting=()
    for name in "${order[@]}"; do
        count_instructions "$name" "$run" >"$scratch/count-$name-$run" &
        counting+=($!)
    done
    for pid in "${counting[@]}"; do wait "$pid"; done
    for name in "${order[@]}"; do cat "$scratch/count-$name-$run" >>"$results/instructions-$name"; done
done

for name in "${order[@]}"; do
    "$build/bench/first_frame" --idle "$idle" "${programs[$name]}" >"$results/idle-$name" &
done
wait
