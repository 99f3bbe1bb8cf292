#!/usr/bin/env bash
# Checks every C++ source against .clang-format, then builds (any warning an error) and runs every
# test twice: a plain build, then one with AddressSanitizer and UndefinedBehaviorSanitizer. The tests run in a private network namespace that has only
# loopback, so nothing they do can reach another host. Then each fuzz target runs briefly, the
# Debian package is checked, and the Windows installer is installed, used, upgraded and removed
# under Wine.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"

"$root/scripts/format-check.sh"

"$root/scripts/build.sh" "$root/build" -DMASTERS_WERROR=ON
"$root/scripts/ctest.sh" "$root/build"

# The Windows builds, cross-built, and their tests under Wine in the loopback-only namespace,
# beside the Linux build's simulated slave.
"$root/scripts/build-windows.sh" "$root/build-windows" -DMASTERS_WERROR=ON >/dev/null
"$root/scripts/isolated.sh" "$root/tests/windows/wine-tests.sh" "$root/build-windows" "$root/build"

"$root/scripts/build.sh" "$root/build-sanitize" -DMASTERS_SANITIZE=ON -DMASTERS_WERROR=ON
"$root/scripts/ctest.sh" "$root/build-sanitize"

# The fuzz targets, briefly, over their seeds.
"$root/scripts/fuzz.sh" --smoke

# The Debian package, checked by lintian.
"$root/scripts/package.sh" >/dev/null

# The Windows installer, and a later version of it to upgrade to, installed, used, upgraded and
# removed under Wine in a fresh prefix.
msi=$("$root/scripts/package-windows.sh")
version=$(msiinfo export "$msi" Property | tr -d '\r' |
    awk -F'\t' '$1 == "ProductVersion" { print $2 }')
later_msi=$("$root/scripts/package-windows.sh" "${version%.*}.$((${version##*.} + 1))")
"$root/scripts/isolated.sh" "$root/tests/install/msi-test.sh" "$msi" "$later_msi" \
    "$root/build-windows/installed-program-check.exe"
