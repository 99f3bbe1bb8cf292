#!/usr/bin/env bash
# Builds the Debian package with all four builds, the launchers, menu entries, metadata and
# icons, and checks it with lintian (no errors). Prints the package's path.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
"$root/scripts/build.sh" "$root/build"
package=$(cd "$root/build" && cpack | sed -n 's/^CPack: - package: \(.*\) generated\.$/\1/p')
lintian --fail-on error "$package"
echo "$package"
