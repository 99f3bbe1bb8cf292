#!/usr/bin/env bash
# Starts a program under a real X server and window manager, checks what the window manager
# sees of its master window (a normal application window of its own, minimisable and resizable
# but without a maximise box, whose class names the program's desktop entry), saves a screenshot,
# checks that it shows the focus as it shows once a key has moved it (Tab and back), and ends the
# program with Escape, as a person would.
# Usage: screenshot.sh PROGRAM WINDOW_TITLE SCALE OUTPUT.png DESKTOP_ENTRY
set -euo pipefail
program=$1 title=$2 scale=$3 output=$4 desktop_entry=$5

if [[ -z "${INSIDE_XVFB:-}" ]]; then
    # No reset when the last client leaves: the next one would find the server restarting.
    INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1600x1800x24 -noreset" "$0" "$@"
fi

source "$(dirname "$0")/../support/desktop.sh"
start_window_manager
manager=$window_manager
trap 'kill "$manager" 2>/dev/null' EXIT
mkdir -p "$(dirname "$output")"

QT_SCALE_FACTOR=$scale "$program" &
pid=$!
window=$(visible_window "$pid")

fail() {
    echo "$*" >&2
    kill "$pid"
    exit 1
}
properties=$(xprop -id "$window")
grep -qF "_NET_WM_NAME(UTF8_STRING) = \"$title\"" <<<"$properties" ||
    fail "another caption: $(grep _NET_WM_NAME <<<"$properties")"
# A dock ties the window to the menu entry whose StartupWMClass is the class, WM_CLASS's second.
grep -qF "WM_CLASS(STRING) = \"$(basename "$program")\", \"$desktop_entry\"" <<<"$properties" ||
    fail "another class: $(grep WM_CLASS <<<"$properties")"
grep -q '_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_NORMAL' <<<"$properties" ||
    fail "not a normal window: $(grep _NET_WM_WINDOW_TYPE <<<"$properties")"
! grep -q 'WM_TRANSIENT_FOR' <<<"$properties" || fail "transient for another window"
! grep -q '_NET_WM_STATE_MODAL' <<<"$properties" || fail "modal"
# The window manager's allowed actions may lag the window's mapping by a moment.
wait_until "xprop -id $window _NET_WM_ALLOWED_ACTIONS | grep -q _NET_WM_ACTION_MINIMIZE" || true
actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
[[ $actions == *_NET_WM_ACTION_MINIMIZE* && $actions == *_NET_WM_ACTION_RESIZE* ]] ||
    fail "cannot be minimised and resized: $actions"
# No maximise box: the window's Motif hints offer neither the function (0x10) nor the button
# (0x40). Openbox then draws no maximise button, though it keeps its own maximise actions.
read -r _ functions decorations _ < <(xprop -id "$window" _MOTIF_WM_HINTS | cut -d= -f2 | tr -d ,)
((!(functions & 0x10) && !(decorations & 0x40))) || fail "offers to maximise"

xdotool windowfocus --sync "$window"
# The window is mapped before Qt has painted it; wait until the first paint has landed.
for _ in $(seq 100); do
    import -window "$window" "$output"
    [[ $(convert "$output" -format '%[fx:mean]' info:) != 0 ]] && break
    sleep 0.1
done
# The focus is seen from the start: Tab moves it away, which shows, and Shift+Tab brings it back
# to a window that looks as it first did.
first_frame=$(dirname "$output")/$(basename "$output" .png)-focus.png
differing() {
    import -window "$window" "$first_frame"
    compare -metric AE "$output" "$first_frame" null: 2>&1 || true
}
xdotool key Tab
wait_until "[[ \$(import -window $window png:- | compare -metric AE '$output' - null: 2>&1) != 0 ]]" ||
    fail "Tab changed nothing"
xdotool key shift+Tab
wait_until "[[ \$(import -window $window png:- | compare -metric AE '$output' - null: 2>&1) == 0 ]]" ||
    fail "the focus looks otherwise after Tab and Shift+Tab: $(differing) pixels differ"
rm -f "$first_frame"
xdotool key Escape
wait_for_end "$pid"
wait "$pid"
echo "screenshot: $output"
