#!/usr/bin/env bash
# Builds the four programs for Windows x64 into build-windows/: nettap-en.exe, nettap-ja.exe,
# linetap-en.exe and linetap-ja.exe. Installs what it needs, builds libmodbus for Windows from
# Debian's source package and the host's resource-script writer on the way.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-windows}
"$root/scripts/deps-windows.sh"
"$root/scripts/libmodbus-windows.sh" "$build/libmodbus"

cmake -S "$root/tools/resource-script" -B "$build/host" -G Ninja >/dev/null
cmake --build "$build/host" >/dev/null

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DMODBUS_WINDOWS_PREFIX="$build/libmodbus" \
    -DRESOURCE_SCRIPT="$build/host/resource-script" >/dev/null
cmake --build "$build"
