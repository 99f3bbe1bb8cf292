#!/usr/bin/env bash
# Starts a program as a person's desktop would and runs a check against it: a real X server of
# the given size, a window manager, a session bus with the accessibility bus behind it. The
# check gets the program's process ID and window; afterwards the program is ended with Escape.
# Usage: desktop-session.sh WIDTHxHEIGHT PROGRAM CHECK [ARGUMENTS...]
set -euo pipefail
screen=$1 program=$2
shift 2

if [[ -z "${INSIDE_XVFB:-}" ]]; then
    # No reset when the last client leaves: the next one would find the server restarting.
    INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 ${screen}x24 -noreset" "$0" "$screen" "$program" "$@"
fi
if [[ -z "${INSIDE_SESSION_BUS:-}" ]]; then
    INSIDE_SESSION_BUS=1 exec dbus-run-session -- "$0" "$screen" "$program" "$@"
fi

source "$(dirname "$0")/../support/desktop.sh"
start_window_manager
manager=$window_manager

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
pid=$!
trap 'kill "$pid" "$manager" 2>/dev/null || true' EXIT
window=$(visible_window "$pid")
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"

"$@" "$pid" "$window"

xdotool windowactivate --sync "$window" 2>/dev/null || true
xdotool key Escape
wait_for_end "$pid"
wait "$pid"
