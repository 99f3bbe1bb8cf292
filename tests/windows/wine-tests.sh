#!/usr/bin/env bash
# Runs the Windows builds' tests under Wine on Xvfb, in the test command's Wine prefix or a
# fresh one in a temporary folder: first the output capture on the Windows run-time, and the
# tests written against the window layer's seam, on its Win32 back end (the layer on its test
# dialogs, Nettap's commands against a slave of their own on loopback, Linetap's window of further
# calls); then each build's tests beside the simulated slave: a TCP slave on loopback for Nettap,
# and an RTU slave whose pseudo-terminal the prefix links as a COM port for Linetap; and beside
# the fault table's scripted slaves, the same way. Saves a screenshot of each build. Last, the
# layer's owned window beside its owner on desktops of a wide and a laptop's screen.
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
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wineserver -k 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
trap "exit 1" INT TERM

source "$(dirname "$0")/../support/desktop.sh"
source "$(dirname "$0")/../support/wine-prefix.sh"

use_wine_prefix "$work/prefix"
# The templates' face: Ume UI Gothic stands in for it, as in the Linux builds.
wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'MS UI Gothic' /t REG_SZ \
    /d 'Ume UI Gothic' /f >/dev/null 2>&1

# Starts a slave in the background, what it says into the file named first.
start_slave() {
    local said=$1
    shift
    "$@" >"$said" &
    pids+=($!)
}

slave=$linux_build/tools/modbus-slave
start_slave "$work/tcp-slave" "$slave" tcp 0
start_slave "$work/rtu-slave" "$slave" rtu 1
wait_until "grep -q port '$work/tcp-slave' && grep -q /dev/ '$work/rtu-slave'" 120
tcp_port=$(grep -o 'port [0-9]*' "$work/tcp-slave" | cut -d' ' -f2)
# The slave's first line names its device; its help below names it again.
rtu_device=$(grep -m1 -o '/dev/[^ ]*' "$work/rtu-slave")
# COM5 of the prefix is the slave's line.
ln -s "$rtu_device" "$WINEPREFIX/dosdevices/com5"

# The fault table's scripted slaves, as slave 9: "serving PORT|DEVICE control PORT". COM6 is the
# RTU one's line.
fault_slave=$linux_build/tests/fault-slave
start_slave "$work/tcp-fault-slave" "$fault_slave" tcp 9
start_slave "$work/rtu-fault-slave" "$fault_slave" rtu 9
wait_until "grep -q control '$work/tcp-fault-slave' && grep -q control '$work/rtu-fault-slave'" 120
read -r _ fault_tcp_port _ tcp_fault_control <"$work/tcp-fault-slave"
read -r _ fault_rtu_device _ rtu_fault_control <"$work/rtu-fault-slave"
ln -s "$fault_rtu_device" "$WINEPREFIX/dosdevices/com6"

windows_path() { winepath -w "$1" 2>/dev/null; }
tests=$(windows_path "$windows_build/windows_tests.exe")
manifest=$(windows_path "$root/res/windows/app.manifest")
mkdir -p "$screenshots"
status=0
for suite in sys_tests platform_ui_tests nettap_tests linetap_tests; do
    echo "== $suite on the Win32 back end under Wine"
    wine "$(windows_path "$windows_build/$suite.exe")" --gtest_brief=1 || status=1
done
for build in nettap-en nettap-ja linetap-en linetap-ja; do
    echo "== $build under Wine"
    bitmap=$work/$build.bmp
    fault_control=$tcp_fault_control
    [[ $build == linetap* ]] && fault_control=$rtu_fault_control
    MASTERS_BUILD=$build MASTERS_EXE=$(windows_path "$windows_build/$build.exe") \
        MASTERS_MANIFEST=$manifest MASTERS_TCP_PORT=$tcp_port MASTERS_COM_PORT=COM5 \
        MASTERS_FAULT_CONTROL=$fault_control MASTERS_FAULT_TCP_PORT=$fault_tcp_port \
        MASTERS_FAULT_COM_PORT=COM6 \
        MASTERS_SCREENSHOT=$(windows_path "$bitmap") wine "$tests" --gtest_brief=1 || status=1
    [[ -f $bitmap ]] && convert "$bitmap" "$screenshots/$build.png"
    # Start-up registers with the restart manager; the one icon handle comes from LoadIconW.
    imports=$(x86_64-w64-mingw32-objdump -p "$windows_build/$build.exe")
    for call in RegisterApplicationRestart LoadIconW; do
        grep -qw "$call" <<<"$imports" || { echo "$build does not import $call" >&2; status=1; }
    done
    if grep -qw LoadImageW <<<"$imports"; then
        echo "$build loads a second icon image (LoadImageW)" >&2
        status=1
    fi
done

# A session copied as a C program builds against the installer's DLL with mingw-w64, warnings as
# errors, and run under Wine against a slave of its own prints what the window showed.
echo "== a copied session's program under Wine"
start_slave "$work/copy-slave" "$slave" tcp 0
wait_until "grep -q port '$work/copy-slave'" 120
copy_port=$(grep -o 'port [0-9]*' "$work/copy-slave" | cut -d' ' -f2)
mkdir -p "$work/copied"
"$linux_build/tests/copied-session" "$copy_port" >"$work/copied/session.c"
cp "$windows_build/libmodbus-5.dll" "$work/copied/"
if ! x86_64-w64-mingw32-gcc -Wall -Wextra -Werror "$work/copied/session.c" \
    -I "$windows_build/libmodbus/include/modbus" -o "$work/copied/session.exe" \
    "$work/copied/libmodbus-5.dll"; then
    status=1
elif ! diff <(wine "$work/copied/session.exe" | tr -d '\r') \
    <("$linux_build/tests/copied-session" --expected); then
    echo "the copied session's program printed otherwise under Wine" >&2
    status=1
fi
# Last, as Wine keeps a smaller screen for the rest of its session once one is made: at a
# laptop's 1366 x 768 each master window opens within the screen and scrolls to every control.
for build in nettap-en nettap-ja linetap-en linetap-ja; do
    echo "== $build at 1366 x 768 under Wine"
    MASTERS_BUILD=$build MASTERS_EXE=$(windows_path "$windows_build/$build.exe") \
        MASTERS_LAPTOP_SCREEN=1 wine "$tests" --gtest_filter='LaptopScreen.*' --gtest_brief=1 ||
        status=1
done

# The slave for Windows serves TCP alone, and says so.
echo "== modbus-slave.exe under Wine"
help=$(wine "$windows_build/modbus-slave.exe" --help | tr -d '\r')
if ! grep -q '^usage: modbus-slave tcp' <<<"$help" || grep -q 'rtu' <<<"$help" ||
    ! grep -q 'Modbus TCP only' <<<"$help"; then
    echo "modbus-slave.exe --help offers what it cannot do:" >&2
    echo "$help" >&2
    status=1
fi
if refusal=$(wine "$windows_build/modbus-slave.exe" rtu 2>&1 >/dev/null | tr -d '\r'); then
    echo "modbus-slave.exe rtu did not fail" >&2
    status=1
elif ! grep -q 'tcp only' <<<"$refusal"; then
    echo "modbus-slave.exe rtu: '$refusal'" >&2
    status=1
fi
# Last, in a prefix of their own, since a desktop of another size stays a prefix's screen: an
# owned window beside its owner on a wide and on a laptop's screen. The desktop passes on no exit
# status, so its tests' summary is read.
wineserver -k 2>/dev/null || true
export WINEPREFIX=$work/placement-prefix
wineboot --init >/dev/null 2>&1
for screen in 1920x1200 1366x768; do
    echo "== the layer's placement on a $screen desktop under Wine"
    placed=$(wine explorer /desktop=placement,$screen \
        "$(windows_path "$windows_build/platform_ui_tests.exe")" --gtest_brief=1 \
        --gtest_filter='OwnedWindow.*' 2>&1 | tr -d '\r')
    echo "$placed"
    grep -q '^\[  PASSED  \] 3 tests' <<<"$placed" || status=1
done
exit $status
