#!/usr/bin/env bash
# Runs one build's tests in the loopback-only namespace, with the sanitizers' options (which a
# plain build ignores): LeakSanitizer on, any undefined behaviour fatal.
# Usage: ctest.sh BUILD_DIR [CTEST_ARGUMENTS...], such as -R nettap to run some tests only
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions='$root/tests/lsan.supp'" \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    exec "$root/scripts/isolated.sh" ctest --test-dir "$1" --output-on-failure "${@:2}"
