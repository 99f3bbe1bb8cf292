#!/usr/bin/env bash
# Runs the Windows builds' tests under Wine on Xvfb, in a fresh Wine prefix in a temporary
# folder: first the tests written against the window layer's seam, on its Win32 back end (the
# layer on its test dialog, Nettap's commands against a slave of their own on loopback); then each
# build's tests beside the simulated slave: a TCP slave on loopback for Nettap, and an RTU slave
# whose pseudo-terminal the prefix links as a COM port for Linetap. Saves a screenshot of each
# build.
# Usage: wine-tests.sh WINDOWS_BUILD_DIR LINUX_BUILD_DIR
set -euo pipefail
windows_build=$(realpath "$1")
linux_build=$(realpath "$2")
root=$(cd "$(dirname "$0")/../.." && pwd)
screenshots=$windows_build/screenshots

if [[ -z "${INSIDE_XVFB:-}" ]]; then
    INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$0" "$@"
fi

work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wineserver -k 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
trap "exit 1" INT TERM

source "$(dirname "$0")/../support/desktop.sh"

wineboot -i >/dev/null 2>&1
# The templates' face: Ume UI Gothic stands in for it, as in the Linux builds.
wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'MS UI Gothic' /t REG_SZ \
    /d 'Ume UI Gothic' /f >/dev/null 2>&1

slave=$linux_build/tools/modbus-slave
"$slave" tcp 0 >"$work/tcp-slave" &
pids+=($!)
"$slave" rtu 1 >"$work/rtu-slave" &
pids+=($!)
wait_until "grep -q port '$work/tcp-slave' && grep -q /dev/ '$work/rtu-slave'" 120
tcp_port=$(grep -o 'port [0-9]*' "$work/tcp-slave" | cut -d' ' -f2)
# The slave's first line names its device; its help below names it again.
rtu_device=$(grep -m1 -o '/dev/[^ ]*' "$work/rtu-slave")
# COM5 of the prefix is the slave's line.
ln -s "$rtu_device" "$WINEPREFIX/dosdevices/com5"

windows_path() { winepath -w "$1" 2>/dev/null; }
tests=$(windows_path "$windows_build/windows_tests.exe")
manifest=$(windows_path "$root/res/windows/app.manifest")
mkdir -p "$screenshots"
status=0
# libmodbus on Windows reports a refused connect with another errno and text than on Linux;
# SessionTests checks the refusal there as the Windows library gives it.
filter_nettap_tests=-NettapSessionTest.AFailedConnectThenCloseAndFreeKeepItsNumbers
for suite in platform_ui_tests nettap_tests; do
    echo "== $suite on the Win32 back end under Wine"
    filter=filter_$suite
    wine "$(windows_path "$windows_build/$suite.exe")" --gtest_brief=1 \
        --gtest_filter="${!filter:-*}" || status=1
done
for build in nettap-en nettap-ja linetap-en linetap-ja; do
    echo "== $build under Wine"
    bitmap=$work/$build.bmp
    MASTERS_BUILD=$build MASTERS_EXE=$(windows_path "$windows_build/$build.exe") \
        MASTERS_MANIFEST=$manifest MASTERS_TCP_PORT=$tcp_port MASTERS_COM_PORT=COM5 \
        MASTERS_SCREENSHOT=$(windows_path "$bitmap") wine "$tests" --gtest_brief=1 || status=1
    [[ -f $bitmap ]] && convert "$bitmap" "$screenshots/$build.png"
done
exit $status
