#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each on its seed corpus in tests/fuzz/corpus:
#   scripts/fuzz.sh [SECONDS]   fuzz each target for SECONDS (default 60)
#   scripts/fuzz.sh --smoke     the seeds and a fixed number of further inputs each, as CI does
# New inputs go to a temporary folder; a failing input is saved in build-fuzz/ and named.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
build=$root/build-fuzz
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DMASTERS_FUZZ=ON >/dev/null
targets=(wcstol wcstok text_conversion format send_tokens hex_fields typed_registers wire_trace
         frame_decode read_values diagnosis)
cmake --build "$build" --target "${targets[@]/#/fuzz_}"

if [[ ${1:-} == --smoke ]]; then
    budget=(-runs=20000)
else
    budget=(-max_total_time="${1:-60}")
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for target in "${targets[@]}"; do
    mkdir -p "$scratch/$target"
    echo "fuzz_$target: ${budget[*]}"
    UBSAN_OPTIONS=halt_on_error=1 "$build/tests/fuzz/fuzz_$target" "${budget[@]}" -print_final_stats=0 \
        -artifact_prefix="$build/$target-" "$scratch/$target" "$root/tests/fuzz/corpus/$target" \
        2>"$scratch/$target.log" || { tail -n 40 "$scratch/$target.log"; exit 1; }
done
echo "every fuzz target passed"
