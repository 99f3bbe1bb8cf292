#!/usr/bin/env bash
# Builds the Debian source package and, from it, the binary package and its debug symbols with
# dpkg-buildpackage (debian/), from a copy of this tree's files in build-package/, and checks
# all of them with lintian: no error, no warning, no hardening tag. Prints the binary package's
# path.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh" package
build=$root/build-package
version=$(cd "$root" && dpkg-parsechangelog -S Version)
# dpkg-source packs the whole folder it is given: only the tree's own files go in (untracked
# ones too, so that a change is packaged before it is committed), never a build folder.
source=$build/modbus-masters-$version
rm -rf "$build"
mkdir -p "$source"
git -C "$root" ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do [[ ! -e $root/$file ]] || printf '%s\0' "$file"; done |
    tar -C "$root" --null -T - -cf - | tar -C "$source" -xf -
(cd "$source" && dpkg-buildpackage --no-sign >"$build/build.log" 2>&1) ||
    { tail -n 20 "$build/build.log" >&2; exit 1; }
architecture=$(dpkg --print-architecture)
changes=$build/modbus-masters_${version}_$architecture.changes
# The source package, the binary package and its debug symbols, all named in the changes.
for file in "modbus-masters_$version.dsc" "modbus-masters_${version}_$architecture.deb" \
    "modbus-masters-dbgsym_${version}_$architecture.deb"; do
    grep -q " $file\$" "$changes" || { echo "$changes names no $file" >&2; exit 1; }
done
if ! report=$(lintian --info --display-info --fail-on error,warning "$changes") ||
    grep -q hardening <<<"$report"; then
    echo "$report" >&2
    exit 1
fi
echo "$build/modbus-masters_${version}_$architecture.deb"
