#!/usr/bin/env bash
# Runs the whole suite, plain and sanitized, RUNS times in a row (default 20) while stress-ng
# keeps every core busy, and stops at the first failure: a test must not need an idle machine.
# Run scripts/test.sh once before, so that both builds exist.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-20}
"$root/scripts/deps.sh"
stress-ng --cpu "$(nproc)" --timeout 0 --quiet &
stress=$!

log=$(mktemp)
trap 'kill "$stress"; rm -f "$log"' EXIT
for run in $(seq "$runs"); do
    echo "run $run of $runs"
    for build in build build-sanitize; do
        "$root/scripts/ctest.sh" "$root/$build" >"$log" || { cat "$log"; exit 1; }
    done
done
echo "$runs loaded runs passed"
