#!/usr/bin/env bash
# Starts a program on a headless Wayland compositor (weston), with no X display and no platform
# chosen, and checks that it opens natively: a Wayland toplevel window with its caption and the
# app ID of its desktop entry, configured by the compositor and given a picture.
# Usage: weston-test.sh PROGRAM WINDOW_TITLE APP_ID
set -euo pipefail
program=$1 title=$2 app_id=$3

runtime=$(mktemp -d)
chmod 700 "$runtime"
compositor=
client=
finish() {
    [[ -z $client ]] || kill "$client" 2>/dev/null || true
    [[ -z $compositor ]] || kill "$compositor" 2>/dev/null || true
    wait
    rm -rf "$runtime"
}
trap finish EXIT
fail() {
    echo "$*" >&2
    tail -n 20 "$runtime/client.log" >&2
    exit 1
}
source "$(dirname "$0")/../support/desktop.sh"

XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket=wayland-test \
    --idle-time=0 >"$runtime/weston.log" 2>&1 &
compositor=$!
wait_until "[[ -S '$runtime/wayland-test' ]]" || fail "weston did not start: $(cat "$runtime/weston.log")"

# The client's side of the protocol, as the library logs it, shows what the window asked for.
env -u DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=wayland-test \
    WAYLAND_DEBUG=client "$program" >"$runtime/client.log" 2>&1 &
client=$!
wait_until "grep -q 'wl_surface@[0-9]*\.attach(wl_buffer' '$runtime/client.log' &&
            grep -q 'xdg_toplevel@[0-9]*\.configure' '$runtime/client.log'" ||
    fail "no Wayland window was configured and drawn"
grep -qF "xdg_toplevel@" "$runtime/client.log" || fail "not a Wayland toplevel"
grep -qF ".set_title(\"$title\")" "$runtime/client.log" || fail "another caption"
grep -qF ".set_app_id(\"$app_id\")" "$runtime/client.log" ||
    fail "another app ID: $(grep -o 'set_app_id([^)]*)' "$runtime/client.log")"
echo "$(basename "$program"): a native Wayland window, app ID $app_id"
