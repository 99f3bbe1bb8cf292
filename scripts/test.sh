#!/usr/bin/env bash
# Builds and runs every test twice: a plain build, then one with AddressSanitizer and
# UndefinedBehaviorSanitizer. The tests run in a private network namespace that has only
# loopback, so nothing they do can reach another host. Then each fuzz target runs briefly.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"

"$root/scripts/build.sh" "$root/build"
"$root/scripts/isolated.sh" ctest --test-dir "$root/build" --output-on-failure

"$root/scripts/build.sh" "$root/build-sanitize" -DMASTERS_SANITIZE=ON
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$root/tests/lsan.supp \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$root/scripts/isolated.sh" ctest --test-dir "$root/build-sanitize" --output-on-failure

# The fuzz targets, briefly, over their seeds.
"$root/scripts/fuzz.sh" --smoke

# The Debian package, checked by lintian.
"$root/scripts/package.sh" >/dev/null
