#!/usr/bin/env bash
# Checks every C++ source against .clang-format, then builds (any warning an error) and runs every
# test twice: a plain build, then one with AddressSanitizer and UndefinedBehaviorSanitizer. The
# tests run in a private network namespace that has only loopback, so nothing they do can reach
# another host. Then each fuzz target runs briefly, the Debian package is built and checked, and
# the Windows installer is installed, used, upgraded and removed under Wine.
#
# After the plain build, five tracks run side by side, each into its own log (shown when it
# fails): the plain build's tests; the Windows builds with their tests, installer and its test;
# the sanitized build with its tests; the fuzz targets; the Debian package. The builds among
# them run at the lowest priority: the tests' programs get the processors first, and the builds
# take what the tests leave while they wait on windows and slaves.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
"$root/scripts/deps-windows.sh"

"$root/scripts/format-check.sh"

# The tests' build, whose simulated slave the Windows tests use too.
"$root/scripts/build.sh" "$root/build" -DMASTERS_WERROR=ON

plain_tests() {
    "$root/scripts/ctest.sh" "$root/build"
}

# The Windows builds, cross-built, and their tests under Wine in the loopback-only namespace,
# beside the Linux build's simulated slave; then the installer, and a later version of it to
# upgrade to, installed, used, upgraded and removed under Wine. Both run in one fresh prefix,
# booted once by the first.
windows() {
    nice -n 19 "$root/scripts/build-windows.sh" "$root/build-windows" -DMASTERS_WERROR=ON
    export MASTERS_WINE_PREFIX=$root/build-windows/wine-prefix
    rm -rf "$MASTERS_WINE_PREFIX"
    "$root/scripts/isolated.sh" "$root/tests/windows/wine-tests.sh" "$root/build-windows" \
        "$root/build"
    local msi version later_msi
    msi=$("$root/scripts/package-windows.sh")
    version=$(msiinfo export "$msi" Property | tr -d '\r' |
        awk -F'\t' '$1 == "ProductVersion" { print $2 }')
    later_msi=$("$root/scripts/package-windows.sh" "${version%.*}.$((${version##*.} + 1))")
    "$root/scripts/isolated.sh" "$root/tests/install/msi-test.sh" "$msi" "$later_msi" \
        "$root/build-windows/installed-program-check.exe"
    rm -rf "$MASTERS_WINE_PREFIX"
}

sanitized() {
    nice -n 19 "$root/scripts/build.sh" "$root/build-sanitize" -DMASTERS_SANITIZE=ON \
        -DMASTERS_WERROR=ON
    "$root/scripts/ctest.sh" "$root/build-sanitize"
}

# The fuzz targets, briefly, over their seeds.
fuzz() {
    nice -n 19 "$root/scripts/fuzz.sh" --smoke
}

# The Debian package, built by dpkg-buildpackage and checked by lintian.
package() {
    nice -n 19 "$root/scripts/package.sh"
}

logs=$(mktemp -d)
declare -A tracks=()
for track in plain_tests windows sanitized fuzz package; do
    "$track" >"$logs/$track.log" 2>&1 &
    tracks[$track]=$!
done
failed=()
for track in plain_tests windows sanitized fuzz package; do
    if wait "${tracks[$track]}"; then
        echo "$track: passed"
        # CTest's own closing lines, for whoever reads this output rather than the logs.
        grep -E '^[0-9]+% tests passed' "$logs/$track.log" || true
    else
        failed+=("$track")
        echo "$track: FAILED; the end of its log ($logs/$track.log):"
        tail -n 60 "$logs/$track.log"
    fi
done
((${#failed[@]} == 0)) || { echo "failed: ${failed[*]}" >&2; exit 1; }
rm -rf "$logs"
echo "every check passed"
