#!/usr/bin/env bash
# Builds Release with link-time optimisation and runs every benchmark in a private network
# namespace with only loopback, then writes the results into the README's benchmark section.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
build=$root/build-release
"$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INTERPROCEDURAL_OPTIMIZATION=ON
results=$build/bench-results
mkdir -p "$results"
export QT_QPA_PLATFORM=offscreen
for program in nettap linetap; do
    echo "running ${program}_benchmarks"
    "$root/scripts/isolated.sh" "$build/bench/${program}_benchmarks" --benchmark_min_time=0.2 \
        --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
        --benchmark_out="$results/$program.json" --benchmark_out_format=json >/dev/null
done
# Peak memory of a process that only starts one window and paints it.
for way in Dialog PlainQt; do
    /usr/bin/time -f %M -o "$results/rss-$way" "$build/bench/nettap_benchmarks" \
        --benchmark_filter="^StartUp/$way\$" --benchmark_min_time=0 >/dev/null
done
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
