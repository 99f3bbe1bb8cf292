#!/usr/bin/env bash
# Builds the four programs for Windows x64 into build-windows/ (or DIR): nettap-en.exe,
# nettap-ja.exe, linetap-en.exe and linetap-ja.exe, and their tests. Installs what it needs,
# builds libmodbus for Windows from Debian's source package and the host's resource-script
# writer on the way. Usage: build-windows.sh [DIR [CMAKE ARGUMENTS...]]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-windows}
shift || true
"$root/scripts/deps-windows.sh"
"$root/scripts/libmodbus-windows.sh" "$build/libmodbus"

cmake -S "$root/tools/resource-script" -B "$build/host" -G Ninja >/dev/null
cmake --build "$build/host" >/dev/null

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DMODBUS_WINDOWS_PREFIX="$build/libmodbus" \
    -DRESOURCE_SCRIPT="$build/host/resource-script" "$@" >/dev/null
cmake --build "$build"
