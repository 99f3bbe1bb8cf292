#!/usr/bin/env bash
# Installs what building and testing the Windows programs need on Debian 12, if it is missing:
# mingw-w64 with the posix thread model, Wine, the tools that make and read icons, resources and
# the installer, and what building libmodbus from its source package (and mending it) takes.
set -euo pipefail
packages=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
          mingw-w64-x86-64-dev wine wine64 icoutils msitools wixl python3 autoconf automake libtool
          dpkg-dev googletest librsvg2-bin cmake ninja-build xvfb xauth fonts-horai-umefont
          fonts-ipafont-gothic libmodbus-dev imagemagick patch)
"$(dirname "$0")/install-missing.sh" "${packages[@]}"
