#!/usr/bin/env bash
# Runs a command in a locale made for it, as a user of that locale starts a program: the locale
# is compiled into a temporary folder (LOCPATH), so the machine needs none installed.
# Usage: in-locale.sh LOCALE COMMAND [ARGUMENTS...], such as in-locale.sh ja_JP.UTF-8 ...
set -euo pipefail
locale=$1
shift
locales=$(mktemp -d)
trap 'rm -rf "$locales"' EXIT
localedef -i "${locale%%.*}" -f "${locale#*.}" "$locales/$locale"
env -u LC_ALL LOCPATH="$locales" LANG="$locale" LANGUAGE="${locale%%_*}" "$@"
