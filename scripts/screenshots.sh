#!/usr/bin/env bash
# Refreshes the README's screenshots from the smoke tests: each program in English and Japanese,
# on Linux and under Wine.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
"$root/scripts/build.sh" "$root/build"
ctest --test-dir "$root/build" -R '_smoke_x1$' --output-on-failure >/dev/null
mkdir -p "$root/docs"
for build in nettap-en nettap-ja linetap-en linetap-ja; do
    cp "$root/build/screenshots/$build-x1.png" "$root/docs/$build.png"
done
# The Windows builds under Wine, as their tests leave them.
"$root/scripts/build-windows.sh" "$root/build-windows" >/dev/null
"$root/scripts/isolated.sh" "$root/tests/windows/wine-tests.sh" "$root/build-windows" "$root/build"
mkdir -p "$root/docs/windows"
for build in nettap-en nettap-ja linetap-en linetap-ja; do
    cp "$root/build-windows/screenshots/$build.png" "$root/docs/windows/$build.png"
done
echo "screenshots in $root/docs"
