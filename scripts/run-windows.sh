#!/usr/bin/env bash
# Builds the Windows programs and starts one under Wine for a person to use, beside a simulated
# slave on this machine:
#   scripts/run-windows.sh nettap [en|ja]    with the Windows slave under Wine, TCP on 127.0.0.1
#   scripts/run-windows.sh linetap [en|ja]   with the Linux slave, RTU on a pseudo-terminal that
#                                            the Wine prefix names COM5
# English unless told. Uses the Wine prefix WINEPREFIX (else ~/.wine), made on first use, in
# which "MS UI Gothic", the dialogs' font, is drawn with Ume UI Gothic: without a stand-in,
# Wine's own face cuts the English labels and shows the Japanese texts as boxes.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-nettap}
language=${2:-en}
usage() {
    echo "usage: $0 nettap|linetap [en|ja]" >&2
    exit 2
}
[[ $program == nettap || $program == linetap ]] || usage
[[ $language == en || $language == ja ]] || usage

"$root/scripts/build-windows.sh" >/dev/null
export WINEPREFIX=${WINEPREFIX:-$HOME/.wine} WINEDEBUG=${WINEDEBUG:--all}
# Without Mono and Gecko, which Wine's first start would offer to download; the programs use
# neither.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
wineboot --init >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'MS UI Gothic' /t REG_SZ \
    /d 'Ume UI Gothic' /f >/dev/null 2>&1

slave_output=$(mktemp)
if [[ $program == nettap ]]; then
    wine "$root/build-windows/modbus-slave.exe" tcp 0 >"$slave_output" &
else
    # The Windows slave serves TCP only: the RTU slave is the Linux one.
    "$root/scripts/deps.sh" run
    "$root/scripts/build.sh" "$root/build" -DBUILD_TESTING=OFF
    "$root/build/tools/modbus-slave" rtu 1 >"$slave_output" &
fi
slave=$!
trap 'kill "$slave" 2>/dev/null; rm -f "$slave_output"' EXIT
# The slave prints where it serves, and how to try it, once it is ready.
until grep -q 'port [0-9]\|/dev/' "$slave_output" || ! kill -0 "$slave" 2>/dev/null; do
    sleep 0.1
done
tr -d '\r' <"$slave_output"
if [[ $program == linetap ]]; then
    ln -sfn "$(grep -m1 -o '/dev/[^ ]*' "$slave_output")" "$WINEPREFIX/dosdevices/com5"
    echo "Under Wine that pseudo-terminal is COM5: type COM5 into \"COM Port:\" in its place."
fi
echo
wine "$root/build-windows/$program-$language.exe"
