#!/usr/bin/env bash
# Builds libmodbus for Windows x64 as a static library from Debian's own source package of the
# installed version, into the given prefix. The source comes through a deb-src entry made from
# the machine's own apt sources; nothing of it enters the repository. One mend for Windows is
# applied to it (libmodbus-windows-connect.patch): a refused connection is reported in select's
# exception set there, which libmodbus does not watch, so it waited out its time-out and lost
# the refusal.
set -euo pipefail
prefix=$1
mend=$(cd "$(dirname "$0")" && pwd)/libmodbus-windows-connect.patch
stamp=$prefix/mended-with
[[ -f $prefix/lib/libmodbus.a && -f $stamp ]] && cmp -s "$mend" "$stamp" && exit 0
sudo=""
[[ $(id -u) -eq 0 ]] || sudo=sudo
version=$(dpkg-query -W -f='${Version}' libmodbus-dev)

# One deb-src stanza per enabled deb stanza of the machine's own sources.
src_list=/etc/apt/sources.list.d/modbus-masters-deb-src.sources
if ! apt-cache showsrc libmodbus 2>/dev/null | grep -q "^Version: $version\$"; then
    {
        for sources in /etc/apt/sources.list.d/*.sources /etc/apt/sources.list; do
            [[ -f $sources && $sources != "$src_list" ]] || continue
            if [[ $sources == *.sources ]]; then
                awk 'BEGIN { RS = ""; ORS = "\n\n"; FS = "\n" }
                     { out = ""; source = 0
                       for (i = 1; i <= NF; i++) {
                           if ($i ~ /^Types:/) {
                               source = ($i " ") ~ /[: ]deb /; $i = "Types: deb-src"
                           }
                           out = out (i > 1 ? "\n" : "") $i
                       }
                       if (source) print out }' "$sources"
            else
                sed -n 's/^deb \(.*\)$/\1/p' "$sources" | while read -r uri suite components; do
                    printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: %s\n\n' \
                        "$uri" "$suite" "$components"
                done
            fi
        done
    } | $sudo tee "$src_list" >/dev/null
    $sudo apt-get -o DPkg::Lock::Timeout=600 update -qq
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
apt-get source -qq "libmodbus=$version" >/dev/null 2>&1
cd libmodbus-*/
patch -s -p1 <"$mend"
./autogen.sh >/dev/null 2>&1
./configure -q --host=x86_64-w64-mingw32 --prefix="$prefix" --enable-static --disable-shared \
    --disable-tests
make -s -j"$(nproc)" -C src >/dev/null
make -s -C src install >/dev/null
cp "$mend" "$stamp"
