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
"$(dirname "$0")/install-missing.sh" "${packages[@]}"
