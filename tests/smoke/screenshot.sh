#!/usr/bin/env bash
# Starts a program under a real X server, waits for its window, saves a screenshot and ends the
# program with Escape, as a person would. Usage: screenshot.sh PROGRAM WINDOW_TITLE OUTPUT.png
set -euo pipefail
program=$1 title=$2 output=$3

if [[ -z "${INSIDE_XVFB:-}" ]]; then
    INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x1000x24" "$0" "$@"
fi

"$program" &
pid=$!
window=$(timeout 20 xdotool search --sync --name "^${title}\$" | head -n 1)
xdotool windowfocus --sync "$window"
# The window is mapped before Qt has painted it; wait until the first paint has landed.
for _ in $(seq 100); do
    import -window root "$output"
    [[ $(convert "$output" -format '%[fx:mean]' info:) != 0 ]] && break
    sleep 0.1
done
xdotool key Escape
timeout 20 tail --pid="$pid" -f /dev/null
wait "$pid"
echo "screenshot: $output"
