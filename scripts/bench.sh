#!/usr/bin/env bash
# Builds Release with link-time optimisation; runs the click benchmarks (dialog, lean plain Qt
# floor and bare call in alternated rounds) and the pieces in a private network namespace with
# only loopback; times the real programs' start-up on Xvfb against a plain Qt program; then
# writes the results into the README's benchmark section.
# BENCH_ROUNDS, BENCH_RUNS and BENCH_IDLE_SECONDS shorten or lengthen the runs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
build=$root/build-release
"$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INTERPROCEDURAL_OPTIMIZATION=ON
results=$build/bench-results
rm -rf "$results"
mkdir -p "$results"
for program in nettap linetap; do
    echo "running ${program}_benchmarks"
    QT_QPA_PLATFORM=offscreen "$root/scripts/isolated.sh" "$build/bench/${program}_benchmarks" \
        --rounds="${BENCH_ROUNDS:-41}" --benchmark_filter='^Click/' \
        --benchmark_out="$results/$program-clicks.json" --benchmark_out_format=json >/dev/null
done
echo "running the pieces"
QT_QPA_PLATFORM=offscreen "$root/scripts/isolated.sh" "$build/bench/nettap_benchmarks" \
    --benchmark_filter='^(Piece|Memory)/' --benchmark_min_time=0.2 --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true --benchmark_out="$results/pieces.json" \
    --benchmark_out_format=json >/dev/null
echo "timing the programs' start-up"
"$root/bench/startup.sh" "$build" "$results" "${BENCH_RUNS:-41}" "${BENCH_IDLE_SECONDS:-60}"
table=$("$root/bench/report.py" "$results")
# The README keeps the tables between its two benchmark markers.
/usr/bin/python3 - "$root/README.md" "$table" <<'PYTHON'
import re, sys
path, table = sys.argv[1], sys.argv[2]
text = open(path).read()
text = re.sub(r"(<!-- benchmarks -->\n).*?(<!-- /benchmarks -->)",
              lambda m: m.group(1) + table + "\n" + m.group(2), text, flags=re.S)
open(path, "w").write(text)
PYTHON
echo "$table"
