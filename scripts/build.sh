#!/usr/bin/env bash
# Configures and builds into the given folder; further arguments go to CMake.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$1
shift
# With the tests unless the caller says otherwise (scripts/run.sh builds the programs alone).
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON "$@" \
    >/dev/null
cmake --build "$build"
