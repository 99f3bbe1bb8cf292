#!/usr/bin/env bash
# Builds Release with link-time optimisation; runs the click benchmarks (dialog, lean plain Qt
# floor, bare call and the physical floor in alternated rounds), the traffic window's cost, the
# pieces and the memory row in a private network namespace with only loopback, on the offscreen
# screen the tests use; times the real programs' start-up on Xvfb against a plain Qt program and
# counts its instructions; then writes the results, with the load average measured before each
# part, into docs/benchmarks.md.
# BENCH_ROUNDS, BENCH_RUNS and BENCH_IDLE_SECONDS shorten or lengthen the runs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-release
results=$build/bench-results
# The one-minute load average before each part and at the end, as the report states it.
record_load() { echo "$1 $(cut -d' ' -f1 /proc/loadavg)" >>"$results/load"; }
rm -rf "$results"
mkdir -p "$results"
record_load build
"$root/scripts/deps.sh"
"$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INTERPROCEDURAL_OPTIMIZATION=ON
# The benchmarks choose the offscreen platform with the tests' screen themselves.
bench() { env -u QT_QPA_PLATFORM "$root/scripts/isolated.sh" "$@" >/dev/null; }
for program in nettap linetap; do
    echo "running ${program}_benchmarks"
    record_load "$program clicks"
    bench "$build/bench/${program}_benchmarks" --rounds="${BENCH_ROUNDS:-41}" \
        --benchmark_filter='^(Click|PhysicalFloor)/' \
        --benchmark_out="$results/$program-clicks.json" --benchmark_out_format=json
done
echo "running traffic_window_benchmarks"
record_load "traffic window"
bench "$build/bench/traffic_window_benchmarks" --rounds="${BENCH_ROUNDS:-41}" \
    --benchmark_out="$results/traffic.json" --benchmark_out_format=json
echo "running the pieces and the memory row"
record_load pieces
bench "$build/bench/nettap_benchmarks" --benchmark_filter='^Piece/' --benchmark_min_time=0.2 \
    --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_out="$results/pieces.json" --benchmark_out_format=json
record_load memory
bench "$build/bench/nettap_benchmarks" --benchmark_filter='^Memory/' \
    --benchmark_out="$results/memory.json" --benchmark_out_format=json
echo "timing the programs' start-up"
record_load start-up
"$root/bench/startup.sh" "$build" "$results" "${BENCH_RUNS:-41}" "${BENCH_IDLE_SECONDS:-60}"
record_load end
table=$("$root/bench/report.py" "$results")
# docs/benchmarks.md keeps the tables between its two benchmark markers.
/usr/bin/python3 - "$root/docs/benchmarks.md" "$table" <<'PYTHON'
import re, sys
path, table = sys.argv[1], sys.argv[2]
text = open(path).read()
text = re.sub(r"(<!-- benchmarks -->\n).*?(<!-- /benchmarks -->)",
              lambda m: m.group(1) + table + "\n" + m.group(2), text, flags=re.S)
open(path, "w").write(text)
PYTHON
echo "$table"
