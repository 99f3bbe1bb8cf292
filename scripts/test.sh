#!/usr/bin/env bash
# Checks every C++ source against .clang-format, then builds (any warning an error) and runs every
# test twice: a plain build, then one with AddressSanitizer and UndefinedBehaviorSanitizer. The tests run in a private network namespace that has only
# loopback, so nothing they do can reach another host. Then each fuzz target runs briefly.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"

"$root/scripts/format-check.sh"

"$root/scripts/build.sh" "$root/build" -DMASTERS_WERROR=ON
"$root/scripts/ctest.sh" "$root/build"

"$root/scripts/build.sh" "$root/build-sanitize" -DMASTERS_SANITIZE=ON -DMASTERS_WERROR=ON
"$root/scripts/ctest.sh" "$root/build-sanitize"

# The fuzz targets, briefly, over their seeds.
"$root/scripts/fuzz.sh" --smoke

# The Debian package, checked by lintian.
"$root/scripts/package.sh" >/dev/null
