#!/usr/bin/env bash
# Builds the Debian package with the four builds, the launchers, the simulated slave, menu
# entries, metadata, icons, manual pages and README, compiled with Debian's hardening flags, and
# checks it with lintian: no error, no warning, no hardening tag. Prints the package's path.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
build=$root/build-package
# Debian's own flags: fortified functions, stack protector, read-only relocations bound at start.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=None -DBUILD_TESTING=OFF \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$build" >/dev/null
package=$(cd "$build" && cpack | sed -n 's/^CPack: - package: \(.*\) generated\.$/\1/p')
if ! report=$(lintian --info --display-info --fail-on error,warning "$package") ||
    grep -q hardening <<<"$report"; then
    echo "$report" >&2
    exit 1
fi
echo "$package"
