#!/usr/bin/env bash
# Installs what is missing on Debian 12 for one use, and what uses before it need:
#   deps.sh run       building and running the programs and the simulated slave
#   deps.sh package   also building the Debian package and checking it (debian/control's
#                     Build-Depends are the run list's build tools and libraries)
#   deps.sh [all]     also every test, benchmark and fuzz target
set -euo pipefail
run=(build-essential cmake ninja-build pkg-config qt6-base-dev libmodbus-dev librsvg2-bin scdoc
     qt6-qpa-plugins qt6-wayland qt6-translations-l10n fonts-ipafont-gothic fonts-horai-umefont)
package=(debhelper dpkg-dev lintian)
tests=(libgtest-dev libgmock-dev libbenchmark-dev libxcb-damage0-dev
       python3-pymodbus python3-serial-asyncio clang clang-format-14 libclang-rt-14-dev
       xvfb xauth xdotool x11-utils openbox imagemagick iproute2 util-linux stress-ng
       desktop-file-utils appstream linux-perf valgrind locales man-db weston mbpoll
       dbus at-spi2-core python3-pyatspi)
case ${1:-all} in
run) packages=("${run[@]}") ;;
package) packages=("${run[@]}" "${package[@]}") ;;
all) packages=("${run[@]}" "${package[@]}" "${tests[@]}") ;;
*)
    echo "usage: $0 [run|package|all]" >&2
    exit 2
    ;;
esac
"$(dirname "$0")/install-missing.sh" "${packages[@]}"
