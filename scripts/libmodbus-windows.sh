#!/usr/bin/env bash
# Builds libmodbus for Windows x64 as a DLL, libmodbus-5.dll with its import library, from
# Debian's own source package of the installed version, into the given prefix. Beside it: the
# licence text in PREFIX/share/doc/libmodbus/COPYING.LESSER, and the source package's files with
# the mend below in PREFIX/src, for those who receive the DLL. The source comes through a deb-src
# entry made from the machine's own apt sources, which is removed again when this script ends,
# however it ends; nothing of it enters the repository. One mend for Windows is applied to it
# (libmodbus-windows-connect.patch): a refused connection is reported in select's exception set
# there, which libmodbus does not watch, so it waited out its time-out and lost the refusal; and
# a closed COM port's handle is forgotten, so that no later call uses a value Windows gave again.
set -euo pipefail
prefix=$(realpath -m "$1")
mend=$(cd "$(dirname "$0")" && pwd)/libmodbus-windows-connect.patch
stamp=$prefix/mended-with
[[ -f $prefix/bin/libmodbus-5.dll && -f $prefix/share/doc/libmodbus/COPYING.LESSER &&
    -n $(compgen -G "$prefix/src/libmodbus_*.dsc") && -f $stamp ]] &&
    cmp -s "$mend" "$stamp" && exit 0
sudo=""
[[ $(id -u) -eq 0 ]] || sudo=sudo
version=$(dpkg-query -W -f='${Version}' libmodbus-dev)

work=$(mktemp -d)
src_list=""
cleanup() {
    rm -rf "$work"
    if [[ -n $src_list ]]; then
        $sudo rm -f "$src_list"
        # Drops the source indexes again, so apt knows the machine's own sources only.
        $sudo apt-get -o DPkg::Lock::Timeout=600 update -qq || true
    fi
}
trap cleanup EXIT

# One deb-src stanza per enabled deb stanza of the machine's own sources, unless the machine
# already offers this source package.
if ! apt-cache showsrc libmodbus 2>/dev/null | grep -q "^Version: $version\$"; then
    src_list=/etc/apt/sources.list.d/modbus-masters-deb-src-$$.sources
    {
        for sources in /etc/apt/sources.list.d/*.sources /etc/apt/sources.list; do
            [[ -f $sources && $sources != */modbus-masters-deb-src* ]] || continue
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

cd "$work"
apt-get source -qq "libmodbus=$version" >/dev/null 2>&1
rm -rf "$prefix/src"
mkdir -p "$prefix/src"
cp libmodbus_* "$mend" "$prefix/src/"
cd libmodbus-*/
patch -s -p1 <"$mend"
./autogen.sh >/dev/null 2>&1
# The DLL takes the compiler's own run-time statically, so it needs no DLL but Windows' own.
# Installed first where no blank is in the path, which libtool cannot take, then moved.
./configure -q --host=x86_64-w64-mingw32 --prefix="$work/prefix" --enable-shared --disable-static \
    --disable-tests LDFLAGS=-static-libgcc
make -s -j"$(nproc)" -C src >/dev/null
make -s -C src install >/dev/null
rm -rf "${prefix:?}/bin" "${prefix:?}/include" "${prefix:?}/lib"
# Not libtool's archive or pkg-config's file, which name the folder the install was made in.
rm -rf "$work/prefix/lib/libmodbus.la" "$work/prefix/lib/pkgconfig"
cp -R "$work/prefix/." "$prefix/"
install -D -m 644 COPYING.LESSER "$prefix/share/doc/libmodbus/COPYING.LESSER"
cp "$mend" "$stamp"
