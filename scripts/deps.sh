#!/usr/bin/env bash
# Installs what building, running and testing need on Debian 12, if it is missing.
set -euo pipefail
packages=(build-essential cmake ninja-build pkg-config qt6-base-dev libmodbus-dev
          libgtest-dev libgmock-dev libbenchmark-dev libxcb-damage0-dev
          fonts-ipafont-gothic fonts-horai-umefont
          python3-pymodbus python3-serial-asyncio clang clang-format-14 libclang-rt-14-dev
          xvfb xauth xdotool x11-utils openbox imagemagick iproute2 util-linux stress-ng
          librsvg2-bin desktop-file-utils appstream lintian dpkg-dev linux-perf
          scdoc man-db weston qt6-wayland
          qt6-translations-l10n dbus at-spi2-core python3-pyatspi)
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$package")
done
if ((${#missing[@]})); then
    sudo=""
    [[ $(id -u) -eq 0 ]] || sudo=sudo
    $sudo apt-get -o DPkg::Lock::Timeout=600 update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=600 install -y -qq "${missing[@]}"
fi
